// Writer records and the component selection of the requester. The log
// lines are the service toolkit's own (typing slips included), so logs read
// the same as those users already compare with.
#include "shared/vss_writer_records.h"

#include "platform/mount_table.h"
#include "platform/raw_names.h"
#include "shared/paths_utils.h"
#include "shared/system_bindings.h"
#include "shared/vss_requester.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

void AddSortedUnique(QStringList &list, const QString &value) {
  if (list.contains(value))
    return;
  const auto at = std::lower_bound(list.begin(), list.end(), value);
  list.insert(at, value);
}

} // namespace

bool VolumeNameOfPath(const QString &path, QString &volumeName) {
  volumeName.clear();
  if (path.isEmpty())
    return false;
  const QString withDelimiter = WithTrailingSlash(path);
  if (ClusterIsPathOnSharedVolume(withDelimiter))
    return ClusterGetVolumePathName(withDelimiter, volumeName) && !volumeName.isEmpty();
  if (!withDelimiter.startsWith(QLatin1Char('/')))
    return false;
  const QVector<platform::MountEntry> mounts = platform::ReadMountTable();
  const int index = platform::FindMountOf(mounts, StringToRawName(withDelimiter));
  if (index < 0)
    return false;
  volumeName = WithTrailingSlash(mounts[index].MountPointText());
  return !volumeName.isEmpty();
}

bool ShortestMountPathOfVolume(const QString &volumeName, QString &path) {
  path.clear();
  if (!volumeName.startsWith(QLatin1Char('/')))
    return false;
  const QVector<platform::MountEntry> mounts = platform::ReadMountTable();
  const int index = platform::FindMountOf(mounts, StringToRawName(volumeName));
  if (index < 0)
    return false;
  const platform::MountEntry &volume = mounts[index];
  for (const platform::MountEntry &entry : mounts) {
    if (entry.Major != volume.Major || entry.Minor != volume.Minor || entry.Root != volume.Root)
      continue;
    const QString candidate = WithTrailingSlash(entry.MountPointText());
    if (path.isEmpty() || candidate.size() < path.size())
      path = candidate;
  }
  return !path.isEmpty();
}

void TVssFileDescriptor::Initialize(IVssWMFiledesc &pFileDesc, _VSS_DESCRIPTOR_TYPE typeParam) {
  fdType = typeParam;
  CheckVssResult(pFileDesc.GetPath(path),
                 QStringLiteral("TVssFileDescriptor.Initialize:pFileDesc.GetPath"),
                 fWriteLineToLog);
  CheckVssResult(pFileDesc.GetFilespec(filespec),
                 QStringLiteral("TVssFileDescriptor.Initialize:pFileDesc.GetFilespec"),
                 fWriteLineToLog);
  CheckVssResult(pFileDesc.GetRecursive(isRecursive),
                 QStringLiteral("TVssFileDescriptor.Initialize:pFileDesc.GetRecursive"),
                 fWriteLineToLog);
  CheckVssResult(pFileDesc.GetAlternateLocation(alternatePath),
                 QStringLiteral("TVssFileDescriptor.Initialize:pFileDesc.GetAlternateLocation"),
                 fWriteLineToLog);
  if (path.isEmpty())
    return;
  ExpandedPath = WithTrailingSlash(TPathsUtils::ExpandEnvironmentPath(path));
  if (!VolumeNameOfPath(ExpandedPath, AffectedVolume))
    AffectedVolume = ExpandedPath;
}

