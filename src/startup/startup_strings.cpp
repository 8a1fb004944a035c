// The start-up texts of a language come from the language subsystem's
// translations; the copy in force is the start-up's own, set on the main
// thread while it starts.
#include "startup/startup_strings.h"

#include "language/text_source.h"

namespace SharedLanguage {

namespace {

TGeneralStrings &Current() {
  static TGeneralStrings strings = GeneralStringsFor(TLanguageList::EN);
  return strings;
}

} // namespace

TGeneralStrings GeneralStringsFor(TLanguageList Language) {
  TGeneralStrings strings;
  const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(int(Language));
  if (source)
    strings.Fill(*source);
  else
    strings.Fill(TTextSource());
  return strings;
}

const TGeneralStrings &GeneralStrings() {
  return Current();
}

void SetGeneralStrings(const TGeneralStrings &Strings) {
  Current() = Strings;
}

} // namespace SharedLanguage
