// The requester's steps, in the order the shadow-copy service expects them.
// Log and status texts are fixed: users and support compare them with the
// service's documentation, so their wording (and slips) stay as they are.
#include "shared/vss_requester.h"

#include "platform/raw_names.h"
#include "shared/date_format.h"

#include "platform/last_error.h"
#include "shared/date_time_value.h"
#include "shared/format_settings.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Put before each context given to Check, so a failure text can name class, method and call.
const QString kClass = QStringLiteral("TVolumeShadowCopy.");

// The log line and the status callback's text for one step; the position in kStatus is the number
// ShowStatusMessage takes, so entries must keep their places.
struct StatusEntry {
  const char *Log;
  const char *Status;
};

// Index 8 is the one entry whose log text differs from its status text.
const StatusEntry kStatus[20] = {
    {"Volume Shadow Copy could not be initialized on this system!",
     "Volume Shadow Copy could not be initialized on this system!"},
    {"Initializing IVssRizeroComponents Interface ...",
     "Initializing IVssRizeroComponents Interface ..."},
    {"Initialize writer metadata ...", "Initialize writer metadata ..."},
    {"Gathering writer metadata ...", "Gathering writer metadata ..."},
    {"Gathering writer status ...", "Gathering writer status ..."},
    {"Discover directly excluded components ...", "Discover directly excluded components ..."},
    {"Discover components that reside outside the shadow set ...",
     "Discover components that reside outside the shadow set ..."},
    {"Discover all excluded components ...", "Discover all excluded components ..."},
    {"Discover excluded writes ...", "Discover excluded writers ..."},
    {"Discover explicitly included components ...", "Discover explicitly included components ..."},
    {"Select explicitly included components ...", "Select explicitly included components ..."},
    {"Saving the backup components document ...", "Saving the backup components document ..."},
    {"Add volumes to snapshot set ...", "Add volumes to snapshot set ..."},
    {"Preparing for backup ...", "Preparing for backup ..."},
    {"Creating the shadow copy ...", "Creating the shadow copy ..."},
    {"Shadow copy set successfully created", "Shadow copy set successfully created"},
    {"Querying all shadow copies in the system ...",
     "Querying all shadow copies in the system ..."},
    {"Querying all shadow copies with the SnapshotSetID %1 ...",
     "Querying all shadow copies with the SnapshotSetID %1 ..."},
    {"Creating shadow set {%1} ...", "Creating shadow set {%1} ..."},
    {"Completing the backup ...", "Completing the backup ..."},
};

constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

} // namespace

// An empty factory is allowed and makes Initialize fall back to the process-wide function. Only
// the log's default name is set here; no file is touched until logging is switched on.
TVolumeShadowCopy::TVolumeShadowCopy(TVssComponentsFactory factory) : Factory(std::move(factory)) {
  fLogFileName = QDir(QDir::tempPath()).filePath(QStringLiteral("VssUtils.log"));
}

// Writers go before the components object they were read from. Dropping that object may be what
// releases the snapshots: over the provider adapter, those still held end when its last reference
// goes.
TVolumeShadowCopy::~TVolumeShadowCopy() {
  CloseLog();
  WriterList.clear();
  VssRizeroComponents.reset();
  CoInitializeCalled = false;
}

// A new name moves a running log to the new file at once; with logging off the name is only kept
// for the next SetWriteLog(true).
void TVolumeShadowCopy::SetLogFileName(const QString &name) {
  if (fWriteLog && name.compare(fLogFileName, Qt::CaseInsensitive) != 0) {
    // CloseLog also switches logging off, and OpenLog switches it on again only if the new file
    // opens.
    CloseLog();
    fLogFileName = name;
    OpenLog();
    return;
  }
  fLogFileName = name;
}

// Acts only on a change, so a repeated true does not open a second descriptor. fWriteLog itself is
// set by OpenLog and CloseLog; after a failed open it stays false.
void TVolumeShadowCopy::SetWriteLog(bool value) {
  if (value && !fWriteLog)
    OpenLog();
  else if (!value && fWriteLog)
    CloseLog();
}

