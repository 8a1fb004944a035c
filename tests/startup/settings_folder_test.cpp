// Where the settings folder lies: the portable marker, the first-start
// question and its switch, the question about an old portable folder, and
// the program on a removable or network drive.
#include "startup/startup_fixture.h"

#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/test_seams.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QDateTime>
#include <optional>

#include <unistd.h>

// Runs the start-up twice over one folder tree. The first run finds no portable folder, so
// FirstStart is true, and creates it; the second finds it there, so FirstStart is false. The
// marker alone must decide both times, and the per-user folder must never appear.
TEST_F(StartUpTest, MarkerMeansPortableWithoutQuestion) {
  ASSERT_TRUE(WriteFile(Marker(), "\r\n"));
  // First start and a later one (the portable folder exists).
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(ProgramStartUp(Options()));
    EXPECT_TRUE(StartUpState().Portable);
    EXPECT_EQ(PortableFolder(), StartUpState().SettingsFolder);
    EXPECT_EQ(run == 0, StartUpState().FirstStart);
  }
  EXPECT_TRUE(Dialogs.Asked.isEmpty());
  EXPECT_TRUE(QFileInfo(PortableFolder()).isDir());
  EXPECT_FALSE(QFileInfo::exists(UserFolder()));
}

TEST_F(StartUpTest, FirstStartWithSwitchIsPortableWithoutQuestionOrMarker) {
  // The blanks around the switch are deliberate: it has to be recognised with them still attached.
  Params = {QStringLiteral(" -NoPortableDialogue ")};
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().Portable);
  EXPECT_EQ(PortableFolder(), StartUpState().SettingsFolder);
  EXPECT_TRUE(Dialogs.Asked.isEmpty());
  // Unlike the answer Yes to the first-start question, the switch leaves no marker behind.
  EXPECT_FALSE(QFileInfo::exists(Marker()));
  // A first start creates the folder but not "settings.dat".
  EXPECT_TRUE(QFileInfo(PortableFolder()).isDir());
  EXPECT_FALSE(QFileInfo::exists(PortableFolder() + "settings.dat"));
}

TEST_F(StartUpTest, FirstStartQuestionCancelStopsAndCreatesNothing) {
  Dialogs.Answers = {mrCancel};
  EXPECT_FALSE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().StopFlag);
  ASSERT_EQ(1, Dialogs.Asked.size());
  const TSimpleMessage &asked = Dialogs.Asked.first();
  EXPECT_TRUE(asked.Text.startsWith("Apparently you have started this application"));
  EXPECT_EQ(QString("Confirmation"), asked.Caption);
  EXPECT_EQ(mbYes | mbNo | mbCancel, asked.Buttons);
  EXPECT_EQ(mbNo, asked.DefaultButton);
  // The fixture creates the program folder empty and puts no program file in it, so an empty
  // listing, hidden entries included, shows that neither the marker nor the portable folder was
  // made.
  EXPECT_EQ(
      QStringList(),
      QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_FALSE(QFileInfo::exists(UserFolder()));
}

TEST_F(StartUpTest, FirstStartQuestionYesAndNo) {
  Dialogs.Answers = {mrYes};
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().Portable);
  EXPECT_EQ(PortableFolder(), StartUpState().SettingsFolder);
  EXPECT_EQ(QByteArray("\r\n"), ReadFile(Marker()));

  // Both must go before the second half. A marker left behind would mean portable without a
  // question, and a portable folder without its marker would bring up the old-folder confirmation
  // instead of the first-start question.
  QDir(PortableFolder()).removeRecursively();
  QFile::remove(Marker());
  Dialogs.Answers = {mrNo};
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_FALSE(StartUpState().Portable);
  EXPECT_EQ(UserFolder(), StartUpState().SettingsFolder);
  // The fixture points XDG_CONFIG_HOME at "config", so AppDataFolder is that path with a closing
  // slash and the settings folder lies directly below it.
  EXPECT_EQ(Path("config/"), StartUpState().AppDataFolder);
  EXPECT_EQ(ProgramFolder(), StartUpState().ProgramFolder);
  EXPECT_FALSE(QFileInfo::exists(Marker()));
  EXPECT_TRUE(QFileInfo(UserFolder()).isDir());
}

