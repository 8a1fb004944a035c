// Maps the requester's service calls onto a snapshot provider. Only the
// snapshots this object made are ever visible or deletable through it.
#include "shared/vss_provider_components.h"

#include "platform/last_error.h"
#include "shared/paths_utils.h"

#include <QSysInfo>
#include <cerrno>

namespace {

const QUuid kProviderId =
    QUuid::fromString(QStringLiteral("{6B4E7F3A-0C51-4B8E-9D0A-5E2C1B7A9F10}"));

// Holds its own copy of the result, so a caller may delete snapshots while walking the list
// without upsetting the walk.
class TSnapshotEnumerator : public IVssEnumObject {
public:
  explicit TSnapshotEnumerator(QVector<VSS_SNAPSHOT_PROP> items) : items_(std::move(items)) {}
  vss::HRESULT Next(VSS_SNAPSHOT_PROP &prop, std::uint32_t &fetched) override {
    // The end is told twice, by fetched = 0 and by S_FALSE, and prop is left as it was; further
    // calls give the same answer.
    if (next_ >= items_.size()) {
      fetched = 0;
      return vss::S_FALSE;
    }
    prop = items_[next_++];
    fetched = 1;
    return vss::S_OK;
  }

private:
  QVector<VSS_SNAPSHOT_PROP> items_;
  qsizetype next_ = 0;
};

} // namespace

TSnapshotProviderComponents::TSnapshotProviderComponents(
    std::shared_ptr<platform::ISnapshotProvider> provider)
    : provider_(std::move(provider)) {}

// Releases what is still held, with one attempt for each snapshot. Entries that were only added
// have nothing at the provider and are passed over; a failed release cannot be reported from here,
// so its text is dropped.
TSnapshotProviderComponents::~TSnapshotProviderComponents() {
  for (const Entry &entry : entries_) {
    if (!entry.Created)
      continue;
    QString error;
    provider_->Release(entry.Info.Id, error);
  }
}

vss::HRESULT TSnapshotProviderComponents::InitializeForRizero(const QString &) {
  return vss::S_OK;
}

// Restores are not offered by snapshot providers.
vss::HRESULT TSnapshotProviderComponents::InitializeForRestore(const QString &) {
  return vss::E_NOTIMPL;
}

