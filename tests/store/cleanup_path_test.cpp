// Path clean-up in the Linux path model, as a table: separators, control
// characters, characters legal in Linux names, prefixes, labels, relative
// and Windows drive paths, environment expansion; every result must come
// back unchanged from a second clean-up.
#include "store/cleanup_path.h"

#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CleanupPathTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Home.isValid());
    ASSERT_TRUE(Program.isValid());
    ASSERT_TRUE(QDir(Program.path()).mkpath("bin"));
    StartUpState().ProgramFolder = Program.path() + "/bin/";
  }

  QTemporaryDir Home;
  QTemporaryDir Program;
  const TRestoreScope<QString> SavedProgramFolder{StartUpState().ProgramFolder};
  // Restored after each test, so later tests of this program keep their HOME.
  ScopedEnv HomeEnv{"HOME", Home.path().toLocal8Bit()};
  ScopedEnv Dir{"KVTEST_DIR", "/tmp/kvtest"};
  ScopedEnv Slashed{"KVTEST_SLASHED", "/tmp/kvtest/"};
  ScopedEnv NotSet{"KVTEST_NOT_SET", QByteArray()};
};

struct TCleanupCase {
  QString Path;
  int Kind;
  QString Expected;
};

} // namespace

TEST_F(CleanupPathTest, CleansToTheLinuxForm) {
  const QString program = Program.path() + "/bin/";
  const QString home = Home.path();
  const TCleanupCase cases[] = {
      // Nothing, or only the root: never a usable path.
      {"", PathKindAutomatic, ""},
      {"", PathKindFolder, ""},
      {"   ", PathKindFolder, ""},
      {"/", PathKindAutomatic, ""},
      {"/", PathKindFolder, ""},
      {"/", PathKindFile, ""},
      {"\\", PathKindFolder, ""},
      {"///", PathKindFolder, ""},
      {"/./", PathKindFolder, ""},
      // Separators: "\" read as "/", doubles folded, "." segments and
      // trailing separators cut, the folder's "/" added.
      {"/data", PathKindFolder, "/data/"},
      {"/data//temp/./", PathKindFolder, "/data/temp/"},
      {"\\data\\\\temp\\", PathKindFile, "/data/temp"},
      {"/data/./x/.", PathKindFile, "/data/x"},
      {"/./data/x", PathKindFile, "/data/x"},
      {"/data/.", PathKindFolder, "/data/"},
      {"/.", PathKindFolder, ""},
      {"/data/.hidden/x./", PathKindFolder, "/data/.hidden/x./"},
      {"  /data  ", PathKindAutomatic, "/data"},
      // A path as stored is clean already but for its trailing separator;
      // a blank before that separator goes with it.
      {"/data/x/", PathKindFolder, "/data/x/"},
      {"/data/x", PathKindFolder, "/data/x/"},
      {"/data/x/", PathKindAutomatic, "/data/x"},
      {"/data/x/", PathKindFile, "/data/x"},
      {"/.x/y..", PathKindFolder, "/.x/y../"},
      {"/d a/x /", PathKindFolder, "/d a/x/"},
      {"/d\\a/", PathKindFolder, "/d/a/"},
      // A trailing dot of a name and ".." segments mean something here.
      {"/data/file.", PathKindFile, "/data/file."},
      {"/data/../x", PathKindFile, "/data/../x"},
      // Characters legal in Linux names stay, control characters too; NUL
      // goes, and the trimming takes a line break at the path's end.
      {"/da*ta?/a:b \"<x>|\"", PathKindFolder, "/da*ta?/a:b \"<x>|\"/"},
      {QString("/da\tta") + QChar(0) + "/x" + QChar(0x7f) + QChar(0x85) + "y\n", PathKindFile,
       QString("/da\tta/x") + QChar(0x7f) + QChar(0x85) + "y"},
      {QString("/data/a") + QChar(0x81) + "b/", PathKindFolder,
       QString("/data/a") + QChar(0x81) + "b/"},
      {"/Фото/Видео", PathKindFolder, "/Фото/Видео/"},
      // Network paths keep their leading "//".
      {"//server//share//dir/", PathKindAutomatic, "//server/share/dir"},
      {"\\\\server\\share\\dir\\", PathKindAutomatic, "//server/share/dir"},
      {"\\\\?\\UNC\\server\\share\\x", PathKindFile, "//server/share/x"},
      // Windows drive and device paths would land relative to the working
      // folder: invalid, as is any other relative path.
      {"C:\\Data\\", PathKindFolder, ""},
      {"C:/Data//Temp/./", PathKindFolder, ""},
      {"\\\\.\\C:\\Data\\", PathKindAutomatic, ""},
      {"\\\\?\\C:\\Data", PathKindAutomatic, ""},
      {"data/x", PathKindAutomatic, ""},
      {"%KVTEST_NOT_SET%/x", PathKindFile, ""},
      // Volume labels: the clean form is "[LABEL]/rest".
      {"[RIZERO]\\Work\\", PathKindAutomatic, "[RIZERO]/Work"},
      {"[RIZERO]:\\Work", PathKindAutomatic, "[RIZERO]/Work"},
      {"[RIZERO]://Work//", PathKindFolder, "[RIZERO]/Work/"},
      {"[RIZERO]", PathKindFolder, "[RIZERO]/"},
      {"[RI\tZERO]/a\tb", PathKindFile, "[RI\tZERO]/a\tb"},
      // A leading token becomes a folder when the profile expands it.
      {"{sourcepath}old/", PathKindFolder, "{sourcepath}old/"},
      // "." and ".." paths are taken from the program folder.
      {".\\Logs", PathKindFolder, program + "Logs/"},
      {"./Logs/x.txt", PathKindFile, program + "Logs/x.txt"},
      {"../up/x", PathKindFile, Program.path() + "/up/x"},
      // Environment and home folder.
      {"%KVTEST_DIR%\\x", PathKindFile, "/tmp/kvtest/x"},
      {"%KVTEST_SLASHED%/x", PathKindFolder, "/tmp/kvtest/x/"},
      {"/data/100%/x", PathKindFile, "/data/100%/x"},
      {"~/docs", PathKindFolder, home + "/docs/"},
  };
  for (const auto &c : cases) {
    const QString once = TCleanupPathFunctions::CleanupPath(c.Path, c.Kind);
    EXPECT_EQ(c.Expected, once) << qPrintable(c.Path) << " kind " << c.Kind;
    EXPECT_EQ(once, TCleanupPathFunctions::CleanupPath(once, c.Kind))
        << "not stable: " << qPrintable(c.Path) << " kind " << c.Kind;
  }
}

