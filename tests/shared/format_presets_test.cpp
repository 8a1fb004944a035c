// The four presets against the texts the options page shows, the program-wide
// settings they write, and the conversion of the system locale's patterns.
#include "shared/date_format.h"
#include "shared/format_presets.h"
#include "shared/hook_record.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace DateTimeValue;

namespace {

const QDate kDay(2023, 9, 17);

// The fixed moment is chosen so that patterns show their differences: 15 o'clock prints as 15, 03
// or 3 depending on the hour style, month 9 shows whether a pattern pads, and day 17 cannot be
// mistaken for a month. The expected day name Sunday follows from this date, so changing it means
// changing the texts below.
TDateTime Sample() {
  return EncodeDateTime(2023, 9, 17, 15, 52, 31);
}

// Every test here changes the program-wide settings; each one gets them back.
class FormatPresets : public ::testing::Test {
protected:
  // googletest builds a new fixture object for each test, so the settings are saved before the
  // test body runs and come back when the object is destroyed, also after a failed assertion has
  // ended the body early.
  const TRestoreScope<TFormatSettings> Saved{FormatSettings()};
};

} // namespace

TEST_F(FormatPresets, DateTimeSamples) {
  const TDateTime value = Sample();
  EXPECT_EQ("2023-09-17 15:52:31", TFormatSettingsUtilsShared::GetDateTimeFormatISO(value));
  EXPECT_EQ("17-09-2023 15:52:31", TFormatSettingsUtilsShared::GetDateTimeFormatEU(value));
  // Two blanks stand between date and time because the US time text starts with a blank of its
  // own, as the " 03-52-31 pm" check further down shows, and it is added to the usual one between
  // the two parts.
  EXPECT_EQ("09/17/2023  03-52-31 pm", TFormatSettingsUtilsShared::GetDateTimeFormatUS(value));
  // A morning time covers the other marker and the padding: hour 9 prints as 09, and zero seconds
  // are still written as 00.
  EXPECT_EQ("09/17/2023  09-05-00 am",
            TFormatSettingsUtilsShared::GetDateTimeFormatUS(EncodeDateTime(2023, 9, 17, 9, 5, 0)));
  // The samples do not depend on the preset in force.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfUS);
  EXPECT_EQ("2023-09-17 15:52:31", TFormatSettingsUtilsShared::GetDateTimeFormatISO(value));
}

TEST_F(FormatPresets, NumberSamples) {
  // 2147483647 is the largest signed 32-bit integer. Grouping it takes three thousands separators,
  // and the fraction 01 adds the decimal separator with a leading zero behind it.
  EXPECT_EQ("2.147.483.647,01", TFormatSettingsUtilsShared::GetNumberISO());
  EXPECT_EQ("2.147.483.647,01", TFormatSettingsUtilsShared::GetNumberEU());
  EXPECT_EQ("2,147,483,647.01", TFormatSettingsUtilsShared::GetNumberUS());
  // Windows: the separators currently in force.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfUS);
  EXPECT_EQ("2,147,483,647.01", TFormatSettingsUtilsShared::GetNumberWindows());
  // Switching from US to EU inside one test shows that the Windows sample is built from the
  // settings at the time of the call: a text kept from the first call would still read
  // 2,147,483,647.01.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfEU);
  EXPECT_EQ("2.147.483.647,01", TFormatSettingsUtilsShared::GetNumberWindows());
}

TEST_F(FormatPresets, FileSizeSamples) {
  EXPECT_EQ("34,77 GiB", TFormatSettingsUtilsShared::GetFileSizeISO());
  EXPECT_EQ("34,77 GiB", TFormatSettingsUtilsShared::GetFileSizeEU());
  EXPECT_EQ("34.77 GiB", TFormatSettingsUtilsShared::GetFileSizeUS());
  TFormatSettingsUtilsShared::SetFormatSettings(dtfUS);
  EXPECT_EQ("34.77 GiB", TFormatSettingsUtilsShared::GetFileSizeWindows());
}

TEST_F(FormatPresets, SetFormatSettingsWritesTheProgramWideSettings) {
  struct Case {
    TFormatSettingsDefaults preset;
    const char *dateTime;
    const char *longDate;
    const char *number;
  } cases[] = {
      {dtfISO, "2023-09-17 15:52:31", "Sunday, 17. September 2023", "1.234,50"},
      {dtfEU, "17-09-2023 15:52:31", "Sunday, 17. September 2023", "1.234,50"},
      {dtfUS, "09/17/2023  03-52-31 pm", "September 17 2023", "1,234.50"},
  };
  // Nothing is reset between the rows, so a preset has to overwrite whatever the one before it
  // left. The step from EU to US shows this best: both separators change places and the long date
  // gets another layout.
  for (const Case &c : cases) {
    TFormatSettingsUtilsShared::SetFormatSettings(c.preset);
    EXPECT_EQ(QString::fromUtf8(c.dateTime), DateTimeToStr(Sample())) << c.preset;
    // Six d's stand for the long date pattern of the settings in force, five for the short one, so
    // this reads LongDateFormat without naming it.
    EXPECT_EQ(QString::fromUtf8(c.longDate), FormatDateTime("dddddd", Sample())) << c.preset;
    EXPECT_EQ(QString::fromUtf8(c.number), FormatFloatN(1234.5, 2)) << c.preset;
  }
  // The ISO short date is written with "/" and still prints the "-" separator.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfISO);
  EXPECT_EQ("yyyy/mm/dd", FormatSettings().ShortDateFormat);
  // A slash in a pattern is a placeholder for DateSeparator, not a literal character. Even a
  // pattern passed in directly therefore prints hyphens while the ISO preset is in force.
  EXPECT_EQ("2023-09-17", FormatDateTime("yyyy/mm/dd", Sample()));
  // US time: leading blank, literal hyphens, am/pm marker.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfUS);
  EXPECT_EQ(" 03-52-31 pm", FormatDateTime("t", Sample()));
  EXPECT_EQ(QChar('-'), FormatSettings().TimeSeparator);
}

