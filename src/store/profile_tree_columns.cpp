// The profile list's column table, and the column layout between the header
// and the option records. The width conversions work in whole numbers: the
// integer part of W / 100 x P computed in floating point falls one pixel
// short for some widths (29 px at 100 % gives 28), so they compute the same
// value exactly.
#include "store/profile_tree_columns.h"

#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "shared/date_format.h"
#include "shared/hook_record.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"

#include <algorithm>
#include <limits>

namespace {

using K = TIniProgramSettings;

int CompareText(const QString &A, const QString &B) {
  // This compares by character code without regard to case, not by the rules of the user's
  // language. Callers may rely only on the sign of the result.
  return A.compare(B, Qt::CaseInsensitive);
}

int Sign(double Value) {
  // Date differences are fractions of a day. Cutting them to an int would make two runs six hours
  // apart (0.25) compare as equal, so only the sign is taken.
  return Value < 0 ? -1 : Value > 0 ? 1 : 0;
}

QString IntervalModeName(TIntervalModes Mode) {
  return EnumListEntry(GeneralTables()->IntervalModeNames, Mode);
}

QString LastRunText(const TProfileData &Profile) {
  // A last run of 0 or below means that the profile has not run yet.
  return Profile.LastRun() > 0 ? DateTimeToStr(Profile.LastRun()) : GeneralStrings()->Never;
}

bool RunState(TProfileNodeState State) {
  // Stopped and waiting profiles are not counted here, so their name cell shows the ordinary
  // visible name.
  return State == psPaused || State == psPreparing || State == psRunning;
}

QString NameText(const TProfileData &Profile, const TProfileListContext &Context) {
  if (RunState(Profile.ProfileState())) {
    // The running profile's bar paints its name when progress shows in the
    // list.
    if (&Profile == Context.Current)
      return ProgressShownInList(Context) ? QString() : Profile.ProfileName();
    // Of the other profiles in a run state, only a paused one shows its name; the cell of one
    // preparing or running stays empty.
    return Profile.IsPausedState() ? Profile.ProfileName() : QString();
  }
  return ProfileVisibleName(Profile);
}

QString NextRunText(const TProfileData &Profile, const TProfileListContext &Context) {
  // The order of these checks decides which text wins: a deactivated profile shows that even when
  // its mode is manual, and a manual profile shows its mode's name even while it runs.
  if (!Profile.IsActive())
    return GeneralStrings()->Deactivated;
  const TIntervalModes mode = Profile.IntervalMode();
  if (mode == imManual || mode == imFilesChange)
    return IntervalModeName(mode);
  const TProfileNodeState state = Profile.ProfileState();
  if (state == psPreparing || state == psRunning || state == psStopped)
    return GeneralStrings()->PleaseWait;
  // A next run that is due or already past gives an empty cell, except for a paused profile, which
  // keeps showing its date.
  if (Profile.NextRun() > Context.Now || Profile.IsPausedState())
    return DateTimeTextWithMidnight(Profile.NextRun()).trimmed();
  return QString();
}

QString NextRunHint(const TProfileData &Profile) {
  // A deactivated profile does not run: no date, in the hint as in the cell.
  if (!Profile.IsActive())
    return GeneralStrings()->Deactivated;
  // Unlike the cell, the hint takes no account of the current time or of a run in progress: it
  // still gives the date when the cell is empty or asks the user to wait.
  if (Profile.IsAutomatedProfile())
    return Profile.NextRun() > 0 ? DateTimeToStr(Profile.NextRun()) : GeneralStrings()->Never;
  if (Profile.IntervalMode() == imManual || Profile.IntervalMode() == imFilesChange)
    return IntervalModeName(Profile.IntervalMode());
  return QString();
}

QString PathText(bool Valid, const QString &Path) {
  return Valid ? Path : GeneralStrings()->PathNotFoundShort;
}

QString PathHint(const QString &Path, const QString &Raw) {
  // When the expanded path is empty, the hint falls back to the path as it was entered, so the
  // user can still see what the profile refers to.
  return Path.isEmpty() ? Raw : Path;
}

QString NoText(const TProfileData &) {
  // A named function because every row of the column table must have a hint rule; this one stands
  // for a column without a hint.
  return QString();
}

using C = TProfileListContext;
using P = TProfileData;
using S = TProfileColumnStrings;

// The columns in column order.
constexpr TProfileListColumnFacts kColumns[] = {
    {plcFavourite, K::colfavourite, "Favourite", -1, 0, true, nullptr,
     [](const P &, const C &) { return QString(); }, NoText,
     [](const P &A, const P &B) {
       // Compared as the texts "-1" and "0": favourites first when
       // ascending.
       return CompareText(A.Favorite ? QStringLiteral("-1") : QStringLiteral("0"),
                          B.Favorite ? QStringLiteral("-1") : QStringLiteral("0"));
     }},
    {plcProfileName, K::colprofilename, "ProfileName", 15, 1, true, &S::ProfileName, NameText,
     [](const P &Profile) { return Profile.ProfileName(); },
     // A profile in the recycle bin sorts by the name it shows (it is
     // stored under its GUID, whose order is none the user could read).
     [](const P &A, const P &B) {
       return CompareText(ProfileVisibleName(A), ProfileVisibleName(B));
     }},
    {plcLastRun, K::collastrun, "LastRun", 12, 2, true, &S::LastRun,
     [](const P &Profile, const C &) { return LastRunText(Profile); }, LastRunText,
     [](const P &A, const P &B) { return Sign(A.LastRun() - B.LastRun()); }},
    {plcNextRun, K::colnextrun, "NextRun", 12, 3, false, &S::NextRun, NextRunText, NextRunHint,
     [](const P &A, const P &B) { return Sign(A.NextRun() - B.NextRun()); }},
    {plcCopyMode, K::colmode, "Mode", 12, 4, false, &S::CopyMode,
     [](const P &Profile, const C &) { return CopyModeDisplayName(Profile.CopyMode); },
     [](const P &Profile) { return CopyModeDisplayName(Profile.CopyMode); },
     [](const P &A, const P &B) {
       // Sorting goes by the displayed mode names, so the order follows the texts the user sees
       // and can change with the language.
       return CompareText(CopyModeDisplayName(A.CopyMode), CopyModeDisplayName(B.CopyMode));
     }},
    {plcSource, K::colsource, "Source", 17, 5, false, &S::SourceDirectory,
     [](const P &Profile, const C &) {
       // Only the cell replaces an invalid path with the short note. The hint and the sorting go
       // on using the path itself, so rows that show the same note need not stand together.
       return PathText(Profile.SourceDirectoryResponseIsValid(), Profile.SourceDirectory());
     },
     [](const P &Profile) {
       return PathHint(Profile.SourceDirectory(), Profile.SourceDirectory_RAW());
     },
     [](const P &A, const P &B) { return CompareText(A.SourceDirectory(), B.SourceDirectory()); }},
    {plcDestination, K::coldest, "Dest", 17, 6, false, &S::DestinationDirectory,
     [](const P &Profile, const C &) {
       // The destination is judged by its own response, so one path cell of a row can show the
       // note while the other shows its folder.
       return PathText(Profile.DestinationDirectoryResponseIsValid(),
                       Profile.DestinationDirectory());
     },
     [](const P &Profile) {
       return PathHint(Profile.DestinationDirectory(), Profile.DestinationDirectory_RAW());
     },
     [](const P &A, const P &B) {
       return CompareText(A.DestinationDirectory(), B.DestinationDirectory());
     }},
    {plcGroup, K::colgroup, "Group", 8, 7, false, &S::Group,
     [](const P &Profile, const C &) { return Profile.Group; },
     [](const P &Profile) { return Profile.Group; },
     [](const P &A, const P &B) { return CompareText(A.Group, B.Group); }},
};

// Every column has its row, in column order, with all three rules.
constexpr bool ColumnTableComplete() {
  // This is evaluated at compile time. A column added to the enumeration without a row, a row out
  // of order or a missing rule stops the build. ProfileListColumnFactsOf relies on this, as it
  // uses the column number directly as the index into the table.
  if (std::size(kColumns) != std::size_t(ProfileListColumnCount))
    return false;
  for (std::size_t i = 0; i < std::size(kColumns); ++i)
    if (kColumns[i].Column != int(i) || !kColumns[i].Text || !kColumns[i].Hint ||
        !kColumns[i].Compare)
      return false;
  return true;
}
static_assert(ColumnTableComplete(), "one row per TProfileListColumn, in column order");

// The header all functions below work on, null while none is set. Nothing here creates or deletes
// it, so whoever sets it must clear it before the header goes away.
IProfileListHeader *GHeader = nullptr;

int ClampToInt(qint64 Value) {
  // Only the upper end is limited; both callers return early for values of zero or less, so no
  // negative value gets here.
  return static_cast<int>(std::min<qint64>(Value, std::numeric_limits<int>::max()));
}

bool IsHeaderColumn(int Column) {
  // The null check comes first, which lets the loading functions use GHeader without a test of
  // their own once this has returned true.
  return GHeader && Column >= 0 && Column < GHeader->ColumnCount();
}

bool HasStoredWidth(int Column) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  return facts && facts->HasStoredWidth();
}

