// The stored look of the list and its group tabs: applied from the options
// and read back for the save.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "app/gui/profile_list_view.h"
#include "controls/kv_tabs.h"
#include "store/option_records.h"
#include "store/profile_tree_columns.h"

#include <QLayout>
#include <QWidget>

namespace {

// Lays out Widget and every widget inside it now rather than at the next
// pass of the event loop, so their sizes are final.
void ActivateLayouts(QWidget *Widget) {
  if (QLayout *layout = Widget->layout())
    layout->activate();
  for (QWidget *child : Widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow())
      ActivateLayouts(child);
}

} // namespace

void TMainWindowProfiles::ApplySettings() {
  if (!FAttached)
    return;
  FGroups->ApplyFixedTabs();
  FControls.KvTabs1->Images =
      ProfileListOptions.FShowStatusIconsInGroupHeaders ? &FTabImages : nullptr;
  // Unloaded options (0) keep the bar's own width.
  if (ProfileListOptions.FProfileGroupWidth > 0)
    FControls.KvTabs1->OptTabWidthNormal = ProfileListOptions.FProfileGroupWidth;
  FControls.KvTabs1->OptTabShowSubTitles = ProfileListOptions.FShowGroupSubtitles;
  if (ProfileListOptions.FProfileGroupSpaceBetweenTabs >= 0)
    FControls.KvTabs1->OptSpaceBetweenTabs = ProfileListOptions.FProfileGroupSpaceBetweenTabs;
  if (ProfileListOptions.FProfileGroupHeight > 0) {
    FControls.KvTabs1->setFixedHeight(ProfileListOptions.FProfileGroupHeight + 4);
    FControls.KvTabs1->OptTabHeight = ProfileListOptions.FProfileGroupHeight + 4 - 5;
  }
  FControls.KvTabs1->update();
  FGroups->CheckAllGroupsHaveProfilesWithError();
  FModel->Repaint();
}

void TMainWindowProfiles::ApplyGUISettings() {
  if (!FAttached)
    return;
  const TGUIOptions &gui = GUIOptions;
  SetNodeHeight(DifferentOptions.FProfileItemHeight);
  ShowHideGroupTabs(false);
  SetTabPosition(gui.FProfileGroupPosition == pgpBottom ? 1 : 0);
  SetView(gui.FProfileListViewType, ViewFlagForce | ViewFlagKeepLayout);
  // The stored widths are percent of the list's width. They become pixels
  // at the width the list has once the window is laid out as just set,
  // which is the width the settings save turns them back with: a width read
  // before the layout had followed would shrink them at every start.
  ActivateLayouts(&FWindow);
  ColumnWidthsToPixels();
  // Every column takes its width and place, a hidden one too: it shows
  // them when the view shows it, and the save reads them back unchanged.
  TProfileUtilsColumnsLoad::ColumnWidthsFromArray();
  TProfileUtilsColumnsLoad::ColumnPositionsFromArray();
  FView->SortBy(gui.ProfileListSortedColumn, gui.ProfileListSortedColumnDirection);
  FGroups->SelectStoredTab();
  FilterActiveTab();
  EnableGroupMenuItems(FGroups->ActiveTab());
}

void TMainWindowProfiles::CaptureProfileListLayout(TGUIOptions &Options) {
  // The column layout is read in the view that shows every column, in
  // percent of the width measured before the view changed for the reading.
  const int width = FView->ClientWidth();
  const TCurrentView view = FCurrentView;
  if (view != lvDetails)
    SetView(lvDetails, ViewFlagKeepLayout | ViewFlagForce);
  TProfileUtilsColumnsResize::SaveColumnSizesToArray(Options);
  TProfileUtilsColumnsReposition::SaveColumnPositionsToArray(Options);
  ColumnWidthsToPercent(Options.ProfileListColumnWidths, width);
  Options.ProfileListSortedColumn = GUIOptions.ProfileListSortedColumn;
  Options.ProfileListSortedColumnDirection = GUIOptions.ProfileListSortedColumnDirection;
  Options.ProfilesSelectedCleanList();
  for (const TProfileData *p : FView->SelectedProfiles()) {
    const QModelIndex node = FModel->NodeOf(p);
    if (node.isValid())
      Options.ProfilesSelectedAdd(node.row());
  }
  if (view != lvDetails)
    SetView(view, ViewFlagKeepLayout | ViewFlagForce);
}
