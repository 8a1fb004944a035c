// The start-up's Qt dialogue and splash, answered in-process: a timer finds
// the modal dialogue and presses a button (or Escape).
#include "shared/clock.h"
#include "shared/test_seams.h"
#include "startup/gui/simple_message_dialog.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_fixture.h"
#include "startup/test_seams.h"
#include "startup/unattended.h"
#include "support/focus_frame.h"
#include "support/modal_windows.h"
#include "support/wait_for.h"
#include "support/window_waits.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The result of a dialogue the test had to close itself (no button has it).
constexpr int kLeftOpen = -100;

// The answers waiting for their dialogue; each test's end drops those whose
// dialogue never came, so none answers a later test's dialogue.
std::vector<std::unique_ptr<testsupport::TWhenModal<TSimpleMessageDialog>>> &PendingAnswers() {
  static std::vector<std::unique_ptr<testsupport::TWhenModal<TSimpleMessageDialog>>> answers;
  return answers;
}

// Once the dialogue is up, runs Act on it (on the event loop of its exec()).
// Act is to close the dialogue; when a failed check inside it returned
// early, the dialogue is closed with kLeftOpen, so the test fails at once
// instead of waiting for the time-out with the dialogue open.
void WhenModal(const std::function<void(TSimpleMessageDialog *)> &Act) {
  PendingAnswers().push_back(std::make_unique<testsupport::TWhenModal<TSimpleMessageDialog>>(
      [Act](TSimpleMessageDialog &Dialog) {
        Act(&Dialog);
        if (Dialog.isVisible())
          ADD_FAILURE() << "the dialogue was left open";
      },
      kLeftOpen));
}

void Press(TMsgDlgBtn Button) {
  WhenModal([Button](TSimpleMessageDialog *d) {
    QPushButton *button = d->Button(Button);
    ASSERT_NE(nullptr, button);
    button->click();
  });
}

void PressEscape() {
  WhenModal([](TSimpleMessageDialog *d) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &press);
  });
}

} // namespace

class StartUpGuiTest : public StartUpTest {
protected:
  void TearDown() override {
    PendingAnswers().clear();
    StartUpTest::TearDown();
  }
  TQtStartUpDialogs Gui;
  TSlotScope<StartUpDialogs, SetStartUpDialogs> GuiInstalled{&Gui};
};

TEST_F(StartUpGuiTest, ButtonsGiveTheirResults) {
  struct Case {
    TMsgDlgBtn Press;
    int Result;
  };
  const int all = mbYes | mbNo | mbCancel | mbIgnore | mbClose;
  for (const Case &c : {Case{mbYes, mrYes}, Case{mbNo, mrNo}, Case{mbCancel, mrCancel},
                        Case{mbIgnore, mrIgnore}, Case{mbClose, mrClose}}) {
    Press(c.Press);
    EXPECT_EQ(c.Result, ShowSimpleMessageDialog("Text", "Caption", mtConfirmation, all, mbNo));
  }
}

TEST_F(StartUpGuiTest, EscapePressesCancelWhereItExists) {
  PressEscape();
  EXPECT_EQ(mrCancel, ShowSimpleMessageDialog("Question?", "Confirmation", mtConfirmation,
                                              mbYes | mbNo | mbCancel, mbNo));
  // Without Cancel, Escape does nothing: the dialogue stays until a button.
  WhenModal([](TSimpleMessageDialog *d) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &press);
    EXPECT_TRUE(d->isVisible());
    d->Button(mbYes)->click();
  });
  EXPECT_EQ(mrYes, ShowSimpleMessageDialog("Question?", "Confirmation", mtConfirmation,
                                           mbYes | mbNo, mbNo));
}

// The answer that has the focus shows it in a frame of its own, also when
// it is not the default button: after Tab the user sees which answer Space
// gives.
TEST_F(StartUpGuiTest, TheFocusedAnswerShowsItsFrame) {
  WhenModal([](TSimpleMessageDialog *d) {
    ASSERT_TRUE(testsupport::WaitForActive(*d));
    QPushButton *no = d->Button(mbNo);
    QPushButton *cancel = d->Button(mbCancel);
    ASSERT_EQ(QApplication::focusWidget(), no);
    EXPECT_TRUE(testsupport::ShowsFocusFrame(*no));
    EXPECT_FALSE(testsupport::ShowsFocusFrame(*cancel));
    QTest::keyClick(no, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_TRUE(no->isDefault());
    EXPECT_TRUE(testsupport::ShowsFocusFrame(*cancel));
    EXPECT_FALSE(testsupport::ShowsFocusFrame(*no));
    QTest::keyClick(cancel, Qt::Key_Space);
  });
  EXPECT_EQ(mrCancel, ShowSimpleMessageDialog("Question?", "Confirmation", mtConfirmation,
                                              mbYes | mbNo | mbCancel, mbNo));
}

TEST_F(StartUpGuiTest, LooksAndTextsFollowTheRequest) {
  SharedLanguage::SetGeneralStrings(SharedLanguage::GeneralStringsFor(TLanguageList::DE));
  WhenModal([](TSimpleMessageDialog *d) {
    EXPECT_EQ(QString("Fehler"), d->windowTitle());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(QColor(Qt::white), d->palette().color(QPalette::Window));
    EXPECT_EQ(QString("Abbrechen"), d->Button(mbCancel)->text());
    EXPECT_EQ(QString("Ignorieren"), d->Button(mbIgnore)->text());
    EXPECT_EQ(nullptr, d->Button(mbYes));
    EXPECT_TRUE(d->Button(mbCancel)->isDefault());
    auto *text = d->findChild<QLabel *>("MessageText");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(QColor(Qt::red), text->palette().color(QPalette::WindowText));
    EXPECT_TRUE(text->font().bold());
    for (const QString &line : text->text().split('\n'))
      EXPECT_LE(line.size(), 75);
    d->Button(mbIgnore)->click();
  });
  const QString longText = QString("word ").repeated(60);
  EXPECT_EQ(mrIgnore, ShowSimpleMessageDialog(longText, "Fehler", mtError, mbCancel | mbIgnore,
                                              mbCancel, clRed, fsBold));
}

TEST_F(StartUpGuiTest, FirstStartQuestionCancelledInTheRealDialogue) {
  PressEscape();
  EXPECT_FALSE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().StopFlag);
  EXPECT_FALSE(QFileInfo::exists(UserFolder()));
  EXPECT_FALSE(QFileInfo::exists(PortableFolder()));
  EXPECT_FALSE(QFileInfo::exists(Marker()));
}

