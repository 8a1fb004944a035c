// The hooks of one record that hold nothing, by name: a program's services
// test compares them with what its composition leaves empty, so a hook
// added to the record is checked without naming it again.
#pragma once

#include "shared/hook_record.h"

#include <QString>
#include <QStringList>

namespace testsupport {

template <class TRecord> QStringList EmptyHooks(const TRecord &Record) {
  QStringList empty;
  Record.VisitHooks([&empty](const char *, const char *Hook, bool Set) {
    if (!Set)
      empty << QLatin1String(Hook);
  });
  return empty;
}

} // namespace testsupport
