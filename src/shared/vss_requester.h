// The shadow-copy requester: drives one backup-components object through a
// snapshot backup (initialisation, writer metadata and status, component
// selection, the snapshot set, completion and deletion). Every failed call is
// logged and raised; progress goes to an optional status callback and an
// optional diagnostic log file "VssUtils.log". The run facade catches.
#pragma once

#include "shared/vss_backup_components.h"
#include "shared/vss_results.h"
#include "shared/vss_writer_records.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>
#include <memory>
#include <vector>

using TGuidList = QVector<QUuid>;

class TVolumeShadowCopy {
public:
  // Without a factory the process-wide binding creates the components object.
  explicit TVolumeShadowCopy(TVssComponentsFactory factory = {});
  ~TVolumeShadowCopy();
  TVolumeShadowCopy(const TVolumeShadowCopy &) = delete;
  TVolumeShadowCopy &operator=(const TVolumeShadowCopy &) = delete;

  // The context handed to Initialize.
  std::uint32_t VssContext = 0;

  QString LogFileName() const { return fLogFileName; }
  void SetLogFileName(const QString &name);
  bool WriteLog() const { return fWriteLog; }
  void SetWriteLog(bool value);
  void SetOnStatusMessage(const TOutputString &callback) { fShowStatus = callback; }

  void Initialize(std::uint32_t AContext, const QString &AXmlDoc, bool ADuringRestore);
  void GatherWriterMetadata();
  void InitializeWriterMetadata();
  void GatherWriterStatus();
  // Absent name lists are null.
  void SelectComponentsForRizero(const QStringList &ShadowSourceVolumes,
                                 const QStringList *ExcludedWriterAndComponentList,
                                 const QStringList *IncludedWriterAndComponentList);
  void CreateSnapshotSet(const QStringList &AVolumeList, const QStringList *AExcludedWriterList,
                         const QStringList *AIncludedWriterList, const QString &AOutXmlFile);
  void RizeroComplete(bool succeeded);
  void QuerySnapshotSet(const QUuid &SnapshotSetID);
  // Deletes the snapshots of this requester's own set (never other ones).
  void DeleteAllSnapshots();
  void SaveRizeroComponentsDocument(const QString &AFileName);
  void WriteLineToLog(const QString &text);

  // Read access for the run facade and tests.
  const QUuid &SnapshotSetId() const { return LatestSnapshotSetID; }
  const TGuidList &SnapshotIds() const { return LatestSnapshotIdList; }
  const std::vector<std::unique_ptr<TVssWriter>> &Writers() const { return WriterList; }

private:
  void WaitAndCheckForAsyncOperation(const std::shared_ptr<IVssAsync> &async);
  void CheckSelectedWriterStatus();
  bool IsWriterIncluded(const QUuid &instanceId) const;
  void AddToSnapshotSet(const QStringList &volumes);
  void PrepareForRizero();
  void DoSnapshotSet();
  void SetRizeroSucceeded(bool succeeded);
  void ShowStatusMessage(int index, int flags = 0, const QString &argument = QString());
  void Check(vss::HRESULT code, const QString &context);
  void RequireComponents(const QString &context);
  void PrintSnapshotProperties(const VSS_SNAPSHOT_PROP &prop);
  void OpenLog();
  void CloseLog();

  // The selection steps.
  void ExcludeNamedWritersAndComponents(const QStringList *excluded);
  void ExcludeComponentsOutsideShadowSet(const QStringList &shadowSourceVolumes);
  void ExcludeComponentsWithExcludedDescendants();
  void ExcludeWritersWithoutIncludableComponents();
  void MarkExplicitlyIncludedComponents();
  void VerifyNamedComponentIncluded(const QString &entry);
  void VerifyNamedWriterIncluded(const QString &entry);
  void SelectExplicitelyIncludedComponents();

  bool CoInitializeCalled = false;
  bool DuringRestore = false;
  bool fWriteLog = false;
  QStringList LatestVolumeList;
  TGuidList LatestSnapshotIdList;
  QUuid LatestSnapshotSetID;
  std::shared_ptr<IVssRizeroComponents> VssRizeroComponents;
  TOutputString fShowStatus;
  QString fLogFileName;
  int LogFile = -1;
  std::vector<std::unique_ptr<TVssWriter>> WriterList;
  TVssComponentsFactory Factory;
};
