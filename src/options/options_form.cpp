// The options window's widgets and behaviour. The rules of the pages (what
// a control shows, what it stores, what the resets put in, which controls
// are enabled) are the options table's; this file lays the controls out,
// reads and writes them by name and runs the previews.
#include "options/options_form.h"

#include "controls/color_value.h"
#include "controls/html_markup.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "engine/progress_handler.h"
#include "engine/run_log.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/icon_pack_strings.h"
#include "language/language_state.h"
#include "language/message_dialogs.h"
#include "language/options_form_strings.h"
#include "options/options_hooks.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/format_presets.h"
#include "shared/help_launcher.h"
#include "shared/help_pages.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "store/machine_info.h"
#include "store/program_settings.h"
#include "ui/form_placement.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/message_dialogue.h"
#include "ui/themed_items.h"
#include "ui/themes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

const char *const OptionsPageHints[OptionsPageCount] = {
    "general",   "program_options", "profile_list",  "theme",  "performance", "file_options",
    "date_time", "time_shift",      "notifications", "update", "dlg_reset"};

const char *const OptionsHelpPages[8] = {HelpPages::Overview,       HelpPages::GeneralSettings,
                                         HelpPages::ProgramOptions, HelpPages::Performance,
                                         HelpPages::FileProcessing, HelpPages::DateAndTime,
                                         HelpPages::Update,         HelpPages::ResetDialogues};

TOptionsHooks &OptionsHooks() {
  static TOptionsHooks hooks;
  return hooks;
}

QString MailSenderProgramPath() {
  return StartUpState().ProgramFolder + DiffVariables::SendMailProgramFileName;
}

bool MailSenderExists() {
  return QFileInfo(MailSenderProgramPath()).isFile();
}

namespace {

QPointer<TFormOptions> gInstance;

// The page list's width when every page's name fits into it.
constexpr int kNavigationWidth = 210;

const char *const PageNames[OptionsPageCount] = {
    "TabSheet1", "TabSheet3",  "TabSheet11", "TabSheet7", "TabSheet2", "TabSheet4",
    "TabSheet8", "TabSheet10", "TabSheet5",  "TabSheet6", "TabSheet9"};

// The help menu's entries (Tag 0 to 7).
const char *const HelpEntries[8] = {"HelpOpen",
                                    "HelpOpenGeneral",
                                    "HelpOpenProgramOptions",
                                    "HelpOpenPerformance",
                                    "HelpOpenFileProcessing",
                                    "HelpDateTime",
                                    "HelpOpenUpdate",
                                    "HelpResetDialogues"};

template <class T> T *Make(QWidget *Parent, const char *Name) {
  auto *widget = new T(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}

QLabel *Text(QWidget *Parent, const char *Name) {
  auto *label = Make<QLabel>(Parent, Name);
  label->setWordWrap(true);
  return label;
}

QLabel *Word(QWidget *Parent, const char *Name) {
  return Make<QLabel>(Parent, Name);
}

TKvHTMLLabel *Html(QWidget *Parent, const char *Name) {
  auto *label = Make<TKvHTMLLabel>(Parent, Name);
  label->SetAutoSizeHeight(true);
  return label;
}

// An edit for a whole number of at most MaxLength digits.
QLineEdit *NumberEdit(QWidget *Parent, const char *Name, int MaxLength) {
  auto *edit = Make<QLineEdit>(Parent, Name);
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxLength)), edit));
  edit->setMaxLength(MaxLength);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (MaxLength + 2) +
                      12);
  return edit;
}