void TVssComponent::Initialize(const QString &WriterNameParam, IVssWMComponent &pComponent) {
  WriterName = WriterNameParam;
  VSS_COMPONENTINFO info;
  CheckVssResult(pComponent.GetComponentInfo(info),
                 QStringLiteral("TVssComponent.Initialize:pComponent.GetComponentInfo"),
                 fWriteLineToLog);
  CompName = info.bstrComponentName;
  LogicalPath = info.bstrLogicalPath;
  Caption = info.bstrCaption;
  CompType = info.type;
  IsSelectable = info.bSelectable;
  NotifyOnRizeroComplete = info.bNotifyOnBackupComplete;
  FullPath = LogicalPath.isEmpty() ? CompName : LogicalPath + QLatin1Char('\\') + CompName;
  if (!FullPath.startsWith(QLatin1Char('\\')))
    FullPath.prepend(QLatin1Char('\\'));

  struct Kind {
    std::uint32_t Count;
    vss::HRESULT (IVssWMComponent::*Get)(std::uint32_t, std::shared_ptr<IVssWMFiledesc> &);
    const char *Context;
    _VSS_DESCRIPTOR_TYPE Type;
  };
  const Kind kinds[] = {{info.cFileCount, &IVssWMComponent::GetFile,
                         "TVssComponent.Initialize:pComponent.GetFile", VSS_FDT_FILELIST},
                        {info.cDatabases, &IVssWMComponent::GetDatabaseFile,
                         "TVssComponent.Initialize:pComponent.GetDatabaseFile", VSS_FDT_DATABASE},
                        {info.cLogFiles, &IVssWMComponent::GetDatabaseLogFile,
                         "TVssComponent.Initialize:pComponent.GetDatabaseLogFile",
                         VSS_FDT_DATABASE_LOG}};
  for (const Kind &kind : kinds) {
    for (std::uint32_t i = 0; i < kind.Count; ++i) {
      std::shared_ptr<IVssWMFiledesc> file;
      const QString context = QString::fromLatin1(kind.Context);
      CheckVssResult((pComponent.*kind.Get)(i, file), context, fWriteLineToLog);
      if (!file)
        CheckVssResult(vss::E_UNEXPECTED, context, fWriteLineToLog);
      auto descriptor = std::make_unique<TVssFileDescriptor>();
      descriptor->SetOnWriteLineToLog(fWriteLineToLog);
      descriptor->Initialize(*file, kind.Type);
      Descriptors.push_back(std::move(descriptor));
    }
  }
  pComponent.FreeComponentInfo(info);
  for (const auto &descriptor : Descriptors) {
    AddSortedUnique(AffectedPaths, descriptor->ExpandedPath);
    AddSortedUnique(AffectedVolumes, descriptor->AffectedVolume);
  }
}

bool TVssComponent::IsAncestorOf(const TVssComponent &descendent) const {
  if (FullPath.size() >= descendent.FullPath.size())
    return false;
  return (descendent.FullPath + QLatin1Char('\\'))
      .startsWith(FullPath + QLatin1Char('\\'), Qt::CaseInsensitive);
}

bool TVssComponent::CanBeExplicitlyIncluded() const {
  return !IsExcluded && (IsSelectable || IsTopLevel);
}

void TVssWriter::Initialize(IVssExamineWriterMetadata &Metadata) {
  QUuid instance, writer;
  QString name;
  std::int32_t usage = 0, source = 0;
  CheckVssResult(Metadata.GetIdentity(instance, writer, name, usage, source),
                 QStringLiteral("TVssWriter.Initialize:Metadata.GetIdentity"), fWriteLineToLog);
  QString service, userProcedure;
  std::uint32_t mappings = 0;
  CheckVssResult(
      Metadata.GetRestoreMethod(RestoreMethod, service, userProcedure, WriterRestoreConditions,
                                RebootRequiredAfterRestore, mappings),
      QStringLiteral("TVssWriter.Initialize:Metadata.GetRestoreMethod"), fWriteLineToLog);
  WriterName = name;
  WriterId = GuidToString(writer);
  InstanceId = GuidToString(instance);
  supportsRestore = WriterRestoreConditions != VSS_WRE_NEVER;
  std::uint32_t includeFiles = 0, excludeFiles = 0, components = 0;
  CheckVssResult(Metadata.GetFileCounts(includeFiles, excludeFiles, components),
                 QStringLiteral("TVssWriter.Initialize:Metadata.GetFileCounts"), fWriteLineToLog);
  for (std::uint32_t i = 0; i < excludeFiles; ++i) {
    std::shared_ptr<IVssWMFiledesc> file;
    const QString context = QStringLiteral("TVssWriter.Initialize:Metadata.GetExcludeFile");
    CheckVssResult(Metadata.GetExcludeFile(i, file), context, fWriteLineToLog);
    if (!file)
      CheckVssResult(vss::E_UNEXPECTED, context, fWriteLineToLog);
    auto descriptor = std::make_unique<TVssFileDescriptor>();
    descriptor->SetOnWriteLineToLog(fWriteLineToLog);
    descriptor->Initialize(*file, VSS_FDT_EXCLUDE_FILES);
    ExcludedFiles.push_back(std::move(descriptor));
  }
  for (std::uint32_t i = 0; i < components; ++i) {
    std::shared_ptr<IVssWMComponent> item;
    const QString context = QStringLiteral("TVssWriter.Initialize:Metadata.GetComponent");
    CheckVssResult(Metadata.GetComponent(i, item), context, fWriteLineToLog);
    if (!item)
      CheckVssResult(vss::E_UNEXPECTED, context, fWriteLineToLog);
    auto component = std::make_unique<TVssComponent>();
    component->SetOnWriteLineToLog(fWriteLineToLog);
    component->Initialize(WriterName, *item);
    Components.push_back(std::move(component));
  }
  for (const auto &component : Components) {
    component->IsTopLevel = true;
    for (const auto &other : Components)
      if (other.get() != component.get() && other->IsAncestorOf(*component))
        component->IsTopLevel = false;
  }
}

