// Load, saves and apply of "settings.dat". The write order of the saves is
// the order the file has always had, so a diff of two files stays readable.
// The store detects the file's encoding on load; a file read as ANSI is
// saved as UTF-8 (with a byte-order mark) as soon as its text holds a
// character that code page cannot hold, so non-Latin group names survive.
#include "store/program_settings.h"

#include "platform/atomic_file.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/format_presets.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "store/autostart.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/settings_hooks.h"

#include <QDir>
#include <QFileInfo>

TSettingsHooks &SettingsHooks() {
  static TSettingsHooks hooks;
  return hooks;
}

namespace {

using S = TIniSections;
using K = TIniProgramSettings;

bool gFirstApplyDone = false;

void WriteB(TMemIniFile &IniF, K Key, bool Value) {
  IniF.WriteBool(IniSectionName(S::settings), ProgramSettingKey(Key), Value);
}

void WriteI(TMemIniFile &IniF, K Key, int Value) {
  IniF.WriteInteger(IniSectionName(S::settings), ProgramSettingKey(Key), Value);
}

void WriteIn(TMemIniFile &IniF, S Section, K Key, int Value) {
  IniF.WriteInteger(IniSectionName(Section), ProgramSettingKey(Key), Value);
}

template <typename T> void WriteE(TMemIniFile &IniF, K Key, T Value) {
  WriteSettingEnum(IniF, S::settings, Key, Value);
}

void WriteDate(TMemIniFile &IniF, S Section, K Key, TDateTime Value) {
  IniF.WriteISO8061(IniSectionName(Section), ProgramSettingKey(Key), Value);
}

bool SavesAllowed() {
  return !StartUpPhase.load() && !StartUpState().ReadOnlyMode;
}

QString MainProgramPath() {
  QString folder = StartUpState().ProgramFolder;
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder + DiffVariables::MainProgramFileName;
}

void WriteColumns(TMemIniFile &IniF, S Section, const TProfileListColumns &Columns,
                  bool WithFavourite) {
  if (WithFavourite)
    WriteIn(IniF, Section, K::colfavourite, Columns.Favourite);
  WriteIn(IniF, Section, K::colprofilename, Columns.ProfileName);
  WriteIn(IniF, Section, K::collastrun, Columns.LastRun);
  WriteIn(IniF, Section, K::colnextrun, Columns.NextRun);
  WriteIn(IniF, Section, K::colmode, Columns.Mode);
  WriteIn(IniF, Section, K::colsource, Columns.Source);
  WriteIn(IniF, Section, K::coldest, Columns.Dest);
  WriteIn(IniF, Section, K::colgroup, Columns.Group);
}

} // namespace

QString SettingsFilePath() {
  QString folder = StartUpState().SettingsFolder;
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder + DiffVariables::SettingsFileName;
}

