// The destination of an archive run swapped for a link to an outside folder
// while the source is still being listed (the listing's open of a source
// folder is held until the swap is done), out of process: no archive is
// written through the link, neither the outside archive of the same name
// nor the real destination's old archive changes, and the run names the
// destination and ends with status 1. A folder that a first copy makes
// gets its name only once its files are complete; when someone made a
// folder of that name meanwhile, the copies go into it without replacing
// any file of theirs, and each copy that could not go is named (status 1).
#include "open_gate.h"
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>

#include <unistd.h>

namespace {

using namespace programrun;

class RunDestinationSwapTest : public ProgramRunTest {};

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

// The first copy of a new folder is held at its second file while a folder
// of that name, with a file of the first copy's name, is made in the
// destination: their files stay as they are, the run's other copies are
// added to their folder, and the copy that could not go is named.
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
  const TGatedRun run = RunGated(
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

} // namespace
