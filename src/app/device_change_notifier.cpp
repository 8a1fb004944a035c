// Drive arrival and removal from the mount table.
#include "app/device_change_notifier.h"

#include "platform/mount_watcher.h"
#include "platform/raw_names.h"
#include "shared/copy_mode_facts.h"
#include "store/profile_list.h"
#include "store/tokens.h"

// Reports drives coming and going by comparing the mount table with the reading kept from last
// time. The constructor takes the first reading, so drives already mounted then are not announced;
// Start lets the watcher queue a Refresh, which emits the signals. Labels are stored while a drive
// is present, since a removed one has no mount left to read them from. ProfilesForConnectedDrive
// stands apart and picks the profiles to run for one mount point.
TzkXDeviceChangeNotifier::TzkXDeviceChangeNotifier(const platform::VolumeSources &Sources,
                                                   QObject *Parent)
    : QObject(Parent), FSources(Sources) {
  FLast = Volumes();
  CreateVolumeMapping();
}

TzkXDeviceChangeNotifier::~TzkXDeviceChangeNotifier() {
  // The callback captures this, so the watcher is stopped before the members go.
  if (FWatcher)
    FWatcher->Stop();
}

bool TzkXDeviceChangeNotifier::Start() {
  if (FWatcher)
    return true;
  FWatcher = std::make_unique<platform::MountTableWatcher>(FSources.MountInfoPath, [this] {
    // Queued, so Refresh and its signals run from the event loop of the notifier's thread, not
    // inside the watcher's call.
    QMetaObject::invokeMethod(this, &TzkXDeviceChangeNotifier::Refresh, Qt::QueuedConnection);
  });
  if (FWatcher->Start())
    return true;
  // Dropping the failed watcher lets a later Start try again; a kept one would make it return
  // true.
  FWatcher.reset();
  return false;
}

QVector<platform::MountEntry> TzkXDeviceChangeNotifier::Volumes() const {
  QVector<platform::MountEntry> out;
  for (const platform::MountEntry &m : platform::ReadMountTable(FSources.MountInfoPath))
    if (m.Root == "/" && !platform::IsPseudoFilesystem(m) && platform::HasBlockDeviceSource(m))
      out.append(m);
  return out;
}

void TzkXDeviceChangeNotifier::CreateVolumeMapping() {
  FDriveList.clear();
  for (const platform::MountEntry &m : platform::ListDriveMounts(FSources)) {
    if (!platform::HasBlockDeviceSource(m) || m.Root != "/")
      continue;
    const int type = platform::DriveTypeOfMount(m, FSources);
    if (type == platform::kDriveRemovable || type == platform::kDriveCdRom ||
        type == platform::kDriveRamDisk)
      FDriveList.append({m.MountPointText(), platform::VolumeLabel(m, FSources)});
  }
  FVolumesMapped = true;
}

QString TzkXDeviceChangeNotifier::GetVolumeName(const QString &MountPoint) {
  if (!FVolumesMapped)
    CreateVolumeMapping();
  for (const auto &drive : FDriveList)
    if (drive.first == MountPoint)
      return drive.second;
  return QString();
}

void TzkXDeviceChangeNotifier::Refresh() {
  const QVector<platform::MountEntry> now = Volumes();
  const platform::MountDiff diff = platform::DiffMounts(FLast, now);
  FLast = now;
  for (const platform::MountEntry &m : diff.Removed)
    emit OnDeviceUnmounted(m.MountPointText(), GetVolumeName(m.MountPointText()));
  // Rebuilt only after the removals are reported, because GetVolumeName above still needs the old
  // labels. When drives were added as well, the rebuild further down serves both.
  if (!diff.Removed.isEmpty() && diff.Added.isEmpty())
    CreateVolumeMapping();
  if (diff.Added.isEmpty())
    return;
  // Read from the mounts themselves, as the label table holds only removable, optical and RAM
  // drives and a fixed disk would come out nameless.
  QVector<QString> names;
  for (const platform::MountEntry &m : diff.Added)
    names.append(platform::VolumeLabel(m, FSources));
  CreateVolumeMapping();
  for (int i = 0; i < diff.Added.size(); ++i)
    emit OnDeviceMounted(diff.Added[i].MountPointText(), names[i]);
}

QStringList ProfilesForConnectedDrive(const TProfileList &Profiles, const QString &MountPoint,
                                      const platform::VolumeSources &Sources) {
  QStringList names;
  const QVector<platform::MountEntry> mounts = platform::ReadMountTable(Sources.MountInfoPath);
  const QByteArray drive = StringToRawName(MountPoint);
  bool optical = false;
  QString label;
  for (const platform::MountEntry &m : mounts)
    if (m.MountPoint == drive) {
      optical = platform::DriveTypeOfMount(m, Sources) == platform::kDriveCdRom;
      label = platform::VolumeLabel(m, Sources);
    }
  // A path lies on the drive when its expanded form does, or when it names
  // the drive by its label ("[LABEL]/..."): a label path was expanded while
  // the drive was away and names no mount point yet.
  auto onDrive = [&](const QString &Path, const QString &Raw) {
    if (IsVolumeLabelPath(Raw) && !label.isEmpty() &&
        ExtractVolumeLabel(Raw).compare(label, Qt::CaseInsensitive) == 0)
      return true;
    if (Path.isEmpty())
      return false;
    const int i = platform::FindMountOf(mounts, StringToRawName(Path));
    return i >= 0 && mounts[i].MountPoint == drive;
  };
  Profiles.ForEachProfile([&](TProfileData *p) {
    const bool sourceThere = onDrive(p->SourceDirectory(), p->SourceDirectory_RAW());
    const bool destinationThere = onDrive(p->DestinationDirectory(), p->DestinationDirectory_RAW());
    // Each autorun type looks only at its own side: a profile waiting for its source is no
    // candidate when just its destination is on the drive.
    const bool candidate =
        (p->RemovableMediaAutorunType == arWhenSourceConnected && sourceThere) ||
        (p->RemovableMediaAutorunType == arWhenDestConnected && destinationThere);
    if (!candidate)
      return true;
    if (optical) {
      // A disc can still be read from, so a source there rules the profile out only when its copy
      // mode changes the source; a destination there always does.
      const bool writesSource = sourceThere && CopyModeFacts(p->CopyMode).ChangesSource();
      if (writesSource || destinationThere)
        return true;
    }
    names.append(p->ProfileName());
    return true;
  });
  return names;
}
