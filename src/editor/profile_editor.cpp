// The editor's entry points, its installable hooks and the preset delete
// (see profile_editor.h and profile_editor_hooks.h).
#include "editor/profile_editor.h"

#include "editor/profile_editor_hooks.h"
#include "editor/profile_settings_wizard.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"
#include "ui/form_placement.h"
#include "ui/intro_tour.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace {

// Opens the one profile wizard for each kind of request and deletes presets. An entry point
// fetches the wizard, fills in its request fields and then calls formShowCode, which works from
// those fields, so they must be set first. exec then blocks until the window closes. The name of
// the running profile comes through the installed host, or through a default one that reports
// nothing running. Deleting a preset leaves the wizard alone and works on the preset list and its
// file.
IProfileEditorHost *InstalledHost = nullptr;
// Becomes null by itself when the window is deleted, so a stale pointer is never handed out and a
// later request builds a new window.
QPointer<TFormProfileSettings> Wizard;

} // namespace

QString IProfileEditorHost::SelectedGroupTabCaption() const {
  return QString();
}
QString IProfileEditorHost::RunningProfileName() const {
  return QString();
}
void IProfileEditorHost::ProfileSaved(const QString &, const QString &, bool) {}
QString IProfileEditorHost::AddProfileGroup(QWidget *) {
  return QString();
}

void SetProfileEditorHost(IProfileEditorHost *Host) {
  InstalledHost = Host;
}

IProfileEditorHost *InstalledProfileEditorHost() {
  return InstalledHost;
}

IProfileEditorHost &ProfileEditorHost() {
  static IProfileEditorHost defaultHost;
  return InstalledHost ? *InstalledHost : defaultHost;
}
KV_REGISTER_HOOK_SLOT(ProfileEditorHost, InstalledHost)

TFormProfileSettings &ProfileSettingsForm() {
  if (!Wizard) {
    Wizard = new TFormProfileSettings(nullptr);
    KeepPlaceBetweenOpenings(Wizard);
    // The window lives until the program ends, as the application's.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Wizard.data(), &QObject::deleteLater);
  }
  return *Wizard;
}

TFormProfileSettings *ExistingProfileSettingsForm() {
  return Wizard.data();
}

quint8 OpenProfileEditor(const QString &Name, quint8 Mode) {
  TFormProfileSettings &form = ProfileSettingsForm();
  // A mode outside 1 to 4 falls back to 0: 3 stays 3, while 7 opens the wizard for a new profile.
  form.EditorMode = Mode >= 1 && Mode <= 4 ? Mode : 0;
  form.EditorProfileName = Name;
  const QString running = ProfileEditorHost().RunningProfileName();
  const bool isRunning = !running.isEmpty() && running.compare(Name, Qt::CaseInsensitive) == 0;
  if (!form.isVisible() && !isRunning) {
    form.formShowCode();
    form.exec();
    return 0;
  }
  // Reached when the window is already open, or hidden while Name is running; exec is not called,
  // so a hidden window stays hidden.
  return form.formShowCode() ? 1 : 0;
}

void profileNew() {
  if (!ProfileEditorHost().RunningProfileName().isEmpty())
    return;
  TFormProfileSettings &form = ProfileSettingsForm();
  if (form.isVisible())
    return;
  form.EditorMode = 0;
  form.EditorProfileName.clear();
  // The tour's first step pointed here: the wizard opens without blocking
  // the tour, which goes on at the wizard and waits for its close.
  IIntroTour *tour = IntroTour();
  if (tour && tour->Animating() && tour->CurrentTour() == isCreateProfile) {
    tour->WaitForWizard();
    form.formShowCode();
    form.show();
    form.raise();
    tour->ShowIntroStep(isCreateProfile, &form, tour->NextStep(), IntroCreateProfileSteps, false);
    return;
  }
  form.formShowCode();
  form.exec();
}

void profileNewForDrive(const QString &DriveRoot, TRemovableMediaAutoRunTypes AutoRun) {
  TFormProfileSettings &form = ProfileSettingsForm();
  if (form.isVisible())
    return;
  form.EditorMode = 0;
  form.EditorProfileName.clear();
  form.NewDriveProfileRequested = true;
  form.sAddSource = DriveRoot;
  form.aRemovableMediaAutoRunType = AutoRun;
  form.formShowCode();
  form.exec();
}

quint8 profileEdit(const QString &Name) {
  return OpenProfileEditor(Name, 1);
}

bool DeletePresetByName(const QString &Name) {
  if (!PresetListExists())
    return false;
  TProfileData *preset = PresetList().FindProfile(Name);
  if (!preset)
    return false;
  // Copied before Remove takes the entry out of the list, because the file section is looked up by
  // this name afterwards.
  const QString name = preset->ProfileName();
  TProfileUtilsDeleteMeta::MetaFolder(preset, true);
  PresetList().Remove(preset);
  if (name.trimmed().isEmpty())
    return true;
  // The entry has left the list by now, so a failure in the file is logged and the answer stays
  // true.
  try {
    TMemIniFile presets(TProfileUtilsLoad::PresetsFilePath(), StartUpState().ReadOnlyMode);
    if (presets.SectionExists(name)) {
      presets.EraseSection(name);
      presets.UpdateFile();
    }
  } catch (const std::exception &e) {
    TLogsExceptions::LogException(e);
  }
  return true;
}
