// The system, exception and debug logs: entry form, separators, the
// read-only rule and the debug stop watch.
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/file_errors.h"
#include "shared/format_settings.h"
#include "shared/hook_record.h"
#include "shared/logs.h"
#include "shared/shared_texts.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "shared/text_encoding.h"
#include "support/temp_tree.h"

#include <QRegularExpression>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>

namespace {

class LogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.root() + "/";
    StartUpState().ReadOnlyMode = false;
    platform::SetLastError(0);
  }
  QString text(const QString &relative) const { return QString::fromUtf8(tree_.read(relative)); }

  TempTree tree_;
  const TRestoreScope<TStartUpState> state_{StartUpState()};
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debug_;
  Clock::ScopedFixedTime fixed_{QDateTime(QDate(2023, 9, 17), QTime(15, 52, 31))};
};

} // namespace

TEST_F(LogsTest, EntriesAreSeparatedByLeadingLineBreaks) {
  TLogsSystem::WriteSystemLog("first");
  TLogsSystem::WriteSystemLog("second");
  TLogsSystem::WriteSystemLog("third", true);
  const QString log = text("logs/system/system.log");
  const QString stamp = "2023-09-17 15:52:31   |   ";
  EXPECT_EQ(stamp + "first\r\n" + stamp + "second\r\n\r\n" + stamp + "third", log);
}

TEST_F(LogsTest, EntriesOfABurstAreWrittenAtOnceAndAsWithoutIt) {
  const QString stamp = "2023-09-17 15:52:31   |   ";
  {
    const TLogsSystem::TBurst burst;
    TLogsSystem::WriteSystemLog("first");
    EXPECT_EQ(stamp + "first", text("logs/system/system.log"));
    TLogsSystem::WriteSystemLog("second", true);
  }
  TLogsSystem::WriteSystemLog("third");
  EXPECT_EQ(stamp + "first\r\n\r\n" + stamp + "second\r\n" + stamp + "third",
            text("logs/system/system.log"));
}

// An entry gets the encoding of the log it goes to, in a burst as without
// one, on a short log (whose head an entry may change) and on a long one
// (whose burst entries skip the look at the name): a missing log is made
// UTF-8, an existing one, empty or not, gets a break in front, and text
// outside ANSI goes to an ANSI log as UTF-8.
TEST_F(LogsTest, EntriesTakeTheEncodingOfTheLogWithAndWithoutABurst) {
  const QString stamp = "2023-09-17 15:52:31   |   ";
  const auto utf16 = [](const QString &Text) {
    QByteArray bytes;
    for (const QChar c : Text)
      bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
  };
  // The text, and as the log holds it: with CR LF line ends, as UTF-8 (the
  // UTF-16 bytes are made from the second) and as ANSI.
  struct TText {
    QString Text;
    bool BlankLineBefore;
    QString Written;
    QByteArray Utf8, Ansi;
  };
  const TText texts[] = {
      {"plain", false, "plain", "plain", "plain"},
      {QString::fromUtf8("K\u00e4se"), false, QString::fromUtf8("K\u00e4se"), "K\xC3\xA4se",
       "K\xE4se"},
      {"one\ntwo\rthree\r\nfour", true, "one\r\ntwo\r\nthree\r\nfour",
       "one\r\ntwo\r\nthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour"},
      {QString::fromUtf8("\u4e2d"), false, QString::fromUtf8("\u4e2d"), "\xE4\xB8\xAD",
       "\xE4\xB8\xAD"},
  };
  const QByteArray longTail = "\r\n" + QByteArray(5000, 'a');
  // The log's head, none for a missing log.
  struct TLog {
    std::optional<QByteArray> Head;
    TEncoding Encoding;
  };
  const TLog logs[] = {
      {std::nullopt, TEncoding::UTF8},
      {QByteArray(), TEncoding::UTF8},
      {QByteArray("K\xC3\xA4se"), TEncoding::UTF8},
      {QByteArray("K\xE4se"), TEncoding::ANSI},
      {QByteArray("\xFF\xFE"
                  "a\0",
                  4),
       TEncoding::UTF16LE},
  };
  for (const TLog &log : logs)
    for (const bool isLong : {false, true})
      for (const bool inBurst : {false, true}) {
        const bool exists = log.Head.has_value();
        if (isLong && !exists)
          continue;
        SCOPED_TRACE((exists ? log.Head->toHex().toStdString() : std::string("missing")) +
                     (isLong ? " long" : " short") + (inBurst ? " in a burst" : ""));
        QFile::remove(tree_.path("logs/system/system.log"));
        QByteArray expected;
        if (exists) {
          expected = *log.Head;
          if (isLong)
            expected += log.Encoding == TEncoding::UTF16LE ? utf16(longTail) : longTail;
          tree_.file("logs/system/system.log", expected);
        }
        {
          std::optional<TLogsSystem::TBurst> burst;
          if (inBurst)
            burst.emplace();
          for (const TText &text : texts) {
            TLogsSystem::WriteSystemLog(text.Text, text.BlankLineBefore);
            QString head = stamp;
            if (text.BlankLineBefore)
              head.prepend("\r\n");
            if (exists || &text != &texts[0])
              head.prepend("\r\n");
            if (log.Encoding == TEncoding::UTF16LE)
              expected += utf16(head + text.Written);
            else
              expected +=
                  head.toLatin1() + (log.Encoding == TEncoding::ANSI ? text.Ansi : text.Utf8);
            EXPECT_EQ(expected, tree_.read("logs/system/system.log")) << text.Utf8.toStdString();
          }
        }
      }
}

