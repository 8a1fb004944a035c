// The contract between the profile editor's controls and a profile, as one
// table: for every control of the wizard and of the advanced dialogue, the
// profile field it stands for, how the loader fills it, its value for a new
// profile, and how the save reads it back. The loader and the save both walk
// this table, so a field cannot be forgotten in one direction. It sits on
// the store's profile key table: the key table moves a field between a
// profile, "profiles.dat" and the staging record; this table moves it
// between the staging record and the controls.
//
// Controls are named by their object names and hold their values in a plain
// map (a check box's Boolean, an edit's text, a list's index or item text,
// a picker's date), so the table and its rules run and are tested without a
// single widget; the windows copy the map to and from their widgets.
//
// A value the user did not touch is saved back as it was loaded: when none
// of the controls a row reads changed since the load, the save keeps the
// row's loaded staging value. A stored value that the controls cannot show
// (a forced run of 45 days, a daily time past midnight, a notification
// switch hidden by the program's options, a recycled profile's stored name)
// thus survives an edit of something else.
#pragma once

#include "store/profile_keys.h"
#include "store/profile_save_staging.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// The values of a window's controls by object name.
using TEditorControlValues = QMap<QString, QVariant>;

// How a control holds its value.
enum class TEditorControlKind {
  Check,     // check box or radio button: bool
  Text,      // edit: QString
  Index,     // list: the selected item's index (int, -1 for none)
  ItemText,  // list whose items are the values: the selected item's text (QString)
  DateTime,  // date and time picker: TDateTime (double)
  TimeOfDay, // time picker: seconds of the day (int)
  CaseImage, // volume-name case image: 0 ignore case, 1 respect case (int)
  Field,     // a value the window keeps without a control: int
  Lines,     // texts in order: a program tree's node texts, a path list (QStringList)
};

struct TEditorControl {
  QString Name;
  TEditorControlKind Kind;
};

// What a load needs beyond the staged values.
struct TEditorLoadContext {
  quint8 Mode = pemNew;
  // The edited profile's GUID: it is never its own follow-up profile.
  QString OwnGUID;
  // The name shown in duplicate mode (a unique variant).
  QString UniqueName;
  bool RecycleBin = false;
  QString RecycledName;
  // The program option "showballoonhints".
  bool BalloonHints = true;
  // The caption of the selected user group tab, empty for the fixed tabs.
  QString GroupTabCaption;
  // A new profile asked for by the new-drive window: its source and its
  // removable-media choice.
  QString AddSource;
  TRemovableMediaAutoRunTypes HandedOverAutoRun = arDisabled;
  // Now, for the pickers' start values.
  TDateTime Now = 0;
  // The name of the profile with a GUID ("" for none).
  std::function<QString(const QString &GUID)> ProfileNameByGUID;
};

struct TEditorContractRow {
  TProfileKeyWindow Window = TProfileKeyWindow::Wizard;
  // The profile key, or none for the values saved outside the key table
  // (the name, the path lists, the program lists).
  std::optional<TIniProfileSettings> Key;
  // The profile field, as the table names it.
  QString Field;
  // The controls the row fills.
  std::vector<TEditorControl> Controls;
  // Further controls whose values the save rule reads.
  QStringList Reads;
  // The value the field keeps when its window never runs the row: the
  // editor's save carries it over from the opened profile.
  bool CarriedOver = false;
  // The rules; absent for carried-over rows.
  std::function<void(TEditorControlValues &, const TEditorLoadContext &)> Reset;
  std::function<void(TEditorControlValues &, const TProfileSettingsStaging &,
                     const TEditorLoadContext &)>
      Load;
  std::function<void(TProfileSettingsStaging &, const TEditorControlValues &)> Save;
  // Copies the row's staged value (the save of an untouched row).
  std::function<void(TProfileSettingsStaging &, const TProfileSettingsStaging &)> Keep;
};

// Every row, wizard first, in the order of the windows' pages.
const std::vector<TEditorContractRow> &ProfileEditorContract();
// Every control of a window with its kind.
std::vector<TEditorControl> EditorControls(TProfileKeyWindow Window);
// The controls a row's save reads (its own and the further ones).
QStringList RowInputs(const TEditorContractRow &Row);

// The state a load leaves: the control values it produced and the staging
// record they came from.
struct TEditorBaseline {
  TEditorControlValues Values;
  TProfileSettingsStaging Staged;
};

// A new profile's values of a window's controls.
void ResetEditorControls(TProfileKeyWindow Window, TEditorControlValues &Values,
                         const TEditorLoadContext &Context);
// The window's controls from a staged profile (after a reset, which the
// rows that fill only some controls rely on).
void LoadEditorControls(TProfileKeyWindow Window, TEditorControlValues &Values,
                        const TProfileSettingsStaging &Staged, const TEditorLoadContext &Context);
// The window's controls into the staging record. With a baseline, a row none
// of whose inputs changed since that load keeps the loaded staging value.
void SaveEditorControls(TProfileKeyWindow Window, const TEditorControlValues &Values,
                        TProfileSettingsStaging &Staged, const TEditorBaseline *Baseline);

// The staging record of an opened profile: its wizard and advanced values
// (the archive dialogue's too).
TProfileSettingsStaging StageOpenedProfile(const TProfileData &Profile);

// The program trees' node texts from staged run-list lines and back. A
// tree lists each program (its path as typed) followed by its settings:
// parameters, delay, [force execution, after-list only], wait, display mode
// (the English mode word), stop on error; Booleans as "True" and "False".
QStringList RunListLinesToNodeTexts(const QStringList &Lines, bool AfterList);
QStringList RunListNodeTextsToLines(const QStringList &NodeTexts, bool AfterList);
// The settings each program of a list has.
int RunListChildCount(bool AfterList);