vss::HRESULT TSnapshotProviderComponents::SetContext(std::uint32_t context) {
  context_ = context;
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::SetRizeroState(bool, bool, vss::VSS_BACKUP_TYPE, bool) {
  return vss::S_OK;
}

// Nothing has to run, so the caller gets an operation that has already ended and can keep its
// usual wait-and-check path.
vss::HRESULT TSnapshotProviderComponents::GatherWriterMetadata(std::shared_ptr<IVssAsync> &async) {
  async = std::make_shared<TFinishedVssAsync>();
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::GetWriterMetadataCount(std::uint32_t &count) {
  count = 0;
  return vss::S_OK;
}

vss::HRESULT
TSnapshotProviderComponents::GetWriterMetadata(std::uint32_t, QUuid &,
                                               std::shared_ptr<IVssExamineWriterMetadata> &) {
  return vss::E_INVALIDARG;
}

vss::HRESULT TSnapshotProviderComponents::GatherWriterStatus(std::shared_ptr<IVssAsync> &async) {
  async = std::make_shared<TFinishedVssAsync>();
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::GetWriterStatusCount(std::uint32_t &count) {
  count = 0;
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::GetWriterStatus(std::uint32_t, QUuid &, QUuid &,
                                                          QString &, std::int32_t &,
                                                          vss::HRESULT &) {
  return vss::E_INVALIDARG;
}

vss::HRESULT TSnapshotProviderComponents::AddComponent(const QUuid &, const QUuid &,
                                                       _VSS_COMPONENT_TYPE, const QString &,
                                                       const QString &) {
  return vss::VSS_E_OBJECT_NOT_FOUND;
}

// One object carries one set: the id is not cleared again, not even when snapshots are deleted, so
// a second call answers VSS_E_BAD_STATE.
vss::HRESULT TSnapshotProviderComponents::StartSnapshotSet(QUuid &snapshotSetId) {
  if (!setId_.isNull())
    return vss::VSS_E_BAD_STATE;
  setId_ = QUuid::createUuid();
  snapshotSetId = setId_;
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::AddToSnapshotSet(const QString &volumeName, const QUuid &,
                                                           QUuid &snapshotId) {
  if (setId_.isNull())
    return vss::VSS_E_BAD_STATE;
  // Both sides are compared without the trailing slash. For "/home/" the probe has to name the
  // root "/home"; if it names "/home" for "/home/user/", the roots differ and the volume is
  // refused.
  const QString volume = WithoutTrailingSlash(volumeName);
  const platform::SnapshotProbe probe = provider_->Probe(volume);
  if (!probe.Usable || probe.VolumeRoot != volume) {
    lastError_ =
        probe.Usable ? QStringLiteral("\"%1\" is not a volume root").arg(volume) : probe.Reason;
    return vss::VSS_E_VOLUME_NOT_SUPPORTED;
  }
  // Only a reservation: the snapshot itself is made in DoSnapshotSet, so a volume refused later in
  // the list leaves nothing to undo at the provider.
  Entry entry;
  entry.Id = QUuid::createUuid();
  entry.SetId = setId_;
  entry.Volume = volumeName;
  entries_.append(entry);
  snapshotId = entry.Id;
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::PrepareForRizero(std::shared_ptr<IVssAsync> &async) {
  async = std::make_shared<TFinishedVssAsync>();
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::DoSnapshotSet(std::shared_ptr<IVssAsync> &async) {
  if (setId_.isNull())
    return vss::VSS_E_BAD_STATE;
  // A failure ends the loop and leaves earlier entries marked as created, so the destructor or
  // DeleteSnapshots can still release them. A repeated call skips these and tries only the rest.
  for (Entry &entry : entries_) {
    if (entry.Created)
      continue;
    QString error;
    if (!provider_->Create(WithoutTrailingSlash(entry.Volume), entry.Info, error)) {
      lastError_ = error;
      // Read straight after the failed Create, because later work could replace the stored error.
      // A full disk gets its own code; other causes share one.
      return platform::LastError() == ENOSPC ? vss::VSS_E_INSUFFICIENT_STORAGE
                                             : vss::VSS_E_PROVIDER_VETO;
    }
    // Set only after Create succeeded: the flag decides what is listed, what may be deleted and
    // what the destructor releases.
    entry.Created = true;
  }
  async = std::make_shared<TFinishedVssAsync>();
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::SaveAsXML(QString &xml) {
  xml = QStringLiteral("<BackupComponents/>");
  return vss::S_OK;
}

VSS_SNAPSHOT_PROP TSnapshotProviderComponents::PropOf(const Entry &entry) const {
  VSS_SNAPSHOT_PROP prop;
  prop.m_SnapshotId = entry.Id;
  prop.m_SnapshotSetId = entry.SetId;
  prop.m_lSnapshotsCount = static_cast<std::int32_t>(entries_.size());
  prop.m_pwszSnapshotDeviceObject = entry.Info.SnapshotRoot;
  prop.m_pwszOriginalVolumeName = entry.Volume;
  prop.m_pwszOriginatingMachine = QSysInfo::machineHostName();
  prop.m_pwszServiceMachine = prop.m_pwszOriginatingMachine;
  prop.m_ProviderId = kProviderId;
  // The no-writers bit is added even when the context lacks it, because no writer takes part here:
  // context 0 is reported as 0x10.
  prop.m_lSnapshotAttributes = context_ | vss::VSS_VOLSNAP_ATTR_NO_WRITERS;
  prop.m_tsCreationTimestamp = entry.Info.CreatedAt;
  return prop;
}

vss::HRESULT TSnapshotProviderComponents::Query(const QUuid &, vss::VSS_OBJECT_TYPE,
                                                vss::VSS_OBJECT_TYPE returnedObjectsType,
                                                std::shared_ptr<IVssEnumObject> &enumerator) {
  // The object to start from is ignored: the caller gets the created snapshots of this object and
  // narrows them down itself.
  if (returnedObjectsType != vss::VSS_OBJECT_SNAPSHOT)
    return vss::E_INVALIDARG;
  QVector<VSS_SNAPSHOT_PROP> items;
  for (const Entry &entry : entries_)
    if (entry.Created)
      items.append(PropOf(entry));
  enumerator = std::make_shared<TSnapshotEnumerator>(items);
  // The enumerator is set even for an empty result, so a caller that goes on past S_FALSE meets an
  // immediate end, not a null pointer.
  return items.isEmpty() ? vss::S_FALSE : vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::DeleteSnapshots(const QUuid &sourceObjectId,
                                                          vss::VSS_OBJECT_TYPE sourceObjectType,
                                                          bool, std::int32_t &deletedSnapshots,
                                                          QUuid &nondeletedSnapshotId) {
  deletedSnapshots = 0;
  if (sourceObjectType != vss::VSS_OBJECT_SNAPSHOT)
    return vss::E_INVALIDARG;
  // Looks for the id handed out by AddToSnapshotSet, while the provider is asked by its own id in
  // Info. An entry not yet created counts as not found.
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    if (entries_[i].Id != sourceObjectId || !entries_[i].Created)
      continue;
    QString error;
    // On failure the entry stays, so the deletion can be tried again and the destructor still
    // attempts the release.
    if (!provider_->Release(entries_[i].Info.Id, error)) {
      lastError_ = error;
      nondeletedSnapshotId = sourceObjectId;
      return vss::VSS_E_PROVIDER_VETO;
    }
    entries_.removeAt(i);
    deletedSnapshots = 1;
    return vss::S_OK;
  }
  nondeletedSnapshotId = sourceObjectId;
  return vss::VSS_E_SNAPSHOT_NOT_FOUND;
}

vss::HRESULT TSnapshotProviderComponents::GetWriterComponentsCount(std::uint32_t &count) {
  count = 0;
  return vss::S_OK;
}

vss::HRESULT TSnapshotProviderComponents::SetRizeroSucceeded(const QUuid &, const QUuid &,
                                                             _VSS_COMPONENT_TYPE, const QString &,
                                                             const QString &, bool) {
  return vss::VSS_E_OBJECT_NOT_FOUND;
}

vss::HRESULT TSnapshotProviderComponents::RizeroComplete(std::shared_ptr<IVssAsync> &async) {
  async = std::make_shared<TFinishedVssAsync>();
  return vss::S_OK;
}
