// The layout of the profile list's columns and its place in the option
// records: widths are stored in percent of the list's client width (so a
// layout survives a change of window size or screen), positions as display
// positions. The header itself belongs to the main window, which installs
// a small interface to it; the conversions are pure functions.
#pragma once

#include "store/option_records.h"

#include <functional>

// The columns of the profile list, in column order.
enum TProfileListColumn : int {
  plcFavourite = 0,
  plcProfileName = 1,
  plcLastRun = 2,
  plcNextRun = 3,
  plcCopyMode = 4,
  plcSource = 5,
  plcDestination = 6,
  plcGroup = 7,
};
inline constexpr int ProfileListColumnCount = 8;
// Columns before this one are always shown.
inline constexpr int FirstOptionalColumn = 3;
// The base row height of the list, rescaled by the main window with the
// screen resolution.
inline qint16 ProfileListBaseRowHeight = 40;

// The main window's header of the profile list.
class IProfileListHeader {
public:
  virtual ~IProfileListHeader() = default;
  virtual int ColumnCount() const = 0;
  virtual int ColumnWidth(int Column) const = 0;
  virtual void SetColumnWidth(int Column, int Width) = 0;
  // The display position of a column (0 = leftmost).
  virtual int ColumnPosition(int Column) const = 0;
  virtual void SetColumnPosition(int Column, int Position) = 0;
  // The header option "visible".
  virtual bool ColumnVisible(int Column) const = 0;
  virtual void SetColumnVisible(int Column, bool Visible) = 0;
  // The column that takes the space left over; -1 for none.
  virtual void SetAutoSizeIndex(int Column) = 0;
  // The client width of the profile list in pixels.
  virtual int ClientWidth() const = 0;
};

// The installed header (not owned; nullptr: the column operations do nothing).
IProfileListHeader *&ProfileListHeader();

// Calls Callback for each header column in column order until it answers
// false; nothing when the header has no columns.
void ForEachProfileColumn(const std::function<bool(int Column)> &Callback);

// A stored width of Percent at a client width of Width: the integer part of
// Width / 100 x Percent, 0 unless both are positive.
int ColumnWidthToPixels(int Width, int Percent);
// Pixels back to percent, rounded half up, 0 unless both are positive.
int ColumnWidthToPercent(int Width, int Pixels);

// One stored column value by column number (0 favourite .. 7 group).
int &ProfileListColumnValue(TProfileListColumns &Columns, int Column);
int ProfileListColumnValue(const TProfileListColumns &Columns, int Column);

// The seven stored widths (columns 1 to 7) converted at the given width.
void ColumnWidthsToPixels(TProfileListColumns &Widths, int Width);
void ColumnWidthsToPercent(TProfileListColumns &Widths, int Width);
// The same on the option records at the installed header's client width.
void ColumnWidthsToPixels(TGUIOptions &Options = GUIOptions);
void ColumnWidthsToPercent(TGUIOptions &Options = GUIOptions);

class TProfileUtilsColumnsLoad {
public:
  // The widths of columns 1 to 7 from the records (pixels at that moment).
  static void ColumnWidthsFromArray(const TGUIOptions &Options = GUIOptions);
  // The positions of columns 0 to 7 from the records.
  static void ColumnPositionsFromArray(const TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumnsResize {
public:
  // The width of every shown column among 1 to 7 into the records; hidden
  // columns keep their stored width.
  static void SaveColumnSizesToArray(TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumnsReposition {
public:
  // The position of every shown column into the records.
  static void SaveColumnPositionsToArray(TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumns {
public:
  // Hide or show every column from the first optional one on, then make the
  // last shown column (in display order) the auto-size column.
  static void HideAllColumns();
  static void ShowAllColumns();
  // One optional column; columns before the first optional one always stay
  // shown.
  static void HideColumn(int Column, bool UpdateAutoSize = true);
  static void ShowColumn(int Column, bool UpdateAutoSize = true);
  // Makes the last shown column (in display order) the auto-size column.
  static void UpdateAutoSizeColumn();
};
