// The update run. A download lands in a temporary file beside its target
// and gets its name only after its size and MD5 matched the file list, so
// the staging folder never holds a file that failed its check; a run in
// which any chosen file fails keeps nothing of what it staged, because half
// an update would mix program versions. The updater program is staged like
// every other file (the next start moves it into place) and never listed.
#include "update/update_thread.h"

#include "platform/atomic_file.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/date_time_utils.h"
#include "shared/date_time_value.h"
#include "shared/diff_variables.h"
#include "shared/http_object.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/update_staging.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/temp_work_folder.h"
#include "update/update_versions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCloseWaitRounds = 80;
constexpr int kCloseWaitStepMs = 25;

bool IsUpdaterProgram(const QString &LocalName) {
  return LocalName == QLatin1String(DiffVariables::UpdaterProgramFileName);
}

// The running programs a download would leave stale behind the updater.
bool MustCloseBeforeDownload(const QString &LocalName) {
  for (const QLatin1StringView name :
       {DiffVariables::UpdaterProgramFileName, DiffVariables::CommandClientProgramFileName,
        DiffVariables::HelpProgramFileName})
    if (LocalName.compare(name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The mode a staged file gets: that of the file it will replace (never
// writable by others), else executable for a program, else plain.
mode_t StagedMode(const QString &Installed, const QByteArray &Head) {
  struct stat st {};
  if (::stat(StringToRawName(Installed).constData(), &st) == 0 && S_ISREG(st.st_mode))
    return st.st_mode & 0755;
  const bool program = Head.startsWith("#!") || Head.startsWith("\x7f"
                                                                "ELF");
  return program ? 0755 : 0644;
}

// Refused: the service sent something other than the file list promised,
// so the update cannot be trusted. Failed: the transfer or the local copy
// did not work out.
enum class TStageResult { Staged, Refused, Failed, Cancelled };

void LogRefusedDownload(const TUpdateFileEntry &Entry, const QString &Reason) {
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Update error: the download of \"%1\" (\"%2\") was refused: %3; nothing of "
                     "this update is kept")
          .arg(Entry.LocalName, Entry.RemoteName, Reason));
}

// Downloads Url to Target through a temporary file in Target's folder: the
// body is cut off beyond the listed size, and only a body of exactly that
// size with exactly that (lower-case hexadecimal) MD5 gets Target's name.
TStageResult DownloadVerified(THTTPObject &HTTP, const QString &Url, const QString &Target,
                              const TUpdateFileEntry &Entry, const QString &Installed,
                              const std::atomic<bool> &Stop) {
  QTemporaryFile file(QFileInfo(Target).absolutePath() + QStringLiteral("/.kvdownload-XXXXXX"));
  if (!file.open()) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: could not create a file beside \"%1\"").arg(Target), true);
    return TStageResult::Failed;
  }
  QCryptographicHash md5(QCryptographicHash::Md5);
  QByteArray head;
  qint64 written = 0;
  // The limit is kept here rather than by the transfer, so a body that runs
  // past the listed size is known as such (the transfer would only fail).
  bool tooLong = false;
  HTTP.SetAbortFlag(&Stop);
  const bool complete = HTTP.Download(
      Url,
      [&](const char *Data, qint64 Size) {
        if (written + Size > Entry.Size) {
          tooLong = true;
          return false;
        }
        if (head.size() < 4)
          head.append(Data, static_cast<qsizetype>(std::min<qint64>(Size, 4 - head.size())));
        md5.addData(QByteArrayView(Data, static_cast<qsizetype>(Size)));
        written += Size;
        return file.write(Data, Size) == Size;
      },
      0);
  if (Stop.load())
    return TStageResult::Cancelled;
  const QString digest = QString::fromLatin1(md5.result().toHex());
  if (tooLong) {
    LogRefusedDownload(
        Entry, QStringLiteral("the service sent more than the listed %1 bytes").arg(Entry.Size));
    return TStageResult::Refused;
  }
  if (!complete) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: the download of \"%1\" (\"%2\") failed after %3 of %4 "
                       "bytes (status %5); nothing of this update is kept")
            .arg(Entry.LocalName, Entry.RemoteName)
            .arg(written)
            .arg(Entry.Size)
            .arg(HTTP.Response.StatusCode));
    return TStageResult::Failed;
  }
  if (written != Entry.Size) {
    LogRefusedDownload(
        Entry,
        QStringLiteral("the service sent %1 of the listed %2 bytes").arg(written).arg(Entry.Size));
    return TStageResult::Refused;
  }
  if (digest != Entry.Md5) {
    LogRefusedDownload(
        Entry, QStringLiteral("its MD5 is %1, the file list says %2").arg(digest, Entry.Md5));
    return TStageResult::Refused;
  }
  const int fd = file.handle();
  bool ok = file.flush() && ::fsync(fd) == 0 && ::fchmod(fd, StagedMode(Installed, head)) == 0;
  if (ok && Entry.ModifiedTime > 0) {
    // The listed time is read as a local wall-clock time, as the service writes it.
    const QDateTime when =
        DateTimeValue::ToQDateTime(TDateTimeUtils::UnixSecondsToDateTime(Entry.ModifiedTime));
    if (when.isValid()) {
      const time_t seconds = static_cast<time_t>((when.toMSecsSinceEpoch() + 500) / 1000);
      const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
      ::futimens(fd, times);
    }
  }
  ok = ok && ::rename(StringToRawName(file.fileName()).constData(),
                      StringToRawName(Target).constData()) == 0;
  if (!ok) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: could not stage \"%1\"").arg(Target), true);
    return TStageResult::Failed;
  }
  file.setAutoRemove(false);
  return TStageResult::Staged;
}

} // namespace

