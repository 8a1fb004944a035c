// A profile that runs when its destination drive is connected and names
// that drive by its label ("[LABEL]/..."), in the built program out of
// process: the drive is plugged in (a labelled loop filesystem is mounted)
// while the program runs, and the profile copies onto it.
#include "program_fixture.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QRandomGenerator>

namespace {

TEST_F(ProgramTest, ALabelledDestinationDriveStartsItsProfileWhenPluggedIn) {
  // A label of our own: other tests may mount labelled volumes meanwhile.
  const QString label =
      QStringLiteral("KV%1")
          .arg(QRandomGenerator::global()->generate() % 0xFFFFFF, 6, 16, QLatin1Char('0'))
          .toUpper();
  testsupport::LoopFilesystem drive;
  QString why;
  if (!drive.SetUp("ext4", 16 << 20, label, &why))
    KV_SKIP_OR_FAIL(why);
  drive.Unmount();

  const QString source = Path("source/");
  ASSERT_TRUE(WriteBytes(source + "file.txt", "on the stick"));
  ASSERT_TRUE(WriteProfiles(
      QStringLiteral("[To the stick]\r\nguid={0A1B2C3D-4E5F-6071-8293-"
                     "A4B5C6D7E8F6}\r\nsourcedir=%1\r\ndestinationdir=[%2]/"
                     "backup/\r\ncopymode=_SimpleCopy\r\n"
                     "removablemediaautoruntype=arWhenDestConnected\r\nshowpreview=0\r\n")
          .arg(source, label)));
  QProcess program;
  Prepare(program, KOVRA_MAIN_PROGRAM, {});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  ASSERT_TRUE(testsupport::WaitForFileContent(
      SystemLog(), [](const QByteArray &Log) { return Log.contains("initialised in"); }));

  ASSERT_TRUE(drive.MountAgain(&why)) << why.toStdString();
  // The run makes the folder; made here too, the wait can watch it.
  ASSERT_TRUE(QDir().mkpath(drive.MountPoint() + "/backup"));
  EXPECT_TRUE(testsupport::WaitForFile(drive.MountPoint() + "/backup/file.txt"))
      << ReadText(SystemLog()).toStdString();
  ExitInstance(program);
}

} // namespace
