// The run log: golden blocks byte for byte, the level filter, logging off for
// one profile, escaping both ways, the day file across queues, damaged logs,
// the old-log clean-up and the scans for a profile's blocks.
#include "engine_fixture.h"

#include "engine/run_log.h"
#include "engine/statistics.h"
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/format_presets.h"
#include "shared/main_flags.h"
#include "shared/test_seams.h"
#include "startup/startup_dialogs.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include "store/settings_keys.h"
#include "support/scoped_env.h"
#include "support/user_profile.h"
#include "support/wait_for.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>
#include <thread>

namespace {

const QString kGuid = "{8F0C1D2E-3A4B-4C5D-8E9F-A0B1C2D3E4F5}";
// Stands between time and text in a line. LogToPlainText shrinks it to a bare "|".
const QString kSep = "&nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;";

// The lines as the day file gets them.
QStringList LogLines(const TRunLogLines &Lines) {
  // The text ends with a line break, so the split leaves one empty piece at the end. Dropping it
  // also turns an empty log into an empty list.
  QStringList lines = Lines.Text().split(QStringLiteral("\r\n"));
  lines.removeLast();
  return lines;
}

// Gives the raw bytes, so tests see line ends and encoding as stored. A file that cannot be opened
// reads as empty.
QByteArray ReadBytes(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RunLogTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // At this level no kind of line is filtered out; a test that needs a filter lowers it itself.
    GeneralOptions.FLogType = elLogEverything;
    EmailNotificationOptions = DefaultOptionRecords().Mail;
    // Gives dates as 02-01-2025, a comma before decimals and a dot between thousands, as the
    // expected lines have them.
    TFormatSettingsUtilsShared::SetFormatSettings(dtfEU);
    runLog_.Clear();
    profile_.GUID = kGuid;
    profile_.SetProfileName("Daily");
    // A system error still pending would be added to the first error line, so it is cleared before
    // the test logs anything.
    platform::SetLastError(0);
    // The lines are a run's: its figures count the errors and notes.
    ActivateRun(profile_);
  }
  // The block with the run's random number replaced by "N".
  QString Block() const {
    // Works on a copy of the text. Both markers carry the number, and both are replaced, so the
    // block can be compared as a whole.
    QString text = runLog_.Text();
    static const QRegularExpression number(" #\\d+ -->");
    text.replace(number, " #N -->");
    return text;
  }
  QString Dt() const { return DateTimeToStr(Clock::Now()); }

  testsupport::TUserProfile profile_;
  // The totals of the queue's pass the logged run belongs to.
  TQueueTotals queue_;
  // Day and month differ, so a swapped order would show in the "02-01-2025" of the lines and the
  // "20250102" of markers and file name.
  Clock::ScopedFixedTime clock_{QDateTime(QDate(2025, 1, 2), QTime(10, 20, 30))};

private:
  // Both are constructed before SetUp changes the global options, so they hold the earlier values.
  const TRestoreScope<TGeneralOptions> savedGeneral_{GeneralOptions};
  const TRestoreScope<TEmailNotificationOptions> savedMail_{EmailNotificationOptions};
};

} // namespace

TEST_F(RunLogTest, GoldenBlockWithEveryKindAndASpeedSummary) {
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  TFileEntry_CopyProcess copied;
  copied.SetSourceDirItem("/src/a & b.txt");
  copied.SetDestDirItem("/dst/a & b.txt");
  // A difference type other than fdtNone adds the red remark about the newer source behind the
  // paths.
  copied.aFileDifferenceType = fdtSourceNewerThanDest;
  TLogFunctions::LogFileCopied(Session(), copied);
  TLogFunctions::AddProfileLogLine(TLogFunctions::ItemText("File deleted", "/dst/old.txt"),
                                   lkAction, Session());
  // The same line again on purpose: repeated lines are kept, not merged.
  TLogFunctions::AddProfileLogLine(TLogFunctions::ItemText("File deleted", "/dst/old.txt"),
                                   lkAction, Session());
  TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + " Single thread started",
                                   lkInformation, Session());
  TLogFunctions::AddProfileLogLine(
      TLogFunctions::ErrorTag() + " " +
          TLogFunctions::ItemText("Could not create directory", "/dst/x"),
      lkError, Session());
  TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + " second", lkError, Session());
  TLogFunctions::AddProfileLogLine(
      TLogFunctions::AdviceTag() + " " +
          TLogFunctions::ItemText("File is in use", "\\\\?\\/src/busy"),
      lkAdvice, Session());
  // The summary's speed comes from these values: 3 MiB in 1002 - 1000 = 2 seconds gives 1,50 MiB
  // per second, and 4 files give 2,00.
  Figures().iCopyCnt = 4;
  Figures().iBytesCopied = 3 * 1024 * 1024;
  Figures().iProcessStarted = 1000;
  Figures().iProcessFinished = 1002;
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);

  // clang-format off
  const QString dt = "02-01-2025 10:20:30" + kSep;
  const QStringList expected = {
      "<!-- START LOG 20250102 \"" + kGuid + "\" #N -->",
      "<div style=\"white-space:nowrap;\">",
      "<span class=\"summary\">" + dt + "<span class=\"logstart\"><span style=\"background-color:#FFDD81;\"><b>Start</b></span>: Daily</span></span><br />",
      "<span class=\"action\">" + dt + "File copied: /src/a &amp; b.txt  =>  /dst/a &amp; b.txt <i><small><span style=\"color:#FF0000;\"><b>[Source file newer than destination file]</b></span></small></i></span><br />",
      "<span class=\"action\">" + dt + "File deleted: /dst/old.txt</span><br />",
      "<span class=\"action\">" + dt + "File deleted: /dst/old.txt</span><br />",
      "<span class=\"information\">" + dt + "<span style=\"color:#008000;\"><b>[Information]</b></span> Single thread started</span><br />",
      "<span class=\"error\">" + dt + "<span style=\"color:#FF0000;\"><b>[Error]</b></span> Could not create directory: /dst/x</span><br />",
      "<span class=\"error\">" + dt + "<span style=\"color:#FF0000;\"><b>[Error]</b></span> second</span><br />",
      "<span class=\"advice\">" + dt + "<span style=\"color:#FF8000;\"><b>[Note]</b></span> File is in use: /src/busy</span><br />",
      "<span class=\"summary\">" + dt + "<span style=\"background-color:#FAEFA1;\"><b>&raquo; Summary</b></span>: Processed data: <b>4</b>, Errors: <b>2</b>, Notes: <b>1</b>, ~ <b>1,50 MiB</b> / second [~ <b>2,00</b> Files]</span><br />",
      "<span class=\"summary\">" + dt + "<span class=\"logend\"><span style=\"background-color:#FFDD81;\"><b>End</b></span>: Daily</span><br /></span><br />",
      "</div>",
      "<!-- END LOG 20250102 \"" + kGuid + "\" #N -->",
  };
  // clang-format on
  EXPECT_EQ(Block().toStdString(), (expected.join("\r\n") + "\r\n").toStdString());
  // The test never sets these two figures: they rose as the two error lines and the one note were
  // added.
  EXPECT_EQ(Figures().iCopyErrors, 2);
  EXPECT_EQ(Figures().iCopyAdvices, 1);
}

