// Runs on changes in the source folder and the forced runs without changes:
// real folders, one change per operation, the clock moved by the test. Each
// test waits for the watch's own notification, never for a time.
#include "runs_test_support.h"

#include <QEventLoop>
#include <QTimer>

namespace {

class ChangeRunsTest : public RunsTestBase {
protected:
  TProfileData *AddChangesProfile(const QString &Name, int Minimum, int ForceSeconds = 0) {
    TProfileData *p = AddProfile(Name, imFilesChange, 1);
    p->SetMinimalNumberOfChanges(Minimum);
    p->SetForceProfileAfterSecondsWithoutDataChanges(ForceSeconds);
    Watches.StartProfileWatch(false, p);
    return p;
  }
  TDirectoryWatch &WatchOf(const QString &Name) {
    return *Watches.Items(Watches.GetProfileWatchID(Name))->TWatch;
  }
  QString Source(const QString &Name) const { return Dir.filePath("src-" + Name); }

  // Makes a folder in the profile's source and runs the event loop until
  // the watch has passed the change on.
  void MakeFolder(const QString &Name, const QString &Folder) {
    TDirectoryWatch &w = WatchOf(Name);
    QEventLoop loop;
    bool seen = false;
    QObject::connect(&w, &TDirectoryWatch::Notify, &loop, [&](TWatchAction, const QString &File) {
      if (File == Folder) {
        seen = true;
        loop.quit();
      }
    });
    // Guards a broken watch only; the loop ends on the notification.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    ASSERT_TRUE(QDir().mkdir(Source(Name) + '/' + Folder));
    loop.exec();
    ASSERT_TRUE(seen) << Folder.toStdString();
  }

  TProfileWatchList Watches{Queue};
};

TEST_F(ChangeRunsTest, TheMinimumNumberOfChangesStartsTheRun) {
  AddChangesProfile("Changes", 3, 60);
  ASSERT_TRUE(WatchOf("Changes").Running());
  Watches.Items(0)->ForceSeconds = 30;
  MakeFolder("Changes", "a");
  MakeFolder("Changes", "b");
  EXPECT_TRUE(Runner.Runs().isEmpty());
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 2);
  MakeFolder("Changes", "c");
  EXPECT_EQ(Runner.Runs(), QStringList{"run Changes"});
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 0);
  EXPECT_EQ(Watches.Items(0)->ForceSeconds, 0);
  EXPECT_TRUE(Watches.ChangeRunActive);
  // Changes during the run count towards the next one.
  MakeFolder("Changes", "d");
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 1);
  Runner.Finish();
  Watches.Step();
  EXPECT_FALSE(Watches.ChangeRunActive);
  AddSeconds(20);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 1) << "one change is below the minimum";
}

TEST_F(ChangeRunsTest, ChangesDuringARunOrItsQuietTimeMakeOneMoreRunAfterIt) {
  AddChangesProfile("Changes", 1);
  MakeFolder("Changes", "a");
  ASSERT_EQ(Runner.Runs().size(), 1);
  // Files still arriving while the first run works.
  MakeFolder("Changes", "b");
  MakeFolder("Changes", "c");
  AddSeconds(5);
  Runner.Finish();
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 1) << "the quiet time holds the next run";
  AddSeconds(9);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 1);
  AddSeconds(1);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 2) << "one more run for all of them";
  Runner.Finish();
  Watches.Step();
  // A change one second after that run waits for its quiet time and runs.
  AddSeconds(1);
  MakeFolder("Changes", "d");
  EXPECT_EQ(Runner.Runs().size(), 2);
  AddSeconds(9);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 3);
  Runner.Finish();
  AddSeconds(60);
  Watches.Step();
  EXPECT_EQ(Runner.Runs().size(), 3) << "nothing waits any more";
}

TEST_F(ChangeRunsTest, DroppedNotificationsCountAsAChange) {
  AddChangesProfile("Changes", 1);
  TDirectoryWatch &w = WatchOf("Changes");
  emit w.Error(platform::kWatchOverflowCode, QStringLiteral("dropped"));
  EXPECT_EQ(Runner.Runs(), QStringList{"run Changes"});
}

TEST_F(ChangeRunsTest, RenamesStartNothing) {
  AddChangesProfile("Changes", 2);
  ASSERT_TRUE(QDir().mkdir(Source("Changes") + "/old"));
  MakeFolder("Changes", "marker1"); // "old" and the marker: two changes, one run
  Runner.Finish();
  Watches.Step();
  AddSeconds(60);
  ASSERT_TRUE(QDir().rename(Source("Changes") + "/old", Source("Changes") + "/new"));
  MakeFolder("Changes", "marker2");
  EXPECT_EQ(Runner.Runs().size(), 1);
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 1);
}

TEST_F(ChangeRunsTest, APausedProfileCountsNothing) {
  TProfileData *p = AddChangesProfile("Changes", 1);
  Watches.profilePauseResumeProfileWatch(true, "Changes", true, false);
  ASSERT_TRUE(p->IsPausedState());
  MakeFolder("Changes", "a");
  EXPECT_TRUE(Runner.Runs().isEmpty());
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 0);
}

TEST_F(ChangeRunsTest, ChangesReachingTheMinimumWhileAnotherProfileRunsWaitForIt) {
  AddProfile("Other");
  AddChangesProfile("Changes", 2);
  Queue.profileStartCopy({"Other"}, false, false);
  MakeFolder("Changes", "a");
  MakeFolder("Changes", "b");
  EXPECT_EQ(Runner.Runs(), QStringList{"run Other"});
  EXPECT_EQ(WatchOf("Changes").MinimalNumberOfChangesCounter, 0);
  Runner.Finish();
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Other", "run Changes"}));
}