TEST_F(CleanupPathTest, NamesBuiltFromTextLoseTheNineCharacters) {
  using F = TCleanupPathFunctions;
  EXPECT_EQ(QString("a\\b/cde"), F::ReplaceInvalidChars(" a\\b/c:d*e ", false));
  EXPECT_EQ(QString("abcdefgh"), F::ReplaceInvalidChars("a\\b/c:d*e?f\"g<>h|", true));
  EXPECT_EQ(QString("a_b_c"), F::ReplaceInvalidChars("a:b|c", true, "_"));
  EXPECT_EQ(QString("Docs AB"), F::ReplaceInvalidChars("Docs: A/B", true));

  // As a path, only NUL goes, outside the label and prefix.
  EXPECT_EQ(QString("[L:A]/x\t:y"),
            F::CleanupInvalidChars(QString("[L:A]/x") + QChar(0) + "\t:y", false, "", 0, false));
  EXPECT_EQ(QString("//srv/a?b"), F::CleanupInvalidChars("\\\\srv\\a?b", false, "", 0, true));
  // With all characters the whole rest is a name.
  EXPECT_EQ(QString("Report_2024_03"),
            F::CleanupInvalidChars("Report\t2024/03", true, "_", 0, false));
  EXPECT_EQ(QString("DocsAB"), F::CleanupInvalidChars("Docs:\nA/B", true, "", 0, false));
  EXPECT_EQ(QString(), F::CleanupInvalidChars("", true, "", 0, true));
}

TEST_F(CleanupPathTest, PrintableAsciiDropsHotKeyMarkers) {
  using F = TCleanupPathFunctions;
  EXPECT_EQ(QString("My Profile"), F::StripToPrintableAscii("\tMy &Profile \u00e9"));
  EXPECT_EQ(QString("a&b"), F::StripToPrintableAscii("a&&b"));
  EXPECT_EQ(QString("ab"), F::StripToPrintableAscii("a&b&"));
  EXPECT_EQ(QString(), F::StripToPrintableAscii("Фото"));
  EXPECT_EQ(QString("Фото x"), F::RemoveControlChars("Ф\x01ото\x7f x"));
}
