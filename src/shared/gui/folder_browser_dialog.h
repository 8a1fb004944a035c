// The Qt form of the folder browser: a modal QFileDialog object in folder
// mode (an object rather than the static call, so that tests and callers can
// reach the open dialogue through QApplication::activeModalWidget()).
#pragma once

#include "shared/folder_browser.h"

class TQtFolderBrowserWindow : public TFolderBrowserWindow {
public:
  QString ChooseFolder(const QString &Title, const QString &InitialFolder, QObject *Owner,
                       bool NewFolderAllowed) override;
};
