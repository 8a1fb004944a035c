// The per-thread last error that the platform layer records.
#include "platform/last_error.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <thread>

TEST(LastError, IsKeptPerThread) {
  platform::SetLastError(ENOENT);
  int other = -1;
  std::thread([&] { other = platform::LastError(); }).join();
  EXPECT_EQ(0, other);
  EXPECT_EQ(ENOENT, platform::LastError());
  EXPECT_FALSE(platform::SystemErrorText(ENOENT).isEmpty());
  platform::SetLastError(0);
}