namespace {

void LoadAllFrom(TMemIniFile &IniF) {
  TGeneralOptions &general = GeneralOptions;
  general.LoadLanguage(IniF);
  general.LoadLogsSaveTime(IniF);
  general.LoadLogType(IniF);
  general.LoadDrivesToIgnore(IniF);
  general.LoadShowNewDrivesNotification(IniF);

  TProgramOptions &program = ProgramOptions;
  program.LoadStartWithWindows(IniF);
  program.LoadStartMinimised(IniF);
  program.LoadStartInSilentMode(IniF);
  program.LoadDelayProgramStart(IniF);
  program.LoadWaitAfterStart(IniF);
  program.LoadHideSysIcon(IniF);
  program.LoadHideTrayStatusOverlayIcon(IniF);
  program.LoadHideTaskbarOverlayIcon(IniF);
  program.LoadMinimizeToTrayOnClose(IniF);
  program.LoadConfirmExit(IniF);
  program.LoadShowSplashScreen(IniF);
  program.LoadMsgBoxShowCountdown(IniF);
  program.LoadMsgBoxCountdown(IniF);
  program.LoadEnableLowMemoryWarning(IniF);
  program.LoadRunProgramAsAdmin(IniF);
  program.LoadUseIOCleaner(IniF);

  TProfileListOptions &list = ProfileListOptions;
  list.LoadShowToggleProfileSwitch(IniF);
  list.LoadFavouritesEnabled(IniF);
  list.LoadFavouritesShowTab(IniF);
  list.LoadShowStatusIconsInGroupHeaders(IniF);
  list.LoadShowGroupSubtitles(IniF);
  list.LoadRecycleBinEnabled(IniF);
  list.LoadProfileGroupWidth(IniF);
  list.LoadProfileGroupHeight(IniF);
  list.LoadProfileGroupSpaceBetweenTabs(IniF);

  ThemeOptions.LoadIconSet(IniF);
  ThemeOptions.LoadDarkTheme(IniF);

  PerformanceOptions.LoadUseMultithreading(IniF);
  PerformanceOptions.LoadMaxThreadNumber(IniF);
  PerformanceOptions.LoadMinCopyVolume(IniF);

  TFileProcessingOptions &files = FileProcessingOptions;
  files.LoadMoveFilesToBin(IniF);
  files.LoadShowBalloonHints(IniF);
  files.LoadTempDir(IniF);
  files.LoadShowProgress(IniF);
  files.LoadProgressType(IniF);
  files.LoadDetailsDialogueExpanded(IniF);

  DateTimeOptions.LoadFormatSettingsDefault(IniF);
  TimeShiftOptions.LoadTimeZoneCorrectionComparisonMode(IniF);
  TimeShiftOptions.LoadTimeZoneCorrectionSeconds(IniF);

  EmailNotificationOptions.LoadEmailNotificationsEnabled(IniF);

  TUpdateOptions &update = UpdateOptions;
  update.LoadAutoUpdaterEnabled(IniF);
  update.LoadAutoUpdaterCheckInterval(IniF);
  update.LoadAutoUpdaterNextCheck(IniF);
  update.LoadConfirmUpdateInstallation(IniF);
  update.LoadSilentUpdateEnabled(IniF);
  update.LoadAppArchitecture(IniF);
  update.LoadAppUpdateChannel(IniF);
  update.LoadUpdateLastCheck(IniF);
  update.LoadUpdateLastInstallation(IniF);
  update.LoadUpdateFilePath(IniF);
  update.LoadUpdateUrl(IniF);

  TGUIOptions &gui = GUIOptions;
  gui.LoadProfileListColumnWidths(IniF);
  gui.LoadProfileListPositions(IniF);
  gui.LoadProfileListSortedColumn(IniF);
  gui.LoadProfileListSortedColumnDirection(IniF);
  gui.LoadToolBarPosition(IniF);
  gui.LoadShowProfileGroups(IniF);
  gui.LoadProfileGroupIndex(IniF);
  gui.LoadProfileGroups(IniF);
  gui.LoadProfileGroupPosition(IniF);
  gui.LoadProfileGroupSubs(IniF);
  gui.LoadProfileViewType(IniF);
  gui.LoadShowStatusBar(IniF);
  gui.LoadShowProfileSearch(IniF);
  gui.LoadSearchOptions(IniF);
  gui.LoadShowProfileDetails(IniF);
  gui.LoadShowConsole(IniF);
  gui.LoadProfilesSelected(IniF);
  gui.LoadMessageDialogVisibilityStates(IniF);
  gui.LoadDetailsDialogueWidth(IniF);

  DifferentOptions.LoadProfileItemHeight(IniF);
  DifferentOptions.LoadCorrectShutdown(IniF);
  DifferentOptions.LoadExtra7zLibraryDigests(IniF);
  DifferentOptions.LoadCompressLastFileName(IniF);
  DifferentOptions.LoadScramblerKey(IniF);

  LogViewOptions.LoadLogShowOnlyInformations(IniF);
  LogViewOptions.LoadLogShowOnlyErrors(IniF);
  LogViewOptions.LoadLogShowOnlyAdvices(IniF);
}

} // namespace

void LoadAllSettings() {
  GUIOptions.FProfileGroupData.clear();
  try {
    TMemIniFile IniF(SettingsFilePath(), StartUpState().ReadOnlyMode);
    LoadAllFrom(IniF);
    IniF.UpdateFile();
  } catch (const EFileError &E) {
    // An unreadable file gives the defaults; it stays as it is, because
    // every save opens it again and fails the same way before writing.
    TLogsExceptions::LogException(E);
    GUIOptions.FProfileGroupData.clear();
    TMemIniFile defaults(QString(), true);
    LoadAllFrom(defaults);
  }
}

bool RecordArchiveInProgress(const QString &FileName) {
  if (!SavesAllowed())
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath());
    WriteSettingString(IniF, S::settings, K::archivcompresslastfilename, FileName);
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

bool SaveMailReportKeys() {
  if (!SavesAllowed())
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath());
    EmailNotificationOptions.WriteReportKeys(IniF);
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