// The log lives in a shared temporary folder: it is never opened through a
// symbolic link, so another user cannot redirect it onto a file of ours.
void TVolumeShadowCopy::OpenLog() {
  const QByteArray path = StringToRawName(fLogFileName);
  // Asked before open, because O_CREAT would make the file and the answer would then be yes in
  // either case.
  const bool exists = ::access(path.constData(), F_OK) == 0;
  const int fd =
      ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A log that cannot be opened does not stop the backup: the error is stored, nothing is thrown
  // and logging stays off.
  if (fd < 0) {
    platform::SetLastErrorFromErrno();
    return;
  }
  LogFile = fd;
  fWriteLog = true;
  if (exists)
    WriteLineToLog(QString());
}

// May be called again without harm: the descriptor becomes -1 and is not closed a second time,
// which could hit a file opened since under the same number.
void TVolumeShadowCopy::CloseLog() {
  if (LogFile >= 0)
    ::close(LogFile);
  LogFile = -1;
  fWriteLog = false;
}

// Lines are UTF-8 and end in CR LF. The steps call this without asking first, since it does
// nothing while logging is off.
void TVolumeShadowCopy::WriteLineToLog(const QString &text) {
  if (!fWriteLog)
    return;
  const QByteArray bytes = text.toUtf8() + "\r\n";
  qsizetype done = 0;
  // write may take only part of the bytes: if 60 of 100 are taken, the next turn sends the
  // remaining 40 from offset 60.
  while (done < bytes.size()) {
    const ssize_t n = ::write(LogFile, bytes.constData() + done, bytes.size() - done);
    // An interrupted call has written nothing and is repeated. Other errors, such as a full disk,
    // end the step with an exception.
    if (n < 0) {
      platform::SetLastErrorFromErrno();
      const int code = platform::LastError();
      if (code == EINTR)
        continue;
      throw EInOutError(platform::SystemErrorText(code), code);
    }
    done += n;
  }
}

// index must be 0 to 19. The value 1 in flags puts an empty line before the log text and 2 puts
// one after it, so 3 does both; the status callback gets the text without them.
void TVolumeShadowCopy::ShowStatusMessage(int index, int flags, const QString &argument) {
  QString status = QString::fromLatin1(kStatus[index].Status);
  QString log = QString::fromLatin1(kStatus[index].Log);
  if (status.contains(QLatin1String("%1"))) {
    status = status.arg(argument);
    log = log.arg(argument);
  }
  if (fShowStatus)
    fShowStatus(status);
  if (fWriteLog) {
    if (flags & 1)
      log.prepend(QStringLiteral("\r\n"));
    if (flags & 2)
      log.append(QStringLiteral("\r\n"));
    WriteLineToLog(log);
  }
}

// Steps use what a call returned straight after Check, so they count on a failure code leaving by
// exception and on S_FALSE passing through.
void TVolumeShadowCopy::Check(vss::HRESULT code, const QString &context) {
  CheckVssResult(code, kClass + context, [this](const QString &line) { WriteLineToLog(line); });
}