// The splash's time on screen comes from the suite's clock: the hide waits
// out the rest of the minimum (with the splash still up), nothing once the
// minimum has passed, and never more than the minimum when the clock was
// set back meanwhile.
TEST_F(StartUpGuiTest, SplashStaysAtLeastItsMinimum) {
  struct Case {
    const char *Name;
    qint64 Shown; // milliseconds on the clock between show and hide
    QList<int> Waits;
  } cases[] = {
      {"shown briefly", 120, {180}},
      {"shown exactly its minimum", 300, {}},
      {"shown longer", 5000, {}},
      {"clock set back", -3600000, {300}},
  };
  QDateTime now = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 900));
  Clock::SetNowSource([&now] { return now; });
  const struct TRestoreClock {
    ~TRestoreClock() { Clock::SetNowSource({}); }
  } restoreClock;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const TRestoreScope hooks(StartUpHooks());
    StartUpHooks().Parameters = [] { return QStringList(); };
    StartUpHooks().SplashMinimumMilliseconds = 300;
    QList<int> waits;
    StartUpHooks().Wait = [&](int Milliseconds, const std::function<void()> &Then) {
      waits.append(Milliseconds);
      EXPECT_TRUE(Gui.SplashWindow()->isVisible());
      Then();
    };
    StartUpState().SettingsFolder = UserFolder();
    TStartUpUtils::ShowSplashScreen(true);
    ASSERT_NE(nullptr, Gui.SplashWindow());
    EXPECT_TRUE(Gui.SplashWindow()->isVisible());
    EXPECT_TRUE(StartUpState().NoProfileFile);
    now = now.addMSecs(c.Shown);
    TStartUpUtils::ShowSplashScreen(false);
    EXPECT_EQ(waits, c.Waits);
    EXPECT_FALSE(Gui.SplashWindow()->isVisible());
  }
}

TEST_F(StartUpGuiTest, UnattendedQuestionsTakeTheirDefault) {
  // Without a display nobody sees the question: the default answers at once
  // and no dialogue opens.
  {
    const TSlotScope<RunsWithoutDisplay, SetRunsWithoutDisplay> withoutDisplay(true);
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    EXPECT_EQ(mrCancel, ShowSimpleMessageDialog("Question?", "Confirmation", mtConfirmation,
                                                mbYes | mbNo | mbCancel, mbCancel));
    EXPECT_EQ(mrNo, ShowSimpleMessageDialog("Question?", "Confirmation", mtConfirmation,
                                            mbYes | mbNo | mbCancel, mbNo));
  }

  // With "-exit" the dialogue shows its countdown and then answers itself.
  Params = {"-runprofile", "x", "-exit"};
  ProgramOptions.FMsgBoxCountdown = 1;
  bool sawCountdown = false;
  // The dialogue is left to answer itself; a broken countdown must not hold
  // the test.
  testsupport::TModalWindows watch([&sawCountdown](QWidget &Window) {
    auto *dialog = qobject_cast<TSimpleMessageDialog *>(&Window);
    if (dialog == nullptr)
      return false;
    auto *label = dialog->findChild<QLabel *>("CountdownLabel");
    sawCountdown = label != nullptr && label->text().contains('1');
    QTimer::singleShot(testsupport::kWaitLimitMs, dialog, [dialog] { dialog->done(kLeftOpen); });
    return true;
  });
  EXPECT_EQ(mrIgnore,
            ShowSimpleMessageDialog("Error", "Error", mtError, mbCancel | mbIgnore, mbIgnore));
  EXPECT_TRUE(sawCountdown);
  Params.clear();
}

TEST_F(StartUpGuiTest, TheSplashIsCentredOnTheScreenUnderTheCursor) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  for (const QPoint cursor : {QPoint(2500, 0), QPoint(100, 100)}) {
    QCursor::setPos(cursor);
    Gui.ShowSplash();
    QWidget *splash = Gui.SplashWindow();
    ASSERT_NE(splash, nullptr);
    const QRect area = QGuiApplication::screenAt(cursor)->availableGeometry();
    EXPECT_EQ(splash->frameGeometry().center(), area.center())
        << cursor.x() << " " << splash->frameGeometry().center().x();
    Gui.HideSplash();
  }
}

TEST(StartUpGuiInstall, InstallsOneDialogueSet) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> installed;
  TQtStartUpDialogs *first = InstallStartUpGui();
  EXPECT_EQ(first, InstallStartUpGui());
  EXPECT_EQ(first, StartUpDialogs());
}
