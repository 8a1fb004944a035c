// The start-up runs on the main thread before the program's windows exist.
// Linux forms of the Windows steps: the program folder is the executable's
// folder, the per-user folder lies in $XDG_CONFIG_HOME, a removable or
// network drive is read from the mount table, and elevation is never
// requested (a root GUI could not reach the user's display and would leave
// root-owned files in the user's settings), so an unwritable settings folder
// offers only Cancel and Ignore. The updater hand-over runs only programs
// that no other account could have changed.
#include "startup/startup_utils.h"

#include "platform/atomic_file.h"
#include "platform/elevation.h"
#include "platform/last_error.h"
#include "platform/process_list.h"
#include "platform/volumes.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/update_staging.h"
#include "shared/volume_utils.h"
#include "shared/windows_version_info.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/unattended.h"
#include "startup/unfinished_installation.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/program_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

using DiffVariables::SwitchPrefix;

QString SwitchText(const QString &Word) {
  return SwitchPrefix + Word;
}

// What the running sequence was asked for; RestartElevatedIfNeeded keeps
// its given arguments, so it reads these.
struct TRunContext {
  QString ProgramFile;
  TAdminSwitchMode AdminSwitch = TAdminSwitchMode::AnyParameter;
};

TRunContext &RunContext() {
  static TRunContext context;
  return context;
}

TStartUpHooks DefaultHooks() {
  TStartUpHooks hooks;
  hooks.Wait = [](int Milliseconds, std::function<void()> Then) {
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
      Then();
    else
      QTimer::singleShot(qMax(0, Milliseconds), Qt::PreciseTimer, app, std::move(Then));
  };
  hooks.SilentModeParameters = DefaultSilentModeParameters;
  hooks.Parameters = [] {
    return QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList();
  };
  hooks.SplashMinimumMilliseconds = 1000;
  hooks.DelayStepMilliseconds = 1000;
  return hooks;
}

// The splash's time on screen is read from the suite's clock, so tests fix
// it; a clock set back while the splash shows never makes it stay longer
// than its minimum.
struct TSplashState {
  bool Shown = false;
  QDateTime ShownAt;
};

TSplashState &Splash() {
  static TSplashState state;
  return state;
}

QStringList ProgramParameters() {
  const TStartUpHooks &hooks = StartUpHooks();
  return hooks.Parameters ? hooks.Parameters() : QStringList();
}

QString ProgramFile() {
  const QString file = RunContext().ProgramFile;
  return file.isEmpty() ? QCoreApplication::applicationFilePath() : file;
}

bool AdminSwitchGiven() {
  const QString word = QStringLiteral("admin");
  switch (RunContext().AdminSwitch) {
  case TAdminSwitchMode::AnyParameter:
    return TStartUpUtils::HasSwitch(word);
  case TAdminSwitchMode::FirstParameterOnly: {
    const QStringList params = ProgramParameters();
    return !params.isEmpty() &&
           params.first().trimmed().compare(SwitchText(word), Qt::CaseInsensitive) == 0;
  }
  case TAdminSwitchMode::NotUsed:
    break;
  }
  return false;
}

void Stop() {
  StartUpState().StopFlag = true;
}

// The English-only question about a portable folder left by an older version
// that decided portable mode by the folder alone.
QString PortableConfirmationText() {
  const QString folder = DiffVariables::SettingsFolderName;
  const QString program = DiffVariables::MainProgramFileName;
  return QStringLiteral(
             "Confirmation needed!\r\n\r\nThis version of Kovra introduced some changes related "
             "to the portable mode.\r\nOlder versions checked the existence of the directory "
             "\"%1\" next to the %2 main file. This was the indicator to tell Kovra \"Hey, I am "
             "in portable mode\".\r\n\r\nNew versions will now check if there is a file called "
             "\"portable\" (without any extension) next to the Kovra main file.\r\n\r\nThis file "
             "wasn't found, but the %1 directory exists.\r\n\r\nDo you want to create the "
             "\"portable\" file now?")
      .arg(folder, program);
}

void UsePortableFolder() {
  TStartUpState &state = StartUpState();
  state.SettingsFolder = state.ProgramFolder + DiffVariables::SettingsFolderName;
  state.Portable = true;
}

