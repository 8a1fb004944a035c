// Runs that meet other file systems, out of process as root: a source on
// btrfs with shadow copies on is copied from a read-only snapshot that
// exists only while the copy runs; a source on a file system without
// snapshots is copied from its live files with a note; a bind mount and
// a tmpfs mounted inside the destination keep every file in every mode with
// the trash off; the trash at the top of a volume and its "lost+found" are
// no data of a run on either side (also for a user who may not read them),
// where the file system made one (a tmpfs's is the user's),
// while what only looks like a trash there is; a move out of a trash takes
// each file out once, each gone only once its copy is on disk; and a move
// from a tmpfs, which has no trash, says why once.
#include "open_gate.h"
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/unprivileged.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <deque>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

using namespace programrun;

constexpr long kBtrfsMagic = 0x9123683E;

class VolumesTest : public ProgramRunTest {
protected:
  void MoveOutOfTheTrashTwice(const QString &Trash, const QString &Destination);
};

// Every file that was opened on the file system of Folder while the mark
// was set, by path.
class OpenWatch {
public:
  bool Start(const QString &Folder, QString *Why) {
    fd_ = ::fanotify_init(FAN_CLASS_NOTIF | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_LARGEFILE);
    if (fd_ < 0 || ::fanotify_mark(fd_, FAN_MARK_ADD | FAN_MARK_FILESYSTEM, FAN_OPEN, AT_FDCWD,
                                   QFile::encodeName(Folder).constData()) != 0) {
      *Why = QStringLiteral("fanotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    return true;
  }
  ~OpenWatch() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  QStringList Opened() {
    QStringList paths;
    alignas(fanotify_event_metadata) char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof(buffer));
      if (got <= 0)
        break;
      auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
      for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
        if (event->fd < 0)
          continue;
        char path[4096];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(event->fd);
        const ssize_t n = ::readlink(link.constData(), path, sizeof(path) - 1);
        if (n > 0)
          paths << QFile::decodeName(QByteArray(path, int(n)));
        ::close(event->fd);
      }
    }
    return paths;
  }

private:
  int fd_ = -1;
};

