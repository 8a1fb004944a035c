// The language global. CurrentLanguage is read by worker threads (log pages,
// notifications), so it is atomic.
#include "language/language_state.h"

#include "language/text_records.h"

#include <atomic>

namespace {

std::atomic<int> gLanguage{0};

} // namespace

int CurrentLanguage() {
  return gLanguage.load();
}

void SetCurrentLanguage(int Language) {
  gLanguage.store(Language);
}

bool LoadLanguageStrings(int Language) {
  return SwitchTextLanguage(Language);
}
