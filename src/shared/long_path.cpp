// Pure string rules; they never touch the filesystem.
#include "shared/long_path.h"

namespace {
const QString kExtended = QStringLiteral("\\\\?\\");
const QString kExtendedUnc = QStringLiteral("\\\\?\\UNC\\");
const QString kNetwork = QStringLiteral("\\\\");

bool HasDrivePart(const QString &Path) {
  return Path.size() >= 2 && Path.at(1) == u':';
}
} // namespace

QString AddLongPathPrefix(const QString &Path) {
  // An already prefixed path has a backslash, not a colon, as its second character, so it never
  // gets a second prefix.
  if (Path.size() >= 3 && Path.at(1) == u':' && Path.at(2) == u'\\')
    return kExtended + Path;
  return Path;
}

QString RemoveLongPathPrefix(const QString &Path) {
  QString shortened;
  // Longest prefix first: each shorter one also starts the longer ones.
  if (Path.startsWith(kExtendedUnc))
    shortened = Path.mid(kExtendedUnc.size());
  else if (Path.startsWith(kExtended))
    shortened = Path.mid(kExtended.size());
  else if (Path.startsWith(kNetwork))
    shortened = Path.mid(kNetwork.size());
  else
    return Path;
  // "\\server\share" leaves "server\share", which has no colon second, so Path returns whole.
  return HasDrivePart(shortened) ? shortened : Path;
}
