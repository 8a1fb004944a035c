// Backup-folder rotation: first gap wins, full sets rotate, a count of 0
// never deletes, and a "1. Rizero" that cannot be deleted moves nothing. A
// rotation is taken back from wherever a run left it, unless the folder it
// made holds a version of something no longer in place.
#include "engine_fixture.h"

#include "support/privileged.h"
#include "support/unprivileged.h"

#include "engine/run_folders.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Mark(const QString &Folder) {
  QFile f(Folder + "/mark");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST_F(EngineTest, RotationUsesTheFirstGapAndRotatesAFullSet) {
  const QString base = tree_.folder("b") + "/";
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "1. Rizero");
  EXPECT_FALSE(QDir(base + "1. Rizero").exists());
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, true), base + "1. Rizero");
  EXPECT_TRUE(QDir(base + "1. Rizero").exists());

  tree_.file("b/3. Rizero/mark", "three");
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "2. Rizero");
  EXPECT_EQ(Mark(base + "3. Rizero"), "three"); // nothing moved

  tree_.file("b/1. Rizero/mark", "one");
  tree_.file("b/2. Rizero/mark", "two");
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, true), base + "3. Rizero");
  EXPECT_EQ(Mark(base + "1. Rizero"), "two");
  EXPECT_EQ(Mark(base + "2. Rizero"), "three");
  EXPECT_TRUE(QDir(base + "3. Rizero").isEmpty());
}

TEST_F(EngineTest, RotationWithOneFolderReplacesItAndWithZeroDoesNothing) {
  const QString base = tree_.folder("b") + "/";
  tree_.file("b/1. Rizero/mark", "one");
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 0, true), QString());
  EXPECT_EQ(Mark(base + "1. Rizero"), "one");
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 1, false), base + "1. Rizero");
  EXPECT_FALSE(QDir(base + "1. Rizero").exists());
}

TEST_F(EngineTest, RotationFailsAndMovesNothingWhenTheOldestCannotBeDeleted) {
  const QString base = tree_.folder("b") + "/";
  tree_.file("b/1. Rizero/locked/keep", "one");
  tree_.file("b/2. Rizero/mark", "two");
  const QByteArray locked = QFile::encodeName(base + "1. Rizero/locked");
  // The test's tree must be reachable by the unprivileged user.
  for (const QString &p : {tree_.root(), base, base + "1. Rizero", base + "2. Rizero"})
    ::chmod(QFile::encodeName(p).constData(), 0777);
  ::chmod(locked.constData(), 0555);

  const int result = testsupport::RunUnprivileged([&] {
    const QString r = TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 2, false);
    if (!r.isEmpty())
      return 1;
    return Mark(base + "2. Rizero") == "two" ? 0 : 2;
  });
  ::chmod(locked.constData(), 0755);
  if (result < 0) {
    KV_SKIP_OR_FAIL("could not drop to the unprivileged user");
  }
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(QFile::exists(base + "1. Rizero/locked/keep"));
}

