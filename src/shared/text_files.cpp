// Appends go straight to the end of the file (O_APPEND): a log entry is small
// and its file is never rewritten. Whole-file writes use the atomic save.
#include "shared/files_utils.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "shared/file_errors.h"
#include "shared/text_encoding.h"

#include <QFile>

QString TFilesUtils::ToCrLf(const QString &Text) {
  QString out;
  out.reserve(Text.size() + Text.size() / 32);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == '\r') {
      out += QLatin1String("\r\n");
      if (i + 1 < Text.size() && Text[i + 1] == '\n')
        ++i;
    } else if (c == '\n') {
      out += QLatin1String("\r\n");
    } else {
      out += c;
    }
  }
  return out;
}

bool TFilesUtils::AppendTextToFile(const QString &FileName, const QString &Text) {
  // Logs grow for months and get an entry at a time: the head of the file
  // tells its encoding, so an append never reads the whole file.
  constexpr qint64 kEncodingScanBytes = 4 * 1024;
  TEncoding encoding = DetectFileEncoding(FileName, TEncoding::UTF8, kEncodingScanBytes);
  if (encoding == TEncoding::UTF7)
    encoding = TEncoding::UTF8;
  const QString text = ToCrLf(Text);
  // An ANSI file that cannot hold the text stays as it is rather than gain
  // question marks; the entry is written in UTF-8.
  if (encoding == TEncoding::ANSI && !IsAnsiRepresentable(text))
    encoding = TEncoding::UTF8;
  const QByteArray bytes = EncodeText(text, encoding);
  return platform::AppendToFile(FileName, bytes);
}

bool TFilesUtils::WriteTextToFile(const QString &FileName, const QString &Text, bool Ansi) {
  const QString text = ToCrLf(Text);
  TEncoding encoding = Ansi ? TEncoding::ANSI : DetectFileEncoding(FileName, TEncoding::UTF8);
  if (encoding == TEncoding::UTF7 || (encoding == TEncoding::ANSI && !IsAnsiRepresentable(text)))
    encoding = TEncoding::UTF8;
  return platform::AtomicWriteFile(FileName,
                                   EncodingPreamble(encoding) + EncodeText(text, encoding));
}

QString TFilesUtils::ReadTextFromFile(const QString &FileName) {
  const QByteArray bytes = ReadFileBytesOrRaise(FileName);
  // Bytes that are no clean UTF-8 are read again as ANSI.
  TEncoding encoding = DetectBytesEncoding(bytes, TEncoding::UTF8);
  return DecodeTextOrAnsi(bytes, encoding);
}
