// The process-wide binding of the backup-components creation function. On
// Windows it would come from the service library; here nothing binds it: the
// run facade hands each requester its own creator over the run's snapshot
// provider, so a requester made without one reports the missing service.
#include "shared/vss_backup_components.h"

#include <mutex>

namespace {
std::mutex gBindMutex;
TVssComponentsFactory &BoundFactory() {
  static TVssComponentsFactory factory;
  return factory;
}
} // namespace

void BindVssRizeroComponentsFactory(TVssComponentsFactory factory) {
  std::lock_guard<std::mutex> lock(gBindMutex);
  BoundFactory() = std::move(factory);
}

bool IsVssLibraryBound() {
  std::lock_guard<std::mutex> lock(gBindMutex);
  return static_cast<bool>(BoundFactory());
}

vss::HRESULT CreateVssRizeroComponents(std::shared_ptr<IVssRizeroComponents> &components) {
  components.reset();
  TVssComponentsFactory factory;
  {
    std::lock_guard<std::mutex> lock(gBindMutex);
    factory = BoundFactory();
  }
  if (!factory)
    return vss::E_UNEXPECTED;
  return factory(components);
}

void VssFreeSnapshotProperties(VSS_SNAPSHOT_PROP &prop) {
  prop = VSS_SNAPSHOT_PROP();
}
