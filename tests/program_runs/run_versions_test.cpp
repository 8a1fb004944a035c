// Versions that cannot be kept, out of process: a profile keeping two
// versions whose version folders cannot be rotated (the base folder
// immutable with both versions kept, the newest version's folder immutable,
// the base's path a regular file), in simple and exact copy. The run
// replaces and deletes nothing that needs a version, copies what needs
// none, names the version folder with the cause, leaves the kept versions
// as they were and ends with status 1. A backup folder on a drive of
// another name keeps no versions, as the profile asks, and says so. A run
// that rotates a full set and then replaces nothing (its replacement fails,
// it is stopped, it is killed, it rewrites files with the same bytes) costs
// no kept version, and a version folder keeps nothing but versions. The run
// after a killed one settles the rotation it left, whatever order its
// folders are read in and also when it copies nothing; a record of a
// rotation settles nothing but a rotation of the profile's own; a rotation
// no run settles never holds up later runs for good, and one still under
// way is never rotated over; one killed on a drive that comes back under
// another device number is settled as on the same one. A version is the
// old file itself where it can be, and the log names and counts a version
// only once it is kept. A file that holds its source's bytes already is
// kept in place and ends exactly as a rewrite leaves it; one changed after
// it was compared is still replaced, and its version kept.
#include "open_gate.h"
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <iterator>
#include <linux/fs.h>
#include <memory>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

using namespace programrun;

class RunVersionsTest : public ProgramRunTest {
protected:
  // The immutable flags go before the tree does (nothing could remove it).
  void TearDown() override {
    for (const QString &path : immutable_)
      testsupport::RunTool(testsupport::SystemTool("chattr"), {"-i", path});
    ProgramRunTest::TearDown();
  }
  // False with the reason when the file system or the user cannot do it.
  bool MakeImmutable(const QString &Sub, QString *Why) {
    const QString chattr = testsupport::SystemTool("chattr");
    if (chattr.isEmpty()) {
      *Why = "chattr is not installed";
      return false;
    }
    QString output;
    if (testsupport::RunTool(chattr, {"+i", Path(Sub)}, &output) != 0) {
      *Why = "chattr +i: " + output.trimmed();
      return false;
    }
    immutable_ << Path(Sub);
    return true;
  }
  void SetOld(const QString &Sub) {
    const struct utimbuf old { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(Raw(Sub).constData(), &old), 0);
  }

  // The entries of the test's folder Sub, hidden ones too.
  QStringList EntriesOf(const QString &Sub) const {
    return QDir(Path(Sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
  }
  // The files below the test's folder Sub (full paths), sorted.
  QStringList FilesBelow(const QString &Sub) const {
    QDirIterator it(Path(Sub), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
      found << it.next();
    found.sort();
    return found;
  }
  // A row of the table of a profile with the GUID Guid (its records are
  // laid out by the test).
  void AddRowWithGUID(const QString &Name, const QString &Guid, const QString &Source,
                      const QString &Destination, int Status, const QStringList &Extra) {
    profiles_ += QStringLiteral("[%1]\r\nguid=%2\r\nsourcedir=%3\r\ndestinationdir=%4\r\n"
                                "copymode=_SimpleCopy\r\ngroup=%5\r\n")
                     .arg(Name, Guid, Source, Destination, StatusGroup(Status));
    for (const QString &line : Extra)
      profiles_ += line + QStringLiteral("\r\n");
    rows_[Status] << Name;
  }
  // The record of a rotation, as a run writes it before it retires the
  // oldest: Retired (a folder in Base, with a trailing "/") of a set of
  // Count versions.
  void RecordRotation(const QString &Guid, const QString &Base, const QString &Retired, int Count) {
    const auto identity = [](const QString &Folder) {
      struct stat st {};
      EXPECT_EQ(::stat(QFile::encodeName(Folder).constData(), &st), 0) << Folder.toStdString();
      return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
    };
    ASSERT_TRUE(WriteBytes(Settings() + "profile-meta/" + Guid + "/rotation-in-progress.txt",
                           "base=" + QFile::encodeName(Base).toPercentEncoding() +
                               "\r\nbase-folder=" + identity(Base) +
                               "\r\nretired=" + QFile::encodeName(Retired).toPercentEncoding() +
                               "\r\nretired-folder=" + identity(Base + Retired) +
                               "\r\ncount=" + QByteArray::number(Count) + "\r\n"));
  }
  QString RecordOf(const QString &Guid) const {
    return Settings() + "profile-meta/" + Guid + "/rotation-in-progress.txt";
  }

  QStringList immutable_;
};

// The GUID of row N of a table whose profiles' records a test lays out.
QString GuidOfRow(int N) {
  return QStringLiteral("{5A1B2C3D-4E5F-6071-8293-A4B5C6D7E8%1}")
      .arg(N, 2, 16, QLatin1Char('0'))
      .toUpper();
}

// The hidden name a rotation gives the oldest it retires.
const QString kRetired = QStringLiteral(".retired-1a2b3c-99. Rizero");

TEST_F(RunVersionsTest, ARotationThatFailsReplacesAndDeletesNothingThatNeedsAVersion) {
  enum class Blocker { ImmutableBase, ImmutableNewest, BaseIsAFile };
  const struct {
    const char *Name;
    Blocker What;
    const char *Named; // the folder the error line names, below the case
    const char *Cause;
  } cases[] = {
      {"immutable base", Blocker::ImmutableBase, "versions/1. Rizero", "Error code #1: "},
      {"immutable newest version", Blocker::ImmutableNewest, "versions/2. Rizero",
       "Error code #1: "},
      {"base is a file", Blocker::BaseIsAFile, "versions", "Error code #20: "},
  };
  // Every case in both modes is a profile with trees of its own, all run
  // in one start.
  const QStringList modes = {"_SimpleCopy", "_ExactCopy"};
  const auto rootOf = [](int Case, const QString &Mode) {
    return QStringLiteral("case-%1-%2/").arg(Case).arg(Mode);
  };
  const auto nameOf = [](const char *Case, const QString &Mode) {
    return QLatin1String(Case) + QLatin1Char(' ') + Mode;
  };
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto &c = cases[i];
    for (const QString &mode : modes) {
      const QString root = rootOf(i, mode);
      File(root + "src/a.txt", "new a");
      File(root + "src/sub/b.txt", "new b");
      File(root + "src/c.txt", "new c, nothing to keep");
      File(root + "dst/a.txt", "old a");
      File(root + "dst/sub/b.txt", "old b");
      File(root + "dst/extra.txt", "only in the destination");
      SetOld(root + "dst/a.txt");
      SetOld(root + "dst/sub/b.txt");
      if (c.What == Blocker::BaseIsAFile) {
        File(root + "versions", "a file where the versions go");
      } else {
        File(root + "versions/1. Rizero/kept.txt", "oldest version");
        File(root + "versions/2. Rizero/kept.txt", "newest version");
      }
      QString why;
      if (c.What == Blocker::ImmutableBase && !MakeImmutable(root + "versions", &why))
        KV_SKIP_OR_FAIL(why);
      if (c.What == Blocker::ImmutableNewest && !MakeImmutable(root + "versions/2. Rizero", &why))
        KV_SKIP_OR_FAIL(why);
      AddRow(nameOf(c.Name, mode), Path(root + "src"), Path(root + "dst"), mode, 1,
             {"backupdir=" + Path(root + "versions"), "backups=2"});
    }
  }

  RunTable();

  EXPECT_TRUE(Trashed().isEmpty()) << Trashed().join(", ").toStdString();
  const QString log = RunLog();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto &c = cases[i];
    for (const QString &mode : modes) {
      SCOPED_TRACE(std::string(c.Name) + ", " + mode.toStdString());
      const QString root = rootOf(i, mode);
      // What needs a version is as it was; what needs none was copied.
      EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "old a");
      EXPECT_EQ(ReadText(Path(root + "dst/sub/b.txt")), "old b");
      EXPECT_EQ(ReadText(Path(root + "dst/extra.txt")), "only in the destination");
      EXPECT_EQ(ReadText(Path(root + "dst/c.txt")), "new c, nothing to keep");
      // The kept versions are where they were, and no other appeared.
      if (c.What == Blocker::BaseIsAFile) {
        EXPECT_EQ(ReadText(Path(root + "versions")), "a file where the versions go");
      } else {
        EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero/kept.txt")), "oldest version");
        EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero/kept.txt")), "newest version");
        EXPECT_EQ(QDir(Path(root + "versions"))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"1. Rizero", "2. Rizero"}));
      }
      const QString block = BlockOf(log, nameOf(c.Name, mode));
      ASSERT_FALSE(block.isEmpty()) << Problems(log);
      const QString line = "The backup directories could not be rotated; no file that needs a "
                           "backup was replaced or deleted: " +
                           Path(root + c.Named);
      EXPECT_TRUE(block.contains(line)) << Problems(block);
      EXPECT_TRUE(block.contains(QString(c.Cause))) << Problems(block);
      for (const QString name : {"dst/a.txt", "dst/sub/b.txt"})
        EXPECT_TRUE(
            block.contains("File could not be copied to backup directory: " + Path(root + name)))
            << Problems(block);
      EXPECT_EQ(block.contains("File could not be copied to backup directory: " +
                               Path(root + "dst/extra.txt")),
                mode == "_ExactCopy")
          << Problems(block);
      EXPECT_GE(LastSummary(block).Errors, 3) << Problems(block);
    }
  }
}