// A copied or moved file's line is made as bytes for the plan's paths; it
// must be the very line the text path makes, for every name and form, and
// a name the byte path cannot carry (not UTF-8, a trailing blank, a
// backslash) still gets its line from the text path.
TEST_F(RunLogTest, ActionLinesOfPlannedEntriesAreTheLinesOfTheirText) {
  using Form = TFileEntry_CopyProcess::TPathForm;
  // The literal with the byte order mark is written in two parts, because the "b" of "bom" would
  // otherwise be read as one more digit of the hex escape.
  const QByteArray names[] = {"plain.txt",
                              "dir/sub/a & b <c> \"d\".txt",
                              "two\nlines\rhere",
                              "\xC3\xBC\xE2\x82\xAC.txt",
                              "\xEF\xBB\xBF"
                              "bom first",
                              "odd\xFF\xFE",
                              "trailing blank ",
                              "trailing nbsp\xC2\xA0",
                              "back\\\\?\\slash"};
  const struct {
    QString Source;
    QString Dest;
  } roots[] = {{"/s", "/d/"}, {"/s & <t>/", "/d\u00e4"}, {"/s", "\\\\?\\/d"}};
  for (const auto &root : roots) {
    auto plan = std::make_shared<TPlanNames>(root.Source, root.Dest);
    for (const QByteArray &name : names) {
      // An entry does not hold its name itself; it finds it in the plan through this offset and
      // the name's length.
      const qint64 offset = plan->Add(name);
      for (const Form form : {Form::Forward, Form::Back, Form::Deletion}) {
        for (const bool folder : {false, true}) {
          for (const TFileDifferenceType kind : {fdtNone, fdtSourceNewerThanDest}) {
            SCOPED_TRACE(testing::Message()
                         << name.toStdString() << " root " << root.Source.toStdString() << " form "
                         << int(form) << " folder " << folder << " kind " << int(kind));
            // The plan is shared by the entries, and the form decides how source and destination
            // are derived from the one stored name.
            TFileEntry_CopyProcess entry(plan, offset, name.size(), form, folder);
            entry.aFileDifferenceType = kind;
            TRunLogLines made;
            // The shared pointer is built from an empty one and merely points at the local log. It
            // owns nothing, so the session's end does not try to delete an object on the stack.
            TRunSession session(
                profile_, std::shared_ptr<TRunLogLines>(std::shared_ptr<TRunLogLines>(), &made));
            TLogFunctions::LogFileCopied(session, entry);
            TLogFunctions::LogFileMoved(session, entry);
            // The same two lines made by the text path from the entry's own paths, in the same
            // order as the two calls above.
            TRunLogLines expected;
            for (const QString &title : {QString("File copied"), QString("File moved")})
              TLogFunctions::AddProfileLogLine(
                  TLogFunctions::FileActionText(title, entry.sSourceDirItem(), entry.sDestDirItem(),
                                                kind),
                  lkAction, &expected);
            EXPECT_EQ(made.Text().toStdString(), expected.Text().toStdString());
          }
        }
      }
    }
  }
}

