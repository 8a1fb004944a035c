// The profile wizard (see the header). Its enabled and visible states are a
// function of the control values (profile_wizard_states.h): every handler
// marks the settings changed (unless a load is writing the values), applies
// its own correction and then recomputes the states, so a load needs no
// handler to run and the states never depend on the order in which values
// arrive. The pages are built and captioned in their own files.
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
#include "editor/profile_wizard_page_parts.h"
#include "engine/gen_functions.h"
#include "language/accessible_strings.h"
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
#include "shared/text_fader_utils.h"
#include "shared/vss_utils.h"
#include "store/cleanup_path.h"
#include "store/gui/token_popup.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "ui/icon_packs.h"
#include "ui/intro_tour.h"
#include "ui/message_dialogue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ProfileWizard;
using ProfileWizardParts::NoteColour;
using ProfileWizardParts::SetBoldRed;

namespace {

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
      Option->palette.setColor(QPalette::Text, NoteColour);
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

// The keys the page list leaves to the window: moving the focus, Enter,
// Escape, and every combination with Ctrl or Alt (the window's shortcuts).
bool PassesPageList(const QKeyEvent &Key) {
  switch (Key.key()) {
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Escape:
    return true;
  default:
    return Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  }
}

bool CheckedRadio(QObject *Sender) {
  auto *radio = qobject_cast<QRadioButton *>(Sender);
  return radio && radio->isChecked();
}

} // namespace

// --------------------------------------------------------------- building

TFormProfileSettings::TFormProfileSettings(QWidget *Parent) : TDialogue(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormProfileSettings"));
  setProperty(HandCursorButtonsProperty, true);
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
  // The page list chooses the pages: the hidden tab bar must not take Tab,
  // which otherwise stops there, unseen, and the focus never leaves the
  // page list.
  FPages->tabBar()->setFocusPolicy(Qt::NoFocus);
  FPages->setFocusPolicy(Qt::NoFocus);
  // The pages scroll where the screen is smaller than their content (a
  // small screen, a large font, a language of long words): the window then
  // fits the screen, and its buttons stay in reach.
  auto *pagesScroll = new QScrollArea(this);
  pagesScroll->setObjectName(QStringLiteral("PagesScroll"));
  pagesScroll->setFrameShape(QFrame::NoFrame);
  pagesScroll->setWidgetResizable(true);
  pagesScroll->setWidget(FPages);
  // The area itself is no stop of Tab (its focus would show nowhere): the
  // focus moves between the pages' controls, and the area follows it.
  pagesScroll->setFocusPolicy(Qt::NoFocus);
  middle->addWidget(pagesScroll, 1);
  // Another page opens at its top; a control the focus reaches from
  // outside the pages (Backtab from the buttons, a page's first field after
  // Forward, a shortcut) is scrolled into view, as Tab among them does.
  connect(FPages, &QTabWidget::currentChanged, pagesScroll, [pagesScroll] {
    pagesScroll->horizontalScrollBar()->setValue(0);
    pagesScroll->verticalScrollBar()->setValue(0);
  });
  connect(qApp, &QApplication::focusChanged, pagesScroll, [pagesScroll](QWidget *, QWidget *Now) {
    if (Now && pagesScroll->widget() && pagesScroll->widget()->isAncestorOf(Now))
      pagesScroll->ensureWidgetVisible(Now);
  });
  const std::array<QWidget *, PageCount> pages = {
      FUi.Welcome.Build(),    FUi.Source.Build(),       FUi.Destination.Build(),
      FUi.SelectData.Build(), FUi.Comparison.Build(),   FUi.Interval.Build(),
      FUi.Mode.Build(),       FUi.OtherOptions.Build(), FUi.ShadowCopies.Build(),
      FUi.Completion.Build()};
  for (int i = 0; i < PageCount; ++i) {
    pages[i]->setObjectName(QLatin1String(WizardPages()[i].TabSheet));
    pages[i]->setToolTip(QString());
    FPages->addTab(pages[i], QString());
    FPageList->addItem(QString());
  }
  outer->addWidget(FUi.Navigation.Build(this));

  FDropper = new TShellDropper(this);
  for (const TPathRow &row : PathRows())
    FDropper->AddControl(row.Path);
  FDropper->AddControl(FUi.Mode.Edit13);
  FDropper->OnDrop = [this](QWidget *Sender, const TDropRec &Drop) {
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit || Drop.Files.isEmpty() || !edit->isEnabled())
      return;
    const QString path = Drop.Files.first();
    if (QFileInfo(path).isDir())
      edit->setText(WithTrailingSlash(path));
  };
}

