// Faults that only the built program showed, each run out of process on a
// real tree: a synchronised source that does not exist yet, a link in the
// destination that points out of it, the "cmd" entry among the programs run
// before a profile, the counts of runs with errors, an empty source, a
// folder whose times an interrupted run left wrong, the snapshot option in
// the modes that need the live files, a killed save's temporary archive,
// the statistics of a run, a destination on a read-only mount, a
// destination folder where the source has a file, and source folders the
// run may not read.
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/unprivileged.h"

#include <QFile>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <iterator>

namespace {

using namespace programrun;

class RunFaultsTest : public ProgramRunTest {
protected:
  void SetTime(const QString &Sub, time_t Seconds) {
    const struct utimbuf times { Seconds, Seconds };
    ASSERT_EQ(::utime(Raw(Sub).constData(), &times), 0);
  }
  time_t ModifiedSeconds(const QString &Sub) const {
    struct stat st {};
    return ::lstat(Raw(Sub).constData(), &st) == 0 ? st.st_mtime : -1;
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
// a newer sub/b.txt: no mode writes through the link. The modes that never
// delete name the link as an entry of another kind in the way, an error;
// the exact modes replace the link by a folder of their own.
TEST_F(RunFaultsTest, ALinkInTheDestinationIsNeverWrittenThrough) {
  const struct {
    const char *Mode;
    bool Replaced;
  } cases[] = {{"_SimpleCopy", false}, {"_Move", false},     {"_Synchronise", false},
               {"_ExactCopy", true},   {"_Mirroring", true}, {"_ExactMove", true}};
  // Every mode is a profile with trees of its own; the refused writes are
  // errors of the run, and its status says so.
  for (const auto &c : cases) {
    const QString root = QStringLiteral("case-%1/").arg(QLatin1String(c.Mode));
    File(root + "outside/b.txt", "outside, keep me");
    File(root + "src/sub/b.txt", "newer from the source");
    File(root + "src/top.txt", "top");
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    ASSERT_EQ(::symlink(Raw(root + "outside").constData(), Raw(root + "dst/sub").constData()), 0);
    // The file outside is older, so every mode would copy over it.
    const struct utimbuf old { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(Raw(root + "outside/b.txt").constData(), &old), 0);
    AddRow(c.Mode, Path(root + "src"), Path(root + "dst"), c.Mode, c.Replaced ? 0 : 1);
  }
  RunTable();

  const QString log = RunLog();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Mode);
    const QString root = QStringLiteral("case-%1/").arg(QLatin1String(c.Mode));
    EXPECT_EQ(ReadText(Path(root + "outside/b.txt")), "outside, keep me");
    EXPECT_EQ(QDir(Path(root + "outside")).entryList(QDir::Files), QStringList({"b.txt"}));
    EXPECT_EQ(ReadText(Path(root + "dst/top.txt")), "top");
    struct stat st {};
    ASSERT_EQ(::lstat(Raw(root + "dst/sub").constData(), &st), 0);
    const QString block = BlockOf(log, c.Mode);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    if (c.Replaced) {
      EXPECT_TRUE(S_ISDIR(st.st_mode));
      EXPECT_EQ(ReadText(Path(root + "dst/sub/b.txt")), "newer from the source");
      EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
    } else {
      EXPECT_TRUE(S_ISLNK(st.st_mode));
      EXPECT_TRUE(block.contains("An entry of another type is in the way (file, directory or "
                                 "symbolic link); neither side was changed: " +
                                 Path(root + "src/sub") + "  =>  " + Path(root + "dst/sub")))
          << Problems(block);
      EXPECT_GE(LastSummary(block).Errors, 1) << Problems(block);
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
  // Every round is a profile with trees of its own.
  for (int round = 0; round < int(std::size(cases)); ++round) {
    const auto &c = cases[round];
    const QString root = QStringLiteral("round-%1/").arg(round);
    for (int i = 0; i < c.Good; ++i)
      File(root + QStringLiteral("src/good-%1.txt").arg(i), "good");
    for (int i = 0; i < c.Failing; ++i) {
      File(root + QStringLiteral("src/bad-%1.txt").arg(i), "bad");
      File(root + QStringLiteral("dst/bad-%1.txt/occupied").arg(i), "a folder is in the way");
    }
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    AddRow(QStringLiteral("Counts %1").arg(round), Path(root + "src"), Path(root + "dst"),
           "_SimpleCopy", c.Failing > 0 ? 1 : 0, {"filecomparisonmode=fcNone"});
  }
  RunTable();
  const QString log = RunLog();
  for (int round = 0; round < int(std::size(cases)); ++round) {
    SCOPED_TRACE(round);
    const QString block = BlockOf(log, QStringLiteral("Counts %1").arg(round));
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    const TSummary summary = LastSummary(block);
    EXPECT_EQ(summary.Processed, cases[round].Good) << Problems(block);
    EXPECT_EQ(summary.Errors, cases[round].Failing) << Problems(block);
  }
}

// The destination holds a folder, newer than the file, where the source
// has a file: a date comparison has nothing to weigh, and in the modes that
// never delete the run names the conflict, once, instead of never backing
// the file up without a word. (The modes that delete extras replace the
// folder: see the type changes' tests.)
TEST_F(RunFaultsTest, AFolderWhereTheSourceHasAFileIsNamedAsAConflictInTheModesThatNeverDelete) {
  const char *const modes[] = {"_SimpleCopy", "_Move", "_Synchronise"};
  // Every mode is a profile with trees of its own.
  for (const char *mode : modes) {
    const QString root = QStringLiteral("case-%1/").arg(QLatin1String(mode));
    File(root + "src/x", "the file");
    File(root + "src/other.txt", "other");
    File(root + "dst/x/inside.txt", "in the folder");
    SetTime(root + "src/x", 1000000000);
    AddRow(mode, Path(root + "src"), Path(root + "dst"), mode, 1);
  }
  RunTable();
  const QString log = RunLog();
  for (const char *mode : modes) {
    SCOPED_TRACE(mode);
    const QString root = QStringLiteral("case-%1/").arg(QLatin1String(mode));
    const QString block = BlockOf(log, mode);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    // Synchronise meets the conflict from both sides and names it once.
    EXPECT_EQ(LastSummary(block).Errors, 1) << Problems(block);
    EXPECT_TRUE(block.contains("An entry of another type is in the way")) << Problems(block);
    // Neither the file nor the folder is lost over the conflict.
    EXPECT_EQ(ReadText(Path(root + "src/x")), "the file");
    EXPECT_EQ(ReadText(Path(root + "dst/x/inside.txt")), "in the folder");
    EXPECT_EQ(ReadText(Path(root + "dst/other.txt")), "other");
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

// An interrupted run left a destination folder with another time than its
// source folder's; the next run copies nothing into it and still gives it
// the source's time, whether it copies something elsewhere or nothing at all.
TEST_F(RunFaultsTest, AFolderWithAWrongTimeIsCorrectedWhenNothingIsCopiedIntoIt) {
  const struct {
    const char *Name;
    const char *Mode;
    bool OtherWork;
  } cases[] = {{"Simple-idle", "_SimpleCopy", false},
               {"Exact-idle", "_ExactCopy", false},
               {"Simple-busy", "_SimpleCopy", true},
               {"Exact-busy", "_ExactCopy", true}};
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Name) + "/";
    File(root + "src/sub/a.txt", "a");
    File(root + "dst/sub/a.txt", "a");
    if (c.OtherWork)
      File(root + "src/other/new.txt", "new");
    SetTime(root + "src/sub/a.txt", 1500000000);
    SetTime(root + "dst/sub/a.txt", 1500000000);
    SetTime(root + "src/sub", 1600000000);
    SetTime(root + "dst/sub", 1700000000);
    AddRow(c.Name, Path(root + "src"), Path(root + "dst"), c.Mode, kAnyStatus);
  }
  ASSERT_TRUE(RunTable());
  const QString log = RunLog();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QString::fromLatin1(c.Name) + "/";
    EXPECT_EQ(BlockOf(log, c.Name).count("File copied"), c.OtherWork ? 1 : 0) << Problems(log);
    EXPECT_EQ(ModifiedSeconds(root + "dst/sub"), 1600000000);
    EXPECT_EQ(ModifiedSeconds(root + "dst/sub/a.txt"), 1500000000);
  }
}

// The modes that need the live files say that the snapshot option is not
// used, in the line the other live copies use.
TEST_F(RunFaultsTest, TheSnapshotOptionInAModeThatNeedsTheLiveFilesIsNamed) {
  QStringList names;
  for (const QString mode : {"_Move", "_ExactMove", "_Synchronise", "_ExactCompress"}) {
    File(mode + "/src/a.txt", "a");
    AddRow(mode, Path(mode + "/src"), Path(mode + "/dst"), mode, kAnyStatus,
           {"volumeshadowcopyenabled=1", "archivetype=7z"});
    names << mode;
  }
  ASSERT_TRUE(RunTable());
  const QString log = RunLog();
  for (const QString &mode : names) {
    SCOPED_TRACE(mode.toStdString());
    const QString block = BlockOf(log, mode);
    EXPECT_EQ(block.count("A snapshot of the source directory is not used in this copy mode; "
                          "copying from the live files: " +
                          Path(mode + "/src")),
              1)
        << Problems(block);
    EXPECT_FALSE(block.contains("No snapshot of the source directory could be made"));
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
  }
}

// A save killed in the middle left its temporary archive and its name on
// record; with the I/O cleaner off (the default) the next save into that
// destination removes it, and only it.
TEST_F(RunFaultsTest, TheRecordedTemporaryArchiveOfAKilledSaveGoesWithTheNextSave) {
  File("src/a.txt", "a");
  File("dst/Archive 2025-01-01.7z.tmp", "half an archive");
  File("dst/mine.7z.tmp", "the user's own file");
  File("elsewhere/Archive 2025-01-01.7z.tmp", "not in this destination");
  WriteSettings(QStringLiteral("[settings]\r\narchivcompresslastfilename=%1\r\n")
                    .arg(Path("dst/Archive 2025-01-01.7z")));
  AddProfile("Archive", Path("src"), Path("dst"), "_Compress",
             {"archivetype=7z", "archivefilenametype=1"});
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Archive"}), 0);
  EXPECT_FALSE(QFileInfo::exists(Path("dst/Archive 2025-01-01.7z.tmp")));
  EXPECT_EQ(ReadText(Path("dst/mine.7z.tmp")), "the user's own file");
  EXPECT_EQ(QDir(Path("dst")).entryList({"*.7z"}, QDir::Files).size(), 1);
  EXPECT_TRUE(QFileInfo::exists(Path("elsewhere/Archive 2025-01-01.7z.tmp")));
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

// The statistics count what the runs did: the error of a source that does
// not exist, and every folder a run made (each with its line).
TEST_F(RunFaultsTest, TheStatisticsCountTheErrorsAndTheFoldersOfTheRuns) {
  for (int i = 0; i < 40; ++i)
    File(QStringLiteral("src/folder %1/file.txt").arg(i, 2, 10, QLatin1Char('0')), "f");
  AddProfile("Missing", Path("missing"), Path("dst-missing"), "_SimpleCopy");
  AddProfile("Folders", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  ASSERT_NE(RunProfiles({"Missing", "Folders"}), -1);
  const QString log = RunLog();
  EXPECT_EQ(LastSummary(BlockOf(log, "Missing")).Errors, 1) << Problems(log);
  EXPECT_EQ(BlockOf(log, "Folders").count("Directory created: "), 40);
  const QString statistics = ReadText(Settings() + "meta/statistics.dat");
  EXPECT_TRUE(statistics.contains("errors=1\r\n")) << statistics.toStdString();
  EXPECT_TRUE(statistics.contains("dirscreated=40\r\n")) << statistics.toStdString();
  EXPECT_TRUE(statistics.contains("copied=40\r\n")) << statistics.toStdString();
}

// An exact run whose destination lies on a read-only mount names the cause
// of each failed deletion (and the trash is no cause).
TEST_F(RunFaultsTest, ADestinationOnAReadOnlyMountNamesTheReadOnlyFileSystem) {
  File("src/a.txt", "a");
  File("dst/a.txt", "a");
  File("dst/extra.txt", "extra");
  ASSERT_TRUE(QDir().mkpath(Path("readonly")));
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a read-only bind mount needs root");
  testsupport::ScopedMount mount;
  QString why;
  if (!mount.Bind(Raw("dst"), Raw("readonly"), &why))
    KV_SKIP_OR_FAIL(why);
  if (::mount(nullptr, Raw("readonly").constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
              nullptr) != 0)
    KV_SKIP_OR_FAIL("cannot make the bind mount read-only");
  AddProfile("ReadOnly", Path("src"), Path("readonly"), "_ExactCopy",
             {"filecomparisonmode=fcNone"});
  WriteProfiles();
  for (const QString trash : {"1", "0"}) {
    SCOPED_TRACE(trash.toStdString());
    WriteSettings("[settings]\r\nmovefilestobin=" + trash + "\r\n");
    QDir(Settings() + "logs").removeRecursively();
    ASSERT_NE(RunProfiles({"ReadOnly"}), -1);
    const QString log = RunLog();
    EXPECT_TRUE(log.contains("Could not delete file: " + Path("readonly/extra.txt") +
                             " (<b>Error code #30: Read-only file system.</b>)"))
        << Problems(log);
    EXPECT_FALSE(log.contains("Error code #95")) << Problems(log);
    EXPECT_EQ(ReadText(Path("dst/extra.txt")), "extra");
  }
}

// A source folder the run may not open, one it may read but not enter,
// and a source root it may not open: each line says why, as every failed
// copy does, and what could be read is copied. Root may read anything: the
// program runs as a user of its own then.
TEST_F(RunFaultsTest, AFolderThatCannotBeReadIsNamedWithItsCause) {
  File("src/open/a.txt", "a");
  File("src/closed/b.txt", "b");
  File("src/half/c.txt", "c");
  File("closed-root/d.txt", "d");
  AddProfile("Closed", Path("src"), Path("dst"), "_SimpleCopy");
  AddProfile("ClosedRoot", Path("closed-root"), Path("dst-root"), "_SimpleCopy");
  WriteProfiles();
  QStringList prefix;
  if (::geteuid() == 0) {
    const QString user = QString::number(testsupport::kNobodyId);
    ASSERT_EQ(Tool("/bin/chown", {"-R", user + ":" + user, dir_.path()}), 0);
    prefix =
        QStringList{"/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups"};
  }
  ASSERT_EQ(::chmod(Raw("src/closed").constData(), 0), 0);
  ASSERT_EQ(::chmod(Raw("src/half").constData(), 0644), 0);
  ASSERT_EQ(::chmod(Raw("closed-root").constData(), 0), 0);
  const testsupport::TProgramRun run =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Closed", "ClosedRoot", "-nopreview", "-exit"},
              Environment(), prefix);
  for (const char *folder : {"src/closed", "src/half", "closed-root"})
    ::chmod(Raw(folder).constData(), 0755);
  EXPECT_NE(run.ExitCode, -1) << run.Errors.toStdString();
  const QString log = RunLog();
  const QString denied = QStringLiteral(" (<b>Error code #13: Permission denied.</b>)");
  EXPECT_TRUE(log.contains("Could not read directory: " + Path("src/closed") + denied))
      << Problems(log);
  EXPECT_TRUE(log.contains("Could not read the details of this entry; it was neither copied nor "
                           "deleted: " +
                           Path("src/half/c.txt") + denied))
      << Problems(log);
  EXPECT_TRUE(log.contains("Could not read directory: " + Path("closed-root") + denied))
      << Problems(log);
  EXPECT_EQ(LastSummary(BlockOf(log, "Closed")).Errors, 2) << Problems(log);
  EXPECT_EQ(ReadText(Path("dst/open/a.txt")), "a");
  EXPECT_FALSE(QFile::exists(Path("dst/closed/b.txt")));
}

} // namespace
