// The fill of the update client's texts and the notice's texts per state.
#include "language/updater_strings.h"

#include "language/general_strings.h"
#include "language/text_format.h"

#include <mutex>

// Fills the update client's records, words the reason for a refused update and keeps the notice's
// current texts. The notice texts live in their own slot outside the registered records, so a
// language switch does not refresh them; LoadUpdateInfoWindowStrings() has to run again.
KV_TEXT_RECORD_FILL_PLAIN(TUpdaterStrings)
KV_TEXT_RECORD_FILL_PLAIN(TUpdateInfoWindowTexts)

QString UpdateRefusalText(const QString &Refusal, const QString &Cause) {
  const auto texts = UpdaterStrings();
  const int reason = NameToOrdinal<TUpdateRefusal>(Refusal);
  // A negative ordinal marks an unknown name and must not reach the array.
  QString why = reason < 0 ? GeneralStrings()->Unknown.toLower()
                           : texts->UpdateRefusals[static_cast<size_t>(reason)];
  // The cause is joined to the reason first: ordinal 2 with cause "x" gives "a downloaded file is
  // missing (x)", which then fills the outer sentence.
  if (!Cause.isEmpty())
    why = FormatText(texts->UpdateRefusalWithCause, {why, Cause});
  return FormatText(texts->UpdateNotInstalled, {why});
}

namespace {

// Published like the text records: readers copy the pointer under the lock
// and keep a whole record.
struct TInfoWindowSlot {
  std::mutex Mutex;
  // Starts as an empty record, so readers get a valid pointer before the first load.
  std::shared_ptr<const TUpdateInfoWindowStrings> Record =
      std::make_shared<const TUpdateInfoWindowStrings>();
};

TInfoWindowSlot &InfoWindowSlot() {
  static TInfoWindowSlot slot;
  return slot;
}

} // namespace

std::shared_ptr<const TUpdateInfoWindowStrings> UpdateInfoWindowStrings() {
  const std::lock_guard<std::mutex> lock(InfoWindowSlot().Mutex);
  return InfoWindowSlot().Record;
}

void LoadUpdateInfoWindowStrings(int Language, int State) {
  const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(Language);
  if (!source)
    return;
  TUpdateInfoWindowTexts texts;
  texts.Fill(*source);
  // Starting from the current record keeps the caption and button text when State is neither 0 nor
  // 1.
  auto next = std::make_shared<TUpdateInfoWindowStrings>(*UpdateInfoWindowStrings());
  if (State == 0 || State == 1) {
    next->Caption = texts.Caption[State];
    next->InstallUpdatesNow = texts.InstallUpdatesNow[State];
  }
  next->ShowUpdateInfo = texts.ShowUpdateInfo;
  std::shared_ptr<const TUpdateInfoWindowStrings> previous;
  const std::lock_guard<std::mutex> lock(InfoWindowSlot().Mutex);
  previous.swap(InfoWindowSlot().Record);
  InfoWindowSlot().Record = std::move(next);
}
