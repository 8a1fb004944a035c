// The staging record, its reset and its filling from a profile, and the
// reading rules of the editor's windows. The record's member initialisers
// are its normal reset values, so a reset is mostly a fresh record.
#include "store/profile_save_staging.h"

#include "shared/files_utils.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QFile>

#include <limits>

namespace {

// The tree state kept beside the list file the side uses (UTF-8 lines).
QStringList ReadTreeData(TListTypeOption Option, const QString &IncludeFile,
                         const QString &ExcludeFile) {
  // The side's list option picks the file: the include tree for ltoInclude, the exclude tree for
  // ltoExclude. With any other option the name is empty and the side has no tree state.
  const QString &name = Option == ltoInclude   ? IncludeFile
                        : Option == ltoExclude ? ExcludeFile
                                               : QString();
  QByteArray bytes;
  if (name.isEmpty() || !TFilesUtils::ReadFileBytes(name, bytes))
    return {};
  // The byte order mark has to go before decoding, or it would stay glued to the first line's
  // text.
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes.remove(0, 3);
  // Only CR LF ends a line here. The text "a\r\nb\r\n" splits into "a", "b" and an empty piece,
  // and that last piece is dropped below because it only marks the end of the file. An empty file
  // likewise gives an empty list, while empty lines further up are kept.
  QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

} // namespace

TProfileSettingsStaging &ProfileSettingsStaging() {
  static TProfileSettingsStaging staging;
  return staging;
}

void ResetProfileSettingsStaging(bool QuickCopy) {
  TProfileSettingsStaging &s = ProfileSettingsStaging();
  TProfileSettingsStaging fresh;
  // Whatever has to outlive the reset must be copied into the fresh record before the move at the
  // end, which overwrites the whole old one.
  fresh.ForceProfileAfterSecondsWithoutDataChanges = s.ForceProfileAfterSecondsWithoutDataChanges;
  fresh.QuickCopy = QuickCopy;
  if (QuickCopy) {
    fresh.SourceDirectory = s.SourceDirectory;
    fresh.DestinationDirectory = s.DestinationDirectory;
    fresh.CopyMode = s.CopyMode;
    CopyStagedProfileKeys(fresh, s, TProfileKeyWindow::Archive);
    // A quick copy runs at once and unattended, but keeps its record. Its
    // window has closed by the time the run's checks refuse a folder, so the
    // run tells the user as any profile's does.
    fresh.VolumeShadowCopyEnabled = false;
    fresh.AskMeBeforeRunning = false;
    fresh.ShowPreview = false;
    fresh.LogEnabled = true;
    fresh.StatisticsEnabled = true;
    fresh.ShowNotifications = true;
  }
  // The assignment fills the existing object instead of replacing it, so references handed out
  // earlier by ProfileSettingsStaging() stay valid and see the reset values.
  s = std::move(fresh);
}

void StageWizardValuesFromProfile(TProfileSettingsStaging &s, const TProfileData &p) {
  StageProfileKeys(s, p, TProfileKeyWindow::Wizard);
  s.NewProfileName = p.ProfileName();
  s.IsPausedStateByUser = p.IsPausedStateByUser;
  s.ProfileStateBeforeInactive = p.ProfileStateBeforeInactive;
  s.IncludeListSource = p.IncludeListSource;
  s.ExcludeListSource = p.ExcludeListSource;
  s.IncludeListDestination = p.IncludeListDestination;
  s.ExcludeListDestination = p.ExcludeListDestination;
  // Each side reads with its own list option, so one side can carry an include tree while the
  // other carries an exclude tree or none.
  s.TreeDataSource = ReadTreeData(p.SourceListOption, p.TreeDataIncludeListFileSource,
                                  p.TreeDataExcludeListFileSource);
  s.TreeDataDestination =
      ReadTreeData(p.DestinationListOption, p.TreeDataIncludeListFileDestination,
                   p.TreeDataExcludeListFileDestination);
}

void StageAdvancedValuesFromProfile(TProfileSettingsStaging &s, const TProfileData &p) {
  StageProfileKeys(s, p, TProfileKeyWindow::Advanced);
  // The leading empty line keeps an empty program list from being read
  // back from the old file (as the program trees' lines do).
  s.RunBeforeLines = QStringList{QString()};
  s.RunAfterLines = QStringList{QString()};
  // The entries keep their order within each of the two lists. Any type other than raBeforeProfile
  // lands in the list of programs run afterwards.
  for (const auto &entry : p.RunAppBeforeAfterList)
    (entry->aRunAppOnType == raBeforeProfile ? s.RunBeforeLines : s.RunAfterLines)
        .append(TProfileData::RunAppLine(*entry));
}

void StageArchiveValuesFromProfile(TProfileSettingsStaging &s, const TProfileData &p) {
  StageProfileKeys(s, p, TProfileKeyWindow::Archive);
}

void StageProfileValues(TProfileSettingsStaging &Staging, const TProfileData &Profile) {
  StageWizardValuesFromProfile(Staging, Profile);
  StageAdvancedValuesFromProfile(Staging, Profile);
  StageArchiveValuesFromProfile(Staging, Profile);
}

int StagedWholeNumber(const QString &Text, int Fallback) {
  bool ok = false;
  // The whole trimmed text must be a number that fits an int: " 12 " gives 12, while "12 MB", an
  // empty text and "3000000000" give the fallback.
  const int value = Text.trimmed().toInt(&ok);
  return ok ? value : Fallback;
}

TIntervalModes StagedIntervalMode(int ComboIndex, TDayOfWeekSet ExcludeDays) {
  // Bits 0 to 6 stand for the week days. The mask ignores the eighth bit, so a stray one there
  // cannot hide that all seven days are excluded.
  if ((ExcludeDays & 0x7F) == 0x7F)
    return imManual;
  return OrdinalToEnum<TIntervalModes>(ComboIndex, imManual);
}

quint16 StagedInterval(TIntervalModes Mode, const QString &MinutesText, const QString &HoursText,
                       const QString &DaysText) {
  // Held at the field's range: a wrapped 70000 would silently become 4464.
  const auto clamp = [](const QString &Text, int Fallback) {
    bool ok = false;
    // Parsing goes through 64 bits so that a number too large for an int is still a number and is
    // held at the limit: "3000000000" gives 65535, "-5" gives 0, and only text that is no number
    // takes the fallback.
    const qint64 value = Text.trimmed().toLongLong(&ok);
    if (!ok)
      return static_cast<quint16>(Fallback);
    return static_cast<quint16>(qBound<qint64>(0, value, std::numeric_limits<quint16>::max()));
  };
  // The fallbacks and the fixed values match TProfileData::DefaultInterval; change both together.
  switch (Mode) {
  case imEveryMinutes:
    return clamp(MinutesText, 10);
  case imEveryHours:
    return clamp(HoursText, 2);
  case imOnceDay:
    return 1;
  case imEveryDays:
    return clamp(DaysText, 7);
  default:
    return 0;
  }
}

int StagedRunOnceADayTime(TIntervalModes Mode, const QTime &DailyStart) {
  // A start time of 14:30:15 gives 50400 + 1800 + 15 = 52215. An invalid time falls through to
  // 43200, which is noon, just as the modes without a daily start do.
  if ((Mode == imOnceDay || Mode == imEveryDays) && DailyStart.isValid())
    return DailyStart.hour() * 3600 + DailyStart.minute() * 60 + DailyStart.second();
  return 43200;
}

TDateTime StagedDontRunBeforeDate(TIntervalModes Mode, bool Checked, TDateTime Chosen,
                                  const QTime &DailyStart) {
  // The file-change mode has no not-before date either, even with the box checked.
  if (Mode == imManual || Mode == imFilesChange || !Checked)
    return -1;
  if (Mode == imOnceDay && DailyStart.isValid())
    return DateTimeValue::DateOf(Chosen) +
           (DailyStart.msecsSinceStartOfDay() / DateTimeValue::kMSecsPerDay);
  return Chosen;
}

int StagedKeepCount(const QString &Text) {
  const QString t = Text.trimmed();
  if (t.isEmpty())
    return -1;
  const int value = StagedWholeNumber(t, -1);
  // Zero is a valid count and stays 0; every negative number becomes the one value -1, so "-7" is
  // stored like an empty field.
  return value < 0 ? -1 : value;
}

QString StagedProfileToRunAfter(int ItemIndex, const QString &Text) {
  // An index of -1, a box with nothing selected, counts as no choice just like the first entry.
  if (ItemIndex < 1)
    return {};
  // ProfileListExists() is asked first, so ProfileList() is not called while there is no list. The
  // text then passes through unchanged.
  const TProfileData *p = ProfileListExists() ? ProfileList().FindProfile(Text) : nullptr;
  return p ? p->GUID : Text;
}

QStringList DefaultShowCommandNames() {
  // The order matters: ReadRunListTreeIntoLines stores a word's position in this list, so "normal"
  // is written as 0 and "maximised" as 2.
  return {QStringLiteral("normal"), QStringLiteral("minimised"), QStringLiteral("maximised")};
}

namespace {

// The tree writes "True" and "False"; numbers count as Booleans too.
bool TreeTextToBool(const QString &Text) {
  const QString t = Text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  bool ok = false;
  const int value = t.toInt(&ok);
  // Any number but zero is true, which covers the "-1" that the run lines use; an empty text or
  // any other word is false.
  return ok && value != 0;
}

} // namespace

void ReadRunListTreeIntoLines(QStringList &Lines, const QSet<int> &BooleanFields,
                              const QSet<int> &ShowFields, quint8 LastField,
                              const QStringList &NodeTexts, const QStringList &ShowCommandNames) {
  Lines.clear();
  Lines.append(QString());
  QString line;
  int field = 0;
  // With LastField 2, Boolean field 1 and show field 2, the nodes "a.exe", "True", "maximised"
  // become the single line "a.exe,-1,2". The show word must match its entry in ShowCommandNames
  // exactly, including case.
  for (const QString &node : NodeTexts) {
    QString value = node;
    if (BooleanFields.contains(field))
      value = TreeTextToBool(node) ? QStringLiteral("-1") : QStringLiteral("0");
    else if (ShowFields.contains(field))
      value = QString::number(ShowCommandNames.indexOf(node));
    if (!line.isEmpty())
      line += QLatin1Char(',');
    line += value;
    // A line is appended only once its last field has been read, then the field counter starts
    // again for the next program's path node.
    if (++field > LastField) {
      Lines.append(line);
      line.clear();
      field = 0;
    }
  }
}
