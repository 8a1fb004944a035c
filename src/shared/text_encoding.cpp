// Encoding detection follows a fixed order of byte-order marks and then a
// whole-content UTF-8 check, because stored files written by older versions
// in the legacy code page must still open with their accented letters.
#include "shared/text_encoding.h"

#include "shared/files_utils.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>

namespace {

// Windows-1252 bytes 80..9F; the undefined five keep their own number.
constexpr char16_t kAnsiHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QHash<char16_t, char> &AnsiReverse() {
  static const QHash<char16_t, char> table = [] {
    QHash<char16_t, char> t;
    for (int i = 0; i < 32; ++i)
      t.insert(kAnsiHigh[i], static_cast<char>(0x80 + i));
    return t;
  }();
  return table;
}

// -1 when the character has no byte in the code page.
int AnsiByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return c;
  const auto it = AnsiReverse().constFind(c);
  return it == AnsiReverse().constEnd() ? -1 : static_cast<unsigned char>(it.value());
}

bool IsValidUtf8(const QByteArray &bytes) {
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    // Runs of plain ASCII, the most of any stored file, eight bytes at a time.
    for (std::uint64_t word = 0; i + 8 <= n; i += 8) {
      std::memcpy(&word, p + i, sizeof word);
      if (word & 0x8080808080808080ULL)
        break;
    }
    if (i >= n)
      break;
    const unsigned char b = p[i++];
    int follow;
    if (b < 0x80)
      continue;
    if (b >= 0xC2 && b <= 0xDF)
      follow = 1;
    else if (b >= 0xE0 && b <= 0xEF)
      follow = 2;
    else if (b >= 0xF0 && b <= 0xF4)
      follow = 3;
    else
      return false;
    // A sequence cut off by the end of the content passes.
    for (int k = 0; k < follow && i < n; ++k, ++i)
      if (p[i] < 0x80 || p[i] > 0xBF)
        return false;
  }
  return true;
}

int Base64Value(char16_t c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

// RFC 2152: "+" opens a run of modified Base64 holding UTF-16 units, "-"
// or any character outside that alphabet closes it, "+-" is a plus sign.
QString DecodeUtf7(const QByteArray &bytes) {
  QString out;
  qsizetype i = 0;
  const qsizetype n = bytes.size();
  while (i < n) {
    const char c = bytes[i];
    if (c != '+') {
      out += QChar(static_cast<unsigned char>(c));
      ++i;
      continue;
    }
    ++i;
    if (i < n && bytes[i] == '-') {
      out += QChar('+');
      ++i;
      continue;
    }
    quint32 bits = 0;
    int count = 0;
    while (i < n) {
      const int v = Base64Value(static_cast<unsigned char>(bytes[i]));
      if (v < 0)
        break;
      bits = (bits << 6) | static_cast<quint32>(v);
      count += 6;
      if (count >= 16) {
        count -= 16;
        out += QChar(static_cast<char16_t>((bits >> count) & 0xFFFF));
      }
      ++i;
    }
    if (i < n && bytes[i] == '-')
      ++i;
  }
  return out;
}

} // namespace