// A backup folder that must lie on a drive of a given name and does not:
// the run goes on without versions, as the profile asks, and its log says
// so with a note naming the folder and both drive names.
TEST_F(RunVersionsTest, ABackupFolderOnAnotherDriveKeepsNoVersionsAndSaysSo) {
  File("src/a.txt", "new a");
  File("dst/a.txt", "old a");
  SetOld("dst/a.txt");
  AddProfile("Versions", Path("src"), Path("dst"), "_SimpleCopy",
             {"backupdir=" + Path("versions"), "backups=2", "backupdirobligation=1",
              "backupdirobligationname=NOT-THIS-DRIVE"});
  WriteProfiles();

  EXPECT_EQ(RunProfiles({"Versions"}), 0);

  EXPECT_EQ(ReadText(Path("dst/a.txt")), "new a");
  EXPECT_FALSE(QFile::exists(Path("versions")));
  const QString log = RunLog();
  EXPECT_TRUE(log.contains("No versions are kept in this run: the backup directory is not on the "
                           "drive named \"NOT-THIS-DRIVE\""))
      << Problems(log);
  EXPECT_TRUE(log.contains(": " + Path("versions"))) << Problems(log);
  EXPECT_EQ(LastSummary(log).Notes, 1) << Problems(log);
}

// A full set of two versions on a tmpfs of its own. A run that keeps no
// version gives up none: when the file system is full and the version
// cannot be made (the file it should protect stays as it is, status 1),
// and when nothing needs one (a new file only). Both kept versions stay
// where they were, and no third folder appears.
TEST_F(RunVersionsTest, ARunThatKeepsNoVersionGivesUpNone) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a full version folder needs a tmpfs mount (root)");
  const struct {
    const char *Name;
    bool Full;
    int Status;
  } cases[] = {{"full version folder", true, 1}, {"nothing to keep", false, 0}};
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("round-%1/").arg(round++);
    ASSERT_TRUE(QDir().mkpath(Path(root + "versions")));
    testsupport::ScopedMount mount;
    QString why;
    if (!mount.Mount("tmpfs", Raw(root + "versions"), "tmpfs", 0, "size=1m", &why))
      KV_SKIP_OR_FAIL(why);
    const QString oldest = root + "versions/1. Rizero" + Path(root + "dst/a.txt");
    const QString newer = root + "versions/2. Rizero" + Path(root + "dst/a.txt");
    File(oldest, "oldest a");
    File(newer, "newer a");
    File(root + "dst/a.txt", "old a");
    SetOld(root + "dst/a.txt");
    File(root + "src/a.txt", c.Full ? "new a" : "old a");
    SetOld(root + "src/a.txt");
    if (c.Full) {
      ASSERT_EQ(::utime(Raw(root + "src/a.txt").constData(), nullptr), 0);
      ASSERT_TRUE(testsupport::FillUp(Path(root + "versions")));
    }
    File(root + "src/c.txt", "new c");
    profiles_.clear();
    AddProfile("Versions", Path(root + "src"), Path(root + "dst"), "_SimpleCopy",
               {"backupdir=" + Path(root + "versions"), "backups=2"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    EXPECT_EQ(RunProfiles({"Versions"}), c.Status);

    EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "old a");
    EXPECT_EQ(ReadText(Path(root + "dst/c.txt")), "new c");
    EXPECT_EQ(ReadText(Path(oldest)), "oldest a");
    EXPECT_EQ(ReadText(Path(newer)), "newer a");
    QStringList names = {"1. Rizero", "2. Rizero"};
    if (c.Full)
      names << "filler";
    EXPECT_EQ(QDir(Path(root + "versions"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              names);
    const QString log = RunLog();
    EXPECT_EQ(log.contains("File could not be copied to backup directory: " +
                           Path(root + "dst/a.txt") + " (<b>Error code #28: "),
              c.Full)
        << Problems(log);
    EXPECT_EQ(LastSummary(log).Errors, c.Full ? 1 : 0) << Problems(log);
  }
}

// A full set of two versions of z.txt ("z v1" the oldest, "z v2"), and a
// changed z.txt in the source. The first run rotates the set (the oldest
// to a hidden name, "z v2" to "1. Rizero", a new "2. Rizero" holding the
// old z.txt) and then does not replace z.txt: the destination file is
// immutable, or the run is stopped (SIGTERM) once it opens the destination
// file to compare it, or killed once it opens the source file to copy it. After one more run the
// set holds "z v2" and the old z.txt once, and nothing else.
TEST_F(RunVersionsTest, ARotationCountsOnlyForARunThatReplacedSomething) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("an immutable file and a held open need root");
  enum class Then { ReplacementFails, Stopped, Killed };
  const struct {
    const char *Name;
    Then What;
  } cases[] = {{"replacement fails", Then::ReplacementFails},
               {"stopped after the rotation", Then::Stopped},
               {"killed after the rotation", Then::Killed}};
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("round-%1/").arg(round++);
    const QString z = Path(root + "dst/z.txt");
    const QString oldest = root + "versions/1. Rizero" + z;
    const QString newer = root + "versions/2. Rizero" + z;
    File(oldest, "z v1");
    File(newer, "z v2");
    File(root + "dst/z.txt", "old z");
    SetOld(root + "dst/z.txt");
    File(root + "src/z.txt", "new z");
    profiles_.clear();
    AddProfile("Versions", Path(root + "src"), Path(root + "dst"), "_SimpleCopy",
               {"backupdir=" + Path(root + "versions"), "backups=2"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    if (c.What == Then::ReplacementFails) {
      QString why;
      if (!MakeImmutable(root + "dst/z.txt", &why))
        KV_SKIP_OR_FAIL(why);
      EXPECT_EQ(RunProfiles({"Versions"}), 1);
      EXPECT_TRUE(RunLog().contains("Could not copy")) << Problems(RunLog());
      ASSERT_EQ(testsupport::RunTool(testsupport::SystemTool("chattr"), {"-i", z}), 0);
      immutable_.clear();
    } else {
      // The first open of the destination file is the copy's, which
      // compares it with its source before its version is kept; the first
      // open of the source file is the copy's as well: the program is
      // stopped at the one or killed at the other. A stop is requested
      // once the system log says the queue was cancelled.
      QProcess kovra;
      kovra.setProcessEnvironment(Environment());
      kovra.setProcessChannelMode(QProcess::ForwardedChannels);
      std::promise<qint64> started;
      std::shared_future<qint64> pid = started.get_future().share();
      const QString system = Settings() + "logs/system/system.log";
      const bool kill = c.What == Then::Killed;
      OpenGate gate;
      QString why;
      if (!gate.Start(
              kill ? Path(root + "src/z.txt") : z,
              [pid, kill, system] {
                if (pid.get() <= 0)
                  return;
                ::kill(static_cast<pid_t>(pid.get()), kill ? SIGKILL : SIGTERM);
                if (!kill)
                  testsupport::WaitForFileContent(system, [](const QByteArray &Text) {
                    return Text.contains("All pending profiles cancelled");
                  });
              },
              &why))
        KV_SKIP_OR_FAIL(why);
      kovra.start(QStringLiteral(KOVRA_MAIN_PROGRAM),
                  {"-runprofile", "Versions", "-nopreview", "-exit"});
      started.set_value(kovra.waitForStarted() ? kovra.processId() : 0);
      const bool ended = kovra.waitForFinished(RunWaitMs());
      gate.Stop();
      ASSERT_TRUE(ended);
      ASSERT_TRUE(gate.Passed()) << "the run never opened z.txt";
      EXPECT_EQ(kovra.exitStatus(), kill ? QProcess::CrashExit : QProcess::NormalExit);
      EXPECT_TRUE(ReadText(system).contains("All pending profiles cancelled") || kill);
    }
    EXPECT_EQ(ReadText(z), "old z");

    EXPECT_EQ(RunProfiles({"Versions"}), 0) << Problems(RunLog());

    EXPECT_EQ(ReadText(z), "new z");
    EXPECT_EQ(ReadText(Path(oldest)), "z v2");
    EXPECT_EQ(ReadText(Path(newer)), "old z");
    EXPECT_EQ(QDir(Path(root + "versions"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"1. Rizero", "2. Rizero"}));
    // Each version folder holds that one file.
    for (const QString slot : {"1. Rizero", "2. Rizero"}) {
      QDirIterator files(Path(root + "versions/" + slot), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
      QStringList found;
      while (files.hasNext())
        found << files.next();
      EXPECT_EQ(found, QStringList({Path(root + "versions/" + slot) + z})) << slot.toStdString();
    }
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
  }
}

// Two versions kept, z.txt changed once ("OLD z" in the destination),
// same.txt the same on both sides: in the modes that rewrite files that did
// not change (a mirror, a comparison that takes every file, a file only
// touched) a version folder keeps no copy of an unchanged file, and runs
// with nothing changed keep nothing. After one run and two quiet ones
// "OLD z" is still kept, the one file of the versions.
TEST_F(RunVersionsTest, AVersionFolderKeepsOnlyWhatARunReallyReplaced) {
  const struct {
    const char *Name;
    const char *Mode;
    const char *Comparison; // none: the default
    bool Touched;           // same.txt of the source newer, same bytes
  } cases[] = {
      {"mirror", "_Mirroring", nullptr, false},
      {"exact copy of every file", "_ExactCopy", "fcNone", false},
      {"simple copy of every file", "_SimpleCopy", "fcNone", false},
      {"simple copy of a touched file", "_SimpleCopy", nullptr, true},
  };
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto &c = cases[i];
    const QString root = QStringLiteral("case-%1/").arg(i);
    File(root + "src/z.txt", "NEW z");
    File(root + "dst/z.txt", "OLD z");
    SetOld(root + "dst/z.txt");
    File(root + "src/same.txt", "same");
    File(root + "dst/same.txt", "same");
    SetOld(root + "dst/same.txt");
    if (!c.Touched)
      SetOld(root + "src/same.txt");
    QStringList extra = {"backupdir=" + Path(root + "versions"), "backups=2"};
    if (c.Comparison)
      extra << QStringLiteral("filecomparisonmode=%1").arg(c.Comparison);
    AddRow(c.Name, Path(root + "src"), Path(root + "dst"), c.Mode, 0, extra);
  }

  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(RunTable());
  }

  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const QString root = QStringLiteral("case-%1/").arg(i);
    EXPECT_EQ(ReadText(Path(root + "dst/z.txt")), "NEW z");
    EXPECT_EQ(ReadText(Path(root + "dst/same.txt")), "same");
    const QString kept = Path(root + "versions/1. Rizero") + Path(root + "dst/z.txt");
    EXPECT_EQ(FilesBelow(root + "versions"), QStringList({kept}));
    EXPECT_EQ(ReadText(kept), "OLD z");
    EXPECT_EQ(EntriesOf(root + "versions"), QStringList({"1. Rizero"}));
  }
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

