// The kept values live beside the process's environment, which is read
// whole (environ) each time a program is started.
#include "platform/user_environment.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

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

} // namespace platform
