// The shadow-copy requester against the scripted service: exact log lines,
// status texts and exception messages at every call that can fail, the
// no-writers context, the snapshot query and the deletion of own snapshots.
#include "shared/vss_requester.h"
#include "support/temp_tree.h"
#include "vss_scripted_components.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs TVolumeShadowCopy against an in-memory ScriptedComponents service and checks what reaches
// the log file, the status callback and the caller. SetUp builds a service with one writer that
// has one selectable component, Requester creates the object on that service's factory, and
// RunBackup drives it from Initialize to DeleteAllSnapshots. A test scripts the service first,
// through a code in Fail, a writer state or an extra snapshot, then runs the requester and
// compares the log, the status texts and the service's records. The VssTexts tests need no service
// and check the text functions directly.
class RequesterTest : public ::testing::Test {
protected:
  // The table test also calls this by hand for each row, to get a service with empty records.
  // tree_ is not renewed there, so the log path stays the same.
  void SetUp() override {
    service_ = std::make_shared<ScriptedComponents>();
    ScriptedWriter writer;
    writer.Name = QStringLiteral("Data Writer");
    ScriptedComponent component;
    component.LogicalPath = QStringLiteral("Store");
    component.Name = QStringLiteral("Main");
    component.Selectable = true;
    // The path lies on "/", the volume that RunBackup puts in the set, so the component stays in
    // the backup and AddComponent is reached.
    component.Files.append({QStringLiteral("/"), QStringLiteral("*"), {}, true});
    writer.Components.append(component);
    service_->Writers.append(writer);
    logPath_ = tree_.path("VssUtils.log");
  }

  // The status callback captures this, so the returned object must not outlive the fixture.
  std::unique_ptr<TVolumeShadowCopy> Requester(bool log = true) {
    auto requester = std::make_unique<TVolumeShadowCopy>(service_->Factory());
    // The name is set before writing is switched on, because the switch can be refused for a given
    // path, as it is for a link.
    requester->SetLogFileName(logPath_);
    requester->SetWriteLog(log);
    requester->SetOnStatusMessage([this](const QString &text) { status_.append(text); });
    return requester;
  }

  // The whole backup in the program's order.
  void RunBackup(TVolumeShadowCopy &requester, std::uint32_t context = 0) {
    // With context 0 the writers take part; VSS_VOLSNAP_ATTR_NO_WRITERS leaves them out. An
    // exception in one step skips the later ones, so a backup that fails here or below does not
    // get as far as deleting snapshots.
    requester.Initialize(context, QString(), false);
    requester.CreateSnapshotSet({QStringLiteral("/")}, nullptr, nullptr, QString());
    requester.RizeroComplete(true);
    requester.DeleteAllSnapshots();
  }

  // Splitting at CRLF turns a closing line break into a last empty entry: "a\r\nb\r\n" gives "a",
  // "b" and "". That is why the expected lists in the tests end in "". A log that cannot be opened
  // gives an empty list.
  QStringList LogLines() const {
    QFile file(logPath_);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  }

  TempTree tree_;
  QString logPath_;
  // Must be owned by a shared_ptr, because Factory() calls shared_from_this().
  std::shared_ptr<ScriptedComponents> service_;
  // SetUp does not clear this, so it keeps growing over the rows of the table test, which does not
  // read it.
  QStringList status_;
};

// Call is the name under which the script records the call, Context the place the requester must
// report for it, and Text the wording expected for Code. Code is unsigned so that the usual 0x8...
// notation fits; vss::Code turns it into a result code.
struct FailureCase {
  const char *Call;
  std::uint32_t Code;
  const char *Context;
  const char *Text;
};

