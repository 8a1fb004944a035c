// Linux forms of the path helpers: "/" is the separator that is counted and
// split on, the standard folders follow the XDG variables, and a drive is the
// mount point that holds a path.
#include "shared/paths_utils.h"

#include "platform/mount_table.h"
#include "platform/raw_names.h"
#include "platform/user_account.h"

#include <QDir>
#include <QStandardPaths>
#include <QVector>
#include <climits>

QString WithTrailingSlash(const QString &Path) {
  if (Path.isEmpty() || Path.endsWith(u'/'))
    return Path;
  return Path + u'/';
}

QString WithoutTrailingSlash(const QString &Path) {
  qsizetype size = Path.size();
  // The bound of 1 keeps the root: "///" ends as "/", and an empty path does not enter the loop.
  while (size > 1 && Path.at(size - 1) == u'/')
    --size;
  return Path.left(size);
}

QByteArray WithoutTrailingSlash(const QByteArray &Path) {
  qsizetype size = Path.size();
  while (size > 1 && Path.at(size - 1) == '/')
    --size;
  return Path.left(size);
}

namespace {
const QString kExtended = QStringLiteral("\\\\?\\");
const QString kExtendedUnc = QStringLiteral("\\\\?\\UNC\\");
const QString kNetwork = QStringLiteral("\\\\");

// An XDG base folder: the variable when it holds an absolute path, else the
// default below the home folder; empty without a home folder.
QString XdgFolder(const char *Variable, const QString &DefaultBelowHome) {
  const QString value = qEnvironmentVariable(Variable);
  // A relative value counts as unset and gives way to the default, so the result does not depend
  // on the current folder.
  if (value.startsWith(u'/'))
    return WithTrailingSlash(value);
  const QString home = platform::UserHomeFolder();
  if (home.isEmpty())
    return QString();
  return WithTrailingSlash(home + u'/' + DefaultBelowHome);
}

// "\\server\share" or "//server/share" at the start of Path: its length, else 0.
int NetworkShareLength(const QString &Path) {
  const bool back = Path.startsWith(QStringLiteral("\\\\"));
  const bool forward = Path.startsWith(QStringLiteral("//"));
  if (!back && !forward)
    return 0;
  // Only the kind of separator that opened the path is searched for. In "\\server\share\dir" the
  // next ones stand at 8 and 14, so the length is 14; where either is absent the whole path is the
  // share.
  const QChar sep = back ? u'\\' : u'/';
  const int afterServer = Path.indexOf(sep, 2);
  if (afterServer < 0)
    return Path.size();
  const int afterShare = Path.indexOf(sep, afterServer + 1);
  return afterShare < 0 ? Path.size() : afterShare;
}
} // namespace

QString TPathsUtils::GetLongPathPrefix(const QString &Path) {
  // Longest prefix first: "\\" begins both other forms and "\\?\" begins the UNC one, so another
  // order would report too short a prefix.
  if (Path.startsWith(kExtendedUnc))
    return kExtendedUnc;
  if (Path.startsWith(kExtended))
    return kExtended;
  if (Path.startsWith(kNetwork))
    return kNetwork;
  return QString();
}

bool TPathsUtils::HasLongPathPrefix(const QString &Path) {
  return !GetLongPathPrefix(Path).isEmpty();
}

bool TPathsUtils::HasExtendedPrefix(const QString &Path) {
  return Path.startsWith(kExtended);
}

namespace {

// Path with each "%NAME%" of a set variable replaced by its value.
QString ExpandPercentNames(const QString &Path) {
  QString result;
  result.reserve(Path.size());
  int i = 0;
  while (i < Path.size()) {
    const QChar c = Path.at(i);
    if (c == u'%') {
      const int end = Path.indexOf(u'%', i + 1);
      // At least one character must stand between the signs. For "%%", or a "%" without a partner,
      // the sign is copied as plain text and the scan goes on one character later.
      if (end > i + 1) {
        const QString name = Path.mid(i + 1, end - i - 1);
        if (qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
          // The value goes into the result, not back into Path, so a "%" inside it is not expanded
          // again.
          result += qEnvironmentVariable(name.toLocal8Bit().constData());
          i = end + 1;
          continue;
        }
        // An unknown name stays as written; its closing "%" may open the next one.
        result += Path.mid(i, end - i);
        // With only HOME set, "%NO%HOME%" gives "%NO" followed by the value of HOME.
        i = end;
        continue;
      }
    }
    result += c;
    ++i;
  }
  return result;
}

} // namespace