bool IsOptionalColumn(int Column) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  // A header column that has no row in the table is not optional, so hiding or showing all columns
  // leaves it alone.
  return facts && !facts->AlwaysShown;
}

void SetOptionalColumnsVisible(bool Visible) {
  // The callback can use GHeader unchecked because ForEachProfileColumn does not call it without a
  // header.
  ForEachProfileColumn([Visible](int Column) {
    if (IsOptionalColumn(Column))
      GHeader->SetColumnVisible(Column, Visible);
    return true;
  });
  // Hiding or showing columns can change which visible column stands last, so the auto-size column
  // is determined again after the loop.
  TProfileUtilsColumns::UpdateAutoSizeColumn();
}

} // namespace

bool ProgressShownInList(const TProfileListContext &Context) {
  // In silent mode the answer is no, whatever progress type is set; NameText then writes the
  // current profile's name itself.
  return !Context.SilentMode && Context.ProgressType == ptProgressInProfileList;
}

std::span<const TProfileListColumnFacts> ProfileListColumnTable() {
  return kColumns;
}

const TProfileListColumnFacts *ProfileListColumnFactsOf(int Column) {
  // Any int may be passed in. A column outside the table gives null, which the functions below
  // turn into an empty text or, when comparing, into "equal".
  if (Column < 0 || Column >= ProfileListColumnCount)
    return nullptr;
  return &kColumns[Column];
}

