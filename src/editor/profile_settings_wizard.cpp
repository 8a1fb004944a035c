// The profile wizard (see the header). Its enabled and visible states are a
// function of the control values: every handler marks the settings changed
// (unless a load is writing the values), applies its own correction and then
// recomputes the states, so a load needs no handler to run and the states
// never depend on the order in which values arrive.
#include "editor/profile_settings_wizard.h"

#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "controls/shell_dropper.h"
#include "controls/text_fader.h"
#include "editor/archive_options_form.h"
#include "editor/editor_controls.h"
#include "editor/include_exclude_form.h"
#include "editor/profile_editor.h"
#include "editor/profile_settings_advanced.h"
#include "engine/gen_functions.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "language/profile_settings_strings.h"
#include "language/text_format.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/diff_variables.h"
#include "shared/folder_browser.h"
#include "shared/help_launcher.h"
#include "shared/help_pages.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "shared/text_fader_utils.h"
#include "store/cleanup_path.h"
#include "store/gui/token_popup.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "ui/icon_packs.h"
#include "ui/intro_tour.h"
#include "ui/message_dialogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace ProfileWizard;

namespace {

constexpr int kMaxNameLength = 64;
constexpr int kMaxVolumeNameLength = 32;
// The red of the notes and of paths that name one folder (0x000000DF).
const QColor kNoteColour(0xDF, 0, 0);
const QString kFileListName = QStringLiteral("kv-file-list.txt");

// The page list: enabled pages bold, disabled ones grey, bold and italic;
// pages whose paths cannot be used in red.
class TPageListDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->font.setBold(true);
    const bool enabled = Index.flags() & Qt::ItemIsEnabled;
    Option->font.setItalic(!enabled);
    if (Index.data(Qt::UserRole).toBool())
      Option->palette.setColor(QPalette::Text, kNoteColour);
  }
  // Wide enough for the page's name in both its fonts: a page that the
  // setup type disables is drawn in italics.
  QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    QFont bold = Option.font;
    bold.setBold(true);
    QFont italic = bold;
    italic.setItalic(true);
    const QString text = Index.data(Qt::DisplayRole).toString();
    size.rwidth() += std::max(0, QFontMetrics(italic).horizontalAdvance(text) -
                                     QFontMetrics(bold).horizontalAdvance(text));
    return size;
  }
};

QLabel *NoteLabel(const QString &Name, QWidget *Parent) {
  auto *label = new QLabel(Parent);
  label->setObjectName(Name);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kNoteColour);
  label->setPalette(palette);
  label->hide();
  return label;
}

QString PathIssueText(TPathIssue Issue) {
  const auto t = ProfileSettingsStrings();
  switch (Issue) {
  case piEmpty:
    return t->PathEmpty;
  case piNotAbsolute:
    return t->PathNotAbsolute;
  case piRoot:
    return t->PathIsRoot;
  case piSameFolder:
    return t->PathSameFolder;
  case piDestinationInsideSource:
    return t->PathDestinationInsideSource;
  case piSourceInsideDestination:
    return t->PathSourceInsideDestination;
  default:
    return QString();
  }
}

void SetBoldRed(QLineEdit *Edit, bool On) {
  QFont font = Edit->font();
  font.setBold(On);
  Edit->setFont(font);
  QPalette palette = Edit->palette();
  palette.setColor(QPalette::Text,
                   On ? kNoteColour : QApplication::palette().color(QPalette::Text));
  Edit->setPalette(palette);
}

} // namespace

// --------------------------------------------------------------- building

TFormProfileSettings::TFormProfileSettings(QWidget *Parent) : QDialog(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormProfileSettings"));
  setModal(true);
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormProfileSettings"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormProfileSettings *>(Window))
          form->ApplyCaptions();
      });
  Q_UNUSED(registered);
  Build();
  FAdvanced = new TFormProfileSettingsAdvanced(this);
  FArchive = new TFormProfileSettingsArchiveOptions(this);
  FIncludeExclude = new TFormProfileSettingsIncludeExclude(this);
  ConnectHandlers();
  ApplyCaptions();
  resize(900, 640);
}

TFormProfileSettings::~TFormProfileSettings() {
  if (ProfileEditorForms() == this)
    SetProfileEditorForms(nullptr);
  delete FAdvanced;
}

void TFormProfileSettings::Build() {
  auto *outer = new QVBoxLayout(this);
  auto *middle = new QHBoxLayout;
  outer->addLayout(middle, 1);

  FPageList = new QListWidget(this);
  FPageList->setObjectName(QStringLiteral("ListBox1"));
  FPageList->setItemDelegate(new TPageListDelegate(FPageList));
  FPageList->setIconSize(QSize(32, 32));
  FPageList->installEventFilter(this);
  middle->addWidget(FPageList);

  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("PageControl1"));
  FPages->tabBar()->hide();
  middle->addWidget(FPages, 1);
  const std::array<QWidget *, PageCount> pages = {
      BuildWelcomePage(),    BuildSourcePage(),    BuildDestinationPage(), BuildSelectDataPage(),
      BuildComparisonPage(), BuildIntervalPage(),  BuildModePage(),        BuildOtherOptionsPage(),
      BuildShadowCopyPage(), BuildCompletionPage()};
  for (int i = 0; i < PageCount; ++i) {
    pages[i]->setObjectName(QLatin1String(WizardPages()[i].TabSheet));
    pages[i]->setToolTip(QString());
    FPages->addTab(pages[i], QString());
    FPageList->addItem(QString());
  }
  BuildNavigation();
  outer->addWidget(findChild<QWidget *>(QStringLiteral("NavigationPanel")));

  FDropper = new TShellDropper(this);
  for (const char *name : {"Edit1", "Edit3", "Edit7", "Edit13"})
    FDropper->AddControl(findChild<QLineEdit *>(QLatin1String(name)));
  FDropper->OnDrop = [this](QWidget *Sender, const TDropRec &Drop) {
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit || Drop.Files.isEmpty() || !edit->isEnabled())
      return;
    const QString path = Drop.Files.first();
    if (QFileInfo(path).isDir())
      edit->setText(WithTrailingSlash(path));
  };
}

