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
// rotation settles nothing outside the profile's own version folder; and a
// profile never rotates over another profile's rotation that is not
// settled.
#include "open_gate.h"
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <future>
#include <iterator>
#include <sys/stat.h>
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
// file to keep its version, or killed once it opens the source file to copy
// it (the version kept). After one more run the set holds "z v2" and the
// old z.txt once, and nothing else.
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
      // The first open of the destination file is the version step's, the
      // first open of the source file the copy's (once the version is
      // kept): the program is stopped at the one or killed at the other. A
      // stop is requested once the system log says the queue was cancelled.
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
// has rotated the set and kept the version of its z.txt. B then finds A's
// rotation not settled and does not rotate over it: its w.txt, which needs
// a version, stays as it was, with an error and status 1. A's next run
// takes its rotation back, then rotates for its own replacement: "z v2" is
// still kept, beside A's old z.txt.
TEST_F(RunVersionsTest, AProfileNeverRotatesOverAnotherProfilesUnsettledRotation) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a held open needs root");
  const QString z = Path("dstA/z.txt");
  const QString w = Path("dstB/w.txt");
  File("versions/1. Rizero" + z, "z v1");
  File("versions/2. Rizero" + z, "z v2");
  File("dstA/z.txt", "old z");
  SetOld("dstA/z.txt");
  File("srcA/z.txt", "new z");
  File("dstB/w.txt", "old w");
  SetOld("dstB/w.txt");
  File("srcB/w.txt", "new w");
  const QStringList versions = {"backupdir=" + Path("versions"), "backups=2"};
  AddProfile("A", Path("srcA"), Path("dstA"), "_SimpleCopy", versions);
  AddProfile("B", Path("srcB"), Path("dstB"), "_SimpleCopy", versions);
  WriteProfiles();

  // The first open of A's source file is its copy's, once the version is
  // kept: the program is killed there.
  const TKilledRun killed =
      RunKilledAt(Path("srcA/z.txt"), QStringLiteral(KOVRA_MAIN_PROGRAM),
                  {"-runprofile", "A", "-nopreview", "-exit"}, Environment(), RunWaitMs());
  if (!killed.Set)
    KV_SKIP_OR_FAIL(killed.Why);
  ASSERT_TRUE(killed.Ended);
  ASSERT_TRUE(killed.Passed) << "the run never opened z.txt";
  EXPECT_TRUE(killed.Crashed);
  EXPECT_EQ(ReadText(z), "old z");
  ASSERT_EQ(QDir(Path("versions")).entryList({".retired-*"}, QDir::Dirs | QDir::Hidden).size(), 1);

  EXPECT_EQ(RunProfiles({"B"}), 1);
  EXPECT_EQ(ReadText(w), "old w");
  const QString log = RunLog();
  EXPECT_TRUE(log.contains("The backup directories were not rotated because a rotation in them is "
                           "not settled; no file that needs a backup was replaced or deleted. Its "
                           "oldest backup is kept in: " +
                           Path("versions/.retired-")))
      << Problems(log);

  EXPECT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(z), "new z");
  EXPECT_EQ(EntriesOf("versions"), QStringList({"1. Rizero", "2. Rizero"}));
  EXPECT_EQ(FilesBelow("versions"),
            QStringList({Path("versions/1. Rizero") + z, Path("versions/2. Rizero") + z}));
  EXPECT_EQ(ReadText(Path("versions/1. Rizero") + z), "z v2");
  EXPECT_EQ(ReadText(Path("versions/2. Rizero") + z), "old z");
}

} // namespace
