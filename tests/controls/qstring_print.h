// Readable QString values in the messages of failed expectations.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString &Text, std::ostream *Stream) {
  *Stream << '"' << Text.toStdString() << '"';
}