QComboBox *List(QWidget *Parent, const char *Name) {
  auto *combo = Make<QComboBox>(Parent, Name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

// A row of widgets from the left, the rest of the row empty.
QHBoxLayout *Row(std::initializer_list<QWidget *> Widgets) {
  auto *row = new QHBoxLayout;
  for (QWidget *widget : Widgets)
    row->addWidget(widget);
  row->addStretch(1);
  return row;
}

QGroupBox *Group(QWidget *Parent, const char *Name) {
  auto *group = Make<QGroupBox>(Parent, Name);
  new QVBoxLayout(group);
  return group;
}

QVBoxLayout *Box(QWidget *Widget) {
  return static_cast<QVBoxLayout *>(Widget->layout());
}

QWidget *Page(const char *Name) {
  auto *page = new QWidget;
  page->setObjectName(QLatin1String(Name));
  new QVBoxLayout(page);
  return page;
}

// "<b><fc:223>WORD</fc></b> TEXT": the advice and error labels.
QString MarkedText(const QString &Colour, const QString &Word, const QString &Text) {
  return QStringLiteral("<b><fc:") + Colour + QStringLiteral(">") + Word +
         QStringLiteral("</fc></b> ") + Text;
}

QString UnitLabel(int Word) {
  return TStringsUtils::UpperFirstChar(GeneralTables()->TimeUnitWords[Word]) +
         GeneralStrings()->SpaceColon;
}

QString RomanianTranslatorsPage() {
  return QStringLiteral("https://%1/translators/ro").arg(DiffVariables::WebHost);
}

// The samples of the number/date format page: "Label31" to "Label43" in
// preset order, without "Label35", the log level note of the General page.
QByteArray FormatSampleName(int Preset, int Sample) {
  int number = 31 + Preset * 3 + Sample;
  if (number >= 35)
    ++number;
  return "Label" + QByteArray::number(number);
}

void FillItems(QComboBox *Combo, const QStringList &Items) {
  Combo->clear();
  Combo->addItems(Items);
}

} // namespace

// ---------------------------------------------------------------- creation

TFormOptions::TFormOptions(QWidget *Parent) : QDialog(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormOptions"));
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormOptions"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormOptions *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  BuildWindow();
  ConnectControls();
  FFilling = true;
  ApplyTexts();
  FPendingListValues.clear();
  AttachListValues();
  FFilling = false;
  resize(760, 560);
}

TFormOptions::~TFormOptions() = default;

TFormOptions *TFormOptions::Instance(QWidget *Owner) {
  if (!gInstance)
    gInstance = new TFormOptions(Owner);
  return gInstance;
}

TFormOptions *TFormOptions::Existing() {
  return gInstance;
}

void TFormOptions::BuildWindow() {
  auto *outer = new QVBoxLayout(this);
  auto *body = new QHBoxLayout;
  outer->addLayout(body, 1);

  FNavigation = Make<QListWidget>(this, "ListBox1");
  FNavigation->setIconSize(QSize(32, 32));
  FNavigation->setUniformItemSizes(true);
  FNavigation->setFixedWidth(kNavigationWidth);
  FNavigation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FNavigation->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FNavigation->installEventFilter(this);
  body->addWidget(FNavigation);

  FPages = Make<QTabWidget>(this, "PageControl1");
  FPages->tabBar()->hide();
  FPages->setFocusPolicy(Qt::NoFocus);
  body->addWidget(FPages, 1);
  QWidget *pages[] = {BuildGeneralPage(),    BuildProgramOptionsPage(), BuildProfileListPage(),
                      BuildThemePage(),      BuildPerformancePage(),    BuildFileProcessingPage(),
                      BuildNumberDatePage(), BuildTimeShiftPage(),      BuildMailPage(),
                      BuildUpdatePage(),     BuildResetDialoguesPage()};
  for (int i = 0; i < OptionsPageCount; ++i) {
    Box(pages[i])->addStretch(1);
    pages[i]->setProperty("Hint", QLatin1String(OptionsPageHints[i]));
    FPages->addTab(pages[i], QString());
  }

  auto *bottom = new QHBoxLayout;
  outer->addLayout(bottom);
  FResetPage = Make<TKvLabel>(this, "KvLabel1");
  FResetAll = Make<TKvLabel>(this, "KvLabel2");
  for (TKvLabel *link : {FResetPage, FResetAll}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
  FHelp = Make<QToolButton>(this, "Button6");
  FHelp->setPopupMode(QToolButton::InstantPopup);
  auto *helpMenu = Make<QMenu>(FHelp, "PopupMenu1");
  for (int tag = 0; tag < 8; ++tag) {
    auto *entry = helpMenu->addAction(QString());
    entry->setObjectName(QLatin1String(HelpEntries[tag]));
    entry->setProperty("Tag", tag);
    const QString page = QLatin1String(OptionsHelpPages[tag]);
    connect(entry, &QAction::triggered, this, [page] { StartHelpViewer(page); });
    if (tag == 0)
      helpMenu->addSeparator();
  }
  FHelp->setMenu(helpMenu);
  FOK = Make<QPushButton>(this, "Button1");
  FCancel = Make<QPushButton>(this, "Button2");
  FOK->setDefault(true);
  auto *links = new QVBoxLayout;
  links->addWidget(FResetPage);
  links->addWidget(FResetAll);
  bottom->addLayout(links);
  bottom->addStretch(1);
  bottom->addWidget(FHelp);
  bottom->addWidget(FOK);
  bottom->addWidget(FCancel);
}

QWidget *TFormOptions::BuildGeneralPage() {
  QWidget *page = Page("TabSheet1");
  QGroupBox *language = Group(page, "GroupBox8");
  Box(language)->addWidget(Text(language, "Label13"));
  auto *languages = List(language, "ComboBox2");
  languages->setIconSize(TDataModulImageLists::Instance().ImageList9().Size());
  Box(language)->addLayout(Row({languages}));
  Box(language)->addWidget(Html(language, "KvHTMLLabel4"));
  Box(page)->addWidget(language);

  QGroupBox *log = Group(page, "GroupBox1");
  Box(log)->addWidget(Text(log, "Label1"));
  auto *row = Row({Word(log, "Label29"), NumberEdit(log, "Edit1", 5)});
  row->addWidget(Make<QPushButton>(log, "Button4"));
  Box(log)->addLayout(row);
  Box(log)->addWidget(Text(log, "Label35"));
  Box(log)->addLayout(Row({List(log, "ComboBox4")}));
  Box(page)->addWidget(log);

  QGroupBox *drives = Group(page, "GroupBox5");
  auto *driveRow = new QHBoxLayout;
  driveRow->addWidget(Text(drives, "Label7"), 1);
  auto *driveList = Make<QListWidget>(drives, "CheckListBox1");
  driveList->setMaximumHeight(90);
  driveRow->addWidget(driveList, 1);
  Box(drives)->addLayout(driveRow);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(Make<QCheckBox>(drives, "CheckBox8"));
  buttons->addStretch(1);
  buttons->addWidget(Make<QPushButton>(drives, "Button3"));
  Box(drives)->addLayout(buttons);
  Box(page)->addWidget(drives);
  return page;
}

QWidget *TFormOptions::BuildProgramOptionsPage() {
  QWidget *page = Page("TabSheet3");
  QGroupBox *start = Group(page, "GroupBox14");
  for (const char *name : {"CheckBox3", "CheckBox4", "CheckBox32"})
    Box(start)->addWidget(Make<QCheckBox>(start, name));
  Box(start)->addLayout(
      Row({Word(start, "Label44"), NumberEdit(start, "Edit11", 4), Word(start, "Label44After")}));
  Box(start)->addLayout(
      Row({Word(start, "Label6"), NumberEdit(start, "Edit12", 4), Word(start, "Label6After")}));
  Box(start)->addWidget(Html(start, "KvHTMLLabel1"));
  Box(page)->addWidget(start);

  QGroupBox *behaviour = Group(page, "GroupBox4");
  for (const char *name :
       {"CheckBox5", "CheckBox35", "CheckBox36", "CheckBox6", "CheckBox1", "CheckBox13"})
    Box(behaviour)->addWidget(Make<QCheckBox>(behaviour, name));
  Box(behaviour)->addLayout(
      Row({Make<QCheckBox>(behaviour, "CheckBox22"), NumberEdit(behaviour, "Edit10", 4),
           Word(behaviour, "CheckBox22After")}));
  for (const char *name : {"CheckBox23", "CheckBox25", "CheckBox31"})
    Box(behaviour)->addWidget(Make<QCheckBox>(behaviour, name));
  Box(page)->addWidget(behaviour);
  return page;
}

QWidget *TFormOptions::BuildProfileListPage() {
  QWidget *page = Page("TabSheet11");
  QGroupBox *group = Group(page, "GroupBox17");
  Box(group)->addWidget(Text(group, "Label50"));
  for (const char *name :
       {"CheckBox33", "CheckBox11", "CheckBox14", "CheckBox20", "CheckBox38", "CheckBox34"})
    Box(group)->addWidget(Make<QCheckBox>(group, name));
  const struct {
    const char *Caption;
    const char *Slider;
    const char *Value;
    int Maximum;
  } sliders[] = {{"Label21", "TrackBar2", "Label51", GroupTabWidthSliderMax},
                 {"Label46", "TrackBar3", "Label54", GroupTabHeightSliderMax},
                 {"Label55", "TrackBar4", "Label56", GroupTabSpacingSliderMax}};
  for (const auto &s : sliders) {
    Box(group)->addWidget(Word(group, s.Caption));
    auto *slider = Make<QSlider>(group, s.Slider);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, s.Maximum);
    auto *row = new QHBoxLayout;
    row->addWidget(slider, 1);
    auto *value = Word(group, s.Value);
    value->setMinimumWidth(60);
    row->addWidget(value);
    Box(group)->addLayout(row);
  }
  Box(page)->addWidget(group);
  return page;
}

QWidget *TFormOptions::BuildThemePage() {
  QWidget *page = Page("TabSheet7");
  QGroupBox *icons = Group(page, "GroupBox12");
  Box(icons)->addWidget(Text(icons, "Label24"));
  Box(icons)->addLayout(Row({List(icons, "ComboBox12")}));
  Box(icons)->addWidget(Text(icons, "Label52"));
  Box(icons)->addWidget(Text(icons, "Label53"));
  Box(icons)->addWidget(Html(icons, "KvHTMLLabel5"));
  // The folder hint wraps at the page's width (a path can be long).
  TKvHTMLLabel *folderHint = Html(icons, "KvHTMLLabel8");
  folderHint->SetAutoSizeWidth(false);
  folderHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Box(icons)->addWidget(folderHint);
  Box(page)->addWidget(icons);
  QGroupBox *dark = Group(page, "GroupBox18");
  Box(dark)->addWidget(Text(dark, "Label45"));
  Box(dark)->addWidget(Make<QCheckBox>(dark, "CheckBox37"));
  Box(page)->addWidget(dark);
  return page;
}

QWidget *TFormOptions::BuildPerformancePage() {
  QWidget *page = Page("TabSheet2");
  Box(page)->addWidget(Html(page, "KvHTMLLabel2"));
  QGroupBox *group = Group(page, "GroupBox9");
  Box(group)->addWidget(Make<QCheckBox>(group, "CheckBox12"));
  Box(group)->addWidget(Text(group, "Label14"));
  Box(group)->addLayout(Row({Word(group, "Label15"), NumberEdit(group, "Edit7", 2)}));
  Box(group)->addLayout(
      Row({Word(group, "Label16"), NumberEdit(group, "Edit8", 6), Word(group, "Label16After")}));
  Box(page)->addWidget(group);
  return page;
}

QWidget *TFormOptions::BuildFileProcessingPage() {
  QWidget *page = Page("TabSheet4");
  QGroupBox *general = Group(page, "GroupBox6");
  Box(general)->addWidget(Make<QCheckBox>(general, "CheckBox7"));
  Box(general)->addWidget(Make<QCheckBox>(general, "CheckBox9"));
  Box(general)->addLayout(Row({Word(general, "Label30"), List(general, "ComboBox7")}));
  Box(page)->addWidget(general);
  Box(page)->addWidget(Html(page, "KvHTMLLabel3"));
  QGroupBox *progress = Group(page, "GroupBox3");
  Box(progress)->addWidget(Make<QCheckBox>(progress, "CheckBox2"));
  Box(progress)->addWidget(Text(progress, "Label5"));
  Box(progress)->addWidget(Word(progress, "Label27"));
  Box(progress)->addLayout(Row({List(progress, "ComboBox6")}));
  Box(progress)->addWidget(Make<QCheckBox>(progress, "CheckBox24"));
  Box(progress)->addWidget(Word(progress, "Label28"));
  Box(page)->addWidget(progress);
  return page;
}

QWidget *TFormOptions::BuildNumberDatePage() {
  QWidget *page = Page("TabSheet8");
  QGroupBox *group = Group(page, "GroupBox13");
  Box(group)->addWidget(Text(group, "Label22"));
  auto *grid = new QGridLayout;
  // One row per preset: its button, then the date, the number and the size
  // written in that preset.
  for (int preset = 0; preset < 4; ++preset) {
    const QByteArray radio = "RadioButton" + QByteArray::number(preset + 1);
    grid->addWidget(Make<QRadioButton>(group, radio.constData()), preset, 0);
    for (int sample = 0; sample < 3; ++sample) {
      grid->addWidget(Word(group, FormatSampleName(preset, sample).constData()), preset,
                      sample + 1);
    }
  }
  grid->setColumnStretch(4, 1);
  Box(group)->addLayout(grid);
  Box(page)->addWidget(group);
  return page;
}

QWidget *TFormOptions::BuildTimeShiftPage() {
  QWidget *page = Page("TabSheet10");
  QGroupBox *group = Group(page, "GroupBox16");
  Box(group)->addWidget(Text(group, "Label19"));
  auto *comparison = List(group, "ComboBox1");
  comparison->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("=")});
  Box(group)->addLayout(Row({Word(group, "Label25"), comparison}));
  auto *hours = List(group, "ComboBox9");
  auto *minutes = List(group, "ComboBox10");
  auto *seconds = List(group, "ComboBox11");
  for (auto [combo, last] : {std::pair{hours, 48}, {minutes, 60}, {seconds, 60}}) {
    combo->addItem(QString());
    for (int n = 1; n <= last; ++n)
      combo->addItem(QString::number(n));
  }
  Box(group)->addLayout(Row({Word(group, "Label47"), hours, Word(group, "Label48"), minutes,
                             Word(group, "Label49"), seconds}));
  Box(page)->addWidget(group);
  return page;
}