// Has to run before the other steps. The order matters: the object is created, initialised for
// backup or restore, then given its context and backup state.
void TVolumeShadowCopy::Initialize(std::uint32_t AContext, const QString &AXmlDoc,
                                   bool ADuringRestore) {
  WriteLineToLog(QString());
  const bool bound = Factory ? true : IsVssLibraryBound();
  if (!bound)
    throw EVssError(QString::fromLatin1(kStatus[0].Status));
  ShowStatusMessage(1);
  // No apartment to enter on this platform; the flag keeps the object's
  // contract (set once initialisation started).
  Check(vss::S_OK, QStringLiteral("Initialize:CoInitialize"));
  CoInitializeCalled = true;
  std::shared_ptr<IVssRizeroComponents> components;
  const vss::HRESULT created =
      Factory ? Factory(components) : CreateVssRizeroComponents(components);
  Check(created, QStringLiteral("Initialize:CreateVssRizeroComponents"));
  // A creator may answer success and still hand over nothing; this is turned into a failure here,
  // before the pointer is used.
  if (!components)
    Check(vss::E_UNEXPECTED, QStringLiteral("Initialize:CreateVssRizeroComponents"));
  // Stored only once creation has succeeded; an object from an earlier Initialize is let go here.
  VssRizeroComponents = components;
  DuringRestore = ADuringRestore;
  if (DuringRestore)
    Check(VssRizeroComponents->InitializeForRestore(AXmlDoc),
          QStringLiteral("Initialize:VssRizeroComponents.InitializeForRestore"));
  else
    Check(VssRizeroComponents->InitializeForRizero(AXmlDoc),
          QStringLiteral("Initialize:VssRizeroComponents.InitializeForRizero"));
  // Kept because later steps branch on its bits: no writers, delayed post-snapshot and
  // transportable.
  VssContext = AContext;
  if (AContext != 0)
    Check(VssRizeroComponents->SetContext(AContext),
          QStringLiteral("Initialize:VssRizeroComponents.SetContext"));
  // Components are picked one by one, without the bootable system state and without partial files;
  // a copy backup leaves the writers' own backup history alone.
  Check(VssRizeroComponents->SetRizeroState(true, false, vss::VSS_BT_COPY, false),
        QStringLiteral("Initialize:VssRizeroComponents.SetRizeroState"));
}

// Three answers are checked in turn: whether waiting worked, whether the status could be read, and
// how the operation ended. Stopping after the first would take a failed snapshot for a good one.
void TVolumeShadowCopy::WaitAndCheckForAsyncOperation(const std::shared_ptr<IVssAsync> &async) {
  WriteLineToLog(QStringLiteral("  => Waiting for the asynchronous operation to finish ..."));
  if (!async)
    Check(vss::E_UNEXPECTED, QStringLiteral("WaitAndCheckForAsyncOperation:Async.Wait"));
  Check(async->Wait(kInfinite), QStringLiteral("WaitAndCheckForAsyncOperation:Async.Wait"));
  vss::HRESULT returned = vss::S_OK;
  Check(async->QueryStatus(returned),
        QStringLiteral("WaitAndCheckForAsyncOperation:Async.QueryStatus"));
  Check(returned, QStringLiteral("WaitAndCheckForAsyncOperation:Async.QueryStatus:hrReturned"));
}

// Every step after Initialize needs the components object; without it the
// step fails as the service does for an object in the wrong state.
void TVolumeShadowCopy::RequireComponents(const QString &context) {
  if (!VssRizeroComponents)
    Check(vss::VSS_E_BAD_STATE, context);
}

// The metadata can be read only after the asynchronous gathering has ended, so the wait stands
// between the call and InitializeWriterMetadata.
void TVolumeShadowCopy::GatherWriterMetadata() {
  ShowStatusMessage(3);
  RequireComponents(
      QStringLiteral("GatherWriterMetadata:VssRizeroComponents.GatherWriterMetadata"));
  std::shared_ptr<IVssAsync> async;
  Check(VssRizeroComponents->GatherWriterMetadata(async),
        QStringLiteral("GatherWriterMetadata:VssRizeroComponents.GatherWriterMetadata"));
  WaitAndCheckForAsyncOperation(async);
  InitializeWriterMetadata();
}

