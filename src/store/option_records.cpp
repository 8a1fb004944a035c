// The option records: the program's set, the setters with their corrections
// and the list operations. Which key fills which field is the settings key
// table's business (settings_keys.cpp).
#include "store/option_records.h"

#include "shared/clock.h"
#include "shared/ini_file.h"
#include "store/machine_info.h"
#include "store/settings_keys.h"

#include <QUrl>

// Holds the program's one set of option records and the setters that keep their values usable. The
// references below name the parts of that set, so a change through either name reaches the same
// object. Setters take plain integers and swap an unusable one for a default instead of the
// nearest limit; only SetProfileListViewType reports that it did so. The profile group helpers
// work beside the list operations: one tests a name, others repair or shorten it, while adding and
// renaming store what they are given.
TOptionRecords OptionRecords;
TGeneralOptions &GeneralOptions = OptionRecords.General;
TUpdateOptions &UpdateOptions = OptionRecords.Update;
TGUIOptions &GUIOptions = OptionRecords.GUI;
TDifferentOptions &DifferentOptions = OptionRecords.Different;
TEmailNotificationOptions &EmailNotificationOptions = OptionRecords.Mail;
TProgramOptions &ProgramOptions = OptionRecords.Program;
TProfileListOptions &ProfileListOptions = OptionRecords.ProfileList;
TThemeOptions &ThemeOptions = OptionRecords.Theme;
TPerformanceOptions &PerformanceOptions = OptionRecords.Performance;
TFileProcessingOptions &FileProcessingOptions = OptionRecords.FileProcessing;
TDateTimeOptions &DateTimeOptions = OptionRecords.DateTime;
TTimeShiftOptions &TimeShiftOptions = OptionRecords.TimeShift;
TLogViewOptions &LogViewOptions = OptionRecords.LogView;

namespace {

// Profile group names may not contain it: the validity test refuses it and the cleaning turns it
// into "-".
const QChar ListSeparator = QLatin1Char('|');

// "localhost", "::1" or a dotted IPv4 address in 127.0.0.0/8.
bool IsLoopbackHost(const QString &Host) {
  // QUrl::host gives an IPv6 address without its brackets, so the bare form is the one to compare.
  if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
      Host == QLatin1String("::1"))
    return true;
  const QStringList parts = Host.split(QLatin1Char('.'));
  if (parts.size() != 4)
    return false;
  for (const QString &part : parts) {
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok || value < 0 || value > 255)
      return false;
  }
  return parts.first().toInt() == 127;
}

} // namespace

// ---------------------------------------------------------------------------
// Key helpers.

void WriteSettingString(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                        const QString &Value) {
  IniF.WriteString(IniSectionName(Section), ProgramSettingKey(Key), Value);
}

// ---------------------------------------------------------------------------
// TGeneralOptions

void TGeneralOptions::SetLanguage(int Value) {
  // Only the low byte counts: 256 acts as 0 and selects German, while -1 becomes 255 and goes on
  // to the locale.
  switch (Value & 0xFF) {
  case 0:
    FLanguage = TLanguageList::DE;
    return;
  case 1:
  case 5:
    FLanguage = TLanguageList::EN;
    return;
  case 2:
    FLanguage = TLanguageList::FR;
    return;
  case 3:
    FLanguage = TLanguageList::IT;
    return;
  case 4:
    FLanguage = TLanguageList::RO;
    return;
  default:
    break;
  }
  // "de_DE" shortens to "DE" and is found; "pt_BR" gives "PT", which has no entry, so English is
  // used. An unknown locale yields an empty code and also ends in English.
  const QString code = MachineInfo()->LocaleLanguageName().left(2).toUpper();
  FLanguage = LanguageFromCode(code, TLanguageList::EN);
}

void TGeneralOptions::SetLogsSaveTime(int Value) {
  // Zero is a value of its own and is kept; only a negative number becomes 7.
  FLogsSaveTime = Value < 0 ? 7 : Value;
}

void TGeneralOptions::SetLogType(int Value) {
  // elLogEverything is the substitute for a number that names no enumerator.
  FLogType = OrdinalToEnum<TEventLogging>(Value, elLogEverything);
}

