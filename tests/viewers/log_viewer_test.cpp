// The log viewer's window over real day logs in a temporary settings folder:
// calendar marks over two years, the filter controls, empty days, UTF-8
// exports compared with the engine's conversions, printing to a PDF file,
// deleting a day or one profile's runs, a page that asks for outside
// resources and links, a long page, and a queue appending to the day shown.
#include "viewers/log_viewer.h"

#include "engine/run_log.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "language/viewer_strings.h"
#include "log_fixture.h"
#include "pdf_pages.h"
#include "shared/date_format.h"
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "store/profile_list.h"
#include "support/dialogue_test_support.h"
#include "support/scoped_env.h"
#include "support/text_contrast.h"
#include "support/user_profile.h"
#include "support/window_waits.h"
#include "ui/themes.h"
#include "viewer_test_support.h"
#include "viewers/log_filter.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using logfixture::Line;
using logfixture::TBlock;

namespace {

const QString kA = QStringLiteral("{A.C}");
const QString kB = QStringLiteral("{ABC}");
const QString kC = QStringLiteral("{(x)|[y]+*?^$}");

const TBlock A1{kA, 5, "Alpha", {Line("action", "copied /data/Grüße €"), Line("error", "e1")}};
const TBlock B{kB, 7, "Beta", {Line("action", "a2"), Line("advice", "n2")}};
const TBlock C{kC, 9, "Gamma", {Line("information", "i3"), Line("error", "e3")}};
const TBlock A2{kA, 5, "Alpha", {Line("information", "i4")}};

// The whole text the view shows, its lines ended by "\n".
QString ShownText(const TLogView &View) {
  return View.Text({}, {View.LineCount(), 0});
}

// The first line of the view from From on that holds Text, or -1.
qsizetype FindLine(const TLogView &View, const QString &Text, qsizetype From = 0) {
  for (qsizetype line = From; line < View.LineCount(); ++line)
    if (View.LineText(line).contains(Text))
      return line;
  return -1;
}

// The text of the view's line at a point of its viewport.
QString LineAt(const TLogView &View, QPoint Point) {
  return View.LineText(View.PlaceAt(Point).Line);
}

// Records whether a link was ever handed to the desktop.
class LinkRecorder : public QObject {
  Q_OBJECT
public:
  int Opened = 0;
public slots:
  void Open(const QUrl &) { ++Opened; }
};

class LogViewerTest : public ViewerTest {
protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreateProfileLists();
    ProfileList().Clear();
    for (const TBlock *block : {&A1, &B, &C}) {
      auto profile = testsupport::NewUserProfile();
      profile->GUID = block->Guid;
      profile->SetProfileName(block->Name);
      ProfileList().Add(std::move(profile));
    }
  }
  void TearDown() override {
    ProfileList().Clear();
    ViewerTest::TearDown();
  }
  QString Day(const QString &Stamp, const QString &Text) {
    return tree_.file("settings/logs/log-" + Stamp + ".log", Text.toUtf8());
  }
  // Shows the form and waits for its first whole page.
  void Open(TFormLog &Form) {
    QSignalSpy loaded(&Form, &TFormLog::LogLoaded);
    Form.show();
    ASSERT_TRUE(WaitFor(loaded));
  }
  // A day of one run of 400 lines "line N", shown in a form of 900 x 500.
  void OpenNumberedLines(TFormLog &Form) {
    QStringList inner;
    for (int i = 0; i < 400; ++i)
      inner << Line("action", QStringLiteral("line %1").arg(i));
    Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));
    Form.resize(900, 500);
    Open(Form);
  }
  // Runs Change and waits for the page it loads.
  template <class F> void Reload(TFormLog &Form, F Change) {
    QSignalSpy loaded(&Form, &TFormLog::LogLoaded);
    Change();
    ASSERT_TRUE(WaitFor(loaded));
  }
  static QStringList EmptyLog() {
    const auto g = GeneralStrings();
    return {QStringLiteral("<span style=\"color:#008000;\"><b>[%1]</b></span> %2")
                .arg(g->Information, g->LogIsEmpty)};
  }
  // The window's prints go to the PDF file Pdf.
  static void PrintToPdf(TFormLog &Form, const QString &Pdf) {
    Form.ChoosePrinter = [Pdf](QPrinter &Printer) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(Pdf);
      return true;
    };
  }
  // The text of a PDF as pdftotext reads it (search and copy read the
  // same); false where pdftotext is missing outside CI (the test skips).
  static bool PdfText(const QString &Pdf, QString &Text) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
      if (qEnvironmentVariableIsSet("CI"))
        ADD_FAILURE() << "pdftotext (poppler-utils) is missing";
      else
        [] { GTEST_SKIP() << "pdftotext (poppler-utils) is not installed"; }();
      return false;
    }
    QProcess process;
    process.start(pdftotext, {Pdf, "-"});
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    Text = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode() == 0;
  }
  template <class T> static T *Child(TFormLog &Form, const char *Name) {
    return Form.findChild<T *>(QLatin1String(Name));
  }

  TDialogueAnswerer answer_;
};

bool Bold(const QCalendarWidget *Calendar, int Year, int Month, int Day) {
  return Calendar->dateTextFormat(QDate(Year, Month, Day)).fontWeight() == QFont::Bold;
}

} // namespace

TEST_F(LogViewerTest, TheCalendarMarksDaysByTheirFullDate) {
  for (const char *stamp : {"20250307", "20250331", "20240312", "20250401"})
    Day(stamp, logfixture::DayText({B}));
  TFormLog form;
  Open(form);
  auto *calendar = Child<QCalendarWidget>(form, "MonthCalendar1");
  EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 7));
  EXPECT_TRUE(Bold(calendar, 2025, 3, 7));
  EXPECT_TRUE(Bold(calendar, 2025, 3, 31));
  EXPECT_FALSE(Bold(calendar, 2025, 3, 12)) << "a log of March 2024 marks nothing in 2025";
  calendar->setCurrentPage(2024, 3);
  EXPECT_TRUE(Bold(calendar, 2024, 3, 12));
  EXPECT_FALSE(Bold(calendar, 2024, 3, 7));
  EXPECT_FALSE(Bold(calendar, 2024, 3, 31));
}