// The strings are compared exactly, spacing and spelling included. "hrReturned" is not a method of
// the service: ScriptedAsync uses that name for the operation's result that QueryStatus hands
// back, so it can fail apart from QueryStatus itself.
const FailureCase kFailures[] = {
    {"Create", 0x80042302u, "TVolumeShadowCopy.Initialize:CreateVssRizeroComponents",
     "VSS: an unexpected error was encountered"},
    {"InitializeForRizero", 0x80070005u,
     "TVolumeShadowCopy.Initialize:VssRizeroComponents.InitializeForRizero", "Access is denied."},
    {"SetRizeroState", 0x80049999u,
     "TVolumeShadowCopy.Initialize:VssRizeroComponents.SetRizeroState", "<Unknown error code>"},
    {"GatherWriterMetadata", 0x80042318u,
     "TVolumeShadowCopy.GatherWriterMetadata:VssRizeroComponents.GatherWriterMetadata",
     "VSS: problem occurred while trying to contact writers"},
    {"Wait", 0x8000FFFFu, "TVolumeShadowCopy.WaitAndCheckForAsyncOperation:Async.Wait",
     "Catastrophic failure"},
    {"QueryStatus", 0x8007000Eu,
     "TVolumeShadowCopy.WaitAndCheckForAsyncOperation:Async.QueryStatus", "Ran out of memory"},
    {"hrReturned", 0x800423F3u,
     "TVolumeShadowCopy.WaitAndCheckForAsyncOperation:Async.QueryStatus:hrReturned",
     "VSS: writer experienced a transient error"},
    {"GetWriterMetadataCount", 0x80042301u,
     "TVolumeShadowCopy.InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadataCount",
     "VSS: called function was in incorrect state"},
    {"GetWriterMetadata", 0x80042308u,
     "TVolumeShadowCopy.InitializeWriterMetadata:VssRizeroComponents.GetWriterMetadata",
     "VSS: specified object was not found"},
    {"GetIdentity", 0x80042302u, "TVssWriter.Initialize:Metadata.GetIdentity",
     "VSS: an unexpected error was encountered"},
    {"GetRestoreMethod", 0x80042302u, "TVssWriter.Initialize:Metadata.GetRestoreMethod",
     "VSS: an unexpected error was encountered"},
    {"GetFileCounts", 0x80042302u, "TVssWriter.Initialize:Metadata.GetFileCounts",
     "VSS: an unexpected error was encountered"},
    {"GetComponent", 0x80042302u, "TVssWriter.Initialize:Metadata.GetComponent",
     "VSS: an unexpected error was encountered"},
    {"GetComponentInfo", 0x80042302u, "TVssComponent.Initialize:pComponent.GetComponentInfo",
     "VSS: an unexpected error was encountered"},
    {"GetFile", 0x80042302u, "TVssComponent.Initialize:pComponent.GetFile",
     "VSS: an unexpected error was encountered"},
    {"GetPath", 0x80042302u, "TVssFileDescriptor.Initialize:pFileDesc.GetPath",
     "VSS: an unexpected error was encountered"},
    {"GetAlternateLocation", 0x80042302u,
     "TVssFileDescriptor.Initialize:pFileDesc.GetAlternateLocation",
     "VSS: an unexpected error was encountered"},
    {"AddComponent", 0x80042308u,
     "TVolumeShadowCopy.SelectExplicitelyIncludedComponents:VssRizeroComponents.AddComponent",
     "VSS: specified object was not found"},
    {"StartSnapshotSet", 0x80042316u,
     "TVolumeShadowCopy.CreateSnapshotSet:VssRizeroComponents.StartSnapshotSet",
     "VSS: Another shadow copy creation is already in progress"},
    {"AddToSnapshotSet", 0x8004230Cu,
     "TVolumeShadowCopy.AddToSnapshotSet:VssRizeroComponents.AddToSnapshotSet",
     "VSS: specified volume is not supported"},
    {"PrepareForRizero", 0x80042302u,
     "TVolumeShadowCopy.PrepareForRizero:VssRizeroComponents.PrepareForRizero",
     "VSS: an unexpected error was encountered"},
    {"GatherWriterStatus", 0x80042319u,
     "TVolumeShadowCopy.GatherWriterStatus:ssRizeroComponents.GatherWriterStatus",
     "VSS: writer did not respond to a GatherWriterStatus"},
    {"GetWriterStatusCount", 0x80042409u,
     "TVolumeShadowCopy.CheckSelectedWriterStatus:VssRizeroComponents.GetWriterStatusCount",
     "VSS: writer status is not available"},
    {"GetWriterStatus", 0x80042409u,
     "TVolumeShadowCopy.CheckSelectedWriterStatus:VssRizeroComponents.GetWriterStatus",
     "VSS: writer status is not available"},
    {"DoSnapshotSet", 0x8004231Fu,
     "TVolumeShadowCopy.DoSnapshotSet:VssRizeroComponents.DoSnapshotSet",
     "VSS: Insufficient storage available"},
    {"Query", 0x8004230Fu, "TVolumeShadowCopy.QuerySnapshotSet:VssRizeroComponents.Query",
     "VSS:  unexpected provider error"},
    {"Next", 0x80042302u, "TVolumeShadowCopy.QuerySnapshotSet:pIEnumSnapshots.Next",
     "VSS: an unexpected error was encountered"},
    {"GetWriterComponentsCount", 0x80042302u,
     "TVolumeShadowCopy.RizeroComplete:VssRizeroComponents.GetWriterComponentsCount",
     "VSS: an unexpected error was encountered"},
    {"SetRizeroSucceeded", 0x80042308u,
     "TVolumeShadowCopy.SetRizeroSucceeded:VssRizeroComponents.SetRizeroSucceeded",
     "VSS: specified object was not found"},
    {"RizeroComplete", 0x800423F4u,
     "TVolumeShadowCopy.RizeroComplete:VssRizeroComponents.RizeroComplete",
     "VSS: writer experienced a non-transient error"},
};

} // namespace

