// The profile list's columns: one table holds each column's facts (its keys
// in "settings.dat" with the default width and position, its caption, its
// cell text and hint, its sort order), read by the settings rows, the list's
// model and header and the captions, so a new column is one row here plus its
// caption text. Widths are stored in percent of the list's client width (so
// a layout survives a change of window size or screen), positions as display
// positions. The header itself belongs to the main window, which installs a
// small interface to it; the conversions are pure functions.
#pragma once

#include "store/option_records.h"
#include "store/profile_list_column_ids.h"

#include <functional>
#include <span>

class TProfileData;
struct TProfileColumnStrings;

// Besides the profile, what a cell depends on: the running profile and how
// its progress is shown.
struct TProfileListContext {
  const TProfileData *Current = nullptr;
  bool SilentMode = false;
  TProcessTypes ProgressType = ptNoProgress;
  TDateTime Now = 0;
};
// The running profile's progress is painted into its row.
bool ProgressShownInList(const TProfileListContext &Context);

// One column of the profile list.
struct TProfileListColumnFacts {
  TProfileListColumn Column;
  // The key of its width (section "profilelistcolums") and of its position
  // ("profilelistcolumspositions"), and its member name in the records.
  TIniProgramSettings Key;
  const char *Name;
  // The default width in percent of the list's width; -1 for a column of
  // fixed width, which has no stored width.
  int DefaultWidth;
  int DefaultPosition;
  // Shown whatever the view command that hides the optional columns says.
  bool AlwaysShown;
  // The header's caption; nullptr for a column without one.
  QString TProfileColumnStrings::*Caption;
  // The cell's text and hint, and the sort order of two profiles by the
  // column (negative, 0 or positive). Texts come from the language records
  // in force at the call, so a language switch shows at the next repaint.
  QString (*Text)(const TProfileData &Profile, const TProfileListContext &Context);
  QString (*Hint)(const TProfileData &Profile);
  int (*Compare)(const TProfileData &A, const TProfileData &B);

  bool HasStoredWidth() const { return DefaultWidth >= 0; }
};

// The column table, in column order.
std::span<const TProfileListColumnFacts> ProfileListColumnTable();
// One column's row; nullptr outside the columns.
const TProfileListColumnFacts *ProfileListColumnFactsOf(int Column);

// The text of a cell (empty for a column without text, or outside the
// columns).
QString ProfileCellText(const TProfileData &Profile, int Column,
                        const TProfileListContext &Context);
// The hint of a cell; empty where the column has none.
QString ProfileCellHint(const TProfileData &Profile, int Column);
// The sort order of two profiles by a column: negative, 0 or positive.
int CompareProfiles(const TProfileData &A, const TProfileData &B, int Column);
// The header caption of a column in the current language; empty for a
// column without one.
QString ProfileColumnCaption(int Column);
// A date and time in the program's format; a time of exactly midnight is
// written out (" 00:00:00"), which the formatter leaves away.
QString DateTimeTextWithMidnight(TDateTime Value);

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

// The stored widths (every column with one) converted at the given width.
void ColumnWidthsToPixels(TProfileListColumns &Widths, int Width);
void ColumnWidthsToPercent(TProfileListColumns &Widths, int Width);
// The same on the option records at the installed header's client width.
void ColumnWidthsToPixels(TGUIOptions &Options = GUIOptions);

class TProfileUtilsColumnsLoad {
public:
  // The widths of the columns with a stored width from the records (pixels
  // at that moment).
  static void ColumnWidthsFromArray(const TGUIOptions &Options = GUIOptions);
  // The positions of every column from the records.
  static void ColumnPositionsFromArray(const TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumnsResize {
public:
  // The width of every shown column with a stored width into the records;
  // hidden columns keep their stored width.
  static void SaveColumnSizesToArray(TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumnsReposition {
public:
  // The position of every shown column into the records.
  static void SaveColumnPositionsToArray(TGUIOptions &Options = GUIOptions);
};

class TProfileUtilsColumns {
public:
  // Hide or show every optional column, then make the last shown column (in
  // display order) the auto-size column.
  static void HideAllColumns();
  static void ShowAllColumns();
  // Makes the last shown column (in display order) the auto-size column.
  static void UpdateAutoSizeColumn();
};
