// Version folders: first gap wins, full sets rotate, a count of 0 never
// deletes, and a "1. Rizero" that cannot be deleted moves nothing. A version
// folder keeps only versions, and a rotation is taken back from wherever a
// run left it, unless the folder it made holds a version of something no
// longer in place.
#include "engine_fixture.h"

#include "support/privileged.h"
#include "support/unprivileged.h"

#include "engine/run_folders.h"
#include "engine/version_rotation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "1. Rizero");
  EXPECT_FALSE(QDir(base + "1. Rizero").exists());
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 3, true), base + "1. Rizero");
  EXPECT_TRUE(QDir(base + "1. Rizero").exists());

  tree_.file("b/3. Rizero/mark", "three");
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 3, false), base + "2. Rizero");
  EXPECT_EQ(Mark(base + "3. Rizero"), "three"); // nothing moved

  tree_.file("b/1. Rizero/mark", "one");
  tree_.file("b/2. Rizero/mark", "two");
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 3, true), base + "3. Rizero");
  EXPECT_EQ(Mark(base + "1. Rizero"), "two");
  EXPECT_EQ(Mark(base + "2. Rizero"), "three");
  EXPECT_TRUE(QDir(base + "3. Rizero").isEmpty());
}

TEST_F(EngineTest, RotationWithOneFolderReplacesItAndWithZeroDoesNothing) {
  const QString base = tree_.folder("b") + "/";
  tree_.file("b/1. Rizero/mark", "one");
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 0, true), QString());
  EXPECT_EQ(Mark(base + "1. Rizero"), "one");
  EXPECT_EQ(RotateRizeroFolders(NoRunFolders(), base, 1, false), base + "1. Rizero");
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
    const QString r = RotateRizeroFolders(NoRunFolders(), base, 2, false);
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

// The files below Folder, relative to it, sorted; folders end in "/".
QStringList FilesBelow(const QString &Folder) {
  QStringList found;
  QDirIterator it(Folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    found << path.mid(Folder.size() + 1) + (it.fileInfo().isDir() ? "/" : "");
  }
  found.sort();
  return found;
}

