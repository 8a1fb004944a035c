// The log viewer's filter as tables over one fixture day: classes, profiles
// (one GUID full of pattern characters, one that an unescaped "." would
// confuse with another), two runs with the same marker, an unterminated
// block, start markers as the engine's pattern reads them; the calendar's
// days over two years; reading damaged and legacy files, and a long file's
// end read from its end.
#include "viewers/log_filter.h"

#include "engine/run_log.h"
#include "language/general_strings.h"
#include "log_fixture.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

using logfixture::Line;
using logfixture::TBlock;

namespace {

const QString kA = QStringLiteral("{A.C}");
const QString kB = QStringLiteral("{ABC}");
const QString kC = QStringLiteral("{(x)|[y]+*?^$}");

const QString a1 = Line("action", "a1");
const QString i1 = Line("information", "i1");
const QString e1 = Line("error", "e1");
const QString n1 = Line("advice", "n1");
const QString e2n =
    QStringLiteral("<span class=\"error\">e2 <span class=\"advice\">n2</span></span><br />");
const QString a2 = Line("action", "a2");
const QString n3 = Line("advice", "n3");
const QString i4 = Line("information", "i4");
const QString E4 = QStringLiteral("<span CLASS=\"Error\">E4</span><br />");
const QString e5 = Line("error", "e5");

// Alpha runs twice and draws the same number both times.
const TBlock A1{kA, 5, "Alpha", {a1, i1, e1, n1, e2n}};
const TBlock B{kB, 7, "Beta", {a2, n3}};
const TBlock C{kC, 9, "Gamma", {i4, E4}};
const TBlock A2{kA, 5, "Alpha", {e5}};

TLogFilter Filter(const QString &Guid, bool Informations, bool Errors, bool Advices) {
  TLogFilter filter;
  filter.GUID = Guid;
  filter.Informations = Informations;
  filter.Errors = Errors;
  filter.Advices = Advices;
  return filter;
}

struct FilterCase {
  const char *Name;
  TLogFilter Filter;
  QStringList Expected;
};

} // namespace

TEST(FilterLogBlocks, ClassesAndProfilesAsATable) {
  const QString day = logfixture::DayText({A1, B, C, A2});
  const FilterCase cases[] = {
      {"nothing chosen keeps every line", Filter({}, false, false, false),
       A1.Lines() + B.Lines() + C.Lines() + A2.Lines() + QStringList{QString()}},
      {"errors: first three, error lines, last four; runs without errors go",
       Filter({}, false, true, false),
       A1.Head() + QStringList{e1, e2n} + A1.Tail() + C.Head() + QStringList{E4} + C.Tail() +
           A2.Head() + QStringList{e5} + A2.Tail()},
      {"two classes list a line once per class it carries", Filter({}, false, true, true),
       A1.Head() + QStringList{e1, n1, e2n, e2n} + A1.Tail() + B.Head() + QStringList{n3} +
           B.Tail() + C.Head() + QStringList{E4} + C.Tail() + A2.Head() + QStringList{e5} +
           A2.Tail()},
      {"a profile alone: the inner lines of its runs, both runs of the same marker",
       Filter(kA, false, false, false), A1.Inner + A1.Closing() + A2.Inner + A2.Closing()},
      {"a GUID full of pattern characters matches only itself", Filter(kC, false, false, false),
       C.Inner + C.Closing()},
      {"a profile and a class", Filter(kA, true, false, false),
       A1.Head() + QStringList{i1} + A1.Tail()},
      {"an unknown profile keeps nothing", Filter("{NONE}", false, false, false), {}},
  };
  for (const FilterCase &c : cases)
    EXPECT_EQ(logfixture::FilteredLines(day, c.Filter), c.Expected) << c.Name;
}

