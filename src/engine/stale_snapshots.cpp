// The start's release of stale snapshots.
#include "engine/stale_snapshots.h"

#include "platform/snapshot_provider.h"
#include "shared/worker_task.h"
#include "store/profile_data.h"
#include "store/profile_list.h"

QStringList ProfileSourceFolders() {
  QStringList sources;
  if (!ProfileListExists())
    return sources;
  ProfileList().ForEachProfile([&sources](TProfileData *Profile) {
    const QString source = Profile->SourceDirectory();
    if (!source.isEmpty() && !sources.contains(source))
      sources << source;
    return true;
  });
  return sources;
}

void ReleaseStaleSnapshotsInBackground(const QStringList &Sources) {
  if (Sources.isEmpty())
    return;
  // The task pool is waited for when the program ends: a release that has
  // begun is never cut off halfway. Without a thread nothing is released
  // now; each run releases its own source's before it lists it.
  RunOnWorker(
      nullptr,
      [Sources] {
        for (const QString &source : Sources)
          platform::CreateSnapshotProviderFor(source)->ReleaseStale(source);
      },
      [] {});
}
