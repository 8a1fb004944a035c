// Path helpers with "/" as the separator: counting, shortening, the label and
// token forms, relative and unrooted paths, environment expansion, the
// user's folders and drives as mount points.
#include "shared/paths_utils.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

// Feeds literal paths to the path helpers and compares the text or flag they return, often row by
// row from a table. The tests that depend on environment variables set them first through
// ScopedEnv objects, so those must stand before the calls that read them. The drive test depends
// on the mounts of the machine it runs on, and guards those checks with conditions.
TEST(PathsUtils, CountsAndShortensBySeparators) {
  EXPECT_EQ(0, TPathsUtils::CountPathDelimiters(""));
  QString longPath;
  for (int i = 0; i < 100; ++i)
    longPath += "/ab";
  // Each round adds three characters and one separator, so 300 characters hold 100 separators.
  EXPECT_EQ(300, longPath.size());
  EXPECT_EQ(100, TPathsUtils::CountPathDelimiters(longPath));

  // The empty text before the leading "/" counts as a part, so /a/b/c/d/file.txt has six. With 2
  // and 2 the kept ends are "/a" and "d/file.txt"; with 4 and 3 seven parts are asked of six, and
  // the path stays whole.
  struct Case {
    const char *path;
    int first, last;
    const char *result;
  } cases[] = {
      {"/a/b/c/d/file.txt", 2, 2, "/a/.../d/file.txt"},
      {"/a/b/c/d/file.txt", 0, 0, "/.../file.txt"}, // 0 counts as 1
      {"/a/b/c/d/file.txt", 3, 1, "/a/b/.../file.txt"},
      {"/a/b/file.txt", 2, 2, "/a/b/file.txt"},         // only 3 separators
      {"/a/b/c/d/file.txt", 6, 1, "/a/b/c/d/file.txt"}, // more parts asked than there are
      {"/a/b/c/d/file.txt", 4, 3, "/a/b/c/d/file.txt"}, // the kept parts would overlap
  };
  for (const Case &c : cases)
    EXPECT_EQ(QString(c.result), TPathsUtils::ShortenPathByParts(c.path, c.first, c.last))
        << c.path << " " << c.first << " " << c.last;
}

// One "/" at the end of a folder, or none: an empty path never becomes the
// root, and the root never becomes empty.
TEST(PathsUtils, TrailingSlashAddedOnceAndRemovedDownToTheRoot) {
  const struct {
    const char *Path, *With, *Without;
  } cases[] = {
      {"", "", ""},
      {"/", "/", "/"},
      {"//", "//", "/"},
      {"/data", "/data/", "/data"},
      {"/data/", "/data/", "/data"},
      {"/data///", "/data///", "/data"},
      {"relative/x", "relative/x/", "relative/x"},
      {"/a b/ü/", "/a b/ü/", "/a b/ü"},
  };
  // Adding leaves a path that already ends in "/" as it is, so /data/// keeps all three, while
  // removing takes off the whole run.
  for (const auto &c : cases) {
    const QString path = QString::fromUtf8(c.Path);
    EXPECT_EQ(WithTrailingSlash(path), QString::fromUtf8(c.With)) << c.Path;
    EXPECT_EQ(WithoutTrailingSlash(path), QString::fromUtf8(c.Without)) << c.Path;
    // The byte overload must give the same result as the QString one on every row.
    EXPECT_EQ(WithoutTrailingSlash(QByteArray(c.Path)), QByteArray(c.Without)) << c.Path;
  }
  // A name that is no valid UTF-8 keeps its bytes.
  EXPECT_EQ(WithoutTrailingSlash(QByteArray("/d\xff/")), QByteArray("/d\xff"));
}

TEST(PathsUtils, RecognisesLabelAndTokenPaths) {
  EXPECT_TRUE(TPathsUtils::StartsWithLabelToken("[DATA]/x"));
  EXPECT_TRUE(TPathsUtils::StartsWithLabelToken("[D]"));
  // The first "]" directly follows the "[", so the label is empty, and the later "]" does not make
  // up for it.
  EXPECT_FALSE(TPathsUtils::StartsWithLabelToken("[]x]"));
  EXPECT_FALSE(TPathsUtils::StartsWithLabelToken("/[DATA]"));
  EXPECT_FALSE(TPathsUtils::StartsWithLabelToken("[DATA"));
  EXPECT_TRUE(TPathsUtils::StartsWithPlaceholderToken("{HOME}/x"));
  EXPECT_FALSE(TPathsUtils::StartsWithPlaceholderToken("{}"));
  EXPECT_FALSE(TPathsUtils::StartsWithPlaceholderToken("[HOME]"));
}

