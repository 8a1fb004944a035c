// Optional system functions and small system facts the shared library offers:
// library loading without error dialogues, the temporary folder, a volume's
// identity and the cluster helpers (Linux has no cluster shared volumes).
//
// Functions some systems bind at start but nothing of ours calls are not
// bound here; where their job comes up it is done as follows:
// - starting a process as another user with a password: not available (no
//   desktop-safe equivalent; elevation is never done, see "runas");
// - suspending the machine: the power layer's logind call;
// - alternate data streams: user extended attributes in the file layer;
// - a 64-bit tick count: QElapsedTimer (monotonic clock);
// - the image path of a process: readlink of /proc/<pid>/exe in the process layer.
#pragma once

#include <QString>

// The error mode of the library load; no error box exists on this system, so
// the mode is accepted and has no effect.
constexpr unsigned SEM_NOOPENFILEERRORBOX = 0x8000;

// Loads a shared library without any dialogue (see platform/dynamic_library.h);
// null on failure, the loader's message in ErrorText when given.
void *LoadLibraryNoErrorBox(const QString &FileName, unsigned ErrorMode = SEM_NOOPENFILEERRORBOX,
                            QString *ErrorText = nullptr);

// The user's temporary folder with a trailing "/".
QString GetTempDirectory();

// An opaque, stable identity of the volume mounted at MountPoint (for
// example "dev:8:17"; every mount of one filesystem shares it). MountPoint
// must end with "/" ("/" for the root filesystem); empty for an empty text, a
// text without the trailing "/", or a folder that is no mount point.
QString GetVolumeGuidName(const QString &MountPoint);

// Cluster shared volumes do not exist here: every query answers false.
bool ClusterIsPathOnSharedVolume(const QString &Path);
bool ClusterGetVolumePathName(const QString &FileName, QString &VolumePathName);
bool ClusterGetVolumeNameForVolumeMountPoint(const QString &VolumeMountPoint, QString &VolumeName);
