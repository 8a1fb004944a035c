// What a screen reader says for each control of every window that a test
// can build (window_walk.h). Each window is shown on every page of each of
// its page stacks (the wizard's steps, the options' pages); every control
// on screen that the keyboard reaches, and every button, enabled or not,
// must have a name, and that name must not be the caption of another
// control: a field inside a group box is otherwise read out as the box's
// title, a second field of a page as the first one's label.
#include "app/gui/main_window.h"
#include "controls/control_accessibility.h"
#include "controls/kv_html_label.h"
#include "editor/profile_settings_wizard.h"
#include "language/accessible_strings.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "language/profile_settings_strings.h"
#include "language/text_records.h"
#include "options/options_form.h"
#include "options/options_page_parts.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "window_names_fixture.h"
#include "window_walk.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>
#include <vector>

namespace {

QString Plain(QString Text) {
  if (Qt::mightBeRichText(Text)) {
    QTextDocument document;
    document.setHtml(Text);
    Text = document.toPlainText();
  }
  Text.replace(QLatin1String("&&"), QString(QChar(1)));
  Text.remove(QLatin1Char('&'));
  Text.replace(QChar(1), QLatin1Char('&'));
  return Text.simplified();
}

QString AccessibleName(QWidget *Control) {
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Control);
  return iface ? iface->text(QAccessible::Name).simplified() : QString();
}

// The controls a user reaches: with the keyboard, or as buttons with the
// mouse and a screen reader's review. Qt's inner parts of its own widgets
// (a list's viewport, a spin box's edit, a combo box's parts, a tab bar's
// scroll arrows) are read out as parts of their widget.
bool Reachable(QWidget *Control) {
  if (Control->isWindow() || !Control->isVisible() || Control->focusProxy())
    return false;
  // A scroll area is a frame around what it holds; a label without words
  // has nothing to read (a label with words is named by them).
  if (qobject_cast<QScrollArea *>(Control))
    return false;
  if (auto *label = qobject_cast<QLabel *>(Control); label && label->text().isEmpty())
    return false;
  for (QWidget *parent = Control->parentWidget(); parent && !parent->isWindow();
       parent = parent->parentWidget())
    if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent) ||
        qobject_cast<QTabBar *>(parent))
      return false;
  if (auto *area = qobject_cast<QAbstractScrollArea *>(Control->parentWidget()))
    if (Control == area->viewport())
      return false;
  return Control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(Control);
}

QGroupBox *GroupOf(QWidget *Control) {
  for (QWidget *parent = Control->parentWidget(); parent && !parent->isWindow();
       parent = parent->parentWidget())
    if (auto *box = qobject_cast<QGroupBox *>(parent))
      return box;
  return nullptr;
}

// A caption of the window and the controls it names: a label names its
// buddy, else itself (a link is read out by its words); a group box's
// title names the box's one control, and any control in the box that the
// window names by that title on purpose (the heading of a page whose one
// choice it is). Qt's own fallback, a field without a name of its own read
// out by the title of the box around it, names none of several controls.
struct TCaption {
  QString Text;
  QWidget *Labelled = nullptr;
  QGroupBox *Box = nullptr;
};

QList<TCaption> Captions(QWidget &Window, const QList<QWidget *> &Controls) {
  QList<TCaption> captions;
  for (QLabel *label : Window.findChildren<QLabel *>())
    if (label->isVisible() && !Plain(label->text()).isEmpty())
      captions.append({Plain(label->text()), label->buddy() ? label->buddy() : label});
  for (QGroupBox *box : Window.findChildren<QGroupBox *>()) {
    if (!box->isVisible() || Plain(box->title()).isEmpty())
      continue;
    QList<QWidget *> inside;
    for (QWidget *control : Controls)
      if (GroupOf(control) == box)
        inside << control;
    captions.append({Plain(box->title()), inside.size() == 1 ? inside.first() : nullptr, box});
  }
  for (TKvHTMLLabel *label : Window.findChildren<TKvHTMLLabel *>())
    if (label->isVisible() && !label->PlainText().simplified().isEmpty())
      captions.append({label->PlainText().simplified(), label->Buddy() ? label->Buddy() : label});
  return captions;
}

