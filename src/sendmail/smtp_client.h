// One e-mail over SMTP, sent by libcurl on a worker thread so the caller's
// event loop keeps running (the settings window stays responsive during a
// test mail). The transfer always checks the server's certificate and host
// name, never falls back to clear text when STARTTLS is asked for, greets
// with the local host name, and refuses addresses that could smuggle extra
// header or command lines. Only one mail is in flight per process.
#pragma once

#include "shared/worker_task.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The stored settings keep the ordinal numbers of these members, and the
// settings window's lists show them in this order: a new member goes last
// (its count follows it) and needs its entry in the window's list.
enum TSmtpAuthType : quint8 {
  smtpAuthNone,
  smtpAuthPlain,
  smtpAuthLogin,
  smtpAuthCramMD5,
  smtpAuthCramSha1,
  smtpAuthNtlm,
  smtpAuthAutoSelect,
  smtpAuthXOAuth2,
  smtpAuthOAuthBearer
};
enum TSmtpSslType : quint8 { smtpTlsNone, smtpTlsImplicit, smtpTlsExplicit };

inline constexpr int SmtpAuthTypeCount = smtpAuthOAuthBearer + 1;
inline constexpr int SmtpSslTypeCount = smtpTlsExplicit + 1;

// A stored ordinal as a member; anything outside the list (a missing key
// reads -1) means no authentication / no encryption.
TSmtpAuthType SmtpAuthTypeFromOrdinal(int Ordinal);
TSmtpSslType SmtpSslTypeFromOrdinal(int Ordinal);

struct TSmtpMessage {
  QString Host;
  int Port = -1;
  QString Sender;   // envelope sender and From address
  QString Receiver; // the one recipient
  QString Subject;
  QString FromName; // display name of the From header
  QString Username;
  // The password, or the bearer access token for XOAUTH2 and OAUTHBEARER.
  QString Password;
  QString HtmlBody;
  QStringList Attachments;
  TSmtpAuthType AuthType = smtpAuthNone;
  TSmtpSslType SSLType = smtpTlsNone;
};

class TSmtpClient {
public:
  TSmtpClient();
  // Aborts a transfer still running and waits for its thread.
  ~TSmtpClient();
  TSmtpClient(const TSmtpClient &) = delete;
  TSmtpClient &operator=(const TSmtpClient &) = delete;

  // Checks the message and starts the transfer on a worker. Finished is
  // called once when the transfer has ended (sent, failed or aborted): on
  // Context's thread, and not at all when Context is gone by then; without
  // a Context on the worker. False (and Finished is not called) when the
  // message is refused before any connection or another mail is in flight;
  // ErrorText says why.
  bool Start(const TSmtpMessage &Message, std::function<void()> Finished,
             QObject *Context = nullptr);
  // Stops a running transfer and returns when its worker has ended: no byte
  // of an attachment is read after this returns.
  void Abort();
  // Waits for the worker (a no-op when called from Finished on the worker).
  void Join();

  bool Sent() const { return FSent; }
  QString ErrorText() const;

  // Whole-transfer limit; 15 s unless changed (tests).
  void SetTimeLimitMs(int Milliseconds) { FTimeLimitMs = Milliseconds; }

private:
  void Run(const TSmtpMessage &Message);
  // Drives one libcurl transfer to its end on the multi interface, so Abort
  // can cut it short; its CURLcode.
  int PerformTransfer(void *Easy, void *Multi);
  void SetError(const QString &Text);

  TWorkerTask FTask;
  std::atomic<std::thread::id> FWorkerThread{};
  std::atomic<bool> FAbort{false};
  std::atomic<bool> FSent{false};
  mutable std::mutex FMutex;
  void *FMulti = nullptr; // guarded by FMutex while the worker runs
  QString FErrorText;     // guarded by FMutex
  int FTimeLimitMs = 15000;
};

// True while a mail is in flight anywhere in the process.
bool MailSendBusy();

// The parts of the message the client builds, for tests.
// A header text as is when it is plain printable ASCII, else as RFC 2047
// encoded words (UTF-8, Base64) folded onto continuation lines.
QByteArray EncodeMailHeaderText(const QString &Text);
// "Name" <address>, or <address> without a name.
QByteArray FormatMailbox(const QString &Name, const QString &Address);
// An address fit for the envelope and headers: blanks at either end removed;
// empty when it is empty or holds a control character (also a line break at
// either end), an inner blank, "<" or ">".
QString CleanMailAddress(const QString &Address);
// The name the client greets with (EHLO/HELO): the local host name, or
// "localhost" when it is empty or no valid host name.
QString SmtpGreetingName();
