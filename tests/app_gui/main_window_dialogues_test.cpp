// The main window with its real message dialogues: the possible-crash notice
// of the first paint, the exit confirmation with its minimise-to-tray answer,
// the restart question, and the command line's close of an open dialogue.
#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "app/gui/run_windows.h"
#include "language/message_dialogs.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/dialogue_test_support.h"
#include "support/program_state.h"
#include "support/user_profile.h"
#include "ui/message_dialogue.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs the main window against real message dialogues whose answers are scripted in advance. A
// test first puts the global options and start-up flags in place, then builds a window and
// installs its dialogues. It next queues a handler in a TDialogueAnswerer and only then does what
// opens the dialogue, because that call returns only once the dialogue has been answered. The
// handler checks the form and presses a button; afterwards the test looks at the options, the
// system log and the count of dialogues seen. The temporary folder serves as settings folder, so
// profile file and logs can be read straight from it.
class MainWindowDialoguesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/", dir_.path() + "/");
    ProgramOptions.FMsgBoxShowCountdown = false;
    // Either of these two start options would keep the crash notice away, so both start switched
    // off.
    ProgramOptions.FStartMinimised = false;
    ProgramOptions.FStartInSilentMode = false;
    GUIOptions.MessageDialogVisibilityStates.CrashedDlg = true;
    GUIOptions.MessageDialogVisibilityStates.RestartDlg = true;
  }
  // Windows are locals of the test bodies and are gone by now, while dir_ still exists: the state
  // ends between the two.
  void TearDown() override { state_.reset(); }
  // A log that cannot be opened reads as empty text, so a check that a line is absent also passes
  // when no log was written.
  QString SystemLog() {
    QFile file(dir_.path() + "/logs/system/system.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // The first paint and its one-time initialisation, at once.
  static void FirstPaint(TKovraMainForm &Window) {
    // A dialogue of the first paint opens inside the event rounds below, so its answer has to be
    // queued before this helper is called.
    Window.show();
    // The offscreen platform exposes and paints the window from its queue;
    // each round hands over what the last one posted.
    for (int round = 0; round < 100 && !Window.MainFormInitDone; ++round)
      QCoreApplication::processEvents();
    // A failure here leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(Window.MainFormInitDone);
  }

  // Declared first and so destroyed last, after the members that may still use the folder.
  QTemporaryDir dir_;
  TDialogueAnswerer answer_;
  // Optional, so that SetUp can build it once the folder is known to be valid and TearDown can end
  // it at a set moment.
  std::optional<testsupport::TProgramStateScope> state_;
};

TEST_F(MainWindowDialoguesTest, AnUncleanEndShowsTheCrashNoticeOnce) {
  DifferentOptions.FCorrectShutdown = false;
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.windowTitle(), "Information");
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->ProgramNotClosedCorrectly);
    EXPECT_TRUE(Form.MessageText().startsWith("Kovra Rizero was not closed properly"));
    // The tick is stored together with OK; it is what clears CrashedDlg, checked at the end.
    Form.DontShowAgainCheckBox()->setChecked(true);
    Form.Button(mbOK)->click();
  });
  FirstPaint(window);
  EXPECT_EQ(answer_.Seen, 1);
  EXPECT_TRUE(SystemLog().contains("Possible crash detected (not closed correctly last time)"));
  EXPECT_FALSE(GUIOptions.MessageDialogVisibilityStates.CrashedDlg);
}

// Each case changes one condition of an otherwise crash-like start. Minimised, for example, has
// FCorrectShutdown false and FStartMinimised true, with the rest as for a start that would show
// the notice.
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
  // Suppressed has to stay last: all cases share one log file, which is read whole, so its line
  // would be found by every case after it.
  for (const Case c :
       {Clean, FirstStart, NoProfiles, Silent, Parameters, Minimised, SilentByOption, Suppressed}) {
    // Every flag is assigned in every round, so nothing carries over from the case before.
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
    // Suppressing the dialogue hides only the window; the crash is still logged. The other cases
    // do not even log it.
    EXPECT_EQ(SystemLog().contains("Possible crash"), c == Suppressed) << c;
  }
}

