// The mark holds the settings file whose key names the staged update; the
// update itself is carried out again from its staged copies, which stay
// until every rename is done (files already in place count by their
// digest). The lock keeps this from running beside an installer at work.
#include "startup/unfinished_installation.h"

#include "language/text_format.h"
#include "platform/child_process.h"
#include "platform/elevation.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/update_staging.h"
#include "startup/startup_strings.h"
#include "startup/unattended.h"
#include "startup/update_installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A converter that ends at once goes unmentioned; one still at work after
// this long is named while the start waits for it.
constexpr int kConverterQuietMs = 1000;

// The settings converter of the update, as the updater runs it after an
// installation: its end is awaited before the program goes on. The wait
// blocks on the converter's end (the program's event loop does not run
// yet, and no window or socket event is handled inside it), within a limit.
void RunConverter(const QString &Converter) {
  const qint64 pid = platform::SpawnChild(Converter, {}, QString());
  if (pid <= 0) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("Could not start \"%1\"").arg(Converter),
                                       true);
    return;
  }
  int exitCode = 0;
  if (platform::WaitForChildWithin(pid, kConverterQuietMs, exitCode) !=
      platform::TChildState::Running)
    return;
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  ReportUnattendedMessage(QString(),
                          FormatText(texts.ConverterWaiting, {pid, kConverterWaitSeconds}));
  if (platform::WaitForChildWithin(pid, kConverterWaitSeconds * 1000 - kConverterQuietMs,
                                   exitCode) != platform::TChildState::Running)
    return;
  ReportUnattendedMessage(QString(),
                          FormatText(texts.ConverterGivenUp, {pid, kConverterWaitSeconds}));
  platform::ReapChildInBackground(pid);
}

} // namespace

bool WaitForInstallLock(UpdateStaging::TInstallLock &Lock) {
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  const auto waiting = [&] {
    ReportUnattendedMessage(
        QString(), FormatText(texts.InstallationWaiting, {Lock.Path(), kInstallLockWaitSeconds}));
  };
  if (Lock.AcquireWithin(kInstallLockWaitSeconds * 1000, waiting) !=
      UpdateStaging::TInstallLock::Busy)
    return true;
  ReportUnattendedMessage(QString(),
                          FormatText(texts.InstallationGivenUp, {kInstallLockWaitSeconds}));
  return false;
}

TUnfinishedInstallation CompleteUnfinishedInstallation(const QString &ProgramFolder,
                                                       const QString &OwnFile) {
  const QString mark = TUpdateInstaller::MarkFile(ProgramFolder);
  if (!QFileInfo::exists(mark))
    return TUnfinishedInstallation::None;
  // Only a mark of this user's (or root's) that nobody else can write is
  // followed.
  if (!platform::IsTrustedEntry(mark, platform::TTrustedKind::RegularFile)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: \"%1\" is not a trusted file; it is ignored").arg(mark));
    return TUnfinishedInstallation::None;
  }
  QFile file(mark);
  const QString settingsFile =
      file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
  if (!QDir::isAbsolutePath(settingsFile)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: \"%1\" names no settings file; it is removed").arg(mark));
    QFile::remove(mark);
    return TUnfinishedInstallation::None;
  }
  UpdateStaging::TInstallLock lock(QFileInfo(settingsFile).absolutePath());
  if (!WaitForInstallLock(lock))
    return TUnfinishedInstallation::StillAtWork;
  // The installation at work has ended meanwhile.
  if (!QFileInfo::exists(mark))
    return TUnfinishedInstallation::Completed;

  TUpdateInstaller installer(ProgramFolder, settingsFile, false);
  if (!installer.Open()) {
    // Its key is gone: the installation ended after its renames.
    QFile::remove(mark);
    return TUnfinishedInstallation::Completed;
  }
  installer.LoadAndVerify();
  installer.Install();
  installer.Finish();
  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogUpdateCompleted)
                                  .arg(installer.Installed())
                                  .arg(installer.LineCount()));
  const QString converter =
      QDir(ProgramFolder).filePath(DiffVariables::SettingsConverterProgramFileName);
  if (installer.ConverterListed() && QFileInfo(converter).isFile() &&
      QFileInfo(OwnFile).fileName() != DiffVariables::SettingsConverterProgramFileName)
    RunConverter(converter);
  return TUnfinishedInstallation::Completed;
}
