// Files and folders dropped from the desktop: one routing rule for every
// window that takes them. One or two folders dropped on the profile list
// open quick copy with them as source (and destination); a wizard's edit
// takes one folder, its memo every path, the import window's file field one
// file. The rule decides on the window, the control and the paths; the
// windows carry out its answer, so each is tested without the other.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

enum class TDropForm { MainWindow, ProfileWizard, ProfilesImport, QuickCopy, Other };
enum class TDropControl { ProfileTree, Edit, Memo, StaticText, Other };

struct TDropAction {
  enum TKind { None, SetEditFolder, SetMemoLines, SetImportFile, OpenQuickCopy };
  TKind Kind = None;
  // The folder or file for an edit or the import field.
  QString Text;
  // The memo's lines.
  QStringList Lines;
  // Quick copy's source and destination (empty for one folder).
  QString Source;
  QString Destination;
};

// Folder: whether a path is an existing directory (tests may pass their own).
using TIsFolder = std::function<bool(const QString &Path)>;
bool IsExistingFolder(const QString &Path);

// The drop on the profile list: only one or two names are routed.
TDropAction DropFilesOnProfileList(const QStringList &Files,
                                   const TIsFolder &IsFolder = IsExistingFolder);
// The routing of any drop.
TDropAction HandleShellDrop(TDropForm Form, TDropControl Control, const QStringList &Files,
                            const TIsFolder &IsFolder = IsExistingFolder);

// The quick-copy window as the main window's drop sees it; the window
// installs itself when it exists (none: a drop for it does nothing).
class IQuickCopyDropTarget {
public:
  virtual ~IQuickCopyDropTarget() = default;
  // Created when needed, its edits filled, shown without being modal.
  virtual void ShowWithFolders(const QString &Source, const QString &Destination) = 0;
};
IQuickCopyDropTarget *&QuickCopyDropTarget();