namespace {

QGroupBox *MainGroup(QWidget *Page, const char *Name, QVBoxLayout *&Layout) {
  auto *pageLayout = new QVBoxLayout(Page);
  auto *group = Named<QGroupBox>(Page, Name);
  pageLayout->addWidget(group);
  Layout = new QVBoxLayout(group);
  return group;
}

QHBoxLayout *Row(QVBoxLayout *Layout) {
  auto *row = new QHBoxLayout;
  Layout->addLayout(row);
  return row;
}

QPushButton *BrowseButton(QWidget *Parent, const char *Name) {
  auto *button = Named<QPushButton>(Parent, Name);
  button->setText(QStringLiteral("..."));
  button->setAutoDefault(false);
  button->setFixedWidth(36);
  return button;
}

TKvLabel *Link(QWidget *Parent, const char *Name) {
  auto *link = Named<TKvLabel>(Parent, Name);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

// The volume-name row of a path page: the check, the name edit, the case image.
QWidget *VolumeRow(QWidget *Parent, const char *Panel, const char *Check, const char *Edit,
                   const char *Image) {
  auto *panel = Named<QWidget>(Parent, Panel);
  auto *row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(Named<QCheckBox>(panel, Check));
  auto *edit = Named<QLineEdit>(panel, Edit);
  edit->setMaxLength(kMaxVolumeNameLength);
  row->addWidget(edit, 1);
  row->addWidget(Named<TCaseImage>(panel, Image));
  return panel;
}

} // namespace

QWidget *TFormProfileSettings::BuildWelcomePage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox4", l);
  l->addWidget(NamedLabel(page, "Label1"));
  auto *setup = Named<QWidget>(page, "SetupPanel");
  auto *setupLayout = new QVBoxLayout(setup);
  setupLayout->setContentsMargins(0, 0, 0, 0);
  auto *express = Named<QRadioButton>(setup, "RadioButton1");
  express->setProperty("Tag", 0);
  setupLayout->addWidget(express);
  setupLayout->addWidget(NamedLabel(setup, "Label3"));
  auto *custom = Named<QRadioButton>(setup, "RadioButton2");
  custom->setProperty("Tag", 1);
  setupLayout->addWidget(custom);
  setupLayout->addWidget(NamedLabel(setup, "Label5"));
  l->addWidget(setup);
  l->addSpacing(12);
  l->addWidget(NamedLabel(page, "Label2"));
  auto *presets = Named<QWidget>(page, "PresetPanel");
  auto *presetLayout = new QVBoxLayout(presets);
  presetLayout->setContentsMargins(0, 0, 0, 0);
  presetLayout->addWidget(Named<QRadioButton>(presets, "RadioButton5"));
  auto *saveRow = new QHBoxLayout;
  saveRow->addWidget(Named<QRadioButton>(presets, "RadioButton6"));
  auto *presetName = Named<QLineEdit>(presets, "Edit15");
  presetName->setMaxLength(kMaxNameLength);
  saveRow->addWidget(presetName, 1);
  presetLayout->addLayout(saveRow);
  auto *loadRow = new QHBoxLayout;
  loadRow->addWidget(Named<QRadioButton>(presets, "RadioButton7"));
  loadRow->addWidget(Named<QComboBox>(presets, "ComboBox5"), 1);
  presetLayout->addLayout(loadRow);
  l->addWidget(presets);
  auto *deleteLink = Named<TKvHTMLLabel>(page, "KvHTMLLabel3");
  deleteLink->setCursor(Qt::PointingHandCursor);
  deleteLink->hide();
  l->addWidget(deleteLink);
  FFader = Named<TTextFader>(page, "TextFader1");
  FFader->SetFadeDelay(5);
  FFader->SetLineDelay(80);
  FFader->SetRepeatCount(2);
  FFader->setMinimumHeight(24);
  TTextFaderUtils::SetFaderText(FFader, QString(), false);
  l->addWidget(FFader);
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildSourcePage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox5", l);
  l->addWidget(NamedLabel(page, "Label9"));
  l->addWidget(NamedLabel(page, "Label10"));
  QHBoxLayout *row = Row(l);
  row->addWidget(Named<QLineEdit>(page, "Edit1"), 1);
  row->addWidget(BrowseButton(page, "Button4"));
  l->addWidget(NoteLabel(QStringLiteral("SourceNote"), page));
  l->addWidget(Link(page, "KvLabel1"), 0, Qt::AlignRight);
  l->addWidget(Named<QCheckBox>(page, "CheckBox17"));
  l->addWidget(Named<QCheckBox>(page, "CheckBox19"));
  l->addWidget(NamedLabel(page, "Label47"));
  l->addWidget(Named<QCheckBox>(page, "CheckBox16"));
  l->addWidget(NamedLabel(page, "Label48"));
  l->addWidget(VolumeRow(page, "Panel1", "CheckBox3", "Edit9", "Image1"));
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildDestinationPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox6", l);
  l->addWidget(NamedLabel(page, "Label11"));
  l->addWidget(NamedLabel(page, "Label12"));
  auto *sourceCopy = Named<QLineEdit>(page, "Edit2");
  sourceCopy->setReadOnly(true);
  l->addWidget(sourceCopy);
  l->addWidget(NamedLabel(page, "Label13"));
  QHBoxLayout *row = Row(l);
  row->addWidget(Named<QLineEdit>(page, "Edit3"), 1);
  row->addWidget(BrowseButton(page, "Button5"));
  l->addWidget(NoteLabel(QStringLiteral("DestinationNote"), page));
  l->addWidget(Link(page, "KvLabel2"), 0, Qt::AlignRight);
  l->addWidget(VolumeRow(page, "Panel2", "CheckBox4", "Edit10", "Image2"));
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildSelectDataPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox7", l);
  const auto side = [page, l](const char *Group, const char *All, const char *Selected,
                              const char *Include, const char *Exclude, const char *Button) {
    auto *group = Named<QGroupBox>(page, Group);
    auto *gl = new QVBoxLayout(group);
    auto *choice = new QWidget(group);
    auto *cl = new QVBoxLayout(choice);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->addWidget(Named<QRadioButton>(choice, All));
    cl->addWidget(Named<QRadioButton>(choice, Selected));
    gl->addWidget(choice);
    auto *kinds = new QWidget(group);
    kinds->setObjectName(QLatin1String(Group) + QStringLiteral("Kinds"));
    auto *kl = new QVBoxLayout(kinds);
    kl->setContentsMargins(20, 0, 0, 0);
    for (const char *name : {Include, Exclude}) {
      auto *radio = Named<QRadioButton>(kinds, name);
      radio->setStyleSheet(QString());
      kl->addWidget(radio);
    }
    auto *button = Named<QPushButton>(kinds, Button);
    button->setAutoDefault(false);
    kl->addWidget(button, 0, Qt::AlignLeft);
    gl->addWidget(kinds);
    l->addWidget(group);
  };
  side("GroupBox13", "RadioButton3", "RadioButton4", "RadioButton10", "RadioButton11", "Button8");
  side("GroupBox14", "RadioButton8", "RadioButton9", "RadioButton12", "RadioButton13", "Button9");
  l->addWidget(Named<TKvHTMLLabel>(page, "KvHTMLLabel1"));
  auto *note = Named<TKvHTMLLabel>(page, "KvHTMLLabel5");
  note->hide();
  l->addWidget(note);
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildComparisonPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox8", l);
  l->addWidget(NamedLabel(page, "Label7"));
  l->addWidget(Named<QComboBox>(page, "ComboBox4"));
  l->addWidget(NamedLabel(page, "Label45"));
  QHBoxLayout *logic = Row(l);
  logic->addWidget(NamedLabel(page, "Label4"));
  logic->addWidget(Named<QComboBox>(page, "ComboBox7"));
  logic->addWidget(Named<QComboBox>(page, "ComboBox6"), 1);
  l->addSpacing(15);
  l->addWidget(Named<QCheckBox>(page, "CheckBox25"));
  l->addWidget(Named<QCheckBox>(page, "CheckBox27"));
  l->addWidget(Named<QCheckBox>(page, "CheckBox28"));
  l->addWidget(NamedLabel(page, "StaticText5"));
  l->addWidget(Named<QCheckBox>(page, "CheckBox5"));
  l->addWidget(Named<TKvHTMLLabel>(page, "KvHTMLLabel2"));
  l->addWidget(NamedLabel(page, "Label31"));
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildIntervalPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox1", l);
  l->addWidget(Named<QComboBox>(page, "ComboBox1"));
  FIntervalPages = Named<QStackedWidget>(page, "Notebook1");
  const auto notebookPage = [this](QVBoxLayout *&Layout) {
    auto *p = new QWidget(FIntervalPages);
    Layout = new QVBoxLayout(p);
    FIntervalPages->addWidget(p);
    return p;
  };
  const auto numberEdit = [](QWidget *Parent, const char *Name) {
    auto *edit = Named<QLineEdit>(Parent, Name);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
    edit->setMaximumWidth(80);
    return edit;
  };
  QVBoxLayout *pl = nullptr;
  QWidget *p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label14"));
  pl->addWidget(NamedLabel(p, "Label15"));
  pl->addStretch(1);
  p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label16"));
  QHBoxLayout *r = Row(pl);
  r->addWidget(NamedLabel(p, "Label17"));
  r->addWidget(numberEdit(p, "Edit4"));
  r->addStretch(1);
  pl->addStretch(1);
  p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label18"));
  r = Row(pl);
  r->addWidget(NamedLabel(p, "Label19"));
  r->addWidget(numberEdit(p, "Edit5"));
  r->addStretch(1);
  pl->addStretch(1);
  p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label20"));
  FOnceADayTimePanel = Named<QWidget>(p, "Panel3");
  auto *onceRow = new QHBoxLayout(FOnceADayTimePanel);
  onceRow->setContentsMargins(0, 0, 0, 0);
  onceRow->addWidget(NamedLabel(FOnceADayTimePanel, "Label21"));
  pl->addWidget(FOnceADayTimePanel);
  pl->addStretch(1);
  p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label22"));
  r = Row(pl);
  r->addWidget(NamedLabel(p, "Label23"));
  r->addWidget(numberEdit(p, "Edit6"));
  r->addStretch(1);
  FEveryDaysTimePanel = Named<QWidget>(p, "Panel4");
  auto *daysRow = new QHBoxLayout(FEveryDaysTimePanel);
  daysRow->setContentsMargins(0, 0, 0, 0);
  daysRow->addWidget(Named<QCheckBox>(FEveryDaysTimePanel, "CheckBox23"));
  pl->addWidget(FEveryDaysTimePanel);
  pl->addStretch(1);
  p = notebookPage(pl);
  pl->addWidget(NamedLabel(p, "Label24"));
  pl->addWidget(NamedLabel(p, "Label25"));
  pl->addWidget(NamedLabel(p, "Label36"));
  r = Row(pl);
  const char *units[] = {"Label40", "Label41", "Label42", "Label43"};
  const char *lists[] = {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"};
  const int counts[] = {30, 24, 60, 60};
  for (int i = 0; i < 4; ++i) {
    r->addWidget(NamedLabel(p, units[i]));
    auto *list = Named<QComboBox>(p, lists[i]);
    list->addItem(QString());
    for (int n = 1; n <= counts[i]; ++n)
      list->addItem(QString::number(n));
    // A stored forced-run time beyond the list's days still shows.
    list->setProperty("AddMissingItems", true);
    r->addWidget(list);
  }
  r->addStretch(1);
  r = Row(pl);
  r->addWidget(NamedLabel(p, "Label8"));
  r->addWidget(numberEdit(p, "Edit11"));
  r->addStretch(1);
  pl->addStretch(1);
  l->addWidget(FIntervalPages);

  auto *time = Named<QTimeEdit>(page, "DateTimePicker6");
  time->setDisplayFormat(QStringLiteral("HH:mm"));
  onceRow->addWidget(time);
  onceRow->addStretch(1);

  FDontRunBeforePanel = Named<QWidget>(page, "Panel5");
  auto *dr = new QHBoxLayout(FDontRunBeforePanel);
  dr->setContentsMargins(0, 0, 0, 0);
  dr->addWidget(Named<QCheckBox>(FDontRunBeforePanel, "CheckBox1"));
  auto *notBefore = Named<QDateTimeEdit>(FDontRunBeforePanel, "DateTimePicker1");
  notBefore->setCalendarPopup(true);
  notBefore->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  dr->addWidget(notBefore);
  dr->addStretch(1);
  l->addWidget(FDontRunBeforePanel);

  l->addWidget(NamedLabel(page, "Label51"));
  l->addWidget(Named<QComboBox>(page, "ComboBox12"));
  QHBoxLayout *groups = Row(l);
  auto *startEnd = Named<QGroupBox>(page, "GroupBox2");
  auto *sl = new QVBoxLayout(startEnd);
  for (const char *name : {"CheckBox6", "CheckBox7"})
    sl->addWidget(Named<QCheckBox>(startEnd, name));
  sl->addStretch(1);
  groups->addWidget(startEnd);
  auto *days = Named<QGroupBox>(page, "GroupBox3");
  auto *dl = new QGridLayout(days);
  const char *dayChecks[] = {"CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11",
                             "CheckBox12", "CheckBox13", "CheckBox14"};
  for (int i = 0; i < 7; ++i) {
    auto *check = Named<QCheckBox>(days, dayChecks[i]);
    check->setProperty("Tag", i);
    dl->addWidget(check, i % 4, i / 4);
  }
  dl->addWidget(NoteLabel(QStringLiteral("Label34"), days), 4, 0, 1, 2);
  groups->addWidget(days, 1);
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildModePage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox9", l);
  l->addWidget(Named<QComboBox>(page, "ComboBox2"));
  l->addWidget(NamedLabel(page, "Label49"));
  auto *fileList = Named<QWidget>(page, "Panel6");
  auto *fl = new QVBoxLayout(fileList);
  fl->setContentsMargins(0, 0, 0, 0);
  fl->addWidget(Named<QCheckBox>(fileList, "CheckBox22"));
  auto *fr = new QHBoxLayout;
  fr->addWidget(Named<QLineEdit>(fileList, "Edit13"), 1);
  fr->addWidget(BrowseButton(fileList, "Button6"));
  fl->addLayout(fr);
  auto *more = Named<TKvHTMLLabel>(fileList, "KvHTMLLabel4");
  more->setCursor(Qt::PointingHandCursor);
  fl->addWidget(more);
  l->addWidget(fileList);
  auto *archive = Named<QWidget>(page, "Panel7");
  auto *al = new QVBoxLayout(archive);
  al->setContentsMargins(0, 0, 0, 0);
  al->addWidget(NamedLabel(archive, "Label6"));
  auto *archiveButton = Named<QPushButton>(archive, "Button12");
  archiveButton->setAutoDefault(false);
  al->addWidget(archiveButton, 0, Qt::AlignLeft);
  l->addWidget(archive);
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildOtherOptionsPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox10", l);
  FBackupFolderPanel = Named<QWidget>(page, "Panel8");
  auto *bl = new QVBoxLayout(FBackupFolderPanel);
  bl->setContentsMargins(0, 0, 0, 0);
  // The sentence around the count: a label before and a label after it.
  auto *sentence = new QHBoxLayout;
  sentence->setSpacing(2);
  sentence->addWidget(Named<QLabel>(FBackupFolderPanel, "Label26"));
  auto *count = Named<QLineEdit>(FBackupFolderPanel, "Edit16");
  count->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), count));
  count->setMaximumWidth(50);
  sentence->addWidget(count);
  sentence->addWidget(Named<QLabel>(FBackupFolderPanel, "Label26Tail"));
  sentence->addStretch(1);
  bl->addLayout(sentence);
  bl->addWidget(NamedLabel(FBackupFolderPanel, "Label27"));
  auto *folder = new QHBoxLayout;
  folder->addWidget(Named<QLineEdit>(FBackupFolderPanel, "Edit7"), 1);
  folder->addWidget(BrowseButton(FBackupFolderPanel, "Button13"));
  bl->addLayout(folder);
  bl->addWidget(VolumeRow(FBackupFolderPanel, "Panel9", "CheckBox18", "Edit12", "Image3"));
  bl->addWidget(NamedLabel(FBackupFolderPanel, "Label32"));
  auto *tokens = new QHBoxLayout;
  tokens->addWidget(Named<QLineEdit>(FBackupFolderPanel, "Edit17"), 1);
  tokens->addWidget(Link(FBackupFolderPanel, "KvLabel3"));
  bl->addLayout(tokens);
  auto *sample = new QHBoxLayout;
  sample->setSpacing(4);
  sample->addWidget(Named<QLabel>(FBackupFolderPanel, "Label33"));
  auto *value = Named<QLabel>(FBackupFolderPanel, "Label39");
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sample->addWidget(value, 1);
  bl->addLayout(sample);
  l->addWidget(FBackupFolderPanel);
  l->addSpacing(12);
  l->addWidget(NamedLabel(page, "Label46"));
  auto *advanced = Named<QPushButton>(page, "Button7");
  advanced->setAutoDefault(false);
  l->addWidget(advanced, 0, Qt::AlignLeft);
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildShadowCopyPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox12", l);
  for (const char *name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4"})
    l->addWidget(NamedLabel(page, name));
  l->addWidget(Named<QCheckBox>(page, "CheckBox26"));
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettings::BuildCompletionPage() {
  auto *page = new QWidget;
  QVBoxLayout *l = nullptr;
  MainGroup(page, "GroupBox11", l);
  l->addWidget(NamedLabel(page, "Label28"));
  auto *name = Named<QLineEdit>(page, "Edit8");
  name->setMaxLength(kMaxNameLength);
  l->addWidget(name);
  l->addWidget(NoteLabel(QStringLiteral("Label35"), page));
  auto *grid = new QGridLayout;
  grid->addWidget(NamedLabel(page, "Label29"), 0, 0);
  grid->addWidget(Named<QComboBox>(page, "ComboBox3"), 0, 1);
  grid->addWidget(NamedLabel(page, "Label30"), 1, 0);
  grid->addWidget(Named<QLineEdit>(page, "Edit14"), 1, 1);
  grid->addWidget(NamedLabel(page, "Label52"), 2, 0);
  grid->addWidget(Named<QComboBox>(page, "ComboBox13"), 2, 1);
  grid->setColumnStretch(1, 1);
  l->addLayout(grid);
  for (const char *check : {"CheckBox20", "CheckBox15", "CheckBox21", "CheckBox2", "CheckBox24"})
    l->addWidget(Named<QCheckBox>(page, check));
  l->addStretch(1);
  return page;
}

void TFormProfileSettings::BuildNavigation() {
  auto *panel = Named<QWidget>(this, "NavigationPanel");
  auto *row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  auto *help = Named<QToolButton>(panel, "Button11");
  help->setPopupMode(QToolButton::InstantPopup);
  FHelpMenu = Named<QMenu>(help, "PopupMenu1");
  auto *open = FHelpMenu->addAction(QString());
  open->setObjectName(QStringLiteral("HelpOpen"));
  open->setProperty("Tag", 0);
  FHelpMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
  // One item per page group with a help page, in the order of the pages.
  const char *items[] = {"HelpOpenSetup",           "HelpOpenSourceDest", "HelpOpenFilesSelect",
                         "HelpOpenFilesCompare",    "HelpOpenInterval",   "HelpOpenMode",
                         "HelpOpenAdvancedOptions", "HelpOpenFinish"};
  for (int i = 0; i < 8; ++i) {
    QAction *item = FHelpMenu->addAction(QString());
    item->setObjectName(QLatin1String(items[i]));
    item->setProperty("Tag", i + 1);
  }
  help->setMenu(FHelpMenu);
  row->addWidget(help);
  row->addStretch(1);
  for (const char *name : {"Button1", "Button2", "Button10", "Button3"}) {
    auto *button = Named<QPushButton>(panel, name);
    button->setAutoDefault(false);
    row->addWidget(button);
  }
}

// --------------------------------------------------------------- captions

void TFormProfileSettings::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  const auto tables = GeneralTables();
  const auto set = [this](const char *Name, const QString &Text) {
    SetControlCaption(findChild<QObject *>(QLatin1String(Name)), Text);
  };
  const auto caption = [this](const char *Name) {
    return ControlCaption(findChild<QObject *>(QLatin1String(Name)));
  };
  const auto html = [this](const char *Name, const QString &Text) {
    if (auto *label = findChild<TKvHTMLLabel *>(QLatin1String(Name)))
      label->SetCaption(Text);
  };
  const auto link = [this](const char *Name, const QString &Text) {
    if (auto *label = findChild<TKvLabel *>(QLatin1String(Name)))
      label->setText(Text);
  };
  setWindowTitle(t->Caption);
#define KV_SET(Name) set(#Name, t->Name);
  // Steps 1 to 3.
  KV_SET(TabSheet1)
  set("GroupBox4", caption("TabSheet1"));
  KV_SET(Label1)
  set("RadioButton1", g->SetupExpress);
  KV_SET(Label3)
  set("RadioButton2", g->SetupCustom);
  KV_SET(Label5)
  KV_SET(Label2)
  KV_SET(RadioButton5)
  KV_SET(RadioButton6)
  KV_SET(RadioButton7)
  html("KvHTMLLabel3", t->KvHTMLLabel3);
  KV_SET(TabSheet2)
  set("GroupBox5", caption("TabSheet2"));
  KV_SET(Label9)
  set("Label10", caption("TabSheet2"));
  link("KvLabel1", g->TokenShowList);
  KV_SET(CheckBox17)
  KV_SET(CheckBox19)
  KV_SET(Label47)
  KV_SET(CheckBox16)
  KV_SET(Label48)
  KV_SET(CheckBox3)
  KV_SET(TabSheet3)
  set("GroupBox6", caption("TabSheet3"));
  KV_SET(Label11)
  set("Label12", caption("Label10"));
  set("Label13", caption("TabSheet3"));
  link("KvLabel2", g->TokenShowList);
  set("CheckBox4", caption("CheckBox3"));
  // Steps 4 to 6.
  KV_SET(TabSheet7)
  set("GroupBox7", caption("TabSheet7"));
  set("GroupBox13", caption("TabSheet2"));
  KV_SET(RadioButton3)
  KV_SET(RadioButton4)
  KV_SET(RadioButton10)
  KV_SET(RadioButton11)
  KV_SET(Button8)
  set("GroupBox14", caption("TabSheet3"));
  KV_SET(RadioButton8)
  KV_SET(RadioButton9)
  set("RadioButton12", caption("RadioButton10"));
  set("RadioButton13", caption("RadioButton11"));
  set("Button9", caption("Button8"));
  html("KvHTMLLabel1", t->KvHTMLLabel1);
  html("KvHTMLLabel5", t->KvHTMLLabel5);
  KV_SET(TabSheet9)
  set("GroupBox8", caption("TabSheet9"));
  KV_SET(Label7)
  KV_SET(Label4)
  const auto refill = [this](const char *Name, const QStringList &Items) {
    auto *combo = findChild<QComboBox *>(QLatin1String(Name));
    if (!combo)
      return;
    // The selection survives a language switch while the wizard is open.
    const int index = combo->currentIndex();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(Items);
    combo->setCurrentIndex(index < Items.size() ? index : -1);
  };
  const QStringList methods(tables->ComparisonMethodNames.begin(),
                            tables->ComparisonMethodNames.end());
  refill("ComboBox4", methods);
  refill("ComboBox6", methods);
  refill("ComboBox7", {tables->LogicalOperatorWords[0], tables->LogicalOperatorWords[1]});
  KV_SET(CheckBox25)
  KV_SET(CheckBox27)
  KV_SET(CheckBox28)
  KV_SET(StaticText5)
  KV_SET(CheckBox5)
  html("KvHTMLLabel2", t->KvHTMLLabel2);
  KV_SET(Label31)
  KV_SET(TabSheet4)
  KV_SET(GroupBox1)
  KV_SET(Label14)
  KV_SET(Label15)
  KV_SET(Label16)
  const auto unit = [&](int Word) {
    return TStringsUtils::UpperFirstChar(tables->TimeUnitWords[Word]) + g->SpaceColon;
  };
  set("Label17", unit(4));
  KV_SET(CheckBox1)
  set("Label18", caption("Label16"));
  set("Label19", unit(6));
  KV_SET(Label20)
  KV_SET(Label21)
  KV_SET(Label22)
  set("Label23", g->Days + g->SpaceColon);
  set("CheckBox23", caption("Label21"));
  KV_SET(Label24)
  KV_SET(Label25)
  KV_SET(Label36)
  set("Label40", unit(8));
  set("Label41", unit(6));
  set("Label42", unit(4));
  set("Label43", unit(2));
  KV_SET(Label8)
  KV_SET(Label51)
  KV_SET(GroupBox2)
  KV_SET(CheckBox6)
  KV_SET(CheckBox7)
  KV_SET(GroupBox3)
  KV_SET(Label34)
  // Steps 7 to 10.
  KV_SET(TabSheet5)
  set("GroupBox9", caption("TabSheet5"));
  KV_SET(CheckBox22)
  html("KvHTMLLabel4", t->KvHTMLLabel4);
  KV_SET(TabSheet8)
  set("GroupBox10", caption("TabSheet8"));
  KV_SET(Label6)
  KV_SET(Button12)
  KV_SET(Label26)
  KV_SET(Label26Tail)
  KV_SET(Label27)
  KV_SET(Label32)
  link("KvLabel3", g->TokenShowList);
  set("Label33", g->SampleOutput + g->SpaceColon);
  KV_SET(CheckBox18)
  KV_SET(Label46)
  KV_SET(Button7)
  KV_SET(TabSheet12)
  set("GroupBox12", caption("TabSheet12"));
  KV_SET(StaticText1)
  KV_SET(StaticText2)
  KV_SET(StaticText3)
  const QString quote = QStringLiteral("\"");
  set("StaticText4", t->StaticText4Opening + quote + CopyModeDisplayName(TCopyModes::_Move) +
                         quote + QLatin1Char(' ') + t->StaticText4Joining + QLatin1Char(' ') +
                         quote + CopyModeDisplayName(TCopyModes::_Synchronise) + quote +
                         QLatin1Char('.'));
  KV_SET(CheckBox26)
  KV_SET(TabSheet6)
  set("GroupBox11", caption("TabSheet6"));
  KV_SET(Label28)
  KV_SET(CheckBox20)
  KV_SET(CheckBox15)
  KV_SET(CheckBox21)
  KV_SET(CheckBox2)
  KV_SET(CheckBox24)
  KV_SET(Label52)
  KV_SET(Label29)
  KV_SET(Label30)
  // The navigation buttons.
  KV_SET(Button1)
  KV_SET(Button2)
  set("Button10", g->Save);
  KV_SET(Button3)
#undef KV_SET

  // The common step: help, page list, day names, the interval, copy-mode
  // and priority lists, the volume-name hints.
  set("Button11", g->Help);
  set("HelpOpen", g->OpenHelp);
  const char *helpItems[][2] = {
      {"HelpOpenSetup", "TabSheet1"},           {"HelpOpenSourceDest", "TabSheet2"},
      {"HelpOpenFilesSelect", "TabSheet7"},     {"HelpOpenFilesCompare", "TabSheet9"},
      {"HelpOpenInterval", "TabSheet4"},        {"HelpOpenMode", "TabSheet5"},
      {"HelpOpenAdvancedOptions", "TabSheet8"}, {"HelpOpenFinish", "TabSheet6"}};
  for (const auto &item : helpItems)
    set(item[0], g->Help + QStringLiteral(" \"") + caption(item[1]) + QLatin1Char('"'));
  for (int i = 0; i < FPages->count() && i < FPageList->count(); ++i)
    FPageList->item(i)->setText(FPages->tabText(i));
  const char *dayChecks[] = {"CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11",
                             "CheckBox12", "CheckBox13", "CheckBox14"};
  for (int i = 0; i < 7; ++i)
    set(dayChecks[i], tables->LongDayNames[(i + 1) % 7]);
  refill("ComboBox1",
         QStringList(tables->IntervalModeNames.begin(), tables->IntervalModeNames.end()));
  refill("ComboBox2", QStringList(tables->CopyModeNames.begin(), tables->CopyModeNames.end()));
  refill("ComboBox13", QStringList(tables->ProfilePriorityNames.begin(),
                                   tables->ProfilePriorityNames.begin() + ppVeryHigh));
  for (const char *edit : {"Edit9", "Edit10", "Edit12"})
    if (auto *e = findChild<QLineEdit *>(QLatin1String(edit)))
      e->setPlaceholderText(g->VolumeName);
  for (auto *image : OwnControls<TCaseImage>())
    image->ApplyHint();
  if (auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox3")); list && list->count())
    list->setItemText(list->count() - 1,
                      QStringLiteral("(") + MessageDialogs()->NewProfileGroup + QLatin1Char(')'));
  // The advanced window's title and hints name this window's captions.
  if (FAdvanced)
    FAdvanced->ApplyCaptions();
  if (bProfileLoaded)
    UpdateStates();
}

// --------------------------------------------------------------- handlers

void TFormProfileSettings::ConnectHandlers() {
  const auto changed = [this] { ChangedBy(sender()); };
  for (QCheckBox *check : OwnControls<QCheckBox>())
    connect(check, &QCheckBox::toggled, this, changed);
  for (QRadioButton *radio : OwnControls<QRadioButton>())
    connect(radio, &QRadioButton::toggled, this, changed);
  for (QComboBox *combo : OwnControls<QComboBox>())
    if (combo->objectName() != QLatin1String("ComboBox5") &&
        combo->objectName() != QLatin1String("ComboBox3"))
      connect(combo, &QComboBox::currentIndexChanged, this, changed);
  for (auto *picker : OwnControls<QDateTimeEdit>())
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, changed);
  for (TCaseImage *image : OwnControls<TCaseImage>())
    connect(image, &TCaseImage::toggled, this, changed);
  for (QLineEdit *edit : OwnControls<QLineEdit>()) {
    // Only the named edits (a picker's inner edit is none).
    if (!edit->objectName().startsWith(QLatin1String("Edit")) ||
        edit->objectName() == QLatin1String("Edit2"))
      continue;
    connect(edit, &QLineEdit::textChanged, this, changed);
    // Path edits are trimmed when they lose the focus.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      const QString name = edit->objectName();
      QString text = edit->text();
      if (name == QLatin1String("Edit4") || name == QLatin1String("Edit5") ||
          name == QLatin1String("Edit6"))
        text = FixIntervalText(text);
      else if (name == QLatin1String("Edit11"))
        text = FixMinimalChangesText(text);
      else if (name == QLatin1String("Edit16"))
        text = FixVersionCountText(text);
      else if (name == QLatin1String("Edit1") || name == QLatin1String("Edit3") ||
               name == QLatin1String("Edit7") || name == QLatin1String("Edit13"))
        text = text.trimmed();
      if (text != edit->text())
        edit->setText(text);
    });
    edit->installEventFilter(this);
  }
  for (QWidget *w : OwnControls<QWidget>())
    if (qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QCheckBox *>(w))
      w->installEventFilter(this);

  const auto button = [this](const char *Name) {
    return findChild<QAbstractButton *>(QLatin1String(Name));
  };
  connect(button("Button1"), &QAbstractButton::clicked, this, &TFormProfileSettings::Back);
  connect(button("Button2"), &QAbstractButton::clicked, this, &TFormProfileSettings::Forward);
  connect(button("Button10"), &QAbstractButton::clicked, this, &TFormProfileSettings::SaveClicked);
  connect(button("Button3"), &QAbstractButton::clicked, this, &TFormProfileSettings::close);
  for (const char *browse : {"Button4", "Button5", "Button13", "Button6"}) {
    QAbstractButton *b = button(browse);
    connect(b, &QAbstractButton::clicked, this, [this, b] { BrowseClicked(b); });
  }
  connect(button("Button8"), &QAbstractButton::clicked, this, [this] { SelectFilesClicked(true); });
  connect(button("Button9"), &QAbstractButton::clicked, this,
          [this] { SelectFilesClicked(false); });
  connect(button("Button7"), &QAbstractButton::clicked, this, [this] { OpenAdvanced(false); });
  connect(button("Button12"), &QAbstractButton::clicked, this,
          &TFormProfileSettings::OpenArchiveOptions);
  connect(FArchive, &TFormProfileSettingsArchiveOptions::SettingsChanged, this,
          &TFormProfileSettings::settingsChanged);
  connect(findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel4")), &TKvHTMLLabel::Clicked, this,
          [this] {
            if (findChild<QCheckBox *>(QStringLiteral("CheckBox22"))->isChecked())
              OpenAdvanced(true);
          });
  connect(findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel3")), &TKvHTMLLabel::Clicked, this,
          &TFormProfileSettings::DeleteCurrentPreset);
  const std::pair<const char *, const char *> links[] = {
      {"KvLabel1", "Edit1"}, {"KvLabel2", "Edit3"}, {"KvLabel3", "Edit17"}};
  for (const auto &[linkName, editName] : links) {
    auto *link = findChild<TKvLabel *>(QLatin1String(linkName));
    auto *edit = findChild<QLineEdit *>(QLatin1String(editName));
    link->installEventFilter(this);
    link->setProperty("TokenEdit", QVariant::fromValue<QObject *>(edit));
  }
  // A click on a setup type's description chooses that type.
  for (const auto &[label, radio] :
       {std::pair{"Label3", "RadioButton1"}, std::pair{"Label5", "RadioButton2"}}) {
    auto *l = findChild<QLabel *>(QLatin1String(label));
    l->setProperty("ClickChooses", QLatin1String(radio));
    l->installEventFilter(this);
  }
  connect(findChild<QComboBox *>(QStringLiteral("ComboBox5")), &QComboBox::activated, this,
          &TFormProfileSettings::PresetChosen);
  connect(findChild<QComboBox *>(QStringLiteral("ComboBox3")), &QComboBox::activated, this,
          &TFormProfileSettings::GroupChosen);
  connect(findChild<QComboBox *>(QStringLiteral("ComboBox3")), &QComboBox::currentIndexChanged,
          this, changed);
  connect(FPageList, &QListWidget::currentRowChanged, this, [this](int Row) {
    if (Row >= 0 && Row != FPages->currentIndex() && bProfileLoaded) {
      ActivatePage(Row, false);
      iListBoxIndexOld = Row;
    }
  });
  connect(FHelpMenu, &QMenu::triggered, this, [](QAction *Item) {
    const int tag = Item->property("Tag").toInt();
    // Tags 1 to 8: setup type, source and destination, select data,
    // comparison, interval, mode, advanced, completion.
    static const char *pages[] = {
        HelpPages::Overview,      HelpPages::SetupType,           HelpPages::SourceAndDestination,
        HelpPages::FileSelection, HelpPages::FileComparison,      HelpPages::Interval,
        HelpPages::CopyModes,     HelpPages::OtherProfileOptions, HelpPages::SaveProfile};
    if (tag >= 0 && tag <= 8)
      StartHelpViewer(QLatin1String(pages[tag]));
  });
}

