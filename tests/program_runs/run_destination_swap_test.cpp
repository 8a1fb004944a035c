// The destination of an archive run swapped for a link to an outside folder
// while the source is still being listed (the listing's open of a source
// folder is held until the swap is done), out of process: no archive is
// written through the link, neither the outside archive of the same name
// nor the real destination's old archive changes, and the run names the
// destination and ends with status 1. A folder that a first copy makes
// gets its name only once its files are complete; when someone made a
// folder of that name meanwhile, the copies go into it without replacing
// any file of theirs, and each copy that could not go is named (status 1);
// when an entry that is no folder took the name, or the destination was
// moved away meanwhile, the folder is named once. A file planned onto no
// file never replaces one someone saved there after the listing.
#include "open_gate.h"
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>

#include <functional>

#include <unistd.h>

namespace {

using namespace programrun;

class RunDestinationSwapTest : public ProgramRunTest {};

// A run made while the first read of the file Path (the copy's: a
// read-ahead only opens) is held for Step.
TGatedRun RunGatedRead(const QString &Path, std::function<void()> Step,
                       const std::function<int()> &Run) {
  return RunGated(Path, std::move(Step), Run, true, 1);
}

QStringList Entries(const QString &Folder) {
  return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

TEST_F(RunDestinationSwapTest, ADestinationSwappedWhileTheSourceIsListedIsNeverWrittenThrough) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the listing's open of a folder needs fanotify (root)");
  const struct {
    const char *Mode;
    QStringList Extra;
  } cases[] = {
      {"_Compress", {}},
      // With archive versions the exact mode lists no destination either.
      {"_ExactCompress", {"archivekeeparchives=2"}},
      {"_ExactCompress", {}},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Mode, c.Extra.join(' ')).toStdString());
    const QString root = QStringLiteral("round-%1/").arg(round++);
    File(root + "src/sub/a.txt", "a");
    File(root + "src/b.txt", "b");
    File(root + "dst/src.7z", "the destination's old archive");
    File(root + "outside/src.7z", "an archive outside");
    profiles_.clear();
    AddProfile("Swap", Path(root + "src"), Path(root + "dst"), c.Mode,
               QStringList{"archivetype=7z"} + c.Extra);
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    const QByteArray destination = Raw(root + "dst");
    const QByteArray outside = Raw(root + "outside");
    const TGatedRun run = RunGated(
        Path(root + "src/sub"),
        [destination, outside] {
          EXPECT_EQ(::rename(destination.constData(), (destination + "-moved").constData()), 0);
          EXPECT_EQ(::symlink(outside.constData(), destination.constData()), 0);
        },
        [this] { return RunProfiles({"Swap"}); });
    if (!run.Set)
      KV_SKIP_OR_FAIL(run.Why);

