// Switching off and on, the recycle bin and deletion on a real "profiles.dat"
// with its meta folders and list files, the launchers on the desktop and in
// the application menu, and presets in "profile-presets.dat".
#include "app/profile_delete.h"
#include "runs_test_support.h"
#include "shared/ini_file.h"
#include "shared/paths_utils.h"
#include "shared/shell_link.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "support/scoped_env.h"
#include "support/trash_home.h"

namespace {

// The constructor prepares three stored and loaded profiles, each with a list file, and sets hooks
// that record what the deletion code does. Confirm notes the question and returns Answer, so a
// test chooses yes or no by setting that field beforehand.
class ProfileDeleteTest : public RunsTestBase {
protected:
  // The members below are initialised before this body runs. The options are therefore saved
  // before they are changed here, the earlier hooks are put aside before new ones are set, and the
  // private config folder is in force before the desktop and menu paths are asked for.
  ProfileDeleteTest() {
    ProfileListOptions.FRecycleBinEnabled = true;
    QDir().mkpath(Home + "/Desktop");
    // Both folders are emptied and made anew, so no launcher of an earlier test can satisfy or
    // spoil a check.
    QDir(TPathsUtils::GetDesktopPath()).removeRecursively();
    QDir(TPathsUtils::GetStartMenuPath()).removeRecursively();
    QDir().mkpath(TPathsUtils::GetDesktopPath());
    QDir().mkpath(TPathsUtils::GetStartMenuPath());
    ProfileDeleteHooks().Confirm = [this](const QString &Text) {
      Questions << Text;
      return Answer;
    };
    ProfileDeleteHooks().ListChanged = [this] { ++Changes; };
    ProfileDeleteHooks().ProfileRemoving = [this](TProfileData *P) { Removed << P->ProfileName(); };
    QString text;
    for (const QString &name : QStringList{"Alpha", "Beta", "Gamma"})
      text += QStringLiteral("[%1]\nguid=%2\nsourcedirectory=%3\n")
                  .arg(name, NewProfileGUID(), Dir.filePath("src"));
    WriteProfiles(text);
    TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
    for (int i = 0; i < ProfileList().Count(); ++i) {
      TProfileData *p = ProfileList().Items(i);
      p->IncludeListAddPathSource(Dir.filePath("src/sub"));
      // Saving the list writes a file, which brings the profile's meta folder into being; the
      // tests on deletion need that folder to exist.
      p->IncludeListSaveSource();
    }
  }
  QString ProfilesFile() const { return StartUpState().SettingsFolder + "profiles.dat"; }
  void WriteProfiles(const QString &Text) {
    // The file is closed when this local object goes, so the text is on disk before the
    // constructor loads it.
    QFile f(ProfilesFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Text.toUtf8());
  }
  QStringList StoredSections() {
    // Opened anew at each call, so the answer shows what was written to disk and not the list in
    // memory.
    TMemIniFile ini(ProfilesFile(), true);
    return ini.ReadSections();
  }
  // Looks up by the name the profile shows now, and gives null once the profile has left the list.
  // A binned profile shows its GUID, so its old name no longer finds it.
  TProfileData *P(const QString &Name) { return ProfileList().FindProfile(Name); }

