// Tests that need root or kernel features (mounts, loop devices, btrfs,
// another user) run where they can. Where their set-up fails they skip with
// the reason, except in CI (the variable CI is set, and CI runs as root):
// there they fail, so a green CI means that these tests really ran.
#pragma once

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

inline bool InCi() {
  return qEnvironmentVariableIsSet("CI");
}

inline std::string ReasonText(const QString &Reason) {
  return Reason.toStdString();
}
inline std::string ReasonText(const char *Reason) {
  return Reason;
}
inline std::string ReasonText(const std::string &Reason) {
  return Reason;
}

} // namespace testsupport

// Skips the test outside CI and fails it in CI; returns from the function
// like GTEST_SKIP and FAIL do (so only in a test body or SetUp).
#define KV_SKIP_OR_FAIL(reason)                                                                    \
  do {                                                                                             \
    const std::string kvReason_ = ::testsupport::ReasonText(reason);                               \
    if (::testsupport::InCi())                                                                     \
      FAIL() << "set-up of a privileged test failed in CI: " << kvReason_;                         \
    else                                                                                           \
      GTEST_SKIP() << kvReason_;                                                                   \
  } while (0)