TEST_F(ChangeRunsTest, NoChangeRunOnAnExcludedDay) {
  TProfileData *p = AddChangesProfile("Changes", 1);
  p->SetExcludeDays(SetBit(1)); // Tuesday, today
  MakeFolder("Changes", "a");
  EXPECT_TRUE(Runner.Runs().isEmpty());
}

TEST_F(ChangeRunsTest, TenQuietSecondsAfterAChangeRun) {
  AddChangesProfile("Changes", 1);
  MakeFolder("Changes", "a");
  ASSERT_EQ(Runner.Runs().size(), 1);
  AddSeconds(30);
  Runner.Finish();
  Watches.Step(); // the run's end starts the quiet time
  AddSeconds(9);
  MakeFolder("Changes", "b");
  EXPECT_EQ(Runner.Runs().size(), 1);
  AddSeconds(1);
  MakeFolder("Changes", "c");
  EXPECT_EQ(Runner.Runs().size(), 2);
}

TEST_F(ChangeRunsTest, AMissingSourceIsReportedAndNeverCreated) {
  TProfileData *p = AddProfile("Gone", imFilesChange, 1);
  p->SetMinimalNumberOfChanges(1);
  ASSERT_TRUE(QDir(Source("Gone")).removeRecursively());
  Watches.StartProfileWatch(false, p);
  EXPECT_EQ(Watches.Count(), 1);
  EXPECT_FALSE(WatchOf("Gone").Running());
  EXPECT_FALSE(QFileInfo::exists(Source("Gone")));
  const QString log = LogText("logs/system/exceptions.log");
  EXPECT_TRUE(log.contains("Could not create profile watch for \"Gone\"")) << log.toStdString();
  EXPECT_TRUE(log.contains("Error trying to create file handle for")) << log.toStdString();
  // The profile shows its path problem while the folder is away.
  EXPECT_EQ(p->ProfileState(), psPathInvalid);
  AddSeconds(5);
  Watches.Step();
  EXPECT_FALSE(WatchOf("Gone").Running());

  // The folder comes (a drive plugged in): it is watched from then on, its
  // coming is a change, and the profile is well again.
  ASSERT_TRUE(QDir().mkpath(Source("Gone")));
  AddSeconds(5);
  Watches.Step();
  EXPECT_TRUE(WatchOf("Gone").Running());
  EXPECT_FALSE(p->WatchedFolderMissing);
  EXPECT_NE(p->ProfileState(), psPathInvalid);
  EXPECT_EQ(Runner.Runs(), QStringList{"run Gone"});
  Runner.Finish();
  Watches.Step();
  AddSeconds(30);
  EXPECT_EQ(LogText("logs/system/exceptions.log").count("Could not create profile watch"), 1);

  // It goes again: the watch notices, and the profile shows it also when
  // its state is set again (the end of a run does that).
  QEventLoop loop;
  QObject::connect(&WatchOf("Gone"), &TDirectoryWatch::Error, &loop, &QEventLoop::quit);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(QDir(Source("Gone")).removeRecursively());
  loop.exec();
  EXPECT_FALSE(WatchOf("Gone").Running());
  EXPECT_TRUE(p->WatchedFolderMissing);
  p->SetProfileState(psActive);
  EXPECT_EQ(p->ProfileState(), psPathInvalid);
  // Made again, it is watched again and the profile is well.
  ASSERT_TRUE(QDir().mkpath(Source("Gone")));
  AddSeconds(5);
  Watches.Step();
  EXPECT_TRUE(WatchOf("Gone").Running());
  EXPECT_FALSE(p->WatchedFolderMissing);
  EXPECT_EQ(Runner.Runs().size(), 2);
  p->SetProfileState(psActive);
  EXPECT_EQ(p->ProfileState(), psActive);
}

TEST(DirectoryWatch, StartWithoutAFolderRaisesAndStartWhileRunningDoesNothing) {
  TDirectoryWatch empty(QStringLiteral("  "), 1, true);
  try {
    empty.Start();
    FAIL() << "no exception";
  } catch (const std::exception &e) {
    EXPECT_STREQ(e.what(), "Please specify a directory to watch");
  }
  QTemporaryDir dir;
  TDirectoryWatch w(dir.path(), 1, true);
  w.Start();
  ASSERT_TRUE(w.Running());
  w.Start();
  EXPECT_TRUE(w.Running());
  w.Stop();
  EXPECT_FALSE(w.Running());
}

TEST_F(ChangeRunsTest, TheForceRunCountsActiveSeconds) {
  TProfileData *p = AddChangesProfile("Forced", 5, 60);
  AddChangesProfile("Never", 5, 0);
  Watches.Step();
  for (int i = 0; i < 5; ++i) {
    AddSeconds(10);
    Watches.Step();
  }
  EXPECT_TRUE(Runner.Runs().isEmpty());
  // Paused time does not count.
  Watches.profilePauseResumeProfileWatch(true, "Forced", true, false);
  AddSeconds(100);
  Watches.Step();
  Watches.profilePauseResumeProfileWatch(true, "Forced", false, true);
  EXPECT_TRUE(Runner.Runs().isEmpty());
  AddSeconds(10);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), QStringList{"run Forced"});
  EXPECT_TRUE(Watches.ChangeRunActive);
  Runner.Finish();
  Watches.Step();
  EXPECT_FALSE(Watches.ChangeRunActive);
  // Every further 60 s of active time runs it again; "Never" never runs.
  AddSeconds(60);
  Watches.Step();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run Forced", "run Forced"}));
  Q_UNUSED(p);
}

} // namespace