  const TRestoreScope<TProfileListOptions> SavedList{ProfileListOptions};
  // The trash (meta folders go there), the desktop and the application menu
  // of a private home.
  const QString Home = testsupport::IsolatedTrashHome().Home;
  ScopedEnv ConfigEnv{"XDG_CONFIG_HOME", Dir.filePath("config").toUtf8()};
  QStringList Questions;
  QStringList Removed;
  bool Answer = true;
  int Changes = 0;
  // Puts the earlier hooks back at the end. The lambdas set in the constructor capture this
  // fixture and must not outlive it.
  const TRestoreScope<TProfileDeleteHooks> Hooks{ProfileDeleteHooks(), TProfileDeleteHooks()};
};

TEST_F(ProfileDeleteTest, RecycleRestoreAndDeleteForGood) {
  TProfileData *beta = P("Beta");
  // The folder and the GUID are copied now because they are still compared after the profile
  // itself has been freed.
  const QString meta = beta->ProfileMetaDirectory;
  ASSERT_TRUE(QFileInfo(meta).isDir()) << "the list file made the meta folder";
  const QString guid = beta->GUID;

  // The all-profiles tab: into the recycle bin after the question.
  EXPECT_TRUE(TProfileUtilsDelete::SelectedProfiles({beta}, false));
  ASSERT_EQ(Questions.size(), 1);
  EXPECT_EQ(Questions[0],
            "Do you really want to move the following profiles to the recycle bin?\r\n\r\nBeta");
  EXPECT_TRUE(beta->RecycleBin());
  // A binned profile takes its GUID as name and section, and the former name is kept here for the
  // restore. The section keeps its place: Alpha, GUID, Gamma.
  EXPECT_EQ(beta->ProfileNameRecycled, "Beta");
  EXPECT_EQ(StoredSections(), QStringList({"Alpha", guid, "Gamma"}));
  EXPECT_TRUE(QFileInfo(meta).isDir()) << "a binned profile keeps its lists";
  EXPECT_EQ(Changes, 1);

  // Restored from the bin tab.
  EXPECT_FALSE(TProfileUtilsDelete::RestoreSelectedProfiles({beta}, false)) << "not on its tab";
  EXPECT_TRUE(TProfileUtilsDelete::RestoreSelectedProfiles({beta}, true));
  EXPECT_FALSE(beta->RecycleBin());
  EXPECT_EQ(beta->ProfileName(), "Beta");
  EXPECT_EQ(StoredSections(), QStringList({"Alpha", "Beta", "Gamma"}));

  // Declining changes nothing.
  Answer = false;
  EXPECT_FALSE(TProfileUtilsDelete::SelectedProfiles({beta}, false));
  EXPECT_FALSE(beta->RecycleBin());

  // On the bin tab the Delete key deletes for good: meta folder, launchers.
  Answer = true;
  ASSERT_TRUE(CreateShellLink("/usr/bin/true", "Beta", {"-runprofile", "Beta"},
                              TPathsUtils::GetDesktopPath()));
  ASSERT_TRUE(CreateShellLink("/usr/bin/true", "Beta", {"-runprofile", "Beta"},
                              TPathsUtils::GetStartMenuPath()));
  // Alpha's launcher is the control: deleting Beta must leave it standing.
  const QString otherLink = ShellLinkPath("Alpha", TPathsUtils::GetDesktopPath());
  ASSERT_TRUE(CreateShellLink("/usr/bin/true", "Alpha", {}, TPathsUtils::GetDesktopPath()));
  // Binned directly, without a question, so that the next call meets a profile already in the bin.
  beta->SetRecycleBin(true);
  EXPECT_TRUE(TProfileUtilsDelete::SelectedProfiles({beta}, true));
  // The hook runs while the profile can still be read, and it sees the binned name, which is the
  // GUID. The launchers are called "Beta", so they have to be found through the name kept from
  // before.
  EXPECT_EQ(Removed, QStringList({guid}));
  EXPECT_EQ(P("Beta"), nullptr);
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_FALSE(QFileInfo::exists(meta));
  EXPECT_FALSE(QFileInfo::exists(ShellLinkPath("Beta", TPathsUtils::GetDesktopPath())))
      << "found by the name it showed";
  EXPECT_FALSE(QFileInfo::exists(ShellLinkPath("Beta", TPathsUtils::GetStartMenuPath())));
  EXPECT_TRUE(QFileInfo::exists(otherLink));
  EXPECT_EQ(StoredSections(), QStringList({"Alpha", "Gamma"}));
}

// However a profile leaves the list, its watch stops with it, and the watch
// list never reaches a freed profile when it ticks afterwards (under
// AddressSanitizer a left-over watch is a use-after-free; here it would run
// or crash). The hooks of this fixture stop no watch: the list itself does.
TEST_F(ProfileDeleteTest, AWatchStopsWithItsProfileHoweverTheProfileGoes) {
  TProfileWatchList watches(Queue);
  // Lets the quick copy's run in the last case be over within the same Step, so that the copy is
  // gone when the checks follow.
  Runner.FinishAtOnce = true;
  // Go has to take the given profile out of the list by one particular way. The loop below then
  // makes the same checks for each way, so a new way needs just one more entry.
  struct Case {
    const char *Name;
    std::function<void(TProfileData *, TProfileWatchList &)> Go;
  };
  const Case cases[] = {
      {"deleted for good",
       [](TProfileData *P, TProfileWatchList &) {
         // The first argument chooses between the bin (true) and deletion for good (false).
         ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {P}, true, false));
       }},
      {"recycled, then deleted from the bin",
       [](TProfileData *P, TProfileWatchList &W) {
         const int count = W.Count();
         ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(true, {P}, true, false));
         // The watch waits for the profile's return, found by its binned name.
         EXPECT_EQ(W.Count(), count);
         EXPECT_GE(W.GetProfileWatchID(P->GUID), 0);
         ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {P}, true, true));
       }},
      {"renamed, then deleted",
       [](TProfileData *P, TProfileWatchList &W) {
         // The old name is copied before the change, because the watch is still known by it and
         // the rename needs both names.
         const QString old = P->ProfileName();
         P->SetProfileName(old + " renamed");
         W.ProfileWatchRename(old, P->ProfileName());
         ASSERT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {P}, true, false));
       }},
      {"a quick copy, removed by its own run",
       [this](TProfileData *P, TProfileWatchList &W) {
         P->IsQuickCopyProfile = true;
         P->SetIntervalMode(imManual);
         // The copy falls due in two seconds and the clock is moved by two, so this Step runs it.
         // The other watched profiles are due in 600 seconds and stay untouched.
         P->SetNextRun(Now() + 2.0 / 86400);
         AddSeconds(2);
         W.Step();
       }},
  };
  // These three keep their watches through all the cases. They show that each case removes one
  // watch and no more, and they leave something for the reload at the end to clear.
  for (TProfileData *p : {P("Alpha"), P("Beta"), P("Gamma")}) {
    p->SetIntervalMode(imEveryMinutes);
    p->SetInterval(1);
    p->SetNextRun(Now() + 600.0 / 86400);
    ASSERT_TRUE(watches.AddProfileWatch(p));
  }
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The counter gives "Gone 1" to "Gone 4" in the order of the cases; the log check below relies
    // on these names.
    const QString name = QStringLiteral("Gone %1").arg(++n);
    TProfileData *p = AddProfile(name, imEveryMinutes, 1);
    p->SetNextRun(Now() + 60.0 / 86400);
    ASSERT_TRUE(watches.AddProfileWatch(p));
    const int count = watches.Count();
    c.Go(p, watches);
    // From here on p points to a freed profile, so the checks go by the name.
    EXPECT_EQ(ProfileList().FindProfile(name), nullptr);
    EXPECT_EQ(watches.Count(), count - 1);
    EXPECT_EQ(watches.GetProfileWatchID(name), -1);
  }
  // Reading "profiles.dat" again frees every profile: their watches go.
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(watches.Count(), 0);
  const QString log = LogText("logs/system/system.log");
  // Each stop is logged under the name a user knows: the renamed profile under its new name, and
  // the binned one as "Gone 2" although its watch was last found by the GUID.
  for (const char *name :
       {"Gone 1", "Gone 2", "Gone 3 renamed", "Gone 4", "Alpha", "Beta", "Gamma"})
    EXPECT_TRUE(log.contains(
        QStringLiteral("Profile watch thread for profile \"%1\" stopped").arg(QLatin1String(name))))
        << name;

  // Long after every time has come, a tick runs nothing.
  const QStringList runsBefore = Runner.Runs();
  // An hour is well past the 60 and 600 seconds set above, so a watch left behind would be due
  // now.
  AddSeconds(3600);
  watches.Step();
  EXPECT_EQ(Runner.Runs(), runsBefore);
}

