// A settings folder that cannot be written: the error dialogue with Cancel
// and Ignore; Ignore runs in read-only mode and writes nothing. The run
// happens as the unprivileged user (root could write anywhere), in a child.
#include "startup/startup_fixture.h"

#include "shared/directories_utils.h"
#include "shared/test_seams.h"
#include "support/privileged.h"
#include "support/test_scopes.h"
#include "support/unprivileged.h"

#include <sys/stat.h>

namespace {

// Result bits reported by the child.
enum : int {
  kStopped = 1,
  kReadOnly = 2,
  kWroteSomething = 4,
  kAskedRightly = 8,
};

} // namespace

class ReadOnlyStartUpTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\n"));
    // The unprivileged user may walk and read the tree but not write it.
    for (const QString &folder : {Dir.path(), Path("config"), UserFolder(), ProgramFolder()})
      ASSERT_EQ(0, ::chmod(QFile::encodeName(folder).constData(), 0555));
    ::chmod(QFile::encodeName(UserFolder() + "settings.dat").constData(), 0444);
  }
  void TearDown() override {
    for (const QString &folder : {Dir.path(), Path("config"), UserFolder(), ProgramFolder()})
      ::chmod(QFile::encodeName(folder).constData(), 0755);
    StartUpTest::TearDown();
  }

  int RunWithAnswer(int Answer) {
    return testsupport::RunUnprivileged([this, Answer] {
      Dialogs.Answers = {Answer};
      const bool goOn = ProgramStartUp(Options());
      int result = goOn ? 0 : kStopped;
      if (StartUpState().ReadOnlyMode)
        result |= kReadOnly;
      const QStringList entries =
          QDir(UserFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
      if (entries != QStringList{QStringLiteral("settings.dat")})
        result |= kWroteSomething;
      if (Dialogs.Asked.size() == 1) {
        const TSimpleMessage &m = Dialogs.Asked.first();
        const QString expected =
            QStringLiteral("This program can not write to the configuration directory:\r\n » "
                           "\"%1\" (Permission denied)\r\n\r\nYou can use this program but "
                           "modifications won't be saved!")
                .arg(UserFolder());
        if (m.Text == WrapSimpleMessageText(expected) && m.Buttons == (mbCancel | mbIgnore) &&
            m.DefaultButton == mbCancel && m.MessageColour == clRed && m.MessageStyle == fsBold &&
            m.Caption == QLatin1String("Error") && m.Kind == mtError)
          result |= kAskedRightly;
      }
      return result;
    });
  }
};

TEST_F(ReadOnlyStartUpTest, IgnoreRunsReadOnlyAndWritesNothing) {
  const int result = RunWithAnswer(mrIgnore);
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot run as the unprivileged user 65534");
  EXPECT_EQ(kReadOnly | kAskedRightly, result);
  EXPECT_EQ(QByteArray("[settings]\r\n"), ReadFile(UserFolder() + "settings.dat"));
}

TEST_F(ReadOnlyStartUpTest, CancelStops) {
  const int result = RunWithAnswer(mrCancel);
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot run as the unprivileged user 65534");
  EXPECT_EQ(kStopped | kAskedRightly, result);
}

// An installed program folder that the user cannot write (a packaged
// program): the first start keeps the per-user folder without asking.
TEST_F(StartUpTest, UnwritableProgramFolderSkipsTheFirstStartQuestion) {
  ASSERT_EQ(0, ::chmod(QFile::encodeName(Dir.path()).constData(), 0755));
  ASSERT_EQ(0, ::chmod(QFile::encodeName(ProgramFolder()).constData(), 0555));
  ASSERT_EQ(0, ::chmod(QFile::encodeName(Path("config")).constData(), 0777));
  const int result = testsupport::RunUnprivileged([this] {
    const bool goOn = ProgramStartUp(Options());
    return goOn && Dialogs.Asked.isEmpty() && StartUpState().SettingsFolder == UserFolder() &&
                   QFileInfo(UserFolder()).isDir()
               ? 0
               : 1;
  });
  ::chmod(QFile::encodeName(ProgramFolder()).constData(), 0755);
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot run as the unprivileged user 65534");
  EXPECT_EQ(0, result);
}

// The write test fails while the folder itself stays writable (its probe
// refused as on a read-only mount, for root too): after Ignore nothing may
// be written all the same, so read-only mode is seen to hold on its own.
// (The settings load comes before the write test and logs its line first.)
TEST_F(StartUpTest, IgnoredWriteTestWritesNothingEvenWhereWritingWouldWork) {
  ASSERT_TRUE(QDir().mkpath(UserFolder()));
  ASSERT_TRUE(WriteFile(UserFolder() + "profiles.dat", "[a]\r\n"));
  Dialogs.Answers = {mrIgnore};
  const testsupport::TSwitchScope<SetBeforeWriteProbe> probe([](int) { return false; });
  const bool started = ProgramStartUp(Options());
  ASSERT_TRUE(started);
  EXPECT_TRUE(StartUpState().ReadOnlyMode);
  ASSERT_EQ(1, Dialogs.Asked.size());
  EXPECT_EQ(mbCancel | mbIgnore, Dialogs.Asked.first().Buttons);
  EXPECT_FALSE(QFileInfo::exists(UserFolder() + "settings.dat"));
  const QString log = QString::fromUtf8(ReadFile(UserFolder() + "logs/system/system.log"));
  EXPECT_FALSE(log.contains("Kovra Rizero starting")) << log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(UserFolder() + "logs/system/exceptions.log"));
  EXPECT_FALSE(QFileInfo::exists(Marker()));
}
