// Thread starts the system refuses: the start answers instead of throwing,
// the parts of a split piece of work run on the calling thread instead, and
// every thread that did start is joined before an exception leaves.
#include "platform/threads.h"

#include "support/thread_refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using testsupport::TThreadRefusal;

TEST(Threads, ARefusedStartRunsNothingAndSaysWhy) {
  const TThreadRefusal refusal;
  std::thread thread;
  bool ran = false;
  errno = 0;
  EXPECT_FALSE(platform::StartThread(thread, [&ran] { ran = true; }));
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_FALSE(thread.joinable());
  EXPECT_FALSE(ran);
  EXPECT_EQ(refusal.Refused(), 1);
}

// However many threads the system gives (none, some, all), every part runs
// exactly once, those without a thread on the calling thread after part 0.
TEST(Threads, PartsWithoutAThreadRunOnTheCallingThread) {
  for (const int allowed : {0, 2, 7}) {
    SCOPED_TRACE(allowed);
    const TThreadRefusal refusal(TThreadRefusal::AfterFirst(allowed));
    std::mutex mutex;
    std::vector<int> ran;
    std::set<std::thread::id> threads;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> onCaller;
    platform::RunParts(8, [&](int Part) {
      const std::lock_guard<std::mutex> lock(mutex);
      ran.push_back(Part);
      threads.insert(std::this_thread::get_id());
      if (std::this_thread::get_id() == caller)
        onCaller.push_back(Part);
    });
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(refusal.Refused(), allowed < 7 ? 1 : 0);
    EXPECT_EQ(threads.size(), static_cast<size_t>(allowed + 1));
    // Part 0 and the parts after the first refused start.
    std::vector<int> expected{0};
    for (int part = allowed + 1; part < 8; ++part)
      expected.push_back(part);
    std::sort(onCaller.begin(), onCaller.end());
    EXPECT_EQ(onCaller, expected);
  }
}

// A part that throws, on a thread or on the caller, ends only its own work:
// the exception arrives once every part has returned (a part still running
// would otherwise use a frame that is gone).
TEST(Threads, AnExceptionLeavesOnlyAfterEveryPartReturned) {
  for (const int allowed : {0, 1, 3}) {
    SCOPED_TRACE(allowed);
    const TThreadRefusal refusal(TThreadRefusal::AfterFirst(allowed));
    std::atomic<int> returned{0};
    EXPECT_THROW(platform::RunParts(4,
                                    [&](int Part) {
                                      if (Part == 1)
                                        throw std::runtime_error("part 1 failed");
                                      ++returned;
                                    }),
                 std::runtime_error);
    EXPECT_EQ(returned.load(), 3);
  }
}
