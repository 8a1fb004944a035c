// Folder choice through QFileDialog; only local folders are accepted.
#include "shared/gui/folder_browser_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

QString TQtFolderBrowserWindow::ChooseFolder(const QString &Title, const QString &InitialFolder,
                                             QObject *Owner, bool NewFolderAllowed) {
  QFileDialog dialog(qobject_cast<QWidget *>(Owner), Title);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  // A read-only view is how the dialogue hides its "new folder" command.
  dialog.setOption(QFileDialog::ReadOnly, !NewFolderAllowed);
  dialog.setDirectory(InitialFolder.isEmpty() ? QDir::homePath() : InitialFolder);
  if (dialog.exec() != QDialog::Accepted)
    return {};
  const QList<QUrl> urls = dialog.selectedUrls();
  if (urls.isEmpty() || !urls.first().isLocalFile())
    return {};
  const QString folder = urls.first().toLocalFile();
  return QFileInfo(folder).isDir() ? folder : QString();
}
