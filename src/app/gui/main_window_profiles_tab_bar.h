// The group rules see the program's tab bar through this view: group tabs
// are tabs of the bar with their captions, subtitles and state images.
#pragma once

#include "app/gui/main_window_profiles.h"
#include "controls/color_value.h"
#include "controls/kv_tabs.h"

#include <QMenu>

// The group rules' view of the program's tab bar.
class TMainWindowProfiles::TTabBar : public IGroupTabBar {
public:
  // Keeps a reference to the bar and a plain pointer to the menu and owns neither, so both must
  // outlive this view. AddTab hands the same menu to every tab it makes.
  TTabBar(TKvTabs &Tabs, QMenu *Menu) : FTabs(Tabs), FMenu(Menu) {}
  int TabCount() const override { return FTabs.TabCount(); }
  QString TabCaption(int Index) const override {
    // An index without tab data gives an empty caption, so callers need no check of their own.
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab ? tab->TabCaption : QString();
  }
  QString TabSubTitle(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab ? tab->TabSubTitle : QString();
  }
  bool TabVisible(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab && tab->TabVisible;
  }
  void SetTabVisible(int Index, bool Visible) override {
    // An unchanged visibility or a missing tab ends here, without a repaint.
    if (TKvTabData *tab = FTabs.GetTabData(Index); tab && tab->TabVisible != Visible) {
      tab->TabVisible = Visible;
      FTabs.update();
    }
  }
  // An empty bar reports -1, whatever index the control itself still holds.
  int TabIndex() const override { return FTabs.TabCount() > 0 ? FTabs.TabIndex() : -1; }
  void SetTabIndex(int Index) override { FTabs.SetTabIndex(Index); }
  void AddTab(const QString &Caption, const QString &SubTitle, bool Activate,
              TGroupTabKind Kind) override {
    // The numeric value of Kind picks the entry, so the order here must follow the order of
    // TGroupTabKind: value 0 gives ttDefault, value 2 gives ttRecycleBin. A new kind needs its
    // entry here too, or the read runs past the end of the array.
    static const TKvTabType types[] = {ttDefault, ttFavourites, ttRecycleBin, ttUserGroup};
    FTabs.AddTab(-1, Caption, SubTitle, Activate, types[static_cast<int>(Kind)], -1,
                 RGBToColor(10, 132, 255), true, FMenu);
  }
  void DeleteTab(int Index) override { FTabs.DeleteTab(Index, false, false, aocDefault); }
  void RemoveAllTabs() override {
    FTabs.Clear();
    FTabs.update();
  }
  void UpdateTab(int Index, const QString &Caption, const QString &SubTitle) override {
    if (TKvTabData *tab = FTabs.GetTabData(Index)) {
      tab->TabCaption = Caption;
      tab->TabSubTitle = SubTitle;
      FTabs.update();
    }
  }
  // A tab is painted again only when its picture changes.
  void SetTabImageIndex(int Index, int ImageIndex) override {
    if (TKvTabData *tab = FTabs.GetTabData(Index); tab && tab->TabImageIndex != ImageIndex) {
      tab->TabImageIndex = ImageIndex;
      FTabs.update();
    }
  }
  int TabImageIndex(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    // A missing tab reads as -1, the same as a tab whose stored image index is -1.
    return tab ? tab->TabImageIndex : -1;
  }

private:
  TKvTabs &FTabs;
  QMenu *FMenu;
};