namespace {

// A set of three kept versions ("v1" oldest) below b/, and the rotation
// that retired v1 to a hidden name, as a run left it at some point: Slots
// names what each "N. Rizero" holds then (empty: missing).
struct TTakeBackCase {
  const char *Name;
  QStringList Slots;
  TRotationTakeBack Expected;
  QStringList After; // the marks of "1. Rizero" .. "3. Rizero" afterwards
  bool RetiredKept;
};

TRetiredRizeroFolder RetiredIn(const QString &Base, const QString &Name) {
  TRetiredRizeroFolder retired;
  const TRunPlace base = NoRunFolders().FolderAt(QFile::encodeName(Base), false);
  retired.Base = base.Folder;
  retired.BasePath = Base;
  retired.Name = QFile::encodeName(Name);
  const int fd =
      ::open(QFile::encodeName(Base + Name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  retired.Identity = platform::IdentityOf(fd);
  ::close(fd);
  retired.Count = 3;
  return retired;
}

} // namespace

// Taking a rotation back from each point a run may have stopped at: while
// it rotated (one folder missing), once it had made the newest folder
// holding only copies of files still in place (and a copy it did not
// finish), and once that folder held a version of a file replaced, of a
// file deleted or of a folder deleted. A move that fails stops the way back
// and keeps the oldest under its hidden name.
TEST_F(EngineTest, ARotationIsTakenBackUnlessItsNewestFolderHoldsAVersion) {
  const TTakeBackCase cases[] = {
      {"stopped after the first move",
       {"v2", "", "v3"},
       TRotationTakeBack::TakenBack,
       {"v1", "v2", "v3"},
       false},
      {"stopped before the first move back",
       {"", "v2", "v3"},
       TRotationTakeBack::TakenBack,
       {"v1", "v2", "v3"},
       false},
      {"complete, nothing made",
       {"v2", "v3", ""},
       TRotationTakeBack::TakenBack,
       {"v1", "v2", "v3"},
       false},
      {"complete, copies of what is in place",
       {"v2", "v3", "same"},
       TRotationTakeBack::TakenBack,
       {"v1", "v2", "v3"},
       false},
      {"complete, a replaced file",
       {"v2", "v3", "replaced"},
       TRotationTakeBack::Kept,
       {"v2", "v3", ""},
       true},
      {"complete, a deleted file",
       {"v2", "v3", "deleted"},
       TRotationTakeBack::Kept,
       {"v2", "v3", ""},
       true},
      {"complete, a deleted folder",
       {"v2", "v3", "folder"},
       TRotationTakeBack::Kept,
       {"v2", "v3", ""},
       true},
      {"a file in the way",
       {"v2", "v3", "file"},
       TRotationTakeBack::Failed,
       {"v2", "v3", ""},
       true},
  };
  int round = 0;
  for (const TTakeBackCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("r%1/").arg(round++);
    const QString base = tree_.folder(root + "b") + "/";
    const QString dst = tree_.folder(root + "dst");
    tree_.file(root + "dst/z.txt", "z in place");
    tree_.file(root + "dst/sub/y.txt", "y in place");
    const QString retiredName = ".retired-x-1. Rizero";
    tree_.file(root + "b/" + retiredName + "/mark", "v1");
    for (int n = 1; n <= 3; ++n) {
      const QString slot = base + QString::number(n) + ". Rizero";
      const QString what = c.Slots[n - 1];
      if (what.startsWith('v')) {
        tree_.file(root + "b/" + QString::number(n) + ". Rizero/mark", what.toUtf8());
      } else if (what == "file") {
        // A file named as the folder the way back needs.
        tree_.file(root + "b/" + QString::number(n) + ". Rizero", "in the way");
      } else if (!what.isEmpty()) {
        const QString versions = slot + dst;
        ASSERT_TRUE(QDir().mkpath(versions + "/sub"));
        tree_.file(root + "b/3. Rizero" + dst + "/z.txt", "z in place");
        tree_.file(root + "b/3. Rizero" + dst + "/sub/y.txt", "y in place");
        tree_.file(root + "b/3. Rizero" + dst + "/.kvcopy-0123456789.tmp", "unfinished");
        if (what == "replaced")
          tree_.file(root + "b/3. Rizero" + dst + "/sub/y.txt", "y before");
        if (what == "deleted")
          tree_.file(root + "b/3. Rizero" + dst + "/gone.txt", "gone");
        if (what == "folder") {
          ASSERT_TRUE(QDir().mkpath(versions + "/gone"));
        }
      }
    }
    const TRetiredRizeroFolder retired = RetiredIn(base, retiredName);
    ASSERT_TRUE(retired.Identity.Known());

    EXPECT_EQ(TakeBackRizeroRotation(retired, NoRunFolders()), c.Expected);

    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(Mark(base + QString::number(n) + ". Rizero"), c.After[n - 1]) << n;
    EXPECT_EQ(Mark(base + retiredName), c.RetiredKept ? "v1" : "");
    if (c.Expected == TRotationTakeBack::Kept) {
      EXPECT_TRUE(QDir(base + "3. Rizero" + dst).exists());
    }
    // What is in place is never touched.
    EXPECT_TRUE(QFile::exists(dst + "/z.txt"));
    EXPECT_TRUE(QFile::exists(dst + "/sub/y.txt"));
  }
}
