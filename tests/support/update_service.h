// The fake update service of tests/fixtures/http/update_service.py on
// 127.0.0.1 (optionally behind TLS with a test certificate): it answers each request from a table
// this object writes and records every request in order, so a test states the exact sequence the
// client must send.
#pragma once

#include "support/python_server.h"
#include "support/test_certificates.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class UpdateServiceServer {
public:
  // Certificate: empty for plain http, else the name of a certificate of
  // TestCertificates ("server", "untrusted").
  bool Start(const QString &Certificate = QString()) {
    if (!dir_.isValid() || !WriteTable())
      return false;
    QStringList args{QStringLiteral(KOVRA_FIXTURES_DIR "/http/update_service.py"), "--table",
                     TablePath(), "--log", LogPath()};
    if (!Certificate.isEmpty()) {
      const TestCertificates &certs = TestCertificates::Instance();
      if (!certs.Ready())
        return false;
      args << "--cert" << certs.Path(Certificate + ".pem") << "--key"
           << certs.Path(Certificate + ".key");
      scheme_ = QStringLiteral("https");
    }
    return server_.Start(args);
  }

  // The service address as the option "updateurl" holds it.
  QString Url() const {
    return QStringLiteral("%1://127.0.0.1:%2/").arg(scheme_).arg(server_.Port());
  }

  // A text answer for a request text (what follows "request-type=").
  void Answer(const QString &Request, const QString &Body, int Status = 200) {
    routes_[Request] = QJsonObject{{"status", Status}, {"body", Body}};
    WriteTable();
  }
  // The bytes of a file as the answer; Stall cuts the answer off after that
  // many bytes until the client hangs up, and creates Marker then.
  void AnswerFile(const QString &Request, const QString &File, int Stall = -1,
                  const QString &Marker = QString()) {
    QJsonObject route{{"status", 200}, {"file", File}};
    if (Stall >= 0) {
      route["stall"] = Stall;
      route["stall_marker"] = Marker;
    }
    routes_[Request] = route;
    WriteTable();
  }
  // Answers in turn (the last one again once all were given).
  void AnswerSequence(const QString &Request, const QList<QPair<QString, int>> &Answers) {
    QJsonArray sequence;
    for (const auto &[body, status] : Answers)
      sequence.append(QJsonObject{{"status", status}, {"body", body}});
    routes_[Request] = QJsonObject{{"sequence", sequence}};
    WriteTable();
  }
  void Forget(const QString &Request) {
    routes_.remove(Request);
    WriteTable();
  }

  // The file the requests are appended to, one a line (to wait on).
  QString RequestLogPath() const { return LogPath(); }
  // The request texts received so far, in order.
  QStringList Requests() const {
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  void ClearRequests() {
    QFile file(LogPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  }

private:
  QString TablePath() const { return dir_.filePath(QStringLiteral("table.json")); }
  QString LogPath() const { return dir_.filePath(QStringLiteral("requests.log")); }
  bool WriteTable() {
    QSaveFile file(TablePath());
    if (!file.open(QIODevice::WriteOnly))
      return false;
    file.write(QJsonDocument(QJsonObject{{"routes", routes_}}).toJson());
    return file.commit();
  }

  QTemporaryDir dir_;
  PythonServerProcess server_;
  QJsonObject routes_;
  QString scheme_ = QStringLiteral("http");
};
