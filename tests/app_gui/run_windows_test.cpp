// The run windows of the main program: the run confirmation, which answers
// later, and the count question through real message dialogues, the run's
// windows that wait for the modal window the user works in, silent mode
// that never blocks, the balloon rules, the preview hook, the low-memory
// window, and the message after a queue, which waits for the modal window
// the user works in.
#include "app/gui/run_windows.h"
#include "app_gui/recording_tray.h"
#include "engine/gui/memory_low_form.h"
#include "engine/run_session.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "support/dialogue_test_support.h"
#include "support/test_scopes.h"
#include "support/typing_dialogue.h"
#include "support/user_profile.h"
#include "support/wait_for.h"
#include "support/window_waits.h"
#include "ui/message_dialogue.h"
#include "ui/unasked_windows.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace {

class RunWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().Silent = false;
    StartUpState().ReadOnlyMode = false;
    ProgramOptions.FMsgBoxShowCountdown = false;
    GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = true;
  }

  TRunWindows windows_;
  TDialogueAnswerer answer_;
  const TRestoreScope<TStartUpState> savedState_{StartUpState()};
  const TRestoreScope<TProgramOptions> savedOptions_{ProgramOptions};
  const TRestoreScope<TMessageDialogVisibilityStates> savedGui_{
      GUIOptions.MessageDialogVisibilityStates};
  const TRestoreScope<bool> savedBalloons_{FileProcessingOptions.FShowBalloonHints};
  const testsupport::TFlagScope<TRunFlag> exiting_{ProgramExiting, false};
};

// The question before a run answers later, through the run's callback: Yes
// by default, the show-again box with Yes, No stores nothing.
TEST_F(RunWindowsTest, TheRunConfirmationAsksWithYesAsDefaultAndAnswersLater) {
  QObject run;
  std::optional<std::pair<bool, bool>> answer;
  const auto record = [&answer](bool Yes, bool AskAgain) { answer = {Yes, AskAgain}; };
  windows_.AskRunConfirmation("Run it?", true, &run, record);
  TFormMessageDialogTemplate *form = windows_.RunQuestion();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(answer) << "nothing answers before the user";
  EXPECT_TRUE(windows_.WaitsForUser());
  EXPECT_EQ(form->windowTitle(), "Confirmation");
  EXPECT_EQ(form->MessageText(), "Run it?");
  EXPECT_EQ(form->Buttons().size(), 2);
  EXPECT_EQ(form->DefaultButton(), form->Button(mbYes));
  form->DontShowAgainCheckBox()->setChecked(true);
  form->Button(mbYes)->click();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->first);
  EXPECT_FALSE(answer->second) << "the user switched the question off for the profile";
  EXPECT_FALSE(windows_.WaitsForUser());
  EXPECT_EQ(windows_.RunQuestion(), nullptr);

  answer.reset();
  windows_.AskRunConfirmation("Run it?", true, &run, record);
  ASSERT_NE(windows_.RunQuestion(), nullptr);
  windows_.RunQuestion()->DontShowAgainCheckBox()->setChecked(true);
  windows_.RunQuestion()->Button(mbNo)->click();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->first);
  EXPECT_TRUE(answer->second);
}

// A question taken back (its run was stopped) or whose run went never
// answers, and leaves the screen; while the program closes the run is told
// No at once, as nobody will answer and it must not start unanswered.
TEST_F(RunWindowsTest, AWithdrawnQuestionNeverAnswers) {
  int answers = 0;
  const auto count = [&answers](bool, bool) { ++answers; };
  QObject run;
  windows_.AskRunConfirmation("Run it?", true, &run, count);
  QPointer<TFormMessageDialogTemplate> form = windows_.RunQuestion();
  ASSERT_TRUE(form);
  windows_.WithdrawRunWindows(&run);
  EXPECT_FALSE(windows_.WaitsForUser());
  EXPECT_TRUE(testsupport::WaitUntil([&form] { return form.isNull(); }));

  auto gone = std::make_unique<QObject>();
  windows_.AskRunConfirmation("Run it?", true, gone.get(), count);
  form = windows_.RunQuestion();
  ASSERT_TRUE(form);
  gone.reset();
  EXPECT_FALSE(windows_.WaitsForUser());
  EXPECT_TRUE(testsupport::WaitUntil([&form] { return form.isNull(); }));
  EXPECT_EQ(answers, 0);

  ProgramExiting = true;
  std::optional<bool> yes;
  windows_.AskRunConfirmation("Run it?", true, &run, [&yes](bool Yes, bool) { yes = Yes; });
  ProgramExiting = false;
  EXPECT_EQ(yes, std::optional<bool>(false));
  EXPECT_EQ(windows_.RunQuestion(), nullptr);
}

// The question of a run the user started answers that command: in front,
// active and modal. One the program asks by itself stays beside the window
// the user works in (see run_question_test.cpp).
TEST_F(RunWindowsTest, TheQuestionOfARunTheUserStartedComesInFront) {
  testsupport::TUserProfile profile;
  TRunSession session(profile);
  session.StartedManually = true;
  const TSlotScope<ActiveRunSession, SetActiveRunSession> active(&session);
  QObject run;
  std::optional<bool> yes;
  windows_.AskRunConfirmation("Run it?", true, &run, [&yes](bool Yes, bool) { yes = Yes; });
  TFormMessageDialogTemplate *form = windows_.RunQuestion();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isModal());
  EXPECT_TRUE(testsupport::WaitForActive(*form));
  form->Button(mbYes)->click();
  EXPECT_EQ(yes, std::optional<bool>(true));
}

