// A small synchronous HTTP(S) GET client for the update service: one request
// at a time, status and body text only. A failed request raises nothing and
// leaves the previous answer in place, so callers decide by StatusCode alone.
#pragma once

#include <QByteArray>
#include <QString>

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

  // The whole-request limit; 10 seconds unless changed.
  int Timeout() const { return FTimeoutMs / 1000; }
  void SetTimeout(int Seconds) { FTimeoutMs = Seconds * 1000; }
  // Finer limit for callers that need less than a second (tests).
  void SetTimeoutMs(int Milliseconds) { FTimeoutMs = Milliseconds; }

  // Whether the URL is one this client will contact: "https://" anywhere,
  // plain "http://" only on a loopback host (127.0.0.0/8, ::1, localhost).
  static bool IsAllowedUrl(const QString &AURL);

  TResponse Response;

private:
  // Receives the body of the request in progress.
  QByteArray ResponseContent;
  int FTimeoutMs = 10000;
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
