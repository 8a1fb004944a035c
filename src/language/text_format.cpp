// Delphi-style placeholder filling for the language texts (see text_format.h).
#include "language/text_format.h"

namespace {

// One placeholder as parsed: its kind letter (lower case), its written form
// and where it ends. Kind '%' is "%%", 'm' a "%s1%" marker, 'q' Qt's "%1".
struct TSpec {
  QChar Kind;
  // -1 means "not written" for the index, the width and the precision, which keeps a written 0
  // apart: "%0:s" names the first argument and "%.0f" asks for no decimals.
  int Index = -1;
  bool LeftAlign = false;
  int Width = -1;
  int Precision = -1;
  qsizetype End = 0;
};

// Upper-case letters count too, so "%S" and "%D" are placeholders; ParseSpec stores the lower-case
// form.
bool IsTypeLetter(QChar c) {
  switch (c.toLower().unicode()) {
  case 's':
  case 'd':
  case 'u':
  case 'x':
  case 'f':
    return true;
  default:
    return false;
  }
}

// Reads at most six digits, so Value stays at or below 999999 and cannot overflow; returns the
// position after the last digit read. Without a digit at At, Value is 0 and the position is
// unchanged.
qsizetype ReadNumber(const QString &Text, qsizetype At, int &Value) {
  Value = 0;
  qsizetype i = At;
  while (i < Text.size() && Text[i].isDigit() && i - At < 6) {
    Value = Value * 10 + Text[i].digitValue();
    ++i;
  }
  return i;
}

// Parses the placeholder that begins with the "%" at Start; false for a
// percent sign that starts none.
bool ParseSpec(const QString &Text, qsizetype Start, TSpec &Spec) {
  // On false, Spec may already be partly filled, as with "%-5" at the end of a text, so callers
  // must not use it then. Both callers make a fresh one for each "%".
  qsizetype i = Start + 1;
  if (i >= Text.size())
    return false;
  if (Text[i] == QLatin1Char('%')) {
    Spec.Kind = QLatin1Char('%');
    Spec.End = i + 1;
    return true;
  }
  // "%s1%": a marker of a plain replacement.
  if (Text[i] == QLatin1Char('s') && i + 1 < Text.size() && Text[i + 1].isDigit()) {
    qsizetype j = i + 1;
    while (j < Text.size() && Text[j].isDigit())
      ++j;
    // Only the closing "%" makes it a marker. In "%s1 files" it is missing, so the parse goes on
    // below and finds a plain "%s" followed by the text "1 files".
    if (j < Text.size() && Text[j] == QLatin1Char('%')) {
      Spec.Kind = QLatin1Char('m');
      Spec.End = j + 1;
      return true;
    }
  }
  // Digits can be an index, a width or Qt's form, and the character after them decides: "%1:s" has
  // index 1, "%5d" and "%8.2f" have a width, and "%1" before anything else is Qt's form. For a
  // width, i stays on the first digit and the number is read again below.
  if (Text[i].isDigit()) {
    int number = 0;
    const qsizetype after = ReadNumber(Text, i, number);
    if (after < Text.size() && Text[after] == QLatin1Char(':')) {
      Spec.Index = number;
      i = after + 1;
    } else if (after >= Text.size() ||
               (!IsTypeLetter(Text[after]) && Text[after] != QLatin1Char('.'))) {
      Spec.Kind = QLatin1Char('q');
      Spec.End = after;
      return true;
    }
  }
  if (i < Text.size() && Text[i] == QLatin1Char('-')) {
    Spec.LeftAlign = true;
    ++i;
  }
  if (i < Text.size() && Text[i].isDigit())
    i = ReadNumber(Text, i, Spec.Width);
  if (i < Text.size() && Text[i] == QLatin1Char('.')) {
    if (i + 1 >= Text.size() || !Text[i + 1].isDigit())
      return false;
    i = ReadNumber(Text, i + 1, Spec.Precision);
  }
  if (i >= Text.size() || !IsTypeLetter(Text[i]))
    return false;
  Spec.Kind = Text[i].toLower();
  Spec.End = i + 1;
  return true;
}

// The width is a minimum and never cuts: "ab" becomes "   ab" for "%5s" and "ab   " for "%-5s",
// while "abcdef" stays whole. An unset width of -1 is below any size, so nothing is added.
QString Pad(const QString &Text, const TSpec &Spec) {
  if (Spec.Width <= Text.size())
    return Text;
  const QString fill(Spec.Width - Text.size(), QLatin1Char(' '));
  return Spec.LeftAlign ? Text + fill : fill + Text;
}

// Renders one argument for one placeholder; false when the kinds differ.
bool Render(const TSpec &Spec, const TFormatArg &Arg, QString &Out) {
  const char kind = char(Spec.Kind.unicode());
  bool exact = true;
  QString text;
  switch (kind) {
  case 's':
    // For a text the precision is a maximum length: "%.3s" turns "abcdef" into "abc".
    exact = Arg.IsText();
    text = Arg.ToText();
    if (Spec.Precision >= 0)
      text.truncate(Spec.Precision);
    break;
  case 'd':
  case 'u':
  case 'x':
    // An argument of another kind is still written, in its plain form and without the precision;
    // only the return value tells of the mismatch.
    if (!Arg.IsInteger()) {
      exact = false;
      text = Arg.ToText();
      break;
    }
    if (kind == 'x')
      text = QString::number(quint64(Arg.ToInteger()), 16).toUpper();
    else
      text = QString::number(Arg.ToInteger());
    // For whole numbers the precision is a least number of digits, filled with zeros behind the
    // sign: "%.3d" turns 5 into "005" and -5 into "-005".
    if (Spec.Precision > 0 && text.size() < Spec.Precision) {
      const bool negative = text.startsWith(QLatin1Char('-'));
      const QString digits = negative ? text.mid(1) : text;
      text = (negative ? QStringLiteral("-") : QString()) +
             QString(Spec.Precision - digits.size(), QLatin1Char('0')) + digits;
    }
    break;
  case 'f':
    // A whole number is an exact match here as well: 5 gives "5.00" for "%f".
    exact = Arg.IsFloat() || Arg.IsInteger();
    text = exact ? QString::number(Arg.ToFloat(), 'f', Spec.Precision >= 0 ? Spec.Precision : 2)
                 : Arg.ToText();
    break;
  default:
    return false;
  }
  Out += Pad(text, Spec);
  return exact;
}

// The common walk of both entry points: Strict stops at the first mismatch.
bool Walk(const QString &Format, std::span<const TFormatArg> Args, bool Strict, QString &Result) {
  QString out;
  out.reserve(Format.size() + 32);
  qsizetype next = 0;
  // One more than the highest argument index reached, not the number of placeholders filled: "%1:s
  // %0:s" leaves it at 2, which matches two arguments in exchanged order.
  qsizetype used = 0;
  bool ok = true;
  qsizetype i = 0;
  while (i < Format.size()) {
    const qsizetype at = Format.indexOf(QLatin1Char('%'), i);
    if (at < 0) {
      out += QStringView(Format).mid(i);
      break;
    }
    out += QStringView(Format).mid(i, at - i);
    TSpec spec;
    if (!ParseSpec(Format, at, spec)) {
      // Only the "%" is passed over and the search goes on right behind it, so a placeholder that
      // follows is still found: "%-%s" gives "%-" and then the filled "%s".
      out += QLatin1Char('%');
      i = at + 1;
      continue;
    }
    const QStringView written = QStringView(Format).mid(at, spec.End - at);
    i = spec.End;
    if (spec.Kind == QLatin1Char('%')) {
      out += QLatin1Char('%');
      continue;
    }
    if (spec.Kind == QLatin1Char('m')) {
      out += written;
      continue;
    }
    if (spec.Kind == QLatin1Char('q')) {
      // Qt's form takes no argument and does not move next; it counts as a mismatch and is kept as
      // written.
      ok = false;
      if (Strict)
        return false;
      out += written;
      continue;
    }
    const qsizetype index = spec.Index >= 0 ? spec.Index : next;
    // An explicit index also moves the place where counting goes on: in "%1:s %s" the second
    // placeholder takes argument 2.
    next = index + 1;
    if (index >= qsizetype(Args.size())) {
      ok = false;
      if (Strict)
        return false;
      out += written;
      continue;
    }
    used = std::max(used, index + 1);
    if (!Render(spec, Args[index], out)) {
      ok = false;
      if (Strict)
        return false;
    }
  }
  // Left-over arguments show only after the whole text is walked, so in this case Result is filled
  // although the return value is false.
  if (used < qsizetype(Args.size()))
    ok = false;
  Result = out;
  return ok;
}

} // namespace

