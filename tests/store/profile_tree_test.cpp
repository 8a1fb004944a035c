// Walks and finders over the profile lists and the profile tree: the limit of
// 250, the name rules of profiles in the recycle bin, the tree model's nodes,
// and the meta-folder deletion that never leaves its own folder.
#include "profile_test_support.h"

#include "language/general_records.h"
#include "language/text_records.h"
#include "platform/trash.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "store/profile_tree_model.h"
#include "store/profile_tree_utils.h"
#include "support/trash_home.h"
#include "support/user_profile.h"

#include <QScopeGuard>

namespace {

// Fills the global profile and preset lists through Add, then questions them by walk, name, GUID
// and tree model. The lists take over the profiles, and the tests keep plain pointers to compare
// with. A profile's position in its list is also the ID that the name search returns. Model rows
// come from Refresh, so profiles are added before it. The meta-folder test works on real folders
// and redirects the trash first, since a successful deletion moves the folder there.
class ProfileTreeTest : public ProfileTestBase {
protected:
  // The GUID is set before the name and the recycle flag, because a recycled profile goes by its
  // GUID and the meta folder's name is built from it. The returned pointer belongs to the list.
  static TProfileData *Add(const QString &Name, bool Recycled = false, bool Preset = false) {
    auto p = testsupport::NewUserProfile();
    p->GUID = NewProfileGUID();
    p->SetProfileName(Name);
    if (Recycled)
      p->SetRecycleBin(true);
    return (Preset ? PresetList() : ProfileList()).Add(std::move(p));
  }

  TProfileTreeModel Model;
};

TEST_F(ProfileTreeTest, WalksStopAfter250Profiles) {
  // One profile more than the limit: P0 to P250, where P249 at position 249 is the last that walks
  // and finders may reach.
  for (int i = 0; i < 251; ++i)
    Add(QStringLiteral("P%1").arg(i));
  QList<int> positions;
  ForEachProfile([&](TProfileData *P, int Position) {
    EXPECT_EQ(P, ProfileList().Items(Position));
    positions << Position;
    return true;
  });
  ASSERT_EQ(positions.size(), 250);
  EXPECT_EQ(positions.last(), 249);

  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("P249")), 249);
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("P250")), -1);
  EXPECT_EQ(FindProfile(QStringLiteral("P250")), nullptr);
  // Items still returns the profile at position 250, so it is in the list; the search by GUID just
  // does not look that far.
  EXPECT_EQ(TProfileUtilsFind::ProfileDataByGUID(ProfileList().Items(250)->GUID), nullptr);

  // A false answer stops at once.
  int calls = 0;
  ForEachProfile([&](TProfileData *, int Position) {
    ++calls;
    return Position < 4;
  });
  // Positions 0 to 4 make five calls, as the one that answers false counts too.
  EXPECT_EQ(calls, 5);
}

TEST_F(ProfileTreeTest, FindersIgnoreCaseAndKnowRecycledProfilesByGUID) {
  TProfileData *docs = Add(QStringLiteral("Docs"));
  // A Cyrillic name, searched below with the case of its letters changed, so that folding limited
  // to ASCII would fail.
  Add(QStringLiteral("\u0424\u043E\u0442\u043E"));
  TProfileData *mail = Add(QStringLiteral("Mail"), true);
  TProfileData *odd = Add(QStringLiteral("Back/up: A"));
  // Has the same name as the first profile, so a hit shows which of the two lists was searched.
  TProfileData *preset = Add(QStringLiteral("Docs"), false, true);

  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("DOCS")), 0);
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("\u0444\u041E\u0442\u041E")), 1);
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("nobody")), -1);
  EXPECT_EQ(FindProfile(QStringLiteral("docs")), docs);
  EXPECT_EQ(FindProfile(QStringLiteral("docs"), true), preset);

  // In the recycle bin: stored and found under its GUID, named by its own name.
  EXPECT_EQ(mail->ProfileName(), mail->GUID);
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("Mail")), -1);
  EXPECT_EQ(FindProfile(QStringLiteral("mail")), nullptr);
  // The recycled profile still takes up its place in the list, here 2, and the GUID is matched
  // without regard to case.
  EXPECT_EQ(TProfileUtilsFind::IDByName(mail->GUID.toLower()), 2);

  // The clean name only when asked for.
  EXPECT_EQ(odd->ProfileNameClean(), QStringLiteral("Backup A"));
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("backup a"), true), 3);
  EXPECT_EQ(TProfileUtilsFind::IDByName(QStringLiteral("backup a"), false), -1);

  EXPECT_EQ(TProfileUtilsFind::ProfileDataByGUID(mail->GUID.toLower()), mail);
  // The GUID search stays in the ordinary list unless the preset flag is given.
  EXPECT_EQ(TProfileUtilsFind::ProfileDataByGUID(preset->GUID), nullptr);
  EXPECT_EQ(TProfileUtilsFind::ProfileDataByGUID(preset->GUID, true), preset);
  EXPECT_EQ(TProfileUtilsFind::ProfileDataByGUID(QString()), nullptr);
}