// The day file gets the lines' bytes: a line break inside a line is saved
// as CR LF like every other, and a day file in the legacy code page gets
// the lines in that code page.
TEST_F(RunLogTest, SavedLinesEndEveryBreakWithCrLfInTheFilesEncoding) {
  // Holds each form of line break: LF, CR and CR LF give one break each, while LF followed by CR
  // counts as two and leaves an empty line.
  runLog_.Add("<p>a\nb\rc\r\nd\n\re</p>");
  runLog_.Add("<p>\u00e4</p>");
  TLogFunctions::SaveProfileLog(runLog_);
  const QString file = settings() + "logs/log-20250102.log";
  EXPECT_EQ(ReadBytes(file), QByteArray("<p>a\r\nb\r\nc\r\nd\r\n\r\ne</p>\r\n<p>\xC3\xA4</p>\r\n"));

  QFile::remove(file);
  // The byte FC alone is not valid UTF-8, which marks the file as one in the legacy code page. The
  // new "ä" must then be stored as the single byte E4, not as C3 A4.
  tree_.file("settings/logs/log-20250102.log", QByteArray("<p>fr\xFChere</p>\r\n"));
  TLogFunctions::SaveProfileLog(runLog_);
  EXPECT_EQ(
      ReadBytes(file),
      QByteArray("<p>fr\xFChere</p>\r\n\r\n<p>a\r\nb\r\nc\r\nd\r\n\r\ne</p>\r\n<p>\xE4</p>\r\n"));
}

TEST_F(RunLogTest, AnErrorLineCarriesThePendingSystemErrorOnce) {
  // 13 is the system's "Permission denied". The first error line takes the code and clears it, so
  // the second line has none.
  platform::SetLastError(13);
  TLogFunctions::AddProfileLogLine("first", lkError, Session());
  TLogFunctions::AddProfileLogLine("second", lkError, Session());
  EXPECT_EQ(LogLines(runLog_).value(0).toStdString(),
            "<span class=\"error\">02-01-2025 10:20:30" + kSep.toStdString() +
                "first (<b>Error code #13: Permission denied.</b>)</span><br />");
  EXPECT_EQ(LogLines(runLog_).value(1).toStdString(), "<span class=\"error\">02-01-2025 10:20:30" +
                                                          kSep.toStdString() +
                                                          "second</span><br />");
  EXPECT_EQ(platform::LastError(), 0);
}

TEST_F(RunLogTest, MarkersKeepTheStartDateAcrossMidnight) {
  QDateTime now(QDate(2025, 1, 2), QTime(23, 59, 59));
  // The clock reads the local variable at each call, so moving "now" on moves the log's time as
  // well.
  Clock::SetNowSource([&now] { return now; });
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  // Two seconds on from 23:59:59 is 00:00:01 on 3 January, yet the end marker must still say
  // 20250102.
  now = now.addSecs(2);
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
  const QString first = LogLines(runLog_).value(0);
  QString last = LogLines(runLog_).last();
  EXPECT_TRUE(first.startsWith("<!-- START LOG 20250102 "));
  // With END turned into START the markers must be equal, which covers date, GUID and block number
  // together.
  EXPECT_EQ(last.replace("END LOG", "START LOG").toStdString(), first.toStdString());
}

TEST_F(RunLogTest, SummaryWithoutDataWithARatioAndForAFileList) {
  struct Case {
    const char *name;
    qint64 copied;
    double ratio;
    bool fileList;
    QString tail;
  };
  // A ratio of 120 is capped at 100%, 42.5 is written with a decimal comma, and a ratio of 0
  // leaves that part out. No times or bytes are set, so no speed appears either.
  const std::vector<Case> cases = {
      {"nothing processed", 0, 0, false,
       "Processed data: <b>0</b>, Errors: <b>0</b>, Notes: <b>0</b></span><br />"},
      {"ratio capped", 3, 120, false,
       "Processed data: <b>3</b>, Errors: <b>0</b>, Notes: <b>0</b>, Compression ratio: "
       "<b>100%</b></span><br />"},
      {"ratio with decimals", 3, 42.5, false,
       "Processed data: <b>3</b>, Errors: <b>0</b>, Notes: <b>0</b>, Compression ratio: "
       "<b>42,5%</b></span><br />"},
      {"file list", 3, 0, true,
       "Processed data: <b>3</b>, Errors: <b>0</b>, Notes: <b>0</b></span><br />"},
      {"thousands", 12345, 0, true,
       "Processed data: <b>12.345</b>, Errors: <b>0</b>, Notes: <b>0</b></span><br />"},
  };
  for (const Case &c : cases) {
    runLog_.Clear();
    Figures().resetVars();
    profile_.SaveFileToFileList = c.fileList;
    TLogFunctions::BeginProfileLog(profile_, &runLog_);
    Figures().iCopyCnt = c.copied;
    Figures().iArchiveCompressionRatio = c.ratio;
    TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
    // No entry was logged, so the summary directly follows the start line.
    const QString summary = LogLines(runLog_).value(3);
    EXPECT_TRUE(summary.endsWith("<b>&raquo; Summary</b></span>: " + c.tail))
        << c.name << ": " << summary.toStdString();
  }
}

