// The update service client against the fake service: the request
// addresses, the exact request sequences of the checks, the file list's
// comparison with the installed files, version order, and one check over
// TLS with a test CA (and one refused for an untrusted certificate).
#include "update/update_fixture.h"
#include "update/update_versions.h"

#include "shared/http_object.h"
#include "support/loopback_ports.h"

// Drives TUpdateClient against the fixture's fake service and checks three things: the response,
// the listed lines and the log of requests. A test puts files into ProgramFolder(), stages answers
// under the request text that follows "request-type=", and then calls the client. The log grows
// across calls, so ClearRequests() comes before an exact comparison that follows earlier requests.
// Answers can be replaced between two calls on one client, which is how the cases within a test
// differ. Version order and address building are checked first, without sending a request.
class UpdateClientTest : public UpdateTest {};

TEST(UpdateVersions, CompareByParts) {
  struct Case {
    const char *A;
    const char *B;
    int Order;
  };
  const Case cases[] = {
      // Digits with the dots removed would order these the other way round.
      {"2023.10.100", "2023.09.37609", 1},
      {"2023.09.37609", "2023.10.100", -1},
      {"2026.12.5", "2026.12.5", 0},
      {"2026.12", "2026.12.0", 0},
      {"2026.12.10", "2026.12.9", 1},
      {"2027.1.1", "2026.12.99", 1},
      {" 2026.12.5 ", "2026.12.5", 0},
      // A part that is no number counts as 0.
      {"2026.x.5", "2026.0.5", 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CompareUpdateVersions(QLatin1String(c.A), QLatin1String(c.B)), c.Order)
        << c.A << " vs " << c.B;
  // Being made of numbers is not enough: "0.0.0" is refused as well. That matters because a part
  // that is no number compares as 0, so "garbage" would otherwise pass for a very old release.
  for (const char *none : {"", "garbage", "0.0.0", "-", "."})
    EXPECT_FALSE(IsUpdateVersion(QLatin1String(none))) << none;
  EXPECT_TRUE(IsUpdateVersion(QStringLiteral("2026.12.5")));
}

TEST_F(UpdateClientTest, RequestAddresses) {
  TUpdateServiceSettings settings = Settings();
  // Names under .invalid do not resolve, which does no harm here because the addresses are only
  // built. The trailing slash must not be doubled in front of request.php.
  settings.ServiceUrl = QStringLiteral("https://update.example.invalid/");
  const QString base =
      QStringLiteral("https://update.example.invalid/request.php?request=external&request-type=");
  TUpdateClient stable(settings);
  EXPECT_EQ(stable.GetRequestURL(QStringLiteral("  check-updates-open \t")),
            base + "check-updates-open");
  // Control characters at either end go as blanks do.
  EXPECT_EQ(stable.GetRequestURL(QStringLiteral("\x01 contact-data\t\x7f")), base + "contact-data");
  // A name with nothing left after trimming becomes "none", just as an empty one does, so the
  // request type in the address is not left blank.
  EXPECT_EQ(stable.GetRequestURL(QStringLiteral("\x02 ")), base + "none");
  EXPECT_EQ(stable.GetRequestURL(QString()), base + "none");
  EXPECT_EQ(stable.GetUpdateRequestURL(QString()), base + "none");
  // The stable channel adds no update-type part; the preview client below adds one to most of its
  // addresses.
  EXPECT_EQ(stable.GetFileListContentURL(), base + "filelist-file-content&architecture=x64");
  EXPECT_EQ(stable.GetDownloadFileURL(QStringLiteral("kovra-x64")),
            base + "download-file&file=kovra-x64&architecture=x64");

  settings.Channel = ucPreview;
  TUpdateClient preview(settings);
  const QString channel = QStringLiteral("&update-type=preview");
  // Whether the service is open does not depend on the channel, so this address is the same for
  // stable and preview. The counting address further down carries no channel either.
  EXPECT_EQ(preview.GetRequestURL(QStringLiteral("check-updates-open")),
            base + "check-updates-open");
  EXPECT_EQ(preview.GetReleaseFileExistsURL(), base + "check-release-file-exists" + channel);
  EXPECT_EQ(preview.GetReleaseFileContentURL(), base + "release-file-content" + channel);
  EXPECT_EQ(preview.GetReinstallNeededURL(), base + "reinstall-needed-file-content" + channel);
  EXPECT_EQ(preview.GetFileListExistsURL(),
            base + "filelist-file-exists&architecture=x64" + channel);
  // The channel part comes last, after the architecture and the file.
  EXPECT_EQ(preview.GetCheckFileAvailableURL(QStringLiteral("kovra-x64")),
            base + "check-file-available&architecture=x64&file=kovra-x64" + channel);
  EXPECT_EQ(preview.GetIncrementDownloadURL(QStringLiteral("update_count")),
            base + "increment-download&action=update_count");
  // Values are percent-encoded: a name cannot add or cut a query part.
  EXPECT_EQ(preview.GetDownloadFileURL(QStringLiteral("my lib&x=1#frag.so")),
            base + "download-file&file=my%20lib%26x%3D1%23frag.so&architecture=x64" + channel);
}

TEST_F(UpdateClientTest, UpToDateCheckSendsTheExactSequence) {
  const QByteArray main("the main program");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", main));
  ServeRelease("2026.12.5", {ListLine("kovra-x64", "kovra", "0", main, "r", 1767225600)});
  const TUpdateClient client(Settings());
  EXPECT_EQ(client.CheckForUpdatesAvailable(), updIsUpToDate);
  // "check-updates-open" is sent twice: once by the check itself and once more as the first
  // request of the file-list step, which does not rely on the earlier answer.
  EXPECT_EQ(Service.Requests(), QStringList{"check-updates-open"} + FileListRequests());
}

TEST_F(UpdateClientTest, ChangedAndMissingFilesAreListed) {
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "old main"));
  ASSERT_TRUE(WriteFile(ProgramFolder() + "lib/same.so", "same"));
  // One line for each outcome: kovra is installed with other content, lib/same.so matches its
  // digest, and docs/new.txt is not there. The second must drop out of the result, and the others
  // keep their order.
  const QStringList lines = {
      ListLine("kovra-x64", "kovra", "0", "new main", "s", 1767225600),
      ListLine("same-x64", "lib/same.so", "1", "same"),
      ListLine("docs-x64", "docs/new.txt", "1", "docs", "o"),
  };
  ServeRelease("2026.12.7", lines);
  const TUpdateClient client(Settings());
  EXPECT_EQ(client.CheckForUpdatesAvailable(), updUpdateAvailable);

  // The check above has already logged its own requests, which would otherwise stand in front of
  // those of the call below.
  Service.ClearRequests();
  QStringList listed;
  EXPECT_EQ(client.GetUpdateFileList(listed), updUpdateAvailable);
  // The state is appended as an eighth field to the seven the service sent; the rest of the line
  // is passed on unchanged.
  EXPECT_EQ(listed, (QStringList{lines[0] + ",modified", lines[2] + ",missing"}));
  EXPECT_EQ(Service.Requests(), FileListRequests());
}

