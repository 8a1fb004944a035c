// Each character of the text's Base64 form becomes two key characters chosen
// by a key that rotates after every character; random filler characters from
// outside the key are mixed in and dropped again on the way back.
#include "shared/scrambler.h"

#include "shared/logs.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <mutex>

#ifndef KOVRA_SCRAMBLER_DEFAULT_KEY
// A value set by the build must itself pass IsValidScramblerKey: it is used unchecked, and with an
// invalid one FromPlain would yield an empty stored text.
#define KOVRA_SCRAMBLER_DEFAULT_KEY "qT7mZ4cXwN2bVh9L"
#endif

namespace {

// Serves only as a set: keys are checked against it and filler is drawn from it. The order of the
// key, not of this text, carries the code.
const QString &Alphabet() {
  static const QString alphabet =
      QStringLiteral("kR3vYq8NcL0xWb5JtF1zGm7sHd2uPa9eKo4iVh6gCy+/BnSlQwDjXrTfMZEUAIOp");
  return alphabet;
}

// Guards gKey, which is empty while the built-in key applies.
std::mutex gKeyMutex;
QString gKey;

bool IsBlank(const QString &text) {
  for (const QChar c : text)
    if (c.unicode() > 0x20)
      return false;
  return true;
}

// A number from 0 to n - 1, and 0 for n of 0 or less, so equal filler limits are allowed.
int Random(int n) {
  return n <= 0 ? 0 : static_cast<int>(QRandomGenerator::global()->bounded(n));
}

// The last character moves to the front: "abcd" becomes "dabc". Both directions must rotate once
// per key character, or they lose step.
void RotateRight(QString &r) {
  if (r.size() > 1)
    r = r.right(1) + r.left(r.size() - 1);
}

// Appends Count characters drawn without repetition from a copy of Pool.
// More than the pool holds is not possible without repetition: the draw
// stops when the pool is empty.
void AppendFiller(QString &out, const QString &pool, int count) {
  QString left = pool;
  for (int i = 0; i < count && !left.isEmpty(); ++i) {
    const int at = Random(static_cast<int>(left.size()));
    out += left[at];
    left.remove(at, 1);
  }
}

// Breaks the Base64 text into lines of 76 with no break after the last: 100 bytes give 136
// characters, stored as 76, CR LF and 60.
QString Base64Lines(const QString &plain) {
  const QByteArray b64 = plain.toUtf8().toBase64();
  QString out;
  out.reserve(b64.size() + b64.size() / 38);
  for (qsizetype i = 0; i < b64.size(); i += 76) {
    if (i > 0)
      out += QLatin1String("\r\n");
    out += QLatin1String(b64.mid(i, 76));
  }
  return out;
}

} // namespace

bool IsValidScramblerKey(const QString &Key) {
  // A repeated character would make indexOf ambiguous when unscrambling.
  for (qsizetype i = 0; i < Key.size(); ++i) {
    if (!Alphabet().contains(Key[i]) || Key.indexOf(Key[i], i + 1) >= 0)
      return false;
  }
  return Key.size() >= 16;
}

QString ScrambleText(const QString &Plain, const QString &Key, int MinFiller, int MaxFiller) {
  if (IsBlank(Plain) || Key.size() < 16)
    return {};
  const QString base64 = Base64Lines(Plain);
  if (MaxFiller < MinFiller)
    std::swap(MinFiller, MaxFiller);
  MinFiller = std::max(MinFiller, 0);
  MaxFiller = std::min(MaxFiller, 100);
  if (!IsValidScramblerKey(Key))
    return {};

  // Filler must share no character with the key, since membership in the key is all that tells
  // code from filler later.
  QString filler;
  for (const QChar c : Alphabet())
    if (!Key.contains(c))
      filler += c;

  QString codes;
  codes.reserve(base64.size() * 2);
  QString r = Key;
  for (const QChar c : base64) {
    const int code = c.unicode();
    // Low half first, then the high half from the key rotated once. "Q" is 81, so the indexes are
    // 1 and 5; with a fresh key these are its characters 1 and 4, counted from 0.
    codes += r[code % 16];
    RotateRight(r);
    codes += r[code / 16];
    RotateRight(r);
  }

  QString out;
  out.reserve(codes.size() * (MaxFiller + 1) + MaxFiller + 1);
  // The upper limit is excluded: limits 0 and 5 put 1 to 5 characters in front and 0 to 4 behind
  // each code character.
  AppendFiller(out, filler, Random(MaxFiller - MinFiller) + MinFiller + 1);
  for (const QChar c : codes) {
    out += c;
    AppendFiller(out, filler, Random(MaxFiller - MinFiller) + MinFiller);
  }
  return out;
}

