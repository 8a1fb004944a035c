// What the profile environment asks of the window when profiles change:
// the group tabs, the list's repaints, the overlays and the watches.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles_tab_bar.h"
#include "app/gui/tray_icon.h"
#include "app/profile_list_rules.h"
#include "controls/kv_tabs.h"
#include "engine/taskbar_utils.h"
#include "store/option_records.h"

QStringList TMainWindowProfiles::ProfileGroupNames() const {
  QStringList names;
  if (FTabBar)
    for (int i = FirstUserTab; i < FTabBar->TabCount(); ++i)
      names << FTabBar->TabCaption(i);
  return names;
}

void TMainWindowProfiles::SetTabImageIndex(int TabIndex, int ImageIndex) {
  if (FTabBar)
    FTabBar->SetTabImageIndex(TabIndex, ImageIndex);
}

// The tabs show a profile's state only through their pictures, and a tab
// whose picture changes is painted again by SetTabImageIndex: a state set
// again unchanged repaints no tab.
void TMainWindowProfiles::RepaintTabs() {}

void TMainWindowProfiles::ShowTrayOverlay(TProfileNodeState State) {
  TTrayIconUtils::SetOverlayForState(State);
}

void TMainWindowProfiles::ShowTaskbarOverlay(TProfileNodeState State) {
  TTaskBarUtils::SetOverlayIcon(State, false);
}

void TMainWindowProfiles::RepaintProfileList() {
  FModel->Repaint();
}

void TMainWindowProfiles::RepaintProfile(TProfileData *Profile) {
  FModel->ProfileChanged(Profile);
}

void TMainWindowProfiles::PauseWatch(TProfileData *) {}

void TMainWindowProfiles::StartWatch(TProfileData *Profile) {
  // A reload replaces the profile: its old watch goes first.
  TProfileWatchList &watches = FWindow.Watches();
  watches.StopProfileWatchByName(Profile->ProfileName());
  watches.WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
  watches.StartProfileWatchAtLoad(Profile);
}

void TMainWindowProfiles::SetProfileListRowCount(int) {
  FModel->SyncWithProfileList();
}
