// Which controls of the profile wizard are enabled and shown, as one pure
// function of the choices its controls show, the page in force and what the
// program allows. The wizard gathers the inputs after every change, calls
// WizardStates and sets its controls from the answer; tests read it as a
// table.
#pragma once

#include "editor/profile_wizard_rules.h"

#include <QString>

#include <array>

namespace ProfileWizard {

// The first step's preset choice: none, save the profile as a preset, load
// a preset, or no button ticked at all (before the wizard's reset).
enum class TPresetChoice { None, Save, Load, Unticked };

// Where the time of day is shown: the once-a-day row, the every-some-days
// row, or where it was (other interval modes show no time).
enum class TTimeOfDayRow { Unchanged, OnceADay, EveryDays };

struct TWizardStateInputs {
  // The page shown (its row in the page list).
  int Page = pgWelcome;
  // The setup type's two buttons (neither is chosen during the tour's start).
  bool ExpressChosen = false;
  bool CustomChosen = false;
  TPresetChoice Preset = TPresetChoice::None;
  // Step 4 on each side: only the selected files, and an include or exclude
  // list chosen for them.
  bool SourceSelectedOnly = false;
  bool SourceListChosen = false;
  bool DestinationSelectedOnly = false;
  bool DestinationListChosen = false;
  // The lists' chosen rows (-1 for none).
  int ComparisonMethod = -1;
  int Interval = -1;
  int CopyMode = -1;
  // "Do not run before" and the every-some-days time of day ticked.
  bool NotBeforeChecked = false;
  bool EveryDaysAtTimeChecked = false;
  // The excluded week days, Monday in bit 0.
  quint8 ExcludedDays = 0;
  // The file list written instead of a run.
  bool FileListOnly = false;
  // The kept-versions count as typed.
  QString VersionCount;
  // The volume-name checks of the source, the destination, the backup
  // folder.
  std::array<bool, 3> VolumeNameChecked = {};
  bool TransferSourceStructure = false;
  bool AppendSourcePath = false;
  // The paths and the name as typed, and whether the name cannot be changed
  // (a profile in the recycle bin).
  QString Source;
  QString Destination;
  QString Name;
  bool NameFixed = false;
  // A snapshot of the source can be made here; tray messages are on; the
  // program runs read-only.
  bool SnapshotPossible = false;
  bool BalloonHints = false;
  bool ReadOnly = false;
};

struct TWizardStates {
  // Shown only in the custom setup: the volume names, the file list, the
  // description, priority and last options of the completion, the token
  // links.
  bool CustomRowsVisible = false;
  // Enabled only in the custom setup: the choice of files, the kept
  // versions, the advanced settings.
  bool CustomChoicesEnabled = false;
  // The preset name and the preset list.
  bool PresetNameEnabled = false;
  bool PresetListEnabled = false;
  // Both sides of step 4 (a preset decides them), and the note saying so.
  bool SelectDataEnabled = true;
  bool PresetNoteVisible = false;
  // Each side's list kinds and its list button.
  bool SourceKindsVisible = false;
  bool DestinationKindsVisible = false;
  bool SourceListButtonEnabled = false;
  bool DestinationListButtonEnabled = false;
  // The comparison's options, the archive-bit reset, the second method and
  // the note of a run without comparison.
  bool ComparisonOptionsVisible = true;
  bool ArchiveBitVisible = false;
  bool SecondComparisonEnabled = false;
  bool NoComparisonNoteVisible = false;
  // The interval's settings page (-1: keep the one shown).
  int IntervalPage = -1;
  bool NotBeforeVisible = false;
  bool NotBeforeTimeEnabled = false;
  TTimeOfDayRow TimeOfDayRow = TTimeOfDayRow::Unchanged;
  bool TimeOfDayEnabled = false;
  // The week days, and the note that excluding all makes a manual profile.
  bool DaysEnabled = false;
  bool AllDaysExcludedVisible = false;
  // The archive options of the archive modes.
  bool ArchivePanelVisible = false;
  // The backup folder gives way to the file list; the file list's edit,
  // browse button and link work only when it is chosen.
  bool BackupFolderPanelVisible = true;
  bool FileListEnabled = false;
  // The backup folder's rows follow the kept-versions count; its browse
  // button and caption also need the custom setup.
  bool BackupFolderEnabled = false;
  bool BackupFolderBrowseEnabled = false;
  // The volume-name edit and case image of each path.
  std::array<bool, 3> VolumeNameEnabled = {};
  // The two source-structure options exclude each other.
  bool TransferSourceStructureEnabled = true;
  bool AppendSourcePathEnabled = true;
  bool SnapshotEnabled = false;
  bool TrayMessagesEnabled = false;
  // Source and destination name the same folder (both edits marked).
  bool PathsLookIdentical = false;
  // Why a path cannot be used, and whether its note shows (an empty edit
  // of a new profile is no mistake yet).
  TPathIssues Issues;
  bool SourceNoteVisible = false;
  bool DestinationNoteVisible = false;
  // The page list: which pages can be chosen, which are marked faulty.
  std::array<bool, PageCount> PagesEnabled = {};
  std::array<bool, PageCount> PagesFaulty = {};
  // Back, Forward and Save (never in read-only mode).
  TNavigationState Navigation;
};

TWizardStates WizardStates(const TWizardStateInputs &Inputs);

} // namespace ProfileWizard