// The log's place follows the settings folder from one entry to the next,
// back to a folder written before included.
TEST_F(LogsTest, EntriesGoToTheSettingsFolderOfTheirTime) {
  const QString stamp = "2023-09-17 15:52:31   |   ";
  TempTree other;
  TLogsSystem::WriteSystemLog("first");
  StartUpState().SettingsFolder = other.root() + "/";
  TLogsSystem::WriteSystemLog("second");
  StartUpState().SettingsFolder = tree_.root() + "/";
  TLogsSystem::WriteSystemLog("third");
  EXPECT_EQ(stamp + "first\r\n" + stamp + "third", text("logs/system/system.log"));
  EXPECT_EQ(stamp + "second", QString::fromUtf8(other.read("logs/system/system.log")));
}

TEST_F(LogsTest, ExceptionLogSkipsBlankTextAndKeepsOneLine) {
  TLogsExceptions::WriteExceptionLog("   ");
  EXPECT_FALSE(tree_.exists("logs/system/exceptions.log"));
  TLogsExceptions::WriteExceptionLog("line one\r\nline two");
  EXPECT_EQ("2023-09-17 15:52:31   |   line oneline two", text("logs/system/exceptions.log"));
  // Bare LF and CR breaks (messages of this system and its libraries) too.
  TLogsExceptions::WriteExceptionLog("a\nb\rc\n");
  const QStringList lines = text("logs/system/exceptions.log").split("\r\n");
  ASSERT_EQ(2, lines.size());
  EXPECT_EQ("2023-09-17 15:52:31   |   abc", lines[1]);
}

TEST_F(LogsTest, LogExceptionSkipsEncodingErrors) {
  TLogsExceptions::LogException(EEncodingError("No mapping for the Unicode character"));
  EXPECT_FALSE(tree_.exists("logs/system/exceptions.log"));
  platform::SetLastError(EACCES);
  TLogsExceptions::LogException(EFOpenError("Cannot open file \"x\"."));
  const QString expected =
      QString("2023-09-17 15:52:31   |   Cannot open file \"x\". (last error:  "
              "#%1: %2.)")
          .arg(EACCES)
          .arg(platform::SystemErrorText(EACCES));
  EXPECT_EQ(expected, text("logs/system/exceptions.log"));
}

TEST_F(LogsTest, FailedSystemLogWriteIsReportedInExceptionLog) {
  // A folder where the file should be: the append fails with EISDIR.
  tree_.folder("logs/system/system.log");
  TLogsSystem::WriteSystemLog("lost entry");
  const QString log = text("logs/system/exceptions.log");
  EXPECT_EQ(0, log.count("\r\n")) << log.toStdString();
  EXPECT_TRUE(log.contains("system.log")) << log.toStdString();
  EXPECT_TRUE(log.endsWith(
      QString("(last error:  #%1: %2.)").arg(EISDIR).arg(platform::SystemErrorText(EISDIR))))
      << log.toStdString();
  EXPECT_EQ(0, platform::LastError());
}

TEST_F(LogsTest, ExceptionLogAddsAndClearsTheLastError) {
  platform::SetLastError(ENOENT);
  TLogsExceptions::WriteExceptionLog("open failed", true);
  const QString expected =
      QString(" (last error:  #%1: %2.)").arg(ENOENT).arg(platform::SystemErrorText(ENOENT));
  EXPECT_TRUE(text("logs/system/exceptions.log").endsWith("open failed" + expected));
  EXPECT_EQ(0, platform::LastError());
}

