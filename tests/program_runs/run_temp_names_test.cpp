// The user's entries that merely look like the run's temporary names, out
// of process: a file named like a copy's temporary file in the source and
// in the destination, and a folder named like a staged folder (with files)
// in the destination, go through two runs of each copy mode as any other
// entry does: each is still there with its content afterwards, copied where
// the mode copies, or named in the log where the mode moves or deletes it.
// Nothing is taken for a killed run's leftover, which only a name the
// profile's own record holds is.
#include "program_run.h"

#include <QFile>

#include <sys/stat.h>
#include <utime.h>

namespace {

using namespace programrun;

class RunTempNamesTest : public ProgramRunTest {};

const QString kSourceTemp = QStringLiteral(".kvcopy-abcdefghij.tmp");
const QString kDestTemp = QStringLiteral(".kvcopy-klmnopqrst.tmp");
const QString kDestStaged = QStringLiteral(".kvcopy-uvwxyz0123.dir");

TEST_F(RunTempNamesTest, EntriesShapedLikeTheRunsTemporaryNamesAreTheUsers) {
  struct TExpect {
    QString Sub; // below the round's folder
    QByteArray Content;
  };
  const struct {
    const char *Mode;
    std::vector<TExpect> There; // present with this content after both runs
    QStringList Named;          // named in the log (moved or deleted by the mode)
  } cases[] = {
      {"_SimpleCopy",
       {{"src/" + kSourceTemp, "source temp"},
        {"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"}},
       {}},
      {"_Synchronise",
       {{"src/" + kSourceTemp, "source temp"},
        {"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"src/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"},
        {"src/" + kDestStaged + "/x.txt", "x"},
        {"src/" + kDestStaged + "/y.txt", "y"}},
       {}},
      {"_Move",
       {{"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"}},
       {"src/" + kSourceTemp}},
      {"_Mirroring",
       {{"src/" + kSourceTemp, "source temp"}, {"dst/" + kSourceTemp, "source temp"}},
       {"dst/" + kDestTemp, "dst/" + kDestStaged + "/x.txt", "dst/" + kDestStaged + "/y.txt"}},
  };
  // Every mode is a profile with trees of its own; both runs of every
  // mode go in one start each.
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Mode) + "/";
    File(root + "src/a.txt", "a1");
    File(root + "src/" + kSourceTemp, "source temp");
    File(root + "dst/" + kDestTemp, "destination temp");
    File(root + "dst/" + kDestStaged + "/x.txt", "x");
    File(root + "dst/" + kDestStaged + "/y.txt", "y");
    AddRow(c.Mode, Path(root + "src"), Path(root + "dst"), c.Mode, 0);
  }
  EXPECT_TRUE(RunTable()) << Problems(RunLog());
  // The second run writes into both roots again: a changed source file,
  // a new destination file (copied back by synchronise).
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Mode) + "/";
    File(root + "src/a.txt", "a2");
    const QByteArray changed = Raw(root + "src/a.txt");
    const struct utimbuf later { ::time(nullptr) + 60, ::time(nullptr) + 60 };
    ASSERT_EQ(::utime(changed.constData(), &later), 0);
    File(root + "dst/b.txt", "b");
  }
  EXPECT_TRUE(RunTable()) << Problems(RunLog());

  const QString log = RunLog();
  EXPECT_FALSE(log.contains("interrupted run")) << Problems(log);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Mode);
    const QString root = QString::fromLatin1(c.Mode) + "/";
    for (const TExpect &e : c.There)
      EXPECT_EQ(ReadText(Path(root + e.Sub)).toUtf8(), e.Content) << e.Sub.toStdString();
    for (const QString &sub : c.Named)
      EXPECT_TRUE(log.contains(Path(root + sub))) << sub.toStdString() << "\n" << Problems(log);
  }
}

} // namespace