std::array<TFormProfileSettings::TPathRow, 3> TFormProfileSettings::PathRows() const {
  return {{{FUi.Source.Edit1, FUi.Source.CheckBox3, FUi.Source.Edit9, FUi.Source.Button4},
           {FUi.Destination.Edit3, FUi.Destination.CheckBox4, FUi.Destination.Edit10,
            FUi.Destination.Button5},
           {FUi.OtherOptions.Edit7, FUi.OtherOptions.CheckBox18, FUi.OtherOptions.Edit12,
            FUi.OtherOptions.Button13}}};
}

QList<QLineEdit *> TFormProfileSettings::Edits() const {
  // Every edit the user types into (the source's copy on the destination
  // page is read-only).
  return {FUi.Welcome.Edit15,      FUi.Source.Edit1,        FUi.Source.Edit9,
          FUi.Destination.Edit3,   FUi.Destination.Edit10,  FUi.Interval.Edit4,
          FUi.Interval.Edit5,      FUi.Interval.Edit6,      FUi.Interval.Edit11,
          FUi.Mode.Edit13,         FUi.OtherOptions.Edit16, FUi.OtherOptions.Edit7,
          FUi.OtherOptions.Edit12, FUi.OtherOptions.Edit17, FUi.Completion.Edit8,
          FUi.Completion.Edit14};
}

// --------------------------------------------------------------- captions

void TFormProfileSettings::ApplyCaptions() {
  setWindowTitle(ProfileSettingsStrings()->Caption);
  FUi.Welcome.ApplyCaptions();
  FUi.Source.ApplyCaptions();
  FUi.Destination.ApplyCaptions();
  FUi.SelectData.ApplyCaptions();
  FUi.Comparison.ApplyCaptions();
  FUi.Interval.ApplyCaptions();
  FUi.Mode.ApplyCaptions();
  FUi.OtherOptions.ApplyCaptions();
  FUi.ShadowCopies.ApplyCaptions();
  FUi.Completion.ApplyCaptions();
  FUi.Navigation.ApplyCaptions();
  // The page list names the pages as their tabs do.
  for (int i = 0; i < FPages->count() && i < FPageList->count(); ++i)
    FPageList->item(i)->setText(FPages->tabText(i));
  FPageList->setAccessibleName(AccessibleStrings()->WizardSteps);
  // The advanced window's title and hints name this window's captions.
  if (FAdvanced)
    FAdvanced->ApplyCaptions();
  if (bProfileLoaded)
    UpdateStates();
}

// --------------------------------------------------------------- handlers

