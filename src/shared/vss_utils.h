// Shadow-copy use in a backup run: the run opens a snapshot of the volume
// that holds its source before copying, copies files out of the snapshot
// and releases it afterwards. Process-wide, one snapshot at a time (runs
// are queued one after another). When no snapshot can be made the run is
// told so and copies straight from the source.
#pragma once

#include "platform/snapshot_provider.h"

#include <QString>
#include <functional>
#include <memory>

enum class TSnapshotState {
  ssStarted,     // a snapshot exists; copies read from it
  ssUnavailable, // no snapshot facility for this source; copy directly
  ssFailed       // the snapshot could not be made; copy directly
};

struct TSnapshotStatus {
  TSnapshotState State = TSnapshotState::ssUnavailable;
  // Why the run copies directly (empty when started).
  QString Reason;
  bool Started() const { return State == TSnapshotState::ssStarted; }
};

using TSnapshotProviderFactory =
    std::function<std::shared_ptr<platform::ISnapshotProvider>(const QString &sourceRoot)>;

class TVolumeShadowCopyUtils {
public:
  // A snapshot tool is present on this machine.
  static bool IsUsable();
  // Opens the snapshot of the volume holding sourceRoot (a folder). Any
  // snapshot still open from an earlier call is released first.
  static TSnapshotStatus StartSnapshot(const QString &sourceRoot);
  // The snapshot path of a file below the source root; empty when none.
  static QString SnapshotPathOf(const QString &existingFileName);
  // Releases the snapshot this program made; safe to call any number of times.
  static void FinishSnapshot();
};
