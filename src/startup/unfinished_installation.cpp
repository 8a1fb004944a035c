// The mark holds the settings file whose key names the staged update; the
// update itself is carried out again from its staged copies, which stay
// until every rename is done (files already in place count by their
// digest). The lock keeps this from running beside an installer at work.
#include "startup/unfinished_installation.h"

#include "platform/child_process.h"
#include "platform/elevation.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/update_staging.h"
#include "startup/update_installer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

// The settings converter of the update, as the updater runs it after an
// installation: its end is awaited before the program goes on.
void RunConverter(const QString &Converter) {
  const qint64 pid = platform::SpawnChild(Converter, {}, QString());
  if (pid <= 0) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("Could not start \"%1\"").arg(Converter),
                                       true);
    return;
  }
  QEventLoop loop;
  platform::TChildEndWatch end(pid, [&loop](int) { loop.quit(); });
  loop.exec();
}

} // namespace

bool CompleteUnfinishedInstallation(const QString &ProgramFolder, const QString &OwnFile) {
  const QString mark = TUpdateInstaller::MarkFile(ProgramFolder);
  if (!QFileInfo::exists(mark))
    return false;
  // Only a mark of this user's (or root's) that nobody else can write is
  // followed.
  if (!platform::IsTrustedEntry(mark, platform::TTrustedKind::RegularFile)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: \"%1\" is not a trusted file; it is ignored").arg(mark));
    return false;
  }
  QFile file(mark);
  const QString settingsFile =
      file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
  if (!QDir::isAbsolutePath(settingsFile)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: \"%1\" names no settings file; it is removed").arg(mark));
    QFile::remove(mark);
    return false;
  }
  UpdateStaging::TInstallLock lock(QFileInfo(settingsFile).absolutePath());
  lock.Acquire(true);
  // The installation at work has ended meanwhile.
  if (!QFileInfo::exists(mark))
    return true;

  TUpdateInstaller installer(ProgramFolder, settingsFile, false);
  if (!installer.Open()) {
    // Its key is gone: the installation ended after its renames.
    QFile::remove(mark);
    return true;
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
  return true;
}
