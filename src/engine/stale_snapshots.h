// Snapshots of ours that a killed run left in a source's volume (the btrfs
// folder ".kovra-snapshots") take the volume's space until they are
// released. Each run releases those of its source first; the program's
// start releases those of every profile's source, on a worker of the global
// thread pool, so the start never waits for a slow or sleeping filesystem.
#pragma once

#include <QStringList>

// The distinct source folders of the profile list, read on the calling
// thread (the main thread, which owns the list).
QStringList ProfileSourceFolders();

// Releases on a worker what killed runs left in the volumes of Sources.
void ReleaseStaleSnapshotsInBackground(const QStringList &Sources);
