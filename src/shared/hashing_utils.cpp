// Files are hashed in chunks so a large library or download never has to fit
// in memory; a file that cannot be read is an error for the caller, never the
// digest of whatever part was read.
#include "shared/hashing_utils.h"

#include "shared/file_errors.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr qint64 kChunk = 256 * 1024;

void AddDevice(QCryptographicHash &hash, QIODevice &device, const QString &name) {
  QByteArray buffer(kChunk, Qt::Uninitialized);
  for (;;) {
    const qint64 n = device.read(buffer.data(), kChunk);
    if (n < 0)
      throw EReadError(QStringLiteral("Error reading \"%1\". %2").arg(name, device.errorString()));
    if (n == 0)
      break;
    hash.addData(QByteArrayView(buffer.constData(), n));
  }
}

QString FileDigest(const QString &FileName, QCryptographicHash::Algorithm algorithm) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
  QCryptographicHash hash(algorithm);
  AddDevice(hash, file, FileName);
  return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString THashingUtils::GetFileMD5(const QString &FileName) {
  return FileDigest(FileName, QCryptographicHash::Md5);
}

QString THashingUtils::GetFileSHA256(const QString &FileName) {
  return FileDigest(FileName, QCryptographicHash::Sha256);
}
