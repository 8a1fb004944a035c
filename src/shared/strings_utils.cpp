// String helpers. Case-insensitive work maps single characters only: mapping
// whole strings can change their length ("ß" -> "SS") and would shift every
// position found in the mapped copy against the original text.
#include "shared/strings_utils.h"

#include <QtMath>

#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "shared/shared_texts.h"

namespace {

// Delphi-style trim: every character up to the blank counts as white space.
QString TrimControl(const QString &S) {
  qsizetype first = 0;
  qsizetype last = S.size();
  while (first < last && S.at(first).unicode() <= 0x20)
    ++first;
  while (last > first && S.at(last - 1).unicode() <= 0x20)
    --last;
  return S.mid(first, last - first);
}

bool IsEmailLocalChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u == '-' || u == '.';
}

bool IsEmailLabelChar(QChar c) {
  return c != QLatin1Char('.') && IsEmailLocalChar(c);
}

} // namespace

QString FastStringReplace(const QString &Source, const QString &OldPattern,
                          const QString &NewPattern, int Flags) {
  if (OldPattern.isEmpty())
    return Source;
  const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  QList<qsizetype> positions;
  qsizetype from = 0;
  while (true) {
    const qsizetype hit = Source.indexOf(OldPattern, from, cs);
    if (hit < 0)
      break;
    positions.append(hit);
    if (!(Flags & rfReplaceAll))
      break;
    from = hit + OldPattern.size();
  }
  if (positions.isEmpty())
    return Source;

  QString result;
  result.reserve(Source.size() + positions.size() * (NewPattern.size() - OldPattern.size()));
  qsizetype copied = 0;
  for (const qsizetype pos : positions) {
    result.append(QStringView(Source).mid(copied, pos - copied));
    result.append(NewPattern);
    copied = pos + OldPattern.size();
  }
  result.append(QStringView(Source).mid(copied));
  return result;
}

QString FormatByteSize(qint64 Bytes, int Decimals, bool ShortUnits,
                       const TFormatSettings &Settings) {
  const TSharedTexts &texts = SharedTexts();
  const auto shortWord = [&](int step) { return texts.ByteUnitsShort.value(step); };
  // The long word is the prefix of the step followed by the short word of
  // step 0 without its first letter: "Mebib" + "yte".
  const auto longWord = [&](int step) {
    return texts.ByteUnitsLongPrefix.value(step) + shortWord(0).mid(1);
  };

  if (Bytes <= 0)
    return QStringLiteral("0 ") + (ShortUnits ? shortWord(0) : longWord(0));

  // The small addition keeps exact powers of 1024 in the higher unit.
  int step = static_cast<int>(std::log2(static_cast<double>(Bytes)) / 10.0 + 1.0 / 1024.0);
  step = qBound(0, step, static_cast<int>(texts.ByteUnitsShort.size()) - 1);
  const double value = static_cast<double>(Bytes) / std::ldexp(1.0, 10 * step);

  // Bytes are whole: "23 Byte", never "23.00 Byte".
  QString number = QString::number(value, 'f', step == 0 ? 0 : qMax(0, Decimals));
  number.replace(QLatin1Char('.'), Settings.DecimalSeparator);
  return number + QLatin1Char(' ') + (ShortUnits ? shortWord(step) : longWord(step));
}

bool IsValidEmailAddress(const QString &Address) {
  // Addresses end up in mail headers: a line break anywhere is refused,
  // not trimmed away.
  if (Address.contains(QLatin1Char('\r')) || Address.contains(QLatin1Char('\n')))
    return false;
  qsizetype first = 0;
  qsizetype last = Address.size();
  const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (first < last && isBlank(Address.at(first)))
    ++first;
  while (last > first && isBlank(Address.at(last - 1)))
    --last;

  // local@label(.label)+ with one pass and no backtracking; runs of dots
  // between the domain's labels are tolerated as before.
  enum { Local, FirstLabelStart, FirstLabel, Dots, Label } state = Local;
  qsizetype localLength = 0;
  for (qsizetype i = first; i < last; ++i) {
    const QChar c = Address.at(i);
    switch (state) {
    case Local:
      if (c == QLatin1Char('@') && localLength > 0)
        state = FirstLabelStart;
      else if (IsEmailLocalChar(c))
        ++localLength;
      else
        return false;
      break;
    case FirstLabelStart:
    case FirstLabel:
      if (IsEmailLabelChar(c))
        state = FirstLabel;
      else if (c == QLatin1Char('.') && state == FirstLabel)
        state = Dots;
      else
        return false;
      break;
    case Dots:
    case Label:
      if (IsEmailLabelChar(c))
        state = Label;
      else if (c == QLatin1Char('.'))
        state = Dots;
      else
        return false;
      break;
    }
  }
  return state == Label;
}