// Each row runs a whole backup with one call set to fail. The code is answered from the first use
// of that call on, even where a good run makes the call several times, as with Wait.
TEST_F(RequesterTest, EveryFailedCallLogsThreeLinesRaisesAndStops) {
  for (const FailureCase &c : kFailures) {
    SCOPED_TRACE(c.Call);
    // The log is appended to and the rows share one path, so the lines of the row before would
    // otherwise still be there.
    QFile::remove(logPath_);
    // Replaces the service and with it the Fail entry and the recorded calls of the last row. It
    // has to come before the insert and before Requester, since both work on the current service_.
    SetUp();
    service_->Fail.insert(QString::fromLatin1(c.Call), vss::Code(c.Code));
    // Declared outside the try block so that the object is still alive during the checks below;
    // its destruction cannot add calls or log lines before they are compared.
    auto requester = Requester();
    bool raised = false;
    try {
      RunBackup(*requester);
    } catch (const EOleSysError &e) {
      raised = true;
      EXPECT_EQ(QString::fromLatin1(c.Context) + " (" + QString::fromLatin1(c.Text) + ")",
                e.Message());
      EXPECT_EQ(vss::Code(c.Code), e.ErrorCode());
    }
    // Leaves the whole test, not just this row, because the checks below make sense only after an
    // exception.
    ASSERT_TRUE(raised);
    // The script records a call before answering it, so the failed call is the last entry unless
    // the requester went on to make another.
    EXPECT_EQ(QString::fromLatin1(c.Call), service_->Calls.last()) << "a call followed the failure";
    const QStringList lines = LogLines();
    // Keeps the start position given to mid() below from becoming negative.
    ASSERT_GE(lines.size(), 4);
    // Eight digits, zero-padded and in lower case: 0x8000FFFF gives "8000ffff", so the log line
    // ends in "$8000ffff".
    const QString hex = QStringLiteral("%1").arg(c.Code, 8, 16, QLatin1Char('0'));
    EXPECT_EQ(QStringList({"ERROR : COM call \"" + QString::fromLatin1(c.Context) + "\" failed.",
                           "- Returned HRESULT = $" + hex,
                           "- Error text: " + QString::fromLatin1(c.Text), ""}),
              lines.mid(lines.size() - 4));
  }
}