QString ProfileCellText(const TProfileData &Profile, int Column,
                        const TProfileListContext &Context) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  return facts ? facts->Text(Profile, Context) : QString();
}

QString ProfileCellHint(const TProfileData &Profile, int Column) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  return facts ? facts->Hint(Profile) : QString();
}

int CompareProfiles(const TProfileData &A, const TProfileData &B, int Column) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  // With an unknown column all profiles compare as equal, so such a sort has no order of its own.
  return facts ? facts->Compare(A, B) : 0;
}

QString ProfileColumnCaption(int Column) {
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  // A row may have no caption, as the favourites column does; its pointer is null and must not be
  // followed.
  if (!facts || !facts->Caption)
    return QString();
  // The table holds a pointer to a member rather than a text, so the caption is looked up in the
  // current strings on every call.
  return ProfileColumnStrings().get()->*facts->Caption;
}

QString DateTimeTextWithMidnight(TDateTime Value) {
  QString text = DateTimeToStr(Value);
  // The time counts as midnight only when it is exact to the millisecond; the time is then written
  // out, so the cell shows one for this case too.
  if (DateTimeValue::TimePart(Value) == QTime(0, 0))
    text += QStringLiteral(" 00:00:00");
  return text;
}

IProfileListHeader *&ProfileListHeader() {
  // This returns a reference to the pointer itself, so callers set, replace or clear the header by
  // assigning to the result.
  return GHeader;
}
KV_REGISTER_HOOK_SLOT(ProfileListHeader, GHeader)

void ForEachProfileColumn(const std::function<bool(int Column)> &Callback) {
  if (!GHeader)
    return;
  // The count is read once, so a callback must not add or remove header columns. One that returns
  // false ends the walk early.
  const int count = GHeader->ColumnCount();
  for (int column = 0; column < count && column < MaxProfileCount; ++column)
    if (!Callback(column))
      return;
}

int ColumnWidthToPixels(int Width, int Percent) {
  if (Width <= 0 || Percent <= 0)
    return 0;
  // The product is formed in 64 bits before the division, so a large width cannot overflow. The
  // fraction is cut: 15 % of 250 px is 3750 / 100 = 37 px.
  return ClampToInt(static_cast<qint64>(Width) * Percent / 100);
}

