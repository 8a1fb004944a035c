// The built program on a real tree: a copy of the machine's own
// documentation and C++ header folders (a few thousand files, links among
// them) plus a folder of hostile entries (names with a byte-order mark,
// line breaks, invalid UTF-8 and 255 bytes; links inside, outside and
// dangling; a FIFO; empty folders; hard links), run by the program in each
// copy mode, a profile and a tree for each mode and several modes in one
// start. Judged by rsync's checksum comparison (no difference may remain)
// and by the run log (no error, no false verification note, a readable
// block).
#include "engine/run_log.h"
#include "program_run.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

// Folders every Debian machine that builds the program has.
const QStringList kSystemFolders = {QStringLiteral("/usr/share/doc"),
                                    QStringLiteral("/usr/include/c++")};

class EndToEndTest : public ProgramRunTest {
protected:
  // The tree of the runs at Sub: the system's folders in "system", the
  // hostile entries in "hostile".
  void MakeSource(const QString &Sub) {
    ASSERT_TRUE(QDir().mkpath(Path(Sub + "/system")));
    for (const QString &folder : kSystemFolders)
      if (QFileInfo(folder).isDir()) {
        ASSERT_EQ(Tool("/bin/cp", {"-a", folder, Path(Sub + "/system/")}), 0);
      }
    MakeHostileEntries(Raw(Sub + "/hostile"));
  }

