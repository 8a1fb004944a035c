// The folder browser of the profile editor and the quick-copy window. The
// core only knows this small window interface; the programs install the Qt
// form (src/shared/gui/folder_browser_dialog.h) at start-up, and tests can
// install their own.
#pragma once

#include <QString>

class QObject;

class TFolderBrowserWindow {
public:
  virtual ~TFolderBrowserWindow() = default;
  // Shows the browser (opened at InitialFolder, or at the default place when
  // it is empty); the chosen local folder, or the empty text when the user
  // cancels or picks something that is no local folder.
  virtual QString ChooseFolder(const QString &Title, const QString &InitialFolder, QObject *Owner,
                               bool NewFolderAllowed) = 0;
};

// Installs the window used by BrowseForFolder (not owned; null removes it).
void SetFolderBrowserWindow(TFolderBrowserWindow *Window);
TFolderBrowserWindow *FolderBrowserWindow();

// The chosen folder with a trailing "/", or the empty text (cancelled, not a
// folder, or no browser installed).
QString BrowseForFolder(const QString &Title, const QString &InitialFolder, QObject *Owner,
                        bool NewFolderAllowed);
