// The texts of the update client: the status lines and list words of the
// about and update window, and the three texts of the update notice, which
// depend on the update state and are filled right before it is shown.
#pragma once

#include "language/text_record.h"
#include "shared/update_staging.h"

// clang-format off
#define KV_TEXTS_TUpdaterStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(DownloadingUpdates, "Downloading update ...") \
  TEXT(InstallUpdates, "Restart for applying the update") \
  TEXT(UpdatesApplied, "Update has been installed successfully") \
  TEXT(IsCurrent, "is up-to-date") \
  TEXT(Offline, "Update server could not be found") \
  TEXT(UpdatesCurrentlyDisabled, "The server is currently being maintained") \
  TEXT(LookingForUpdates, "Looking for updates ...") \
  TEXT(CheckForUpdates, "Check for updates") \
  TEXT(UpdatesInstalled, "Updates have been successfully installed") \
  TEXT(ProgramUpdate, "Main program") \
  TEXT(AdditionalUpdate, "Additional update") \
  TEXT(SecurityUpdate, "security update") \
  TEXT(ImportantUpdate, "important") \
  TEXT(OptionalUpdate, "optional") \
  TEXT(RecommendedUpdate, "recommended") \
  TEXT(FileMissing, "missing") \
  TEXT(FileModified, "modified") \
  TEXT(UpdatedByPackageManager, "This installation of {ProductTitle} is updated by the system's package manager. Please install the new version through it.") \
  TEXT(ProgramFolderNotWritable, "{ProductTitle} cannot install updates here: your user account cannot write its program folder. Please install the new version yourself, or give your account write access to the program folder.") \
  TEXT(UpdateDiscarded, "The update could not be verified and was discarded") \
  TEXT(UpdateNotInstalled, "The update was not installed: %s.\r\n\r\n{ProductTitle} is unchanged; you can check for updates again in the about window.") \
  LIST(UpdateRefusals, EnumCount<TUpdateRefusal>()) \
  ITEM(UpdateRefusals, 0, "the list of the downloaded files is damaged") \
  ITEM(UpdateRefusals, 1, "a downloaded file would have been installed outside the program folder") \
  ITEM(UpdateRefusals, 2, "a downloaded file is missing") \
  ITEM(UpdateRefusals, 3, "a downloaded file was changed after the download") \
  ITEM(UpdateRefusals, 4, "a downloaded file could not be read") \
  ITEM(UpdateRefusals, 5, "a folder stands where a program file belongs") \
  ITEM(UpdateRefusals, 6, "the program folder could not be written") \
  ITEM(UpdateRefusals, 7, "the new main program does not start on this computer") \
  TEXT(UpdateRefusalWithCause, "%s (%s)") \
  TEXT(ProgramEndedWithStatus, "it ended with status %d") \
  TEXT(ProgramDidNotEnd, "it did not end within %d seconds")

#define KV_TEXTS_TUpdateInfoWindowTexts(TEXT, BUILT, LIST, ITEM) \
  LIST(Caption, 2) \
  ITEM(Caption, 0, "Updates available for {ProductTitle}") \
  ITEM(Caption, 1, "Download updates for {ProductTitle}") \
  LIST(InstallUpdatesNow, 2) \
  ITEM(InstallUpdatesNow, 0, "Download updates now") \
  ITEM(InstallUpdatesNow, 1, "Install updates now") \
  TEXT(ShowUpdateInfo, "Open changelog in browser")
// clang-format on

struct TUpdaterStrings {
  KV_TEXT_RECORD(TUpdaterStrings)
};
inline std::shared_ptr<const TUpdaterStrings> UpdaterStrings() {
  return TTextRecordHolder<TUpdaterStrings>::Current();
}

// Why a staged update was not installed, for the refusal's stored name
// (TUpdateRefusal; another name reads "unknown") and its cause where it has
// one: the about window says it at the next start, and the updater on its
// error output when it ends by itself.
QString UpdateRefusalText(const QString &Refusal, const QString &Cause = QString());

// The notice's texts of every state: index 0 updates found, 1 updates
// downloaded and staged. The notice reads TUpdateInfoWindowStrings.
struct TUpdateInfoWindowTexts {
  KV_TEXT_RECORD(TUpdateInfoWindowTexts)
};

// The three texts the update notice shows, for the state passed last.
struct TUpdateInfoWindowStrings {
  QString Caption;
  QString InstallUpdatesNow;
  QString ShowUpdateInfo;
};
// Empty until the first LoadUpdateInfoWindowStrings.
std::shared_ptr<const TUpdateInfoWindowStrings> UpdateInfoWindowStrings();
// Fills the notice's texts of Language for State: 0 and 1 set all three
// texts, any other state only ShowUpdateInfo. An index that is no language
// changes nothing. Swapped whole, like every record.
void LoadUpdateInfoWindowStrings(int Language, int State);
