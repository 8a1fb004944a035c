// The options window's widgets and behaviour. The rules of the pages (what
// a control shows, what it stores, what the resets put in, which controls
// are enabled) are the options table's; the pages are built and captioned in
// their own files (options_page_*.cpp). This file reads and writes the
// table's controls, which it finds by the names the table gives, and runs
// the previews.
#include "options/options_form.h"

#include "controls/color_value.h"
#include "controls/html_markup.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "engine/progress_handler.h"
#include "engine/run_log.h"
#include "language/accessible_strings.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/translate_form.h"
#include "language/icon_pack_strings.h"
#include "language/language_state.h"
#include "language/message_dialogs.h"
#include "language/options_form_strings.h"
#include "options/options_hooks.h"
#include "options/options_page_parts.h"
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
#include "ui/named_widget.h"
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

KV_DEFINE_HOOK_RECORD(TOptionsHooks, OptionsHooks)

QString MailSenderProgramPath() {
  return StartUpState().ProgramFolder + DiffVariables::SendMailProgramFileName;
}

bool MailSenderExists() {
  return QFileInfo(MailSenderProgramPath()).isFile();
}

using OptionsParts::Box;

namespace {

QPointer<TFormOptions> gInstance;

// The page list's width when every page's name fits into it.
constexpr int kNavigationWidth = 210;
// The window's own width, before any language's texts widen it.
constexpr int kOwnWidth = 760;

} // namespace

// ---------------------------------------------------------------- creation