void DecideSettingsFolder(const TProgramStartUpOptions &Options) {
  TStartUpState &state = StartUpState();
  state.Portable = false;
  state.FirstStart = false;
  state.ProgramFolder = WithTrailingSlash(QFileInfo(ProgramFile()).absolutePath());
  state.AppDataFolder = TPathsUtils::GetAppDataPath();
  const QString portableFolder = state.ProgramFolder + DiffVariables::SettingsFolderName;
  // Without a home folder there is no per-user folder (never a relative one).
  const QString userFolder = state.AppDataFolder.isEmpty()
                                 ? QString()
                                 : state.AppDataFolder + DiffVariables::SettingsFolderName;
  const QString marker = state.ProgramFolder + DiffVariables::PortableMarkerFileName;

  const int driveType = TVolumeUtils::GetPathDriveType(state.ProgramFolder);
  if (driveType == platform::kDriveRemovable || driveType == platform::kDriveRemote) {
    UsePortableFolder();
    return;
  }

  state.SettingsFolder = userFolder;
  state.FirstStart = !TDirectoriesUtils::IsDirectory(portableFolder) &&
                     !TDirectoriesUtils::IsDirectory(userFolder);
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();

  if (!state.FirstStart) {
    if (TDirectoriesUtils::IsDirectory(portableFolder) && !TFilesUtils::FileExists(marker)) {
      const int answer =
          ShowSimpleMessageDialog(PortableConfirmationText(), texts.QuestionCaption, mtConfirmation,
                                  mbYes | mbNo | mbCancel, mbCancel, clBlack);
      if (answer == mrCancel) {
        Stop();
        return;
      }
      if (answer == mrYes)
        TStartUpUtils::CreatePortableMarker();
    }
    if (TFilesUtils::FileExists(marker))
      UsePortableFolder();
    return;
  }

  // A marker or the switch is an explicit choice, whoever starts the program.
  if (TFilesUtils::FileExists(marker) ||
      TStartUpUtils::HasSwitch(QStringLiteral("noportabledialogue"))) {
    UsePortableFolder();
    return;
  }
  if (!Options.Interactive || !Options.FirstStartQuestion)
    return;
  // An installed program folder (/usr/bin) cannot hold the portable folder:
  // asking would only lead into the unwritable-folder dialogue.
  if (!CanWriteToFolder(state.ProgramFolder))
    return;
  const int answer =
      ShowSimpleMessageDialog(texts.FirstStartMessage, texts.QuestionCaption, mtConfirmation,
                              mbYes | mbNo | mbCancel, mbNo, clBlack);
  if (answer == mrCancel) {
    Stop();
    return;
  }
  if (answer == mrYes) {
    UsePortableFolder();
    TStartUpUtils::CreatePortableMarker();
  }
}

void SetVersionFlags(TWindowsVersions Version) {
  TStartUpState &state = StartUpState();
  state.IsNewerThanXP = Version > wvWinXP;
  state.IsNewerThanVista = Version > wvWinVista;
  state.IsWindows7OrNewer = Version > wvWinServer2008R2;
  state.IsNewerThanWindows7 = Version > wvWindows7;
  state.IsOlderThanWindows10 = Version < wvWindows10;
  state.IsWindows10 = Version == wvWindows10;
}

QString JoinedParameters() {
  QStringList quoted;
  for (const QString &param : ProgramParameters())
    quoted << (param.contains(QLatin1Char(' ')) ? QLatin1Char('"') + param + QLatin1Char('"')
                                                : param);
  return quoted.join(QLatin1Char(' '));
}

bool IsWorkFolderName(const QString &Folder) {
  const QString path = WithoutTrailingSlash(Folder);
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return name.startsWith(DiffVariables::TempFolderPrefix + QLatin1Char('-'));
}

// The start continues an updater that has installed an update (its first
// parameter is the updater's mark).
bool ContinuesUpdater() {
  const QStringList parameters = ProgramParameters();
  return !parameters.isEmpty() && parameters.first().trimmed().compare(
                                      DiffVariables::UpdaterOriginMarker, Qt::CaseInsensitive) == 0;
}

