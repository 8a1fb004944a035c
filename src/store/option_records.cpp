// Loaders and setters of the option records. Every key and section name comes
// from the vocabulary's enum-to-name functions; defaults and corrections are
// the ones the settings file has always had, so files written by any version
// read the same.
#include "store/option_records.h"

#include "shared/clock.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/scrambler.h"
#include "store/machine_info.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

TGeneralOptions GeneralOptions;
TUpdateOptions UpdateOptions;
TGUIOptions GUIOptions;
TDifferentOptions DifferentOptions;
TEmailNotificationOptions EmailNotificationOptions;
TProgramOptions ProgramOptions;
TProfileListOptions ProfileListOptions;
TThemeOptions ThemeOptions;
TPerformanceOptions PerformanceOptions;
TFileProcessingOptions FileProcessingOptions;
TDateTimeOptions DateTimeOptions;
TTimeShiftOptions TimeShiftOptions;
TLogViewOptions LogViewOptions;

void ResetAllOptions() {
  GeneralOptions = {};
  UpdateOptions = {};
  GUIOptions = {};
  DifferentOptions = {};
  EmailNotificationOptions = {};
  ProgramOptions = {};
  ProfileListOptions = {};
  ThemeOptions = {};
  PerformanceOptions = {};
  FileProcessingOptions = {};
  DateTimeOptions = {};
  TimeShiftOptions = {};
  LogViewOptions = {};
}