TEST_F(LogViewerTest, TheFilterControlsRebuildThePageAndKeepTheirStates) {
  const QString day = logfixture::DayText({A1, B, C, A2});
  Day("20250307", day);
  TFormLog form;
  Open(form);
  EXPECT_EQ(form.ShownLines(), day.trimmed().split("\r\n"));
  EXPECT_EQ(form.CurrentLogFile(), settings() + "logs/log-20250307.log");

  auto *combo = Child<QComboBox>(form, "ComboBox1");
  ASSERT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->itemText(0), ProfileGroupStrings()->AllProfiles);
  EXPECT_EQ(combo->itemText(3), "Gamma");

  Reload(form, [&] { Child<QCheckBox>(form, "CheckBox1")->click(); });
  TLogFilter errors;
  errors.Errors = true;
  EXPECT_EQ(form.ShownLines(), logfixture::FilteredLines(day, errors));
  EXPECT_TRUE(LogViewOptions.FLogShowOnlyErrors);
  EXPECT_FALSE(LogViewOptions.FLogShowOnlyInformations);

  Reload(form, [&] { combo->setCurrentIndex(3); });
  EXPECT_EQ(form.ShownLines(), C.Head() + QStringList{C.Inner[1]} + C.Tail());

  Reload(form, [&] { Child<QCheckBox>(form, "CheckBox1")->click(); });
  EXPECT_EQ(form.ShownLines(), C.Inner + C.Closing());
  EXPECT_FALSE(LogViewOptions.FLogShowOnlyErrors);

  Reload(form, [&] { combo->setCurrentIndex(1); });
  EXPECT_EQ(form.ShownLines(), A1.Inner + A1.Closing() + A2.Inner + A2.Closing());

  // The next show starts from the stored states.
  LogViewOptions.FLogShowOnlyAdvices = true;
  form.close();
  Open(form);
  EXPECT_TRUE(Child<QCheckBox>(form, "CheckBox3")->isChecked());
  EXPECT_EQ(combo->currentIndex(), 0);
  TLogFilter advices;
  advices.Advices = true;
  EXPECT_EQ(form.ShownLines(), logfixture::FilteredLines(day, advices));
}

TEST_F(LogViewerTest, ADayWithoutALogShowsTheEmptyTextWithEveryButtonDisabled) {
  Day("20250306", logfixture::DayText({B}));
  TFormLog form;
  Open(form);
  EXPECT_EQ(form.ShownLines(), EmptyLog());
  EXPECT_TRUE(ShownText(*form.Viewer()).contains("[Information] " + GeneralStrings()->LogIsEmpty));
  for (const char *name : {"Button2", "Button7", "Button3", "Button4"})
    EXPECT_FALSE(Child<QPushButton>(form, name)->isEnabled()) << name;

  Reload(form, [&] {
    Child<QCalendarWidget>(form, "MonthCalendar1")->setSelectedDate(QDate(2025, 3, 6));
  });
  for (const char *name : {"Button2", "Button7", "Button3", "Button4"})
    EXPECT_TRUE(Child<QPushButton>(form, name)->isEnabled()) << name;
  // Read-only mode keeps the day's file.
  StartUpState().ReadOnlyMode = true;
  form.UpdateLogButtons();
  EXPECT_FALSE(Child<QPushButton>(form, "Button4")->isEnabled());
}

// A crash or power cut leaves NUL bytes where the day's file was not
// written, and the program, started again, writes its next runs behind
// them: the day shows every readable line under the damaged-file note, and
// can be saved, printed and deleted. A day of nothing but the hole can
// still be deleted.
TEST_F(LogViewerTest, ADamagedDayShowsItsReadableLinesUnderANoteAndCanBeDeleted) {
  TBlock later = C;
  // Long enough that the page is built on the worker.
  for (int i = 0; i < 300; ++i)
    later.Inner << Line("action", QStringLiteral("after the crash %1").arg(i));
  const QByteArray before = logfixture::DayText({A1, B}).toUtf8();
  const QByteArray after = logfixture::DayText({later}).toUtf8();
  const QString file =
      tree_.file("settings/logs/log-20250307.log", before + "<span class=\"action\">half writ" +
                                                       QByteArray(3000, '\0') + "\r\n" + after);
  const QString hole = tree_.file("settings/logs/log-20250306.log", QByteArray(4096, '\0'));
  TFormLog form;
  Open(form);
  EXPECT_EQ(form.ShownLines(), QString::fromUtf8(before + after).trimmed().split("\r\n"));
  EXPECT_TRUE(ShownText(*form.Viewer()).contains("after the crash 299"));
  auto *note = Child<QLabel>(form, "Label2");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), FormLogStrings()->DamagedNote);
  for (const char *name : {"Button2", "Button7", "Button3", "Button4"})
    EXPECT_TRUE(Child<QPushButton>(form, name)->isEnabled()) << name;

  // One profile's runs are not taken out of a damaged file: Delete waits
  // for all profiles.
  auto *combo = Child<QComboBox>(form, "ComboBox1");
  Reload(form, [&] { combo->setCurrentIndex(3); });
  EXPECT_EQ(form.ShownLines(), later.Inner + later.Closing());
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(Child<QPushButton>(form, "Button2")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(form, "Button4")->isEnabled());
  Reload(form, [&] { combo->setCurrentIndex(0); });

  answer_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  Child<QPushButton>(form, "Button4")->click();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(form.ShownLines(), EmptyLog());
  EXPECT_FALSE(note->isVisible());

  Reload(form, [&] {
    Child<QCalendarWidget>(form, "MonthCalendar1")->setSelectedDate(QDate(2025, 3, 6));
  });
  EXPECT_EQ(form.ShownLines(), EmptyLog());
  EXPECT_TRUE(note->isVisible());
  for (const char *name : {"Button2", "Button7", "Button3"})
    EXPECT_FALSE(Child<QPushButton>(form, name)->isEnabled()) << name;
  answer_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  Child<QPushButton>(form, "Button4")->click();
  EXPECT_FALSE(QFile::exists(hole));
  EXPECT_FALSE(note->isVisible());
}

// After a power cut a day's file ends in zeros where it was not written,
// and the next start appends its runs behind them, also right behind the
// zeros, on their line: the later run shows, for all profiles and for its
// own, and "Save as" writes its lines. Only the bytes and the line the
// zeros cut are left out, under the note.
TEST_F(LogViewerTest, ARunWrittenBehindTheZerosOfAPowerCutShowsAndIsSaved) {
  const QByteArray before = logfixture::DayText({A1, B}).toUtf8();
  const QByteArray later = logfixture::DayText({C}).toUtf8();
  const QStringList lines = QString::fromUtf8(before + later).trimmed().split("\r\n");
  for (const QByteArray &separator : {QByteArray("\r\n"), QByteArray()}) {
    SCOPED_TRACE(separator.isEmpty() ? "right behind the zeros" : "on a line of its own");
    tree_.file("settings/logs/log-20250307.log", before + "<span class=\"action\">half writ" +
                                                     QByteArray(4096, '\0') + separator + later);
    TFormLog form;
    form.ChooseSaveFile = [&](const QString &, const QString &, const QString &) {
      return tree_.path("out/day.txt");
    };
    QSignalSpy exported(&form, &TFormLog::ExportFinished);
    Open(form);
    EXPECT_EQ(form.ShownLines(), lines);
    EXPECT_TRUE(ShownText(*form.Viewer()).contains("Start: Gamma\ni3\ne3\n"));
    EXPECT_TRUE(Child<QLabel>(form, "Label2")->isVisible());
    Child<QPushButton>(form, "Button2")->click();
    ASSERT_TRUE(WaitFor(exported));
    EXPECT_EQ(tree_.read("out/day.txt"),
              (TLogFunctions::LogToPlainText(lines.join("\r\n")) + "\r\n").toUtf8());
    EXPECT_TRUE(tree_.read("out/day.txt").contains("Summary of Gamma"));

    Reload(form, [&] { Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(3); });
    EXPECT_EQ(form.ShownLines(), C.Inner + C.Closing());
    Child<QPushButton>(form, "Button2")->click();
    ASSERT_TRUE(WaitFor(exported, 2));
    EXPECT_EQ(
        tree_.read("out/day.txt"),
        (TLogFunctions::LogToPlainText((C.Inner + C.Closing()).join("\r\n")) + "\r\n").toUtf8());
  }
}

