// Records of the shadow-copy writers, their components and file
// descriptors, built from the writer metadata. The requester decides from
// them which components take part in a backup; on Linux no writers exist, so
// the records only ever hold what a scripted service reports.
#pragma once

#include "shared/vss_backup_components.h"
#include "shared/vss_results.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TVssFileDescriptor {
public:
  QString path;
  QString filespec;
  QString alternatePath;
  bool isRecursive = false;
  _VSS_DESCRIPTOR_TYPE fdType = VSS_FDT_UNDEFINED;
  // path with environment variables expanded and a trailing separator.
  QString ExpandedPath;
  // The volume of ExpandedPath, or ExpandedPath itself when it has none.
  QString AffectedVolume;

  void SetOnWriteLineToLog(const TOutputString &logger) { fWriteLineToLog = logger; }
  void Initialize(IVssWMFiledesc &pFileDesc, _VSS_DESCRIPTOR_TYPE typeParam);

private:
  TOutputString fWriteLineToLog;
};

class TVssComponent {
public:
  _VSS_COMPONENT_TYPE CompType = VSS_CT_UNDEFINED;
  bool IsSelectable = false;
  bool NotifyOnRizeroComplete = false;
  bool IsTopLevel = false;
  bool IsExcluded = false;
  bool IsExplicitlyIncluded = false;
  // "\" + logical path + "\" + name, or "\" + name without logical path.
  QString FullPath;
  QString CompName;
  QString LogicalPath;
  QString WriterName;
  QString Caption;
  std::vector<std::unique_ptr<TVssFileDescriptor>> Descriptors;
  // Sorted, without duplicates.
  QStringList AffectedPaths;
  QStringList AffectedVolumes;

  void SetOnWriteLineToLog(const TOutputString &logger) { fWriteLineToLog = logger; }
  void Initialize(const QString &WriterNameParam, IVssWMComponent &pComponent);
  bool IsAncestorOf(const TVssComponent &descendent) const;
  bool CanBeExplicitlyIncluded() const;

private:
  TOutputString fWriteLineToLog;
};

class TVssWriter {
public:
  bool IsExcluded = false;
  bool supportsRestore = false;
  bool RebootRequiredAfterRestore = false;
  _VSS_RESTOREMETHOD_ENUM RestoreMethod = VSS_RME_UNDEFINED;
  _VSS_WRITERRESTORE_ENUM WriterRestoreConditions = VSS_WRE_UNDEFINED;
  std::vector<std::unique_ptr<TVssFileDescriptor>> ExcludedFiles;
  std::vector<std::unique_ptr<TVssComponent>> Components;
  QString InstanceId;
  QString WriterId;
  QString WriterName;

  void SetOnWriteLineToLog(const TOutputString &logger) { fWriteLineToLog = logger; }
  void Initialize(IVssExamineWriterMetadata &Metadata);

private:
  TOutputString fWriteLineToLog;
};

// The volume of a path: the mount point (ending in "/") of the mount that
// holds it. False for an empty or relative path.
bool VolumeNameOfPath(const QString &path, QString &volumeName);
// The shortest mount point (ending in "/") under which the volume's
// filesystem part is mounted (bind mounts give several). False when none.
bool ShortestMountPathOfVolume(const QString &volumeName, QString &path);