// Makes the updater this process's successor and stops the start. The
// updater gets this start's command line after its own switch and hands it
// on to the main program it continues as: a scheduled "-runprofile ...
// -exit" still runs, still ends, and its status reaches the scheduler. A
// restart of the program's own carries nothing worth passing on. A start
// without a command line hands over "-start" (a word the program ignores):
// the updater then continues a start of the main program, which it would
// not do without a display for "-startupdater" alone, as typed by hand. An
// updater that cannot be run must not end every later start as well.
void ContinueAsUpdater(const QString &Updater) {
  if (!QFileInfo(Updater).isExecutable()) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: could not start \"%1\"").arg(Updater), true);
    return;
  }
  QStringList arguments{SwitchText(QStringLiteral("startupdater"))};
  const QStringList parameters = ProgramParameters();
  if (parameters.isEmpty() ||
      parameters.first().trimmed().compare(DiffVariables::RestartMarker, Qt::CaseInsensitive) != 0)
    arguments += parameters;
  if (arguments.size() == 1)
    arguments += SwitchText(QStringLiteral("start"));
  SetProcessSuccessor(Updater, arguments);
  Stop();
}

} // namespace

TStartUpHooks &StartUpHooks() {
  static TStartUpHooks hooks = DefaultHooks();
  return hooks;
}
KV_ENTER_HOOK_RECORD(TStartUpHooks, StartUpHooks)

bool DefaultSilentModeParameters(const QString &Parameters) {
  const QStringList words = QProcess::splitCommand(Parameters);
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString word = words.at(i).simplified().toLower();
    if (word == SwitchText(QStringLiteral("silent")) ||
        word == SwitchText(QStringLiteral("set silentmode")))
      return true;
    if (word == SwitchText(QStringLiteral("set")) && i + 1 < words.size() &&
        words.at(i + 1).trimmed().toLower() == QLatin1String("silentmode"))
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Switch tests.

bool TStartUpUtils::HasSwitch(const QString &Word) {
  return SwitchPresent(Word, ProgramParameters());
}

bool TStartUpUtils::HasSwitch(const QStringList &Words) {
  return AnySwitchPresent(Words, ProgramParameters());
}

bool TStartUpUtils::AnySwitchPresent(const QStringList &Words, const QStringList &Params) {
  for (const QString &word : Words)
    if (SwitchPresent(word, Params))
      return true;
  return false;
}

bool TStartUpUtils::SwitchPresent(const QString &Word, const QStringList &Params) {
  return SwitchIndex(Word, Params) != 255;
}

int TStartUpUtils::SwitchIndex(const QString &Word, const QStringList &Params) {
  const QString wanted = SwitchText(Word.trimmed());
  const qsizetype count = std::min<qsizetype>(Params.size(), 255);
  for (qsizetype i = 0; i < count; ++i)
    if (Params.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  return 255;
}

QString TStartUpUtils::ParamStrLower(int Index) {
  if (Index == 0)
    return ProgramFile().toLower().trimmed();
  const QStringList params = ProgramParameters();
  if (Index < 0 || Index > params.size())
    return QString();
  return params.at(Index - 1).toLower().trimmed();
}

// ---------------------------------------------------------------------------
// System, texts and language.

void TStartUpUtils::DetectWindowsVersion() {
  TStartUpState &state = StartUpState();
  state.StopFlag = false;
  auto info = std::make_shared<TWindowsVersionInfo>();
  SetVersionFlags(info->WindowsVersion());
  state.WindowsVersion = std::move(info);
}

void TStartUpUtils::CheckWindowsVersion() {
  TStartUpState &state = StartUpState();
  if (!state.WindowsVersion)
    DetectWindowsVersion();
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  QString error;
  if (state.WindowsVersion->WindowsVersionsString().trimmed().isEmpty())
    error = texts.WindowsVersionUnknown;
  else if (state.WindowsVersion->WindowsVersion() < wvWinXP)
    error = texts.WindowsOlderThanXP;
  if (error.isEmpty())
    return;
  ShowStartUpErrorBox(error, texts.ErrorCaption);
  Stop();
}

void TStartUpUtils::RunStartUpChecks(bool EnglishTexts) {
  if (EnglishTexts)
    SharedLanguage::SetGeneralStrings(SharedLanguage::GeneralStringsFor(TLanguageList::EN));
  else
    LoadStartUpStrings();
  CheckWindowsVersion();
}

QString TStartUpUtils::GetOSLanguageCode() {
  const QString name = MachineInfo()->LocaleLanguageName();
  const QString code = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
  const bool letters = !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) {
    return c.isLetter() && c.unicode() < 128;
  });
  if (!letters || code.size() < 2 || code.size() > 3)
    return QStringLiteral("EN");
  return code;
}

