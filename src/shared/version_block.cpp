// The block is located by its marker. The marker is assembled at run time:
// were it a literal here, every binary linking this reader would carry the
// marker bytes and a scan of it could mistake the literal for a block.
#include "shared/version_block.h"

#include <QByteArray>
#include <QFile>
#include <cstring>

namespace {

QByteArray BlockMarker() {
  QByteArray marker(1, '\0');
  marker += QByteArray("KV") + QByteArray("VERSION") + QByteArray("INFO");
  marker += '\0';
  return marker;
}

// Reads the entries following the marker at Offset; false when the bytes do
// not form a block (no terminating empty entry before the end of the data).
bool ReadBlockValue(const char *Data, qint64 Size, qint64 Offset, const QByteArray &Key,
                    QByteArray &Value, bool &Found) {
  Found = false;
  qint64 pos = Offset;
  while (pos < Size) {
    const char *start = Data + pos;
    const void *end = memchr(start, '\0', static_cast<size_t>(Size - pos));
    if (end == nullptr)
      return false;
    const qint64 length = static_cast<const char *>(end) - start;
    if (length == 0)
      return true;
    const QByteArray entry(start, length);
    const int equals = entry.indexOf('=');
    if (equals <= 0)
      return false;
    if (!Found && entry.left(equals) == Key) {
      Value = entry.mid(equals + 1);
      Found = true;
    }
    pos += length + 1;
  }
  return false;
}

QString RawValue(const QString &FileName, const QString &Key) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  const qint64 size = file.size();
  if (size <= 0)
    return QString();
  const uchar *mapped = file.map(0, size);
  QByteArray buffer;
  const char *data = nullptr;
  if (mapped != nullptr) {
    data = reinterpret_cast<const char *>(mapped);
  } else {
    buffer = file.readAll();
    data = buffer.constData();
  }
  const qint64 length = mapped != nullptr ? size : buffer.size();

  const QByteArray marker = BlockMarker();
  const QByteArray key = Key.toUtf8();
  const QByteArrayView haystack(data, length);
  qint64 at = haystack.indexOf(marker);
  while (at >= 0) {
    QByteArray value;
    bool found = false;
    if (ReadBlockValue(data, length, at + marker.size(), key, value, found))
      return found ? QString::fromUtf8(value) : QString();
    at = haystack.indexOf(marker, at + 1);
  }
  return QString();
}

} // namespace

QString GetFileVersionValue(const QString &FileName, const QString &Key, bool KeepLastPart) {
  const bool build = Key.compare(QLatin1String("Build"), Qt::CaseInsensitive) == 0;
  const bool fileVersion = Key == QLatin1String("FileVersion");
  if (!build && !fileVersion)
    return RawValue(FileName, Key);

  const QString version = RawValue(FileName, QStringLiteral("FileVersion"));
  const int dot = version.lastIndexOf(QLatin1Char('.'));
  if (build)
    return dot < 0 ? version : version.mid(dot + 1);
  if (KeepLastPart || dot < 0)
    return version;
  return version.left(dot);
}