namespace {

bool CheckedRadio(QObject *Sender) {
  auto *radio = qobject_cast<QRadioButton *>(Sender);
  return radio && radio->isChecked();
}

} // namespace

void TFormProfileSettings::ChangedBy(QObject *Sender) {
  if (FLoading)
    return;
  const QString name = Sender ? Sender->objectName() : QString();
  settingsChanged();
  auto *check = qobject_cast<QCheckBox *>(Sender);
  // The source structure and the whole source folder exclude each other.
  if (check && (name == QLatin1String("CheckBox19") || name == QLatin1String("CheckBox16"))) {
    auto *other =
        findChild<QCheckBox *>(name == QLatin1String("CheckBox19") ? QStringLiteral("CheckBox16")
                                                                   : QStringLiteral("CheckBox19"));
    const QSignalBlocker block(other);
    other->setChecked(false);
  }
  if (name == QLatin1String("Edit1") || name == QLatin1String("Edit3") ||
      name == QLatin1String("Edit7") || name == QLatin1String("Edit13"))
    PathChanged(qobject_cast<QLineEdit *>(Sender));
  else if (name == QLatin1String("Edit9"))
    VolumeNameChanged(0);
  else if (name == QLatin1String("Edit10"))
    VolumeNameChanged(1);
  else if (name == QLatin1String("Edit12"))
    VolumeNameChanged(2);
  else if (name == QLatin1String("CheckBox3"))
    VolumeCheckToggled(0);
  else if (name == QLatin1String("CheckBox4"))
    VolumeCheckToggled(1);
  else if (name == QLatin1String("CheckBox18"))
    VolumeCheckToggled(2);
  else if (name == QLatin1String("Edit8"))
    NameChanged();
  UpdateStates();
  // The tour follows what was done on its pages.
  if (name == QLatin1String("RadioButton1") && CheckedRadio(Sender))
    IntroTourStep(2);
  else if (name == QLatin1String("RadioButton2") && CheckedRadio(Sender) && bProfileLoaded) {
    if (IIntroTour *tour = IntroTour())
      tour->StopIntroAnimation(false);
  } else if (name == QLatin1String("ComboBox1"))
    IntroTourStep(8);
  else if (name == QLatin1String("ComboBox2"))
    IntroTourStep(10);
  else if (name == QLatin1String("Edit8") &&
           findChild<QPushButton *>(QStringLiteral("Button10"))->isEnabled())
    IntroTourStep(12);
}