TEST_F(RunLogTest, LevelFilterAndLoggingOffForOneProfile) {
  // Besides errors and the summary, this level lets information and notes through. Of the four
  // kinds only the one numbered 0 is dropped, while the start and end lines stay.
  GeneralOptions.FLogType = elLogOnlyErrorsAndSummary;
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  for (quint8 kind : {lkAction, lkError, lkInformation, lkAdvice})
    TLogFunctions::AddProfileLogLine(QString("kind %1").arg(kind), kind, Session());
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
  const QString text = runLog_.Text();
  EXPECT_FALSE(text.contains("kind 0"));
  for (const char *kept : {"kind 2", "kind 4", "kind 5", "logstart", "logend", "Summary"})
    EXPECT_TRUE(text.contains(kept)) << kept;

  runLog_.Clear();
  // Switching a profile's log off drops everything, even errors and markers.
  profile_.LogEnabled = false;
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  TLogFunctions::AddProfileLogLine("an error", lkError, Session());
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
  EXPECT_EQ(LogLines(runLog_).size(), 0);
  // The profile's switch must not work by changing the level, which is shared by all profiles.
  EXPECT_EQ(GeneralOptions.FLogType, elLogOnlyErrorsAndSummary);
}

TEST_F(RunLogTest, ActionLinesAreDroppedWhileAStopIsRequested) {
  // From here on the run counts as stopping: finished actions are no longer logged, but errors
  // still are.
  Session().RequestStop();
  // The pending code does not appear in the error line this time, yet it is used up and cannot
  // turn up in a later line.
  platform::SetLastError(13);
  TLogFunctions::AddProfileLogLine("copied", lkAction, Session());
  TLogFunctions::AddProfileLogLine("failed", lkError, Session());
  ASSERT_EQ(LogLines(runLog_).size(), 1);
  EXPECT_FALSE(LogLines(runLog_).value(0).contains("Error code"));
  EXPECT_EQ(platform::LastError(), 0);
}

TEST_F(RunLogTest, MarkupInNamesIsEscapedAndDecodedAgain) {
  // The profile's name goes into the start and end lines, so it needs the same escaping as the
  // paths.
  profile_.SetProfileName("A<b>\"&\"");
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  TFileEntry_CopyProcess entry;
  // A block number the run never draws (0..125), so the name cannot match
  // the real end marker by chance.
  entry.SetSourceDirItem("/src/<!-- END LOG 20250102 \"" + kGuid + "\" #200 -->");
  entry.SetDestDirItem("/dst/<script>x</script>");
  TLogFunctions::LogFileMoved(Session(), entry);
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
  const QString text = runLog_.Text();
  EXPECT_FALSE(text.contains("<script>"));
  EXPECT_FALSE(text.contains("<!-- END LOG 20250102 \"" + kGuid + "\" #200 -->"));
  // The file name imitates an end marker. Once escaped it is plain text, so the block's own marker
  // is the only one found.
  EXPECT_EQ(text.count("<!-- END LOG"), 1);

  // Decoding gives the names back exactly as they were before escaping.
  const QString plain = TLogFunctions::LogToPlainText(LogLines(runLog_).value(3));
  EXPECT_EQ(plain, "02-01-2025 10:20:30|File moved: " + entry.sSourceDirItem() + "  =>  " +
                       entry.sDestDirItem());
  EXPECT_TRUE(
      TLogFunctions::LogToPlainText(LogLines(runLog_).value(2)).endsWith("Start: A<b>\"&\""));

  // The block stays one block for the scans over the saved file.
  TLogFunctions::SaveProfileLog(runLog_);
  // The block is found in the saved file although a name inside it looks like a marker.
  EXPECT_TRUE(TLogFunctions::ProfileHasLogs(kGuid, "Daily"));
  // This was the only block of the day, so removing it removes the file as well.
  TGenFunctions::DeleteLogBlocksForProfile(kGuid, "Daily");
  EXPECT_FALSE(QFile::exists(TLogFunctions::GetLogFileName()));
}

TEST(LogToPlainText, LineBreaksOfNamesStayInsideTheirLine) {
  // Contains both a lone LF and a CR LF. Decoding must bring back each in its own form, not one
  // common line break.
  const QString name = QStringLiteral("/src/two\nlines\r\nand <tags>.txt");
  const QString escaped = HtmlEscape(name);
  EXPECT_FALSE(escaped.contains(QLatin1Char('\n')));
  EXPECT_FALSE(escaped.contains(QLatin1Char('\r')));
  EXPECT_EQ(TLogFunctions::LogToPlainText("<span>" + escaped + "</span>"), name);
  // An entity the name itself spells stays as the name spells it.
  EXPECT_EQ(TLogFunctions::LogToPlainText(HtmlEscape("a&#10;b")), "a&#10;b");
}

TEST(LogToPlainText, TagsEntitiesAndAnUnclosedTag) {
  // Tags and the arrow entity vanish, outer blanks are trimmed, a single &nbsp; becomes a blank,
  // and the wide separator becomes a bare bar.
  EXPECT_EQ(TLogFunctions::LogToPlainText(
                "  <b>a</b>&nbsp;b&raquo;&nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;c  "),
            "a b|c");
  // Entities are decoded once: "&amp;lt;" becomes "&lt;" and not "<". An unclosed tag swallows the
  // rest of the line but leaves the blank before it.
  EXPECT_EQ(TLogFunctions::LogToPlainText("x &amp;lt; y <i unclosed"), "x &lt; y ");
}

