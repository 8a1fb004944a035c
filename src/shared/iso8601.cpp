// A small strict parser rather than QDateTime::fromString: Qt would convert a
// "Z" time into local time, while our stored dates keep the wall-clock value.
#include "shared/iso8601.h"

#include <QRegularExpression>
#include <cmath>

QString DateToISO8601(TDateTime Value) {
  const QDate d = DateTimeValue::DatePart(Value);
  const QTime t = DateTimeValue::TimePart(Value);
  return QStringLiteral("%1-%2-%3T%4:%5:%6.%7Z")
      .arg(d.year(), 4, 10, QChar('0'))
      .arg(d.month(), 2, 10, QChar('0'))
      .arg(d.day(), 2, 10, QChar('0'))
      .arg(t.hour(), 2, 10, QChar('0'))
      .arg(t.minute(), 2, 10, QChar('0'))
      .arg(t.second(), 2, 10, QChar('0'))
      .arg(t.msec(), 3, 10, QChar('0'));
}

namespace {

// The form DateToISO8601 writes, "YYYY-MM-DDThh:mm:ss.zzzZ", read by hand:
// every profile holds several such dates, and the load of many profiles
// would otherwise spend a tenth of its time in the pattern below. False when
// the text has another form (the pattern then decides) or is no valid date.
bool TryWrittenForm(QStringView Text, TDateTime &Value, bool &Decided) {
  Decided = false;
  static constexpr char kForm[] = "dddd-dd-ddTdd:dd:dd.dddZ";
  if (Text.size() != static_cast<qsizetype>(sizeof(kForm) - 1))
    return false;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i].unicode();
    if (kForm[i] == 'd' ? (c < u'0' || c > u'9') : c != static_cast<char16_t>(kForm[i]))
      return false;
  }
  const auto number = [&Text](qsizetype From, qsizetype Count) {
    int value = 0;
    for (qsizetype i = From; i < From + Count; ++i)
      value = value * 10 + (Text[i].unicode() - u'0');
    return value;
  };
  const int hour = number(11, 2);
  // The end of a day ("24:00:00.000") is left to the pattern's reading.
  if (hour == 24)
    return false;
  Decided = true;
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  const int minute = number(14, 2);
  const int second = number(17, 2);
  if (!QDate(year, month, day).isValid() || !QTime(hour, minute, second).isValid())
    return false;
  // A valid time of day with at most 999 milliseconds stays within the
  // date's day, so the parts are those the general reading's UTC date and
  // time would give back: encoded straight, without its QDateTime.
  Value = DateTimeValue::EncodeDateTime(year, month, day, hour, minute, second, number(20, 3));
  return true;
}

} // namespace

bool TryISO8601ToDate(QStringView Text, TDateTime &Value) {
  bool decided = false;
  const bool read = TryWrittenForm(Text, Value, decided);
  if (decided)
    return read;
  static const QRegularExpression re(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"
                     "(?:[Tt ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?)?"
                     "(?:([Zz])|([+-])(\\d{2})(?::?(\\d{2}))?)?$"));
  const QRegularExpressionMatch m = re.match(Text.trimmed().toString());
  if (!m.hasMatch())
    return false;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!date.isValid())
    return false;
  const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
  const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
  const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
  int msec = 0;
  if (!m.captured(7).isEmpty()) {
    const QString digits = m.captured(7).left(9);
    msec = static_cast<int>(std::lround(QStringLiteral("0.%1").arg(digits).toDouble() * 1000));
  }
  const bool endOfDay = hour == 24 && minute == 0 && second == 0 && msec == 0;
  if (!endOfDay && !QTime(hour, minute, second).isValid())
    return false;
  // Milliseconds rounded up to a whole second are carried through QDateTime.
  QDateTime when(date, QTime(0, 0), Qt::UTC);
  when = when.addMSecs(((endOfDay ? 24 : hour) * 3600LL + minute * 60LL + second) * 1000LL + msec);
  if (!m.captured(9).isEmpty()) {
    const int offHour = m.captured(10).toInt();
    const int offMin = m.captured(11).isEmpty() ? 0 : m.captured(11).toInt();
    if (offHour > 23 || offMin > 59)
      return false;
    const qint64 offset = (offHour * 60LL + offMin) * 60LL;
    when = when.addSecs(m.captured(9) == QLatin1String("+") ? -offset : offset);
  }
  Value = DateTimeValue::FromQDateTime(when);
  return true;
}