// ---------------------------------------------------------------------------
// Settings and shared state.

TUpdateRunSettings TUpdateRunSettings::FromOptions() {
  TUpdateRunSettings settings;
  settings.Service = TUpdateServiceSettings::FromOptions();
  settings.SilentUpdate = UpdateOptions.FSilentUpdateEnabled;
  settings.ProgramFolderWritable =
      ::access(StringToRawName(settings.Service.ProgramFolder).constData(), W_OK) == 0;
  settings.ProgramFolderPackaged =
      !settings.ProgramFolderWritable && IsPackageManagedFolder(settings.Service.ProgramFolder);
  return settings;
}

QString TUpdateVars::UpdateDownloadPath() const {
  const std::lock_guard<std::mutex> lock(FMutex);
  return FUpdateDownloadPath;
}

void TUpdateVars::SetUpdateDownloadPath(const QString &Path) {
  const std::lock_guard<std::mutex> lock(FMutex);
  FUpdateDownloadPath = Path;
}

bool TUpdateVars::StartUpdateThread(TUpdateRunView &View, const TUpdateRunSettings &Settings) {
  if (FThread)
    return false;
  FThread = std::make_unique<TUpdateThread>(View, Settings);
  if (FThread->Start())
    return true;
  FThread.reset();
  return false;
}

void TUpdateVars::stopUpdateThread() {
  if (!FThread)
    return;
  FThread->Terminate();
  // A close that comes while the run's own call is open beneath it (its
  // selection window or a question) cannot wait for the run: the run ends
  // once that call returns, and is freed by the next stop or free.
  if (FThread->MainThreadInSynchronize())
    return;
  FThread->WaitFor();
  FThread.reset();
}

void TUpdateVars::FreeUpdateThread() {
  if (FThread && FThread->Finished())
    stopUpdateThread();
}

TUpdateVars &UpdateVars() {
  static TUpdateVars vars;
  return vars;
}

// ---------------------------------------------------------------------------
// The settings keys of a staged update.

bool RecordUpdateFilesPath(const QString &Folder) {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath());
    WriteSettingString(IniF, TIniSections::update, TIniProgramSettings::updatefilespath, Folder);
    return IniF.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