TEST_F(LogsTest, ReadOnlyModeCreatesNothing) {
  StartUpState().ReadOnlyMode = true;
  TLogsDebug::SetEnabled(true);
  const TLogsSystem::TBurst burst;
  TLogsSystem::WriteSystemLog("x");
  TLogsExceptions::WriteExceptionLog("x");
  TLogsDebug::WriteDebugLog("x");
  EXPECT_FALSE(tree_.exists("logs"));
  EXPECT_FALSE(tree_.exists("debug.log"));
}

TEST_F(LogsTest, DebugLogWritesOnlyWhenEnabled) {
  TLogsDebug::WriteDebugLog("off", true);
  TLogsDebug::StopDebugStopwatch();
  EXPECT_FALSE(tree_.exists("debug.log"));

  TLogsDebug::SetEnabled(true);
  TLogsDebug::WriteDebugLog("step");
  TLogsDebug::StopDebugStopwatch();
  EXPECT_EQ("2023-09-17 15:52:31   |   step", text("debug.log"));
}

TEST_F(LogsTest, StopwatchReadingEndsTheLineThatStartedIt) {
  TLogsDebug::SetEnabled(true);
  TLogsDebug::WriteDebugLog("timed", true);
  TLogsDebug::StopDebugStopwatch();
  TLogsDebug::WriteDebugLog("next");
  const QStringList lines = text("debug.log").split("\r\n");
  ASSERT_EQ(2, lines.size());
  const QRegularExpressionMatch m =
      QRegularExpression("\\|   timed \\((\\d+) ticks, (\\d+) ms\\)$").match(lines[0]);
  ASSERT_TRUE(m.hasMatch()) << lines[0].toStdString();
  // One reading, ticks of 100 ns: the two figures agree.
  EXPECT_EQ(m.captured(1).toLongLong() / 10000, m.captured(2).toLongLong())
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith("next"));
}

// Entries of one second share their stamp, yet each shows the format,
// the day names and the time in force when it is written.
TEST_F(LogsTest, StampsFollowTheFormatTheNamesAndTheClockWithinOneSecond) {
  const TRestoreScope format(FormatSettings());
  const TSlotScope<SharedTexts, SetSharedTexts> texts;
  const auto at = [](int Hour, int Minute, int Second, int Msec) {
    Clock::SetNowSource(
        [=] { return QDateTime(QDate(2023, 9, 17), QTime(Hour, Minute, Second, Msec)); });
  };
  const auto stampOfLast = [this] {
    const QString last = text("logs/system/system.log").split("\r\n").last();
    return last.left(last.indexOf("   |   "));
  };
  struct TStep {
    int Hour, Minute, Second, Msec;
    QString LongTimeFormat;
    QString SundayName;
    QString Stamp;
  };
  const TStep steps[] = {
      {15, 52, 31, 250, "hh:nn:ss", "Sunday", "2023-09-17 15:52:31"},
      {15, 52, 31, 500, "hh:nn:ss.zzz", "Sunday", "2023-09-17 15:52:31.500"},
      {15, 52, 31, 750, "hh:nn:ss.zzz", "Sunday", "2023-09-17 15:52:31.750"},
      {15, 52, 31, 800, "hh:nn", "Sunday", "2023-09-17 15:52"},
      {15, 52, 31, 900, "dddd hh:nn", "Sunday", "2023-09-17 Sunday 15:52"},
      {15, 52, 31, 950, "dddd hh:nn", "Sonntag", "2023-09-17 Sonntag 15:52"},
      {15, 52, 32, 0, "hh:nn:ss", "Sunday", "2023-09-17 15:52:32"},
      // Exactly midnight shows the date alone, a moment later the time too.
      {0, 0, 0, 0, "hh:nn:ss", "Sunday", "2023-09-17"},
      {0, 0, 0, 500, "hh:nn:ss", "Sunday", "2023-09-17 00:00:00"},
  };
  for (const TStep &step : steps) {
    at(step.Hour, step.Minute, step.Second, step.Msec);
    FormatSettings().LongTimeFormat = step.LongTimeFormat;
    if (SharedTexts().LongDayNames.value(0) != step.SundayName) {
      TSharedTexts texts = SharedTexts();
      texts.LongDayNames[0] = step.SundayName;
      SetSharedTexts(texts);
    }
    TLogsSystem::WriteSystemLog("entry");
    EXPECT_EQ(step.Stamp, stampOfLast()) << step.Stamp.toStdString();
  }
}
