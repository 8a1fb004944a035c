// The profile list's rules. Texts come from the language records in force at
// the call, so a language switch shows at the next repaint.
#include "app/profile_list_rules.h"

#include "engine/run_session.h"
#include "language/accessible_strings.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "shared/clock.h"
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"
#include "store/profile_tree_columns.h"

#include <cmath>

// Decides what the profile list shows and how it reacts, mostly from arguments alone; a few
// functions also read the profile list, the options and the language records.
// CurrentProfileListContext gathers the running profile, silent mode, progress option and time
// into one record, which the progress functions take. For column 0 the row height selects an icon
// size, its pixels go into Column0Layout, and Column0HitTest works on the rectangles that layout
// returns, so painting and clicking agree.
bool ProfileDragActive = false;

namespace {

bool SameText(const QString &A, const QString &B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Leaves out psWaiting, which ShowsListProgress adds itself, and the fault states, which
// IsRunOrFaultState includes.
bool RunState(TProfileNodeState State) {
  return State == psPaused || State == psPreparing || State == psRunning;
}

} // namespace

int ActiveProfileCount() {
  if (!ProfileListExists())
    return 0;
  int count = 0;
  ProfileList().ForEachProfile([&count](TProfileData *P) {
    if (!P->IsQuickCopyProfile)
      ++count;
    // True keeps the walk going, so that all profiles are counted.
    return true;
  });
  return count;
}

QString CurrentProfileName() {
  const TProfileData *running = RunningProfile();
  return running ? running->ProfileName() : QString();
}

QStringList ProfilesNotLoaded() {
  QStringList names;
  if (!ProfileListExists())
    return names;
  const TMemIniFile &unloaded = ProfileList().UnloadedSections();
  for (const QString &section : unloaded.ReadSections()) {
    const TProfileSectionReader profile(unloaded, section);
    // Only a profile in the recycle bin has its name elsewhere: the other
    // sections, most of them, are not searched for it.
    QString recycled;
    if (profile.Bool(TIniProfileSettings::recyclebin, false))
      recycled = profile.Str(TIniProfileSettings::profilenamerecycled).trimmed();
    // A recycled profile whose stored name is blank falls back to its section name, so no entry is
    // empty.
    names << (recycled.isEmpty() ? section : recycled);
  }
  return names;
}

TProfileListContext CurrentProfileListContext() {
  TProfileListContext context;
  context.Current = RunningProfile();
  context.SilentMode = StartUpState().Silent;
  context.ProgressType = FileProcessingOptions.GetProgressType();
  context.Now = Clock::Now();
  return context;
}

// Another column starts ascending. On the sorted column the direction flips: ascending becomes
// descending, descending becomes ascending.
TSortDirection HeaderClickDirection(int ClickedColumn, int SortColumn, TSortDirection Stored) {
  if (ClickedColumn != SortColumn || Stored == sdDescending)
    return sdAscending;
  return sdDescending;
}

// OddRow counts only in the default branch, so a state's colour replaces the striping.
TRowBackground RowBackground(TProfileNodeState State, bool OddRow) {
  switch (State) {
  case psRunning:
    return TRowBackground::Running;
  case psError:
  case psPathInvalid:
  case psStopped:
    return TRowBackground::Error;
  case psPaused:
  case psPreparing:
    return TRowBackground::Waiting;
  case psWaiting:
    return TRowBackground::Queued;
  case psInactive:
    return TRowBackground::Inactive;
  default:
    return OddRow ? TRowBackground::Alternate : TRowBackground::Base;
  }
}

// These seven states are the ones RowBackground paints as Running, Error, Waiting or Queued. A
// state added to only one of the two functions would get black text on a plain row, or the theme's
// text colour on a state colour.
bool IsRunOrFaultState(TProfileNodeState State) {
  switch (State) {
  case psError:
  case psPathInvalid:
  case psPaused:
  case psPreparing:
  case psRunning:
  case psStopped:
  case psWaiting:
    return true;
  default:
    return false;
  }
}

TRowText RowTextColour(TProfileNodeState State) {
  if (State == psInactive)
    return TRowText::Inactive;
  return IsRunOrFaultState(State) ? TRowText::Black : TRowText::Base;
}

TStateIconSize StateIconSizeFor(int RowHeight) {
  if (RowHeight >= MinRowHeight && RowHeight <= 31)
    return TStateIconSize::Small;
  if (RowHeight >= 32 && RowHeight <= MaxRowHeight)
    return TStateIconSize::Big;
  return TStateIconSize::None;
}

int StateIconPixels(TStateIconSize Size) {
  switch (Size) {
  case TStateIconSize::Small:
    return 16;
  case TStateIconSize::Big:
    return 24;
  default:
    return 0;
  }
}

// With the switch, icons follow each other from the left: in a cell at x 0 the switch starts at 4,
// the star at 22 and the state icon at 40. The star's place stays reserved when it is hidden, so
// the state icon does not shift. Without the switch, positions depend on the width: at 60 the star
// starts at 12 and a 16 pixel state icon at 37.
TColumn0Layout Column0Layout(const QRect &Cell, int StatePixels, bool ShowSwitch, bool ShowStar) {
  TColumn0Layout layout;
  auto centred = [&Cell](int X, int Size) {
    return QRect(X, Cell.top() + (Cell.height() - Size) / 2, Size, Size);
  };
  if (ShowSwitch) {
    layout.Switch = centred(Cell.left() + IconSize / 4, IconSize);
    // QRect::right() is the last pixel inside the rectangle, hence 1 to step out of it and 2 for
    // the gap.
    const int starX = layout.Switch.right() + 1 + 2;
    if (ShowStar)
      layout.Star = centred(starX, IconSize);
    if (StatePixels > 0)
      layout.State = centred(starX + IconSize + 2, StatePixels);
  } else {
    const int width = Cell.width();
    if (ShowStar)
      layout.Star = centred(Cell.left() + width * 2 / 6 - IconSize / 2, IconSize);
    if (StatePixels > 0)
      layout.State = centred(Cell.left() + width * 4 / 6 - StatePixels / 2 + 5, StatePixels);
  }
  // The switch answers over its width, four pixels in from its top and
  // bottom; the star over its width, two pixels in.
  if (!layout.Switch.isNull())
    layout.SwitchHit = layout.Switch.adjusted(0, 4, 0, -4);
  if (!layout.Star.isNull())
    layout.StarHit = layout.Star.adjusted(0, 2, 0, -2);
  return layout;
}

// The state icon has no hit area, so a click on it gives None, as does one on the trimmed edges of
// the switch or star.
TColumn0Hit Column0HitTest(const TColumn0Layout &Layout, const QPoint &Point) {
  if (!Layout.SwitchHit.isNull() && Layout.SwitchHit.contains(Point))
    return TColumn0Hit::Switch;
  if (!Layout.StarHit.isNull() && Layout.StarHit.contains(Point))
    return TColumn0Hit::Star;
  return TColumn0Hit::None;
}

QString ProfileStateName(TProfileNodeState State) {
  return EnumListEntry(AccessibleStrings()->ProfileStateNames, State);
}

bool StateIconShown(const TProfileData &Profile, TProfileNodeState &State) {
  const int icon = Profile.GetIconIndex();
  if (icon < 0)
    return false;
  // Icon indexes run one behind the state values: icon 0 stands for the state with value 1. State
  // is left unset when the function returns false, so callers must check the result first.
  State = static_cast<TProfileNodeState>(icon + 1);
  return true;
}

// The parts follow the painted order from left to right. A row height without a state icon size
// yields no text at all, not even for the switch and star.
QString Column0AccessibleText(const TProfileData &Profile, int RowHeight) {
  const TStateIconSize size = StateIconSizeFor(RowHeight);
  if (size == TStateIconSize::None)
    return QString();
  QStringList parts;
  if (ProfileListOptions.FShowToggleProfileSwitch)
    parts << (Profile.IsActive() ? AccessibleStrings()->ProfileActivated
                                 : GeneralStrings()->Deactivated);
  if (ProfileListOptions.FFavouritesEnabled)
    parts << (Profile.Favorite ? AccessibleStrings()->ProfileFavourite
                               : AccessibleStrings()->ProfileNotFavourite);
  if (TProfileNodeState state; StateIconShown(Profile, state))
    parts << ProfileStateName(state);
  return parts.join(QStringLiteral(", "));
}

// DefaultHeight is ignored for a profile with a description, and a description of blanks counts as
// none. The present constants give 40.
int RowHeightFor(const TProfileData &Profile, int DefaultHeight) {
  if (Profile.Description.trimmed().isEmpty())
    return DefaultHeight;
  return qBound(MinDescriptionRowHeight, DescriptionRowHeight, MaxRowHeight);
}

// 30 is applied and stored; 70 is not applied and stores 64; 10 is not applied and stores 24, the
// default, not the minimum of 18.
TNodeHeightChange NodeHeightChange(int Height) {
  TNodeHeightChange change;
  if (Height >= MinRowHeight && Height <= MaxRowHeight) {
    change.Apply = true;
    change.Stored = Height;
  } else {
    change.Stored = Height > MaxRowHeight ? MaxRowHeight : DefaultRowHeight;
  }
  return change;
}

// The profile must be the very object the context names as current, compared by address. A
// negative Percent means there is no percentage yet, so no bar.
bool ShowsListProgress(const TProfileData &Profile, const TProfileListContext &Context,
                       int Percent) {
  const TProfileNodeState state = Profile.ProfileState();
  return ProgressShownInList(Context) && &Profile == Context.Current &&
         (RunState(state) || state == psWaiting) && Percent >= 0;
}

QString ListProgressText(const QString &Name, int Percent) {
  return Name + QStringLiteral(" (") + QString::number(Percent) + GeneralStrings()->PercentColon +
         QLatin1Char(')');
}

QString PaintedNameText(const TProfileData &Profile, const TProfileListContext &Context,
                        int Percent) {
  const QString text = ProfileCellText(Profile, plcProfileName, Context);
  // An empty cell text is kept once the bar shows, because the bar paints the name itself;
  // returning the name then would paint it twice.
  if (text.isEmpty() && &Profile == Context.Current && ProgressShownInList(Context) &&
      !ShowsListProgress(Profile, Context, Percent))
    return Profile.ProfileName();
  return text;
}

// Percent is held within 0..100. In a cell at x 0 and 102 wide, 50 gives a right edge of 50 and
// 100 gives 100, one pixel inside the cell. At 0 the right edge would fall left of the start, so
// qMax keeps the outline one pixel wide.
QRect ListProgressOutline(const QRect &Cell, int Percent) {
  const int left = Cell.left() + 1;
  const int right =
      Cell.left() + int(std::lround((Cell.width() - 2) * qBound(0, Percent, 100) / 100.0));
  return QRect(QPoint(left, Cell.top() + 1), QPoint(qMax(left, right), Cell.bottom() - 1));
}

TListKeyAction ListKeyAction(int Key, bool Control, bool OtherModifier, bool Closing,
                             int SelectedCount) {
  // Tested before Closing, so Ctrl+A still selects while the program closes; with a further
  // modifier it does nothing.
  if (Control && !OtherModifier && Key == Qt::Key_A)
    return TListKeyAction::SelectAll;
  if (Control || OtherModifier || Closing)
    return TListKeyAction::None;
  switch (Key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return TListKeyAction::Run;
  case Qt::Key_Delete:
    return TListKeyAction::Delete;
  case Qt::Key_F2:
    return SelectedCount == 1 ? TListKeyAction::Rename : TListKeyAction::None;
  default:
    return TListKeyAction::None;
  }
}

bool ProfileShownOnTab(const TProfileData &Profile, int TabIndex, const QString &TabGroup) {
  if (Profile.IsQuickCopyProfile)
    return false;
  switch (TabIndex) {
  case AllProfilesTab:
    return !Profile.RecycleBin();
  case FavouritesTab:
    return Profile.Favorite && !Profile.RecycleBin();
  case RecycleBinTab:
    return Profile.RecycleBin();
  default:
    // The check for an empty TabGroup keeps profiles without a group from matching a tab whose
    // group is unknown. A negative TabIndex also ends here and shows nothing.
    return TabIndex >= FirstUserTab && !Profile.RecycleBin() && !TabGroup.isEmpty() &&
           SameText(Profile.Group, TabGroup);
  }
}

// Unlike ProfileShownOnTab, this does not exclude quick-copy or recycled profiles: a favourite in
// the recycle bin belongs to tab 1 here but is not shown there.
bool ProfileIsInTab(const TProfileData &Profile, int TabIndex, const QString &TabGroup) {
  switch (TabIndex) {
  case AllProfilesTab:
    return true;
  case FavouritesTab:
    return Profile.Favorite;
  case RecycleBinTab:
    return Profile.RecycleBin();
  default:
    return TabIndex >= FirstUserTab && SameText(Profile.Group, TabGroup);
  }
}