namespace {

using S = TIniSections;
using K = TIniProgramSettings;

const QChar ListSeparator = QLatin1Char('|');

bool ReadS(const TMemIniFile &IniF, K Key, bool Default) {
  return ReadSettingBool(IniF, S::settings, Key, Default);
}

int ReadI(const TMemIniFile &IniF, K Key, int Default) {
  return ReadSettingInteger(IniF, S::settings, Key, Default);
}

// "localhost", "::1" or a dotted IPv4 address in 127.0.0.0/8.
bool IsLoopbackHost(const QString &Host) {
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

QString ReadSettingString(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                          const QString &Default) {
  return IniF.ReadString(IniSectionName(Section), ProgramSettingKey(Key), Default);
}

int ReadSettingInteger(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                       int Default) {
  return IniF.ReadInteger(IniSectionName(Section), ProgramSettingKey(Key), Default);
}

bool ReadSettingBool(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                     bool Default) {
  return IniF.ReadBool(IniSectionName(Section), ProgramSettingKey(Key), Default);
}

TDateTime ReadSettingDate(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key) {
  return IniF.ReadISO8601(IniSectionName(Section), ProgramSettingKey(Key), 0);
}

QStringList ReadSettingStringList(const TMemIniFile &IniF, TIniSections Section,
                                  TIniProgramSettings Key) {
  return ReadSettingString(IniF, Section, Key, QString()).split(ListSeparator, Qt::SkipEmptyParts);
}

QList<int> ReadSettingIntegerList(const TMemIniFile &IniF, TIniSections Section,
                                  TIniProgramSettings Key) {
  QList<int> values;
  for (const QString &entry : ReadSettingStringList(IniF, Section, Key)) {
    bool ok = false;
    const int value = entry.trimmed().toInt(&ok);
    if (ok)
      values.append(value);
  }
  return values;
}

void WriteSettingString(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                        const QString &Value) {
  IniF.WriteString(IniSectionName(Section), ProgramSettingKey(Key), Value);
}

void WriteSettingStringList(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                            const QStringList &Values) {
  WriteSettingString(IniF, Section, Key, Values.join(ListSeparator));
}

void WriteSettingIntegerList(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                             const QList<int> &Values) {
  QStringList texts;
  for (const int value : Values)
    texts.append(QString::number(value));
  WriteSettingStringList(IniF, Section, Key, texts);
}

// ---------------------------------------------------------------------------
// TGeneralOptions

void TGeneralOptions::LoadLanguage(const TMemIniFile &IniF) {
  SetLanguage(ReadI(IniF, K::language, -1));
}

void TGeneralOptions::LoadLogsSaveTime(const TMemIniFile &IniF) {
  SetLogsSaveTime(ReadI(IniF, K::savelogsfordays, 7));
}

void TGeneralOptions::LoadLogType(const TMemIniFile &IniF) {
  SetLogType(ReadSettingEnum(IniF, S::settings, K::eventloggingtype, elLogEverything));
}

void TGeneralOptions::LoadDrivesToIgnore(const TMemIniFile &IniF) {
  SetDrivesToIgnore(ReadSettingStringList(IniF, S::settings, K::ignoredrives));
}

void TGeneralOptions::LoadShowNewDrivesNotification(const TMemIniFile &IniF) {
  FIgnoreNewDrives = ReadS(IniF, K::shownewdrivesnotification, true);
}

void TGeneralOptions::SetLanguage(int Value) {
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
  const QString code = MachineInfo()->LocaleLanguageName().left(2).toUpper();
  FLanguage = LanguageFromCode(code, TLanguageList::EN);
}

void TGeneralOptions::SetLogsSaveTime(int Value) {
  FLogsSaveTime = Value < 0 ? 7 : Value;
}

void TGeneralOptions::SetLogType(int Value) {
  FLogType = OrdinalToEnum<TEventLogging>(Value, elLogEverything);
}

void TGeneralOptions::SetDrivesToIgnore(const QStringList &Value) {
  FDrivesToIgnore = Value;
}

void TGeneralOptions::DrivesToIgnoreAddItem(const QString &Value) {
  FDrivesToIgnore.append(Value);
}

void TGeneralOptions::DrivesToIgnoreDeleteItem(int Index) {
  if (Index >= 0 && Index < FDrivesToIgnore.size())
    FDrivesToIgnore.removeAt(Index);
}

// ---------------------------------------------------------------------------
// TUpdateOptions

void TUpdateOptions::LoadAutoUpdaterEnabled(const TMemIniFile &IniF) {
  FAutoUpdaterEnabled = ReadS(IniF, K::autoupdaterenabled, false);
}

void TUpdateOptions::LoadAutoUpdaterCheckInterval(const TMemIniFile &IniF) {
  SetAutoUpdaterCheckInterval(ReadI(IniF, K::autoupdatercheckinterval, 7));
}

void TUpdateOptions::LoadAutoUpdaterNextCheck(const TMemIniFile &IniF) {
  if (!FAutoUpdaterEnabled) {
    FAutoUpdaterNextCheck = Clock::Now();
    return;
  }
  SetAutoUpdaterNextCheck(ReadSettingDate(IniF, S::settings, K::autoupdaternextcheck));
}

void TUpdateOptions::LoadConfirmUpdateInstallation(const TMemIniFile &IniF) {
  FConfirmUpdateInstallation = ReadS(IniF, K::confirmupdateinstallation, true);
}

void TUpdateOptions::LoadSilentUpdateEnabled(const TMemIniFile &IniF) {
  FSilentUpdateEnabled = ReadS(IniF, K::silentupdate, false);
}

void TUpdateOptions::LoadAppArchitecture(const TMemIniFile &IniF) {
  int index = 0;
  if (IsWindows64Bit()) {
    index = ReadI(IniF, K::architecture, 1);
    if (index < 0 || index > 1)
      index = 0;
  }
  FAppArchitectureIndex = index;
  FAppArchitecture = ArchitectureName(static_cast<TArchitectureList>(index));
}

void TUpdateOptions::LoadAppUpdateChannel(const TMemIniFile &IniF) {
  FAppUpdateChannel = ReadSettingEnum(IniF, S::settings, K::updatechannel, ucStable);
  if (!IsEnumOrdinal<TUpdateChannels>(FAppUpdateChannel))
    FAppUpdateChannel = ucStable;
}

void TUpdateOptions::LoadUpdateLastCheck(const TMemIniFile &IniF) {
  FUpdateLastCheck = ReadSettingDate(IniF, S::update, K::LC);
}

void TUpdateOptions::LoadUpdateLastInstallation(const TMemIniFile &IniF) {
  FUpdateLastInstallation = ReadSettingDate(IniF, S::update, K::LI);
}

void TUpdateOptions::LoadUpdateFilePath(const TMemIniFile &IniF) {
  FUpdateFilePath = ReadSettingString(IniF, S::update, K::updatefilespath, QString());
}

void TUpdateOptions::LoadUpdateUrl(const TMemIniFile &IniF) {
  const QString url =
      IniF.ReadString(IniSectionName(S::update), ExtraSettingKeys::UpdateUrl, QString()).trimmed();
  FUpdateUrl = DefaultUpdateUrl();
  if (url.isEmpty())
    return;
  if (IsAcceptableUpdateUrl(url)) {
    FUpdateUrl = url;
    return;
  }
  TLogsSystem::WriteSystemLog(
      QStringLiteral("The update address \"%1\" is not https (plain http only on this computer); "
                     "the built-in address is used")
          .arg(url));
}

void TUpdateOptions::SetAutoUpdaterCheckInterval(int Value) {
  FAutoUpdaterCheckInterval = Value < 0 ? 7 : Value;
}

void TUpdateOptions::SetAutoUpdaterNextCheck(TDateTime Value) {
  const TDateTime now = Clock::Now();
  FAutoUpdaterNextCheck = Value < now ? now : Value;
}

QString DefaultUpdateUrl() {
  return QStringLiteral("https://%1/").arg(DiffVariables::UpdateHost);
}

bool IsAcceptableUpdateUrl(const QString &Url) {
  const QUrl url(Url, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https"))
    return true;
  return scheme == QLatin1String("http") && IsLoopbackHost(url.host());
}

// ---------------------------------------------------------------------------
// TGUIOptions

namespace {

struct TColumnKey {
  TIniProgramSettings Key;
  int TProfileListColumns::*Field;
  int DefaultWidth;
  int DefaultPosition;
};

// Column order; the favourite column has no stored width.
const TColumnKey ColumnKeys[] = {
    {K::colfavourite, &TProfileListColumns::Favourite, -1, 0},
    {K::colprofilename, &TProfileListColumns::ProfileName, 15, 1},
    {K::collastrun, &TProfileListColumns::LastRun, 12, 2},
    {K::colnextrun, &TProfileListColumns::NextRun, 12, 3},
    {K::colmode, &TProfileListColumns::Mode, 12, 4},
    {K::colsource, &TProfileListColumns::Source, 17, 5},
    {K::coldest, &TProfileListColumns::Dest, 17, 6},
    {K::colgroup, &TProfileListColumns::Group, 8, 7},
};

} // namespace

void TGUIOptions::LoadProfileListColumnWidths(const TMemIniFile &IniF) {
  for (const TColumnKey &column : ColumnKeys)
    if (column.DefaultWidth >= 0)
      ProfileListColumnWidths.*column.Field =
          ReadSettingInteger(IniF, S::profilelistcolums, column.Key, column.DefaultWidth);
}

void TGUIOptions::LoadProfileListPositions(const TMemIniFile &IniF) {
  for (const TColumnKey &column : ColumnKeys)
    ProfileListColumnPositions.*column.Field =
        ReadSettingInteger(IniF, S::profilelistcolumspositions, column.Key, column.DefaultPosition);
}

void TGUIOptions::LoadProfileListSortedColumn(const TMemIniFile &IniF) {
  ProfileListSortedColumn =
      static_cast<qint16>(ReadSettingInteger(IniF, S::profilelistcolums, K::colsorted, 1));
}

void TGUIOptions::LoadProfileListSortedColumnDirection(const TMemIniFile &IniF) {
  ProfileListSortedColumnDirection =
      ReadSettingEnum(IniF, S::profilelistcolums, K::colsorteddirection, sdAscending);
}

void TGUIOptions::LoadToolBarPosition(const TMemIniFile &IniF) {
  FToolBarPosition = ReadSettingEnum(IniF, S::settings, K::toolbarposition, tbpLeft);
}

void TGUIOptions::LoadShowProfileGroups(const TMemIniFile &IniF) {
  FShowProfileGroups = ReadS(IniF, K::showprofilegroups, true);
}

void TGUIOptions::LoadProfileGroupIndex(const TMemIniFile &IniF) {
  FProfileGroupIndex = ReadI(IniF, K::profilegroupindex, 0);
}

void TGUIOptions::LoadProfileGroups(const TMemIniFile &IniF) {
  FProfileGroups.clear();
  // A name listed twice would be one key of the group map: the first one
  // stays, so the tabs and the map agree.
  for (const QString &name : ReadSettingStringList(IniF, S::settings, K::profilegroups)) {
    if (FProfileGroupData.contains(name))
      continue;
    FProfileGroups.append(name);
    FProfileGroupData.insert(name, QString());
  }
}

void TGUIOptions::LoadProfileGroupPosition(const TMemIniFile &IniF) {
  FProfileGroupPosition = ReadSettingEnum(IniF, S::settings, K::profilegroupposition, pgpTop);
}

void TGUIOptions::LoadProfileGroupSubs(const TMemIniFile &IniF) {
  const QString section = IniSectionName(S::profilegroupsubs);
  if (!IniF.SectionExists(section))
    return;
  for (auto it = FProfileGroupData.begin(); it != FProfileGroupData.end(); ++it)
    it.value() = IniF.ReadString(section, it.key(), QString());
}

void TGUIOptions::LoadProfileViewType(const TMemIniFile &IniF) {
  SetProfileListViewType(ReadI(IniF, K::profilelistview, lvDetails));
}

void TGUIOptions::LoadShowStatusBar(const TMemIniFile &IniF) {
  FShowStatusBar = ReadS(IniF, K::showstatusbar, true);
}

void TGUIOptions::LoadShowProfileSearch(const TMemIniFile &IniF) {
  FShowProfileSearch = ReadS(IniF, K::showprofilesearch, true);
}

void TGUIOptions::LoadSearchOptions(const TMemIniFile &IniF) {
  const int value = ReadI(IniF, K::searchoptions, 0);
  FSearchOptions = static_cast<quint8>(value < 0 || value > 255 ? 0 : value);
}

void TGUIOptions::LoadShowProfileDetails(const TMemIniFile &IniF) {
  FShowProfileDetails = ReadS(IniF, K::showprofiledetails, true);
}

void TGUIOptions::LoadShowConsole(const TMemIniFile &IniF) {
  FShowConsole = ReadS(IniF, K::showconsole, false);
}

void TGUIOptions::LoadProfilesSelected(const TMemIniFile &IniF) {
  FProfilesSected = ReadSettingIntegerList(IniF, S::settings, K::lastselectedprofiles);
}

void TGUIOptions::LoadMessageDialogVisibilityStates(const TMemIniFile &IniF) {
  const QString section = IniSectionName(S::messagedialogstates);
  auto read = [&](TMessagesToReset Key) {
    return IniF.ReadBool(section, MessageDialogStateKey(Key), true);
  };
  TMessageDialogVisibilityStates &states = MessageDialogVisibilityStates;
  states.SilentmodeDlg = read(TMessagesToReset::showsilentmodedlg);
  states.RestartDlg = read(TMessagesToReset::showrestartdlg);
  states.ProfileSettingsDlg = read(TMessagesToReset::showprofilesettingsdlg);
  states.TooManyFilesDlg = read(TMessagesToReset::toomanyfilesdlg);
  states.CrashedDlg = read(TMessagesToReset::showcrasheddlg);
  states.OptionsDlg = read(TMessagesToReset::showoptionsdlg);
}

void TGUIOptions::LoadDetailsDialogueWidth(const TMemIniFile &IniF) {
  SetDetailsDialogueWidth(ReadSettingInteger(IniF, S::detailsform, K::width, 465));
}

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
  const qsizetype index = FProfileGroups.indexOf(OldValue);
  if (index >= 0)
    FProfileGroups[index] = NewValue;
}

void TGUIOptions::ProfileGroupSwap(int Index1, int Index2) {
  const int count = static_cast<int>(FProfileGroups.size());
  if (Index1 < 0 || Index1 >= count || Index2 < 0 || Index2 >= count)
    return;
  FProfileGroups.swapItemsAt(Index1, Index2);
}

void TGUIOptions::ProfileGroupDeleteItem(int Index) {
  if (Index >= 0 && Index < FProfileGroups.size())
    FProfileGroups.removeAt(Index);
}

bool TGUIOptions::IsValidProfileGroupName(const QString &Name) {
  if (Name.isEmpty() || Name.front().isSpace() || Name.back().isSpace() ||
      Name.front() == QLatin1Char(';') || Name.front() == QLatin1Char('['))
    return false;
  for (const QChar c : Name)
    if (c == ListSeparator || c == QLatin1Char('=') || c.category() == QChar::Other_Control)
      return false;
  return true;
}

bool TGUIOptions::SetProfileListViewType(int Value) {
  const bool valid = IsEnumOrdinal<TCurrentView>(Value);
  FProfileListViewType = valid ? static_cast<TCurrentView>(Value) : lvDetails;
  return valid;
}

void TGUIOptions::SetDetailsDialogueWidth(int Value) {
  FDetailsDialogueWidth = Value < 0 ? 465 : Value;
}

// ---------------------------------------------------------------------------
// TDifferentOptions

void TDifferentOptions::LoadProfileItemHeight(const TMemIniFile &IniF) {
  FProfileItemHeight = ReadI(IniF, K::profileitemheight, 24);
}

void TDifferentOptions::LoadCorrectShutdown(TMemIniFile &IniF) {
  const QString section = IniSectionName(S::settings);
  const QString key = ProgramSettingKey(K::correctshutdown);
  FCorrectShutdown = false;
  if (!IniF.ValueExists(section, key))
    return;
  FCorrectShutdown = IniF.ReadBool(section, key, false);
  IniF.DeleteKey(section, key);
}

void TDifferentOptions::LoadCompressLastFileName(const TMemIniFile &IniF) {
  FCompressLastFileName = IniF.ReadString(
      IniSectionName(S::settings), ProgramSettingKey(K::archivcompresslastfilename), QString());
}

void TDifferentOptions::LoadExtra7zLibraryDigests(const TMemIniFile &IniF) {
  static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
  FExtra7zLibraryDigests.clear();
  const QString text =
      IniF.ReadString(IniSectionName(S::settings), ExtraSettingKeys::Accepted7zDigests, QString());
  for (const QString &entry : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QString value = entry.trimmed().toLower();
    if (digest.match(value).hasMatch())
      FExtra7zLibraryDigests.append(value);
    else
      TLogsSystem::WriteSystemLog(
          QStringLiteral("Ignored an accepted 7z.so digest of the settings that is no SHA-256 "
                         "digest: \"%1\"")
              .arg(entry));
  }
}

void TDifferentOptions::LoadScramblerKey(const TMemIniFile &IniF) {
  SetScramblerKey(
      IniF.ReadString(IniSectionName(S::settings), ExtraSettingKeys::ScramblerKey, QString())
          .trimmed());
}

QStringList Accepted7zLibraryDigestsWithSettings() {
  QStringList digests = DiffVariables::Accepted7zLibraryDigests();
  for (const QString &digest : DifferentOptions.FExtra7zLibraryDigests)
    if (!digests.contains(digest))
      digests.append(digest);
  return digests;
}

// ---------------------------------------------------------------------------
// TEmailNotificationOptions

namespace {

// The seven scrambled string settings, in the key table's order; the loaders
// and the save both read this list.
struct TMailStringSetting {
  K Key;
  QString TEmailNotificationOptions::*Field;
};
constexpr TMailStringSetting MailStringSettings[] = {
    {K::notemail, &TEmailNotificationOptions::FNotificationEmail},
    {K::notsmtp, &TEmailNotificationOptions::FNotificationSMTPServer},
    {K::notport, &TEmailNotificationOptions::FNotificationPort},
    {K::notusername, &TEmailNotificationOptions::FNotificationUserName},
    {K::notpassword, &TEmailNotificationOptions::FNotificationPassword},
    {K::notsenderemail, &TEmailNotificationOptions::FNotificationSenderEMail},
    {K::notsendername, &TEmailNotificationOptions::FNotificationSenderName},
};

void LoadMailString(TEmailNotificationOptions &Options, const TMemIniFile &IniF, K Key) {
  for (const TMailStringSetting &setting : MailStringSettings)
    if (setting.Key == Key)
      Options.*setting.Field = ReadSettingString(IniF, S::mail, Key, QString());
}

} // namespace

void TEmailNotificationOptions::LoadEmailNotificationsEnabled(const TMemIniFile &IniF) {
  FNotificationsEnabled = ReadSettingBool(IniF, S::mail, K::notenabled, false);
}

void TEmailNotificationOptions::LoadNotificationOnlySendOnError(const TMemIniFile &IniF) {
  FNotificationOnlySendOnError = ReadSettingBool(IniF, S::mail, K::notonlyonerrors, false);
}

void TEmailNotificationOptions::LoadNotificationEmail(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notemail);
}

void TEmailNotificationOptions::LoadNotificationSMTPServer(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notsmtp);
}