bool DeleteUpdateFilesPath() {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath());
    IniF.DeleteKey(IniSectionName(TIniSections::update),
                   ProgramSettingKey(TIniProgramSettings::updatefilespath));
    return IniF.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

QString TakeUpdateRefusal(QString *Cause) {
  try {
    const bool readOnly = StartUpState().ReadOnlyMode;
    TMemIniFile IniF(SettingsFilePath(), readOnly);
    const QString section = IniSectionName(TIniSections::update);
    if (!IniF.ValueExists(section, UpdateStaging::RefusalKey))
      return QString();
    const QString refusal = IniF.ReadString(section, UpdateStaging::RefusalKey, QString());
    if (Cause)
      *Cause = IniF.ReadString(section, UpdateStaging::RefusalCauseKey, QString());
    if (!readOnly) {
      IniF.DeleteKey(section, UpdateStaging::RefusalKey);
      IniF.DeleteKey(section, UpdateStaging::RefusalCauseKey);
      IniF.UpdateFile();
    }
    return refusal;
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  return QString();
}

bool IsPackageManagedFolder(const QString &Folder) {
  const QString canonical = QFileInfo(Folder).canonicalFilePath();
  struct stat st {};
  return canonical.startsWith(QLatin1String("/usr/")) &&
         ::stat(StringToRawName(canonical).constData(), &st) == 0 && st.st_uid == 0;
}

KV_DEFINE_HOOK_RECORD(TUpdateInstallHooks, UpdateInstallHooks)

bool InstallUpdates() {
  const TUpdateInstallHooks &hooks = UpdateInstallHooks();
  const QString updater = DiffVariables::UpdaterProgramFileName;
  const QString staging = UpdateVars().UpdateDownloadPath();
  if (!QFileInfo(StartUpState().ProgramFolder + updater).isFile() &&
      (staging.isEmpty() || !QFileInfo(staging + updater).isFile())) {
    if (hooks.ShowMessage)
      hooks.ShowMessage(TUpdateMessage::UpdaterNotFound);
    return false;
  }
  if (!StartUpState().ReadOnlyMode) {
    try {
      TMemIniFile IniF(SettingsFilePath());
      IniF.DeleteKey(IniSectionName(TIniSections::settings),
                     ProgramSettingKey(TIniProgramSettings::correctshutdown));
      IniF.UpdateFile();
    } catch (const std::exception &E) {
      TLogsExceptions::LogException(E);
    }
  }
  if (hooks.RestartProgram)
    hooks.RestartProgram();
  return true;
}

// ---------------------------------------------------------------------------
// The run.

TUpdateThread::TUpdateThread(TUpdateRunView &View, TUpdateRunSettings Settings)
    : FView(View), FSettings(std::move(Settings)),
      FStop(std::make_shared<std::atomic<bool>>(false)), FClient(FSettings.Service, FStop.get()) {}

TUpdateThread::~TUpdateThread() {
  Terminate();
  WaitFor();
}

void TUpdateThread::TerminatedSet() {
  FStop->store(true);
  FWake.Set();
}

bool TUpdateThread::Stopped() const {
  return FStop->load() || ProgramExiting.load();
}

void TUpdateThread::Pause(int Milliseconds) {
  FWake.WaitFor(static_cast<quint32>(Milliseconds));
}

bool TUpdateThread::Sync(const std::function<void()> &Method) {
  // The stop drops a call the main thread has not begun; one it begins as
  // the stop comes must then do nothing (no dialogue opens during a close).
  const std::shared_ptr<std::atomic<bool>> stop = FStop;
  return Synchronize([stop, &Method] {
    if (!stop->load())
      Method();
  });
}

void TUpdateThread::CloseRunningProgram(const QString &ExeName) {
  const QString folder = FSettings.Service.ProgramFolder;
  int signal = SIGTERM;
  while (!Stopped()) {
    for (int round = 0; round < kCloseWaitRounds; ++round) {
      if (!IsProgramRunningIn(folder, ExeName) || Stopped())
        return;
      Pause(kCloseWaitStepMs);
    }
    SignalProgramProcesses(folder, ExeName, signal);
    signal = SIGKILL;
  }
}

void TUpdateThread::Execute() {
  try {
    Run();
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("THREAD EXCEPTION [update thread]: %1").arg(QString::fromUtf8(E.what())),
        true);
  }
  TUpdateVars &vars = UpdateVars();
  vars.bUpdating = false;
  vars.bUpdateThreadFinished = true;
}

