// Appends go straight to the end of the file (O_APPEND): a log entry is small
// and its file is never rewritten. Whole-file writes use the atomic save.
#include "shared/files_utils.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "shared/file_errors.h"
#include "shared/text_encoding.h"

#include <QFile>
#include <QHash>

#include <mutex>
#include <sys/stat.h>

namespace {

// The head of the file tells its encoding; an append never reads the whole
// file.
constexpr qint64 kEncodingScanBytes = 4 * 1024;

// The encoding found in a file whose head was whole, with the size the file
// had after this process's last append to it. While the size is that one,
// only appends happened since and the head, hence the encoding, is the same:
// a log that gets an entry at a time is not read again for each.
struct TKnownEncoding {
  qint64 Size = -1;
  TEncoding Encoding = TEncoding::UTF8;
};
std::mutex gKnownMutex;
QHash<QString, TKnownEncoding> gKnownEncodings;
constexpr int kKnownEncodingsKept = 64;

TEncoding AppendEncoding(const QString &FileName, qint64 &Size, bool &Exists) {
  // One look at the file for both answers: a log gets many entries in a row.
  struct stat st {};
  Exists = ::stat(QFile::encodeName(FileName).constData(), &st) == 0;
  Size = Exists ? static_cast<qint64>(st.st_size) : 0;
  {
    const std::lock_guard<std::mutex> lock(gKnownMutex);
    const auto it = gKnownEncodings.constFind(FileName);
    if (it != gKnownEncodings.constEnd() && it->Size == Size)
      return it->Encoding;
  }
  return DetectFileEncoding(FileName, TEncoding::UTF8, kEncodingScanBytes);
}

void RememberEncoding(const QString &FileName, qint64 SizeBefore, qint64 Written,
                      TEncoding Encoding) {
  const std::lock_guard<std::mutex> lock(gKnownMutex);
  if (SizeBefore < kEncodingScanBytes) {
    gKnownEncodings.remove(FileName);
    return;
  }
  if (gKnownEncodings.size() >= kKnownEncodingsKept && !gKnownEncodings.contains(FileName))
    gKnownEncodings.clear();
  gKnownEncodings.insert(FileName, {SizeBefore + Written, Encoding});
}

} // namespace

QString TFilesUtils::ToCrLf(const QString &Text) {
  // A log entry is mostly one line without a break of its own.
  if (!Text.contains(QLatin1Char('\r')) && !Text.contains(QLatin1Char('\n')))
    return Text;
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

bool TFilesUtils::AppendTextToFile(const QString &FileName, const QString &Text,
                                   bool BreakIfExists) {
  // Logs grow for months and get an entry at a time.
  qint64 size = 0;
  bool exists = false;
  const TEncoding found = AppendEncoding(FileName, size, exists);
  TEncoding encoding = found == TEncoding::UTF7 ? TEncoding::UTF8 : found;
  const QString text =
      exists && BreakIfExists ? QStringLiteral("\r\n") + ToCrLf(Text) : ToCrLf(Text);
  // An ANSI file that cannot hold the text stays as it is rather than gain
  // question marks; the entry is written in UTF-8.
  if (encoding == TEncoding::ANSI && !IsAnsiRepresentable(text))
    encoding = TEncoding::UTF8;
  const QByteArray bytes = EncodeText(text, encoding);
  if (!platform::AppendToFile(FileName, bytes))
    return false;
  RememberEncoding(FileName, size, bytes.size(), found);
  return true;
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