TEST_F(StartUpTest, NonInteractiveFirstStartAsksNothing) {
  TProgramStartUpOptions options = Options();
  options.Interactive = false;
  ASSERT_TRUE(ProgramStartUp(options));
  // This is the check that counts: with no answers queued the scripted dialogue returns mrNo,
  // which would lead to the same per-user folder even if a question had been asked.
  EXPECT_TRUE(Dialogs.Asked.isEmpty());
  EXPECT_EQ(UserFolder(), StartUpState().SettingsFolder);
}

// Goes through the three answers with a portable folder present and no marker. Cancel stops the
// start-up, No continues with the per-user folder, and Yes continues as portable.
TEST_F(StartUpTest, OldPortableFolderWithoutMarkerAsksForConfirmation) {
  struct Case {
    int Answer;
    bool Stops;
    bool Portable;
  };
  for (const Case &c :
       {Case{mrCancel, true, false}, Case{mrNo, false, false}, Case{mrYes, false, true}}) {
    SCOPED_TRACE(c.Answer);
    QFile::remove(Marker());
    ASSERT_TRUE(QDir().mkpath(PortableFolder()));
    // The state is shared by the cases, so a stop flag set by the Cancel case is cleared by hand
    // before the next one.
    StartUpState().StopFlag = false;
    Dialogs.Asked.clear();
    Dialogs.Answers = {c.Answer};
    EXPECT_EQ(!c.Stops, ProgramStartUp(Options()));
    ASSERT_EQ(1, Dialogs.Asked.size());
    const TSimpleMessage &asked = Dialogs.Asked.first();
    EXPECT_TRUE(asked.Text.startsWith("Confirmation needed!\r\n\r\nThis version of Kovra"));
    // The dialogue text arrives wrapped; compare it as one line.
    const QString flat = QString(asked.Text).replace("\r\n", " ");
    EXPECT_TRUE(flat.contains("the directory \"Kovra/\" next to the kovra main file"));
    EXPECT_TRUE(flat.contains("but the Kovra/ directory exists."));
    EXPECT_EQ(mbCancel, asked.DefaultButton);
    EXPECT_EQ(clBlack, asked.MessageColour);
    // Portable is compared only where the start-up went on; after Cancel the outcome of the choice
    // is not looked at.
    if (!c.Stops) {
      EXPECT_EQ(c.Portable, StartUpState().Portable);
    }
    // Only Yes writes the marker, which settles the matter for later starts, as a marker means
    // portable without a question.
    EXPECT_EQ(c.Portable, QFileInfo::exists(Marker()));
  }
}

TEST_F(StartUpTest, RemovableOrNetworkDriveIsPortableEvenOnFirstStart) {
  struct Case {
    const char *Line;
    bool Portable;
  };
  // Each row is a mountinfo line for the program's own drive, with "%1" replaced by the program
  // folder. The file system type follows the lone dash. The optional "shared:3" in the first row
  // moves it from the eighth field to the ninth, so both layouts are covered. The ext4 row is the
  // counter-case: a fixed disk, where the question is still asked.
  const Case cases[] = {
      {"41 22 8:17 / %1 rw,nosuid shared:3 - vfat /dev/sdb1 rw,uid=1000", true},
      {"44 22 0:40 / %1 rw,relatime - cifs //server/share rw,vers=3.0", true},
      {"47 22 0:43 / %1 rw - fuse.sshfs user@host:/ rw", true},
      {"40 22 8:2 / %1 rw,relatime - ext4 /dev/sda2 rw", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Line);
    UseMountTable(QString::fromLatin1(c.Line));
    // Removing both settings folders makes every row a first start again; otherwise a folder from
    // the row before would change which path is taken.
    QDir(PortableFolder()).removeRecursively();
    QDir(UserFolder()).removeRecursively();
    Dialogs.Asked.clear();
    // The answer No is used up only by the fixed-disk row. Were a portable row to ask, it would
    // come out as not portable and with one question too many.
    Dialogs.Answers = {mrNo};
    ASSERT_TRUE(ProgramStartUp(Options()));
    EXPECT_EQ(c.Portable, StartUpState().Portable);
    EXPECT_EQ(c.Portable ? 0 : 1, Dialogs.Asked.size());
  }
}

