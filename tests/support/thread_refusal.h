// The system refusing threads, as under a process limit, for a scope: every
// thread start through the platform asks Refuse (by default: refuse all),
// and the refusals are counted. The refusal ends with the scope.
#pragma once

#include "platform/test_seams.h"
#include "platform/threads.h"

#include <atomic>
#include <functional>
#include <memory>

namespace testsupport {

class TThreadRefusal {
public:
  explicit TThreadRefusal(std::function<bool()> Refuse = [] { return true; })
      : FRefused(std::make_shared<std::atomic<int>>(0)) {
    platform::SetThreadStartRefusal([refuse = std::move(Refuse), refused = FRefused] {
      if (!refuse())
        return false;
      ++*refused;
      return true;
    });
  }
  ~TThreadRefusal() { platform::SetThreadStartRefusal({}); }
  TThreadRefusal(const TThreadRefusal &) = delete;
  TThreadRefusal &operator=(const TThreadRefusal &) = delete;

  // How many thread starts were refused so far.
  int Refused() const { return FRefused->load(); }

  // Refuses every start after the first Allowed ones.
  static std::function<bool()> AfterFirst(int Allowed) {
    auto started = std::make_shared<std::atomic<int>>(0);
    return [started, Allowed] { return started->fetch_add(1) >= Allowed; };
  }

private:
  std::shared_ptr<std::atomic<int>> FRefused;
};

} // namespace testsupport
