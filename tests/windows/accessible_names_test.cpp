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
    savedOptions_ = GeneralOptions;
  }
  void TearDown() override {
    DestroyProfileLists();
    SwitchTextLanguage(int(TLanguageList::EN));
    GeneralOptions = savedOptions_;
    WindowNamesTest::TearDown();
  }

  TGeneralOptions savedOptions_;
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
// drive list by its text.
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
      EXPECT_EQ(AccessibleName(options.findChild<QWidget *>("CheckListBox1")),
                FormOptionsStrings()->Label7.simplified());
    }
  }
}