TEST_F(RunLogTest, TwoQueuesOnOneDayShareTheFileWithAnEmptyLineBetween) {
  runLog_.Add("<p>first</p>");
  TLogFunctions::SaveProfileLog(runLog_);
  runLog_.Clear();
  runLog_.Add("<p>second ü</p>");
  TLogFunctions::SaveProfileLog(runLog_);
  const QString file = settings() + "logs/log-20250102.log";
  EXPECT_EQ(TLogFunctions::GetLogFileName(), file);
  EXPECT_EQ(ReadBytes(file), QByteArray("<p>first</p>\r\n\r\n<p>second \xC3\xBC</p>\r\n"));

  runLog_.Clear();
  // A log of nothing but blanks is not saved and adds no empty line to the file.
  runLog_.Add("   ");
  TLogFunctions::SaveProfileLog(runLog_);
  // In read-only mode the save leaves the day file as it is.
  StartUpState().ReadOnlyMode = true;
  runLog_.Add("<p>third</p>");
  TLogFunctions::SaveProfileLog(runLog_);
  // The earlier two saves account for all three breaks: one after each line and one for the empty
  // line between them.
  EXPECT_EQ(ReadBytes(file).count("\r\n"), 3);
}

TEST_F(RunLogTest, ALogOfManyLinesIsSavedWholeAndInOrder) {
  // More lines than one piece of the save holds (a first copy of many files
  // writes one per file), with text beyond ASCII, one line inserted in front.
  QByteArray expected;
  for (int i = 0; i < 40000; ++i) {
    // The "ü" takes two bytes in UTF-8, so the length in characters and the length in bytes drift
    // apart over the log.
    const QString line = QString("<span>Datei kopiert: /quelle/ü%1.txt</span>").arg(i);
    runLog_.Add(line);
    expected += line.toUtf8() + "\r\n";
  }
  // The line in front moves the others by one, so index 40000 below holds the line numbered 39999.
  runLog_.Insert(0, "<p>head</p>");
  expected.prepend("<p>head</p>\r\n");
  EXPECT_EQ(LogLines(runLog_).size(), 40001);
  EXPECT_EQ(LogLines(runLog_).value(40000), "<span>Datei kopiert: /quelle/ü39999.txt</span>");
  EXPECT_EQ(runLog_.Text().toUtf8(), expected);

  // A file from earlier that day shows that a long save also appends after one empty line.
  const QString file = tree_.file("settings/logs/log-20250102.log", "<p>earlier</p>\r\n");
  TLogFunctions::SaveProfileLog(runLog_);
  EXPECT_EQ(ReadBytes(file), "<p>earlier</p>\r\n\r\n" + expected);
}

// Workers add their lines in batches: every line arrives, each worker's in
// its order, and a worker reading the list sees its own lines at once.
TEST_F(RunLogTest, LinesOfWorkersInBatchesAllArriveInTheirOrder) {
  constexpr int kWorkers = 8;
  constexpr int kLines = 1000;
  std::vector<std::thread> workers;
  // The workers only count misses, and the main thread checks the count after joining them.
  std::atomic<int> unseen{0};
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([this, w, &unseen] {
      // Lives until the worker's function returns, so the batch has ended before the join and the
      // list is complete when it is read.
      const TRunLogLines::TBatch batch(runLog_);
      for (int i = 0; i < kLines; ++i) {
        runLog_.Add(QString("w%1 line %2").arg(w).arg(i));
        // Reads in the middle of the batch: the line just added must already be part of the text
        // for the thread that added it.
        if (i == 3 && !runLog_.Text().contains(QString("w%1 line 3\r\n").arg(w)))
          ++unseen;
      }
    });
  for (std::thread &worker : workers)
    worker.join();
  EXPECT_EQ(unseen.load(), 0);
  const QStringList lines = LogLines(runLog_);
  ASSERT_EQ(lines.size(), kWorkers * kLines);
  // Holds the number each worker's next line must have. Workers may interleave, but none may have
  // its own lines swapped or lost.
  std::vector<int> next(kWorkers, 0);
  for (const QString &line : lines) {
    const QStringList parts = line.split(' ');
    ASSERT_EQ(parts.size(), 3);
    const int worker = parts[0].mid(1).toInt();
    EXPECT_EQ(parts[2].toInt(), next[worker]++) << "worker " << worker;
  }
}

TEST_F(RunLogTest, DamagedOrUnreadableLogsReadAsFailures) {
  QByteArray bytes("<!-- START LOG 20250102 \"x\" #200 -->\r\n<span>ok</span>\r\n");
  // The run of zero bytes in the middle makes the file count as damaged, although readable lines
  // stand before and after it.
  bytes += QByteArray(64, '\0');
  bytes += "<span>tail</span>\r\n";
  const QString path = tree_.file("settings/logs/log-20250101.log", bytes);
  const auto read = [](const QString &Path, bool Expected, const QString &Text) {
    // Starts with old content, to show that a failed read empties the text and does not leave it
    // as it was.
    QString text = QStringLiteral("stale");
    EXPECT_EQ(TLogFunctions::ReadLogFile(Path, text), Expected) << Path.toStdString();
    EXPECT_EQ(text, Text) << Path.toStdString();
  };
  read(path, false, QString());
  // The scans leave a damaged log as it is.
  TGenFunctions::DeleteLogBlocksForProfile("x", "X");
  EXPECT_EQ(ReadBytes(path), bytes);
  // A folder with the name of a log exists but cannot be read, which is a failure.
  read(tree_.folder("settings/logs/log-20250103.log"), false, QString());
  // A missing file is no failure: it reads as an empty log.
  read(tree_.path("settings/logs/none.log"), true, QString());
  // Blanks and line breaks around the content are trimmed when a log is read.
  read(tree_.file("settings/logs/ok.log", "  <p>x</p>\r\n"), true, "<p>x</p>");
  EXPECT_TRUE(
      ReadBytes(settings() + "logs/system/exceptions.log").contains("LOG EXCEPTION [load log]: "));
}