void TFormProfileSettings::IntroTourStep(int Step) {
  IIntroTour *tour = IntroTour();
  if (tour && tour->Animating() && bProfileLoaded)
    tour->ShowIntroStep(isCreateProfile, this, Step, IntroCreateProfileSteps, false);
}

void TFormProfileSettings::IntroTourForward() {
  IIntroTour *tour = IntroTour();
  if (!tour || !tour->Animating() || !bProfileLoaded)
    return;
  if (tour->CurrentStep() % 2 == 1)
    tour->SetCurrentStep(tour->CurrentStep() + 1);
  tour->ShowIntroStep(isCreateProfile, this, tour->NextStep(), IntroCreateProfileSteps, false);
}

void TFormProfileSettings::IntroTourBack() {
  IIntroTour *tour = IntroTour();
  if (!tour || !tour->Animating() || !bProfileLoaded)
    return;
  int step = tour->CurrentStep();
  step -= (step > 1 && step % 2 == 0) ? 2 : 1;
  tour->SetCurrentStep(step < 0 ? 1 : step);
  // An earlier step is shown again, and the later ones may follow again.
  tour->ShowIntroStep(isCreateProfile, this, tour->PreviousStep(), IntroCreateProfileSteps, true);
}

void TFormProfileSettings::settingsChanged() {
  FSettingsChanged = true;
}