bool SaveProgramSettings() {
  if (!SavesAllowed())
    return false;
  if (TSettingsSaveStatus *status = SettingsHooks().SaveStatus)
    status->SettingsSaving(TSettingsSaveStep::ProgramSettings);
  const TStopwatch timer;
  bool saved = false;
  try {
    TMemIniFile IniF(SettingsFilePath());

    const TGeneralOptions &general = GeneralOptions;
    WriteI(IniF, K::language, static_cast<int>(general.FLanguage));
    WriteI(IniF, K::savelogsfordays, general.FLogsSaveTime);
    WriteE(IniF, K::eventloggingtype, general.FLogType);
    WriteSettingStringList(IniF, S::settings, K::ignoredrives, general.FDrivesToIgnore);
    WriteB(IniF, K::shownewdrivesnotification, general.FIgnoreNewDrives);

    const TProgramOptions &program = ProgramOptions;
    WriteB(IniF, K::startwithwindows, program.FStartWithWindows);
    TAutostart::Apply(program.FStartWithWindows, MainProgramPath());

    WriteB(IniF, K::startminimised, program.FStartMinimised);
    WriteB(IniF, K::startinsilentmode, program.FStartInSilentMode);
    WriteI(IniF, K::delayprogramstart, program.FDelayProgramStart);
    WriteI(IniF, K::waitafterstart, program.FWaitAfterStart);
    WriteB(IniF, K::hidesysicon, program.FHideSysIcon);
    WriteB(IniF, K::hidetraystatusoverlayicon, program.FHideTrayStatusOverlayIcon);
    WriteB(IniF, K::hidetaskbaroverlayicon, program.FHideTaskbarOverlayIcon);
    WriteB(IniF, K::minimizetotrayonclose, program.FMinimizeToTrayOnClose);
    WriteB(IniF, K::confirmexit, program.FConfirmExit);
    WriteB(IniF, K::showsplashscreen, program.FShowSplashScreen);
    WriteB(IniF, K::msgboxshowcountdown, program.FMsgBoxShowCountdown);
    WriteI(IniF, K::msgboxcountdown, program.FMsgBoxCountdown);
    WriteB(IniF, K::enablelowmemorywarning, program.FEnableLowMemoryWarning);
    WriteB(IniF, K::runprogramasadmin, program.FRunProgramAsAdmin);
    WriteB(IniF, K::useiocleaner, program.FUseIOCleaner);

    const TProfileListOptions &list = ProfileListOptions;
    WriteB(IniF, K::showtoggleprofileswitch, list.FShowToggleProfileSwitch);
    WriteB(IniF, K::favouritesenabled, list.FFavouritesEnabled);
    WriteB(IniF, K::favouritesshowtab, list.FFavouritesShowTab);
    WriteB(IniF, K::showstatusiconsingroupheaders, list.FShowStatusIconsInGroupHeaders);
    WriteB(IniF, K::showgroupsubtitles, list.FShowGroupSubtitles);
    WriteB(IniF, K::recyclebinenabled, list.FRecycleBinEnabled);
    WriteI(IniF, K::profilegroupwidth, list.FProfileGroupWidth);
    WriteI(IniF, K::profilegroupheight, list.FProfileGroupHeight);
    WriteI(IniF, K::profilegroupspacebetweentabs, list.FProfileGroupSpaceBetweenTabs);

    WriteE(IniF, K::iconset, ThemeOptions.FIconSet);
    WriteB(IniF, K::darktheme, ThemeOptions.FDarkTheme);

    WriteB(IniF, K::usemultithreading, PerformanceOptions.FUseMultithreading);
    WriteI(IniF, K::mtmaxthreadnr, PerformanceOptions.FMaxThreadNumber);
    WriteI(IniF, K::mtmincopyvolume, PerformanceOptions.FMinCopyVolume);

    const TFileProcessingOptions &files = FileProcessingOptions;
    WriteB(IniF, K::movefilestobin, files.FMoveFilesToBin);
    WriteB(IniF, K::showballoonhints, files.FShowBalloonHints);
    WriteE(IniF, K::tempdir, files.FTempDir);
    WriteB(IniF, K::showprogress, files.GetShowProgress());
    WriteE(IniF, K::progresstype, files.GetProgressType());
    WriteB(IniF, K::detailsdialogueexpanded, files.FDetailsDialogueExpanded);

    WriteE(IniF, K::formatsettingsdefault, DateTimeOptions.FFormatSettingsDefault);
    WriteE(IniF, K::timezonecorrectioncomparisonmode,
           TimeShiftOptions.FTimeZoneCorrectionComparisonMode);
    WriteI(IniF, K::timezonecorrectionseconds, TimeShiftOptions.FTimeZoneCorrectionSeconds);

    IniF.WriteBool(IniSectionName(S::mail), ProgramSettingKey(K::notenabled),
                   EmailNotificationOptions.FNotificationsEnabled);

    const TUpdateOptions &update = UpdateOptions;
    WriteB(IniF, K::autoupdaterenabled, update.FAutoUpdaterEnabled);
    WriteI(IniF, K::autoupdatercheckinterval, update.FAutoUpdaterCheckInterval);
    WriteDate(IniF, S::settings, K::autoupdaternextcheck, update.FAutoUpdaterNextCheck);
    WriteB(IniF, K::confirmupdateinstallation, update.FConfirmUpdateInstallation);
    WriteB(IniF, K::silentupdate, update.FSilentUpdateEnabled);
    WriteDate(IniF, S::update, K::LC, update.FUpdateLastCheck);
    WriteDate(IniF, S::update, K::LI, update.FUpdateLastInstallation);
    if (StartUpState().Is64BitSystem)
      WriteI(IniF, K::architecture,
             std::max(0, NameToOrdinal<TArchitectureList>(update.FAppArchitecture)));
    WriteE(IniF, K::updatechannel, update.FAppUpdateChannel);

    const QString dialogs = IniSectionName(S::messagedialogstates);
    const TMessageDialogVisibilityStates &states = GUIOptions.MessageDialogVisibilityStates;
    auto writeState = [&](TMessagesToReset Key, bool Value) {
      IniF.WriteBool(dialogs, MessageDialogStateKey(Key), Value);
    };
    writeState(TMessagesToReset::showsilentmodedlg, states.SilentmodeDlg);
    writeState(TMessagesToReset::showrestartdlg, states.RestartDlg);
    writeState(TMessagesToReset::showprofilesettingsdlg, states.ProfileSettingsDlg);
    writeState(TMessagesToReset::toomanyfilesdlg, states.TooManyFilesDlg);
    writeState(TMessagesToReset::showcrasheddlg, states.CrashedDlg);
    writeState(TMessagesToReset::showoptionsdlg, states.OptionsDlg);

    WriteB(IniF, K::correctshutdown, true);
    WriteI(IniF, K::profileitemheight, DifferentOptions.FProfileItemHeight);
    WriteSettingString(IniF, S::settings, K::archivcompressetmpfile, QString());
    WriteSettingString(IniF, S::settings, K::archivecompresstmpdir, QString());
    WriteSettingString(IniF, S::settings, K::archivcompresslastfilename, QString());
    // The report keys are not written here: they belong to the hand-over to
    // the mail sender until it has taken them (SaveMailReportKeys).

    saved = IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  // A failed save has its line in exceptions.log; "saved" would be untrue.
  if (saved)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProgramSettingsSaved)));
  return saved;
}

