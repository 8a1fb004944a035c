// Scopes for the program-wide state a test changes that the scopes of
// shared/hook_record.h cannot hold. Each gives the state back when it ends,
// also when an assertion ends the test early, so what one test changes
// never reaches the next.
#pragma once

#include <type_traits>
#include <utility>

namespace testsupport {

template <class TSetter> struct TSwitchValue;
template <class T> struct TSwitchValue<void (*)(T)> { using Type = std::decay_t<T>; };
template <class T> struct TSwitchValue<void (*)(T) noexcept> { using Type = std::decay_t<T>; };

// A switch with a setter and nothing to read it back (a fault to inject, a
// probe called at one step, a hook a layer calls): the scope sets it for
// its life and puts it to Off when it ends. Off is the state the program
// starts with (an empty hook, a fault that never fires). Where the slot can
// be read, TSlotScope gives back whatever was there before instead.
template <auto Set> class TSwitchScope {
public:
  using TValue = typename TSwitchValue<decltype(Set)>::Type;
  // Leaves the switch as it is and puts it to an empty Off at the end (for
  // a switch a fixture's set-up sets once the test's objects exist).
  TSwitchScope() = default;
  explicit TSwitchScope(TValue Value, TValue Off = TValue{}) : FOff(std::move(Off)) {
    Set(std::move(Value));
  }
  ~TSwitchScope() { Set(std::move(FOff)); }
  TSwitchScope(const TSwitchScope &) = delete;
  TSwitchScope &operator=(const TSwitchScope &) = delete;

private:
  TValue FOff{};
};

// Gives a flag that does not copy (an atomic, a run flag) the value it had
// when the scope ends; with Value, sets it for the scope.
template <class TFlag> class TFlagScope {
public:
  explicit TFlagScope(TFlag &Flag) : FFlag(Flag), FSaved(Flag.load()) {}
  TFlagScope(TFlag &Flag, bool Value) : TFlagScope(Flag) { FFlag.store(Value); }
  ~TFlagScope() { FFlag.store(FSaved); }
  TFlagScope(const TFlagScope &) = delete;
  TFlagScope &operator=(const TFlagScope &) = delete;

private:
  TFlag &FFlag;
  const bool FSaved;
};

} // namespace testsupport
