// The texts of the small windows the program shows by itself: the tray's
// progress pop-up, the new-drive window and the clean-up window.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TProgressTrayStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(CloseHint, "Close") \
  TEXT(ShowProgram, "Show {ProductTitle}")

// Tip is rich text: its "<b>" and "<br>" are markup, and the line breaks stand where "<br>" is
// written, so a translation sets its own. The other texts of this record are plain.
#define KV_TEXTS_TNewDriveInfoStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "New drive detected") \
  TEXT(Headline, "A new drive has been detected") \
  TEXT(Question, "Would you like to create a new profile for this drive?") \
  TEXT(DriveLetter, "Mount point:") \
  TEXT(DriveName, "Drive name:") \
  TEXT(DontNotifyForDrive, "Don't show again notifications for this drive") \
  TEXT(RunWithSourceDrive, "Run profiles with this source drive automatically") \
  TEXT(RunWithDestinationDrive, "Run profiles with this destination drive automatically") \
  TEXT(Tip, "<b>Tip:</b> these settings can be changed later in the<br>\"profile settings > Show advanced profile options\".") \
  TEXT(DontShowWindowAgain, "Don't show this window again") \
  TEXT(Yes, "Yes") \
  TEXT(No, "No")

// Caption is also a field of the new-drive record; the two do not meet because each record is a
// struct of its own.
#define KV_TEXTS_TCleanUpStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Cleanup") \
  TEXT(CleaningUp, "{ProductTitle} is cleaning up ...")
// clang-format on

struct TProgressTrayStrings {
  // None of the three records of this header has a "%" placeholder, so their texts take no
  // arguments. "{ProductTitle}" is no such placeholder.
  KV_TEXT_RECORD(TProgressTrayStrings)
};
inline std::shared_ptr<const TProgressTrayStrings> ProgressTrayStrings() {
  return TTextRecordHolder<TProgressTrayStrings>::Current();
}

struct TNewDriveInfoStrings {
  KV_TEXT_RECORD(TNewDriveInfoStrings)
};
// Keep the returned pointer for as long as a reference to one of the fields is in use; it is what
// holds the record.
inline std::shared_ptr<const TNewDriveInfoStrings> NewDriveInfoStrings() {
  return TTextRecordHolder<TNewDriveInfoStrings>::Current();
}

struct TCleanUpStrings {
  KV_TEXT_RECORD(TCleanUpStrings)
};
inline std::shared_ptr<const TCleanUpStrings> CleanUpStrings() {
  return TTextRecordHolder<TCleanUpStrings>::Current();
}
