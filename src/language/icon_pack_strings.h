// The titles and descriptions of the icon packs that come with the program,
// and the texts of the run-before/after editor of the advanced profile
// settings.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TIconPackTitles(TEXT, BUILT, LIST, ITEM) \
  TEXT(tiltColor, "Colored icons (default)") \
  TEXT(tiltMaterialFilled, "Material Icons (filled)") \
  TEXT(tiltVanuBlue, "Vanu Blue") \
  TEXT(tiltVanuGrey, "Vanu Grey") \
  TEXT(tiltVanuRed, "Vanu Red") \
  TEXT(tiltVanuWhite, "Vanu White (for dark mode)")

#define KV_TEXTS_TIconPackDescriptions(TEXT, BUILT, LIST, ITEM) \
  TEXT(tiltColor, "Multicoloured, beautiful icons. Suitable for everyone who likes default icons") \
  TEXT(tiltMaterialFilled, "Filled black and white icons with high contrast in material design. Good for colour blindness") \
  TEXT(tiltVanuBlue, "Minimalist style with a hint of blue") \
  TEXT(tiltVanuGrey, "Minimalist style with neutral color") \
  TEXT(tiltVanuRed, "Minimalist style colored in \"Kovra red\"") \
  TEXT(tiltVanuWhite, "Minimalist style in white for dark mode")

#define KV_TEXTS_TRunBeforeAfterStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(ParameterOptional, "Parameters (optional)") \
  LIST(ShowCommandArray, 3) \
  ITEM(ShowCommandArray, 0, "normal") \
  ITEM(ShowCommandArray, 1, "minimised") \
  ITEM(ShowCommandArray, 2, "maximised") \
  LIST(RunBeforeAfterOptionTitles, 6) \
  ITEM(RunBeforeAfterOptionTitles, 0, "Parameters:") \
  ITEM(RunBeforeAfterOptionTitles, 1, "Delay in ms:") \
  ITEM(RunBeforeAfterOptionTitles, 2, "Force execution:") \
  ITEM(RunBeforeAfterOptionTitles, 3, "Wait for completion:") \
  ITEM(RunBeforeAfterOptionTitles, 4, "Display mode:") \
  ITEM(RunBeforeAfterOptionTitles, 5, "Stop on error:") \
  LIST(RunBeforeAfterOptionHints, 6) \
  ITEM(RunBeforeAfterOptionHints, 0, "Start parameters can be specified here") \
  ITEM(RunBeforeAfterOptionHints, 1, "Delay in milliseconds before the execution") \
  ITEM(RunBeforeAfterOptionHints, 2, "Run even if profile has not processed any data") \
  ITEM(RunBeforeAfterOptionHints, 3, "Wait for the completion of this event before executing the next one") \
  ITEM(RunBeforeAfterOptionHints, 4, "Possible values:") \
  ITEM(RunBeforeAfterOptionHints, 5, "If an error occurs, the subsequent events will not be executed")
// clang-format on

struct TIconPackTitles {
  KV_TEXT_RECORD(TIconPackTitles)
};
inline std::shared_ptr<const TIconPackTitles> IconPackTitles() {
  return TTextRecordHolder<TIconPackTitles>::Current();
}

struct TIconPackDescriptions {
  KV_TEXT_RECORD(TIconPackDescriptions)
};
inline std::shared_ptr<const TIconPackDescriptions> IconPackDescriptions() {
  return TTextRecordHolder<TIconPackDescriptions>::Current();
}

// ShowCommandArray names the display modes normal, minimised and maximised;
// a run-before/after entry stores the index, never the shown name, so a stored
// mode reads the same after a language switch.
struct TRunBeforeAfterStrings {
  KV_TEXT_RECORD(TRunBeforeAfterStrings)
};
inline std::shared_ptr<const TRunBeforeAfterStrings> RunBeforeAfterStrings() {
  return TTextRecordHolder<TRunBeforeAfterStrings>::Current();
}

// The hint of a run-before/after option row: its hint and one blank; the
// display-mode row (option 4) adds the mode names joined by ", ".
QString RunBeforeAfterOptionHint(int Option);