void TStartUpUtils::LoadStartUpStrings() {
  const TLanguageList language = LanguageFromCode(GetOSLanguageCode().toUpper(), TLanguageList::EN);
  SharedLanguage::SetGeneralStrings(SharedLanguage::GeneralStringsFor(language));
}

int TStartUpUtils::GetStartUpLanguage(int Language) {
  if (Language == -1 && QFileInfo::exists(SettingsFilePath()))
    Language = static_cast<int>(GeneralOptions.FLanguage);
  if (Language < 0 || Language > 5)
    Language = static_cast<int>(LanguageFromCode(GetOSLanguageCode().toUpper(), TLanguageList::EN));
  return Language;
}

// ---------------------------------------------------------------------------
// Elevation and the write test.

bool IsProcessElevated() {
  return platform::IsProcessElevated();
}

bool CanWriteToFolder(const QString &Path) {
  return IsFolderWritable(Path);
}

bool TStartUpUtils::IsElevatedOrNotNeeded() {
  // No split-token elevation exists on Linux: every process has the rights
  // it will ever have, so a restart would gain nothing.
  return true;
}

bool TStartUpUtils::ShellExecuteElevated(const QString &FileName, const QString &Params,
                                         bool AtExit) {
  const TStartUpState &state = StartUpState();
  const int major = state.WindowsVersion ? state.WindowsVersion->MajorVersion() : 10;
  if (major < 5)
    return false;
  // "runas" starts nothing on Linux and leaves its own exceptions.log line.
  const QString verb = major == 5 ? QStringLiteral("open") : QStringLiteral("runas");
  const bool started = ShellExecuteAndWait(0, verb, FileName, Params, QString(), ShowCommandNormal,
                                           false, false, false);
  if (!started || AtExit)
    return false;
  Stop();
  return true;
}

void TStartUpUtils::RestartElevatedIfNeeded(const QString &Params, bool AddNoPortableDialogue) {
  TStartUpState &state = StartUpState();
  const bool bySwitch = AdminSwitchGiven();
  const bool byOption = ProgramOptions.FRunProgramAsAdmin;
  bool wanted = bySwitch || byOption;
  QString params = Params;
  if (AddNoPortableDialogue)
    params += QLatin1Char(' ') + SwitchText(QStringLiteral("noportabledialogue"));

  state.Elevated = IsElevatedOrNotNeeded();
  if (state.Elevated && wanted) {
    if (!IsProcessElevated())
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Elevated restart is not supported on this system; %1 is ignored")
              .arg(bySwitch ? QStringLiteral("the switch \"%1\"").arg(SwitchText("admin"))
                            : QStringLiteral("the option \"runprogramasadmin\"")));
    wanted = false;
  }
  state.ReadOnlyMode = false;

  if (wanted) {
    ShellExecuteElevated(ProgramFile(), params, false);
    return;
  }
  if (CanWriteToFolder(state.SettingsFolder))
    return;

  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  QString text = texts.CannotWriteToPath;
  // The system's reason follows the folder: a folder that cannot be
  // written and a process that has no file left to open (a low limit of
  // open files) read alike otherwise.
  const int cause = platform::LastError();
  QString folderText = QStringLiteral(" » \"%1\"").arg(state.SettingsFolder);
  if (cause != 0)
    folderText += QStringLiteral(" (%1)").arg(platform::SystemErrorText(cause));
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  if (at >= 0)
    text.replace(at, 2, folderText);
  text += QStringLiteral("\r\n\r\n") +
          (state.Elevated ? texts.IgnoreSaveSettings : texts.RestartWithAdmin);
  const int buttons = state.Elevated ? (mbCancel | mbIgnore) : (mbYes | mbCancel | mbIgnore);
  const int answer =
      ShowSimpleMessageDialog(text, texts.ErrorCaption, mtError, buttons, mbCancel, clRed, fsBold);
  if (answer == mrCancel)
    Stop();
  else if (answer == mrIgnore)
    state.ReadOnlyMode = true;
  else if (answer == mrYes)
    ShellExecuteElevated(ProgramFile(), params, false);
}

