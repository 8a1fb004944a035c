// The X11 connection set-up against real servers (Xvfb that takes every
// local client, Xvfb that takes only clients with a cookie of its authority
// file, a stopped Xvfb) and against sockets that stand for servers that
// never answer or are not there; and the cookie a client takes from an
// authority file. Servers that never answer get a short limit: the outcome
// does not depend on it, only the test's length does.
#include "platform/x_server.h"

#include "support/privileged.h"
#include "support/qstring_print.h"
#include "support/scoped_env.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"
#include "support/x_servers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::TXServerOutcome;
using testsupport::TAuthorityEntry;

namespace {

QByteArray HostName() {
  char host[HOST_NAME_MAX + 1] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

const char *OutcomeName(TXServerOutcome Outcome) {
  switch (Outcome) {
  case TXServerOutcome::Accepted:
    return "accepted";
  case TXServerOutcome::Refused:
    return "refused";
  case TXServerOutcome::Silent:
    return "silent";
  case TXServerOutcome::NotReached:
    return "not reached";
  case TXServerOutcome::NotADisplay:
    return "not a display";
  case TXServerOutcome::AuthorityUnusable:
    return "authority unusable";
  }
  return "?";
}

// Open: nothing to read now and no end seen.
bool StillOpen(int Fd) {
  char byte = 0;
  return ::recv(Fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}

constexpr int kAnswersAtOnceMs = testsupport::kWaitLimitMs;
constexpr int kNeverAnswersMs = 300;

} // namespace

TEST(XServer, TheCookieIsTheOneAClientLibrarySends) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray host = HostName();
  const QByteArray lan("\xc0\xa8\x01\x02", 4);
  const QString file = dir.filePath("authority");
  ASSERT_TRUE(testsupport::WriteAuthorityFile(
      file, {
                {256, "another-host", "7", "MIT-MAGIC-COOKIE-1", "A"},
                {256, host, "8", "MIT-MAGIC-COOKIE-1", "B"},
                {256, host, "", "XDM-AUTHORIZATION-1", "not a cookie"},
                {256, host, "", "MIT-MAGIC-COOKIE-1", "C"},
                {0, lan, "7", "MIT-MAGIC-COOKIE-1", "D"},
                {65535, "", "9", "MIT-MAGIC-COOKIE-1", "E"},
            }));
  struct Case {
    const char *Name;
    int Family;
    QByteArray Address, Number;
    QByteArray Cookie;
  };
  const Case cases[] = {
      {"this host, its own display", 256, host, "8", "B"},
      {"this host, any display (a method it cannot use is passed over)", 256, host, "7", "C"},
      {"another host by name", 256, "another-host", "7", "A"},
      {"an address", 0, lan, "7", "D"},
      {"any host, one display", 0, lan, "9", "E"},
      {"another address", 0, QByteArray("\xc0\xa8\x01\x03", 4), "7", {}},
      {"another host, another display", 256, "another-host", "8", {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(platform::XAuthorityCookie(QFile::encodeName(file), c.Family, c.Address, c.Number),
              c.Cookie)
        << c.Name;
  EXPECT_TRUE(platform::XAuthorityCookie(QFile::encodeName(dir.filePath("missing")), 256, host, "8")
                  .isEmpty());
  // A file cut short gives what stands before the cut.
  QFile cut(file);
  ASSERT_TRUE(cut.resize(cut.size() - 3));
  EXPECT_EQ(platform::XAuthorityCookie(QFile::encodeName(file), 256, host, "8"), "B");
  EXPECT_TRUE(platform::XAuthorityCookie(QFile::encodeName(file), 0, lan, "9").isEmpty());
}

// Every kind of server the programs meet. A real server with an authority
// file takes a client that brings its cookie (found through XAUTHORITY)
// and refuses one without, or with another, in its own words; a stopped
// one and sockets nobody reads from stay silent; where nothing listens
// there is no connection at all.
TEST(XServer, EachKindOfServerGetsItsAnswer) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray host = HostName();
  const QString serverCookies = dir.filePath("server");
  const QString otherCookies = dir.filePath("other");
  ASSERT_TRUE(testsupport::WriteAuthorityFile(
      serverCookies, {{256, host, "", "MIT-MAGIC-COOKIE-1", QByteArray(16, '\x5a')}}));
  ASSERT_TRUE(testsupport::WriteAuthorityFile(
      otherCookies, {{256, host, "", "MIT-MAGIC-COOKIE-1", QByteArray(16, '\x33')}}));

  // A server whose last client leaves resets and drops whoever comes
  // meanwhile; these keep going, so each case meets the server as it is.
  testsupport::TVirtualDisplay open;
  ASSERT_TRUE(open.Start()) << open.Error.toStdString();
  testsupport::TVirtualDisplay guarded;
  ASSERT_TRUE(guarded.Start({"-auth", serverCookies})) << guarded.Error.toStdString();
  testsupport::TVirtualDisplay stopped;
  ASSERT_TRUE(stopped.Start()) << stopped.Error.toStdString();
  ASSERT_TRUE(stopped.Pause());
  testsupport::TFakeXServer silentLocal;
  ASSERT_TRUE(silentLocal.ListenLocal());
  testsupport::TFakeXServer silentTcp;
  ASSERT_TRUE(silentTcp.ListenTcp());
  testsupport::TFakeXServer nobodyLocal;
  ASSERT_TRUE(nobodyLocal.ReserveLocal());
  testsupport::TFakeXServer nobodyTcp;
  ASSERT_TRUE(nobodyTcp.ReserveTcp());

  struct Case {
    const char *Name;
    QString Display;
    QString Authority;
    int LimitMs;
    TXServerOutcome Outcome;
    const char *ReasonPart = "";
  };
  const QString none = dir.filePath("none");
  const Case cases[] = {
      {"a server that takes everyone", open.Display(), none, kAnswersAtOnceMs,
       TXServerOutcome::Accepted},
      {"its screen named", open.Display() + ".0", none, kAnswersAtOnceMs,
       TXServerOutcome::Accepted},
      {"the cookie it asks for", guarded.Display(), serverCookies, kAnswersAtOnceMs,
       TXServerOutcome::Accepted},
      {"no cookie", guarded.Display(), none, kAnswersAtOnceMs, TXServerOutcome::Refused,
       "Authorization required"},
      {"another cookie", guarded.Display(), otherCookies, kAnswersAtOnceMs,
       TXServerOutcome::Refused, "MIT-MAGIC-COOKIE-1"},
      {"a stopped server", stopped.Display(), none, kNeverAnswersMs, TXServerOutcome::Silent},
      {"a local socket nobody reads", QStringLiteral(":%1").arg(silentLocal.Number()), none,
       kNeverAnswersMs, TXServerOutcome::Silent},
      {"a forwarded port nobody reads", QStringLiteral("localhost:%1.0").arg(silentTcp.Number()),
       none, kNeverAnswersMs, TXServerOutcome::Silent},
      {"no local server", QStringLiteral(":%1").arg(nobodyLocal.Number()), none, kAnswersAtOnceMs,
       TXServerOutcome::NotReached},
      {"no forwarded server", QStringLiteral("127.0.0.1:%1").arg(nobodyTcp.Number()), none,
       kAnswersAtOnceMs, TXServerOutcome::NotReached},
      {"no such host", QStringLiteral("no-such-host.invalid:0"), none, kAnswersAtOnceMs,
       TXServerOutcome::NotReached},
      {"a Wayland name", QStringLiteral("wayland-0"), none, kAnswersAtOnceMs,
       TXServerOutcome::NotADisplay},
      {"no number", QStringLiteral(":x"), none, kAnswersAtOnceMs, TXServerOutcome::NotADisplay},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " (" + c.Display.toStdString() + ")");
    const ScopedEnv authority("XAUTHORITY", QFile::encodeName(c.Authority));
    const platform::TXServerAnswer answer = platform::AskXServer(c.Display, c.LimitMs, false);
    EXPECT_STREQ(OutcomeName(answer.Outcome), OutcomeName(c.Outcome))
        << answer.Reason.toStdString();
    EXPECT_TRUE(answer.Reason.contains(QLatin1String(c.ReasonPart))) << answer.Reason.toStdString();
    if (c.Outcome == TXServerOutcome::Refused || c.Outcome == TXServerOutcome::NotReached) {
      EXPECT_FALSE(answer.Reason.isEmpty());
    }
    EXPECT_EQ(answer.Connection, -1);
  }
}

// A connection the server took is the caller's to hold when asked for (the
// program holds it until its toolkit has connected), and is closed at once
// otherwise.
TEST(XServer, AnAcceptedConnectionIsHeldOnlyWhenAskedFor) {
  testsupport::TFakeXServer server;
  ASSERT_TRUE(server.ListenLocal());
  const QString display = QStringLiteral(":%1").arg(server.Number());
  // No cookie: the request is its head alone.
  const ScopedEnv authority("XAUTHORITY", "/nonexistent");
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "held" : "not held");
    int client = -1;
    std::thread answering([&] {
      client = server.Next(testsupport::kWaitLimitMs);
      char request[12];
      if (client >= 0 && ::recv(client, request, sizeof request, MSG_WAITALL) == sizeof request)
        testsupport::TFakeXServer::AnswerSuccess(client);
    });
    const platform::TXServerAnswer answer =
        platform::AskXServer(display, testsupport::kWaitLimitMs, keep);
    answering.join();
    ASSERT_GE(client, 0);
    EXPECT_EQ(answer.Outcome, TXServerOutcome::Accepted);
    EXPECT_EQ(answer.Connection >= 0, keep);
    // The rest of the request (none: no cookie) has been read; what is left
    // is the end, or nothing while the client holds on.
    EXPECT_EQ(StillOpen(client), keep);
    if (answer.Connection >= 0)
      ::close(answer.Connection);
    ::close(client);
  }
}

