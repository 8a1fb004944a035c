// The English texts the shared library starts with, and the lock that lets
// the language subsystem replace them while other threads format.
#include "shared/shared_texts.h"

#include <atomic>
#include <mutex>

TSharedTexts TSharedTexts::English() {
  TSharedTexts t;
  t.ByteUnitsShort = {"Byte", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB", "ZiB", "YiB"};
  // Runs parallel to the short units: step 2 is "MiB" there and "Mebib" here.
  t.ByteUnitsLongPrefix = {"B",     "Kibib", "Mebib", "Gibib", "Tebib",
                           "Pebib", "Exbib", "Zebib", "Yobib"};
  // Found by position, so a translation must keep the order: "minute" is 3 and "minutes" 4.
  t.DurationWords = {"and", "second", "seconds", "minute", "minutes", "hour", "hours",
                     "day", "days",   "month",   "months", "year",    "years"};
  t.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  t.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  t.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  t.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
  t.SourceChangedError = QStringLiteral("The source file changed while it was copied");
  t.ReadOnlyTargetError = QStringLiteral("The destination file is write-protected");
  t.NameTakenError =
      QStringLiteral("A symbolic link or a directory already has this name and is never replaced");
  t.TargetChangedError =
      QStringLiteral("Someone else changed this file while the profile ran; it was not replaced");
  t.TargetMadeError =
      QStringLiteral("Someone else made an entry of this name while the profile ran; it was kept");
  t.SourceNotRegularError = QStringLiteral(
      "The source is no longer a regular file: a socket, pipe or device file is in its place");
  return t;
}

namespace {
std::mutex gMutex;
// Atomic so that it can be read without taking gMutex.
std::atomic<unsigned> gGeneration{0};
// Filled with English on first use. It hands out a reference to the shared object, so call it only
// with gMutex held and let no reference outlive the lock.
TSharedTexts &Current() {
  static TSharedTexts texts = TSharedTexts::English();
  return texts;
}
} // namespace

TSharedTexts SharedTexts() {
  std::lock_guard<std::mutex> lock(gMutex);
  return Current();
}

void SetSharedTexts(const TSharedTexts &texts) {
  std::lock_guard<std::mutex> lock(gMutex);
  Current() = texts;
  // Raised after the texts are replaced, even when they are equal to the old ones. Code that keeps
  // a formatted text should read the number before the texts: a change in between then only causes
  // one needless rebuild, whereas the other order could pair old texts with the new number.
  gGeneration.fetch_add(1, std::memory_order_release);
}

unsigned SharedTextsGeneration() {
  return gGeneration.load(std::memory_order_acquire);
}
