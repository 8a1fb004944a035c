// Formatting of the language texts. The texts carry Delphi-style placeholders
// ("%s" a text, "%d" a whole number, "%%" a percent sign, taken in order),
// because the translators work on those texts as they stand; every reader
// fills them through FormatText, never through QString::arg, so a "%1" or a
// "%s" inside an argument (a profile name, a path) is never replaced again.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <variant>

// One argument of FormatText: a text or a whole number (64 bits: file counts
// and byte sizes) or a floating-point number.
class TFormatArg {
public:
  TFormatArg(const QString &Text) : FValue(Text) {}
  TFormatArg(QLatin1StringView Text) : FValue(QString(Text)) {}
  TFormatArg(const char *Utf8) : FValue(QString::fromUtf8(Utf8)) {}
  TFormatArg(int Number) : FValue(qint64(Number)) {}
  TFormatArg(long Number) : FValue(qint64(Number)) {}
  TFormatArg(long long Number) : FValue(qint64(Number)) {}
  TFormatArg(unsigned Number) : FValue(qint64(Number)) {}
  TFormatArg(unsigned long Number) : FValue(qint64(Number)) {}
  TFormatArg(unsigned long long Number) : FValue(qint64(Number)) {}
  TFormatArg(double Number) : FValue(Number) {}

  bool IsText() const { return std::holds_alternative<QString>(FValue); }
  bool IsInteger() const { return std::holds_alternative<qint64>(FValue); }
  bool IsFloat() const { return std::holds_alternative<double>(FValue); }
  // The argument as text, numbers in C-locale digits.
  QString ToText() const;
  qint64 ToInteger() const;
  double ToFloat() const;

private:
  std::variant<QString, qint64, double> FValue;
};

// Fills the placeholders of Format in order: "%s" (text), "%d" and "%u"
// (whole number), "%x" (hexadecimal), "%f" (fixed, 2 decimals unless a
// precision is given), "%%" (a percent sign); a placeholder may carry an
// index ("%1:s"), "-" for left alignment, a width and a precision, as
// Delphi's Format does. Markers such as "%s1%" are not placeholders but
// the text of a plain replacement, so they are left as they stand. A "%"
// followed by nothing that makes a placeholder stays a percent sign.
// Result is the formatted text; false when the placeholders do not match the
// arguments (one missing, of the wrong kind, or one left over).
bool TryFormatText(const QString &Format, std::span<const TFormatArg> Args, QString &Result);

// The same, never failing: a placeholder without its argument stays as it
// stands, an argument of another kind is converted (a number for "%s" is
// written as digits, a text for "%d" is written as it is), arguments left
// over are ignored. Readers use this one, so a wrong translation shows a
// visible mistake in one line instead of stopping a run.
QString FormatText(const QString &Format, std::span<const TFormatArg> Args);
QString FormatText(const QString &Format, std::initializer_list<TFormatArg> Args);

// The placeholders and markers of a text in order, each as written ("%s",
// "%d", "%%", "%1:s", "%s1%", and Qt's "%1" form): what translations must
// keep. A lone "%" is not listed.
QStringList TextPlaceholders(const QString &Text);
