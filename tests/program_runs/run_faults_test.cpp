// Faults that only the built program showed, each run out of process on a
// real tree: a synchronised source that does not exist yet, a link in the
// destination that points out of it, the "cmd" entry among the programs run
// before a profile, the counts of runs with errors, and an empty source.
#include "program_run.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

using namespace programrun;

class RunFaultsTest : public ProgramRunTest {
protected:
  void File(const QString &Sub, const QByteArray &Text) {
    ASSERT_TRUE(WriteBytes(Path(Sub), Text));
  }
};

TEST_F(RunFaultsTest, SynchroniseFromAMissingSourceMakesTheSourceAndFillsIt) {
  File("dst/a.txt", "a");
  File("dst/sub/b.txt", "b");
  AddProfile("Sync", Path("src"), Path("dst"), "_Synchronise");
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Sync"}), 0);
  EXPECT_EQ(ReadText(Path("src/a.txt")), "a");
  EXPECT_EQ(ReadText(Path("src/sub/b.txt")), "b");
  const QString log = RunLog();
  EXPECT_FALSE(log.contains("Could not read directory")) << Problems(log);
  EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
}

// dst/sub is a link to a folder outside the destination, and the source has
// a newer sub/b.txt: no mode writes through the link. The copying modes
// refuse the entry with an error; the exact modes replace the link by a
// folder of their own.
TEST_F(RunFaultsTest, ALinkInTheDestinationIsNeverWrittenThrough) {
  const struct {
    const char *Mode;
    bool Replaced;
  } cases[] = {{"_SimpleCopy", false}, {"_Move", false},     {"_Synchronise", false},
               {"_ExactCopy", true},   {"_Mirroring", true}, {"_ExactMove", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Mode);
    const QString root = QStringLiteral("case-%1/").arg(QLatin1String(c.Mode));
    File(root + "outside/b.txt", "outside, keep me");
    File(root + "src/sub/b.txt", "newer from the source");
    File(root + "src/top.txt", "top");
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    ASSERT_EQ(::symlink(Raw(root + "outside").constData(), Raw(root + "dst/sub").constData()), 0);
    // The file outside is older, so every mode would copy over it.
    const struct utimbuf old { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(Raw(root + "outside/b.txt").constData(), &old), 0);
    profiles_.clear();
    AddProfile("Links", Path(root + "src"), Path(root + "dst"), c.Mode);
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();
    // The refused writes are errors of the run, and its status says so.
    ASSERT_EQ(RunProfiles({"Links"}), c.Replaced ? 0 : 1);

    EXPECT_EQ(ReadText(Path(root + "outside/b.txt")), "outside, keep me");
    EXPECT_EQ(QDir(Path(root + "outside")).entryList(QDir::Files), QStringList({"b.txt"}));
    EXPECT_EQ(ReadText(Path(root + "dst/top.txt")), "top");
    struct stat st {};
    ASSERT_EQ(::lstat(Raw(root + "dst/sub").constData(), &st), 0);
    const QString log = RunLog();
    if (c.Replaced) {
      EXPECT_TRUE(S_ISDIR(st.st_mode));
      EXPECT_EQ(ReadText(Path(root + "dst/sub/b.txt")), "newer from the source");
      EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
    } else {
      EXPECT_TRUE(S_ISLNK(st.st_mode));
      EXPECT_TRUE(log.contains("Not written through a symbolic link in the destination path"))
          << Problems(log);
      EXPECT_GE(LastSummary(log).Errors, 1) << Problems(log);
    }
  }
}

TEST_F(RunFaultsTest, TheCommandInterpreterEntryRunsAndItsListFileStays) {
  File("src/a.txt", "a");
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  profiles_ = QStringLiteral("[Shell]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("src"), Path("dst"));
  WriteProfiles();
  // The command line of the entry is the user's own: it runs through the
  // shell, waited for, and writes a file the test finds.
  const QString list = Settings() + "profile-meta/" + guid + "/2.rbp";
  const QString line = QStringLiteral("cmd,/C echo ran > '%1',0,-1,0,0\r\n").arg(Path("marker"));
  ASSERT_TRUE(WriteBytes(list, line.toUtf8()));
  ASSERT_EQ(RunProfiles({"Shell"}), 0);
  EXPECT_EQ(ReadText(Path("marker")).trimmed(), "ran");
  EXPECT_EQ(ReadText(list), line);
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
}

// Failed entries (a folder where a file belongs) next to good ones: the
// summary counts every entry that was done and every error, each once.
TEST_F(RunFaultsTest, TheSummaryCountsWhatWasDoneAndEachError) {
  const struct {
    int Good;
    int Failing;
  } cases[] = {{5, 0}, {5, 3}, {0, 2}, {20, 7}};
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(round);
    const QString root = QStringLiteral("round-%1/").arg(round++);
    for (int i = 0; i < c.Good; ++i)
      File(root + QStringLiteral("src/good-%1.txt").arg(i), "good");
    for (int i = 0; i < c.Failing; ++i) {
      File(root + QStringLiteral("src/bad-%1.txt").arg(i), "bad");
      File(root + QStringLiteral("dst/bad-%1.txt/occupied").arg(i), "a folder is in the way");
    }
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    profiles_.clear();
    AddProfile("Counts", Path(root + "src"), Path(root + "dst"), "_SimpleCopy",
               {"filecomparisonmode=fcNone"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();
    ASSERT_EQ(RunProfiles({"Counts"}), c.Failing > 0 ? 1 : 0);
    const QString log = RunLog();
    const TSummary summary = LastSummary(log);
    EXPECT_EQ(summary.Processed, c.Good) << Problems(log);
    EXPECT_EQ(summary.Errors, c.Failing) << Problems(log);
  }
}

TEST_F(RunFaultsTest, AnEmptySourceInAnExactModeSaysWhyItIsAnError) {
  ASSERT_TRUE(QDir().mkpath(Path("src")));
  File("dst/keep.txt", "keep");
  AddProfile("Empty", Path("src"), Path("dst"), "_ExactCopy");
  WriteProfiles();
  // Nothing to take: the run does not start, and the status says so.
  ASSERT_EQ(RunProfiles({"Empty"}), 2);
  EXPECT_EQ(ReadText(Path("dst/keep.txt")), "keep");
  const QString log = RunLog();
  EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
  EXPECT_TRUE(log.contains("because its source directory is empty")) << Problems(log);
}

} // namespace
