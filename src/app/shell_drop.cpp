// The drop routing. "The dropped text" is the paths joined by line breaks
// and trimmed: two folders dropped on an edit are no folder, and nothing
// changes.
#include "app/shell_drop.h"

#include "shared/hook_record.h"

#include <QFileInfo>

namespace {

QString DroppedText(const QStringList &Files) {
  return Files.join(QLatin1Char('\n')).trimmed();
}

} // namespace

// The path may also be a link: QFileInfo follows it, so a link to a folder counts as a folder.
bool IsExistingFolder(const QString &Path) {
  return !Path.isEmpty() && QFileInfo(Path).isDir();
}

// Returned by reference so that the window can put itself into the one shared slot; callers test
// it for null first.
IQuickCopyDropTarget *&QuickCopyDropTarget() {
  static IQuickCopyDropTarget *target = nullptr;
  return target;
}
KV_REGISTER_HOOK_SLOT(QuickCopyDropTarget, QuickCopyDropTarget())

TDropAction DropFilesOnProfileList(const QStringList &Files, const TIsFolder &IsFolder) {
  // The limit of two is kept here alone: HandleShellDrop would open quick copy for three folders
  // with the first two and lose the third.
  if (Files.isEmpty() || Files.size() > 2)
    return {};
  return HandleShellDrop(TDropForm::MainWindow, TDropControl::ProfileTree, Files, IsFolder);
}

TDropAction HandleShellDrop(TDropForm Form, TDropControl Control, const QStringList &Files,
                            const TIsFolder &IsFolder) {
  // Kind starts as None, so a branch that matches nothing returns an action that changes nothing.
  TDropAction action;
  if (Files.isEmpty())
    return action;
  const QString text = DroppedText(Files);
  switch (Form) {
  case TDropForm::ProfileWizard:
    if (Control == TDropControl::Edit && IsFolder(text)) {
      action.Kind = TDropAction::SetEditFolder;
      action.Text = text;
    } else if (Control == TDropControl::Memo) {
      // The memo gets the paths as they came, neither joined nor tested, so files are welcome too.
      action.Kind = TDropAction::SetMemoLines;
      action.Lines = Files;
    }
    break;
  case TDropForm::ProfilesImport:
    if (Control == TDropControl::StaticText && !IsFolder(text)) {
      action.Kind = TDropAction::SetImportFile;
      action.Text = text;
    }
    break;
  case TDropForm::QuickCopy:
    if (Control == TDropControl::Edit && IsFolder(text)) {
      action.Kind = TDropAction::SetEditFolder;
      action.Text = text;
    }
    break;
  case TDropForm::MainWindow:
    if (Control != TDropControl::ProfileTree)
      break;
    // Each path is tested by itself, as two joined ones would name no folder; a folder dropped
    // together with a file opens nothing.
    for (const QString &file : Files)
      if (!IsFolder(file))
        return action;
    action.Kind = TDropAction::OpenQuickCopy;
    action.Source = Files.value(0);
    action.Destination = Files.size() > 1 ? Files.value(1) : QString();
    break;
  case TDropForm::Other:
    break;
  }
  return action;
}
