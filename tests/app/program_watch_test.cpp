// Profiles that run on changes in their source folder, in the built program
// out of process: a folder that is missing at the start, comes, goes (also
// while something else holds it open) and comes back, and a burst of 2,000
// files that the runs after it copy whole.
// Every wait is for a file or a log line, never for a time.
#include "program_fixture.h"
#include "support/wait_for.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

class WatchTest : public ProgramTest {
protected:
  QString SourceFolder() const { return Path("source/"); }
  QString DestinationFolder() const { return Path("destination/"); }
  QString ExceptionsLog() const { return UserSettings() + "logs/system/exceptions.log"; }

  void WriteChangesProfile() {
    ASSERT_TRUE(QDir().mkpath(DestinationFolder()));
    ASSERT_TRUE(
        WriteProfiles(QStringLiteral("[On changes]\r\nguid={0A1B2C3D-4E5F-6071-8293-"
                                     "A4B5C6D7E8F4}\r\nsourcedir=%1\r\ndestinationdir=%2\r\n"
                                     "copymode=_SimpleCopy\r\nintervalmode=imFilesChange\r\n"
                                     "minimumnumberofchanges=1\r\nshowpreview=0\r\n")
                          .arg(SourceFolder(), DestinationFolder())));
  }
  bool WaitForLog(const QString &File, const QString &Text) {
    return testsupport::WaitForFileContent(
        File, [&](const QByteArray &Content) { return QString::fromUtf8(Content).contains(Text); });
  }
  bool WaitForCopy(const QString &Name) {
    return testsupport::WaitForFile(DestinationFolder() + Name);
  }
  void ComesGoesAndComesBack(bool Held);
};

// Held: something else (a shell standing in it, a program reading it) holds
// the folder open while it is removed, so the system tells of the removal
// only at the last close.
void WatchTest::ComesGoesAndComesBack(bool Held) {
  WriteChangesProfile();
  QProcess program;
  Prepare(program, KOVRA_MAIN_PROGRAM, {});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  // Missing at the start (a drive not yet plugged in).
  ASSERT_TRUE(WaitForLog(ExceptionsLog(), "Could not create profile watch for \"On changes\""));

  // It comes: the watch is armed and what it brought is copied.
  ASSERT_TRUE(WriteBytes(SourceFolder() + "first.txt", "1"));
  EXPECT_TRUE(WaitForCopy("first.txt")) << ReadText(SystemLog()).toStdString();

  // It goes and comes back with new content.
  const int holder =
      Held ? ::open(QFile::encodeName(SourceFolder()).constData(), O_RDONLY | O_DIRECTORY) : -1;
  ASSERT_EQ(holder >= 0, Held);
  ASSERT_TRUE(QDir(SourceFolder()).removeRecursively());
  ASSERT_TRUE(WaitForLog(ExceptionsLog(), "is gone"));
  ASSERT_TRUE(WriteBytes(SourceFolder() + "second.txt", "2"));
  EXPECT_TRUE(WaitForCopy("second.txt")) << ReadText(SystemLog()).toStdString();
  // A change in the folder that came back is seen too.
  ASSERT_TRUE(WriteBytes(SourceFolder() + "third.txt", "3"));
  EXPECT_TRUE(WaitForCopy("third.txt")) << ReadText(SystemLog()).toStdString();
  if (holder >= 0)
    ::close(holder);

  EXPECT_EQ(ReadText(ExceptionsLog()).count("Could not create profile watch"), 1);
  EXPECT_GE(ReadText(SystemLog()).count("Folder watch of profile \"On changes\" started again"), 2);
  ExitInstance(program);
}

TEST_F(WatchTest, AWatchedFolderThatComesGoesAndComesBackIsWatchedAgain) {
  ComesGoesAndComesBack(false);
}

TEST_F(WatchTest, AFolderRemovedWhileSomethingElseHoldsItOpenIsWatchedAgainWhenItComesBack) {
  ComesGoesAndComesBack(true);
}

TEST_F(WatchTest, ABurstOfFilesIsCopiedWholeByTheRunsAfterIt) {
  ASSERT_TRUE(QDir().mkpath(SourceFolder()));
  WriteChangesProfile();
  QProcess program;
  Prepare(program, KOVRA_MAIN_PROGRAM, {});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  ASSERT_TRUE(WaitForLog(SystemLog(), "initialised in"));

  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i)
    ASSERT_TRUE(
        WriteBytes(SourceFolder() + QStringLiteral("f%1.txt").arg(i), QByteArray::number(i)));
  // The first run starts at the first change and lists what is there by
  // then; the changes during it make the runs that copy the rest.
  for (int i = 0; i < kFiles; ++i)
    ASSERT_TRUE(WaitForCopy(QStringLiteral("f%1.txt").arg(i)))
        << i << ReadText(SystemLog()).toStdString();
  ExitInstance(program);
}

} // namespace
