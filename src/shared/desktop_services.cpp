// The installed desktop opener, guarded because worker tasks may open files.
#include "shared/desktop_services.h"

#include "platform/child_process.h"
#include "platform/last_error.h"
#include "shared/hook_record.h"
#include "shared/logs.h"

#include <QStandardPaths>

#include <mutex>

namespace {
std::mutex gOpenerMutex;
TDesktopUrlOpener gOpener;
} // namespace

void SetDesktopUrlOpener(TDesktopUrlOpener Opener) {
  std::lock_guard<std::mutex> lock(gOpenerMutex);
  gOpener = std::move(Opener);
}

TDesktopUrlOpener DesktopUrlOpener() {
  std::lock_guard<std::mutex> lock(gOpenerMutex);
  return gOpener;
}

bool DesktopUrlOpenerInstalled() {
  std::lock_guard<std::mutex> lock(gOpenerMutex);
  return bool(gOpener);
}
KV_REGISTER_HOOK_SLOT(DesktopUrlOpener, DesktopUrlOpenerInstalled())

bool OpenUrlOnDesktop(const QUrl &Url) {
  const TDesktopUrlOpener opener = DesktopUrlOpener();
  return opener ? opener(Url) : false;
}

bool OpenWithDesktopLauncher(const QUrl &Url) {
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // A local file goes as its path, which every launcher takes; never as a
  // word the launcher could read as one of its options.
  const QString path = Url.isLocalFile() ? Url.toLocalFile() : QString();
  const QString target =
      path.startsWith(QLatin1Char('/')) ? path : QString::fromUtf8(Url.toEncoded());
  if (launcher.isEmpty()) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not open \"%1\": the desktop's launcher xdg-open is not installed")
            .arg(target));
    return false;
  }
  if (platform::SpawnDetached(launcher, {target}, QString()))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not open \"%1\": xdg-open could not be started (%2)")
          .arg(target, platform::SystemErrorText(platform::LastError())));
  return false;
}
