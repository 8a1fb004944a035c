// The Delphi-letter formatter: every letter group, the quirks users' format
// strings depend on (minutes after hours, 12-hour switch, quoted text), the
// midnight rule of DateTimeToStr and the two number formats.
#include "shared/date_format.h"
#include "shared/hook_record.h"
#include "shared/shared_texts.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace DateTimeValue;

namespace {

// A Sunday afternoon with milliseconds, computed during static initialisation
// on purpose: date values must already be right then.
const TDateTime kSample = EncodeDateTime(2023, 9, 17, 15, 52, 31, 45);

TFormatSettings IsoSettings() {
  return TFormatSettings{};
}

TFormatSettings UsSeparators() {
  TFormatSettings s;
  s.DecimalSeparator = QLatin1Char('.');
  s.ThousandSeparator = QLatin1Char(',');
  return s;
}

} // namespace

TEST(FormatDateTime, Letters) {
  struct Case {
    const char *format;
    TDateTime value;
    const char *expected;
  } cases[] = {
      {"c", kSample, "2023-09-17 15:52:31"},
      {"d/m/yy", kSample, "17-9-23"},
      {"dd.mm.yyyy", kSample, "17.09.2023"},
      {"y", EncodeDate(2005, 1, 2), "05"},
      {"yyy", EncodeDate(987, 1, 2), "0987"},
      {"ddd dddd", kSample, "Sun Sunday"},
      {"aaa aaaa", kSample, "Sun Sunday"},
      {"ddddd", kSample, "2023-09-17"},
      {"dddddd", kSample, "Sunday, 17. September 2023"},
      {"mmm mmmm", kSample, "Sep September"},
      {"yyyy/mm/dd", kSample, "2023-09-17"},
      // "m" right after an hour is the minute, also across separators and blanks.
      {"hh:mm", kSample, "15:52"},
      {"h m", kSample, "15 52"},
      {"hh'h'mm", kSample, "15h52"},
      // Another letter in between makes it the month again.
      {"hh:nn:ss mm", kSample, "15:52:31 09"},
      {"hh x mm", kSample, "15 x 09"},
      {"n:s", EncodeDateTime(2023, 1, 1, 1, 2, 3), "2:3"},
      {"nnn:sss", EncodeDateTime(2023, 1, 1, 1, 2, 3), "02:03"},
      {"z zzz zzzz", kSample, "45 045 045"},
      {"t", kSample, "15:52:31"},
      {"tt", kSample, "15:52:31"},
      // 12-hour clock when a marker follows; the marker keeps its letter case.
      {"hh:nn am/pm", kSample, "03:52 pm"},
      {"hh:nn AM/PM", kSample, "03:52 PM"},
      {"h:nn Am/Pm", kSample, "3:52 Pm"},
      {"h a/p", kSample, "3 p"},
      {"h A/P", EncodeDateTime(2023, 9, 17, 9, 0, 0), "9 A"},
      {"h ampm", kSample, "3 PM"},
      {"hh:nn am/pm", EncodeDateTime(2023, 9, 17, 0, 5, 9), "12:05 am"},
      {"hh:nn am/pm", EncodeDateTime(2023, 9, 17, 12, 0, 0), "12:00 pm"},
      {"am/pm hh", kSample, "pm 03"},
      // A marker hidden in quotes or after the next hour does not switch.
      {"hh 'am/pm'", kSample, "15 am/pm"},
      {"hh hh am/pm", kSample, "15 03 pm"},
      {"hh 'x' a", kSample, "15 x a"},
      {"h \"o'clock\" am/pm", kSample, "3 o'clock pm"},
      // Quoted text is copied, both quote kinds; an open quote runs to the end.
      {"'yyyy' \"mm\" yyyy", kSample, "yyyy mm 2023"},
      {"\"it's\" d", kSample, "it's 17"},
      {"d 'open", kSample, "17 open"},
      {"#-_ ", kSample, "#-_ "},
      {"", kSample, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QString::fromUtf8(c.expected),
              FormatDateTime(QString::fromUtf8(c.format), c.value, IsoSettings()))
        << c.format;
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
  TFormatSettings s;
  s.DateSeparator = QLatin1Char('.');
  s.TimeSeparator = QLatin1Char('h');
  EXPECT_EQ("17.09.2023 15h52", FormatDateTime("dd/mm/yyyy hh:nn", kSample, s));
  s.DateSeparator = QChar();
  s.TimeSeparator = QChar();
  EXPECT_EQ("17092023 1552", FormatDateTime("dd/mm/yyyy hh:nn", kSample, s));
}

TEST(FormatDateTime, NamesComeFromTheProgramsLanguage) {
  const TSlotScope<SharedTexts, SetSharedTexts> texts;
  TSharedTexts german = TSharedTexts::English();
  german.LongDayNames[0] = "Sonntag";
  german.ShortMonthNames[8] = "Sept";
  german.LongMonthNames[8] = "Herbstmond";
  SetSharedTexts(german);
  const QString text = FormatDateTime("dddd mmm mmmm", kSample, IsoSettings());
  EXPECT_EQ("Sonntag Sept Herbstmond", text);
}

TEST(FormatDateTime, TextsInUseStayWhileTheLanguageChanges) {
  // A formatter on a worker thread holds the texts it started with; a
  // language change replaces the texts in force, never the ones in use.
  const TSlotScope<SharedTexts, SetSharedTexts> texts;
  const TSharedTexts &inUse = SharedTexts();
  TSharedTexts other = TSharedTexts::English();
  other.LongDayNames[0] = "Sonntag";
  SetSharedTexts(other);
  const QString held = inUse.LongDayNames.value(0);
  const QString current = SharedTexts().LongDayNames.value(0);
  EXPECT_EQ("Sunday", held);
  EXPECT_EQ("Sonntag", current);
}

TEST(FormatDateTime, FormatsNamingThemselvesEnd) {
  TFormatSettings s;
  s.ShortDateFormat = "ddddd x";
  s.LongTimeFormat = "tt";
  EXPECT_EQ(" x", FormatDateTime("ddddd", kSample, s));
  EXPECT_EQ("", FormatDateTime("tt", kSample, s));
}

TEST(DateTimeToStr, LeavesOutTheTimeOnlyAtExactMidnight) {
  struct Case {
    TDateTime value;
    const char *expected;
  } cases[] = {
      {EncodeDate(2023, 9, 17), "2023-09-17"},
      {EncodeDateTime(2023, 9, 17, 0, 0, 0, 1), "2023-09-17 00:00:00"},
      {EncodeDateTime(2023, 9, 17, 0, 0, 1), "2023-09-17 00:00:01"},
      {kSample, "2023-09-17 15:52:31"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QString::fromUtf8(c.expected), DateTimeToStr(c.value, IsoSettings()));
}

TEST(FormatFloat, ThousandsAndDecimals) {
  struct Case {
    double value;
    int decimals;
    bool us;
    const char *grouped;
    const char *plain;
  } cases[] = {
      {2147483647.01, 2, false, "2.147.483.647,01", "2147483647,01"},
      {2147483647.01, 2, true, "2,147,483,647.01", "2147483647.01"},
      {-1234.5, 1, false, "-1.234,5", "-1234,5"},
      {999, 0, false, "999", "999"},
      {1000, 0, true, "1,000", "1000"},
      {123456, 2, true, "123,456.00", "123456.00"},
      {0.125, 1, true, "0.1", "0.1"},
      {-0.001, 2, false, "0,00", "0,00"},
  };
  for (const Case &c : cases) {
    const TFormatSettings s = c.us ? UsSeparators() : IsoSettings();
    EXPECT_EQ(QString::fromUtf8(c.grouped), FormatFloatN(c.value, c.decimals, s)) << c.value;
    EXPECT_EQ(QString::fromUtf8(c.plain), FormatFloatF(c.value, c.decimals, s)) << c.value;
  }
}