QString UnscrambleText(const QString &Scrambled, const QString &Key) {
  const QString failure(kScrambleFailureMark);
  if (IsBlank(Scrambled) || Key.size() < 16)
    return {};
  if (!IsValidScramblerKey(Key))
    return failure;

  // Dropping everything outside the key removes the filler, and also any stray character such as a
  // line break.
  QString kept;
  kept.reserve(Scrambled.size());
  for (const QChar c : Scrambled)
    if (Key.contains(c))
      kept += c;
  // Each character was written as a pair, so an odd count means a damaged text or another key.
  if (kept.size() % 2 != 0)
    return failure;

  QString decoded;
  decoded.reserve(kept.size() / 2);
  QString r = Key;
  for (qsizetype i = 0; i < kept.size(); i += 2) {
    const qsizetype low = r.indexOf(kept[i]);
    RotateRight(r);
    const qsizetype high = r.indexOf(kept[i + 1]);
    RotateRight(r);
    if (low < 0 || high < 0)
      return failure;
    // Reverses the split: indexes 1 and 5 give 1 + 16 * 5 = 81, "Q".
    decoded += QChar(static_cast<char16_t>(low + 16 * high));
  }

  // Text that is no Base64 (line breaks aside) comes back undecoded.
  QByteArray base64;
  base64.reserve(decoded.size());
  for (const QChar c : decoded) {
    // The line breaks must go, because the strict decoding below rejects any character outside
    // Base64.
    if (c == '\r' || c == '\n')
      continue;
    if (c.unicode() > 0x7F)
      return decoded;
    base64 += static_cast<char>(c.unicode());
  }
  const auto result =
      QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
  if (!result)
    return decoded;
  return QString::fromUtf8(*result);
}

// A blank text yields an empty string here, not "no value"; only the failure mark is turned into
// the latter.
std::optional<QString> TryUnscrambleText(const QString &Scrambled, const QString &Key) {
  QString plain = UnscrambleText(Scrambled, Key);
  if (plain == QString(kScrambleFailureMark))
    return std::nullopt;
  return plain;
}

TScrambledPassword TScrambledPassword::FromStored(const QString &Scrambled) {
  TScrambledPassword password;
  password.FStored = Scrambled;
  return password;
}

TScrambledPassword TScrambledPassword::FromPlain(const QString &Plain) {
  return FromStored(Plain.isEmpty() ? QString() : ScrambleText(Plain, ScramblerKey(), 0, 5));
}

std::optional<QString> UnscramblePassword(const TScrambledPassword &Password) {
  // Answered before unscrambling, so "no password" stays distinct from "not readable".
  if (Password.IsEmpty())
    return QString();
  return TryUnscrambleText(Password.Stored(), ScramblerKey());
}

QString DefaultScramblerKey() {
  return QStringLiteral(KOVRA_SCRAMBLER_DEFAULT_KEY);
}

QString ScramblerKey() {
  // Returns a copy made under the lock. The mutex is not recursive, so code holding it must not
  // call this.
  std::lock_guard<std::mutex> lock(gKeyMutex);
  return gKey.isEmpty() ? DefaultScramblerKey() : gKey;
}

bool SetScramblerKey(const QString &Key) {
  // The empty key is let through first because IsValidScramblerKey refuses it, while here it
  // selects the default. The log is written before the lock is taken.
  if (!Key.isEmpty() && !IsValidScramblerKey(Key)) {
    // The key itself is a secret and stays out of the log.
    TLogsExceptions::WriteExceptionLog(QStringLiteral(
        "The scrambler key of the settings is not valid; the built-in key is used."));
    std::lock_guard<std::mutex> lock(gKeyMutex);
    gKey.clear();
    return false;
  }
  std::lock_guard<std::mutex> lock(gKeyMutex);
  gKey = Key;
  return true;
}