// ---------------------------------------------------------------------------
// Waits, marker, splash.

namespace {

// The steps of the start delay, one wait after the other: between them the
// caller's loop runs, and a stop (a signal during the delay) or the
// program's end is seen at the next step.
struct TStartDelay : std::enable_shared_from_this<TStartDelay> {
  int Left = 0;
  std::function<void()> Then;

  void Next() {
    if (Left <= 0 || ProgramExiting.load() || StartUpState().StopFlag) {
      Then();
      return;
    }
    --Left;
    TStartUpUtils::WaitWithMessages(StartUpHooks().DelayStepMilliseconds,
                                    [self = shared_from_this()] { self->Next(); });
  }
};

} // namespace

void TStartUpUtils::WaitWithMessages(int Milliseconds, std::function<void()> Then) {
  const TStartUpHooks &hooks = StartUpHooks();
  if (hooks.Wait)
    hooks.Wait(Milliseconds, std::move(Then));
  else
    Then();
}

void TStartUpUtils::DelayProgramStart(std::function<void()> Then) {
  const int steps = ProgramOptions.FDelayProgramStart * 60;
  if (steps > 0)
    TLogsSystem::WriteSystemLog(
        QString(GlobalVars::SysLogStartDelayed).arg(ProgramOptions.FDelayProgramStart));
  const auto delay = std::make_shared<TStartDelay>();
  delay->Left = steps;
  delay->Then = std::move(Then);
  delay->Next();
}

void TStartUpUtils::CreatePortableMarker() {
  const TStartUpState &state = StartUpState();
  if (state.ReadOnlyMode)
    return;
  const QString marker = state.ProgramFolder + DiffVariables::PortableMarkerFileName;
  if (TFilesUtils::FileExists(marker))
    return;
  if (!platform::AtomicWriteFile(marker, QByteArray("\r\n")))
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not create the portable marker \"%1\"").arg(marker), true);
}

void TStartUpUtils::ShowSplashScreen(bool Show, std::function<void()> Then) {
  TStartUpState &state = StartUpState();
  TSplashState &splash = Splash();
  TStartUpDialogs *dialogs = StartUpDialogs();
  if (!Show) {
    const auto hide = [Then = std::move(Then)] {
      // The dialogues are looked up when the rest is over.
      if (TStartUpDialogs *shown = StartUpDialogs(); shown != nullptr && Splash().Shown)
        shown->HideSplash();
      Splash().Shown = false;
      if (Then)
        Then();
    };
    const int minimum = StartUpHooks().SplashMinimumMilliseconds;
    const qint64 elapsed =
        qBound(qint64(0), splash.ShownAt.msecsTo(Clock::NowDateTime()), qint64(minimum));
    if (splash.Shown && elapsed < minimum)
      WaitWithMessages(static_cast<int>(minimum - elapsed), hide);
    else
      hide();
    return;
  }
  if (!state.Silent) {
    state.NoProfileFile =
        !QFileInfo::exists(state.SettingsFolder + DiffVariables::ProfilesFileName);
    const bool wanted = state.NoProfileFile || ProgramOptions.FShowSplashScreen;
    if (wanted && !state.StopFlag && dialogs != nullptr) {
      dialogs->ShowSplash();
      splash.Shown = true;
      splash.ShownAt = Clock::NowDateTime();
    }
  }
  if (Then)
    Then();
}

// ---------------------------------------------------------------------------
// The updater hand-over.

