// WizardStates as tables: what the setup type, the preset choice, the file
// selection, the comparison method, the interval, the copy mode, the kept
// versions, the volume names, the source structure, the paths and the page
// shown turn on, off, up and down in the wizard.
#include "editor/profile_wizard_states.h"

#include "shared/diff_enums_types.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace ProfileWizard;

namespace {

// A new custom profile with usable folders, every choice made.
TWizardStateInputs Complete(const QString &Folder) {
  // The common starting point of the tables: a test takes this, changes the fields it is about and
  // reads the states again. Save must be allowed with it as it stands, otherwise the cases that
  // expect Save to be off would prove nothing. Fields not set here keep the defaults of
  // TWizardStateInputs.
  TWizardStateInputs in;
  in.Page = pgCompletion;
  in.CustomChosen = true;
  in.Interval = imManual;
  in.CopyMode = int(TCopyModes::_SimpleCopy);
  in.ComparisonMethod = fcLastModificationDate;
  // Folder comes without a slash at its end, so the path becomes Folder, then "/src/". Neither
  // folder is created on disk, yet the "usable" case expects Save: these states do not depend on
  // the folders being there.
  in.Source = Folder + QStringLiteral("/src/");
  in.Destination = Folder + QStringLiteral("/dst/");
  in.Name = QStringLiteral("Docs");
  // No kept versions, so the backup folder starts disabled; a test that needs it has to raise the
  // count.
  in.VersionCount = QStringLiteral("0");
  return in;
}

// googletest builds a new fixture for each test, so each has a temporary directory of its own,
// removed when the fixture is destroyed.
class WizardStatesTest : public ::testing::Test {
protected:
  // A fatal failure here skips the test body. Without the check an invalid directory would give an
  // empty path, and the profile's folders would become "/src/" and "/dst/" at the root.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Returned by value, so a change made for one table row cannot leak into the next.
  TWizardStateInputs Base() const { return Complete(dir_.path()); }
  QTemporaryDir dir_;
};

} // namespace

// Save needs one of the two setup types chosen; with neither, even a profile complete in all else
// cannot be saved. The rows and choices of the custom setup need the custom type itself.
TEST_F(WizardStatesTest, TheSetupTypeOpensTheCustomRowsAndPages) {
  struct Case {
    const char *What;
    bool Express, Custom;
    bool Rows, Choices, SaveAllowed;
  } cases[] = {{"custom", false, true, true, true, true},
               {"express", true, false, false, false, true},
               {"none chosen yet", false, false, false, false, false}};
  for (const Case &c : cases) {
    TWizardStateInputs in = Base();
    in.ExpressChosen = c.Express;
    in.CustomChosen = c.Custom;
    // With the "0" of the base the backup folder would be off in all three rows. A count of 3
    // turns it on, so that its browse button depends on the setup type alone.
    in.VersionCount = QStringLiteral("3");
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.CustomRowsVisible, c.Rows) << c.What;
    EXPECT_EQ(s.CustomChoicesEnabled, c.Choices) << c.What;
    EXPECT_EQ(s.Navigation.Save, c.SaveAllowed) << c.What;
    // The backup folder's browse button needs the custom setup as well.
    EXPECT_TRUE(s.BackupFolderEnabled) << c.What;
    EXPECT_EQ(s.BackupFolderBrowseEnabled, c.Custom) << c.What;
    // Without the custom setup a page is open only if its entry in WizardPages() is marked
    // Express; this also holds while no type is chosen. The expectation is read from that table,
    // so it follows a page whose mark is changed.
    for (int page = 0; page < PageCount; ++page)
      EXPECT_EQ(s.PagesEnabled[page], c.Custom || WizardPages()[page].Express)
          << c.What << " page " << page;
  }
}

