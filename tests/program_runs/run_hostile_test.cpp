// What someone who may write into a backed-up folder, or into the disk the
// backups go to, can do to a run of the built program, out of process on
// real trees: each run must end, report what it could not do and never
// lose or replace data it was not asked to.
#include "program_run.h"
#include "support/seven_zip_tool.h"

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
// a file, equal and changed, and the destination holds a FIFO under the
// name of a source file. A comparison of bytes compares what a run copies,
// the links' texts, and never opens what a link leads to or a FIFO:
// opening one would wait for a writer for ever.
TEST_F(RunHostileTest, AByteComparisonNeverOpensWhatALinkLeadsTo) {
  File("outside/file.txt", "outside");
  File("outside/other.txt", "other");
  ASSERT_EQ(::mkfifo(Raw("outside/pipe").constData(), 0600), 0);
  const QStringList modes = {"fcBinary", "fcHash"};
  // Both comparisons are profiles with trees of their own, run in one start.
  for (const QString &mode : modes) {
    const QString root = mode + "/";
    for (const QString side : {"src/", "dst/"}) {
      Link(Raw("outside/pipe"), root + side + "pipe");
      Link(Raw("outside/file.txt"), root + side + "same");
    }
    Link(Raw("outside/other.txt"), root + "src/changed");
    Link(Raw("outside/file.txt"), root + "dst/changed");
    File(root + "src/a.txt", "new");
    File(root + "dst/a.txt", "old");
    File(root + "src/queue", "queued");
    ASSERT_EQ(::mkfifo(Raw(root + "dst/queue").constData(), 0600), 0);
    AddRow("Bytes " + mode, Path(root + "src"), Path(root + "dst"), "_SimpleCopy", 0,
           {"filecomparisonmode=" + mode});
  }

  ASSERT_TRUE(RunTable());

  const QString log = RunLog();
  for (const QString &mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    const QString root = mode + "/";
    const QString block = BlockOf(log, "Bytes " + mode);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
    EXPECT_EQ(ReadText(Path(root + "dst/a.txt")), "new");
    EXPECT_EQ(LinkText(root + "dst/changed"), Raw("outside/other.txt"));
    EXPECT_EQ(LinkText(root + "dst/pipe"), Raw("outside/pipe"));
    EXPECT_EQ(ReadText(Path(root + "dst/queue")), "queued");
    EXPECT_EQ(block.count("File copied: "), 3) << block.toStdString();
    EXPECT_FALSE(log.contains(Path(root + "src/same"))) << log.toStdString();
    EXPECT_FALSE(log.contains(Path(root + "src/pipe"))) << log.toStdString();
  }
}

// Anyone may name a file of the source: with one archive per file the
// archive's name is the file's name and the archive's extension. A name
// that just fits (255 bytes) has no room for the ".tmp" of the save's
// temporary name; the archive is made all the same, under another
// temporary name, and nothing but the archives is left.
TEST_F(RunHostileTest, AnArchiveWhoseNameJustFitsIsMadeThoughItsTemporaryNameWouldNot) {
  const struct {
    const char *Type;
    int Length;
  } cases[] = {{"7z", 252}, {"zip", 251}};
  // Both types are profiles with trees of their own, run in one start.
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Type) + "/";
    const QString name = QString(c.Length, QLatin1Char('n'));
    ASSERT_EQ(QFile::encodeName(name + "." + c.Type).size(), 255);
    File(root + "src/" + name, "a long name");
    File(root + "src/short.txt", "short");
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    AddRow(QStringLiteral("Individual %1").arg(QLatin1String(c.Type)), Path(root + "src"),
           Path(root + "dst"), "_Compress", 0,
           {QStringLiteral("archivetype=%1").arg(QLatin1String(c.Type)),
            "compressfilemode=cfmIndividial"});
  }

  ASSERT_TRUE(RunTable());

  const QString log = RunLog();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Type);
    const QString root = QString::fromLatin1(c.Type) + "/";
    const QString archive = QString(c.Length, QLatin1Char('n')) + "." + c.Type;
    const QString block = BlockOf(log, QStringLiteral("Individual %1").arg(QLatin1String(c.Type)));
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
    QStringList expected{archive, "short.txt." + QString::fromLatin1(c.Type)};
    expected.sort();
    EXPECT_EQ(QDir(Path(root + "dst"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              expected);
    EXPECT_EQ(testsupport::SevenZip({"t", Path(root + "dst/" + archive)}), 0);
  }
}

} // namespace