bool Names(const TCaption &Caption, QWidget *Control) {
  return Caption.Labelled == Control ||
         (Caption.Box && GroupOf(Control) == Caption.Box && !Control->accessibleName().isEmpty());
}

// The faults of the window as it is shown now, one line each.
QStringList Faults(QWidget &Window) {
  QList<QWidget *> controls;
  for (QWidget *control : Window.findChildren<QWidget *>())
    if (control->window() == &Window && Reachable(control))
      controls << control;
  QStringList faults;
  const QList<TCaption> captions = Captions(Window, controls);
  for (QWidget *control : controls) {
    const QString what =
        QStringLiteral("%1 (%2)").arg(control->objectName(), control->metaObject()->className());
    const QString name = AccessibleName(control);
    if (name.isEmpty()) {
      faults << what + QStringLiteral(": no name");
      continue;
    }
    // A button is named by its own caption, even where another control
    // reads the same.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
      if (name == Plain(button->text()))
        continue;
    bool others = false;
    bool own = false;
    for (const TCaption &caption : captions)
      if (name == caption.Text)
        (Names(caption, control) ? own : others) = true;
    if (others && !own)
      faults << what + QStringLiteral(": named \"%1\", another control's caption").arg(name);
  }
  return faults;
}

// The stacks a control lies in, outermost first, each with the page that
// holds it.
QList<std::pair<QStackedWidget *, int>> StacksAbove(QWidget *Widget) {
  QList<std::pair<QStackedWidget *, int>> path;
  for (QWidget *child = Widget, *parent = Widget->parentWidget(); parent && !child->isWindow();
       child = parent, parent = parent->parentWidget())
    if (auto *stack = qobject_cast<QStackedWidget *>(parent))
      path.prepend({stack, stack->indexOf(child)});
  return path;
}

// Faults on every page of every stack of the shown window, each once.
QStringList FaultsOnEveryPage(QWidget &Window) {
  QStringList faults = Faults(Window);
  for (QStackedWidget *stack : Window.findChildren<QStackedWidget *>()) {
    if (stack->window() != &Window)
      continue;
    for (const auto &[outer, page] : StacksAbove(stack))
      outer->setCurrentIndex(page);
    for (int page = 0; page < stack->count(); ++page) {
      stack->setCurrentIndex(page);
      faults << Faults(Window);
    }
  }
  faults.removeDuplicates();
  return faults;
}

class AccessibleNamesTest : public WindowNamesTest {
protected:
  // The main window over a profile list, as in the program.
  void SetUp() override {
    WindowNamesTest::SetUp();
    InstallControlAccessibility();
    CreateProfileLists();
  }
  void TearDown() override {
    DestroyProfileLists();
    SwitchTextLanguage(int(TLanguageList::EN));
    WindowNamesTest::TearDown();
  }

  const TRestoreScope<TGeneralOptions> savedOptions_{GeneralOptions};
};

} // namespace

// In every language: the names are texts of the language, and a language
// whose caption is empty or whose words differ must not leave a control
// unnamed.
TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameOfItsOwn) {
  for (int language = 0; language < 5; ++language) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SwitchTextLanguage(language));
    GeneralOptions.FLanguage = static_cast<TLanguageList>(language);
    int windows = 0;
    ForEachWindow(dir_.path(), [&windows](const char *Title, QWidget &Window) {
      Window.show();
      EXPECT_EQ(FaultsOnEveryPage(Window).join(QLatin1Char('\n')).toStdString(), "")
          << Title << " (" << Window.metaObject()->className() << ")";
      Window.hide();
      ++windows;
    });
    EXPECT_GT(windows, 20);
  }
}