// Turns the gathered metadata into one TVssWriter for each index below count. With the provider
// adapter count is 0 and WriterList gets no entries.
void TVolumeShadowCopy::InitializeWriterMetadata() {
  ShowStatusMessage(2);
  RequireComponents(
      QStringLiteral("InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadataCount"));
  std::uint32_t count = 0;
  Check(VssRizeroComponents->GetWriterMetadataCount(count),
        QStringLiteral("InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadataCount"));
  for (std::uint32_t i = 0; i < count; ++i) {
    QUuid instanceId;
    std::shared_ptr<IVssExamineWriterMetadata> metadata;
    Check(VssRizeroComponents->GetWriterMetadata(i, instanceId, metadata),
          QStringLiteral("InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadata"));
    if (!metadata)
      Check(vss::E_UNEXPECTED,
            QStringLiteral("InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadata"));
    auto writer = std::make_unique<TVssWriter>();
    // Set before Initialize, so lines written while the metadata is read can reach the log. The
    // callback holds this, so the writers must not outlive the requester.
    writer->SetOnWriteLineToLog([this](const QString &line) { WriteLineToLog(line); });
    writer->Initialize(*metadata);
    WriterList.push_back(std::move(writer));
  }
}

void TVolumeShadowCopy::GatherWriterStatus() {
  ShowStatusMessage(4);
  RequireComponents(QStringLiteral("GatherWriterStatus:ssRizeroComponents.GatherWriterStatus"));
  std::shared_ptr<IVssAsync> async;
  Check(VssRizeroComponents->GatherWriterStatus(async),
        QStringLiteral("GatherWriterStatus:ssRizeroComponents.GatherWriterStatus"));
  WaitAndCheckForAsyncOperation(async);
}

// The ids are compared as text, since TVssWriter keeps its id as text. A writer missing from
// WriterList counts as not included, so its failure does not stop the backup.
bool TVolumeShadowCopy::IsWriterIncluded(const QUuid &instanceId) const {
  const QString text = GuidToString(instanceId);
  for (const auto &writer : WriterList)
    if (writer->InstanceId.compare(text, Qt::CaseInsensitive) == 0 && !writer->IsExcluded)
      return true;
  return false;
}

// Raises an exception for the first included writer found in a failed state. With the no-writers
// bit in the context there is nobody to ask, and the status call is saved.
void TVolumeShadowCopy::CheckSelectedWriterStatus() {
  if (VssContext & vss::VSS_VOLSNAP_ATTR_NO_WRITERS)
    return;
  GatherWriterStatus();
  std::uint32_t count = 0;
  Check(VssRizeroComponents->GetWriterStatusCount(count),
        QStringLiteral("CheckSelectedWriterStatus:VssRizeroComponents.GetWriterStatusCount"));
  for (std::uint32_t i = 0; i < count; ++i) {
    QUuid instanceId, writerId;
    QString writerName;
    std::int32_t state = 0;
    vss::HRESULT failure = vss::S_OK;
    Check(VssRizeroComponents->GetWriterStatus(i, instanceId, writerId, writerName, state, failure),
          QStringLiteral("CheckSelectedWriterStatus:VssRizeroComponents.GetWriterStatus"));
    if (!IsWriterIncluded(instanceId))
      continue;
    // States 6 to 14 are the failed ones: 5 is passed over, 6 raises the exception. The writer's
    // failure code goes into the log but does not decide.
    if (state < 6 || state > 14)
      continue;
    if (fWriteLog)
      WriteLineToLog(QStringLiteral("ERROR : Selected writer \"%1\" is in failed state!\r\n"
                                    "Status: %2 (%3)\r\nWriter Failure code : $%4\r\n"
                                    "Writer ID : {%5}\r\nInstance ID : {%6}")
                         .arg(writerName)
                         .arg(state)
                         .arg(WriterStateText(state))
                         .arg(HResultHex(failure))
                         .arg(GuidToString(writerId))
                         .arg(GuidToString(instanceId)));
    throw EOleSysError(QString(), state);
  }
}