// The authority file is read only where it is a regular file that is no
// link, and never waited for: a FIFO nobody writes (the client library's
// read would wait for ever), a link and a folder bring no cookie, and a
// display whose authority file is one of them is not used (the toolkit would
// read it too), whatever its server. A missing file is no cookie, as for the
// client library.
TEST(XServer, AnAuthorityFileThatIsNoRegularFileIsNeitherReadNorWaitedFor) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray host = HostName();
  const QString regular = dir.filePath("authority");
  ASSERT_TRUE(
      testsupport::WriteAuthorityFile(regular, {{256, host, "", "MIT-MAGIC-COOKIE-1", "A"}}));
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString link = dir.filePath("link");
  ASSERT_TRUE(QFile::link(regular, link));
  testsupport::TFakeXServer server;
  ASSERT_TRUE(server.ListenLocal());
  const QString display = QStringLiteral(":%1").arg(server.Number());
  struct Case {
    const char *Name;
    QString File;
    QByteArray Cookie;
    TXServerOutcome Outcome;
  };
  const Case cases[] = {
      {"a regular file", regular, "A", TXServerOutcome::Silent},
      {"missing", dir.filePath("missing"), {}, TXServerOutcome::Silent},
      {"a FIFO", fifo, {}, TXServerOutcome::AuthorityUnusable},
      {"a link", link, {}, TXServerOutcome::AuthorityUnusable},
      {"a folder", dir.path(), {}, TXServerOutcome::AuthorityUnusable},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(platform::XAuthorityCookie(QFile::encodeName(c.File), 256, host, "0"), c.Cookie);
    const ScopedEnv authority("XAUTHORITY", QFile::encodeName(c.File));
    const platform::TXServerAnswer answer = platform::AskXServer(display, kNeverAnswersMs, false);
    EXPECT_STREQ(OutcomeName(answer.Outcome), OutcomeName(c.Outcome));
    if (c.Outcome == TXServerOutcome::AuthorityUnusable) {
      EXPECT_EQ(answer.Reason, c.File);
    }
    const int client = server.Next(0);
    EXPECT_EQ(client >= 0, c.Outcome == TXServerOutcome::Silent);
    if (client >= 0)
      ::close(client);
  }
}