TEST_F(LogViewerTest, ExportsAreUtf8AndMatchTheEnginesConversions) {
  Day("20250307", logfixture::DayText({A1, B}));
  TFormLog form;
  Open(form);
  QStringList asked;
  form.ChooseSaveFile = [&](const QString &Suffix, const QString &Filter, const QString &Name) {
    asked << Suffix + "|" + Filter + "|" + Name;
    return tree_.path(Suffix == "txt" ? "out/day.txt" : "out/day.html");
  };
  const QString shown = form.ShownLines().join("\r\n");

  QSignalSpy exported(&form, &TFormLog::ExportFinished);
  Child<QPushButton>(form, "Button2")->click();
  EXPECT_EQ(Child<QPushButton>(form, "Button2")->text(), GeneralStrings()->PleaseWait);
  ASSERT_TRUE(WaitFor(exported));
  EXPECT_EQ(Child<QPushButton>(form, "Button2")->text(), FormLogStrings()->Button2);
  EXPECT_EQ(tree_.read("out/day.txt"), (TLogFunctions::LogToPlainText(shown) + "\r\n").toUtf8());
  EXPECT_TRUE(tree_.read("out/day.txt").contains("Grüße €"));

  Child<QPushButton>(form, "Button7")->click();
  ASSERT_TRUE(WaitFor(exported, 2));
  // The page's title is the name the save dialogue chose last.
  EXPECT_EQ(tree_.read("out/day.html"),
            (TLogFunctions::BuildLogPage(shown, QString(), false, true, "day.txt", 0, 0) + "\r\n")
                .toUtf8());
  const auto dialogs = MessageDialogs();
  const QString name = QString(DiffVariables::ProductTitle) + " - " + dialogs->LogExport;
  EXPECT_EQ(asked, (QStringList{"txt|" + dialogs->TextFilesFilter + "|" + name,
                                "html|" + dialogs->HTMLFilesFilter + "|" + name}));

  // A cancelled dialogue writes nothing.
  form.ChooseSaveFile = [](const QString &, const QString &, const QString &) { return QString(); };
  Child<QPushButton>(form, "Button2")->click();
  ASSERT_TRUE(WaitFor(exported, 3));
  EXPECT_EQ(exported.last().first().toString(), QString());
}

// A day written as UTF-8 in which one byte is no part of a character (a
// disk fault): that byte alone shows as a replacement character, and every
// other character of the day, in its line and elsewhere, shows and exports
// as written; so do the runs of blanks and tabs of a file name, which a
// path copied from the viewer needs.
TEST_F(LogViewerTest, ABadByteSpoilsOnlyItselfAndFileNamesKeepTheirBlanks) {
  const TBlock names{kB,
                     7,
                     "Beta",
                     {Line("action", "copied /s/a  b\t\tc.txt  =>  /d/a  b\t\tc.txt"),
                      Line("error", "M\u00FCller @BAD@ \u20AC")}};
  QByteArray bytes = logfixture::DayText({A1, names}).toUtf8();
  bytes.replace("@BAD@", "\xFF");
  tree_.file("settings/logs/log-20250307.log", bytes);
  TFormLog form;
  form.ChooseSaveFile = [&](const QString &, const QString &, const QString &) {
    return tree_.path("out/day.txt");
  };
  Open(form);
  const QString shown = ShownText(*form.Viewer());
  EXPECT_TRUE(shown.contains("copied /data/Gr\u00FC\u00DFe \u20AC")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("M\u00FCller \uFFFD \u20AC")) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QString::fromUtf8("\u00C3"))) << "no line read as ANSI";
  const qsizetype line = FindLine(*form.Viewer(), "copied /s/");
  ASSERT_GE(line, 0);
  EXPECT_TRUE(
      form.Viewer()->LineText(line).endsWith("copied /s/a  b\t\tc.txt  =>  /d/a  b\t\tc.txt"))
      << form.Viewer()->LineText(line).toStdString();

  QSignalSpy exported(&form, &TFormLog::ExportFinished);
  Child<QPushButton>(form, "Button2")->click();
  ASSERT_TRUE(WaitFor(exported));
  const QString text = QString::fromUtf8(tree_.read("out/day.txt"));
  EXPECT_TRUE(text.contains("copied /data/Gr\u00FC\u00DFe \u20AC")) << text.toStdString();
  EXPECT_TRUE(text.contains("M\u00FCller \uFFFD \u20AC")) << text.toStdString();
  EXPECT_TRUE(text.contains("/d/a  b\t\tc.txt")) << text.toStdString();
}

TEST_F(LogViewerTest, PrintingGoesToThePrinterTheUserChose) {
  Day("20250307", logfixture::DayText({A1, B}));
  TFormLog form;
  Open(form);
  PrintToPdf(form, tree_.path("log.pdf"));
  QSignalSpy printed(&form, &TFormLog::PrintFinished);
  auto *print = Child<QPushButton>(form, "Button3");
  print->click();
  EXPECT_FALSE(print->isEnabled()) << "one print at a time";
  EXPECT_EQ(print->text(), GeneralStrings()->PleaseWait);
  ASSERT_TRUE(WaitFor(printed));
  EXPECT_TRUE(printed.first().first().toBool());
  const QList<int> pages = PdfPageTextRuns(tree_.read("log.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_GE(pages.first(), 10) << "the five message lines of each run printed";
  EXPECT_TRUE(print->isEnabled());
  EXPECT_EQ(print->text(), FormLogStrings()->Button3);

  form.ChoosePrinter = [](QPrinter &) { return false; };
  print->click();
  ASSERT_EQ(printed.count(), 2);
  EXPECT_FALSE(printed.last().first().toBool());
  EXPECT_TRUE(print->isEnabled());
}

// A row at a page's foot or head is printed on one page only, and the
// PDF's text holds it once, in order: searching or copying the PDF finds
// each row once. Short lines, and lines of the engine's length, which wrap
// onto a second row, so page breaks also fall inside a line.
TEST_F(LogViewerTest, EveryPrintedRowIsOnceAndInOrderInThePdfsText) {
  const struct {
    const char *Name;
    int Rows;
    QString Middle;
  } cases[] = {
      {"short lines", 2000, QString()},
      {"lines that wrap", 700,
       QStringLiteral(" File copied: /home/user/documents/project-1/file.txt  =&gt;  "
                      "/backup/documents/project-1/file.txt <i><small><span "
                      "style=\"color:#FF0000;\"><b>[Source file newer than destination "
                      "file]</b></span></small></i> ")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QStringList inner;
    for (int i = 0; i < c.Rows; ++i) {
      const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
      inner << Line("action", "row-" + number + "-begin" + c.Middle + "row-" + number + "-end");
    }
    Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));
    TFormLog form;
    Open(form);
    const QString pdf = tree_.path("rows.pdf");
    PrintToPdf(form, pdf);
    QSignalSpy printed(&form, &TFormLog::PrintFinished);
    Child<QPushButton>(form, "Button3")->click();
    ASSERT_TRUE(WaitFor(printed));
    ASSERT_TRUE(printed.first().first().toBool());

    QString out;
    if (!PdfText(pdf, out))
      return;
    EXPECT_GT(out.count(QChar('\f')), 15) << "many page breaks";
    if (!c.Middle.isEmpty()) {
      EXPECT_GT(out.count("row-"), 0);
      EXPECT_FALSE(QRegularExpression("row-\\d{4}-begin[^\n]*row-\\d{4}-end").match(out).hasMatch())
          << "a line wraps";
    }
    static const QRegularExpression row(QStringLiteral("row-(\\d{4})-(begin|end)"));
    QStringList found;
    for (auto it = row.globalMatch(out); it.hasNext();)
      found << it.next().captured(0);
    QStringList expected;
    for (int i = 0; i < c.Rows; ++i)
      for (const char *part : {"begin", "end"})
        expected << QStringLiteral("row-%1-%2").arg(i, 4, 10, QLatin1Char('0')).arg(part);
    ASSERT_EQ(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i)
      ASSERT_EQ(found[i], expected[i]) << "at " << i;
  }
}

TEST_F(LogViewerTest, ADayTallerThanOneLayoutCanCountPrintsEveryPage) {
  // At 48000 dots per inch, 5000 lines are taller than a text layout counts
  // (2^31 / 64 dots): printed as one document they came out as one blank
  // page. A day of 200000 lines meets the same limit at 1200 dots.
  QStringList inner;
  for (int i = 0; i < 5000; ++i)
    inner << Line("action", QStringLiteral("Copied: /data/file %1 =&gt; /backup/file %1").arg(i));
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));
  TFormLog form;
  Open(form);
  form.ChoosePrinter = [&](QPrinter &Printer) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(tree_.path("day.pdf"));
    Printer.setResolution(48000);
    return true;
  };
  answer_.NoneExpected();
  QSignalSpy printed(&form, &TFormLog::PrintFinished);
  Child<QPushButton>(form, "Button3")->click();
  ASSERT_TRUE(WaitFor(printed));
  EXPECT_TRUE(printed.first().first().toBool());
  const QList<int> pages = PdfPageTextRuns(tree_.read("day.pdf"));
  EXPECT_GT(pages.size(), 50);
  int runs = 0;
  for (int page = 0; page < pages.size(); ++page) {
    EXPECT_GT(pages[page], 0) << "page " << page + 1 << " is blank";
    runs += pages[page];
  }
  EXPECT_GE(runs, inner.size());
}

