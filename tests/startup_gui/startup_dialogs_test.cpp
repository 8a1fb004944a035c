// The start-up's Qt dialogue and splash, answered in-process: a timer finds
// the modal dialogue and presses a button (or Escape).
#include "startup/gui/simple_message_dialog.h"
#include "startup/gui/startup_gui.h"
#include "startup/startup_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The result of a dialogue the test had to close itself (no button has it).
constexpr int kLeftOpen = -100;

// Once the dialogue is up, runs Act on it (on the event loop of its exec()).
// Act is to close the dialogue; when a failed check inside it returned
// early, the dialogue is closed here, so the test fails at once instead of
// waiting for the time-out with the dialogue open.
void WhenModal(const std::function<void(TSimpleMessageDialog *)> &Act) {
  auto *timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, Act] {
    auto *dialog = qobject_cast<TSimpleMessageDialog *>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    timer->stop();
    timer->deleteLater();
    const QPointer<TSimpleMessageDialog> open(dialog);
    Act(dialog);
    if (open && open->isVisible()) {
      ADD_FAILURE() << "the dialogue was left open";
      open->done(kLeftOpen);
    }
  });
  timer->start();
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
  void SetUp() override {
    StartUpTest::SetUp();
    SetStartUpDialogs(&Gui);
  }
  void TearDown() override {
    SetStartUpDialogs(nullptr);
    StartUpTest::TearDown();
  }
  TQtStartUpDialogs Gui;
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

TEST_F(StartUpGuiTest, SplashStaysAtLeastItsMinimum) {
  ResetStartUpHooks();
  StartUpHooks().Parameters = [] { return QStringList(); };
  StartUpHooks().SplashMinimumMilliseconds = 300;
  StartUpState().SettingsFolder = UserFolder();
  QElapsedTimer timer;
  timer.start();
  TStartUpUtils::ShowSplashScreen(true);
  ASSERT_NE(nullptr, Gui.SplashWindow());
  EXPECT_TRUE(Gui.SplashWindow()->isVisible());
  EXPECT_TRUE(StartUpState().NoProfileFile);
  TStartUpUtils::ShowSplashScreen(false);
  EXPECT_GE(timer.elapsed(), 300);
  EXPECT_FALSE(Gui.SplashWindow()->isVisible());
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
  TQtStartUpDialogs *first = InstallStartUpGui();
  EXPECT_EQ(first, InstallStartUpGui());
  EXPECT_EQ(first, StartUpDialogs());
  SetStartUpDialogs(nullptr);
}
