// The texts of the progress details window, the progress setter's words
// after the time left and the tray progress window's source-to-destination
// line.
#pragma once

#include "language/text_record.h"
#include "shared/diff_enums_types.h"

// clang-format off
#define KV_TEXTS_TDetailedProgressStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(DetailDialogCaptionSingular, "%s %s Element (%s)") \
  TEXT(DetailDialogCaptionPlural, "%s %s Elements (%s)") \
  TEXT(Found, "found") \
  TEXT(DetailsDialogFoundCaptionSingular, "%s Element (%s) {Found} ...") \
  TEXT(DetailsDialogFoundCaptionPlural, "%s Elements (%s) {Found} ...") \
  TEXT(MoreDetails, "Show more information") \
  TEXT(LessDetails, "Show less information") \
  TEXT(DetailsCurrentElement, "Current element:") \
  TEXT(DetailedFrom, "From") \
  TEXT(DetailedTo, "To") \
  TEXT(DetailedTimeLeft, "Time remaining:") \
  TEXT(DetailedElementsLeft, "Elements remaining:") \
  TEXT(DetailedSpeed, "Speed:") \
  TEXT(DetailedTimeElapsed, "Elapsed time:") \
  TEXT(DetailedRemaining, "remaining") \
  TEXT(DetailedAFewSecondsRemaining, "A few seconds remaining") \
  TEXT(Processing, "Processing") \
  TEXT(Copying, "Copying") \
  TEXT(Moving, "Moving") \
  TEXT(Deleting, "Deleting") \
  TEXT(Compressing, "Compressing %d files ...") \
  TEXT(CompressingNow, "Compressing") \
  TEXT(Synchronising, "Synchronizing")
// clang-format on

struct TDetailedProgressStrings {
  KV_TEXT_RECORD(TDetailedProgressStrings)
};
inline std::shared_ptr<const TDetailedProgressStrings> DetailedProgressStrings() {
  return TTextRecordHolder<TDetailedProgressStrings>::Current();
}

// The action word of the details window's caption for a copy mode.
QString CopyModeActionWord(TCopyModes Mode);
// The details window's caption: the singular pattern for exactly one planned
// action, else the plural one, trimmed (ActionWord is empty while an archive
// is being built, so the caption then starts with the count).
QString DetailDialogCaption(const QString &ActionWord, qint64 Count, const QString &CountText,
                            const QString &SizeText);
