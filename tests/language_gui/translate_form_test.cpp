// Applying a language to windows: the caption procedures by window, the
// once-only translation, the texts every translation refreshes, the menu
// captions of the profile selection, the common caption steps and the
// translated shortcut texts.
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/text_records.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int DE = 0, EN = 1, FR = 2;

// Stands for the program's own tab bar, which offers the tab captions to the
// translation through the meta-object system.
class TFakeTabs : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  Q_INVOKABLE void SetTabCaption(int AIndex, const QString &ACaption) {
    Captions[AIndex] = ACaption;
  }
  QMap<int, QString> Captions;
};

QAction *AddAction(QWidget *Owner, const char *Name, const QKeySequence &Key = {}) {
  auto *action = new QAction(Owner);
  action->setObjectName(QLatin1String(Name));
  action->setShortcut(Key);
  Owner->addAction(action);
  return action;
}

template <class T> T *Add(QWidget *Owner, const char *Name) {
  auto *control = new T(Owner);
  control->setObjectName(QLatin1String(Name));
  return control;
}

class TranslateFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ClearTranslatedForms();
    SetTranslateFormHooks({});
    SwitchTextLanguage(EN);
  }
  void TearDown() override {
    for (const QString &name : TranslatedWindowClasses())
      RegisterCaptionProcedure(name, nullptr);
    ClearTranslatedForms();
    SetTranslateFormHooks({});
    TranslateForm(EN, nullptr, false);
  }
  // A main window with the controls the menu captions and the common step
  // write.
  std::unique_ptr<QMainWindow> MainWindow() {
    auto main = std::make_unique<QMainWindow>();
    main->setObjectName("KovraMainForm");
    for (const char *name :
         {"StartCopy1", "StartCopy2", "StartCopy3", "CancelProfile1", "CancelProfile2",
          "DeleteProfile1", "DeleteProfile2", "DeleteProfile4", "ActivateDeactivateProfile1",
          "ActivateDeactivateProfile2", "RestoreProfiles1", "ShowHide", "IconSize3", "ViewLog1",
          "ViewLog2", "SelectAllProfiles1"})
      AddAction(main.get(), name);
    for (const char *name : {"StartCopyDropDown", "DeleteProfile3", "ToolButton2", "ToolButton3",
                             "ToolButton5", "ToolButton6", "ToolButton10"})
      Add<QToolButton>(main.get(), name);
    for (const char *name : {"Image2", "Image6", "Image8", "Image10"})
      Add<QLabel>(main.get(), name);
    Add<QLineEdit>(main.get(), "Edit2");
    return main;
  }
};

QString Caption(QWidget *Window, const char *Name) {
  return ControlCaption(FindControl(Window, QLatin1String(Name)));
}
QString Hint(QWidget *Window, const char *Name) {
  QObject *control = FindControl(Window, QLatin1String(Name));
  if (auto *action = qobject_cast<QAction *>(control))
    return action->toolTip();
  return qobject_cast<QWidget *>(control)->toolTip();
}

} // namespace

TEST_F(TranslateFormTest, MenuCaptionsFollowTheSelectionCount) {
  auto main = MainWindow();
  struct Case {
    int Count;
    const char *Run;
    const char *Delete;
  } cases[] = {{0, "Run profile", "Delete profile"},
               {1, "Run profile", "Delete profile"},
               {2, "Run profiles", "Delete profiles"}};
  for (const Case &c : cases) {
    SetMenuCaptions(c.Count);
    EXPECT_EQ(Caption(main.get(), "StartCopy1"), c.Run) << c.Count;
    for (const char *copy : {"StartCopy2", "StartCopy3"})
      EXPECT_EQ(Caption(main.get(), copy), c.Run);
    EXPECT_EQ(Hint(main.get(), "StartCopyDropDown"), c.Run);
    EXPECT_EQ(Hint(main.get(), "Image8"), c.Run);
    for (const char *copy : {"DeleteProfile2", "DeleteProfile4"})
      EXPECT_EQ(Caption(main.get(), copy), c.Delete);
    EXPECT_EQ(Hint(main.get(), "DeleteProfile3"), c.Delete);
    EXPECT_EQ(Hint(main.get(), "Image2"), c.Delete);
  }
  EXPECT_EQ(Caption(main.get(), "ActivateDeactivateProfile2"), "Activate/deactivate profiles");
  EXPECT_EQ(Caption(main.get(), "RestoreProfiles1"), "Restore profiles");
  EXPECT_EQ(Caption(main.get(), "CancelProfile2"), "Cancel profiles");
}

