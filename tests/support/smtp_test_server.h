// Real peers for the mail tests: the aiosmtpd test server (on 127.0.0.1,
// its port read back) with the test CA's server certificates, a server that
// floods, and the loopback ports that hear nothing.
#pragma once

#include "support/loopback_ports.h"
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

#include <memory>

// The aiosmtpd server of tests/fixtures/smtp/smtp_test_server.py.
class SmtpTestServer {
public:
  struct Options {
    QString Mode = QStringLiteral("plain"); // plain, starttls, implicit, tls11
    QString Certificate = QStringLiteral("server");
    QString Auth; // "user:secret"
    bool RefuseRecipient = false;
    bool StallAuth = false; // AUTH CRAM-SHA1 is never answered
    // A broken server that floods instead (ehlo-lines, auth-lines,
    // auth-noeol): its event "flood" tells how much it sent.
    QString Flood;
  };

  bool Start(const Options &Opts) {
    if (!dir_.isValid())
      return false;
    QStringList args{QStringLiteral(KOVRA_FIXTURES_DIR "/smtp/smtp_test_server.py"), "--mode",
                     Opts.Mode, "--folder", dir_.path()};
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
    if (!Opts.Flood.isEmpty())
      args << "--flood" << Opts.Flood;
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
