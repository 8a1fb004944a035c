// The list of the process's hook records.
#include "shared/hook_record.h"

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