// The controls a screen reader could not tell apart, read out now by their
// labels and hints in every language: the main window's picture buttons by
// their hints, the search field by "Keyword:" (its label says so to
// assistive technology too), the console; the wizard's list of steps, the
// copy of the source and the token link on the destination page by their
// own words, not the page's heading, the "..." buttons by what they choose,
// the case button by its hint; the options' days field by "Days:" and the
// drive list by its group's title.
TEST_F(AccessibleNamesTest, TheControlsTheScreenReaderMissedReadTheirLabels) {
  for (int language = 0; language < 5; ++language) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SwitchTextLanguage(language));
    GeneralOptions.FLanguage = static_cast<TLanguageList>(language);
    const auto names = AccessibleStrings();
    {
      TKovraMainForm window;
      window.show();
      QList<QToolButton *> pictures =
          window.findChild<QWidget *>("Panel16")->findChildren<QToolButton *>();
      auto *bar = window.findChild<QToolBar *>("ToolBar1");
      for (QAction *action : bar->actions())
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
          pictures << button;
      EXPECT_GE(pictures.size(), 16);
      for (QToolButton *picture : pictures) {
        EXPECT_FALSE(picture->toolTip().isEmpty()) << picture->objectName().toStdString();
        EXPECT_EQ(AccessibleName(picture), picture->toolTip().simplified())
            << picture->objectName().toStdString();
      }
      auto *label = window.findChild<TKvHTMLLabel *>("KvHTMLLabel1");
      auto *search = window.findChild<QWidget *>("Edit2");
      EXPECT_EQ(AccessibleName(search), label->PlainText().simplified());
      const auto labelled =
          QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
      ASSERT_EQ(labelled.size(), 1);
      EXPECT_EQ(labelled.first().first->object(), search);
      EXPECT_EQ(AccessibleName(window.findChild<QWidget *>("KvEdit1")), names->Console);
    }
    {
      TFormProfileSettings wizard;
      wizard.show();
      const auto t = ProfileSettingsStrings();
      const std::pair<const char *, QString> expected[] = {
          {"ListBox1", names->WizardSteps},
          {"Edit2", t->TabSheet2},
          {"Edit3", t->TabSheet3},
          {"KvLabel2", GeneralStrings()->TokenShowList},
          {"Button4", names->BrowseSource},
          {"Button5", names->BrowseDestination},
          {"Button6", names->BrowseFileList},
          {"Button13", names->BrowseBackupFolder},
          {"Image1", GeneralTables()->CaseSensitivityTexts[0]},
          {"Edit9", t->CheckBox3}};
      for (const auto &[control, name] : expected)
        EXPECT_EQ(AccessibleName(wizard.findChild<QWidget *>(control)), name.simplified())
            << control;
    }
    {
      TFormOptions options;
      options.show();
      EXPECT_EQ(AccessibleName(options.findChild<QWidget *>("Edit1")),
                OptionsParts::UnitLabel(8).simplified());
      // The drive list by its group's title, not by the three lines of its
      // explanation, which follow as its description.
      auto *drives = options.findChild<QWidget *>("CheckListBox1");
      EXPECT_EQ(AccessibleName(drives), FormOptionsStrings()->GroupBox5.simplified());
      EXPECT_EQ(QAccessible::queryAccessibleInterface(drives)->text(QAccessible::Description),
                FormOptionsStrings()->Label7.simplified());
    }
  }
}

