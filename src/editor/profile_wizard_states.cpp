// The profile wizard's enabled and visible states (see the header).
#include "editor/profile_wizard_states.h"

#include "shared/copy_mode_facts.h"

namespace ProfileWizard {

// Turns one snapshot of the wizard's choices into the states of its controls, touching no widget
// and keeping nothing between calls. Order matters within the body: the backup folder's state
// feeds its browse button and volume name, and the path check's issues feed the two notes, the
// faulty pages and finally the navigation buttons.
TWizardStates WizardStates(const TWizardStateInputs &In) {
  TWizardStates s;
  const bool custom = In.CustomChosen;
  s.CustomRowsVisible = custom;
  s.CustomChoicesEnabled = custom;

  // Unticked matches none of the three comparisons, so name, list and file selection are all
  // disabled and the note shows.
  s.PresetNameEnabled = In.Preset == TPresetChoice::Save;
  s.PresetListEnabled = In.Preset == TPresetChoice::Load;
  s.SelectDataEnabled = In.Preset == TPresetChoice::None;
  s.PresetNoteVisible = !s.SelectDataEnabled;

  s.SourceKindsVisible = In.SourceSelectedOnly;
  s.DestinationKindsVisible = In.DestinationSelectedOnly;
  s.SourceListButtonEnabled = In.SourceListChosen;
  s.DestinationListButtonEnabled = In.DestinationListChosen;

  const int method = In.ComparisonMethod;
  s.ComparisonOptionsVisible = method != 0;
  s.ArchiveBitVisible = method == fcArchiveBit;
  // With no row chosen (-1) the options still show, but the second method stays disabled until a
  // row above 0 is picked.
  s.SecondComparisonEnabled = method > 0;
  s.NoComparisonNoteVisible = method == 0;

  const int interval = In.Interval;
  s.IntervalPage = interval >= 0 ? interval : -1;
  // Relies on the declaration order of the interval modes: a mode inserted between these two
  // bounds is included too.
  s.NotBeforeVisible = interval >= imEveryMinutes && interval <= imFilesChange;
  s.NotBeforeTimeEnabled = In.NotBeforeChecked;
  s.TimeOfDayRow = interval == imOnceDay     ? TTimeOfDayRow::OnceADay
                   : interval == imEveryDays ? TTimeOfDayRow::EveryDays
                                             : TTimeOfDayRow::Unchanged;
  // With every-some-days chosen and its box unticked, the time sits in that row but is disabled.
  s.TimeOfDayEnabled =
      interval == imOnceDay || (interval == imEveryDays && In.EveryDaysAtTimeChecked);
  s.DaysEnabled = interval > imManual;
  s.AllDaysExcludedVisible = AllDaysExcluded(In.ExcludedDays);

  const int mode = In.CopyMode;
  // The test for a negative row comes first so that -1 is not cast to a copy mode.
  s.ArchivePanelVisible = mode >= 0 && IsCompressMode(static_cast<TCopyModes>(mode));
  s.BackupFolderPanelVisible = !In.FileListOnly;
  s.FileListEnabled = In.FileListOnly;

  bool ok = false;
  // Text that is no whole number clears ok, so an empty edit disables the folder just as "0" does,
  // while "3" enables it.
  const int versions = In.VersionCount.toInt(&ok);
  s.BackupFolderEnabled = ok && versions > 0;
  s.BackupFolderBrowseEnabled = s.BackupFolderEnabled && custom;
  // The backup folder's volume name goes with the rest of its folder.
  s.VolumeNameEnabled = {In.VolumeNameChecked[0], In.VolumeNameChecked[1],
                         In.VolumeNameChecked[2] && s.BackupFolderEnabled};
  s.AppendSourcePathEnabled = !In.TransferSourceStructure;
  s.TransferSourceStructureEnabled = !In.AppendSourcePath;
  s.SnapshotEnabled = In.SnapshotPossible;
  s.TrayMessagesEnabled = In.BalloonHints;

  s.PathsLookIdentical = PathsLookIdentical(In.Source, In.Destination);
  TSourceDestinationInputs paths;
  paths.Source = In.Source;
  paths.Destination = In.Destination;
  paths.CopyMode = OrdinalToEnum<TCopyModes>(mode, TCopyModes::_SimpleCopy);
  paths.TransferSourceStructure = In.TransferSourceStructure;
  paths.AppendSourcePath = In.AppendSourcePath;
  paths.ProfileName = In.Name.trimmed();
  s.Issues = CheckPaths(paths);
  const auto noteShown = [](TPathIssue Issue, const QString &Typed) {
    return Issue != piNone && (!Typed.trimmed().isEmpty() || Issue != piEmpty);
  };
  s.SourceNoteVisible = noteShown(s.Issues.Source, In.Source);
  s.DestinationNoteVisible = noteShown(s.Issues.Destination, In.Destination);

  for (int page = 0; page < PageCount; ++page) {
    s.PagesEnabled[page] = PageEnabled(page, !custom);
    // An empty path does not mark its page, although it still makes PathsUsable false below.
    s.PagesFaulty[page] =
        (page == pgSource && s.Issues.Source != piNone && s.Issues.Source != piEmpty) ||
        (page == pgDestination && s.Issues.Destination != piNone &&
         s.Issues.Destination != piEmpty);
  }

  TNavigationInputs navigation;
  navigation.Page = In.Page;
  navigation.SetupChosen = In.ExpressChosen || In.CustomChosen;
  navigation.Source = In.Source;
  navigation.Destination = In.Destination;
  navigation.Interval = interval;
  navigation.CopyMode = mode;
  navigation.Name = In.Name;
  navigation.NameFixed = In.NameFixed;
  navigation.PathsUsable = s.Issues.Source == piNone && s.Issues.Destination == piNone;
  s.Navigation = NavigationState(navigation);
  // Read-only mode takes away Save alone; Back and Forward keep their answers.
  s.Navigation.Save = s.Navigation.Save && !In.ReadOnly;
  return s;
}

} // namespace ProfileWizard
