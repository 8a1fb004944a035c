// The log viewer's window. A load runs in steps on a worker: first as many
// of the day's last lines as fill the viewer (log_filter reads them from the
// end of the file, so they show before the rest of a long day is read); then
// the whole day is read and filtered, and its page (where each of its lines
// starts) is made and handed over, where the user was on the first one.
// Each load has a number; answers of an older load are dropped, so a filter
// change or another day simply starts a new load. The page takes the
// theme's page colours, and is loaded again when the theme changes.
#include "viewers/log_viewer.h"

#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "language/viewer_strings.h"
#include "platform/atomic_file.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/date_time_value.h"
#include "shared/diff_variables.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/worker_task.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "ui/calendar_names.h"
#include "ui/form_placement.h"
#include "ui/message_dialogue.h"
#include "ui/themes.h"
#include "viewers/log_filter.h"
#include "viewers/log_print.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextCharFormat>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {

// The most lines of a day's end read first, as many as fill the viewer.
constexpr int kTailLines = 120;
// Lines beyond a screenful in the first page: room for a horizontal scroll
// bar and lines taller than the font's.
constexpr int kSpareLines = 8;

const QString kLineEnd = QStringLiteral("\r\n");

QPointer<TFormLog> &LogFormInstance() {
  static QPointer<TFormLog> form;
  return form;
}

QPushButton *NamedButton(QWidget *Parent, const char *Name) {
  auto *button = new QPushButton(Parent);
  button->setObjectName(QLatin1String(Name));
  return button;
}

QCheckBox *NamedCheckBox(QWidget *Parent, const char *Name) {
  auto *box = new QCheckBox(Parent);
  box->setObjectName(QLatin1String(Name));
  return box;
}

// "All files|*.*|Text files|*.txt" as Qt's name filters; "*.*" matches every
// name, also one without a dot.
QStringList NameFilters(const QString &Filter) {
  const QStringList parts = Filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(QLatin1Char(' ')));
  }
  return filters;
}

// The calendar names its months and days in its locale's words: the
// program's language, whatever the system's.
QLocale LanguageLocale(int Language) {
  switch (static_cast<TLanguageList>(Language)) {
  case TLanguageList::DE:
    return QLocale(QLocale::German, QLocale::Germany);
  case TLanguageList::EN:
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
  case TLanguageList::FR:
    return QLocale(QLocale::French, QLocale::France);
  case TLanguageList::IT:
    return QLocale(QLocale::Italian, QLocale::Italy);
  case TLanguageList::RO:
    return QLocale(QLocale::Romanian, QLocale::Romania);
  }
  return QLocale::system();
}

} // namespace

