// The run windows of the main program: the run confirmation and the count
// question through real message dialogues, silent mode that never blocks, the
// balloon rules, the preview hook, the low-memory window, and the message
// after a queue, which waits for the modal window the user works in.
#include "app/gui/run_windows.h"
#include "app_gui/recording_tray.h"
#include "engine/gui/memory_low_form.h"
#include "engine/run_session.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "support/dialogue_test_support.h"
#include "support/typing_dialogue.h"
#include "support/user_profile.h"
#include "ui/message_dialogue.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class RunWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedState_ = StartUpState();
    savedOptions_ = ProgramOptions;
    savedGui_ = GUIOptions.MessageDialogVisibilityStates;
    savedBalloons_ = FileProcessingOptions.FShowBalloonHints;
    StartUpState().Silent = false;
    StartUpState().ReadOnlyMode = false;
    ProgramOptions.FMsgBoxShowCountdown = false;
    GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = true;
    ProgramExiting = false;
  }
  void TearDown() override {
    StartUpState() = savedState_;
    ProgramOptions = savedOptions_;
    GUIOptions.MessageDialogVisibilityStates = savedGui_;
    FileProcessingOptions.FShowBalloonHints = savedBalloons_;
  }

  TRunWindows windows_;
  TDialogueAnswerer answer_;
  TStartUpState savedState_;
  TProgramOptions savedOptions_;
  TMessageDialogVisibilityStates savedGui_;
  bool savedBalloons_ = false;
};

TEST_F(RunWindowsTest, TheRunConfirmationAsksWithYesAsDefault) {
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.windowTitle(), "Confirmation");
    EXPECT_EQ(Form.MessageText(), "Run it?");
    EXPECT_EQ(Form.Buttons().size(), 2);
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbYes));
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbYes)->click();
  });
  bool askAgain = true;
  EXPECT_TRUE(windows_.ConfirmRun("Run it?", askAgain));
  EXPECT_FALSE(askAgain) << "the user switched the question off for the profile";

  answer_.Next([](TFormMessageDialogTemplate &Form) { Form.Button(mbNo)->click(); });
  askAgain = true;
  EXPECT_FALSE(windows_.ConfirmRun("Run it?", askAgain));
  EXPECT_TRUE(askAgain);
  EXPECT_EQ(answer_.Seen, 2);
}

TEST_F(RunWindowsTest, TheCountQuestionOffersPreviewNoPreviewAndCancel) {
  const struct {
    bool DryRun;
    TMsgDlgBtn Pressed;
    int Answer;
  } cases[] = {{false, mbYes, 0},
               {false, mbNo, 1},
               {false, mbCancel, 2},
               {true, mbYes, 0},
               {true, mbCancel, 2}};
  for (const auto &c : cases) {
    answer_.Next([&c](TFormMessageDialogTemplate &Form) {
      if (c.DryRun) {
        EXPECT_EQ(Form.Buttons().size(), 2);
        EXPECT_EQ(Form.Button(mbNo), nullptr);
        EXPECT_EQ(Form.DefaultButton(), Form.Button(mbCancel));
      } else {
        EXPECT_EQ(Form.Buttons().size(), 3);
        EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
      }
      Form.Button(c.Pressed)->click();
    });
    EXPECT_EQ(windows_.AskFileCount("many", c.DryRun), c.Answer) << c.DryRun << c.Pressed;
  }
  // Ticked with Yes: suppressed from now on, and the run goes on without
  // the preview.
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbYes)->click();
  });
  EXPECT_EQ(windows_.AskFileCount("many", false), 0);
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg);
  answer_.NoneExpected();
  EXPECT_EQ(windows_.AskFileCount("many", false), 1);
  EXPECT_EQ(windows_.AskFileCount("many", true), 1);
}

TEST_F(RunWindowsTest, SilentModeNeverBlocksARun) {
  StartUpState().Silent = true;
  FileProcessingOptions.FShowBalloonHints = true;
  auto tray = std::make_unique<TRecordingTray>();
  TRecordingTray *recorded = tray.get();
  TTrayIconUtils::Install(std::move(tray));
  answer_.NoneExpected();
  bool askAgain = true;
  EXPECT_TRUE(windows_.ConfirmRun("Run it?", askAgain));
  EXPECT_EQ(windows_.AskFileCount("many", false), 3);
  windows_.ShowFinalMessage("errors");
  windows_.ShowBalloon({"Caption", "Text", TBalloonFlags::bfInfo, ntInformation});
  EXPECT_TRUE(recorded->Messages.isEmpty());
  EXPECT_EQ(answer_.Seen, 0);
  TTrayIconUtils::Install(nullptr);
}

