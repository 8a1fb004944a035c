// The presets are fixed tables except dtfWindows, which is read once from the
// system locale at start-up: the user's own settings as they were when the
// program started, converted to the format letters the whole program uses.
#include "shared/format_presets.h"

#include "shared/date_format.h"
#include "shared/strings_utils.h"

#include <mutex>

namespace {

constexpr double kSampleNumber = 2147483647.01;

// Guards the two variables below; gSystemSettings counts only once gSystemCaptured is true.
std::mutex gSystemMutex;
bool gSystemCaptured = false;
TFormatSettings gSystemSettings;

// The one shortTime pattern fills both the short and the long time format. The am/pm texts keep
// the defaults of TFormatSettings.
TFormatSettings MakePreset(char decimal, char thousand, char time, char date, const char *shortTime,
                           const char *shortDate, const char *longDate) {
  TFormatSettings s;
  s.DecimalSeparator = QLatin1Char(decimal);
  s.ThousandSeparator = QLatin1Char(thousand);
  s.TimeSeparator = QLatin1Char(time);
  s.DateSeparator = QLatin1Char(date);
  s.ShortTimeFormat = QString::fromLatin1(shortTime);
  s.LongTimeFormat = QString::fromLatin1(shortTime);
  s.ShortDateFormat = QString::fromLatin1(shortDate);
  s.LongDateFormat = QString::fromLatin1(longDate);
  return s;
}

// A separator the locale leaves blank falls back to the given one.
QChar SeparatorOrDefault(const QString &text, QChar fallback) {
  // Some locales group digits with a blank, often a no-break one. isSpace catches those too, and
  // the fallback is used.
  if (text.isEmpty() || text.at(0).isNull() || text.at(0).isSpace())
    return fallback;
  return text.at(0);
}

// The first printable character between the fields of a Qt pattern.
QChar DetectSeparator(const QString &pattern, QChar fallback) {
  // Quoted words are skipped, so their punctuation is never taken for a separator: "dd.MM.yyyy"
  // gives ".", "h:mm AP" gives ":".
  bool inQuotes = false;
  for (const QChar c : pattern) {
    if (c == QLatin1Char('\'')) {
      inQuotes = !inQuotes;
      continue;
    }
    if (inQuotes)
      continue;
    // ASCII letters are the pattern's fields, so they cannot be the separator.
    const bool asciiLetter = c.unicode() < 128 && c.isLetter();
    if (!asciiLetter && c.isPrint() && !c.isSpace())
      return c;
  }
  return fallback;
}

// Literal text in a form the formatter copies unchanged.
QString QuoteLiteral(const QString &text) {
  // Empty text stays empty, so flushing with nothing collected adds no stray pair of quotes.
  if (text.isEmpty())
    return text;
  if (!text.contains(QLatin1Char('\'')))
    return QLatin1Char('\'') + text + QLatin1Char('\'');
  if (!text.contains(QLatin1Char('"')))
    return QLatin1Char('"') + text + QLatin1Char('"');
  // With both kinds of quote in the text no single pair can enclose it, so each character gets its
  // own pair, a single quote in double ones and the rest in single ones.
  QString out;
  for (const QChar c : text)
    out += c == QLatin1Char('\'') ? QStringLiteral("\"'\"")
                                  : QLatin1Char('\'') + c + QLatin1Char('\'');
  return out;
}

} // namespace

