// The installed desktop opener, guarded because worker tasks may open files.
#include "shared/desktop_services.h"

#include "shared/hook_record.h"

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