// Runs a whole creation: writers and their components first, then the set, its volumes and the
// snapshots, then the optional document and the listing. Initialize must have run, as VssContext
// decides which parts take place. An exception in one part skips the rest.
void TVolumeShadowCopy::CreateSnapshotSet(const QStringList &AVolumeList,
                                          const QStringList *AExcludedWriterList,
                                          const QStringList *AIncludedWriterList,
                                          const QString &AOutXmlFile) {
  const bool withWriters = !(VssContext & vss::VSS_VOLSNAP_ATTR_NO_WRITERS);
  if (withWriters) {
    GatherWriterMetadata();
    SelectComponentsForRizero(AVolumeList, AExcludedWriterList, AIncludedWriterList);
  }
  RequireComponents(QStringLiteral("CreateSnapshotSet:VssRizeroComponents.StartSnapshotSet"));
  Check(VssRizeroComponents->StartSnapshotSet(LatestSnapshotSetID),
        QStringLiteral("CreateSnapshotSet:VssRizeroComponents.StartSnapshotSet"));
  ShowStatusMessage(18, 0, GuidToString(LatestSnapshotSetID));
  AddToSnapshotSet(AVolumeList);
  if (withWriters)
    PrepareForRizero();
  DoSnapshotSet();
  // With this bit the creation ends here: the document is not saved, even if a file name was
  // given, and no listing is written.
  if (VssContext & vss::VSS_VOLSNAP_ATTR_DELAYED_POSTSNAPSHOT) {
    WriteLineToLog(QStringLiteral("\r\nFast snapshot created. Exiting... \r\n"));
    return;
  }
  if (!AOutXmlFile.isEmpty())
    SaveRizeroComponentsDocument(AOutXmlFile);
  if (!(VssContext & vss::VSS_VOLSNAP_ATTR_TRANSPORTABLE)) {
    WriteLineToLog(QStringLiteral("\r\nList of created shadow copies:"));
    QuerySnapshotSet(LatestSnapshotSetID);
  }
}

void TVolumeShadowCopy::AddToSnapshotSet(const QStringList &volumes) {
  ShowStatusMessage(12);
  LatestVolumeList = volumes;
  // The id list belongs to a single set. Filling it on top of older ids would mix sets and widen
  // what DeleteAllSnapshots may remove, so a non-empty list ends the step.
  if (!LatestSnapshotIdList.isEmpty())
    throw EAssertionFailed(QStringLiteral("ASSERTION FAILED : No empty list of latest snapshots"));
  for (const QString &volume : volumes) {
    QString display;
    if (!ShortestMountPathOfVolume(volume, display))
      display = QStringLiteral("??");
    WriteLineToLog(
        QStringLiteral("- Adding volume %1 [%2] to the shadow set...").arg(volume, display));
    QUuid snapshotId;
    // The null provider id leaves the choice of provider to the service. The new id is listed only
    // when the call succeeded.
    Check(VssRizeroComponents->AddToSnapshotSet(volume, QUuid(), snapshotId),
          QStringLiteral("AddToSnapshotSet:VssRizeroComponents.AddToSnapshotSet"));
    LatestSnapshotIdList.append(snapshotId);
  }
}

void TVolumeShadowCopy::PrepareForRizero() {
  ShowStatusMessage(13);
  std::shared_ptr<IVssAsync> async;
  Check(VssRizeroComponents->PrepareForRizero(async),
        QStringLiteral("PrepareForRizero:VssRizeroComponents.PrepareForRizero"));
  WaitAndCheckForAsyncOperation(async);
  // Asked before the snapshots are made, so a writer that failed to prepare stops the run while
  // there is no snapshot yet to clean up.
  CheckSelectedWriterStatus();
}

void TVolumeShadowCopy::DoSnapshotSet() {
  ShowStatusMessage(14);
  std::shared_ptr<IVssAsync> async;
  Check(VssRizeroComponents->DoSnapshotSet(async),
        QStringLiteral("DoSnapshotSet:VssRizeroComponents.DoSnapshotSet"));
  WaitAndCheckForAsyncOperation(async);
  // In the delayed case the writers are not asked again and status 15 is not sent, so the last
  // status text stays that of entry 14.
  if (VssContext & vss::VSS_VOLSNAP_ATTR_DELAYED_POSTSNAPSHOT) {
    WriteLineToLog(QStringLiteral("\r\nFast DoSnapshotSet finished.\r\n"));
    return;
  }
  // Asked a second time, as a writer that was well after preparing can still fail while the
  // snapshot is made.
  CheckSelectedWriterStatus();
  ShowStatusMessage(15);
  WriteLineToLog(QString());
}

