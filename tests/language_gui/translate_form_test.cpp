// Applying a language to windows: the caption procedures by window, the
// once-only translation, the texts every translation refreshes, the hand
// cursor of numbered check boxes and the translated shortcut texts. Each
// window's own captions are tested with the window.
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/text_records.h"
#include "shared/hook_record.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds small windows by hand, registers caption procedures for their class names and calls
// TranslateForm, then checks which procedures ran, with which language, and what changed on the
// controls. The object name links a window to its procedure: the window FormLog is served by the
// procedure registered for TFormLog. The language, the procedures and the marks of translated
// windows outlive a single test, so the fixture resets them around each one.
constexpr int DE = 0, EN = 1, FR = 2;

QAction *AddAction(QWidget *Owner, const char *Name, const QKeySequence &Key = {}) {
  auto *action = new QAction(Owner);
  action->setObjectName(QLatin1String(Name));
  action->setShortcut(Key);
  Owner->addAction(action);
  return action;
}

// Owner becomes the Qt parent and deletes the control, so the returned pointer is good only while
// the window lives.
template <class T> T *Add(QWidget *Owner, const char *Name) {
  auto *control = new T(Owner);
  control->setObjectName(QLatin1String(Name));
  return control;
}

class TranslateFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ClearTranslatedForms();
    SwitchTextLanguage(EN);
  }
  void TearDown() override {
    // The procedures capture locals of the test body by reference, and those are gone by now. They
    // are replaced with null before the TranslateForm call below could run one of them.
    for (const QString &name : TranslatedWindowClasses())
      RegisterCaptionProcedure(name, nullptr);
    ClearTranslatedForms();
    // Brings the current language back to English, also after a test that left an index such as
    // 255 behind.
    TranslateForm(EN, nullptr, false);
  }
  // A window with a menu entry, standing for the main window.
  std::unique_ptr<QMainWindow> MainWindow() {
    auto main = std::make_unique<QMainWindow>();
    main->setObjectName("KovraMainForm");
    AddAction(main.get(), "ShowHide");
    return main;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so the translation in
  // TearDown runs under it too. A test that needs a hook of its own puts a second scope on top.
  const TSlotScope<TranslateFormHooks, SetTranslateFormHooks> hooks_{TTranslateFormHooks()};
};

} // namespace

TEST_F(TranslateFormTest, ShortcutTextsComposeTranslatedKeyNames) {
  // The keypad modifier leaves no trace in the text, so Ctrl with keypad 7 reads "Ctrl+7". An
  // unknown key gives an empty text even with Ctrl held, not a dangling "Ctrl+". In language 3
  // Return and Insert share one word.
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
    // Stops at a failed switch, since the row would otherwise be compared with the key names of
    // the previous row's language.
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
  // The shortcut is set first because the caption is joined with it here: caption, a tab, then the
  // shortcut text. The icon text gets the caption alone.
  SetActionCaption(action, "New profile");
  EXPECT_EQ(action->text(), "New profile\tCtrl+N");
  EXPECT_EQ(action->iconText(), "New profile");
  main->show();
  // No caption procedure is registered for this window, so only the part after the tab changes,
  // from "Ctrl+N" to "STRG+N". The caption and the key sequence itself stay as they were.
  TranslateForm(DE, nullptr, false);
  EXPECT_EQ(action->text(), QString::fromUtf8("New profile\tSTRG+N"));
  EXPECT_EQ(ActionCaption(action), "New profile");
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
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
  // A class name that belongs to no known window is refused, and the return value is the only sign
  // of it.
  EXPECT_FALSE(RegisterCaptionProcedure("TFormNowhere", nullptr));
  TranslateForm(DE, &log, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastLanguage, DE);
  EXPECT_TRUE(IsTranslatedForm(&log));
  // The window is marked from the first call, so its procedure is skipped and the count stays at
  // 1. The current language still moves on to French.
  TranslateForm(FR, &log, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CurrentLanguage(), FR);
}