// An older release still counts as an available update when a file differs; it merely loses the
// word "modified". The parts decide: 9 < 12 makes 2026.9.37609 older than 2026.12.5, while 100 > 5
// makes 2026.12.100 newer.
TEST_F(UpdateClientTest, OlderReleaseListsChangedFilesWithoutState) {
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "old main"));
  const QString line = ListLine("kovra-x64", "kovra", "0", "new main");
  const TUpdateClient client(Settings());
  struct Case {
    const char *Release;
    const char *State;
  };
  // 2026.9.37609 is older than 2026.12.5 although its digits make a bigger number.
  for (const Case &c :
       {Case{"2026.9.37609", ""}, Case{"2026.12.100", "modified"}, Case{"2026.11.9", ""}}) {
    ServeRelease(QLatin1String(c.Release), {line});
    QStringList listed;
    EXPECT_EQ(client.GetUpdateFileList(listed), updUpdateAvailable) << c.Release;
    // The comma stays when the state is empty, so a listed line has eight fields either way.
    EXPECT_EQ(listed, QStringList{line + "," + c.State}) << c.Release;
  }
}

// Only the service's own answer (status 200, a number other than "0") says
// that it is closed; another status is a service that could not be used, a
// page or an empty answer came from somebody else (a network's login page
// answers every address), and a port nobody listens on could not be
// reached. None asks more.
TEST_F(UpdateClientTest, ClosedServiceAsksNothingMore) {
  const TUpdateClient client(Settings());
  struct Case {
    const char *Answer;
    int Status;
    TUpdateCheckResponse Response;
  };
  // The text is compared exactly: "0 " with a trailing blank is still a number but not "0", so it
  // means closed. The status goes first, so "0" with 500 or 503 does not mean open.
  for (const Case &c :
       {Case{"1", 200, updUpdatesClosed}, Case{"0 ", 200, updUpdatesClosed},
        Case{"0", 500, updServerNotAvailable}, Case{"0", 503, updServerNotAvailable},
        Case{"<!DOCTYPE html>\n<html><body><form action=\"/login\">Hotel WiFi</form></body>"
             "</html>\n",
             200, updServerNotAvailable},
        Case{"", 200, updServerNotAvailable}, Case{"closed", 200, updServerNotAvailable}}) {
    Service.ClearRequests();
    Service.Answer("check-updates-open", QLatin1String(c.Answer), c.Status);
    EXPECT_EQ(client.CheckForUpdatesAvailable(), c.Response) << c.Answer << c.Status;
    EXPECT_EQ(client.CheckServiceOpen(), c.Response) << c.Answer << c.Status;
    // One request from each of the two calls. A closed or unusable service ends the check before
    // the file-list step, so the counting request is not sent either.
    EXPECT_EQ(Service.Requests(), (QStringList{"check-updates-open", "check-updates-open"}));
  }
  TUpdateServiceSettings nobody = Settings();
  nobody.ServiceUrl = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort());
  EXPECT_EQ(TUpdateClient(nobody).CheckForUpdatesAvailable(), updServerNotAvailable);
  QStringList none;
  // The file-list step reports an unreachable service in the same way when it is called directly,
  // without a check before it.
  EXPECT_EQ(TUpdateClient(nobody).GetUpdateFileList(none), updServerNotAvailable);
  Service.Answer("check-updates-open", "1");
  // Closed within the file-list step: the counting request still goes out.
  Service.ClearRequests();
  QStringList listed;
  EXPECT_EQ(client.GetUpdateFileList(listed), updUpdatesClosed);
  EXPECT_EQ(Service.Requests(),
            (QStringList{"check-updates-open", "increment-download&action=update_check"}));
}

