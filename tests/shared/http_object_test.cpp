// THTTPObject against real servers on 127.0.0.1: a Python HTTP server and the
// same server behind TLS with a CA and certificates made here with openssl.
#include "shared/http_object.h"
#include "shared/test_seams.h"
#include "support/http_test_server.h"
#include "support/loopback_ports.h"
#include "support/scoped_env.h"
#include "support/test_certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

// The umlauts and ß take two bytes in UTF-8, the dash, € and ✓ three, so a body decoded as Latin-1
// would differ. The test server has to send exactly this text.
const QString kUtf8Text = QStringLiteral("Grüße aus Köln – 5 € ✓");

using TestServer = testsupport::TestHttpServer;

// One server serves the whole suite, and its request log is shared with it, whereas the tests
// create their own THTTPObject and so start without an answer.
class HttpObjectTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<TestServer>();
    ASSERT_TRUE(server_->Start(folder_->path())) << "the test server did not start";
  }
  static void TearDownTestSuite() {
    // The server goes first because it was started on the folder, which QTemporaryDir deletes when
    // it is destroyed.
    server_.reset();
    folder_.reset();
  }
  static QString Url(const QString &Path) { return server_->Url(QStringLiteral("http"), Path); }

  static std::unique_ptr<QTemporaryDir> folder_;
  static std::unique_ptr<TestServer> server_;
};
std::unique_ptr<QTemporaryDir> HttpObjectTest::folder_;
std::unique_ptr<TestServer> HttpObjectTest::server_;

TEST_F(HttpObjectTest, NewObjectHasNoAnswerAndTenSecondLimit) {
  THTTPObject http;
  EXPECT_EQ(http.Response.StatusCode, 0);
  EXPECT_TRUE(http.Response.Content.isEmpty());
  // Timeout() counts in seconds, while the test seam SetTimeoutMs used below takes milliseconds.
  EXPECT_EQ(http.Timeout(), 10);
}

TEST_F(HttpObjectTest, AnswersCarryStatusAndDecodedText) {
  struct Case {
    const char *Path;
    int Status;
    QString Content;
  };
  const Case cases[] = {
      {"/text", 200, QStringLiteral("hello from the test server")},
      {"/utf8", 200, kUtf8Text},
      // The server answers 406 unless gzip is offered; the body arrives decoded.
      {"/gzip", 200, kUtf8Text},
      {"/headers", 200, QStringLiteral("Accept=text/plain")},
      {"/missing", 404, QStringLiteral("nothing here: /missing")},
      // Redirects are reported, never followed.
      {"/redirect", 302, QStringLiteral("moved")},
  };
  for (const Case &c : cases) {
    // A new object per row matters because a failed Get leaves the previous answer in place: with
    // a shared object, a row could pass on the answer of the row before it.
    THTTPObject http;
    http.Get(Url(QLatin1String(c.Path)));
    EXPECT_EQ(http.Response.StatusCode, c.Status) << c.Path;
    EXPECT_EQ(http.Response.Content, c.Content) << c.Path;
  }
  // The redirect's target was asked for once, by the first case only.
  EXPECT_EQ(server_->Requests().count(QStringLiteral("GET /text")), 1);
}

TEST_F(HttpObjectTest, LocalhostNameIsServed) {
  THTTPObject http;
  http.Get(QStringLiteral("http://localhost:%1/text").arg(server_->Port()));
  EXPECT_EQ(http.Response.StatusCode, 200);
}

TEST_F(HttpObjectTest, TimeOutKeepsPreviousAnswer) {
  THTTPObject fresh;
  THTTPObjectSeams::SetTimeoutMs(fresh, 300);
  // The server never answers: only the time-out can end the call.
  fresh.Get(Url(QStringLiteral("/slow")));
  EXPECT_EQ(fresh.Response.StatusCode, 0);
  EXPECT_TRUE(fresh.Response.Content.isEmpty());

  THTTPObject used;
  used.Get(Url(QStringLiteral("/missing")));
  // 404 differs from both the initial 0 and a normal 200, so finding it again after the time-out
  // shows that the old answer was neither cleared nor replaced.
  ASSERT_EQ(used.Response.StatusCode, 404);
  THTTPObjectSeams::SetTimeoutMs(used, 300);
  used.Get(Url(QStringLiteral("/slow")));
  EXPECT_EQ(used.Response.StatusCode, 404);
  EXPECT_EQ(used.Response.Content, QStringLiteral("nothing here: /missing"));
}