// Only None leaves the file selection open. Unticked is not the same as None: it enables neither
// the name nor the list, but still locks the selection and shows the note.
TEST_F(WizardStatesTest, APresetDecidesTheFileSelection) {
  struct Case {
    TPresetChoice Preset;
    bool Name, List, SelectData, Note;
  } cases[] = {{TPresetChoice::None, false, false, true, false},
               {TPresetChoice::Save, true, false, false, true},
               {TPresetChoice::Load, false, true, false, true},
               {TPresetChoice::Unticked, false, false, false, true}};
  for (const Case &c : cases) {
    TWizardStateInputs in = Base();
    in.Preset = c.Preset;
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.PresetNameEnabled, c.Name) << int(c.Preset);
    EXPECT_EQ(s.PresetListEnabled, c.List) << int(c.Preset);
    EXPECT_EQ(s.SelectDataEnabled, c.SelectData) << int(c.Preset);
    EXPECT_EQ(s.PresetNoteVisible, c.Note) << int(c.Preset);
  }
}

// The inputs build up from step to step here, so the order of the steps matters.
TEST_F(WizardStatesTest, EachSideOffersItsListOnlyForSelectedFiles) {
  TWizardStateInputs in = Base();
  TWizardStates s = WizardStates(in);
  EXPECT_FALSE(s.SourceKindsVisible);
  EXPECT_FALSE(s.DestinationKindsVisible);
  EXPECT_FALSE(s.SourceListButtonEnabled);
  in.SourceSelectedOnly = true;
  s = WizardStates(in);
  EXPECT_TRUE(s.SourceKindsVisible);
  EXPECT_FALSE(s.DestinationKindsVisible) << "the sides are separate";
  EXPECT_FALSE(s.SourceListButtonEnabled) << "no list kind chosen yet";
  in.SourceListChosen = true;
  // DestinationSelectedOnly is still off, yet the destination's button is expected on: the button
  // follows the choice of a list kind, while the visibility of the kinds follows the other input.
  in.DestinationListChosen = true;
  s = WizardStates(in);
  EXPECT_TRUE(s.SourceListButtonEnabled);
  EXPECT_TRUE(s.DestinationListButtonEnabled);
}

// A method of -1, no choice, is not treated as fcNone: the options stay visible with the second
// comparison disabled, whereas fcNone hides them and shows its note.
TEST_F(WizardStatesTest, TheComparisonMethodShowsItsOptions) {
  struct Case {
    int Method;
    bool Options, ArchiveBit, Second, NoneNote;
  } cases[] = {{-1, true, false, false, false},
               {fcNone, false, false, false, true},
               {fcLastModificationDate, true, false, true, false},
               {fcArchiveBit, true, true, true, false},
               {fcHash, true, false, true, false}};
  for (const Case &c : cases) {
    TWizardStateInputs in = Base();
    in.ComparisonMethod = c.Method;
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.ComparisonOptionsVisible, c.Options) << c.Method;
    EXPECT_EQ(s.ArchiveBitVisible, c.ArchiveBit) << c.Method;
    EXPECT_EQ(s.SecondComparisonEnabled, c.Second) << c.Method;
    EXPECT_EQ(s.NoComparisonNoteVisible, c.NoneNote) << c.Method;
  }
}

// The page shown has the number of the interval mode itself, -1 included.
TEST_F(WizardStatesTest, TheIntervalModeShowsItsPageAndTimeOfDay) {
  struct Case {
    int Interval;
    bool AtTimeTicked;
    int Page;
    bool NotBefore;
    TTimeOfDayRow Row;
    bool Time, Days;
  } cases[] = {
      {-1, false, -1, false, TTimeOfDayRow::Unchanged, false, false},
      {imManual, false, imManual, false, TTimeOfDayRow::Unchanged, false, false},
      {imEveryMinutes, false, imEveryMinutes, true, TTimeOfDayRow::Unchanged, false, true},
      {imEveryHours, true, imEveryHours, true, TTimeOfDayRow::Unchanged, false, true},
      {imOnceDay, false, imOnceDay, true, TTimeOfDayRow::OnceADay, true, true},
      {imEveryDays, false, imEveryDays, true, TTimeOfDayRow::EveryDays, false, true},
      {imEveryDays, true, imEveryDays, true, TTimeOfDayRow::EveryDays, true, true},
      {imFilesChange, false, imFilesChange, true, TTimeOfDayRow::Unchanged, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Interval);
    TWizardStateInputs in = Base();
    in.Interval = c.Interval;
    // The tick counts only for imEveryDays: imEveryHours with it ticked keeps the time of day off,
    // and imOnceDay has it on without the tick.
    in.EveryDaysAtTimeChecked = c.AtTimeTicked;
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.IntervalPage, c.Page);
    EXPECT_EQ(s.NotBeforeVisible, c.NotBefore);
    EXPECT_EQ(s.TimeOfDayRow, c.Row);
    EXPECT_EQ(s.TimeOfDayEnabled, c.Time);
    EXPECT_EQ(s.DaysEnabled, c.Days);
  }
  // The base interval is manual, where the "not before" row is hidden; its time still follows the
  // check alone.
  TWizardStateInputs in = Base();
  EXPECT_FALSE(WizardStates(in).NotBeforeTimeEnabled);
  in.NotBeforeChecked = true;
  EXPECT_TRUE(WizardStates(in).NotBeforeTimeEnabled);
  // One bit for each week day: 0x3F sets the lower six and leaves 0x40, Sunday, free. 0x7F sets
  // all seven, and only then does the note appear.
  in.ExcludedDays = 0x3F;
  EXPECT_FALSE(WizardStates(in).AllDaysExcludedVisible) << "Sunday still runs";
  in.ExcludedDays = 0x7F;
  EXPECT_TRUE(WizardStates(in).AllDaysExcludedVisible);
}

