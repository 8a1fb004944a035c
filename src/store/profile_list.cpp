// The owning profile and preset lists and their bounded walk.
#include "store/profile_list.h"

#include "shared/ini_file.h"
#include "shared/strings_utils.h"

#include <algorithm>

namespace {
// Both stay null until CreateProfileLists runs, which ProfileList and PresetList do on first use.
std::unique_ptr<TProfileList> GProfileList;
std::unique_ptr<TProfileList> GPresetList;

struct TLeavingObservers {
  int NextId = 1;
  std::vector<std::pair<int, TProfileLeavingObserver>> Items;
};
TLeavingObservers &LeavingObservers() {
  static TLeavingObservers observers;
  return observers;
}

// An observer removed during the round is still called from the copy; one added during it hears
// only of later profiles.
void TellLeaving(TProfileData *Profile) {
  // A copy: an observer may come or go while the others are told.
  const auto observers = LeavingObservers().Items;
  for (const auto &[id, observer] : observers)
    if (observer)
      observer(Profile);
}
} // namespace

int AddProfileLeavingObserver(TProfileLeavingObserver Observer) {
  TLeavingObservers &observers = LeavingObservers();
  // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove another
  // observer.
  const int id = observers.NextId++;
  observers.Items.emplace_back(id, std::move(Observer));
  return id;
}

void RemoveProfileLeavingObserver(int Id) {
  auto &items = LeavingObservers().Items;
  items.erase(std::remove_if(items.begin(), items.end(),
                             [Id](const auto &Item) { return Item.first == Id; }),
              items.end());
}

// FUnloaded needs a store from the start: UnloadedSections and HasUnloadedSection dereference it
// unchecked, so a replacement must not be null either.
TProfileList::TProfileList() : FUnloaded(std::make_unique<TMemIniFile>(QString())) {}

void TProfileList::ReplaceUnloadedSections(std::unique_ptr<TMemIniFile> Sections) {
  FUnloaded = std::move(Sections);
}

TProfileList::~TProfileList() {
  Clear();
}

TProfileData *TProfileList::Items(int Index) const {
  return (Index >= 0 && Index < Count()) ? FItems[static_cast<size_t>(Index)].get() : nullptr;
}

TProfileData *TProfileList::Add(std::unique_ptr<TProfileData> Profile) {
  // Growth moves only the owning pointers, so profile pointers handed out earlier stay valid.
  FItems.push_back(std::move(Profile));
  return FItems.back().get();
}

void TProfileList::Clear() {
  // Observers hear of every profile before the first is freed.
  for (const auto &p : FItems)
    TellLeaving(p.get());
  FItems.clear();
}

bool TProfileList::Remove(TProfileData *Profile) {
  const auto it = std::find_if(FItems.begin(), FItems.end(),
                               [Profile](const auto &P) { return P.get() == Profile; });
  // A pointer the list does not own is turned away before any observer hears of it.
  if (it == FItems.end())
    return false;
  TellLeaving(Profile);
  // The observers may have changed the list: look again.
  const auto again = std::find_if(FItems.begin(), FItems.end(),
                                  [Profile](const auto &P) { return P.get() == Profile; });
  if (again != FItems.end())
    FItems.erase(again);
  // Also true when an observer already took the profile out, since it was in the list at the call.
  return true;
}

std::unique_ptr<TProfileData> TProfileList::Take(TProfileData *Profile) {
  const auto it = std::find_if(FItems.begin(), FItems.end(),
                               [Profile](const auto &P) { return P.get() == Profile; });
  if (it == FItems.end())
    return nullptr;
  std::unique_ptr<TProfileData> taken = std::move(*it);
  FItems.erase(it);
  return taken;
}

TProfileData *TProfileList::Insert(int Index, std::unique_ptr<TProfileData> Profile) {
  // With 3 profiles, Index -1 inserts at the front and Index 10 appends at 3.
  const auto at = FItems.begin() + std::clamp(Index, 0, Count());
  return FItems.insert(at, std::move(Profile))->get();
}

TProfileData *TProfileList::FindProfile(const QString &Name) const {
  for (const auto &p : FItems)
    if (SameTextIgnoringCase(p->ProfileName(), Name))
      return p.get();
  return nullptr;
}

TProfileData *TProfileList::ProfileDataByGUID(const QString &GUID) const {
  // Without this, an empty GUID would match the first profile that has none.
  if (GUID.isEmpty())
    return nullptr;
  for (const auto &p : FItems)
    if (SameTextIgnoringCase(p->GUID, GUID))
      return p.get();
  return nullptr;
}

void TProfileList::ForEachProfile(const std::function<bool(TProfileData *)> &Callback) const {
  int visited = 0;
  for (const auto &p : FItems) {
    // Counted before the call: the 250th profile is still visited, the 251st ends the walk.
    if (++visited > MaxProfileCount)
      return;
    if (!Callback(p.get()))
      return;
  }
}

bool TProfileList::HasUnloadedSection(const QString &Name) const {
  return FUnloaded->SectionExists(Name);
}

void CreateProfileLists() {
  if (!GProfileList)
    GProfileList = std::make_unique<TProfileList>();
  if (!GPresetList)
    GPresetList = std::make_unique<TProfileList>();
}

// Asks without creating, which a call to ProfileList would do.
bool ProfileListExists() {
  return GProfileList != nullptr;
}

bool PresetListExists() {
  return GPresetList != nullptr;
}

TProfileList &ProfileList() {
  CreateProfileLists();
  return *GProfileList;
}

TProfileList &PresetList() {
  CreateProfileLists();
  return *GPresetList;
}

void DestroyProfileLists() {
  // reset empties the pointer before the list is destroyed, so observers told meanwhile find
  // ProfileListExists false, while the presets still exist.
  GProfileList.reset();
  GPresetList.reset();
}
