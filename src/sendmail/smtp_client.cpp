// The SMTP client on libcurl's multi interface. The worker thread polls the
// transfer in steps that Abort can cut short (curl_multi_wakeup), so the
// caller can stop a silent server and then safely delete the attachments.
// Credentials go only into libcurl's options; no error text built here
// carries them.
#include "sendmail/smtp_client.h"

#include "shared/clock.h"
#include "shared/http_object.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include <curl/curl.h>

namespace {

std::atomic<int> RunningMails{0};

// Releases every libcurl object of one transfer on every path.
struct TCurlTransfer {
  CURL *Easy = nullptr;
  CURLM *Multi = nullptr;
  CURLU *Url = nullptr;
  curl_mime *Mime = nullptr;
  curl_slist *Recipients = nullptr;
  curl_slist *Headers = nullptr;
  bool Added = false;

  ~TCurlTransfer() {
    if (Added)
      curl_multi_remove_handle(Multi, Easy);
    curl_mime_free(Mime);
    curl_easy_cleanup(Easy);
    curl_multi_cleanup(Multi);
    curl_url_cleanup(Url);
    curl_slist_free_all(Recipients);
    curl_slist_free_all(Headers);
  }
};

bool IsPrintableAscii(const QString &Text) {
  for (const QChar c : Text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      return false;
  return true;
}

// The length of the longest start of Bytes, at most Max bytes, that ends on
// a UTF-8 character boundary.
qsizetype Utf8Cut(const QByteArray &Bytes, qsizetype From, qsizetype Max) {
  qsizetype end = std::min(Bytes.size(), From + Max);
  while (end < Bytes.size() && end > From && (uchar(Bytes.at(end)) & 0xC0) == 0x80)
    --end;
  return end - From;
}

QByteArray RfcDate(const QDateTime &When) {
  const int offset = When.offsetFromUtc() / 60;
  const QLocale c = QLocale::c();
  return c.toString(When, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() +
         (offset < 0 ? "-" : "+") +
         QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') +
         QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0');
}

QByteArray Header(const char *Name, const QByteArray &Value) {
  return QByteArray(Name) + ": " + Value;
}

const char *LoginOptions(TSmtpAuthType Type) {
  switch (Type) {
  case smtpAuthPlain:
    return "AUTH=PLAIN";
  case smtpAuthLogin:
    return "AUTH=LOGIN";
  case smtpAuthCramMD5:
    return "AUTH=CRAM-MD5";
  case smtpAuthNtlm:
    return "AUTH=NTLM";
  case smtpAuthAutoSelect:
    return "AUTH=*";
  case smtpAuthXOAuth2:
    return "AUTH=XOAUTH2";
  case smtpAuthOAuthBearer:
    return "AUTH=OAUTHBEARER";
  default:
    return nullptr;
  }
}

} // namespace

TSmtpAuthType SmtpAuthTypeFromOrdinal(int Ordinal) {
  return Ordinal >= 0 && Ordinal < SmtpAuthTypeCount ? TSmtpAuthType(Ordinal) : smtpAuthNone;
}

TSmtpSslType SmtpSslTypeFromOrdinal(int Ordinal) {
  return Ordinal >= 0 && Ordinal < SmtpSslTypeCount ? TSmtpSslType(Ordinal) : smtpTlsNone;
}

bool MailSendBusy() {
  return RunningMails.load() > 0;
}

QByteArray EncodeMailHeaderText(const QString &Text) {
  if (IsPrintableAscii(Text))
    return Text.toLatin1();
  // 45 bytes give 60 Base64 characters: each word stays within 75.
  const QByteArray bytes = Text.toUtf8();
  QByteArray result;
  for (qsizetype from = 0; from < bytes.size();) {
    qsizetype length = Utf8Cut(bytes, from, 45);
    if (length <= 0)
      length = std::min<qsizetype>(45, bytes.size() - from);
    if (!result.isEmpty())
      result += "\r\n ";
    result += "=?UTF-8?B?" + bytes.mid(from, length).toBase64() + "?=";
    from += length;
  }
  return result;
}

QByteArray FormatMailbox(const QString &Name, const QString &Address) {
  const QByteArray address = "<" + Address.toUtf8() + ">";
  if (Name.trimmed().isEmpty())
    return address;
  if (IsPrintableAscii(Name)) {
    QString quoted = Name;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return "\"" + quoted.toLatin1() + "\" " + address;
  }
  return EncodeMailHeaderText(Name) + " " + address;
}

QString CleanMailAddress(const QString &Address) {
  // Only blanks are trimmed: a line break at either end is refused like one
  // inside.
  qsizetype first = 0;
  qsizetype last = Address.size();
  while (first < last && Address.at(first) == QLatin1Char(' '))
    ++first;
  while (last > first && Address.at(last - 1) == QLatin1Char(' '))
    --last;
  const QString address = Address.mid(first, last - first);
  for (const QChar c : address)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSpace() || c == QLatin1Char('<') ||
        c == QLatin1Char('>'))
      return QString();
  return address;
}

QString SmtpGreetingName() {
  static const QRegularExpression hostName(
      QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*"
                     "[A-Za-z0-9])?)*$"));
  const QString name = QSysInfo::machineHostName();
  return hostName.match(name).hasMatch() ? name : QStringLiteral("localhost");
}