TFormLog::TFormLog(QWidget *Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormLog"));
  setProperty(HandCursorButtonsProperty, true);
  // The settings save keeps the window's place once it has been shown.
  RememberFormPlacement(this, TIniSections::logform, [this] { return bWindowPositionSet; });
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormLog"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormLog *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

  HtmlViewer1 = new TLogView(this);
  HtmlViewer1->setObjectName(QStringLiteral("HtmlViewer1"));
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  FPanelCaption = new QLabel(Panel1);
  ProgressBar1 = new QProgressBar(Panel1);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  auto *panelLayout = new QHBoxLayout(Panel1);
  panelLayout->addWidget(FPanelCaption, 1);
  panelLayout->addWidget(ProgressBar1, 1);
  Panel1->hide();
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setFrameShape(QFrame::StyledPanel);
  Label2->hide();

  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  CheckBox2 = NamedCheckBox(GroupBox2, "CheckBox2");
  CheckBox1 = NamedCheckBox(GroupBox2, "CheckBox1");
  CheckBox3 = NamedCheckBox(GroupBox2, "CheckBox3");
  Label1 = new QLabel(GroupBox2);
  Label1->setObjectName(QStringLiteral("Label1"));
  ComboBox1 = new QComboBox(GroupBox2);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The profile list is read out by the label above it.
  Label1->setBuddy(ComboBox1);
  auto *filterLayout = new QVBoxLayout(GroupBox2);
  for (QWidget *w : {static_cast<QWidget *>(CheckBox2), static_cast<QWidget *>(CheckBox1),
                     static_cast<QWidget *>(CheckBox3), static_cast<QWidget *>(Label1),
                     static_cast<QWidget *>(ComboBox1)})
    filterLayout->addWidget(w);

  Button2 = NamedButton(this, "Button2");
  Button7 = NamedButton(this, "Button7");
  Button3 = NamedButton(this, "Button3");
  Button4 = NamedButton(this, "Button4");
  Button5 = NamedButton(this, "Button5");
  Button6 = NamedButton(this, "Button6");

  auto *left = new QVBoxLayout;
  left->addWidget(Panel1);
  left->addWidget(Label2);
  left->addWidget(HtmlViewer1, 1);
  auto *right = new QVBoxLayout;
  right->addWidget(MonthCalendar1);
  right->addWidget(GroupBox2);
  for (QPushButton *button : {Button2, Button7, Button3, Button4, Button5})
    right->addWidget(button);
  right->addStretch(1);
  right->addWidget(Button6);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Kopieren1 = PopupMenu1->addAction(QString());
  Kopieren1->setObjectName(QStringLiteral("Kopieren1"));
  Kopieren1->setShortcut(QKeySequence::Copy);
  connect(Kopieren1, &QAction::triggered, HtmlViewer1, &TLogView::Copy);
  QScrollBar *bar = HtmlViewer1->verticalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int Maximum) {
    if (FStickToEnd)
      bar->setValue(Maximum);
  });
  connect(bar, &QScrollBar::actionTriggered, this, [this] { FStickToEnd = false; });
  // The caret moved by a key or a click takes the view with it.
  connect(HtmlViewer1, &TLogView::CaretMoved, this, [this] { FStickToEnd = false; });
  connect(HtmlViewer1, &QWidget::customContextMenuRequested, this, [this](const QPoint &Pos) {
    Kopieren1->setEnabled(HtmlViewer1->HasSelection());
    PopupMenu1->popup(HtmlViewer1->viewport()->mapToGlobal(Pos));
  });

  FWatcher = new QFileSystemWatcher(this);
  FReloadTimer = new QTimer(this);
  FReloadTimer->setSingleShot(true);
  FReloadTimer->setInterval(0);
  connect(FReloadTimer, &QTimer::timeout, this, &TFormLog::LogsChanged);
  connect(FWatcher, &QFileSystemWatcher::directoryChanged, FReloadTimer,
          qOverload<>(&QTimer::start));
  connect(FWatcher, &QFileSystemWatcher::fileChanged, FReloadTimer, qOverload<>(&QTimer::start));

  for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3})
    connect(box, &QCheckBox::toggled, this, &TFormLog::FilterChanged);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormLog::FilterChanged);
  connect(Button5, &QPushButton::clicked, this, &TFormLog::FilterChanged);
  connect(MonthCalendar1, &QCalendarWidget::selectionChanged, this, [this] {
    if (!FSettingControls && MonthCalendar1->selectedDate() != FCurrentDateSelected)
      FilterLogBlocks();
  });
  connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, &TFormLog::MarkLogDays);
  connect(Button2, &QPushButton::clicked, this, &TFormLog::ExportAsText);
  connect(Button7, &QPushButton::clicked, this, &TFormLog::ExportAsHtml);
  connect(Button3, &QPushButton::clicked, this, &TFormLog::PrintLog);
  connect(Button4, &QPushButton::clicked, this, &TFormLog::DeleteLog);
  connect(Button6, &QPushButton::clicked, this, &QWidget::close);

  ChooseSaveFile = [this](const QString &DefaultSuffix, const QString &Filter,
                          const QString &FileName) {
    // The dialogue opens in the folder of the last export, else in the
    // home folder (never in the folder the program was started from).
    const QString folder = !FLastExportFolder.isEmpty() && QFileInfo(FLastExportFolder).isDir()
                               ? FLastExportFolder
                               : QDir::homePath();
    QFileDialog dialog(this, QString(), folder);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (filters.size() > 1)
      dialog.selectNameFilter(filters[1]);
    dialog.selectFile(QDir(folder).filePath(FileName));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };
  ChoosePrinter = [this](QPrinter &Printer) {
    QPrintDialog dialog(&Printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
  };

  ApplyTexts();
  UpdateLogButtons();
}

