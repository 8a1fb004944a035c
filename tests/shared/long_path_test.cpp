// The long-path prefix rules on Windows-form text, and native paths passing
// through unchanged.
#include "shared/long_path.h"
#include "shared/paths_utils.h"

#include <gtest/gtest.h>

TEST(LongPath, PrefixTable) {
  struct Case {
    const char *path;
    const char *added;
    const char *removed;
    const char *prefix;
    bool extended;
  } cases[] = {
      {"C:\\x", "\\\\?\\C:\\x", "C:\\x", "", false},
      {"c:\\", "\\\\?\\c:\\", "c:\\", "", false},
      {"\\\\?\\C:\\x", "\\\\?\\C:\\x", "C:\\x", "\\\\?\\", true},
      {"\\\\?\\UNC\\srv\\sh\\f", "\\\\?\\UNC\\srv\\sh\\f", "\\\\?\\UNC\\srv\\sh\\f", "\\\\?\\UNC\\",
       true},
      {"\\\\?\\UNC\\srv\\sh", "\\\\?\\UNC\\srv\\sh", "\\\\?\\UNC\\srv\\sh", "\\\\?\\UNC\\", true},
      {"\\\\srv\\share\\f", "\\\\srv\\share\\f", "\\\\srv\\share\\f", "\\\\", false},
      {"relative\\x", "relative\\x", "relative\\x", "", false},
      {"C:", "C:", "C:", "", false},
      {"C:/x", "C:/x", "C:/x", "", false},
      {"/home/user/file", "/home/user/file", "/home/user/file", "", false},
      {"//server/share", "//server/share", "//server/share", "", false},
      {"", "", "", "", false},
  };
  for (const Case &c : cases) {
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(QString::fromUtf8(c.added), AddLongPathPrefix(path)) << c.path;
    EXPECT_EQ(QString::fromUtf8(c.removed), RemoveLongPathPrefix(path)) << c.path;
    EXPECT_EQ(QString::fromUtf8(c.prefix), TPathsUtils::GetLongPathPrefix(path)) << c.path;
    // HasLongPathPrefix has no column of its own: it must agree with the prefix text, empty
    // meaning false. For \\srv\share\f the prefix is \\, so this is true although
    // HasExtendedPrefix is false.
    EXPECT_EQ(*c.prefix != '\0', TPathsUtils::HasLongPathPrefix(path)) << c.path;
    EXPECT_EQ(c.extended, TPathsUtils::HasExtendedPrefix(path)) << c.path;
  }
}
