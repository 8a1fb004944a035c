// The main window with its real message dialogues: the possible-crash notice
// of the first paint, the exit confirmation with its minimise-to-tray answer,
// the restart question, and the command line's close of an open dialogue.
#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "ui/message_dialogue.h"
#include "app/gui/run_windows.h"
#include "support/dialogue_test_support.h"
#include "language/message_dialogs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MainWindowDialoguesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = StartUpState();
    savedOptions_ = ProgramOptions;
    savedGui_ = GUIOptions.MessageDialogVisibilityStates;
    savedDifferent_ = DifferentOptions;
    StartUpState().SettingsFolder = dir_.path() + "/";
    StartUpState().ProgramFolder = dir_.path() + "/";
    StartUpState().ReadOnlyMode = false;
    StartUpState().Silent = false;
    StartUpState().FirstStart = false;
    StartUpState().NoProfileFile = false;
    ProgramOptions.FMsgBoxShowCountdown = false;
    ProgramOptions.FStartMinimised = false;
    ProgramOptions.FStartInSilentMode = false;
    GUIOptions.MessageDialogVisibilityStates.CrashedDlg = true;
    GUIOptions.MessageDialogVisibilityStates.RestartDlg = true;
    ProgramExiting = false;
    StartUpPhase = false;
  }
  void TearDown() override {
    StartUpState() = saved_;
    ProgramOptions = savedOptions_;
    GUIOptions.MessageDialogVisibilityStates = savedGui_;
    DifferentOptions = savedDifferent_;
    ProgramExiting = false;
  }
  QString SystemLog() {
    QFile file(dir_.path() + "/logs/system/system.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // The first paint and its one-time initialisation, at once.
  static void FirstPaint(TKovraMainForm &Window) {
    Window.show();
    // The offscreen platform exposes and paints the window from its queue;
    // each round hands over what the last one posted.
    for (int round = 0; round < 100 && !Window.MainFormInitDone; ++round)
      QCoreApplication::processEvents();
    ASSERT_TRUE(Window.MainFormInitDone);
  }

  QTemporaryDir dir_;
  TDialogueAnswerer answer_;
  TStartUpState saved_;
  TProgramOptions savedOptions_;
  TMessageDialogVisibilityStates savedGui_;
  TDifferentOptions savedDifferent_;
};

TEST_F(MainWindowDialoguesTest, AnUncleanEndShowsTheCrashNoticeOnce) {
  DifferentOptions.FCorrectShutdown = false;
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.windowTitle(), "Information");
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->ProgramNotClosedCorrectly);
    EXPECT_TRUE(Form.MessageText().startsWith("Kovra Rizero was not closed properly"));
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbOK)->click();
  });
  FirstPaint(window);
  EXPECT_EQ(answer_.Seen, 1);
  EXPECT_TRUE(SystemLog().contains("Possible crash detected (not closed correctly last time)"));
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.CrashedDlg);
}

TEST_F(MainWindowDialoguesTest, TheCrashNoticeStaysAwayWhereItMustNot) {
  enum Case {
    Clean,
    FirstStart,
    NoProfiles,
    Silent,
    Parameters,
    Minimised,
    SilentByOption,
    Suppressed
  };
  for (const Case c :
       {Clean, FirstStart, NoProfiles, Silent, Parameters, Minimised, SilentByOption, Suppressed}) {
    DifferentOptions.FCorrectShutdown = c == Clean;
    StartUpState().FirstStart = c == FirstStart;
    StartUpState().NoProfileFile = c == NoProfiles;
    StartUpState().Silent = c == Silent;
    ProgramOptions.FStartMinimised = c == Minimised;
    ProgramOptions.FStartInSilentMode = c == SilentByOption;
    GUIOptions.MessageDialogVisibilityStates.CrashedDlg = c != Suppressed;
    TKovraMainForm window;
    InstallMainWindowDialogues(window);
    if (c == Parameters)
      window.StartParameters = QStringList{"-debuglog"};
    TDialogueAnswerer guard;
    guard.NoneExpected();
    FirstPaint(window);
    EXPECT_EQ(SystemLog().contains("Possible crash"), c == Suppressed) << c;
  }
}

