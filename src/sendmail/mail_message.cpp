// The message is a list of parts, fixed text and files, turned into bytes
// only as they are read: a transfer that is stopped has read no more of an
// attachment than it sent.
#include "sendmail/mail_message.h"

#include "language/sendmail_strings.h"
#include "platform/raw_names.h"
#include "shared/clock.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 57 bytes make one Base64 line of 76 characters.
constexpr qint64 kBase64LineBytes = 57;
constexpr qint64 kBase64ChunkBytes = kBase64LineBytes * 96;
constexpr int kQuotedLineLength = 76;

QByteArray RfcDate(const QDateTime &When) {
  const int offset = When.offsetFromUtc() / 60;
  const QLocale c = QLocale::c();
  return c.toString(When, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() +
         (offset < 0 ? "-" : "+") +
         QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') +
         QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0');
}

QByteArray HeaderLine(const char *Name, const QByteArray &Value) {
  return QByteArray(Name) + ": " + Value + "\r\n";
}

QByteArray Boundary() {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray boundary("------------");
  for (int i = 0; i < 24; ++i)
    boundary += alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))];
  return boundary;
}

// A file name as a quoted parameter value: encoded words for anything but
// plain ASCII, on one line.
QByteArray QuotedFileName(const QString &Path) {
  QByteArray name =
      EncodeMailHeaderText(Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1)).replace("\r\n ", " ");
  name.replace('\\', "\\\\");
  name.replace('"', "\\\"");
  return '"' + name + '"';
}

// The attachment opened for reading, checked on the descriptor that is
// read: a link is not followed, a FIFO does not hold the open, and a file
// with a second name is refused. Null when it may not be read.
std::unique_ptr<QFile> OpenAttachment(const QString &Path) {
  const int fd =
      ::open(StringToRawName(Path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  struct stat details {};
  if (::fstat(fd, &details) != 0 || !IsMailableFile(details)) {
    ::close(fd);
    return nullptr;
  }
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return file;
}

QByteArray Base64Lines(const QByteArray &Bytes) {
  const QByteArray encoded = Bytes.toBase64();
  QByteArray lines;
  for (qsizetype from = 0; from < encoded.size(); from += 76)
    lines += encoded.mid(from, 76) + "\r\n";
  return lines;
}

} // namespace

bool IsMailableFile(const struct stat &Details) {
  return S_ISREG(Details.st_mode) && Details.st_nlink == 1;
}

QByteArray QuotedPrintable(const QByteArray &Text) {
  static const char hex[] = "0123456789ABCDEF";
  QByteArray out;
  int column = 0;
  const auto put = [&](const QByteArray &Token) {
    // A soft break keeps each line within the limit, "=" included.
    if (column + Token.size() > kQuotedLineLength - 1) {
      out += "=\r\n";
      column = 0;
    }
    out += Token;
    column += int(Token.size());
  };
  const auto escaped = [](uchar Byte) { return QByteArray("=") + hex[Byte >> 4] + hex[Byte & 15]; };
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const auto byte = uchar(Text.at(i));
    if (byte == '\r' && i + 1 < Text.size() && Text.at(i + 1) == '\n')
      continue;
    if (byte == '\n') {
      out += "\r\n";
      column = 0;
      continue;
    }
    const bool lineEnds = i + 1 == Text.size() || Text.at(i + 1) == '\n' ||
                          (Text.at(i + 1) == '\r' && i + 2 < Text.size() && Text.at(i + 2) == '\n');
    const bool blank = byte == ' ' || byte == '\t';
    const bool plain = (byte > 32 && byte < 127 && byte != '=') || (blank && !lineEnds);
    // A dot may start a line only in the escaped form: the transfer then
    // never has to double it.
    if (plain && !(byte == '.' && (column == 0 || column + 1 > kQuotedLineLength - 1)))
      put(QByteArray(1, char(byte)));
    else
      put(escaped(byte));
  }
  return out;
}

bool TMailMessageSource::Open(const TSmtpMessage &Message) {
  FParts.clear();
  FNext = 0;
  FPending.clear();
  FPendingFrom = 0;
  FFailed = false;
  FErrorText.clear();

  const QByteArray boundary = Boundary();
  QByteArray head;
  head += HeaderLine("Date", RfcDate(Clock::NowDateTime()));
  head += HeaderLine("From", FormatMailbox(Message.FromName, Message.Sender));
  head += HeaderLine("To", "<" + Message.Receiver.toUtf8() + ">");
  head += HeaderLine("Subject", EncodeMailHeaderText(Message.Subject));
  head += HeaderLine("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) +
                                       "@" + SmtpGreetingName().toUtf8() + ">");
  head += HeaderLine("MIME-Version", "1.0");
  head += HeaderLine("Content-Type", "multipart/mixed; boundary=\"" + boundary + "\"");
  head += "\r\n--" + boundary + "\r\n";
  head += HeaderLine("Content-Type", "text/html; charset=utf-8");
  head += HeaderLine("Content-Transfer-Encoding", "quoted-printable");
  head += "\r\n" + QuotedPrintable(Message.HtmlBody.toUtf8()) + "\r\n";
  FParts.push_back({head, nullptr});

  for (const QString &path : Message.Attachments) {
    std::unique_ptr<QFile> file = OpenAttachment(path);
    if (!file) {
      FErrorText = MailSenderGeneralStrings()->AttachmentUnreadable;
      FParts.clear();
      return false;
    }
    QByteArray part = "--" + boundary + "\r\n";
    part += HeaderLine("Content-Type", "application/octet-stream");
    part += HeaderLine("Content-Disposition", "attachment; filename=" + QuotedFileName(path));
    part += HeaderLine("Content-Transfer-Encoding", "base64");
    part += "\r\n";
    FParts.push_back({part, nullptr});
    FParts.push_back({QByteArray(), std::move(file)});
  }
  FParts.push_back({"--" + boundary + "--\r\n", nullptr});
  return true;
}

bool TMailMessageSource::Produce() {
  while (FNext < FParts.size()) {
    TPart &part = FParts[FNext];
    if (!part.File) {
      FPending = part.Text;
      FPendingFrom = 0;
      ++FNext;
      return true;
    }
    const QByteArray chunk = part.File->read(kBase64ChunkBytes);
    if (chunk.isEmpty() && part.File->error() != QFileDevice::NoError) {
      FFailed = true;
      FErrorText = MailSenderGeneralStrings()->AttachmentUnreadable;
      return false;
    }
    if (chunk.isEmpty()) {
      part.File.reset();
      ++FNext;
      continue;
    }
    FPending = Base64Lines(chunk);
    FPendingFrom = 0;
    return true;
  }
  return false;
}

qint64 TMailMessageSource::Read(char *Data, qint64 Size) {
  qint64 copied = 0;
  while (copied < Size) {
    if (FPendingFrom >= FPending.size()) {
      if (!Produce())
        break;
      continue;
    }
    const qint64 count = std::min<qint64>(Size - copied, FPending.size() - FPendingFrom);
    std::memcpy(Data + copied, FPending.constData() + FPendingFrom, size_t(count));
    FPendingFrom += count;
    copied += count;
  }
  return FFailed && copied == 0 ? -1 : copied;
}