// The whole list is compared, so an extra, missing or swapped text fails the test. Writer status
// is gathered three times: after preparing, after the shadow copy and after completing the backup.
TEST_F(RequesterTest, StatusTextsOfAWriterBackupInOrder) {
  auto requester = Requester();
  RunBackup(*requester);
  // The script makes a new set id for each run, so it is read back afterwards. It already includes
  // braces, so "Creating shadow set" shows two on each side, while the "Querying" text shows one.
  const QString set = GuidToString(requester->SnapshotSetId());
  const QStringList expected = {"Initializing IVssRizeroComponents Interface ...",
                                "Gathering writer metadata ...",
                                "Initialize writer metadata ...",
                                "Discover directly excluded components ...",
                                "Discover components that reside outside the shadow set ...",
                                "Discover all excluded components ...",
                                "Discover excluded writers ...",
                                "Discover explicitly included components ...",
                                "Select explicitly included components ...",
                                "Creating shadow set {" + set + "} ...",
                                "Add volumes to snapshot set ...",
                                "Preparing for backup ...",
                                "Gathering writer status ...",
                                "Creating the shadow copy ...",
                                "Gathering writer status ...",
                                "Shadow copy set successfully created",
                                "Querying all shadow copies with the SnapshotSetID " + set + " ...",
                                "Completing the backup ...",
                                "Gathering writer status ..."};
  EXPECT_EQ(expected, status_);
  // 32 hex digits, four hyphens and two braces make 38 characters.
  EXPECT_TRUE(set.startsWith('{') && set.size() == 38);
  const QStringList lines = LogLines();
  // Log and status texts are separate strings: the status list above has "Discover excluded
  // writers ..." where the log is checked for "writes".
  EXPECT_TRUE(lines.contains("Discover excluded writes ..."));
  EXPECT_TRUE(lines.contains("Creating shadow set {" + set + "} ..."));
  EXPECT_TRUE(lines.contains("- Mark all writers as successfully backed up ... "));
  // One writer with one selectable component leads to one AddComponent call and one success mark.
  EXPECT_EQ(1, service_->Added.size());
  EXPECT_EQ(1, service_->SucceededMarks);
}

TEST_F(RequesterTest, NoWritersContextSkipsWritersAndStillCreatesTheSet) {
  auto requester = Requester();
  RunBackup(*requester, vss::VSS_VOLSNAP_ATTR_NO_WRITERS);
  const QStringList calls = service_->Calls;
  // PrepareForRizero counts among the writer calls here, so the set goes from AddToSnapshotSet to
  // DoSnapshotSet without it.
  for (const char *absent : {"GatherWriterMetadata", "GetWriterMetadataCount", "PrepareForRizero",
                             "GatherWriterStatus", "AddComponent", "RizeroComplete"})
    EXPECT_FALSE(calls.contains(QString::fromLatin1(absent))) << absent;
  // The component count is still asked for when the backup is completed. No component was added,
  // so the answer is 0, the requester logs that there were none, and the service's RizeroComplete
  // is not called.
  for (const char *present : {"SetContext", "StartSnapshotSet", "AddToSnapshotSet", "DoSnapshotSet",
                              "GetWriterComponentsCount"})
    EXPECT_TRUE(calls.contains(QString::fromLatin1(present))) << present;
  const QStringList lines = LogLines();
  EXPECT_TRUE(lines.contains("- There were no writer components in this backup"));
  EXPECT_FALSE(lines.contains("Completing the backup ..."));
  EXPECT_TRUE(lines.contains("- Adding volume / [/] to the shadow set..."));
}

// The first set leaves the object's list of latest snapshots filled, and that is the state the
// assertion refuses. No deletion comes in between.
TEST_F(RequesterTest, ASecondSnapshotSetOnOneObjectIsAnAssertion) {
  auto requester = Requester();
  requester->Initialize(vss::VSS_VOLSNAP_ATTR_NO_WRITERS, QString(), false);
  requester->CreateSnapshotSet({QStringLiteral("/")}, nullptr, nullptr, QString());
  try {
    requester->CreateSnapshotSet({QStringLiteral("/")}, nullptr, nullptr, QString());
    FAIL() << "no assertion";
  } catch (const EAssertionFailed &e) {
    EXPECT_EQ(QStringLiteral("ASSERTION FAILED : No empty list of latest snapshots"), e.Message());
  }
}