    ASSERT_TRUE(run.Passed);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(ReadText(Path(root + "outside/src.7z")), "an archive outside");
    EXPECT_EQ(QDir(Path(root + "outside"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"src.7z"});
    EXPECT_EQ(ReadText(Path(root + "dst-moved/src.7z")), "the destination's old archive");
    EXPECT_EQ(QDir(Path(root + "dst-moved"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"src.7z"});
    const QString log = RunLog();
    EXPECT_TRUE(log.contains("Directory replaced while the profile ran; nothing more is done in "
                             "it: " +
                             Path(root + "dst")))
        << Problems(log);
    EXPECT_GE(LastSummary(log).Errors, 1) << Problems(log);
  }
}

// The first copy of a new folder is held at its second file (its read: the
// read-ahead of the next files only opens them) while a folder of that
// name, with a file of the first copy's name, is made in the destination: their files stay as they
// are, the run's other copies are added to their folder, and the copy that could not go is named.
TEST_F(RunDestinationSwapTest, AFolderMadeByOthersWhileACopyFillsItKeepsTheirFiles) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the copy's open of a file needs fanotify (root)");
  File("src/new/a.txt", "a");
  File("src/new/b.txt", "b");
  File("src/new/c.txt", "c");
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  AddProfile("Taken", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  const QString theirs = Path("dst/new");
  const TGatedRun run = RunGatedRead(
      Path("src/new/b.txt"),
      [theirs] {
        EXPECT_TRUE(QDir().mkpath(theirs));
        EXPECT_TRUE(WriteBytes(theirs + "/a.txt", "theirs"));
        EXPECT_TRUE(WriteBytes(theirs + "/mine.txt", "mine"));
      },
      [this] { return RunProfiles({"Taken"}); });
  if (!run.Set)
    KV_SKIP_OR_FAIL(run.Why);
  ASSERT_TRUE(run.Passed);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(QDir(Path("dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"new"});
  EXPECT_EQ(QDir(theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"a.txt", "b.txt", "c.txt", "mine.txt"}));
  EXPECT_EQ(ReadText(theirs + "/a.txt"), "theirs");
  EXPECT_EQ(ReadText(theirs + "/mine.txt"), "mine");
  EXPECT_EQ(ReadText(theirs + "/b.txt"), "b");
  EXPECT_EQ(ReadText(theirs + "/c.txt"), "c");
  const QString log = RunLog();
  const QStringList named = log.split("\r\n").filter("Could not copy file");
  ASSERT_EQ(named.size(), 1) << Problems(log);
  EXPECT_TRUE(named[0].contains(theirs + "/a.txt")) << Problems(log);
  EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
}

// One worker copies a large file while someone saves ten files into the
// destination folder the listing found empty, newer than the source's: the
// copies planned onto no file keep theirs, each named, and the run ends
// with status 1.
TEST_F(RunDestinationSwapTest, AFileSavedInTheDestinationAfterTheListingIsKept) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the copy's open of a file needs fanotify (root)");
  File("src/a-big.bin", QByteArray(4 << 20, 'b'));
  QStringList names;
  for (int i = 40; i < 50; ++i) {
    names << QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0'));
    File("src/sub/" + names.back(), "the source's older one");
  }
  ASSERT_TRUE(QDir().mkpath(Path("dst/sub")));
  AddProfile("Saved", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  const QString sub = Path("dst/sub/");
  const TGatedRun run = RunGated(
      Path("src/a-big.bin"),
      [sub, names] {
        for (const QString &name : names)
          EXPECT_TRUE(WriteBytes(sub + name, "theirs"));
      },
      [this] { return RunProfiles({"Saved"}); });
  if (!run.Set)
    KV_SKIP_OR_FAIL(run.Why);
  ASSERT_TRUE(run.Passed);
  EXPECT_EQ(run.Status, 1);
  for (const QString &name : names)
    EXPECT_EQ(ReadText(sub + name), "theirs") << name.toStdString();
  EXPECT_EQ(ReadText(Path("dst/a-big.bin")).size(), 4 << 20);
  EXPECT_EQ(Entries(Path("dst/sub")), names);
  const QString log = RunLog();
  const QStringList named =
      log.split("\r\n").filter("Someone else made an entry of this name while the profile ran; "
                               "it was kept");
  EXPECT_EQ(named.size(), names.size()) << Problems(log);
  for (const QString &line : named)
    EXPECT_TRUE(line.contains("Could not copy file")) << line.toStdString();
  EXPECT_EQ(LastSummary(log).Errors, names.size()) << Problems(log);
}

// A new folder's first copy, staged, is held at its second file while
// someone puts a file, or a link to where the destination went, in the way:
// the folder is named once (not each of its files), nothing of the run is
// left in the destination, and what they made stays.
TEST_F(RunDestinationSwapTest, AStagedFolderThatCannotBePlacedIsNamedOnce) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the copy's read of a file needs fanotify (root)");
  enum class Change { FileAtName, RootMovedAndLinked };
  const struct {
    const char *Name;
    Change What;
  } cases[] = {
      {"a file took the folder's name", Change::FileAtName},
      {"the destination moved away, a link to it in its place", Change::RootMovedAndLinked},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("round-%1/").arg(round++);
    File(root + "src/new/a.txt", "a");
    File(root + "src/new/b.txt", "b");
    File(root + "src/new/c.txt", "c");
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    profiles_.clear();
    AddProfile("Placed", Path(root + "src"), Path(root + "dst"), "_SimpleCopy");
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();
    const QByteArray dst = Raw(root + "dst");
    const TGatedRun run = RunGatedRead(
        Path(root + "src/new/b.txt"),
        [&c, dst] {
          if (c.What == Change::FileAtName) {
            EXPECT_TRUE(WriteBytes(QFile::decodeName(dst + "/new"), "theirs"));
          } else {
            EXPECT_EQ(::rename(dst.constData(), (dst + "-moved").constData()), 0);
            EXPECT_EQ(::symlink((dst + "-moved").constData(), dst.constData()), 0);
          }
        },
        [this] { return RunProfiles({"Placed"}); });
    if (!run.Set)
      KV_SKIP_OR_FAIL(run.Why);
    ASSERT_TRUE(run.Passed);
    EXPECT_EQ(run.Status, 1);
    const QString log = RunLog();
    EXPECT_FALSE(log.contains("File exists")) << Problems(log);
    EXPECT_FALSE(log.contains("Could not copy file")) << Problems(log);
    EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
    if (c.What == Change::FileAtName) {
      EXPECT_EQ(Entries(Path(root + "dst")), QStringList{"new"});
      EXPECT_EQ(ReadText(Path(root + "dst/new")), "theirs");
      EXPECT_TRUE(log.contains("Could not create directory: " + Path(root + "dst/new") +
                               " (<b>Someone else made an entry of this name while the profile "
                               "ran; it was kept.</b>)"))
          << Problems(log);
    } else {
      EXPECT_EQ(Entries(Path(root + "dst-moved")), QStringList());
      EXPECT_TRUE(log.contains("Directory replaced while the profile ran; nothing more is done in "
                               "it: " +
                               Path(root + "dst")))
          << Problems(log);
    }
  }
}

} // namespace
