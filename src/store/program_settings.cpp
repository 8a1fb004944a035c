// Load, saves and apply of "settings.dat". Which keys each of them reads or
// writes, and in which order, is the settings key table's (settings_keys.h):
// its order is the one the file has always had, so a diff of two files stays
// readable.
// The store detects the file's encoding on load; a file read as ANSI is
// saved as UTF-8 (with a byte-order mark) as soon as its text holds a
// character that code page cannot hold, so non-Latin group names survive.
#include "store/program_settings.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/format_presets.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "store/autostart.h"
#include "store/option_records.h"
#include "store/settings_hooks.h"
#include "store/settings_keys.h"
#include "store/test_seams.h"

#include <QDir>
#include <QFileInfo>

KV_DEFINE_HOOK_RECORD(TSettingsHooks, SettingsHooks)

namespace {

using S = TIniSections;
using K = TIniProgramSettings;

bool gFirstApplyDone = false;

bool SavesAllowed() {
  return !StartUpPhase.load() && !StartUpState().ReadOnlyMode;
}

QString MainProgramPath() {
  return WithTrailingSlash(StartUpState().ProgramFolder) + DiffVariables::MainProgramFileName;
}

} // namespace

void NoteSettingsSaveRefused(const EFileError &E) {
  const int error = platform::LastError();
  TLogsExceptions::LogException(E);
  TLogWriteFailures::NoteUnsaved(SettingsFilePath(), error);
}

platform::TFolderLock LockSettingsFile(bool Wait) {
  return platform::TFolderLock(QFileInfo(SettingsFilePath()).absolutePath(), Wait);
}

QString SettingsFilePath() {
  return WithTrailingSlash(StartUpState().SettingsFolder) + DiffVariables::SettingsFileName;
}

namespace {

// The records as this program last read them from the file or wrote them:
// a key the mail sender also writes is saved only when it differs.
TOptionRecords &FileBaseline() {
  static TOptionRecords baseline;
  return baseline;
}

// The report keys belong to the hand-over and to the mail sender, which runs
// beside this program and empties them once it has sent the report. Every
// other save writes back the file it read a moment ago: it takes the report
// keys again from the file just before its write (the caller holds the
// settings lock), so it cannot undo the mail sender's emptying, nor bring
// back a report that was taken. A save of a file without them (a new one)
// writes them with the values a missing key reads as, empty and 0, so every
// saved file has the same layout; the load leaves them as they are.
bool UpdateKeepingReportKeys(TMemIniFile &IniF, bool Save = true) {
  try {
    const TMemIniFile current(IniF.FileName(), true);
    for (const TSettingKey &row : SettingKeys()) {
      if (!row.WrittenBy(TSettingSave::MailReport))
        continue;
      const QString section = IniSectionName(row.Section);
      const bool there = current.ValueExists(section, row.Key);
      if (!there && !Save) {
        if (IniF.ValueExists(section, row.Key))
          IniF.DeleteKey(section, row.Key);
        continue;
      }
      const QString value =
          there ? current.ReadString(section, row.Key, QString()) : row.Default().toString();
      if (!IniF.ValueExists(section, row.Key) ||
          IniF.ReadString(section, row.Key, QString()) != value)
        IniF.WriteString(section, row.Key, value);
    }
  } catch (const EFileError &) {
    // The write that follows fails the same way and says so.
  }
  return IniF.UpdateFile();
}

void LoadAllFrom(TMemIniFile &IniF) {
  // Keys the main program does not read (the mail sender's) keep the
  // table's defaults.
  OptionRecords = DefaultOptionRecords();
  LoadSettingKeys(IniF, OptionRecords, TSettingReader::MainProgram);
  LoadDetailsDialogueWidth(IniF, OptionRecords);
  FileBaseline() = OptionRecords;
}

} // namespace

void LoadAllSettings() {
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath(), StartUpState().ReadOnlyMode);
    LoadAllFrom(IniF);
    UpdateKeepingReportKeys(IniF, false);
  } catch (const EFileError &E) {
    // An unreadable file gives the defaults; it stays as it is, because
    // every save opens it again and fails the same way before writing.
    TLogsExceptions::LogException(E);
    TMemIniFile defaults(QString(), true);
    LoadAllFrom(defaults);
  }
}

bool RecordArchiveInProgress(const QString &FileName) {
  if (!SavesAllowed())
    return false;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath());
    WriteSettingString(IniF, S::settings, K::archivcompresslastfilename, FileName);
    return UpdateKeepingReportKeys(IniF);
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

void ApplyStoredFormatSettings() {
  TOptionRecords records = DefaultOptionRecords();
  try {
    TMemIniFile IniF(SettingsFilePath(), true);
    if (const TSettingKey *row =
            FindSettingKey(S::settings, ProgramSettingKey(K::formatsettingsdefault)))
      row->Load(IniF, records);
  } catch (const EFileError &) {
    // The start-up reports an unreadable settings file where it matters;
    // the dates take the default (the system's) format here.
  }
  TFormatSettingsUtilsShared::SetFormatSettings(records.DateTime.FFormatSettingsDefault);
}

bool SaveMailReportKeys() {
  if (!SavesAllowed())
    return false;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath());
    WriteSettingKeys(IniF, OptionRecords, TSettingSave::MailReport);
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    NoteSettingsSaveRefused(E);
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
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath());
    WriteOwnSettingKeys(IniF, OptionRecords, FileBaseline(), TSettingSave::Program);
    TAutostart::Apply(ProgramOptions.FStartWithWindows, MainProgramPath());
    saved = UpdateKeepingReportKeys(IniF);
  } catch (const EFileError &E) {
    NoteSettingsSaveRefused(E);
  }
  // A failed save has its line in exceptions.log; "saved" would be untrue.
  if (saved)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProgramSettingsSaved)));
  return saved;
}

bool TSettingsSave::GUISettings() {
  if (!SavesAllowed())
    return false;
  if (TSettingsSaveStatus *status = SettingsHooks().SaveStatus)
    status->SettingsSaving(TSettingsSaveStep::GUISettings);
  const TStopwatch timer;
  bool saved = false;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath());
    TMainWindowLayoutSource *layout = SettingsHooks().Layout;
    const bool firstPaintDone = layout && layout->FirstPaintDone();
    if (firstPaintDone)
      layout->SaveFormPositions(IniF);

    WriteSettingKeys(IniF, OptionRecords, TSettingSave::Layout);
    if (firstPaintDone) {
      // The capture turns the column widths into percent for the file; the
      // records in memory keep their pixel widths, or a column hidden until
      // the next save would be converted a second time and shrink.
      TOptionRecords captured = OptionRecords;
      layout->CaptureProfileListLayout(captured.GUI);
      const TProfileListColumns pixelWidths = GUIOptions.ProfileListColumnWidths;
      GUIOptions = captured.GUI;
      GUIOptions.ProfileListColumnWidths = pixelWidths;
      WriteSettingKeys(IniF, captured, TSettingSave::LayoutCaptured);
    }
    saved = UpdateKeepingReportKeys(IniF);
  } catch (const EFileError &E) {
    NoteSettingsSaveRefused(E);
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

void ResetSettingsFirstApply() {
  gFirstApplyDone = false;
}
