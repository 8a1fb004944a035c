// The block is located by its marker. The marker is assembled at run time:
// were it a literal here, every binary linking this reader would carry the
// marker bytes and a scan of it could mistake the literal for a block.
// A program asks for its own version several times at every start (the
// version text, the copyright, the about window), and its file is several
// megabytes: each file is scanned once, and its block is kept for as long
// as the name shows that same file (device, inode, size and time), so a
// file replaced meanwhile (an update) is scanned afresh and every answer is
// the one a scan would give.
#include "shared/version_block.h"

#include "platform/raw_names.h"
#include "shared/test_seams.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

std::atomic<int> gScans{0};

QByteArray BlockMarker() {
  QByteArray marker(1, '\0');
  marker += QByteArray("KV") + QByteArray("VERSION") + QByteArray("INFO");
  marker += '\0';
  return marker;
}

// The entries following the marker at Offset (the first of each key); false
// when the bytes do not form a block (no terminating empty entry before the
// end of the data).
bool ReadBlock(const char *Data, qint64 Size, qint64 Offset, QHash<QByteArray, QByteArray> &Block) {
  Block.clear();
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
    const QByteArray key = entry.left(equals);
    if (!Block.contains(key))
      Block.insert(key, entry.mid(equals + 1));
    pos += length + 1;
  }
  return false;
}

// The first well-formed block of the file; empty when it has none or cannot
// be read.
QHash<QByteArray, QByteArray> ScanFile(const QString &FileName) {
  ++gScans;
  QHash<QByteArray, QByteArray> block;
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return block;
  const qint64 size = file.size();
  if (size <= 0)
    return block;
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
  const QByteArrayView haystack(data, length);
  qint64 at = haystack.indexOf(marker);
  while (at >= 0) {
    if (ReadBlock(data, length, at + marker.size(), block))
      return block;
    at = haystack.indexOf(marker, at + 1);
  }
  block.clear();
  return block;
}

// What identifies the file a name shows now; none when it cannot be told.
struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  qint64 ModifiedNs = 0;
  qint64 ChangedNs = 0;
  bool operator==(const TFileIdentity &) const = default;
};

std::optional<TFileIdentity> IdentityOf(const QString &FileName) {
  struct stat st {};
  if (::stat(StringToRawName(FileName).constData(), &st) != 0)
    return std::nullopt;
  return TFileIdentity{st.st_dev, st.st_ino, st.st_size,
                       qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                       qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

struct TScanned {
  TFileIdentity Identity;
  QHash<QByteArray, QByteArray> Block;
};

QMutex gCacheLock;
// By device and inode: the same file under another name (a link, a
// relative name) is the same block.
QHash<std::pair<quint64, quint64>, TScanned> gCache;

QString RawValue(const QString &FileName, const QString &Key) {
  const std::optional<TFileIdentity> identity = IdentityOf(FileName);
  if (!identity)
    return QString();
  const QByteArray key = Key.toUtf8();
  const std::pair<quint64, quint64> file{identity->Device, identity->Inode};
  {
    const QMutexLocker lock(&gCacheLock);
    const auto known = gCache.constFind(file);
    if (known != gCache.cend() && known->Identity == *identity)
      return QString::fromUtf8(known->Block.value(key));
  }
  TScanned scanned{*identity, ScanFile(FileName)};
  const QString value = QString::fromUtf8(scanned.Block.value(key));
  // The file kept while it was scanned is the one the answer is kept for.
  if (IdentityOf(FileName) == identity) {
    const QMutexLocker lock(&gCacheLock);
    gCache.insert(file, std::move(scanned));
  }
  return value;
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

int VersionBlockScans() {
  return gScans.load();
}