// Every combo box of every window is read by its label, not by its choice
// (Qt on Linux names a combo box by its current text): by the words of the
// label whose buddy it is, kept current through a language switch, or by
// the name its window gives it (a page heading, a check box, a short name
// beside a long explanation); its choice is its value.
TEST_F(AccessibleNamesTest, EveryComboBoxIsReadByItsLabel) {
  int boxes = 0;
  for (int language = 0; language < 5; ++language) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(SwitchTextLanguage(language));
    GeneralOptions.FLanguage = static_cast<TLanguageList>(language);
    ForEachWindow(dir_.path(), [&boxes](const char *Title, QWidget &Window) {
      Window.show();
      // A language switch reaches the windows already open.
      TranslateForm(int(GeneralOptions.FLanguage), &Window, false);
      for (QComboBox *box : Window.findChildren<QComboBox *>()) {
        if (box->window() != &Window)
          continue;
        ++boxes;
        const std::string where = std::string(Title) + ": " + box->objectName().toStdString();
        if (box->count() == 0)
          box->addItem(QStringLiteral("A choice"));
        if (box->currentIndex() < 0)
          box->setCurrentIndex(0);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(iface, nullptr) << where;
        const QString name = iface->text(QAccessible::Name).simplified();
        EXPECT_EQ(iface->role(), QAccessible::ComboBox) << where;
        EXPECT_EQ(iface->text(QAccessible::Value), box->currentText()) << where;
        EXPECT_FALSE(name.isEmpty()) << where;
        EXPECT_NE(name, box->currentText().simplified()) << where << " is read by its choice";
        QLabel *buddy = nullptr;
        for (QLabel *label : Window.findChildren<QLabel *>())
          if (label->buddy() == box)
            buddy = label;
        QGroupBox *group = GroupOf(box);
        if (!box->accessibleName().isEmpty())
          EXPECT_EQ(name, box->accessibleName().simplified()) << where;
        else if (buddy)
          EXPECT_EQ(name, Plain(buddy->text())) << where;
        else if (group && group->findChildren<QComboBox *>().size() == 1)
          // The one field of its group: the group's title is its caption
          // (the other faults of such a group are the test above's).
          EXPECT_EQ(name, Plain(group->title())) << where;
        else
          ADD_FAILURE() << where << " has neither a label nor a name";
      }
      Window.hide();
    });
  }
  EXPECT_GT(boxes, 150);

  // The boxes a screen reader read by their choice ("Manually", "English",
  // "9 - Ultra", "KiB", "mzLzma"), as they read now.
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  GeneralOptions.FLanguage = TLanguageList::EN;
  const std::map<std::string, std::vector<std::pair<const char *, const char *>>> expected = {
      {"TFormProfileSettings",
       {{"ComboBox1", "Interval"},
        {"ComboBox2", "Mode"},
        {"ComboBox4", "File comparison"},
        {"ComboBox13", "Profile priority:"}}},
      {"TFormOptions",
       {{"ComboBox2", "Please select a language"},
        {"ComboBox4", "Information about the amount of data to be logged while a profile is "
                      "running."},
        {"ComboBox6", "Select progress display mode:"},
        {"ComboBox5", "Architecture of the updates"},
        {"ComboBox8", "Update channel"}}},
      {"TFormProfileSettingsArchiveOptions",
       {{"ComboBox6", "Compression level:"},
        {"ComboBox2", "Unit of the volume size"},
        {"ComboBox1", "Compression method"}}},
      {"TFormLog", {{"ComboBox1", "Show logs for profile:"}}},
  };
  int checked = 0;
  std::set<std::string> seen;
  ForEachWindow(dir_.path(), [&](const char *Title, QWidget &Window) {
    const std::string type = Window.metaObject()->className();
    const auto found = expected.find(type);
    if (found == expected.end() || !seen.insert(type).second)
      return;
    Window.show();
    for (const auto &[box, name] : found->second) {
      auto *combo = Window.findChild<QComboBox *>(QLatin1String(box));
      ASSERT_NE(combo, nullptr) << Title << ": " << box;
      EXPECT_EQ(AccessibleName(combo), QLatin1String(name)) << Title << ": " << box;
      ++checked;
    }
    Window.hide();
  });
  EXPECT_EQ(checked, 13);
}
