// Forwards to the installed browser window and normalises its answer.
#include "shared/folder_browser.h"
#include "shared/hook_record.h"
#include "shared/paths_utils.h"

#include <atomic>

namespace {
// Atomic, so the window can be installed and read from different threads without a lock.
std::atomic<TFolderBrowserWindow *> gWindow{nullptr};
}

void SetFolderBrowserWindow(TFolderBrowserWindow *Window) {
  gWindow = Window;
}

TFolderBrowserWindow *FolderBrowserWindow() {
  return gWindow;
}
KV_REGISTER_HOOK_SLOT(FolderBrowserWindow, gWindow.load())

QString BrowseForFolder(const QString &Title, const QString &InitialFolder, QObject *Owner,
                        bool NewFolderAllowed) {
  // Loaded once into a local: the null test and the call then use the same pointer even if
  // SetFolderBrowserWindow runs in between.
  TFolderBrowserWindow *window = gWindow;
  if (!window)
    return {};
  return WithTrailingSlash(window->ChooseFolder(Title, InitialFolder, Owner, NewFolderAllowed));
}
