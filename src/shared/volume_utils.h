// Questions about drives, asked of the mounted volumes: which drives exist,
// what a drive is called (its label, else its mount point), which drive
// carries a name, whether a path lies on a drive of an expected name, and
// which network mount stands for a "//server/share" path. Mount points take
// the place of drive letters; nothing is cached, every call reads the mounts.
#pragma once

#include <QString>
#include <QStringList>

// The display name of the drive whose root (with or without the trailing "/")
// is DriveRoot: its label, else its mount point; empty when no such drive.
// A label that cannot be read gives the mount point, so one unreadable drive
// never breaks a loop over all drives.
QString GetDriveDisplayName(const QString &DriveRoot);

class TVolumeUtils {
public:
  // The drive type (0..6) of the drive holding Path; 0 for an empty path,
  // 1 for a path that lies on no drive (relative, or a share not mounted).
  static int GetPathDriveType(const QString &Path);
  // The display name of the drive holding Path; empty when it has no drive.
  static QString GetPathDriveDisplayName(const QString &Path);
  // The root (mount point + "/") of the drive holding Path; empty for an
  // empty, relative or "//server/share" path.
  static QString GetDriveRoot(const QString &Path);
  // The mount point ("/" for the root filesystem, otherwise without a
  // trailing "/") of the first drive whose display name equals Name without
  // regard to case; empty when none does.
  static QString DriveLetterByDisplayName(const QString &Name);
  // The display name of the path's drive: upper-cased for case mode 0,
  // unchanged for mode 1, empty for other modes.
  static QString GetPathDriveName(int CaseMode, const QString &Path);
  // Whether the path's drive (or, for a network path, its mounted share) has
  // the expected name; mode 0 ignores case, mode 1 compares exactly.
  static bool DriveNameMatches(int CaseMode, const QString &ExpectedName, const QString &Path);
  // For a "//server/share/..." path: the display name of the mounted share
  // whose source begins the path compared with ExpectedName.
  static bool MappedDriveNameMatches(const QString &ExpectedName, const QString &Path,
                                     int CaseMode);
  // A path without a network prefix comes back unchanged; "//server/share"
  // (the share's root only) gives the root of the mount of exactly that share;
  // any other network or prefixed path ("\\?\C:\x") gives the empty text.
  static QString MapUNCPathToDrive(const QString &Path);
};