TEST_F(TranslateFormTest, ShortcutTextsComposeTranslatedKeyNames) {
  struct Case {
    int Language;
    QKeyCombination Key;
    const char *Expected;
  } cases[] = {
      {EN, Qt::CTRL | Qt::Key_N, "Ctrl+N"},
      {EN, Qt::ALT | Qt::Key_F4, "Alt+F4"},
      {EN, QKeyCombination(Qt::Key_F5), "F5"},
      {EN, QKeyCombination(Qt::Key_F24), "F24"},
      {DE, Qt::CTRL | Qt::Key_N, "STRG+N"},
      {DE, Qt::CTRL | Qt::Key_Space, "STRG+Leertaste"},
      {FR, Qt::SHIFT | Qt::CTRL | Qt::Key_R, "Maj+Ctrl+R"},
      // Qt's own order would be Ctrl+Shift; ours is Shift, Ctrl, Alt.
      {EN, Qt::CTRL | Qt::SHIFT | Qt::Key_R, "Shift+Ctrl+R"},
      {EN, Qt::CTRL | Qt::ALT | Qt::Key_D, "Ctrl+Alt+D"},
      {EN, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_7), "Ctrl+7"},
      {EN, QKeyCombination(Qt::Key_Delete), "Del"},
      {EN, QKeyCombination(Qt::Key_Insert), "Insert"},
      {3, QKeyCombination(Qt::Key_Return), "Inserire"},
      {3, QKeyCombination(Qt::Key_Insert), "Inserire"},
      {EN, QKeyCombination(Qt::ControlModifier, Qt::Key_unknown), ""},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(SwitchTextLanguage(c.Language));
    EXPECT_EQ(ShortCutText(c.Key), QString::fromUtf8(c.Expected)) << c.Expected;
  }
  EXPECT_EQ(ShortCutText(QKeySequence()), QString());
}

TEST_F(TranslateFormTest, MenusShowTheShortcutInTheLanguageApplied) {
  auto main = MainWindow();
  QMenu *menu = main->menuBar()->addMenu("File");
  QAction *action = menu->addAction("New profile");
  action->setShortcut(Qt::CTRL | Qt::Key_N);
  SetActionCaption(action, "New profile");
  EXPECT_EQ(action->text(), "New profile\tCtrl+N");
  EXPECT_EQ(action->iconText(), "New profile");
  main->show();
  TranslateForm(DE, nullptr, false);
  EXPECT_EQ(action->text(), QString::fromUtf8("New profile\tSTRG+N"));
  EXPECT_EQ(ActionCaption(action), "New profile");
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  // Switched off, the menu draws Qt's own shortcut text again.
  SetShortCutTranslationEnabled(false);
  EXPECT_EQ(action->text(), "New profile");
  SetShortCutTranslationEnabled(true);
  EXPECT_EQ(action->text(), QString::fromUtf8("New profile\tSTRG+N"));
}

TEST_F(TranslateFormTest, OnlyOnceSkipsAWindowTranslatedBefore) {
  QWidget log;
  log.setObjectName("FormLog");
  log.show();
  int calls = 0;
  int lastLanguage = -1;
  ASSERT_TRUE(RegisterCaptionProcedure("TFormLog", [&](int Language, QWidget *Window) {
    ++calls;
    lastLanguage = Language;
    EXPECT_EQ(Window, &log);
  }));
  EXPECT_FALSE(RegisterCaptionProcedure("TFormNowhere", nullptr));
  TranslateForm(DE, &log, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastLanguage, DE);
  EXPECT_TRUE(IsTranslatedForm(&log));
  TranslateForm(FR, &log, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CurrentLanguage(), FR);
  EXPECT_EQ(CurrentLanguageCode(), "fr");
}

TEST_F(TranslateFormTest, NoWindowGivenTranslatesEveryExistingWindowOnly) {
  QWidget log, contact, other;
  log.setObjectName("FormLog");
  contact.setObjectName("FormContact");
  other.setObjectName("FormLog2");
  auto *requests = Add<QComboBox>(&contact, "ComboBox1");
  for (QWidget *w : {&log, &contact, &other})
    w->show();
  QList<int> logCalls, contactCalls;
  RegisterCaptionProcedure("TFormLog", [&](int Language, QWidget *) { logCalls << Language; });
  RegisterCaptionProcedure("TFormContact",
                           [&](int Language, QWidget *) { contactCalls << Language; });
  RegisterCaptionProcedure("TFormOptions", [&](int, QWidget *) { ADD_FAILURE() << "no window"; });
  TranslateForm(FR, nullptr, false);
  EXPECT_EQ(logCalls, QList<int>{FR});
  EXPECT_EQ(contactCalls, QList<int>{FR});
  EXPECT_FALSE(IsTranslatedForm(&log));
  // The contact window offers the first three request kinds only.
  ASSERT_EQ(requests->count(), 3);
  EXPECT_EQ(requests->itemText(0), GeneralStrings()->ContactTypes[0]);
  // A window given by name translates only itself.
  TranslateForm(DE, &contact, false);
  EXPECT_EQ(logCalls, QList<int>{FR});
  EXPECT_EQ(contactCalls, (QList<int>{FR, DE}));
}

