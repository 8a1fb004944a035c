// The rules of the profile wizard that need no window: the page table and
// its navigation, when Save may be pressed, what a typed path means on the
// Linux path model ("/" paths, "[LABEL]/rest" for a volume by its label,
// "%NAME%" environment values, a leading token) and whether source and
// destination can run together, the volume-name rewrite, the number edits'
// corrections, the forced-run split and the start state of each editor
// mode. The wizard window calls these; tests read them as tables.
#pragma once

#include "shared/diff_enums_types.h"
#include "store/tokens.h"

#include <QString>

#include <array>
#include <functional>

namespace ProfileWizard {

inline constexpr int PageCount = 10;

enum TWizardPageIndex : int {
  pgWelcome,
  pgSource,
  pgDestination,
  pgSelectData,
  pgComparison,
  pgInterval,
  pgMode,
  pgOtherOptions,
  pgShadowCopies,
  pgCompletion,
};

struct TWizardPage {
  const char *TabSheet; // the page's object name
  const char *GroupBox; // its main group box
  const char *Hint;     // the name of its picture
  bool Express;         // shown in the express setup
  const char *HelpPage; // the help page, empty for none
};

// The ten pages in their order.
const std::array<TWizardPage, PageCount> &WizardPages();

// Whether a page can be chosen: every page in the custom setup, only the
// express pages in the express one.
bool PageEnabled(int Page, bool Express);
// The page Forward (or Back) goes to from Active: the next enabled page in
// the express setup, the neighbour in the custom one; a step past either end
// keeps the page.
int NextAllowedPageIndex(int Active, bool Forward, bool Express);

// What the navigation buttons depend on.
struct TNavigationInputs {
  int Page = 0;
  bool SetupChosen = false;
  QString Source;
  QString Destination;
  int Interval = -1;
  int CopyMode = -1;
  QString Name;
  // The name cannot be changed here (a profile in the recycle bin): it is
  // saved as it is, even one a command line cannot carry.
  bool NameFixed = false;
  // Source and destination can run together (CheckSourceDestination).
  bool PathsUsable = true;
};
struct TNavigationState {
  bool Back = false;
  bool Forward = false;
  bool Save = false;
};
TNavigationState NavigationState(const TNavigationInputs &Inputs);

// Why a typed source or destination cannot be used.
enum TPathIssue : int {
  piNone,
  piEmpty,
  piNotAbsolute,
  piRoot,
  piSameFolder,
  piDestinationInsideSource,
  piSourceInsideDestination,
};

// One typed path alone: empty, not absolute (a "./" path is taken against
// the program folder, a "[LABEL]" or token-led path becomes absolute when it
// is used, "%NAME%" and "~" are expanded), or the root folder.
TPathIssue CheckTypedPath(const QString &Text);

// What the engine's check says of the two paths as a run would use them
// (tokens and labels expanded, the transferred or appended source structure
// on the destination, the copy mode's rule for a source inside the
// destination). A label whose volume is not connected cannot be judged and
// passes. Name is the profile name the tokens see.
struct TSourceDestinationInputs {
  QString Source;
  QString Destination;
  TCopyModes CopyMode = TCopyModes::_SimpleCopy;
  bool TransferSourceStructure = false;
  bool AppendSourcePath = false;
  QString ProfileName;
};
TPathIssue CheckSourceDestination(const TSourceDestinationInputs &Inputs);

// The step's issue: the source's own, else the destination's, else the pair's.
struct TPathIssues {
  TPathIssue Source = piNone;
  TPathIssue Destination = piNone;
};
TPathIssues CheckPaths(const TSourceDestinationInputs &Inputs);

// Both trimmed paths are given and name the same folder as typed (a
// trailing "/" and doubled separators aside; letter case counts, as it does
// for Linux names).
bool PathsLookIdentical(const QString &Source, const QString &Destination);

// A source or destination edit when the page changes: a volume-label path,
// a token-led path, a "./" or "../" path and an empty text stay as they are;
// any other text gets its separators cleaned ("\" read as "/", doubled ones
// folded), control characters removed and a trailing "/".
QString NormalisePathText(const QString &Text);

// The volume-name rewrite of a path edit. An absolute path loses the mount
// point of the volume that holds it to "[Name]" (the mount point is
// remembered in MountRoot); a volume-label path gets the new name between
// its brackets, and an emptied name gives back the remembered mount point
// (else the mount point of the volume with the old label, else "/"). A
// network path ("//"), a relative or token-led path stays. MountRootOf gives
// the mount point holding an absolute path, LabelMount the mount point of a
// connected volume with a label ("" when none).
struct TVolumeRewriteSources {
  std::function<QString(const QString &Path)> MountRootOf;
  std::function<QString(const QString &Label)> LabelMount;
};
TVolumeRewriteSources SystemVolumeRewriteSources();
QString RewriteVolumeNamePath(const QString &Path, const QString &VolumeName, QString &MountRoot,
                              const TVolumeRewriteSources &Sources);

// The minutes, hours and days edits: a non-empty text whose value is not
// above 0 becomes "1".
QString FixIntervalText(const QString &Text);
// "Minimal number of changes:": no non-negative whole number gives "10",
// above 65535 gives "65535".
QString FixMinimalChangesText(const QString &Text);
// The kept-versions count: no non-negative whole number gives "0", 256 or
// more gives "255".
QString FixVersionCountText(const QString &Text);

// All seven week days excluded: the profile will be saved as manual.
bool AllDaysExcluded(quint8 ExcludeDays);

// The default interval of a mode: minutes 10, hours 2, once a day 1, days 7,
// others 0.
int DefaultIntervalForMode(TIntervalModes Mode);

// The forced-run time in whole days (never taken modulo the list's 30),
// hours, minutes and seconds.
struct TForceRunParts {
  qint64 Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};
TForceRunParts SplitForceRunSeconds(qint64 Seconds);
// The lists' texts back to seconds; an empty, non-numeric or non-positive
// part counts 0.
qint64 JoinForceRunTexts(const QString &Days, const QString &Hours, const QString &Minutes,
                         const QString &Seconds);
// A part as its list item: the number, or "" for 0.
QString ForceRunItemText(qint64 Value);

// How the wizard starts in an editor mode (0 new, 1 edit, 2 duplicate,
// 3 rename, 4 new from a preset), given whether the named profile or preset
// was found (a mode without one falls back to a new profile).
struct TWizardStartState {
  quint8 Mode = 0;
  bool EditExisting = false;
  bool Duplicate = false;
  bool Rename = false;
  bool Preset = false;
  int StartPage = pgWelcome;
  bool ChangedFromStart = false;
  bool FocusPageList = true;
};
TWizardStartState WizardStartState(quint8 Mode, bool Found);

// The note under the name edit. For a name a command line cannot carry
// (CommandLineNameFault: it begins with a dash, begins or ends with a blank,
// holds a tab), "- " + why, and Save waits (NavigationState). For a name
// that is taken: "- " + in use + line break + "will be taken" + " » " + the
// unique name. Empty when the name can be used as typed (or is the edited
// profile's own, in any letter case, outside duplicate mode).
QString ProfileNameNote(const QString &Typed, const QString &EditorName, bool Duplicate,
                        const std::function<bool(const QString &)> &NameInUse,
                        const std::function<QString(const QString &)> &UniqueName);

// The removable-media page's captions and examples for the wizard's paths:
// a volume-label path shows its label, another path the mount point of the
// volume holding it; Covered while either path is empty.
struct TRemovableMediaTexts {
  QString SourceCaption;
  QString DestinationCaption;
  QString SourceExample;
  QString DestinationExample;
  bool Covered = false;
};
TRemovableMediaTexts
RemovableMediaTexts(const QString &Source, const QString &Destination,
                    const std::function<QString(const QString &)> &DriveRootOf);

// The sample of the backup folder: the folder followed by the token edit's
// text with its date, extra and source/destination tokens expanded.
QString BackupFolderSample(const QString &Folder, const QString &Tokens,
                           const TTokenContext &Context);

} // namespace ProfileWizard