TEST_F(VolumesTest, ABtrfsSourceIsCopiedFromASnapshotThatLastsOnlyForTheCopy) {
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("btrfs"), 256LL << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString source = volume.MountPoint() + "/src";
  ASSERT_TRUE(WriteBytes(source + "/a.txt", "from the source"));
  ASSERT_TRUE(WriteBytes(source + "/sub/b.txt", "bee"));
  AddProfile("Snapshot", source, Path("dst"), "_SimpleCopy", {"volumeshadowcopyenabled=1"});
  WriteProfiles();
  OpenWatch opens;
  if (!opens.Start(volume.MountPoint(), &why))
    KV_SKIP_OR_FAIL(why);

  ASSERT_EQ(RunProfiles({"Snapshot"}), 0);

  EXPECT_EQ(ReadText(Path("dst/a.txt")), "from the source");
  EXPECT_EQ(ReadText(Path("dst/sub/b.txt")), "bee");
  // The copy read each file inside the snapshot, never the live one.
  const QStringList opened = opens.Opened();
  const QString storage = volume.MountPoint() + "/.kovra-snapshots/";
  for (const QString name : {"/src/a.txt", "/src/sub/b.txt"}) {
    bool fromSnapshot = false;
    for (const QString &path : opened)
      if (path.startsWith(storage) && path.endsWith(name))
        fromSnapshot = true;
    EXPECT_TRUE(fromSnapshot) << name.toStdString() << " in " << opened.join(' ').toStdString();
    EXPECT_FALSE(opened.contains(volume.MountPoint() + name)) << name.toStdString();
  }
  // The snapshot is released with the run.
  EXPECT_TRUE(QDir(storage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  const QString log = RunLog();
  EXPECT_TRUE(log.contains("Copying from a snapshot of the source directory")) << Problems(log);
  EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
}

// A run killed while its snapshot existed left it in the source's volume.
// When the source is the volume's root, the next run neither copies the
// stale snapshot (snapshots off) nor plans from a listing that holds it
// (snapshots on): each run releases it first and copies the live tree once.
TEST_F(VolumesTest, AStaleSnapshotOfAKilledRunIsReleasedAndNeverCopied) {
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("btrfs"), 256LL << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString btrfs = testsupport::SystemTool(QStringLiteral("btrfs"));
  if (btrfs.isEmpty())
    KV_SKIP_OR_FAIL("the btrfs tool is not installed");
  const QString source = volume.MountPoint();
  const QString storage = source + "/.kovra-snapshots";
  ASSERT_TRUE(WriteBytes(source + "/a.txt", "live a"));
  ASSERT_TRUE(WriteBytes(source + "/sub/b.txt", "live b"));
  for (const QString shadow : {"0", "1"}) {
    SCOPED_TRACE(shadow.toStdString());
    ASSERT_TRUE(QDir().mkpath(storage));
    const QString stale = storage + "/kovra-snap-0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
    QString output;
    ASSERT_EQ(testsupport::RunTool(btrfs, {"subvolume", "snapshot", "-r", source, stale}, &output),
              0)
        << output.toStdString();
    const QString name = "Shadow" + shadow;
    profiles_.clear();
    AddProfile(name, source, Path("dst-" + shadow), "_SimpleCopy",
               {"volumeshadowcopyenabled=" + shadow});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();
    ASSERT_EQ(RunProfiles({name}), 0);

    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(Path("dst-" + shadow + "/.kovra-snapshots")));
    EXPECT_EQ(ReadText(Path("dst-" + shadow + "/a.txt")), "live a");
    EXPECT_EQ(ReadText(Path("dst-" + shadow + "/sub/b.txt")), "live b");
    const QString log = RunLog();
    EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
    EXPECT_EQ(LastSummary(log).Processed, 2) << Problems(log);
  }
}

// The program's start releases what a killed run left in the volume of a
// profile's source, without running the profile: a start that only ends
// ("-exit") leaves no stale snapshot behind and copies nothing.
TEST_F(VolumesTest, AStaleSnapshotIsReleasedAtTheStartWithoutARun) {
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("btrfs"), 256LL << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString btrfs = testsupport::SystemTool(QStringLiteral("btrfs"));
  if (btrfs.isEmpty())
    KV_SKIP_OR_FAIL("the btrfs tool is not installed");
  const QString storage = volume.MountPoint() + "/.kovra-snapshots";
  ASSERT_TRUE(WriteBytes(volume.MountPoint() + "/data/a.txt", "live a"));
  ASSERT_TRUE(QDir().mkpath(storage));
  const QString stale = storage + "/kovra-snap-0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
  QString output;
  ASSERT_EQ(testsupport::RunTool(btrfs, {"subvolume", "snapshot", "-r", volume.MountPoint(), stale},
                                 &output),
            0)
      << output.toStdString();
  AddProfile("Data", volume.MountPoint() + "/data", Path("dst"), "_SimpleCopy");
  WriteProfiles();

  ASSERT_EQ(Run({"-exit"}), 0);

  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_FALSE(QFileInfo::exists(storage));
  EXPECT_FALSE(QFileInfo::exists(Path("dst")));
  EXPECT_EQ(ReadText(volume.MountPoint() + "/data/a.txt"), "live a");
}

TEST_F(VolumesTest, ASourceWithoutSnapshotsIsCopiedLiveWithANote) {
  struct statfs fs {};
  ASSERT_EQ(::statfs(QFile::encodeName(dir_.path()).constData(), &fs), 0);
  if (fs.f_type == kBtrfsMagic)
    GTEST_SKIP() << "the temporary folder lies on btrfs, which has snapshots";
  ASSERT_TRUE(WriteBytes(Path("src/a.txt"), "live"));
  AddProfile("Live", Path("src"), Path("dst"), "_SimpleCopy", {"volumeshadowcopyenabled=1"});
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Live"}), 0);
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "live");
  EXPECT_TRUE(ExceptionsLog().contains("[Error] Volume Shadow Copy"))
      << ExceptionsLog().toStdString();
  const QString log = RunLog();
  EXPECT_TRUE(log.contains("No snapshot of the source directory could be made")) << Problems(log);
  const TSummary summary = LastSummary(log);
  EXPECT_EQ(summary.Errors, 0) << Problems(log);
  EXPECT_EQ(summary.Notes, 1) << Problems(log);
}

// A folder the user named like our snapshot folder, at the root of a btrfs
// source, is the user's: holding a file or empty, it stays and is copied
// like any other folder (only a folder holding our snapshots is ours).
TEST_F(VolumesTest, AUserFolderNamedLikeTheSnapshotFolderIsTheUsers) {
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("btrfs"), 256LL << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  if (testsupport::SystemTool(QStringLiteral("btrfs")).isEmpty())
    KV_SKIP_OR_FAIL("the btrfs tool is not installed");
  const QString source = volume.MountPoint();
  const QString storage = source + "/.kovra-snapshots";
  ASSERT_TRUE(WriteBytes(source + "/a.txt", "a"));
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty" : "holding a file");
    QDir(storage).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(storage));
    if (!empty) {
      ASSERT_TRUE(WriteBytes(storage + "/notes.txt", "the user's notes"));
    }
    const QString destination = Path(empty ? "dst-empty" : "dst-notes");
    profiles_.clear();
    AddProfile("Named", source, destination, "_SimpleCopy");
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    ASSERT_EQ(RunProfiles({"Named"}), 0);

    EXPECT_TRUE(QFileInfo(storage).isDir());
    EXPECT_TRUE(QFileInfo(destination + "/.kovra-snapshots").isDir());
    if (!empty) {
      EXPECT_EQ(ReadText(storage + "/notes.txt"), "the user's notes");
      EXPECT_EQ(ReadText(destination + "/.kovra-snapshots/notes.txt"), "the user's notes");
    }
    EXPECT_EQ(ReadText(destination + "/a.txt"), "a");
    const QString log = RunLog();
    EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
  }
}

