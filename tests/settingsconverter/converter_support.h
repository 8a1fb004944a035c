// Files the converter tests build: a main-program file carrying nothing but a
// version block with a chosen version, and text files written as given.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A stand-in for the main program: some bytes, then a version block. The
// marker is assembled at run time, so this test program holds no block.
inline QByteArray VersionBlockFile(const QString &FileVersion) {
  const QByteArray marker = QByteArray(1, '\0') + "KV" + "VERSION" + "INFO" + QByteArray(1, '\0');
  return QByteArray("\x7f"
                    "ELF fixture main program") +
         marker + "FileVersion=" + FileVersion.toLatin1() + QByteArray(1, '\0') +
         "LegalCopyright=test" + QByteArray(2, '\0');
}

inline bool WriteBytes(const QString &FileName, const QByteArray &Bytes) {
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  QFile file(FileName);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

inline QByteArray ReadBytes(const QString &FileName) {
  QFile file(FileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
