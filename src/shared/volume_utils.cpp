// Drive questions answered from the platform's volume facts. Mount points are
// the drive letters of this system; "//server/share" is the network form.
#include "shared/volume_utils.h"

#include "platform/raw_names.h"
#include "platform/volumes.h"
#include "shared/paths_utils.h"

#include <QDir>

using platform::MountEntry;

namespace {

// Finds the mounted drive or share a path lies on and gives its type, root or display name. A
// lookup by path takes a fresh list of mounts, turns the path into an index into that list (-1 for
// no match) and reads the answer from that entry. Network paths are first brought to one slash
// form and compared with the sources of share mounts, while local paths are looked up among the
// mount points. Nothing is kept between calls, so an index is good only for the list it was found
// in.
const char *const kShareTypes[] = {"cifs", "smb3", "smbfs"};

// The root mount already ends in a slash and stays "/"; "/mnt/data" becomes "/mnt/data/".
QString RootOf(const MountEntry &Mount) {
  const QString point = Mount.MountPointText();
  return point == QLatin1String("/") ? point : point + QLatin1Char('/');
}

QString DisplayNameOf(const MountEntry &Mount, const platform::VolumeSources &Sources) {
  const QString label = platform::VolumeLabel(Mount, Sources);
  return label.isEmpty() ? Mount.MountPointText() : label;
}

// The "//server/share/..." form of a network path ("\\server\share" and the
// extended "\\?\UNC\server\share" are read too); empty for any other path.
QString NetworkForm(const QString &Path) {
  QString text = Path.trimmed();
  // The prefix is 8 characters long, so "\\?\UNC\srv\share" becomes "\\srv\share" here and
  // "//srv/share" below. This test has to come before the shorter "\\?\" one, which would refuse
  // the same path.
  if (text.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
    text = QLatin1String("\\\\") + text.mid(8);
  else if (text.startsWith(QLatin1String("\\\\?\\")))
    return {};
  text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1String("///")))
    return {};
  return text;
}

bool IsShareMount(const MountEntry &Mount) {
  for (const char *type : kShareTypes)
    if (Mount.FsType == type)
      return Mount.Source.startsWith("//");
  return false;
}

QString ShareOf(const MountEntry &Mount) {
  QString share = RawNameToString(Mount.Source);
  // Callers compare the share for equality or add a slash of their own, so "//srv/share/" must
  // become "//srv/share". The two leading slashes are never cut.
  while (share.size() > 2 && share.endsWith(QLatin1Char('/')))
    share.chop(1);
  return share;
}

// The first mounted share whose source begins the network path (whole path
// components: "//srv/share" does not begin "//srv/share2").
int ShareMountOfPath(const QVector<MountEntry> &Mounts, const QString &NetworkPath) {
  for (int i = 0; i < Mounts.size(); ++i) {
    if (!IsShareMount(Mounts[i]))
      continue;
    const QString share = ShareOf(Mounts[i]);
    if (NetworkPath == share || NetworkPath.startsWith(share + QLatin1Char('/')))
      return i;
  }
  return -1;
}

// The drive mount holding a local absolute path; -1 for other paths.
int DriveMountOfPath(const QVector<MountEntry> &Mounts, const QString &Path) {
  const QString text = Path.trimmed();
  // A network path starts with a slash too, so the second test is what keeps "//srv/share" from
  // being looked up as a local path.
  if (!text.startsWith(QLatin1Char('/')) || !NetworkForm(text).isEmpty())
    return -1;
  return platform::FindMountOf(Mounts, StringToRawName(QDir::cleanPath(text)));
}

} // namespace

QString GetDriveDisplayName(const QString &DriveRoot) {
  if (DriveRoot.isEmpty())
    return {};
  // Only the mount point itself matches, byte for byte; a folder below it gives an empty name.
  const QByteArray wanted = StringToRawName(WithoutTrailingSlash(DriveRoot));
  const platform::VolumeSources sources = platform::CurrentVolumeSources();
  for (const MountEntry &mount : platform::ListDriveMounts(sources))
    if (mount.MountPoint == wanted)
      return DisplayNameOf(mount, sources);
  return {};
}

