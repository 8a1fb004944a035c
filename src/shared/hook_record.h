// Records of hooks: what a program installs into the layers below it (the
// callbacks and interfaces a lower layer calls). A record declares its
// members through one list, so the list can be walked: a program's services
// test finds every hook of every record without naming it again, and a hook
// added to a record is checked from the moment it is declared.
//
//   #define KV_HOOKS_TExampleHooks(HOOK, MEMBER)
//     HOOK(std::function<void()>, Refresh)
//     MEMBER(bool, ManualTicks)
//   struct TExampleHooks {
//     KV_HOOK_RECORD(TExampleHooks)
//   };
// (the #define's lines continue with a backslash).
//
// HOOK is a member the program's services install; MEMBER any other (a hook
// a run installs for itself, a switch for tests). Both start empty (value-
// initialised). The one process-wide instance of a record is defined with
// KV_DEFINE_HOOK_RECORD, which also enters it in the list of the process's
// records.
//
// Whatever installs hooks holds a scope that gives back what was there
// before when it ends (THookScope for a record's hooks, TRestoreScope for a
// whole value, TSlotScope for a slot behind a setter, THookScopes for an
// installer of many), so nothing installed outlives what it calls and no
// one takes down hooks by hand.
//
// Scopes over the same hooks end in the reverse order of their making: each
// gives back what the one before it installed. One that ends while a scope
// made later over the same hooks is still in place is a programming error,
// and the order is checked where a scope ends (HookScopeOrder): an assertion
// where assertions are on, and always a line in the exceptions log. What the
// early scope saved then goes to the later one of its kind, which gives it
// back when it ends, so the hooks still come back as they were before both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// One hook: the name of its record, its own name, and whether it holds
// something (a callable, an object).
using THookVisitor = std::function<void(const char *Record, const char *Hook, bool Set)>;

#define KV_HOOK_DECLARE(Type, Name) Type Name{};
#define KV_HOOK_VISIT(Type, Name) Visitor(RecordName, #Name, static_cast<bool>(Name));
#define KV_HOOK_SKIP(Type, Name)
#define KV_HOOK_TAKE(Type, Name) Name = From.Name;