TEST_F(LogViewerTest, PrintedLinesWrapAtThePageEdgeWhileTheExportKeepsThemWhole) {
  const QString path = "/data/" + QString(90, 'd') + "/" + QString(150, 'p') + ".txt";
  QStringList words;
  for (int i = 0; i < 60; ++i)
    words << QStringLiteral("word%1").arg(i);
  const QString sentence = words.join(' ');
  Day("20250307",
      logfixture::DayText(
          {TBlock{kB, 7, "Beta", {Line("action", "Copied: " + path), Line("error", sentence)}}}));
  TFormLog form;
  Open(form);

  // The window's print: no printed line reaches past the page's edge. The
  // text export keeps each line whole.
  int pageWidth = 0;
  form.ChoosePrinter = [&](QPrinter &Printer) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(tree_.path("wrap.pdf"));
    pageWidth = Printer.width();
    return true;
  };
  QSignalSpy printed(&form, &TFormLog::PrintFinished);
  Child<QPushButton>(form, "Button3")->click();
  ASSERT_TRUE(WaitFor(printed));
  EXPECT_TRUE(printed.first().first().toBool());
  const QList<double> ends = PdfTextRunEnds(tree_.read("wrap.pdf"));
  ASSERT_FALSE(ends.isEmpty());
  EXPECT_GT(*std::max_element(ends.begin(), ends.end()), pageWidth / 2)
      << "the long lines fill the page's width";
  for (double end : ends)
    EXPECT_LT(end, pageWidth);
  // The long path and sentence are there whole, over several rows.
  QString text;
  if (PdfText(tree_.path("wrap.pdf"), text)) {
    EXPECT_FALSE(text.contains(path));
    EXPECT_TRUE(QString(text).remove('\n').contains(path));
    EXPECT_FALSE(text.contains(sentence));
    EXPECT_TRUE(QString(text).replace('\n', ' ').contains(sentence));
  }
  form.ChooseSaveFile = [&](const QString &, const QString &, const QString &) {
    return tree_.path("wrap.txt");
  };
  QSignalSpy exported(&form, &TFormLog::ExportFinished);
  Child<QPushButton>(form, "Button2")->click();
  ASSERT_TRUE(WaitFor(exported));
  const QStringList exportedLines = QString::fromUtf8(tree_.read("wrap.txt")).split("\r\n");
  EXPECT_TRUE(std::any_of(exportedLines.begin(), exportedLines.end(),
                          [&](const QString &Line) { return Line.endsWith("Copied: " + path); }));
  EXPECT_TRUE(std::any_of(exportedLines.begin(), exportedLines.end(),
                          [&](const QString &Line) { return Line.endsWith(sentence); }));
}

// The printed text holds the letters as the log has them: a search of the
// PDF for "file" or "flow" finds them, where ligatures ("ﬁ", "ﬂ", "ﬀ")
// would stand for two or three letters each.
TEST_F(LogViewerTest, ThePrintedTextHasNoLigatures) {
  const QString line = QStringLiteral("File copied: /office/profile/file.txt after the workflow");
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", {Line("error", line)}}}));
  TFormLog form;
  Open(form);
  PrintToPdf(form, tree_.path("words.pdf"));
  QSignalSpy printed(&form, &TFormLog::PrintFinished);
  Child<QPushButton>(form, "Button3")->click();
  ASSERT_TRUE(WaitFor(printed));
  ASSERT_TRUE(printed.first().first().toBool());
  QString text;
  if (!PdfText(tree_.path("words.pdf"), text))
    return;
  for (const QChar ligature :
       {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04)})
    EXPECT_FALSE(text.contains(ligature)) << text.toStdString();
  EXPECT_TRUE(text.contains(line)) << text.toStdString();
}

TEST_F(LogViewerTest, TheSaveDialogueOpensInTheHomeFolderThenWhereTheLastExportWent) {
  Day("20250307", logfixture::DayText({A1, B}));
  const QString home = tree_.folder("home");
  const QString exports = tree_.folder("exports");
  ScopedEnv homeVariable("HOME", home.toUtf8());
  TFormLog form;
  Open(form);
  QSignalSpy exported(&form, &TFormLog::ExportFinished);
  // Answers the real save dialogue once it is up: notes its folder, then
  // saves into Target (or cancels without one).
  QStringList folders;
  const auto answer = [&](const QString &Target) {
    auto look = std::make_shared<std::function<void()>>();
    *look = [&, Target, look] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      if (!dialogue) {
        QTimer::singleShot(0, &form, *look);
        return;
      }
      folders << dialogue->directory().absolutePath();
      if (Target.isEmpty()) {
        dialogue->reject();
        return;
      }
      dialogue->selectFile(Target);
      // accept() is the dialogue's own slot, as its Save button calls it.
      QMetaObject::invokeMethod(dialogue, "accept", Qt::DirectConnection);
      if (dialogue->isVisible())
        dialogue->reject();
    };
    QTimer::singleShot(0, &form, *look);
  };

  answer(exports + "/first.txt");
  Child<QPushButton>(form, "Button2")->click();
  ASSERT_TRUE(WaitFor(exported));
  EXPECT_EQ(exported.last().first().toString(), exports + "/first.txt");
  answer(QString());
  Child<QPushButton>(form, "Button7")->click();
  ASSERT_TRUE(WaitFor(exported, 2));
  EXPECT_EQ(folders, (QStringList{QDir(home).absolutePath(), QDir(exports).absolutePath()}));
  EXPECT_TRUE(QFile::exists(exports + "/first.txt"));
}