TEST_F(TranslateFormTest, NoWindowGivenTranslatesEveryExistingWindowOnly) {
  // FormLog2 differs from FormLog only by its ending. If names were matched by their beginning,
  // logCalls would get a second entry.
  QWidget log, contact, other;
  log.setObjectName("FormLog");
  contact.setObjectName("FormContact");
  other.setObjectName("FormLog2");
  // The translation fills no list of a window: the window's own procedure
  // does.
  auto *requests = Add<QComboBox>(&contact, "ComboBox1");
  for (QWidget *w : {&log, &contact, &other})
    w->show();
  QList<int> logCalls, contactCalls;
  RegisterCaptionProcedure("TFormLog", [&](int Language, QWidget *) { logCalls << Language; });
  RegisterCaptionProcedure("TFormContact",
                           [&](int Language, QWidget *) { contactCalls << Language; });
  // No window of this class exists here, so the procedure fails the test if it is called at all.
  RegisterCaptionProcedure("TFormOptions", [&](int, QWidget *) { ADD_FAILURE() << "no window"; });
  TranslateForm(FR, nullptr, false);
  EXPECT_EQ(logCalls, QList<int>{FR});
  EXPECT_EQ(contactCalls, QList<int>{FR});
  // A translation that is not asked to run only once leaves no mark on the window, so a later
  // once-only call would still translate it.
  EXPECT_FALSE(IsTranslatedForm(&log));
  EXPECT_EQ(requests->count(), 0);
  // A window given by name translates only itself.
  TranslateForm(DE, &contact, false);
  EXPECT_EQ(logCalls, QList<int>{FR});
  EXPECT_EQ(contactCalls, (QList<int>{FR, DE}));
}

TEST_F(TranslateFormTest, IndexThatIsNoLanguageChangesNoTextButStillRefreshes) {
  auto main = MainWindow();
  main->show();
  int captions = 0;
  // Counts the calls of the hook, which the translation makes even when the index is no language.
  const TSlotScope<TranslateFormHooks, SetTranslateFormHooks> hooks({[&] { ++captions; }});
  TranslateForm(EN, nullptr, false);
  const QString english = GeneralTables()->sHide;
  int procedureCalls = 0;
  // Registered after the valid English call above, so a count other than 0 can only come from the
  // two invalid indexes.
  RegisterCaptionProcedure("TKovraMainForm", [&](int, QWidget *) { ++procedureCalls; });
  // The index is taken over as the current language although it names none, while the texts stay
  // those of the last valid language.
  for (int index : {5, 255}) {
    TranslateForm(index, main.get(), false);
    EXPECT_EQ(CurrentLanguage(), index);
    EXPECT_EQ(GeneralTables()->sHide, english);
  }
  EXPECT_EQ(procedureCalls, 0);
  // One call for English and one for each of the indexes 5 and 255.
  EXPECT_EQ(captions, 3);
}

// The translation sets no caption of its own: a window's controls keep
// whatever its procedure (here none) gave them.
TEST_F(TranslateFormTest, AWindowWithoutProcedureKeepsItsCaptions) {
  auto main = MainWindow();
  QAction *showHide = main->findChild<QAction *>("ShowHide");
  showHide->setText("as set");
  auto *edit = Add<QLineEdit>(main.get(), "Edit2");
  main->show();
  TranslateForm(DE, nullptr, false);
  EXPECT_EQ(showHide->text(), "as set");
  EXPECT_TRUE(edit->placeholderText().isEmpty());
}

TEST_F(TranslateFormTest, TheCheckBoxesAndRadioButtonsOfAWindowThatAsksGetTheHandCursor) {
  QWidget asking;
  asking.setObjectName("FormMemoryLow");
  // The window asks through this dynamic property. The other window has the same kind of check box
  // but lacks the property, so its cursor must stay an arrow.
  asking.setProperty(HandCursorButtonsProperty, true);
  auto *check = Add<QCheckBox>(&asking, "CheckBox1");
  auto *group = Add<QGroupBox>(&asking, "GroupBox1");
  // The radio button sits inside the group box, so the search for buttons has to go below the
  // direct children of the window.
  auto *radio = Add<QRadioButton>(group, "RadioButton2");
  auto *push = Add<QPushButton>(&asking, "Button1");
  QWidget other;
  other.setObjectName("FormNewDriveInfo");
  auto *otherCheck = Add<QCheckBox>(&other, "CheckBox1");
  asking.show();
  other.show();
  TranslateForm(EN, nullptr, false);
  EXPECT_EQ(check->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(radio->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(push->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(otherCheck->cursor().shape(), Qt::ArrowCursor) << "a window that does not ask";

  // A control the window adds later gets it with the next translation.
  auto *later = Add<QCheckBox>(group, "CheckBox3");
  // The once-only flag has to be false here, so that a window translated before is gone through
  // again.
  TranslateForm(EN, &asking, false);
  EXPECT_EQ(later->cursor().shape(), Qt::PointingHandCursor);
}
