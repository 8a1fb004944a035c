#include "shared/logs.h"

#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/startup_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <mutex>

namespace {

std::mutex gSystemMutex;
std::mutex gExceptionMutex;
std::mutex gDebugMutex;
std::atomic<bool> gDebugEnabled{false};

QString Stamp() {
  return DateTimeValue::ToQDateTime(Clock::Now()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Appends one entry; a line break goes in front of it when the file exists,
// so a file never ends with a line break.
bool AppendEntry(const QString &path, const QString &entry) {
  QFile file(path);
  const bool exists = file.exists();
  if (!exists)
    QDir().mkpath(QFileInfo(path).absolutePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    return false;
  QByteArray bytes;
  if (exists)
    bytes = "\r\n";
  bytes += entry.toUtf8();
  return file.write(bytes) == bytes.size();
}

QString SystemFolder() { return StartUpState().SettingsFolder + "logs/system/"; }

} // namespace

void TLogsSystem::WriteSystemLog(const QString &Text, bool BlankLineBefore) {
  if (StartUpState().ReadOnlyMode || StartUpState().SettingsFolder.isEmpty())
    return;
  std::lock_guard<std::mutex> lock(gSystemMutex);
  const QString entry = (BlankLineBefore ? QStringLiteral("\r\n") : QString()) + Stamp() +
                        QStringLiteral("   |   ") + Text;
  if (!AppendEntry(SystemFolder() + "system.log", entry))
    TLogsExceptions::WriteExceptionLog(QStringLiteral("Could not write system.log"), true);
}

void TLogsExceptions::WriteExceptionLog(const QString &Text, bool AddLastError) {
  if (StartUpState().ReadOnlyMode || StartUpState().SettingsFolder.isEmpty() ||
      Text.trimmed().isEmpty())
    return;
  QString line = Text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\n', ' ').replace('\r', ' ');
  if (AddLastError && platform::LastError() != 0) {
    const int code = platform::LastError();
    line += QStringLiteral(" (last error: #%1: %2.)").arg(code).arg(platform::SystemErrorText(code));
    platform::SetLastError(0);
  }
  std::lock_guard<std::mutex> lock(gExceptionMutex);
  AppendEntry(SystemFolder() + "exceptions.log", Stamp() + QStringLiteral("   |   ") + line);
}

void TLogsExceptions::LogException(const std::exception &E) {
  WriteExceptionLog(QString::fromUtf8(E.what()), true);
}

void TLogsDebug::WriteDebugLog(const QString &Text, bool /*StartStopwatch*/) {
  if (!gDebugEnabled || StartUpState().ReadOnlyMode || StartUpState().SettingsFolder.isEmpty())
    return;
  std::lock_guard<std::mutex> lock(gDebugMutex);
  AppendEntry(StartUpState().SettingsFolder + "debug.log",
              Stamp() + QStringLiteral("   |   ") + Text);
}

void TLogsDebug::StopDebugStopwatch() {}

void TLogsDebug::SetEnabled(bool Enabled) { gDebugEnabled = Enabled; }

bool TLogsDebug::Enabled() { return gDebugEnabled; }