void TEmailNotificationOptions::LoadNotificationPort(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notport);
}

void TEmailNotificationOptions::LoadNotificationUserName(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notusername);
}

void TEmailNotificationOptions::LoadNotificationPassword(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notpassword);
}

void TEmailNotificationOptions::LoadNotificationSenderEmail(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notsenderemail);
}

void TEmailNotificationOptions::LoadNotificationSenderName(const TMemIniFile &IniF) {
  LoadMailString(*this, IniF, K::notsendername);
}

void TEmailNotificationOptions::LoadNotificationAuthenticationType(const TMemIniFile &IniF) {
  FNotificationAuthenticationType = ReadSettingInteger(IniF, S::mail, K::notauthtype, -1);
}

void TEmailNotificationOptions::LoadNotificationSSLType(const TMemIniFile &IniF) {
  FNotificationSSLType = ReadSettingInteger(IniF, S::mail, K::notssltype, -1);
}

void TEmailNotificationOptions::LoadEmailReportProfileList(const TMemIniFile &IniF) {
  FEmailReportProfileList = ReadSettingString(IniF, S::mail, K::emailreportprofilelist, QString());
}

void TEmailNotificationOptions::LoadEmailReportFilePath(const TMemIniFile &IniF) {
  FEmailReportFilePath = ReadSettingString(IniF, S::mail, K::emailreportfilepath, QString());
}

