// "Never replace newer files by older ones", out of process, over two runs:
// the first run makes the copies, so each copy is created after its source.
// Then the source files are written in place and one destination file is
// edited later still. The second run brings every copy up to date whose
// source was written last and keeps the destination file written last, in
// a simple copy and in synchronise (whose copy back is guarded the same way).
#include "program_run.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace programrun;

class RunNewerGuardTest : public ProgramRunTest {
protected:
  // Sets the last-write time of Sub to Seconds after the epoch.
  void Written(const QString &Sub, time_t Seconds) {
    const struct timespec times[2] = {{Seconds, 0}, {Seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Raw(Sub).constData(), times, 0), 0) << Sub.toStdString();
  }
};

TEST_F(RunNewerGuardTest, ACopyIsUpdatedWhenItsSourceWasWrittenLaterThanTheCopy) {
  constexpr time_t kFirst = 1735732800;
  const char *const modes[] = {"_SimpleCopy", "_Synchronise"};
  for (const char *mode : modes) {
    SCOPED_TRACE(mode);
    const QString root = QStringLiteral("%1/").arg(QLatin1String(mode));
    File(root + "src/changed.txt", "first version");
    File(root + "src/edited-in-backup.txt", "first version");
    Written(root + "src/changed.txt", kFirst);
    Written(root + "src/edited-in-backup.txt", kFirst);
    profiles_.clear();
    AddProfile("Guarded", Path(root + "src"), Path(root + "dst"), mode,
               {"donotoverwritenewerfileswitholderfiles=1"});
    WriteProfiles();
    ASSERT_EQ(RunProfiles({"Guarded"}), 0) << Problems(RunLog());
    ASSERT_EQ(ReadText(Path(root + "dst/changed.txt")), "first version");

    // Written in place (the same file, so its creation time stays before
    // its copy's); the copy in the backup edited after the source.
    WriteRaw(Raw(root + "src/changed.txt"), "second version, longer");
    WriteRaw(Raw(root + "src/edited-in-backup.txt"), "second version, longer");
    WriteRaw(Raw(root + "dst/edited-in-backup.txt"), "edited in the backup, last");
    Written(root + "src/changed.txt", kFirst + 100);
    Written(root + "src/edited-in-backup.txt", kFirst + 100);
    Written(root + "dst/edited-in-backup.txt", kFirst + 200);
    ASSERT_EQ(RunProfiles({"Guarded"}), 0) << Problems(RunLog());

    EXPECT_EQ(ReadText(Path(root + "dst/changed.txt")), "second version, longer");
    EXPECT_EQ(ReadText(Path(root + "dst/edited-in-backup.txt")), "edited in the backup, last");
    if (QLatin1String(mode) == QLatin1String("_Synchronise"))
      // The copy back: the newer destination file replaces the source.
      EXPECT_EQ(ReadText(Path(root + "src/edited-in-backup.txt")), "edited in the backup, last");
    else
      EXPECT_EQ(ReadText(Path(root + "src/edited-in-backup.txt")), "second version, longer");
  }
}

} // namespace