void TGeneralOptions::SetDrivesToIgnore(const QStringList &Value) {
  FDrivesToIgnore = Value;
}

void TGeneralOptions::DrivesToIgnoreAddItem(const QString &Value) {
  FDrivesToIgnore.append(Value);
}

void TGeneralOptions::DrivesToIgnoreDeleteItem(int Index) {
  // An index out of range, such as the -1 of a failed search, is ignored, since removeAt requires
  // a valid one.
  if (Index >= 0 && Index < FDrivesToIgnore.size())
    FDrivesToIgnore.removeAt(Index);
}

// ---------------------------------------------------------------------------
// TUpdateOptions

void TUpdateOptions::SetAutoUpdaterCheckInterval(int Value) {
  FAutoUpdaterCheckInterval = Value < 0 ? 7 : Value;
}

void TUpdateOptions::SetAutoUpdaterNextCheck(TDateTime Value) {
  // The clock is read once, so the comparison and the stored value use the same moment. A date in
  // the past becomes now.
  const TDateTime now = Clock::Now();
  FAutoUpdaterNextCheck = Value < now ? now : Value;
}

QString DefaultUpdateUrl() {
  return QStringLiteral("https://%1/").arg(DiffVariables::UpdateHost);
}

bool IsAcceptableUpdateUrl(const QString &Url) {
  // Strict mode rejects a malformed address instead of repairing it. The host is tested separately
  // because a URL can be valid without one.
  const QUrl url(Url, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https"))
    return true;
  // Unencrypted http is accepted only when the host is this computer; https is accepted for every
  // host.
  return scheme == QLatin1String("http") && IsLoopbackHost(url.host());
}

// ---------------------------------------------------------------------------
// TGUIOptions

void TGUIOptions::ProfilesSelectedCleanList() {
  FProfilesSected.clear();
}

void TGUIOptions::ProfilesSelectedAdd(int Index) {
  FProfilesSected.append(Index);
}

void TGUIOptions::ProfileGroupAddItem(const QString &Value) {
  FProfileGroups.append(Value);
}

void TGUIOptions::ProfileGroupRenameItem(const QString &OldValue, const QString &NewValue) {
  // Renames the first match only and keeps its position in the list; an unknown OldValue changes
  // nothing.
  const qsizetype index = FProfileGroups.indexOf(OldValue);
  if (index >= 0)
    FProfileGroups[index] = NewValue;
}

void TGUIOptions::ProfileGroupDeleteItem(int Index) {
  if (Index >= 0 && Index < FProfileGroups.size())
    FProfileGroups.removeAt(Index);
}

bool TGUIOptions::IsValidProfileGroupName(const QString &Name) {
  // The empty test must come first, because front and back need at least one character. In an ini
  // file a leading ";" starts a comment and a leading "[" a section, so such a name could not be
  // read back as a key.
  if (Name.isEmpty() || Name.front().isSpace() || Name.back().isSpace() ||
      Name.front() == QLatin1Char(';') || Name.front() == QLatin1Char('['))
    return false;
  for (const QChar c : Name)
    if (c == ListSeparator || c == QLatin1Char('=') || c.category() == QChar::Other_Control)
      return false;
  return true;
}

namespace {

// Takes a copy, so the caller's text stays as it is. Each control character becomes one blank,
// which keeps the length: CR LF gives two.
QString BlankControls(QString Text) {
  for (QChar &c : Text)
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  return Text;
}

} // namespace

QString TGUIOptions::CleanProfileGroupName(const QString &Name) {
  // Controls become blanks before the trimming, so those at the ends disappear as well.
  QString name = BlankControls(Name);
  name.replace(ListSeparator, QLatin1Char('-'));
  name.replace(QLatin1Char('='), QLatin1Char('-'));
  name = name.trimmed();
  // Removing one character can expose the next, hence the loop: "[ ;A|B=C" is "[ ;A-B-C" here,
  // then ";A-B-C", then "A-B-C". A name such as "[[" ends up empty, which callers must expect; a
  // result that is not empty passes IsValidProfileGroupName.
  while (!name.isEmpty() && (name.front() == QLatin1Char(';') || name.front() == QLatin1Char('[')))
    name = name.mid(1).trimmed();
  return name;
}

QString TGUIOptions::CleanProfileGroupSubTitle(const QString &SubTitle) {
  // Unlike a name, a subtitle keeps "|", "=" and a leading ";" or "[".
  return BlankControls(SubTitle).trimmed();
}

QString TGUIOptions::CutProfileGroupName(const QString &Name) {
  // The cut may fall just behind a blank, so the shortened name is trimmed again. A name within
  // the limit comes back untouched.
  return Name.size() > MaxProfileGroupNameLength ? Name.left(MaxProfileGroupNameLength).trimmed()
                                                 : Name;
}

bool TGUIOptions::SetProfileListViewType(int Value) {
  const bool valid = IsEnumOrdinal<TCurrentView>(Value);
  FProfileListViewType = valid ? static_cast<TCurrentView>(Value) : lvDetails;
  // False tells the caller that lvDetails replaced the given number.
  return valid;
}

void TGUIOptions::SetDetailsDialogueWidth(int Value) {
  FDetailsDialogueWidth = Value < 0 ? 465 : Value;
}

// ---------------------------------------------------------------------------
// TDifferentOptions

QStringList Accepted7zLibraryDigestsWithSettings() {
  // Works on a local list: the built-in digests come first, followed by those from the settings
  // that are not yet in it.
  QStringList digests = DiffVariables::Accepted7zLibraryDigests();
  for (const QString &digest : DifferentOptions.FExtra7zLibraryDigests)
    if (!digests.contains(digest))
      digests.append(digest);
  return digests;
}

// ---------------------------------------------------------------------------
// TProgramOptions

void TProgramOptions::SetDelayProgramStart(int Value) {
  // 1440 is kept, but 1441 gives 0, so a value that is too large means no delay rather than the
  // longest one.
  FDelayProgramStart = Value < 0 || Value > 1440 ? 0 : Value;
}

void TProgramOptions::SetWaitAfterStart(int Value) {
  FWaitAfterStart = Value < 0 || Value > 1440 ? 0 : Value;
  // The copy takes the corrected value, so both fields agree after the call: 2000 leaves 0 in
  // each.
  FWaitAfterStartCopy = FWaitAfterStart;
}

void TProgramOptions::SetConfirmExit(bool Value) {
  FConfirmExit = Value;
}

void TProgramOptions::SetMsgBoxCountdown(int Value) {
  FMsgBoxCountdown = Value < 0 ? 30 : Value;
}

// ---------------------------------------------------------------------------
// TThemeOptions

void TThemeOptions::SetIconSet(int Value) {
  // tiltNone is a valid ordinal but no icon set to choose, so it is turned into tiltColor like an
  // unknown number.
  FIconSet = IsEnumOrdinal<TImageListType>(Value) && Value != tiltNone
                 ? static_cast<TImageListType>(Value)
                 : tiltColor;
}

// ---------------------------------------------------------------------------
// TPerformanceOptions

void TPerformanceOptions::SetMaxThreadNumber(int Value) {
  // Too many threads fall back to 1, not to the upper limit: 25 stays, 26 becomes 1.
  FMaxThreadNumber = Value < 1 || Value > 25 ? 1 : Value;
}

void TPerformanceOptions::SetMinCopyVolume(int Value) {
  // Zero is replaced here too, unlike in the setters that correct only negative numbers.
  FMinCopyVolume = Value > 0 ? Value : 250;
}

// ---------------------------------------------------------------------------
// TFileProcessingOptions

void TFileProcessingOptions::SetTempDir(int Value) {
  FTempDir = OrdinalToEnum<TTempDirType>(Value, tdtWinTemp);
}

void TFileProcessingOptions::SetProgressType(int Value) {
  FProgressType = OrdinalToEnum<TProcessTypes>(Value, ptProgressInProfileList);
}

// ---------------------------------------------------------------------------
// TDateTimeOptions

void TDateTimeOptions::SetFormatSettingsDefault(int Value) {
  // As with the other enum setters, the second argument is what an unknown number turns into.
  FFormatSettingsDefault = OrdinalToEnum<TFormatSettingsDefaults>(Value, dtfWindows);
}
