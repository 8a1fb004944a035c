// A section or key name of the INI store as a hash key, on its own so that
// records which index sections by name need not include the store (which
// reads and writes files by path).
#pragma once

#include "shared/strings_utils.h"

#include <QString>

#include <cstddef>

// A section or key name as a hash key that matches without case, so look-ups
// need no folded copy of the name.
struct TIniName {
  QString Text;
  friend bool operator==(const TIniName &A, const TIniName &B) {
    return SameTextIgnoringCase(A.Text, B.Text);
  }
};
size_t qHash(const TIniName &Name, size_t Seed = 0) noexcept;