// ---- Component selection of the requester -------------------------------

namespace {

// A list holding a writer, by name, writer id or instance id.
bool ListNamesWriter(const QStringList &list, const TVssWriter &writer) {
  return list.contains(writer.WriterName, Qt::CaseInsensitive) ||
         list.contains(writer.WriterId, Qt::CaseInsensitive) ||
         list.contains(writer.InstanceId, Qt::CaseInsensitive);
}

// A list holding a writer's component as writer + ":" + full path.
bool ListNamesComponent(const QStringList &list, const TVssWriter &writer,
                        const TVssComponent &component) {
  const QString tail = QLatin1Char(':') + component.FullPath;
  return list.contains(writer.WriterName + tail, Qt::CaseInsensitive) ||
         list.contains(writer.WriterId + tail, Qt::CaseInsensitive) ||
         list.contains(writer.InstanceId + tail, Qt::CaseInsensitive);
}

bool EntryNamesComponent(const QString &entry, const TVssWriter &writer,
                         const TVssComponent &component) {
  const QString tail = QLatin1Char(':') + component.FullPath;
  return entry.compare(writer.WriterName + tail, Qt::CaseInsensitive) == 0 ||
         entry.compare(writer.WriterId + tail, Qt::CaseInsensitive) == 0 ||
         entry.compare(writer.InstanceId + tail, Qt::CaseInsensitive) == 0;
}

} // namespace

void TVolumeShadowCopy::SelectComponentsForRizero(
    const QStringList &ShadowSourceVolumes, const QStringList *ExcludedWriterAndComponentList,
    const QStringList *IncludedWriterAndComponentList) {
  ExcludeNamedWritersAndComponents(ExcludedWriterAndComponentList);
  ExcludeComponentsOutsideShadowSet(ShadowSourceVolumes);
  ExcludeComponentsWithExcludedDescendants();
  ExcludeWritersWithoutIncludableComponents();
  MarkExplicitlyIncludedComponents();
  WriteLineToLog(QStringLiteral("Verifying explicitly specified writers/components ..."));
  if (IncludedWriterAndComponentList)
    for (const QString &entry : *IncludedWriterAndComponentList) {
      if (entry.contains(QLatin1Char(':')))
        VerifyNamedComponentIncluded(entry);
      else
        VerifyNamedWriterIncluded(entry);
    }
  SelectExplicitelyIncludedComponents();
}

void TVolumeShadowCopy::ExcludeNamedWritersAndComponents(const QStringList *excluded) {
  ShowStatusMessage(5);
  for (const auto &writer : WriterList) {
    if (excluded && ListNamesWriter(*excluded, *writer)) {
      writer->IsExcluded = true;
      continue;
    }
    bool anyLeft = false;
    for (const auto &component : writer->Components) {
      if (excluded && ListNamesComponent(*excluded, *writer, *component)) {
        WriteLineToLog(
            QStringLiteral(
                "- Component \"%1\" from writer \"%2\" is explicitly excluded from backup")
                .arg(component->FullPath, writer->WriterName));
        component->IsExcluded = true;
      }
      if (!component->IsExcluded)
        anyLeft = true;
    }
    if (!anyLeft) {
      WriteLineToLog(
          QStringLiteral(
              "- Excluding writer \"%1\" since it has no selected components for restore.")
              .arg(writer->WriterName));
      writer->IsExcluded = true;
    }
  }
}

