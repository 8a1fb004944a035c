// Construction, identity, the clamping setters and the path setters of the
// profile model. The path setters clean every path and expand it only while
// the profile is active, so a switched-off profile never resolves labels or
// tokens it does not need.
#include "store/profile_data.h"

#include "language/general_tables.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/vss_utils.h"
#include "store/cleanup_path.h"
#include "store/machine_info.h"
#include "store/profile_list.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUuid>

KV_DEFINE_HOOK_RECORD(TProfileEnvironment, ProfileEnvironment)

bool IsValidProfileGUID(const QString &GUID) {
  // "{" 8 "-" 4 "-" 4 "-" 4 "-" 12 hexadecimal digits "}".
  if (GUID.size() != 38 || GUID.front() != u'{' || GUID.back() != u'}')
    return false;
  // The length check above makes every index here valid: the braces hold places 0 and 37, so the
  // loop runs over 1 to 36. The dashes follow from the group lengths: 8 digits fill places 1 to 8,
  // so the first dash is at 9, and groups of 4 put the others at 14, 19 and 24.
  for (qsizetype i = 1; i < 37; ++i) {
    const char16_t c = GUID[i].unicode();
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    const bool hex =
        (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    // A dash place takes nothing but a dash and every other place nothing but a hexadecimal digit,
    // so a dash in the wrong group fails as surely as a foreign letter.
    if (dash ? c != u'-' : !hex)
      return false;
  }
  return true;
}

// Answers the 38-character form with braces that IsValidProfileGUID demands. That check takes both
// letter cases, so GUIDs have to be compared without regard to case.
QString NewProfileGUID() {
  return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

namespace {

// The trailing slash lets the callers append a folder name directly.
QString DataFolder() {
  return WithTrailingSlash(StartUpState().SettingsFolder);
}

// First 32 characters, then trimmed.
QString ObligationName(const QString &Value) {
  // The cut comes before the trim, so leading blanks count towards the 32: two blanks followed by
  // 32 letters leave 30 letters.
  return Value.left(32).trimmed();
}

int ObligationCase(int Value) {
  return (Value == 0 || Value == 1) ? Value : 0;
}

} // namespace

// --- TRunAppBeforeAfter

void TRunAppBeforeAfter::SetFilePath(const QString &Value) {
  // The raw text is kept exactly as given, for the interpreter as well, while FFilePath holds the
  // form worked out below.
  FFilePath_RAW = Value;
  // The command interpreter is a name, not a path: the clean-up would find
  // it relative and drop it (and the list file with it).
  if (IsCommandInterpreter(Value.trimmed())) {
    FFilePath = Value.trimmed();
    return;
  }
  QString t = TCleanupPathFunctions::CleanupPath(Value, PathKindFile);
  // An entry without an owner, or with an inactive one, gets the cleaned path only. The owner must
  // therefore be set and active before this call; activating it later does not expand a path
  // already stored.
  if (ProfileData && ProfileData->IsActive()) {
    const TTokenContext context = ProfileData->TokenContext();
    // Tokens are replaced before the volume label is resolved, so the label step sees the text the
    // tokens produced.
    ExpandTokens(t, &context, TokenClassesAll);
    ResolveVolumeLabelPath(t);
  }
  FFilePath = t;
}

void TRunAppBeforeAfter::SetParam(const QString &Value) {
  FParam_RAW = Value;
  // Environment variables are expanded even for an inactive profile; only the tokens wait for an
  // active one. There is no path clean-up here, because parameters are free text and not a path.
  QString t = TPathsUtils::ExpandEnvironmentPath(Value);
  if (ProfileData && ProfileData->IsActive()) {
    const TTokenContext context = ProfileData->TokenContext();
    ExpandTokens(t, &context, TokenClassesAll);
  }
  FParam = t;
}

// --- TProfileData

TProfileData::TProfileData() {
  // The index is the place the profile takes if it is appended next: with three profiles in the
  // list it becomes 3. The existence check covers profiles built before there is a list.
  Index = ProfileListExists() ? ProfileList().Count() : 0;
}

TProfileData::~TProfileData() = default;

// The list owns its entries through unique_ptr, so copying it means building a new object for each
// entry, and no entry may be null. Nothing here points the new entries at another profile;
// CopyForRun and RetakeForRun do that after copying.
TRunAppBeforeAfterList::TRunAppBeforeAfterList(const TRunAppBeforeAfterList &Other)
    : std::vector<std::unique_ptr<TRunAppBeforeAfter>>() {
  reserve(Other.size());
  for (const auto &entry : Other)
    push_back(std::make_unique<TRunAppBeforeAfter>(*entry));
}

TRunAppBeforeAfterList &TRunAppBeforeAfterList::operator=(const TRunAppBeforeAfterList &Other) {
  // The copy is completed before the swap, so a failed allocation leaves this list as it was. The
  // former entries are destroyed with the local copy, which ends pointers to them.
  if (this != &Other) {
    TRunAppBeforeAfterList copy(Other);
    swap(copy);
  }
  return *this;
}

std::unique_ptr<TProfileData> TProfileData::CopyForRun() const {
  std::unique_ptr<TProfileData> copy(new TProfileData(*this));
  // The entries must name the copy as their owner. Otherwise SetFilePath and SetParam on them
  // would take the active state and token values from the original profile, and would reach into a
  // destroyed object once that is gone.
  for (const auto &entry : copy->RunAppBeforeAfterList)
    entry->ProfileData = copy.get();
  return copy;
}

void TProfileData::RetakeForRun(const TProfileData &Live) {
  if (&Live == this)
    return;
  *this = Live;
  // The assignment can bring in entries that name another owner, so they are pointed at this
  // object again, as in CopyForRun.
  for (const auto &entry : RunAppBeforeAfterList)
    entry->ProfileData = this;
}

// Besides the name, this rebuilds the meta folder and all list file paths, which depend on GUID
// and not on the name. GUID must be set first; changing it alone leaves the old paths until this
// runs again.
void TProfileData::SetProfileName(const QString &Value) {
  FProfileName = Value;
  FProfileNameClean = TCleanupPathFunctions::ReplaceInvalidChars(
                          TCleanupPathFunctions::StripToPrintableAscii(Value), true)
                          .trimmed();
  using namespace DiffVariables;
  // A GUID that is not one would name a folder outside the profile's own
  // (an empty one "profile-meta/" itself): such a profile gets no list files.
  if (IsValidProfileGUID(GUID))
    ProfileMetaDirectory = DataFolder() + ProfileMetaFolderName + GUID + '/';
  else
    ProfileMetaDirectory.clear();
  // With no meta folder the answer is empty instead of a bare file name, which would be taken
  // relative to the working directory. The folder has to be settled before the lambda is called.
  const auto name = [this](QLatin1StringView Base, QLatin1StringView Extension) {
    return ProfileMetaDirectory.isEmpty() ? QString() : ProfileMetaDirectory + Base + Extension;
  };
  IncludeListFileSource = name(SourceIncludeListBaseName, IncludeListExtension);
  ExcludeListFileSource = name(SourceExcludeListBaseName, ExcludeListExtension);
  IncludeListFileDestination = name(DestinationIncludeListBaseName, IncludeListExtension);
  ExcludeListFileDestination = name(DestinationExcludeListBaseName, ExcludeListExtension);
  // The tree data extension is added behind the list file's own. An empty path stays empty, as the
  // extension alone would otherwise pass for a file name.
  const auto treeData = [](const QString &File) {
    return File.isEmpty() ? QString() : File + TreeDataExtension;
  };
  TreeDataIncludeListFileSource = treeData(IncludeListFileSource);
  TreeDataExcludeListFileSource = treeData(ExcludeListFileSource);
  TreeDataIncludeListFileDestination = treeData(IncludeListFileDestination);
  TreeDataExcludeListFileDestination = treeData(ExcludeListFileDestination);
  RunBeforeListFile = name(RunBeforeListBaseName, RunBeforeListExtension);
  RunAfterListFile = name(RunAfterListBaseName, RunAfterListExtension);
}

// The folder comes from GUIDPreset and not from the name, so GUIDPreset must be set before this
// call.
void TProfileData::SetPresetName(const QString &Value) {
  FPresetName = Value;
  // Without a GUID of its own a preset has no meta folder: the preset folder
  // itself holds "profile-presets.dat" and must never be taken for one.
  if (IsValidProfileGUID(GUIDPreset))
    ProfileMetaPresetDirectory =
        DataFolder() + DiffVariables::PresetMetaFolderName + GUIDPreset + '/';
  else
    ProfileMetaPresetDirectory.clear();
}

void TProfileData::SetRecycleBin(bool Value) {
  FRecycleBin = Value;
  // While the profile is in the bin, GUID stands in for its name and the real one waits in
  // ProfileNameRecycled. FProfileName is written directly, not through SetProfileName, so the
  // clean name and the list file paths stay as they were.
  if (Value) {
    ProfileNameRecycled = FProfileName;
    FProfileName = GUID;
  } else {
    // Without a saved name the current one stays, so switching the bin off for a profile that was
    // not in it does not blank its name.
    if (!ProfileNameRecycled.isEmpty())
      FProfileName = ProfileNameRecycled;
    ProfileNameRecycled.clear();
  }
}

void TProfileData::SetLastRun(TDateTime Value) {
  FLastRun = Value < 0 ? 0 : Value;
}

void TProfileData::SetForceProfileAfterSecondsWithoutDataChanges(int Value) {
  FForceProfileAfter = Value < 0 ? 0 : Value;
}

void TProfileData::SetMinimalNumberOfChanges(int Value) {
  // A negative value gives 10, not the nearest bound; 0 is kept as a valid choice.
  FMinimalNumberOfChanges = Value < 0 ? 10 : Value;
}

void TProfileData::SetProfileToRunAfterProfileFinalisationGUID(const QString &Value) {
  // A profile may not name itself as its successor, since it would then start itself again after
  // each run; such a value becomes empty. GUID must be set before this call for the comparison to
  // work.
  FProfileToRunAfter = Value.compare(GUID, Qt::CaseInsensitive) == 0 ? QString() : Value;
}

void TProfileData::SetExecutedCount(int Value) {
  FExecutedCount = Value < 0 ? 0 : Value;
}

void TProfileData::SetExecutedErrorCount(int Value) {
  FExecutedErrorCount = Value < 0 ? 0 : Value;
}

void TProfileData::SetSourceDirObligationName(const QString &Value) {
  FSourceDirObligationName = ObligationName(Value);
}
void TProfileData::SetDestinationDirObligationName(const QString &Value) {
  FDestinationDirObligationName = ObligationName(Value);
}
void TProfileData::SetRizeroDirObligationName(const QString &Value) {
  FRizeroDirObligationName = ObligationName(Value);
}
void TProfileData::SetSourceDirObligationCase(int Value) {
  FSourceDirObligationCase = ObligationCase(Value);
}
void TProfileData::SetDestinationDirObligationCase(int Value) {
  FDestinationDirObligationCase = ObligationCase(Value);
}
void TProfileData::SetRizeroDirObligationCase(int Value) {
  FRizeroDirObligationCase = ObligationCase(Value);
}

void TProfileData::SetIgnoreFilesOlderThanDate(TDateTime Value) {
  FIgnoreFilesOlderThanDate = Value;
  // A negative date counts as unusable: the current time takes its place and the filter is
  // switched off. Setting IgnoreFilesOlderThan after this call would override that. From 0 upwards
  // the switch is not touched.
  if (Value < 0) {
    FIgnoreFilesOlderThanDate = Clock::Now();
    IgnoreFilesOlderThan = false;
  }
}

void TProfileData::SetIgnoreFilesNewerThanDate(TDateTime Value) {
  FIgnoreFilesNewerThanDate = Value;
  if (Value < 0) {
    FIgnoreFilesNewerThanDate = Clock::Now();
    IgnoreFilesNewerThan = false;
  }
}

void TProfileData::SetRizeroCount(int Value) {
  FRizeroCount = qBound(0, Value, 255);
}

void TProfileData::SetVolumeShadowCopyEnabled(bool Value) {
  if (!Value) {
    FVolumeShadowCopyEnabled = false;
    return;
  }
  // Switching on is only a request: it holds when the program runs elevated and shadow copies are
  // usable, so the field can read false after a call with true. The usability test is skipped
  // without elevation.
  FVolumeShadowCopyEnabled = StartUpState().Elevated && TVolumeShadowCopyUtils::IsUsable();
}

void TProfileData::SetSaveFileToFileListType(int Value) {
  FSaveFileToFileListType = OrdinalToEnum<TSaveFileListToFileType>(Value, ltfDefault);
}

void TProfileData::SetCompressArchiveType(const QString &Value) {
  // The comparison ignores case, and anything but the zip extension, an empty value included,
  // selects 7z.
  const QString lower = Value.toLower();
  FCompressArchiveType =
      lower == GlobalVars::ArchiveExtensionZip ? lower : QString(GlobalVars::ArchiveExtension7z);
}

void TProfileData::SetCompressThreadCount(int Value) {
  // One thread needs no look at the processors (a system call), and is what
  // most profiles store.
  if (Value <= 1) {
    FCompressThreadCount = 1;
    return;
  }
  // A count above the number of processors falls back to 1 and is not cut to the maximum: with 8
  // processors, 8 stays but 12 gives 1.
  FCompressThreadCount = Value <= GetProcessorCount() ? Value : 1;
}

void TProfileData::SetCompressLevel(int Value) {
  // Any value outside 0 to 9 gives 9, so -1 ends at the highest level and not at 0.
  FCompressLevel = (Value >= 0 && Value <= 9) ? Value : 9;
}

void TProfileData::SetCompressSplitSize(qint64 Value) {
  FCompressSplitSize = Value < 0 ? 0 : Value;
}

void TProfileData::SetCompressSplitSizeMultiplicator(int Value) {
  FCompressSplitSizeMultiplicator = (Value >= 0 && Value <= 3) ? Value : 1;
}

void TProfileData::SetCompressEncryption(int Value) {
  FCompressEncryption = OrdinalToEnum<TZipEncryptionMethod>(Value, emAes256);
}

namespace {
// Changes one member and leaves the others alone, which lets the four setters below share
// DateHelperSet and be called in any order.
void SetHelperBit(TDateHelperSet &Set, TDateHelper Member, bool Value) {
  if (Value)
    Set |= SetBit(Member);
  else
    Set &= static_cast<TDateHelperSet>(~SetBit(Member));
}
} // namespace

void TProfileData::SetCompressKeepArchivesFirstDayMonth(bool Value) {
  SetHelperBit(DateHelperSet, dhsStartOfTheMonth, Value);
}
void TProfileData::SetCompressKeepArchivesLastDayMonth(bool Value) {
  SetHelperBit(DateHelperSet, dhsEndOfTheMonth, Value);
}
void TProfileData::SetCompressKeepArchivesFirstDayYear(bool Value) {
  SetHelperBit(DateHelperSet, dhsStartOfTheYear, Value);
}
void TProfileData::SetCompressKeepArchivesLastDayYear(bool Value) {
  SetHelperBit(DateHelperSet, dhsEndOfTheYear, Value);
}

void TProfileData::SetCompressFileNameType(int Value) {
  FCompressFileNameType = Value < 0 ? 0 : Value;
}

// --- Paths

TTokenContext TProfileData::TokenContext() const {
  // The values are those at the moment of the call, in expanded form and not the raw one. A path
  // setter builds its context before storing its result, so its own field still shows the previous
  // value there.
  TTokenContext context;
  context.ProfileName = FProfileName;
  // "{backupjobtype}" names the mode as the user sees it, in the language
  // in force.
  context.CopyModeName = CopyModeDisplayName(CopyMode);
  context.SaveFileListToFilePath = FSaveFileListToFilePath;
  context.SourceDirectory = FSourceDirectory;
  context.DestinationDirectory = FDestinationDirectory;
  return context;
}

// Gives the last folder name of a path: "C:\Data\Photos\" becomes "C:/Data/Photos" and yields
// "Photos". "C:\" yields "C", and "/" yields an empty string.
QString TProfileData::GetLastDir(const QString &aDir) {
  QString dir = aDir.trimmed();
  if (dir.isEmpty())
    return {};
  dir.replace('\\', '/');
  if (dir.endsWith('/'))
    dir.chop(1);
  // A drive's colon ("C:") goes; colons inside Linux names are legal and stay.
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:$"));
  const int slash = dir.lastIndexOf('/');
  QString last = slash < 0 ? dir : dir.mid(slash + 1);
  if (drive.match(last).hasMatch())
    last.chop(1);
  return last.trimmed();
}

// Appends only the last folder of the source: base "/backup" with "/home/data/docs/" gives
// "/backup/docs/".
QString TProfileData::GenerateAppendSourcePathDir(const QString &aBasePath,
                                                  const QString &aStructureToAppend) {
  QString structure = aStructureToAppend;
  if (structure.endsWith('/'))
    structure.chop(1);
  return WithTrailingSlash(WithTrailingSlash(aBasePath) + GetLastDir(structure));
}

QString TProfileData::GenerateTransferSrcStructurDir(const QString &aBasePath,
                                                     const QString &aStructureToAppend) {
  QString s = aStructureToAppend;
  // The long path prefix must go before the clean-up, which would otherwise turn its characters
  // into separators or folder names.
  s.remove(TPathsUtils::GetLongPathPrefix(s));
  // Every character a name built from text may not hold becomes a separator
  // (a drive colon too), so the whole source path becomes folders below the base.
  s = TCleanupPathFunctions::CleanupInvalidChars(s, true, QStringLiteral("/"), PathKindAutomatic,
                                                 true);
  // The base already ends in a slash, so leading slashes are dropped to keep the joined path from
  // having doubled ones.
  while (s.startsWith('/'))
    s.remove(0, 1);
  QString result = WithTrailingSlash(aBasePath) + s;
  return WithTrailingSlash(result);
}

void TProfileData::SetSourceDirectory(const QString &Value) {
  // An empty path stays empty: "/" would name the root folder.
  FSourceDirectory_RAW = WithTrailingSlash(Value.trimmed().isEmpty() ? QString() : Value);
  QString t = TCleanupPathFunctions::CleanupPath(FSourceDirectory_RAW, PathKindFolder);
  if (IsActive()) {
    const TTokenContext context = TokenContext();
    // Destination paths are built from FSourceDirectory, so the source has to be set before the
    // destination, and again before it whenever the source changes.
    SourceDirParseResponse = ReplaceTokens(t, 0, TokenClassesDefault, &context);
    // The expanded text may end without a slash, so it is added again after the replacement.
    FSourceDirectory = WithTrailingSlash(t);
    CheckAreDirectoryResponsesValid();
  } else {
    FSourceDirectory = t;
  }
}

void TProfileData::SetDestinationDirectory(const QString &Value) {
  FDestinationDirectory_RAW = WithTrailingSlash(Value.trimmed().isEmpty() ? QString() : Value);
  QString t = TCleanupPathFunctions::CleanupPath(FDestinationDirectory_RAW, PathKindFolder);
  if (IsActive()) {
    // An empty destination stays empty; adding the source part to it would make a path out of the
    // source folder alone. When both switches are on, TransferSourceStructur wins. The raw value
    // does not receive the added part, so setting the destination again from it does not add the
    // part twice.
    if (!t.isEmpty()) {
      if (TransferSourceStructur)
        t = GenerateTransferSrcStructurDir(t, FSourceDirectory);
      else if (AppendSourcePath)
        t = GenerateAppendSourcePathDir(t, FSourceDirectory);
    }
    const TTokenContext context = TokenContext();
    DestinationDirParseResponse = ReplaceTokens(t, 0, TokenClassesDefault, &context);
    FDestinationDirectory = WithTrailingSlash(t);
    CheckAreDirectoryResponsesValid();
  } else {
    FDestinationDirectory = t;
  }
}

void TProfileData::SetRizeroDirectory(const QString &Value) {
  FRizeroDirectory_RAW = Value;
  QString t = TCleanupPathFunctions::CleanupPath(Value, PathKindFolder);
  if (IsActive()) {
    const TTokenContext context = TokenContext();
    RizeroDirParseResponse = ReplaceTokens(t, 0, TokenClassesDefault, &context);
    // Unlike the source and destination setters, this one adds no trailing slash of its own,
    // neither to the raw value nor to the result.
    FRizeroDirectory = t;
    CheckAreDirectoryResponsesValid();
  } else {
    FRizeroDirectory = t;
  }
}

void TProfileData::SetSaveFileListToFilePath(const QString &Value) {
  FSaveFileListToFilePath_RAW = Value;
  QString t = TCleanupPathFunctions::CleanupPath(Value, PathKindFile);
  if (IsActive()) {
    const TTokenContext context = TokenContext();
    // Fewer token classes are named here than the default set the directory setters use. The
    // response is stored before the validity check runs, so that the check sees the current one.
    SetSaveFileListToFileResponse = ReplaceTokens(
        t, 0, TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData, &context);
    FSaveFileListToFilePath = t;
    CheckAreDirectoryResponsesValid();
  } else {
    FSaveFileListToFilePath = t;
  }
}

void TProfileData::SetRizeroDirectoryTokens(const QString &Value) {
  FRizeroDirectoryTokens_RAW = Value;
  QString t = Value;
  if (IsActive()) {
    const TTokenContext context = TokenContext();
    // The text is not cleaned as a path, and the response is not kept, so no validity check
    // follows as it does in the directory setters.
    ReplaceTokens(t, 0, TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData, &context);
  }
  FRizeroDirectoryTokens = t;
}