TEST_F(MainWindowDialoguesTest, TheExitConfirmationAsksWithThreeAnswers) {
  ProgramOptions.FConfirmExit = true;
  ProgramOptions.FMinimizeToTrayOnClose = false;
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  window.show();
  QAction *close = window.findChild<QAction *>("CloseProgram");

  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->CloseProgram);
    EXPECT_EQ(Form.Buttons().size(), 3);
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbNo)->click();
  });
  close->trigger();
  EXPECT_FALSE(ProgramExiting);
  EXPECT_TRUE(ProgramOptions.FConfirmExit) << "No stores nothing";
  EXPECT_FALSE(window.CloseConfirmationShown);

  // Minimise to tray: no tray offscreen, so the window is minimised once.
  answer_.Next([](TFormMessageDialogTemplate &Form) { Form.Button(mbClose)->click(); });
  close->trigger();
  EXPECT_FALSE(ProgramExiting);
  EXPECT_TRUE(window.isMinimized());
  window.showNormal();

  answer_.Next([](TFormMessageDialogTemplate &Form) {
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbYes)->click();
  });
  close->trigger();
  EXPECT_EQ(answer_.Seen, 3);
  EXPECT_TRUE(ProgramExiting);
  EXPECT_FALSE(ProgramOptions.FConfirmExit) << "do-not-show-again switches the confirmation off";
  EXPECT_TRUE(SystemLog().contains("Kovra Rizero closed"));
}

TEST_F(MainWindowDialoguesTest, TheRestartQuestionDecidesAndCanBeSuppressed) {
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  int started = 0;
  window.StartProcess = [&](const QString &, const QStringList &) { ++started; };
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->RestartProgram);
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
    Form.Button(mbNo)->click();
  });
  window.programRestart(false);
  EXPECT_FALSE(window.RestartRequested);
  EXPECT_FALSE(window.ClosingInProgress);
  EXPECT_FALSE(ProgramExiting);

  // Suppressed: the restart goes ahead without a window.
  GUIOptions.MessageDialogVisibilityStates.RestartDlg = false;
  TDialogueAnswerer guard;
  guard.NoneExpected();
  window.programRestart(false);
  EXPECT_EQ(started, 1);
}

TEST_F(MainWindowDialoguesTest, SilentModeFromTheMenuAsksFirst) {
  GUIOptions.MessageDialogVisibilityStates.SilentmodeDlg = true;
  DifferentOptions.FCorrectShutdown = true;
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  // The entries work from the first paint on.
  FirstPaint(window);
  QAction *entry = window.findChild<QAction *>("SetSilentMode1");
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->SilentModeInfo);
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
    Form.Button(mbNo)->click();
  });
  entry->trigger();
  EXPECT_FALSE(StartUpState().Silent);
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbYes)->click();
  });
  entry->trigger();
  EXPECT_TRUE(StartUpState().Silent);
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.SilentmodeDlg);
  // Switching off never asks.
  TDialogueAnswerer guard;
  guard.NoneExpected();
  entry->trigger();
  EXPECT_FALSE(StartUpState().Silent);
  EXPECT_EQ(answer_.Seen, 2);
}

TEST_F(MainWindowDialoguesTest, TheCommandLineClosesAnOpenDialogue) {
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  answer_.Next([&window](TFormMessageDialogTemplate &) {
    // What "-exit force" and "-restart force" do first.
    window.CloseMessageDialogue();
  });
  EXPECT_EQ(ShowMessageDialogueWithDefault("open", mtConfirmation, mbYesNo, mbYes), mrCancel);
}

TEST_F(MainWindowDialoguesTest, TheMainWindowRunsGetTheRunWindows) {
  TKovraMainForm window;
  TRunWindows *windows = InstallMainWindowDialogues(window);
  ASSERT_NE(windows, nullptr);
  TProfileData plain;
  EXPECT_EQ(window.Runner().WindowsFor(plain), windows);
  // Unattended command-line runs stay headless.
  TProfileData noPreview;
  noPreview.UseTemporaryPassedParameters = true;
  noPreview.ParamNoShowPreview = true;
  TProfileData exitAfter;
  exitAfter.UseTemporaryPassedParameters = true;
  exitAfter.ParamExitProgram = true;
  EXPECT_EQ(window.Runner().WindowsFor(noPreview), nullptr);
  EXPECT_EQ(window.Runner().WindowsFor(exitAfter), nullptr);
}

} // namespace
