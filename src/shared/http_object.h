// A small synchronous HTTP(S) GET client for the update service: one request
// at a time, status and body text only. A failed request raises nothing and
// leaves the previous answer in place, so callers decide by StatusCode alone.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

class THTTPObject {
public:
  struct TResponse {
    qint32 StatusCode = 0;
    QString Content;
  };

  THTTPObject();
  ~THTTPObject();
  THTTPObject(const THTTPObject &) = delete;
  THTTPObject &operator=(const THTTPObject &) = delete;

  // Performs the request and fills Response on success; on any failure
  // (refused, time-out, TLS, a URL this client does not serve) Response
  // keeps what it held before the call.
  void Get(const QString &AURL);

  // The whole-request limit; 10 seconds unless changed (a test sets a
  // finer one: test_seams.h).
  int Timeout() const { return FTimeoutMs / 1000; }

  // Downloads the body into the sink, at most MaxBytes (0: no limit): a body
  // that grows beyond it is cut off and the download fails. Without an
  // answer the transfer may stall for the whole-request limit; once data
  // flows it may take as long as it needs while it keeps moving. Response
  // gets the status (0 on any failure) and an empty text. True when the
  // whole body arrived with status 200 and the sink took every byte.
  bool Download(const QString &AURL, const std::function<bool(const char *, qint64)> &Sink,
                qint64 MaxBytes);

  // A text answer longer than this fails like a refused request (0: no
  // limit, the default).
  void SetMaxContentBytes(qint64 Bytes) { FMaxContentBytes = Bytes; }
  // A flag that ends the request in progress as a failure once it reads
  // true (a cancelled download, a program that closes); not owned.
  void SetAbortFlag(const std::atomic<bool> *Flag) { FAbort = Flag; }

  // Whether the URL is one this client will contact: "https://" anywhere,
  // plain "http://" only on a loopback host (127.0.0.0/8, ::1, localhost).
  static bool IsAllowedUrl(const QString &AURL);

  TResponse Response;

private:
  friend struct THTTPObjectSeams;
  // One transfer: Get and Download differ only in where the body goes and
  // in the limits.
  bool Perform(const QString &AURL, bool Download);
  static size_t WriteBody(char *Data, size_t Size, size_t Count, void *Self);

  // Receives the body of the request in progress.
  QByteArray ResponseContent;
  int FTimeoutMs = 10000;
  qint64 FMaxContentBytes = 0;
  const std::atomic<bool> *FAbort = nullptr;
  std::function<bool(const char *, qint64)> FSink;
  qint64 FSinkLimit = 0;
  qint64 FReceived = 0;
};

// The peer checks every libcurl transfer of the suite makes (HTTPS here, SMTP
// in the mail sender): certificate and host name verified against the system
// store, plus the CA file named by KOVRA_CA_BUNDLE when it is set (tests),
// and TLS 1.2 at least. Handle is a CURL easy handle.
void ApplyCurlPeerVerification(void *Handle);
// libcurl's global set-up, once per process, before the first handle.
void EnsureCurlInitialised();
// 127.0.0.0/8, ::1 (also in brackets or IPv4-mapped) and "localhost".
bool IsLoopbackHostName(const QString &Host);