// The source root bound onto a folder of its own: the listing does not
// enter that folder again and names it as the loop it is, with the folder
// that holds it.
TEST_F(VolumesTest, AFolderMountedIntoItselfIsNamedAsTheLoop) {
  ASSERT_TRUE(WriteBytes(Path("src/a.txt"), "a"));
  ASSERT_TRUE(QDir().mkpath(Path("src/sub")));
  testsupport::ScopedMount bind;
  QString why;
  if (!bind.Bind(Raw("src"), Raw("src/sub"), &why))
    KV_SKIP_OR_FAIL(why);
  AddProfile("Loop", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();

  EXPECT_EQ(RunProfiles({"Loop"}), 1);

  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  const QString log = RunLog();
  EXPECT_TRUE(
      log.contains("Not entered again: this directory is " + Path("src") +
                   ", which holds it (a directory mounted into itself): " + Path("src/sub")))
      << Problems(log);
  EXPECT_FALSE(log.contains("Could not read directory")) << Problems(log);
  EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
}

// Every copy mode, a profile each, in one start: each destination holds a
// bind mount of a folder of the same file system and a tmpfs, and its
// source holds neither name.
TEST_F(VolumesTest, MountsInTheDestinationKeepEveryFileWithTheTrashOffInEveryMode) {
  const QStringList modes = {"_SimpleCopy", "_ExactCopy",   "_Mirroring", "_Move",
                             "_ExactMove",  "_Synchronise", "_Compress",  "_ExactCompress"};
  std::deque<testsupport::ScopedMount> mounts;
  QString why;
  for (const QString &mode : modes) {
    const QString root = mode + "/";
    ASSERT_TRUE(WriteBytes(Path(root + "elsewhere/bound.txt"), "bound"));
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst/bind")));
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst/deep/tmp")));
    if (!mounts.emplace_back().Bind(Raw(root + "elsewhere"), Raw(root + "dst/bind"), &why) ||
        !mounts.emplace_back().Mount("tmpfs", Raw(root + "dst/deep/tmp"), "tmpfs", 0, "size=1m",
                                     &why))
      KV_SKIP_OR_FAIL(why);
    ASSERT_TRUE(WriteBytes(Path(root + "dst/deep/tmp/in-tmpfs.txt"), "tmpfs"));
    ASSERT_TRUE(WriteBytes(Path(root + "dst/old.txt"), "old"));
    ASSERT_TRUE(WriteBytes(Path(root + "src/new.txt"), "new"));
    AddRow(mode, Path(root + "src"), Path(root + "dst"), mode, 0, {"archivetype=7z"});
  }
  WriteSettings("[settings]\r\nmovefilestobin=0\r\n");

  ASSERT_TRUE(RunTable());

  const QString log = RunLog();
  for (const QString &mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    const QString root = mode + "/";
    EXPECT_EQ(ReadText(Path(root + "dst/bind/bound.txt")), "bound");
    EXPECT_EQ(ReadText(Path(root + "elsewhere/bound.txt")), "bound");
    EXPECT_EQ(ReadText(Path(root + "dst/deep/tmp/in-tmpfs.txt")), "tmpfs");
    const QString block = BlockOf(log, mode);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    EXPECT_FALSE(block.contains("bound.txt")) << Problems(block);
    EXPECT_FALSE(block.contains("in-tmpfs.txt")) << Problems(block);
    if (mode != "_Compress") {
      // Each mount is named once; the compress mode without versions lists
      // no destination at all.
      EXPECT_EQ(block.count("another file system is mounted here"), 2) << Problems(block);
    }
  }
}

// The entries below Folder, hidden ones too, relative and sorted.
QStringList EntriesBelow(const QString &Folder) {
  QStringList names;
  QDirIterator it(Folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    names << QDir(Folder).relativeFilePath(it.next());
  names.sort();
  return names;
}

// Two runs of two profiles, each meeting the trash at the top of a volume
// (a loop ext4 mounted at its root): a move from the top of one volume,
// whose moved files go to "<top>/.Trash-0", with a new source file before
// the second run: the destination holds only the moved files, and the
// trash holds each moved file once with its ".trashinfo". And an exact copy
// into the top of another volume, whose trash is the shared ".Trash" (the
// sticky bit set) holding a file deleted before: it is kept as it is, and
// the run's own deletion goes into it.
TEST_F(VolumesTest, TheTrashAtTheTopOfAVolumeIsNoDataOfARunOnEitherSide) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  testsupport::LoopFilesystem source;
  testsupport::LoopFilesystem destination;
  QString why;
  if (!source.SetUp("ext4", 16 << 20, QString(), &why) ||
      !destination.SetUp("ext4", 16 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString src = source.MountPoint();
  const QString dst = destination.MountPoint();
  ASSERT_TRUE(QDir(src).rmdir("lost+found"));
  ASSERT_TRUE(QDir(dst).rmdir("lost+found"));

  ASSERT_TRUE(WriteBytes(src + "/a.txt", "a"));
  ASSERT_TRUE(WriteBytes(src + "/sub/b.txt", "b"));
  AddRow("Move", src, Path("moved"), "_Move", 0);

  ASSERT_TRUE(QDir().mkpath(dst + "/.Trash/0/files"));
  ASSERT_TRUE(QDir().mkpath(dst + "/.Trash/0/info"));
  ASSERT_EQ(::chmod(QFile::encodeName(dst + "/.Trash").constData(), 01777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(dst + "/.Trash/0").constData(), 0700), 0);
  ASSERT_TRUE(WriteBytes(dst + "/.Trash/0/files/old.txt", "deleted before"));
  const QByteArray oldInfo = "[Trash Info]\nPath=old.txt\nDeletionDate=2025-01-01T12:00:00\n";
  ASSERT_TRUE(WriteBytes(dst + "/.Trash/0/info/old.txt.trashinfo", oldInfo));
  ASSERT_TRUE(WriteBytes(dst + "/extra.txt", "extra"));
  File("plain/keep.txt", "keep");
  AddRow("Exact", Path("plain"), dst, "_ExactCopy", 0);

  ASSERT_TRUE(RunTable()) << Problems(RunLog());
  ASSERT_TRUE(WriteBytes(src + "/c.txt", "c"));
  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  EXPECT_EQ(EntriesBelow(Path("moved")), QStringList({"a.txt", "c.txt", "sub", "sub/b.txt"}));
  EXPECT_EQ(ReadText(Path("moved/sub/b.txt")), "b");
  EXPECT_EQ(
      EntriesBelow(src),
      QStringList({".Trash-0", ".Trash-0/files", ".Trash-0/files/a.txt", ".Trash-0/files/b.txt",
                   ".Trash-0/files/c.txt", ".Trash-0/info", ".Trash-0/info/a.txt.trashinfo",
                   ".Trash-0/info/b.txt.trashinfo", ".Trash-0/info/c.txt.trashinfo"}));

  EXPECT_EQ(EntriesBelow(dst), QStringList({".Trash", ".Trash/0", ".Trash/0/files",
                                            ".Trash/0/files/extra.txt", ".Trash/0/files/old.txt",
                                            ".Trash/0/info", ".Trash/0/info/extra.txt.trashinfo",
                                            ".Trash/0/info/old.txt.trashinfo", "keep.txt"}));
  EXPECT_EQ(ReadText(dst + "/.Trash/0/files/old.txt"), "deleted before");
  EXPECT_EQ(ReadText(dst + "/.Trash/0/info/old.txt.trashinfo"), QString::fromLatin1(oldInfo));
}

// "lost+found" at the top of a volume holds what the file system's check
// recovered: no run lists, copies, moves or deletes it, on either side, in
// any mode. Deleted files go for good here (the trash is off), and one row
// deletes the empty folders of both its sides: the exact modes and
// synchronise into the top of one volume whose "lost+found" holds a
// recovered file, and a copy and a move from the top of another, whose
// "lost+found" is empty.
TEST_F(VolumesTest, LostAndFoundIsNoDataOfARunOnEitherSideInAnyMode) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  testsupport::LoopFilesystem into;
  testsupport::LoopFilesystem from;
  QString why;
  if (!into.SetUp("ext4", 16 << 20, QString(), &why) ||
      !from.SetUp("ext4", 16 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString dst = into.MountPoint();
  const QString src = from.MountPoint();
  ASSERT_TRUE(QFileInfo(dst + "/lost+found").isDir());
  ASSERT_TRUE(QFileInfo(src + "/lost+found").isDir());
  ASSERT_TRUE(WriteBytes(dst + "/lost+found/#12", "recovered by the check"));
  WriteSettings("[settings]\r\nmovefilestobin=0\r\n");
  const QStringList intoModes = {"_ExactCopy", "_Mirroring", "_ExactMove", "_Synchronise"};
  for (const QString &mode : intoModes) {
    File(mode + "/a.txt", mode.toUtf8());
    AddRow("Into" + mode, Path(mode), dst, mode, 0);
  }
  ASSERT_TRUE(WriteBytes(src + "/b.txt", "b"));
  ASSERT_TRUE(WriteBytes(src + "/sub/c.txt", "c"));
  AddRow("FromCopy", src, Path("copied"), "_SimpleCopy", 0,
         {"deleteemptyfoldersfromsource=1", "deleteemptyfoldersfromdest=1"});
  AddRow("FromMove", src, Path("moved"), "_Move", 0);

  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  EXPECT_TRUE(QFileInfo(dst + "/lost+found").isDir());
  EXPECT_EQ(ReadText(dst + "/lost+found/#12"), "recovered by the check");
  EXPECT_TRUE(QFileInfo(src + "/lost+found").isDir());
  for (const QString &mode : intoModes)
    EXPECT_FALSE(QFileInfo::exists(Path(mode + "/lost+found"))) << mode.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("copied/lost+found")));
  EXPECT_FALSE(QFileInfo::exists(Path("moved/lost+found")));
  const QString log = RunLog();
  EXPECT_FALSE(log.contains("lost+found")) << Problems(log);
}

// Only ext2, ext3 and ext4 make a "lost+found": at the top of a tmpfs, a
// folder of that name is the user's, copied like any other.
TEST_F(VolumesTest, ALostAndFoundTheFileSystemDidNotMakeIsCopied) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a tmpfs of the test's own needs root");
  QString why;
  ASSERT_TRUE(QDir().mkpath(Path("tmpfs")));
  testsupport::ScopedMount tmpfs;
  if (!tmpfs.Mount("kovra-test", Raw("tmpfs"), "tmpfs", 0, "size=4m", &why))
    KV_SKIP_OR_FAIL(why);
  File("tmpfs/lost+found/x.txt", "mine");
  File("tmpfs/a.txt", "a");
  AddProfile("FromTmpfs", Path("tmpfs"), Path("copied"), "_SimpleCopy");
  WriteProfiles();

  EXPECT_EQ(RunProfiles({"FromTmpfs"}), 0) << Problems(RunLog());

  EXPECT_EQ(EntriesBelow(Path("copied")), QStringList({"a.txt", "lost+found", "lost+found/x.txt"}));
  EXPECT_EQ(ReadText(Path("copied/lost+found/x.txt")), "mine");
}

// A user (65534) runs from and into the top of a volume that holds what
// the user may not read: "lost+found" and another user's trash, each a
// folder of its owner's alone. Neither is read, and both runs end clean.
TEST_F(VolumesTest, AUserRunsFromAndIntoTheTopOfAVolumeWithoutReadingItsOwnFolders) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts and another user need root");
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp("ext4", 16 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString top = volume.MountPoint();
  const QString user = QString::number(testsupport::kNobodyId);
  ASSERT_TRUE(WriteBytes(top + "/.Trash-1000/files/theirs.txt", "another user's"));
  ASSERT_EQ(Tool("/bin/chown", {"-R", "1000:1000", top + "/.Trash-1000"}), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(top + "/.Trash-1000").constData(), 0700), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(top + "/lost+found").constData(), 0700), 0);
  ASSERT_TRUE(WriteBytes(top + "/a.txt", "a"));
  ASSERT_EQ(Tool("/bin/chown", {user + ":" + user, top, top + "/a.txt"}), 0);
  // The folder the mount point lies in is the test's, closed to others.
  ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(top).path()).constData(), 0755), 0);
  File("into/b.txt", "b");
  AddProfile("From", top, Path("from"), "_SimpleCopy");
  AddProfile("Into", Path("into"), top, "_Synchronise");
  WriteProfiles();
  ASSERT_EQ(Tool("/bin/chown", {"-R", user + ":" + user, dir_.path()}), 0);

  const testsupport::TProgramRun run =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "From", "Into", "-nopreview", "-exit"},
              Environment(),
              {"/usr/bin/setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups"});

  const QString log = RunLog();
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString() << Problems(log);
  EXPECT_FALSE(log.contains("Could not read directory")) << Problems(log);
  EXPECT_EQ(ReadText(Path("from/a.txt")), "a");
  EXPECT_EQ(ReadText(top + "/b.txt"), "b");
  EXPECT_EQ(ReadText(Path("into/a.txt")), "a");
  EXPECT_FALSE(QFileInfo::exists(Path("from/lost+found")));
  EXPECT_FALSE(QFileInfo::exists(Path("from/.Trash-1000")));
  EXPECT_FALSE(QFileInfo::exists(Path("into/.Trash-1000")));
  EXPECT_EQ(ReadText(top + "/.Trash-1000/files/theirs.txt"), "another user's");
}

