// The log viewer: the run log of one day, chosen on a month calendar that
// marks the days with a log, filtered by profile and message class, exported
// as text or as an HTML page, printed, and deleted (the day, or one
// profile's runs of it). A day's log can be tens of megabytes: the file is
// read and filtered on a worker, its end first, so the last lines show
// before the rest of the day is read; the page of the whole day is made on
// the worker too (one pass over its bytes, log_page.h) and put in place at
// the line the user was reading, so the window answers input all the while.
// The view (log_view.h) lays out only the lines it shows, so a page of
// hundreds of thousands of lines takes its place at once. Printing runs on a
// worker too (log_print.h). The page draws the log's colours and fonts but
// no pictures, follows no link and loads nothing from outside: run logs
// carry file names from disk.
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include "viewers/log_filter.h"
#include "viewers/log_page.h"
#include "viewers/log_view.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTimer;
class TMemIniFile;

class TFormLog : public QWidget {
  Q_OBJECT
public:
  explicit TFormLog(QWidget *Parent = nullptr);
  ~TFormLog() override;

  // Reads the selected day and applies the filters; the page follows
  // (LogShown once lines show, LogLoaded once the whole page is in place).
  void FilterLogBlocks();
  // With more than one line shown the print, delete and save buttons are
  // enabled (a save button not while its export runs, print not while the
  // page is still being built, delete never in read-only mode). A damaged
  // day shows its note, and can be deleted whole whatever it shows.
  void UpdateLogButtons();
  // The green "[Information]" tag and the empty-log text.
  void ShowEmptyLog();
  // Marks the days of the calendar's month that have a log.
  void MarkLogDays();

  // Exports and print; each does nothing with one line or less. The print
  // runs on a worker and reports with PrintFinished.
  void ExportAsText();
  void ExportAsHtml();
  void PrintLog();
  // Deletes the day's file, or with a profile chosen that profile's runs of
  // the day, after the question.
  void DeleteLog();

  // The lines of the page (decoded on each call).
  QStringList ShownLines() const { return FLogDay.Lines(); }
  const QString &CurrentLogFile() const { return FCurrentLogFile; }
  bool IsLoading() const { return !bLoadingDone; }
  TLogView *Viewer() const { return HtmlViewer1; }

  // Where an export goes: the chosen file or empty (a save dialogue unless
  // a test puts its answer here).
  std::function<QString(const QString &DefaultSuffix, const QString &Filter,
                        const QString &FileName)>
      ChooseSaveFile;
  // Prepares the printer; false cancels (a print dialogue unless a test
  // prints to a file).
  std::function<bool(QPrinter &Printer)> ChoosePrinter;

signals:
  // The first lines of a load show: the end of the chosen day (of a long day
  // read from the end of its file, before the rest is read) or the empty-log
  // text. Comes before LogShown or with it.
  void FirstLinesShown();
  // Lines of the chosen day show and are known (the last ones of a long page
  // first).
  void LogShown();
  // The whole page is in place.
  void LogLoaded();
  void ExportFinished(const QString &FileName);
  void PrintFinished(bool Printed);
  void DeleteFinished();
  // The calendar's marks were set again.
  void DaysMarked();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void changeEvent(QEvent *Event) override;

private:
  void ApplyTexts();
  bool CanDelete() const;
  void FormShow();
  void FillProfiles();
  void FilterChanged();
  void ShowEnd(quint64 Generation, const std::shared_ptr<const TLogPage> &Page);
  void ShowLines(quint64 Generation, const TLogDayText &Day,
                 const std::shared_ptr<const TLogPage> &Page);
  void FirstLinesIn();
  // Shows a page of the load: the first at its end, a later one where the
  // user was on the one before.
  void ShowPage(const std::shared_ptr<const TLogPage> &Page);
  void ShowProgress(quint64 Generation, int Percent);
  // Shows a page of the markup at its end.
  void ShowMarkup(const QString &Markup);
  void FinishLoad();
  void CancelLoad();
  void ScrollToEnd();
  void FinishPrint(bool Printed);
  // The page's colours: the theme's, the style's before any theme ran.
  void ApplyPageColours();
  void StartExport(bool AsHtml);
  void FinishExport(bool AsHtml, const QString &Text, const QString &Caption);
  void WatchLogs();
  void LogsChanged();
  QString FileSignature() const;

  TLogView *HtmlViewer1;
  QFrame *Panel1;
  QLabel *FPanelCaption;
  QProgressBar *ProgressBar1;
  QCalendarWidget *MonthCalendar1;
  QGroupBox *GroupBox2;
  QCheckBox *CheckBox1;
  QCheckBox *CheckBox2;
  QCheckBox *CheckBox3;
  QLabel *Label1;
  // The note over a damaged day.
  QLabel *Label2;
  QComboBox *ComboBox1;
  QPushButton *Button2;
  QPushButton *Button3;
  QPushButton *Button4;
  QPushButton *Button5;
  QPushButton *Button6;
  QPushButton *Button7;
  QMenu *PopupMenu1;
  QAction *Kopieren1;
  QFileSystemWatcher *FWatcher;
  QTimer *FReloadTimer;

  TLogDayText FLogDay;
  QString FCurrentLogFile;
  QDate FCurrentDateSelected;
  int FOldPercentDone = 0;
  bool FExyportToTextRunning = false;
  bool FExportToHTMLRunning = false;
  bool FPrintRunning = false;
  std::shared_ptr<std::atomic<bool>> FPrintCancel = std::make_shared<std::atomic<bool>>(false);
  bool FLogLoaded = false;
  bool bLoadingDone = true;
  bool FSettingControls = false;
  bool FStickToEnd = false;
  bool FFirstLinesShown = false;
  QString FLastExportFileName;
  QString FLastExportFolder;
  QString FLoadedSignature;
  quint64 FGeneration = 0;
  std::shared_ptr<std::atomic<bool>> FCancel;

public:
  bool bWindowPositionSet = false;
};

// The one log viewer of the program: created on first use, shown, brought
// to the front.
TFormLog *OpenLogViewer();
// The viewer if it exists.
TFormLog *FormLog();