int ColumnWidthToPercent(int Width, int Pixels) {
  if (Width <= 0 || Pixels <= 0)
    return 0;
  // Pixels / Width x 100 + 0.5, cut to its integer part.
  return ClampToInt((static_cast<qint64>(Pixels) * 200 + Width) / (static_cast<qint64>(Width) * 2));
}

void ColumnWidthsToPixels(TProfileListColumns &Widths, int Width) {
  // The array is converted in place and nothing in it records its unit. Converting twice would
  // take pixels for percentages. Entries of columns without a stored width are left as they are.
  for (const TProfileListColumnFacts &column : kColumns)
    if (column.HasStoredWidth())
      Widths[column.Column] = ColumnWidthToPixels(Width, Widths[column.Column]);
}

void ColumnWidthsToPercent(TProfileListColumns &Widths, int Width) {
  // Width must be the same total that the pixel values were measured against, or the percentages
  // come out shifted.
  for (const TProfileListColumnFacts &column : kColumns)
    if (column.HasStoredWidth())
      Widths[column.Column] = ColumnWidthToPercent(Width, Widths[column.Column]);
}

void ColumnWidthsToPixels(TGUIOptions &Options) {
  // Without a header there is no width to measure against, and the options keep their percentages.
  if (GHeader)
    ColumnWidthsToPixels(Options.ProfileListColumnWidths, GHeader->ClientWidth());
}

void TProfileUtilsColumnsLoad::ColumnWidthsFromArray(const TGUIOptions &Options) {
  // The values go to the header as they stand, so the options must already hold pixels; call
  // ColumnWidthsToPixels on them first. Columns the header does not have are skipped.
  for (const TProfileListColumnFacts &column : kColumns)
    if (column.HasStoredWidth() && IsHeaderColumn(column.Column))
      GHeader->SetColumnWidth(column.Column, Options.ProfileListColumnWidths[column.Column]);
}

void TProfileUtilsColumnsLoad::ColumnPositionsFromArray(const TGUIOptions &Options) {
  // Positions apply to every column of the table, including one without a stored width, such as
  // the favourites if it has none.
  for (const TProfileListColumnFacts &column : kColumns)
    if (IsHeaderColumn(column.Column))
      GHeader->SetColumnPosition(column.Column, Options.ProfileListColumnPositions[column.Column]);
}

void TProfileUtilsColumnsResize::SaveColumnSizesToArray(TGUIOptions &Options) {
  ForEachProfileColumn([&Options](int Column) {
    // A hidden column keeps the width stored earlier, so hiding it does not lose the size the user
    // gave it. What is stored here is in pixels and needs ColumnWidthsToPercent before it is kept
    // as a percentage.
    if (HasStoredWidth(Column) && GHeader->ColumnVisible(Column))
      Options.ProfileListColumnWidths[Column] = GHeader->ColumnWidth(Column);
    return true;
  });
}

void TProfileUtilsColumnsReposition::SaveColumnPositionsToArray(TGUIOptions &Options) {
  ForEachProfileColumn([&Options](int Column) {
    // The header may have more columns than the table, so the index is checked before it is used
    // on the array. SaveColumnSizesToArray gets the same check through HasStoredWidth.
    if (Column < ProfileListColumnCount && GHeader->ColumnVisible(Column))
      Options.ProfileListColumnPositions[Column] = GHeader->ColumnPosition(Column);
    return true;
  });
}

void TProfileUtilsColumns::HideAllColumns() {
  SetOptionalColumnsVisible(false);
}

void TProfileUtilsColumns::ShowAllColumns() {
  SetOptionalColumnsVisible(true);
}

void TProfileUtilsColumns::UpdateAutoSizeColumn() {
  if (!GHeader)
    return;
  // Positions count from 0, so starting at -1 lets the first visible column win. With three
  // visible columns at positions 0, 2 and 1, the second one, column 1, is chosen.
  int last = -1;
  int lastPosition = -1;
  ForEachProfileColumn([&](int Column) {
    if (GHeader->ColumnVisible(Column) && GHeader->ColumnPosition(Column) > lastPosition) {
      last = Column;
      lastPosition = GHeader->ColumnPosition(Column);
    }
    return true;
  });
  // The index is a column number, not a position, and it stays -1 when no column is visible.
  GHeader->SetAutoSizeIndex(last);
}