// What only looks like a trash at the top of a volume is data, and copied:
// a shared ".Trash" holding the user's files directly (no folder of a user
// in it), the files beside the users' folders in another, and a
// ".Trash-1001" that is not user 1001's. The users' own parts (".Trash/0",
// user 1000's ".Trash-1000") are not.
TEST_F(VolumesTest, WhatOnlyLooksLikeATrashAtTheTopOfAVolumeIsCopied) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  struct Case {
    const char *Name;
    std::vector<std::pair<const char *, uid_t>> Folders; // made, with their owners
    QStringList Files;                                   // made below the top
    QStringList Copied;                                  // every entry of the copy
  };
  const Case cases[] = {
      {"FilesDirectly", {{".Trash", 0}}, {".Trash/notes.txt"}, {".Trash", ".Trash/notes.txt"}},
      {"BesideUsers",
       {{".Trash", 0}, {".Trash/0", 0}, {".Trash/1000", 1000}},
       {".Trash/0/files/gone.txt", ".Trash/1000/files/theirs.txt", ".Trash/keep.txt"},
       {".Trash", ".Trash/keep.txt"}},
      {"NamedLikeAnother",
       {{".Trash-1001", 0}, {".Trash-1000", 1000}},
       {".Trash-1001/mine.txt", ".Trash-1000/files/theirs.txt"},
       {".Trash-1001", ".Trash-1001/mine.txt"}},
  };
  std::deque<testsupport::LoopFilesystem> volumes;
  for (const Case &c : cases) {
    QString why;
    if (!volumes.emplace_back().SetUp("ext4", 16 << 20, QString(), &why))
      KV_SKIP_OR_FAIL(why);
    const QString top = volumes.back().MountPoint();
    ASSERT_TRUE(QDir(top).rmdir("lost+found"));
    for (const auto &[folder, owner] : c.Folders) {
      const QByteArray path = QFile::encodeName(top + "/" + folder);
      ASSERT_TRUE(QDir().mkpath(top + "/" + folder));
      ASSERT_EQ(::chown(path.constData(), owner, owner), 0);
      ASSERT_EQ(::chmod(path.constData(), QByteArray(folder) == ".Trash" ? 01777 : 0700), 0);
    }
    for (const QString &file : c.Files)
      ASSERT_TRUE(WriteBytes(top + "/" + file, file.toUtf8()));
    AddRow(c.Name, top, Path(c.Name), "_SimpleCopy", 0);
  }

  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(EntriesBelow(Path(c.Name)), c.Copied);
    for (const QString &file : c.Copied) {
      if (file.endsWith(".txt")) {
        EXPECT_EQ(ReadText(Path(c.Name) + "/" + file), file);
      }
    }
  }
}