TEST(FilterLogBlocks, ABlockWithoutItsEndIsSkippedAndTheNextOneKept) {
  QStringList cut = A1.Lines();
  cut.removeLast();
  const QString day = cut.join("\r\n") + "\r\n" + logfixture::DayText({C});
  EXPECT_EQ(logfixture::FilteredLines(day, Filter({}, true, false, false)),
            C.Head() + QStringList{i4} + C.Tail());
  EXPECT_EQ(logfixture::FilteredLines(day, Filter(kA, false, false, false)), QStringList());
  // Lone LF and lone CR end lines too.
  QString mixed = logfixture::DayText({B});
  mixed.replace("\r\n", "\n");
  mixed.replace(QString(a2 + "\n"), QString(a2 + "\r"));
  EXPECT_EQ(logfixture::FilteredLines(mixed, Filter(kB, false, false, false)),
            B.Inner + B.Closing());
}

// A start marker opens a block of the profile exactly when the engine's
// block marker pattern matches the whole line.
TEST(FilterLogBlocks, AStartMarkerOpensABlockWhereTheEnginesPatternMatches) {
  const QString amp = QStringLiteral("{A&B}");
  const struct {
    const char *Name;
    QString Guid;
    QString Marker;
    bool Opens;
  } cases[] = {
      {"as the engine writes it", kA, R"(<!-- START LOG 20250102 "{A.C}" #5 -->)", true},
      {"empty date and number", kA, R"(<!-- START LOG  "{A.C}" # -->)", true},
      {"the GUID twice", kA, R"(<!-- START LOG 1 "{A.C}" "{A.C}" #5 -->)", true},
      {"another GUID", kA, R"(<!-- START LOG 20250102 "{ABC}" #5 -->)", false},
      {"no blank before the GUID's quote", kA, R"(<!-- START LOG "{A.C}" #5 -->)", false},
      {"no blank before the close", kA, R"(<!-- START LOG 20250102 "{A.C}" #5-->)", false},
      {"text after the close", kA, R"(<!-- START LOG 20250102 "{A.C}" #5 --> x)", false},
      {"no number sign", kA, R"(<!-- START LOG 20250102 "{A.C}" 5 -->)", false},
      {"the GUID HTML-escaped", amp, R"(<!-- START LOG 20250102 "{A&amp;B}" #1 -->)", true},
      {"the GUID unescaped", amp, R"(<!-- START LOG 20250102 "{A&B}" #1 -->)", false},
      {"any profile", {}, R"(<!-- START LOG x -->)", true},
      {"any profile, empty", {}, R"(<!-- START LOG  -->)", true},
      {"any profile, no close", {}, R"(<!-- START LOG -->)", false},
  };
  // Without a profile the error filter tells whether the block opened.
  const QRegularExpression anyProfile(
      QRegularExpression::anchoredPattern(QStringLiteral("<!-- START LOG (.*) -->")));
  for (const auto &c : cases) {
    QString end = c.Marker;
    end.replace("START LOG ", "END LOG ");
    const QString day = QStringList{c.Marker,
                                    "<div>",
                                    Line("summary", "start"),
                                    e1,
                                    Line("summary", "sum"),
                                    Line("summary", "end"),
                                    "</div>",
                                    end}
                            .join("\r\n");
    const QRegularExpression pattern =
        c.Guid.isEmpty() ? anyProfile
                         : QRegularExpression(QRegularExpression::anchoredPattern(
                               TLogFunctions::BlockMarkerPattern("START", c.Guid).pattern()));
    EXPECT_EQ(pattern.match(c.Marker).hasMatch(), c.Opens) << c.Name;
    const TLogFilter filter =
        c.Guid.isEmpty() ? Filter({}, false, true, false) : Filter(c.Guid, false, false, false);
    EXPECT_EQ(!logfixture::FilteredLines(day, filter).isEmpty(), c.Opens) << c.Name;
  }
}

TEST(LogDaysOfMonth, MarksOnlyTheShownYearAndMonth) {
  const QStringList names = {"log-20240305.log", "log-20250307.log",     "log-20250331.log",
                             "log-20250401.log", "log-20250307.log.bak", "notes.log",
                             "log-2025031.log",  "log-20250300.log"};
  EXPECT_EQ(LogDaysOfMonth(names, 2025, 3), (QList<int>{7, 31}));
  EXPECT_EQ(LogDaysOfMonth(names, 2024, 3), (QList<int>{5}));
  EXPECT_EQ(LogDaysOfMonth(names, 2025, 4), (QList<int>{1}));
  EXPECT_EQ(LogDaysOfMonth(names, 2023, 3), QList<int>());
}