TEST_F(UpdateClientTest, PreviewChannelAsksForThePreviewRelease) {
  const QByteArray main("the main program");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", main));
  const QString preview = QStringLiteral("&update-type=preview");
  Service.Answer("check-updates-open", "0");
  Service.Answer("check-release-file-exists" + preview, "0");
  // Newer than the installed 2026.12.5, yet the expected result is up to date: the listed file
  // already has the right digest, and the files decide, not the release number.
  Service.Answer("release-file-content" + preview, "2026.12.6");
  Service.Answer("filelist-file-exists&architecture=x64" + preview, "0");
  Service.Answer("filelist-file-content&architecture=x64" + preview,
                 ListLine("kovra-x64", "kovra", "0", main));
  TUpdateServiceSettings settings = Settings();
  settings.Channel = ucPreview;
  EXPECT_EQ(TUpdateClient(settings).CheckForUpdatesAvailable(), updIsUpToDate);
  // Both release requests and both file-list requests carry the channel; the opening checks and
  // the counting request do not.
  EXPECT_EQ(Service.Requests(),
            (QStringList{"check-updates-open", "check-updates-open",
                         "check-release-file-exists" + preview, "release-file-content" + preview,
                         "filelist-file-exists&architecture=x64" + preview,
                         "filelist-file-content&architecture=x64" + preview,
                         "increment-download&action=update_check"}));
}

