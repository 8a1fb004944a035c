// The profile search of the main window's bottom bar: within the active tab,
// the list keeps the profiles one of whose texts contains the typed text
// (without case). Each request re-applies the tab's filter first and then
// hides what does not match, on the main thread at once, so the list always
// shows the result of the latest request.
#pragma once

#include <QString>

#include <functional>

class TProfileData;
class TProfileTreeModel;
struct TGUIOptions;

// Whether one of the profile's texts contains Input without regard to case:
// its stored name, the last-run text (or "Never"), the next-run text, the
// copy mode's name, the source and the destination folder.
bool ProfileMatchesSearch(const TProfileData &Profile, const QString &Input);

class TProfileSearch {
public:
  TProfileSearch(TProfileTreeModel &Model, TGUIOptions &Options);

  // What the search reads of and does to the window.
  std::function<bool()> BottomBarShown;
  // The active tab's index and group name.
  std::function<int()> ActiveTab;
  std::function<QString()> ActiveGroupName;
  std::function<void()> SelectionChanged;
  // The tab's filter (every profile of the tab visible again).
  std::function<void(int TabIndex)> ShowAssociatedProfiles;

  // The search box's text changed (or a tab click with text in the box).
  void Search(const QString &Text);
  void ProcessInput(const QString &Input);
  const QString &LastSearchText() const { return FLastSearchText; }

private:
  TProfileTreeModel &FModel;
  TGUIOptions &FOptions;
  QString FLastSearchText;
};
