// Real peers for the mail sender's tests: the aiosmtpd test server (on
// 127.0.0.1, its port read back), the test CA with its server certificates,
// and a silent socket that accepts connections but never says a word.
#pragma once

#include "support/python_server.h"
#include "support/test_certificates.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

// The aiosmtpd server of tests/sendmail/smtp_test_server.py.
class SmtpTestServer {
public:
  struct Options {
    QString Mode = QStringLiteral("plain"); // plain, starttls, implicit, tls11
    QString Certificate = QStringLiteral("server");
    QString Auth; // "user:secret"
    bool RefuseRecipient = false;
    bool StallAuth = false; // AUTH CRAM-SHA1 is never answered
  };

  bool Start(const Options &Opts) {
    if (!dir_.isValid())
      return false;
    QStringList args{QStringLiteral(KOVRA_SMTP_TEST_SERVER), "--mode", Opts.Mode, "--folder",
                     dir_.path()};
    if (Opts.Mode != QLatin1String("plain")) {
      const TestCertificates &certs = TestCertificates::Instance();
      if (!certs.Ready())
        return false;
      args << "--cert" << certs.Path(Opts.Certificate + ".pem") << "--key"
           << certs.Path(Opts.Certificate + ".key");
    }
    if (!Opts.Auth.isEmpty())
      args << "--auth" << Opts.Auth;
    if (Opts.RefuseRecipient)
      args << "--refuse-rcpt";
    if (Opts.StallAuth)
      args << "--stall-auth";
    return server_.Start(args);
  }
  int Port() const { return server_.Port(); }
  // The file the server appends its events to (one JSON object a line).
  QString EventLogPath() const { return dir_.filePath("events.jsonl"); }

  // Every recorded event, in order.
  QList<QJsonObject> Events() const {
    QList<QJsonObject> events;
    QFile file(EventLogPath());
    if (!file.open(QIODevice::ReadOnly))
      return events;
    for (const QByteArray &line : file.readAll().split('\n'))
      if (!line.trimmed().isEmpty())
        events << QJsonDocument::fromJson(line).object();
    return events;
  }
  QList<QJsonObject> Events(const QString &Kind) const {
    QList<QJsonObject> events;
    for (const QJsonObject &event : Events())
      if (event.value("event").toString() == Kind)
        events << event;
    return events;
  }
  // The parsed messages the server accepted.
  QList<QJsonObject> Messages() const {
    QList<QJsonObject> messages;
    for (const QJsonObject &event : Events("data"))
      messages << event;
    return messages;
  }

private:
  QTemporaryDir dir_;
  PythonServerProcess server_;
};

// A listening socket that never accepts: connections complete in the
// kernel's backlog and then hear nothing.
class SilentSocket {
public:
  SilentSocket() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        listen(fd_, 8) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentSocket() { close(fd_); }
  int Port() const { return port_; }

private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port with nothing listening on it.
inline int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}