QWidget *TFormOptions::BuildMailPage() {
  QWidget *page = Page("TabSheet5");
  QGroupBox *group = Group(page, "GroupBox2");
  Box(group)->addWidget(Text(group, "StaticText1"));
  Box(group)->addWidget(Make<QCheckBox>(group, "CheckBox10"));
  TKvHTMLLabel *link = Html(group, "KvHTMLLabel6");
  link->setCursor(Qt::PointingHandCursor);
  Box(group)->addWidget(link);
  Box(group)->addWidget(Html(group, "KvHTMLLabel7"));
  Box(page)->addWidget(group);
  return page;
}

QWidget *TFormOptions::BuildUpdatePage() {
  QWidget *page = Page("TabSheet6");
  QGroupBox *auto_ = Group(page, "GroupBox10");
  Box(auto_)->addWidget(Text(auto_, "Label20"));
  Box(auto_)->addLayout(Row({Make<QCheckBox>(auto_, "CheckBox17"), NumberEdit(auto_, "Edit9", 3),
                             Word(auto_, "CheckBox17After")}));
  Box(auto_)->addWidget(Make<QCheckBox>(auto_, "CheckBox21"));
  Box(page)->addWidget(auto_);
  QGroupBox *other = Group(page, "GroupBox11");
  Box(other)->addWidget(Make<QCheckBox>(other, "CheckBox19"));
  Box(other)->addWidget(Text(other, "Label23"));
  Box(other)->addWidget(Text(other, "Label2"));
  Box(other)->addLayout(Row({List(other, "ComboBox5")}));
  Box(other)->addLayout(Row({List(other, "ComboBox8")}));
  Box(other)->addWidget(Text(other, "Label26"));
  Box(page)->addWidget(other);
  return page;
}

QWidget *TFormOptions::BuildResetDialoguesPage() {
  QWidget *page = Page("TabSheet9");
  QGroupBox *group = Group(page, "GroupBox15");
  Box(group)->addWidget(Text(group, "Label17"));
  for (const char *name : {"CheckBox26", "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"})
    Box(group)->addWidget(Make<QCheckBox>(group, name));
  Box(page)->addWidget(group);
  return page;
}

// ---------------------------------------------------------------- wiring