void TStartUpUtils::HandOverToUpdater() {
  TStartUpState &state = StartUpState();
  const QString section = IniSectionName(TIniSections::update);
  const QString key = ProgramSettingKey(TIniProgramSettings::updatefilespath);
  const QString name = DiffVariables::UpdaterProgramFileName;
  const QString updater = state.ProgramFolder + name;

  const auto open = [&](bool ReadOnly) -> std::unique_ptr<TMemIniFile> {
    try {
      return std::make_unique<TMemIniFile>(SettingsFilePath(), ReadOnly);
    } catch (const EFileError &E) {
      // An unreadable "settings.dat" (a folder of that name) stages nothing.
      TLogsExceptions::LogException(E);
      return nullptr;
    }
  };
  if (const std::unique_ptr<TMemIniFile> peek = open(true);
      !peek || !peek->ValueExists(section, key))
    return;
  // The lock before the file is read for good: an updater at work writes
  // the same file, and a copy read before its write must not be saved over
  // it.
  UpdateStaging::TInstallLock lock(state.SettingsFolder);
  const bool installing = lock.Acquire() == UpdateStaging::TInstallLock::Busy;
  const std::unique_ptr<TMemIniFile> file = open(state.ReadOnlyMode || installing);
  if (!file)
    return;
  TMemIniFile &IniF = *file;
  if (!IniF.ValueExists(section, key))
    return;
  if (installing) {
    // The staged update is being installed right now: nothing of it is
    // touched here. This start's updater waits for the first one and then
    // starts the program with this command line.
    if (TFilesUtils::FileExists(updater) &&
        platform::IsTrustedEntry(updater, platform::TTrustedKind::RegularFile))
      ContinueAsUpdater(updater);
    return;
  }
  // Only an absolute path names a folder: an empty value would become the
  // root folder and a relative one would depend on where the program started.
  const QString value = IniF.ReadString(section, key, QString());
  const QString staging = WithTrailingSlash(value);
  if (!QDir::isAbsolutePath(value) || !TDirectoriesUtils::IsDirectory(staging)) {
    IniF.DeleteKey(section, key);
    return;
  }

  const QString source = staging + name;

  // Everything is checked before anything moves: a staging folder or a
  // program that another account could have written is never run.
  QString refused;
  if (!IsWorkFolderName(staging) ||
      !platform::IsTrustedEntry(staging, platform::TTrustedKind::Directory))
    refused = staging;
  else if (TFilesUtils::FileExists(source) &&
           !platform::IsTrustedEntry(source, platform::TTrustedKind::RegularFile))
    refused = source;
  else if (TFilesUtils::FileExists(updater) &&
           !platform::IsTrustedEntry(updater, platform::TTrustedKind::RegularFile))
    refused = updater;
  if (!refused.isEmpty()) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: \"%1\" is not a trusted update file or folder (a regular "
                       "file or folder of this user or root, not writable by others, in a work "
                       "folder); the staged update is ignored")
            .arg(refused));
    IniF.DeleteKey(section, key);
    return;
  }

  // The updater was checked against the file list when it was downloaded.
  if (TFilesUtils::FileExists(source) && !TFilesUtils::MoveFileByCopy(source, updater))
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: could not move updater executable from ") + source +
        QStringLiteral(" to ") + updater + QStringLiteral("(position 1)"));

  // An update of the updater alone is complete once it has moved: there is
  // nothing for it to install, and the start goes on.
  if (!TFilesUtils::FileExists(updater) ||
      !TFilesUtils::FileExists(staging + DiffVariables::FilesToUpdateFileName)) {
    if (IsDirectoryEmpty(staging))
      QDir().rmdir(staging);
    IniF.DeleteKey(section, key);
    return;
  }
  ContinueAsUpdater(updater);
}

bool TStartUpUtils::CompleteUnfinishedInstallation() {
  const QString program = ProgramFile();
  switch (::CompleteUnfinishedInstallation(QFileInfo(program).absolutePath(), program)) {
  case TUnfinishedInstallation::None:
    return false;
  case TUnfinishedInstallation::StillAtWork:
    Stop();
    return true;
  case TUnfinishedInstallation::Completed:
    break;
  }
  if (platform::RunsFile(program))
    return false;
  SetProcessSuccessor(program, ProgramParameters());
  Stop();
  return true;
}

// ---------------------------------------------------------------------------
// The sequence.

