// A scripted shadow-copy service for tests: writers, components and file
// descriptors as given, a snapshot list that may hold other programs'
// snapshots, and a failure injected at any named call with any result code.
// Every call is recorded by name, so tests see which calls came and which
// did not.
#pragma once

#include "shared/vss_backup_components.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <memory>

struct ScriptedFile {
  QString Path;
  QString Filespec = QStringLiteral("*");
  QString Alternate;
  bool Recursive = true;
};

struct ScriptedComponent {
  QString LogicalPath;
  QString Name;
  bool Selectable = false;
  _VSS_COMPONENT_TYPE Type = VSS_CT_FILEGROUP;
  QVector<ScriptedFile> Files;
  QVector<ScriptedFile> Databases;
  QVector<ScriptedFile> Logs;
};

struct ScriptedWriter {
  QUuid Instance = QUuid::createUuid();
  QUuid Writer = QUuid::createUuid();
  QString Name;
  QVector<ScriptedComponent> Components;
  QVector<ScriptedFile> Excluded;
  _VSS_WRITERRESTORE_ENUM Restore = VSS_WRE_ALWAYS;
  std::int32_t State = 1;
  vss::HRESULT Failure = 0;
};

struct AddedComponent {
  QUuid Instance;
  QUuid Writer;
  QString LogicalPath;
  QString Name;
};

class ScriptedComponents : public IVssRizeroComponents,
                           public std::enable_shared_from_this<ScriptedComponents> {
public:
  QVector<ScriptedWriter> Writers;
  // Snapshots present before the run (other programs', the user's).
  QVector<VSS_SNAPSHOT_PROP> Snapshots;
  // Call name -> result code answered instead of success.
  QHash<QString, vss::HRESULT> Fail;
  QStringList Calls;
  QVector<AddedComponent> Added;
  QVector<QUuid> Deleted;
  int SucceededMarks = 0;

  // Answers the injected code for a call, else the given one.
  vss::HRESULT Step(const QString &name, vss::HRESULT otherwise = vss::S_OK);
  TVssComponentsFactory Factory();

  vss::HRESULT InitializeForRizero(const QString &) override;
  vss::HRESULT InitializeForRestore(const QString &) override;
  vss::HRESULT SetContext(std::uint32_t context) override;
  vss::HRESULT SetRizeroState(bool, bool, vss::VSS_BACKUP_TYPE, bool) override;
  vss::HRESULT GatherWriterMetadata(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT GetWriterMetadataCount(std::uint32_t &count) override;
  vss::HRESULT GetWriterMetadata(std::uint32_t index, QUuid &instanceId,
                                 std::shared_ptr<IVssExamineWriterMetadata> &metadata) override;
  vss::HRESULT GatherWriterStatus(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT GetWriterStatusCount(std::uint32_t &count) override;
  vss::HRESULT GetWriterStatus(std::uint32_t index, QUuid &instanceId, QUuid &writerId,
                               QString &writerName, std::int32_t &state,
                               vss::HRESULT &failure) override;
  vss::HRESULT AddComponent(const QUuid &instanceId, const QUuid &writerId, _VSS_COMPONENT_TYPE,
                            const QString &logicalPath, const QString &componentName) override;
  vss::HRESULT StartSnapshotSet(QUuid &snapshotSetId) override;
  vss::HRESULT AddToSnapshotSet(const QString &volumeName, const QUuid &,
                                QUuid &snapshotId) override;
  vss::HRESULT PrepareForRizero(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT DoSnapshotSet(std::shared_ptr<IVssAsync> &async) override;
  vss::HRESULT SaveAsXML(QString &xml) override;
  vss::HRESULT Query(const QUuid &, vss::VSS_OBJECT_TYPE, vss::VSS_OBJECT_TYPE,
                     std::shared_ptr<IVssEnumObject> &enumerator) override;
  vss::HRESULT DeleteSnapshots(const QUuid &sourceObjectId, vss::VSS_OBJECT_TYPE, bool,
                               std::int32_t &deletedSnapshots,
                               QUuid &nondeletedSnapshotId) override;
  vss::HRESULT GetWriterComponentsCount(std::uint32_t &count) override;
  vss::HRESULT SetRizeroSucceeded(const QUuid &, const QUuid &, _VSS_COMPONENT_TYPE,
                                  const QString &, const QString &, bool) override;
  vss::HRESULT RizeroComplete(std::shared_ptr<IVssAsync> &async) override;

  std::shared_ptr<IVssAsync> NewAsync();

  QString Xml = QStringLiteral("<doc>\u00e4</doc>");

private:
  QUuid set_;
  QVector<VSS_SNAPSHOT_PROP> pending_;
};
