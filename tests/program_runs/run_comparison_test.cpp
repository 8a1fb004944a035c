// "Compare creation date", out of process, over runs with nothing changed: a
// copy is born when it is written (no call gives a file a birth time), so
// the side written last would look created later at every run. The first
// run copies, the second copies nothing in either direction (every file
// keeps its inode on both sides), and a third after edits copies only what
// was written later: a source edited in place with its last-write time kept
// keeps its edit.
#include "program_run.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace programrun;

class RunComparisonTest : public ProgramRunTest {
protected:
  void Written(const QString &Sub, time_t Seconds) {
    const struct timespec times[2] = {{Seconds, 0}, {Seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Raw(Sub).constData(), times, 0), 0) << Sub.toStdString();
  }
  ino_t Inode(const QString &Sub) const {
    struct stat st {};
    return ::lstat(Raw(Sub).constData(), &st) == 0 ? st.st_ino : 0;
  }
};

TEST_F(RunComparisonTest, ByCreationDateARunWithNothingChangedCopiesNothing) {
  constexpr time_t kFirst = 1735732800;
  constexpr int kFiles = 20;
  const QStringList modes = {"_SimpleCopy", "_ExactCopy", "_Synchronise"};
  const auto name = [](int I) { return QStringLiteral("f%1.txt").arg(I, 2, 10, QLatin1Char('0')); };
  for (const QString &mode : modes) {
    for (int i = 0; i < kFiles; ++i) {
      File(mode + "/src/" + name(i), "content " + QByteArray::number(i));
      Written(mode + "/src/" + name(i), kFirst + i);
    }
    AddRow(mode, Path(mode + "/src"), Path(mode + "/dst"), mode, 0,
           {"filecomparisonmode=fcFileCreationDate"});
  }
  ASSERT_TRUE(RunTable()) << Problems(RunLog());
  std::map<QString, ino_t> inodes;
  for (const QString &mode : modes)
    for (const char *side : {"/src/", "/dst/"})
      for (int i = 0; i < kFiles; ++i) {
        const QString sub = mode + side + name(i);
        ASSERT_EQ(ReadText(Path(sub)), "content " + QString::number(i)) << sub.toStdString();
        inodes[sub] = Inode(sub);
      }

  // Two runs with nothing changed: nothing is copied, in either direction.
  for (int quiet = 0; quiet < 2; ++quiet) {
    QDir(Settings() + "logs").removeRecursively();
    ASSERT_TRUE(RunTable()) << Problems(RunLog());
    const QString log = RunLog();
    for (const QString &mode : modes) {
      SCOPED_TRACE(mode.toStdString());
      EXPECT_FALSE(BlockOf(log, mode).contains("File copied")) << BlockOf(log, mode).toStdString();
    }
    for (const auto &[sub, inode] : inodes)
      EXPECT_EQ(Inode(sub), inode) << sub.toStdString() << " was written again";
  }

  // Edits: a source file written in place with its last-write time put
  // back (nothing tells it apart from its copy), one written later in the
  // source, one written later in the destination.
  for (const QString &mode : modes) {
    WriteRaw(Raw(mode + "/src/f00.txt"), "edited in place, time kept");
    Written(mode + "/src/f00.txt", kFirst);
    WriteRaw(Raw(mode + "/src/f01.txt"), "edited in the source");
    Written(mode + "/src/f01.txt", kFirst + 1000);
    WriteRaw(Raw(mode + "/dst/f02.txt"), "edited in the destination");
    Written(mode + "/dst/f02.txt", kFirst + 1000);
  }
  QDir(Settings() + "logs").removeRecursively();
  ASSERT_TRUE(RunTable()) << Problems(RunLog());
  for (const QString &mode : modes) {
    SCOPED_TRACE(mode.toStdString());
    EXPECT_EQ(ReadText(Path(mode + "/src/f00.txt")), "edited in place, time kept");
    EXPECT_EQ(ReadText(Path(mode + "/dst/f00.txt")), "content 0");
    EXPECT_EQ(ReadText(Path(mode + "/dst/f01.txt")), "edited in the source");
    EXPECT_EQ(ReadText(Path(mode + "/dst/f02.txt")), "edited in the destination");
    EXPECT_EQ(ReadText(Path(mode + "/src/f02.txt")),
              mode == "_Synchronise" ? "edited in the destination" : "content 2");
    // Only what was written later was copied.
    EXPECT_EQ(BlockOf(RunLog(), mode).count("File copied"), mode == "_Synchronise" ? 2 : 1)
        << BlockOf(RunLog(), mode).toStdString();
  }
}

} // namespace