// A host name is looked up within the same limit as the rest: here the
// resolver is held for ever (its file of host aliases, read for a name
// without a dot before any name server is asked, is a FIFO nobody writes
// to), and the display is not reached once the limit has passed. A numeric
// address needs no resolver at all.
TEST(XServer, AHostNameIsLookedUpWithinTheLimit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString aliases = dir.filePath("aliases");
  ASSERT_EQ(::mkfifo(QFile::encodeName(aliases).constData(), 0600), 0);
  const ScopedEnv held("HOSTALIASES", QFile::encodeName(aliases));
  const ScopedEnv authority("XAUTHORITY", QFile::encodeName(dir.filePath("none")));
  const platform::TXServerAnswer answer =
      platform::AskXServer(QStringLiteral("kvheldname:0"), kNeverAnswersMs, false);
  EXPECT_STREQ(OutcomeName(answer.Outcome), OutcomeName(TXServerOutcome::NotReached));
  EXPECT_FALSE(answer.Reason.isEmpty());
  testsupport::TFakeXServer forwarded;
  ASSERT_TRUE(forwarded.ListenTcp());
  EXPECT_STREQ(
      OutcomeName(platform::AskXServer(QStringLiteral("127.0.0.1:%1").arg(forwarded.Number()),
                                       kNeverAnswersMs, false)
                      .Outcome),
      OutcomeName(TXServerOutcome::Silent));
}
