// Column layout of the profile list between the header and the option
// records. The width conversions work in whole numbers: the integer part of
// W / 100 x P computed in floating point falls one pixel short for some
// widths (29 px at 100 % gives 28), so they compute the same value exactly.
#include "store/profile_tree_columns.h"

#include "store/profile_list.h"

#include <algorithm>
#include <limits>

namespace {

IProfileListHeader *GHeader = nullptr;

int ClampToInt(qint64 Value) {
  return static_cast<int>(std::min<qint64>(Value, std::numeric_limits<int>::max()));
}

bool IsHeaderColumn(int Column) {
  return GHeader && Column >= 0 && Column < GHeader->ColumnCount();
}

// The stored widths cover columns 1 to 7; the favourite column has none.
constexpr int FirstStoredWidth = plcProfileName;

void SetOptionalColumnsVisible(bool Visible) {
  ForEachProfileColumn([Visible](int Column) {
    if (Column >= FirstOptionalColumn)
      GHeader->SetColumnVisible(Column, Visible);
    return true;
  });
  TProfileUtilsColumns::UpdateAutoSizeColumn();
}

void SetOneColumnVisible(int Column, bool Visible, bool UpdateAutoSize) {
  if (Column < FirstOptionalColumn || !IsHeaderColumn(Column))
    return;
  GHeader->SetColumnVisible(Column, Visible);
  if (UpdateAutoSize)
    TProfileUtilsColumns::UpdateAutoSizeColumn();
}

} // namespace

IProfileListHeader *&ProfileListHeader() {
  return GHeader;
}

void ForEachProfileColumn(const std::function<bool(int Column)> &Callback) {
  if (!GHeader)
    return;
  const int count = GHeader->ColumnCount();
  for (int column = 0; column < count && column < MaxProfileCount; ++column)
    if (!Callback(column))
      return;
}

int ColumnWidthToPixels(int Width, int Percent) {
  if (Width <= 0 || Percent <= 0)
    return 0;
  return ClampToInt(static_cast<qint64>(Width) * Percent / 100);
}

int ColumnWidthToPercent(int Width, int Pixels) {
  if (Width <= 0 || Pixels <= 0)
    return 0;
  // Pixels / Width x 100 + 0.5, cut to its integer part.
  return ClampToInt((static_cast<qint64>(Pixels) * 200 + Width) / (static_cast<qint64>(Width) * 2));
}

int &ProfileListColumnValue(TProfileListColumns &Columns, int Column) {
  switch (Column) {
  case plcFavourite:
    return Columns.Favourite;
  case plcProfileName:
    return Columns.ProfileName;
  case plcLastRun:
    return Columns.LastRun;
  case plcNextRun:
    return Columns.NextRun;
  case plcCopyMode:
    return Columns.Mode;
  case plcSource:
    return Columns.Source;
  case plcDestination:
    return Columns.Dest;
  default:
    return Columns.Group;
  }
}

int ProfileListColumnValue(const TProfileListColumns &Columns, int Column) {
  return ProfileListColumnValue(const_cast<TProfileListColumns &>(Columns), Column);
}

void ColumnWidthsToPixels(TProfileListColumns &Widths, int Width) {
  for (int column = FirstStoredWidth; column < ProfileListColumnCount; ++column) {
    int &value = ProfileListColumnValue(Widths, column);
    value = ColumnWidthToPixels(Width, value);
  }
}

void ColumnWidthsToPercent(TProfileListColumns &Widths, int Width) {
  for (int column = FirstStoredWidth; column < ProfileListColumnCount; ++column) {
    int &value = ProfileListColumnValue(Widths, column);
    value = ColumnWidthToPercent(Width, value);
  }
}

void ColumnWidthsToPixels(TGUIOptions &Options) {
  if (GHeader)
    ColumnWidthsToPixels(Options.ProfileListColumnWidths, GHeader->ClientWidth());
}

void ColumnWidthsToPercent(TGUIOptions &Options) {
  if (GHeader)
    ColumnWidthsToPercent(Options.ProfileListColumnWidths, GHeader->ClientWidth());
}

void TProfileUtilsColumnsLoad::ColumnWidthsFromArray(const TGUIOptions &Options) {
  for (int column = FirstStoredWidth; column < ProfileListColumnCount; ++column)
    if (IsHeaderColumn(column))
      GHeader->SetColumnWidth(column,
                              ProfileListColumnValue(Options.ProfileListColumnWidths, column));
}

void TProfileUtilsColumnsLoad::ColumnPositionsFromArray(const TGUIOptions &Options) {
  for (int column = 0; column < ProfileListColumnCount; ++column)
    if (IsHeaderColumn(column))
      GHeader->SetColumnPosition(
          column, ProfileListColumnValue(Options.ProfileListColumnPositions, column));
}

void TProfileUtilsColumnsResize::SaveColumnSizesToArray(TGUIOptions &Options) {
  ForEachProfileColumn([&Options](int Column) {
    if (Column >= FirstStoredWidth && Column < ProfileListColumnCount &&
        GHeader->ColumnVisible(Column))
      ProfileListColumnValue(Options.ProfileListColumnWidths, Column) =
          GHeader->ColumnWidth(Column);
    return true;
  });
}

void TProfileUtilsColumnsReposition::SaveColumnPositionsToArray(TGUIOptions &Options) {
  ForEachProfileColumn([&Options](int Column) {
    if (Column < ProfileListColumnCount && GHeader->ColumnVisible(Column))
      ProfileListColumnValue(Options.ProfileListColumnPositions, Column) =
          GHeader->ColumnPosition(Column);
    return true;
  });
}

void TProfileUtilsColumns::HideAllColumns() {
  SetOptionalColumnsVisible(false);
}

void TProfileUtilsColumns::ShowAllColumns() {
  SetOptionalColumnsVisible(true);
}

void TProfileUtilsColumns::HideColumn(int Column, bool UpdateAutoSize) {
  SetOneColumnVisible(Column, false, UpdateAutoSize);
}

void TProfileUtilsColumns::ShowColumn(int Column, bool UpdateAutoSize) {
  SetOneColumnVisible(Column, true, UpdateAutoSize);
}

void TProfileUtilsColumns::UpdateAutoSizeColumn() {
  if (!GHeader)
    return;
  int last = -1;
  int lastPosition = -1;
  ForEachProfileColumn([&](int Column) {
    if (GHeader->ColumnVisible(Column) && GHeader->ColumnPosition(Column) > lastPosition) {
      last = Column;
      lastPosition = GHeader->ColumnPosition(Column);
    }
    return true;
  });
  GHeader->SetAutoSizeIndex(last);
}
