// The fill of the update client's texts and the notice's texts per state.
#include "language/updater_strings.h"

#include <atomic>

KV_TEXT_RECORD_FILL(TUpdaterStrings)
KV_TEXT_RECORD_FILL(TUpdateInfoWindowTexts)

void TUpdaterStrings::BuildTexts() {}
void TUpdateInfoWindowTexts::BuildTexts() {}

namespace {

std::atomic<std::shared_ptr<const TUpdateInfoWindowStrings>> &InfoWindowSlot() {
  static std::atomic<std::shared_ptr<const TUpdateInfoWindowStrings>> slot{
      std::make_shared<const TUpdateInfoWindowStrings>()};
  return slot;
}

} // namespace

std::shared_ptr<const TUpdateInfoWindowStrings> UpdateInfoWindowStrings() {
  return InfoWindowSlot().load(std::memory_order_acquire);
}

void LoadUpdateInfoWindowStrings(int Language, int State) {
  const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(Language);
  if (!source)
    return;
  TUpdateInfoWindowTexts texts;
  texts.Fill(*source);
  auto next = std::make_shared<TUpdateInfoWindowStrings>(*UpdateInfoWindowStrings());
  if (State == 0 || State == 1) {
    next->Caption = texts.Caption[State];
    next->InstallUpdatesNow = texts.InstallUpdatesNow[State];
  }
  next->ShowUpdateInfo = texts.ShowUpdateInfo;
  InfoWindowSlot().store(std::move(next), std::memory_order_release);
}