// A "profiles.dat" with more profiles than the program loads: the first
// paint tells the user which were left out, and nothing of the file is lost
// when the profiles are saved. A file within the limit says nothing.
TEST_F(MainWindowDialoguesTest, AProfileFileBeyondTheLimitNamesTheProfilesNotLoaded) {
  // Counts as a clean end, so the crash notice does not take the answer meant for the warning.
  DifferentOptions.FCorrectShutdown = true;
  // With a limit of 250 the rounds write 250 and 262 profiles: exactly full, then twelve too many.
  for (const int count : {MaxProfileCount, MaxProfileCount + 12}) {
    SCOPED_TRACE(count);
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
      // This is number 252, the second one beyond the limit, so only the longer file contains it.
      if (i == MaxProfileCount + 2) {
        // A recycled profile's section is its GUID; it is named as the list
        // named it.
        text += QStringLiteral("[{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E000}]\r\n"
                               "guid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E000}\r\n"
                               "recyclebin=1\r\nprofilenamerecycled=Old photos\r\n")
                    .toUtf8();
        continue;
      }
      // Both numbers are padded with zeros: profile 7 becomes "Profile 007" with a GUID ending in
      // 00007. The recycled profile's GUID ends in 7E000, which no five decimal digits can match.
      text += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D%2}\r\n")
                  .arg(i, 3, 10, QLatin1Char('0'))
                  .arg(i, 5, 10, QLatin1Char('0'))
                  .toUtf8();
    }
    QFile profiles(dir_.path() + "/profiles.dat");
    ASSERT_TRUE(profiles.open(QIODevice::WriteOnly | QIODevice::Truncate));
    profiles.write(text);
    profiles.close();
    // Frees the profiles of the round before, so the load starts from an empty list.
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
    TKovraMainForm window;
    InstallMainWindowDialogues(window);
    TDialogueAnswerer answer;
    QString shown;
    if (count > MaxProfileCount) {
      answer.Next([&shown](TFormMessageDialogTemplate &Form) {
        EXPECT_EQ(Form.windowTitle(), "Warning");
        shown = Form.MessageText();
        Form.Button(mbOK)->click();
      });
    } else {
      answer.NoneExpected();
    }
    FirstPaint(window);
    if (count == MaxProfileCount) {
      EXPECT_EQ(answer.Seen, 0);
      continue;
    }
    EXPECT_EQ(answer.Seen, 1);
    EXPECT_TRUE(shown.startsWith("Only the first 250 of the 262 stored profiles could be loaded."))
        << shown.toStdString();
    // Ten names are listed, 251 to 260, with "Old photos" standing for 252. The line break in the
    // search makes sure the name ends its line.
    for (const char *name : {"Profile 251", "Old photos", "Profile 253", "Profile 260"})
      EXPECT_TRUE(shown.contains(QLatin1String(name) + QStringLiteral("\r\n"))) << name;
    EXPECT_FALSE(shown.contains("Profile 261")) << "ten names at most";
    // 262 stored less 250 loaded leaves 12; ten are named, so two remain.
    EXPECT_TRUE(shown.endsWith("and 2 more profiles.")) << shown.toStdString();
    ASSERT_TRUE(TProfileUtilsSave::Profiles());
    const TMemIniFile file(dir_.path() + "/profiles.dat", true);
    // The save writes back the sections that were never loaded: all 262 are there, not just 250.
    EXPECT_EQ(file.ReadSections().size(), count);
    EXPECT_EQ(file.ReadString("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E000}", "profilenamerecycled", ""),
              "Old photos");
  }
  DestroyProfileLists();
}