// A move whose source is the trash's own "files" folder (the home trash's,
// or the one at the top of a volume), run twice with one more file trashed
// before the second: each file is taken out of the trash once, with what
// the trash says of it; the trash never takes it back, the destination
// never gets it twice.
void VolumesTest::MoveOutOfTheTrashTwice(const QString &Trash, const QString &Destination) {
  // A file of the trash, with its ".trashinfo" (one for a folder).
  const auto trashed = [&](const QString &Name, const QByteArray &Text) {
    const QString top = Name.section('/', 0, 0);
    ASSERT_TRUE(WriteBytes(Trash + "/files/" + Name, Text));
    ASSERT_TRUE(WriteBytes(Trash + "/info/" + top + ".trashinfo",
                           "[Trash Info]\nPath=/somewhere/" + QFile::encodeName(top) +
                               "\nDeletionDate=2025-01-01T12:00:00\n"));
  };
  trashed("a.txt", "a");
  trashed("sub/b.txt", "b");
  AddRow("OutOfTrash", Trash + "/files", Destination, "_Move", 0);
  ASSERT_TRUE(RunTable()) << Problems(RunLog());
  trashed("c.txt", "c");
  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  EXPECT_EQ(EntriesBelow(Destination), QStringList({"a.txt", "c.txt", "sub", "sub/b.txt"}));
  EXPECT_EQ(ReadText(Destination + "/sub/b.txt"), "b");
  EXPECT_EQ(EntriesBelow(Trash), QStringList({"files", "info"}));
}

