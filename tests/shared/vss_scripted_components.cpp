// The scripted service's calls: each records its name, then answers the
// injected code or its scripted data.
#include "vss_scripted_components.h"

namespace {

// Answers the shadow-copy interface from data that a test has set up. Nearly every method fills
// its outputs and returns through ScriptedComponents::Step, which records the call's name and lets
// a code in Fail replace the normal result. The small classes are the objects the service hands
// out; each keeps a raw pointer to the service so that its calls land in the same record, and must
// not outlive it. Snapshots go from AddToSnapshotSet through DoSnapshotSet into the list that
// Query returns.
class ScriptedAsync : public IVssAsync {
public:
  explicit ScriptedAsync(ScriptedComponents *owner) : owner_(owner) {}
  vss::HRESULT Wait(std::uint32_t) override {
    // The operation counts as finished from the first Wait on, even if Wait itself answers an
    // injected failure.
    pending_ = false;
    return owner_->Step(QStringLiteral("Wait"));
  }
  // A failed call leaves hrResult untouched. Otherwise hrResult is pending before Wait, and
  // afterwards finished or the code injected as "hrReturned", so the call and the operation behind
  // it can be made to fail separately.
  vss::HRESULT QueryStatus(vss::HRESULT &hrResult) override {
    const vss::HRESULT hr = owner_->Step(QStringLiteral("QueryStatus"));
    if (vss::Failed(hr))
      return hr;
    // "hrReturned" is recorded only on the finished branch, so asking too early leaves no such
    // entry in Calls.
    hrResult = pending_ ? vss::VSS_S_ASYNC_PENDING
                        : owner_->Step(QStringLiteral("hrReturned"), vss::VSS_S_ASYNC_FINISHED);
    return hr;
  }

private:
  ScriptedComponents *owner_;
  bool pending_ = true;
};

// Keeps its own copy of the file entry. Outputs are set before Step runs, so they are filled even
// when the call answers a failure.
class ScriptedFiledesc : public IVssWMFiledesc {
public:
  ScriptedFiledesc(ScriptedComponents *owner, ScriptedFile file) : owner_(owner), file_(file) {}
  vss::HRESULT GetPath(QString &path) override {
    path = file_.Path;
    return owner_->Step(QStringLiteral("GetPath"));
  }
  vss::HRESULT GetFilespec(QString &filespec) override {
    filespec = file_.Filespec;
    return owner_->Step(QStringLiteral("GetFilespec"));
  }
  vss::HRESULT GetRecursive(bool &recursive) override {
    recursive = file_.Recursive;
    return owner_->Step(QStringLiteral("GetRecursive"));
  }
  vss::HRESULT GetAlternateLocation(QString &alternateLocation) override {
    alternateLocation = file_.Alternate;
    return owner_->Step(QStringLiteral("GetAlternateLocation"));
  }

private:
  ScriptedComponents *owner_;
  ScriptedFile file_;
};

class ScriptedComponentItem : public IVssWMComponent {
public:
  ScriptedComponentItem(ScriptedComponents *owner, ScriptedComponent component)
      : owner_(owner), c_(component) {}
  vss::HRESULT GetComponentInfo(VSS_COMPONENTINFO &info) override {
    info.type = c_.Type;
    info.bstrLogicalPath = c_.LogicalPath;
    info.bstrComponentName = c_.Name;
    info.bSelectable = c_.Selectable;
    // The three counts come from the lists that the Get...File methods index, so a caller that
    // loops up to them stays in range.
    info.cFileCount = static_cast<std::uint32_t>(c_.Files.size());
    info.cDatabases = static_cast<std::uint32_t>(c_.Databases.size());
    info.cLogFiles = static_cast<std::uint32_t>(c_.Logs.size());
    return owner_->Step(QStringLiteral("GetComponentInfo"));
  }
  // Neither recorded nor open to injection, so it does not appear in Calls even when it runs after
  // a failed call.
  vss::HRESULT FreeComponentInfo(const VSS_COMPONENTINFO &) override { return vss::S_OK; }
  vss::HRESULT GetFile(std::uint32_t i, std::shared_ptr<IVssWMFiledesc> &file) override {
    // An index out of range gives a default entry, not an error: an empty path with filespec "*"
    // and recursive set.
    file = std::make_shared<ScriptedFiledesc>(owner_, c_.Files.value(i));
    return owner_->Step(QStringLiteral("GetFile"));
  }
  vss::HRESULT GetDatabaseFile(std::uint32_t i, std::shared_ptr<IVssWMFiledesc> &file) override {
    file = std::make_shared<ScriptedFiledesc>(owner_, c_.Databases.value(i));
    return owner_->Step(QStringLiteral("GetDatabaseFile"));
  }
  vss::HRESULT GetDatabaseLogFile(std::uint32_t i, std::shared_ptr<IVssWMFiledesc> &file) override {
    file = std::make_shared<ScriptedFiledesc>(owner_, c_.Logs.value(i));
    return owner_->Step(QStringLiteral("GetDatabaseLogFile"));
  }

private:
  ScriptedComponents *owner_;
  ScriptedComponent c_;
};

// Holds a copy of the writer, so changes made to Writers later do not reach metadata already
// handed out.
class ScriptedMetadata : public IVssExamineWriterMetadata {
public:
  ScriptedMetadata(ScriptedComponents *owner, ScriptedWriter writer) : owner_(owner), w_(writer) {}
  vss::HRESULT GetIdentity(QUuid &instanceId, QUuid &writerId, QString &writerName,
                           std::int32_t &usage, std::int32_t &source) override {
    instanceId = w_.Instance;
    writerId = w_.Writer;
    writerName = w_.Name;
    usage = 0;
    source = 0;
    return owner_->Step(QStringLiteral("GetIdentity"));
  }
  // The two unnamed strings stay as the caller passed them. Only the writer's restore setting can
  // be scripted; the other outputs are fixed.
  vss::HRESULT GetRestoreMethod(_VSS_RESTOREMETHOD_ENUM &method, QString &, QString &,
                                _VSS_WRITERRESTORE_ENUM &writerRestore, bool &rebootRequired,
                                std::uint32_t &mappings) override {
    method = VSS_RME_RESTORE_IF_CAN_REPLACE;
    writerRestore = w_.Restore;
    rebootRequired = false;
    mappings = 0;
    return owner_->Step(QStringLiteral("GetRestoreMethod"));
  }
  vss::HRESULT GetFileCounts(std::uint32_t &includeFiles, std::uint32_t &excludeFiles,
                             std::uint32_t &components) override {
    // Scripts have no include files, only exclusions and components.
    includeFiles = 0;
    excludeFiles = static_cast<std::uint32_t>(w_.Excluded.size());
    components = static_cast<std::uint32_t>(w_.Components.size());
    return owner_->Step(QStringLiteral("GetFileCounts"));
  }
  vss::HRESULT GetExcludeFile(std::uint32_t i, std::shared_ptr<IVssWMFiledesc> &file) override {
    file = std::make_shared<ScriptedFiledesc>(owner_, w_.Excluded.value(i));
    return owner_->Step(QStringLiteral("GetExcludeFile"));
  }
  vss::HRESULT GetComponent(std::uint32_t i, std::shared_ptr<IVssWMComponent> &component) override {
    component = std::make_shared<ScriptedComponentItem>(owner_, w_.Components.value(i));
    return owner_->Step(QStringLiteral("GetComponent"));
  }

private:
  ScriptedComponents *owner_;
  ScriptedWriter w_;
};

// Walks a copy of the list taken when Query was called, so snapshots added later do not show up.
class ScriptedEnum : public IVssEnumObject {
public:
  ScriptedEnum(ScriptedComponents *owner, QVector<VSS_SNAPSHOT_PROP> items)
      : owner_(owner), items_(std::move(items)) {}
  vss::HRESULT Next(VSS_SNAPSHOT_PROP &prop, std::uint32_t &fetched) override {
    const vss::HRESULT hr = owner_->Step(QStringLiteral("Next"));
    fetched = 0;
    // One snapshot is given per call, and the end shows only as fetched being 0 with an unchanged
    // success result. Two items give 1, 1, 0. An injected failure still moves the position on.
    if (next_ < items_.size()) {
      prop = items_[next_++];
      fetched = 1;
    }
    return hr;
  }

private:
  ScriptedComponents *owner_;
  QVector<VSS_SNAPSHOT_PROP> items_;
  qsizetype next_ = 0;
};

} // namespace