TEST_F(ProfileDeleteTest, RecycleBinOffDeletesForGoodAndLeavesBinnedOnes) {
  // With the bin switched off, a deletion on the ordinary tab is final. Three profiles minus Alpha
  // leave two, Beta and the binned Gamma.
  ProfileListOptions.FRecycleBinEnabled = false;
  TProfileData *alpha = P("Alpha");
  TProfileData *gamma = P("Gamma");
  gamma->SetRecycleBin(true);
  EXPECT_TRUE(TProfileUtilsDelete::SelectedProfiles({alpha, gamma}, false));
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_EQ(P("Alpha"), nullptr);
  EXPECT_TRUE(gamma->RecycleBin()) << "binned profiles stay untouched";
}

TEST_F(ProfileDeleteTest, ConfirmationNamesFiveAndVanishedProfilesAreSkipped) {
  QList<TProfileData *> many;
  for (int i = 0; i < 4; ++i)
    many << AddProfile(QStringLiteral("Extra %1").arg(i));
  many << P("Alpha") << P("Beta") << P("Gamma");
  EXPECT_TRUE(TProfileUtilsDelete::DeleteProfiles(true, many, false, false));
  ASSERT_EQ(Questions.size(), 1);
  // Seven profiles are passed. The question names the first five, Extra 0 to 3 and Alpha, and
  // counts the other two.
  EXPECT_TRUE(Questions[0].endsWith("Extra 3\r\nAlpha\r\n\r\nand 2 more profiles."));

  // A profile that left the list between collection and handling.
  TProfileData *gone = AddProfile("Gone");
  // Take hands the profile over to this pointer, so the object stays alive while the list no
  // longer knows it. The call below must notice that, return false and not announce a removal.
  std::unique_ptr<TProfileData> owned = ProfileList().Take(gone);
  EXPECT_FALSE(TProfileUtilsDelete::DeleteProfiles(false, {gone}, true, true));
  EXPECT_TRUE(Removed.isEmpty());

  // Only quick-copy profiles: nothing happens.
  DestroyProfileLists();
  // The new list is empty, so the quick copy is the sole profile and nothing else can make the
  // call succeed.
  CreateProfileLists();
  TProfileData *quick = AddProfile("QuickCopy #1");
  quick->IsQuickCopyProfile = true;
  EXPECT_FALSE(TProfileUtilsDelete::DeleteProfiles(false, {quick}, true, false));
  EXPECT_EQ(ProfileList().Count(), 1);
}

