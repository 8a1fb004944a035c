// Readable QString values (quoted) in the messages of failed expectations;
// one definition for every suite, so no test prints them differently.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString &Text, std::ostream *Stream) {
  *Stream << '"' << Text.toStdString() << '"';
}