bool TFormProfileSettings::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    const QString chooses = Watched->property("ClickChooses").toString();
    if (!chooses.isEmpty()) {
      if (auto *radio = findChild<QRadioButton *>(chooses); radio && radio->isEnabled())
        radio->setChecked(true);
      return false;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(Watched->property("TokenEdit").value<QObject *>())) {
      ShowTokenPopup(qobject_cast<QWidget *>(Watched), edit);
      return true;
    }
  }
  if (Event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(Event);
    if (Watched == FPageList) {
      // Only Up and Down act on the page list, from page to allowed page.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        ActivatePage(
            NextAllowedPageIndex(ActivePage(), key->key() == Qt::Key_Down, !FIsAdvancedSetup),
            false);
      }
      return true;
    }
    // Enter in an edit, a radio button or a list goes Forward.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        key->modifiers() == Qt::NoModifier) {
      auto *combo = qobject_cast<QComboBox *>(Watched);
      if (!(combo && combo->view()->isVisible())) {
        auto *forward = findChild<QPushButton *>(QStringLiteral("Button2"));
        if (forward->isEnabled())
          Forward();
        return true;
      }
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

// --------------------------------------------------------------- show and load

void TFormProfileSettings::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
}

TEditorLoadContext TFormProfileSettings::LoadContext() const {
  TEditorLoadContext context;
  context.Mode = EditorMode;
  context.BalloonHints = FileProcessingOptions.FShowBalloonHints;
  context.GroupTabCaption = ProfileEditorHost().SelectedGroupTabCaption();
  context.Now = Clock::Now();
  if (NewDriveProfileRequested) {
    context.AddSource = sAddSource;
    context.HandedOverAutoRun = aRemovableMediaAutoRunType;
  }
  if (const TProfileData *p = EditorProfileData) {
    context.OwnGUID = p->GUID;
    context.RecycleBin = p->RecycleBin();
    context.RecycledName = p->ProfileNameRecycled;
    if (EditorMode == pemDuplicate)
      context.UniqueName = TGenFunctions::GetUniqueProfileName(p->ProfileName());
  }
  context.ProfileNameByGUID = [](const QString &GUID) {
    const TProfileData *p = ProfileListExists() ? ProfileList().ProfileDataByGUID(GUID) : nullptr;
    return p ? p->ProfileName() : QString();
  };
  return context;
}

bool TFormProfileSettings::formShowCode() {
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  SetProfileEditorForms(this);
  bProfileLoaded = false;
  FSaved = false;
  ResetForm();
  LoadProfilePresets();
  const bool loaded = LoadProfileForMode();
  if (!loaded) {
    ResetForm();
    LoadProfilePresets();
    // The new-drive request stays until the wizard closes.
    const bool drive = NewDriveProfileRequested;
    const QString source = sAddSource;
    const TRemovableMediaAutoRunTypes choice = aRemovableMediaAutoRunType;
    ResetEditorState();
    NewDriveProfileRequested = drive;
    sAddSource = source;
    aRemovableMediaAutoRunType = choice;
    FIsPresetMode = false;
  }
  FocusPageComponents(false);
  if (EditorMode != pemEdit)
    FPageList->setFocus();
  bProfileLoaded = true;
  FSettingsChanged = FIsPresetMode;
  if (FIsDuplicateMode)
    settingsChanged();
  SourceDirectoryChanged = false;
  DestinationDirectoryChanged = false;
  // The page pictures of the chosen icon pack, with the custom pack's own
  // files. Taken at every showing, not once: the pack may have been changed
  // in the options while this window stayed hidden.
  TImageCollectionUtils::SelectProfileSettingsIconCollection(
      static_cast<int>(ThemeOptions.FIconSet));
  TImageCollectionUtils::ApplyProfileSettingsPageIcons();
  RefreshPageList();
  UpdateStates();
  return loaded;
}

void TFormProfileSettings::ResetEditorState() {
  EditorProfileData = nullptr;
  EditorProfileName.clear();
  EditorMode = 0;
  NewDriveProfileRequested = false;
  sAddSource.clear();
  aRemovableMediaAutoRunType = arDisabled;
  bProfileLoaded = false;
}

void TFormProfileSettings::WriteControls(const TEditorControlValues &Values) {
  const bool loading = FLoading;
  FLoading = true;
  WriteControlValues(this, EditorControls(TProfileKeyWindow::Wizard), Values, FFields);
  FLoading = loading;
}

void TFormProfileSettings::ResetForm() {
  FLoading = true;
  sOriginalGroup.clear();
  iListBoxIndexOld = 0;
  FBaseline.reset();
  FMountRoots = {};
  FFields.clear();
  // The preset choice and the notes.
  findChild<QRadioButton *>(QStringLiteral("RadioButton5"))->setChecked(true);
  findChild<QLineEdit *>(QStringLiteral("Edit15"))->clear();
  findChild<QComboBox *>(QStringLiteral("ComboBox5"))->clear();
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel3"))->hide();
  TTextFaderUtils::SetFaderText(FFader, QString(), false);
  FillRunAfterList();
  GroupsLoad(QString());
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Wizard, values, LoadContext());
  WriteControls(values);
  // During the tour the user picks the setup type (its first step).
  if (IIntroTour *tour = IntroTour(); tour && tour->Animating())
    for (const char *name : {"RadioButton1", "RadioButton2"}) {
      auto *radio = findChild<QRadioButton *>(QLatin1String(name));
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
  for (const char *note : {"Label35", "SourceNote", "DestinationNote"})
    findChild<QLabel *>(QLatin1String(note))->clear();
  SetBoldRed(findChild<QLineEdit *>(QStringLiteral("Edit8")), false);
  findChild<QLineEdit *>(QStringLiteral("Edit8"))->setEnabled(true);
  FAdvanced->ResetAdvancedOptionsForm();
  FArchive->SetOpened(false);
  FLoading = false;
  FPages->setCurrentIndex(0);
  FPageList->setCurrentRow(0);
  UpdateStates();
}

void TFormProfileSettings::FillRunAfterList() {
  auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox12"));
  const QSignalBlocker block(list);
  list->clear();
  list->addItem(QString());
  if (!ProfileListExists())
    return;
  ProfileList().ForEachProfile([&](TProfileData *P) {
    if (P->IsActive() && !P->IsQuickCopyProfile &&
        P->ProfileName().compare(EditorProfileName, Qt::CaseInsensitive) != 0)
      list->addItem(P->ProfileName());
    return true;
  });
}

void TFormProfileSettings::LoadProfilePresets() {
  auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox5"));
  const QSignalBlocker block(list);
  list->clear();
  if (!PresetListExists())
    return;
  PresetList().ForEachProfile([list](TProfileData *P) {
    list->addItem(P->ProfileName());
    return true;
  });
  list->setCurrentIndex(-1);
}