TEST_F(TranslateFormTest, IndexThatIsNoLanguageChangesNoTextButStillRefreshes) {
  auto main = MainWindow();
  main->show();
  int captions = 0;
  SetTranslateFormHooks({nullptr, [&] { ++captions; }});
  TranslateForm(EN, nullptr, false);
  const QString english = GeneralTables()->sHide;
  int procedureCalls = 0;
  RegisterCaptionProcedure("TKovraMainForm", [&](int, QWidget *) { ++procedureCalls; });
  for (int index : {5, 255}) {
    TranslateForm(index, main.get(), false);
    EXPECT_EQ(CurrentLanguage(), index);
    EXPECT_EQ(CurrentLanguageCode(), "en");
    EXPECT_EQ(GeneralTables()->sHide, english);
    EXPECT_EQ(Caption(main.get(), "ShowHide"), english);
  }
  EXPECT_EQ(procedureCalls, 0);
  EXPECT_EQ(captions, 3);
}

TEST_F(TranslateFormTest, ShowHideFollowsTheTrayState) {
  auto main = MainWindow();
  main->show();
  bool hidden = true;
  SetTranslateFormHooks({[&] { return hidden; }, nullptr});
  TranslateForm(DE, nullptr, false);
  EXPECT_EQ(Caption(main.get(), "ShowHide"), "Kovra Rizero anzeigen");
  hidden = false;
  TranslateForm(EN, nullptr, false);
  EXPECT_EQ(Caption(main.get(), "ShowHide"), "Minimise Kovra Rizero to tray");
}

TEST_F(TranslateFormTest, MainWindowCommonStep) {
  auto main = MainWindow();
  auto *view = Add<QTreeView>(main.get(), "VST");
  auto *tabs = Add<TFakeTabs>(main.get(), "KvTabs1");
  QStandardItemModel model(0, 8);
  view->setModel(&model);
  model.setHeaderData(0, Qt::Horizontal, "keep");
  SetActionCaption(qobject_cast<QAction *>(FindControl(main.get(), "ViewLog1")), "Show log");
  main->show();
  TranslateForm(DE, main.get(), true);
  EXPECT_EQ(tabs->Captions.value(0), ProfileGroupStrings()->AllProfiles);
  EXPECT_EQ(tabs->Captions.value(2), ProfileGroupStrings()->ScheduledForDeletion);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "keep");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), ProfileColumnStrings()->ProfileName);
  EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), ProfileColumnStrings()->Group);
  EXPECT_EQ(Hint(main.get(), "ViewLog2"), "Show log");
  EXPECT_EQ(Hint(main.get(), "ToolButton2"), GeneralStrings()->PauseHint);
  EXPECT_EQ(Hint(main.get(), "Image10"), GeneralStrings()->PauseHint);
  EXPECT_EQ(Hint(main.get(), "ToolButton5"), GeneralStrings()->CancelHint);
  EXPECT_EQ(qobject_cast<QLineEdit *>(FindControl(main.get(), "Edit2"))->placeholderText(),
            GeneralStrings()->FindProfile);
}

TEST_F(TranslateFormTest, OptionsCommonStepFillsItsLists) {
  QWidget options;
  options.setObjectName("FormOptions");
  auto *pages = Add<QTabWidget>(&options, "PageControl1");
  auto *general = Add<QWidget>(pages, "TabSheet1");
  pages->addTab(general, "General");
  pages->addTab(Add<QWidget>(pages, "TabSheet3"), "Program");
  auto *languages = Add<QComboBox>(&options, "ComboBox2");
  auto *pageList = Add<QListWidget>(&options, "ListBox1");
  auto *icons = Add<QComboBox>(&options, "ComboBox12");
  auto *helpMenu = Add<QMenu>(&options, "HelpMenu");
  AddAction(helpMenu, "HelpOpenGeneral");
  options.show();
  TranslateForm(FR, &options, true);
  ASSERT_EQ(languages->count(), 5);
  EXPECT_EQ(languages->currentIndex(), FR);
  EXPECT_EQ(languages->itemText(1), GeneralTables()->LanguageNames[1]);
  EXPECT_EQ(pageList->count(), 2);
  EXPECT_EQ(pageList->item(1)->text(), "Program");
  ASSERT_EQ(icons->count(), 7);
  EXPECT_EQ(icons->itemText(6), GeneralStrings()->CustomIconPack);
  EXPECT_EQ(Caption(&options, "HelpOpenGeneral"), GeneralStrings()->Help + " \"General\"");
}

TEST_F(TranslateFormTest, NumberedCheckBoxesAndRadioButtonsGetTheHandCursor) {
  QWidget window;
  window.setObjectName("FormMemoryLow");
  auto *first = Add<QCheckBox>(&window, "CheckBox1");
  auto *radio = Add<QRadioButton>(&window, "RadioButton2");
  auto *zero = Add<QCheckBox>(&window, "CheckBox0");
  // Five children: numbers 1 to 4 are looked at, 5 is not.
  Add<QLabel>(&window, "Label1");
  auto *beyond = Add<QCheckBox>(&window, "CheckBox5");
  window.show();
  TranslateForm(EN, &window, true);
  EXPECT_EQ(first->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(radio->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(zero->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(beyond->cursor().shape(), Qt::ArrowCursor);
}

#include "translate_form_test.moc"