void TEmailNotificationOptions::LoadEmailReportCopyCount(const TMemIniFile &IniF) {
  FEmailReportCopyCount = ReadSettingInteger(IniF, S::mail, K::emailreportcopycount, 0);
}

void TEmailNotificationOptions::LoadEmailReportCopyErrors(const TMemIniFile &IniF) {
  FEmailReportCopyErrors = ReadSettingInteger(IniF, S::mail, K::emailreportcopyingerrors, 0);
}

void TEmailNotificationOptions::WriteNotificationSettings(TMemIniFile &IniF) const {
  const QString section = IniSectionName(S::mail);
  IniF.WriteBool(section, ProgramSettingKey(K::notenabled), FNotificationsEnabled);
  IniF.WriteBool(section, ProgramSettingKey(K::notonlyonerrors), FNotificationOnlySendOnError);
  for (const TMailStringSetting &setting : MailStringSettings)
    IniF.WriteString(section, ProgramSettingKey(setting.Key), this->*setting.Field);
  IniF.WriteInteger(section, ProgramSettingKey(K::notauthtype), FNotificationAuthenticationType);
  IniF.WriteInteger(section, ProgramSettingKey(K::notssltype), FNotificationSSLType);
}

void TEmailNotificationOptions::LoadReportKeys(const TMemIniFile &IniF) {
  LoadEmailReportProfileList(IniF);
  LoadEmailReportFilePath(IniF);
  LoadEmailReportCopyCount(IniF);
  LoadEmailReportCopyErrors(IniF);
}