void TFormProfileSettings::GroupsLoad(const QString &GroupName) {
  auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox3"));
  const QSignalBlocker block(list);
  list->clear();
  list->addItem(QString());
  list->addItems(GUIOptions.FProfileGroups);
  list->addItem(QStringLiteral("(") + MessageDialogs()->NewProfileGroup + QLatin1Char(')'));
  const QString name = GroupName.trimmed();
  if (name.isEmpty()) {
    list->setCurrentIndex(0);
    return;
  }
  // The group list names no "(new group)" entry: only real groups match.
  const int index = list->findText(name, Qt::MatchExactly);
  list->setCurrentIndex(index > 0 && index < list->count() - 1 ? index : -1);
}

bool TFormProfileSettings::LoadProfileForMode() {
  const TWizardStartState start = WizardStartState(EditorMode, true);
  FIsRenameMode = start.Rename;
  FIsDuplicateMode = start.Duplicate;
  FIsPresetMode = start.Preset;
  FEditExistingProfileData = start.EditExisting;
  if (EditorMode == pemNew || EditorMode > pemFromPreset)
    return false;
  if (FIsPresetMode)
    EditorProfileData = PresetListExists() ? PresetList().FindProfile(EditorProfileName) : nullptr;
  else
    EditorProfileData =
        ProfileListExists() ? ProfileList().FindProfile(EditorProfileName) : nullptr;
  if (!EditorProfileData)
    return false;
  LoadProfileIntoWizard();
  if (FIsRenameMode) {
    FPages->setCurrentIndex(pgCompletion);
    FPageList->setCurrentRow(pgCompletion);
    iListBoxIndexOld = pgCompletion;
  }
  return true;
}

void TFormProfileSettings::LoadProfileIntoWizard() {
  if (!EditorProfileData)
    return;
  FillRunAfterList();
  const TProfileSettingsStaging staged = StageOpenedProfile(*EditorProfileData);
  const TEditorLoadContext context = LoadContext();
  TEditorControlValues values = ReadControls();
  LoadEditorControls(TProfileKeyWindow::Wizard, values, staged, context);
  GroupsLoad(values.value(QStringLiteral("ComboBox3")).toString());
  WriteControls(values);
  FBaseline = std::make_unique<TEditorBaseline>();
  FBaseline->Staged = staged;
  FBaseline->Values = ReadControls();
  sOriginalGroup = findChild<QComboBox *>(QStringLiteral("ComboBox3"))->currentText();
  iOriginalProfilePriority = findChild<QComboBox *>(QStringLiteral("ComboBox13"))->currentIndex();
  // A binned profile shows its recycled name, which cannot be changed.
  findChild<QLineEdit *>(QStringLiteral("Edit8"))->setEnabled(!context.RecycleBin);
  UpdateStates();
}

TEditorControlValues TFormProfileSettings::ReadControls() const {
  return ReadControlValues(this, EditorControls(TProfileKeyWindow::Wizard), FFields);
}

QString TFormProfileSettings::SourceText() const {
  return findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
}

QString TFormProfileSettings::DestinationText() const {
  return findChild<QLineEdit *>(QStringLiteral("Edit3"))->text();
}

int TFormProfileSettings::ActivePage() const {
  return FPages->currentIndex();
}

// --------------------------------------------------------------- states

TPathIssues TFormProfileSettings::PathIssues() const {
  TSourceDestinationInputs in;
  in.Source = SourceText();
  in.Destination = DestinationText();
  in.CopyMode = OrdinalToEnum<TCopyModes>(
      findChild<QComboBox *>(QStringLiteral("ComboBox2"))->currentIndex(), TCopyModes::_SimpleCopy);
  in.TransferSourceStructure = findChild<QCheckBox *>(QStringLiteral("CheckBox19"))->isChecked();
  in.AppendSourcePath = findChild<QCheckBox *>(QStringLiteral("CheckBox16"))->isChecked();
  in.ProfileName = findChild<QLineEdit *>(QStringLiteral("Edit8"))->text().trimmed();
  return CheckPaths(in);
}

void TFormProfileSettings::UpdateStates() {
  const auto w = [this](const char *Name) { return findChild<QWidget *>(QLatin1String(Name)); };
  const auto checked = [this](const char *Name) {
    auto *b = findChild<QAbstractButton *>(QLatin1String(Name));
    return b && b->isChecked();
  };
  const auto index = [this](const char *Name) {
    return findChild<QComboBox *>(QLatin1String(Name))->currentIndex();
  };

  // Setup type.
  FIsAdvancedSetup = checked("RadioButton2");
  const bool custom = FIsAdvancedSetup;
  for (const char *name :
       {"Label30", "Edit14", "Panel1", "Panel2", "Panel6", "CheckBox21", "CheckBox2", "CheckBox24",
        "Label52", "ComboBox13", "KvLabel1", "KvLabel2", "KvLabel3"})
    w(name)->setVisible(custom);
  for (const char *name :
       {"RadioButton3", "RadioButton4", "RadioButton8", "RadioButton9", "Button7", "Label26"})
    w(name)->setEnabled(custom);

  // Presets.
  const bool noPreset = checked("RadioButton5");
  w("Edit15")->setEnabled(checked("RadioButton6"));
  w("ComboBox5")->setEnabled(checked("RadioButton7"));
  w("GroupBox13")->setEnabled(noPreset);
  w("GroupBox14")->setEnabled(noPreset);
  w("KvHTMLLabel5")->setVisible(!noPreset);

  // Select data.
  w("GroupBox13Kinds")->setVisible(checked("RadioButton4"));
  w("GroupBox14Kinds")->setVisible(checked("RadioButton9"));
  w("Button8")->setEnabled(checked("RadioButton10") || checked("RadioButton11"));
  w("Button9")->setEnabled(checked("RadioButton12") || checked("RadioButton13"));

  // File comparison.
  const auto tables = GeneralTables();
  const int method = index("ComboBox4");
  const bool compared = method > 0;
  if (IsEnumOrdinal<TFileComparisonTypes>(method))
    qobject_cast<QLabel *>(w("Label45"))
        ->setText(FormatText(
            EnumListEntry(tables->ComparisonMethodDescriptions, TFileComparisonTypes(method)),
            {EnumListEntry(tables->ComparisonMethodNames, TFileComparisonTypes(method))}));
  for (const char *name : {"CheckBox25", "CheckBox27", "CheckBox28", "StaticText5"})
    w(name)->setVisible(method != 0);
  w("CheckBox5")->setVisible(method == fcArchiveBit);
  for (const char *name : {"Label4", "ComboBox7", "ComboBox6"})
    w(name)->setEnabled(compared);
  w("KvHTMLLabel2")->setVisible(method == 0);

  // Interval.
  const int interval = index("ComboBox1");
  if (interval >= 0)
    FIntervalPages->setCurrentIndex(interval);
  FDontRunBeforePanel->setVisible(interval >= imEveryMinutes && interval <= imFilesChange);
  w("DateTimePicker1")->setEnabled(checked("CheckBox1"));
  auto *time = w("DateTimePicker6");
  if (interval == imOnceDay && time->parentWidget() != FOnceADayTimePanel) {
    qobject_cast<QHBoxLayout *>(FOnceADayTimePanel->layout())->insertWidget(1, time);
  } else if (interval == imEveryDays && time->parentWidget() != FEveryDaysTimePanel) {
    qobject_cast<QHBoxLayout *>(FEveryDaysTimePanel->layout())->insertWidget(1, time);
  }
  time->setEnabled(interval == imOnceDay || (interval == imEveryDays && checked("CheckBox23")));
  quint8 days = 0;
  const char *dayChecks[] = {"CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11",
                             "CheckBox12", "CheckBox13", "CheckBox14"};
  for (int i = 0; i < 7; ++i) {
    w(dayChecks[i])->setEnabled(interval > imManual);
    if (checked(dayChecks[i]))
      days |= static_cast<quint8>(1u << i);
  }
  w("Label34")->setVisible(AllDaysExcluded(days));

  // Mode.
  const int mode = index("ComboBox2");
  if (IsEnumOrdinal<TCopyModes>(mode))
    qobject_cast<QLabel *>(w("Label49"))
        ->setText(FormatText(EnumListEntry(tables->CopyModeDescriptions, TCopyModes(mode)),
                             {CopyModeDisplayName(TCopyModes(mode))}));
  w("Panel7")->setVisible(mode >= 0 && IsCompressMode(static_cast<TCopyModes>(mode)));
  // The file list instead of a run.
  const bool listOnly = checked("CheckBox22");
  FBackupFolderPanel->setVisible(!listOnly);
  for (const char *name : {"Edit13", "Button6", "KvHTMLLabel4"})
    w(name)->setEnabled(listOnly);
  FAdvanced->enableDisableSaveListOnlySettings(listOnly);

  // Other options: the backup folder follows the count.
  bool ok = false;
  const int versions = qobject_cast<QLineEdit *>(w("Edit16"))->text().toInt(&ok);
  const bool backups = ok && versions > 0;
  for (const char *name :
       {"Edit7", "Label32", "Edit17", "KvLabel3", "Label33", "Label39", "CheckBox18", "Panel9"})
    w(name)->setEnabled(backups);
  w("Label27")->setEnabled(backups && custom);
  w("Button13")->setEnabled(backups && custom);
  TTokenContext tokens;
  tokens.ProfileName = qobject_cast<QLineEdit *>(w("Edit8"))->text().trimmed();
  tokens.CopyModeName = CopyModeDisplayName(static_cast<TCopyModes>(mode));
  tokens.SourceDirectory = SourceText().trimmed();
  tokens.DestinationDirectory = DestinationText().trimmed();
  qobject_cast<QLabel *>(w("Label39"))
      ->setText(BackupFolderSample(qobject_cast<QLineEdit *>(w("Edit7"))->text().trimmed(),
                                   qobject_cast<QLineEdit *>(w("Edit17"))->text().trimmed(),
                                   tokens));

  // Volume names.
  const char *volume[][3] = {{"CheckBox3", "Edit9", "Image1"},
                             {"CheckBox4", "Edit10", "Image2"},
                             {"CheckBox18", "Edit12", "Image3"}};
  for (const auto &v : volume) {
    w(v[1])->setEnabled(checked(v[0]) && w(v[0])->isEnabled());
    w(v[2])->setEnabled(checked(v[0]) && w(v[0])->isEnabled());
  }
  // The two options on the source structure exclude each other.
  w("CheckBox16")->setEnabled(!checked("CheckBox19"));
  w("CheckBox19")->setEnabled(!checked("CheckBox16"));

  // Shadow copies: only where a snapshot can be made.
  const auto &usable = ProfileEnvironment().SnapshotUsable;
  w("CheckBox26")->setEnabled(StartUpState().Elevated && (!usable || usable()));
  // Tray messages.
  w("CheckBox24")->setEnabled(FileProcessingOptions.FShowBalloonHints);

  // Paths: the identical-path marking and the notes under the edits.
  auto *source = qobject_cast<QLineEdit *>(w("Edit1"));
  auto *destination = qobject_cast<QLineEdit *>(w("Edit3"));
  const bool identical = PathsLookIdentical(source->text(), destination->text());
  SetBoldRed(source, identical);
  SetBoldRed(destination, identical);
  qobject_cast<QLineEdit *>(w("Edit2"))->setText(source->text().trimmed());
  const TPathIssues issues = PathIssues();
  for (const auto &[note, issue, given] :
       {std::tuple{"SourceNote", issues.Source, !source->text().trimmed().isEmpty()},
        std::tuple{"DestinationNote", issues.Destination,
                   !destination->text().trimmed().isEmpty()}}) {
    auto *label = qobject_cast<QLabel *>(w(note));
    // An empty edit of a new profile is no mistake yet.
    const bool show = issue != piNone && (given || issue != piEmpty);
    label->setText(show ? PathIssueText(issue) : QString());
    label->setVisible(show);
  }
  RefreshPageList();
  UpdateNavigationButtons();
}

