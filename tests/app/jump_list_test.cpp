// The jump list: its entries over a real profile list, the ".desktop" text
// with hostile profile names read back by Qt's own desktop-entry-like parser
// rules (one key per line, groups by brackets), and the file in the user's
// applications folder.
#include "app/jump_list.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/scoped_env.h"
#include "support/temp_tree.h"
#include "support/user_profile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class JumpListTest : public ::testing::Test {
protected:
  void SetUp() override {
    DestroyProfileLists();
    CreateProfileLists();
  }
  void TearDown() override { DestroyProfileLists(); }

  TProfileData *Add(const QString &Name) {
    auto profile = testsupport::NewUserProfile();
    profile->SetProfileName(Name);
    return ProfileList().Add(std::move(profile));
  }

  const TJumpListCaptions captions_{"Tasks", "Website", "Check for updates"};
};

// Splits a desktop entry into its lines, checking that each is a group
// header, a key=value pair or empty.
QStringList Lines(const QString &Text) {
  return Text.split(QLatin1Char('\n'));
}

} // namespace

TEST_F(JumpListTest, TasksThenActiveProfilesOnly) {
  Add("Docs");
  Add("Binned")->SetRecycleBin(true);
  Add("Quick")->IsQuickCopyProfile = true;
  Add("My Music");
  const QList<TJumpListEntry> entries = TJumpListFunctions::Entries(captions_, ProfileList());
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries[0].Category, 0);
  EXPECT_EQ(entries[0].Arguments, (QStringList{"-jumplist", "web"}));
  EXPECT_EQ(entries[1].FriendlyName, "Check for updates");
  EXPECT_EQ(entries[1].Arguments, (QStringList{"-jumplist", "checkforupdates"}));
  EXPECT_EQ(entries[2].Category, 1);
  EXPECT_EQ(entries[2].Arguments, (QStringList{"-runprofile", "Docs"}));
  // A name with blanks stays one argument.
  EXPECT_EQ(entries[3].Arguments, (QStringList{"-runprofile", "My Music"}));

  const TJumpListCaptions blank{"  ", "Website", "Check for updates"};
  EXPECT_TRUE(TJumpListFunctions::Entries(blank, ProfileList()).isEmpty());
}

// A name that begins with a dash (or a dash of formatted text) would be
// read as a switch: its entry gives it as a list of one, which the program
// reads as that name. Every other name is given as it is.
TEST_F(JumpListTest, ANameThatBeginsWithADashIsGivenAsAListOfOne) {
  Add("-x");
  Add(QStringLiteral("\u2013y"));
  Add("a-b");
  const QList<TJumpListEntry> entries = TJumpListFunctions::Entries(captions_, ProfileList());
  ASSERT_EQ(entries.size(), 5);
  EXPECT_EQ(entries[2].FriendlyName, "-x");
  EXPECT_EQ(entries[2].Arguments, (QStringList{"-runprofile", ", -x"}));
  EXPECT_EQ(entries[3].Arguments, (QStringList{"-runprofile", QStringLiteral(", \u2013y")}));
  EXPECT_EQ(entries[4].Arguments, (QStringList{"-runprofile", "a-b"}));
}

TEST_F(JumpListTest, OnlyTheFirst250ProfilesAreWalked) {
  for (int i = 0; i < 260; ++i)
    Add(QStringLiteral("P%1").arg(i));
  const QList<TJumpListEntry> entries = TJumpListFunctions::Entries(captions_, ProfileList());
  EXPECT_EQ(entries.size(), 2 + 250);
  EXPECT_EQ(entries.back().FriendlyName, "P249");
}

TEST_F(JumpListTest, HostileNamesCannotAddKeysGroupsOrCommands) {
  const QStringList hostile = {
      "a\nExec=rm -rf ~",    "b\n[Desktop Action evil]\nExec=sh",
      "c\" ; rm -rf ~ ; \"", "d $(reboot) `id` \\",
      "e %f %u 100%",        "f\ttab\rreturn",
  };
  for (const QString &name : hostile)
    Add(name);
  const QString text = TJumpListFunctions::DesktopEntryText(
      "/opt/kovra rizero/kovra", TJumpListFunctions::Entries(captions_, ProfileList()));
  int groups = 0;
  int execs = 0;
  for (const QString &line : Lines(text)) {
    if (line.isEmpty())
      continue;
    if (line.startsWith('[')) {
      ++groups;
      EXPECT_TRUE(line == "[Desktop Entry]" || line.startsWith("[Desktop Action task") ||
                  line.startsWith("[Desktop Action profile"))
          << line.toStdString();
      continue;
    }
    ASSERT_TRUE(line.contains('=')) << line.toStdString();
    const QString key = line.section('=', 0, 0);
    EXPECT_TRUE(
        QStringList({"Type", "Version", "Name", "Exec", "Terminal", "Actions"}).contains(key))
        << line.toStdString();
    if (key == "Exec") {
      ++execs;
      // Every word of the command is a quoted argument.
      EXPECT_TRUE(line.startsWith("Exec=\"/opt/kovra rizero/kovra\"")) << line.toStdString();
    }
  }
  EXPECT_EQ(groups, 1 + 2 + hostile.size());
  EXPECT_EQ(execs, 1 + 2 + hostile.size());
  EXPECT_TRUE(
      text.contains(R"(Exec="/opt/kovra rizero/kovra" "-runprofile" "c\\" ; rm -rf ~ ; \\"")"))
      << text.toStdString();
  EXPECT_TRUE(text.contains(R"("d \\$(reboot) \\`id\\` \\\\")")) << text.toStdString();
  EXPECT_TRUE(text.contains(R"("e %%f %%u 100%%")"));
  EXPECT_TRUE(text.contains("Name=a\\nExec=rm -rf ~\n"));
  EXPECT_TRUE(text.contains("Name=f\\ttab\\rreturn\n")) << text.toStdString();
}

TEST_F(JumpListTest, TheFileLiesInTheUsersApplicationsFolder) {
  TempTree tree;
  ScopedEnv data("XDG_DATA_HOME", tree.folder("data").toUtf8());
  Add("Docs");
  ASSERT_TRUE(TJumpListFunctions::addProfiles(captions_, "/opt/kovra/kovra"));
  const QString file = tree.path("data/applications/kovra-rizero.desktop");
  EXPECT_EQ(TJumpListFunctions::DesktopEntryFileName(), file);
  QFile read(file);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(read.readAll());
  EXPECT_TRUE(text.contains("Actions=task0;task1;profile2;\n"));
  EXPECT_TRUE(text.contains("Exec=\"/opt/kovra/kovra\" \"-runprofile\" \"Docs\"\n"));
  TJumpListFunctions::DeleteJumpListFiles();
  EXPECT_FALSE(QFile::exists(file));
}
