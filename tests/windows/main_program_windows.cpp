// The windows of the main program (see window_lists.h).
#include "app/gui/clean_up_window.h"
#include "app/gui/group_add_edit.h"
#include "app/gui/intro_arrows.h"
#include "app/gui/intro_window.h"
#include "app/gui/main_window.h"
#include "app/gui/new_drive_window.h"
#include "app/gui/progress_tray.h"
#include "app/gui/update_available_popup.h"
#include "editor/archive_options_form.h"
#include "editor/include_exclude_form.h"
#include "editor/preview_window.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_settings_wizard.h"
#include "editor/quick_copy_form.h"
#include "engine/gui/memory_low_form.h"
#include "engine/gui/progress_details_form.h"
#include "options/options_form.h"
#include "store/gui/export_wizard.h"
#include "store/gui/import_wizard.h"
#include "ui/message_dialogue.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_details_form.h"
#include "update/update_about_core.h"
#include "viewers/contact_form.h"
#include "viewers/log_viewer.h"
#include "viewers/statistics_window.h"
#include "window_lists.h"

#include <memory>

// Pairs a title for failure messages with a function that builds the window, so a test can walk
// the main program's windows in one loop. No window exists until its Build is called, and each
// call makes a new one that the caller must delete. Two cases lean on an object besides the
// window, which their lambdas hold through shared pointers; a window from these must therefore be
// gone before the list is.
std::vector<TWindowCase> MainProgramWindows() {
  // The window takes the core by reference, so the lambda's copy of this pointer keeps the core
  // alive after this function returns. Repeated builds from one list share the same core.
  auto aboutCore = std::make_shared<TUpdateAboutCore>();
  // The advanced settings are a window of their own that belongs to a wizard.
  auto wizard = std::make_shared<std::unique_ptr<TFormProfileSettings>>();
  return {
      {"main window", [] { return new TKovraMainForm; }},
      {"options", [] { return new TFormOptions; }},
      {"log viewer", [] { return new TFormLog; }},
      {"statistics", [] { return new TFormStatistics; }},
      {"contact form", [] { return new TFormContact; }},
      {"message dialogue",
       [] {
         auto *form = new TFormMessageDialogTemplate;
         // The default-button test looks for "No" as this class's only default, so a change of
         // mbNo here needs the same change in its EnterButtons() table.
         form->Build(QStringLiteral("?"), mtConfirmation, mbYesNo | MsgDlgButton(mbCancel), mbNo,
                     0);
         return form;
       }},
      {"profile wizard", [] { return new TFormProfileSettings; }},
      {"advanced profile settings",
       [wizard] {
         *wizard = std::make_unique<TFormProfileSettings>();
         // Only a raw pointer is passed on, and the holder keeps the wizard. A second Build
         // replaces and destroys the first wizard, so delete the earlier window before building
         // again.
         return new TFormProfileSettingsAdvanced(wizard->get());
       }},
      {"archive options", [] { return new TFormProfileSettingsArchiveOptions; }},
      {"include/exclude", [] { return new TFormProfileSettingsIncludeExclude; }},
      {"preview", [] { return new TFormProfilePreview; }},
      {"quick copy", [] { return new TFormQuickCopy; }},
      {"clean-up", [] { return new TFormCleanUp; }},
      {"introduction", [] { return new TFormIntro(TIntroHooks()); }},
      {"introduction arrows", [] { return new TFormIntroArrows; }},
      {"new drive", [] { return new TFormNewDriveInfo; }},
      {"profile group", [] { return new TFormGroupAddEdit; }},
      {"update notice", [] { return new TFormUpdateAvailable; }},
      {"tray progress", [] { return new TFormProgressTray(TProgressTrayHooks()); }},
      {"progress details", [] { return new TFormProgressDetails; }},
      {"low memory", [] { return new TFormMemoryLow; }},
      {"about and update", [aboutCore] { return new TFormUpdateAbout(*aboutCore); }},
      {"update details", [] { return new TFormUpdateDetails; }},
      {"profile export", [] { return new TFormProfilesExport; }},
      {"profile import", [] { return new TFormProfilesImport; }},
  };
}
