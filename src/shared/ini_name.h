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

// A section's name as the store reads it between its brackets: without the
// blanks and tabs at its ends, and nothing else. Every other character, a
// no-break space or an ideographic space too, is part of the name: a
// profile's name keeps it from the file to the program, the command line
// and back, as the user typed it.
inline bool IsIniNameBlank(QChar C) {
  return C == u' ' || C == u'\t';
}
inline QStringView TrimIniName(QStringView Name) {
  while (!Name.isEmpty() && IsIniNameBlank(Name.front()))
    Name = Name.sliced(1);
  while (!Name.isEmpty() && IsIniNameBlank(Name.back()))
    Name.chop(1);
  return Name;
}
inline QString TrimIniName(const QString &Name) {
  const QStringView trimmed = TrimIniName(QStringView(Name));
  return trimmed.size() == Name.size() ? Name : trimmed.toString();
}