TEST_F(WizardStatesTest, TheCopyModeAndTheFileListDecideTheirPanels) {
  // Runs from -1, no choice, to 7, so that the modes which must keep the archive panel closed are
  // checked along with the two that open it. A mode numbered 8 or higher needs a higher bound.
  for (int mode = -1; mode < 8; ++mode) {
    TWizardStateInputs in = Base();
    in.CopyMode = mode;
    const bool archive =
        mode == int(TCopyModes::_Compress) || mode == int(TCopyModes::_ExactCompress);
    EXPECT_EQ(WizardStates(in).ArchivePanelVisible, archive) << mode;
  }
  TWizardStateInputs in = Base();
  TWizardStates s = WizardStates(in);
  EXPECT_TRUE(s.BackupFolderPanelVisible);
  EXPECT_FALSE(s.FileListEnabled);
  in.FileListOnly = true;
  s = WizardStates(in);
  EXPECT_FALSE(s.BackupFolderPanelVisible);
  EXPECT_TRUE(s.FileListEnabled);
}

// A count opens the folder only if it reads as a number of at least 1; empty text, "x" and "-2"
// act like "0" instead of failing.
TEST_F(WizardStatesTest, TheKeptVersionsOpenTheBackupFolderAndItsVolumeName) {
  struct Case {
    const char *Count;
    bool Folder;
  } cases[] = {{"", false}, {"0", false}, {"1", true}, {"255", true}, {"-2", false}, {"x", false}};
  for (const Case &c : cases) {
    TWizardStateInputs in = Base();
    in.VersionCount = QLatin1String(c.Count);
    // Index 2 is the backup folder's. With a count of "0" the enabled states are off, on, off;
    // with "1" they are off, on, on.
    in.VolumeNameChecked = {false, true, true};
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.BackupFolderEnabled, c.Folder) << c.Count;
    EXPECT_EQ(s.BackupFolderBrowseEnabled, c.Folder) << c.Count;
    // Each volume name follows its check; the backup folder's also the
    // folder itself.
    EXPECT_FALSE(s.VolumeNameEnabled[0]) << c.Count;
    EXPECT_TRUE(s.VolumeNameEnabled[1]) << c.Count;
    EXPECT_EQ(s.VolumeNameEnabled[2], c.Folder) << c.Count;
  }
}