TEST_F(VolumesTest, AMoveOutOfTheHomeTrashTakesEachFileOutOnce) {
  MoveOutOfTheTrashTwice(Path("data/Trash"), Path("restored"));
}

TEST_F(VolumesTest, AMoveOutOfTheTrashOfAVolumeTakesEachFileOutOnce) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp("ext4", 16 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString trash = volume.MountPoint() + "/.Trash-0";
  ASSERT_TRUE(QDir().mkpath(trash + "/files"));
  ASSERT_TRUE(QDir().mkpath(trash + "/info"));
  ASSERT_EQ(::chmod(QFile::encodeName(trash).constData(), 0700), 0);
  MoveOutOfTheTrashTwice(trash, Path("restored"));
}

// An exact copy into the top of a volume whose trash folder of this user's
// is taken by something else: another user's folder of that name, or a
// file. Neither extra is deleted (each is named as not deleted, status 1),
// and the run names the entry in the way once, with the way out.
TEST_F(VolumesTest, ATrashFolderInTheWayIsNamedOnceWithTheWayOut) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  const struct {
    const char *Name;
    bool File;
  } rows[] = {{"AnotherUsers", false}, {"AFile", true}};
  std::deque<testsupport::LoopFilesystem> volumes;
  for (const auto &r : rows) {
    QString why;
    if (!volumes.emplace_back().SetUp("ext4", 16 << 20, QString(), &why))
      KV_SKIP_OR_FAIL(why);
    const QString top = volumes.back().MountPoint();
    ASSERT_TRUE(QDir(top).rmdir("lost+found"));
    if (r.File) {
      ASSERT_TRUE(WriteBytes(top + "/.Trash-0", "not a trash"));
    } else {
      ASSERT_TRUE(QDir().mkpath(top + "/.Trash-0/files"));
      ASSERT_EQ(Tool("/bin/chown", {"-R", "1000:1000", top + "/.Trash-0"}), 0);
    }
    for (const char *extra : {"extra1.txt", "extra2.txt"})
      ASSERT_TRUE(WriteBytes(top + "/" + extra, extra));
    File(QString(r.Name) + "/keep.txt", "keep");
    AddRow(r.Name, Path(r.Name), top, "_ExactCopy", 1);
  }
  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  const QString log = RunLog();
  for (int i = 0; i < int(std::size(rows)); ++i) {
    SCOPED_TRACE(rows[i].Name);
    const QString top = volumes[i].MountPoint();
    const QString block = BlockOf(log, rows[i].Name);
    for (const char *extra : {"extra1.txt", "extra2.txt"}) {
      EXPECT_EQ(ReadText(top + "/" + extra), extra);
      EXPECT_TRUE(block.contains(QString("Could not delete file: ") + top + "/" + extra))
          << Problems(block);
    }
    EXPECT_EQ(
        block.count("The trash " + top +
                    "/.Trash-0 at the top of this drive cannot be used: it is no folder of "
                    "this user's (it belongs to another user, or is a file). The files this "
                    "run deletes or replaces on this drive go to the trash only and are never "
                    "deleted for good, so they stay where they are: move that entry away if "
                    "nobody needs it (a trash is then made in its place), or turn off "
                    "\"Move deleted files to the trash\" in the options to delete them"),
        1)
        << Problems(block);
    EXPECT_EQ(ReadText(top + "/keep.txt"), "keep");
  }
}