void TUpdateThread::Run() {
  TUpdateVars &vars = UpdateVars();
  vars.bUpdateThreadFinished = false;
  vars.bUpdating = true;
  vars.iUpdateCnt = 0;
  FCancelled = false;
  FCheckFailed = false;
  FRefused = false;
  const TDateTime started = Clock::Now();
  const QString programVersion = FSettings.Service.ProgramVersion;

  Sync([this] { FView.ShowLookingForUpdates(); });
  Sync([this] { FView.StopUpdateChecker(); });

  THTTPObject http;
  const auto finish = [this](bool Visible, TUpdateCheckResponse Response) {
    Sync([this, Visible, Response] { FView.SetFinish(Visible, Response); });
  };

  QString release;
  // The checks before anything is offered; false: the run goes to its end.
  const auto prepare = [&]() -> bool {
    if (const TUpdateCheckResponse open = FClient.CheckServiceOpen(&http); open != updNone) {
      finish(false, open);
      return false;
    }
    if (FClient.GetCachedServerAnswer(&http).trimmed().isEmpty()) {
      finish(true, updServerNotAvailable);
      return false;
    }
    FClient.Send(http, FClient.GetReleaseFileExistsURL());
    if (http.Response.Content.trimmed() != QLatin1String("0")) {
      finish(true, updServerNotAvailable);
      return false;
    }
    if (Stopped())
      return false;
    FClient.Send(http, FClient.GetReleaseFileContentURL());
    release = http.Response.Content.trimmed();
    if (!IsUpdateVersion(release) || !IsUpdateVersion(programVersion)) {
      finish(true, updServerNotAvailable);
      FCancelled = true;
      return false;
    }
    if (CompareUpdateVersions(release, programVersion) != 0) {
      FClient.Send(http, FClient.GetReinstallNeededURL());
      const QStringList fields = http.Response.Content.trimmed().toLower().split(QLatin1Char(','));
      if (fields.first() == QLatin1String("true")) {
        FCancelled = true;
        const bool quiet =
            fields.size() == 2 &&
            (!IsUpdateVersion(fields[1]) || CompareUpdateVersions(fields[1], programVersion) == 0);
        if (!quiet)
          Sync([this] { FView.ShowMessage(TUpdateMessage::ReinstallNeeded); });
        return false;
      }
    }
    return !Stopped();
  };

  bool kindChosen = false;
  TUpdateConfirmation confirmation;
  // Offer, choose, download; false when nothing was chosen.
  const auto offerAndDownload = [&]() {
    QStringList listed;
    bool listRefused = false;
    switch (FClient.GetUpdateFileList(listed, &listRefused)) {
    case updIsUpToDate:
      Sync([this] { FView.ShowIsCurrent(); });
      return;
    case updUpdatesClosed:
      // The service closed between the two open-checks: the window leaves
      // its waiting state with the closed display.
      finish(false, updUpdatesClosed);
      return;
    case updUpdateAvailable:
      break;
    default:
      if (listRefused)
        FRefused = true;
      else
        finish(true, updServerNotAvailable);
      return;
    }
    TUpdateOffer offer;
    QStringList offered;
    for (const QString &line : listed) {
      if (Stopped())
        return;
      TUpdateFileEntry entry;
      if (!entry.FromLine(line))
        continue;
      if (entry.Kind == QLatin1String("0"))
        offer.ProgramUpdateSize += entry.Size;
      else if (entry.Kind == QLatin1String("1"))
        offer.AdditionalUpdateSize += entry.Size;
      const QFileInfo local(FSettings.Service.ProgramFolder + entry.LocalName);
      const qint64 localSize = local.isFile() ? local.size() : 0;
      Sync([this, entry, localSize] { FView.AddDetailsRow(entry, localSize); });
      offered.append(line);
    }
    if (Stopped())
      return;
    if (offered.isEmpty()) {
      Sync([this] { FView.ShowIsCurrent(); });
      return;
    }
    Sync([this, offer] {
      FView.PrepareDetails(offer.ProgramUpdateSize, offer.AdditionalUpdateSize);
    });

    offer.ReleaseVersion = release;
    offer.ProgramVersion = programVersion;
    offer.ReleaseOlder = CompareUpdateVersions(offer.ReleaseVersion, programVersion) < 0;
    offer.Silent = FSettings.SilentUpdate;
    offer.DownloadAllowed = FSettings.ProgramFolderWritable;
    offer.PackageManaged = FSettings.ProgramFolderPackaged;
    // A silent run has no window to say it in: the user hears it at once.
    if (offer.Silent && !offer.DownloadAllowed) {
      const TUpdateMessage why = offer.PackageManaged ? TUpdateMessage::UpdatedByPackageManager
                                                      : TUpdateMessage::ProgramFolderNotWritable;
      Sync([this, why] { FView.ShowMessage(why); });
      finish(true, updNone);
      return;
    }
    Sync([this, offer, &confirmation] { confirmation = FView.ConfirmUpdates(offer); });
    if (!confirmation.Confirmed || !offer.DownloadAllowed) {
      if (UpdateVars().bUpdating)
        finish(true, updNone);
      return;
    }
    if (!confirmation.ProgramUpdates && !confirmation.AdditionalUpdates) {
      finish(true, updNone);
      return;
    }
    kindChosen = true;
    FClient.Send(http, FClient.GetIncrementDownloadURL(QStringLiteral("update_count")));

    QStringList chosen;
    for (const QString &line : offered) {
      TUpdateFileEntry entry;
      if (line.split(QLatin1Char(',')).size() != 8 || !entry.FromLine(line))
        continue;
      if ((entry.Kind == QLatin1String("0") && confirmation.ProgramUpdates) ||
          (entry.Kind == QLatin1String("1") && confirmation.AdditionalUpdates))
        chosen.append(line);
    }
    DownloadChosen(chosen);
  };

  try {
    if (prepare()) {
      try {
        offerAndDownload();
      } catch (const std::exception &E) {
        TLogsExceptions::LogException(E);
        finish(true, vars.bInstallUpdates ? updNone : updServerNotAvailable);
      }
      FinishDownloads(kindChosen);
      if (FRefused)
        Sync([this] { FView.ShowUpdateDiscarded(); });
      else if (FCheckFailed)
        finish(true, updServerNotAvailable);

      const bool downloaded = vars.iUpdateCnt > 0;
      if (!Stopped()) {
        const bool silent = FSettings.SilentUpdate;
        const bool switchToSilent = confirmation.SwitchToSilent;
        Sync([this, started, downloaded, silent, switchToSilent] {
          UpdateOptions.FUpdateLastCheck = started;
          if (!downloaded)
            FView.ShowLastCheckAndInstallation();
          else if (!silent)
            UpdateOptions.FSilentUpdateEnabled = switchToSilent;
        });
      }
      if (downloaded && !vars.bInstallUpdates)
        finish(true, updNone);
      if (downloaded && !Stopped() && vars.bInstallUpdates) {
        const QString updater = DiffVariables::UpdaterProgramFileName;
        if (!QFileInfo(FSettings.Service.ProgramFolder + updater).isFile() &&
            !QFileInfo(FStaging + updater).isFile())
          Sync([this] { FView.ShowMessage(TUpdateMessage::UpdaterNotFound); });
      }
    }
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
    finish(false, vars.bInstallUpdates ? updNone : updServerNotAvailable);
  }

  if (vars.iUpdateCnt > 0 || !Stopped()) {
    Sync([this] { FView.ShowLastCheckAndInstallation(); });
    if (FCancelled)
      finish(true, updNone);
  }
  if (!ProgramExiting.load())
    Sync([this] { FView.RunFinished(); });
}