// The option that is set stays enabled itself, so that the user can take it back; only the other
// one is locked.
TEST_F(WizardStatesTest, TheSourceStructureOptionsExcludeEachOther) {
  TWizardStateInputs in = Base();
  TWizardStates s = WizardStates(in);
  EXPECT_TRUE(s.TransferSourceStructureEnabled);
  EXPECT_TRUE(s.AppendSourcePathEnabled);
  in.TransferSourceStructure = true;
  s = WizardStates(in);
  EXPECT_TRUE(s.TransferSourceStructureEnabled);
  EXPECT_FALSE(s.AppendSourcePathEnabled);
  // Taken back before the other option is set, so that each is seen alone.
  in.TransferSourceStructure = false;
  in.AppendSourcePath = true;
  s = WizardStates(in);
  EXPECT_FALSE(s.TransferSourceStructureEnabled);
  EXPECT_TRUE(s.AppendSourcePathEnabled);
  // What the program allows.
  in.SnapshotPossible = true;
  in.BalloonHints = true;
  s = WizardStates(in);
  EXPECT_TRUE(s.SnapshotEnabled);
  EXPECT_TRUE(s.TrayMessagesEnabled);
  // The variable still carries both permissions, so the opposite is read from a fresh base.
  EXPECT_FALSE(WizardStates(Base()).SnapshotEnabled);
  EXPECT_FALSE(WizardStates(Base()).TrayMessagesEnabled);
}

TEST_F(WizardStatesTest, UnusablePathsShowTheirNotesMarkTheirPagesAndStopTheSave) {
  struct Case {
    const char *What;
    // A function rather than a stored value, because "the same folder" has to copy the source
    // path, which is known only once the temporary directory exists.
    std::function<void(TWizardStateInputs &)> Change;
    bool SourceNote, DestinationNote, SourcePage, DestinationPage, Identical, Save;
  } cases[] = {
      {"usable", [](TWizardStateInputs &) {}, false, false, false, false, false, true},
      // An empty edit of a new profile is no mistake yet, but cannot be saved.
      {"empty source", [](TWizardStateInputs &I) { I.Source.clear(); }, false, false, false, false,
       false, false},
      {"blank source", [](TWizardStateInputs &I) { I.Source = QStringLiteral("  "); }, false, false,
       false, false, false, false},
      {"relative destination",
       [](TWizardStateInputs &I) { I.Destination = QStringLiteral("backup/dst"); }, false, true,
       false, true, false, false},
      {"root source", [](TWizardStateInputs &I) { I.Source = QStringLiteral("/"); }, true, false,
       true, false, false, false},
      {"the same folder", [](TWizardStateInputs &I) { I.Destination = I.Source; }, false, true,
       false, true, true, false},
  };
  // Save is stricter than the notes: an empty or blank source shows no note and marks no page, but
  // still stops the save. With identical folders only the destination is marked, although both
  // paths are involved.
  for (const Case &c : cases) {
    TWizardStateInputs in = Base();
    c.Change(in);
    const TWizardStates s = WizardStates(in);
    EXPECT_EQ(s.SourceNoteVisible, c.SourceNote) << c.What;
    EXPECT_EQ(s.DestinationNoteVisible, c.DestinationNote) << c.What;
    EXPECT_EQ(s.PagesFaulty[pgSource], c.SourcePage) << c.What;
    EXPECT_EQ(s.PagesFaulty[pgDestination], c.DestinationPage) << c.What;
    EXPECT_EQ(s.PathsLookIdentical, c.Identical) << c.What;
    EXPECT_EQ(s.Navigation.Save, c.Save) << c.What;
    for (int page : {pgWelcome, pgInterval, pgCompletion})
      EXPECT_FALSE(s.PagesFaulty[page]) << c.What;
  }
}

// Save does not depend on the page: it is on at the first page as well, once the inputs are
// complete.
TEST_F(WizardStatesTest, NavigationFollowsThePageAndReadOnlyModeNeverSaves) {
  TWizardStateInputs in = Base();
  in.Page = pgWelcome;
  TWizardStates s = WizardStates(in);
  EXPECT_FALSE(s.Navigation.Back);
  EXPECT_TRUE(s.Navigation.Forward);
  EXPECT_TRUE(s.Navigation.Save);
  in.Page = pgCompletion;
  s = WizardStates(in);
  EXPECT_TRUE(s.Navigation.Back);
  EXPECT_FALSE(s.Navigation.Forward);
  in.ReadOnly = true;
  s = WizardStates(in);
  EXPECT_FALSE(s.Navigation.Save);
  EXPECT_TRUE(s.Navigation.Back) << "read-only mode still walks the pages";
  in.Name = QStringLiteral("  ");
  // Read-only mode must be off again here, or it would be the reason Save is off and the blank
  // name would prove nothing.
  in.ReadOnly = false;
  EXPECT_FALSE(WizardStates(in).Navigation.Save);
}