TEST_F(UpdateClientTest, BrokenListsAndAnswers) {
  // The content is four bytes long, which is why the broken lines below give 4 as the size unless
  // the size itself is what is being tested.
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "same"));
  const QString good = ListLine("other-x64", "other.so", "1", "other");
  const QString md5 = Md5Of("same");
  struct Case {
    const char *Name;
    QString Release;
    QStringList Lines;
    TUpdateCheckResponse Result;
    QStringList Listed;
  };
  // A good line has seven fields, with the kind third, the importance fourth, the size fifth and
  // the digest last. A wrong number of fields skips just that line, but a bad size, digest or name
  // in a line of seven ends the whole check as not available.
  const std::vector<Case> cases = {
      {"six and eight fields are skipped",
       "2026.12.6",
       {"a,b,0,s,5,0", "a,b,0,s,5,0," + md5 + ",x", good},
       updUpdateAvailable,
       {good + ",missing"}},
      {"size 0 ends the check",
       "2026.12.6",
       {good, "a,kovra,0,s,0,0," + md5},
       updServerNotAvailable,
       {good + ",missing"}},
      {"a size that is no number",
       "2026.12.6",
       {"a,kovra,0,s,big,0," + md5},
       updServerNotAvailable,
       {}},
      {"an empty digest", "2026.12.6", {"a,kovra,0,s,4,0,"}, updServerNotAvailable, {}},
      {"a name outside the program folder",
       "2026.12.6",
       {"a,../escape,0,s,4,0," + md5},
       updServerNotAvailable,
       {}},
      {"an absolute name",
       "2026.12.6",
       {"a,/etc/passwd,0,s,4,0," + md5},
       updServerNotAvailable,
       {}},
      // Upper-case digits never match an installed file.
      {"an upper-case digest",
       "2026.12.6",
       {"a,kovra,0,s,4,0," + md5.toUpper()},
       updUpdateAvailable,
       {"a,kovra,0,s,4,0," + md5.toUpper() + ",modified"}},
      {"an empty list", "2026.12.6", {}, updServerNotAvailable, {}},
      {"no release version", "", {good}, updServerNotAvailable, {}},
      {"a release that is no version", "new", {good}, updServerNotAvailable, {}},
  };
  const TUpdateClient client(Settings());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ServeRelease(c.Release, c.Lines);
    QStringList listed;
    EXPECT_EQ(client.GetUpdateFileList(listed), c.Result);
    // Lines accepted before the one that ended the check stay in the list, as the size 0 case
    // shows with its first line. A caller therefore has to go by the response, not by whether the
    // list is empty.
    EXPECT_EQ(listed, c.Listed);
  }

  // No release description, or no file list: not available, and counted.
  ServeRelease("2026.12.6", {good});
  // For the two "exists" requests "0" means yes, so "1" says that there is no release description.
  // Its content is then not asked for, but the check is still counted.
  Service.Answer("check-release-file-exists", "1");
  Service.ClearRequests();
  QStringList listed;
  EXPECT_EQ(client.GetUpdateFileList(listed), updServerNotAvailable);
  EXPECT_EQ(Service.Requests(), (QStringList{"check-updates-open", "check-release-file-exists",
                                             "increment-download&action=update_check"}));
  // Staged afresh so that the missing file list is what ends this check; with the release
  // description still reported as absent, it would stop earlier.
  ServeRelease("2026.12.6", {good});
  Service.Answer("filelist-file-exists&architecture=x64", "1");
  EXPECT_EQ(client.CheckForUpdatesAvailable(), updServerNotAvailable);
}