void TFormOptions::ConnectControls() {
  // Every bound control marks the window changed and re-evaluates the
  // dependent controls.
  QStringList names;
  for (const TOptionBinding &binding : OptionBindings())
    names << binding.Controls;
  for (const QString &name : names) {
    QObject *control = findChild<QObject *>(name);
    if (auto *check = qobject_cast<QAbstractButton *>(control))
      connect(check, &QAbstractButton::toggled, this, &TFormOptions::MarkChanged);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
      connect(edit, &QLineEdit::textChanged, this, &TFormOptions::MarkChanged);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
      connect(combo, &QComboBox::currentIndexChanged, this, &TFormOptions::MarkChanged);
    else if (auto *slider = qobject_cast<QSlider *>(control))
      connect(slider, &QSlider::valueChanged, this, &TFormOptions::MarkChanged);
  }

  connect(FNavigation, &QListWidget::currentRowChanged, this, [this](int Row) {
    if (!FFilling && Row >= 0 && Row != FPages->currentIndex())
      ShowPage(Row);
  });
  connect(FOK, &QPushButton::clicked, this, &TFormOptions::accept);
  connect(FCancel, &QPushButton::clicked, this, &TFormOptions::reject);

  connect(findChild<QComboBox *>(QStringLiteral("ComboBox2")), &QComboBox::currentIndexChanged,
          this, &TFormOptions::LanguageChanged);
  connect(findChild<QComboBox *>(QStringLiteral("ComboBox12")), &QComboBox::currentIndexChanged,
          this, &TFormOptions::IconPackChanged);
  connect(findChild<QCheckBox *>(QStringLiteral("CheckBox37")), &QCheckBox::toggled, this,
          &TFormOptions::ThemeChanged);
  const char *sliders[] = {"TrackBar2", "TrackBar3", "TrackBar4"};
  for (int which = 0; which < 3; ++which)
    connect(findChild<QSlider *>(QLatin1String(sliders[which])), &QSlider::valueChanged, this,
            [this, which] { SliderMoved(which); });
  for (int i = 1; i <= 4; ++i)
    connect(findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(i)),
            &QRadioButton::clicked, this, [this] { FDateTimeFormatChanged = true; });

  for (const char *name : {"Edit7", "Edit8"}) {
    auto *edit = findChild<QLineEdit *>(QLatin1String(name));
    connect(edit, &QLineEdit::editingFinished, this, [edit] {
      const QString corrected = OptionEditCorrectedOnLeave(edit->objectName(), edit->text());
      if (corrected != edit->text())
        edit->setText(corrected);
    });
  }
  auto *interval = findChild<QLineEdit *>(QStringLiteral("Edit9"));
  connect(interval, &QLineEdit::textEdited, this, [interval] {
    const QString corrected =
        OptionEditCorrectedWhileTyping(QStringLiteral("Edit9"), interval->text());
    if (corrected != interval->text())
      interval->setText(corrected);
  });

  auto *drives = findChild<QListWidget *>(QStringLiteral("CheckListBox1"));
  connect(drives, &QListWidget::itemChanged, this, &TFormOptions::UpdateDeleteDrivesButton);
  connect(findChild<QPushButton *>(QStringLiteral("Button3")), &QPushButton::clicked, this,
          &TFormOptions::DeleteCheckedDrives);
  connect(findChild<QPushButton *>(QStringLiteral("Button4")), &QPushButton::clicked, this,
          &TFormOptions::DeleteAllLogs);
  connect(findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel6")), &TKvHTMLLabel::Clicked, this,
          &TFormOptions::OpenMailSettings);
}

