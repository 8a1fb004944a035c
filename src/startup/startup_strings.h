// The start-up's own texts. They are needed before the main program's
// language is applied (and by programs that never apply one), in the user's
// system language or the stored one, so the start-up keeps its own copy in
// force; the texts themselves are a record of the language subsystem. The
// record is separate from the main program's general texts, hence its
// namespace.
#pragma once

#include "language/startup_texts.h"
#include "shared/diff_variables.h"

namespace SharedLanguage {

using TGeneralStrings = TStartUpStrings;

// The texts of one language.
TGeneralStrings GeneralStringsFor(TLanguageList Language);

// The texts in force (English until the start-up loads the user's language).
const TGeneralStrings &GeneralStrings();
void SetGeneralStrings(const TGeneralStrings &Strings);

} // namespace SharedLanguage