TEST_F(HttpObjectTest, RefusedConnectionKeepsPreviousAnswer) {
  const QString refused = QStringLiteral("http://127.0.0.1:%1/text").arg(ClosedPort());
  THTTPObject fresh;
  fresh.Get(refused);
  EXPECT_EQ(fresh.Response.StatusCode, 0);
  EXPECT_TRUE(fresh.Response.Content.isEmpty());

  THTTPObject used;
  used.Get(Url(QStringLiteral("/utf8")));
  ASSERT_EQ(used.Response.StatusCode, 200);
  // Get signals failure only by leaving Response alone. A caller that reuses an object cannot tell
  // a failed call from a repeated answer by the status; 0 means failure only on an object that has
  // had no answer yet.
  used.Get(refused);
  EXPECT_EQ(used.Response.StatusCode, 200);
  EXPECT_EQ(used.Response.Content, kUtf8Text);
}

TEST(HttpObjectUrlTest, ClearTextOnlyOnLoopback) {
  struct Case {
    const char *Url;
    bool Allowed;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/list.txt", true},
      {"http://127.5.6.7/", true},
      {"http://localhost/", true},
      {"http://LOCALHOST:99/", true},
      {"http://[::1]:8080/", true},
      {"http://[::ffff:127.0.0.1]/", true},
      // Short and numeric IPv4 forms are judged by the address they stand for.
      {"http://127.1/", true},
      {"http://2130706433/", true},
      {"http://127.0.0.1@updates.example.invalid/", false},
      {"http://updates.example.invalid#@127.0.0.1/", false},
      {"https://updates.example.invalid/list.txt", true},
      {"HTTPS://updates.example.invalid/", true},
      {"http://updates.example.invalid/", false},
      {"http://128.0.0.1/", false},
      {"http://126.255.255.255/", false},
      {"http://[::2]/", false},
      {"http://127.0.0.1.example.invalid/", false},
      {"http://localhost.example.invalid/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1/text", false},
      {"", false},
      {"not a url", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(THTTPObject::IsAllowedUrl(QLatin1String(c.Url)), c.Allowed) << c.Url;
}

// Every request curl would make is steered to the test server through the
// proxy variables, so a refused URL that caused any traffic would show up there.
TEST_F(HttpObjectTest, RefusedUrlsCauseNoTraffic) {
  // A server of its own gives this test a log that starts empty, so the checks can look at the
  // whole list instead of searching for entries.
  TestServer proxy;
  ASSERT_TRUE(proxy.Start(folder_->path()));
  const QByteArray proxyUrl = QStringLiteral("http://127.0.0.1:%1").arg(proxy.Port()).toUtf8();
  ScopedEnv httpProxy("http_proxy", proxyUrl);
  ScopedEnv httpsProxy("https_proxy", proxyUrl);
  ScopedEnv allProxy("ALL_PROXY", proxyUrl);
  // An exclusion list inherited from the surrounding environment could lead requests round the
  // proxy, and the log would then stay empty for the wrong reason.
  ScopedEnv noProxy("no_proxy", QByteArray());

  for (const char *url : {"http://kovra-update.invalid/list.txt", "ftp://kovra-update.invalid/"}) {
    THTTPObject http;
    http.Get(QLatin1String(url));
    EXPECT_EQ(http.Response.StatusCode, 0) << url;
  }
  // The empty log is the real evidence. Names under .invalid never resolve, so status 0 alone
  // would also appear if the request had been attempted and failed.
  EXPECT_TRUE(proxy.Requests().isEmpty()) << proxy.Requests().join(u',').toStdString();

  // Control: an allowed HTTPS URL does reach the proxy, so the check above can see traffic.
  THTTPObject tls;
  // Shortens the default ten seconds, so the test does not wait long if the proxy gives no usable
  // reply.
  THTTPObjectSeams::SetTimeoutMs(tls, 3000);
  tls.Get(QStringLiteral("https://kovra-update.invalid/list.txt"));
  EXPECT_EQ(tls.Response.StatusCode, 0);
  // For https, curl first asks a proxy for a tunnel with CONNECT, so that is what the log shows
  // and not a GET. No tunnel leads to a real host, hence the status 0 above.
  EXPECT_EQ(proxy.Requests(), QStringList{QStringLiteral("CONNECT kovra-update.invalid:443")});
}

TEST_F(HttpObjectTest, LoopbackRequestsBypassProxies) {
  // The proxy address is a port where nothing listens. A request sent through it would fail and
  // leave status 0, so 200 proves a direct connection.
  ScopedEnv httpProxy("http_proxy",
                      QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()).toUtf8());
  THTTPObject http;
  http.Get(Url(QStringLiteral("/text")));
  EXPECT_EQ(http.Response.StatusCode, 200);
}

// TLS: the test CA and its server certificates.
class HttpsObjectTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>();
    // Comes before the server start because the certificate and key files passed to Start must
    // exist by then.
    ASSERT_TRUE(Certificates().Ready());
    server_ = std::make_unique<TestServer>();
    ASSERT_TRUE(server_->Start(folder_->path(), Certificates().Path("server.pem"),
                               Certificates().Path("server.key")));
  }
  static void TearDownTestSuite() {
    server_.reset();
    folder_.reset();
  }
  static const TestCertificates &Certificates() { return TestCertificates::Instance(); }
  static QString Url(const QString &Path) { return server_->Url(QStringLiteral("https"), Path); }
  static QByteArray CaFile() { return Certificates().CaFile(); }

  static std::unique_ptr<QTemporaryDir> folder_;
  static std::unique_ptr<TestServer> server_;
};
std::unique_ptr<QTemporaryDir> HttpsObjectTest::folder_;
std::unique_ptr<TestServer> HttpsObjectTest::server_;