void TFormProfileSettings::RefreshPageList() {
  const TPathIssues issues = PathIssues();
  const bool express = !FIsAdvancedSetup;
  for (int i = 0; i < FPageList->count(); ++i) {
    QListWidgetItem *item = FPageList->item(i);
    const bool enabled = PageEnabled(i, express);
    item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    item->setIcon(WizardPageIcon(QLatin1String(WizardPages()[i].Hint), !enabled));
    const bool faulty =
        (i == pgSource && issues.Source != piNone && issues.Source != piEmpty) ||
        (i == pgDestination && issues.Destination != piNone && issues.Destination != piEmpty);
    item->setData(Qt::UserRole, faulty);
  }
  FitWidthToItems(FPageList, true);
  FPageList->viewport()->update();
}

void TFormProfileSettings::UpdateNavigationButtons() {
  TNavigationInputs in;
  in.Page = FPageList->currentRow() < 0 ? ActivePage() : FPageList->currentRow();
  in.SetupChosen = findChild<QRadioButton *>(QStringLiteral("RadioButton1"))->isChecked() ||
                   findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->isChecked();
  in.Source = SourceText();
  in.Destination = DestinationText();
  in.Interval = findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentIndex();
  in.CopyMode = findChild<QComboBox *>(QStringLiteral("ComboBox2"))->currentIndex();
  in.Name = findChild<QLineEdit *>(QStringLiteral("Edit8"))->text();
  const TPathIssues issues = PathIssues();
  in.PathsUsable = issues.Source == piNone && issues.Destination == piNone;
  const TNavigationState state = NavigationState(in);
  findChild<QPushButton *>(QStringLiteral("Button1"))->setEnabled(state.Back);
  findChild<QPushButton *>(QStringLiteral("Button2"))->setEnabled(state.Forward);
  auto *save = findChild<QPushButton *>(QStringLiteral("Button10"));
  save->setEnabled(state.Save && !StartUpState().ReadOnlyMode);
  // Why Save waits, on the button itself.
  QString why;
  if (issues.Source != piNone)
    why = PathIssueText(issues.Source);
  else if (issues.Destination != piNone)
    why = PathIssueText(issues.Destination);
  save->setToolTip(state.Save ? QString() : why);
}

// --------------------------------------------------------------- navigation

void TFormProfileSettings::ActivatePage(int Page, bool FromButton) {
  if (!PageEnabled(Page, !FIsAdvancedSetup)) {
    const QSignalBlocker block(FPageList);
    FPageList->setCurrentRow(iListBoxIndexOld);
    return;
  }
  auto *source = findChild<QLineEdit *>(QStringLiteral("Edit1"));
  auto *destination = findChild<QLineEdit *>(QStringLiteral("Edit3"));
  if (!FromButton) {
    NormalisePathEdit(source);
    NormalisePathEdit(destination);
  }
  FPages->setCurrentIndex(Page);
  {
    const QSignalBlocker block(FPageList);
    FPageList->setCurrentRow(Page);
  }
  iListBoxIndexOld = Page;
  FocusPageComponents(FromButton);
  RefreshPageList();
}

void TFormProfileSettings::SelectPage(int Page) {
  if (Page >= 0 && Page < PageCount)
    ActivatePage(Page, false);
}

void TFormProfileSettings::Forward() {
  if (!bProfileLoaded)
    return;
  settingsChanged();
  if (ActivePage() < PageCount - 1) {
    ActivatePage(NextAllowedPageIndex(ActivePage(), true, !FIsAdvancedSetup), true);
    // After the page change: the arrow points at a control of the new page.
    IntroTourForward();
  } else {
    FocusPageComponents(true);
  }
}

void TFormProfileSettings::Back() {
  if (ActivePage() > 0) {
    ActivatePage(NextAllowedPageIndex(ActivePage(), false, !FIsAdvancedSetup), true);
    IntroTourBack();
  } else {
    FocusPageComponents(true);
  }
}

void TFormProfileSettings::NormalisePathEdit(QLineEdit *Edit) {
  const QString normal = NormalisePathText(Edit->text());
  if (normal != Edit->text())
    Edit->setText(normal);
}

void TFormProfileSettings::FocusPageComponents(bool FromButton) {
  const auto focus = [FromButton](QWidget *Widget) {
    if (FromButton && Widget && Widget->isVisible() && Widget->isEnabled())
      Widget->setFocus();
  };
  switch (ActivePage()) {
  case pgWelcome:
    focus(findChild<QRadioButton *>(FIsAdvancedSetup ? QStringLiteral("RadioButton2")
                                                     : QStringLiteral("RadioButton1")));
    break;
  case pgSource:
    focus(findChild<QWidget *>(QStringLiteral("Edit1")));
    break;
  case pgDestination:
    focus(findChild<QWidget *>(QStringLiteral("Edit3")));
    break;
  case pgSelectData:
    focus(findChild<QWidget *>(QStringLiteral("RadioButton3")));
    break;
  case pgComparison:
    focus(findChild<QWidget *>(QStringLiteral("ComboBox4")));
    break;
  case pgInterval:
    focus(findChild<QWidget *>(QStringLiteral("ComboBox1")));
    break;
  case pgMode:
    focus(findChild<QWidget *>(QStringLiteral("ComboBox2")));
    break;
  case pgOtherOptions:
    focus(findChild<QWidget *>(QStringLiteral("Button7")));
    break;
  case pgCompletion: {
    auto *name = findChild<QLineEdit *>(QStringLiteral("Edit8"));
    focus(name);
    name->deselect();
    name->setCursorPosition(name->text().size());
    break;
  }
  default:
    break;
  }
  UpdateNavigationButtons();
}

// --------------------------------------------------------------- paths and names

void TFormProfileSettings::PathChanged(QLineEdit *Edit) {
  const QString name = Edit->objectName();
  if (EditorMode >= pemEdit && EditorMode <= pemRename) {
    if (name == QLatin1String("Edit1"))
      SourceDirectoryChanged = true;
    else if (name == QLatin1String("Edit3"))
      DestinationDirectoryChanged = true;
  }
  // A volume-label path typed with its check ticked names the volume.
  const char *pairs[][3] = {{"Edit1", "CheckBox3", "Edit9"},
                            {"Edit3", "CheckBox4", "Edit10"},
                            {"Edit7", "CheckBox18", "Edit12"}};
  for (const auto &pair : pairs) {
    if (name != QLatin1String(pair[0]))
      continue;
    const QString path = Edit->text().trimmed();
    if (findChild<QCheckBox *>(QLatin1String(pair[1]))->isChecked() && IsVolumeLabelPath(path)) {
      auto *volume = findChild<QLineEdit *>(QLatin1String(pair[2]));
      const QString label = ExtractVolumeLabel(path);
      if (volume->text() != label) {
        const QSignalBlocker block(volume);
        volume->setText(label);
      }
    }
  }
}

void TFormProfileSettings::VolumeNameChanged(int Which) {
  if (!bProfileLoaded)
    return;
  const char *paths[] = {"Edit1", "Edit3", "Edit7"};
  const char *names[] = {"Edit9", "Edit10", "Edit12"};
  auto *path = findChild<QLineEdit *>(QLatin1String(paths[Which]));
  const QString name = findChild<QLineEdit *>(QLatin1String(names[Which]))->text();
  const QString rewritten =
      RewriteVolumeNamePath(path->text(), name, FMountRoots[Which], SystemVolumeRewriteSources());
  if (!rewritten.isEmpty() && rewritten != path->text()) {
    const QSignalBlocker block(path);
    path->setText(rewritten);
  }
}

void TFormProfileSettings::VolumeCheckToggled(int Which) {
  const char *checks[] = {"CheckBox3", "CheckBox4", "CheckBox18"};
  const char *paths[] = {"Edit1", "Edit3", "Edit7"};
  if (!findChild<QCheckBox *>(QLatin1String(checks[Which]))->isChecked())
    return;
  auto *path = findChild<QLineEdit *>(QLatin1String(paths[Which]));
  if (IsVolumeLabelPath(path->text().trimmed()))
    PathChanged(path);
  else
    VolumeNameChanged(Which);
}

void TFormProfileSettings::NameChanged() {
  auto *edit = findChild<QLineEdit *>(QStringLiteral("Edit8"));
  auto *note = findChild<QLabel *>(QStringLiteral("Label35"));
  SetBoldRed(edit, false);
  note->clear();
  note->hide();
  const QString text = ProfileNameNote(
      edit->text(), EditorProfileName, FIsDuplicateMode,
      [](const QString &Name) { return TProfileUtilsExists::ByName(Name, false, false); },
      [](const QString &Name) { return TGenFunctions::GetUniqueProfileName(Name); });
  if (!text.isEmpty()) {
    note->setText(text);
    note->show();
    SetBoldRed(edit, true);
  }
}