TFormOptions::TFormOptions(QWidget *Parent) : TDialogue(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormOptions"));
  setProperty(HandCursorButtonsProperty, true);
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
  resize(kOwnWidth, 560);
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

  FNavigation = Named<QListWidget>(this, "ListBox1");
  FNavigation->setIconSize(QSize(32, 32));
  FNavigation->setUniformItemSizes(true);
  FNavigation->setFixedWidth(kNavigationWidth);
  FNavigation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FNavigation->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FNavigation->installEventFilter(this);
  body->addWidget(FNavigation);

  FPages = Named<QTabWidget>(this, "PageControl1");
  FPages->tabBar()->hide();
  FPages->setFocusPolicy(Qt::NoFocus);
  body->addWidget(FPages, 1);
  TOptionsControls &u = FUi;
  QWidget *pages[] = {u.General.Build(),    u.Program.Build(),       u.ProfileList.Build(),
                      u.Theme.Build(),      u.Performance.Build(),   u.FileProcessing.Build(),
                      u.NumberDate.Build(), u.TimeShift.Build(),     u.Mail.Build(),
                      u.Update.Build(),     u.ResetDialogues.Build()};
  for (int i = 0; i < OptionsPageCount; ++i) {
    Box(pages[i])->addStretch(1);
    pages[i]->setProperty("Hint", QLatin1String(OptionsPageHints[i]));
    FPages->addTab(pages[i], QString());
  }

  auto *bottom = new QHBoxLayout;
  outer->addLayout(bottom);
  FResetPage = Named<TKvLabel>(this, "KvLabel1");
  FResetAll = Named<TKvLabel>(this, "KvLabel2");
  for (TKvLabel *link : {FResetPage, FResetAll}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
  FHelp = Named<QToolButton>(this, "Button6");
  FHelp->setPopupMode(QToolButton::InstantPopup);
  auto *helpMenu = Named<QMenu>(FHelp, "PopupMenu1");
  for (int tag = 0; tag < int(FHelpEntries.size()); ++tag) {
    QAction *entry = FHelpEntries[tag] = helpMenu->addAction(QString());
    entry->setObjectName(QLatin1String(OptionsHelpEntries[tag].Name));
    entry->setProperty("Tag", tag);
    const QString page = QLatin1String(OptionsHelpEntries[tag].HelpPage);
    connect(entry, &QAction::triggered, this, [page] { StartHelpViewer(page); });
    if (tag == 0)
      helpMenu->addSeparator();
  }
  FHelp->setMenu(helpMenu);
  FOK = Named<QPushButton>(this, "Button1");
  FCancel = Named<QPushButton>(this, "Button2");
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

// ---------------------------------------------------------------- wiring

QObject *TFormOptions::TableControl(const QString &Name) const {
  return findChild<QObject *>(Name);
}

void TFormOptions::ConnectControls() {
  const TOptionsControls &u = FUi;
  // Every bound control marks the window changed and re-evaluates the
  // dependent controls.
  QStringList names;
  for (const TOptionBinding &binding : OptionBindings())
    names << binding.Controls;
  for (const QString &name : names) {
    QObject *control = TableControl(name);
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

  connect(u.General.ComboBox2, &QComboBox::currentIndexChanged, this,
          &TFormOptions::LanguageChanged);
  connect(u.Theme.ComboBox12, &QComboBox::currentIndexChanged, this,
          &TFormOptions::IconPackChanged);
  connect(u.Theme.CheckBox37, &QCheckBox::toggled, this, &TFormOptions::ThemeChanged);
  QSlider *const sliders[] = {u.ProfileList.TrackBar2, u.ProfileList.TrackBar3,
                              u.ProfileList.TrackBar4};
  for (int which = 0; which < 3; ++which)
    connect(sliders[which], &QSlider::valueChanged, this, [this, which] { SliderMoved(which); });
  for (QRadioButton *preset : u.NumberDate.Presets)
    connect(preset, &QRadioButton::clicked, this, [this] { FDateTimeFormatChanged = true; });

  for (QLineEdit *edit : {u.Performance.Edit7, u.Performance.Edit8})
    connect(edit, &QLineEdit::editingFinished, this, [edit] {
      const QString corrected = OptionEditCorrectedOnLeave(edit->objectName(), edit->text());
      if (corrected != edit->text())
        edit->setText(corrected);
    });
  QLineEdit *interval = u.Update.Edit9;
  connect(interval, &QLineEdit::textEdited, this, [interval] {
    const QString corrected =
        OptionEditCorrectedWhileTyping(interval->objectName(), interval->text());
    if (corrected != interval->text())
      interval->setText(corrected);
  });

  connect(u.General.CheckListBox1, &QListWidget::itemChanged, this,
          &TFormOptions::UpdateDeleteDrivesButton);
  connect(u.General.Button3, &QPushButton::clicked, this, &TFormOptions::DeleteCheckedDrives);
  connect(u.General.Button4, &QPushButton::clicked, this, &TFormOptions::DeleteAllLogs);
  connect(u.Mail.KvHTMLLabel6, &TKvHTMLLabel::Clicked, this, &TFormOptions::OpenMailSettings);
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
      ResetAllControls();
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
      QObject *control = TableControl(name);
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
    QObject *control = TableControl(it.key());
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
    for (QRadioButton *radio : FUi.NumberDate.Presets) {
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
}

void TFormOptions::UpdateStates() {
  const auto states = OptionControlStates(ReadControls(), Environment());
  for (auto it = states.cbegin(); it != states.cend(); ++it)
    if (auto *widget = qobject_cast<QWidget *>(TableControl(it.key()))) {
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
    auto *combo = qobject_cast<QComboBox *>(TableControl(name));
    const QList<QVariant> values = OptionListValues(name);
    for (int i = 0; combo && i < combo->count() && i < values.size(); ++i)
      combo->setItemData(i, values[i]);
  }
  // Each language shows its flag (the flags lie in the order of the
  // languages).
  QComboBox *languages = FUi.General.ComboBox2;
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
  const auto general = GeneralStrings();
  setWindowTitle(t->Caption);
  TOptionsControls &u = FUi;
  u.General.ApplyCaptions();
  u.Program.ApplyCaptions();
  u.ProfileList.ApplyCaptions();
  u.Theme.ApplyCaptions();
  u.Performance.ApplyCaptions();
  u.FileProcessing.ApplyCaptions();
  u.NumberDate.ApplyCaptions();
  u.TimeShift.ApplyCaptions();
  u.Mail.ApplyCaptions();
  u.Update.ApplyCaptions(Environment().Is64BitSystem);
  u.ResetDialogues.ApplyCaptions();
  FResetAll->setText(t->KvLabel2);
  FOK->setText(t->Button1);
  FCancel->setText(t->Button2);

  // The help button and its menu, one entry per page with help, each named
  // after its page.
  FHelp->setText(general->Help);
  SetActionCaption(FHelpEntries[0], general->OpenHelp);
  for (int tag = 1; tag < int(FHelpEntries.size()); ++tag)
    SetActionCaption(FHelpEntries[tag], general->Help + QStringLiteral(" \"") +
                                            FPages->tabText(int(OptionsHelpEntries[tag].Page)) +
                                            QLatin1Char('"'));
  // The page list names the pages as their tabs do.
  FNavigation->clear();
  for (int i = 0; i < OptionsPageCount; ++i)
    FNavigation->addItem(FPages->tabText(i));
  FNavigation->setAccessibleName(AccessibleStrings()->OptionsPages);
  OptionsParts::NameSentenceFields(this);
  SetResetLinkText();
  UpdateSliderLabels();
  const QVariant pack = u.Theme.ComboBox12->currentData();
  ShowCustomPackHint(pack.isValid() ? pack.toInt() : 0);
}

void TFormOptions::SetResetLinkText() {
  FResetPage->setText(QString(GeneralStrings()->ResetSettings)
                          .replace(QStringLiteral("%s"), FPages->tabText(FPages->currentIndex())));
}

void TFormOptions::UpdateSliderLabels() {
  const QString format = FormOptionsStrings()->PixelValue;
  const auto show = [&format](QSlider *Slider, QLabel *Label, int Offset) {
    Label->setText(
        QString(format).replace(QStringLiteral("%d"), QString::number(Slider->value() + Offset)));
  };
  const TOptionsProfileListPage &list = FUi.ProfileList;
  show(list.TrackBar2, list.Label51, GroupTabWidthOffset);
  show(list.TrackBar3, list.Label54, GroupTabHeightOffset);
  show(list.TrackBar4, list.Label56, 0);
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
  FUi.Theme.Label52->setText(info.Description);
  FUi.Theme.Label53->setText(info.Copyright);
  FUi.Theme.KvHTMLLabel5->SetCaption(
      info.URL.isEmpty() ? QString()
                         : QStringLiteral("<a:") + info.URL + QLatin1Char('>') + info.Creator +
                               QStringLiteral(" (") + info.URL + QStringLiteral(")</a>"));
  ShowCustomPackHint(Pack);
}

void TFormOptions::ShowCustomPackHint(int Pack) {
  // The user-defined pack says where its pictures go, the folder looked in
  // first first; a folder is a link once it exists.
  TKvHTMLLabel *hint = FUi.Theme.KvHTMLLabel8;
  hint->setVisible(Pack == tiltCustom);
  QStringList places;
  for (const QString &path : CustomIconPackFolders()) {
    const QString folder = QDir::toNativeSeparators(path);
    const QString shown = EscapeHtmlLabelText(folder);
    places << (QFileInfo(folder).isDir() ? QStringLiteral("<a:") + shown + QLatin1Char('>') +
                                               shown + QStringLiteral("</a>")
                                         : shown);
  }
  const QStringList parts = FormOptionsStrings()->CustomIconPackHint.split(QStringLiteral("%s"));
  QString caption;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0)
      caption += places.value(i - 1);
    caption += EscapeHtmlLabelText(parts[i]);
  }
  hint->SetCaption(caption);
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
      FUi.NumberDate.Samples[preset][sample]->setText(samples[preset][sample]);
}

// ---------------------------------------------------------------- showing

void TFormOptions::ShowOptions() {
  // The width before the language's texts widen it: the one the user left
  // the window at, or, for a window only as wide as its last language's
  // texts needed, its own (a shorter language chosen later goes back to it).
  const int left = width();
  FShownWidth = left > CurrentMinimumWidth() ? left : kOwnWidth;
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
  QComboBox *languages = FUi.General.ComboBox2;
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
  FitToTexts(true);

  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  if (QWidget *owner = main ? main->Window() : nullptr) {
    const QRect area = owner->frameGeometry();
    move(area.center() - rect().center());
  }
  TFormsUtils::CenterFormIfOffScreen(this);
  setModal(true);
  show();
  raise();
  activateWindow();
  FNavigation->setFocus();
}

void TFormOptions::ApplyLabelColours() {
  // The notes take the theme's label colours and the links the theme's link
  // colour; before any theme ran they keep the window's own.
  const TOptionsControls &u = FUi;
  for (TKvHTMLLabel *label :
       {u.Program.KvHTMLLabel1, u.Performance.KvHTMLLabel2, u.FileProcessing.KvHTMLLabel3,
        u.Theme.KvHTMLLabel5, u.Mail.KvHTMLLabel6, u.Mail.KvHTMLLabel7})
    ApplyThemeLabelColours(label);
  // The translation credit is a line of its page, not a note: it keeps the
  // page's own colours (no box of the note colour around it on the dark
  // theme) and takes only the theme's link colours for its link.
  if (!ActiveThemeName().isEmpty())
    u.General.KvHTMLLabel4->SetLinkColours(ThemeLinkColor, ThemeLinkHoverColor);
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
  const QVariant value = FUi.General.ComboBox2->currentData();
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
    QComboBox *languages = FUi.General.ComboBox2;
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
    FUi.General.ComboBox2->setFocus();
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
  const QVariant pack = FUi.Theme.ComboBox12->currentData();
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
    look->ApplyTheme(FUi.Theme.CheckBox37->isChecked(), false);
  ApplyLabelColours();
  FThemeChanged = true;
}

void TFormOptions::SliderMoved(int Which) {
  UpdateSliderLabels();
  if (FFilling)
    return;
  TOptionsMainWindow *main = OptionsHooks().MainWindow;
  QSlider *const sliders[] = {FUi.ProfileList.TrackBar2, FUi.ProfileList.TrackBar3,
                              FUi.ProfileList.TrackBar4};
  const int position = sliders[Which]->value();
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
    QComboBox *languages = FUi.General.ComboBox2;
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

void TFormOptions::ResetAllControls() {
  // Every page changes, most of them out of sight: the user says yes first.
  if (ShowMessageDialogueWithDefault(FormOptionsStrings()->ResetAllQuestion, mtConfirmation,
                                     mbYesNo, mbNo) == mrYes)
    ResetControls(std::nullopt);
}

// ---------------------------------------------------------------- commands

void TFormOptions::UpdateDeleteDrivesButton() {
  QListWidget *drives = FUi.General.CheckListBox1;
  bool ticked = false;
  for (int i = 0; i < drives->count() && !ticked; ++i)
    ticked = drives->item(i)->checkState() == Qt::Checked;
  FUi.General.Button3->setEnabled(ticked);
}

void TFormOptions::DeleteCheckedDrives() {
  QPushButton *button = FUi.General.Button3;
  QListWidget *drives = FUi.General.CheckListBox1;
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
  QPushButton *button = FUi.General.Button4;
  // Every day's log goes, not only the old ones: the question says so.
  if (!TLogFunctions::RunLogFiles().isEmpty() &&
      ShowMessageDialogueWithDefault(FormOptionsStrings()->DeleteAllLogs, mtConfirmation, mbYesNo,
                                     mbNo) != mrYes)
    return;
  if (TLogFunctions::DeleteOldLogs(true, true, -1))
    button->setEnabled(false);
}

void TFormOptions::OpenMailSettings() {
  const bool enabled = FUi.Mail.CheckBox10->isChecked();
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
  TKvHTMLLabel *link = FUi.Mail.KvHTMLLabel6;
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
