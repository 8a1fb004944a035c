// The count of descriptors left under the limit of open files: exact with
// some left, 0 (never "no limit") when none is, and the same when it is made
// without /proc.
#include "platform/descriptors.h"
#include "platform/test_seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Lowers the soft limit of open files to leave Above descriptors, and
// restores it when it ends.
class LowerLimit {
public:
  explicit LowerLimit(int Above) {
    ok_ = ::getrlimit(RLIMIT_NOFILE, &saved_) == 0;
    // A descriptor's number must stay below the limit: the limit goes just
    // above the highest open now.
    int top = -1;
    const int probed = static_cast<int>(std::min<rlim_t>(saved_.rlim_cur, 65536));
    for (int fd = 0; fd < probed; ++fd)
      if (::fcntl(fd, F_GETFD) >= 0)
        top = fd;
    rlimit lower = saved_;
    lower.rlim_cur = static_cast<rlim_t>(top + 1 + Above);
    ok_ = ok_ && ::setrlimit(RLIMIT_NOFILE, &lower) == 0;
  }
  ~LowerLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  bool Ok() const { return ok_; }

private:
  rlimit saved_{};
  bool ok_ = false;
};

} // namespace

TEST(Descriptors, NoneLeftIsZeroAndEachClosedOneCountsAgain) {
  std::vector<int> held;
  {
    LowerLimit limit(8);
    ASSERT_TRUE(limit.Ok());
    for (;;) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0)
        break;
      held.push_back(fd);
    }
    ASSERT_GE(held.size(), 8U);
    EXPECT_EQ(platform::FreeDescriptors(), 0);
    EXPECT_EQ(platform::FreeDescriptorsByProbing(), 0);
    for (long freed = 1; freed <= 3; ++freed) {
      ::close(held.back());
      held.pop_back();
      EXPECT_EQ(platform::FreeDescriptors(), freed);
      EXPECT_EQ(platform::FreeDescriptorsByProbing(), freed);
    }
  }
  for (const int fd : held)
    ::close(fd);
  // Under the usual limit both counts agree too.
  EXPECT_EQ(platform::FreeDescriptors(), platform::FreeDescriptorsByProbing());
}