  void MakeHostileEntries(const QByteArray &Root) {
    ASSERT_EQ(::mkdir(Root.constData(), 0755), 0);
    const auto file = [&](const QByteArray &Name, const QByteArray &Text) {
      const QByteArray path = Root + '/' + Name;
      const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ASSERT_GE(fd, 0) << path.toStdString();
      ASSERT_EQ(::write(fd, Text.constData(), size_t(Text.size())), Text.size());
      ::close(fd);
    };
    file("\xEF\xBB\xBF"
         "starts with a byte-order mark.txt",
         "bom");
    file("line\nbreak.txt", "lf");
    file("carriage\rreturn.txt", "cr");
    file("not utf-8 \xFF\xFE.txt", "latin");
    file(QByteArray(251, 'n') + ".txt", "long name");
    file("<!-- END LOG 20250101 \"x\" #1 -->.txt", "marker");
    file("a & b <c> \"d\".txt", "markup");
    file("read-only.txt", "ro");
    ASSERT_EQ(::chmod((Root + "/read-only.txt").constData(), 0444), 0);
    ASSERT_EQ(::mkdir((Root + "/dir").constData(), 0755), 0);
    file("dir/inside.txt", "inside");
    ASSERT_EQ(::link((Root + "/dir/inside.txt").constData(), (Root + "/hard link.txt").constData()),
              0);
    ASSERT_EQ(::mkdir((Root + "/empty").constData(), 0755), 0);
    ASSERT_EQ(::mkdir((Root + "/nested").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((Root + "/nested/empty too").constData(), 0755), 0);
    ASSERT_TRUE(WriteBytes(Path("outside/target.txt"), "outside"));
    const auto link = [&](const QByteArray &Target, const QByteArray &Name) {
      ASSERT_EQ(::symlink(Target.constData(), (Root + '/' + Name).constData()), 0);
    };
    link("dir/inside.txt", "link to a file inside");
    link("dir", "link to a folder inside");
    link("zz-not-copied-yet.txt", "a link to a file copied later");
    file("zz-not-copied-yet.txt", "later");
    link(Raw("outside/target.txt"), "link outside");
    link(Raw("outside"), "link to a folder outside");
    link("nowhere", "dangling link");
    ASSERT_EQ(::mkfifo((Root + "/fifo").constData(), 0644), 0);
  }

  // rsync's itemised differences of a checksum dry run ("" when none).
  std::string Differences(const QString &From, const QString &To) {
    // The FIFO is left out on purpose (the run says so with a note).
    return TreeDifferences(From, To, {"--exclude=/hostile/fifo"});
  }

  // The whole run log: every line of the file belongs to a block.
  static void ExpectWellFormedLog(const QString &Log) {
    EXPECT_EQ(Log.count("<!-- START LOG"), Log.count("<!-- END LOG"));
    for (const QString &line : Log.split(QStringLiteral("\r\n")))
      if (!line.isEmpty() && !line.startsWith(QLatin1Char('<')))
        ADD_FAILURE() << "a line outside the markup: " << line.toStdString();
  }

  // The block of the profile Name: no error, no false verification note.
  // NamesLogged: the hostile names were copied in this run, so their lines
  // are in the block; a name's line break is written as an entity and comes
  // back in the plain text.
  static void ExpectCleanBlock(const QString &Log, const QString &Name, bool NamesLogged) {
    const QString block = BlockOf(Log, Name);
    ASSERT_FALSE(block.isEmpty()) << Problems(Log);
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
    EXPECT_FALSE(block.contains("Source file hash not matching")) << Problems(block);
    if (NamesLogged) {
      EXPECT_TRUE(block.contains("line&#10;break.txt")) << Problems(block);
      EXPECT_TRUE(TLogFunctions::LogToPlainText(block).contains("line\nbreak.txt"));
    }
  }

  // Each of Modes is a profile with a tree of its own, all run in one
  // start: no mode leaves a difference.
  void ExpectNoDifferenceInEachMode(const QStringList &Modes) {
    const auto moves = [](const QString &Mode) { return Mode == "_Move" || Mode == "_ExactMove"; };
    for (const QString &mode : Modes) {
      MakeSource(mode + "/src");
      // What the source held before the run, for the modes that empty it.
      if (moves(mode)) {
        ASSERT_EQ(Tool("/bin/cp", {"-a", Path(mode + "/src"), Path(mode + "/expected")}), 0);
      }
      AddRow(mode, Path(mode + "/src"), Path(mode + "/dst"), mode, 0);
    }
    ASSERT_TRUE(RunTable());
    const QString log = RunLog();
    ExpectWellFormedLog(log);
    const QString longName = QString(251, 'n') + ".txt";
    for (const QString &mode : Modes) {
      SCOPED_TRACE(mode.toStdString());
      ExpectCleanBlock(log, mode, true);
      // The move modes leave the source empty of files: the destination is
      // judged against the tree as it was. A source name of 255 bytes goes to
      // the trash under a shorter name (a ".trashinfo" beside it must fit),
      // whose record keeps the whole name.
      if (moves(mode)) {
        const QString source = Path(mode + "/src/hostile/") + longName;
        EXPECT_FALSE(QFile::exists(source));
        bool recorded = false;
        for (const QString &name : Trashed())
          if (name.startsWith(QString(200, 'n')) &&
              ReadText(Path("data/Trash/info/") + name + ".trashinfo").contains("Path=" + source))
            recorded = true;
        EXPECT_TRUE(recorded) << Trashed().join(' ').toStdString();
      }
      EXPECT_EQ(Differences(Path(mode + (moves(mode) ? "/expected" : "/src")), Path(mode + "/dst")),
                "");
      if (mode == "_Synchronise") {
        EXPECT_EQ(Differences(Path(mode + "/dst"), Path(mode + "/src")), "");
      }
    }
  }
};

// The modes that leave the source as it was, in one start.
TEST_F(EndToEndTest, TheCopyingModesLeaveNoDifference) {
  ExpectNoDifferenceInEachMode({"_SimpleCopy", "_ExactCopy", "_Mirroring"});
}

// The modes that change the source, in one start (kept apart from the
// others so that neither test comes near the time limit of one test).
TEST_F(EndToEndTest, TheMovingAndSynchronisingModesLeaveNoDifference) {
  ExpectNoDifferenceInEachMode({"_Move", "_ExactMove", "_Synchronise"});
}

// A second run of an exact copy after changes on both sides: the
// destination becomes the source again. Both exact modes run in one start
// each time.
TEST_F(EndToEndTest, ASecondExactRunFollowsTheChangesOfBothSides) {
  const QStringList modes = {"_ExactCopy", "_Mirroring"};
  for (const QString &mode : modes) {
    MakeSource(mode + "/src");
    AddRow(mode, Path(mode + "/src"), Path(mode + "/dst"), mode, 0);
  }
  ASSERT_TRUE(RunTable());
  for (const QString &mode : modes) {
    ASSERT_TRUE(WriteBytes(Path(mode + "/src/hostile/new.txt"), "new"));
    ASSERT_TRUE(WriteBytes(Path(mode + "/src/hostile/dir/inside.txt"), "changed, and longer"));
    ASSERT_TRUE(QFile::remove(Path(mode + "/src/hostile/zz-not-copied-yet.txt")));
    ASSERT_TRUE(WriteBytes(Path(mode + "/dst/hostile/extra.txt"), "only in the destination"));
    ASSERT_TRUE(QDir().mkpath(Path(mode + "/dst/extra folder/inner")));
  }
  QDir(Settings() + "logs").removeRecursively();
  WriteSettings("[settings]\r\nmovefilestobin=0\r\n");
  ASSERT_TRUE(RunTable());
  const QString log = RunLog();
  ExpectWellFormedLog(log);
  for (const QString &mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    ExpectCleanBlock(log, mode, false);
    EXPECT_EQ(Differences(Path(mode + "/src"), Path(mode + "/dst")), "");
  }
}

} // namespace