TSmtpClient::TSmtpClient() {
  EnsureCurlInitialised();
}

TSmtpClient::~TSmtpClient() {
  Abort();
}

QString TSmtpClient::ErrorText() const {
  std::lock_guard lock(FMutex);
  return FErrorText;
}

void TSmtpClient::SetError(const QString &Text) {
  std::lock_guard lock(FMutex);
  FErrorText = Text;
}

bool TSmtpClient::Start(const TSmtpMessage &Message, std::function<void()> Finished) {
  Join();
  FSent = false;
  FAbort = false;
  SetError(QString());

  TSmtpMessage message = Message;
  message.Sender = CleanMailAddress(Message.Sender);
  message.Receiver = CleanMailAddress(Message.Receiver);
  if (message.Receiver.isEmpty() || message.Sender.isEmpty()) {
    SetError(QStringLiteral("Invalid sender or recipient address"));
    return false;
  }
  if (message.Port < 1 || message.Port > 65535) {
    SetError(QStringLiteral("Invalid port %1").arg(message.Port));
    return false;
  }
  if (message.Host.trimmed().isEmpty()) {
    SetError(QStringLiteral("No SMTP server"));
    return false;
  }
  // libcurl has no CRAM-SHA1; the mail is refused as a server would refuse
  // the login, before any credential leaves the machine.
  if (message.AuthType == smtpAuthCramSha1) {
    SetError(QStringLiteral("Authentication method CRAM-SHA1 is not supported"));
    return false;
  }
  int expected = 0;
  if (!RunningMails.compare_exchange_strong(expected, 1)) {
    SetError(QStringLiteral("Another e-mail is being sent"));
    return false;
  }
  FThread = std::thread([this, message, Finished = std::move(Finished)] {
    Run(message);
    RunningMails = 0;
    if (Finished)
      Finished();
  });
  return true;
}

void TSmtpClient::Abort() {
  FAbort = true;
  {
    std::lock_guard lock(FMutex);
    if (FMulti != nullptr)
      curl_multi_wakeup(static_cast<CURLM *>(FMulti));
  }
  Join();
}

void TSmtpClient::Join() {
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
    FThread.join();
}