void TFormProfileSettings::ConnectHandlers() {
  const TProfileWizardControls &u = FUi;
  const auto changed = [this] { ChangedBy(sender()); };
  for (QCheckBox *check : OwnControls<QCheckBox>())
    connect(check, &QCheckBox::toggled, this, changed);
  for (QRadioButton *radio : OwnControls<QRadioButton>())
    connect(radio, &QRadioButton::toggled, this, changed);
  // The preset list loads a preset and the group list may make a group:
  // their own handlers below.
  for (QComboBox *combo : OwnControls<QComboBox>())
    if (combo != u.Welcome.ComboBox5 && combo != u.Completion.ComboBox3)
      connect(combo, &QComboBox::currentIndexChanged, this, changed);
  for (auto *picker : OwnControls<QDateTimeEdit>())
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, changed);
  for (TCaseImage *image : OwnControls<TCaseImage>())
    connect(image, &TCaseImage::toggled, this, changed);
  QList<QLineEdit *> paths;
  for (const TPathRow &row : PathRows())
    paths << row.Path;
  paths << u.Mode.Edit13;
  for (QLineEdit *edit : Edits()) {
    connect(edit, &QLineEdit::textChanged, this, changed);
    // Number edits are corrected and path edits trimmed when they lose the
    // focus.
    const auto correction = [&]() -> QString (*)(const QString &) {
      if (edit == u.Interval.Edit4 || edit == u.Interval.Edit5 || edit == u.Interval.Edit6)
        return FixIntervalText;
      if (edit == u.Interval.Edit11)
        return FixMinimalChangesText;
      if (edit == u.OtherOptions.Edit16)
        return FixVersionCountText;
      return nullptr;
    }();
    const bool path = paths.contains(edit);
    connect(edit, &QLineEdit::editingFinished, this, [edit, correction, path] {
      QString text = edit->text();
      if (correction)
        text = correction(text);
      else if (path)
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

  const TWizardNavigation &n = u.Navigation;
  connect(n.Button1, &QAbstractButton::clicked, this, &TFormProfileSettings::Back);
  connect(n.Button2, &QAbstractButton::clicked, this, &TFormProfileSettings::Forward);
  connect(n.Button10, &QAbstractButton::clicked, this, &TFormProfileSettings::SaveClicked);
  connect(n.Button3, &QAbstractButton::clicked, this, &TFormProfileSettings::close);
  for (const TPathRow &row : PathRows()) {
    QAbstractButton *browse = row.Browse;
    connect(browse, &QAbstractButton::clicked, this, [this, browse] { BrowseClicked(browse); });
  }
  QAbstractButton *browseFileList = u.Mode.Button6;
  connect(browseFileList, &QAbstractButton::clicked, this,
          [this, browseFileList] { BrowseClicked(browseFileList); });
  connect(u.SelectData.Button8, &QAbstractButton::clicked, this,
          [this] { SelectFilesClicked(true); });
  connect(u.SelectData.Button9, &QAbstractButton::clicked, this,
          [this] { SelectFilesClicked(false); });
  connect(u.OtherOptions.Button7, &QAbstractButton::clicked, this, [this] { OpenAdvanced(false); });
  connect(u.Mode.Button12, &QAbstractButton::clicked, this,
          &TFormProfileSettings::OpenArchiveOptions);
  connect(FArchive, &TFormProfileSettingsArchiveOptions::SettingsChanged, this,
          &TFormProfileSettings::settingsChanged);
  connect(u.Mode.KvHTMLLabel4, &TKvHTMLLabel::Clicked, this, [this] {
    if (FUi.Mode.CheckBox22->isChecked())
      OpenAdvanced(true);
  });
  connect(u.Welcome.KvHTMLLabel3, &TKvHTMLLabel::Clicked, this,
          &TFormProfileSettings::DeleteCurrentPreset);
  for (const auto &[link, edit] : {std::pair{u.Source.KvLabel1, u.Source.Edit1},
                                   std::pair{u.Destination.KvLabel2, u.Destination.Edit3},
                                   std::pair{u.OtherOptions.KvLabel3, u.OtherOptions.Edit17}}) {
    link->installEventFilter(this);
    link->setProperty("TokenEdit", QVariant::fromValue<QObject *>(edit));
  }
  // A click on a setup type's description chooses that type.
  for (const auto &[label, radio] : {std::pair{u.Welcome.Label3, u.Welcome.RadioButton1},
                                     std::pair{u.Welcome.Label5, u.Welcome.RadioButton2}}) {
    label->setProperty("ClickChooses", QVariant::fromValue<QObject *>(radio));
    label->installEventFilter(this);
  }
  connect(u.Welcome.ComboBox5, &QComboBox::activated, this, &TFormProfileSettings::PresetChosen);
  connect(u.Completion.ComboBox3, &QComboBox::activated, this, &TFormProfileSettings::GroupChosen);
  connect(u.Completion.ComboBox3, &QComboBox::currentIndexChanged, this, changed);
  connect(FPageList, &QListWidget::currentRowChanged, this, [this](int Row) {
    if (Row >= 0 && Row != FPages->currentIndex() && bProfileLoaded) {
      ActivatePage(Row, false);
      iListBoxIndexOld = Row;
    }
  });
  connect(n.PopupMenu1, &QMenu::triggered, this, [](QAction *Item) {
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

void TFormProfileSettings::ChangedBy(QObject *Sender) {
  if (FLoading)
    return;
  const TProfileWizardControls &u = FUi;
  settingsChanged();
  // The source structure and the whole source folder exclude each other.
  if (Sender == u.Source.CheckBox19 || Sender == u.Source.CheckBox16) {
    QCheckBox *other = Sender == u.Source.CheckBox19 ? u.Source.CheckBox16 : u.Source.CheckBox19;
    const QSignalBlocker block(other);
    other->setChecked(false);
  }
  const std::array<TPathRow, 3> rows = PathRows();
  for (int which = 0; which < 3; ++which) {
    if (Sender == rows[which].Path)
      PathChanged(rows[which].Path);
    else if (Sender == rows[which].VolumeName)
      VolumeNameChanged(which);
    else if (Sender == rows[which].VolumeCheck)
      VolumeCheckToggled(which);
  }
  if (Sender == u.Mode.Edit13)
    PathChanged(u.Mode.Edit13);
  else if (Sender == u.Completion.Edit8)
    NameChanged();
  UpdateStates();
  // The tour follows what was done on its pages.
  if (Sender == u.Welcome.RadioButton1 && CheckedRadio(Sender))
    IntroTourStep(2);
  else if (Sender == u.Welcome.RadioButton2 && CheckedRadio(Sender) && bProfileLoaded) {
    if (IIntroTour *tour = IntroTour())
      tour->StopIntroAnimation(false);
  } else if (Sender == u.Interval.ComboBox1)
    IntroTourStep(8);
  else if (Sender == u.Mode.ComboBox2)
    IntroTourStep(10);
  else if (Sender == u.Completion.Edit8 && u.Navigation.Button10->isEnabled())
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
    if (auto *radio =
            qobject_cast<QRadioButton *>(Watched->property("ClickChooses").value<QObject *>())) {
      if (radio->isEnabled())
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
      // Up and Down go from page to allowed page; the list's other ways of
      // moving (Home, End, the page keys, typed letters) would pass the
      // rule by, so they do nothing. Tab, Enter and Escape pass on as from
      // any list: the focus moves on, Forward is pressed, the window closes.
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        ActivatePage(
            NextAllowedPageIndex(ActivePage(), key->key() == Qt::Key_Down, !FIsAdvancedSetup),
            false);
        return true;
      }
      return !PassesPageList(*key);
    }
    // Enter in an edit, a radio button or a list presses the default
    // button: Forward, on the last page Save.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      auto *combo = qobject_cast<QComboBox *>(Watched);
      if (!(combo && combo->view()->isVisible())) {
        QPushButton *target = EnterButton();
        if (target->isEnabled())
          target->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

// --------------------------------------------------------------- states

TWizardStateInputs TFormProfileSettings::StateInputs() const {
  const TProfileWizardControls &u = FUi;
  TWizardStateInputs in;
  in.Page = FPageList->currentRow() < 0 ? ActivePage() : FPageList->currentRow();
  in.ExpressChosen = u.Welcome.RadioButton1->isChecked();
  in.CustomChosen = u.Welcome.RadioButton2->isChecked();
  in.Preset = u.Welcome.RadioButton6->isChecked()   ? TPresetChoice::Save
              : u.Welcome.RadioButton7->isChecked() ? TPresetChoice::Load
              : u.Welcome.RadioButton5->isChecked() ? TPresetChoice::None
                                                    : TPresetChoice::Unticked;
  in.SourceSelectedOnly = u.SelectData.RadioButton4->isChecked();
  in.SourceListChosen =
      u.SelectData.RadioButton10->isChecked() || u.SelectData.RadioButton11->isChecked();
  in.DestinationSelectedOnly = u.SelectData.RadioButton9->isChecked();
  in.DestinationListChosen =
      u.SelectData.RadioButton12->isChecked() || u.SelectData.RadioButton13->isChecked();
  in.ComparisonMethod = u.Comparison.ComboBox4->currentIndex();
  in.Interval = u.Interval.ComboBox1->currentIndex();
  in.CopyMode = u.Mode.ComboBox2->currentIndex();
  in.NotBeforeChecked = u.Interval.CheckBox1->isChecked();
  in.EveryDaysAtTimeChecked = u.Interval.CheckBox23->isChecked();
  for (int i = 0; i < 7; ++i)
    if (u.Interval.Days[i]->isChecked())
      in.ExcludedDays |= static_cast<quint8>(1u << i);
  in.FileListOnly = u.Mode.CheckBox22->isChecked();
  in.VersionCount = u.OtherOptions.Edit16->text();
  const std::array<TPathRow, 3> rows = PathRows();
  for (int which = 0; which < 3; ++which)
    in.VolumeNameChecked[which] = rows[which].VolumeCheck->isChecked();
  in.TransferSourceStructure = u.Source.CheckBox19->isChecked();
  in.AppendSourcePath = u.Source.CheckBox16->isChecked();
  in.Source = SourceText();
  in.Destination = DestinationText();
  in.Name = u.Completion.Edit8->text();
  in.NameFixed = !u.Completion.Edit8->isEnabled();
  // Shadow copies: only where a snapshot can be made.
  in.SnapshotPossible = StartUpState().Elevated && TVolumeShadowCopyUtils::IsUsable();
  in.BalloonHints = FileProcessingOptions.FShowBalloonHints;
  in.ReadOnly = StartUpState().ReadOnlyMode;
  return in;
}

void TFormProfileSettings::UpdateStates() {
  const TProfileWizardControls &u = FUi;
  FIsAdvancedSetup = u.Welcome.RadioButton2->isChecked();
  const TWizardStates s = WizardStates(StateInputs());

  // Setup type and presets.
  for (QWidget *row : std::initializer_list<QWidget *>{
           u.Completion.Label30, u.Completion.Edit14, u.Source.Panel1, u.Destination.Panel2,
           u.Mode.Panel6, u.Completion.CheckBox21, u.Completion.CheckBox2, u.Completion.CheckBox24,
           u.Completion.Label52, u.Completion.ComboBox13, u.Source.KvLabel1, u.Destination.KvLabel2,
           u.OtherOptions.KvLabel3})
    row->setVisible(s.CustomRowsVisible);
  for (QWidget *choice : std::initializer_list<QWidget *>{
           u.SelectData.RadioButton3, u.SelectData.RadioButton4, u.SelectData.RadioButton8,
           u.SelectData.RadioButton9, u.OtherOptions.Button7, u.OtherOptions.Label26})
    choice->setEnabled(s.CustomChoicesEnabled);
  u.Welcome.Edit15->setEnabled(s.PresetNameEnabled);
  u.Welcome.ComboBox5->setEnabled(s.PresetListEnabled);
  u.SelectData.GroupBox13->setEnabled(s.SelectDataEnabled);
  u.SelectData.GroupBox14->setEnabled(s.SelectDataEnabled);
  u.SelectData.KvHTMLLabel5->setVisible(s.PresetNoteVisible);

  // Select data.
  u.SelectData.GroupBox13Kinds->setVisible(s.SourceKindsVisible);
  u.SelectData.GroupBox14Kinds->setVisible(s.DestinationKindsVisible);
  u.SelectData.Button8->setEnabled(s.SourceListButtonEnabled);
  u.SelectData.Button9->setEnabled(s.DestinationListButtonEnabled);

  // File comparison, with the chosen method's description.
  const auto tables = GeneralTables();
  const int method = u.Comparison.ComboBox4->currentIndex();
  if (IsEnumOrdinal<TFileComparisonTypes>(method))
    u.Comparison.Label45->setText(FormatText(
        EnumListEntry(tables->ComparisonMethodDescriptions, TFileComparisonTypes(method)),
        {EnumListEntry(tables->ComparisonMethodNames, TFileComparisonTypes(method))}));
  for (QWidget *option :
       std::initializer_list<QWidget *>{u.Comparison.CheckBox25, u.Comparison.CheckBox27,
                                        u.Comparison.CheckBox28, u.Comparison.StaticText5})
    option->setVisible(s.ComparisonOptionsVisible);
  u.Comparison.CheckBox5->setVisible(s.ArchiveBitVisible);
  for (QWidget *second : std::initializer_list<QWidget *>{
           u.Comparison.Label4, u.Comparison.ComboBox7, u.Comparison.ComboBox6})
    second->setEnabled(s.SecondComparisonEnabled);
  u.Comparison.KvHTMLLabel2->setVisible(s.NoComparisonNoteVisible);

  // Interval: the mode's page, and the time of day in the mode's row.
  const TWizardIntervalPage &interval = u.Interval;
  if (s.IntervalPage >= 0)
    interval.Notebook1->setCurrentIndex(s.IntervalPage);
  interval.Panel5->setVisible(s.NotBeforeVisible);
  interval.DateTimePicker1->setEnabled(s.NotBeforeTimeEnabled);
  QWidget *timeRow = s.TimeOfDayRow == TTimeOfDayRow::OnceADay    ? interval.Panel3
                     : s.TimeOfDayRow == TTimeOfDayRow::EveryDays ? interval.Panel4
                                                                  : nullptr;
  if (timeRow && interval.DateTimePicker6->parentWidget() != timeRow)
    qobject_cast<QHBoxLayout *>(timeRow->layout())->insertWidget(1, interval.DateTimePicker6);
  interval.DateTimePicker6->setEnabled(s.TimeOfDayEnabled);
  for (QCheckBox *day : interval.Days)
    day->setEnabled(s.DaysEnabled);
  interval.Label34->setVisible(s.AllDaysExcludedVisible);

  // Mode, with its description; the file list instead of a run.
  const int mode = u.Mode.ComboBox2->currentIndex();
  if (IsEnumOrdinal<TCopyModes>(mode))
    u.Mode.Label49->setText(
        FormatText(EnumListEntry(tables->CopyModeDescriptions, TCopyModes(mode)),
                   {CopyModeDisplayName(TCopyModes(mode))}));
  u.Mode.Panel7->setVisible(s.ArchivePanelVisible);
  u.OtherOptions.Panel8->setVisible(s.BackupFolderPanelVisible);
  for (QWidget *fileList :
       std::initializer_list<QWidget *>{u.Mode.Edit13, u.Mode.Button6, u.Mode.KvHTMLLabel4})
    fileList->setEnabled(s.FileListEnabled);
  FAdvanced->enableDisableSaveListOnlySettings(u.Mode.CheckBox22->isChecked());

  // Other options: the backup folder follows the count, with its sample.
  const TWizardOtherOptionsPage &other = u.OtherOptions;
  for (QWidget *folder : std::initializer_list<QWidget *>{
           other.Edit7, other.Label32, other.Edit17, other.KvLabel3, other.Label33, other.Label39,
           other.CheckBox18, other.Panel9})
    folder->setEnabled(s.BackupFolderEnabled);
  other.Label27->setEnabled(s.BackupFolderBrowseEnabled);
  other.Button13->setEnabled(s.BackupFolderBrowseEnabled);
  TTokenContext tokens;
  tokens.ProfileName = u.Completion.Edit8->text().trimmed();
  tokens.CopyModeName = CopyModeDisplayName(static_cast<TCopyModes>(mode));
  tokens.SourceDirectory = SourceText().trimmed();
  tokens.DestinationDirectory = DestinationText().trimmed();
  other.Label39->setText(
      BackupFolderSample(other.Edit7->text().trimmed(), other.Edit17->text().trimmed(), tokens));

  // Volume names, the source structure, snapshots, tray messages.
  const std::pair<QWidget *, QWidget *> volumes[] = {{u.Source.Edit9, u.Source.Image1},
                                                     {u.Destination.Edit10, u.Destination.Image2},
                                                     {other.Edit12, other.Image3}};
  for (int which = 0; which < 3; ++which) {
    volumes[which].first->setEnabled(s.VolumeNameEnabled[which]);
    volumes[which].second->setEnabled(s.VolumeNameEnabled[which]);
  }
  u.Source.CheckBox16->setEnabled(s.AppendSourcePathEnabled);
  u.Source.CheckBox19->setEnabled(s.TransferSourceStructureEnabled);
  u.ShadowCopies.CheckBox26->setEnabled(s.SnapshotEnabled);
  u.Completion.CheckBox24->setEnabled(s.TrayMessagesEnabled);

  // Paths: the identical-path marking and the notes under the edits.
  QLineEdit *source = u.Source.Edit1;
  QLineEdit *destination = u.Destination.Edit3;
  SetBoldRed(source, s.PathsLookIdentical);
  SetBoldRed(destination, s.PathsLookIdentical);
  u.Destination.Edit2->setText(source->text().trimmed());
  for (const auto &[note, issue, shown] :
       {std::tuple{u.Source.SourceNote, s.Issues.Source, s.SourceNoteVisible},
        std::tuple{u.Destination.DestinationNote, s.Issues.Destination,
                   s.DestinationNoteVisible}}) {
    note->setText(shown ? PathIssueText(issue) : QString());
    note->setVisible(shown);
  }
  ApplyPageList(s);
  ApplyNavigation(s);
}

void TFormProfileSettings::RefreshPageList() {
  ApplyPageList(WizardStates(StateInputs()));
}

void TFormProfileSettings::ApplyPageList(const TWizardStates &States) {
  for (int i = 0; i < FPageList->count(); ++i) {
    QListWidgetItem *item = FPageList->item(i);
    const bool enabled = States.PagesEnabled[i];
    item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    item->setIcon(WizardPageIcon(QLatin1String(WizardPages()[i].Hint), !enabled));
    item->setData(Qt::UserRole, States.PagesFaulty[i]);
  }
  FitWidthToItems(FPageList, true);
  FPageList->viewport()->update();
}

void TFormProfileSettings::UpdateNavigationButtons() {
  ApplyNavigation(WizardStates(StateInputs()));
}

QPushButton *TFormProfileSettings::EnterButton() const {
  return ActivePage() == PageCount - 1 ? FUi.Navigation.Button10 : FUi.Navigation.Button2;
}

void TFormProfileSettings::ApplyNavigation(const TWizardStates &States) {
  const TWizardNavigation &n = FUi.Navigation;
  n.Button1->setEnabled(States.Navigation.Back);
  n.Button2->setEnabled(States.Navigation.Forward);
  n.Button10->setEnabled(States.Navigation.Save);
  // Enter goes Forward, and saves on the last page, where there is no
  // further page; the default button shows which.
  QPushButton *enter = EnterButton();
  for (QPushButton *button : {n.Button2, n.Button10})
    button->setDefault(button == enter);
  // Why Save waits, on the button itself.
  QString why;
  if (States.Issues.Source != piNone)
    why = PathIssueText(States.Issues.Source);
  else if (States.Issues.Destination != piNone)
    why = PathIssueText(States.Issues.Destination);
  n.Button10->setToolTip(States.Navigation.Save ? QString() : why);
}

// --------------------------------------------------------------- navigation

void TFormProfileSettings::ActivatePage(int Page, bool FromButton) {
  if (!PageEnabled(Page, !FIsAdvancedSetup)) {
    const QSignalBlocker block(FPageList);
    FPageList->setCurrentRow(iListBoxIndexOld);
    return;
  }
  if (!FromButton) {
    NormalisePathEdit(FUi.Source.Edit1);
    NormalisePathEdit(FUi.Destination.Edit3);
  }
  // A field of the page going away lets go of the focus first: hidden with
  // its page, it would hand the focus to the next control in line (Help),
  // and the new page to its own first field, before the field this page
  // change focuses; a screen reader would read out each of them.
  QWidget *focus = focusWidget();
  QWidget *page = FPages->currentWidget();
  const bool focusOnPage = FromButton && focus && page && page->isAncestorOf(focus);
  if (focusOnPage)
    focus->clearFocus();
  FPages->setCurrentIndex(Page);
  {
    const QSignalBlocker block(FPageList);
    FPageList->setCurrentRow(Page);
  }
  iListBoxIndexOld = Page;
  FocusPageComponents(FromButton);
  // A page whose field cannot take the focus leaves it to the button Enter
  // presses, never to nothing.
  if (focusOnPage && !focusWidget())
    EnterButton()->setFocus(Qt::OtherFocusReason);
  RefreshPageList();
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
  // Visible to the window: the window itself may not be shown yet.
  const auto focus = [this, FromButton](QWidget *Widget) {
    if (FromButton && Widget && Widget->isVisibleTo(this) && Widget->isEnabled())
      Widget->setFocus();
  };
  const TProfileWizardControls &u = FUi;
  switch (ActivePage()) {
  case pgWelcome:
    focus(FIsAdvancedSetup ? u.Welcome.RadioButton2 : u.Welcome.RadioButton1);
    break;
  case pgSource:
    focus(u.Source.Edit1);
    break;
  case pgDestination:
    focus(u.Destination.Edit3);
    break;
  case pgSelectData:
    focus(u.SelectData.RadioButton3);
    break;
  case pgComparison:
    focus(u.Comparison.ComboBox4);
    break;
  case pgInterval:
    focus(u.Interval.ComboBox1);
    break;
  case pgMode:
    focus(u.Mode.ComboBox2);
    break;
  case pgOtherOptions:
    // The page's first control, as on every page: on the advanced settings'
    // button Enter would open that window instead of going Forward.
    focus(u.OtherOptions.Edit16);
    break;
  case pgCompletion: {
    QLineEdit *name = u.Completion.Edit8;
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
  if (EditorMode >= pemEdit && EditorMode <= pemRename) {
    if (Edit == FUi.Source.Edit1)
      SourceDirectoryChanged = true;
    else if (Edit == FUi.Destination.Edit3)
      DestinationDirectoryChanged = true;
  }
  // A volume-label path typed with its check ticked names the volume.
  for (const TPathRow &row : PathRows()) {
    if (Edit != row.Path)
      continue;
    const QString path = Edit->text().trimmed();
    if (row.VolumeCheck->isChecked() && IsVolumeLabelPath(path)) {
      const QString label = ExtractVolumeLabel(path);
      if (row.VolumeName->text() != label) {
        const QSignalBlocker block(row.VolumeName);
        row.VolumeName->setText(label);
      }
    }
  }
}

void TFormProfileSettings::VolumeNameChanged(int Which) {
  if (!bProfileLoaded)
    return;
  const TPathRow row = PathRows()[Which];
  QLineEdit *path = row.Path;
  const QString rewritten = RewriteVolumeNamePath(path->text(), row.VolumeName->text(),
                                                  FMountRoots[Which], SystemVolumeRewriteSources());
  if (!rewritten.isEmpty() && rewritten != path->text()) {
    const QSignalBlocker block(path);
    path->setText(rewritten);
  }
}

void TFormProfileSettings::VolumeCheckToggled(int Which) {
  const TPathRow row = PathRows()[Which];
  if (!row.VolumeCheck->isChecked())
    return;
  if (IsVolumeLabelPath(row.Path->text().trimmed()))
    PathChanged(row.Path);
  else
    VolumeNameChanged(Which);
}

void TFormProfileSettings::NameChanged() {
  QLineEdit *edit = FUi.Completion.Edit8;
  QLabel *note = FUi.Completion.Label35;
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

void TFormProfileSettings::BrowseClicked(QAbstractButton *Button) {
  // The path rows' buttons, then the file list's (its edit holds a file).
  const std::array<TPathRow, 3> rows = PathRows();
  int which = 0;
  while (which < 3 && rows[which].Browse != Button)
    ++which;
  const bool fileList = Button == FUi.Mode.Button6;
  if (which == 3 && !fileList)
    return;
  QLineEdit *edit = fileList ? FUi.Mode.Edit13 : rows[which].Path;
  // The button is disabled while the browser is open, which hands its focus
  // to the next control; a keyboard user who opened the browser with Space
  // gets the focus back on the button afterwards.
  const bool hadFocus = focusWidget() == Button;
  Button->setEnabled(false);
  QString start = edit->text().trimmed();
  if (!start.isEmpty())
    start = TCleanupPathFunctions::CleanupPath(start, PathKindFolder);
  if (fileList && !start.isEmpty())
    start = QFileInfo(TCleanupPathFunctions::CleanupPath(edit->text(), PathKindFile)).path();
  const QString chosen =
      BrowseForFolder(MessageDialogs()->PleaseSelectDirectory, start, this, true).trimmed();
  if (!chosen.isEmpty()) {
    if (fileList)
      edit->setText(WithTrailingSlash(chosen) + kFileListName);
    else
      edit->setText(chosen);
    if (!fileList && !rows[which].VolumeName->text().trimmed().isEmpty())
      VolumeNameChanged(which);
  }
  Button->setEnabled(true);
  UpdateStates();
  if (hadFocus && Button->isEnabled())
    Button->setFocus(Qt::OtherFocusReason);
  // The tour goes on only once a folder was chosen; a cancelled browser
  // leaves its step.
  if (chosen.isEmpty())
    return;
  if (Button == FUi.Source.Button4)
    IntroTourStep(4);
  else if (Button == FUi.Destination.Button5)
    IntroTourStep(6);
}

void TFormProfileSettings::ShowTokenPopup(QWidget *Link, QLineEdit *Edit) {
  ShowEditorTokenPopup(Link, Edit);
}

// --------------------------------------------------------------- presets and groups

void TFormProfileSettings::PresetChosen(int Index) {
  QComboBox *list = FUi.Welcome.ComboBox5;
  if (Index < 0 || Index >= list->count())
    return;
  const QString preset = list->itemText(Index);
  EditorMode = pemFromPreset;
  EditorProfileName = preset;
  const bool loaded = formShowCode();
  // The preset stays chosen in its list.
  FUi.Welcome.RadioButton7->setChecked(true);
  list->setCurrentIndex(list->findText(preset));
  const auto g = GeneralStrings();
  TTextFaderUtils::SetFaderText(FUi.Welcome.TextFader1,
                                loaded ? g->PresetLoadedSuccessfully : g->PresetNotLoaded, true);
  FUi.Welcome.KvHTMLLabel3->setVisible(loaded && EditorProfileData &&
                                       EditorProfileData->IsPresetData);
  FPresetLoaded = loaded;
  UpdateStates();
}

void TFormProfileSettings::DeleteCurrentPreset() {
  if (!EditorProfileData || !EditorProfileData->IsPresetData)
    return;
  FUi.Welcome.KvHTMLLabel3->hide();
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
  if (Index != FUi.Completion.ComboBox3->count() - 1)
    return;
  const QString group = ProfileEditorHost().AddProfileGroup(this);
  GroupsLoad(group);
  settingsChanged();
}

// --------------------------------------------------------------- sub-dialogues

TCopyModes TFormProfileSettings::CopyModeSelected() const {
  return OrdinalToEnum<TCopyModes>(FUi.Mode.ComboBox2->currentIndex(), TCopyModes::_SimpleCopy);
}

void TFormProfileSettings::SelectFilesClicked(bool Source) {
  const bool include =
      (Source ? FUi.SelectData.RadioButton10 : FUi.SelectData.RadioButton12)->isChecked();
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