// The scripted Query returns its whole list whatever it is asked, so leaving out the foreign
// snapshot has to be the requester's own work, by comparing set ids.
TEST_F(RequesterTest, QueryPrintsOnlyTheSetAndDeletionSparesOtherSnapshots) {
  VSS_SNAPSHOT_PROP foreign;
  foreign.m_SnapshotId = QUuid::createUuid();
  foreign.m_SnapshotSetId = QUuid::createUuid();
  foreign.m_pwszOriginalVolumeName = QStringLiteral("/");
  service_->Snapshots.append(foreign);
  auto requester = Requester();
  RunBackup(*requester, vss::VSS_VOLSNAP_ATTR_NO_WRITERS);
  const QStringList lines = LogLines();
  // The ids can still be read after RunBackup has deleted the snapshots. If the list were empty,
  // value(0) would give a null id instead of failing.
  const QString own = GuidToString(requester->SnapshotIds().value(0));
  EXPECT_TRUE(lines.contains("* SNAPSHOT ID = " + own + " ..."));
  EXPECT_FALSE(lines.contains("* SNAPSHOT ID = " + GuidToString(foreign.m_SnapshotId) + " ..."));
  // The script builds the device name from "/snapshots/" and the volume name "/", hence the two
  // slashes.
  EXPECT_TRUE(lines.contains("   - Shadow copy device name: /snapshots//"));
  // The script leaves the snapshot's attributes at their default, and this is the text printed for
  // it.
  EXPECT_TRUE(lines.contains("   - Attributes:  Auto_Release"));
  ASSERT_EQ(1, service_->Deleted.size());
  EXPECT_EQ(requester->SnapshotIds().value(0), service_->Deleted.value(0));
  // The script fills in no provider id, so the null GUID appears. The snapshot id brings its own
  // braces, so the pattern adds only quotes around it.
  EXPECT_TRUE(lines.contains(QStringLiteral("- Deleting shadow copy \"%1\" on / from provider "
                                            "\"{00000000-0000-0000-0000-000000000000}\" "
                                            "[$00000000] ...")
                                 .arg(own)));
}

// The script hands back the id it was asked to delete as the one not deleted, which is how the log
// can name the snapshot.
TEST_F(RequesterTest, FailedDeletionNamesTheSnapshotBeforeTheError) {
  service_->Fail.insert(QStringLiteral("DeleteSnapshots"), vss::VSS_E_PROVIDER_VETO);
  auto requester = Requester();
  // Deletion is the last step of RunBackup, so the snapshot was created before the exception and
  // its id is available below.
  EXPECT_THROW(RunBackup(*requester, vss::VSS_VOLSNAP_ATTR_NO_WRITERS), EOleSysError);
  const QStringList lines = LogLines();
  const QString own = GuidToString(requester->SnapshotIds().value(0));
  // Two lines about the snapshot come before the usual three error lines; with the empty entry
  // from the closing line break that makes six.
  EXPECT_EQ(QStringList({"Error while deleting shadow copies ...",
                         "- Last shadow copy that could not be deleted: \"" + own + "\"",
                         "ERROR : COM call "
                         "\"TVolumeShadowCopy.DeleteAllSnapshots:VssRizeroComponents."
                         "DeleteSnapshots\" failed.",
                         "- Returned HRESULT = $80042306",
                         "- Error text: VSS: provider had an error", ""}),
            lines.mid(lines.size() - 6));
}

// With no snapshots the scripted Query answers S_FALSE, which is a success code, so the requester
// reports the empty result instead of raising. A null set id asks for all snapshots in the system.
TEST_F(RequesterTest, NothingToQueryOrDeleteIsSaidSo) {
  auto requester = Requester();
  requester->Initialize(0, QString(), false);
  requester->QuerySnapshotSet(QUuid());
  requester->DeleteAllSnapshots();
  // Joining with CRLF restores the file's text, because the expected pieces span several blank
  // lines.
  const QString log = LogLines().join(QStringLiteral("\r\n"));
  EXPECT_TRUE(log.contains("Querying all shadow copies in the system ...\r\n\r\n\r\n"
                           "There are no shadow copies in the system\r\n\r\n"));
  // The deletion says "on the system" and the query "in the system", so each check matches only
  // its own message.
  EXPECT_TRUE(log.contains("\r\n\r\nThere are no shadow copies on the system\r\n\r\n"));
}

