// The texts of the updater program kovra-updater: its window's caption and
// status lines. The record carries the program's name so that its
// translation context never meets the main program's update texts.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TUpdaterGeneralStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "{ProductTitle} Updater") \
  TEXT(InstallingUpdateNfromM, "Installing update %d of %d ") \
  TEXT(InstallingUpdates, "Updates are being installed ... ") \
  TEXT(PleaseCloseKovra, "Please close {MainProgram}") \
  TEXT(PleaseCloseHelp, "Please close {HelpProgram}") \
  TEXT(CancelWaiting, "Cancel") \
  TEXT(NothingToInstall, "No update is staged, so there is nothing to install; without a display the main program is not started either.") \
  TEXT(MainProgramCannotRun, "{MainProgram} could not be started: \"%s\" cannot be run (%s).")
// clang-format on

// InstallingUpdateNfromM takes the 1-based number of the file being
// installed and the number of files; the trailing blanks are part of the texts.
// MainProgramCannotRun takes the main program's file and the system's reason.
struct TUpdaterGeneralStrings {
  KV_TEXT_RECORD(TUpdaterGeneralStrings)
};
inline std::shared_ptr<const TUpdaterGeneralStrings> UpdaterGeneralStrings() {
  return TTextRecordHolder<TUpdaterGeneralStrings>::Current();
}