TEST_F(FormatPresets, WindowsPresetIsTheCapturedSystemSettings) {
  // The capture must run before the preset is chosen, since dtfWindows is expected to hand out
  // exactly what was captured.
  CaptureSystemFormatSettings();
  // Held as a copy, so that the last check compares against the state at this point and not
  // against an object that a later preset might have changed.
  const TFormatSettings system = SystemFormatSettings();
  TFormatSettingsUtilsShared::SetFormatSettings(dtfWindows);
  const TFormatSettings &now = FormatSettings();
  EXPECT_EQ(system.DecimalSeparator, now.DecimalSeparator);
  EXPECT_EQ(system.ThousandSeparator, now.ThousandSeparator);
  EXPECT_EQ(system.DateSeparator, now.DateSeparator);
  EXPECT_EQ(system.TimeSeparator, now.TimeSeparator);
  EXPECT_EQ(system.ShortDateFormat, now.ShortDateFormat);
  EXPECT_EQ(system.LongTimeFormat, now.LongTimeFormat);
  // The comparisons above would also pass if both sides were empty; this check rules that out for
  // the short date.
  EXPECT_FALSE(now.ShortDateFormat.isEmpty());
  // A preset chosen later does not change the capture.
  TFormatSettingsUtilsShared::SetFormatSettings(dtfUS);
  EXPECT_EQ(system.ShortDateFormat, SystemFormatSettings().ShortDateFormat);
}

TEST_F(FormatPresets, FormatSettingsCreate) {
  TFormatSettingsUtilsShared::SetFormatSettings(dtfEU);
  // The arguments are decimal, thousands, time and date separator, in that order. A null QChar
  // means "take it from the settings in force", so with EU active the thousands separator becomes
  // "." and the time separator ":". Decimal and thousands separator are then both ".", which is
  // accepted as it is.
  const TFormatSettings s =
      TFormatSettingsUtilsShared::FormatSettingsCreate(QChar('.'), QChar(), QChar(), QChar('/'));
  EXPECT_EQ(QChar('.'), s.DecimalSeparator);
  EXPECT_EQ(QChar('.'), s.ThousandSeparator);
  EXPECT_EQ(QChar(':'), s.TimeSeparator);
  EXPECT_EQ(QChar('/'), s.DateSeparator);
  EXPECT_EQ("17/09/2023", FormatDateTime("ddddd", Sample(), s));
  // The month prints as 09 although the EU preset in force would give "17. September 2023": the
  // long date pattern is not taken over from the settings in force.
  EXPECT_EQ("Sunday, 17. 09 2023", FormatDateTime("dddddd", Sample(), s));
  // Windows: all four from the settings in force; midnight leaves out the time.
  EXPECT_EQ("17-09-2023",
            TFormatSettingsUtilsShared::GetDateTimeFormatWindows(EncodeDate(2023, 9, 17)));
  // The blank at the end of the expected prefix matters: it shows that something follows the date
  // when the value has a time of day.
  EXPECT_TRUE(
      TFormatSettingsUtilsShared::GetDateTimeFormatWindows(Sample()).startsWith("17-09-2023 "));
  // The EU settings are in force here and use ":" for times, so a "-" can only come from the US
  // settings themselves. These getters need no preset to be set first.
  EXPECT_EQ(QChar('-'), TFormatSettingsUtilsShared::GetFormatSettingsUS().TimeSeparator);
  EXPECT_EQ(QChar(','), TFormatSettingsUtilsShared::GetFormatSettingsISO().DecimalSeparator);
}