TEST_F(RequesterTest, AFailedWriterStateIsLoggedAndRaisedWithItsNumber) {
  // The state is plain data in the answer to GetWriterStatus; the call itself succeeds, so the
  // error must come from the requester's check of the state.
  service_->Writers[0].State = 7;
  service_->Writers[0].Failure = vss::Code(0x800423F4u);
  auto requester = Requester();
  try {
    RunBackup(*requester);
    FAIL() << "no exception";
  } catch (const EOleSysError &e) {
    // The exception carries the writer state as its code, and its message is the system text for
    // error 7. The writer's failure code 0x800423F4 is found in the log instead.
    EXPECT_EQ(7, e.ErrorCode());
    EXPECT_EQ(QStringLiteral("The storage control blocks were destroyed."), e.Message());
  }
  // These strings already have braces and the log puts another pair around them, so two are
  // expected on each side.
  const QString w = service_->Writers[0].Writer.toString(QUuid::WithBraces).toUpper();
  const QString i = service_->Writers[0].Instance.toString(QUuid::WithBraces).toUpper();
  const QString expected = "ERROR : Selected writer \"Data Writer\" is in failed state!\r\n"
                           "Status: 7 (Writer state : failed at prepare backup)\r\n"
                           "Writer Failure code : $800423f4\r\nWriter ID : {" +
                           w + "}\r\nInstance ID : {" + i + "}\r\n";
  // Comparing the end of the log also shows that nothing was written after this block.
  EXPECT_TRUE(LogLines().join(QStringLiteral("\r\n")).endsWith(expected));
}

// Setting a file name alone must not create the file; writing has to be switched on as well. The
// backup must also run through with no status callback set.
TEST_F(RequesterTest, ClosedLogAndNoCallbackGiveNoOutput) {
  auto requester = std::make_unique<TVolumeShadowCopy>(service_->Factory());
  requester->SetLogFileName(logPath_);
  RunBackup(*requester);
  EXPECT_FALSE(QFile::exists(logPath_));
  EXPECT_TRUE(requester->LogFileName().endsWith("VssUtils.log"));
}

TEST_F(RequesterTest, LogAppendsAfterAnEmptyLineAndNeverFollowsLinks) {
  tree_.file("VssUtils.log", "old");
  {
    // The inner block destroys this requester before the file is read back.
    auto requester = Requester();
    requester->WriteLineToLog(QStringLiteral("n\u00e9w"));
  }
  // The existing text has no line end, so a line break is written before the first new line. The
  // accented letter shows that the log is stored as UTF-8.
  EXPECT_EQ(QByteArray("old\r\n") + QString("n\u00e9w").toUtf8() + "\r\n",
            tree_.read("VssUtils.log"));

  const QString target = tree_.file("victim.txt", "keep");
  const QString link = tree_.path("link.log");
  ASSERT_TRUE(QFile::link(target, link));
  TVolumeShadowCopy requester(service_->Factory());
  requester.SetLogFileName(link);
  requester.SetWriteLog(true);
  // A refused link shows as WriteLog() staying false, not as an exception. Lines written
  // afterwards are dropped, and the link's target keeps its content.
  EXPECT_FALSE(requester.WriteLog());
  requester.WriteLineToLog(QStringLiteral("x"));
  EXPECT_EQ(QByteArray("keep"), tree_.read("victim.txt"));
}

TEST_F(RequesterTest, UnboundServiceIsTheInitialisationError) {
  // Removes the binding that a requester built without a factory depends on. The other tests hand
  // their factory to the constructor, so they do not need it.
  BindVssRizeroComponentsFactory({});
  TVolumeShadowCopy requester;
  try {
    requester.Initialize(0, QString(), false);
    FAIL() << "no exception";
  } catch (const EVssError &e) {
    // This message names no call, unlike the "Create" row of kFailures, where a factory exists but
    // answers with an error.
    EXPECT_EQ(QStringLiteral("Volume Shadow Copy could not be initialized on this system!"),
              e.Message());
  }
  std::shared_ptr<IVssRizeroComponents> components;
  // Called directly, the function reports the unbound service through its result code and does not
  // throw.
  EXPECT_EQ(vss::E_UNEXPECTED, CreateVssRizeroComponents(components));
}

