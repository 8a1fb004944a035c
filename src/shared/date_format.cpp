// The formatter behind every date text of the program. It follows Delphi's
// letter rules exactly (including their quirks: "m" after an hour means
// minutes, an am/pm marker anywhere after an hour switches it to 12 hours)
// because users' stored format strings and path tokens were written for them.
#include "shared/date_format.h"

#include "shared/shared_texts.h"

#include <algorithm>
#include <cmath>

namespace {

// Nested formats ("c", "ddddd", "t" inside a format) go at most this deep, so
// a format that names itself cannot recurse without end.
constexpr int kMaxNesting = 2;

// Renders one value by one format string. The constructor splits the value into calendar and clock
// fields, Run hands the format to Append, and Append walks it letter by letter, adding to Result
// and calling itself for the formats held in the settings. An object serves a single Run, because
// Result is not cleared; Settings is a reference and must outlive the object.
class TDateFormatter {
public:
  TDateFormatter(TDateTime value, const TFormatSettings &settings)
      : Settings(settings), Texts(SharedTexts()) {
    const QDate date = DateTimeValue::DatePart(value);
    // An invalid date leaves year, month and day at 0, so "yyyy-mm-dd" then prints 0000-00-00.
    if (date.isValid()) {
      Year = date.year();
      Month = date.month();
      Day = date.day();
      // Name arrays start with Sunday.
      WeekDay = date.dayOfWeek() % 7;
    }
    const QTime time = DateTimeValue::TimePart(value);
    Hour = time.hour();
    Minute = time.minute();
    Second = time.second();
    MSec = time.msec();
  }

  QString Run(const QString &format) {
    Append(format);
    return Result;
  }

  bool IsMidnight() const { return Hour == 0 && Minute == 0 && Second == 0 && MSec == 0; }

private:
  const TFormatSettings &Settings;
  const TSharedTexts Texts;
  int Year = 0, Month = 0, Day = 0, WeekDay = 0;
  int Hour = 0, Minute = 0, Second = 0, MSec = 0;
  // Depth of the running Append calls: the outer format runs at 1, a format from the settings at
  // 2, and one named inside that adds nothing.
  int Level = 0;
  QString Result;

  // Pads with zeros but never cuts: 5 with two digits gives "05", and 12 with one digit still
  // gives "12".
  void AppendNumber(int number, int digits) {
    Result += QString::number(number).rightJustified(digits, QLatin1Char('0'));
  }

  // An index outside the list gives an empty text, so month 0 (index -1) prints no name.
  static QString Name(const QStringList &names, int index) { return names.value(index); }

  static bool StartsWithNoCase(const QString &format, qsizetype at, QLatin1StringView what) {
    return QStringView(format).mid(at).startsWith(what, Qt::CaseInsensitive);
  }