void TVolumeShadowCopy::SaveRizeroComponentsDocument(const QString &AFileName) {
  ShowStatusMessage(11);
  RequireComponents(QStringLiteral("SaveRizeroComponentsDocument:VssRizeroComponents.SaveAsXML"));
  QString xml;
  Check(VssRizeroComponents->SaveAsXML(xml),
        QStringLiteral("SaveRizeroComponentsDocument:VssRizeroComponents.SaveAsXML"));
  QFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(file.errorString(), 0);
  QByteArray bytes;
  bytes.reserve(xml.size() * 2);
  // Writes UTF-16 with the low byte first and no byte order mark: the euro sign U+20AC becomes AC
  // 20. The adapter's document of 19 characters gives 38 bytes.
  for (const QChar c : xml) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  if (file.write(bytes) != bytes.size())
    throw EInOutError(file.errorString(), 0);
}

// A null id lists the snapshots of all sets. The listing goes to the log only, while the status
// text is sent in either case.
void TVolumeShadowCopy::QuerySnapshotSet(const QUuid &SnapshotSetID) {
  if (SnapshotSetID.isNull())
    ShowStatusMessage(16, 2);
  else
    ShowStatusMessage(17, 2, GuidToString(SnapshotSetID));
  RequireComponents(QStringLiteral("QuerySnapshotSet:VssRizeroComponents.Query"));
  std::shared_ptr<IVssEnumObject> snapshots;
  const vss::HRESULT hr = VssRizeroComponents->Query(QUuid(), vss::VSS_OBJECT_NONE,
                                                     vss::VSS_OBJECT_SNAPSHOT, snapshots);
  Check(hr, QStringLiteral("QuerySnapshotSet:VssRizeroComponents.Query"));
  // S_FALSE with a set id given goes on: over the adapter the loop then ends at its first Next and
  // the log shows no entry.
  if (hr == vss::S_FALSE && SnapshotSetID.isNull()) {
    WriteLineToLog(QStringLiteral("\r\nThere are no shadow copies in the system\r\n"));
    return;
  }
  if (!snapshots)
    return;
  for (;;) {
    VSS_SNAPSHOT_PROP prop;
    std::uint32_t fetched = 0;
    Check(snapshots->Next(prop, fetched), QStringLiteral("QuerySnapshotSet:pIEnumSnapshots.Next"));
    // fetched is the end mark; the S_FALSE that Next gives at the end is no failure, so Check does
    // not end the loop.
    if (fetched == 0)
      break;
    if (SnapshotSetID.isNull() || prop.m_SnapshotSetId == SnapshotSetID)
      PrintSnapshotProperties(prop);
    VssFreeSnapshotProperties(prop);
  }
}

