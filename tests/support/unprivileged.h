// Runs a piece of a test as the unprivileged user 65534 in a forked child, for
// permission tests that root would pass trivially. The child reports through
// its exit code; the parent gets -1 when the identity could not be dropped.
#pragma once

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

constexpr uid_t kNobodyId = 65534;

// Runs Body in a child process (as uid/gid 65534 with no supplementary groups
// when the test runs as root) and returns its result (0..255), or -1 when the
// child could not drop to that user.
inline int RunUnprivileged(const std::function<int()> &Body) {
  const pid_t pid = ::fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobodyId, kNobodyId, kNobodyId) != 0 ||
          ::setresuid(kNobodyId, kNobodyId, kNobodyId) != 0)
        ::_exit(255);
    }
    ::_exit(Body() & 0x7f);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  const int code = WEXITSTATUS(status);
  return code == 255 ? -1 : code;
}

} // namespace testsupport