void TEmailNotificationOptions::WriteReportKeys(TMemIniFile &IniF) const {
  const QString section = IniSectionName(S::mail);
  IniF.WriteString(section, ProgramSettingKey(K::emailreportprofilelist), FEmailReportProfileList);
  IniF.WriteString(section, ProgramSettingKey(K::emailreportfilepath), FEmailReportFilePath);
  IniF.WriteInteger(section, ProgramSettingKey(K::emailreportcopycount), FEmailReportCopyCount);
  IniF.WriteInteger(section, ProgramSettingKey(K::emailreportcopyingerrors),
                    FEmailReportCopyErrors);
}

bool TEmailNotificationOptions::SameReport(const TEmailNotificationOptions &Other) const {
  return FEmailReportProfileList == Other.FEmailReportProfileList &&
         FEmailReportFilePath == Other.FEmailReportFilePath &&
         FEmailReportCopyCount == Other.FEmailReportCopyCount &&
         FEmailReportCopyErrors == Other.FEmailReportCopyErrors;
}

// ---------------------------------------------------------------------------
// TProgramOptions

void TProgramOptions::LoadStartWithWindows(const TMemIniFile &IniF) {
  FStartWithWindows = ReadS(IniF, K::startwithwindows, false);
}

void TProgramOptions::LoadStartMinimised(const TMemIniFile &IniF) {
  FStartMinimised = ReadS(IniF, K::startminimised, false);
}