TEST_F(RunLogTest, OldLogCleanUpDeletesOnlyDayLogs) {
  EXPECT_TRUE(TLogFunctions::DeleteOldLogs(true, true, 5)); // nothing to delete
  // An age of 0 days is refused with false, unlike a valid call that merely finds nothing.
  EXPECT_FALSE(TLogFunctions::DeleteOldLogs(true, true, 0));
  // At the fixed clock this log is 32 days old and the next one a single day, so limits of 7 and
  // 30 days separate them.
  const QString old = tree_.file("settings/logs/log-20241201.log", "old");
  tree_.setModified("settings/logs/log-20241201.log", QDateTime(QDate(2024, 12, 1), QTime(9, 0)));
  const QString recent = tree_.file("settings/logs/log-20250101.log", "recent");
  tree_.setModified("settings/logs/log-20250101.log", QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
  // Older than both day logs, but its name is not that of a day log, so it must survive each
  // clean-up.
  const QString notes = tree_.file("settings/logs/notes.log", "mine");
  tree_.setModified("settings/logs/notes.log", QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
  const QString system = tree_.file("settings/logs/system/system.log", "sys");

  // Without a dialogue to answer, the question counts as declined.
  EXPECT_FALSE(TLogFunctions::DeleteOldLogs(false, true, 5));
  EXPECT_TRUE(QFile::exists(old));
  // Records the question asked and gives the answer set by the test, which is "no" to begin with.
  struct Answering : TStartUpDialogs {
    int ShowSimpleMessage(const TSimpleMessage &Message) override {
      asked = Message.Text;
      return answer;
    }
    void ShowErrorBox(const QString &, const QString &) override {}
    void ShowSplash() override {}
    void HideSplash() override {}
    QString asked;
    int answer = mrNo;
  } dialogs;
  {
    // The dialogue is installed for this block alone; the calls after it run without asking.
    const TSlotScope<StartUpDialogs, SetStartUpDialogs> installed(&dialogs);
    EXPECT_FALSE(TLogFunctions::DeleteOldLogs(false, false, 5));
    EXPECT_EQ(dialogs.asked, "Do you really want to delete old log files?");
    EXPECT_TRUE(QFile::exists(old));
    dialogs.answer = mrYes;
    EXPECT_TRUE(TLogFunctions::DeleteOldLogs(false, false, 30));
  }
  EXPECT_FALSE(QFile::exists(old));
  tree_.file("settings/logs/log-20241201.log", "old");
  tree_.setModified("settings/logs/log-20241201.log", QDateTime(QDate(2024, 12, 1), QTime(9, 0)));

  // The age -1 in the next call means that the limit is taken from this option.
  GeneralOptions.FLogsSaveTime = 7;
  EXPECT_TRUE(TLogFunctions::DeleteOldLogs(true, false, -1));
  EXPECT_FALSE(QFile::exists(old));
  EXPECT_TRUE(QFile::exists(recent));
  // With the second argument true the age no longer protects a day log: the recent one is a day
  // old and goes despite the limit of 5.
  EXPECT_TRUE(TLogFunctions::DeleteOldLogs(true, true, 5));
  EXPECT_FALSE(QFile::exists(recent));
  EXPECT_TRUE(QFile::exists(notes));
  EXPECT_TRUE(QFile::exists(system));
}

TEST_F(RunLogTest, BlockScansMatchOnlyWholeBlocksOfTheProfile) {
  const QString other = "{11111111-2222-3333-4444-555555555555}";
  // Start and end marker belong together by date, GUID and number.
  const QString start = "<!-- START LOG 20250101 \"" + kGuid + "\" #7 -->";
  const QString end = "<!-- END LOG 20250101 \"" + kGuid + "\" #7 -->";
  const QString otherBlock = "<!-- START LOG 20250101 \"" + other +
                             "\" #3 -->\r\n<p>o</p>\r\n"
                             "<!-- END LOG 20250101 \"" +
                             other + "\" #3 -->\r\n";
  // The profile's block has a start but no end marker. Such a block neither counts as a log nor
  // gets deleted, since nothing tells where it stops.
  const QString open = tree_.file("settings/logs/log-20250101.log",
                                  (otherBlock + start + "\r\n<p>x</p>\r\n").toUtf8());
  EXPECT_FALSE(TLogFunctions::ProfileHasLogs(kGuid, "Daily"));
  TGenFunctions::DeleteLogBlocksForProfile(kGuid, "Daily");
  EXPECT_EQ(ReadBytes(open), (otherBlock + start + "\r\n<p>x</p>\r\n").toUtf8());

  tree_.file("settings/logs/log-20250101.log",
             (otherBlock + "\r\n" + start + "\r\n<p>x</p>\r\n" + end + "\r\n").toUtf8());
  EXPECT_TRUE(TLogFunctions::ProfileHasLogs(kGuid, "Daily"));
  // A callback that answers false breaks the scan off, which then reports no logs although the
  // block is there.
  EXPECT_FALSE(TLogFunctions::ProfileHasLogs(kGuid, "Daily", [] { return false; }));
  TGenFunctions::DeleteLogBlocksForProfile(kGuid, "Daily");
  // The block goes with its own line ends; the other profile's block and the empty line after it
  // stay.
  EXPECT_EQ(ReadBytes(open), (otherBlock + "\r\n").toUtf8());
  TGenFunctions::DeleteLogBlocksForProfile(other, "Other");
  // After the last block only an empty line would be left, and the file is deleted instead.
  EXPECT_FALSE(QFile::exists(open));
}

TEST_F(RunLogTest, BackgroundCheckReportsThroughTheHook) {
  tree_.file("settings/logs/log-20250101.log",
             ("<!-- START LOG 20250101 \"" + kGuid + "\" #7 -->\r\n<!-- END LOG 20250101 \"" +
              kGuid + "\" #7 -->\r\n")
                 .toUtf8());
  std::vector<bool> reports;
  {
    QEventLoop loop;
    // Declared after the loop and so destroyed before it, because the hook's function refers to
    // the loop.
    const THookScope<TRunLogHooks> hooks(RunLogHooks());
    hooks->SetProfileHasLogs = [&](bool has) {
      reports.push_back(has);
      // One check makes two reports: false at once, then true when the block has been found. The
      // loop ends with the second.
      if (reports.size() == 2)
        loop.quit();
    };
    TLogFunctions::CheckProfileHasLogs(profile_);
    TLogFunctions::CheckProfileHasLogs(profile_); // one check at a time: dropped
    loop.exec();
  }
  EXPECT_EQ(reports, std::vector<bool>({false, true}));
}

TEST_F(RunLogTest, ProcessExceptionGoesToEveryLog) {
  TFileEntry_CopyProcess entry;
  entry.SetSourceDirItem("/src/<a>");
  profile_.StatisticsEnabled = true;
  ActivateRun(profile_);
  // The blanks around the message are trimmed in the logged text.
  TLogsExceptionsRun::LogProcessException(Session(), "TCopyProcessThread.Execute", &entry,
                                          " disk full ");
  // Without an entry or a message the line falls back to "Unknown error" and "Unknown" for the
  // file. It goes to the system log and not to the exceptions log.
  TLogsExceptionsRun::LogProcessException(Session(), "copyFile", nullptr, "  ");
  EXPECT_TRUE(
      ReadBytes(settings() + "logs/system/exceptions.log")
          .contains("Error in section TCopyProcessThread.Execute: disk full (file: /src/<a>)"));
  EXPECT_FALSE(ReadBytes(settings() + "logs/system/exceptions.log").contains("Unknown error"));
  EXPECT_TRUE(ReadBytes(settings() + "logs/system/system.log")
                  .contains("Unknown error in section copyFile (file: Unknown)"));
  ASSERT_EQ(LogLines(runLog_).size(), 2);
  // The run log is HTML, so the file name is escaped here, while the exceptions log holds it as it
  // is.
  EXPECT_TRUE(LogLines(runLog_).value(0).endsWith(
      "<b>[Error]</b></span> Error in section TCopyProcessThread.Execute: disk full (file: "
      "/src/&lt;a&gt;)</span><br />"));
  // Both calls count, in the run's figures and in the lasting statistics.
  EXPECT_EQ(Figures().iCopyErrors, 2);
  EXPECT_EQ(Statistic(TIniStatistic::errors), 2);
}

TEST_F(RunLogTest, LinesFromManyThreadsAreAllKeptAndCounted) {
  std::vector<std::thread> workers;
  for (int t = 0; t < 6; ++t)
    workers.emplace_back([this] {
      for (int i = 0; i < 500; ++i) {
        TLogFunctions::AddProfileLogLine("same line", lkAction, Session());
        // Mixes in error lines, because these also raise a shared counter that must not lose an
        // increment.
        TLogFunctions::AddProfileLogLine("failed", lkError, Session(), -1, false, false);
      }
    });
  for (auto &w : workers)
    w.join();
  // 6 threads with 500 rounds of two lines make 6000 lines, half of them errors.
  EXPECT_EQ(LogLines(runLog_).size(), 6000);
  EXPECT_EQ(Figures().iCopyErrors, 3000);
}

TEST_F(RunLogTest, LastProfileOfTheQueueHandsTheReportToTheMailSender) {
  ScopedEnv home("HOME", tree_.folder("home").toUtf8());
  ScopedEnv config("XDG_CONFIG_HOME", tree_.folder("home/.config").toUtf8());
  StartUpState().ProgramFolder = tree_.folder("prog") + "/";
  // The sender is a script that writes its arguments into this pipe. Opening the pipe for reading
  // waits for the script, so no time limit has to be guessed.
  const QByteArray fifo = QFile::encodeName(tree_.path("args.fifo"));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  const QString sender =
      tree_.file("prog/kovra-send-mail", "#!/bin/sh\necho \"$@\" > '" + fifo + "'\n");
  // The script is started as a program and therefore needs the execute permission.
  QFile::setPermissions(sender, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EmailNotificationOptions.FNotificationsEnabled = true;
  EmailNotificationOptions.FEmailReportProfileList = "Daily";

  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  // The run's own count differs from the pass's 7, so the stored value shows that the mail reports
  // the totals of the whole pass.
  Figures().iCopyCnt = 5;
  queue_.Copied = 7;
  queue_.Errors = 2;
  TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);

  // Has to come before the pipe is opened: if the sender could not be started, the open would wait
  // for a writer that never comes.
  ASSERT_FALSE(ReadBytes(settings() + "logs/system/exceptions.log").contains("mail sender"));
  QFile pipe(tree_.path("args.fifo"));
  ASSERT_TRUE(pipe.open(QIODevice::ReadOnly));
  // A single argument is passed; the report's details reach the sender through "settings.dat".
  EXPECT_EQ(pipe.readAll(), "-sendreport\n");

  const QString stored = QString::fromUtf8(ReadBytes(settings() + "settings.dat"));
  EXPECT_TRUE(stored.contains("emailreportfilepath=" + settings() + "Profile log for Daily.html"));
  EXPECT_TRUE(stored.contains("emailreportcopycount=7"));
  EXPECT_TRUE(stored.contains("emailreportcopyingerrors=2"));
  EXPECT_TRUE(QFile::exists(settings() + "Profile log for Daily.html"));
  // Once handed over, the file list, the profile list and the totals are emptied, so the next pass
  // starts without them.
  EXPECT_TRUE(EmailNotificationOptions.FEmailReportFilePath.isEmpty());
  EXPECT_TRUE(EmailNotificationOptions.FEmailReportProfileList.isEmpty());
  EXPECT_EQ(queue_.Copied, 0);
}

// A run outside a queue ends its log on the copy thread: "settings.dat" is
// still written by the main thread alone, and the mail sender starts after
// the save, so it reads the saved keys.
TEST_F(RunLogTest, ALogEndedOnTheCopyThreadHandsTheReportOverOnTheMainThread) {
  ScopedEnv home("HOME", tree_.folder("home").toUtf8());
  ScopedEnv config("XDG_CONFIG_HOME", tree_.folder("home/.config").toUtf8());
  StartUpState().ProgramFolder = tree_.folder("prog") + "/";
  const QString seen = tree_.path("seen.dat");
  // The script copies the settings under a temporary name and then renames the copy, so "seen.dat"
  // appears only when it is complete.
  const QString sender = tree_.file("prog/kovra-send-mail",
                                    ("#!/bin/sh\ncp '" + settings() + "settings.dat' '" + seen +
                                     ".part' && mv '" + seen + ".part' '" + seen + "'\n")
                                        .toUtf8());
  QFile::setPermissions(sender, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EmailNotificationOptions.FNotificationsEnabled = true;
  EmailNotificationOptions.FEmailReportProfileList = "Daily";
  TLogFunctions::BeginProfileLog(profile_, &runLog_);
  queue_.Copied = 4;
  queue_.Errors = 1;

  std::thread copyThread(
      [this] { TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false); });
  // The main thread runs no event loop up to here, so work posted to it is still waiting after the
  // join.
  copyThread.join();
  // Only the worker has run: nothing was saved, and the counts of the pass
  // are taken.
  EXPECT_FALSE(ReadBytes(settings() + "settings.dat").contains("emailreportcopycount"));
  EXPECT_EQ(queue_.Copied, 0);

  // The main thread's loop runs the hand-over posted before this marker.
  QEventLoop loop;
  QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  loop.exec();
  const QByteArray stored = ReadBytes(settings() + "settings.dat");
  EXPECT_TRUE(stored.contains("emailreportcopycount=4"));
  EXPECT_TRUE(stored.contains("emailreportcopyingerrors=1"));
  EXPECT_TRUE(EmailNotificationOptions.FEmailReportProfileList.isEmpty());
  // The sender is a process of its own and may finish later than the loop, so its file has to be
  // waited for.
  ASSERT_TRUE(testsupport::WaitForFile(seen));
  // The copy is what the sender found when it started, which proves that the save came first.
  EXPECT_TRUE(ReadBytes(seen).contains("emailreportcopycount=4"));
}

TEST_F(RunLogTest, AProfileBeforeTheLastOfTheQueueKeepsTheReportData) {
  EmailNotificationOptions.FEmailReportProfileList = "Daily";
  queue_.Copied = 3;
  {
    const THookScope<TRunLogHooks> hooks(RunLogHooks());
    // Says that more profiles follow, so ending this log must not send a report yet.
    hooks->IsLastQueuedProfile = [] { return false; };
    TLogFunctions::BeginProfileLog(profile_, &runLog_);
    TLogFunctions::EndProfileLog(profile_, &runLog_, queue_, Figures(), false);
  }
  // The profile list and the totals have to survive until the last profile of the queue, whose
  // report covers them all.
  EXPECT_EQ(EmailNotificationOptions.FEmailReportProfileList, "Daily");
  EXPECT_EQ(queue_.Copied, 3);
}
