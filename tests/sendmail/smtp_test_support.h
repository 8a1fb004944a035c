// Real peers for the mail sender's tests: the aiosmtpd test server (started
// under /usr/bin/python3 on 127.0.0.1, its port read back), a test CA with
// server certificates made by openssl, and a silent socket that accepts
// connections but never says a word.
#pragma once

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

// One CA and certificates for the run of the test program.
class TestCertificates {
public:
  static TestCertificates &Instance() {
    static TestCertificates certificates;
    return certificates;
  }
  bool Ready() const { return ready_; }
  QString Path(const QString &Name) const { return dir_.filePath(Name); }
  QByteArray CaFile() const { return Path("ca.pem").toUtf8(); }

private:
  TestCertificates() {
    ready_ = dir_.isValid() && MakeCa("ca") && MakeCa("rogue") &&
             MakeCertificate("server", "ca", "IP:127.0.0.1,DNS:localhost") &&
             MakeCertificate("other", "ca", "DNS:other.example.invalid") &&
             MakeCertificate("untrusted", "rogue", "IP:127.0.0.1,DNS:localhost");
  }
  bool OpenSsl(const QStringList &Args) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), Args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      ADD_FAILURE() << "openssl " << Args.join(u' ').toStdString() << ": "
                    << process.readAll().toStdString();
      return false;
    }
    return true;
  }
  bool MakeCa(const QString &Name) {
    return OpenSsl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", Name + ".key", "-out", Name + ".pem", "-days", "2",
                    "-subj", "/CN=Kovra Test " + Name, "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext",
                    "keyUsage=critical,keyCertSign,cRLSign"});
  }
  bool MakeCertificate(const QString &Name, const QString &Ca, const QString &AltNames) {
    QFile extensions(dir_.filePath(Name + ".ext"));
    if (!extensions.open(QIODevice::WriteOnly))
      return false;
    extensions.write(QStringLiteral("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                                    "subjectAltName=%1\n")
                         .arg(AltNames)
                         .toUtf8());
    extensions.close();
    return OpenSsl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", Name + ".key",
                    "-out", Name + ".csr", "-subj", "/CN=" + Name}) &&
           OpenSsl({"x509", "-req", "-in", Name + ".csr", "-CA", Ca + ".pem", "-CAkey", Ca + ".key",
                    "-CAcreateserial", "-days", "2", "-out", Name + ".pem", "-extfile",
                    Name + ".ext"});
  }

  QTemporaryDir dir_;
  bool ready_ = false;
};

// The aiosmtpd server of tests/sendmail/smtp_test_server.py.
class SmtpTestServer {
public:
  struct Options {
    QString Mode = QStringLiteral("plain"); // plain, starttls, implicit, tls11
    QString Certificate = QStringLiteral("server");
    QString Auth; // "user:secret"
    bool RefuseRecipient = false;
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
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments(args);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(10000))
      return false;
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(15000))
        return false;
    port_ = process_.readLine().trimmed().toInt();
    return port_ > 0;
  }
  ~SmtpTestServer() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  int Port() const { return port_; }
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
  QProcess process_;
  int port_ = 0;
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