TEST_F(LogViewerTest, TagsAndTextsReadOnThePageInBothThemes) {
  // The run log's own colours: light label backgrounds that rely on the
  // page's text colour, and a green tag.
  const QString summary = QString::fromUtf8(
      "<span class=\"summary\">10:00:01 | <span style=\"background-color:#FAEFA1;\"><b>&raquo; "
      "Summary</b></span>: Processed files: <b>3</b></span><br />");
  const QString end = "<span class=\"summary\">10:00:02 | <span class=\"logend\"><span "
                      "style=\"background-color:#FFDD81;\"><b>End</b></span>: Beta</span><br "
                      "/></span><br />";
  const QString tagged = Line("information", "<span style=\"color:#008000;\"><b>[Information]</b>"
                                             "</span> all went well");
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", {tagged, summary, end}}}));
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    TFormLog form;
    form.resize(900, 600);
    Open(form);
    TLogView *viewer = form.Viewer();
    EXPECT_EQ(viewer->palette().color(QPalette::Base), ColorToQColor(ThemeLabelBackgroundColor));
    // In page order: the run's own closing lines follow these.
    qsizetype line = 0;
    for (const QString &text : {QString("[Information]"), QString("all went well"),
                                QString::fromUtf8("» Summary"), QString("End")}) {
      line = FindLine(*viewer, text, line);
      ASSERT_GE(line, 0) << text.toStdString();
      const qsizetype column = viewer->LineText(line).indexOf(text);
      // Inside the text: a tag's own background fills its text's height,
      // not the line's, and ends at its last letter.
      QRect area =
          viewer->PlaceRect({line, column}).united(viewer->PlaceRect({line, column + text.size()}));
      area.adjust(2, area.height() / 4, -2, -area.height() / 4);
      const testsupport::TSampledColours sampled =
          testsupport::SampleTextColours(viewer->viewport(), area);
      EXPECT_GE(sampled.Contrast, ReadableContrast)
          << text.toStdString() << ": " << sampled.Text.name().toStdString() << " on "
          << sampled.Background.name().toStdString();
    }
  }
}

TEST_F(LogViewerTest, DeletingTheDayAsksFirst) {
  const QString file = Day("20250307", logfixture::DayText({A1, B}));
  TFormLog form;
  Open(form);
  QString asked;
  answer_.Next([&](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    EXPECT_EQ(Dialogue.DefaultButton(), Dialogue.Button(mbNo));
    Dialogue.Button(mbNo)->click();
  });
  Child<QPushButton>(form, "Button4")->click();
  // The question names the day in the program's date format.
  const QString day = DateTimeToStr(DateTimeValue::EncodeDate(2025, 3, 7));
  EXPECT_TRUE(day.contains("2025") && day.contains("07")) << day.toStdString();
  EXPECT_EQ(asked, FormatText(FormLogStrings()->DeleteDayLog, {day}));
  EXPECT_TRUE(QFile::exists(file));

  answer_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  Child<QPushButton>(form, "Button4")->click();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(form.ShownLines(), EmptyLog());
  EXPECT_FALSE(Child<QPushButton>(form, "Button4")->isEnabled());
}

TEST_F(LogViewerTest, DeletingAProfilesRunsLeavesTheOthersByteForByte) {
  const QString file = Day("20250307", logfixture::DayText({A1, B, C, A2}));
  const QString other = Day("20250306", logfixture::DayText({B}));
  TFormLog form;
  Open(form);
  Reload(form, [&] { Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(2); });
  EXPECT_EQ(form.ShownLines(), B.Inner + B.Closing());

  QString asked;
  answer_.Next([&](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    Dialogue.Button(mbYes)->click();
  });
  QSignalSpy deleted(&form, &TFormLog::DeleteFinished);
  QSignalSpy loaded(&form, &TFormLog::LogLoaded);
  Child<QPushButton>(form, "Button4")->click();
  ASSERT_TRUE(WaitFor(deleted));
  // The rewritten file may already have reloaded the page once; the load
  // the removal starts is the one that counts.
  while (form.IsLoading())
    ASSERT_TRUE(WaitFor(loaded, loaded.count() + 1));
  EXPECT_TRUE(asked.contains("\"Beta\""));
  EXPECT_EQ(tree_.read("settings/logs/log-20250307.log"),
            logfixture::DayText({A1, C, A2}).toUtf8());
  EXPECT_EQ(tree_.read("settings/logs/log-20250306.log"), logfixture::DayText({B}).toUtf8())
      << "only the day shown loses the runs";
  EXPECT_EQ(form.ShownLines(), EmptyLog());
  Q_UNUSED(file);
  Q_UNUSED(other);
}

TEST_F(LogViewerTest, NothingOutsideThePageIsLoadedAndNoLinkIsFollowed) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString png = tree_.path("outside.png");
  ASSERT_TRUE(picture.save(png));
  const QString css = tree_.file("outside.css", "span { color: #123456; }");
  const QString target = tree_.file("target.html", "<p>elsewhere</p>");
  const QString image = QUrl::fromLocalFile(png).toString();
  const QString link = QUrl::fromLocalFile(target).toString();
  QStringList inner{
      QStringLiteral("<link rel=\"stylesheet\" href=\"%1\" />")
          .arg(QUrl::fromLocalFile(css).toString()),
      QStringLiteral("<span class=\"action\"><img src=\"%1\" /> picture</span><br />").arg(image),
      QStringLiteral("<span class=\"action\"><a href=\"%1\">follow me</a></span><br />").arg(link)};
  // Long enough that the worker builds the page too.
  for (int i = 0; i < 400; ++i)
    inner << Line("action", QStringLiteral("line %1").arg(i));
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));

  LinkRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  // The programs open links through the installed opener.
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener([&recorder](const QUrl &Url) {
    recorder.Open(Url);
    return true;
  });
  TFormLog form;
  form.resize(900, 600);
  Open(form);
  TLogView *viewer = form.Viewer();
  const qsizetype pictureLine = FindLine(*viewer, "picture");
  const qsizetype follow = FindLine(*viewer, "follow me");
  ASSERT_GE(pictureLine, 0);
  ASSERT_GE(follow, 0);
  EXPECT_EQ(viewer->LineText(pictureLine), "picture");

  // Neither the picture nor the style sheet shows: the lines keep the
  // page's colours, and no red of the picture is painted.
  viewer->verticalScrollBar()->setValue(static_cast<int>(pictureLine));
  const QImage seen = viewer->viewport()->grab().toImage();
  for (int x = 0; x < seen.width(); ++x)
    for (int y = 0; y < 3 * viewer->LineHeight(); ++y) {
      const QColor pixel = seen.pixelColor(x, y);
      ASSERT_FALSE(pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
          << "red at " << x << "," << y;
      ASSERT_FALSE(pixel == QColor(0x12, 0x34, 0x56)) << "the style sheet's colour";
    }

  // A click on the link stays in the page.
  const QPoint at = viewer->PlaceRect({follow, 3}).center();
  QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer->Caret().Line, follow);
  EXPECT_EQ(recorder.Opened, 0);
  QDesktopServices::unsetUrlHandler("file");
}