// A killed run's rotation as the run left it: the oldest version ("x v1")
// under its hidden name, "x v2" in "1. Rizero", and in "2. Rizero" the
// copies the run made of a/x.txt and b/w.txt, two folders read in one
// order or the other, and the profile's record of it. Where the run
// replaced nothing both copies equal the files in place, and the next run
// puts the set back as it was; where it replaced the file of one folder or
// of the other, that copy is a version: the oldest is given up for it and
// the other copy goes. The next run settles it with one line and status 0,
// whether it then copies a file or nothing.
TEST_F(RunVersionsTest, AKilledRunsRotationIsSettledWhicheverOrderItsFoldersAreRead) {
  struct TRow {
    QString Name;
    QString Replaced; // "", "a" or "b"
    bool Copies;
  };
  std::vector<TRow> rows;
  for (const QString replaced : {"", "a", "b"})
    for (const bool copies : {false, true})
      rows.push_back({QStringLiteral("replaced %1, %2")
                          .arg(replaced.isEmpty() ? QStringLiteral("nothing") : replaced,
                               copies ? QStringLiteral("copies") : QStringLiteral("quiet")),
                      replaced, copies});
  for (int i = 0; i < int(rows.size()); ++i) {
    const TRow &r = rows[i];
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString x = Path(root + "dst/a/x.txt");
    const QString w = Path(root + "dst/b/w.txt");
    for (const QString side : {"src", "dst"}) {
      File(root + side + "/a/x.txt", "x now");
      File(root + side + "/b/w.txt", "w now");
      SetOld(root + side + "/a/x.txt");
      SetOld(root + side + "/b/w.txt");
    }
    if (r.Copies)
      File(root + "src/new.txt", "new");
    File(root + "versions/" + kRetired + x, "x v1");
    File(root + "versions/1. Rizero" + x, "x v2");
    File(root + "versions/2. Rizero" + x, r.Replaced == "a" ? "x before" : "x now");
    File(root + "versions/2. Rizero" + w, r.Replaced == "b" ? "w before" : "w now");
    RecordRotation(GuidOfRow(i), Path(root + "versions") + "/", kRetired, 2);
    AddRowWithGUID(r.Name, GuidOfRow(i), Path(root + "src"), Path(root + "dst"), 0,
                   {"backupdir=" + Path(root + "versions"), "backups=2"});
  }

  ASSERT_TRUE(RunTable());

  const QString log = RunLog();
  for (int i = 0; i < int(rows.size()); ++i) {
    const TRow &r = rows[i];
    SCOPED_TRACE(r.Name.toStdString());
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString x = Path(root + "dst/a/x.txt");
    const QString w = Path(root + "dst/b/w.txt");
    const QString versions = Path(root + "versions");
    EXPECT_EQ(EntriesOf(root + "versions"), QStringList({"1. Rizero", "2. Rizero"}));
    EXPECT_FALSE(QFileInfo::exists(RecordOf(GuidOfRow(i))));
    const QString block = BlockOf(log, r.Name);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    if (r.Replaced.isEmpty()) {
      EXPECT_EQ(FilesBelow(root + "versions"),
                QStringList({versions + "/1. Rizero" + x, versions + "/2. Rizero" + x}));
      EXPECT_EQ(ReadText(versions + "/1. Rizero" + x), "x v1");
      EXPECT_EQ(ReadText(versions + "/2. Rizero" + x), "x v2");
      EXPECT_EQ(block.count("The backup directories were put back as they were before an "
                            "interrupted run of this profile: " +
                            versions + "/"),
                1)
          << block.toStdString();
    } else {
      const QString version = r.Replaced == "a" ? x : w;
      EXPECT_EQ(FilesBelow(root + "versions"),
                QStringList({versions + "/1. Rizero" + x, versions + "/2. Rizero" + version}));
      EXPECT_EQ(ReadText(versions + "/1. Rizero" + x), "x v2");
      EXPECT_EQ(ReadText(versions + "/2. Rizero" + version),
                r.Replaced == "a" ? "x before" : "w before");
      EXPECT_EQ(block.count("The backups an interrupted run of this profile kept stay, and the "
                            "oldest backup was given up for them: " +
                            versions + "/2. Rizero"),
                1)
          << block.toStdString();
    }
    EXPECT_EQ(ReadText(x), "x now");
    EXPECT_EQ(ReadText(w), "w now");
    EXPECT_EQ(ReadText(Path(root + "dst/new.txt")), r.Copies ? "new" : "");
  }
}

