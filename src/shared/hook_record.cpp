// The list of the process's hook records, and the order of the scopes that
// install into them.
#include "shared/hook_record.h"

#include "shared/logs.h"

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace {

std::vector<std::function<void(const THookVisitor &)>> &Records() {
  static std::vector<std::function<void(const THookVisitor &)>> records;
  return records;
}

} // namespace

bool RegisterHookRecord(std::function<void(const THookVisitor &)> Visit) {
  Records().push_back(std::move(Visit));
  return true;
}

void VisitHookRecords(const THookVisitor &Visitor) {
  for (const auto &visit : Records())
    visit(Visitor);
}

namespace HookScopeOrder {

namespace {

struct TEntry {
  std::uint64_t Place = 0;
  const char *Begin = nullptr;
  const char *End = nullptr;
  THandOver HandOver = nullptr;
  void *Scope = nullptr;
};

// The scopes in place, in the order of their making. Never destroyed: a
// scope of a static object may end after the program's other statics.
struct TOrder {
  std::mutex Mutex;
  std::uint64_t Next = 0;
  std::vector<TEntry> Entries;
};

TOrder &Order() {
  static TOrder *order = new TOrder;
  return *order;
}

bool Overlap(const TEntry &A, const TEntry &B) {
  return A.Begin < B.End && B.Begin < A.End;
}

} // namespace

std::uint64_t Enter(const void *Target, std::size_t Size, THandOver HandOver, void *Scope) {
  TOrder &order = Order();
  const std::lock_guard<std::mutex> lock(order.Mutex);
  TEntry entry;
  entry.Place = ++order.Next;
  entry.Begin = static_cast<const char *>(Target);
  entry.End = entry.Begin + Size;
  entry.HandOver = HandOver;
  entry.Scope = Scope;
  order.Entries.push_back(entry);
  return entry.Place;
}

bool Leave(std::uint64_t Place) {
  bool handedOver = false;
  {
    TOrder &order = Order();
    const std::lock_guard<std::mutex> lock(order.Mutex);
    auto own = order.Entries.end();
    for (auto it = order.Entries.begin(); it != order.Entries.end(); ++it)
      if (it->Place == Place)
        own = it;
    if (own == order.Entries.end())
      return true;
    // The later scopes come after it in the list; the first of them over
    // the same bytes saved what this one installed.
    auto next = order.Entries.end();
    for (auto it = own + 1; it != order.Entries.end() && next == order.Entries.end(); ++it)
      if (Overlap(*own, *it))
        next = it;
    if (next == order.Entries.end()) {
      order.Entries.erase(own);
      return true;
    }
    // Done under the lock: the later scope reads what it saved only after
    // its own Leave.
    if (next->HandOver == own->HandOver && next->Begin == own->Begin && next->End == own->End) {
      own->HandOver(own->Scope, next->Scope);
      handedOver = true;
    }
    order.Entries.erase(own);
  }
  TLogsExceptions::WriteExceptionLog(
      handedOver ? QStringLiteral("A hook scope ended while a scope made later over the same hooks "
                                  "was still in place; what it saved is given back when that "
                                  "scope ends")
                 : QStringLiteral("A hook scope ended while a scope made later over the same hooks "
                                  "was still in place; it gave back what it saved at once"));
  Q_ASSERT_X(false, "hook scope", "ended while a scope made later over the same hooks is in place");
  return !handedOver;
}

} // namespace HookScopeOrder