TEST_F(LogViewerTest, ALongPageShowsItsEndFirstAndPrintsOnceComplete) {
  QStringList inner;
  for (int i = 0; i < 3000; ++i)
    inner << Line(i % 10 == 0 ? "error" : "action", QStringLiteral("line %1").arg(i));
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));
  TFormLog form;
  QSignalSpy first(&form, &TFormLog::FirstLinesShown);
  QSignalSpy loaded(&form, &TFormLog::LogLoaded);
  form.show();
  ASSERT_TRUE(WaitFor(first));
  if (loaded.isEmpty()) {
    EXPECT_TRUE(ShownText(*form.Viewer()).contains("line 2999"));
    EXPECT_FALSE(ShownText(*form.Viewer()).contains("line 0\n"));
    EXPECT_FALSE(Child<QPushButton>(form, "Button3")->isEnabled()) << "print waits for the page";
  }
  ASSERT_TRUE(WaitFor(loaded));
  const QString text = ShownText(*form.Viewer());
  EXPECT_TRUE(text.contains("line 0\n"));
  EXPECT_TRUE(text.contains("line 2999"));
  EXPECT_EQ(form.ShownLines().size(), inner.size() + 7);
  EXPECT_TRUE(Child<QPushButton>(form, "Button3")->isEnabled());
}

// A long page's line far above the end gets its colours when it is
// scrolled into view. A screen reader reads any line of the page, by the
// window's name.
TEST_F(LogViewerTest, ALineOfALongPageGetsItsLooksWhenItShowsAndIsReadOut) {
  QStringList inner;
  for (int i = 0; i < 3000; ++i)
    inner << Line("error", QStringLiteral("<span style=\"color:#FF0000;\"><b>[Error]</b></span> "
                                          "line %1.")
                               .arg(i));
  Day("20250307", logfixture::DayText({TBlock{kB, 7, "Beta", inner}}));
  TFormLog form;
  form.resize(900, 600);
  Open(form);
  TLogView *viewer = form.Viewer();
  QScrollBar *bar = viewer->verticalScrollBar();
  ASSERT_EQ(bar->value(), bar->maximum());
  const qsizetype far = FindLine(*viewer, "line 10.");
  ASSERT_EQ(viewer->LineText(far), "[Error] line 10.");

  // A value of the scroll bar counts lines: the last value shows the page's
  // last lines, another the line of its number at the top.
  const int visible = viewer->viewport()->height() / viewer->fontMetrics().lineSpacing();
  EXPECT_NEAR(bar->maximum() + visible, viewer->LineCount(), 1);
  bar->setValue(static_cast<int>(far));
  EXPECT_EQ(LineAt(*viewer, QPoint(1, 1)), "[Error] line 10.");
  // The tag is drawn in its colour, the rest of the line in the page's.
  const QImage seen = viewer->viewport()->grab().toImage();
  const QRect tag = viewer->PlaceRect({far, 0}).united(viewer->PlaceRect({far, 7}));
  const QRect rest = viewer->PlaceRect({far, 8}).united(viewer->PlaceRect({far, 16}));
  const auto red = [&seen](const QRect &Area) {
    int count = 0;
    for (int x = Area.left(); x <= Area.right(); ++x)
      for (int y = Area.top(); y <= Area.bottom(); ++y) {
        const QColor pixel = seen.pixelColor(x, y);
        count += pixel.red() > pixel.green() + 64 && pixel.red() > pixel.blue() + 64 ? 1 : 0;
      }
    return count;
  };
  EXPECT_GT(red(tag), 0) << "no red in the tag";
  EXPECT_EQ(red(rest), 0) << "red after the tag";

  QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(viewer);
  ASSERT_TRUE(reader && reader->textInterface());
  EXPECT_EQ(reader->text(QAccessible::Name), FormLogStrings()->Caption);
  const qsizetype middleLine = FindLine(*viewer, "line 1500.");
  int middle = 0;
  for (qsizetype line = 0; line < middleLine; ++line)
    middle += static_cast<int>(viewer->LineText(line).size()) + 1;
  int from = -1;
  int to = -1;
  const QString read =
      reader->textInterface()->textAtOffset(middle + 3, QAccessible::LineBoundary, &from, &to);
  EXPECT_EQ(read, "[Error] line 1500.\n");
  EXPECT_EQ(from, middle);
  EXPECT_EQ(to, middle + read.size());
  EXPECT_EQ(
      reader->textInterface()->textAfterOffset(middle + 3, QAccessible::LineBoundary, &from, &to),
      "[Error] line 1501.\n");
  EXPECT_EQ(reader->textInterface()->text(middle, middle + 7), "[Error]");
  // The reader's caret is the view's.
  reader->textInterface()->setCursorPosition(middle + 8);
  EXPECT_EQ(viewer->Caret(), (TLinePlace{middleLine, 8}));
  EXPECT_EQ(reader->textInterface()->cursorPosition(), middle + 8);
}