// A run's own windows wait, as a continuation, for the modal window the
// user works in; a wait taken back never goes on.
TEST_F(RunWindowsTest, TheRunsWindowsWaitForTheModalWindowTheUserWorksIn) {
  QObject run;
  int shown = 0;
  windows_.WhenWindowsMayShow(&run, [&shown] { ++shown; });
  EXPECT_EQ(shown, 1) << "nothing to wait for";

  testsupport::TTypingDialogue wizard;
  ASSERT_TRUE(wizard.Open());
  windows_.WhenWindowsMayShow(&run, [&shown] { ++shown; });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(windows_.WaitsForUser());
  wizard.Dialog.reject();
  EXPECT_TRUE(testsupport::WaitUntil([&shown] { return shown == 2; }));
  EXPECT_FALSE(windows_.WaitsForUser());

  ASSERT_TRUE(wizard.Open());
  windows_.WhenWindowsMayShow(&run, [&shown] { ++shown; });
  windows_.WithdrawRunWindows(&run);
  EXPECT_FALSE(windows_.WaitsForUser());
  bool closed = false;
  QObject::connect(&wizard.Dialog, &QDialog::finished, [&closed] { closed = true; });
  wizard.Dialog.reject();
  EXPECT_TRUE(testsupport::WaitUntil([&closed] { return closed && !ModalWindowOpen(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, 2);
}

// The count question answers later, as the question before a run does,
// through the run's callback: Yes previews, No goes on without, Cancel
// stops; a dry run offers Yes and Cancel only.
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
  QObject run;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.DryRun << " " << c.Pressed);
    std::optional<int> answer;
    windows_.AskFileCount("many", c.DryRun, &run, [&answer](int Answer) { answer = Answer; });
    TFormMessageDialogTemplate *form = windows_.RunQuestion();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(windows_.WaitsForUser());
    EXPECT_FALSE(answer) << "nothing answers before the user";
    EXPECT_EQ(form->MessageText(), "many");
    if (c.DryRun) {
      EXPECT_EQ(form->Buttons().size(), 2);
      EXPECT_EQ(form->Button(mbNo), nullptr);
      EXPECT_EQ(form->DefaultButton(), form->Button(mbCancel));
    } else {
      EXPECT_EQ(form->Buttons().size(), 3);
      EXPECT_EQ(form->DefaultButton(), form->Button(mbNo));
    }
    form->Button(c.Pressed)->click();
    EXPECT_EQ(answer, std::optional<int>(c.Answer));
    EXPECT_FALSE(windows_.WaitsForUser());
  }
  // Ticked with Yes: suppressed from now on, and the run goes on without
  // the preview, answered at once.
  std::optional<int> answer;
  const auto record = [&answer](int Answer) { answer = Answer; };
  windows_.AskFileCount("many", false, &run, record);
  ASSERT_NE(windows_.RunQuestion(), nullptr);
  windows_.RunQuestion()->DontShowAgainCheckBox()->setChecked(true);
  windows_.RunQuestion()->Button(mbYes)->click();
  EXPECT_EQ(answer, std::optional<int>(0));
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg);
  for (const bool dryRun : {false, true}) {
    answer.reset();
    windows_.AskFileCount("many", dryRun, &run, record);
    EXPECT_EQ(answer, std::optional<int>(1));
    EXPECT_EQ(windows_.RunQuestion(), nullptr);
  }
  // Taken back (its run was stopped), it never answers.
  GUIOptions.MessageDialogVisibilityStates.TooManyFilesDlg = true;
  answer.reset();
  windows_.AskFileCount("many", false, &run, record);
  QPointer<TFormMessageDialogTemplate> form = windows_.RunQuestion();
  ASSERT_TRUE(form);
  windows_.WithdrawRunWindows(&run);
  EXPECT_TRUE(testsupport::WaitUntil([&form] { return form.isNull(); }));
  EXPECT_FALSE(answer);
  EXPECT_FALSE(windows_.WaitsForUser());
}

TEST_F(RunWindowsTest, SilentModeNeverBlocksARun) {
  StartUpState().Silent = true;
  FileProcessingOptions.FShowBalloonHints = true;
  auto tray = std::make_unique<TRecordingTray>();
  TRecordingTray *recorded = tray.get();
  TTrayIconUtils::Install(std::move(tray));
  answer_.NoneExpected();
  QObject run;
  std::optional<bool> yes;
  windows_.AskRunConfirmation("Run it?", true, &run, [&yes](bool Yes, bool) { yes = Yes; });
  EXPECT_EQ(yes, std::optional<bool>(true));
  EXPECT_EQ(windows_.RunQuestion(), nullptr);
  std::optional<int> count;
  windows_.AskFileCount("many", false, &run, [&count](int Answer) { count = Answer; });
  EXPECT_EQ(count, std::optional<int>(3));
  EXPECT_EQ(windows_.RunQuestion(), nullptr);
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