// The expected patterns rest on the locale data built into Qt, so a Qt release with other data can
// change a row without any change to the conversion.
TEST(SystemLocaleCapture, LocalesBecomeDelphiSettings) {
  struct Case {
    const char *locale;
    char decimal, thousand, date, time;
    // Date separators appear as "/" in these patterns whatever the locale writes. In the de_DE row
    // even the dot after the day in the long date becomes "/", and it turns back into a dot when
    // printed.
    const char *shortDate, *longDate, *shortTime, *longTime;
    const char *dateTimeText;
  } cases[] = {
      {"en_US", '.', ',', '/', ':', "m/d/yy", "dddd, mmmm d, yyyy", "h:nn AM/PM", "h:nn:ss AM/PM",
       "9/17/23 3:52:31 PM"},
      {"de_DE", ',', '.', '.', ':', "dd/mm/yy", "dddd, d/ mmmm yyyy", "hh:nn", "hh:nn:ss",
       "17.09.23 15:52:31"},
      {"sv_SE", ',', '.', '-', ':', "yyyy/mm/dd", "dddd d mmmm yyyy", "hh:nn", "hh:nn:ss",
       "2023-09-17 15:52:31"},
      {"C", '.', ',', '/', ':', "d mmm yyyy", "dddd, d mmmm yyyy", "hh:nn:ss", "hh:nn:ss",
       "17 Sep 2023 15:52:31"},
  };
  for (const Case &c : cases) {
    const TFormatSettings s = FormatSettingsFromLocale(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(QChar(c.decimal), s.DecimalSeparator) << c.locale;
    EXPECT_EQ(QChar(c.thousand), s.ThousandSeparator) << c.locale;
    EXPECT_EQ(QChar(c.date), s.DateSeparator) << c.locale;
    EXPECT_EQ(QChar(c.time), s.TimeSeparator) << c.locale;
    EXPECT_EQ(QString::fromUtf8(c.shortDate), s.ShortDateFormat) << c.locale;
    EXPECT_EQ(QString::fromUtf8(c.longDate), s.LongDateFormat) << c.locale;
    EXPECT_EQ(QString::fromUtf8(c.shortTime), s.ShortTimeFormat) << c.locale;
    EXPECT_EQ(QString::fromUtf8(c.longTime), s.LongTimeFormat) << c.locale;
    // This closes the circle for the converted settings: DateTimeToStr joins the short date and
    // the long time, so de_DE goes from dd/mm/yy with separator "." to 17.09.23, followed by
    // 15:52:31.
    EXPECT_EQ(QString::fromUtf8(c.dateTimeText), DateTimeToStr(Sample(), s)) << c.locale;
  }
}

TEST(SystemLocaleCapture, NamesStayTheProgramsAndBlankSeparatorsFallBack) {
  // Japanese long date: the day name is the program's, not the locale's.
  const TFormatSettings ja = FormatSettingsFromLocale(QLocale(QStringLiteral("ja_JP")));
  EXPECT_EQ(QString::fromUtf8("2023年9月17日Sunday"), FormatDateTime("dddddd", Sample(), ja));
  // French groups digits with a (narrow) blank: the thousands separator falls back to ".".
  const TFormatSettings fr = FormatSettingsFromLocale(QLocale(QStringLiteral("fr_FR")));
  EXPECT_EQ(QChar(','), fr.DecimalSeparator);
  // The fallback "." does not clash with the French decimal comma. The sv_SE row above gets its
  // "." although Swedish also groups digits with a blank.
  EXPECT_EQ(QChar('.'), fr.ThousandSeparator);
}

TEST(SystemLocaleCapture, PatternConversion) {
  struct Case {
    // Qt writes months as M and minutes as m, Delphi months as m and minutes as n, so "HH:mm"
    // becomes "hh:nn". A time zone t is dropped along with the blank or brackets around it, a
    // stray letter such as x is quoted, and a quoted text holding an apostrophe changes to double
    // quotes.
    const char *pattern;
    const char *expected;
    const char *formatted;
  } cases[] = {
      {"dd.MM.yyyy", "dd/mm/yyyy", "17.09.2023"},
      {"HH:mm:ss t", "hh:nn:ss", "15:52:31"},
      {"H:mm:ss (t)", "h:nn:ss", "15:52:31"},
      {"h:mm ap", "h:nn am/pm", "3:52 pm"},
      {"h 'o''clock' AP", "h \"o'clock\" AM/PM", "3 o'clock PM"},
      {"HH 'Uhr' mm", "hh 'Uhr' nn", "15 Uhr 52"},
      {"HH x mm", "hh 'x' nn", "15 x 52"},
      {"d MMMM yy", "d mmmm yy", "17 September 23"},
      {"ddd, MMM d", "ddd, mmm d", "Sun, Sep 17"},
      {"HH:mm:ss,zzz", "hh:nn:ss,zzz", "15:52:31,000"},
  };
  TFormatSettings s;
  // Has to be the same dot that is passed to the conversion below. The conversion turns it into
  // "/", and the formatter turns "/" back into this separator; with another value here the first
  // row would not print 17.09.2023.
  s.DateSeparator = QLatin1Char('.');
  for (const Case &c : cases) {
    const QString converted =
        QtPatternToDelphiFormat(QString::fromUtf8(c.pattern), QChar('.'), QChar(':'));
    EXPECT_EQ(QString::fromUtf8(c.expected), converted) << c.pattern;
    // Formatting the result proves that the formatter understands what the conversion wrote, for
    // example that the double-quoted "o'clock" comes out as plain text between the hour and PM.
    EXPECT_EQ(QString::fromUtf8(c.formatted), FormatDateTime(converted, Sample(), s)) << c.pattern;
  }
}
