// Backup-folder rotation: first gap wins, full sets rotate, a count of 0
// never deletes, and a "1. Rizero" that cannot be deleted moves nothing.
#include "engine_fixture.h"

#include "support/privileged.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

// Runs the rotation on real folders and follows their moves by content: a small "mark" file in a
// numbered folder tells afterwards where that folder ended up. Mark gives empty text when the file
// is missing, so a lost folder fails the comparison.
QString Mark(const QString &Folder) {
  QFile f(Folder + "/mark");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST_F(EngineTest, RotationUsesTheFirstGapAndRotatesAFullSet) {
  const QString base = tree_.folder("b") + "/";
  // With false as the last argument the call names the folder without creating it; true creates it
  // too.
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "1. Rizero");
  EXPECT_FALSE(QDir(base + "1. Rizero").exists());
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, true), base + "1. Rizero");
  EXPECT_TRUE(QDir(base + "1. Rizero").exists());

  // Folders 1 and 3 exist and 2 is free, so the gap is used although 3 is the highest number.
  tree_.file("b/3. Rizero/mark", "three");
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "2. Rizero");
  EXPECT_EQ(Mark(base + "3. Rizero"), "three"); // nothing moved

  tree_.file("b/1. Rizero/mark", "one");
  tree_.file("b/2. Rizero/mark", "two");
  // The set is full: 1 is deleted, 2 becomes 1, 3 becomes 2, and a new empty 3 is made.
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
  // With a count of 1 the only folder is also the oldest. It is deleted, and false leaves its
  // place empty.
  EXPECT_EQ(TGenFunctions::RotateRizeroFolders(NoRunFolders(), base, 1, false), base + "1. Rizero");
  EXPECT_FALSE(QDir(base + "1. Rizero").exists());
}

TEST_F(EngineTest, RotationFailsAndMovesNothingWhenTheOldestCannotBeDeleted) {
  const QString base = tree_.folder("b") + "/";
  // Deleting "keep" needs write permission on "locked", which mode 0555 denies to a normal user
  // but not to root.
  tree_.file("b/1. Rizero/locked/keep", "one");
  tree_.file("b/2. Rizero/mark", "two");
  const QByteArray locked = QFile::encodeName(base + "1. Rizero/locked");
  // The test's tree must be reachable by the unprivileged user.
  for (const QString &p : {tree_.root(), base, base + "1. Rizero", base + "2. Rizero"})
    ::chmod(QFile::encodeName(p).constData(), 0777);
  ::chmod(locked.constData(), 0555);

  // The result tells the cases apart: 1 means a folder was returned, 2 that "2. Rizero" moved, and
  // a negative value that the user could not be changed.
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
