// Folders a run retires, out of process: the retired oldest versions that
// killed runs left in the backup folder go with the next rotation, while a
// link of such a name leads nowhere.
#include "program_run.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

using namespace programrun;

class RunFoldersTest : public ProgramRunTest {};

// A killed run's retired version (and one more in the link of such a name,
// pointing outside) lie in the backup folder of a full set of versions.
TEST_F(RunFoldersTest, RetiredVersionsOfKilledRunsGoWithTheNextRotation) {
  File("src/doc.txt", "new");
  File("dst/doc.txt", "old");
  const struct utimbuf older { 1000000000, 1000000000 };
  ASSERT_EQ(::utime(Raw("dst/doc.txt").constData(), &older), 0);
  File("backups/1. Rizero/one.txt", "one");
  File("backups/.retired-lx2k9a1-4242. Rizero/deep/old.txt", "left by a killed run");
  File("outside/.retired-x. Rizero/keep.txt", "outside");
  ASSERT_EQ(::symlink(Raw("outside/.retired-x. Rizero").constData(),
                      Raw("backups/.retired-x. Rizero").constData()),
            0);
  AddProfile("Versions", Path("src"), Path("dst"), "_SimpleCopy",
             {"backupdir=" + Path("backups"), "backups=1"});
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Versions"}), 0) << Problems(RunLog());

  EXPECT_EQ(ReadText(Path("dst/doc.txt")), "new");
  EXPECT_EQ(ReadText(Path("backups/1. Rizero") + Path("dst/doc.txt")), "old");
  EXPECT_EQ(ReadText(Path("outside/.retired-x. Rizero/keep.txt")), "outside");
  EXPECT_EQ(QDir(Path("backups"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({".retired-x. Rizero", "1. Rizero"}));
}

} // namespace
