// Every window of the main program that a test can build, checked for two
// controls under one name (shared_names.h); the windows of the start-up and
// of the other programs have files of their own, as their headers declare
// the same names differently.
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
#include "shared_names.h"
#include "store/gui/export_wizard.h"
#include "store/gui/import_wizard.h"
#include "ui/message_dialogue.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_details_form.h"
#include "update/update_about_core.h"
#include "viewers/contact_form.h"
#include "viewers/log_viewer.h"
#include "viewers/statistics_window.h"
#include "window_names_fixture.h"

#include <functional>
#include <memory>

TEST_F(WindowNamesTest, NoTwoControlsOfAMainProgramWindowShareAName) {
  TUpdateAboutCore aboutCore;
  const std::vector<std::pair<const char *, std::function<QWidget *()>>> windows = {
      {"main window", [] { return new TKovraMainForm; }},
      {"options", [] { return new TFormOptions; }},
      {"log viewer", [] { return new TFormLog; }},
      {"statistics", [] { return new TFormStatistics; }},
      {"contact form", [] { return new TFormContact; }},
      {"message dialogue", [] { return new TFormMessageDialogTemplate; }},
      {"profile wizard", [] { return new TFormProfileSettings; }},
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
      {"about and update", [&aboutCore] { return new TFormUpdateAbout(aboutCore); }},
      {"update details", [] { return new TFormUpdateDetails; }},
      {"profile export", [] { return new TFormProfilesExport; }},
      {"profile import", [] { return new TFormProfilesImport; }},
  };
  for (const auto &[title, build] : windows) {
    const std::unique_ptr<QWidget> window(build());
    EXPECT_EQ(SharedNames(*window).join(", ").toStdString(), "") << title;
  }
  // The advanced settings are a part of the wizard's.
  TFormProfileSettings wizard;
  TFormProfileSettingsAdvanced advanced(&wizard);
  EXPECT_EQ(SharedNames(advanced).join(", ").toStdString(), "") << "advanced profile settings";
}