class ReadLogDayTest : public ::testing::Test {
protected:
  void SetUp() override { StartUpState().SettingsFolder = tree_.folder("settings") + "/"; }
  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

TEST_F(ReadLogDayTest, MissingDamagedLegacyAndFilteredFiles) {
  EXPECT_TRUE(ReadLogDay(tree_.path("settings/logs/log-20250101.log"), {}).Lines().isEmpty());

  // A crash leaves NUL bytes where the file was not written: the lines they
  // cut are left out up to them, the others read (also through a filter,
  // and runs written behind a hole, on a line of their own or right behind
  // it). A file that cannot
  // be read at all shows the damaged-log text.
  const QByteArray hole("<span class=\"action\">half writ\0\0\0\0", 35);
  const QString day2 = logfixture::DayText({A1, B});
  const struct {
    const char *Name;
    QByteArray Bytes;
    TLogFilter Filter;
    QStringList Lines;
  } damaged[] = {
      {"a hole at the end", day2.toUtf8() + hole, {}, day2.trimmed().split("\r\n")},
      {"nothing but a hole", QByteArray(4096, '\0'), {}, {}},
      {"runs written after a hole",
       day2.toUtf8() + hole + "\r\n" + day2.toUtf8(),
       {},
       (day2 + day2).trimmed().split("\r\n")},
      {"a filter over a hole", hole + "\r\n" + day2.toUtf8(), Filter(kB, false, false, false),
       B.Inner + B.Closing()},
      {"runs written right behind a hole",
       day2.toUtf8() + hole + day2.toUtf8(),
       {},
       (day2 + day2).trimmed().split("\r\n")},
      {"a filter over runs written right behind a hole", hole + day2.toUtf8(),
       Filter(kA, false, false, false), A1.Inner + A1.Closing()},
      {"a hole inside a line, what follows it no line of its own",
       day2.toUtf8() + QByteArray("<span class=\"action\">half\0\0\0 writ</span><br />\r\n", 48) +
           day2.toUtf8(),
       {},
       (day2 + day2).trimmed().split("\r\n")},
  };
  for (const auto &c : damaged) {
    SCOPED_TRACE(c.Name);
    const TLogDayText read =
        ReadLogDay(tree_.file("settings/logs/log-20250102.log", c.Bytes), c.Filter);
    EXPECT_TRUE(read.Damaged);
    EXPECT_EQ(read.Lines(), c.Lines);
    EXPECT_EQ(read.LineCount, c.Lines.size());
  }
  const TLogDayText unreadable = ReadLogDay(tree_.folder("settings/logs/log-20250110.log"), {});
  EXPECT_TRUE(unreadable.Damaged);
  EXPECT_EQ(unreadable.Lines(), QStringList{GeneralStrings()->LogDamagedCanNotBeRead});
  // A UTF-16 file holds NUL bytes by its encoding, not by damage.
  QByteArray utf16("\xFF\xFE", 2);
  for (const QChar c : QStringLiteral("<p>\u00FC</p>\r\n"))
    utf16 += QByteArray(reinterpret_cast<const char *>(&c), 2);
  const TLogDayText wide = ReadLogDay(tree_.file("settings/logs/log-20250111.log", utf16), {});
  EXPECT_FALSE(wide.Damaged);
  EXPECT_EQ(wide.Lines(), QStringList{"<p>ü</p>"});

  // A UTF-8 day with bytes that are no part of a character: each bad
  // sequence alone becomes a replacement character, in the whole read and
  // in the read of the day's end; the day's other characters stay.
  // (Long enough for the end to be read on its own.)
  QByteArray bad;
  for (int i = 0; i < 6000; ++i)
    bad += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  bad += "<p>\xC3\xBC</p>\r\n<p>a\xFF b \xC3\xBC</p>\r\n<p>x\xC3</p>\r\n";
  const QStringList mended{"<p>\u00FC</p>", "<p>a\uFFFD b \u00FC</p>", "<p>x\uFFFD</p>"};
  const QString badDay = tree_.file("settings/logs/log-20250112.log", bad);
  const QStringList whole = ReadLogDay(badDay, {}).Lines();
  ASSERT_EQ(whole.size(), 6003);
  EXPECT_EQ(whole.mid(6000), mended);
  EXPECT_EQ(whole[5999], "<p>line 5999</p>");
  EXPECT_EQ(ReadLogDayTail(badDay, {}, 3).Lines(), mended);

  // A legacy file in ANSI and one with a UTF-8 byte-order mark.
  EXPECT_EQ(ReadLogDay(tree_.file("settings/logs/log-20250103.log", "  <p>Gr\xFC\xDF"
                                                                    "e</p>\r\n"),
                       {})
                .Lines(),
            QStringList{"<p>Grüße</p>"});
  EXPECT_EQ(ReadLogDay(
                tree_.file("settings/logs/log-20250104.log", "\xEF\xBB\xBF<p>\xC3\xBC</p>\r\n"), {})
                .Lines(),
            QStringList{"<p>ü</p>"});

  const QString day = logfixture::DayText({A1, B});
  const TLogDayText filtered = ReadLogDay(
      tree_.file("settings/logs/log-20250105.log", day.toUtf8()), Filter(kB, false, false, false));
  EXPECT_EQ(filtered.Lines(), B.Inner + B.Closing());
  EXPECT_TRUE(ReadLogDay(tree_.path("settings/logs/log-20250105.log"), {}, [] { return true; })
                  .Lines()
                  .isEmpty());
}

// A long day of 150 runs of three profiles and of every class, with blocks
// of every length, a "!" of no marker, an unterminated block and blanks
// around the text.
QString LongDay() {
  const QString guids[] = {kA, kB, kC};
  const char *classes[] = {"action", "information", "error", "advice"};
  QStringList lines;
  for (int n = 0; n < 150; ++n) {
    TBlock block{guids[n % 3], n % 7, QStringLiteral("Run %1").arg(n), {}};
    for (int i = 0; i < (n * 37) % 300 + 1; ++i)
      block.Inner << Line(
          classes[(n + i) % 4],
          QStringLiteral("line %1 of %2! <!-- no marker --> /data/f%1").arg(i).arg(n));
    QStringList blockLines = block.Lines();
    if (n == 70)
      blockLines.removeLast();
    lines += blockLines;
  }
  return "\r\n  " + lines.join("\r\n") + "\r\n \r\n";
}

// A filter reads a long file piece by piece: blocks that straddle the pieces,
// a "!" of no marker, an unterminated block and blanks around the text give
// the same page as the filter over the whole text.
TEST_F(ReadLogDayTest, ALongFileReadInPiecesFiltersAsTheWholeText) {
  const QString day = LongDay();
  ASSERT_GT(day.size(), 1024 * 1024);
  const QString file = tree_.file("settings/logs/log-20250106.log", day.toUtf8());
  for (const TLogFilter &filter : {Filter(kA, false, false, false), Filter(kC, false, false, false),
                                   Filter({}, false, true, false), Filter(kB, true, false, true)}) {
    const TLogDayText read = ReadLogDay(file, filter);
    // The file's text is trimmed: its first run starts the text.
    const QStringList expected = logfixture::FilteredLines(day.trimmed(), filter);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(read.LineCount, expected.size()) << filter.GUID.toStdString();
    EXPECT_EQ(read.Lines(), expected) << filter.GUID.toStdString();
  }
}

// A large day: runs of every length up to one of megabytes, longer than the
// pieces a filter reads, runs without their end and runs closed by another
// run's end marker, marker text inside lines, and lines ending in CR LF, LF
// or CR.
QByteArray LargeDay() {
  const QString guids[] = {kA, kB, kC};
  const char *classes[] = {"action", "information", "error", "advice"};
  QByteArray day;
  qsizetype lines = 0;
  for (int n = 0; day.size() < 5 * 1024 * 1024; ++n) {
    TBlock block{guids[n % 3], n % 7, QStringLiteral("Run %1").arg(n), {}};
    const int length = n == 20 ? 30000 : (n * 97) % 900 + 1;
    for (int i = 0; i < length; ++i)
      block.Inner << Line(
          classes[(n + i) % 4],
          QStringLiteral("line %1 of %2! <!-- END LOG x --> /data/f%1").arg(i).arg(n));
    QStringList blockLines = block.Lines();
    if (n % 11 == 4)
      blockLines.removeLast();
    else if (n % 13 == 6)
      blockLines.last() = TBlock{guids[(n + 1) % 3], n % 7, {}, {}}.EndMarker();
    for (const QString &line : blockLines)
      day += line.toUtf8() + (++lines % 101 == 0 ? "\n" : lines % 103 == 0 ? "\r" : "\r\n");
  }
  return day;
}

// A large day read piece by piece: the runs and the runs without an end that
// straddle the pieces (moved against them by lines before the first run), a
// run longer than the read buffer, a byte-order mark and blanks before the
// text give what the filter over the whole text gives.
TEST_F(ReadLogDayTest, ALargeDayReadInPiecesFiltersAsTheWholeText) {
  const TLogFilter filters[] = {Filter(kA, false, false, false), Filter(kB, false, false, false),
                                Filter({}, false, true, false), Filter(kC, true, false, true)};
  const QByteArray runs = LargeDay();
  // Lines outside runs are never kept.
  QList<QByteArray> expected;
  QList<qsizetype> counts;
  for (const TLogFilter &filter : filters) {
    qsizetype count = 0;
    expected << FilterLogBlocks(runs.trimmed(), filter, &count);
    counts << count;
    ASSERT_GT(count, 0);
  }
  for (const QByteArray &before : {QByteArray(), QByteArray("\xEF\xBB\xBF \r\n\t"),
                                   QByteArray("<p>before</p>\r\n").repeated(700),
                                   QByteArray("<p>before the first run</p>\r\n").repeated(2300)}) {
    SCOPED_TRACE(before.size());
    const QString file = tree_.file("settings/logs/log-20250113.log", before + runs);
    for (qsizetype i = 0; i < expected.size(); ++i) {
      const TLogDayText read = ReadLogDay(file, filters[i]);
      EXPECT_FALSE(read.Damaged);
      EXPECT_EQ(read.LineCount, counts[i]) << i;
      EXPECT_TRUE(read.Text == expected[i]) << i;
    }
  }
  // A NUL byte a crash left late in the day: the day is read whole, without
  // the damaged line; a cancelled read answers nothing.
  QByteArray damaged = runs;
  damaged.insert(runs.lastIndexOf("\r\n<span", runs.size() - 1000) + 2,
                 QByteArray("<span class=\"error\">half writ\0\0\0\0\r\n", 35));
  const QString file = tree_.file("settings/logs/log-20250114.log", damaged);
  for (const qsizetype i : {0, 2}) {
    const TLogDayText read = ReadLogDay(file, filters[i]);
    EXPECT_TRUE(read.Damaged);
    EXPECT_TRUE(read.Text == expected[i]) << i;
  }
  EXPECT_EQ(ReadLogDay(file, filters[0], [] { return true; }).LineCount, 0);
}

// The end of a long day read from the end of its file is the end of what the
// whole read keeps, for every filter and every count of lines, wherever the
// spans read from the end cut lines and blocks. Up to a few hundred lines,
// the end read answers.
TEST_F(ReadLogDayTest, TheEndReadFromTheFilesEndIsTheEndOfTheWholeRead) {
  const QString file = tree_.file("settings/logs/log-20250107.log", LongDay().toUtf8());
  for (const TLogFilter &filter :
       {TLogFilter(), Filter(kA, false, false, false), Filter(kC, false, false, false),
        Filter({}, false, true, false), Filter(kB, true, false, true)}) {
    const QStringList whole = ReadLogDay(file, filter).Lines();
    const std::string name = filter.GUID.toStdString();
    for (qsizetype count = 1; count <= std::min<qsizetype>(whole.size(), 1000); ++count) {
      const TLogDayText end = ReadLogDayTail(file, filter, count);
      if (count <= 700) {
        ASSERT_EQ(end.LineCount, count) << name << " " << count;
      }
      if (end.LineCount > 0) {
        ASSERT_EQ(end.Lines(), whole.mid(whole.size() - count)) << name << " " << count;
      }
    }
  }
}

// The end of a day a crash left NUL bytes in, at its end or before it: the
// end read leaves out the lines that hold them, as the whole read does.
TEST_F(ReadLogDayTest, TheEndReadOfADamagedDayLeavesOutTheDamagedLines) {
  const QByteArray day = LongDay().toUtf8();
  for (const qsizetype at : {qsizetype(100), qsizetype(5000), qsizetype(300 * 1024)}) {
    SCOPED_TRACE(at);
    QByteArray bytes = day;
    bytes.insert(bytes.size() - at, QByteArray(50, '\0'));
    const QString file = tree_.file("settings/logs/log-20250111.log", bytes);
    for (const TLogFilter &filter : {TLogFilter(), Filter({}, false, true, false)}) {
      const TLogDayText whole = ReadLogDay(file, filter);
      EXPECT_TRUE(whole.Damaged);
      const TLogDayText end = ReadLogDayTail(file, filter, 40);
      ASSERT_EQ(end.LineCount, 40);
      EXPECT_EQ(end.Lines(), whole.Lines().mid(whole.LineCount - 40));
    }
  }
  // The hole a crash leaves at the end.
  const QString hole = tree_.file("settings/logs/log-20250112.log", day + QByteArray(4096, '\0'));
  const TLogDayText end = ReadLogDayTail(hole, {}, 5);
  EXPECT_TRUE(end.Damaged);
  EXPECT_EQ(end.Lines(), ReadLogDay(hole, {}).Lines().mid(ReadLogDay(hole, {}).LineCount - 5));
}

// Where the end is not quick to tell, the end read answers nothing and the
// whole read shows the day.
TEST_F(ReadLogDayTest, TheEndReadLeavesToTheWholeReadWhatItCannotTellQuickly) {
  const QString day = LongDay();
  // The profile's only run opens the file: the end read would reach its
  // start, where a byte-order mark and blanks may stand.
  const TBlock only{"{FIRST}", 1, "First", {a1}};
  const QString first = tree_.file("settings/logs/log-20250108.log",
                                   (only.Lines().join("\r\n") + "\r\n" + day).toUtf8());
  EXPECT_EQ(ReadLogDayTail(first, Filter(only.Guid, false, false, false), 1).LineCount, 0);
  EXPECT_EQ(ReadLogDay(first, Filter(only.Guid, false, false, false)).Lines(),
            only.Inner + only.Closing());

  const QString small =
      tree_.file("settings/logs/log-20250109.log", logfixture::DayText({A1, B}).toUtf8());
  EXPECT_EQ(ReadLogDayTail(small, {}, 1).LineCount, 0);

  QByteArray utf16("\xFF\xFE");
  const QString text = day.trimmed();
  utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
  const QString wide = tree_.file("settings/logs/log-20250110.log", utf16);
  EXPECT_EQ(ReadLogDayTail(wide, {}, 1).LineCount, 0);

  // More lines than the end read looks for.
  const TLogDayText all =
      ReadLogDay(tree_.file("settings/logs/log-20250107.log", day.toUtf8()), {});
  EXPECT_EQ(
      ReadLogDayTail(tree_.path("settings/logs/log-20250107.log"), {}, all.LineCount).LineCount, 0);
  EXPECT_EQ(ReadLogDayTail(tree_.path("settings/logs/log-20250107.log"), {}, 1, [] { return true; })
                .LineCount,
            0);
}