// A record of a rotation that names anything but a hidden oldest of the
// profile's own version folder settles nothing: a folder outside every
// root named in it (by any name, or by the hidden name of a retired oldest)
// is not renamed to "1. Rizero", and the oldest version of the profile's
// own set named in it is not given up. The record goes, and the run copies
// what it has to with status 0.
TEST_F(RunVersionsTest, ARecordSettlesNothingButARotationOfTheProfilesVersionFolder) {
  const struct {
    const char *Name;
    const char *Base; // the record's base, below the row
    const char *Retired;
  } rows[] = {
      {"a folder outside", "outside", "victim"},
      {"a hidden folder outside", "outside", ".retired-1a2b3c-99. Rizero"},
      {"the oldest version", "versions", "1. Rizero"},
  };
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString z = Path(root + "dst/z.txt");
    File(root + "src/z.txt", "z now");
    File(root + "dst/z.txt", "z now");
    SetOld(root + "src/z.txt");
    SetOld(root + "dst/z.txt");
    File(root + "src/new.txt", "new");
    File(root + "outside/" + rows[i].Retired + "/keep.txt", "outside");
    File(root + "versions/1. Rizero" + z, "z v1");
    File(root + "versions/2. Rizero" + z, "z v2");
    RecordRotation(GuidOfRow(i), Path(root + rows[i].Base) + "/", rows[i].Retired,
                   QByteArray(rows[i].Base) == "outside" ? 1 : 2);
    AddRowWithGUID(rows[i].Name, GuidOfRow(i), Path(root + "src"), Path(root + "dst"), 0,
                   {"backupdir=" + Path(root + "versions"), "backups=2"});
  }

  ASSERT_TRUE(RunTable());

  for (int i = 0; i < int(std::size(rows)); ++i) {
    SCOPED_TRACE(rows[i].Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString z = Path(root + "dst/z.txt");
    EXPECT_EQ(EntriesOf(root + "outside"), QStringList({rows[i].Retired}));
    EXPECT_EQ(ReadText(Path(root + "outside/" + rows[i].Retired + "/keep.txt")), "outside");
    EXPECT_EQ(EntriesOf(root + "versions"), QStringList({"1. Rizero", "2. Rizero"}));
    EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero" + z)), "z v1");
    EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero" + z)), "z v2");
    EXPECT_EQ(ReadText(Path(root + "dst/new.txt")), "new");
    EXPECT_FALSE(QFileInfo::exists(RecordOf(GuidOfRow(i))));
  }
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

// Two profiles keep their versions in one version folder, full with two
// ("z v1" the oldest, then "z v2", both of A's z.txt). A is killed once it
// has rotated the set and kept the version of its z.txt: the oldest lies
// under its hidden name with its note, and A's record names it. Whatever
// then becomes of A, no later run is held up for good:
// - A is deleted: B's next run, which replaces nothing, is held up by
//   nothing; B's run after that puts the set back first (A replaced
//   nothing), saying so with A's name, then replaces its changed w.txt and
//   keeps its version; "z v2" is still kept.
// - A's record alone is lost: A's next run settles its rotation by the
//   note, then replaces z.txt.
// - A's version folder is another one for one run: that run settles the
//   rotation in the folder its record names, and the run after the folder
//   is set back finds the set as it was.
// - A's run still holds its oldest (as a run under way does): B keeps no
//   version and replaces nothing that needs one, naming A and what to do
//   (status 1); once it is let go, B's next run settles it.
// - A's destination cannot be reached (a drive not connected): B judges
//   nothing and gives up nothing, saying why (status 1); with the folder
//   back, B's next run settles it.
// - A is deleted and its destination is gone for good: B cannot tell that
//   from a drive not connected and holds as above, its line saying what
//   the user does then; once the user has moved the hidden oldest out of
//   the version folder, B's next run goes on.
// And a folder of the hidden name's shape that the program did not make is
// the user's: left as it is, and B rotates beside it.
// It takes one to two minutes on a loaded machine: each of the seven rows
// runs the real program two to four times (the killed run, then the runs
// that show each step of the settling), each a whole start of the program;
// no run waits for anything but the program's end or the file it opens.
TEST_F(RunVersionsTest, ARotationNoRunSettlesNeverHoldsUpLaterRuns) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a held open needs root");
  enum class After {
    ProfileDeleted,
    RecordLost,
    VersionFolderElsewhere,
    StillHeld,
    RootAway,
    ProfileAndRootGone,
    None
  };
  const struct {
    const char *Name;
    After What;
  } rows[] = {
      {"A deleted", After::ProfileDeleted},
      {"A's record lost", After::RecordLost},
      {"A's version folder elsewhere for one run", After::VersionFolderElsewhere},
      {"A's oldest still held", After::StillHeld},
      {"A's destination away", After::RootAway},
      {"A deleted and its destination gone", After::ProfileAndRootGone},
      {"a user's folder of that shape", After::None},
  };
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    SCOPED_TRACE(r.Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString versions = Path(root + "versions");
    const QString z = Path(root + "dstA/z.txt");
    const QString w = Path(root + "dstB/w.txt");
    const QString guidA = GuidOfRow(2 * i);
    const QString guidB = GuidOfRow(2 * i + 1);
    File(root + "versions/1. Rizero" + z, "z v1");
    File(root + "versions/2. Rizero" + z, "z v2");
    File(root + "dstA/z.txt", "old z");
    SetOld(root + "dstA/z.txt");
    File(root + "srcA/z.txt", "new z, longer");
    File(root + "dstB/w.txt", "w");
    File(root + "srcB/w.txt", "w");
    SetOld(root + "dstB/w.txt");
    SetOld(root + "srcB/w.txt");
    const auto write = [&](bool WithA, const QString &VersionsOfA) {
      profiles_.clear();
      if (WithA)
        AddRowWithGUID("A", guidA, Path(root + "srcA"), Path(root + "dstA"), 0,
                       {"backupdir=" + VersionsOfA, "backups=2"});
      AddRowWithGUID("B", guidB, Path(root + "srcB"), Path(root + "dstB"), 0,
                     {"backupdir=" + versions, "backups=2"});
      WriteProfiles();
      QDir(Settings() + "logs").removeRecursively();
    };
    const auto changeW = [&] { File(root + "srcB/w.txt", "w, changed"); };
    write(true, versions);

    QString hidden;
    if (r.What == After::None) {
      hidden = kRetired;
      File(root + "versions/" + hidden + "/keep.txt", "mine");
    } else {
      // The first open of A's source file is its copy's, once its version
      // is kept (the files differ in size: the comparison opens neither).
      const TKilledRun killed =
          RunKilledAt(Path(root + "srcA/z.txt"), QStringLiteral(KOVRA_MAIN_PROGRAM),
                      {"-runprofile", "A", "-nopreview", "-exit"}, Environment(), RunWaitMs());
      if (!killed.Set)
        KV_SKIP_OR_FAIL(killed.Why);
      ASSERT_TRUE(killed.Ended);
      ASSERT_TRUE(killed.Passed) << "the run never opened z.txt";
      EXPECT_TRUE(killed.Crashed);
      EXPECT_EQ(ReadText(z), "old z");
      const QStringList retired =
          QDir(versions).entryList({".retired-*"}, QDir::Dirs | QDir::Hidden);
      ASSERT_EQ(retired.size(), 1);
      hidden = retired.first();
      ASSERT_TRUE(QFileInfo::exists(RecordOf(guidA)));
    }

    const QString putBackByA = "The backup directories were put back as they were before an "
                               "interrupted run of the profile \"A\": " +
                               versions + "/";
    const QString putBackByItself = "The backup directories were put back as they were before an "
                                    "interrupted run of this profile: " +
                                    versions + "/";
    switch (r.What) {
    case After::ProfileDeleted: {
      write(false, versions);
      ASSERT_TRUE(QDir(Settings() + "profile-meta/" + guidA).removeRecursively());
      // A run with nothing to replace rotates nothing and is held up by
      // nothing; the next one that rotates settles A's rotation first.
      EXPECT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
      EXPECT_TRUE(QFileInfo::exists(versions + "/" + hidden));
      changeW();
      EXPECT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
      EXPECT_EQ(RunLog().count(putBackByA), 1) << Problems(RunLog());
      EXPECT_EQ(ReadText(w), "w, changed");
      break;
    }
    case After::RecordLost:
      ASSERT_TRUE(QFile::remove(RecordOf(guidA)));
      EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
      EXPECT_EQ(RunLog().count(putBackByItself), 1) << Problems(RunLog());
      EXPECT_EQ(ReadText(z), "new z, longer");
      break;
    case After::VersionFolderElsewhere:
      write(true, Path(root + "elsewhere"));
      EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
      EXPECT_EQ(RunLog().count(putBackByItself), 1) << Problems(RunLog());
      EXPECT_EQ(ReadText(z), "new z, longer");
      EXPECT_EQ(ReadText(Path(root + "elsewhere/1. Rizero") + z), "old z");
      EXPECT_FALSE(QFileInfo::exists(RecordOf(guidA)));
      write(true, versions);
      EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
      break;
    case After::StillHeld:
    case After::RootAway: {
      changeW();
      const bool held = r.What == After::StillHeld;
      const int fd = held ? ::open(QFile::encodeName(versions + "/" + hidden).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                          : -1;
      if (held) {
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      } else {
        ASSERT_EQ(::rename(Raw(root + "dstA").constData(), Raw(root + "dstA-away").constData()), 0);
      }
      EXPECT_EQ(RunProfiles({"B"}), 1);
      const QString log = RunLog();
      EXPECT_EQ(ReadText(w), "w");
      EXPECT_TRUE(log.contains(
          held ? QString("The backup directories were not rotated because a run of the profile "
                         "\"A\" that is still under way rotates them; no file that needs "
                         "a backup was replaced or deleted. Run this profile again once that run "
                         "has ended. Its oldest backup is kept in: ")
               : QString("The backup directories were not rotated because an interrupted run of "
                         "the profile \"A\" left a rotation in them that can be settled "
                         "only while the directories that profile copied can be reached")))
          << Problems(log);
      EXPECT_TRUE(QFileInfo::exists(versions + "/" + hidden));
      if (held)
        ::close(fd);
      else
        ASSERT_EQ(::rename(Raw(root + "dstA-away").constData(), Raw(root + "dstA").constData()), 0);
      EXPECT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
      EXPECT_EQ(RunLog().count(putBackByA), 1) << Problems(RunLog());
      EXPECT_EQ(ReadText(w), "w, changed");
      break;
    }
    case After::ProfileAndRootGone: {
      write(false, versions);
      ASSERT_TRUE(QDir(Settings() + "profile-meta/" + guidA).removeRecursively());
      ASSERT_TRUE(QDir(Path(root + "dstA")).removeRecursively());
      changeW();
      EXPECT_EQ(RunProfiles({"B"}), 1);
      EXPECT_TRUE(RunLog().contains(
          "if that profile no longer exists or no longer copies them, move the folder named here "
          "out of the backup directories (it holds that profile's oldest backup), and later runs "
          "go on. Its oldest backup is kept in: " +
          versions + "/" + hidden))
          << Problems(RunLog());
      EXPECT_EQ(ReadText(w), "w");
      ASSERT_EQ(::rename(QFile::encodeName(versions + "/" + hidden).constData(),
                         Raw(root + "moved-out").constData()),
                0);
      EXPECT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
      EXPECT_EQ(ReadText(w), "w, changed");
      EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero") + w), "w");
      EXPECT_EQ(ReadText(Path(root + "moved-out") + z), "z v1");
      EXPECT_TRUE(QDir(versions).entryList({".retired-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
      continue;
    }
    case After::None:
      changeW();
      EXPECT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
      EXPECT_EQ(ReadText(w), "w, changed");
      EXPECT_EQ(ReadText(Path(root + "versions/" + hidden + "/keep.txt")), "mine");
      break;
    }

    // The set holds two versions, in order, and no hidden oldest is left
    // but the user's.
    QStringList entries = {"1. Rizero", "2. Rizero"};
    if (r.What == After::None)
      entries.prepend(hidden);
    EXPECT_EQ(EntriesOf(root + "versions"), entries);
    QStringList expected;
    switch (r.What) {
    case After::VersionFolderElsewhere:
      EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero") + z), "z v1");
      EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero") + z), "z v2");
      expected = {versions + "/1. Rizero" + z, versions + "/2. Rizero" + z};
      break;
    case After::RecordLost:
      EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero") + z), "z v2");
      EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero") + z), "old z");
      expected = {versions + "/1. Rizero" + z, versions + "/2. Rizero" + z};
      break;
    default:
      EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero") + z), "z v2");
      EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero") + w), "w");
      expected = {versions + "/1. Rizero" + z, versions + "/2. Rizero" + w};
      break;
    }
    if (r.What == After::None)
      expected.prepend(versions + "/" + hidden + "/keep.txt");
    EXPECT_EQ(FilesBelow(root + "versions"), expected);
    // A's record names what is settled now; A's next run lets it go.
    EXPECT_EQ(QFileInfo::exists(RecordOf(guidA)),
              r.What == After::StillHeld || r.What == After::RootAway);
  }
}

// A run of A killed once it has rotated its full set (z v1 the oldest, then
// z v2) and kept the version of its z.txt, on an ext4 drive that holds its
// destination and its version folder. The drive is then plugged in again:
// through the same loop device, or through another one, so that it comes
// back under another device number with the same file system. Two clean
// runs follow and end alike either way: the first puts the set back as it
// was (the killed run replaced nothing), saying so once, then replaces
// z.txt and keeps its version; the second has nothing to do. No hidden
// oldest is left, and no record.
TEST_F(RunVersionsTest, ARotationKilledOnADrivePluggedInAgainIsSettledWhateverItsDeviceNumber) {
  const struct {
    const char *Name;
    bool OtherDevice;
  } rows[] = {{"the same device", false}, {"another device", true}};
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    SCOPED_TRACE(r.Name);
    QString why;
    testsupport::LoopFilesystem drive;
    if (!drive.SetUp("ext4", 64 << 20, QString(), &why))
      KV_SKIP_OR_FAIL(why);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString top = drive.MountPoint();
    const QString versions = top + "/versions";
    const QString z = top + "/dst/z.txt";
    const QString guid = GuidOfRow(i);
    ASSERT_TRUE(WriteBytes(versions + "/1. Rizero" + z, "z v1"));
    ASSERT_TRUE(WriteBytes(versions + "/2. Rizero" + z, "z v2"));
    ASSERT_TRUE(WriteBytes(z, "old z"));
    const struct utimbuf old { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(QFile::encodeName(z).constData(), &old), 0);
    File(root + "src/z.txt", "new z, longer");
    profiles_.clear();
    AddRowWithGUID("A", guid, Path(root + "src"), top + "/dst", 0,
                   {"backupdir=" + versions, "backups=2"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    // The first open of the source file is its copy's, once its version is
    // kept (the files differ in size: the comparison opens neither).
    const TKilledRun killed =
        RunKilledAt(Path(root + "src/z.txt"), QStringLiteral(KOVRA_MAIN_PROGRAM),
                    {"-runprofile", "A", "-nopreview", "-exit"}, Environment(), RunWaitMs());
    if (!killed.Set)
      KV_SKIP_OR_FAIL(killed.Why);
    ASSERT_TRUE(killed.Ended);
    ASSERT_TRUE(killed.Passed) << "the run never opened z.txt";
    ASSERT_EQ(QDir(versions).entryList({".retired-*"}, QDir::Dirs | QDir::Hidden).size(), 1);
    ASSERT_TRUE(QFileInfo::exists(RecordOf(guid)));

    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(top).constData(), &before), 0);
    if (r.OtherDevice) {
      ASSERT_TRUE(drive.MountThroughAnotherDevice(&why)) << why.toStdString();
    } else {
      drive.Unmount();
      ASSERT_TRUE(drive.MountAgain(&why)) << why.toStdString();
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(top).constData(), &after), 0);
    ASSERT_EQ(before.st_dev != after.st_dev, r.OtherDevice);

    EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
    EXPECT_EQ(RunLog().count("The backup directories were put back as they were before an "
                             "interrupted run of this profile: " +
                             versions + "/"),
              1)
        << Problems(RunLog());
    EXPECT_EQ(ReadText(z), "new z, longer");
    EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());

    EXPECT_EQ(QDir(versions).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"1. Rizero", "2. Rizero"}));
    EXPECT_EQ(ReadText(versions + "/1. Rizero" + z), "z v2");
    EXPECT_EQ(ReadText(versions + "/2. Rizero" + z), "old z");
    EXPECT_FALSE(QFileInfo::exists(RecordOf(guid)));
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
  }
}