TEST_F(StartUpTest, LaterStartCreatesSettingsFileAndLogsStart) {
  // An existing settings folder without "settings.dat" is enough to count as a later start, and
  // the file is then created with just its section header.
  ASSERT_TRUE(QDir().mkpath(UserFolder()));
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_EQ(QByteArray("[settings]\r\n"), ReadFile(UserFolder() + "settings.dat"));
  EXPECT_FALSE(StartUpState().FirstStart);
  EXPECT_TRUE(StartUpState().Elevated);
  EXPECT_FALSE(StartUpState().ReadOnlyMode);

  TProgramStartUpOptions restart = Options();
  restart.Restarting = true;
  ASSERT_TRUE(ProgramStartUp(restart));
  const QString log = QString::fromUtf8(ReadFile(UserFolder() + "logs/system/system.log"));
  const qsizetype starting = log.indexOf("Kovra Rizero starting");
  const qsizetype restarting = log.indexOf("Kovra Rizero restarting");
  EXPECT_GE(starting, 0);
  // The second run must append to the log rather than replace it. A missing "restarting" line
  // gives -1 and fails here too, since the first position is at least 0.
  EXPECT_GT(restarting, starting);
}

TEST_F(StartUpTest, StartDelayWaitsOneSecondStepsWithMessages) {
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\ndelayprogramstart=2\r\n"));
  ASSERT_TRUE(ProgramStartUp(Options()));
  // Two minutes in steps of one second make 2 * 60 = 120 waits. The fixture's Wait records each
  // one and calls its continuation at once, so the whole chain is over when ProgramStartUp
  // returns.
  ASSERT_EQ(120, Waits.size());
  for (const int wait : Waits)
    EXPECT_EQ(1000, wait);

  Waits.clear();
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\n"));
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(Waits.isEmpty());
}

// The delay is a chain of timers on the caller's loop: the sequence returns
// at once, an event posted before it runs on that loop and never inside a
// wait, and the steps after the delay (the "starting" line among them)
// follow from the loop. The same holds for the splash's rest.
TEST_F(StartUpTest, StartDelayAndSplashRestGoOnFromTheCallersLoop) {
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\ndelayprogramstart=1\r\n"));
  // Puts back the event-loop timer that the fixture saved before SetUp installed its immediate
  // Wait; with the immediate one nothing would be left pending to observe.
  StartUpHooks().Wait = LoopWait;
  // Shortens the step from the 1000 ms seen in the test above, so that the test need not last a
  // real minute.
  StartUpHooks().DelayStepMilliseconds = 1;
  // The clock stands still: the splash's rest is its whole minimum.
  const Clock::ScopedFixedTime now(QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
  StartUpHooks().SplashMinimumMilliseconds = 20;
  const QString systemLog = UserFolder() + "logs/system/system.log";
  bool posted = false;
  // A queued call runs only when the event loop turns. If the flag is still false once
  // ProgramStartUp has returned, no nested loop ran inside it.
  QMetaObject::invokeMethod(
      qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
  std::optional<bool> started;
  bool postedBefore = false;
  ProgramStartUp(Options(), [&](bool Started) {
    started = Started;
    // Keeps the flag as it stood when the sequence finished, because checking it after the wait
    // below could not tell which of the two came first.
    postedBefore = posted;
  });
  EXPECT_FALSE(posted);
  EXPECT_FALSE(started.has_value());
  EXPECT_TRUE(ReadFile(systemLog).contains("Start delayed by 1 minute(s)"));
  // The delay is logged before the call returns, but the "starting" line belongs to the steps
  // after the delay and may appear only once the loop has run.
  EXPECT_FALSE(ReadFile(systemLog).contains("Kovra Rizero starting"));
  ASSERT_TRUE(testsupport::WaitUntil([&started] { return started.has_value(); }));
  EXPECT_TRUE(*started);
  EXPECT_TRUE(postedBefore);
  EXPECT_TRUE(ReadFile(systemLog).contains("Kovra Rizero starting"));
  ASSERT_EQ(1, Dialogs.SplashShows);

  posted = false;
  QMetaObject::invokeMethod(
      qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
  bool hidden = false;
  // Hiding takes the same route: with the clock fixed no time has passed since the splash was
  // shown, so the full 20 ms remain and the hide has to come from a timer.
  TStartUpUtils::ShowSplashScreen(false, [&hidden] { hidden = true; });
  EXPECT_FALSE(posted);
  EXPECT_FALSE(hidden);
  EXPECT_EQ(0, Dialogs.SplashHides);
  ASSERT_TRUE(testsupport::WaitUntil([&hidden] { return hidden; }));
  EXPECT_TRUE(posted);
  EXPECT_EQ(1, Dialogs.SplashHides);
}

TEST_F(StartUpTest, SilentSplashAndLanguageSteps) {
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat",
                        "[settings]\r\nlanguage=3\r\nshowsplashscreen=0\r\n"));
  // No "profiles.dat": the splash is shown and the flag set.
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_FALSE(StartUpState().Silent);
  EXPECT_TRUE(StartUpState().NoProfileFile);
  EXPECT_EQ(1, Dialogs.SplashShows);
  EXPECT_EQ(3, StartUpState().StartUpLanguage);
  // No loop is needed here, as the fixture's Wait continues at once and the splash is hidden
  // before the call returns.
  TStartUpUtils::ShowSplashScreen(false);
  EXPECT_EQ(1, Dialogs.SplashHides);

  // Silent: no splash, the flag untouched.
  Params = {QStringLiteral("-silent")};
  // The first run left this flag set. It is cleared so that the silent run, still without
  // "profiles.dat", can be seen not to set it again.
  StartUpState().NoProfileFile = false;
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().Silent);
  EXPECT_FALSE(StartUpState().NoProfileFile);
  EXPECT_EQ(1, Dialogs.SplashShows);

  // With profiles, the option decides.
  Params.clear();
  ASSERT_TRUE(WriteFile(UserFolder() + "profiles.dat", "[a]\r\n"));
  ASSERT_TRUE(ProgramStartUp(Options()));
  // The counter runs on through the whole test: still 1, since "showsplashscreen=0" now holds, and
  // 2 after the option is turned on below.
  EXPECT_EQ(1, Dialogs.SplashShows);
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\nshowsplashscreen=1\r\n"));
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_EQ(2, Dialogs.SplashShows);
}

