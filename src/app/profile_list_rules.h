// What the main window's profile list shows and how it reacts, as plain
// functions over a profile: the context of the cells, the row colours by
// state, the places and hit areas of the switch, star and state icons in
// column 0, the in-list progress bar, the row-height rules and the keys. The widgets only paint and
// route what these decide, so every rule is tested without a display.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"
#include "store/option_records.h"
#include "store/profile_tree_columns.h"

#include <QRect>
#include <QString>
#include <QStringList>

class TProfileData;

// ---------------------------------------------------------------- counters

// Profiles of the profile list that are no quick-copy profiles (0 without a
// list); the node loops and several commands do nothing at 0.
int ActiveProfileCount();
// The name of the profile being run; empty when none runs.
QString CurrentProfileName();
// The profiles of "profiles.dat" that were not loaded because the file holds
// more than the program loads, by the names the list would show (a recycled
// profile by its name before it was recycled), in file order.
QStringList ProfilesNotLoaded();
// A drag of profiles out of the list is under way (the group tabs take drops
// only then).
extern bool ProfileDragActive;

// ---------------------------------------------------------------- cells

// A cell's text, hint and sort order are the column table's
// (store/profile_tree_columns.h); what they depend on besides the profile
// is the context of this moment (engine's current profile, silent mode, the
// progress option, the clock).
TProfileListContext CurrentProfileListContext();
// A click on a header column: the direction the list is sorted in next.
TSortDirection HeaderClickDirection(int ClickedColumn, int SortColumn, TSortDirection Stored);

// ---------------------------------------------------------------- colours

// Which of the theme's colours a row's background takes.
enum class TRowBackground { Base, Running, Error, Waiting, Queued, Inactive, Alternate };
TRowBackground RowBackground(TProfileNodeState State, bool OddRow);
// The states of a run or a fault: black row text, and the marker of a
// group tab.
bool IsRunOrFaultState(TProfileNodeState State);
// The text colour of a row: the base, the inactive text colour or black.
enum class TRowText { Base, Inactive, Black };
TRowText RowTextColour(TProfileNodeState State);

// ---------------------------------------------------------------- column 0

// Row heights (logical pixels) and their limits.
inline constexpr int DefaultRowHeight = 24;
inline constexpr int MinRowHeight = 18;
inline constexpr int MaxRowHeight = 64;
inline constexpr int DescriptionRowHeight = 40;
inline constexpr int MinDescriptionRowHeight = 35;
inline constexpr int HeaderHeight = 24;
inline constexpr int IconSize = 16;
inline constexpr int MinColumn0Width = DefaultRowHeight + 35;
inline constexpr int MaxColumn0Width = 72;
// The steps of the zoom commands.
inline constexpr int RowHeightStep = 2;

// The state icons' size for a row height: small (18..31), big (32..64) or
// none outside.
enum class TStateIconSize { None, Small, Big };
TStateIconSize StateIconSizeFor(int RowHeight);
int StateIconPixels(TStateIconSize Size);

// Where the three icons of column 0 are painted, and where a click acts.
struct TColumn0Layout {
  QRect Switch; // empty without the switch
  QRect Star;   // empty without favourites
  QRect State;  // empty without a state icon
  QRect SwitchHit;
  QRect StarHit;
};
TColumn0Layout Column0Layout(const QRect &Cell, int StateIconPixels, bool ShowSwitch,
                             bool ShowStar);
enum class TColumn0Hit { None, Switch, Star };
TColumn0Hit Column0HitTest(const TColumn0Layout &Layout, const QPoint &Point);
// What the icons of column 0 mean, for assistive technology: the switch
// (activated or deactivated), the star (favourite or not) and the state
// icon, each only where the list paints it at this row height, joined by
// ", ". The state icon of an automated active profile is the scheduled one.
QString Column0AccessibleText(const TProfileData &Profile, int RowHeight);
// The name of a profile's state.
QString ProfileStateName(TProfileNodeState State);
// The state whose icon column 0 paints for Profile; false when it paints
// none.
bool StateIconShown(const TProfileData &Profile, TProfileNodeState &State);

// A row's height: the description height (held within its limits) for a
// profile with a description, else the list's default.
int RowHeightFor(const TProfileData &Profile, int DefaultHeight);

// Setting the default row height: applied within 18..64; outside the list
// keeps its height and 64 (above) or 24 (below) is stored.
struct TNodeHeightChange {
  bool Apply = false;
  int Stored = DefaultRowHeight;
};
TNodeHeightChange NodeHeightChange(int Height);

// ---------------------------------------------------------------- progress

// The running profile's progress is painted in its name cell.
bool ShowsListProgress(const TProfileData &Profile, const TProfileListContext &Context,
                       int Percent);
// The text painted over the bar: "name (NN%)".
QString ListProgressText(const QString &Name, int Percent);
// The text painted as the name cell's own text: the cell's text, except
// that the running profile's name, which the bar paints, is painted as text
// while no bar shows yet (its run prepares and has no percentage).
QString PaintedNameText(const TProfileData &Profile, const TProfileListContext &Context,
                        int Percent);
// The bar's outline inside a cell: from left + 1 to left + (width - 2) x
// percent / 100 (rounded), one pixel inside top and bottom.
QRect ListProgressOutline(const QRect &Cell, int Percent);

// ---------------------------------------------------------------- keys

enum class TListKeyAction { None, SelectAll, Run, Delete, Rename };
// Key: a Qt key code. Closing: the program closes or a close question is up.
TListKeyAction ListKeyAction(int Key, bool Control, bool OtherModifier, bool Closing,
                             int SelectedCount);

// ---------------------------------------------------------------- tabs

// Fixed tabs of the group bar; user tabs follow from index 3.
inline constexpr int AllProfilesTab = 0;
inline constexpr int FavouritesTab = 1;
inline constexpr int RecycleBinTab = 2;
inline constexpr int FirstUserTab = 3;
// A node is shown on a tab: never a quick-copy profile; tab 0 what is not in
// the recycle bin, tab 1 the favourites outside it, tab 2 the recycle bin,
// a user tab the profiles outside it whose group is the tab's (without case).
bool ProfileShownOnTab(const TProfileData &Profile, int TabIndex, const QString &TabGroup);
// The profiles a search looks at on a tab: all on tab 0, the favourites on
// tab 1, those in the recycle bin on tab 2, a user tab's group members.
bool ProfileIsInTab(const TProfileData &Profile, int TabIndex, const QString &TabGroup);
