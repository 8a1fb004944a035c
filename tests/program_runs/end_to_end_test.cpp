// The built program on a real tree: a copy of the machine's own
// documentation and C++ header folders (a few thousand files, links among
// them) plus a
// folder of hostile entries (names with a byte-order mark, line breaks,
// invalid UTF-8 and 255 bytes; links inside, outside and dangling; a FIFO;
// empty folders; hard links), run through `kovra -runprofile` in each copy
// mode. Judged by rsync's checksum comparison (no difference may remain) and
// by the run log (no error, no false verification note, a readable block).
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

class EndToEndTest : public ProgramRunTest, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override {
    ProgramRunTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(Path("src/system")));
    for (const QString &folder : kSystemFolders)
      if (QFileInfo(folder).isDir()) {
        ASSERT_EQ(Tool("/bin/cp", {"-a", folder, Path("src/system/")}), 0);
      }
    MakeHostileEntries(Raw("src/hostile"));
    // What the source held before the run, for the modes that empty it.
    ASSERT_EQ(Tool("/bin/cp", {"-a", Path("src"), Path("expected")}), 0);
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

  // Errors: the errors the run may have. NamesLogged: the hostile names were
  // copied in this run, so their lines are in the log.
  void ExpectCleanLog(int Errors, bool NamesLogged) {
    const QString log = RunLog();
    const TSummary summary = LastSummary(log);
    EXPECT_EQ(summary.Errors, Errors) << Problems(log);
    EXPECT_FALSE(log.contains("Source file hash not matching")) << Problems(log);
    // Every line of the file belongs to the block; a name's line break is
    // written as an entity and comes back in the plain text.
    EXPECT_EQ(log.count("<!-- START LOG"), log.count("<!-- END LOG"));
    if (NamesLogged) {
      EXPECT_TRUE(log.contains("line&#10;break.txt")) << Problems(log);
      EXPECT_TRUE(TLogFunctions::LogToPlainText(log).contains("line\nbreak.txt"));
    }
    for (const QString &line : log.split(QStringLiteral("\r\n")))
      if (!line.isEmpty() && !line.startsWith(QLatin1Char('<')))
        ADD_FAILURE() << "a line outside the markup: " << line.toStdString();
  }
};

TEST_P(EndToEndTest, ACopyModeLeavesNoDifference) {
  const QString mode = QString::fromLatin1(GetParam());
  AddProfile("Tree", Path("src"), Path("dst"), mode);
  WriteProfiles();
  // The move modes leave the source empty of files: the destination is
  // judged against the tree as it was. A source name of 255 bytes goes to
  // the trash under a shorter name (a ".trashinfo" beside it must fit),
  // whose record keeps the whole name.
  const bool moves = mode == "_Move" || mode == "_ExactMove";
  ASSERT_EQ(RunProfiles({"Tree"}), 0);
  ExpectCleanLog(0, true);
  if (moves) {
    const QString longName = QString(251, 'n') + ".txt";
    EXPECT_FALSE(QFile::exists(Path("src/hostile/") + longName));
    bool recorded = false;
    for (const QString &name : Trashed())
      if (name.startsWith(QString(200, 'n')) &&
          ReadText(Path("data/Trash/info/") + name + ".trashinfo")
              .contains("Path=" + Path("src/hostile/") + longName))
        recorded = true;
    EXPECT_TRUE(recorded) << Trashed().join(' ').toStdString();
  }
  EXPECT_EQ(Differences(moves ? Path("expected") : Path("src"), Path("dst")), "");
  if (mode == "_Synchronise") {
    EXPECT_EQ(Differences(Path("dst"), Path("src")), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EachCopyMode, EndToEndTest,
                         ::testing::Values("_SimpleCopy", "_ExactCopy", "_Mirroring", "_Move",
                                           "_ExactMove", "_Synchronise"));

// A second run of an exact copy after changes on both sides: the
// destination becomes the source again.
class SecondExactRunTest : public EndToEndTest {};

TEST_P(SecondExactRunTest, FollowsTheChangesOfBothSides) {
  const QString mode = QString::fromLatin1(GetParam());
  AddProfile("Tree", Path("src"), Path("dst"), mode);
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Tree"}), 0);
  ASSERT_TRUE(WriteBytes(Path("src/hostile/new.txt"), "new"));
  ASSERT_TRUE(WriteBytes(Path("src/hostile/dir/inside.txt"), "changed, and longer"));
  ASSERT_TRUE(QFile::remove(Path("src/hostile/zz-not-copied-yet.txt")));
  ASSERT_TRUE(WriteBytes(Path("dst/hostile/extra.txt"), "only in the destination"));
  ASSERT_TRUE(QDir().mkpath(Path("dst/extra folder/inner")));
  QDir(Settings() + "logs").removeRecursively();
  WriteSettings("[settings]\r\nmovefilestobin=0\r\n");
  ASSERT_EQ(RunProfiles({"Tree"}), 0);
  ExpectCleanLog(0, false);
  EXPECT_EQ(Differences(Path("src"), Path("dst")), "");
}

INSTANTIATE_TEST_SUITE_P(ExactModes, SecondExactRunTest,
                         ::testing::Values("_ExactCopy", "_Mirroring"));

} // namespace