bool TFormOptions::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FNavigation && Event->type() == QEvent::KeyPress) {
    // Only Up and Down move through the pages; Tab, Escape and Return keep
    // their meaning for the window.
    switch (static_cast<QKeyEvent *>(Event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return false;
    default:
      return true;
    }
  }
  if ((Watched == FResetPage || Watched == FResetAll) &&
      Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
    if (Watched == FResetPage)
      ResetControls(static_cast<TOptionsPage>(FPages->currentIndex()));
    else
      ResetControls(std::nullopt);
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------- values

TOptionsEnvironment TFormOptions::Environment() const {
  if (EnvironmentSource)
    return EnvironmentSource();
  TOptionsEnvironment environment;
  environment.ProcessorCount = GetProcessorCount();
  environment.MailProgramExists = MailSenderExists();
  environment.Is64BitSystem = StartUpState().Is64BitSystem;
  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  environment.SilentMode = main ? main->SilentMode() : StartUpState().Silent;
  environment.ReadOnlyMode = StartUpState().ReadOnlyMode;
  environment.RunLogsExist = !TLogFunctions::RunLogFiles().isEmpty();
  return environment;
}

TControlValues TFormOptions::ReadControls() const {
  TControlValues values;
  for (const TOptionBinding &binding : OptionBindings())
    for (const QString &name : binding.Controls) {
      QObject *control = findChild<QObject *>(name);
      if (auto *button = qobject_cast<QAbstractButton *>(control))
        values.insert(name, button->isChecked());
      else if (auto *edit = qobject_cast<QLineEdit *>(control))
        values.insert(name, edit->text());
      else if (auto *combo = qobject_cast<QComboBox *>(control))
        values.insert(name, combo->currentIndex() < 0 ? QVariant() : combo->currentData());
      else if (auto *slider = qobject_cast<QSlider *>(control))
        values.insert(name, slider->value());
      else if (auto *list = qobject_cast<QListWidget *>(control)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
          entries << list->item(i)->text();
        values.insert(name, entries);
      }
    }
  return values;
}

void TFormOptions::WriteControls(const TControlValues &Values) {
  for (auto it = Values.cbegin(); it != Values.cend(); ++it) {
    QObject *control = findChild<QObject *>(it.key());
    if (auto *button = qobject_cast<QAbstractButton *>(control))
      button->setChecked(it.value().toBool());
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
      edit->setText(it.value().toString());
    else if (auto *combo = qobject_cast<QComboBox *>(control))
      combo->setCurrentIndex(it.value().isValid() ? combo->findData(it.value()) : -1);
    else if (auto *slider = qobject_cast<QSlider *>(control))
      slider->setValue(it.value().toInt());
    else if (auto *list = qobject_cast<QListWidget *>(control)) {
      list->clear();
      for (const QString &entry : it.value().toStringList()) {
        auto *item = new QListWidgetItem(entry, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      }
    }
  }
  // A group of radio buttons cannot show none by unticking one.
  const bool noFormat = Values.contains(QStringLiteral("RadioButton1")) &&
                        !Values.value(QStringLiteral("RadioButton1")).toBool() &&
                        !Values.value(QStringLiteral("RadioButton2")).toBool() &&
                        !Values.value(QStringLiteral("RadioButton3")).toBool() &&
                        !Values.value(QStringLiteral("RadioButton4")).toBool();
  if (noFormat)
    for (int i = 1; i <= 4; ++i) {
      auto *radio = findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(i));
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
}

void TFormOptions::UpdateStates() {
  const auto states = OptionControlStates(ReadControls(), Environment());
  for (auto it = states.cbegin(); it != states.cend(); ++it)
    if (auto *widget = findChild<QWidget *>(it.key())) {
      widget->setEnabled(it.value().Enabled);
      widget->setVisible(it.value().Visible);
    }
  UpdateDeleteDrivesButton();
  // A hover over the link may have coloured its disabled look too.
  ApplyMailLinkColours();
}

void TFormOptions::MarkChanged() {
  if (FFilling)
    return;
  FSettingsChanged = true;
  UpdateStates();
}

void TFormOptions::AttachListValues() {
  for (const QString &name : OptionValueLists()) {
    auto *combo = findChild<QComboBox *>(name);
    const QList<QVariant> values = OptionListValues(name);
    for (int i = 0; combo && i < combo->count() && i < values.size(); ++i)
      combo->setItemData(i, values[i]);
  }
  // Each language shows its flag (the flags lie in the order of the
  // languages).
  auto *languages = findChild<QComboBox *>(QStringLiteral("ComboBox2"));
  TImageCollection &flags = TDataModulImageLists::Instance().ImageList9();
  for (int i = 0; i < languages->count(); ++i)
    languages->setItemIcon(i, flags.Icon(i));
}

void TFormOptions::RememberListValues() {
  if (!FPendingListValues.isEmpty())
    return;
  const TControlValues values = ReadControls();
  for (const QString &name : OptionValueLists())
    FPendingListValues.insert(name, values.value(name));
  FPendingListValues.insert(QStringLiteral("ListBox1"), FPages->currentIndex());
}

void TFormOptions::RestoreListValues() {
  // The page list was filled anew in the language just applied.
  FitNavigation();
  if (FPendingListValues.isEmpty())
    return;
  const bool filling = FFilling;
  FFilling = true;
  AttachListValues();
  const int page = FPendingListValues.take(QStringLiteral("ListBox1")).toInt();
  WriteControls(FPendingListValues);
  FPendingListValues.clear();
  FNavigation->setCurrentRow(page);
  FPages->setCurrentIndex(page);
  ApplyPageIcons();
  UpdateStates();
  FFilling = filling;
}

void TFormOptions::TranslateKeepingValues(int Language, QWidget *Form) {
  RememberListValues();
  const bool atMinimum = isVisible() && width() <= CurrentMinimumWidth();
  TranslateForm(Language, Form, Form != nullptr);
  RestoreListValues();
  FitToTexts(atMinimum);
}

void TFormOptions::FitNavigation() {
  // Every page's name shows whole, and every page without scrolling.
  QStyleOptionViewItem option;
  option.initFrom(FNavigation);
  option.font = FNavigation->font();
  option.decorationSize = FNavigation->iconSize();
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  int widest = 0;
  int height = 0;
  for (int i = 0; i < FNavigation->count(); ++i) {
    const QModelIndex index = FNavigation->model()->index(i, 0);
    option.text = FNavigation->item(i)->text();
    const QSize hint = FNavigation->itemDelegate()->sizeHint(option, index);
    widest = std::max(widest, hint.width());
    height = std::max(height, hint.height());
  }
  const int frame = 2 * FNavigation->frameWidth();
  FNavigation->setFixedWidth(std::max(kNavigationWidth, widest + frame));
  FNavigation->setMinimumHeight(height * FNavigation->count() + frame);
}

int TFormOptions::CurrentMinimumWidth() {
  // Layouts keep the sizes of hidden controls from when they were last laid
  // out (a page not shown since its texts changed): every control and
  // layout is measured anew.
  for (QWidget *child : findChildren<QWidget *>())
    child->updateGeometry();
  for (QLayout *child : findChildren<QLayout *>())
    child->invalidate();
  if (layout())
    layout()->activate();
  return minimumSizeHint().width();
}

void TFormOptions::FitToTexts(bool AtMinimum) {
  FitNavigation();
  // A longer language widens the window as far as its texts need; when a
  // shorter one follows, a window that was only as wide as it had to be
  // goes back to the width it was shown with.
  const int wanted = std::max(FShownWidth, CurrentMinimumWidth());
  if (AtMinimum && wanted < width())
    resize(wanted, height());
}

// ---------------------------------------------------------------- texts

void TFormOptions::ApplyTexts() {
  // The lists are filled anew below: what they show is put back afterwards.
  RememberListValues();
  QTimer::singleShot(0, this, &TFormOptions::RestoreListValues);

  const auto t = FormOptionsStrings();
  const auto caption = [this](const char *Name, const QString &Text) {
    SetControlCaption(findChild<QObject *>(QLatin1String(Name)), Text);
  };
  const auto html = [this](const char *Name, const QString &Text) {
    if (auto *label = findChild<TKvHTMLLabel *>(QLatin1String(Name)))
      label->SetCaption(Text);
  };
  const QString advice = QString::number(223);
  setWindowTitle(t->Caption);

  caption("TabSheet1", t->TabSheet1);
  caption("GroupBox8", t->GroupBox8);
  caption("Label13", t->Label13);
  // The credit is set whole each time, so the names never appear twice; the
  // Romanian translators are named with a link to their page.
  QString translators = t->Translators;
  if (CurrentLanguage() == int(TLanguageList::RO))
    translators = QStringLiteral("<a:%1>%2</a>").arg(RomanianTranslatorsPage(), translators);
  html("KvHTMLLabel4", t->TranslatedBy + QLatin1Char(' ') + translators);
  caption("GroupBox1", t->GroupBox1);
  caption("Label1", t->Label1);
  caption("Label29", UnitLabel(8));
  caption("Button4", t->Button4);
  caption("Label35", t->Label35);
  caption("GroupBox5", t->GroupBox5);
  caption("Label7", t->Label7);
  caption("Button3", t->Button3);
  caption("CheckBox8", t->CheckBox8);

  caption("TabSheet3", t->TabSheet3);
  caption("GroupBox14", t->GroupBox14);
  caption("CheckBox3", t->CheckBox3);
  caption("CheckBox4", t->CheckBox4);
  caption("CheckBox32", t->CheckBox32);
  caption("Label44", t->Label44);
  caption("Label44After", t->Label44After);
  caption("Label6", t->Label6);
  caption("Label6After", t->Label6After);
  html("KvHTMLLabel1", MarkedText(advice, t->AdviceWord, t->KvHTMLLabel1));
  caption("GroupBox4", t->GroupBox4);
  caption("CheckBox5", t->CheckBox5);
  caption("CheckBox35", t->CheckBox35);
  caption("CheckBox36", t->CheckBox36);
  caption("CheckBox6", t->CheckBox6);
  caption("CheckBox1", t->CheckBox1);
  caption("CheckBox13", t->CheckBox13);
  caption("CheckBox22", t->CheckBox22);
  caption("CheckBox22After", t->CheckBox22After);
  caption("CheckBox23", t->CheckBox23);
  caption("CheckBox25", t->CheckBox25);
  caption("CheckBox31", t->CheckBox31);

  caption("TabSheet11", t->TabSheet11);
  caption("GroupBox17", t->GroupBox17);
  caption("Label50", t->Label50);
  caption("CheckBox33", t->CheckBox33);
  caption("CheckBox11", t->CheckBox11);
  caption("CheckBox14", t->CheckBox14);
  caption("CheckBox20", t->CheckBox20);
  caption("CheckBox38", t->CheckBox38);
  caption("CheckBox34", t->CheckBox34);
  caption("Label21", t->Label21);
  caption("Label46", t->Label46);
  caption("Label55", t->Label55);

  caption("TabSheet7", t->TabSheet7);
  caption("GroupBox12", t->GroupBox12);
  caption("Label24", t->Label24);
  caption("GroupBox18", t->GroupBox18);
  caption("Label45", t->Label45);
  caption("CheckBox37", t->CheckBox37);

  caption("TabSheet2", t->TabSheet2);
  html("KvHTMLLabel2", MarkedText(advice, t->AdviceWord, t->KvHTMLLabel2));
  caption("GroupBox9", t->GroupBox9);
  caption("CheckBox12", t->CheckBox12);
  caption("Label14", t->Label14);
  caption("Label15", t->Label15);
  caption("Label16", t->Label16);
  caption("Label16After", t->Label16After);

  caption("TabSheet4", t->TabSheet4);
  caption("GroupBox6", t->GroupBox6);
  caption("CheckBox7", t->CheckBox7);
  caption("CheckBox9", t->CheckBox9);
  caption("Label30", t->Label30);
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox7")),
            QStringList(t->ComboBox7.begin(), t->ComboBox7.end()));
  html("KvHTMLLabel3", MarkedText(advice, t->AdviceWord, t->KvHTMLLabel3));
  caption("GroupBox3", t->GroupBox3);
  caption("CheckBox2", t->CheckBox2);
  caption("Label5", t->Label5);
  caption("Label27", t->Label27);
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox6")),
            QStringList(t->ComboBox6.begin(), t->ComboBox6.end()));
  caption("CheckBox24", t->CheckBox24);
  caption("Label28", t->Label28);

  caption("TabSheet8", t->TabSheet8);
  caption("GroupBox13", t->GroupBox13);
  caption("Label22", t->Label22);
  caption("RadioButton1", t->RadioButton1);
  caption("RadioButton2", t->RadioButton2);
  caption("RadioButton3", t->RadioButton3);
  caption("RadioButton4", t->RadioButton4);

  caption("TabSheet10", t->TabSheet10);
  caption("GroupBox16", t->GroupBox16);
  caption("Label19", t->Label19);
  caption("Label25", t->Label25);
  caption("Label47", UnitLabel(6));
  caption("Label48", UnitLabel(4));
  caption("Label49", UnitLabel(2));

  caption("TabSheet5", t->TabSheet5);
  caption("GroupBox2", t->GroupBox2);
  caption("StaticText1", t->StaticText1);
  caption("CheckBox10", t->CheckBox10);
  html("KvHTMLLabel6", t->KvHTMLLabel6);
  html("KvHTMLLabel7", MarkedText(QStringLiteral("$000000DF"), t->ErrorWord, t->KvHTMLLabel7));

  caption("TabSheet6", t->TabSheet6);
  caption("GroupBox10", t->GroupBox10);
  caption("Label20", t->Label20);
  caption("CheckBox17", t->CheckBox17);
  caption("CheckBox17After", t->CheckBox17After);
  caption("CheckBox21", t->CheckBox21);
  caption("GroupBox11", t->GroupBox11);
  caption("CheckBox19", t->CheckBox19);
  // The option it overrides is quoted as its check box now reads.
  caption("Label23", t->Label23 + QLatin1Char('"') +
                         ControlCaption(findChild<QObject *>(QStringLiteral("CheckBox21"))) +
                         QStringLiteral("\"."));
  const auto general = GeneralStrings();
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox5")),
            QStringList(general->ArchitectureList.begin(), general->ArchitectureList.end()));
  // A 32-bit system shows no architecture; its explanation keeps its text.
  if (Environment().Is64BitSystem)
    caption("Label2", t->Label2);
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox8")),
            QStringList(general->UpdateChannelList.begin(), general->UpdateChannelList.end()));
  caption("Label26", t->Label26);

  caption("TabSheet9", t->TabSheet9);
  caption("GroupBox15", t->GroupBox15);
  caption("Label17", t->Label17);
  caption("CheckBox26", t->CheckBox26);
  caption("CheckBox27", t->CheckBox27);
  caption("CheckBox28", t->CheckBox28);
  caption("CheckBox29", t->CheckBox29);
  caption("CheckBox30", t->CheckBox30);

  caption("KvLabel2", t->KvLabel2);
  caption("Button1", t->Button1);
  caption("Button2", t->Button2);

  // The help button and its menu, one entry per page with help, each named
  // after its page.
  caption("Button6", general->Help);
  caption("HelpOpen", general->OpenHelp);
  const char *helpItems[][2] = {
      {"HelpOpenGeneral", "TabSheet1"},     {"HelpOpenProgramOptions", "TabSheet3"},
      {"HelpOpenPerformance", "TabSheet2"}, {"HelpOpenFileProcessing", "TabSheet4"},
      {"HelpDateTime", "TabSheet8"},        {"HelpOpenUpdate", "TabSheet6"},
      {"HelpResetDialogues", "TabSheet9"}};
  for (const auto &item : helpItems)
    caption(item[0], general->Help + QStringLiteral(" \"") +
                         ControlCaption(findChild<QObject *>(QLatin1String(item[1]))) +
                         QLatin1Char('"'));
  // The lists of texts: the languages (the one in force chosen), the log
  // kinds, the pages and the icon packs.
  const auto tables = GeneralTables();
  auto *languages = findChild<QComboBox *>(QStringLiteral("ComboBox2"));
  FillItems(languages, QStringList(tables->LanguageNames.begin(), tables->LanguageNames.end()));
  if (CurrentLanguage() >= 0 && CurrentLanguage() < languages->count())
    languages->setCurrentIndex(CurrentLanguage());
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox4")),
            QStringList(general->LogTypes.begin(), general->LogTypes.end()));
  FNavigation->clear();
  for (int i = 0; i < OptionsPageCount; ++i)
    FNavigation->addItem(FPages->tabText(i));
  const auto titles = IconPackTitles();
  FillItems(findChild<QComboBox *>(QStringLiteral("ComboBox12")),
            {titles->tiltColor, titles->tiltMaterialFilled, titles->tiltVanuBlue,
             titles->tiltVanuGrey, titles->tiltVanuRed, titles->tiltVanuWhite,
             general->CustomIconPack});
  SetResetLinkText();
  UpdateSliderLabels();
  const QVariant pack = findChild<QComboBox *>(QStringLiteral("ComboBox12"))->currentData();
  ShowCustomPackHint(pack.isValid() ? pack.toInt() : 0);
}