TFormLog::~TFormLog() {
  CancelLoad();
  // A print still running ends with the window.
  FPrintCancel->store(true);
}

void TFormLog::ApplyTexts() {
  const auto texts = FormLogStrings();
  setWindowTitle(texts->Caption);
  Kopieren1->setText(texts->Kopieren1);
  FPanelCaption->setText(texts->Panel1);
  GroupBox2->setTitle(texts->GroupBox2);
  CheckBox2->setText(texts->CheckBox2);
  CheckBox1->setText(texts->CheckBox1);
  CheckBox3->setText(texts->CheckBox3);
  Label1->setText(texts->Label1);
  Label2->setText(texts->DamagedNote);
  Button2->setText(FExyportToTextRunning ? GeneralStrings()->PleaseWait : texts->Button2);
  Button7->setText(FExportToHTMLRunning ? GeneralStrings()->PleaseWait : texts->Button7);
  Button3->setText(FPrintRunning ? GeneralStrings()->PleaseWait : texts->Button3);
  Button4->setText(texts->Button4);
  Button5->setText(texts->Button5);
  Button6->setText(texts->Button6);
  if (ComboBox1->count() > 0)
    ComboBox1->setItemText(0, ProfileGroupStrings()->AllProfiles);
  // The log is read out by the window's name, the calendar by its parts.
  HtmlViewer1->setAccessibleName(texts->Caption);
  MonthCalendar1->setLocale(LanguageLocale(CurrentLanguage()));
  NameCalendarParts(MonthCalendar1);
}

void TFormLog::showEvent(QShowEvent *Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous())
    FormShow();
}

void TFormLog::FormShow() {
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  RestoreFormSizeAndPosition(this, TIniSections::logform);
  bWindowPositionSet = true;
  ApplyPageColours();
  FSettingControls = true;
  CheckBox2->setChecked(LogViewOptions.FLogShowOnlyInformations);
  CheckBox1->setChecked(LogViewOptions.FLogShowOnlyErrors);
  CheckBox3->setChecked(LogViewOptions.FLogShowOnlyAdvices);
  FillProfiles();
  MonthCalendar1->setSelectedDate(DateTimeValue::DatePart(Clock::Today()));
  MonthCalendar1->showSelectedDate();
  FSettingControls = false;
  FCurrentDateSelected = QDate();
  FLogDay = TLogDayText();
  MarkLogDays();
  WatchLogs();
  UpdateLogButtons();
  // The log loads once the window is on screen.
  if (!FLogLoaded) {
    FLogLoaded = true;
    QTimer::singleShot(0, this, [this] {
      if (isVisible())
        FilterLogBlocks();
    });
  }
}

void TFormLog::FillProfiles() {
  ComboBox1->clear();
  ComboBox1->addItem(ProfileGroupStrings()->AllProfiles, QString());
  if (ProfileListExists())
    ProfileList().ForEachProfile([this](TProfileData *Profile) {
      ComboBox1->addItem(Profile->ProfileName(), Profile->GUID);
      return true;
    });
  ComboBox1->setCurrentIndex(0);
}

void TFormLog::FilterChanged() {
  if (FSettingControls)
    return;
  LogViewOptions.FLogShowOnlyInformations = CheckBox2->isChecked();
  LogViewOptions.FLogShowOnlyErrors = CheckBox1->isChecked();
  LogViewOptions.FLogShowOnlyAdvices = CheckBox3->isChecked();
  FilterLogBlocks();
}

void TFormLog::CancelLoad() {
  if (FCancel)
    FCancel->store(true);
  FCancel.reset();
}

