// The general helpers: rounding rules, clamped percentages, last folder
// names, the empty-folder walks, attribute transfer and the system figures.
#include "engine_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

TEST(GenFunctionsNumbers, RoundingAndPercentages) {
  EXPECT_EQ(TGenFunctions::Percentage(200, 1), 1);
  EXPECT_EQ(TGenFunctions::Percentage(0, 1), 0);
  EXPECT_EQ(TGenFunctions::Percentage(3, -1), 0);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(2.5, 0), 2);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(3.5, 0), 4);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(1.234, 2), 1.23);
  EXPECT_DOUBLE_EQ(TGenFunctions::PercentageRounded(3, 1, 2), 33.33);
  EXPECT_EQ(TGenFunctions::PercentOf(250, 10), 25);
  EXPECT_EQ(TGenFunctions::PercentOf(-1, 10), 0);
}

TEST(GenFunctionsNumbers, PercentagesOfHugeTotalsAreClamped) {
  EXPECT_EQ(TGenFunctions::PercentClamped(LLONG_MAX, LLONG_MAX / 2), 49);
  EXPECT_EQ(TGenFunctions::PercentClamped(100, 250), 100);
  EXPECT_EQ(TGenFunctions::PercentClamped(0, 5), 0);
  EXPECT_EQ(TGenFunctions::PercentClamped(10, -5), 0);
  EXPECT_EQ(TGenFunctions::PercentClamped(8'000'000'000'000LL, 7'999'999'999'999LL), 99);
}

TEST(GenFunctionsNames, LastFolderName) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"/home/u/Photos/", "Photos"}, {"/home/u/Photos", "Photos"}, {"/", ""}, {"", ""},
      {"  /data/x  ", "x"},          {"/mnt/a:b/", "ab"},
  };
  for (const auto &[path, name] : cases)
    EXPECT_EQ(TGenFunctions::GetLastFolderName(path), name) << path.toStdString();
}

TEST_F(EngineTest, EmptyFolderWalks) {
  tree_.folder("w/a/b");
  tree_.file("w/z/zero", "");
  tree_.file("w/full/x", "1");
  tree_.folder("w/full/inner");
  ::symlink(tree_.path("w/full").toLocal8Bit().constData(),
            tree_.path("w/a/link").toLocal8Bit().constData());
  QStringList deepest;
  TGenFunctions::ListEmptyDirectoriesDeepestFirst(tree_.path("w"), deepest);
  // "a" holds only the link, "z" only a zero-byte file; each folder stands
  // behind the folders below it.
  EXPECT_TRUE(deepest.contains(tree_.path("w/z")));
  EXPECT_TRUE(deepest.contains(tree_.path("w/full/inner")));
  EXPECT_FALSE(deepest.contains(tree_.path("w/full")));
  EXPECT_LT(deepest.indexOf(tree_.path("w/a/b")), deepest.indexOf(tree_.path("w/a")));
  EXPECT_FALSE(deepest.contains(tree_.path("w/a/link")));

  QStringList empty;
  TGenFunctions::ListEmptyDirectories(tree_.path("w"), empty);
  EXPECT_TRUE(empty.contains(tree_.path("w/a/b")));
  EXPECT_TRUE(empty.contains(tree_.path("w/full/inner")));
  EXPECT_FALSE(empty.contains(tree_.path("w/z")));
  EXPECT_FALSE(empty.contains(tree_.path("w/a")));
}

TEST_F(EngineTest, FileAttributesAndTimesReachTheCopy) {
  const QString src = tree_.file("s", "x");
  const QString dst = tree_.file("d", "x");
  ::chmod(QFile::encodeName(src).constData(), 0640);
  const TDateTime when = DateTimeValue::EncodeDateTime(2024, 3, 9, 10, 20, 30);
  TGenFunctions::TransferFileAttributes(src, dst, TCopyModes::_SimpleCopy, -1, -1.0, -1.0, when);
  const QFileInfo info(dst);
  EXPECT_EQ(DateTimeValue::FromQDateTime(info.lastModified()), when);
  struct stat st {};
  ::stat(QFile::encodeName(dst).constData(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // Outside the move modes a missing side means nothing happens; in a move
  // mode a missing copy is the caller's error.
  EXPECT_NO_THROW(TGenFunctions::TransferFileAttributes(
      src, tree_.path("none"), TCopyModes::_SimpleCopy, -1, -1.0, -1.0, when));
  EXPECT_ANY_THROW(TGenFunctions::TransferFileAttributes(src, tree_.path("none"), TCopyModes::_Move,
                                                         -1, -1.0, -1.0, when));
}

TEST_F(EngineTest, SystemFigures) {
  EXPECT_GT(TGenFunctions::GetTotalMemory(), 0);
  EXPECT_GT(TGenFunctions::GetFreeMemory(false), 0);
  const qint64 percent = TGenFunctions::GetFreeMemory(true);
  EXPECT_GE(percent, 0);
  EXPECT_LE(percent, 100);
  // A folder that does not exist yet is measured on its nearest parent.
  EXPECT_GT(TGenFunctions::GetDiskFreeSpace(tree_.path("not/yet/there"), 1), 0);
  EXPECT_EQ(TGenFunctions::GetDiskFreeSpace(tree_.root(), 2), 0);
  EXPECT_FALSE(TGenFunctions::GetComputerName().isEmpty());
  EXPECT_FALSE(TGenFunctions::GetUserName().isEmpty());
  EXPECT_TRUE(
      TGenFunctions::ProcessExists(QFileInfo("/proc/self/exe").symLinkTarget().section('/', -1)));
  EXPECT_FALSE(TGenFunctions::ProcessExists("no-such-program-here"));
  EXPECT_TRUE(TGenFunctions::IsFileLocked(tree_.path("missing")));
  EXPECT_FALSE(TGenFunctions::IsFileLocked(tree_.file("free", "x")));
}

TEST_F(EngineTest, SevenZipLibraryIsFoundInTheProgramFolderFirst) {
  StartUpState().ProgramFolder = tree_.folder("prog") + "/";
  const QString system = "/usr/lib/p7zip/7z.so";
  EXPECT_EQ(TGenFunctions::Get7zDllPath(), QFileInfo(system).isFile() ? system : QString());
  tree_.file("prog/7z.so", "x");
  EXPECT_EQ(TGenFunctions::Get7zDllPath(), tree_.path("prog/7z.so"));
  EXPECT_TRUE(TGenFunctions::Is7zDllPresent());
}