void TFormProfileSettings::BrowseClicked(QObject *Button) {
  auto *button = qobject_cast<QAbstractButton *>(Button);
  const QString name = Button->objectName();
  const char *edits[][3] = {{"Button4", "Edit1", "Edit9"},
                            {"Button5", "Edit3", "Edit10"},
                            {"Button13", "Edit7", "Edit12"},
                            {"Button6", "Edit13", ""}};
  for (const auto &e : edits) {
    if (name != QLatin1String(e[0]))
      continue;
    button->setEnabled(false);
    auto *edit = findChild<QLineEdit *>(QLatin1String(e[1]));
    QString start = edit->text().trimmed();
    if (!start.isEmpty())
      start = TCleanupPathFunctions::CleanupPath(start, PathKindFolder);
    if (name == QLatin1String("Button6") && !start.isEmpty())
      start = QFileInfo(TCleanupPathFunctions::CleanupPath(edit->text(), PathKindFile)).path();
    const QString chosen =
        BrowseForFolder(MessageDialogs()->PleaseSelectDirectory, start, this, true).trimmed();
    if (!chosen.isEmpty()) {
      if (name == QLatin1String("Button6"))
        edit->setText(WithTrailingSlash(chosen) + kFileListName);
      else
        edit->setText(chosen);
      if (*e[2]) {
        auto *volume = findChild<QLineEdit *>(QLatin1String(e[2]));
        if (!volume->text().trimmed().isEmpty())
          VolumeNameChanged(name == QLatin1String("Button4")   ? 0
                            : name == QLatin1String("Button5") ? 1
                                                               : 2);
      }
    }
    button->setEnabled(true);
    UpdateStates();
    // The tour goes on only once a folder was chosen; a cancelled browser
    // leaves its step.
    if (chosen.isEmpty())
      continue;
    if (name == QLatin1String("Button4"))
      IntroTourStep(4);
    else if (name == QLatin1String("Button5"))
      IntroTourStep(6);
  }
}

void TFormProfileSettings::ShowTokenPopup(QWidget *Link, QLineEdit *Edit) {
  ShowEditorTokenPopup(Link, Edit);
}

// --------------------------------------------------------------- presets and groups

void TFormProfileSettings::PresetChosen(int Index) {
  auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox5"));
  if (Index < 0 || Index >= list->count())
    return;
  const QString preset = list->itemText(Index);
  EditorMode = pemFromPreset;
  EditorProfileName = preset;
  const bool loaded = formShowCode();
  // The preset stays chosen in its list.
  findChild<QRadioButton *>(QStringLiteral("RadioButton7"))->setChecked(true);
  list->setCurrentIndex(list->findText(preset));
  const auto g = GeneralStrings();
  TTextFaderUtils::SetFaderText(FFader, loaded ? g->PresetLoadedSuccessfully : g->PresetNotLoaded,
                                true);
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel3"))
      ->setVisible(loaded && EditorProfileData && EditorProfileData->IsPresetData);
  FPresetLoaded = loaded;
  UpdateStates();
}

void TFormProfileSettings::DeleteCurrentPreset() {
  if (!EditorProfileData || !EditorProfileData->IsPresetData)
    return;
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel3"))->hide();
  DeletePresetByName(EditorProfileData->ProfileName());
  EditorProfileData = nullptr;
  ResetForm();
  ResetEditorState();
  LoadProfilePresets();
  LoadProfileForMode();
  FIsPresetMode = false;
  bProfileLoaded = true;
  FSettingsChanged = false;
  UpdateStates();
}

void TFormProfileSettings::GroupChosen(int Index) {
  auto *list = findChild<QComboBox *>(QStringLiteral("ComboBox3"));
  if (Index != list->count() - 1)
    return;
  const QString group = ProfileEditorHost().AddProfileGroup(this);
  GroupsLoad(group);
  settingsChanged();
}

// --------------------------------------------------------------- sub-dialogues

TCopyModes TFormProfileSettings::CopyModeSelected() const {
  return OrdinalToEnum<TCopyModes>(
      findChild<QComboBox *>(QStringLiteral("ComboBox2"))->currentIndex(), TCopyModes::_SimpleCopy);
}

void TFormProfileSettings::SelectFilesClicked(bool Source) {
  const bool include = findChild<QRadioButton *>(Source ? QStringLiteral("RadioButton10")
                                                        : QStringLiteral("RadioButton12"))
                           ->isChecked();
  const TProfileData *p = EditorProfileData;
  TIncludeExcludeRequest request;
  request.IsSource = Source;
  request.SourceDirectory = SourceText();
  request.DestinationDirectory = DestinationText();
  request.Profile = p;
  // A duplicate, a preset-based or a new profile has no tree state of its
  // own yet: the one on disk belongs to the profile it was made from.
  request.SnapshotAllowed = p && (EditorMode == pemEdit || EditorMode == pemRename);
  request.FoldersChanged = SourceDirectoryChanged || DestinationDirectoryChanged;
  if (p) {
    request.TreeDataFileName =
        Source ? (include ? p->TreeDataIncludeListFileSource : p->TreeDataExcludeListFileSource)
               : (include ? p->TreeDataIncludeListFileDestination
                          : p->TreeDataExcludeListFileDestination);
    request.ViewName = p->GUID;
  }
  request.Target = Source ? (include ? TIncludeExcludeTarget::IncludeSource
                                     : TIncludeExcludeTarget::ExcludeSource)
                          : (include ? TIncludeExcludeTarget::IncludeDestination
                                     : TIncludeExcludeTarget::ExcludeDestination);
  FIncludeExclude->SetRequest(request);
  const bool accepted = FIncludeExclude->exec() == QDialog::Accepted;
  if (accepted && FIncludeExclude->Result()) {
    const QString side = Source ? QStringLiteral("Source") : QStringLiteral("Destination");
    FFields[(include ? QStringLiteral("sIncludeList") : QStringLiteral("sExcludeList")) + side] =
        *FIncludeExclude->Result();
  }
  settingsChanged();
}

void TFormProfileSettings::OpenArchiveOptions() {
  if (FArchive->isVisible())
    return;
  FArchive->SetContext(CopyModeSelected(), EditorProfileData, EditorProfileName);
  // Loaded once per wizard session, so a second opening shows the edits of
  // the first.
  if (!FArchive->Opened()) {
    if (EditorProfileData) {
      TProfileSettingsStaging staged;
      StageArchiveValuesFromProfile(staged, *EditorProfileData);
      FArchive->LoadControls(ArchiveOptionsFromStaging(staged, GetProcessorCount()));
    } else {
      FArchive->ResetToDefaults();
    }
  }
  FArchive->exec();
}

void TFormProfileSettings::OpenAdvanced(bool FileListPage) {
  if (FAdvanced->isVisible())
    return;
  FAdvanced->bSenderIsFileListToFile = FileListPage;
  FAdvanced->exec();
}

// --------------------------------------------------------------- the save

bool TFormProfileSettings::AdvancedDialogueOpened() const {
  // A new profile's advanced values are the ones its reset gave.
  return FAdvanced->bAdvancedDlgOpened || !EditorProfileData;
}

bool TFormProfileSettings::ArchiveDialogueOpened() const {
  return FArchive->Opened();
}

void TFormProfileSettings::ReadWizard(TProfileSettingsStaging &Staging) {
  SaveEditorControls(TProfileKeyWindow::Wizard, ReadControls(), Staging, FBaseline.get());
}

void TFormProfileSettings::ReadAdvanced(TProfileSettingsStaging &Staging) {
  SaveEditorControls(TProfileKeyWindow::Advanced, FAdvanced->ReadControls(), Staging,
                     FAdvanced->Baseline());
}

void TFormProfileSettings::ReadArchive(TProfileSettingsStaging &Staging) {
  ArchiveOptionsToStaging(FArchive->Controls(), Staging);
}

void TFormProfileSettings::SaveClicked() {
  auto *save = findChild<QPushButton *>(QStringLiteral("Button10"));
  const QString name = findChild<QLineEdit *>(QStringLiteral("Edit8"))->text().trimmed();
  if (EditorMode == pemNew && (!save->isEnabled() || name.isEmpty()))
    return;
  save->setEnabled(false);
  if (FSettingsChanged && NeedsWrite()) {
    SetProfileEditorForms(this);
    const bool asPreset = findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->isChecked();
    const QString presetName = findChild<QLineEdit *>(QStringLiteral("Edit15"))->text().trimmed();
    TProfileData *saved = SaveProfileSettings(asPreset, presetName, false);
    if (saved) {
      const QString group = saved->Group;
      ProfileEditorHost().ProfileSaved(saved->ProfileName(), group, group != sOriginalGroup);
    } else {
      ShowMessageDialogueOfType(
          MessageDialogs()->ErrorWhileSavingProfile + QStringLiteral("\r\n") + name, mtError);
    }
    FSaved = saved != nullptr;
  }
  // Saved, or nothing differs from what was loaded: closing asks nothing.
  FSettingsChanged = false;
  save->setEnabled(true);
  close();
}

bool TFormProfileSettings::NeedsWrite() const {
  // A profile edited or renamed in place whose every value is still the
  // loaded one has nothing to save: writing it would only restart its next
  // run. New, duplicated and preset-based profiles, and presets, are saved.
  if (!FBaseline || (EditorMode != pemEdit && EditorMode != pemRename))
    return true;
  if (findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->isChecked())
    return true;
  if (ReadControls() != FBaseline->Values || ArchiveDialogueOpened())
    return true;
  const TEditorBaseline *advanced = FAdvanced->Baseline();
  return FAdvanced->bAdvancedDlgOpened && advanced && FAdvanced->ReadControls() != advanced->Values;
}

// --------------------------------------------------------------- closing

bool TFormProfileSettings::FormCloseQuery() {
  if (!FSettingsChanged)
    return true;
  return ShowMessageDialogue(MessageDialogs()->ConfirmCloseDialog, mtConfirmation,
                             MsgDlgButton(mbYes) | MsgDlgButton(mbCancel), mbCancel, mbYes,
                             MessageOptionDontShowAgain,
                             GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg) == mrYes;
}

void TFormProfileSettings::FormClose() {
  FAdvanced->bAdvancedDlgOpened = false;
  FArchive->SetOpened(false);
  ResetEditorState();
  FBaseline.reset();
  if (ProfileEditorForms() == this)
    SetProfileEditorForms(nullptr);
  // The tour's arrow stops; a tour that waited for this window goes on.
  if (IIntroTour *tour = IntroTour())
    tour->WizardClosed();
}

void TFormProfileSettings::closeEvent(QCloseEvent *Event) {
  if (!FormCloseQuery()) {
    Event->ignore();
    return;
  }
  FormClose();
  Event->accept();
  QDialog::done(FSaved ? QDialog::Accepted : QDialog::Rejected);
}

void TFormProfileSettings::reject() {
  close();
}

void TFormProfileSettings::OpenHelp(const QString &Page) {
  StartHelpViewer(Page);
}
