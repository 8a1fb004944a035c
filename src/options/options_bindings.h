// The options pages as one table: each row binds the controls of the window
// to one key of the settings key table, with the rule that turns the key's
// stored value into what the controls show and the rule that turns what they
// show back into a value for the key's setter. The window only reads and
// writes control values by name; loading, saving, the resets and the enabled
// rules are worked out here on plain values, so they are tested without a
// window.
//
// A control value is what a control of its kind holds: a check box or radio
// button its Boolean, an edit its text, a list the value of its chosen item
// (never the item's index: the items are texts of the language in force; a
// list without a choice holds an invalid value), a slider its position, the
// drive list its entries.
//
// A value the controls cannot show (a time shift beyond the hours list, a
// width beyond the slider, a spacing no position stands for) is not lost at
// OK: a row whose controls still hold what the load put into them keeps the
// stored value as it was loaded. Only the e-mail switch is stored as shown
// whatever happened, so that it goes off while the mail sender is missing.
#pragma once

#include "store/settings_keys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// What the rules of the pages depend on besides the stored values.
struct TOptionsEnvironment {
  int ProcessorCount = 2;
  bool MailProgramExists = true;
  bool Is64BitSystem = true;
  bool SilentMode = false;
  bool ReadOnlyMode = false;
  // The log folder holds at least one run log.
  bool RunLogsExist = false;
};

using TControlValues = QHash<QString, QVariant>;

struct TOptionBinding {
  TOptionsPage Page = TOptionsPage::None;
  const TSettingKey *Key = nullptr;
  // The controls the load writes.
  QStringList Controls;
  // Further controls the save reads.
  QStringList Reads;
  // Stored: the key's value in the records.
  std::function<void(const QVariant &Stored, TControlValues &Values,
                     const TOptionsEnvironment &Environment)>
      Load;
  // The value for the key's setter.
  std::function<QVariant(const TControlValues &Values, const TOptionsEnvironment &Environment)>
      Save;
  // Stored as shown even when the controls were not changed.
  bool SaveWhenUntouched = false;
};

// Every row, page by page in the order of the controls.
const std::vector<TOptionBinding> &OptionBindings();

// The control values that show Records (of one page, or of all).
TControlValues LoadOptionControls(const TOptionRecords &Records,
                                  const TOptionsEnvironment &Environment,
                                  std::optional<TOptionsPage> Page = {});
// Stores the controls into Records: every row whose controls (written or
// read) differ from Shown, the values the window showed after its load, and
// every row stored whatever; the other rows leave Records as they are.
void SaveOptionControls(const TControlValues &Values, const TControlValues &Shown,
                        TOptionRecords &Records, const TOptionsEnvironment &Environment);
// The reset links: the control values that show the reset values of the
// rows of Page (of every page without one), computed on a copy of Records.
// Rows that are not reset (and the progress rows in silent mode) give no
// values, so their controls keep what they show.
TControlValues ResetOptionControls(const TOptionRecords &Records, std::optional<TOptionsPage> Page,
                                   const TOptionsEnvironment &Environment);

struct TControlState {
  bool Enabled = true;
  bool Visible = true;
};
// The enabled and visible states that depend on the values shown and the
// environment, by control name; controls not listed keep their state.
QHash<QString, TControlState> OptionControlStates(const TControlValues &Values,
                                                  const TOptionsEnvironment &Environment);

// The value each item of a list stands for, in item order.
QList<QVariant> OptionListValues(const QString &Control);
// The lists whose items carry values.
const QStringList &OptionValueLists();

// The corrections an edit makes when the user leaves it (the thread count
// and the minimum volume); other edits keep their text.
QString OptionEditCorrectedOnLeave(const QString &Control, const QString &Text);
// The correction while typing: a blank update interval becomes "7" at once.
QString OptionEditCorrectedWhileTyping(const QString &Control, const QString &Text);

// The time shift in the three lists: hours (no more than the list's 48),
// minutes and seconds.
struct TTimeShiftParts {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};
TTimeShiftParts SplitTimeShift(int Seconds);
int JoinTimeShift(const TTimeShiftParts &Parts);

// Slider positions and the values they stand for.
inline constexpr int GroupTabWidthOffset = 40;
inline constexpr int GroupTabHeightOffset = 30;
inline constexpr int GroupTabWidthSliderMax = 260;
inline constexpr int GroupTabHeightSliderMax = 70;
inline constexpr int GroupTabSpacingSliderMax = 50;