void TSettingsSave::SaveGroupSubTitles(TMemIniFile &IniF) {
  const QString section = IniSectionName(S::profilegroupsubs);
  for (const QString &key : IniF.ReadSection(section))
    if (!GUIOptions.FProfileGroupData.contains(key))
      IniF.DeleteKey(section, key);
  for (auto it = GUIOptions.FProfileGroupData.cbegin(); it != GUIOptions.FProfileGroupData.cend();
       ++it)
    IniF.WriteString(section, it.key(), it.value());
}

bool TSettingsSave::GUISettings() {
  if (!SavesAllowed())
    return false;
  if (TSettingsSaveStatus *status = SettingsHooks().SaveStatus)
    status->SettingsSaving(TSettingsSaveStep::GUISettings);
  const TStopwatch timer;
  bool saved = false;
  try {
    TMemIniFile IniF(SettingsFilePath());
    TMainWindowLayoutSource *layout = SettingsHooks().Layout;
    const bool firstPaintDone = layout && layout->FirstPaintDone();
    if (firstPaintDone)
      layout->SaveFormPositions(IniF);

    TGUIOptions &gui = GUIOptions;
    WriteE(IniF, K::toolbarposition, gui.FToolBarPosition);
    WriteB(IniF, K::showprofilegroups, gui.FShowProfileGroups);
    WriteI(IniF, K::profilegroupindex, gui.FProfileGroupIndex);
    WriteE(IniF, K::profilegroupposition, gui.FProfileGroupPosition);
    WriteSettingStringList(IniF, S::settings, K::profilegroups, gui.FProfileGroups);
    SaveGroupSubTitles(IniF);
    WriteI(IniF, K::profilelistview, static_cast<int>(gui.FProfileListViewType));
    WriteB(IniF, K::showstatusbar, gui.FShowStatusBar);
    WriteB(IniF, K::showprofilesearch, gui.FShowProfileSearch);
    WriteI(IniF, K::searchoptions, gui.FSearchOptions);
    WriteB(IniF, K::showprofiledetails, gui.FShowProfileDetails);
    WriteB(IniF, K::showconsole, gui.FShowConsole);
    WriteB(IniF, K::logshowonlyinformations, LogViewOptions.FLogShowOnlyInformations);
    WriteB(IniF, K::logshowonlyerrors, LogViewOptions.FLogShowOnlyErrors);
    WriteB(IniF, K::logshowonlyadvices, LogViewOptions.FLogShowOnlyAdvices);

    if (firstPaintDone) {
      // The capture turns the column widths into percent for the file; the
      // record in memory keeps its pixel widths, or a column hidden until the
      // next save would be converted a second time and shrink.
      TGUIOptions captured = gui;
      layout->CaptureProfileListLayout(captured);
      const TProfileListColumns pixelWidths = gui.ProfileListColumnWidths;
      gui = captured;
      gui.ProfileListColumnWidths = pixelWidths;
      WriteIn(IniF, S::profilelistcolums, K::colsorted, captured.ProfileListSortedColumn);
      WriteSettingEnum(IniF, S::profilelistcolums, K::colsorteddirection,
                       captured.ProfileListSortedColumnDirection);
      WriteColumns(IniF, S::profilelistcolums, captured.ProfileListColumnWidths, false);
      WriteColumns(IniF, S::profilelistcolumspositions, captured.ProfileListColumnPositions, true);
      WriteSettingIntegerList(IniF, S::settings, K::lastselectedprofiles, captured.FProfilesSected);
    }
    saved = IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  if (saved)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogGUISettingsSaved)));
  return saved;
}