TEST_F(StartUpTest, AdminSwitchAndOptionAreLoggedAndIgnored) {
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\n"));
  Params = {QStringLiteral("-ADMIN")};
  // The switch is asked for without its dash and in lower case, yet matches "-ADMIN", so case does
  // not matter.
  EXPECT_TRUE(TStartUpUtils::HasSwitch(QStringLiteral("admin")));
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_FALSE(StartUpState().StopFlag);
  const QString log = QString::fromUtf8(ReadFile(UserFolder() + "logs/system/exceptions.log"));
  // The log line is expected only for an ordinary user; when the tests run as root its presence is
  // not checked.
  if (::geteuid() != 0) {
    EXPECT_TRUE(log.contains("the switch \"-admin\" is ignored")) << log.toStdString();
  }
  EXPECT_TRUE(Dialogs.Asked.isEmpty());
  EXPECT_TRUE(TStartUpUtils::IsElevatedOrNotNeeded());
  // The elevated start reports failure and must leave the stop flag alone, so the running program
  // carries on.
  EXPECT_FALSE(TStartUpUtils::ShellExecuteElevated(Path("program/kovra"), QString(), false));
  EXPECT_FALSE(StartUpState().StopFlag);
}

TEST_F(StartUpTest, ShorterSequenceOfTheSmallPrograms) {
  // The delay is set on purpose: the empty list of waits then shows that the shorter sequence
  // skips the step, not that there was nothing to wait for.
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\ndelayprogramstart=5\r\n"));
  Machine->Language = QStringLiteral("ro_RO");
  int loads = 0;
  TProgramStartUpOptions options = Options();
  options.FullSequence = false;
  // Takes the language from the machine instead of the settings: "ro_RO" becomes language 4, and
  // the shared texts turn Romanian.
  options.Language = TStartUpLanguageSource::System;
  options.LoadSettings = [&loads] { ++loads; };
  ASSERT_TRUE(ProgramStartUp(options));
  EXPECT_EQ(1, loads);
  EXPECT_TRUE(Waits.isEmpty());
  EXPECT_EQ(0, Dialogs.SplashShows);
  EXPECT_EQ(4, StartUpState().StartUpLanguage);
  EXPECT_FALSE(QFileInfo::exists(UserFolder() + "logs"));
  EXPECT_EQ(QString("Eroare"), SharedLanguage::GeneralStrings().ErrorCaption);

  // The machine still reports "ro_RO", so the English caption can only come from this option.
  options.EnglishTexts = true;
  ASSERT_TRUE(ProgramStartUp(options));
  EXPECT_EQ(QString("Error"), SharedLanguage::GeneralStrings().ErrorCaption);
}