bool SameTextIgnoringCase(QStringView A, QStringView B) {
  // Folding works one UTF-16 unit at a time: equal texts have equal lengths.
  if (A.size() != B.size())
    return false;
  const char16_t *a = A.utf16();
  const char16_t *b = B.utf16();
  const auto lower = [](char16_t C) { return C >= u'A' && C <= u'Z' ? char16_t(C + 32) : C; };
  for (qsizetype i = 0; i < A.size(); ++i) {
    if (a[i] == b[i])
      continue;
    if (a[i] >= 0x80 || b[i] >= 0x80)
      return A.compare(B, Qt::CaseInsensitive) == 0;
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

QString TStringsUtils::NormalizeCommaList(const QString &Source) {
  const QStringList parts = Source.split(QLatin1Char(','), Qt::KeepEmptyParts);
  if (parts.size() < 2)
    return Source;
  QString result;
  for (const QString &part : parts)
    result += QStringLiteral(", ") + part;
  result = TrimControl(result);
  while (result.startsWith(QLatin1Char(',')))
    result = TrimControl(result.mid(1));
  return TrimControl(result);
}

QString TStringsUtils::ShortenPathMiddle(const QString &Path, int MaxLength) {
  const QChar sep = QLatin1Char('/');
  // Index just behind the count-th separator of Text (count >= 1).
  const auto behindSeparator = [&](const QString &Text, qsizetype count) {
    qsizetype pos = -1;
    for (qsizetype i = 0; i < count; ++i) {
      pos = Text.indexOf(sep, pos + 1);
      if (pos < 0)
        return Text.size();
    }
    return pos + 1;
  };

  QString current = Path;
  qsizetype parts = Path.count(sep);
  while (current.size() > MaxLength && parts > 2) {
    const qsizetype keptEnd = behindSeparator(current, parts / 2);
    const QString kept = current.left(keptEnd);
    const QString remainder = current.mid(keptEnd);
    const QString rest = remainder.mid(behindSeparator(remainder, 2));
    current = kept + QStringLiteral("...") + sep + rest;
    --parts;
  }
  return current;
}

QString TStringsUtils::LastErrorText(const QString &Prefix) {
  const int code = platform::LastError();
  if (code == 0)
    return QString();
  platform::SetLastError(0);
  // Our own codes are no system numbers a user could look up: their message
  // stands alone.
  if (code == platform::kErrorSourceChanged)
    return SharedTexts().SourceChangedError + QLatin1Char('.');
  if (code == platform::kErrorReadOnlyTarget)
    return SharedTexts().ReadOnlyTargetError + QLatin1Char('.');
  if (code == platform::kErrorNameTaken)
    return SharedTexts().NameTakenError + QLatin1Char('.');
  if (code == platform::kErrorTargetChanged)
    return SharedTexts().TargetChangedError + QLatin1Char('.');
  if (code == platform::kErrorTargetMade)
    return SharedTexts().TargetMadeError + QLatin1Char('.');
  if (code == platform::kErrorSourceNotRegular)
    return SharedTexts().SourceNotRegularError + QLatin1Char('.');
  // Joined piece by piece: the prefix often holds a path, and a "%2" in it
  // must stay text rather than become a placeholder of a later arg().
  return Prefix + QStringLiteral(" #") + QString::number(code) + QStringLiteral(": ") +
         platform::SystemErrorText(code) + QLatin1Char('.');
}

QString TStringsUtils::UpperFirstChar(const QString &S) {
  if (S.isEmpty())
    return S;
  const qsizetype firstLength = (S.size() > 1 && S.at(0).isHighSurrogate()) ? 2 : 1;
  return UpperCasePerChar(S.left(firstLength)) + S.mid(firstLength);
}

QString TStringsUtils::UpperCasePerChar(const QString &S) {
  QString result = S;
  for (qsizetype i = 0; i < result.size(); ++i) {
    const QChar c = result.at(i);
    if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
      const char32_t code = QChar::surrogateToUcs4(c, result.at(i + 1));
      const char32_t upper = QChar::toUpper(code);
      if (QChar::requiresSurrogates(upper)) {
        result[i] = QChar(QChar::highSurrogate(upper));
        result[i + 1] = QChar(QChar::lowSurrogate(upper));
      }
      ++i;
    } else if (!c.isSurrogate()) {
      result[i] = c.toUpper();
    }
  }
  return result;
}
