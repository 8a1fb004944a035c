// The fill of the six small records of the general texts, and the names
// that windows give drives from the drive kinds.
#include "language/general_records.h"

#include "platform/volumes.h"
#include "shared/paths_utils.h"
#include "shared/volume_utils.h"

KV_TEXT_RECORD_FILL_PLAIN(TCleanUpFormStrings)
KV_TEXT_RECORD_FILL_PLAIN(TProfileGroupStrings)
KV_TEXT_RECORD_FILL_PLAIN(TProfileColumnStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFileComparisonStrings)
KV_TEXT_RECORD_FILL_PLAIN(TDriveStrings)
KV_TEXT_RECORD_FILL(TRemovableMediaOptionStrings)

void TRemovableMediaOptionStrings::BuildTexts() {
  DriveLetterDestination = DriveLetterSource;
  DriveLabelDestination = DriveLabelSource;
}

QString DriveKindText(int DriveType) {
  const auto texts = DriveStrings();
  switch (DriveType) {
  case platform::kDriveRemovable:
    return texts->Removable;
  case platform::kDriveFixed:
    return texts->Fixed;
  case platform::kDriveRemote:
    return texts->Network;
  case platform::kDriveCdRom:
    return texts->CDROM;
  case platform::kDriveRamDisk:
    return texts->RAMDisk;
  default:
    return QString();
  }
}

QString DriveNameShown(const QString &Path) {
  const QString name = TVolumeUtils::GetPathDriveDisplayName(Path);
  // A drive without a label goes by its mount point; a window names it by
  // its kind instead, as a desktop names an unlabelled drive.
  if (name.isEmpty() || name != WithoutTrailingSlash(TVolumeUtils::GetDriveRoot(Path)))
    return name;
  const QString kind = DriveKindText(TVolumeUtils::GetPathDriveType(Path));
  return kind.isEmpty() ? name : kind;
}