// A move from the top of a volume (deleted files go for good, the trash
// option off) whose one file the trash refuses (it is immutable): the file
// stays, named as not moved, and the trash folder the attempt made at the
// top goes again, so nothing of a trash is left behind.
TEST_F(VolumesTest, ARefusedTrashLeavesNoTrashFolderBehind) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("loop mounts need root");
  const QString chattr = testsupport::SystemTool("chattr");
  if (chattr.isEmpty())
    KV_SKIP_OR_FAIL("chattr is not installed");
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp("ext4", 16 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString top = volume.MountPoint();
  ASSERT_TRUE(QDir(top).rmdir("lost+found"));
  ASSERT_TRUE(WriteBytes(top + "/a.txt", "a"));
  QString output;
  if (testsupport::RunTool(chattr, {"+i", top + "/a.txt"}, &output) != 0)
    KV_SKIP_OR_FAIL("chattr +i: " + output.trimmed());
  WriteSettings("[settings]\r\nmovefilestobin=0\r\n");
  AddProfile("FromTop", top, Path("moved"), "_Move");
  WriteProfiles();

  EXPECT_EQ(RunProfiles({"FromTop"}), 1);
  testsupport::RunTool(chattr, {"-i", top + "/a.txt"});

  EXPECT_EQ(EntriesBelow(top), QStringList({"a.txt"}));
  EXPECT_TRUE(RunLog().contains("Could not move file: " + top + "/a.txt")) << Problems(RunLog());
}

