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
#pragma once

#include <functional>

// One hook: the name of its record, its own name, and whether it holds
// something (a callable, an object).
using THookVisitor = std::function<void(const char *Record, const char *Hook, bool Set)>;

#define KV_HOOK_DECLARE(Type, Name) Type Name{};
#define KV_HOOK_VISIT(Type, Name) Visitor(RecordName, #Name, static_cast<bool>(Name));
#define KV_HOOK_SKIP(Type, Name)

// clang-format off
#define KV_HOOK_RECORD(Record) \
  static constexpr const char *RecordName = #Record; \
  KV_HOOKS_##Record(KV_HOOK_DECLARE, KV_HOOK_DECLARE) \
  void VisitHooks(const THookVisitor &Visitor) const { KV_HOOKS_##Record(KV_HOOK_VISIT, KV_HOOK_SKIP) }
// clang-format on

// Enters a process-wide slot in the list of the process's hook records: Visit
// reports its hooks. Returns true, for a static initialiser.
bool RegisterHookRecord(std::function<void(const THookVisitor &)> Visit);
// Every hook of every record and slot entered so far (all those linked into
// the program: each is entered before main()).
void VisitHookRecords(const THookVisitor &Visitor);

// Defines Accessor() returning the process's one Record and enters it.
#define KV_DEFINE_HOOK_RECORD(Record, Accessor)                                                    \
  Record &Accessor() {                                                                             \
    static Record record;                                                                          \
    return record;                                                                                 \
  }                                                                                                \
  [[maybe_unused]] static const bool KvHookRecordEntered_##Record =                                \
      RegisterHookRecord([](const THookVisitor &Visitor) { Accessor().VisitHooks(Visitor); });

// Enters a single installed slot (a pointer or callable read by Get) as a
// record of one hook.
#define KV_REGISTER_HOOK_SLOT(Name, Get)                                                           \
  [[maybe_unused]] static const bool KvHookSlotEntered_##Name = RegisterHookRecord(                \
      [](const THookVisitor &Visitor) { Visitor(#Name, "", static_cast<bool>(Get)); });
