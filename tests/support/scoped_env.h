// Sets (or, with a null value, unsets) an environment variable for one scope
// and restores its old state afterwards.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class ScopedEnv {
public:
  ScopedEnv(const char *Name, const QByteArray &Value)
      : name_(Name), had_(qEnvironmentVariableIsSet(Name)), old_(qgetenv(Name)) {
    if (Value.isNull())
      qunsetenv(Name);
    else
      qputenv(Name, Value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
  const char *name_;
  bool had_;
  QByteArray old_;
};