TEST_F(ProfileDeleteTest, ActivationAndTheQueue) {
  TProfileData *alpha = P("Alpha");
  QList<TProfileData *> dequeued;
  // Returning true reports that the profile was taken out of the queue.
  ProfileDeleteHooks().Dequeue = [&](TProfileData *Profile) {
    dequeued << Profile;
    return true;
  };
  alpha->SetProfileState(psScheduled);
  TProfileActivateDeactivate::Deactivate(alpha);
  EXPECT_EQ(dequeued, QList<TProfileData *>({alpha})) << "a queued profile leaves the queue";
  EXPECT_EQ(alpha->ProfileState(), psInactive);
  // The state kept for later is psActive and not psScheduled, since after leaving the queue the
  // profile is no longer waiting for a run.
  EXPECT_EQ(alpha->ProfileStateBeforeInactive, psActive) << "it was taken out and set active";
  TProfileActivateDeactivate::Deactivate(alpha);
  EXPECT_EQ(dequeued.size(), 1) << "already off";

  ProfileDeleteHooks().Dequeue = nullptr;
  // Set by hand to show that activation brings back the kept state as it is. The lower-case
  // "alpha" in the call shows that names are matched without regard to case.
  alpha->ProfileStateBeforeInactive = psScheduled;
  TProfileActivateDeactivate::ActivateByName("alpha");
  EXPECT_EQ(alpha->ProfileState(), psScheduled);

  TProfileData *beta = P("Beta");
  // Toggling goes by inactive or not: scheduled Alpha and active Beta both go off. Alpha does so
  // although no Dequeue hook is set now.
  TProfileActivateDeactivate::Toggle({alpha, beta});
  EXPECT_EQ(alpha->ProfileState(), psInactive);
  EXPECT_EQ(beta->ProfileState(), psInactive);
  TProfileActivateDeactivate::Toggle({beta});
  EXPECT_EQ(beta->ProfileState(), psActive);
  TProfileActivateDeactivate::DeactivateByName("nobody");

  // Each change of a state is told in the system log, once; what changes
  // nothing is not.
  const QString log = LogText("logs/system/system.log");
  // Alpha goes off twice, by the first Deactivate and by the first Toggle; the repeated Deactivate
  // adds no line. It comes on once, by name. States set directly through SetProfileState leave no
  // such line.
  EXPECT_EQ(log.count("Profile \"Alpha\" deactivated"), 2);
  EXPECT_EQ(log.count("Profile \"Alpha\" activated"), 1);
  EXPECT_EQ(log.count("Profile \"Beta\" deactivated"), 1);
  EXPECT_EQ(log.count("Profile \"Beta\" activated"), 1);
  EXPECT_FALSE(log.contains("nobody"));
}

TEST_F(ProfileDeleteTest, LaunchersOnlyInsideTheirFolders) {
  const QString desktop = TPathsUtils::GetDesktopPath();
  // This file lies beside the desktop folder. The names below, joined to that folder as they
  // stand, would lead out of it.
  QFile outside(Home + "/evil.desktop");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  TProfileUtilsDelete::DeleteShortcuts("../evil");
  TProfileUtilsDelete::DeleteShortcuts("../../home/evil");
  EXPECT_TRUE(outside.exists()) << "a name never reaches outside the desktop";
  // The counterpart: a name with a space is an ordinary one and its launcher must still be
  // removed.
  ASSERT_TRUE(CreateShellLink("/usr/bin/true", "a b", {}, desktop));
  TProfileUtilsDelete::DeleteShortcuts("a b");
  EXPECT_FALSE(QFileInfo::exists(ShellLinkPath("a b", desktop)));
}

} // namespace
