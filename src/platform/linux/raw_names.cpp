// Lossless decoding of raw names; ASCII, the common case, takes a fast path.
#include "platform/raw_names.h"

namespace {

bool IsAscii(QByteArrayView Bytes) {
  for (char c : Bytes)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

// Length of the valid UTF-8 sequence at Data[0] (strict: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when it is invalid; Code is
// the character it encodes.
int ValidSequenceLength(const unsigned char *Data, qsizetype Left, char32_t &Code) {
  const unsigned char b0 = Data[0];
  int length = 0;
  char32_t min = 0;
  char32_t code = 0;
  if (b0 < 0x80) {
    Code = b0;
    return 1;
  }
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    min = 0x80;
    code = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    min = 0x800;
    code = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    min = 0x10000;
    code = b0 & 0x07;
  } else {
    return 0;
  }
  if (Left < length)
    return 0;
  for (int i = 1; i < length; ++i) {
    if ((Data[i] & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (Data[i] & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  Code = code;
  return length;
}

} // namespace

QString RawNameToString(QByteArrayView Bytes) {
  if (IsAscii(Bytes))
    return QString::fromLatin1(Bytes.data(), Bytes.size());
  QString result;
  result.reserve(Bytes.size());
  const auto *data = reinterpret_cast<const unsigned char *>(Bytes.data());
  const qsizetype size = Bytes.size();
  qsizetype i = 0;
  while (i < size) {
    char32_t code = 0;
    const int length = ValidSequenceLength(data + i, size - i, code);
    if (length == 0) {
      result.append(QChar(static_cast<char16_t>(0xDC00 + data[i])));
      ++i;
      continue;
    }
    // Decoded here, character by character: Qt's UTF-8 decoder drops a
    // byte-order mark at the start of its input, and a name may well begin
    // with U+FEFF.
    if (code < 0x10000) {
      result.append(QChar(static_cast<char16_t>(code)));
    } else {
      result.append(QChar(QChar::highSurrogate(code)));
      result.append(QChar(QChar::lowSurrogate(code)));
    }
    i += length;
  }
  return result;
}

bool IsValidUtf8Name(QByteArrayView Bytes) {
  if (IsAscii(Bytes))
    return true;
  const auto *data = reinterpret_cast<const unsigned char *>(Bytes.data());
  char32_t code = 0;
  for (qsizetype i = 0; i < Bytes.size();) {
    const int length = ValidSequenceLength(data + i, Bytes.size() - i, code);
    if (length == 0)
      return false;
    i += length;
  }
  return true;
}

QByteArray StringToRawName(const QString &Name) {
  QByteArray result;
  result.reserve(Name.size());
  const qsizetype size = Name.size();
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = Name.at(i).unicode();
    const bool escaped =
        c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !QChar::isHighSurrogate(Name.at(i - 1).unicode()));
    if (!escaped)
      continue;
    result.append(QStringView(Name).mid(runStart, i - runStart).toUtf8());
    result.append(static_cast<char>(c - 0xDC00));
    runStart = i + 1;
  }
  result.append(QStringView(Name).mid(runStart).toUtf8());
  return result;
}
