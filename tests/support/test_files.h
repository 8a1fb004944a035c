// Writing and reading whole files in tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// Writes the bytes, creating the file's folders first.
inline bool WriteFile(const QString &FileName, const QByteArray &Bytes) {
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile file(FileName);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString &FileName) {
  QFile file(FileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's text (UTF-8); empty when it cannot be read.
inline QString ReadText(const QString &FileName) {
  return QString::fromUtf8(ReadFile(FileName));
}

} // namespace testsupport
