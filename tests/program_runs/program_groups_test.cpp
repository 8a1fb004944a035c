// Profile group names the built program reads, out of process: a stored
// name longer than a group name may be is cut alike in the group list and in
// every profile of that group, so the profiles stay in their group, and the
// program stores the cut names with the group's subtitle when it ends.
#include "program_run.h"

#include "shared/ini_file.h"

namespace {

using namespace programrun;

class ProgramGroupsTest : public ProgramRunTest {};

TEST_F(ProgramGroupsTest, AGroupNameBeyondTheLimitIsCutAlikeForTheListAndItsProfiles) {
  const QString longName = QString(60, 'a') + QString(55, 'b') + QStringLiteral(" tail");
  const QString cut = QString(60, 'a') + QString(40, 'b');
  WriteSettings(QStringLiteral("[settings]\r\nprofilegroups=%1|Short\r\n"
                               "[profilegroupsubs]\r\n%1=nightly\r\n")
                    .arg(longName));
  AddProfile("One", Path("source/"), Path("backup/"), "_SimpleCopy", {"group=" + longName});
  AddProfile("Two", Path("source/"), Path("backup2/"), "_SimpleCopy",
             {"group=" + longName.toUpper()});
  WriteProfiles();
  ASSERT_TRUE(QDir().mkpath(Path("source")));

  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  TMemIniFile settings(Settings() + "settings.dat", true);
  EXPECT_EQ(settings.ReadString("settings", "profilegroups", ""), cut + "|Short");
  EXPECT_EQ(settings.ReadString("profilegroupsubs", cut, ""), "nightly");
  EXPECT_FALSE(settings.ValueExists("profilegroupsubs", longName));
  TMemIniFile profiles(Settings() + "profiles.dat", true);
  EXPECT_EQ(profiles.ReadString("One", "group", ""), cut);
  EXPECT_EQ(profiles.ReadString("Two", "group", ""), cut.toUpper());
}

} // namespace