void TProgramOptions::LoadStartInSilentMode(const TMemIniFile &IniF) {
  FStartInSilentMode = ReadS(IniF, K::startinsilentmode, false);
}

void TProgramOptions::LoadDelayProgramStart(const TMemIniFile &IniF) {
  SetDelayProgramStart(ReadI(IniF, K::delayprogramstart, 0));
}

void TProgramOptions::LoadWaitAfterStart(const TMemIniFile &IniF) {
  SetWaitAfterStart(ReadI(IniF, K::waitafterstart, 0));
}

void TProgramOptions::LoadHideSysIcon(const TMemIniFile &IniF) {
  FHideSysIcon = ReadS(IniF, K::hidesysicon, false);
}

void TProgramOptions::LoadHideTrayStatusOverlayIcon(const TMemIniFile &IniF) {
  FHideTrayStatusOverlayIcon = ReadS(IniF, K::hidetraystatusoverlayicon, false);
}

void TProgramOptions::LoadHideTaskbarOverlayIcon(const TMemIniFile &IniF) {
  FHideTaskbarOverlayIcon = ReadS(IniF, K::hidetaskbaroverlayicon, false);
}

void TProgramOptions::LoadMinimizeToTrayOnClose(const TMemIniFile &IniF) {
  FMinimizeToTrayOnClose = ReadS(IniF, K::minimizetotrayonclose, false);
}