void TSmtpClient::Run(const TSmtpMessage &Message) {
  TCurlTransfer t;
  t.Easy = curl_easy_init();
  t.Multi = curl_multi_init();
  t.Url = curl_url();
  if (t.Easy == nullptr || t.Multi == nullptr || t.Url == nullptr) {
    SetError(QStringLiteral("libcurl could not be set up"));
    return;
  }
  CURL *curl = t.Easy;

  // The URL's path is the name the client greets with.
  QString host = Message.Host.trimmed();
  if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
    host = QLatin1Char('[') + host + QLatin1Char(']');
  const bool implicitTls = Message.SSLType == smtpTlsImplicit;
  if (curl_url_set(t.Url, CURLUPART_SCHEME, implicitTls ? "smtps" : "smtp", 0) != CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_HOST, host.toUtf8().constData(), 0) != CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_PORT, QByteArray::number(Message.Port).constData(), 0) !=
          CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_PATH, ("/" + SmtpGreetingName()).toUtf8().constData(),
                   CURLU_URLENCODE) != CURLUE_OK) {
    SetError(QStringLiteral("Invalid SMTP server name"));
    return;
  }
  curl_easy_setopt(curl, CURLOPT_CURLU, t.Url);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(FTimeLimitMs));
  ApplyCurlPeerVerification(curl);
  if (Message.SSLType == smtpTlsExplicit)
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (IsLoopbackHostName(host))
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

  const QByteArray username = Message.Username.toUtf8();
  const QByteArray password = Message.Password.toUtf8();
  if (const char *options = LoginOptions(Message.AuthType)) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, username.constData());
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, options);
    if (Message.AuthType == smtpAuthXOAuth2 || Message.AuthType == smtpAuthOAuthBearer)
      curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, password.constData());
    else
      curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
  }

  const QByteArray from = "<" + Message.Sender.toUtf8() + ">";
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
  t.Recipients = curl_slist_append(nullptr, ("<" + Message.Receiver.toUtf8() + ">").constData());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, t.Recipients);

  const QByteArray headers[] = {
      Header("Date", RfcDate(Clock::NowDateTime())),
      Header("From", FormatMailbox(Message.FromName, Message.Sender)),
      Header("To", "<" + Message.Receiver.toUtf8() + ">"),
      Header("Subject", EncodeMailHeaderText(Message.Subject)),
      Header("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
                               SmtpGreetingName().toUtf8() + ">"),
  };
  for (const QByteArray &header : headers)
    t.Headers = curl_slist_append(t.Headers, header.constData());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, t.Headers);

  t.Mime = curl_mime_init(curl);
  curl_mimepart *body = curl_mime_addpart(t.Mime);
  const QByteArray html = Message.HtmlBody.toUtf8();
  curl_mime_data(body, html.constData(), size_t(html.size()));
  curl_mime_type(body, "text/html; charset=utf-8");
  curl_mime_encoder(body, "quoted-printable");
  for (const QString &file : Message.Attachments) {
    curl_mimepart *part = curl_mime_addpart(t.Mime);
    if (curl_mime_filedata(part, file.toLocal8Bit().constData()) != CURLE_OK) {
      SetError(QStringLiteral("An attachment could not be read"));
      return;
    }
    const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    curl_mime_filename(part, EncodeMailHeaderText(name).replace("\r\n ", " ").constData());
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, t.Mime);

  if (curl_multi_add_handle(t.Multi, curl) != CURLM_OK) {
    SetError(QStringLiteral("libcurl could not be set up"));
    return;
  }
  t.Added = true;
  {
    std::lock_guard lock(FMutex);
    FMulti = t.Multi;
  }
  int running = 1;
  while (running > 0 && !FAbort) {
    if (curl_multi_perform(t.Multi, &running) != CURLM_OK || running == 0 || FAbort)
      break;
    curl_multi_poll(t.Multi, nullptr, 0, 1000, nullptr);
  }
  {
    std::lock_guard lock(FMutex);
    FMulti = nullptr;
  }
  if (FAbort) {
    SetError(QStringLiteral("The transfer was stopped"));
    return;
  }
  CURLcode result = CURLE_FAILED_INIT;
  int left = 0;
  while (CURLMsg *msg = curl_multi_info_read(t.Multi, &left))
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl)
      result = msg->data.result;
  if (result == CURLE_OK) {
    FSent = true;
    return;
  }
  const QString detail = QString::fromUtf8(errorBuffer).trimmed();
  SetError(detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(result)) : detail);
}