void TFormLog::FilterLogBlocks() {
  CancelLoad();
  FLogDay = TLogDayText();
  bLoadingDone = false;
  UpdateLogButtons();
  FOldPercentDone = 0;
  ProgressBar1->setValue(0);
  Panel1->show();

  FCurrentDateSelected = MonthCalendar1->selectedDate();
  TLogFilter filter;
  if (ComboBox1->currentIndex() > 0)
    filter.GUID = ComboBox1->currentData().toString();
  filter.Informations = CheckBox2->isChecked();
  filter.Errors = CheckBox1->isChecked();
  filter.Advices = CheckBox3->isChecked();
  FCurrentLogFile = TLogFunctions::GetLogFileName(DateTimeValue::EncodeDate(
      FCurrentDateSelected.year(), FCurrentDateSelected.month(), FCurrentDateSelected.day()));
  WatchLogs();
  FLoadedSignature = FileSignature();

  const quint64 generation = ++FGeneration;
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  FCancel = cancel;
  FFirstLinesShown = false;
  const QString file = FCurrentLogFile;
  const qsizetype screen = std::min<qsizetype>(
      kTailLines, HtmlViewer1->viewport()->height() / HtmlViewer1->LineHeight() + kSpareLines);
  RunOnWorker(
      this,
      [this, generation, cancel, file, filter,
       screen](const TWorkerReport &Report) -> std::shared_ptr<const TLogPage> {
        const auto cancelled = [cancel] { return cancel->load(); };
        // The day's last lines from the end of its file.
        const TLogDayText end = ReadLogDayTail(file, filter, screen, cancelled);
        if (cancelled())
          return nullptr;
        if (end.LineCount > 0)
          Report.Post(
              [this, generation, first = TLogPage::Make(end.Text)] { ShowEnd(generation, first); });
        const TLogDayText day = ReadLogDay(file, filter, cancelled);
        if (cancelled())
          return nullptr;
        // The whole page, which a newer load stops early.
        int reported = 0;
        const qsizetype size = day.Text.size();
        std::shared_ptr<const TLogPage> page;
        if (day.LineCount > 0) {
          page = TLogPage::Make(day.Text, [&](qsizetype Done) {
            if (cancelled())
              return false;
            const int percent = static_cast<int>(Done * 100 / std::max<qsizetype>(1, size));
            if (percent > reported) {
              reported = percent;
              Report.Post([this, generation, percent] { ShowProgress(generation, percent); });
            }
            return true;
          });
          if (!page)
            return nullptr;
        }
        Report.Post([this, generation, day, page] { ShowLines(generation, day, page); });
        return nullptr;
      },
      [](const std::shared_ptr<const TLogPage> &) {});
}

void TFormLog::ShowEnd(quint64 Generation, const std::shared_ptr<const TLogPage> &Page) {
  if (Generation != FGeneration)
    return;
  // The lines are not known yet: the buttons wait for them.
  ShowPage(Page);
  FirstLinesIn();
}

void TFormLog::ShowLines(quint64 Generation, const TLogDayText &Day,
                         const std::shared_ptr<const TLogPage> &Page) {
  if (Generation != FGeneration)
    return;
  FLogDay = Day;
  if (FLogDay.LineCount == 0) {
    ShowEmptyLog();
    // A day whose every line was damaged can still be deleted.
    FLogDay.Damaged = Day.Damaged;
  } else {
    ShowPage(Page);
  }
  FinishLoad();
}

void TFormLog::FirstLinesIn() {
  if (FFirstLinesShown)
    return;
  FFirstLinesShown = true;
  emit FirstLinesShown();
}

void TFormLog::ShowProgress(quint64 Generation, int Percent) {
  if (Generation != FGeneration || Percent <= FOldPercentDone)
    return;
  FOldPercentDone = Percent;
  ProgressBar1->setValue(Percent);
}