void TVolumeShadowCopy::ExcludeComponentsOutsideShadowSet(const QStringList &shadowSourceVolumes) {
  ShowStatusMessage(6);
  for (const auto &writer : WriterList) {
    WriteLineToLog(QStringLiteral(" * Writer: \"%1\":").arg(writer->WriterName));
    if (writer->IsExcluded) {
      WriteLineToLog(QStringLiteral("  - Excluded"));
      continue;
    }
    for (const auto &component : writer->Components) {
      WriteLineToLog(QStringLiteral("  * Component: \"%1\":").arg(component->FullPath));
      if (component->IsExcluded) {
        WriteLineToLog(QStringLiteral("  - Excluded"));
        continue;
      }
      for (qsizetype i = 0; i < component->AffectedVolumes.size(); ++i) {
        QString volume = component->AffectedVolumes.at(i);
        if (ClusterIsPathOnSharedVolume(volume)) {
          QString clusterName;
          if (ClusterGetVolumeNameForVolumeMountPoint(volume, clusterName)) {
            component->AffectedVolumes[i] = clusterName;
            volume = clusterName;
          }
        }
        if (shadowSourceVolumes.contains(volume, Qt::CaseInsensitive))
          continue;
        QString mount;
        if (ShortestMountPathOfVolume(volume, mount))
          WriteLineToLog(QStringLiteral("    Component \"%1\" from writer \"%2\" is excluded from "
                                        "backup (it requires \"%3\" in the shadow set)")
                             .arg(component->FullPath, writer->WriterName, mount));
        else
          WriteLineToLog(
              QStringLiteral("    Component \"%1\" from writer \"%2\" is excluded from backup")
                  .arg(component->FullPath, writer->WriterName));
        component->IsExcluded = true;
        break;
      }
    }
  }
}

void TVolumeShadowCopy::ExcludeComponentsWithExcludedDescendants() {
  ShowStatusMessage(7);
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    for (const auto &component : writer->Components) {
      for (const auto &other : writer->Components) {
        if (other.get() == component.get() || !other->IsExcluded ||
            !component->IsAncestorOf(*other))
          continue;
        WriteLineToLog(QStringLiteral("- Component \"%1\" from writer \"%2\" is excluded from "
                                      "backup (it has an excluded descendent: %3)")
                           .arg(component->FullPath, writer->WriterName, other->CompName));
        component->IsExcluded = true;
        break;
      }
    }
  }
}

void TVolumeShadowCopy::ExcludeWritersWithoutIncludableComponents() {
  ShowStatusMessage(8);
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    bool includable = false;
    for (const auto &component : writer->Components)
      if (component->CanBeExplicitlyIncluded())
        includable = true;
    const QString head =
        QStringLiteral("- The writer \"%1\" is now entirely excluded from the backup:")
            .arg(writer->WriterName);
    if (!includable) {
      WriteLineToLog(head);
      WriteLineToLog(QStringLiteral("  (it does not contain any components that can be "
                                    "potentially included in the backup)"));
      writer->IsExcluded = true;
      continue;
    }
    for (const auto &component : writer->Components) {
      if (component->IsTopLevel && !component->IsSelectable && component->IsExcluded) {
        WriteLineToLog(head);
        WriteLineToLog(QStringLiteral("  (the top-level non-selectable component \"%1\" is an "
                                      "excluded component)")
                           .arg(component->FullPath));
        writer->IsExcluded = true;
        break;
      }
    }
  }
}

void TVolumeShadowCopy::MarkExplicitlyIncludedComponents() {
  ShowStatusMessage(9);
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    for (const auto &component : writer->Components) {
      if (!component->CanBeExplicitlyIncluded())
        continue;
      bool ancestorIncludable = false;
      for (const auto &other : writer->Components)
        if (other.get() != component.get() && other->CanBeExplicitlyIncluded() &&
            other->IsAncestorOf(*component))
          ancestorIncludable = true;
      component->IsExplicitlyIncluded = !ancestorIncludable;
    }
  }
}