// A set of three kept versions ("v1" oldest) below b/, and the rotation
// that retired v1 to a hidden name, as a run left it at some point: Slots
// names what each "N. Rizero" holds then (empty: missing). The newest of a
// complete rotation holds copies of dst/ (see Newest below).
struct TTakeBackCase {
  const char *Name;
  QStringList Slots;
  TRotationTakeBack Expected;
  QStringList After; // the marks of "1. Rizero" .. "3. Rizero" afterwards
  bool RetiredKept;
  QStringList Kept; // what "3. Rizero" holds of dst/ afterwards (a Kept case)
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
// holding only copies of files still in place, and once that folder held a
// version of a file replaced (in a folder read before or after a sibling
// folder of copies), of a file deleted or of a folder deleted. A copy is
// judged by what it holds, never by its name. A kept newest folder keeps
// its versions only. A move that fails stops the way back and keeps the
// oldest under its hidden name.
TEST_F(EngineTest, ARotationIsTakenBackUnlessItsNewestFolderHoldsAVersion) {
  const auto kept = TRotationTakeBack::Kept;
  const QStringList setKept = {"v2", "v3", ""};
  const QStringList setBack = {"v1", "v2", "v3"};
  // clang-format off
  const TTakeBackCase cases[] = {
      {"stopped after the first move", {"v2", "", "v3"}, TRotationTakeBack::TakenBack, setBack, false, {}},
      {"stopped before the first move back", {"", "v2", "v3"}, TRotationTakeBack::TakenBack, setBack, false, {}},
      {"complete, nothing made", {"v2", "v3", ""}, TRotationTakeBack::TakenBack, setBack, false, {}},
      {"complete, copies of what is in place", {"v2", "v3", "same"}, TRotationTakeBack::TakenBack, setBack, false, {}},
      {"complete, a copy named like a temporary file of a file in place",
       {"v2", "v3", "temporary in place"}, TRotationTakeBack::TakenBack, setBack, false, {}},
      {"complete, a copy named like a temporary file of a file gone",
       {"v2", "v3", "temporary gone"}, kept, setKept, true, {".kvcopy-0123456789.tmp"}},
      {"complete, a replaced file", {"v2", "v3", "replaced"}, kept, setKept, true, {"sub/", "sub/y.txt"}},
      {"complete, a replaced file in a folder beside a folder of copies",
       {"v2", "v3", "replaced in a"}, kept, setKept, true, {"a/", "a/x.txt"}},
      {"complete, a replaced file in the other of the two folders",
       {"v2", "v3", "replaced in b"}, kept, setKept, true, {"b/", "b/w.txt"}},
      {"complete, a deleted file", {"v2", "v3", "deleted"}, kept, setKept, true, {"gone.txt"}},
      {"complete, a deleted folder", {"v2", "v3", "folder"}, kept, setKept, true, {"gone/"}},
      {"a file in the way", {"v2", "v3", "file"}, TRotationTakeBack::Failed, setKept, true, {}},
  };
  // clang-format on
  int round = 0;
  for (const TTakeBackCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("r%1/").arg(round++);
    const QString base = tree_.folder(root + "b") + "/";
    const QString dst = tree_.folder(root + "dst");
    const QMap<QString, QByteArray> inPlace = {{"z.txt", "z in place"},
                                               {"sub/y.txt", "y in place"},
                                               {"a/x.txt", "x in place"},
                                               {"b/w.txt", "w in place"},
                                               {".kvcopy-0123456789.tmp", "the user's"}};
    for (auto it = inPlace.cbegin(); it != inPlace.cend(); ++it)
      if (it.key() != ".kvcopy-0123456789.tmp" || c.Slots[2] == "temporary in place")
        tree_.file(root + "dst/" + it.key(), it.value());
    const QString retiredName = ".retired-x-1. Rizero";
    tree_.file(root + "b/" + retiredName + "/mark", "v1");
    for (int n = 1; n <= 3; ++n) {
      const QString what = c.Slots[n - 1];
      const QString newest = root + "b/3. Rizero" + dst + "/";
      if (what.startsWith('v')) {
        tree_.file(root + "b/" + QString::number(n) + ". Rizero/mark", what.toUtf8());
      } else if (what == "file") {
        // A file named as the folder the way back needs.
        tree_.file(root + "b/" + QString::number(n) + ". Rizero", "in the way");
      } else if (!what.isEmpty()) {
        for (auto it = inPlace.cbegin(); it != inPlace.cend(); ++it)
          if (it.key() != ".kvcopy-0123456789.tmp")
            tree_.file(newest + it.key(), it.value());
        if (what.startsWith("temporary"))
          tree_.file(newest + ".kvcopy-0123456789.tmp", "the user's");
        if (what == "replaced")
          tree_.file(newest + "sub/y.txt", "y before");
        if (what == "replaced in a")
          tree_.file(newest + "a/x.txt", "x before");
        if (what == "replaced in b")
          tree_.file(newest + "b/w.txt", "w before");
        if (what == "deleted")
          tree_.file(newest + "gone.txt", "gone");
        if (what == "folder")
          tree_.folder(newest + "gone");
      }
    }
    const TRetiredRizeroFolder retired = RetiredIn(base, retiredName);
    ASSERT_TRUE(retired.Identity.Known());

    EXPECT_EQ(TakeBackRizeroRotation(retired, NoRunFolders()), c.Expected);

    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(Mark(base + QString::number(n) + ". Rizero"), c.After[n - 1]) << n;
    EXPECT_EQ(Mark(base + retiredName), c.RetiredKept ? "v1" : "");
    if (c.Expected == kept) {
      EXPECT_EQ(FilesBelow(base + "3. Rizero" + dst), c.Kept);
    }
    // What is in place is never touched.
    for (auto it = inPlace.cbegin(); it != inPlace.cend(); ++it) {
      if (it.key() != ".kvcopy-0123456789.tmp") {
        EXPECT_EQ(tree_.read(root + "dst/" + it.key()), it.value());
      }
    }
  }
}

// A version folder loses what is no version: each copy equal to the entry
// in place (bytes or link text, whatever its name), and each folder that
// leaves empty while its original is a folder, up to the version folder
// itself. Versions of what changed, of what is gone and of a deleted folder
// stay, with the folders that hold them. A folder never made holds
// nothing.
TEST_F(EngineTest, PruningAVersionFolderLeavesOnlyVersions) {
  const QString dst = tree_.folder("dst");
  tree_.file("dst/same.txt", "same");
  tree_.file("dst/changed.txt", "now");
  tree_.file("dst/deep/er/same.txt", "same");
  tree_.file("dst/.kvcopy-0123456789.tmp", "the user's");
  tree_.folder("dst/kept folder");
  ASSERT_EQ(::symlink("target", QFile::encodeName(dst + "/link").constData()), 0);
  ASSERT_EQ(::symlink("other", QFile::encodeName(dst + "/changed link").constData()), 0);

  const QString v = "b/2. Rizero" + dst + "/";
  tree_.file(v + "same.txt", "same");
  tree_.file(v + "changed.txt", "before");
  tree_.file(v + "deep/er/same.txt", "same");
  tree_.file(v + ".kvcopy-0123456789.tmp", "the user's");
  tree_.file(v + "gone.txt", "gone");
  tree_.folder(v + "kept folder");
  tree_.folder(v + "gone folder");
  ASSERT_EQ(::symlink("target", QFile::encodeName(tree_.path(v + "link")).constData()), 0);
  ASSERT_EQ(::symlink("was", QFile::encodeName(tree_.path(v + "changed link")).constData()), 0);
  const auto prune = [&](const QString &Name) {
    const int base =
        ::open(QFile::encodeName(tree_.path("b")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const TVersionCopy result =
        PruneVersionFolder(base, QFile::encodeName(Name), QByteArray(), NoRunFolders());
    ::close(base);
    return result;
  };

  EXPECT_EQ(prune("2. Rizero"), TVersionCopy::Version);
  EXPECT_EQ(FilesBelow(tree_.path("b/2. Rizero") + dst),
            QStringList({"changed link", "changed.txt", "gone folder/", "gone.txt"}));
  EXPECT_EQ(tree_.read(v + "changed.txt"), "before");

  // Only copies of what is in place: nothing stays.
  tree_.file("b/1. Rizero" + dst + "/same.txt", "same");
  tree_.folder("b/1. Rizero" + dst + "/kept folder");
  EXPECT_EQ(prune("1. Rizero"), TVersionCopy::Redundant);
  EXPECT_FALSE(QFileInfo::exists(tree_.path("b/1. Rizero")));
  EXPECT_EQ(prune("3. Rizero"), TVersionCopy::Redundant);
  // What is in place is never touched.
  EXPECT_EQ(FilesBelow(dst),
            QStringList({".kvcopy-0123456789.tmp", "changed link", "changed.txt", "deep/",
                         "deep/er/", "deep/er/same.txt", "kept folder/", "link", "same.txt"}));
}
