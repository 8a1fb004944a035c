// The backup-components interface the shadow-copy requester drives. It
// mirrors the calls of the Windows shadow-copy service one to one, each
// answering a 32-bit result code, so that the requester keeps its steps and
// texts whatever sits behind it: on Linux an adapter over a snapshot provider,
// in tests a scripted double.
#pragma once

#include "shared/date_time_value.h"

#include <QString>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>

namespace vss {

// A 32-bit result code: the sign bit set means failure.
using HRESULT = std::int32_t;

// Keeps the 32 bits and changes only how they are read: 0x80042301 becomes -2147212543, so the
// sign test in Failed works on a code written in its usual hexadecimal form.
constexpr HRESULT Code(std::uint32_t value) {
  return static_cast<HRESULT>(value);
}

// Both are non-negative, so Failed lets both through. S_FALSE means success with nothing to show,
// as when a query finds no snapshot, and a caller that cares has to compare with it by name.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = Code(0x80004001u);
constexpr HRESULT E_UNEXPECTED = Code(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = Code(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = Code(0x80070057u);
// These three have the sign bit clear: they tell the state of an asynchronous operation and travel
// through the out parameter of QueryStatus, not through its return value.
constexpr HRESULT VSS_S_ASYNC_PENDING = Code(0x00042309u);
constexpr HRESULT VSS_S_ASYNC_FINISHED = Code(0x0004230Au);
constexpr HRESULT VSS_S_ASYNC_CANCELLED = Code(0x0004230Bu);
// The answer to calls out of order, such as adding a volume before a set was started; the
// requester also raises it itself when it has no components object.
constexpr HRESULT VSS_E_BAD_STATE = Code(0x80042301u);
constexpr HRESULT VSS_E_PROVIDER_VETO = Code(0x80042306u);
constexpr HRESULT VSS_E_OBJECT_NOT_FOUND = Code(0x80042308u);
constexpr HRESULT VSS_E_VOLUME_NOT_SUPPORTED = Code(0x8004230Cu);
constexpr HRESULT VSS_E_INSUFFICIENT_STORAGE = Code(0x8004231Fu);
constexpr HRESULT VSS_E_SNAPSHOT_NOT_FOUND = Code(0x8004232Bu);

// Tests the sign alone, so 1 (S_FALSE) and 0x0004230A count as success and 0x80042308 as failure.
constexpr bool Failed(HRESULT hr) {
  return hr < 0;
}

// Snapshot attribute and context bits.
constexpr std::uint32_t VSS_VOLSNAP_ATTR_PERSISTENT = 0x00000001;
// Each attribute is a single bit, so a context is built with | and read with &; 0x01000010 asks
// for a delayed post-snapshot without writers.
constexpr std::uint32_t VSS_VOLSNAP_ATTR_CLIENT_ACCESSIBLE = 0x00000004;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_NO_AUTO_RELEASE = 0x00000008;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_NO_WRITERS = 0x00000010;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_TRANSPORTABLE = 0x00000020;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_HARDWARE_ASSISTED = 0x00010000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_DIFFERENTIAL = 0x00020000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_PLEX = 0x00040000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_IMPORTED = 0x00080000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_EXPOSED_LOCALLY = 0x00100000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_EXPOSED_REMOTELY = 0x00200000;
constexpr std::uint32_t VSS_VOLSNAP_ATTR_DELAYED_POSTSNAPSHOT = 0x01000000;

// No bit set: writers take part and the snapshots go with the components object. The requester
// does not pass this value to SetContext at all.
constexpr std::uint32_t VSS_CTX_BACKUP = 0;
// The same bit serves as context and as attribute, so one test against VSS_VOLSNAP_ATTR_NO_WRITERS
// tells whether to skip the writer steps.
constexpr std::uint32_t VSS_CTX_FILE_SHARE_BACKUP = VSS_VOLSNAP_ATTR_NO_WRITERS;

// The values count up from 0, so the order is part of them: VSS_BT_COPY is 5, and an entry put in
// the middle would shift those after it.
enum VSS_BACKUP_TYPE {
  VSS_BT_UNDEFINED = 0,
  VSS_BT_FULL,
  VSS_BT_INCREMENTAL,
  VSS_BT_DIFFERENTIAL,
  VSS_BT_LOG,
  VSS_BT_COPY,
  VSS_BT_OTHER
};
// Names both what a call starts from and what it should return. VSS_OBJECT_TYPE_COUNT is one past
// the last real kind (5), not a kind to ask for.
enum VSS_OBJECT_TYPE {
  VSS_OBJECT_UNKNOWN = 0,
  VSS_OBJECT_NONE,
  VSS_OBJECT_SNAPSHOT_SET,
  VSS_OBJECT_SNAPSHOT,
  VSS_OBJECT_PROVIDER,
  VSS_OBJECT_TYPE_COUNT
};

} // namespace vss

enum _VSS_DESCRIPTOR_TYPE {
  VSS_FDT_UNDEFINED = 0,
  VSS_FDT_EXCLUDE_FILES = 1,
  VSS_FDT_FILELIST = 2,
  VSS_FDT_DATABASE = 3,
  VSS_FDT_DATABASE_LOG = 4
};

enum _VSS_COMPONENT_TYPE { VSS_CT_UNDEFINED = 0, VSS_CT_DATABASE = 1, VSS_CT_FILEGROUP = 2 };

enum _VSS_RESTOREMETHOD_ENUM {
  VSS_RME_UNDEFINED = 0,
  VSS_RME_RESTORE_IF_NOT_THERE = 1,
  VSS_RME_RESTORE_IF_CAN_REPLACE = 2,
  VSS_RME_STOP_RESTORE_START = 3,
  VSS_RME_RESTORE_TO_ALTERNATE_LOCATION = 4,
  VSS_RME_RESTORE_AT_REBOOT = 5,
  VSS_RME_RESTORE_AT_REBOOT_IF_CANNOT_REPLACE = 6,
  VSS_RME_CUSTOM = 7,
  VSS_RME_RESTORE_STOP_START = 8
};

enum _VSS_WRITERRESTORE_ENUM {
  VSS_WRE_UNDEFINED = 0,
  VSS_WRE_NEVER = 1,
  VSS_WRE_IF_REPLACE_FAILS = 2,
  VSS_WRE_ALWAYS = 3
};

// One snapshot as the service's enumerator reports it.
struct VSS_SNAPSHOT_PROP {
  // The key of the snapshot: DeleteSnapshots takes it, and the requester compares it with the ids
  // it was given when adding volumes.
  QUuid m_SnapshotId;
  QUuid m_SnapshotSetId;
  std::int32_t m_lSnapshotsCount = 0;
  QString m_pwszSnapshotDeviceObject;
  QString m_pwszOriginalVolumeName;
  QString m_pwszOriginatingMachine;
  QString m_pwszServiceMachine;
  // This and the path below mean something only when one of the EXPOSED bits is set in
  // m_lSnapshotAttributes.
  QString m_pwszExposedName;
  QString m_pwszExposedPath;
  QUuid m_ProviderId;
  std::uint32_t m_lSnapshotAttributes = 0;
  // The creation time in UTC.
  QDateTime m_tsCreationTimestamp;
};

// The component information of a writer's component.
struct VSS_COMPONENTINFO {
  _VSS_COMPONENT_TYPE type = VSS_CT_UNDEFINED;
  QString bstrLogicalPath;
  QString bstrComponentName;
  QString bstrCaption;
  bool bSelectable = false;
  bool bNotifyOnBackupComplete = false;
  // The three counts bound the index of GetFile, GetDatabaseFile and GetDatabaseLogFile, in this
  // order: a count of 2 allows the indexes 0 and 1.
  std::uint32_t cFileCount = 0;
  std::uint32_t cDatabases = 0;
  std::uint32_t cLogFiles = 0;
};

// A handle on work that may still be running. Two results have to be kept apart: the return values
// say whether waiting or asking worked, while hrResult says how the operation itself ended, so a
// caller that checks only Wait misses a failed operation.
class IVssAsync {
public:
  virtual ~IVssAsync() = default;
  virtual vss::HRESULT Wait(std::uint32_t milliseconds) = 0;
  virtual vss::HRESULT QueryStatus(vss::HRESULT &hrResult) = 0;
};

// Walks forward through a query's result and has no way back; a second pass needs a new Query.
class IVssEnumObject {
public:
  virtual ~IVssEnumObject() = default;
  // Fetches at most one snapshot; fetched says whether one came.
  virtual vss::HRESULT Next(VSS_SNAPSHOT_PROP &prop, std::uint32_t &fetched) = 0;
};

class IVssWMFiledesc {
public:
  virtual ~IVssWMFiledesc() = default;
  virtual vss::HRESULT GetPath(QString &path) = 0;
  virtual vss::HRESULT GetFilespec(QString &filespec) = 0;
  virtual vss::HRESULT GetRecursive(bool &recursive) = 0;
  virtual vss::HRESULT GetAlternateLocation(QString &alternateLocation) = 0;
};

class IVssWMComponent {
public:
  virtual ~IVssWMComponent() = default;
  virtual vss::HRESULT GetComponentInfo(VSS_COMPONENTINFO &info) = 0;
  virtual vss::HRESULT FreeComponentInfo(const VSS_COMPONENTINFO &info) = 0;
  virtual vss::HRESULT GetFile(std::uint32_t index, std::shared_ptr<IVssWMFiledesc> &file) = 0;
  virtual vss::HRESULT GetDatabaseFile(std::uint32_t index,
                                       std::shared_ptr<IVssWMFiledesc> &file) = 0;
  virtual vss::HRESULT GetDatabaseLogFile(std::uint32_t index,
                                          std::shared_ptr<IVssWMFiledesc> &file) = 0;
};

// What one writer says about itself. GetFileCounts gives the limits for the indexes of
// GetExcludeFile and GetComponent.
class IVssExamineWriterMetadata {
public:
  virtual ~IVssExamineWriterMetadata() = default;
  virtual vss::HRESULT GetIdentity(QUuid &instanceId, QUuid &writerId, QString &writerName,
                                   std::int32_t &usage, std::int32_t &source) = 0;
  virtual vss::HRESULT GetRestoreMethod(_VSS_RESTOREMETHOD_ENUM &method, QString &service,
                                        QString &userProcedure,
                                        _VSS_WRITERRESTORE_ENUM &writerRestore,
                                        bool &rebootRequired, std::uint32_t &mappings) = 0;
  virtual vss::HRESULT GetFileCounts(std::uint32_t &includeFiles, std::uint32_t &excludeFiles,
                                     std::uint32_t &components) = 0;
  virtual vss::HRESULT GetExcludeFile(std::uint32_t index,
                                      std::shared_ptr<IVssWMFiledesc> &file) = 0;
  virtual vss::HRESULT GetComponent(std::uint32_t index,
                                    std::shared_ptr<IVssWMComponent> &component) = 0;
};

// The calls build on one another: initialise, set context and state, gather writer metadata, add
// components, start a set, add volumes, prepare, create. A call that takes an IVssAsync reference
// may only start its work; its outcome is known after Wait and QueryStatus.
class IVssRizeroComponents {
public:
  virtual ~IVssRizeroComponents() = default;
  // An empty document means "none".
  virtual vss::HRESULT InitializeForRizero(const QString &xml) = 0;
  virtual vss::HRESULT InitializeForRestore(const QString &xml) = 0;
  virtual vss::HRESULT SetContext(std::uint32_t context) = 0;
  virtual vss::HRESULT SetRizeroState(bool selectComponents, bool bootableSystemState,
                                      vss::VSS_BACKUP_TYPE backupType, bool partialFileSupport) = 0;
  virtual vss::HRESULT GatherWriterMetadata(std::shared_ptr<IVssAsync> &async) = 0;
  virtual vss::HRESULT GetWriterMetadataCount(std::uint32_t &count) = 0;
  virtual vss::HRESULT GetWriterMetadata(std::uint32_t index, QUuid &instanceId,
                                         std::shared_ptr<IVssExamineWriterMetadata> &metadata) = 0;
  virtual vss::HRESULT GatherWriterStatus(std::shared_ptr<IVssAsync> &async) = 0;
  virtual vss::HRESULT GetWriterStatusCount(std::uint32_t &count) = 0;
  // The return code tells whether the status could be read; the writer's own trouble is in state
  // and failure.
  virtual vss::HRESULT GetWriterStatus(std::uint32_t index, QUuid &instanceId, QUuid &writerId,
                                       QString &writerName, std::int32_t &state,
                                       vss::HRESULT &failure) = 0;
  virtual vss::HRESULT AddComponent(const QUuid &instanceId, const QUuid &writerId,
                                    _VSS_COMPONENT_TYPE componentType, const QString &logicalPath,
                                    const QString &componentName) = 0;
  virtual vss::HRESULT StartSnapshotSet(QUuid &snapshotSetId) = 0;
  // A null providerId leaves the choice of provider open. snapshotId is the handle under which the
  // snapshot is later listed and deleted.
  virtual vss::HRESULT AddToSnapshotSet(const QString &volumeName, const QUuid &providerId,
                                        QUuid &snapshotId) = 0;
  virtual vss::HRESULT PrepareForRizero(std::shared_ptr<IVssAsync> &async) = 0;
  virtual vss::HRESULT DoSnapshotSet(std::shared_ptr<IVssAsync> &async) = 0;
  virtual vss::HRESULT SaveAsXML(QString &xml) = 0;
  virtual vss::HRESULT Query(const QUuid &queriedObjectId, vss::VSS_OBJECT_TYPE queriedObjectType,
                             vss::VSS_OBJECT_TYPE returnedObjectsType,
                             std::shared_ptr<IVssEnumObject> &enumerator) = 0;
  // On a failure nondeletedSnapshotId names the snapshot that stopped the deletion.
  virtual vss::HRESULT DeleteSnapshots(const QUuid &sourceObjectId,
                                       vss::VSS_OBJECT_TYPE sourceObjectType, bool forceDelete,
                                       std::int32_t &deletedSnapshots,
                                       QUuid &nondeletedSnapshotId) = 0;
  virtual vss::HRESULT GetWriterComponentsCount(std::uint32_t &count) = 0;
  virtual vss::HRESULT SetRizeroSucceeded(const QUuid &instanceId, const QUuid &writerId,
                                          _VSS_COMPONENT_TYPE componentType,
                                          const QString &logicalPath, const QString &componentName,
                                          bool succeeded) = 0;
  virtual vss::HRESULT RizeroComplete(std::shared_ptr<IVssAsync> &async) = 0;
};

// An asynchronous operation that has already ended with the given result.
class TFinishedVssAsync : public IVssAsync {
public:
  // By default the operation has ended well; another code handed in here surfaces through
  // QueryStatus, never through Wait.
  explicit TFinishedVssAsync(vss::HRESULT result = vss::VSS_S_ASYNC_FINISHED) : result_(result) {}
  vss::HRESULT Wait(std::uint32_t) override { return vss::S_OK; }
  vss::HRESULT QueryStatus(vss::HRESULT &hrResult) override {
    hrResult = result_;
    return vss::S_OK;
  }

private:
  vss::HRESULT result_;
};

// The creation function of backup-components objects the service library offers.
using TVssComponentsFactory =
    std::function<vss::HRESULT(std::shared_ptr<IVssRizeroComponents> &components)>;

// The shadow-copy bindings: the process-wide creation function, unbound
// unless a caller binds one (the run facade gives each requester its own
// creator instead); the cluster helpers are in system_bindings.h.
void BindVssRizeroComponentsFactory(TVssComponentsFactory factory);
// Speaks of the process-wide function only; a requester that was given its own creator works while
// this answers false.
bool IsVssLibraryBound();
// Clears the reference, then calls the bound function; E_UNEXPECTED when none is bound.
vss::HRESULT CreateVssRizeroComponents(std::shared_ptr<IVssRizeroComponents> &components);
// Snapshot properties own no foreign memory here; kept so callers keep their shape.
void VssFreeSnapshotProperties(VSS_SNAPSHOT_PROP &prop);
