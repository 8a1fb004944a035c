// The texts of the update client: the status lines and list words of the
// about and update window, and the three texts of the update notice, which
// depend on the update state and are filled right before it is shown.
#pragma once

#include "language/text_record.h"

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
  TEXT(UpdateDiscarded, "The update could not be verified and was discarded")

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

// The notice's texts of every state: index 0 updates found, 1 updates
// downloaded and staged. The notice reads TUpdateInfoWindowStrings.
struct TUpdateInfoWindowTexts {
  KV_TEXT_RECORD(TUpdateInfoWindowTexts)
};
inline std::shared_ptr<const TUpdateInfoWindowTexts> UpdateInfoWindowTexts() {
  return TTextRecordHolder<TUpdateInfoWindowTexts>::Current();
}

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