TEST_F(ProfileTreeTest, TheTreeKnowsRecycledProfilesByOwnNameAndRemovesNodes) {
  Add(QStringLiteral("Docs"));
  TProfileData *mail = Add(QStringLiteral("Mail"), true);
  Add(QStringLiteral("Photos"));
  TProfileData *music = Add(QStringLiteral("Music"));
  Model.Refresh();
  // The row shows the profile's own name, although ProfileName() returns the GUID for a recycled
  // profile.
  EXPECT_EQ(Model.data(Model.index(1, plcProfileName)).toString(), QStringLiteral("Mail"));

  // Removing a node moves the later ones up.
  ASSERT_TRUE(Model.RemoveProfileNode(mail));
  EXPECT_FALSE(Model.RemoveProfileNode(mail));
  // Docs, Mail, Photos, Music had rows 0 to 3; with Mail gone, Music moves from 3 to 2.
  EXPECT_EQ(Model.NodeOf(music).row(), 2);
  EXPECT_FALSE(Model.NodeOf(mail).isValid());
}

// The model reads its header and hints from the column table: the first
// column has neither caption nor hint, and a language switch reaches every
// caption once the model is told.
TEST_F(ProfileTreeTest, TheHeaderAndHintsFollowTheColumnTableAndTheLanguage) {
  TProfileData *p = Add(QStringLiteral("Docs"));
  p->Group = QStringLiteral("Work");
  Model.Refresh();
  // Asks the model again on each call, so the same lambda serves before and after the language
  // switch.
  const auto captions = [this] {
    QStringList texts;
    for (int column = 0; column < Model.columnCount(); ++column)
      texts << Model.headerData(column, Qt::Horizontal).toString();
    return texts;
  };
  EXPECT_EQ(captions(), QStringList({"", "Profile name", "Last run", "Next run", "Mode", "Source",
                                     "Destination", "Group"}));
  EXPECT_FALSE(Model.headerData(1, Qt::Vertical).isValid());
  EXPECT_FALSE(Model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
  // The index one past the last column must give an invalid value and not read beyond the column
  // table.
  EXPECT_FALSE(Model.headerData(ProfileListColumnCount, Qt::Horizontal).isValid());
  EXPECT_FALSE(Model.index(0, plcFavourite).data(Qt::ToolTipRole).isValid());
  EXPECT_EQ(Model.index(0, plcGroup).data(Qt::ToolTipRole).toString(), QStringLiteral("Work"));
  // A deactivated profile shows no next run, in its cell nor in its hint.
  p->SetIntervalMode(imEveryHours);
  // A real date is stored first, so the checks below show that the inactive state hides it rather
  // than that there was none.
  p->SetNextRun(DateTimeValue::EncodeDate(2031, 5, 6));
  EXPECT_EQ(Model.index(0, plcNextRun).data(Qt::ToolTipRole).toString(),
            DateTimeToStr(p->NextRun()));
  p->SetProfileState(psInactive);
  EXPECT_EQ(Model.index(0, plcNextRun).data().toString(), QStringLiteral("Deactivated"));
  EXPECT_EQ(Model.index(0, plcNextRun).data(Qt::ToolTipRole).toString(),
            QStringLiteral("Deactivated"));
  p->SetProfileState(psActive);

  QList<QPair<int, int>> changed;
  QObject::connect(
      &Model, &QAbstractItemModel::headerDataChanged,
      [&changed](Qt::Orientation, int First, int Last) { changed << qMakePair(First, Last); });
  // Set up before the switch, because a failed ASSERT leaves the function at once and the tests
  // after it would then run with German texts.
  const auto english = qScopeGuard([] { SwitchTextLanguage(int(TLanguageList::EN)); });
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  Model.CaptionsChanged();
  // One signal spans the whole header, columns 0 to 7, instead of one for each column.
  EXPECT_EQ(changed, (QList<QPair<int, int>>{{0, ProfileListColumnCount - 1}}));
  const QStringList german = captions();
  EXPECT_EQ(german[plcProfileName], ProfileColumnStrings()->ProfileName);
  EXPECT_EQ(german[plcGroup], ProfileColumnStrings()->Group);
  // Without this check the test would also pass if the switch changed nothing, as the two
  // comparisons above read the same string table as the model.
  EXPECT_NE(german[plcProfileName], QStringLiteral("Profile name"));
  EXPECT_EQ(german[plcFavourite], QString());
}

TEST_F(ProfileTreeTest, MetaFoldersAreDeletedOnlyBelowTheirOwnFolder) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  // GLib remembers the user data folder from its first use. If that came before the redirection,
  // the deletions below would go to the user's real trash, so the test is skipped.
  if (QFile::encodeName(home.DataHome + "/Trash") != platform::HomeTrashFolder())
    GTEST_SKIP() << "GLib read the data folder before the test could set it";
  EXPECT_EQ(GetPresetMetaDirectory(), Settings() + QStringLiteral("preset-meta/"));
  // Lies directly in the common preset folder, so its survival shows that this folder was not
  // deleted as if it were one preset's own.
  const QString presetFile = GetPresetMetaDirectory() + QStringLiteral("profile-presets.dat");
  WriteFile(presetFile, "[Preset]\r\n");

  TProfileData *docs = Add(QStringLiteral("Docs"));
  TProfileData *mail = Add(QStringLiteral("Mail"));
  WriteFile(docs->IncludeListFileSource, "/data\r\n");
  WriteFile(mail->IncludeListFileSource, "/mail\r\n");
  ASSERT_TRUE(docs->ProfileMetaDirectory.startsWith(Settings() + "profile-meta/{"));

  EXPECT_TRUE(TProfileUtilsDeleteMeta::MetaFolder(FindProfile(QStringLiteral("DOCS")), false));
  EXPECT_FALSE(QFileInfo::exists(docs->ProfileMetaDirectory));
  EXPECT_TRUE(QFileInfo::exists(mail->IncludeListFileSource));
  // Deleting means moving to the trash, where the folder keeps its own name.
  EXPECT_TRUE(QFileInfo::exists(home.DataHome + "/Trash/files/" +
                                QDir(docs->ProfileMetaDirectory).dirName()));
  EXPECT_FALSE(TProfileUtilsDeleteMeta::MetaFolder(docs, false)) << "already gone";
  // A null profile gives false, so the result of a failed search can be passed on directly, as the
  // next line does.
  EXPECT_FALSE(TProfileUtilsDeleteMeta::MetaFolder(nullptr, false));
  EXPECT_FALSE(TProfileUtilsDeleteMeta::MetaFolder(FindProfile(QStringLiteral("nobody")), false));

  // A preset without a GUID of its own has no meta folder: nothing is deleted.
  TProfileData *preset = Add(QStringLiteral("Preset"), false, true);
  preset->SetPresetName(QStringLiteral("Preset"));
  EXPECT_TRUE(preset->ProfileMetaPresetDirectory.isEmpty());
  EXPECT_FALSE(
      TProfileUtilsDeleteMeta::MetaFolder(FindProfile(QStringLiteral("preset"), true), true));

  // Folders that are the common folders themselves or lie outside them.
  const QString outside = Dir.path() + QStringLiteral("/outside/");
  QDir().mkpath(outside);
  // Apart from the last one, these paths lie below the settings folder as text but resolve to the
  // common folder itself or to a place beside it. Several even begin with the common folder's full
  // path, so comparing the start of the string would let them through; the path has to be resolved
  // first.
  const QStringList forged{Settings() + QStringLiteral("profile-meta/"),
                           Settings() + QStringLiteral("profile-meta"),
                           Settings() + QStringLiteral("profile-meta/./"),
                           Settings() + QStringLiteral("profile-meta/x/../"),
                           Settings() + QStringLiteral("profile-meta/../outside/"),
                           outside};
  for (const QString &folder : forged) {
    mail->ProfileMetaDirectory = folder;
    preset->ProfileMetaPresetDirectory = GetPresetMetaDirectory();
    EXPECT_FALSE(TProfileUtilsDeleteMeta::MetaFolder(mail, false)) << folder.toStdString();
    EXPECT_FALSE(TProfileUtilsDeleteMeta::MetaFolder(preset, true));
  }
  // The path in IncludeListFileSource still leads to the profile's true folder, so this sees
  // whether a forged path cost it its files.
  EXPECT_TRUE(QFileInfo::exists(mail->IncludeListFileSource));
  EXPECT_TRUE(QFileInfo::exists(presetFile));
  EXPECT_TRUE(QFileInfo::exists(outside));

  // A preset with a GUID of its own has its folder below "preset-meta/".
  preset->GUIDPreset = NewProfileGUID();
  // Naming the preset again is what works out its folder, so the GUID must be in place before;
  // without one the path came out empty above.
  preset->SetPresetName(QStringLiteral("Preset"));
  // The folder has to exist, since MetaFolder answers false for one that is already gone.
  QDir().mkpath(preset->ProfileMetaPresetDirectory);
  EXPECT_TRUE(TProfileUtilsDeleteMeta::MetaFolder(preset, true));
  EXPECT_FALSE(QFileInfo::exists(preset->ProfileMetaPresetDirectory));
  EXPECT_TRUE(QFileInfo::exists(presetFile));
}

} // namespace
