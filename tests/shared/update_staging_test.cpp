// The staging list shared by the update client and the updater: which
// names may be joined to a folder, the check digest, and the list's text.
#include "shared/update_staging.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::WriteFile;

// Checks what a listed file name passes through: first a test of its text alone, then one against
// the links on disk, which the text cannot show. The digest and the list text are checked against
// fixed values, on files made in a temporary folder for each test.
TEST(UpdateStaging, SafeRelativeNames) {
  struct Case {
    const char *Name;
    const char *Safe;
  };
  // A refused name gives an empty string, an accepted one comes back with forward slashes.
  // Backslashes count as separators, so "lib\\..\\..\\kovra" is refused just like
  // "lib/../../kovra".
  const Case cases[] = {
      {"kovra", "kovra"},
      {"lib\\extra.so", "lib/extra.so"},
      {"help/pages/index.html", "help/pages/index.html"},
      {"name with blanks, and more", "name with blanks, and more"},
      {"", ""},
      {"/etc/passwd", ""},
      {"\\etc\\passwd", ""},
      {"C:\\Windows\\x.dll", ""},
      {"c:x", ""},
      {"../kovra", ""},
      {"lib/../../kovra", ""},
      {"lib\\..\\..\\kovra", ""},
      {"./kovra", ""},
      {"lib//x", ""},
      {"lib/", ""},
      {"..", ""},
      {"line\nbreak", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(UpdateStaging::SafeRelativeName(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Safe))
        << c.Name;
}

TEST(UpdateStaging, LinksOutOfTheFolderAreRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.filePath("program");
  ASSERT_TRUE(QDir().mkpath(root + "/lib"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("outside")));
  // One link leads to a sibling of the root, the other to a folder within it: what counts is where
  // a link ends, not that it is one.
  ASSERT_TRUE(QFile::link(dir.filePath("outside"), root + "/escape"));
  ASSERT_TRUE(QFile::link(root + "/lib", root + "/inner"));
  EXPECT_TRUE(UpdateStaging::ResolvesInside(root, "kovra"));
  // Neither "new" nor "deeper" exists, so folders still to be created must not cause a refusal.
  EXPECT_TRUE(UpdateStaging::ResolvesInside(root + "/", "lib/new/deeper/x.so"));
  EXPECT_TRUE(UpdateStaging::ResolvesInside(root, "inner/x.so"));
  EXPECT_FALSE(UpdateStaging::ResolvesInside(root, "escape/x.so"));
  // The missing folder "new" must not hide that the link before it leaves the root.
  EXPECT_FALSE(UpdateStaging::ResolvesInside(root, "escape/new/x.so"));
  EXPECT_FALSE(UpdateStaging::ResolvesInside(root, "../outside/x.so"));
  EXPECT_FALSE(UpdateStaging::ResolvesInside(dir.filePath("missing"), "x"));
}

TEST(UpdateStaging, CheckDigestIsTheDigestOfTheDigestText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteFile(dir.filePath("empty"), QByteArray()));
  ASSERT_TRUE(WriteFile(dir.filePath("hello"), "hello\n"));
  // md5("") = d41d8cd98f00b204e9800998ecf8427e, md5("hello\n") = b1946ac9...
  EXPECT_EQ(UpdateStaging::CheckDigest(dir.filePath("empty")),
            QStringLiteral("74be16979710d4c4e7c6647856088456"));
  EXPECT_EQ(UpdateStaging::CheckDigest(dir.filePath("hello")),
            QStringLiteral("57ae7aad8abe2f317e460c92d3ed1178"));
  // The second digest is taken over text, so letter case would change it; upper-case input must
  // still give the value of the empty file above.
  EXPECT_EQ(UpdateStaging::CheckDigestOfMd5(QStringLiteral("D41D8CD98F00B204E9800998ECF8427E")),
            QStringLiteral("74be16979710d4c4e7c6647856088456"));
  EXPECT_ANY_THROW(UpdateStaging::CheckDigest(dir.filePath("missing")));
}

TEST(UpdateStaging, ListTextAndLines) {
  // CR LF stands between lines only, with none after the last.
  EXPECT_EQ(UpdateStaging::ListText({"a,1", "sub/ü,2"}), QByteArray("a,1\r\nsub/\xc3\xbc,2"));
  EXPECT_EQ(UpdateStaging::ListText({}), QByteArray());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Blank lines and outer blanks are dropped, and both line ends are accepted.
  ASSERT_TRUE(WriteFile(dir.filePath("list"), "\r\n  a,1\r\nb,2\nc,3\r\n\r\n"));
  bool ok = false;
  EXPECT_EQ(UpdateStaging::ReadListLines(dir.filePath("list"), &ok),
            (QStringList{"a,1", "b,2", "c,3"}));
  EXPECT_TRUE(ok);
  // The flag is still true from the call before, so a failed read must reset it.
  EXPECT_TRUE(UpdateStaging::ReadListLines(dir.filePath("missing"), &ok).isEmpty());
  EXPECT_FALSE(ok);
}