  // After an hour: is the clock a 12-hour one? Looks ahead to the next hour
  // or the first "a" outside quotes, as the classic formatter does; a quote
  // ends only at its own kind, as in the literal parser ("o'clock" stays text).
  static bool AmPmFollows(const QString &format, qsizetype from) {
    QChar openQuote;
    for (qsizetype p = from; p < format.size(); ++p) {
      const QChar c = format.at(p);
      if (!openQuote.isNull()) {
        if (c == openQuote)
          openQuote = QChar();
      } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        openQuote = c;
      } else if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
        // The first "a" outside quotes decides alone: in "h aaa am/pm" the day name is met first,
        // so the hour stays on the 24-hour clock.
        return StartsWithNoCase(format, p, QLatin1StringView("am/pm")) ||
               StartsWithNoCase(format, p, QLatin1StringView("a/p")) ||
               StartsWithNoCase(format, p, QLatin1StringView("ampm"));
      } else if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
        // Each hour answers for itself: in "h h am/pm" at 13:00 the first prints 13 and the second
        // 1.
        return false;
      }
    }
    return false;
  }

  void Append(const QString &format) {
    if (Level >= kMaxNesting)
      return;
    ++Level;
    // Both this and use12Hour belong to one Append call, so an hour or marker inside a nested
    // format does not change how the outer one is read.
    QChar lastToken = QLatin1Char(' ');
    bool use12Hour = false;
    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n) {
      const QChar starter = format.at(i);
      ++i;
      // The run of the same character that starts here (case-sensitive).
      const auto countRun = [&]() {
        int count = 1;
        while (i < n && format.at(i) == starter) {
          ++i;
          ++count;
        }
        return count;
      };
      QChar token = starter.toUpper();
      if (token.unicode() < 128 && token.isLetter()) {
        // Only letters update lastToken, so the colon in "hh:mm" keeps the hour in force and "mm"
        // means minutes. The token is then stored as N, so a second "mm" is the month again.
        if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
          token = QLatin1Char('N');
        lastToken = token;
      }
      switch (token.unicode()) {
      case 'Y': {
        const int count = countRun();
        // One or two letters give two digits (2005 as "05"), three or more give four.
        if (count <= 2)
          AppendNumber(Year % 100, 2);
        else
          AppendNumber(Year, 4);
        break;
      }
      case 'M': {
        const int count = countRun();
        if (count <= 2)
          AppendNumber(Month, count);
        else if (count == 3)
          Result += Name(Texts.ShortMonthNames, Month - 1);
        else
          Result += Name(Texts.LongMonthNames, Month - 1);
        break;
      }
      case 'D': {
        const int count = countRun();
        if (count <= 2)
          AppendNumber(Day, count);
        else if (count == 3)
          Result += Name(Texts.ShortDayNames, WeekDay);
        else if (count == 4)
          Result += Name(Texts.LongDayNames, WeekDay);
        else if (count == 5)
          Append(Settings.ShortDateFormat);
        else
          Append(Settings.LongDateFormat);
        break;
      }
      case 'H': {
        const int count = countRun();
        // The look-ahead starts behind this hour's own letters, since countRun has moved i past
        // them; from an earlier place it would stop at this very hour. Once set, the 12-hour clock
        // holds for the rest of this format.
        if (!use12Hour && AmPmFollows(format, i))
          use12Hour = true;
        int hour = Hour;
        if (use12Hour) {
          // Midnight and noon both show 12: hour 0 becomes 12, 12 stays, and 13 becomes 1.
          if (hour == 0)
            hour = 12;
          else if (hour > 12)
            hour -= 12;
        }
        AppendNumber(hour, qMin(count, 2));
        break;
      }
      case 'N':
        AppendNumber(Minute, qMin(countRun(), 2));
        break;
      case 'S':
        AppendNumber(Second, qMin(countRun(), 2));
        break;
      case 'Z':
        AppendNumber(MSec, qMin(countRun(), 3));
        break;
      case 'T':
        Append(countRun() == 1 ? Settings.ShortTimeFormat : Settings.LongTimeFormat);
        break;
      case 'A': {
        // The marker is copied from the format itself, so its letter case is kept.
        const qsizetype at = i - 1;
        if (StartsWithNoCase(format, at, QLatin1StringView("am/pm"))) {
          // In the five characters "am/pm" the second half starts at offset 3, so from 12:00 on
          // "pm" is copied and before that "am".
          Result += format.mid(Hour >= 12 ? at + 3 : at, 2);
          i = at + 5;
          // Hours to the right of the marker need this too, as AmPmFollows only looks ahead:
          // "am/pm h" at 13:00 prints "pm 1".
          use12Hour = true;
        } else if (StartsWithNoCase(format, at, QLatin1StringView("a/p"))) {
          Result += format.mid(Hour >= 12 ? at + 2 : at, 1);
          i = at + 3;
          use12Hour = true;
        } else if (StartsWithNoCase(format, at, QLatin1StringView("ampm"))) {
          Result += Hour < 12 ? Settings.TimeAMString : Settings.TimePMString;
          i = at + 4;
          use12Hour = true;
        } else if (StartsWithNoCase(format, at, QLatin1StringView("aaaa"))) {
          // Tested before "aaa", which would also match the first three letters and leave the
          // fourth as text.
          Result += Name(Texts.LongDayNames, WeekDay);
          i = at + 4;
        } else if (StartsWithNoCase(format, at, QLatin1StringView("aaa"))) {
          Result += Name(Texts.ShortDayNames, WeekDay);
          i = at + 3;
        } else {
          Result += starter;
        }
        break;
      }
      case 'C':
        // Swallows the whole run, so "ccc" prints the date and time once, like "c".
        countRun();
        Append(Settings.ShortDateFormat);
        if (!IsMidnight()) {
          Result += QLatin1Char(' ');
          Append(Settings.LongTimeFormat);
        }
        break;
      case '/':
        if (!Settings.DateSeparator.isNull())
          Result += Settings.DateSeparator;
        break;
      case ':':
        if (!Settings.TimeSeparator.isNull())
          Result += Settings.TimeSeparator;
        break;
      case '\'':
      case '"': {
        // The text runs to the next quote of the same kind, or to the end of the format when none
        // follows. Its letters never reach lastToken, so "h'x'mm" still prints minutes.
        const qsizetype start = i;
        while (i < n && format.at(i) != starter)
          ++i;
        Result += format.mid(start, i - start);
        if (i < n)
          ++i;
        break;
      }
      default:
        Result += starter;
        break;
      }
    }
    --Level;
  }
};

// Digits of a fixed-point text with the separators of the settings.
QString FixedText(double value, int decimals, bool grouped, const TFormatSettings &settings) {
  if (decimals < 0)
    decimals = 0;
  // Infinity and NaN have no digits to group, so they are returned as Qt writes them.
  if (!std::isfinite(value))
    return QString::number(value);
  QString text = QString::number(value, 'f', decimals);
  bool negative = text.startsWith(QLatin1Char('-'));
  // The sign is taken off before grouping; counted as a digit, it would turn -123 into "-,123".
  if (negative)
    text.remove(0, 1);
  const qsizetype dot = text.indexOf(QLatin1Char('.'));
  QString intPart = dot < 0 ? text : text.left(dot);
  const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
  // "-0.00" is printed without the sign.
  if (negative && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
      }))
    negative = false;
  if (grouped && !settings.ThousandSeparator.isNull()) {
    // Works from right to left, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. With three digits or fewer the loop does not run.
    for (qsizetype pos = intPart.size() - 3; pos > 0; pos -= 3)
      intPart.insert(pos, settings.ThousandSeparator);
  }
  QString result = negative ? QStringLiteral("-") + intPart : intPart;
  // With no decimals there is no fraction, and the separator is left out as well.
  if (!fraction.isEmpty())
    result += settings.DecimalSeparator + fraction;
  return result;
}

} // namespace

QString FormatDateTime(const QString &Format, TDateTime Value, const TFormatSettings &Settings) {
  return TDateFormatter(Value, Settings).Run(Format);
}

QString DateTimeToStr(TDateTime Value, const TFormatSettings &Settings) {
  return FormatDateTime(QStringLiteral("c"), Value, Settings);
}

QString FormatFloatN(double Value, int Decimals, const TFormatSettings &Settings) {
  return FixedText(Value, Decimals, true, Settings);
}

QString FormatFloatF(double Value, int Decimals, const TFormatSettings &Settings) {
  return FixedText(Value, Decimals, false, Settings);
}
