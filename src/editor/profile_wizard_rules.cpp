// The profile wizard's rules (see the header). Paths are judged as the
// profile model and the engine will use them, so the wizard never accepts a
// pair that the run would refuse.
#include "editor/profile_wizard_rules.h"

#include "engine/run_planning.h"
#include "language/balloon_hints.h"
#include "language/general_records.h"
#include "language/text_format.h"
#include "platform/mount_table.h"
#include "platform/raw_names.h"
#include "shared/command_words.h"
#include "shared/help_pages.h"
#include "shared/paths_utils.h"
#include "shared/volume_utils.h"
#include "store/cleanup_path.h"
#include "store/profile_data.h"
#include "store/profile_keys.h"

namespace ProfileWizard {

namespace {

// Works out the wizard's decisions from plain values and texts, without touching a widget: which
// page comes next, which buttons are enabled, whether the paths can be used, how typed numbers are
// corrected and which notes appear. CheckPaths judges each path alone through CheckTypedPath and
// compares the two through CheckSourceDestination only when both pass. Mount, drive and name
// lookups reach several functions as callbacks, and an unset callback falls back to a default.
// Nothing is remembered between calls except the constant page table; the mount root that
// RewriteVolumeNamePath needs later is kept by its caller.
constexpr int kMaxChanges = 65535;
constexpr int kMaxVersions = 255;
constexpr qint64 kSecondsPerDay = 86400;

bool IsTokenLed(const QString &Path) {
  return TPathsUtils::StartsWithPlaceholderToken(Path);
}

// Whether Inner names the folder Outer or one below it (whole segments).
bool IsSameOrBelow(const QString &Inner, const QString &Outer) {
  // The slash on both sides makes the prefix test respect whole names: "/data2/" does not start
  // with "/data/", while "/data/x/" does. Equal folders also pass, so callers that need to tell
  // them apart must test equality first.
  const QString inner = WithTrailingSlash(Inner);
  const QString outer = WithTrailingSlash(Outer);
  return inner.startsWith(outer);
}

} // namespace

// An entry's position is its page number, so the order must match the page constants used
// elsewhere. The flag marks the pages the express setup shows: 0, 1, 2, 5, 6 and 9. The shadow
// copy entry has an empty help page.
const std::array<TWizardPage, PageCount> &WizardPages() {
  static const std::array<TWizardPage, PageCount> pages = {{
      {"TabSheet1", "GroupBox4", "setup-type", true, HelpPages::SetupType},
      {"TabSheet2", "GroupBox5", "source", true, HelpPages::SourceAndDestination},
      {"TabSheet3", "GroupBox6", "destination", true, HelpPages::SourceAndDestination},
      {"TabSheet7", "GroupBox7", "select_data", false, HelpPages::FileSelection},
      {"TabSheet9", "GroupBox8", "file_comparison", false, HelpPages::FileComparison},
      {"TabSheet4", "GroupBox1", "interval", true, HelpPages::Interval},
      {"TabSheet5", "GroupBox9", "mode", true, HelpPages::CopyModes},
      {"TabSheet8", "GroupBox10", "other_options", false, HelpPages::OtherProfileOptions},
      {"TabSheet12", "GroupBox12", "volume-shadow-copy", false, ""},
      {"TabSheet6", "GroupBox11", "finalisation", true, HelpPages::SaveProfile},
  }};
  return pages;
}

bool PageEnabled(int Page, bool Express) {
  // The range test must come before the table is indexed; a page number outside it simply counts
  // as not enabled.
  if (Page < 0 || Page >= PageCount)
    return false;
  return !Express || WizardPages()[Page].Express;
}

// The custom setup moves one page and stops at either end. The express setup walks on until it
// meets a page with the flag: forward from 2 it passes 3 and 4 and returns 5, and back from 9 it
// returns 6. When nothing is left in that direction, the active page is returned.
int NextAllowedPageIndex(int Active, bool Forward, bool Express) {
  const int step = Forward ? 1 : -1;
  if (!Express)
    return qBound(0, Active + step, PageCount - 1);
  for (int page = Active + step; page >= 0 && page < PageCount; page += step)
    if (PageEnabled(page, true))
      return page;
  return Active;
}

TNavigationState NavigationState(const TNavigationInputs &In) {
  TNavigationState state;
  // The first and the last page belong to both setups, so the page number alone decides these two.
  state.Back = In.Page > 0;
  state.Forward = In.Page < PageCount - 1;
  const QString source = In.Source.trimmed();
  const QString destination = In.Destination.trimmed();
  // A negative interval or copy mode blocks saving, as do blank paths or a blank name. The name's
  // command-line check is skipped when NameFixed is set.
  state.Save = In.SetupChosen && !source.isEmpty() && !destination.isEmpty() &&
               In.Source != In.Destination && In.Interval >= 0 && In.CopyMode >= 0 &&
               !In.Name.trimmed().isEmpty() && In.PathsUsable &&
               (In.NameFixed || CommandLineNameFault(In.Name) == TCommandLineNameFault::None);
  return state;
}

TPathIssue CheckTypedPath(const QString &Text) {
  const QString t = Text.trimmed();
  // This test must precede the slash count, because an empty text has zero slashes and zero
  // characters and would be reported as the root.
  if (t.isEmpty())
    return piEmpty;
  QString slashes = t;
  slashes.replace(u'\\', u'/');
  // A text made up of slashes alone, in either direction and of any length, means the root folder.
  if (slashes.count(u'/') == slashes.size())
    return piRoot;
  if (IsVolumeLabelPath(t))
    return ExtractVolumeLabel(t).trimmed().isEmpty() ? piNotAbsolute : piNone;
  if (IsTokenLed(t))
    return piNone;
  // The clean-up expands "%NAME%", "~" and "./" paths and empties whatever
  // is still not absolute, and the root folder.
  if (TCleanupPathFunctions::CleanupPath(t, PathKindFolder).isEmpty()) {
    // An empty clean-up result has two possible causes, so the text is expanded once more to tell
    // them apart. If it then starts with a slash it was absolute and is reported as the root;
    // otherwise it is not absolute.
    QString expanded = TPathsUtils::ExpandEnvironmentPath(slashes);
    return expanded.startsWith(u'/') ? piRoot : piNotAbsolute;
  }
  return piNone;
}

TPathIssue CheckSourceDestination(const TSourceDestinationInputs &In) {
  // A temporary profile with default keys takes the typed values, so the folders compared below
  // are the ones the profile reports back, which may differ from the typed text.
  TProfileData profile;
  SetProfileKeyDefaults(profile);
  profile.SetProfileName(In.ProfileName);
  profile.CopyMode = In.CopyMode;
  profile.TransferSourceStructur = In.TransferSourceStructure;
  // Transferring the source structure takes precedence: with both options set, the appended path
  // is switched off.
  profile.AppendSourcePath = In.AppendSourcePath && !In.TransferSourceStructure;
  profile.SetSourceDirectory(In.Source.trimmed());
  profile.SetDestinationDirectory(In.Destination.trimmed());
  const QString source = profile.SourceDirectory();
  const QString destination = profile.DestinationDirectory();
  // A label of a volume that is not connected (or a token without a value)
  // leaves nothing to compare; the run judges it when the volume is there.
  if (source.isEmpty() || destination.isEmpty() || !source.startsWith(u'/') ||
      !destination.startsWith(u'/'))
    return piNone;
  // Only the finding that the two folders clash matters here; any other result is not a path issue
  // for this function. The comparisons below just work out which kind of clash it is.
  if (CheckSourceAndDestination(profile) != ppeSourceDirIsDestDir)
    return piNone;
  const QString s =
      WithoutTrailingSlash(TCleanupPathFunctions::CleanupSeparators(source, PathKindFolder));
  const QString d =
      WithoutTrailingSlash(TCleanupPathFunctions::CleanupSeparators(destination, PathKindFolder));
  // Equality goes first because IsSameOrBelow also accepts equal folders. With source "/data" and
  // destination "/data/backup", the next test reports the destination inside the source.
  if (s == d)
    return piSameFolder;
  if (IsSameOrBelow(d, s))
    return piDestinationInsideSource;
  if (IsSameOrBelow(s, d))
    return piSourceInsideDestination;
  // Links make the two names one folder.
  return piSameFolder;
}

TPathIssues CheckPaths(const TSourceDestinationInputs &In) {
  TPathIssues issues;
  issues.Source = CheckTypedPath(In.Source);
  issues.Destination = CheckTypedPath(In.Destination);
  // A problem with the pair is always stored on the destination side, even when it is the source
  // that lies inside the destination.
  if (issues.Source == piNone && issues.Destination == piNone)
    issues.Destination = CheckSourceDestination(In);
  return issues;
}

bool PathsLookIdentical(const QString &Source, const QString &Destination) {
  const QString s = Source.trimmed();
  const QString d = Destination.trimmed();
  // Two empty fields do not count as identical. Otherwise only the texts are compared, so "/data"
  // and "/data/" match, but links are not followed.
  if (s.isEmpty() || d.isEmpty())
    return false;
  return WithTrailingSlash(TCleanupPathFunctions::CleanupSeparators(s, PathKindFolder)) ==
         WithTrailingSlash(TCleanupPathFunctions::CleanupSeparators(d, PathKindFolder));
}

QString NormalisePathText(const QString &Text) {
  const QString t = Text.trimmed();
  // Labels, tokens and texts starting with a dot are returned exactly as typed, surrounding blanks
  // included.
  if (t.isEmpty() || IsVolumeLabelPath(t) || IsTokenLed(t) || t.startsWith(u'.'))
    return Text;
  QString cleaned = TCleanupPathFunctions::RemoveControlChars(
      TCleanupPathFunctions::CleanupSeparators(t, PathKindFolder));
  if (cleaned.isEmpty())
    return QStringLiteral("/");
  return WithTrailingSlash(cleaned);
}

TVolumeRewriteSources SystemVolumeRewriteSources() {
  TVolumeRewriteSources sources;
  sources.MountRootOf = [](const QString &Path) {
    // The mount table is read anew on every call, so the answer follows volumes that come and go.
    const auto mounts = platform::ReadMountTable();
    const int index = platform::FindMountOf(mounts, StringToRawName(Path));
    return index < 0 ? QStringLiteral("/") : mounts[index].MountPointText();
  };
  sources.LabelMount = [](const QString &Label) {
    return TVolumeUtils::DriveLetterByDisplayName(Label);
  };
  return sources;
}

// Converts in both directions. With the mount root "/media/usb" and the name "Backup",
// "/media/usb/docs" becomes "[Backup]/docs" and MountRoot receives "/media/usb". Calling it again
// with that result and an empty name gives "/media/usb/docs" back, so the caller must pass the
// same MountRoot variable each time.
QString RewriteVolumeNamePath(const QString &Path, const QString &VolumeName, QString &MountRoot,
                              const TVolumeRewriteSources &Sources) {
  const QString path = Path.trimmed();
  const QString name = VolumeName.trimmed();
  if (path.isEmpty() || path.startsWith(QStringLiteral("//")) ||
      path.startsWith(QStringLiteral("\\\\")))
    return path;
  if (IsVolumeLabelPath(path)) {
    // Takes what follows the bracket, without a colon and with forward slashes: "[Backup]:\docs"
    // leaves "/docs".
    QString rest = path.mid(path.indexOf(u']') + 1);
    if (rest.startsWith(u':'))
      rest.remove(0, 1);
    rest.replace(u'\\', u'/');
    if (!name.isEmpty())
      return u'[' + name + u']' + rest;
    // The remembered root wins, then the folder where the label is mounted, and "/" is the last
    // resort.
    QString root = MountRoot;
    if (root.isEmpty() && Sources.LabelMount)
      root = Sources.LabelMount(ExtractVolumeLabel(path));
    root = WithoutTrailingSlash(root.isEmpty() ? QStringLiteral("/") : root);
    // The rest brings its own leading slash, so keeping "/" as the root would produce "//docs".
    if (root == u"/")
      root.clear();
    if (!rest.startsWith(u'/'))
      rest.prepend(u'/');
    return root + rest;
  }
  if (!path.startsWith(u'/'))
    return path;
  QString root = Sources.MountRootOf ? Sources.MountRootOf(path) : QStringLiteral("/");
  root = WithoutTrailingSlash(root.isEmpty() ? QStringLiteral("/") : root);
  // The root's length is cut off the path below, so a root that does not contain the path must not
  // be used.
  if (!IsSameOrBelow(path, root))
    root = QStringLiteral("/");
  // Stored even when no name is given, so that the root is known if the path is later turned into
  // a label and back.
  MountRoot = root;
  if (name.isEmpty())
    return path;
  QString rest = root == u"/" ? path : path.mid(root.size());
  if (!rest.startsWith(u'/'))
    rest.prepend(u'/');
  return u'[' + name + u']' + rest;
}

// An empty text stays empty; "0", "-5" and "abc" become "1".
QString FixIntervalText(const QString &Text) {
  if (Text.isEmpty())
    return Text;
  bool ok = false;
  const qint64 value = Text.toLongLong(&ok);
  return ok && value > 0 ? Text : QStringLiteral("1");
}

// Unlike the interval, an empty text is replaced here, by "10". A value above the limit is capped,
// so "70000" gives "65535", and a valid text is returned as typed.
QString FixMinimalChangesText(const QString &Text) {
  bool ok = false;
  const qint64 value = Text.trimmed().toLongLong(&ok);
  if (!ok || value < 0)
    return QStringLiteral("10");
  return value > kMaxChanges ? QString::number(kMaxChanges) : Text;
}

QString FixVersionCountText(const QString &Text) {
  bool ok = false;
  const qint64 value = Text.trimmed().toLongLong(&ok);
  if (!ok || value < 0)
    return QStringLiteral("0");
  return value > kMaxVersions ? QString::number(kMaxVersions) : Text;
}

bool AllDaysExcluded(quint8 ExcludeDays) {
  // The lowest seven bits stand for the days and the eighth is ignored, so 0x7F and 0xFF both
  // count as all excluded, but 0x3F does not.
  return (ExcludeDays & 0x7F) == 0x7F;
}

int DefaultIntervalForMode(TIntervalModes Mode) {
  return TProfileData::DefaultInterval(Mode);
}

// Days are not wrapped, while the smaller units are: 90061 seconds give 1 day, 1 hour, 1 minute
// and 1 second. Zero or less leaves the default parts.
TForceRunParts SplitForceRunSeconds(qint64 Seconds) {
  TForceRunParts parts;
  if (Seconds <= 0)
    return parts;
  parts.Days = Seconds / kSecondsPerDay;
  parts.Hours = static_cast<int>(Seconds / 3600 % 24);
  parts.Minutes = static_cast<int>(Seconds / 60 % 60);
  parts.Seconds = static_cast<int>(Seconds % 60);
  return parts;
}

qint64 JoinForceRunTexts(const QString &Days, const QString &Hours, const QString &Minutes,
                         const QString &Seconds) {
  // Blank, unreadable and negative texts count as zero. There is no upper limit per unit, so "25"
  // hours simply add 90000 seconds.
  const auto part = [](const QString &Text) {
    bool ok = false;
    const qint64 value = Text.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
  };
  return part(Days) * kSecondsPerDay + part(Hours) * 3600 + part(Minutes) * 60 + part(Seconds);
}

// Zero is shown as an empty text, which JoinForceRunTexts reads back as zero.
QString ForceRunItemText(qint64 Value) {
  return Value > 0 ? QString::number(Value) : QString();
}

TWizardStartState WizardStartState(quint8 Mode, bool Found) {
  TWizardStartState state;
  // Only modes 1 to 4 with a profile that was found go on; anything else gets the default state.
  // Mode 3 opens on the completion page, and modes 2 and 4 count as changed from the start.
  if (Mode > 4 || Mode == 0 || !Found)
    return state;
  state.Mode = Mode;
  state.EditExisting = true;
  state.Duplicate = Mode == 2;
  state.Rename = Mode == 3;
  state.Preset = Mode == 4;
  state.StartPage = state.Rename ? pgCompletion : pgWelcome;
  state.ChangedFromStart = state.Duplicate || state.Preset;
  state.FocusPageList = Mode != 1;
  return state;
}

QString ProfileNameNote(const QString &Typed, const QString &EditorName, bool Duplicate,
                        const std::function<bool(const QString &)> &NameInUse,
                        const std::function<QString(const QString &)> &UniqueName) {
  const QString name = Typed.trimmed();
  if (name.isEmpty())
    return QString();
  const auto hints = BalloonHints();
  // The check gets the untrimmed text, since trimming would remove the very blanks that EdgeBlank
  // reports.
  switch (CommandLineNameFault(Typed)) {
  case TCommandLineNameFault::LeadingDash:
    return QStringLiteral("- ") +
           FormatText(hints->ProfileNameLeadingDash, {QString(Typed.front())});
  case TCommandLineNameFault::EdgeBlank:
    return QStringLiteral("- ") + hints->ProfileNameEdgeBlank;
  case TCommandLineNameFault::Tab:
    return QStringLiteral("- ") + hints->ProfileNameTab;
  case TCommandLineNameFault::None:
    break;
  }
  // Keeping the edited profile's own name, in whatever case, needs no note. A duplicate does,
  // because the original still holds that name.
  if (!Duplicate && name.compare(EditorName, Qt::CaseInsensitive) == 0)
    return QString();
  if (!NameInUse || !NameInUse(name))
    return QString();
  const QString unique = UniqueName ? UniqueName(name) : QString();
  // The note announces the name that will be used instead, so without a different suggestion there
  // is nothing to say.
  if (unique.isEmpty() || unique == name)
    return QString();
  return (QStringLiteral("- ") + hints->ProfileNameInUse + QLatin1Char('\n') +
          hints->NameWillBeTaken + QStringLiteral(" » ") + unique)
      .trimmed();
}

TRemovableMediaTexts
RemovableMediaTexts(const QString &Source, const QString &Destination,
                    const std::function<QString(const QString &)> &DriveRootOf) {
  const auto strings = RemovableMediaOptionStrings();
  TRemovableMediaTexts texts;
  const QString source = Source.trimmed();
  const QString destination = Destination.trimmed();
  // Covered is set when either path is missing, but the captions and examples are still filled in.
  texts.Covered = source.isEmpty() || destination.isEmpty();
  // Returns the drive and writes the caption as it goes. A label path uses its label; an absolute
  // path asks DriveRootOf; any other path, or an unset callback, gives an empty drive.
  const auto side = [&](const QString &Path, const QString &LetterFormat,
                        const QString &LabelFormat, QString &Caption) {
    QString drive;
    if (IsVolumeLabelPath(Path)) {
      drive = ExtractVolumeLabel(Path);
      Caption = FormatText(LabelFormat, {drive});
    } else {
      drive = Path.startsWith(u'/') && DriveRootOf ? DriveRootOf(Path) : QString();
      Caption = FormatText(LetterFormat, {drive});
    }
    return drive;
  };
  const QString sourceDrive =
      side(source, strings->DriveLetterSource, strings->DriveLabelSource, texts.SourceCaption);
  const QString destinationDrive = side(destination, strings->DriveLetterDestination,
                                        strings->DriveLabelDestination, texts.DestinationCaption);
  const auto fill = [](QString Text, const QString &First, const QString &Second) {
    Text.replace(QStringLiteral("%s1%"), First, Qt::CaseInsensitive);
    Text.replace(QStringLiteral("%s2%"), Second, Qt::CaseInsensitive);
    return Text;
  };
  // Each example names its own side's drive first, which is why the two arguments swap places in
  // the second call.
  texts.SourceExample = fill(strings->SourceDirConnectedExplanation, sourceDrive, destinationDrive);
  texts.DestinationExample =
      fill(strings->DestinationDirConnectedExplanation, destinationDrive, sourceDrive);
  return texts;
}

QString BackupFolderSample(const QString &Folder, const QString &Tokens,
                           const TTokenContext &Context) {
  // ExpandTokens changes its argument in place, so it works on a copy. The folder itself is not
  // expanded, and no slash is added between the two parts.
  QString tokens = Tokens;
  ExpandTokens(tokens, &Context, TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData);
  return Folder + tokens;
}

} // namespace ProfileWizard