// Three calls on one client make two requests. The 503 answer is handed to the caller but not
// kept, so the second call asks again; its good answer is kept, and the third call returns it
// without seeing "changed".
TEST_F(UpdateClientTest, BaseAddressIsCachedOnlyFromAGoodAnswer) {
  const TUpdateClient client(Settings());
  Service.Answer("none", "gone", 503);
  EXPECT_EQ(client.GetCachedServerAnswer(), QStringLiteral("gone"));
  Service.Answer("none", "https://files.example.invalid/u/");
  EXPECT_EQ(client.GetCachedServerAnswer(), QStringLiteral("https://files.example.invalid/u/"));
  Service.Answer("none", "changed");
  EXPECT_EQ(client.GetCachedServerAnswer(), QStringLiteral("https://files.example.invalid/u/"));
  EXPECT_EQ(Service.Requests().count("none"), 2);
}

// A failed request leaves status 0 and no answer on the object it was sent
// on, whatever an earlier request left there.
TEST_F(UpdateClientTest, FailedRequestLeavesNoOldAnswer) {
  Service.Answer("check-updates-open", "0");
  const TUpdateClient client(Settings());
  THTTPObject http;
  // Fills the object with a successful status and the answer "0", so there is something old to be
  // left behind when the next request fails.
  ASSERT_TRUE(client.CheckServerReachable(&http));
  TUpdateServiceSettings elsewhere = Settings();
  elsewhere.ServiceUrl = QStringLiteral("http://update.example.invalid/");
  // Another client sends on the same object, so what the first one left must be cleared by the
  // request itself. The .invalid host does not resolve, and the request fails before any answer
  // can overwrite the old one.
  EXPECT_FALSE(TUpdateClient(elsewhere).CheckServerReachable(&http));
  EXPECT_EQ(http.Response.StatusCode, 0);
  EXPECT_TRUE(http.Response.Content.isEmpty());
}

class UpdateClientTlsTest : public UpdateTest {};

TEST_F(UpdateClientTlsTest, CheckOverTlsTrustsOnlyTheConfiguredCa) {
  const QByteArray main("the main program");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", main));
  ASSERT_TRUE(TestCertificates::Instance().Ready());
  // Both rounds use the same CA bundle and the same answers; the server's certificate is the one
  // difference, so it alone explains the different results.
  for (const char *certificate : {"server", "untrusted"}) {
    SCOPED_TRACE(certificate);
    // A new server for each round starts with an empty request log, which both counts below depend
    // on.
    UpdateServiceServer tls;
    ASSERT_TRUE(tls.Start(QLatin1String(certificate)));
    ASSERT_TRUE(tls.Url().startsWith("https://127.0.0.1:"));
    tls.Answer("check-updates-open", "0");
    tls.Answer("check-release-file-exists", "0");
    tls.Answer("release-file-content", "2026.12.5");
    tls.Answer("filelist-file-exists&architecture=x64", "0");
    tls.Answer("filelist-file-content&architecture=x64", ListLine("kovra-x64", "kovra", "0", main));
    TUpdateServiceSettings settings = Settings();
    settings.ServiceUrl = tls.Url();
    // Held in a named variable so that the setting lasts through the check below and ends with the
    // round.
    const ScopedEnv bundle("KOVRA_CA_BUNDLE", TestCertificates::Instance().CaFile());
    const TUpdateCheckResponse result = TUpdateClient(settings).CheckForUpdatesAvailable();
    if (QLatin1String(certificate) == QLatin1String("server")) {
      EXPECT_EQ(result, updIsUpToDate);
      // Two opening checks, two release requests, two file-list requests and the counting one: the
      // full sequence also runs over TLS.
      EXPECT_EQ(tls.Requests().size(), 7);
    } else {
      // The handshake fails: no request ever reaches the service, which
      // could not be used; it never said that it is closed.
      EXPECT_EQ(result, updServerNotAvailable);
      EXPECT_TRUE(tls.Requests().isEmpty());
    }
  }
}