TEncoding DetectBytesEncoding(const QByteArray &Bytes, TEncoding Default) {
  if (Bytes.isEmpty())
    return Default;
  unsigned char p[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 5 && i < Bytes.size(); ++i)
    p[i] = static_cast<unsigned char>(Bytes[i]);
  if (p[0] == 0x2B && p[1] == 0x2F && p[2] == 0x76)
    return TEncoding::UTF7;
  if (p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
    return TEncoding::UTF8;
  if (p[0] == 0xFE && p[1] == 0xFF)
    return TEncoding::UTF16BE;
  if (p[0] == 0xFF && p[1] == 0xFE)
    return TEncoding::UTF16LE;
  if (p[0] == 0x00 && p[1] == 0x00 && p[2] == 0xFE && p[3] == 0xFF)
    return TEncoding::UTF16LE;
  return IsValidUtf8(Bytes) ? TEncoding::UTF8 : TEncoding::ANSI;
}

TEncoding DetectFileEncoding(const QString &FileName, TEncoding Default, qint64 MaxBytes) {
  QFile file(FileName);
  // One read of the head: no buffer of the device's own (the logs are
  // scanned at every entry they get).
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return Default;
  const QByteArray bytes = MaxBytes > 0 ? file.read(MaxBytes) : file.readAll();
  if (file.error() != QFileDevice::NoError)
    return TEncoding::ANSI;
  return DetectBytesEncoding(bytes, Default);
}

QByteArray EncodingPreamble(TEncoding Encoding) {
  switch (Encoding) {
  case TEncoding::UTF8:
  case TEncoding::UTF7:
    return QByteArray("\xEF\xBB\xBF", 3);
  case TEncoding::UTF16LE:
    return QByteArray("\xFF\xFE", 2);
  case TEncoding::UTF16BE:
    return QByteArray("\xFE\xFF", 2);
  case TEncoding::ANSI:
    break;
  }
  return {};
}

QString DecodeText(const QByteArray &Bytes, TEncoding Encoding) {
  switch (Encoding) {
  case TEncoding::ANSI:
    return AnsiToString(Bytes);
  case TEncoding::UTF7: {
    QString text = DecodeUtf7(Bytes);
    if (text.startsWith(QChar(0xFEFF)))
      text.remove(0, 1);
    return text;
  }
  case TEncoding::UTF8: {
    const bool bom = Bytes.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(Bytes.constData() + (bom ? 3 : 0), Bytes.size() - (bom ? 3 : 0));
  }
  case TEncoding::UTF16LE:
  case TEncoding::UTF16BE: {
    const bool le = Encoding == TEncoding::UTF16LE;
    qsizetype start = 0;
    if (Bytes.startsWith(le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2)))
      start = 2;
    QString text;
    text.reserve((Bytes.size() - start) / 2);
    const auto *p = reinterpret_cast<const unsigned char *>(Bytes.constData());
    for (qsizetype i = start; i + 1 < Bytes.size(); i += 2)
      text +=
          QChar(static_cast<char16_t>(le ? (p[i] | (p[i + 1] << 8)) : ((p[i] << 8) | p[i + 1])));
    return text;
  }
  }
  return {};
}

QString DecodeTextOrAnsi(const QByteArray &Bytes, TEncoding &Encoding) {
  if (Encoding != TEncoding::UTF8)
    return DecodeText(Bytes, Encoding);
  const bool bom = Bytes.startsWith("\xEF\xBB\xBF");
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(Bytes).sliced(bom ? 3 : 0));
  if (!decoder.hasError())
    return text;
  // The byte-order mark is no text: kept, it would hide the first line (the
  // first section of a data file) behind three stray letters.
  Encoding = TEncoding::ANSI;
  return AnsiToString(bom ? Bytes.sliced(3) : Bytes);
}

QByteArray EncodeText(const QString &Text, TEncoding Encoding) {
  switch (Encoding) {
  case TEncoding::ANSI:
    return StringToAnsi(Text);
  case TEncoding::UTF7:
  case TEncoding::UTF8:
    return Text.toUtf8();
  case TEncoding::UTF16LE:
  case TEncoding::UTF16BE: {
    const bool le = Encoding == TEncoding::UTF16LE;
    QByteArray out;
    out.reserve(Text.size() * 2);
    for (const QChar c : Text) {
      const char16_t u = c.unicode();
      const char lo = static_cast<char>(u & 0xFF);
      const char hi = static_cast<char>(u >> 8);
      out += le ? lo : hi;
      out += le ? hi : lo;
    }
    return out;
  }
  }
  return {};
}

QByteArray StringToAnsi(const QString &Text) {
  QByteArray out;
  out.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    // A character outside the basic plane is one character: one "?".
    if (c.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
      ++i;
    const int b = AnsiByteOf(c.unicode());
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

QString AnsiToString(const QByteArray &Bytes) {
  QString out(Bytes.size(), Qt::Uninitialized);
  QChar *d = out.data();
  for (qsizetype i = 0; i < Bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(Bytes[i]);
    d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kAnsiHigh[b - 0x80]) : QChar(b);
  }
  return out;
}

bool IsAnsiRepresentable(const QString &Text) {
  for (const QChar c : Text)
    if (AnsiByteOf(c.unicode()) < 0)
      return false;
  return true;
}
