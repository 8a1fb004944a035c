// The fill of the profile wizard's and the advanced dialogue's caption
// tables.
#include "language/profile_settings_strings.h"

KV_TEXT_RECORD_FILL(TProfileSettingsStrings)

// The wildcard note: its opening, the colour 223 (the red of the other
// notes), the question-mark piece, the colour again and the asterisk piece.
void TProfileSettingsStrings::BuildTexts() {
  const QString red = QStringLiteral("223");
  KvHTMLLabel1 = WildcardOpening + red + WildcardQuestionMark + red + WildcardAsterisk;
}

KV_TEXT_RECORD_FILL_PLAIN(TProfileSettingsAdvancedStrings)
