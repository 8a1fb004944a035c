// Runs that meet other file systems, out of process as root: a source on
// btrfs with shadow copies on is copied from a read-only snapshot that
// exists only while the copy runs; a source on a file system without
// snapshots is copied from its live files with a note; a bind mount and
// a tmpfs mounted inside the destination keep every file in every mode with
// the trash off; the trash at the top of a volume is no data of a run on
// either side; and a move from a tmpfs, which has no trash, says why once.
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"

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

class VolumesTest : public ProgramRunTest {};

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