bool TUpdateThread::DownloadChosen(const QStringList &Chosen) {
  THTTPObject http;
  TUpdateVars &vars = UpdateVars();
  for (qsizetype i = Chosen.size() - 1; i >= 0; --i) {
    if (Stopped())
      return true;
    TUpdateFileEntry entry;
    if (Chosen[i].split(QLatin1Char(',')).size() != 8 || !entry.FromLine(Chosen[i]))
      return true;
    Sync([this] { FView.ShowDownloading(); });

    FClient.Send(http, FClient.GetCheckFileAvailableURL(entry.RemoteName));
    if (http.Response.Content.trimmed() != QLatin1String("0"))
      continue;

    if (FStaging.isEmpty()) {
      QString staging;
      Sync([&staging] {
        staging = CreateTempWorkDirectory();
        if (staging.isEmpty())
          return;
        UpdateOptions.FUpdateFilePath = staging;
        RecordUpdateFilesPath(staging);
      });
      if (staging.isEmpty()) {
        if (!Stopped())
          FCheckFailed = true;
        return false;
      }
      FStaging = staging;
      vars.SetUpdateDownloadPath(staging);
    }

    const QString name = UpdateStaging::SafeRelativeName(entry.LocalName);
    if (name.isEmpty() || !UpdateStaging::ResolvesInside(FStaging, name)) {
      LogRefusedDownload(entry, QStringLiteral("the listed name lies outside the program folder"));
      FRefused = true;
      return false;
    }
    const QString target = FStaging + name;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);

    if (MustCloseBeforeDownload(name))
      CloseRunningProgram(name);

    const TStageResult result =
        DownloadVerified(http, FClient.GetDownloadFileURL(entry.RemoteName), target, entry,
                         FSettings.Service.ProgramFolder + name, *FStop);
    if (result == TStageResult::Cancelled) {
      FCancelled = true;
      return true;
    }
    if (result == TStageResult::Refused) {
      FRefused = true;
      return false;
    }
    if (result == TStageResult::Failed) {
      FCheckFailed = true;
      return false;
    }
    if (!IsUpdaterProgram(name))
      FFilesToUpdate.append(name + QLatin1Char(',') + UpdateStaging::CheckDigest(target));
    ++vars.iUpdateCnt;
    Sync([this] { FView.ClearStatus(); });
  }
  return true;
}

