// The shared layer's seams for tests: the clock fixed at an instant, a
// fault a test switches on, and a count a test reads. No program includes
// this header; each seam is defined beside the code it reaches into, and
// every one starts switched off.
#pragma once

#include "shared/http_object.h"
#include "shared/vss_utils.h"

#include <QDateTime>

#include <functional>

namespace Clock {

// Replaces the source of "now" (clock.h); an empty function restores the
// system clock.
void SetNowSource(std::function<QDateTime()> source);

// Fixes the clock for the lifetime of the object.
class ScopedFixedTime {
public:
  explicit ScopedFixedTime(const QDateTime &when);
  ~ScopedFixedTime();
  ScopedFixedTime(const ScopedFixedTime &) = delete;
  ScopedFixedTime &operator=(const ScopedFixedTime &) = delete;
};

} // namespace Clock

// The write test of a folder (directories_utils.h, IsFolderWritable): called
// with the folder held open once the test holds it and before it makes its
// file there (the moment in which someone else may swap the folder's path
// for a link). Answering false refuses the file as a read-only filesystem
// does (EROFS). Empty switches it off.
void SetBeforeWriteProbe(std::function<bool(int Dir)> Hook);

// The snapshots of a run's source (vss_utils.h): replaces how providers are
// chosen; an empty factory restores the filesystem's own provider.
void SetSnapshotProviderFactory(TSnapshotProviderFactory factory);

// The HTTP client (http_object.h): a whole-request limit finer than a
// second.
struct THTTPObjectSeams {
  static void SetTimeoutMs(THTTPObject &Object, int Milliseconds) {
    Object.FTimeoutMs = Milliseconds;
  }
};

// The version block (version_block.h): how many times a file was scanned for
// its block so far.
int VersionBlockScans();
