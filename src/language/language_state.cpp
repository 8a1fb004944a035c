// The language globals. CurrentLanguage is read by worker threads (log pages,
// notifications), so both globals are guarded.
#include "language/language_state.h"

#include "language/text_records.h"
#include "shared/diff_variables.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> gLanguage{0};

std::mutex &CodeMutex() {
  static std::mutex mutex;
  return mutex;
}

QString &Code() {
  static QString code;
  return code;
}

} // namespace

int CurrentLanguage() {
  return gLanguage.load();
}

QString CurrentLanguageCode() {
  const std::lock_guard<std::mutex> lock(CodeMutex());
  return Code();
}

void SetCurrentLanguage(int Language) {
  gLanguage.store(Language);
  const QString code = LanguageCode(Language).toLower();
  if (code.isEmpty())
    return;
  const std::lock_guard<std::mutex> lock(CodeMutex());
  Code() = code;
}

bool LoadLanguageStrings(int Language) {
  return SwitchTextLanguage(Language);
}
