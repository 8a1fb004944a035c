// The kept values live beside the process's environment, which is read
// whole (environ) each time a program is started. The kept settings are
// plain values written once at the start: a child reads them between its
// clone and its exec, where no lock may be taken.
#include "platform/user_environment.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <sys/resource.h>

extern char **environ;

namespace platform {

namespace {

struct TKept {
  std::mutex Mutex;
  // By name: the user's value, none where it was unset.
  std::map<QByteArray, std::optional<QByteArray>> Values;
};

TKept &Kept() {
  static auto *kept = new TKept;
  return *kept;
}

} // namespace

void KeepUserEnvironmentValue(const char *Name) {
  TKept &kept = Kept();
  const std::lock_guard<std::mutex> lock(kept.Mutex);
  const QByteArray name(Name);
  if (kept.Values.count(name))
    return;
  std::optional<QByteArray> value;
  if (qEnvironmentVariableIsSet(Name))
    value = qgetenv(Name);
  kept.Values[name] = value;
}

QList<QByteArray> UserEnvironmentEntries() {
  TKept &kept = Kept();
  const std::lock_guard<std::mutex> lock(kept.Mutex);
  QList<QByteArray> entries;
  for (char **entry = environ; entry && *entry; ++entry) {
    const QByteArray text(*entry);
    const qsizetype equals = text.indexOf('=');
    if (equals > 0 && kept.Values.count(text.left(equals)))
      continue;
    entries << text;
  }
  for (const auto &[name, value] : kept.Values)
    if (value)
      entries << name + '=' + *value;
  return entries;
}

QProcessEnvironment UserProcessEnvironment() {
  QProcessEnvironment environment;
  for (const QByteArray &entry : UserEnvironmentEntries()) {
    const qsizetype equals = entry.indexOf('=');
    if (equals > 0)
      environment.insert(QString::fromLocal8Bit(entry.left(equals)),
                         QString::fromLocal8Bit(entry.mid(equals + 1)));
  }
  return environment;
}

namespace {

struct TStartSettings {
  std::atomic<bool> Kept{false};
  struct rlimit Files {};
  bool FilesKnown = false;
  sigset_t Mask{};
  sigset_t Ignored{};
};

TStartSettings gStart;

} // namespace

void KeepUserProcessSettings() {
  static std::once_flag once;
  std::call_once(once, [] {
    gStart.FilesKnown = ::getrlimit(RLIMIT_NOFILE, &gStart.Files) == 0;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &gStart.Mask);
    sigemptyset(&gStart.Ignored);
    for (int signal = 1; signal < NSIG; ++signal) {
      struct sigaction now {};
      if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
        sigaddset(&gStart.Ignored, signal);
    }
    gStart.Kept.store(true);
  });
}

void GiveBackUserProcessSettings(const sigset_t *Otherwise) {
  const bool kept = gStart.Kept.load();
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal == SIGKILL || signal == SIGSTOP)
      continue;
    struct sigaction now {};
    // The numbers the C library keeps for itself answer EINVAL.
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_DFL)
      continue;
    const bool ignoredAtStart = kept && sigismember(&gStart.Ignored, signal) == 1;
    if (now.sa_handler == SIG_IGN && ignoredAtStart)
      continue;
    struct sigaction wanted {};
    wanted.sa_handler = ignoredAtStart ? SIG_IGN : SIG_DFL;
    sigemptyset(&wanted.sa_mask);
    ::sigaction(signal, &wanted, nullptr);
  }
  if (kept && gStart.FilesKnown) {
    struct rlimit now {};
    if (::getrlimit(RLIMIT_NOFILE, &now) == 0 && now.rlim_cur != gStart.Files.rlim_cur) {
      // The hard limit stays as it is now; a soft one above it cannot be.
      struct rlimit wanted = now;
      wanted.rlim_cur = std::min(gStart.Files.rlim_cur, now.rlim_max);
      ::setrlimit(RLIMIT_NOFILE, &wanted);
    }
  }
  if (kept)
    ::sigprocmask(SIG_SETMASK, &gStart.Mask, nullptr);
  else if (Otherwise)
    ::sigprocmask(SIG_SETMASK, Otherwise, nullptr);
}

} // namespace platform