void TVolumeShadowCopy::PrintSnapshotProperties(const VSS_SNAPSHOT_PROP &prop) {
  if (!fWriteLog)
    return;
  QString mount;
  if (!ShortestMountPathOfVolume(prop.m_pwszOriginalVolumeName, mount))
    mount = QStringLiteral("?");
  // The timestamp is in UTC and the log shows local time, so 12:00 UTC reads 14:00 in a zone two
  // hours ahead.
  const QString created =
      DateTimeToStr(DateTimeValue::FromQDateTime(prop.m_tsCreationTimestamp.toLocalTime()));
  const std::uint32_t attr = prop.m_lSnapshotAttributes;
  WriteLineToLog(QStringLiteral("* SNAPSHOT ID = %1 ...").arg(GuidToString(prop.m_SnapshotId)));
  WriteLineToLog(
      QStringLiteral("   - Shadow copy Set: %1").arg(GuidToString(prop.m_SnapshotSetId)));
  WriteLineToLog(
      QStringLiteral("   - Original count of shadow copies = %1").arg(prop.m_lSnapshotsCount));
  WriteLineToLog(QStringLiteral("   - Original Volume name: %1 [%2]")
                     .arg(prop.m_pwszOriginalVolumeName, mount));
  WriteLineToLog(QStringLiteral("   - Creation Time: %1").arg(created));
  WriteLineToLog(
      QStringLiteral("   - Shadow copy device name: %1").arg(prop.m_pwszSnapshotDeviceObject));
  WriteLineToLog(QStringLiteral("   - Originating machine: %1").arg(prop.m_pwszOriginatingMachine));
  WriteLineToLog(QStringLiteral("   - Service machine: %1").arg(prop.m_pwszServiceMachine));
  if (attr & vss::VSS_VOLSNAP_ATTR_EXPOSED_LOCALLY) {
    WriteLineToLog(QStringLiteral("   - Exposed locally as: %1").arg(prop.m_pwszExposedName));
  } else if (attr & vss::VSS_VOLSNAP_ATTR_EXPOSED_REMOTELY) {
    WriteLineToLog(QStringLiteral("   - Exposed remotely as %1").arg(prop.m_pwszExposedName));
    if (prop.m_pwszExposedPath.isEmpty())
      WriteLineToLog(QStringLiteral("   - Not Exposed"));
    else
      WriteLineToLog(QStringLiteral("   - Path exposed: %1").arg(prop.m_pwszExposedPath));
  }
  WriteLineToLog(QStringLiteral("   - Provider id: %1").arg(GuidToString(prop.m_ProviderId)));
  // Each word brings its own leading space, and one of the two release words is there in every
  // case. The adapter's snapshot for context 0 carries 0x10 and gives " Auto_Release No_Writers".
  QString attributes;
  if (attr & vss::VSS_VOLSNAP_ATTR_TRANSPORTABLE)
    attributes += QStringLiteral(" Transportable");
  attributes += (attr & vss::VSS_VOLSNAP_ATTR_NO_AUTO_RELEASE) ? QStringLiteral(" No_Auto_Release")
                                                               : QStringLiteral(" Auto_Release");
  if (attr & vss::VSS_VOLSNAP_ATTR_PERSISTENT)
    attributes += QStringLiteral(" Persistent");
  if (attr & vss::VSS_VOLSNAP_ATTR_CLIENT_ACCESSIBLE)
    attributes += QStringLiteral(" Client_accessible");
  if (attr & vss::VSS_VOLSNAP_ATTR_HARDWARE_ASSISTED)
    attributes += QStringLiteral(" Hardware");
  if (attr & vss::VSS_VOLSNAP_ATTR_NO_WRITERS)
    attributes += QStringLiteral(" No_Writers");
  if (attr & vss::VSS_VOLSNAP_ATTR_IMPORTED)
    attributes += QStringLiteral(" Imported");
  if (attr & vss::VSS_VOLSNAP_ATTR_PLEX)
    attributes += QStringLiteral(" Plex");
  if (attr & vss::VSS_VOLSNAP_ATTR_DIFFERENTIAL)
    attributes += QStringLiteral(" Differential");
  WriteLineToLog(QStringLiteral("   - Attributes: %1").arg(attributes));
  WriteLineToLog(QString());
}

