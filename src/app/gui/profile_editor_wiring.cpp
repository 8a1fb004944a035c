// The editor's wiring in the main program (see the header).
#include "app/gui/profile_editor_wiring.h"

#include "app/gui/main_window.h"
#include "editor/profile_editor.h"
#include "editor/profile_editor_hooks.h"
#include "engine/gen_functions.h"
#include "engine/run_session.h"
#include "shared/gui/folder_browser_dialog.h"
#include "store/profile_data.h"
#include "store/profile_save_settings.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTreeView>

namespace {

// The watches follow what the editor saved.
class TMainWindowSaveHost : public IProfileSaveHost {
public:
  explicit TMainWindowSaveHost(TKovraMainForm &Window) : FWindow(Window) {}
  bool IsProfileWatchPaused(const QString &Name) override { return FWindow.WatchPaused(Name) == 1; }
  void ResetForceCounter(const QString &Name) override {
    FWindow.Watches().profileResetForceCounter(Name);
  }
  void StartDirectoryWatch(const QString &Name) override {
    FWindow.Watches().profileStartDirectoryWatch(Name);
  }
  void StopDirectoryWatch(const QString &Name) override {
    FWindow.Watches().profileStopDirectoryWatch(Name);
  }
  void RenameProfileWatch(const QString &OldName, const QString &NewName) override {
    FWindow.Watches().ProfileWatchRename(OldName, NewName);
  }
  void PauseProfileWatch(const QString &Name) override {
    FWindow.Watches().profilePauseResumeProfileWatch(false, Name, true, false);
  }
  void AddProfileWatch(TProfileData *Profile) override {
    FWindow.Watches().StartProfileWatch(false, Profile);
  }
  QString GetUniqueProfileName(const QString &Name) override {
    return TGenFunctions::GetUniqueProfileName(Name);
  }

private:
  TKovraMainForm &FWindow;
};

class TMainWindowEditorHost : public IProfileEditorHost {
public:
  QString RunningProfileName() const override {
    const TProfileData *running = RunningProfile();
    return running ? running->ProfileName() : QString();
  }
};

// The profile the list's current row names (the name column follows the
// state column when the list has columns).
QString CurrentListProfile(TKovraMainForm &Window) {
  auto *view = Window.findChild<QTreeView *>(QStringLiteral("VST"));
  if (!view || !view->model() || !view->currentIndex().isValid())
    return QString();
  const QModelIndex index = view->currentIndex();
  const int column = view->model()->columnCount(index.parent()) > 1 ? 1 : 0;
  return index.siblingAtColumn(column).data().toString();
}

std::unique_ptr<TMainWindowSaveHost> &SaveHost() {
  static std::unique_ptr<TMainWindowSaveHost> host;
  return host;
}

} // namespace

TProfileEditorCommands &ProfileEditorCommands() {
  static TProfileEditorCommands commands;
  return commands;
}

void InstallProfileEditor(TKovraMainForm &Window) {
  static TQtFolderBrowserWindow browser;
  SetFolderBrowserWindow(&browser);
  SaveHost() = std::make_unique<TMainWindowSaveHost>(Window);
  SetProfileSaveHost(SaveHost().get());
  static TMainWindowEditorHost editorHost;
  SetProfileEditorHost(&editorHost);
  if (!ProfileEditorCommands().SelectedProfileName)
    ProfileEditorCommands().SelectedProfileName = [&Window] { return CurrentListProfile(Window); };

  const auto bind = [&Window](const char *Action, std::function<void(const QString &)> Open) {
    if (auto *action = Window.findChild<QAction *>(QLatin1String(Action)))
      QObject::connect(action, &QAction::triggered, &Window, [Open] {
        const QString name = ProfileEditorCommands().SelectedProfileName();
        if (!name.isEmpty())
          Open(name);
      });
  };
  for (const char *action : {"NewProfile1", "NewProfile2"})
    if (auto *a = Window.findChild<QAction *>(QLatin1String(action)))
      QObject::connect(a, &QAction::triggered, &Window, [] { profileNew(); });
  for (const char *action : {"Properties1", "Properties2"})
    bind(action, [](const QString &Name) { profileEdit(Name); });
  for (const char *action : {"DuplicateProfile1", "DuplicateProfile2"})
    bind(action, [](const QString &Name) { profileDuplicate(Name); });
  for (const char *action : {"RenameProfile1", "RenameProfile2"})
    bind(action, [](const QString &Name) { profileRename(Name); });
}

void UninstallProfileEditor() {
  if (&ProfileSaveHost() == SaveHost().get())
    SetProfileSaveHost(nullptr);
  SaveHost().reset();
  SetProfileEditorHost(nullptr);
  SetFolderBrowserWindow(nullptr);
  ProfileEditorCommands().SelectedProfileName = nullptr;
}
