// The bytes of one mail as they go over the wire after DATA: the header
// lines and a multipart/mixed body with the HTML text (quoted-printable,
// UTF-8) and each attachment (Base64, by its file name). Every line is 7-bit
// ASCII, at most 78 characters and ended by CR LF, and none starts with a
// dot, so the transport needs no escaping of its own. Attachments are read
// piece by piece as the transfer asks for them, never whole into memory.
// An attachment is opened without following a link, and the descriptor read
// must show a regular file with one name: a second name (a hard link) could
// be any file of the user's, "profiles.dat" among them.
#pragma once

#include "sendmail/smtp_client.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

struct stat;

// Whether a file's details allow it to be mailed: a regular file with one
// name.
bool IsMailableFile(const struct stat &Details);

class TMailMessageSource {
public:
  // Builds the message's headers and opens every attachment; false with
  // ErrorText when an attachment cannot be opened.
  bool Open(const TSmtpMessage &Message);
  QString ErrorText() const { return FErrorText; }

  // Copies up to Size bytes of the message into Data: the number of bytes
  // (0 at the end), -1 when an attachment could not be read.
  qint64 Read(char *Data, qint64 Size);

private:
  // One piece of the message in order: fixed text, or a file to encode.
  struct TPart {
    QByteArray Text;
    std::unique_ptr<QFile> File;
  };
  // Fills FPending with the next piece; false at the end or on an error.
  bool Produce();

  std::vector<TPart> FParts;
  size_t FNext = 0;
  QByteArray FPending;
  qsizetype FPendingFrom = 0;
  bool FFailed = false;
  QString FErrorText;
};

// The HTML text as quoted-printable: its lines kept (ended by CR LF), lines
// longer than 76 characters broken softly, "=", other bytes outside
// printable ASCII, blanks at a line's end and a dot at a line's start
// written as "=XX".
QByteArray QuotedPrintable(const QByteArray &Text);