// A run killed once it has kept the version of z.txt (the old file itself,
// "old z") and before it replaced it, in a set of two that is not full (no
// version kept yet, or "z v1" only): it took the next free number without
// a rotation. The clean run after it drops that run's copy of what is still
// in place first, saying so once, and then keeps "old z" itself: "old z"
// is in the set once, and "z v1" stays.
TEST_F(RunVersionsTest, ARunKilledInASetNotFullLeavesNoSecondCopyOfWhatItKept) {
  const struct {
    const char *Name;
    bool OneKept;
  } rows[] = {{"no version kept yet", false}, {"one of two kept", true}};
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    SCOPED_TRACE(r.Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString z = Path(root + "dst/z.txt");
    const QString versions = Path(root + "versions");
    const QString guid = GuidOfRow(i);
    if (r.OneKept)
      File(root + "versions/1. Rizero" + z, "z v1");
    File(root + "dst/z.txt", "old z");
    SetOld(root + "dst/z.txt");
    File(root + "src/z.txt", "new z, longer");
    profiles_.clear();
    AddRowWithGUID("A", guid, Path(root + "src"), Path(root + "dst"), 0,
                   {"backupdir=" + versions, "backups=2"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    // The first open of the source file is its copy's, once its version is
    // kept (the files differ in size: nothing compares them).
    const QString taken = versions + (r.OneKept ? "/2. Rizero" : "/1. Rizero");
    const TKilledRun killed =
        RunKilledAt(Path(root + "src/z.txt"), QStringLiteral(KOVRA_MAIN_PROGRAM),
                    {"-runprofile", "A", "-nopreview", "-exit"}, Environment(), RunWaitMs());
    if (!killed.Set)
      KV_SKIP_OR_FAIL(killed.Why);
    ASSERT_TRUE(killed.Ended);
    ASSERT_TRUE(killed.Passed) << "the run never opened z.txt";
    ASSERT_EQ(ReadText(taken + z), "old z");
    ASSERT_EQ(ReadText(z), "old z");

    EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
    EXPECT_EQ(RunLog().count("The backup directories were put back as they were before an "
                             "interrupted run of this profile: " +
                             versions + "/"),
              1)
        << Problems(RunLog());
    EXPECT_EQ(ReadText(z), "new z, longer");
    EXPECT_EQ(ReadText(taken + z), "old z");
    QStringList kept = {taken + z};
    if (r.OneKept)
      kept.prepend(versions + "/1. Rizero" + z);
    EXPECT_EQ(FilesBelow(root + "versions"), kept);
    if (r.OneKept) {
      EXPECT_EQ(ReadText(versions + "/1. Rizero" + z), "z v1");
    }
    EXPECT_FALSE(
        QFileInfo::exists(Settings() + "profile-meta/" + guid + "/versions-in-progress.txt"));
    EXPECT_FALSE(QFileInfo::exists(RecordOf(guid)));
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
  }
}

// A version is the old file itself where it can be: on the file system of
// the file it keeps, for a file with no other name. A file with a second
// name elsewhere, and a version folder on another file system, get a copy;
// the second name still holds what it held. Each run replaces z.txt and
// keeps "old z" in "1. Rizero".
TEST_F(RunVersionsTest, AVersionIsTheOldFileItselfWhereItCanBe) {
  enum class Kind { SameFileSystem, SecondName, OtherFileSystem };
  const struct {
    const char *Name;
    Kind What;
  } rows[] = {{"on its file system", Kind::SameFileSystem},
              {"a file with a second name", Kind::SecondName},
              {"on another file system", Kind::OtherFileSystem}};
  std::vector<std::unique_ptr<testsupport::ScopedMount>> mounts;
  std::vector<std::pair<dev_t, ino_t>> before;
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const QString root = QStringLiteral("row-%1/").arg(i);
    File(root + "dst/z.txt", "old z");
    SetOld(root + "dst/z.txt");
    File(root + "src/z.txt", "new z, longer");
    ASSERT_TRUE(QDir().mkpath(Path(root + "versions")));
    if (rows[i].What == Kind::SecondName) {
      ASSERT_TRUE(QDir().mkpath(Path(root + "elsewhere")));
      ASSERT_EQ(
          ::link(Raw(root + "dst/z.txt").constData(), Raw(root + "elsewhere/z.txt").constData()),
          0);
    }
    if (rows[i].What == Kind::OtherFileSystem) {
      if (::geteuid() != 0)
        KV_SKIP_OR_FAIL("a version folder on another file system needs a tmpfs mount (root)");
      mounts.push_back(std::make_unique<testsupport::ScopedMount>());
      QString why;
      if (!mounts.back()->Mount("tmpfs", Raw(root + "versions"), "tmpfs", 0, "size=1m", &why))
        KV_SKIP_OR_FAIL(why);
    }
    struct stat st {};
    ASSERT_EQ(::stat(Raw(root + "dst/z.txt").constData(), &st), 0);
    before.emplace_back(st.st_dev, st.st_ino);
    AddRow(rows[i].Name, Path(root + "src"), Path(root + "dst"), "_SimpleCopy", 0,
           {"backupdir=" + Path(root + "versions"), "backups=2"});
  }

  ASSERT_TRUE(RunTable());

  for (int i = 0; i < int(std::size(rows)); ++i) {
    SCOPED_TRACE(rows[i].Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString kept = Path(root + "versions/1. Rizero") + Path(root + "dst/z.txt");
    EXPECT_EQ(ReadText(Path(root + "dst/z.txt")), "new z, longer");
    EXPECT_EQ(ReadText(kept), "old z");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(std::make_pair(st.st_dev, st.st_ino) == before[i],
              rows[i].What == Kind::SameFileSystem);
    EXPECT_EQ(st.st_nlink, 1u);
    if (rows[i].What == Kind::SecondName) {
      EXPECT_EQ(ReadText(Path(root + "elsewhere/z.txt")), "old z");
      ASSERT_EQ(::stat(Raw(root + "elsewhere/z.txt").constData(), &st), 0);
      EXPECT_EQ(st.st_nlink, 1u);
    }
  }
}

// What the log names and counts of versions: a mirror with nothing changed
// (a full set of two, three files rewritten with their own bytes) keeps no
// version, names none and counts the three files alone; the set is as it
// was. A mirror whose replacement of z.txt fails (the file immutable) names
// the version it kept, then says once that it was removed again, and counts
// neither it nor z.txt.
TEST_F(RunVersionsTest, AVersionIsNamedAndCountedOnlyOnceItIsKept) {
  const struct {
    const char *Name;
    bool Fails;
  } rows[] = {{"quiet mirror", false}, {"mirror whose replacement fails", true}};
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    if (r.Fails && ::geteuid() != 0)
      continue; // an immutable file needs root; the quiet row runs alone
    const QString root = QStringLiteral("row-%1/").arg(i);
    for (const QString name : {"a.txt", "b.txt", "z.txt"}) {
      File(root + "src/" + name, name.toUtf8());
      File(root + "dst/" + name, name.toUtf8());
      SetOld(root + "src/" + name);
      SetOld(root + "dst/" + name);
    }
    if (r.Fails) {
      File(root + "src/z.txt", "z, changed");
      QString why;
      if (!MakeImmutable(root + "dst/z.txt", &why))
        KV_SKIP_OR_FAIL(why);
    }
    File(root + "versions/1. Rizero/kept.txt", "oldest version");
    File(root + "versions/2. Rizero/kept.txt", "newest version");
    AddRow(r.Name, Path(root + "src"), Path(root + "dst"), "_Mirroring", r.Fails ? 1 : 0,
           {"backupdir=" + Path(root + "versions"), "backups=2"});
  }

  RunTable();

  const QString log = RunLog();
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    if (r.Fails && ::geteuid() != 0)
      continue;
    SCOPED_TRACE(r.Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString block = BlockOf(log, r.Name);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    EXPECT_EQ(block.count("File copied to backup directory"), r.Fails ? 1 : 0) << Problems(block);
    if (r.Fails) {
      EXPECT_TRUE(block.contains("File copied to backup directory: " + Path(root + "dst/z.txt")));
    }
    EXPECT_EQ(block.count("1 file(s) kept in the backup directory were removed again, as the "
                          "files they kept are still in place unchanged: " +
                          Path(root + "versions/2. Rizero")),
              r.Fails ? 1 : 0)
        << Problems(block);
    EXPECT_EQ(LastSummary(block).Processed, r.Fails ? 2 : 3) << Problems(block);
    EXPECT_EQ(LastSummary(block).Errors, r.Fails ? 1 : 0) << Problems(block);
    EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero/kept.txt")), "oldest version");
    EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero/kept.txt")), "newest version");
    EXPECT_EQ(FilesBelow(root + "versions"),
              QStringList({Path(root + "versions/1. Rizero/kept.txt"),
                           Path(root + "versions/2. Rizero/kept.txt")}));
  }
}

// What a file is, as a run may leave it: its bytes, mode, owner, group,
// times to the nanosecond, extended attributes and inode flags (its inode
// apart, to tell a file kept from one written anew).
struct TFileFacts {
  QByteArray Bytes;
  mode_t Mode = 0;
  uid_t Uid = 0;
  gid_t Gid = 0;
  struct timespec Accessed {};
  struct timespec Modified {};
  QStringList Attributes; // "name=value", sorted
  int Flags = 0;
  ino_t Inode = 0;

  std::string Text() const {
    return QStringLiteral("%1 #%2 %3:%4 a%5.%6 m%7.%8 [%9] flags %10")
        .arg(QString::fromUtf8(Bytes), QString::number(Mode, 8), QString::number(Uid),
             QString::number(Gid), QString::number(Accessed.tv_sec),
             QString::number(Accessed.tv_nsec), QString::number(Modified.tv_sec),
             QString::number(Modified.tv_nsec), Attributes.join(','), QString::number(Flags, 16))
        .toStdString();
  }
};

// The facts of the file Path; its times are read before its bytes (a read
// may move the access time).
TFileFacts FactsOf(const QByteArray &Path) {
  TFileFacts facts;
  struct stat st {};
  EXPECT_EQ(::lstat(Path.constData(), &st), 0) << Path.constData();
  facts.Mode = st.st_mode & 07777;
  facts.Uid = st.st_uid;
  facts.Gid = st.st_gid;
  facts.Accessed = st.st_atim;
  facts.Modified = st.st_mtim;
  facts.Inode = st.st_ino;
  const int fd = ::open(Path.constData(), O_RDONLY | O_NOATIME | O_CLOEXEC);
  EXPECT_GE(fd, 0) << Path.constData();
  if (fd < 0)
    return facts;
  char names[4096];
  const ssize_t size = ::flistxattr(fd, names, sizeof names);
  for (ssize_t at = 0; at < size; at += ssize_t(std::strlen(names + at)) + 1) {
    char value[256];
    const ssize_t got = ::fgetxattr(fd, names + at, value, sizeof value);
    facts.Attributes << QString::fromUtf8(names + at) + '=' +
                            QString::fromUtf8(value, int(std::max<ssize_t>(got, 0)));
  }
  facts.Attributes.sort();
  if (::ioctl(fd, FS_IOC_GETFLAGS, &facts.Flags) != 0)
    facts.Flags = 0;
  // The flags a file system sets of its own (its extents) are no user's.
  facts.Flags &= ~(FS_EXTENT_FL | FS_INLINE_DATA_FL);
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
    facts.Bytes.append(buffer, int(got));
  ::close(fd);
  return facts;
}

bool SameTime(const struct timespec &A, const struct timespec &B) {
  return A.tv_sec == B.tv_sec && A.tv_nsec == B.tv_nsec;
}

// A mirror keeping versions and one keeping none, over the same source and
// a destination alike, where each destination file holds its source's
// bytes: the one keeping versions leaves each file in place where keeping
// it ends exactly as a rewrite does (other times and mode, other user
// attributes, another owner and set-id bits), and rewrites it where not (a
// second name, an attribute of the system's on it or on its folder, an
// inode flag); a write-protected file stays as it is on both. Either way
// each file ends byte, time, mode, owner, attribute and flag equal to the
// same file of the mirror keeping none, and no version is kept.
TEST_F(RunVersionsTest, AFileThatHoldsItsSourcesBytesEndsAsItsRewriteWouldLeaveIt) {
  enum class Ends { Kept, Rewritten, Untouched };
  const struct {
    const char *Name;
    Ends How;
    bool NeedsRoot;
    const char *Chattr; // an inode flag of the destination file
    std::function<void(const QByteArray &Source, const QByteArray &Dest)> Prepare;
  } rows[] = {
      {"other times and mode", Ends::Kept, false, nullptr,
       [](const QByteArray &, const QByteArray &Dest) {
         ASSERT_EQ(::chmod(Dest.constData(), 0600), 0);
       }},
      {"other user attributes", Ends::Kept, false, nullptr,
       [](const QByteArray &Source, const QByteArray &Dest) {
         ASSERT_EQ(::setxattr(Source.constData(), "user.kv.colour", "blue", 4, 0), 0);
         ASSERT_EQ(::setxattr(Dest.constData(), "user.kv.colour", "red", 3, 0), 0);
         ASSERT_EQ(::setxattr(Dest.constData(), "user.kv.stale", "1", 1, 0), 0);
       }},
      {"another owner and set-id bits", Ends::Kept, true, nullptr,
       [](const QByteArray &Source, const QByteArray &Dest) {
         ASSERT_EQ(::chown(Source.constData(), 4321, 4321), 0);
         ASSERT_EQ(::chmod(Source.constData(), 06755), 0);
         ASSERT_EQ(::chown(Dest.constData(), 1234, 1234), 0);
       }},
      {"a second name", Ends::Rewritten, false, nullptr,
       [](const QByteArray &, const QByteArray &Dest) {
         // outside the destination, which the mirror keeps equal to its source
         const QByteArray second = QByteArray(Dest).replace("/f.txt", "-f.txt.second");
         ASSERT_EQ(::link(Dest.constData(), second.constData()), 0);
       }},
      {"an attribute of the system's", Ends::Rewritten, true, nullptr,
       [](const QByteArray &, const QByteArray &Dest) {
         ASSERT_EQ(::setxattr(Dest.constData(), "trusted.kv", "1", 1, 0), 0);
       }},
      {"an attribute of the system's on its folder", Ends::Rewritten, true, nullptr,
       [](const QByteArray &, const QByteArray &Dest) {
         const QByteArray folder = Dest.left(Dest.lastIndexOf('/'));
         ASSERT_EQ(::setxattr(folder.constData(), "trusted.kv", "1", 1, 0), 0);
       }},
      {"an inode flag", Ends::Rewritten, false, "+d", nullptr},
      {"write-protected", Ends::Untouched, false, nullptr,
       [](const QByteArray &, const QByteArray &Dest) {
         ASSERT_EQ(::chmod(Dest.constData(), 0444), 0);
       }},
  };
  const bool root = ::geteuid() == 0;
  const struct timespec sourceTimes[2] = {{1500000000, 123456789}, {1600000000, 987654321}};
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    if (r.NeedsRoot && !root)
      continue;
    const QString row = QStringLiteral("row-%1/").arg(i);
    File(row + "src/f.txt", "the bytes of row " + QByteArray::number(i));
    for (const QString side : {"plain", "versions"}) {
      File(row + side + "/f.txt", "the bytes of row " + QByteArray::number(i));
      SetOld(row + side + "/f.txt");
      if (r.Prepare) {
        // The source's part is done once; a second time changes nothing.
        r.Prepare(Raw(row + "src/f.txt"), Raw(row + side + "/f.txt"));
        if (HasFatalFailure())
          return;
      }
      if (r.Chattr) {
        QString why;
        if (testsupport::RunTool(testsupport::SystemTool("chattr"),
                                 {r.Chattr, Path(row + side + "/f.txt")}, &why) != 0)
          KV_SKIP_OR_FAIL("chattr " + why.toStdString());
      }
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, Raw(row + "src/f.txt").constData(), sourceTimes, 0), 0);
    File(row + "versions-kept/1. Rizero/kept.txt", "oldest version");
    File(row + "versions-kept/2. Rizero/kept.txt", "newest version");
    AddRow(QStringLiteral("%1, no versions").arg(r.Name), Path(row + "src"), Path(row + "plain"),
           "_Mirroring", 0);
    AddRow(QStringLiteral("%1, versions").arg(r.Name), Path(row + "src"), Path(row + "versions"),
           "_Mirroring", 0, {"backupdir=" + Path(row + "versions-kept"), "backups=2"});
  }
  std::vector<TFileFacts> before;
  for (int i = 0; i < int(std::size(rows)); ++i)
    before.push_back(rows[i].NeedsRoot && !root
                         ? TFileFacts()
                         : FactsOf(Raw(QStringLiteral("row-%1/versions/f.txt").arg(i))));

  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    if (r.NeedsRoot && !root)
      continue;
    SCOPED_TRACE(r.Name);
    const QString row = QStringLiteral("row-%1/").arg(i);
    const TFileFacts source = FactsOf(Raw(row + "src/f.txt"));
    const TFileFacts plain = FactsOf(Raw(row + "plain/f.txt"));
    const TFileFacts kept = FactsOf(Raw(row + "versions/f.txt"));
    EXPECT_EQ(kept.Text(), plain.Text());
    EXPECT_EQ(kept.Inode == before[i].Inode, r.How != Ends::Rewritten);
    if (r.How == Ends::Untouched) {
      EXPECT_EQ(kept.Text(), before[i].Text());
    } else {
      EXPECT_EQ(kept.Bytes, source.Bytes);
      EXPECT_TRUE(SameTime(kept.Modified, sourceTimes[1]) &&
                  SameTime(kept.Accessed, sourceTimes[0]))
          << kept.Text();
      EXPECT_EQ(kept.Mode, source.Mode);
      EXPECT_EQ(kept.Attributes, source.Attributes);
      EXPECT_EQ(kept.Flags, 0);
    }
    if (QFile::exists(Path(row + "versions-f.txt.second"))) {
      // The other name keeps the file it had, as it was.
      EXPECT_EQ(FactsOf(Raw(row + "versions-f.txt.second")).Text(), before[i].Text());
      EXPECT_EQ(FactsOf(Raw(row + "versions-f.txt.second")).Inode, before[i].Inode);
    }
    EXPECT_EQ(FilesBelow(row + "versions-kept"),
              QStringList({Path(row + "versions-kept/1. Rizero/kept.txt"),
                           Path(row + "versions-kept/2. Rizero/kept.txt")}));
  }
  EXPECT_EQ(RunLog().count("File copied to backup directory"), 0) << Problems(RunLog());
}

