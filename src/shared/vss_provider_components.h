// The backup-components interface over a snapshot provider: what the
// requester sees on Linux. There are no writers; a volume is a provider's
// volume root; a snapshot set is the provider's snapshots of this object.
// Like the service's default backup context, snapshots still held when the
// object goes are released (auto-release).
#pragma once

#include "platform/snapshot_provider.h"
#include "shared/vss_backup_components.h"

#include <QHash>
#include <QVector>
#include <memory>

// Calls have to come in order: StartSnapshotSet, then AddToSnapshotSet for each volume, then
// DoSnapshotSet. The writer counts are 0, so a requester whose steps include writers passes
// through them with nothing to do.
class TSnapshotProviderComponents : public IVssRizeroComponents {
public:
  // The provider is shared and must not be null, since volumes are probed and snapshots made and
  // released through it.
  explicit TSnapshotProviderComponents(std::shared_ptr<platform::ISnapshotProvider> provider);
  ~TSnapshotProviderComponents() override;

  vss::HRESULT InitializeForRizero(const QString &xml) override;
  vss::HRESULT InitializeForRestore(const QString &xml) override;
  vss::HRESULT SetContext(std::uint32_t context) override;
  vss::HRESULT SetRizeroState(bool selectComponents, bool bootableSystemState,
                              vss::VSS_BACKUP_TYPE backupType, bool partialFileSupport) override;
  vss::HRESULT GatherWriterMetadata(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT GetWriterMetadataCount(std::uint32_t &count) override;
  vss::HRESULT GetWriterMetadata(std::uint32_t index, QUuid &instanceId,
                                 std::shared_ptr<IVssExamineWriterMetadata> &metadata) override;
  vss::HRESULT GatherWriterStatus(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT GetWriterStatusCount(std::uint32_t &count) override;
  vss::HRESULT GetWriterStatus(std::uint32_t index, QUuid &instanceId, QUuid &writerId,
                               QString &writerName, std::int32_t &state,
                               vss::HRESULT &failure) override;
  vss::HRESULT AddComponent(const QUuid &instanceId, const QUuid &writerId,
                            _VSS_COMPONENT_TYPE componentType, const QString &logicalPath,
                            const QString &componentName) override;
  vss::HRESULT StartSnapshotSet(QUuid &snapshotSetId) override;
  vss::HRESULT AddToSnapshotSet(const QString &volumeName, const QUuid &providerId,
                                QUuid &snapshotId) override;
  vss::HRESULT PrepareForRizero(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT DoSnapshotSet(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT SaveAsXML(QString &xml) override;
  vss::HRESULT Query(const QUuid &queriedObjectId, vss::VSS_OBJECT_TYPE queriedObjectType,
                     vss::VSS_OBJECT_TYPE returnedObjectsType,
                     std::shared_ptr<IVssEnumObject> &enumerator) override;
  // Takes one snapshot id at a time; a whole set cannot be named as the source.
  vss::HRESULT DeleteSnapshots(const QUuid &sourceObjectId, vss::VSS_OBJECT_TYPE sourceObjectType,
                               bool forceDelete, std::int32_t &deletedSnapshots,
                               QUuid &nondeletedSnapshotId) override;
  vss::HRESULT GetWriterComponentsCount(std::uint32_t &count) override;
  vss::HRESULT SetRizeroSucceeded(const QUuid &instanceId, const QUuid &writerId,
                                  _VSS_COMPONENT_TYPE componentType, const QString &logicalPath,
                                  const QString &componentName, bool succeeded) override;
  vss::HRESULT RizeroComplete(std::shared_ptr<IVssAsync> &async) override;

  // The provider's message of the last failed snapshot call.
  QString LastProviderError() const { return lastError_; }

private:
  // One volume of the set, from being added to being deleted.
  struct Entry {
    // Made by the adapter and handed to the caller; not the provider's own id, which is Info.Id.
    QUuid Id;
    QUuid SetId;
    QString Volume; // as added, with its trailing "/"
    // Filled by the provider's Create; without meaning while Created is false.
    platform::SnapshotInfo Info;
    bool Created = false;
  };

  VSS_SNAPSHOT_PROP PropOf(const Entry &entry) const;

  std::shared_ptr<platform::ISnapshotProvider> provider_;
  // The bits from SetContext; 0 until it is called.
  std::uint32_t context_ = 0;
  // Null until StartSnapshotSet; the test for null is how later steps know whether a set was
  // started.
  QUuid setId_;
  // In the order the volumes were added, which is also the order in which the snapshots are made.
  QVector<Entry> entries_;
  // Overwritten when the provider refuses something and not cleared by a success, so it has
  // meaning only right after such a failed call.
  QString lastError_;
};