void TFormOptions::SetResetLinkText() {
  FResetPage->setText(QString(GeneralStrings()->ResetSettings)
                          .replace(QStringLiteral("%s"), FPages->tabText(FPages->currentIndex())));
}

void TFormOptions::UpdateSliderLabels() {
  const QString format = FormOptionsStrings()->PixelValue;
  const auto show = [this, &format](const char *Slider, const char *Label, int Offset) {
    const int value = findChild<QSlider *>(QLatin1String(Slider))->value() + Offset;
    findChild<QLabel *>(QLatin1String(Label))
        ->setText(QString(format).replace(QStringLiteral("%d"), QString::number(value)));
  };
  show("TrackBar2", "Label51", GroupTabWidthOffset);
  show("TrackBar3", "Label54", GroupTabHeightOffset);
  show("TrackBar4", "Label56", 0);
}

void TFormOptions::ApplyPageIcons() {
  TOptionsLook *look = OptionsHooks().Look;
  for (int i = 0; i < FNavigation->count() && i < OptionsPageCount; ++i)
    FNavigation->item(i)->setIcon(look ? look->OptionsPageIcon(QLatin1String(OptionsPageHints[i]))
                                       : QIcon());
}

void TFormOptions::ShowIconPackInfo(int Pack) {
  TOptionsIconPackInfo info;
  if (TOptionsLook *look = OptionsHooks().Look)
    info = look->IconPackInfo(Pack);
  findChild<QLabel *>(QStringLiteral("Label52"))->setText(info.Description);
  findChild<QLabel *>(QStringLiteral("Label53"))->setText(info.Copyright);
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel5"))
      ->SetCaption(info.URL.isEmpty()
                       ? QString()
                       : QStringLiteral("<a:") + info.URL + QLatin1Char('>') + info.Creator +
                             QStringLiteral(" (") + info.URL + QStringLiteral(")</a>"));
  ShowCustomPackHint(Pack);
}

