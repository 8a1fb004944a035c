// What someone who may write into a backed-up folder, or into the disk the
// backups go to, can do to a run of the built program, out of process on
// real trees: each run must end, report what it could not do and never
// lose or replace data it was not asked to.
#include "program_run.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

// A run that could wait forever is given two minutes, not ten.
class RunHostileTest : public ProgramRunTest {
protected:
  RunHostileTest() : ProgramRunTest(120) {}

  QByteArray LinkText(const QString &Sub) const {
    QByteArray text(4096, '\0');
    const ssize_t n = ::readlink(Raw(Sub).constData(), text.data(), size_t(text.size()));
    return n < 0 ? QByteArray() : text.left(static_cast<int>(n));
  }
  void Link(const QByteArray &Text, const QString &Sub) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(Sub)).path()));
    ASSERT_EQ(::symlink(Text.constData(), Raw(Sub).constData()), 0) << Sub.toStdString();
  }
};

// Both trees hold links of one name that lead to a FIFO outside (the
// destination's copied from the source by an earlier run), beside links to
// a file, equal and changed. A comparison of bytes compares what a run
// copies, the links' texts, and never opens what a link leads to: opening
// the FIFO would wait for a writer for ever.
TEST_F(RunHostileTest, AByteComparisonNeverOpensWhatALinkLeadsTo) {
  File("outside/file.txt", "outside");
  File("outside/other.txt", "other");
  ASSERT_EQ(::mkfifo(Raw("outside/pipe").constData(), 0600), 0);
  for (const QString mode : {"fcBinary", "fcHash"}) {
    SCOPED_TRACE(mode.toStdString());
    const QString root = mode + "/";
    for (const QString side : {"src/", "dst/"}) {
      Link(Raw("outside/pipe"), root + side + "pipe");
      Link(Raw("outside/file.txt"), root + side + "same");
    }
    Link(Raw("outside/other.txt"), root + "src/changed");
    Link(Raw("outside/file.txt"), root + "dst/changed");
    File(root + "src/a.txt", "new");
    File(root + "dst/a.txt", "old");
    profiles_.clear();
    AddProfile("Bytes", Path(root + "src"), Path(root + "dst"), "_SimpleCopy",
               {"filecomparisonmode=" + mode});
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    ASSERT_EQ(RunProfiles({"Bytes"}), 0);

    const QString log = RunLog();
    EXPECT_EQ(LastSummary(log).Errors, 0) << Problems(log);
    EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "new");
    EXPECT_EQ(LinkText(root + "dst/changed"), Raw("outside/other.txt"));
    EXPECT_EQ(LinkText(root + "dst/pipe"), Raw("outside/pipe"));
    EXPECT_EQ(log.count("File copied: "), 2) << log.toStdString();
    EXPECT_FALSE(log.contains(Path(root + "src/same"))) << log.toStdString();
    EXPECT_FALSE(log.contains(Path(root + "src/pipe"))) << log.toStdString();
  }
}

} // namespace