// TakeHooks copies the hooks of From and leaves the other members alone.
// clang-format off
#define KV_HOOK_RECORD(Record) \
  static constexpr const char *RecordName = #Record; \
  KV_HOOKS_##Record(KV_HOOK_DECLARE, KV_HOOK_DECLARE) \
  void VisitHooks(const THookVisitor &Visitor) const { KV_HOOKS_##Record(KV_HOOK_VISIT, KV_HOOK_SKIP) } \
  void TakeHooks(const Record &From) { KV_HOOKS_##Record(KV_HOOK_TAKE, KV_HOOK_SKIP) }
// clang-format on

// Enters a process-wide slot in the list of the process's hook records: Visit
// reports its hooks. Returns true, for a static initialiser.
bool RegisterHookRecord(std::function<void(const THookVisitor &)> Visit);
// Every hook of every record and slot entered so far (all those linked into
// the program: each is entered before main()).
void VisitHookRecords(const THookVisitor &Visitor);

// Enters the record that Accessor() returns (one defined by hand, for a
// record that starts with defaults of its own).
#define KV_ENTER_HOOK_RECORD(Record, Accessor)                                                     \
  [[maybe_unused]] static const bool KvHookRecordEntered_##Record =                                \
      RegisterHookRecord([](const THookVisitor &Visitor) { Accessor().VisitHooks(Visitor); });

// Defines Accessor() returning the process's one Record and enters it.
#define KV_DEFINE_HOOK_RECORD(Record, Accessor)                                                    \
  Record &Accessor() {                                                                             \
    static Record record;                                                                          \
    return record;                                                                                 \
  }                                                                                                \
  KV_ENTER_HOOK_RECORD(Record, Accessor)

// Enters a single installed slot (a pointer or callable read by Get) as a
// record of one hook.
#define KV_REGISTER_HOOK_SLOT(Name, Get)                                                           \
  [[maybe_unused]] static const bool KvHookSlotEntered_##Name = RegisterHookRecord(                \
      [](const THookVisitor &Visitor) { Visitor(#Name, "", static_cast<bool>(Get)); });

// The order of the process's scopes, over all threads. A scope is entered
// with the bytes it gives back (a slot without an address of its own names
// a byte that stands for it) and how its saved value passes to another scope
// of its kind.
namespace HookScopeOrder {

using THandOver = void (*)(void *From, void *To);
// Returns the scope's place in the order.
std::uint64_t Enter(const void *Target, std::size_t Size, THandOver HandOver, void *Scope);
// The scope ends: true when it gives back its saved value itself. False when
// it ended while a later scope over the same bytes is still in place, and
// its saved value went to the next of them (same bytes, same kind), to be
// given back at that one's end. Either way out of order is reported.
bool Leave(std::uint64_t Place);

template <class TScope> void HandOverSaved(void *From, void *To) {
  static_cast<TScope *>(To)->TakeSaved(*static_cast<TScope *>(From));
}

} // namespace HookScopeOrder

// Installs into a record for the scope's life: when it ends, the record's
// hooks are what they were at its start. The record's other members stay as
// they are then (a run's own hooks, a test's switches are not the
// installer's to take back).
template <class TRecord> class THookScope {
public:
  explicit THookScope(TRecord &Record)
      : FRecord(Record), FSaved(Record),
        FPlace(HookScopeOrder::Enter(&Record, sizeof(TRecord),
                                     &HookScopeOrder::HandOverSaved<THookScope>, this)) {}
  ~THookScope() {
    if (HookScopeOrder::Leave(FPlace))
      FRecord.TakeHooks(FSaved);
  }
  THookScope(const THookScope &) = delete;
  THookScope &operator=(const THookScope &) = delete;
  TRecord *operator->() const { return &FRecord; }
  TRecord &operator*() const { return FRecord; }
  // The hooks an earlier scope over the record saved, to give back instead.
  void TakeSaved(const THookScope &Earlier) { FSaved.TakeHooks(Earlier.FSaved); }

private:
  TRecord &FRecord;
  TRecord FSaved;
  std::uint64_t FPlace;
};

// Gives a whole value (a record with all its members, a slot, a flag) back
// when the scope ends; with Value, sets it for the scope.
template <class T> class TRestoreScope {
public:
  explicit TRestoreScope(T &Target)
      : FTarget(Target), FSaved(Target),
        FPlace(HookScopeOrder::Enter(&Target, sizeof(T),
                                     &HookScopeOrder::HandOverSaved<TRestoreScope>, this)) {}
  TRestoreScope(T &Target, std::type_identity_t<T> Value) : TRestoreScope(Target) {
    FTarget = std::move(Value);
  }
  ~TRestoreScope() {
    if (HookScopeOrder::Leave(FPlace))
      FTarget = std::move(FSaved);
  }
  TRestoreScope(const TRestoreScope &) = delete;
  TRestoreScope &operator=(const TRestoreScope &) = delete;
  T *operator->() const { return &FTarget; }
  T &operator*() const { return FTarget; }
  // The value an earlier scope over the target saved, to give back instead.
  void TakeSaved(TRestoreScope &Earlier) { FSaved = std::move(Earlier.FSaved); }

private:
  T &FTarget;
  T FSaved;
  std::uint64_t FPlace;
};

// Sets a slot reached through its getter and setter for the scope's life.
template <auto Get, auto Set> class TSlotScope {
public:
  using TValue = std::decay_t<decltype(Get())>;
  // Keeps the slot as it is now, to give it back (for a slot the code
  // under test sets).
  TSlotScope() : FSaved(Get()), FPlace(EnterOrder()) {}
  explicit TSlotScope(TValue Value) : FSaved(Get()), FPlace(EnterOrder()) { Set(std::move(Value)); }
  ~TSlotScope() {
    if (HookScopeOrder::Leave(FPlace))
      Set(std::move(FSaved));
  }
  TSlotScope(const TSlotScope &) = delete;
  TSlotScope &operator=(const TSlotScope &) = delete;
  // The value an earlier scope over the slot saved, to give back instead.
  void TakeSaved(TSlotScope &Earlier) { FSaved = std::move(Earlier.FSaved); }

private:
  // The slot has no address of its own to name in the order: this byte,
  // one for each getter and setter, stands for it.
  inline static const char FSlot = 0;
  std::uint64_t EnterOrder() {
    return HookScopeOrder::Enter(&FSlot, 1, &HookScopeOrder::HandOverSaved<TSlotScope>, this);
  }
  TValue FSaved;
  std::uint64_t FPlace;
};

// The scopes of an installer of many hooks, and the objects they point to:
// End (and the destructor) closes them in the reverse order of their
// making, so every hook is back before what it called goes.
class THookScopes {
public:
  THookScopes() = default;
  THookScopes(THookScopes &&) = default;
  THookScopes &operator=(THookScopes &&Other) noexcept {
    End();
    FScopes = std::move(Other.FScopes);
    return *this;
  }
  ~THookScopes() { End(); }

  // The record's hooks come back at the end (THookScope).
  template <class TRecord> TRecord &Hooks(TRecord &Record) {
    Add(std::make_shared<THookScope<TRecord>>(Record));
    return Record;
  }
  // The whole value comes back at the end (TRestoreScope).
  template <class T> T &Value(T &Target) {
    Add(std::make_shared<TRestoreScope<T>>(Target));
    return Target;
  }
  // The slot holds Value until the end (TSlotScope).
  template <auto Get, auto Set> void Slot(typename TSlotScope<Get, Set>::TValue Value) {
    Add(std::make_shared<TSlotScope<Get, Set>>(std::move(Value)));
  }
  // Object lives until the end (after the hooks made later that point to it).
  template <class T> T *Own(std::unique_ptr<T> Object) {
    T *owned = Object.get();
    Add(std::shared_ptr<T>(std::move(Object)));
    return owned;
  }
  // Other's scopes end with these, in their place in the order.
  void Adopt(THookScopes Other) { Add(std::make_shared<THookScopes>(std::move(Other))); }
  void End() {
    while (!FScopes.empty())
      FScopes.pop_back();
  }

private:
  void Add(std::shared_ptr<void> Scope) { FScopes.push_back(std::move(Scope)); }
  std::vector<std::shared_ptr<void>> FScopes;
};