TEST_F(RunWindowsTest, TheFinalMessageIsAnInformation) {
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.windowTitle(), "Information");
    EXPECT_EQ(Form.MessageText(), "All done");
    EXPECT_EQ(Form.Buttons().size(), 1);
    Form.Button(mbOK)->click();
  });
  windows_.ShowFinalMessage("All done");
  EXPECT_EQ(answer_.Seen, 1);
}

TEST_F(RunWindowsTest, BalloonsNeedTheOptionAndATrayAndLastTwentySeconds) {
  const TNotificationContent error{"Profile", "Failed", TBalloonFlags::bfError, ntError};
  FileProcessingOptions.FShowBalloonHints = true;
  TTrayIconUtils::Install(nullptr);
  windows_.ShowBalloon(error); // no tray: nothing, no crash
  auto installed = std::make_unique<TRecordingTray>();
  TRecordingTray &tray = *installed;
  TTrayIconUtils::Install(std::move(installed));
  FileProcessingOptions.FShowBalloonHints = false;
  windows_.ShowBalloon(error);
  EXPECT_TRUE(tray.Messages.isEmpty()) << "balloons switched off";
  FileProcessingOptions.FShowBalloonHints = true;
  windows_.ShowBalloon(error);
  windows_.ShowBalloon({"Profile", "Done", TBalloonFlags::bfInfo, ntInformation});
  windows_.ShowBalloon({"Profile", "Careful", TBalloonFlags::bfWarning, ntAdvice});
  ASSERT_EQ(tray.Messages.size(), 3);
  EXPECT_EQ(tray.Messages[0].Title, "Profile");
  EXPECT_EQ(tray.Messages[0].Text, "Failed");
  EXPECT_EQ(tray.Messages[0].Flags, TBalloonFlags::bfError);
  EXPECT_EQ(tray.Messages[1].Flags, TBalloonFlags::bfInfo);
  EXPECT_EQ(tray.Messages[2].Flags, TBalloonFlags::bfWarning);
  for (const auto &message : tray.Messages)
    EXPECT_EQ(message.TimeoutMs, 20000);
  TTrayIconUtils::Install(nullptr);
}

TEST_F(RunWindowsTest, ThePreviewGoesAheadUntilAWindowIsPluggedIn) {
  testsupport::TUserProfile profile;
  TRunSession session(profile);
  bool dontShowAgain = false;
  EXPECT_EQ(windows_.ShowPreview(session, false, dontShowAgain), 1);
  bool sawDryRun = false;
  windows_.Preview = [&](TRunSession &S, bool DryRun, bool &DontShow) {
    EXPECT_EQ(&S, &session);
    sawDryRun = DryRun;
    DontShow = true;
    return 2;
  };
  EXPECT_EQ(windows_.ShowPreview(session, true, dontShowAgain), 2);
  EXPECT_TRUE(sawDryRun);
  EXPECT_TRUE(dontShowAgain);
}

TEST_F(RunWindowsTest, TheLowMemoryWindowIsTheEnginesForm) {
  IMemoryLowWindow *window = windows_.MemoryLowWindow();
  EXPECT_NE(dynamic_cast<TFormMemoryLow *>(window), nullptr);
  EXPECT_EQ(windows_.MemoryLowWindow(), window) << "one window for the program";
}

// The message after a queue with errors answers no command of the moment:
// over a modal window the user works in it comes once that window has
// closed, and the queue does not wait for it meanwhile.
TEST_F(RunWindowsTest, TheMessageAfterAQueueWaitsForTheModalWindowTheUserWorksIn) {
  testsupport::TTypingDialogue wizard;
  ASSERT_TRUE(wizard.Open());
  answer_.NoneExpected();
  windows_.ShowFinalMessage("All profiles finished");
  EXPECT_EQ(CurrentMessageDialogue(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), wizard.Edit);

  bool dialogueOpen = true;
  answer_.Next([&](TFormMessageDialogTemplate &Form) {
    dialogueOpen = wizard.Dialog.isVisible();
    EXPECT_EQ(Form.MessageText(), "All profiles finished");
    Form.Button(mbOK)->click();
  });
  wizard.Dialog.reject();
  EXPECT_TRUE(testsupport::WaitUntil([this] { return answer_.Seen == 1; }));
  EXPECT_FALSE(dialogueOpen);
}

} // namespace