namespace {

// Steps 1 to 3 of the sequence; false when the program must stop.
bool StartUpToDelay(const TProgramStartUpOptions &Options) {
  TStartUpState &state = StartUpState();
  RunContext().ProgramFile = Options.ProgramFile;
  RunContext().AdminSwitch = Options.AdminSwitch;

  // 1. Texts and the system check; a display that was set and not used is
  // named now that the texts are there.
  TStartUpUtils::RunStartUpChecks(Options.EnglishTexts);
  ReportUnusableDisplay();
  if (state.StopFlag)
    return false;

  // 2. The settings folder.
  DecideSettingsFolder(Options);
  if (state.StopFlag)
    return false;
  if (!state.Portable && state.AppDataFolder.isEmpty()) {
    // "/" would be taken for the home folder: refuse and say why.
    const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
    ShowStartUpErrorBox(texts.NoHomeFolder, texts.ErrorCaption);
    Stop();
    return false;
  }

  // An installation of an update that was cut short is completed before
  // anything is read (it writes "settings.dat").
  if (TStartUpUtils::CompleteUnfinishedInstallation())
    return false;

  // 3. The settings.
  if (Options.FullSequence)
    TSettingsCore::LoadSettings();
  else if (Options.LoadSettings)
    Options.LoadSettings();
  return !state.StopFlag;
}

// Steps 5 to 12; false when the program must stop.
bool StartUpAfterDelay(const TProgramStartUpOptions &Options) {
  TStartUpState &state = StartUpState();
  if (state.StopFlag)
    return false;

  // 5. The write test of the settings folder.
  if (Options.Interactive)
    TStartUpUtils::RestartElevatedIfNeeded(DiffVariables::RestartMarker, state.Portable);
  if (state.StopFlag)
    return false;

  if (Options.FullSequence) {
    // 6. The settings folder and "settings.dat".
    if (!state.ReadOnlyMode) {
      QDir().mkpath(state.SettingsFolder);
      if (!state.FirstStart)
        CreateSettingsFileIfMissing();
    }
    // 7. The 64-bit flag.
    state.Is64BitSystem = IsWindows64Bit();
    // 8. Silent mode.
    const TStartUpHooks &hooks = StartUpHooks();
    state.Silent = ProgramOptions.FStartInSilentMode ||
                   (hooks.SilentModeParameters && hooks.SilentModeParameters(JoinedParameters()));
  }

  // 9. The language.
  state.StartUpLanguage =
      Options.Language == TStartUpLanguageSource::System
          ? static_cast<int>(
                LanguageFromCode(TStartUpUtils::GetOSLanguageCode().toUpper(), TLanguageList::EN))
          : TStartUpUtils::GetStartUpLanguage(-1);
  if (!Options.FullSequence)
    return !state.StopFlag;

  // 10. The splash window.
  TStartUpUtils::ShowSplashScreen(true);
  if (state.StopFlag)
    return false;

  // 11. The system log.
  TLogsSystem::WriteSystemLog(QString(Options.Restarting ? GlobalVars::SysLogProgramRestarting
                                                         : GlobalVars::SysLogProgramStarting)
                                  .arg(DiffVariables::ProductTitle));

  // 12. The updater hand-over.
  TStartUpUtils::HandOverToUpdater();
  return !state.StopFlag;
}

} // namespace

void ProgramStartUp(const TProgramStartUpOptions &Options, std::function<void(bool Started)> Then) {
  if (!StartUpToDelay(Options)) {
    Then(false);
    return;
  }
  // 4. The start delay, once per start: the start that an updater
  // continues after installing has waited it before it handed over.
  if (!Options.FullSequence || ContinuesUpdater()) {
    Then(StartUpAfterDelay(Options));
    return;
  }
  TStartUpUtils::DelayProgramStart(
      [Options, Then = std::move(Then)] { Then(StartUpAfterDelay(Options)); });
}

bool ProgramStartUp(const TProgramStartUpOptions &Options) {
  struct TAnswer {
    bool Given = false;
    bool Started = false;
  };
  const auto answer = std::make_shared<TAnswer>();
  ProgramStartUp(Options, [answer](bool Started) { *answer = {true, Started}; });
  if (answer->Given)
    return answer->Started;
  // A start delay that waits on the event loop, which this caller does not
  // go back to: the start stops, so the steps after the delay never run
  // behind its back.
  Q_ASSERT_X(false, "ProgramStartUp", "a start delay needs the form that goes on from the loop");
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("The start delay was asked of a start that cannot wait for it"));
  Stop();
  return false;
}