void TUpdateThread::FinishDownloads(bool KindChosen) {
  TUpdateVars &vars = UpdateVars();
  if (FCheckFailed || FRefused || Stopped()) {
    // Nothing of a failed or cancelled run stays staged, also when it was
    // stopped during its first download. A failed run also takes back the
    // key it wrote, so nothing points at the folder that is gone; a
    // cancelled one (a close) leaves that to the next start.
    if (!FStaging.isEmpty()) {
      RemoveTempWorkDirectory(FStaging);
      Sync([] {
        UpdateOptions.FUpdateFilePath.clear();
        DeleteUpdateFilesPath();
      });
    }
    FFilesToUpdate.clear();
    vars.iUpdateCnt = 0;
    vars.SetUpdateDownloadPath(QString());
    vars.bUpdateThreadFinished = true;
    return;
  }
  if (!KindChosen) {
    if (vars.iUpdateCnt == 0)
      vars.bUpdateThreadFinished = true;
    return;
  }
  if (!FFilesToUpdate.isEmpty()) {
    const QString list = FStaging + DiffVariables::FilesToUpdateFileName;
    if (!platform::AtomicWriteFile(list, UpdateStaging::ListText(FFilesToUpdate)))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Update error: could not write \"%1\"").arg(list), true);
  }
  // Staged is not installed: only the updater, once it has moved verified
  // files into place, records an installation.
  Sync([this] { FView.ShowInstallState(true); });
}