TEST_F(HttpsObjectTest, UntrustedCertificateIsRefused) {
  // Clears a bundle that the surrounding environment may have set, since one containing the test
  // CA would make this request succeed.
  ScopedEnv bundle("KOVRA_CA_BUNDLE", QByteArray());
  THTTPObject http;
  http.Get(Url(QStringLiteral("/text")));
  EXPECT_EQ(http.Response.StatusCode, 0);
  EXPECT_TRUE(http.Response.Content.isEmpty());
}

TEST_F(HttpsObjectTest, ConfiguredCaIsTrusted) {
  ScopedEnv bundle("KOVRA_CA_BUNDLE", CaFile());
  THTTPObject http;
  http.Get(Url(QStringLiteral("/gzip")));
  EXPECT_EQ(http.Response.StatusCode, 200);
  EXPECT_EQ(http.Response.Content, kUtf8Text);
  // The certificate has to match the name localhost as well. Asking for /missing makes the result
  // distinguishable: a refused connection would have kept the 200 from the request before.
  http.Get(QStringLiteral("https://localhost:%1/missing").arg(server_->Port()));
  EXPECT_EQ(http.Response.StatusCode, 404);
}

TEST_F(HttpsObjectTest, CertificateForAnotherHostIsRefused) {
  TestServer other;
  ASSERT_TRUE(other.Start(folder_->path(), Certificates().Path("other.pem"),
                          Certificates().Path("other.key")));
  ScopedEnv bundle("KOVRA_CA_BUNDLE", CaFile());
  THTTPObject http;
  http.Get(Url(QStringLiteral("/text")));
  // Shows first that the bundle works and the CA is accepted, so the failure that follows is down
  // to the host in the other certificate.
  ASSERT_EQ(http.Response.StatusCode, 200);
  // Both paths would answer 200, so the text tells them apart: the object still holds the /text
  // answer, not the /utf8 one.
  http.Get(other.Url(QStringLiteral("https"), QStringLiteral("/utf8")));
  EXPECT_EQ(http.Response.StatusCode, 200);
  EXPECT_EQ(http.Response.Content, QStringLiteral("hello from the test server"));
  // The certificate is checked during the TLS handshake, before any HTTP request is sent, so the
  // other server must not have logged one.
  EXPECT_TRUE(other.Requests().isEmpty());
}

} // namespace
