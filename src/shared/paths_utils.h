// Path helpers: long-path prefix queries on Windows-form text, environment
// expansion, display shortening, the label and token path forms, relative
// paths and the user's standard folders. Folders end with "/".
#pragma once

#include "shared/long_path.h"

#include <QByteArray>
#include <QString>

// A folder's path with one "/" at its end: Path itself when it ends with
// "/", else Path + "/". An empty path stays empty: it names no folder, and
// "/" would be the root.
QString WithTrailingSlash(const QString &Path);
// The path without the "/"s at its end; the root "/" stays "/".
QString WithoutTrailingSlash(const QString &Path);
// The same for a native byte path.
QByteArray WithoutTrailingSlash(const QByteArray &Path);

class TPathsUtils {
public:
  // "\\?\UNC\", "\\?\", "\\" or "", whichever the path begins with.
  static QString GetLongPathPrefix(const QString &Path);
  static bool HasLongPathPrefix(const QString &Path);
  // The path begins with "\\?\" (which includes "\\?\UNC\").
  static bool HasExtendedPrefix(const QString &Path);

  // "%NAME%" replaced by the environment variable's value (unknown names stay
  // as written); a leading "~" standing for the home folder is expanded too.
  static QString ExpandEnvironmentPath(const QString &Path);
  // The number of separators ("/") in the path.
  static int CountPathDelimiters(const QString &Path);
  // Keeps the path up to its First-th separator and from its Last-th separator
  // counted from the end, with "/..." between ("/a/b/c/d/f.txt", 2, 2 gives
  // "/a/.../d/f.txt"). Short paths come back unchanged.
  static QString ShortenPathByParts(const QString &Path, int First, int Last);
  // "[" first and the first "]" at index 2 or later (a volume-label path).
  static bool StartsWithLabelToken(const QString &Path);
  // "{" first and the first "}" at index 2 or later (a path that starts with a token).
  static bool StartsWithPlaceholderToken(const QString &Path);
  // Not absolute and beginning with "." (so "." and ".." forms).
  static bool IsRelativePath(const QString &Path);
  // A relative path joined to BaseDir; the result canonicalised ("." and ".."
  // resolved) when it fits in PATH_MAX, otherwise returned as joined.
  static QString ExpandRelativePath(const QString &Path, const QString &BaseDir);
  // True when a typed path is to be taken relative to the program folder:
  // it is not empty and begins with none of "/", "~", "%", "[", "{", "\\".
  static bool IsUnrootedPath(const QString &Path);

  // The user's folders with a trailing "/"; "" when unknown.
  static QString GetDesktopPath();
  // Where application launchers live: $XDG_DATA_HOME/applications/.
  static QString GetStartMenuPath();
  // $XDG_CONFIG_HOME/ (default ~/.config/), the same for every program; the
  // home folder comes from the user database when HOME is not set, and the
  // answer is "" when there is none.
  static QString GetAppDataPath();

  // The drive part: "X:" of a drive path, "\\server\share" (or
  // "//server/share") of a network path, else the mount point holding an
  // absolute path ("/" for the root filesystem); "" when there is none.
  static QString ExtractDrive(const QString &Path);
  // The path without trailing separator and without its drive part; on the
  // root filesystem the path stays rooted ("/home/a" stays "/home/a").
  static QString RemoveDrive(const QString &Path);
};