QString TFormatArg::ToText() const {
  if (const auto *text = std::get_if<QString>(&FValue))
    return *text;
  if (const auto *number = std::get_if<qint64>(&FValue))
    return QString::number(*number);
  // The double is the only alternative left, so std::get cannot throw. Up to 15 significant digits
  // are written, without trailing zeros: 0.5 gives "0.5".
  return QString::number(std::get<double>(FValue), 'g', 15);
}

qint64 TFormatArg::ToInteger() const {
  if (const auto *number = std::get_if<qint64>(&FValue))
    return *number;
  // The fraction is cut off, not rounded: 2.9 gives 2. A text that is no whole number gives 0
  // below.
  if (const auto *real = std::get_if<double>(&FValue))
    return qint64(*real);
  return std::get<QString>(FValue).toLongLong();
}

double TFormatArg::ToFloat() const {
  if (const auto *real = std::get_if<double>(&FValue))
    return *real;
  if (const auto *number = std::get_if<qint64>(&FValue))
    return double(*number);
  return std::get<QString>(FValue).toDouble();
}

bool TryFormatText(const QString &Format, std::span<const TFormatArg> Args, QString &Result) {
  // Walk fills its result even when arguments are left over, so it works on a local text here and
  // Result keeps its old value on every failure.
  QString out;
  if (!Walk(Format, Args, true, out))
    return false;
  Result = out;
  return true;
}

QString FormatText(const QString &Format, std::span<const TFormatArg> Args) {
  QString out;
  Walk(Format, Args, false, out);
  return out;
}

QString FormatText(const QString &Format, std::initializer_list<TFormatArg> Args) {
  return FormatText(Format, std::span<const TFormatArg>(Args.begin(), Args.size()));
}

QStringList TextPlaceholders(const QString &Text) {
  QStringList found;
  qsizetype i = 0;
  while (true) {
    const qsizetype at = Text.indexOf(QLatin1Char('%'), i);
    if (at < 0)
      break;
    TSpec spec;
    // Uses the same parser as Walk, so what is listed here is exactly what formatting recognises.
    if (!ParseSpec(Text, at, spec)) {
      i = at + 1;
      continue;
    }
    found << Text.mid(at, spec.End - at);
    i = spec.End;
  }
  return found;
}