void TProgramOptions::LoadConfirmExit(const TMemIniFile &IniF) {
  SetConfirmExit(ReadS(IniF, K::confirmexit, true));
}

void TProgramOptions::LoadShowSplashScreen(const TMemIniFile &IniF) {
  FShowSplashScreen = ReadS(IniF, K::showsplashscreen, true);
}

void TProgramOptions::LoadMsgBoxShowCountdown(const TMemIniFile &IniF) {
  FMsgBoxShowCountdown = ReadS(IniF, K::msgboxshowcountdown, true);
}

void TProgramOptions::LoadMsgBoxCountdown(const TMemIniFile &IniF) {
  SetMsgBoxCountdown(ReadI(IniF, K::msgboxcountdown, 30));
}

void TProgramOptions::LoadEnableLowMemoryWarning(const TMemIniFile &IniF) {
  FEnableLowMemoryWarning = ReadS(IniF, K::enablelowmemorywarning, true);
}

void TProgramOptions::LoadRunProgramAsAdmin(const TMemIniFile &IniF) {
  FRunProgramAsAdmin = ReadS(IniF, K::runprogramasadmin, false);
}

void TProgramOptions::LoadUseIOCleaner(const TMemIniFile &IniF) {
  FUseIOCleaner = ReadS(IniF, K::useiocleaner, false);
}

void TProgramOptions::SetDelayProgramStart(int Value) {
  FDelayProgramStart = Value < 0 || Value > 1440 ? 0 : Value;
}

void TProgramOptions::SetWaitAfterStart(int Value) {
  FWaitAfterStart = Value < 0 || Value > 1440 ? 0 : Value;
  FWaitAfterStartCopy = FWaitAfterStart;
}

void TProgramOptions::SetConfirmExit(bool Value) {
  FConfirmExit = Value;
}

void TProgramOptions::SetMsgBoxCountdown(int Value) {
  FMsgBoxCountdown = Value < 0 ? 30 : Value;
}

// ---------------------------------------------------------------------------
// TProfileListOptions

void TProfileListOptions::LoadShowToggleProfileSwitch(const TMemIniFile &IniF) {
  FShowToggleProfileSwitch = ReadS(IniF, K::showtoggleprofileswitch, false);
}

void TProfileListOptions::LoadFavouritesEnabled(const TMemIniFile &IniF) {
  FFavouritesEnabled = ReadS(IniF, K::favouritesenabled, true);
}

void TProfileListOptions::LoadFavouritesShowTab(const TMemIniFile &IniF) {
  FFavouritesShowTab = ReadS(IniF, K::favouritesshowtab, true);
}

void TProfileListOptions::LoadShowStatusIconsInGroupHeaders(const TMemIniFile &IniF) {
  FShowStatusIconsInGroupHeaders = ReadS(IniF, K::showstatusiconsingroupheaders, true);
}

void TProfileListOptions::LoadShowGroupSubtitles(const TMemIniFile &IniF) {
  FShowGroupSubtitles = ReadS(IniF, K::showgroupsubtitles, false);
}

void TProfileListOptions::LoadRecycleBinEnabled(const TMemIniFile &IniF) {
  FRecycleBinEnabled = ReadS(IniF, K::recyclebinenabled, true);
}

void TProfileListOptions::LoadProfileGroupWidth(const TMemIniFile &IniF) {
  FProfileGroupWidth = std::clamp(ReadI(IniF, K::profilegroupwidth, 130), 40, 300);
}

void TProfileListOptions::LoadProfileGroupHeight(const TMemIniFile &IniF) {
  FProfileGroupHeight = std::clamp(ReadI(IniF, K::profilegroupheight, 30), 30, 100);
}

void TProfileListOptions::LoadProfileGroupSpaceBetweenTabs(const TMemIniFile &IniF) {
  FProfileGroupSpaceBetweenTabs =
      std::clamp(ReadI(IniF, K::profilegroupspacebetweentabs, -1), -1, 50);
}

// ---------------------------------------------------------------------------
// TThemeOptions

void TThemeOptions::LoadIconSet(const TMemIniFile &IniF) {
  SetIconSet(ReadSettingEnum(IniF, S::settings, K::iconset, tiltColor));
}

void TThemeOptions::LoadDarkTheme(const TMemIniFile &IniF) {
  FDarkTheme = ReadS(IniF, K::darktheme, false);
}

