// What the profile editor needs of the rest of the program, as two small
// installable parts: the main window's side (the selected group tab, the
// running profile, the refresh after a save, a new group) and the editor's
// other dialogues (archive options, include/exclude editor), which receive
// everything they need of the wizard explicitly: mode, profile name and the
// token values, never the wizard's window. Left empty, the editor still
// works: nothing is refreshed and those buttons stay disabled.
#pragma once

#include "store/profile_save_staging.h"
#include "store/tokens.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TProfileData;

// The main window's part; each method has a harmless default.
class IProfileEditorHost {
public:
  virtual ~IProfileEditorHost() = default;
  // The caption of the selected group tab when a user group tab (after the
  // fixed ones) is selected, else empty.
  virtual QString SelectedGroupTabCaption() const;
  // The name of the profile a run works on, empty when none runs.
  virtual QString RunningProfileName() const;
  // The wizard saved ProfileName into Group; GroupChanged when the group
  // differs from the one it was opened with (the main window then shows
  // that group's tab). The list, the group tabs' error marks and the
  // overlays are refreshed.
  virtual void ProfileSaved(const QString &ProfileName, const QString &Group, bool GroupChanged);
  // Asks for a new profile group; its name, or empty when none was made.
  virtual QString AddProfileGroup(QWidget *Parent);
};
void SetProfileEditorHost(IProfileEditorHost *Host);
IProfileEditorHost &ProfileEditorHost();

// What the archive options and the include/exclude editor are opened with.
struct TDialogueContext {
  // The editor mode (0 new ... 4 from a preset) and the name of the profile
  // or preset the wizard was opened on (empty for a new profile).
  quint8 Mode = pemNew;
  QString ProfileName;
  // The opened profile or preset, null for a new profile.
  const TProfileData *Profile = nullptr;
  // The token values of the wizard's current settings (name, paths, copy
  // mode), for token lists and samples.
  TTokenContext Tokens;
  TCopyModes CopyMode = TCopyModes::_SimpleCopy;
  QWidget *Parent = nullptr;
};

// One side's list as the include/exclude editor edits it.
struct TIncludeExcludeEdit {
  bool Source = true;
  TListTypeOption Kind = ltoInclude;
  // The folder the side names (as typed) and its tree-state file (empty for
  // a profile not saved yet).
  QString Folder;
  QString TreeDataFileName;
  QStringList Paths;
  QStringList TreeData;
};

struct TProfileEditorDialogues {
  // Shows the archive options for the context.
  std::function<void(const TDialogueContext &)> ShowArchiveOptions;
  // Whether the archive options were loaded since the wizard opened, and
  // their values into the staging record.
  std::function<bool()> ArchiveOptionsLoaded;
  std::function<void(TProfileSettingsStaging &)> ReadArchiveOptions;
  // The wizard closed: the archive options load afresh at their next use.
  std::function<void()> ForgetArchiveOptions;
  // Edits one side's list; true when the user kept the edit.
  std::function<bool(const TDialogueContext &, TIncludeExcludeEdit &)> EditIncludeExclude;
};
TProfileEditorDialogues &ProfileEditorDialogues();
