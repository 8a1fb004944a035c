// Folders a run makes or retires, out of process: the folders it makes
// have the owner and group of their source folders (as its files do), and
// the rotation leaves alone the folders and links of a retired version's
// name that no record of the profile names.
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <utility>

namespace {

using namespace programrun;

class RunFoldersTest : public ProgramRunTest {
protected:
  std::pair<uid_t, gid_t> OwnerOf(const QString &Sub) const {
    struct stat st {};
    if (::lstat(Raw(Sub).constData(), &st) != 0)
      return {static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
    return {st.st_uid, st.st_gid};
  }
};

TEST_F(RunFoldersTest, FoldersTheRunMakesKeepTheOwnerAndGroupOfTheirSource) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("folders of other owners need a run as root");
  File("src/shared/deeper/a.txt", "a");
  ASSERT_TRUE(QDir().mkpath(Path("src/empty")));
  const struct {
    const char *Folder;
    uid_t User;
    gid_t Group;
  } owners[] = {{"src/shared", 65534, 100},
                {"src/shared/deeper", 4321, 1234},
                {"src/shared/deeper/a.txt", 4321, 1234},
                {"src/empty", 65534, 65534}};
  for (const auto &o : owners)
    ASSERT_EQ(::lchown(Raw(o.Folder).constData(), o.User, o.Group), 0) << o.Folder;
  AddProfile("Owners", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Owners"}), 0) << Problems(RunLog());
  for (const auto &o : owners) {
    const QString copy = QStringLiteral("dst") + QString::fromLatin1(o.Folder).mid(3);
    EXPECT_EQ(OwnerOf(copy), std::make_pair(o.User, o.Group)) << copy.toStdString();
  }
}

// A folder of a retired version's name that no record of the profile names
// (and a link of such a name, pointing outside) lie in the backup folder of
// a full set of versions: the rotation leaves both alone, the one it
// retires itself goes once the run has replaced the file.
TEST_F(RunFoldersTest, HiddenVersionFoldersNoRecordNamesAreLeftAlone) {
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
  EXPECT_EQ(ReadText(Path("backups/.retired-lx2k9a1-4242. Rizero/deep/old.txt")),
            "left by a killed run");
  EXPECT_EQ(QDir(Path("backups"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({".retired-lx2k9a1-4242. Rizero", ".retired-x. Rizero", "1. Rizero"}));
}

} // namespace