void TFormOptions::ShowCustomPackHint(int Pack) {
  // The user-defined pack says where its pictures go; the folder is a link
  // once it exists.
  auto *hint = findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel8"));
  hint->setVisible(Pack == tiltCustom);
  const QString folder = QDir::toNativeSeparators(CustomIconPackFolder());
  const QString shown = EscapeHtmlLabelText(folder);
  const QString place =
      QFileInfo(folder).isDir()
          ? QStringLiteral("<a:") + shown + QLatin1Char('>') + shown + QStringLiteral("</a>")
          : shown;
  const QStringList parts = FormOptionsStrings()->CustomIconPackHint.split(QStringLiteral("%s"));
  QStringList escaped;
  for (const QString &part : parts)
    escaped << EscapeHtmlLabelText(part);
  hint->SetCaption(escaped.join(place));
}

void TFormOptions::ShowFormatSamples() {
  const TDateTime now = Clock::Now();
  using F = TFormatSettingsUtilsShared;
  const QString samples[4][3] = {
      {F::GetDateTimeFormatISO(now), F::GetNumberISO(), F::GetFileSizeISO()},
      {F::GetDateTimeFormatEU(now), F::GetNumberEU(), F::GetFileSizeEU()},
      {F::GetDateTimeFormatUS(now), F::GetNumberUS(), F::GetFileSizeUS()},
      {F::GetDateTimeFormatWindows(now), F::GetNumberWindows(), F::GetFileSizeWindows()}};
  for (int preset = 0; preset < 4; ++preset)
    for (int sample = 0; sample < 3; ++sample)
      findChild<QLabel *>(QLatin1String(FormatSampleName(preset, sample)))
          ->setText(samples[preset][sample]);
}

// ---------------------------------------------------------------- showing

void TFormOptions::ShowOptions() {
  // The window's language, once (a window translated before keeps its
  // texts; a language change inside it translates it anew).
  TranslateKeepingValues(static_cast<int>(GeneralOptions.FLanguage), this);
  ApplyLabelColours();
  FSaved = false;
  bLangChanged = false;
  bProfileGroupWidthChanged = bProfileGroupHeightChanged = false;
  bProfileGroupSpaceBetweenTabsChanged = false;
  FImageTypeChanged = false;
  FThemeChanged = false;
  FDateTimeFormatChanged = false;
  FOldLangIndex = CurrentLanguage();
  FOldImageType = ThemeOptions.FIconSet;
  FOldDarkTheme = ThemeOptions.FDarkTheme;

  // The controls show a copy of the records.
  FRecords = OptionRecords;
  const TOptionsEnvironment environment = Environment();
  FFilling = true;
  WriteControls(LoadOptionControls(FRecords, environment));
  // The window's language list shows the language in force.
  auto *languages = findChild<QComboBox *>(QStringLiteral("ComboBox2"));
  languages->setCurrentIndex(languages->findData(CurrentLanguage()));
  UpdateSliderLabels();
  ShowIconPackInfo(FRecords.Theme.FIconSet);
  ShowFormatSamples();
  UpdateStates();
  const int page = iStartPageIndex >= 0 && iStartPageIndex < OptionsPageCount ? iStartPageIndex : 0;
  FPages->setCurrentIndex(page);
  FNavigation->setCurrentRow(page);
  SetResetLinkText();
  FFilling = false;
  FShown = ReadControls();
  FSettingsChanged = false;

  if (!FImageListsInitialised) {
    if (TOptionsLook *look = OptionsHooks().Look)
      setWindowIcon(look->WindowIcon());
    FImageListsInitialised = true;
  }
  ApplyPageIcons();

  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  if (QWidget *owner = main ? main->Window() : nullptr) {
    const QRect area = owner->frameGeometry();
    move(area.center() - rect().center());
  }
  TFormsUtils::CenterFormIfOffScreen(this);
  // The width before the language's texts widen it (the window's own, or
  // the one the user left it at).
  FShownWidth = width();
  FitToTexts(false);
  setModal(true);
  show();
  raise();
  activateWindow();
  FNavigation->setFocus();
}