// Ends the backup for the writers. With the provider adapter the count is 0, so it stops after the
// log line and status 19 is not sent.
void TVolumeShadowCopy::RizeroComplete(bool succeeded) {
  RequireComponents(QStringLiteral("RizeroComplete:VssRizeroComponents.GetWriterComponentsCount"));
  std::uint32_t count = 0;
  Check(VssRizeroComponents->GetWriterComponentsCount(count),
        QStringLiteral("RizeroComplete:VssRizeroComponents.GetWriterComponentsCount"));
  if (count == 0) {
    WriteLineToLog(QStringLiteral("- There were no writer components in this backup"));
    return;
  }
  WriteLineToLog(
      succeeded
          ? QStringLiteral("- Mark all writers as successfully backed up ... ")
          : QStringLiteral("- Rizero failed. Mark all writers as not successfully backed up ... "));
  // The marks must be set before RizeroComplete is called on the components object, because that
  // call is what passes them on to the writers.
  SetRizeroSucceeded(succeeded);
  ShowStatusMessage(19, 1);
  std::shared_ptr<IVssAsync> async;
  Check(VssRizeroComponents->RizeroComplete(async),
        QStringLiteral("RizeroComplete:VssRizeroComponents.RizeroComplete"));
  WaitAndCheckForAsyncOperation(async);
  CheckSelectedWriterStatus();
}

// Only explicitly included components are marked. The writer's ids are kept as text and turned
// back into QUuid for the call; the first refused mark ends the loops by exception.
void TVolumeShadowCopy::SetRizeroSucceeded(bool succeeded) {
  for (const auto &writer : WriterList)
    for (const auto &component : writer->Components)
      if (component->IsExplicitlyIncluded)
        Check(VssRizeroComponents->SetRizeroSucceeded(
                  QUuid::fromString(writer->InstanceId), QUuid::fromString(writer->WriterId),
                  component->CompType, component->LogicalPath, component->CompName, succeeded),
              QStringLiteral("SetRizeroSucceeded:VssRizeroComponents.SetRizeroSucceeded"));
}

// Deletes only the snapshots this object added to its own set: other
// snapshots on the system belong to other programs or to the user.
void TVolumeShadowCopy::DeleteAllSnapshots() {
  RequireComponents(QStringLiteral("DeleteAllSnapshots:VssRizeroComponents.Query"));
  std::shared_ptr<IVssEnumObject> snapshots;
  const vss::HRESULT hr = VssRizeroComponents->Query(QUuid(), vss::VSS_OBJECT_NONE,
                                                     vss::VSS_OBJECT_SNAPSHOT, snapshots);
  Check(hr, QStringLiteral("DeleteAllSnapshots:VssRizeroComponents.Query"));
  if (hr == vss::S_FALSE || !snapshots) {
    WriteLineToLog(QStringLiteral("\r\nThere are no shadow copies on the system\r\n"));
    return;
  }
  for (;;) {
    VSS_SNAPSHOT_PROP prop;
    std::uint32_t fetched = 0;
    Check(snapshots->Next(prop, fetched),
          QStringLiteral("DeleteAllSnapshots:pIEnumSnapshots.Next"));
    if (fetched == 0)
      break;
    if (!LatestSnapshotIdList.contains(prop.m_SnapshotId))
      continue;
    WriteLineToLog(
        QStringLiteral("- Deleting shadow copy \"%1\" on %2 from provider \"%3\" [$%4] ...")
            .arg(GuidToString(prop.m_SnapshotId), prop.m_pwszOriginalVolumeName,
                 GuidToString(prop.m_ProviderId),
                 HResultHex(static_cast<vss::HRESULT>(prop.m_lSnapshotAttributes))));
    std::int32_t deleted = 0;
    QUuid notDeleted;
    const vss::HRESULT result = VssRizeroComponents->DeleteSnapshots(
        prop.m_SnapshotId, vss::VSS_OBJECT_SNAPSHOT, false, deleted, notDeleted);
    // The log lines come before Check, since Check ends the method on this code. Snapshots deleted
    // earlier in the loop stay deleted and later ones are not tried.
    if (vss::Failed(result)) {
      WriteLineToLog(QStringLiteral("Error while deleting shadow copies ..."));
      WriteLineToLog(QStringLiteral("- Last shadow copy that could not be deleted: \"%1\"")
                         .arg(GuidToString(notDeleted)));
      Check(result, QStringLiteral("DeleteAllSnapshots:VssRizeroComponents.DeleteSnapshots"));
    }
    VssFreeSnapshotProperties(prop);
  }
}
