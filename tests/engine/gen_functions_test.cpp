// The general helpers: rounding rules, clamped percentages, last folder
// names, the empty-folder walk and the system figures.
#include "engine_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

// The total comes first, then the part. Percentage takes a half up (1 of 200 is 0.5, giving 1),
// whereas RoundTo takes it to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A zero total or a
// negative part gives 0.
TEST(GenFunctionsNumbers, RoundingAndPercentages) {
  EXPECT_EQ(TGenFunctions::Percentage(200, 1), 1);
  EXPECT_EQ(TGenFunctions::Percentage(0, 1), 0);
  EXPECT_EQ(TGenFunctions::Percentage(3, -1), 0);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(2.5, 0), 2);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(3.5, 0), 4);
  EXPECT_DOUBLE_EQ(TGenFunctions::RoundTo(1.234, 2), 1.23);
  EXPECT_DOUBLE_EQ(TGenFunctions::PercentageRounded(3, 1, 2), 33.33);
}

// Multiplying the part by 100 first would overflow here. Fractions are cut off, not rounded:
// LLONG_MAX is odd, so its integer half lies just under 50 percent and gives 49, and one byte
// short of 8'000'000'000'000 still gives 99.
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
  // Outer blanks and a closing slash do not count, a colon is dropped from the name, and the root
  // has no name.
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
  QStringList empty;
  TGenFunctions::ListEmptyDirectories(tree_.path("w"), empty);
  EXPECT_TRUE(empty.contains(tree_.path("w/a/b")));
  EXPECT_TRUE(empty.contains(tree_.path("w/full/inner")));
  // A file of zero bytes is enough to keep its folder off the list, and w/a holds b and the link.
  EXPECT_FALSE(empty.contains(tree_.path("w/z")));
  EXPECT_FALSE(empty.contains(tree_.path("w/a")));
}

TEST_F(EngineTest, SystemFigures) {
  // A folder that does not exist yet is measured on its nearest parent.
  EXPECT_GT(TGenFunctions::GetDiskFreeSpace(tree_.path("not/yet/there"), 1), 0);
  EXPECT_EQ(TGenFunctions::GetDiskFreeSpace(tree_.root(), 2), 0);
}

TEST_F(EngineTest, SevenZipLibraryIsFoundInTheProgramFolderFirst) {
  StartUpState().ProgramFolder = tree_.folder("prog") + "/";
  const QString system = "/usr/lib/p7zip/7z.so";
  // Either answer is right here, depending on whether this machine has the system library.
  EXPECT_EQ(TGenFunctions::Get7zDllPath(), QFileInfo(system).isFile() ? system : QString());
  tree_.file("prog/7z.so", "x");
  // The path is looked up anew on each call, so the file just created wins; its content "x" shows
  // that being there is enough.
  EXPECT_EQ(TGenFunctions::Get7zDllPath(), tree_.path("prog/7z.so"));
  EXPECT_TRUE(TGenFunctions::Is7zDllPresent());
}