QString QtPatternToDelphiFormat(const QString &Pattern, QChar DateSeparator, QChar TimeSeparator) {
  QString out;
  QString literal;
  const auto flushLiteral = [&]() {
    out += QuoteLiteral(literal);
    literal.clear();
  };
  const qsizetype n = Pattern.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = Pattern.at(i);
    if (c == QLatin1Char('\'')) {
      // Qt: '' is a quote character, 'text' is literal text with '' inside.
      if (i + 1 < n && Pattern.at(i + 1) == QLatin1Char('\'')) {
        literal += QLatin1Char('\'');
        i += 2;
        continue;
      }
      // Steps over the opening quote and reads up to the closing one, or to the end of the pattern
      // when it is missing. 'o''clock' is collected as o'clock, which QuoteLiteral then puts in
      // double quotes.
      ++i;
      while (i < n) {
        if (Pattern.at(i) == QLatin1Char('\'')) {
          if (i + 1 < n && Pattern.at(i + 1) == QLatin1Char('\'')) {
            literal += QLatin1Char('\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        literal += Pattern.at(i++);
      }
      continue;
    }
    // Length of the run of equal letters; it selects the token and is also how far i moves on
    // afterwards.
    qsizetype run = 1;
    while (i + run < n && Pattern.at(i + run) == c)
      ++run;
    const auto letters = [](char letter, qsizetype count) {
      return QString(count, QLatin1Char(letter));
    };
    QString token;
    bool isToken = true;
    switch (c.unicode()) {
    case 'd':
      // Capped at four because "ddddd" stands for the whole short date in Delphi.
      token = letters('d', qMin<qsizetype>(run, 4));
      break;
    case 'M':
      // Qt tells month and minute apart by case, Delphi by letter: M becomes m here, and m becomes
      // n below.
      token = letters('m', qMin<qsizetype>(run, 4));
      break;
    case 'y':
      token = run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
      break;
    case 'h':
    case 'H':
      // Both cases give the same letter, as Delphi chooses the 12-hour clock by the am/pm marker
      // and not by the hour letter: "HH:mm" becomes "hh:nn", "h:mm AP" becomes "h:nn AM/PM".
      token = letters('h', qMin<qsizetype>(run, 2));
      break;
    case 'm':
      token = letters('n', qMin<qsizetype>(run, 2));
      break;
    case 's':
      token = letters('s', qMin<qsizetype>(run, 2));
      break;
    case 'z':
      token = run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
      break;
    case 'A':
    case 'a': {
      // "AP"/"A" upper-case marker, "ap"/"a" lower-case; the formatter keeps the case.
      const bool upper = c == QLatin1Char('A');
      // The run counted above covers equal letters only, so "AP" would count as one and its P
      // would come out as literal text. The length is therefore set anew.
      run = 1;
      if (i + 1 < n && Pattern.at(i + 1).toLower() == QLatin1Char('p'))
        run = 2;
      token = upper ? QStringLiteral("AM/PM") : QStringLiteral("am/pm");
      break;
    }
    // isToken stays true with an empty token, so the letters are consumed and nothing is written
    // for them.
    case 't':
      // The time zone has no Delphi letter ("t" is the short time there): left out.
      token.clear();
      break;
    default:
      isToken = false;
      break;
    }
    if (isToken) {
      // Text collected so far stands before this token in the pattern, so it has to be written
      // first.
      flushLiteral();
      out += token;
      i += run;
      continue;
    }
    // Tested before the special characters below, so that a separator "/" or ":" becomes a
    // placeholder and not quoted text. If both separators are the same character, the date one
    // wins.
    if (c == DateSeparator || c == TimeSeparator) {
      flushLiteral();
      out += c == DateSeparator ? QLatin1Char('/') : QLatin1Char(':');
      ++i;
      continue;
    }
    // Characters with a meaning in the target format that are meant as plain text here. They go to
    // literal to be quoted, neighbours sharing one pair of quotes; other characters are copied as
    // they are.
    const bool special = (c.unicode() < 128 && c.isLetter()) || c == QLatin1Char('/') ||
                         c == QLatin1Char(':') || c == QLatin1Char('"');
    if (special) {
      literal += c;
    } else {
      flushLiteral();
      out += c;
    }
    ++i;
  }
  // A pattern may end in literal text, which is still waiting here: "H 'h'" becomes "h 'h'".
  flushLiteral();
  // A time zone field in brackets leaves empty brackets behind.
  out.replace(QStringLiteral("()"), QString());
  // Removing the brackets can leave a blank at the end: "HH:mm:ss (t)" turns into "hh:nn:ss ()"
  // and then "hh:nn:ss".
  return out.trimmed();
}

TFormatSettings FormatSettingsFromLocale(const QLocale &Locale) {
  TFormatSettings s;
  s.DecimalSeparator = SeparatorOrDefault(Locale.decimalPoint(), QLatin1Char(','));
  s.ThousandSeparator = SeparatorOrDefault(Locale.groupSeparator(), QLatin1Char('.'));
  const QString shortDate = Locale.dateFormat(QLocale::ShortFormat);
  const QString shortTime = Locale.timeFormat(QLocale::ShortFormat);
  // Both separators are found in the short patterns first, since the conversions below, the long
  // formats included, need them to place "/" and ":".
  s.DateSeparator = DetectSeparator(shortDate, QLatin1Char('/'));
  s.TimeSeparator = DetectSeparator(shortTime, QLatin1Char(':'));
  // The time separator is passed as null, so a ":" inside a date pattern is kept as quoted text;
  // the time formats below do the same with the date separator.
  s.ShortDateFormat = QtPatternToDelphiFormat(shortDate, s.DateSeparator, QChar());
  s.LongDateFormat =
      QtPatternToDelphiFormat(Locale.dateFormat(QLocale::LongFormat), s.DateSeparator, QChar());
  s.ShortTimeFormat = QtPatternToDelphiFormat(shortTime, QChar(), s.TimeSeparator);
  s.LongTimeFormat =
      QtPatternToDelphiFormat(Locale.timeFormat(QLocale::LongFormat), QChar(), s.TimeSeparator);
  // A locale without am/pm texts keeps the defaults "AM" and "PM".
  if (!Locale.amText().isEmpty())
    s.TimeAMString = Locale.amText();
  if (!Locale.pmText().isEmpty())
    s.TimePMString = Locale.pmText();
  return s;
}

void CaptureSystemFormatSettings() {
  // The locale is read before the lock is taken, so the mutex is held only for the assignment. A
  // further call replaces the earlier capture.
  const TFormatSettings captured = FormatSettingsFromLocale(QLocale::system());
  std::lock_guard<std::mutex> lock(gSystemMutex);
  gSystemSettings = captured;
  gSystemCaptured = true;
}

// The inner block releases the mutex before CaptureSystemFormatSettings takes it again; std::mutex
// is not recursive, so holding it across that call would block the thread on itself. The caller
// gets a copy, made under the lock.
TFormatSettings SystemFormatSettings() {
  {
    std::lock_guard<std::mutex> lock(gSystemMutex);
    if (gSystemCaptured)
      return gSystemSettings;
  }
  CaptureSystemFormatSettings();
  std::lock_guard<std::mutex> lock(gSystemMutex);
  return gSystemSettings;
}

TFormatSettings PresetFormatSettings(TFormatSettingsDefaults Preset) {
  switch (Preset) {
  case dtfISO:
    // The characters are decimal, thousands, time and date separator, in that order. "/" in a
    // format prints the date separator, so "yyyy/mm/dd" with "-" reads 2024-03-05.
    return MakePreset(',', '.', ':', '-', "hh:nn:ss", "yyyy/mm/dd", "dddd, dd. mmmm yyyy");
  case dtfEU:
    return MakePreset(',', '.', ':', '-', "hh:nn:ss", "dd/mm/yyyy", "dddd, dd. mmmm yyyy");
  case dtfUS:
    return MakePreset('.', ',', '-', '/', " hh-nn-ss am/pm", "mm/dd/yyyy", "mmmm d yyyy");
  case dtfWindows:
    return SystemFormatSettings();
  }
  // Reached only by a value outside the four presets, which is treated as ISO.
  return PresetFormatSettings(dtfISO);
}

void TFormatSettingsUtilsShared::SetFormatSettings(TFormatSettingsDefaults DateTimeFormat) {
  const TFormatSettings preset = PresetFormatSettings(DateTimeFormat);
  // A reference to the shared record, so the assignments take effect program-wide. TimeAMString
  // and TimePMString are not among them and keep their values.
  TFormatSettings &target = FormatSettings();
  target.DecimalSeparator = preset.DecimalSeparator;
  target.ThousandSeparator = preset.ThousandSeparator;
  target.TimeSeparator = preset.TimeSeparator;
  target.DateSeparator = preset.DateSeparator;
  target.ShortTimeFormat = preset.ShortTimeFormat;
  target.LongTimeFormat = preset.LongTimeFormat;
  target.ShortDateFormat = preset.ShortDateFormat;
  target.LongDateFormat = preset.LongDateFormat;
}

TFormatSettings TFormatSettingsUtilsShared::FormatSettingsCreate(QChar DecimalSeparator,
                                                                 QChar ThousandSeparator,
                                                                 QChar TimeSeparator,
                                                                 QChar DateSeparator) {
  const TFormatSettings &current = FormatSettings();
  // The system capture supplies what is not overwritten below: the two time formats and the am/pm
  // texts.
  TFormatSettings s = SystemFormatSettings();
  s.DecimalSeparator = DecimalSeparator.isNull() ? current.DecimalSeparator : DecimalSeparator;
  s.ThousandSeparator = ThousandSeparator.isNull() ? current.ThousandSeparator : ThousandSeparator;
  s.TimeSeparator = TimeSeparator.isNull() ? current.TimeSeparator : TimeSeparator;
  s.DateSeparator = DateSeparator.isNull() ? current.DateSeparator : DateSeparator;
  // "/" prints the date separator, whatever character it is.
  s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  s.LongDateFormat = QStringLiteral("dddd, dd. mm yyyy");
  return s;
}

namespace {
// Only the preset's four separators pass through; its date and time formats do not, as
// FormatSettingsCreate sets its own.
TFormatSettings CreateFromPreset(TFormatSettingsDefaults preset) {
  const TFormatSettings p = PresetFormatSettings(preset);
  return TFormatSettingsUtilsShared::FormatSettingsCreate(p.DecimalSeparator, p.ThousandSeparator,
                                                          p.TimeSeparator, p.DateSeparator);
}

// The format string is taken from the preset itself because the settings of CreateFromPreset lack
// its formats; they supply the separators. 5 March 2024, 14:07:09 reads 05-03-2024 14:07:09 for
// dtfEU.
QString PresetDateTimeText(TFormatSettingsDefaults preset, TDateTime date) {
  const TFormatSettings p = PresetFormatSettings(preset);
  return FormatDateTime(p.ShortDateFormat + QLatin1Char(' ') + p.ShortTimeFormat, date,
                        CreateFromPreset(preset));
}
} // namespace

TFormatSettings TFormatSettingsUtilsShared::GetFormatSettingsISO() {
  return CreateFromPreset(dtfISO);
}

TFormatSettings TFormatSettingsUtilsShared::GetFormatSettingsEU() {
  return CreateFromPreset(dtfEU);
}

TFormatSettings TFormatSettingsUtilsShared::GetFormatSettingsUS() {
  return CreateFromPreset(dtfUS);
}

TFormatSettings TFormatSettingsUtilsShared::GetFormatSettingsWindows() {
  // Four null characters take every separator from FormatSettings() as it stands at this call, so
  // the result follows an earlier SetFormatSettings.
  return FormatSettingsCreate(QChar(), QChar(), QChar(), QChar());
}

QString TFormatSettingsUtilsShared::GetDateTimeFormatISO(TDateTime aDate) {
  return PresetDateTimeText(dtfISO, aDate);
}

QString TFormatSettingsUtilsShared::GetDateTimeFormatEU(TDateTime aDate) {
  return PresetDateTimeText(dtfEU, aDate);
}

QString TFormatSettingsUtilsShared::GetDateTimeFormatUS(TDateTime aDate) {
  return PresetDateTimeText(dtfUS, aDate);
}

QString TFormatSettingsUtilsShared::GetDateTimeFormatWindows(TDateTime aDate) {
  // No format string is passed here, unlike in the other three, so the layout comes from the
  // settings.
  return DateTimeToStr(aDate, GetFormatSettingsWindows());
}

QString TFormatSettingsUtilsShared::GetNumberISO() {
  return FormatFloatN(kSampleNumber, 2, GetFormatSettingsISO());
}

QString TFormatSettingsUtilsShared::GetNumberEU() {
  return FormatFloatN(kSampleNumber, 2, GetFormatSettingsEU());
}

QString TFormatSettingsUtilsShared::GetNumberUS() {
  // The US preset swaps the two separators of ISO and EU: 2,147,483,647.01.
  return FormatFloatN(kSampleNumber, 2, GetFormatSettingsUS());
}

QString TFormatSettingsUtilsShared::GetNumberWindows() {
  return FormatFloatN(kSampleNumber, 2, GetFormatSettingsWindows());
}

namespace {
// About 34.77 times 1024^3, so both decimals are non-zero in a unit of that size.
constexpr qint64 kSampleSize = 37337693398LL;
}

QString TFormatSettingsUtilsShared::GetFileSizeISO() {
  return FormatByteSize(kSampleSize, 2, true, GetFormatSettingsISO());
}

QString TFormatSettingsUtilsShared::GetFileSizeEU() {
  return FormatByteSize(kSampleSize, 2, true, GetFormatSettingsEU());
}

QString TFormatSettingsUtilsShared::GetFileSizeUS() {
  return FormatByteSize(kSampleSize, 2, true, GetFormatSettingsUS());
}

QString TFormatSettingsUtilsShared::GetFileSizeWindows() {
  return FormatByteSize(kSampleSize, 2, true, GetFormatSettingsWindows());
}