int TVolumeUtils::GetPathDriveType(const QString &Path) {
  if (Path.trimmed().isEmpty())
    return platform::kDriveUnknown;
  const platform::VolumeSources sources = platform::CurrentVolumeSources();
  const QVector<MountEntry> mounts = platform::ListDriveMounts(sources);
  const QString network = NetworkForm(Path);
  const int index =
      network.isEmpty() ? DriveMountOfPath(mounts, Path) : ShareMountOfPath(mounts, network);
  // A path on no listed mount is told apart from a blank path, which gave kDriveUnknown above.
  if (index < 0)
    return platform::kDriveNoRootDir;
  return platform::DriveTypeOfMount(mounts[index], sources);
}

QString TVolumeUtils::GetPathDriveDisplayName(const QString &Path) {
  const platform::VolumeSources sources = platform::CurrentVolumeSources();
  const QVector<MountEntry> mounts = platform::ListDriveMounts(sources);
  const int index = DriveMountOfPath(mounts, Path);
  return index < 0 ? QString() : DisplayNameOf(mounts[index], sources);
}

QString TVolumeUtils::GetDriveRoot(const QString &Path) {
  const QVector<MountEntry> mounts = platform::ListDriveMounts(platform::CurrentVolumeSources());
  const int index = DriveMountOfPath(mounts, Path);
  return index < 0 ? QString() : RootOf(mounts[index]);
}

// Case is ignored and the first match in list order wins. A mount without a label is found by its
// mount point, and the result has no slash added, unlike GetDriveRoot.
QString TVolumeUtils::DriveLetterByDisplayName(const QString &Name) {
  const platform::VolumeSources sources = platform::CurrentVolumeSources();
  for (const MountEntry &mount : platform::ListDriveMounts(sources))
    if (DisplayNameOf(mount, sources).compare(Name, Qt::CaseInsensitive) == 0)
      return mount.MountPointText();
  return {};
}

QString TVolumeUtils::GetPathDriveName(int CaseMode, const QString &Path) {
  if (CaseMode == 0)
    return GetPathDriveDisplayName(Path).toUpper();
  if (CaseMode == 1)
    return GetPathDriveDisplayName(Path);
  return {};
}

bool TVolumeUtils::DriveNameMatches(int CaseMode, const QString &ExpectedName,
                                    const QString &Path) {
  const QString name = GetPathDriveName(CaseMode, Path);
  // The name was already put in upper case by GetPathDriveName for mode 0, so only the expected
  // name is converted here.
  if (CaseMode == 0 && ExpectedName.toUpper() == name)
    return true;
  if (CaseMode == 1 && ExpectedName == name)
    return true;
  if (CaseMode != 0 && CaseMode != 1)
    return false;
  // GetPathDriveName looks up local paths only and gives an empty name for "//srv/share/dir"; such
  // a path gets its name from the mounted share here.
  return MappedDriveNameMatches(ExpectedName, Path, CaseMode);
}

bool TVolumeUtils::MappedDriveNameMatches(const QString &ExpectedName, const QString &Path,
                                          int CaseMode) {
  const QString network = NetworkForm(Path);
  if (network.isEmpty())
    return false;
  const platform::VolumeSources sources = platform::CurrentVolumeSources();
  const QVector<MountEntry> mounts = platform::ListDriveMounts(sources);
  const int index = ShareMountOfPath(mounts, network);
  if (index < 0)
    return false;
  const QString name = DisplayNameOf(mounts[index], sources);
  if (CaseMode == 1)
    return ExpectedName == name;
  if (CaseMode == 0)
    return ExpectedName.toUpper() == name.toUpper();
  return false;
}

QString TVolumeUtils::MapUNCPathToDrive(const QString &Path) {
  QString network = NetworkForm(Path);
  // An extended drive path ("\\?\C:\...") carries a prefix but names no share.
  if (network.isEmpty())
    return TPathsUtils::HasLongPathPrefix(Path) ? QString() : Path;
  // ShareOf cuts trailing slashes as well, so both sides of the comparison below have the same
  // form.
  while (network.size() > 2 && network.endsWith(QLatin1Char('/')))
    network.chop(1);
  // Only the share itself is mapped: with "//srv/share" mounted at "/mnt/s", "\\srv\share\" gives
  // "/mnt/s/", while "\\srv\share\dir" gives an empty text.
  for (const MountEntry &mount : platform::ListDriveMounts(platform::CurrentVolumeSources()))
    if (IsShareMount(mount) && ShareOf(mount) == network)
      return RootOf(mount);
  return {};
}