// The first paint tells of the profile file's troubles: that it kept
// changing while it was read, and, once, the other versions of it that saves
// kept beside it because another program changed profiles this one did too.
TEST_F(MainWindowDialoguesTest, TheFirstPaintTellsOfTheProfileFilesTroubles) {
  DifferentOptions.FCorrectShutdown = true;
  const QString file = dir_.path() + "/profiles.dat";
  const auto write = [&file](const QByteArray &Description) {
    QFile profiles(file);
    ASSERT_TRUE(profiles.open(QIODevice::WriteOnly | QIODevice::Truncate));
    profiles.write("[P]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}\r\ndescription=" +
                   Description + "\r\n");
  };
  // Sets up a conflict: the list loads "before", the file then says "theirs" and the loaded
  // profile "ours". The save finds both sides changed and keeps the other version in a file of its
  // own.
  write("before");
  DestroyProfileLists();
  TProfileUtilsLoad::LoadAllProfiles();
  write("theirs");
  ProfileList().Items(0)->Description = QStringLiteral("ours");
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QStringList kept = QDir(dir_.path()).entryList({"profiles.dat.other-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  // Set by hand, since nothing here really writes during the read.
  ProfileList().Known.ReadWhileChanging = true;

  // The second window shows what is told once: the kept versions are not mentioned again, while
  // the changed-while-read warning returns because its flag is still set.
  for (const bool first : {true, false}) {
    TKovraMainForm window;
    InstallMainWindowDialogues(window);
    TDialogueAnswerer answer;
    QStringList shown;
    const auto take = [&shown](TFormMessageDialogTemplate &Form) {
      EXPECT_EQ(Form.windowTitle(), "Warning");
      shown << Form.MessageText();
      Form.Button(mbOK)->click();
    };
    answer.Next(take);
    if (first)
      answer.Next(take);
    FirstPaint(window);
    // Has to stop the test on a wrong count, as the entries are read by index below.
    ASSERT_EQ(shown.size(), first ? 2 : 1);
    EXPECT_EQ(shown[0], MessageDialogs()->ProfilesFileChangedWhileRead);
    if (first) {
      EXPECT_TRUE(shown[1].startsWith(MessageDialogs()->ProfilesFileVersionsKept));
      EXPECT_TRUE(shown[1].endsWith("\r\n\r\n" + dir_.path() + "/" + kept[0]))
          << shown[1].toStdString();
    }
  }
  DestroyProfileLists();
}

TEST_F(MainWindowDialoguesTest, TheExitConfirmationAsksWithThreeAnswers) {
  ProgramOptions.FConfirmExit = true;
  ProgramOptions.FMinimizeToTrayOnClose = false;
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  window.show();
  QAction *close = window.findChild<QAction *>("CloseProgram");

  // The box is ticked along with No on purpose: the tick may count only when the program really
  // closes.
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
  // The flag must be down again after a refusal, or the next two closes could not be told from one
  // still being asked about.
  EXPECT_FALSE(window.CloseConfirmationShown);

  // Minimise to tray: no tray offscreen, so the window is minimised once.
  answer_.Next([](TFormMessageDialogTemplate &Form) { Form.Button(mbClose)->click(); });
  close->trigger();
  EXPECT_FALSE(ProgramExiting);
  EXPECT_TRUE(window.isMinimized());
  // Undoes the minimising, so the last close starts from a normal window again.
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
  // Counts the starts instead of launching a second program from the test.
  window.StartProcess = [&](const QString &, const QStringList &) { ++started; };
  answer_.Next([](TFormMessageDialogTemplate &Form) {
    EXPECT_EQ(Form.MessageText(), MessageDialogs()->RestartProgram);
    EXPECT_EQ(Form.DefaultButton(), Form.Button(mbNo));
    Form.Button(mbNo)->click();
  });
  window.programRestart(false);
  // A refused restart must leave no trace, or a later ordinary close could be taken for a restart.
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
  // Keeps the crash notice out of the first paint, for which no answer is queued.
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
  // No leaves the mode as it was, and the question stays enabled: the next trigger asks again.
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
  // Two questions for three triggers: switching on asked twice, switching off not at all.
  EXPECT_EQ(answer_.Seen, 2);
}

TEST_F(MainWindowDialoguesTest, TheCommandLineClosesAnOpenDialogue) {
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  // The handler presses no button; the window itself closes the dialogue while it is still waiting
  // for an answer.
  answer_.Next([&window](TFormMessageDialogTemplate &) {
    // What "-exit force" and "-restart force" do first.
    window.CloseMessageDialogue();
  });
  // The default button is Yes, yet the result is mrCancel: a dialogue closed from outside must not
  // pass for the user's consent.
  EXPECT_EQ(ShowMessageDialogueWithDefault("open", mtConfirmation, mbYesNo, mbYes), mrCancel);
}

TEST_F(MainWindowDialoguesTest, TheMainWindowRunsGetTheRunWindows) {
  TKovraMainForm window;
  TRunWindows *windows = InstallMainWindowDialogues(window);
  ASSERT_NE(windows, nullptr);
  const TRunOptions attended;
  // A run without options and one with untouched options both count as attended.
  EXPECT_EQ(window.Runner().WindowsFor(nullptr), windows);
  EXPECT_EQ(window.Runner().WindowsFor(&attended), windows);
  // Unattended command-line runs stay headless.
  TRunOptions noPreview;
  // Each flag is set in options of its own, which shows that either alone is enough to go without
  // windows.
  noPreview.ParamNoShowPreview = true;
  TRunOptions exitAfter;
  exitAfter.ParamExitProgram = true;
  EXPECT_EQ(window.Runner().WindowsFor(&noPreview), nullptr);
  EXPECT_EQ(window.Runner().WindowsFor(&exitAfter), nullptr);
}

} // namespace