void TFormLog::ShowPage(const std::shared_ptr<const TLogPage> &Page) {
  // A load's first page shows its end.
  if (!FFirstLinesShown) {
    HtmlViewer1->SetPage(Page);
    ScrollToEnd();
    return;
  }
  // A later page ends with the lines shown: the view stays on the line the
  // user sees (counted from the end), with the same selection, or at the
  // end.
  const qsizetype shown = HtmlViewer1->LineCount();
  const qsizetype lines = Page ? Page->Count() : 0;
  const auto fromEnd = [shown, lines](TLinePlace Place) {
    Place.Line = lines - (shown - Place.Line);
    return Place.Line < 0 ? TLinePlace() : Place;
  };
  const bool stickToEnd = FStickToEnd;
  const TLinePlace anchor = fromEnd(HtmlViewer1->Anchor());
  const TLinePlace caret = fromEnd(HtmlViewer1->Caret());
  QScrollBar *bar = HtmlViewer1->verticalScrollBar();
  // A value counts lines.
  const int fromBottom = bar->maximum() - bar->value();
  const int left = HtmlViewer1->horizontalScrollBar()->value();
  HtmlViewer1->SetPage(Page);
  HtmlViewer1->Select(anchor, caret);
  bar->setValue(bar->maximum() - fromBottom);
  HtmlViewer1->horizontalScrollBar()->setValue(left);
  FStickToEnd = stickToEnd;
}

void TFormLog::FinishLoad() {
  bLoadingDone = true;
  Panel1->hide();
  UpdateLogButtons();
  FirstLinesIn();
  emit LogShown();
  emit LogLoaded();
}

void TFormLog::ShowMarkup(const QString &Markup) {
  HtmlViewer1->SetPage(TLogPage::Make(Markup.toUtf8()));
  ScrollToEnd();
}