void TVolumeShadowCopy::VerifyNamedComponentIncluded(const QString &entry) {
  WriteLineToLog(QStringLiteral("- Verifing component \"%1\" ...").arg(entry));
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    for (const auto &component : writer->Components) {
      if (component->IsExcluded || !EntryNamesComponent(entry, *writer, *component))
        continue;
      bool included = DuringRestore || component->IsExplicitlyIncluded;
      for (const auto &other : writer->Components)
        if (!included && other->IsExplicitlyIncluded && other->IsAncestorOf(*component))
          included = true;
      if (included) {
        WriteLineToLog(QStringLiteral(" - The component \"%1\" is selected").arg(entry));
        return;
      }
      WriteLineToLog(QStringLiteral("ERROR : The component \"%1\" was not included in the "
                                    "backup! Aborting backup ...")
                         .arg(entry));
      WriteLineToLog(QStringLiteral("- Please reveiw the component/subcomponent definitions"));
      WriteLineToLog(QStringLiteral("- Also, please verify list of volumes to be shadow copied."));
      throw EOleSysError(QString(), vss::E_INVALIDARG);
    }
  }
  WriteLineToLog(QStringLiteral("ERROR : The component \"%1\" was not found in the writer "
                                "components list! Aborting backup ...")
                     .arg(entry));
  WriteLineToLog(QStringLiteral("- Please check the syntax of the component name."));
  throw EOleSysError(QString(), vss::E_INVALIDARG);
}

void TVolumeShadowCopy::VerifyNamedWriterIncluded(const QString &entry) {
  WriteLineToLog(
      QStringLiteral("- Verifing that all components of writer \"%1\" are included in backup ...")
          .arg(entry));
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    if (entry.compare(writer->WriterName, Qt::CaseInsensitive) != 0 &&
        entry.compare(writer->WriterId, Qt::CaseInsensitive) != 0 &&
        entry.compare(writer->InstanceId, Qt::CaseInsensitive) != 0)
      continue;
    for (const auto &component : writer->Components) {
      if (!component->IsExcluded)
        continue;
      if (fWriteLog) {
        WriteLineToLog(QStringLiteral("ERROR : The writer \"%1\" has components not included in "
                                      "the backup! Aborting backup ...")
                           .arg(entry));
        WriteLineToLog(QStringLiteral("- The component \"%1\" was not included in the backup.")
                           .arg(component->FullPath));
        WriteLineToLog(QStringLiteral("- Please reveiw the component/subcomponent definitions"));
        WriteLineToLog(
            QStringLiteral("- Also, please verify list of volumes to be shadow copied."));
      }
      throw EOleSysError(QString(), vss::E_INVALIDARG);
    }
    WriteLineToLog(QStringLiteral("  - All components from writer \"%1\" are selected").arg(entry));
    return;
  }
  WriteLineToLog(
      QStringLiteral("ERROR : The writer \"%1\" was not found! Aborting backup ...").arg(entry));
  WriteLineToLog(QStringLiteral("- Please check the syntax of the writer name/id."));
  throw EOleSysError(QString(), vss::E_INVALIDARG);
}

void TVolumeShadowCopy::SelectExplicitelyIncludedComponents() {
  ShowStatusMessage(10);
  for (const auto &writer : WriterList) {
    if (writer->IsExcluded)
      continue;
    WriteLineToLog(QStringLiteral(" * Writer \"%1\":").arg(writer->WriterName));
    for (const auto &component : writer->Components) {
      if (!component->IsExplicitlyIncluded)
        continue;
      WriteLineToLog(QStringLiteral("  - Add component %1").arg(component->FullPath));
      RequireComponents(
          QStringLiteral("SelectExplicitelyIncludedComponents:VssRizeroComponents.AddComponent"));
      Check(VssRizeroComponents->AddComponent(
                QUuid::fromString(writer->InstanceId), QUuid::fromString(writer->WriterId),
                component->CompType, component->LogicalPath, component->CompName),
            QStringLiteral("SelectExplicitelyIncludedComponents:VssRizeroComponents.AddComponent"));
    }
  }
}