void TFormOptions::ApplyLabelColours() {
  // The notes take the theme's label colours and the links the theme's link
  // colour; before any theme ran they keep the window's own.
  for (int i = 1; i <= 7; ++i)
    ApplyThemeLabelColours(findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel%1").arg(i)));
  ApplyThemeLinkColours(FResetPage);
  ApplyThemeLinkColours(FResetAll);
  ApplyMailLinkColours();
}

void TFormOptions::ShowPage(int Index) {
  FPages->setCurrentIndex(Index);
  SetResetLinkText();
}

// ---------------------------------------------------------------- previews

int TFormOptions::ChosenLanguage() const {
  const QVariant value = findChild<QComboBox *>(QStringLiteral("ComboBox2"))->currentData();
  return value.isValid() ? value.toInt() : CurrentLanguage();
}

bool TFormOptions::Translating() const {
  // The lists' values are put back after the translation refilled them.
  return !FPendingListValues.isEmpty();
}

void TFormOptions::LanguageChanged() {
  // A translation refills the list: that is no choice of the user's (it
  // would warn about a running profile whenever the window opens).
  if (FFilling || Translating())
    return;
  const int chosen = ChosenLanguage();
  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  if (main && main->ProfileRunning()) {
    ShowMessageDialogueInformation(MessageDialogs()->ChangingLanguageAfterProfileFinished);
    bLangChanged = chosen != CurrentLanguage();
  } else if (chosen != CurrentLanguage()) {
    auto *languages = findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    if (main)
      main->SetRedraw(false);
    languages->setEnabled(false);
    applyLanguage();
    languages->setEnabled(true);
    if (main)
      main->SetRedraw(true);
    bLangChanged = false;
  }
  if (FPages->currentIndex() == int(TOptionsPage::General))
    findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setFocus();
}

void TFormOptions::applyLanguage() {
  TranslateKeepingValues(ChosenLanguage(), nullptr);
  SetResetLinkText();
  if (TOptionsMainWindow *main = OptionsHooks().MainWindow)
    main->LanguageApplied();
}

void TFormOptions::ApplyPendingLanguage() {
  if (!bLangChanged)
    return;
  bLangChanged = false;
  applyLanguage();
}

void TFormOptions::IconPackChanged() {
  if (FFilling || Translating())
    return;
  const QVariant pack = findChild<QComboBox *>(QStringLiteral("ComboBox12"))->currentData();
  if (!pack.isValid())
    return;
  if (TOptionsLook *look = OptionsHooks().Look)
    look->SetIconPack(pack.toInt());
  ApplyPageIcons();
  ShowIconPackInfo(pack.toInt());
  FImageTypeChanged = true;
}

void TFormOptions::ThemeChanged() {
  if (FFilling)
    return;
  if (TOptionsLook *look = OptionsHooks().Look)
    look->ApplyTheme(findChild<QCheckBox *>(QStringLiteral("CheckBox37"))->isChecked(), false);
  ApplyLabelColours();
  FThemeChanged = true;
}

void TFormOptions::SliderMoved(int Which) {
  UpdateSliderLabels();
  if (FFilling)
    return;
  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  const char *names[] = {"TrackBar2", "TrackBar3", "TrackBar4"};
  const int position = findChild<QSlider *>(QLatin1String(names[Which]))->value();
  switch (Which) {
  case 0:
    if (main)
      main->SetGroupTabWidth(position + GroupTabWidthOffset);
    bProfileGroupWidthChanged = true;
    break;
  case 1:
    if (main)
      main->SetGroupTabBarHeight(position + GroupTabHeightOffset + 4);
    bProfileGroupHeightChanged = true;
    break;
  default:
    if (main)
      main->SetGroupTabSpacing(position);
    bProfileGroupSpaceBetweenTabsChanged = true;
    break;
  }
}

void TFormOptions::TakeBackPreviews() {
  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  // The language first; the flag of the width slider stays, so a previewed
  // tab width is set back below as well.
  if (ChosenLanguage() != FOldLangIndex || CurrentLanguage() != FOldLangIndex) {
    auto *languages = findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    FFilling = true;
    languages->setCurrentIndex(languages->findData(FOldLangIndex));
    FFilling = false;
    if (CurrentLanguage() != FOldLangIndex)
      applyLanguage();
  }
  bLangChanged = false;
  if (main) {
    if (bProfileGroupWidthChanged)
      main->SetGroupTabWidth(ProfileListOptions.FProfileGroupWidth);
    if (bProfileGroupHeightChanged)
      main->SetGroupTabBarHeight(ProfileListOptions.FProfileGroupHeight + 4);
    if (bProfileGroupSpaceBetweenTabsChanged)
      main->SetGroupTabSpacing(ProfileListOptions.FProfileGroupSpaceBetweenTabs);
  }
  bProfileGroupWidthChanged = bProfileGroupHeightChanged = false;
  bProfileGroupSpaceBetweenTabsChanged = false;
  TOptionsLook *look = OptionsHooks().Look;
  if (FImageTypeChanged) {
    ThemeOptions.FIconSet = static_cast<TImageListType>(FOldImageType);
    if (look)
      look->SetIconPack(FOldImageType);
  }
  if (FThemeChanged && look) {
    look->ApplyTheme(FOldDarkTheme, false);
    ApplyLabelColours();
  }
  FImageTypeChanged = FThemeChanged = false;
}

// ---------------------------------------------------------------- resets

void TFormOptions::ResetControls(std::optional<TOptionsPage> Page) {
  // The controls change with their change handling, so the previews follow
  // the reset values; the records change only at OK.
  WriteControls(ResetOptionControls(FRecords, Page, Environment()));
  FSettingsChanged = true;
  UpdateStates();
}

// ---------------------------------------------------------------- commands

void TFormOptions::UpdateDeleteDrivesButton() {
  auto *drives = findChild<QListWidget *>(QStringLiteral("CheckListBox1"));
  bool ticked = false;
  for (int i = 0; i < drives->count() && !ticked; ++i)
    ticked = drives->item(i)->checkState() == Qt::Checked;
  findChild<QPushButton *>(QStringLiteral("Button3"))->setEnabled(ticked);
}

void TFormOptions::DeleteCheckedDrives() {
  auto *button = findChild<QPushButton *>(QStringLiteral("Button3"));
  auto *drives = findChild<QListWidget *>(QStringLiteral("CheckListBox1"));
  button->setEnabled(false);
  // The entry leaves the list and the records at once; Cancel does not
  // bring it back.
  for (int i = drives->count() - 1; i >= 0; --i) {
    if (drives->item(i)->checkState() != Qt::Checked ||
        i >= GeneralOptions.FDrivesToIgnore.size() ||
        drives->item(i)->text().compare(GeneralOptions.FDrivesToIgnore[i], Qt::CaseInsensitive) !=
            0)
      continue;
    delete drives->takeItem(i);
    GeneralOptions.DrivesToIgnoreDeleteItem(i);
    FRecords.General.DrivesToIgnoreDeleteItem(i);
    MarkChanged();
  }
  UpdateDeleteDrivesButton();
}

void TFormOptions::DeleteAllLogs() {
  auto *button = findChild<QPushButton *>(QStringLiteral("Button4"));
  // Every day's log goes, not only the old ones: the question says so.
  if (!TLogFunctions::RunLogFiles().isEmpty() &&
      ShowMessageDialogueWithDefault(FormOptionsStrings()->DeleteAllLogs, mtConfirmation, mbYesNo,
                                     mbNo) != mrYes)
    return;
  if (TLogFunctions::DeleteOldLogs(true, true, -1))
    button->setEnabled(false);
}

void TFormOptions::OpenMailSettings() {
  const bool enabled = findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->isChecked();
  if (!enabled || !MailSenderExists())
    return;
  // The mail sender shows the e-mail switch as "settings.dat" holds it, so
  // the switch just ticked here is stored first; like a deleted drive entry
  // it stays stored when the window is cancelled.
  if (EmailNotificationOptions.FNotificationsEnabled != enabled) {
    EmailNotificationOptions.FNotificationsEnabled = enabled;
    FRecords.Mail.FNotificationsEnabled = enabled;
    TSettingsCore::Save();
    FShown.insert(QStringLiteral("CheckBox10"), enabled);
    FSettingsChanged = ReadControls() != FShown;
  }
  // The mail sender keeps its own settings: it is started on its own, not
  // waited for, never through a shell.
  StartProgramWithArguments(MailSenderProgramPath(), {}, false, false);
}

void TFormOptions::ApplyMailLinkColours() {
  // The link to the mail settings looks like a link while it works and
  // like disabled text while the switch is off.
  auto *link = findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel6"));
  const bool themed = !ActiveThemeName().isEmpty();
  const TColor colour = themed ? ThemeLinkColor : TKvHTMLLabel::LinkColor;
  QPalette palette = link->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, link->foregroundRole(), ColorToQColor(colour, palette));
  palette.setColor(QPalette::Disabled, link->foregroundRole(),
                   QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
  link->setPalette(palette);
  link->SetHoverStylesEnabled(true);
  link->SetStyleOnEnterUnderlined(true);
  link->SetHoverStyleColor(themed ? ThemeLinkHoverColor : TKvHTMLLabel::LinkHoverColor);
}

// ---------------------------------------------------------------- closing

void TFormOptions::accept() {
  FOK->setEnabled(false);
  if (FSettingsChanged) {
    const TProcessTypes oldType = FileProcessingOptions.GetShowProgress()
                                      ? FileProcessingOptions.GetProgressType()
                                      : ptNoProgress;
    SaveOptionControls(ReadControls(), FShown, OptionRecords, Environment());
    const TProcessTypes newType = FileProcessingOptions.GetShowProgress()
                                      ? FileProcessingOptions.GetProgressType()
                                      : ptNoProgress;
    TOptionsMainWindow *main = OptionsHooks().MainWindow;
    if (main && oldType != newType)
      main->ProgressTypeChanged(oldType, newType);
    if (main)
      main->RestartUpdateChecker();
    TSettingsCore::Save();
    TSettingsCore::Apply();
    if (main && FDateTimeFormatChanged)
      main->RepaintProfileList();
    FSettingsChanged = false;
  }
  FSaved = true;
  QDialog::accept();
  FOK->setEnabled(true);
  if (TOptionsLook *look = OptionsHooks().Look)
    look->ApplyTheme(ThemeOptions.FDarkTheme, false);
}

void TFormOptions::reject() {
  if (FSettingsChanged && !TFormsUtils::ConfirmCloseDialogueWithState(
                              GUIOptions.MessageDialogVisibilityStates.OptionsDlg))
    return;
  QDialog::reject();
}

void TFormOptions::done(int Result) {
  QDialog::done(Result);
  if (!FSaved)
    TakeBackPreviews();
  FSettingsChanged = false;
  iStartPageIndex = 0;
  if (OnClosed)
    OnClosed();
}