void TFormLog::ScrollToEnd() {
  // The caret waits at the start of the last line, where the keys go on
  // from what the user sees.
  const TLinePlace last{std::max<qsizetype>(0, HtmlViewer1->LineCount() - 1), 0};
  HtmlViewer1->Select(last, last);
  // The view keeps to the end while the viewer's height changes, until the
  // user scrolls or moves the caret.
  FStickToEnd = true;
  QScrollBar *bar = HtmlViewer1->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void TFormLog::ApplyPageColours() {
  QPalette palette = QApplication::palette(HtmlViewer1);
  if (!ActiveThemeName().isEmpty()) {
    palette.setColor(QPalette::Base, ColorToQColor(ThemeLabelBackgroundColor, palette));
    palette.setColor(QPalette::Text, ColorToQColor(ThemeLogTextColor, palette));
  }
  HtmlViewer1->setPalette(palette);
}

void TFormLog::changeEvent(QEvent *Event) {
  QWidget::changeEvent(Event);
  if (Event->type() != QEvent::ApplicationPaletteChange)
    return;
  // A new theme: the page is built again in its colours.
  ApplyPageColours();
  if (isVisible() && FLogLoaded)
    QTimer::singleShot(0, this, [this] {
      if (isVisible())
        FilterLogBlocks();
    });
}

void TFormLog::ShowEmptyLog() {
  const auto general = GeneralStrings();
  const QString text = QStringLiteral("<span style=\"color:#%1;\"><b>[%2]</b></span>")
                           .arg(QStringLiteral("008000"), general->Information) +
                       QLatin1Char(' ') + general->LogIsEmpty;
  FLogDay = TLogDayText();
  FLogDay.Text = text.toUtf8();
  FLogDay.LineCount = 1;
  ShowMarkup(text);
}

void TFormLog::UpdateLogButtons() {
  const bool lines = FLogDay.LineCount > 1;
  Button3->setEnabled(lines && bLoadingDone && !FPrintRunning);
  Button4->setEnabled(CanDelete());
  Button2->setEnabled(lines && !FExyportToTextRunning);
  Button7->setEnabled(lines && !FExportToHTMLRunning);
  Label2->setVisible(FLogDay.Damaged);
}

bool TFormLog::CanDelete() const {
  if (StartUpState().ReadOnlyMode)
    return false;
  // A damaged day goes whole: one profile's runs are taken out of a file
  // only when every line of it can be read.
  if (FLogDay.Damaged)
    return ComboBox1->currentIndex() <= 0;
  return FLogDay.LineCount > 1;
}

void TFormLog::MarkLogDays() {
  const int year = MonthCalendar1->yearShown();
  const int month = MonthCalendar1->monthShown();
  MonthCalendar1->setDateTextFormat(QDate(), QTextCharFormat());
  QStringList names;
  for (const QString &file : TLogFunctions::RunLogFiles())
    names << QFileInfo(file).fileName();
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  for (int day : LogDaysOfMonth(names, year, month))
    MonthCalendar1->setDateTextFormat(QDate(year, month, day), bold);
  emit DaysMarked();
}

// ------------------------------------------------------------ the logs folder

QString TFormLog::FileSignature() const {
  const QFileInfo info(FCurrentLogFile);
  if (!info.exists())
    return QString();
  return QStringLiteral("%1 %2 %3")
      .arg(info.size())
      .arg(info.lastModified().toMSecsSinceEpoch())
      .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

void TFormLog::WatchLogs() {
  // The settings folder tells when "logs/" appears; the folder when a day's
  // file appears, goes or is replaced; the file when a queue appends to it.
  const QString settings = StartUpState().SettingsFolder;
  QStringList wanted;
  if (!settings.isEmpty())
    wanted << QDir::cleanPath(settings)
           << QDir::cleanPath(settings + DiffVariables::LogsFolderName);
  if (!FCurrentLogFile.isEmpty())
    wanted << QDir::cleanPath(FCurrentLogFile);
  QStringList watched = FWatcher->files() + FWatcher->directories();
  for (const QString &path : watched)
    if (!wanted.contains(path))
      FWatcher->removePath(path);
  watched = FWatcher->files() + FWatcher->directories();
  for (const QString &path : wanted)
    if (!watched.contains(path) && QFileInfo::exists(path))
      FWatcher->addPath(path);
}

void TFormLog::LogsChanged() {
  if (!isVisible())
    return;
  WatchLogs();
  MarkLogDays();
  // The shown day changed on disk (a queue appended its runs, a block or the
  // file was removed): the page follows.
  if (FileSignature() != FLoadedSignature)
    FilterLogBlocks();
}

// ------------------------------------------------------------ commands

void TFormLog::ExportAsText() {
  StartExport(false);
}

void TFormLog::ExportAsHtml() {
  StartExport(true);
}

void TFormLog::StartExport(bool AsHtml) {
  bool &running = AsHtml ? FExportToHTMLRunning : FExyportToTextRunning;
  if (FLogDay.LineCount <= 1 || running)
    return;
  running = true;
  QPushButton *button = AsHtml ? Button7 : Button2;
  const QString caption = AsHtml ? FormLogStrings()->Button7 : FormLogStrings()->Button2;
  button->setEnabled(false);
  button->setText(GeneralStrings()->PleaseWait);
  const QByteArray lines = FLogDay.Text;
  const QString title = FLastExportFileName;
  const TWorkerTask task = RunOnWorker(
      this,
      [AsHtml, lines, title] {
        QString result;
        try {
          const QString text = SplitLogLines(lines).join(kLineEnd);
          result = AsHtml ? TLogFunctions::BuildLogPage(text, QString(), false, true, title, 0, 0)
                          : TLogFunctions::LogToPlainText(text);
        } catch (const std::exception &) {
          result.clear();
        }
        return result;
      },
      [this, AsHtml, caption](const QString &Result) { FinishExport(AsHtml, Result, caption); });
  // Without a thread nothing was made: the buttons come back as after a
  // failed export.
  if (task.Refused())
    FinishExport(AsHtml, QString(), caption);
}

void TFormLog::FinishExport(bool AsHtml, const QString &Text, const QString &Caption) {
  QString chosen;
  if (!Text.isEmpty()) {
    const auto dialogs = MessageDialogs();
    chosen = ChooseSaveFile(AsHtml ? QStringLiteral("html") : QStringLiteral("txt"),
                            AsHtml ? dialogs->HTMLFilesFilter : dialogs->TextFilesFilter,
                            QString(DiffVariables::ProductTitle) + QStringLiteral(" - ") +
                                dialogs->LogExport);
    if (!chosen.isEmpty()) {
      FLastExportFileName = QFileInfo(chosen).fileName();
      FLastExportFolder = QFileInfo(chosen).absolutePath();
      const QByteArray bytes = (TFilesUtils::ToCrLf(Text) + kLineEnd).toUtf8();
      if (!platform::AtomicWriteFile(chosen, bytes))
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("[Log export] Could not write \"%1\"").arg(chosen), true);
    }
  }
  QPushButton *button = AsHtml ? Button7 : Button2;
  button->setText(Caption);
  (AsHtml ? FExportToHTMLRunning : FExyportToTextRunning) = false;
  UpdateLogButtons();
  activateWindow();
  emit ExportFinished(chosen);
}

void TFormLog::PrintLog() {
  if (FLogDay.LineCount <= 1 || !bLoadingDone || FPrintRunning)
    return;
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
  if (!ChoosePrinter(*printer)) {
    emit PrintFinished(false);
    return;
  }
  FPrintRunning = true;
  Button3->setEnabled(false);
  Button3->setText(GeneralStrings()->PleaseWait);
  const QByteArray lines = FLogDay.Text;
  const QFont font = HtmlViewer1->font();
  const std::shared_ptr<std::atomic<bool>> cancel = FPrintCancel;
  const TWorkerTask task = RunOnWorker(
      this,
      [printer, lines, font, cancel] {
        TLogPrintResult result;
        try {
          result = PrintLogLines(*printer, lines, font, [cancel] { return cancel->load(); });
        } catch (const std::exception &) {
          result.Printed = false;
        }
        return result;
      },
      [this](const TLogPrintResult &Result) { FinishPrint(Result.Printed); });
  if (task.Refused())
    FinishPrint(false);
}

void TFormLog::FinishPrint(bool Printed) {
  FPrintRunning = false;
  Button3->setText(FormLogStrings()->Button3);
  if (!Printed) {
    const QString text = FormLogStrings()->PrintFailed;
    TLogsExceptions::WriteExceptionLog(QStringLiteral("[Log print] ") + text, true);
    ShowMessageDialogueInformation(text);
  }
  UpdateLogButtons();
  emit PrintFinished(Printed);
}

void TFormLog::DeleteLog() {
  if (!CanDelete())
    return;
  if (ComboBox1->currentIndex() > 0) {
    const QString name = ComboBox1->currentText().trimmed();
    if (ShowMessageDialogueWithDefault(FormatText(FormLogStrings()->DeleteProfileLogs, {name}),
                                       mtConfirmation, mbYesNo, mbNo) != mrYes)
      return;
    Button4->setEnabled(false);
    const QPointer<TFormLog> self(this);
    const bool started = TGenFunctions::DeleteLogForProfile(ComboBox1->currentData().toString(),
                                                            name, {FCurrentLogFile}, [self] {
                                                              if (!self)
                                                                return;
                                                              self->FilterLogBlocks();
                                                              emit self->DeleteFinished();
                                                            });
    // Another removal is running: the window stays as it was.
    if (!started) {
      UpdateLogButtons();
      emit DeleteFinished();
    }
    return;
  }
  // The question names the day, in the program's date format.
  const QString day = DateTimeToStr(DateTimeValue::EncodeDate(
      FCurrentDateSelected.year(), FCurrentDateSelected.month(), FCurrentDateSelected.day()));
  if (ShowMessageDialogueWithDefault(FormatText(FormLogStrings()->DeleteDayLog, {day}),
                                     mtConfirmation, mbYesNo, mbNo) != mrYes)
    return;
  if (TFilesUtils::DeleteFile(FCurrentLogFile, false)) {
    Button4->setEnabled(false);
    ShowEmptyLog();
    FLoadedSignature = FileSignature();
    UpdateLogButtons();
  }
  emit DeleteFinished();
}

void TFormLog::closeEvent(QCloseEvent *Event) {
  CancelLoad();
  bLoadingDone = true;
  FLogLoaded = false;
  // A long page holds much memory; the next show loads again anyway.
  FLogDay = TLogDayText();
  ShowMarkup(QString());
  Panel1->hide();
  QWidget::closeEvent(Event);
}

void TFormLog::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(Event);
}

TFormLog *OpenLogViewer() {
  QPointer<TFormLog> &form = LogFormInstance();
  if (!form)
    form = new TFormLog;
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}

TFormLog *FormLog() {
  return LogFormInstance();
}