// A move out of the home trash onto an ext4 drive: its sources go for good
// (no trash takes them back), so each goes only once its copy is on disk.
// The power is cut (the drive's image copied as it is) while the run reads
// the second file, once the first has left the trash; the drive as the cut
// left it holds the first file whole.
TEST_F(VolumesTest, AFileMovedOutOfATrashIsOnDiskBeforeItsSourceGoes) {
  testsupport::LoopFilesystem drive;
  QString why;
  if (!drive.SetUp("ext4", 32 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString trash = Path("data/Trash");
  // Large enough to stay in memory a while without a sync (delayed
  // allocation), named to be moved in this order.
  const QByteArray first(256 * 1024, 'a');
  for (const char *name : {"a.bin", "b.bin"}) {
    ASSERT_TRUE(WriteBytes(trash + "/files/" + name, name[0] == 'a' ? first : QByteArray("b")));
    ASSERT_TRUE(WriteBytes(trash + "/info/" + name + ".trashinfo",
                           "[Trash Info]\nPath=/somewhere/" + QByteArray(name) +
                               "\nDeletionDate=2025-01-01T12:00:00\n"));
  }
  const QString restored = drive.MountPoint() + "/restored";
  AddProfile("OutOfTrash", trash + "/files", restored, "_Move");
  WriteProfiles();
  const QString cut = Path("cut.img");
  bool firstGone = false;

  const TGatedRun run = RunGated(
      trash + "/files/b.bin",
      [&] {
        firstGone = !QFileInfo::exists(trash + "/files/a.bin");
        QFile::copy(drive.Image(), cut);
      },
      [&] { return RunProfiles({"OutOfTrash"}).Status; }, true);
  if (!run.Set)
    KV_SKIP_OR_FAIL(run.Why);
  ASSERT_TRUE(run.Passed) << "the run never read b.bin";
  EXPECT_EQ(run.Status, 0) << Problems(RunLog());
  ASSERT_TRUE(firstGone) << "a.bin was still in the trash when b.bin was read";
  EXPECT_EQ(ReadRaw(QFile::encodeName(restored + "/a.bin")), first);

  testsupport::ScopedLoopDevice device;
  ASSERT_TRUE(device.Attach(cut, &why)) << why.toStdString();
  ASSERT_TRUE(QDir().mkpath(Path("after the cut")));
  testsupport::ScopedMount mount;
  ASSERT_TRUE(mount.Mount(QFile::encodeName(device.Device()), Raw("after the cut"), "ext4", 0,
                          nullptr, &why))
      << why.toStdString();
  EXPECT_EQ(ReadRaw(Raw("after the cut/restored/a.bin")), first);
}

// A move from a tmpfs (no trash there, and a source file is never deleted
// without one): the copies are made, every source stays and is named as
// not moved, and the run says once why.
TEST_F(VolumesTest, AMoveFromADriveWithoutATrashSaysOnceWhyItsSourcesStay) {
  testsupport::TmpfsFolder tmpfs;
  QString why;
  if (!tmpfs.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  const QString src = tmpfs.Path() + "/src";
  for (const char *name : {"a.txt", "b.txt", "sub/c.txt"})
    ASSERT_TRUE(WriteBytes(src + "/" + name, name));
  AddRow("NoTrash", src, Path("dst"), "_Move", 1);
  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  const QString block = BlockOf(RunLog(), "NoTrash");
  for (const char *name : {"a.txt", "b.txt", "sub/c.txt"}) {
    EXPECT_EQ(ReadText(src + "/" + name), name);
    EXPECT_EQ(ReadText(Path("dst/") + name), name);
    EXPECT_TRUE(block.contains("Could not move file: " + src + "/" + name)) << Problems(block);
  }
  EXPECT_EQ(block.count("No trash can be used on the drive of " + src +
                        " (a tmpfs or a "
                        "system drive): a move sends the files it takes away or replaces there "
                        "to the trash and never deletes them, so they stay where they are"),
            1)
      << Problems(block);
  EXPECT_EQ(LastSummary(block).Errors, 3) << Problems(block);
  EXPECT_EQ(LastSummary(block).Notes, 1) << Problems(block);
}

// An exact copy into a tmpfs with files to delete there, while deleted
// files go to the trash: nothing is deleted for good, each file is named as
// not deleted, and the run says once why and which option deletes them.
TEST_F(VolumesTest, ADeleteOnADriveWithoutATrashSaysOnceWhyItsFilesStay) {
  testsupport::TmpfsFolder tmpfs;
  QString why;
  if (!tmpfs.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  const QString dst = tmpfs.Path() + "/dst";
  File("src/keep.txt", "keep");
  for (const char *name : {"old1.txt", "old2.txt", "sub/old3.txt"})
    ASSERT_TRUE(WriteBytes(dst + "/" + name, name));
  AddRow("Exact", Path("src"), dst, "_ExactCopy", 1);
  ASSERT_TRUE(RunTable()) << Problems(RunLog());

  const QString block = BlockOf(RunLog(), "Exact");
  EXPECT_EQ(ReadText(dst + "/keep.txt"), "keep");
  for (const char *name : {"old1.txt", "old2.txt", "sub/old3.txt"}) {
    EXPECT_EQ(ReadText(dst + "/" + name), name);
    EXPECT_TRUE(block.contains("Could not delete file: " + dst + "/" + name)) << Problems(block);
  }
  EXPECT_EQ(block.count("No trash can be used on the drive of " + dst +
                        " (a tmpfs or a system drive): the files this run deletes there go to "
                        "the trash only and are never deleted for good, so they stay where they "
                        "are; turn off \"Move deleted files to the trash\" in the options to "
                        "delete them"),
            1)
      << Problems(block);
  EXPECT_EQ(LastSummary(block).Errors, 3) << Problems(block);
}

} // namespace