// The name is recorded before the lookup, so a call that is made to fail is in Calls too. An
// injected code holds for every use of the name and takes precedence over the given default.
vss::HRESULT ScriptedComponents::Step(const QString &name, vss::HRESULT otherwise) {
  Calls.append(name);
  return Fail.value(name, otherwise);
}

TVssComponentsFactory ScriptedComponents::Factory() {
  // Works only if the service is already owned by a shared_ptr. The returned function holds this
  // reference, so the service lives as long as the factory, and each use hands out the same
  // service, not a new one.
  std::shared_ptr<ScriptedComponents> self = shared_from_this();
  return [self](std::shared_ptr<IVssRizeroComponents> &components) {
    components = self;
    return self->Step(QStringLiteral("Create"));
  };
}

std::shared_ptr<IVssAsync> ScriptedComponents::NewAsync() {
  return std::make_shared<ScriptedAsync>(this);
}

vss::HRESULT ScriptedComponents::InitializeForRizero(const QString &) {
  return Step(QStringLiteral("InitializeForRizero"));
}
vss::HRESULT ScriptedComponents::InitializeForRestore(const QString &) {
  return Step(QStringLiteral("InitializeForRestore"));
}
vss::HRESULT ScriptedComponents::SetContext(std::uint32_t) {
  return Step(QStringLiteral("SetContext"));
}
vss::HRESULT ScriptedComponents::SetRizeroState(bool, bool, vss::VSS_BACKUP_TYPE, bool) {
  return Step(QStringLiteral("SetRizeroState"));
}
// The async object is handed out even if this call fails. Failures of the operation itself are
// injected under "Wait", "QueryStatus" or "hrReturned", names that all operations share.
vss::HRESULT ScriptedComponents::GatherWriterMetadata(std::shared_ptr<IVssAsync> &async) {
  async = NewAsync();
  return Step(QStringLiteral("GatherWriterMetadata"));
}
vss::HRESULT ScriptedComponents::GetWriterMetadataCount(std::uint32_t &count) {
  count = static_cast<std::uint32_t>(Writers.size());
  return Step(QStringLiteral("GetWriterMetadataCount"));
}
vss::HRESULT
ScriptedComponents::GetWriterMetadata(std::uint32_t index, QUuid &instanceId,
                                      std::shared_ptr<IVssExamineWriterMetadata> &metadata) {
  instanceId = Writers.value(index).Instance;
  metadata = std::make_shared<ScriptedMetadata>(this, Writers.value(index));
  return Step(QStringLiteral("GetWriterMetadata"));
}
vss::HRESULT ScriptedComponents::GatherWriterStatus(std::shared_ptr<IVssAsync> &async) {
  async = NewAsync();
  return Step(QStringLiteral("GatherWriterStatus"));
}
vss::HRESULT ScriptedComponents::GetWriterStatusCount(std::uint32_t &count) {
  count = static_cast<std::uint32_t>(Writers.size());
  return Step(QStringLiteral("GetWriterStatusCount"));
}
vss::HRESULT ScriptedComponents::GetWriterStatus(std::uint32_t index, QUuid &instanceId,
                                                 QUuid &writerId, QString &writerName,
                                                 std::int32_t &state, vss::HRESULT &failure) {
  // Read from Writers at the time of the call, so a state or failure code that a test sets there
  // is seen from then on.
  const ScriptedWriter w = Writers.value(index);
  instanceId = w.Instance;
  writerId = w.Writer;
  writerName = w.Name;
  state = w.State;
  failure = w.Failure;
  return Step(QStringLiteral("GetWriterStatus"));
}
vss::HRESULT ScriptedComponents::AddComponent(const QUuid &instanceId, const QUuid &writerId,
                                              _VSS_COMPONENT_TYPE, const QString &logicalPath,
                                              const QString &componentName) {
  // Stored even when the call is made to fail, so GetWriterComponentsCount would count it as well.
  Added.append({instanceId, writerId, logicalPath, componentName});
  return Step(QStringLiteral("AddComponent"));
}
vss::HRESULT ScriptedComponents::StartSnapshotSet(QUuid &snapshotSetId) {
  // A new id for each set; AddToSnapshotSet stamps it on the snapshots that follow, which lets a
  // caller pick them out of Query's full list.
  set_ = QUuid::createUuid();
  snapshotSetId = set_;
  return Step(QStringLiteral("StartSnapshotSet"));
}
// The new snapshot waits in pending_ and stays invisible to Query until DoSnapshotSet succeeds.
vss::HRESULT ScriptedComponents::AddToSnapshotSet(const QString &volumeName, const QUuid &,
                                                  QUuid &snapshotId) {
  VSS_SNAPSHOT_PROP prop;
  prop.m_SnapshotId = QUuid::createUuid();
  prop.m_SnapshotSetId = set_;
  prop.m_lSnapshotsCount = 1;
  prop.m_pwszOriginalVolumeName = volumeName;
  prop.m_pwszSnapshotDeviceObject = QStringLiteral("/snapshots/") + volumeName;
  prop.m_pwszOriginatingMachine = QStringLiteral("host");
  prop.m_pwszServiceMachine = QStringLiteral("host");
  // A fixed time in UTC keeps the snapshot data independent of the clock and time zone of the
  // machine.
  prop.m_tsCreationTimestamp = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC);
  pending_.append(prop);
  snapshotId = prop.m_SnapshotId;
  return Step(QStringLiteral("AddToSnapshotSet"));
}
vss::HRESULT ScriptedComponents::PrepareForRizero(std::shared_ptr<IVssAsync> &async) {
  async = NewAsync();
  return Step(QStringLiteral("PrepareForRizero"));
}
vss::HRESULT ScriptedComponents::DoSnapshotSet(std::shared_ptr<IVssAsync> &async) {
  async = NewAsync();
  const vss::HRESULT hr = Step(QStringLiteral("DoSnapshotSet"));
  // The snapshots are published at this call already, not when the async operation is waited on.
  // Any code that is not a failure publishes them.
  if (!vss::Failed(hr))
    Snapshots += pending_;
  // Cleared after a failure too, so the snapshots of a failed set do not turn up in the next one.
  pending_.clear();
  return hr;
}
vss::HRESULT ScriptedComponents::SaveAsXML(QString &xml) {
  xml = Xml;
  return Step(QStringLiteral("SaveAsXML"));
}
// Ignores what is asked for and passes on the whole list, other programs' snapshots included;
// sorting them by set id is left to the caller.
vss::HRESULT ScriptedComponents::Query(const QUuid &, vss::VSS_OBJECT_TYPE, vss::VSS_OBJECT_TYPE,
                                       std::shared_ptr<IVssEnumObject> &enumerator) {
  enumerator = std::make_shared<ScriptedEnum>(this, Snapshots);
  // An empty list answers S_FALSE, a success code, unless another code is injected.
  return Step(QStringLiteral("Query"), Snapshots.isEmpty() ? vss::S_FALSE : vss::S_OK);
}
vss::HRESULT ScriptedComponents::DeleteSnapshots(const QUuid &sourceObjectId, vss::VSS_OBJECT_TYPE,
                                                 bool, std::int32_t &deletedSnapshots,
                                                 QUuid &nondeletedSnapshotId) {
  const vss::HRESULT hr = Step(QStringLiteral("DeleteSnapshots"));
  if (vss::Failed(hr)) {
    // The id asked for is returned as the one not deleted, and Deleted gets no entry.
    nondeletedSnapshotId = sourceObjectId;
    deletedSnapshots = 0;
    return hr;
  }
  // Only the id is noted. Snapshots keeps its entry, so a later Query would still list it.
  Deleted.append(sourceObjectId);
  deletedSnapshots = 1;
  return hr;
}
vss::HRESULT ScriptedComponents::GetWriterComponentsCount(std::uint32_t &count) {
  // Without writers nothing is added, so the count is 0.
  count = static_cast<std::uint32_t>(Added.size());
  return Step(QStringLiteral("GetWriterComponentsCount"));
}
vss::HRESULT ScriptedComponents::SetRizeroSucceeded(const QUuid &, const QUuid &,
                                                    _VSS_COMPONENT_TYPE, const QString &,
                                                    const QString &, bool) {
  // Counts the calls made, including one that is answered with a failure.
  ++SucceededMarks;
  return Step(QStringLiteral("SetRizeroSucceeded"));
}
vss::HRESULT ScriptedComponents::RizeroComplete(std::shared_ptr<IVssAsync> &async) {
  async = NewAsync();
  return Step(QStringLiteral("RizeroComplete"));
}