QString TPathsUtils::ExpandEnvironmentPath(const QString &Path) {
  // Without a "%" every character stays: only the home folder may follow.
  QString result = Path.contains(u'%') ? ExpandPercentNames(Path) : Path;
  // Tested after the names are replaced, so a variable whose value begins with "~/" leads to the
  // home folder too. "~name" stays as written.
  if (result == u"~" || result.startsWith(QStringLiteral("~/"))) {
    const QString home = platform::UserHomeFolder();
    if (!home.isEmpty())
      result.replace(0, 1, home);
  }
  return result;
}

int TPathsUtils::CountPathDelimiters(const QString &Path) {
  return static_cast<int>(Path.count(u'/'));
}

QString TPathsUtils::ShortenPathByParts(const QString &Path, int First, int Last) {
  const int count = CountPathDelimiters(Path);
  if (count < First || count < Last || count <= 3)
    return Path;
  if (First <= 0)
    First = 1;
  if (Last <= 0)
    Last = 1;
  if (First == 2 && HasLongPathPrefix(Path))
    First += qMax(0, CountPathDelimiters(GetLongPathPrefix(Path)) - 1);
  // The index of each "/", left to right. For "/a/b/c/d/f.txt" with 2 and 2 they are 0, 2, 4, 6,
  // 8: the left part ends before index 2, the right part starts at index 6, and "/b/c" gives way
  // to "/...".
  QVector<int> positions;
  positions.reserve(count);
  for (int i = 0; i < Path.size(); ++i)
    if (Path.at(i) == u'/')
      positions.append(i);
  // When both cuts pick the same separator, or cross, nothing lies between them to leave out: with
  // five separators, 3 and 3 both pick the third.
  if (First > count || Last > count || positions[First - 1] >= positions[count - Last])
    return Path;
  return Path.left(positions[First - 1]) + QStringLiteral("/...") +
         Path.mid(positions[count - Last]);
}

bool TPathsUtils::StartsWithPlaceholderToken(const QString &Path) {
  return Path.startsWith(u'{') && Path.indexOf(u'}') >= 2;
}

bool TPathsUtils::IsRelativePath(const QString &Path) {
  // The leading dot decides: ".config" counts as relative, while "docs/a.txt" does not and so gets
  // no base folder in ExpandRelativePath.
  return !Path.startsWith(u'/') && Path.startsWith(u'.');
}

QString TPathsUtils::ExpandRelativePath(const QString &Path, const QString &BaseDir) {
  QString result = Path;
  if (IsRelativePath(Path))
    result = WithTrailingSlash(BaseDir) + Path;
  if (result.size() >= PATH_MAX || result.isEmpty())
    return result;
  // cleanPath drops a trailing "/", which marks a folder here, so it is noted first and put back
  // afterwards. The root keeps its own, hence the second test.
  const bool trailing = result.endsWith(u'/');
  QString clean = QDir::cleanPath(result);
  if (trailing && !clean.endsWith(u'/'))
    clean += u'/';
  return clean;
}

QString TPathsUtils::GetDesktopPath() {
  return WithTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString TPathsUtils::GetStartMenuPath() {
  const QString data = XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
  // Without the test an unknown data folder would turn into the relative path "applications/".
  return data.isEmpty() ? QString() : data + QStringLiteral("applications/");
}

QString TPathsUtils::GetAppDataPath() {
  return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString TPathsUtils::ExtractDrive(const QString &Path) {
  const QString path = RemoveLongPathPrefix(Path);
  if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter())
    return path.left(2);
  // Must come before the mount lookup: "//server/share" also begins with "/" and would otherwise
  // be taken for a local absolute path.
  if (const int share = NetworkShareLength(path))
    return path.left(share);
  if (!path.startsWith(u'/'))
    return QString();
  const QVector<platform::MountEntry> mounts = platform::ReadMountTable();
  const int index = platform::FindMountOf(mounts, StringToRawName(path));
  return index < 0 ? QString() : mounts[index].MountPointText();
}

QString TPathsUtils::RemoveDrive(const QString &Path) {
  QString path = Path;
  while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
    path.chop(1);
  const QString drive = ExtractDrive(path);
  // The root's "/" is not cut off, because "/home/a" would become the relative "home/a".
  if (drive.isEmpty() || drive == u"/")
    return path;
  // ExtractDrive looks at the path after RemoveLongPathPrefix, so the drive is searched for
  // instead of being expected at index 0. With a mount point "/mnt/usb", "/mnt/usb/docs/" gives
  // "/docs" and the mount point itself gives an empty path.
  const int at = path.indexOf(drive);
  if (at >= 0)
    path.remove(at, drive.size());
  return path;
}