// The keys move a caret through the page and select in it: the caret waits
// at the start of the last line, Ctrl+Home takes it and the view to the
// top, Shift+Down selects the first line for Ctrl+C, Page Down moves the
// caret and the view a screen down, and a screen reader is told where the
// caret is. Once the caret has taken the view up, a taller window leaves it
// there.
TEST_F(LogViewerTest, TheKeysMoveACaretThroughThePageAndSelectWhatTheyCopy) {
  TFormLog form;
  OpenNumberedLines(form);
  TLogView *viewer = form.Viewer();
  QScrollBar *bar = viewer->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  viewer->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(viewer->hasFocus());
  const qsizetype lastLine = viewer->LineCount() - 1;
  EXPECT_EQ(viewer->Caret(), (TLinePlace{lastLine, 0}));
  EXPECT_EQ(bar->value(), bar->maximum());
  QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(viewer);
  ASSERT_TRUE(reader && reader->textInterface());
  const int characters = reader->textInterface()->characterCount();
  EXPECT_EQ(characters, ShownText(*viewer).size());
  EXPECT_EQ(reader->textInterface()->cursorPosition(),
            characters - viewer->LineText(lastLine).size());

  QTest::keyClick(viewer, Qt::Key_Up);
  EXPECT_EQ(viewer->Caret().Line, lastLine - 1);
  QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(viewer->Caret(), TLinePlace());
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(reader->textInterface()->cursorPosition(), 0);
  QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(viewer, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Start: Beta\n");
  // Right and Shift+End select within a line; Page Down takes the caret
  // and the view a screen along.
  QTest::keyClick(viewer, Qt::Key_Down);
  QTest::keyClick(viewer, Qt::Key_Right);
  QTest::keyClick(viewer, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(viewer, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), viewer->LineText(2).mid(1));
  const qsizetype before = viewer->Caret().Line;
  const int rows = viewer->viewport()->height() / viewer->LineHeight();
  QTest::keyClick(viewer, Qt::Key_PageDown);
  EXPECT_EQ(viewer->Caret().Line, before + rows);
  EXPECT_EQ(bar->value(), rows);
  QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);

  form.resize(900, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0) << "the view stays where the caret took it";
  QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(viewer->viewport()->rect().contains(viewer->CaretRect()));
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(viewer->Caret(), (TLinePlace{lastLine, viewer->LineText(lastLine).size()}));
  // Tab still leaves the page, and Escape closes the window: it is read,
  // not typed into.
  QTest::keyClick(viewer, Qt::Key_Tab);
  EXPECT_FALSE(viewer->hasFocus());
  viewer->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

// A double click selects the word under it, a third click the line, with
// its line end; a drag from there selects whole lines, down or up, and
// keeps the clicked one.
TEST_F(LogViewerTest, AThirdClickSelectsTheLineUnderItAndADragWholeLines) {
  TFormLog form;
  OpenNumberedLines(form);
  TLogView *viewer = form.Viewer();
  const qsizetype target = FindLine(*viewer, "line 300");
  ASSERT_EQ(viewer->LineText(target), "line 300");
  viewer->Select({target, 6}, {target, 6});
  viewer->EnsureCaretVisible();
  const QPoint at = viewer->PlaceRect({target, 6}).center();
  const int step = viewer->LineHeight();
  const auto copied = [viewer] {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(viewer, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text().toStdString();
  };
  QTest::mouseDClick(viewer->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(copied(), "300");
  QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at + QPoint(0, 3 * step),
                    QApplication::doubleClickInterval() + 10);
  const struct {
    const char *Name;
    int Lines;
    const char *Copied;
  } cases[] = {
      {"a third click", 0, "line 300\n"},
      {"a drag down", 2, "line 300\nline 301\nline 302\n"},
      {"a drag up", -1, "line 299\nline 300\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QTest::mouseDClick(viewer->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(viewer->viewport(), Qt::LeftButton, {}, at);
    if (c.Lines != 0) {
      QMouseEvent move(QEvent::MouseMove, at + QPoint(0, c.Lines * step),
                       viewer->viewport()->mapToGlobal(at + QPoint(0, c.Lines * step)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewer->viewport(), &move);
    }
    QTest::mouseRelease(viewer->viewport(), Qt::LeftButton, {}, at + QPoint(0, c.Lines * step));
    EXPECT_EQ(copied(), std::string(c.Copied));
    // A later single click only places the caret.
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at + QPoint(0, 3 * step),
                      QApplication::doubleClickInterval() + 10);
    EXPECT_FALSE(viewer->HasSelection());
  }
  // A drag from a place selects up to where the mouse is let go.
  viewer->verticalScrollBar()->setValue(static_cast<int>(target));
  ASSERT_EQ(viewer->PlaceAt(at), (TLinePlace{target, 6}));
  QTest::mousePress(viewer->viewport(), Qt::LeftButton, {}, at,
                    QApplication::doubleClickInterval() + 10);
  QMouseEvent move(QEvent::MouseMove, at + QPoint(0, step),
                   viewer->viewport()->mapToGlobal(at + QPoint(0, step)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewer->viewport(), &move);
  QTest::mouseRelease(viewer->viewport(), Qt::LeftButton, {}, at + QPoint(0, step));
  EXPECT_EQ(copied(), "00\nline 3");
}

// Count runs of Alpha and Beta in turn, each of Lines lines "run N line I"
// (every tenth an error).
QList<TBlock> Runs(int Count, int Lines) {
  QList<TBlock> blocks;
  for (int n = 0; n < Count; ++n) {
    TBlock block = n % 2 ? B : A1;
    block.Inner.clear();
    for (int i = 0; i < Lines; ++i)
      block.Inner << Line(i % 10 ? "action" : "error",
                          QStringLiteral("run %1 line %2").arg(n).arg(i));
    blocks << block;
  }
  return blocks;
}

// The text of two lines of the page the user sees (the viewer, or whatever
// shows in its place) and whether it shows the end.
struct TSeenPlace {
  QString Top;
  QString Bottom;
  bool AtEnd = false;
  bool operator==(const TSeenPlace &Other) const {
    return Top == Other.Top && Bottom == Other.Bottom && AtEnd == Other.AtEnd;
  }
};

TLogView *SeenViewer(TFormLog &Form) {
  QWidget *viewer = Form.Viewer();
  QWidget *at = Form.childAt(viewer->mapTo(&Form, viewer->rect().center()));
  while (at && !qobject_cast<TLogView *>(at))
    at = at->parentWidget();
  return qobject_cast<TLogView *>(at);
}

TSeenPlace Seen(TFormLog &Form) {
  TSeenPlace place;
  TLogView *viewer = SeenViewer(Form);
  if (!viewer)
    return place;
  const int height = viewer->viewport()->height();
  const auto text = [viewer](int Y) { return LineAt(*viewer, QPoint(1, Y)); };
  // Two lines inside the view (its edges may show the page's margin).
  place.Top = text(height / 4);
  place.Bottom = text(height * 3 / 4);
  place.AtEnd = viewer->verticalScrollBar()->value() == viewer->verticalScrollBar()->maximum();
  return place;
}

// A long day shows its end first; the user reads there, or scrolls up a
// page, while the rest of the day loads: the view stays where the user is
// until the whole day is in place, and then too. The whole day is there:
// the top of the page is the day's first run.
TEST_F(LogViewerTest, OnceTheEndShowsTheViewStaysWhereTheUserIsWhileTheDayLoads) {
  Day("20250307", logfixture::DayText(Runs(60, 150)));
  for (const bool scrolls : {false, true}) {
    SCOPED_TRACE(scrolls ? "the user scrolls up" : "the user stays at the end");
    TFormLog form;
    form.resize(900, 600);
    QSignalSpy first(&form, &TFormLog::FirstLinesShown);
    QSignalSpy loaded(&form, &TFormLog::LogLoaded);
    form.show();
    ASSERT_TRUE(WaitFor(first));
    if (scrolls)
      SeenViewer(form)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    const TSeenPlace place = Seen(form);
    EXPECT_EQ(place.AtEnd, !scrolls);
    if (scrolls) {
      EXPECT_TRUE(place.Bottom.contains("run 59 line")) << place.Bottom.toStdString();
    }
    // What the user sees, each time the window has handled its events.
    QList<TSeenPlace> seen;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, &form, [&] { seen << Seen(form); });
    look.start();
    ASSERT_TRUE(WaitFor(loaded));
    look.stop();
    seen << Seen(form);
    for (const TSeenPlace &now : seen)
      ASSERT_TRUE(now == place) << "top " << now.Top.toStdString() << ", bottom "
                                << now.Bottom.toStdString() << " instead of "
                                << place.Top.toStdString() << ", " << place.Bottom.toStdString();
    form.Viewer()->verticalScrollBar()->setValue(0);
    EXPECT_EQ(LineAt(*form.Viewer(), QPoint(1, 1)), "Start: Alpha");
  }
}

// What the page showed when its first lines came, whether the lines were
// known then, and how often that happened.
struct TFirstLines {
  QString Text;
  bool LinesKnown = false;
  bool ExportEnabled = false;
  int Count = 0;
};

void RecordFirstLines(TFormLog &Form, TFirstLines &First, const QSignalSpy &Shown) {
  QObject::connect(&Form, &TFormLog::FirstLinesShown, &Form, [&Form, &First, &Shown] {
    First.Text = ShownText(*Form.Viewer());
    First.LinesKnown = Shown.count() > 0;
    First.ExportEnabled = Form.findChild<QPushButton *>("Button2")->isEnabled();
    ++First.Count;
  });
}

TEST_F(LogViewerTest, ALongDaysEndShowsBeforeTheDayIsReadAndEndsItsPage) {
  const QString day = logfixture::DayText(Runs(40, 100));
  Day("20250307", day);
  TFormLog form;
  QSignalSpy shown(&form, &TFormLog::LogShown);
  TFirstLines first;
  RecordFirstLines(form, first, shown);
  Open(form);
  EXPECT_EQ(first.Count, 1);
  EXPECT_FALSE(first.LinesKnown);
  EXPECT_FALSE(first.ExportEnabled) << "the buttons wait for the day's lines";
  EXPECT_TRUE(first.Text.contains("run 39 line 99"));
  EXPECT_FALSE(first.Text.contains("run 0 line 0"));
  EXPECT_TRUE(ShownText(*form.Viewer()).endsWith(first.Text));
  EXPECT_EQ(form.ShownLines(), day.trimmed().split("\r\n"));

  // A profile's end: its last run, not the other profile's after it.
  first = TFirstLines();
  shown.clear();
  Reload(form, [&] { Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(1); });
  EXPECT_EQ(first.Count, 1);
  EXPECT_FALSE(first.LinesKnown);
  EXPECT_TRUE(first.Text.contains("run 38 line 99"));
  EXPECT_FALSE(first.Text.contains("run 39"));
  EXPECT_TRUE(ShownText(*form.Viewer()).endsWith(first.Text));
  EXPECT_EQ(form.ShownLines(), logfixture::FilteredLines(day, TLogFilter{kA}));
}

// A legacy day, written in ANSI, reads as ANSI, its end shown first as the
// rest of the day reads it. A day that also holds UTF-8 characters is
// UTF-8: its first line's bad bytes show as replacement characters, and
// its end, shown first, stays as it was read.
TEST_F(LogViewerTest, ALegacyDayReadsAsAnsiAndAUtf8DayKeepsItsCharacters) {
  for (const bool legacy : {true, false}) {
    SCOPED_TRACE(legacy ? "a legacy day" : "a UTF-8 day with a bad byte");
    QByteArray bytes("<span class=\"action\">Gr\xFC\xDF"
                     "e</span><br />\r\n");
    for (int i = 0; i < 2000; ++i)
      bytes += Line("action", QStringLiteral("line %1").arg(i)).toUtf8() + "\r\n";
    bytes += Line("action", "M\u00FCller").toUtf8() + "\r\n";
    if (legacy)
      bytes.replace(QByteArray("M\xC3\xBCller"), QByteArray("M\xFCller"));
    tree_.file("settings/logs/log-20250307.log", bytes);
    TFormLog form;
    QSignalSpy shown(&form, &TFormLog::LogShown);
    TFirstLines first;
    RecordFirstLines(form, first, shown);
    Open(form);
    const QString text = ShownText(*form.Viewer());
    if (legacy) {
      EXPECT_TRUE(text.trimmed().endsWith("M\u00FCller"));
      EXPECT_TRUE(text.startsWith("Gr\u00FC\u00DF"
                                  "e"));
    } else {
      EXPECT_TRUE(first.Text.trimmed().endsWith("M\u00FCller"));
      EXPECT_TRUE(text.trimmed().endsWith("M\u00FCller"));
      EXPECT_TRUE(text.startsWith("Gr\uFFFD\uFFFDe")) << text.left(20).toStdString();
    }
  }
}

TEST_F(LogViewerTest, AQueueWritingTheDayShownRefreshesThePage) {
  Day("20250307", logfixture::DayText({A1}));
  TFormLog form;
  Open(form);
  EXPECT_FALSE(form.ShownLines().join("\n").contains("Beta"));

  // The engine appends the finished queue's runs to today's file.
  TRunLogLines lines;
  for (const QString &line : B.Lines())
    lines.Add(line);
  Reload(form, [&] { TLogFunctions::SaveProfileLog(lines); });
  EXPECT_TRUE(form.ShownLines().contains(B.StartMarker()));
  EXPECT_EQ(form.ShownLines().last(), B.EndMarker());

  // A day that did not exist yet appears on the calendar.
  auto *calendar = Child<QCalendarWidget>(form, "MonthCalendar1");
  EXPECT_FALSE(Bold(calendar, 2025, 3, 20));
  QSignalSpy marked(&form, &TFormLog::DaysMarked);
  Day("20250320", logfixture::DayText({B}));
  while (!Bold(calendar, 2025, 3, 20))
    ASSERT_TRUE(WaitFor(marked, marked.count() + 1));
}

TEST_F(LogViewerTest, CaptionsFollowTheLanguage) {
  TFormLog form;
  Open(form);
  TranslateForm(static_cast<int>(TLanguageList::FR), &form, false);
  EXPECT_EQ(form.windowTitle(), "Journal");
  EXPECT_EQ(Child<QPushButton>(form, "Button3")->text(), "Imprimer");
  TranslateForm(static_cast<int>(TLanguageList::RO), &form, false);
  EXPECT_EQ(Child<QPushButton>(form, "Button3")->text(), "Print");
  TranslateForm(static_cast<int>(TLanguageList::EN), nullptr, false);
  EXPECT_EQ(form.windowTitle(), "Log");
  EXPECT_EQ(Child<QCheckBox>(form, "CheckBox3")->text(), "Show only notes");
}

// The calendar names its months in the program's language, whatever the
// system's, and follows a switch of it.
TEST_F(LogViewerTest, TheCalendarSpeaksTheProgramsLanguage) {
  TFormLog form;
  Open(form);
  auto *calendar = Child<QCalendarWidget>(form, "MonthCalendar1");
  calendar->setCurrentPage(2025, 3);
  auto *month = calendar->findChild<QToolButton *>("qt_calendar_monthbutton");
  ASSERT_NE(month, nullptr);
  const struct {
    TLanguageList Language;
    QLocale::Language Locale;
    QString March;
  } cases[] = {
      {TLanguageList::DE, QLocale::German, "März"},
      {TLanguageList::FR, QLocale::French, "mars"},
      {TLanguageList::IT, QLocale::Italian, "marzo"},
      {TLanguageList::RO, QLocale::Romanian, "martie"},
      {TLanguageList::EN, QLocale::English, "March"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.March.toStdString());
    TranslateForm(static_cast<int>(c.Language), nullptr, false);
    EXPECT_EQ(calendar->locale().language(), c.Locale);
    EXPECT_EQ(month->text(), c.March);
  }
  // A window opened in the program's language starts in it.
  GeneralOptions.FLanguage = TLanguageList::IT;
  TFormLog other;
  Open(other);
  EXPECT_EQ(Child<QCalendarWidget>(other, "MonthCalendar1")->locale().language(), QLocale::Italian);
}

#include "log_viewer_test.moc"
