// The staging list's format and the name rules. Reading keeps to the bytes
// of the file (UTF-8); the digest text is plain ASCII, so its MD5 is the
// same whatever code page a writer assumed.
#include "shared/update_staging.h"

#include "platform/file_lock.h"
#include "platform/raw_names.h"
#include "shared/hashing_utils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace UpdateStaging {

QString SafeRelativeName(const QString &Name) {
  QString name = Name;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
    return QString();
  static const QRegularExpression driveForm(QStringLiteral("^[A-Za-z]:"));
  if (driveForm.match(name).hasMatch())
    return QString();
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      return QString();
  const QStringList parts = name.split(QLatin1Char('/'));
  for (const QString &part : parts)
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
      return QString();
  return name;
}

bool ResolvesInside(const QString &Folder, const QString &Relative) {
  const QString root = QFileInfo(Folder).canonicalFilePath();
  if (root.isEmpty() || SafeRelativeName(Relative).isEmpty())
    return false;
  // The nearest existing folder on the way to the file decides: every link
  // below it is resolved by canonicalFilePath, and what does not exist yet
  // is made as plain folders inside it.
  QString path = QDir::cleanPath(root + QLatin1Char('/') + SafeRelativeName(Relative));
  path = QFileInfo(path).path();
  while (!QFileInfo::exists(path)) {
    const QString parent = QFileInfo(path).path();
    if (parent == path)
      return false;
    path = parent;
  }
  const QString resolved = QFileInfo(path).canonicalFilePath();
  return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

QString CheckDigestOfMd5(const QString &Md5Hex) {
  return QString::fromLatin1(
      QCryptographicHash::hash(Md5Hex.toLower().toLatin1(), QCryptographicHash::Md5).toHex());
}

QString CheckDigest(const QString &FileName) {
  return CheckDigestOfMd5(THashingUtils::GetFileMD5(FileName).trimmed());
}

QByteArray ListText(const QStringList &Lines) {
  return Lines.join(QStringLiteral("\r\n")).trimmed().toUtf8();
}

QStringList ReadListLines(const QString &FileName, bool *Ok) {
  QFile file(FileName);
  const bool opened = file.open(QIODevice::ReadOnly);
  if (Ok != nullptr)
    *Ok = opened;
  if (!opened)
    return {};
  const QString text = QString::fromUtf8(file.readAll()).trimmed();
  if (text.isEmpty())
    return {};
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  return text.split(lineBreak);
}

TInstallLock::TInstallLock(const QString &SettingsFolder)
    : FPath(QDir(SettingsFolder).filePath(QStringLiteral("update.lock"))) {}

TInstallLock::~TInstallLock() {
  if (FFd >= 0)
    ::close(FFd);
}

TInstallLock::TState TInstallLock::Acquire() {
  return AcquireWithin(0, {});
}

TInstallLock::TState TInstallLock::AcquireWithin(int LimitMs,
                                                 const std::function<void()> &Waiting) {
  const QByteArray path = StringToRawName(FPath);
  if (FFd < 0) {
    FFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A settings folder this user cannot write (read-only mode) may still
    // hold the file: a lock needs no write access.
    if (FFd < 0)
      FFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (FFd < 0)
      return Unavailable;
  }
  switch (platform::LockFileWithin(FFd, path, LimitMs, LimitMs > 0 ? Waiting : nullptr)) {
  case platform::TFileLockResult::Held:
    return Held;
  case platform::TFileLockResult::Busy:
    return Busy;
  case platform::TFileLockResult::Failed:
    break;
  }
  return Unavailable;
}

} // namespace UpdateStaging