TEST_F(RequesterTest, DocumentIsSavedAsBareUtf16) {
  auto requester = Requester(false);
  requester->Initialize(0, QString(), false);
  requester->SaveRizeroComponentsDocument(tree_.path("doc.xml"));
  const QByteArray bytes = tree_.read("doc.xml");
  // Twelve characters at two bytes each make 24 bytes, low byte first and without a byte order
  // mark. The length is given explicitly because the literal contains zero bytes, where the
  // constructor would otherwise stop reading.
  EXPECT_EQ(QByteArray("<\0d\0o\0c\0>\0\xe4\0<\0/\0d\0o\0c\0>\0", 24), bytes);
}

TEST(VssTexts, ResultAndWriterStateTexts) {
  // 1 is S_FALSE, a success code that still has a text of its own.
  EXPECT_EQ(QStringLiteral("Operation succeeded but returned \"FALSE\""), VssErrorText(1));
  EXPECT_EQ(QStringLiteral("VSS:  unexpected provider error"),
            VssErrorText(vss::Code(0x8004230Fu)));
  EXPECT_EQ(QStringLiteral("VSS: XML document is invalid"), VssErrorText(vss::Code(0x80042311u)));
  EXPECT_EQ(QStringLiteral("active system partition is hidden"),
            VssErrorText(vss::Code(0x80042416u)));
  EXPECT_EQ(QStringLiteral("Ran out of memory"), VssErrorText(vss::E_OUTOFMEMORY));
  EXPECT_EQ(QStringLiteral("Access is denied."), VssErrorText(vss::Code(0x80070005u)));
  // The low 16 bits, 0x270F, are the Win32 error 9999. It has no text in the function, so the
  // number is shown instead.
  EXPECT_EQ(QStringLiteral("Win32 error 9999"), VssErrorText(vss::Code(0x8007270Fu)));
  EXPECT_EQ(QStringLiteral("<Unknown error code>"), VssErrorText(vss::Code(0x80040000u)));
  EXPECT_EQ(QStringLiteral("<Unknown error code>"), VssErrorText(2));
  EXPECT_EQ(QStringLiteral("Writer state : stable"), WriterStateText(1));
  EXPECT_EQ(QStringLiteral("Writer state : failed at identy"), WriterStateText(6));
  EXPECT_EQ(QStringLiteral("Writer state : failed at post restore"), WriterStateText(14));
  // The states checked above reach from 1 to 14; 0 and 15 lie just outside, and their text shows
  // the number.
  EXPECT_EQ(QStringLiteral("Unknown constant: 0"), WriterStateText(0));
  EXPECT_EQ(QStringLiteral("Unknown constant: 15"), WriterStateText(15));
}

TEST(VssTexts, CheckPassesSuccessAndNamesUnknownContexts) {
  QStringList lines;
  TOutputString logger = [&](const QString &line) { lines.append(line); };
  // Both codes differ from S_OK but are success codes, so nothing may be logged or thrown.
  CheckVssResult(vss::S_FALSE, QStringLiteral("x"), logger);
  CheckVssResult(vss::VSS_S_ASYNC_FINISHED, QStringLiteral("x"), logger);
  EXPECT_TRUE(lines.isEmpty());
  try {
    // An empty context is replaced by "<unknown>", in the exception message as well as in the log
    // line.
    CheckVssResult(vss::E_INVALIDARG, QString(), logger);
    FAIL();
  } catch (const EOleSysError &e) {
    EXPECT_EQ(QStringLiteral("<unknown> (The parameter is incorrect.)"), e.Message());
  }
  EXPECT_EQ(QStringLiteral("ERROR : COM call \"<unknown>\" failed."), lines.value(0));
  // An empty logger must only suppress the output; the exception is still raised.
  EXPECT_THROW(CheckVssResult(vss::E_UNEXPECTED, QStringLiteral("y"), {}), EOleSysError);
}