TEST(PathsUtils, RelativeAndUnrootedPaths) {
  EXPECT_TRUE(TPathsUtils::IsRelativePath("./x"));
  EXPECT_TRUE(TPathsUtils::IsRelativePath("../x"));
  // Only a leading ./ or ../ makes a path relative here; a bare x/y does not count, nor does a dot
  // further in.
  EXPECT_FALSE(TPathsUtils::IsRelativePath("x/y"));
  EXPECT_FALSE(TPathsUtils::IsRelativePath("/x/./y"));

  EXPECT_EQ(QString("/base/x"), TPathsUtils::ExpandRelativePath("./x", "/base"));
  // The ".." climbs from /base to the root, and the trailing "/" of the input is kept.
  EXPECT_EQ(QString("/x/"), TPathsUtils::ExpandRelativePath("../x/", "/base/"));
  EXPECT_EQ(QString("/a/c"), TPathsUtils::ExpandRelativePath("/a/b/../c", "/base"));
  // Text without a leading dot part is returned as it is, not joined to the base.
  EXPECT_EQ(QString("plain"), TPathsUtils::ExpandRelativePath("plain", "/base"));

  // Text starting with a home sign, variable, label or placeholder counts as rooted, and so does
  // empty text.
  for (const char *rooted :
       {"/home/x", "~/x", "%HOME%/x", "[DATA]/x", "{HOME}/x", "\\\\srv\\sh", ""})
    EXPECT_FALSE(TPathsUtils::IsUnrootedPath(rooted)) << rooted;
  // A drive letter or a single backslash is no root here, unlike the double backslash of a share
  // above.
  for (const char *unrooted : {"backup", "C:\\x", "./x", "..\\x", "\\x"})
    EXPECT_TRUE(TPathsUtils::IsUnrootedPath(unrooted)) << unrooted;
}

TEST(PathsUtils, ExpandsEnvironmentVariablesAndHome) {
  ScopedEnv a("KOVRA_TEST_A", "/data/a");
  ScopedEnv home("HOME", "/home/tester");
  ScopedEnv missing("KOVRA_TEST_MISSING", QByteArray());
  EXPECT_EQ(QString("/data/a/x"), TPathsUtils::ExpandEnvironmentPath("%KOVRA_TEST_A%/x"));
  EXPECT_EQ(QString("%KOVRA_TEST_MISSING%/x"),
            TPathsUtils::ExpandEnvironmentPath("%KOVRA_TEST_MISSING%/x"));
  // The first "%" meets another at once and stays as text; the second opens the variable, which
  // gives "50%" followed by /data/a.
  EXPECT_EQ(QString("50%/data/a"), TPathsUtils::ExpandEnvironmentPath("50%%KOVRA_TEST_A%"));
  EXPECT_EQ(QString("/home/tester/docs"), TPathsUtils::ExpandEnvironmentPath("~/docs"));
  // The "~" stands for the home folder only at the start of the path.
  EXPECT_EQ(QString("/x/~/y"), TPathsUtils::ExpandEnvironmentPath("/x/~/y"));
  EXPECT_EQ(QString("100%"), TPathsUtils::ExpandEnvironmentPath("100%"));
}

TEST(PathsUtils, UserFoldersFollowTheXdgVariables) {
  ScopedEnv home("HOME", "/home/tester");
  {
    // With null values for both variables, the results fall back to folders below HOME.
    ScopedEnv config("XDG_CONFIG_HOME", QByteArray());
    ScopedEnv data("XDG_DATA_HOME", QByteArray());
    EXPECT_EQ(QString("/home/tester/.config/"), TPathsUtils::GetAppDataPath());
    EXPECT_EQ(QString("/home/tester/.local/share/applications/"), TPathsUtils::GetStartMenuPath());
  }
  ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
  // One value ends in "/" and the other does not, yet both results have exactly one at the join or
  // end.
  ScopedEnv data("XDG_DATA_HOME", "/xdgdata/");
  EXPECT_EQ(QString("/cfg/"), TPathsUtils::GetAppDataPath());
  EXPECT_EQ(QString("/xdgdata/applications/"), TPathsUtils::GetStartMenuPath());
  // Only the ending is checked, so the test does not depend on where the desktop folder lies.
  EXPECT_TRUE(TPathsUtils::GetDesktopPath().endsWith('/'));
}

TEST(PathsUtils, DrivesAreMountPointsOrShares) {
  EXPECT_EQ(QString("C:"), TPathsUtils::ExtractDrive("\\\\?\\C:\\dir\\f"));
  EXPECT_EQ(QString("\\\\srv\\share"), TPathsUtils::ExtractDrive("\\\\srv\\share\\dir"));
  EXPECT_EQ(QString("//srv/share"), TPathsUtils::ExtractDrive("//srv/share/dir/f"));
  EXPECT_EQ(QString(""), TPathsUtils::ExtractDrive("relative/x"));
  EXPECT_EQ(QString("/"), TPathsUtils::ExtractDrive("/"));
  // Besides the share, the separator at the end goes too.
  EXPECT_EQ(QString("/dir"), TPathsUtils::RemoveDrive("//srv/share/dir/"));
  EXPECT_EQ(QString("\\dir"), TPathsUtils::RemoveDrive("C:\\dir\\"));
  // Needs the kernel's mount list and a /proc folder; elsewhere these checks are skipped.
  if (QFileInfo("/proc/self/mountinfo").exists() && QFileInfo("/proc").isDir()) {
    EXPECT_EQ(QString("/proc"), TPathsUtils::ExtractDrive("/proc/self/status"));
    EXPECT_EQ(QString("/self/status"), TPathsUtils::RemoveDrive("/proc/self/status/"));
  }
  // On the root filesystem the path keeps its leading "/".
  const QString rootDrive = TPathsUtils::ExtractDrive("/");
  if (rootDrive == "/") {
    EXPECT_EQ(QString("/"), TPathsUtils::RemoveDrive("/"));
    // The path need not exist: an unknown top folder still belongs to the root mount.
    EXPECT_EQ(QString("/"), TPathsUtils::ExtractDrive("/kovra-no-such-top-folder/x"))
        << "a path on the root filesystem";
  }
}