bool CreateSettingsFileIfMissing() {
  const QString fileName = SettingsFilePath();
  if (QFileInfo::exists(fileName))
    return true;
  if (StartUpState().ReadOnlyMode)
    return false;
  const QByteArray text = QByteArray("[") + IniSectionName(S::settings).toLatin1() + "]\r\n";
  if (platform::AtomicWriteFile(fileName, text))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not create the settings file \"%1\"").arg(fileName), true);
  return false;
}

void ApplySettingsToMainWindow() {
  TFormatSettingsUtilsShared::SetFormatSettings(DateTimeOptions.FFormatSettingsDefault);
  if (TMainWindowSettingsTarget *window = SettingsHooks().MainWindow)
    window->ApplySettingsToMainWindow();
}

void TSettingsCore::LoadSettings() {
  const TStopwatch timer;
  LoadAllSettings();
  // The chosen date format from the first log line of the start on, not
  // only once the settings are applied to the window.
  TFormatSettingsUtilsShared::SetFormatSettings(DateTimeOptions.FFormatSettingsDefault);
  TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogSettingsLoaded)));
}

void TSettingsCore::ApplySettings() {
  const TStopwatch timer;
  if (!gFirstApplyDone) {
    gFirstApplyDone = true;
    const TSettingsHooks &hooks = SettingsHooks();
    if (hooks.MainWindow)
      hooks.MainWindow->TranslateMainWindow();
    if (hooks.UpdateChecker && UpdateOptions.FAutoUpdaterEnabled) {
      TUpdateCheckerStart start;
      start.NextCheck = UpdateOptions.FAutoUpdaterNextCheck;
      start.IntervalSeconds = qint64(UpdateOptions.FAutoUpdaterCheckInterval) * 86400;
      start.Silent = UpdateOptions.FSilentUpdateEnabled;
      start.ConfirmInstallation = UpdateOptions.FConfirmUpdateInstallation;
      hooks.UpdateChecker->StartUpdateChecker(start);
    }
    if (hooks.RunLogCleanUp && GeneralOptions.FLogsSaveTime > 0)
      hooks.RunLogCleanUp->DeleteRunLogsOlderThan(GeneralOptions.FLogsSaveTime);
  }
  ApplySettingsToMainWindow();
  TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogSettingsApplied)));
}

void TSettingsCore::ApplyGUISettings() {
  const TStopwatch timer;
  if (TMainWindowSettingsTarget *window = SettingsHooks().MainWindow)
    window->ApplyGUISettings();
  TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogSettingsApplied)));
}

void TSettingsCore::Apply() {
  ApplySettingsToMainWindow();
}

bool TSettingsCore::Save() {
  return SaveProgramSettings();
}

bool TSettingsCore::SaveGUI() {
  return TSettingsSave::GUISettings();
}

void TSettingsCore::ResetFirstApply() {
  gFirstApplyDone = false;
}
