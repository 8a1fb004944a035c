// Entries whose kind changed between runs (a file that became a folder, a
// folder that became a file or a link, a link where the other side has a
// file and the reverse), run out of process in every copy mode that writes
// files: the modes that delete extras make the destination equal to the
// source in one run, the others name each such entry once, count it as an
// error and leave both sides as they were; every mode's profiles run in
// one start for each exit status. Then a copy of a real tree with
// kinds flipped all over it converges in one run.
#include "open_gate.h"
#include "platform/by_path.h"
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace {

using namespace programrun;

enum class TKind { File, Folder, Link };

// What the source holds now and what the destination still holds.
struct TPair {
  TKind Source;
  TKind Destination;
  const char *Name;
};
const TPair kPairs[] = {
    {TKind::File, TKind::Folder, "folder-became-file"},
    {TKind::Folder, TKind::File, "file-became-folder"},
    {TKind::Link, TKind::Folder, "folder-became-link"},
    {TKind::Folder, TKind::Link, "link-became-folder"},
    {TKind::File, TKind::Link, "link-became-file"},
    {TKind::Link, TKind::File, "file-became-link"},
};

const char kConflict[] = "An entry of another type is in the way (file, directory or symbolic "
                         "link); neither side was changed: ";

class TypeChangesTest : public ProgramRunTest {
protected:
  void File(const QString &Sub, const QByteArray &Text) {
    ASSERT_TRUE(WriteBytes(Path(Sub), Text));
  }
  void Link(const QString &Target, const QString &Sub) {
    ASSERT_EQ(::symlink(QFile::encodeName(Target).constData(), Raw(Sub).constData()), 0);
  }
  // The modification time of Sub itself (a link's own).
  void SetTime(const QString &Sub, time_t Seconds) {
    const struct timespec times[2] = {{Seconds, 0}, {Seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Raw(Sub).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
  }

  // The entry "x" of one side as Kind, with everything below it. The
  // source's entries are old, the destination's new: a comparison by time
  // alone would keep the destination's.
  void Make(const QString &Side, TKind Kind, bool Source) {
    const QString x = Side + "/x";
    ASSERT_TRUE(QDir().mkpath(Path(Side)));
    switch (Kind) {
    case TKind::File:
      File(x, Source ? "the source's file" : "the destination's file");
      break;
    case TKind::Folder:
      File(x + (Source ? "/inside.txt" : "/old.txt"), "in the folder");
      File(x + (Source ? "/deeper/more.txt" : "/sub/older.txt"), "further down");
      break;
    case TKind::Link:
      // The destination's link leads out of the destination: nothing may
      // be written or deleted through it.
      Link(Source ? QStringLiteral("other.txt") : Path(Side + "/../outside"), x);
      break;
    }
    if (Source) {
      for (const QString &sub : {x, x + "/inside.txt", x + "/deeper/more.txt", x + "/deeper"})
        if (QFileInfo(Path(sub)).isSymLink() || QFileInfo::exists(Path(sub)))
          SetTime(sub, 1000000000);
    }
  }

  // What an entry is, with everything below it.
  QString Describe(const QString &Sub) const {
    struct stat st {};
    const QByteArray raw = Raw(Sub);
    if (::lstat(raw.constData(), &st) != 0)
      return QStringLiteral("missing");
    if (S_ISLNK(st.st_mode)) {
      char target[4096];
      const ssize_t length = ::readlink(raw.constData(), target, sizeof target);
      return QStringLiteral("link:") + QFile::decodeName(QByteArray(target, int(length)));
    }
    if (!S_ISDIR(st.st_mode))
      return QStringLiteral("file:") + ReadText(Path(Sub));
    QStringList parts;
    for (const QString &name : QDir(Path(Sub)).entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
      parts << name + QLatin1Char('=') + Describe(Sub + QLatin1Char('/') + name);
    return QStringLiteral("folder{") + parts.join(QLatin1Char(',')) + QLatin1Char('}');
  }

  // The original paths of everything in the trash.
  std::set<QString> TrashedPaths() const {
    std::set<QString> paths;
    QDirIterator it(Path("data/Trash/info"), {"*.trashinfo"}, QDir::Files);
    while (it.hasNext())
      for (const QString &line : ReadText(it.next()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Path=")))
          paths.insert(QUrl::fromPercentEncoding(line.mid(5).trimmed().toUtf8()));
    return paths;
  }
};

TEST_F(TypeChangesTest, OneRunReplacesTheWrongKindOrNamesItAndChangesNothing) {
  const struct {
    const char *Mode;
    bool Deletes;
  } modes[] = {{"_ExactCopy", true},   {"_Mirroring", true}, {"_ExactMove", true},
               {"_SimpleCopy", false}, {"_Move", false},     {"_Synchronise", false}};
  const QString outside = QStringLiteral("folder{keep.txt=file:outside, keep me}");
  // Every pair in every mode is a profile of its own, in a tree of its own.
  const auto rootOf = [](const char *Mode, const TPair &Pair) {
    return QStringLiteral("%1/%2/").arg(QLatin1String(Mode), Pair.Name);
  };
  const auto nameOf = [](const char *Mode, const TPair &Pair) {
    return QStringLiteral("%1 %2").arg(QLatin1String(Mode), Pair.Name);
  };
  std::map<QString, std::pair<QString, QString>> before;
  for (const auto &m : modes)
    for (const TPair &pair : kPairs) {
      const QString root = rootOf(m.Mode, pair);
      File(root + "outside/keep.txt", "outside, keep me");
      File(root + "src/other.txt", "other");
      Make(root + "src", pair.Source, true);
      Make(root + "dst", pair.Destination, false);
      // What the source held before the run, for the modes that empty it.
      ASSERT_EQ(Tool("/bin/cp", {"-a", Path(root + "src"), Path(root + "expected")}), 0);
      before[root] = {Describe(root + "src/x"), Describe(root + "dst/x")};
      AddRow(nameOf(m.Mode, pair), Path(root + "src"), Path(root + "dst"), m.Mode,
             m.Deletes ? 0 : 1);
    }
  RunTable();
  const QString log = RunLog();
  const std::set<QString> trashed = TrashedPaths();
  for (const auto &m : modes) {
    SCOPED_TRACE(m.Mode);
    for (const TPair &pair : kPairs) {
      SCOPED_TRACE(pair.Name);
      const QString root = rootOf(m.Mode, pair);
      const QString block = BlockOf(log, nameOf(m.Mode, pair));
      ASSERT_FALSE(block.isEmpty()) << Problems(log);
      EXPECT_EQ(Describe(root + "outside"), outside);
      if (m.Deletes) {
        EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
        EXPECT_EQ(TreeDifferences(Path(root + "expected"), Path(root + "dst")), "");
        // What stood in the folder's way, or the folder in the way, went
        // to the trash as the profile says, a folder's content one by one;
        // a file and a link replace each other like a changed file (a move
        // puts the destination's file of its name in the trash first).
        const bool trashes = pair.Source == TKind::Folder || pair.Destination == TKind::Folder ||
                             QLatin1String(m.Mode) == QLatin1String("_ExactMove");
        EXPECT_EQ(trashed.count(Path(root + "dst/x")), trashes ? 1u : 0u);
        if (pair.Destination == TKind::Folder) {
          EXPECT_EQ(trashed.count(Path(root + "dst/x/sub/older.txt")), 1u);
        }
      } else {
        EXPECT_EQ(LastSummary(block).Errors, 1) << Problems(block);
        EXPECT_EQ(block.count(kConflict), 1) << Problems(block);
        EXPECT_TRUE(
            block.contains(kConflict + Path(root + "src/x") + "  =>  " + Path(root + "dst/x")))
            << Problems(block);
        // Neither side changed: synchronise did not turn the source's file
        // into the destination's newer link, nor the reverse.
        EXPECT_EQ(Describe(root + "src/x"), before[root].first);
        EXPECT_EQ(Describe(root + "dst/x"), before[root].second);
        EXPECT_EQ(ReadText(Path(root + "dst/other.txt")), "other");
      }
    }
  }
}

// A copy of part of the system's shared data, copied once; then files
// become folders and links, links files, folders files and links. One run
// makes the destination equal again: an exact copy keeping versions of what
// it replaced, and a mirror on the parallel workers.
TEST_F(TypeChangesTest, ARealTreeWithFlippedKindsConvergesInOneRun) {
  QString tree;
  for (const QString candidate : {"/usr/share/zoneinfo", "/usr/share/doc", "/usr/include/c++"})
    if (QFileInfo(candidate).isDir()) {
      tree = candidate;
      break;
    }
  ASSERT_FALSE(tree.isEmpty());
  const struct {
    const char *Mode;
    QStringList Settings;
    QStringList Profile;
  } cases[] = {
      {"_ExactCopy", {"movefilestobin=0"}, {"backups=1", "backupdir=" + Path("versions/")}},
      {"_Mirroring", {"usemultithreading=1", "mtmaxthreadnr=4", "mtmincopyvolume=1"}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Mode);
    const QString src = Path(QStringLiteral("%1/src").arg(QLatin1String(c.Mode)));
    const QString dst = Path(QStringLiteral("%1/dst").arg(QLatin1String(c.Mode)));
    ASSERT_TRUE(QDir().mkpath(src));
    ASSERT_EQ(Tool("/bin/cp", {"-a", tree, src + "/"}), 0);
    // Enough data for the parallel workers' lower limit of a mebibyte.
    ASSERT_TRUE(WriteBytes(src + "/large.bin", QByteArray(2 << 20, 'l')));
    WriteSettings("[settings]\r\n" + c.Settings.join("\r\n") + "\r\n");
    profiles_.clear();
    AddProfile("Tree", src, dst, c.Mode, c.Profile);
    WriteProfiles();
    ASSERT_EQ(RunProfiles({"Tree"}), 0);
    ASSERT_EQ(TreeDifferences(src, dst), "");

    QStringList files;
    QStringList links;
    QStringList folders;
    QDirIterator it(src, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info(it.next());
      if (info.fileName() != QLatin1String("large.bin"))
        (info.isSymLink() ? links : info.isDir() ? folders : files) << info.filePath();
    }
    files.sort();
    links.sort();
    // Deepest first: a folder replaced after its own changed entries.
    std::sort(folders.begin(), folders.end(),
              [](const QString &A, const QString &B) { return A.count('/') > B.count('/'); });
    int flips = 0;
    QString versioned;
    for (int i = 0; i < files.size(); ++i) {
      const QString &file = files[i];
      if (i % 10 == 0) {
        if (versioned.isEmpty())
          versioned = file.mid(src.size());
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(WriteBytes(file + "/became/a folder.txt", "was a file"));
        ++flips;
      } else if (i % 10 == 5) {
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_EQ(::symlink("became-a-link", QFile::encodeName(file).constData()), 0);
        ++flips;
      }
    }
    for (int i = 0; i < links.size(); i += 2) {
      ASSERT_TRUE(QFile::remove(links[i]));
      ASSERT_TRUE(WriteBytes(links[i], "was a link"));
      ++flips;
    }
    for (int i = 0; i < folders.size(); ++i) {
      if (i % 4 != 1 && i % 4 != 3)
        continue;
      platform::RemoveTree(QFile::encodeName(folders[i]));
      if (i % 4 == 1)
        ASSERT_TRUE(WriteBytes(folders[i], "was a folder"));
      else
        ASSERT_EQ(::symlink("../elsewhere", QFile::encodeName(folders[i]).constData()), 0);
      ++flips;
    }
    ASSERT_GE(flips, 10);

    QDir(Settings() + "logs").removeRecursively();
    EXPECT_EQ(RunProfiles({"Tree"}), 0);
    const QString log = RunLog();
    EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
    EXPECT_EQ(TreeDifferences(src, dst), "");
    if (!c.Profile.isEmpty()) {
      EXPECT_TRUE(log.contains("File copied to backup directory: " + dst + versioned))
          << Problems(log);
    } else {
      EXPECT_TRUE(log.contains("Multiple threads started")) << Problems(log);
    }
  }
}

// A socket, FIFO or device that was in its place all along is no file that
// someone changed meanwhile. Synchronise writes into two live folders and
// never deletes: a FIFO on either side under a file's name is named as an
// entry of another kind in the way, by its own kind (a pipe), and both
// sides stay. A copy that keeps
// newer files replaces a destination FIFO as any simple copy does.
TEST_F(TypeChangesTest, AFifoThatWasAlwaysThereIsNoFileSomeoneElseChanged) {
  const struct {
    const char *Name;
    const char *Mode;
    QStringList Extra;
    const char *Fifo; // the side whose "x" is a FIFO; the other side's is a file
    bool Replaced;
  } cases[] = {
      {"synchronise, FIFO in the destination", "_Synchronise", {}, "dst", false},
      {"synchronise, FIFO in the source", "_Synchronise", {}, "src", false},
      {"simple copy keeping newer files",
       "_SimpleCopy",
       {"donotoverwritenewerfileswitholderfiles=1"},
       "dst",
       true},
  };
  // Every case is a profile with trees of its own, run in one start for
  // each exit status.
  const auto fifoSide = [&](int Round) {
    return QStringLiteral("fifo-%1/").arg(Round) + cases[Round].Fifo;
  };
  const auto fileSide = [&](int Round) {
    return QStringLiteral("fifo-%1/").arg(Round) +
           (QString(cases[Round].Fifo) == "dst" ? "src" : "dst");
  };
  for (int round = 0; round < int(std::size(cases)); ++round) {
    const auto &c = cases[round];
    const QString root = QStringLiteral("fifo-%1/").arg(round);
    File(fileSide(round) + "/x", "a file");
    File(fileSide(round) + "/other.txt", "other");
    ASSERT_TRUE(QDir().mkpath(Path(fifoSide(round))));
    ASSERT_EQ(::mkfifo(Raw(fifoSide(round) + "/x").constData(), 0600), 0);
    AddRow(c.Name, Path(root + "src"), Path(root + "dst"), c.Mode, c.Replaced ? 0 : 1, c.Extra);
  }

  RunTable();

  const QString log = RunLog();
  EXPECT_FALSE(log.contains("Someone else changed this file")) << Problems(log);
  for (int round = 0; round < int(std::size(cases)); ++round) {
    const auto &c = cases[round];
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("fifo-%1/").arg(round);
    const QString block = BlockOf(log, c.Name);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    struct stat st {};
    ASSERT_EQ(::lstat(Raw(fifoSide(round) + "/x").constData(), &st), 0);
    EXPECT_EQ(S_ISFIFO(st.st_mode), !c.Replaced);
    if (c.Replaced) {
      // Read only once it is a file: opening a FIFO would wait for a writer.
      if (S_ISREG(st.st_mode)) {
        EXPECT_EQ(ReadText(Path(fifoSide(round) + "/x")), "a file");
      }
      EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
    } else {
      EXPECT_TRUE(block.contains("An entry of another type is in the way (pipe); neither side "
                                 "was changed: " +
                                 Path(root + "src/x") + "  =>  " + Path(root + "dst/x")))
          << Problems(block);
      EXPECT_FALSE(block.contains(kConflict)) << Problems(block);
      EXPECT_EQ(LastSummary(block).Errors, 1) << Problems(block);
    }
    EXPECT_EQ(ReadText(Path(fileSide(round) + "/x")), "a file");
    EXPECT_EQ(ReadText(Path(fifoSide(round) + "/other.txt")), "other");
  }
}

// A source file swapped for a FIFO after the listing (when the copy opens
// the file before it) is named as no longer a regular file; nothing is
// copied or moved for it, and the FIFO is never opened.
TEST_F(TypeChangesTest, ASourceFileSwappedForAFifoIsNamedAsNoLongerARegularFile) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the copy's open of a file needs fanotify (root)");
  int round = 0;
  for (const QString mode : {"_SimpleCopy", "_Move"}) {
    SCOPED_TRACE(mode.toStdString());
    const QString root = QStringLiteral("swap-%1/").arg(round++);
    File(root + "src/a.txt", "a");
    File(root + "src/b.txt", "b");
    profiles_.clear();
    AddProfile("Swap", Path(root + "src"), Path(root + "dst"), mode);
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();
    const QByteArray b = Raw(root + "src/b.txt");
    const TGatedRun run = RunGated(
        Path(root + "src/a.txt"),
        [b] {
          EXPECT_EQ(::unlink(b.constData()), 0);
          EXPECT_EQ(::mkfifo(b.constData(), 0600), 0);
        },
        [this] { return RunProfiles({"Swap"}); });
    if (!run.Set)
      KV_SKIP_OR_FAIL(run.Why);

    ASSERT_TRUE(run.Passed);
    EXPECT_EQ(run.Status, 1);
    const QString log = RunLog();
    EXPECT_TRUE(log.contains("(<b>The source is no longer a regular file: a socket, pipe or "
                             "device file is in its place.</b>)"))
        << Problems(log);
    EXPECT_FALSE(log.contains("Error code #22")) << Problems(log);
    EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
    EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "a");
    EXPECT_FALSE(QFileInfo::exists(Path(root + "dst/b.txt")));
    struct stat st {};
    ASSERT_EQ(::lstat(b.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

} // namespace