// A quiet mirror keeping versions, a.txt and b.txt the same as their
// sources; while the copy compares b.txt with its source (the source's
// part read), another program writes into b.txt of the destination, or
// into its source. b.txt is still replaced by its source's bytes and what
// it held is kept as its version, the one the log names; a.txt stays in
// place. The gate holds the first read of b.txt of the destination, the
// copy's comparison of it with its source, after the source's part of it
// was read.
TEST_F(RunVersionsTest, AFileChangedAfterItsComparisonIsStillReplacedAndKeepsItsVersion) {
  const struct {
    const char *Name;
    bool DestinationWritten;
  } rows[] = {{"the destination file written", true}, {"its source written", false}};
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const auto &r = rows[i];
    SCOPED_TRACE(r.Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    for (const QString name : {"a.txt", "b.txt"}) {
      File(root + "src/" + name, name.toUtf8());
      File(root + "dst/" + name, name.toUtf8());
      SetOld(root + "src/" + name);
      SetOld(root + "dst/" + name);
    }
    File(root + "versions/1. Rizero/kept.txt", "oldest version");
    File(root + "versions/2. Rizero/kept.txt", "newest version");
    struct stat a {};
    ASSERT_EQ(::stat(Raw(root + "dst/a.txt").constData(), &a), 0);
    ClearTable();
    AddProfile("Quiet", Path(root + "src"), Path(root + "dst"), "_Mirroring",
               {"backupdir=" + Path(root + "versions"), "backups=2"});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    const QByteArray written = r.DestinationWritten ? "b, written meanwhile" : "b, new";
    const int fd =
        ::open(Raw(root + (r.DestinationWritten ? "dst/b.txt" : "src/b.txt")).constData(),
               O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const TGatedRun run = RunGated(
        Path(root + "dst/b.txt"),
        [&] {
          EXPECT_EQ(::pwrite(fd, written.constData(), size_t(written.size()), 0), written.size());
        },
        [&] { return RunProfiles({"Quiet"}).Status; }, true, 1);
    ::close(fd);
    if (!run.Set)
      KV_SKIP_OR_FAIL(run.Why);
    ASSERT_TRUE(run.Passed) << "the copy never looked at the file it keeps in place";
    const QString log = RunLog();
    EXPECT_EQ(run.Status, 0) << Problems(log);

    const QString b = Path(root + "dst/b.txt");
    EXPECT_EQ(ReadText(b), r.DestinationWritten ? "b.txt" : "b, new");
    EXPECT_EQ(ReadText(Path(root + "versions/2. Rizero") + b),
              r.DestinationWritten ? "b, written meanwhile" : "b.txt");
    EXPECT_EQ(ReadText(Path(root + "versions/1. Rizero/kept.txt")), "newest version");
    EXPECT_EQ(FilesBelow(root + "versions"),
              QStringList({Path(root + "versions/1. Rizero/kept.txt"),
                           Path(root + "versions/2. Rizero") + b}));
    EXPECT_EQ(log.count("File copied to backup directory"), 1) << Problems(log);
    EXPECT_TRUE(log.contains("File copied to backup directory: " + b)) << Problems(log);
    struct stat now {};
    ASSERT_EQ(::stat(Raw(root + "dst/a.txt").constData(), &now), 0);
    EXPECT_EQ(now.st_ino, a.st_ino);
    EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "a.txt");
  }
}

} // namespace