void TThemeOptions::SetIconSet(int Value) {
  FIconSet = IsEnumOrdinal<TImageListType>(Value) && Value != tiltNone
                 ? static_cast<TImageListType>(Value)
                 : tiltColor;
}

// ---------------------------------------------------------------------------
// TPerformanceOptions

void TPerformanceOptions::LoadUseMultithreading(const TMemIniFile &IniF) {
  FUseMultithreading = GetProcessorCount() >= 2 && ReadS(IniF, K::usemultithreading, false);
}

void TPerformanceOptions::LoadMaxThreadNumber(const TMemIniFile &IniF) {
  SetMaxThreadNumber(ReadI(IniF, K::mtmaxthreadnr, GetProcessorCount()));
}

void TPerformanceOptions::LoadMinCopyVolume(const TMemIniFile &IniF) {
  SetMinCopyVolume(ReadI(IniF, K::mtmincopyvolume, 250));
}

void TPerformanceOptions::SetMaxThreadNumber(int Value) {
  FMaxThreadNumber = Value < 1 || Value > 25 ? 1 : Value;
}

void TPerformanceOptions::SetMinCopyVolume(int Value) {
  FMinCopyVolume = Value > 0 ? Value : 250;
}

// ---------------------------------------------------------------------------
// TFileProcessingOptions

void TFileProcessingOptions::LoadMoveFilesToBin(const TMemIniFile &IniF) {
  FMoveFilesToBin = ReadS(IniF, K::movefilestobin, true);
}

void TFileProcessingOptions::LoadShowBalloonHints(const TMemIniFile &IniF) {
  FShowBalloonHints = ReadS(IniF, K::showballoonhints, true);
}

void TFileProcessingOptions::LoadTempDir(const TMemIniFile &IniF) {
  SetTempDir(ReadSettingEnum(IniF, S::settings, K::tempdir, tdtWinTemp));
}

void TFileProcessingOptions::LoadShowProgress(const TMemIniFile &IniF) {
  FShowProgress = ReadS(IniF, K::showprogress, true);
}

void TFileProcessingOptions::LoadProgressType(const TMemIniFile &IniF) {
  SetProgressType(ReadSettingEnum(IniF, S::settings, K::progresstype, ptProgressInProfileList));
}

void TFileProcessingOptions::LoadDetailsDialogueExpanded(const TMemIniFile &IniF) {
  FDetailsDialogueExpanded = ReadS(IniF, K::detailsdialogueexpanded, false);
}

void TFileProcessingOptions::SetTempDir(int Value) {
  FTempDir = OrdinalToEnum<TTempDirType>(Value, tdtWinTemp);
}

void TFileProcessingOptions::SetProgressType(int Value) {
  FProgressType = OrdinalToEnum<TProcessTypes>(Value, ptProgressInProfileList);
}

// ---------------------------------------------------------------------------
// TDateTimeOptions, TTimeShiftOptions, TLogViewOptions

void TDateTimeOptions::LoadFormatSettingsDefault(const TMemIniFile &IniF) {
  SetFormatSettingsDefault(
      ReadSettingEnum(IniF, S::settings, K::formatsettingsdefault, dtfWindows));
}

void TDateTimeOptions::SetFormatSettingsDefault(int Value) {
  FFormatSettingsDefault = OrdinalToEnum<TFormatSettingsDefaults>(Value, dtfWindows);
}

void TTimeShiftOptions::LoadTimeZoneCorrectionComparisonMode(const TMemIniFile &IniF) {
  FTimeZoneCorrectionComparisonMode =
      ReadSettingEnum(IniF, S::settings, K::timezonecorrectioncomparisonmode, tzcmEqual);
}

void TTimeShiftOptions::LoadTimeZoneCorrectionSeconds(const TMemIniFile &IniF) {
  FTimeZoneCorrectionSeconds = ReadI(IniF, K::timezonecorrectionseconds, 0);
}

void TLogViewOptions::LoadLogShowOnlyInformations(const TMemIniFile &IniF) {
  FLogShowOnlyInformations = ReadS(IniF, K::logshowonlyinformations, false);
}

void TLogViewOptions::LoadLogShowOnlyErrors(const TMemIniFile &IniF) {
  FLogShowOnlyErrors = ReadS(IniF, K::logshowonlyerrors, false);
}

void TLogViewOptions::LoadLogShowOnlyAdvices(const TMemIniFile &IniF) {
  FLogShowOnlyAdvices = ReadS(IniF, K::logshowonlyadvices, false);
}
