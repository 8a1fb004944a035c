// Folders a run makes or retires, out of process: the folders it makes
// have the owner and group of their source folders (as its files do), and
// the rotation leaves alone the folders and links of a retired version's
// name that no record of the profile names, and rotates over no such
// folder.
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

// A full set of one version whose backup folder holds what no run of the
// program made: a link of a retired version's name, pointing outside, or a
// folder of that name without a rotation's note in it (the user's). Both
// are left alone and hold up nothing: beside them the rotation goes on, and
// the version it retires itself goes once the run has replaced the file.
TEST_F(RunFoldersTest, HiddenVersionFoldersNoRecordNamesAreLeftAlone) {
  const struct {
    const char *Name;
    bool Folder;
  } rows[] = {{"a link", false}, {"a folder", true}};
  for (int i = 0; i < 2; ++i) {
    const QString root = QStringLiteral("row-%1/").arg(i);
    File(root + "src/doc.txt", "new");
    File(root + "dst/doc.txt", "old");
    const struct utimbuf older { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(Raw(root + "dst/doc.txt").constData(), &older), 0);
    File(root + "backups/1. Rizero/one.txt", "one");
    if (rows[i].Folder) {
      File(root + "backups/.retired-lx2k9a1-4242. Rizero/deep/old.txt", "left by a killed run");
    } else {
      File(root + "outside/.retired-x. Rizero/keep.txt", "outside");
      ASSERT_EQ(::symlink(Raw(root + "outside/.retired-x. Rizero").constData(),
                          Raw(root + "backups/.retired-x. Rizero").constData()),
                0);
    }
    AddRow(rows[i].Name, Path(root + "src"), Path(root + "dst"), "_SimpleCopy", 0,
           {"backupdir=" + Path(root + "backups"), "backups=1"});
  }

  RunTable();

  const QString log = RunLog();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].Name);
    const QString root = QStringLiteral("row-%1/").arg(i);
    const QString hidden = rows[i].Folder ? ".retired-lx2k9a1-4242. Rizero" : ".retired-x. Rizero";
    EXPECT_EQ(QDir(Path(root + "backups"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({hidden, "1. Rizero"}));
    const QString block = BlockOf(log, rows[i].Name);
    EXPECT_EQ(ReadText(Path(root + "dst/doc.txt")), "new");
    EXPECT_EQ(ReadText(Path(root + "backups/1. Rizero") + Path(root + "dst/doc.txt")), "old");
    if (rows[i].Folder) {
      EXPECT_EQ(ReadText(Path(root + "backups/" + hidden + "/deep/old.txt")),
                "left by a killed run");
    } else {
      EXPECT_EQ(ReadText(Path(root + "outside/.retired-x. Rizero/keep.txt")), "outside");
    }
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
  }
}

} // namespace
