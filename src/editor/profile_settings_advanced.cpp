// The advanced profile settings (see the header).
#include "editor/profile_settings_advanced.h"

#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_settings_wizard.h"
#include "editor/profile_wizard_rules.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/icon_pack_strings.h"
#include "language/profile_settings_strings.h"
#include "language/text_format.h"
#include "shared/volume_utils.h"
#include "store/gui/token_popup.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The in-place editors of a program list and the drawing of its settings:
// the option's title in blue, one point smaller, then its value.
class TRunListDelegate : public QStyledItemDelegate {
public:
  TRunListDelegate(TRunListTree *Tree, TFormProfileSettingsAdvanced *Form)
      : QStyledItemDelegate(Tree), FTree(Tree), FForm(Form) {}

  QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &,
                        const QModelIndex &Index) const override {
    QTreeWidgetItem *item = FTree->ItemOf(Index);
    if (!item)
      return nullptr;
    const int option = FTree->OptionOf(item);
    const QString value = TRunListTree::NodeValue(item);
    QString hint = option >= 0 ? RunBeforeAfterOptionHint(option) : QString();
    if (option == 2 || option == 3 || option == 5 || option == 4) {
      auto *combo = new QComboBox(Parent);
      if (option == 4) {
        const QStringList words = DefaultShowCommandNames();
        for (int i = 0; i < words.size(); ++i)
          combo->addItem(RunBeforeAfterStrings()->ShowCommandArray[i], words[i]);
      } else {
        combo->addItem(kTrue, kTrue);
        combo->addItem(kFalse, kFalse);
      }
      combo->setCurrentIndex(combo->findData(value));
      combo->setToolTip(hint.trimmed());
      // Choosing an item commits it at once.
      auto *self = const_cast<TRunListDelegate *>(this);
      QObject::connect(combo, &QComboBox::activated, combo, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo);
      });
      return combo;
    }
    auto *edit = new QLineEdit(Parent);
    if (option == 1)
      edit->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));
    edit->setText(value);
    edit->setToolTip(hint.trimmed());
    return edit;
  }

  void setEditorData(QWidget *, const QModelIndex &) const override {}

  void setModelData(QWidget *Editor, QAbstractItemModel *,
                    const QModelIndex &Index) const override {
    QTreeWidgetItem *item = FTree->ItemOf(Index);
    if (!item)
      return;
    QString value;
    if (auto *combo = qobject_cast<QComboBox *>(Editor))
      value = combo->currentData().toString();
    else if (auto *edit = qobject_cast<QLineEdit *>(Editor))
      value = edit->text().trimmed();
    FForm->CommitNodeValue(item, value, false);
  }

  void updateEditorGeometry(QWidget *Editor, const QStyleOptionViewItem &Option,
                            const QModelIndex &Index) const override {
    QRect rect = Option.rect;
    // A setting's editor leaves its title in sight.
    if (Index.parent().isValid())
      rect.setLeft(rect.left() + FTree->viewport()->width() / 2);
    Editor->setGeometry(rect);
  }

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
             const QModelIndex &Index) const override {
    const QString title = Index.data(Qt::UserRole).toString();
    if (!Index.parent().isValid() || title.isEmpty()) {
      QStyledItemDelegate::paint(Painter, Option, Index);
      return;
    }
    QStyleOptionViewItem option = Option;
    initStyleOption(&option, Index);
    const QString value = option.text;
    option.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &option, Painter, option.widget);
    Painter->save();
    QFont small = option.font;
    small.setPointSizeF(qMax(1.0, small.pointSizeF() - 1));
    Painter->setFont(small);
    Painter->setPen(QColor(Qt::blue));
    const QRect text = option.rect.adjusted(4, 0, 0, 0);
    Painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
    const int at = QFontMetrics(small).horizontalAdvance(title) + 5;
    Painter->setFont(option.font);
    Painter->setPen(option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(text.adjusted(at, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, value);
    Painter->restore();
  }

private:
  TRunListTree *FTree;
  TFormProfileSettingsAdvanced *FForm;
};

} // namespace

TFormProfileSettingsAdvanced::TFormProfileSettingsAdvanced(TFormProfileSettings *Wizard)
    : QDialog(nullptr), FWizard(Wizard) {
  // A window of its own (the wizard owns and frees it): as the wizard's
  // child its controls would mix with the wizard's same-named ones.
  setObjectName(QStringLiteral("FormProfileSettingsAdvanced"));
  setWindowModality(Qt::ApplicationModal);
  static const bool registered = RegisterCaptionProcedure(
      QStringLiteral("TFormProfileSettingsAdvanced"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormProfileSettingsAdvanced *>(Window))
          form->ApplyCaptions();
      });
  Q_UNUSED(registered);
  Build();
  ApplyCaptions();
  resize(760, 560);
}

TFormProfileSettingsAdvanced::~TFormProfileSettingsAdvanced() = default;

// --------------------------------------------------------------- building

void TFormProfileSettingsAdvanced::Build() {
  auto *outer = new QVBoxLayout(this);
  FPages = Named<QTabWidget>(this, "PageControl1");
  outer->addWidget(FPages, 1);
  const std::pair<QWidget *, const char *> pages[] = {{BuildFileProcessingPage(), "TabSheet1"},
                                                      {BuildProgramsPage(), "TabSheet3"},
                                                      {BuildFileListPage(), "TabSheet2"},
                                                      {BuildRemovableMediaPage(), "TabSheet4"},
                                                      {BuildLogPage(), "TabSheet5"}};
  for (const auto &[page, name] : pages) {
    page->setObjectName(QLatin1String(name));
    FPages->addTab(page, QString());
  }
  connect(FPages, &QTabWidget::currentChanged, this, &TFormProfileSettingsAdvanced::PageChanged);

  auto *bottom = new QHBoxLayout;
  FResetPage = Named<TKvLabel>(this, "KvLabel1");
  auto *resetAll = Named<TKvLabel>(this, "KvLabel2");
  for (TKvLabel *link : {FResetPage, resetAll}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    bottom->addWidget(link);
  }
  bottom->addStretch(1);
  auto *ok = Named<QPushButton>(this, "Button2");
  ok->setProperty("Tag", 0);
  auto *cancel = Named<QPushButton>(this, "Button3");
  cancel->setProperty("Tag", 1);
  for (QPushButton *button : {ok, cancel}) {
    button->setAutoDefault(false);
    bottom->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button] {
      FResetSettingsOnClose = button->property("Tag").toInt() == 1;
      close();
    });
  }
  outer->addLayout(bottom);

  // Every control marks the wizard changed. Unticking write-protected
  // files unticks the try to overwrite them (a stored pair is shown as
  // stored).
  for (QCheckBox *check : findChildren<QCheckBox *>())
    connect(check, &QCheckBox::toggled, this, [this, check](bool On) {
      if (!FLoading && !On && check->objectName() == QLatin1String("CheckBox2")) {
        auto *overwrite = findChild<QCheckBox *>(QStringLiteral("CheckBox8"));
        const QSignalBlocker block(overwrite);
        overwrite->setChecked(false);
      }
      Changed();
    });
  for (QRadioButton *radio : findChildren<QRadioButton *>())
    connect(radio, &QRadioButton::toggled, this, [this, radio](bool On) {
      if (!On)
        return;
      const QString name = radio->objectName();
      if (name == QLatin1String("RadioButton4"))
        SetFileListType(ltfDefault);
      else if (name == QLatin1String("RadioButton5"))
        SetFileListType(ltfExtended);
      else if (name == QLatin1String("RadioButton6"))
        SetFileListType(ltfCustom);
      Changed();
    });
  for (QLineEdit *edit : findChildren<QLineEdit *>())
    if (edit->objectName().startsWith(QLatin1String("Edit")))
      connect(edit, &QLineEdit::textChanged, this, [this] { Changed(); });
  for (QDateEdit *picker : findChildren<QDateEdit *>())
    connect(picker, &QDateEdit::dateChanged, this, [this] { Changed(); });
}

QWidget *TFormProfileSettingsAdvanced::BuildFileProcessingPage() {
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto *page = Named<QWidget>(scroll, "ScrollBox1Content");
  auto *l = new QVBoxLayout(page);
  for (const char *name : {"CheckBox9", "CheckBox11", "CheckBox7", "CheckBox1", "CheckBox2",
                           "CheckBox8", "CheckBox3", "CheckBox4", "CheckBox14"})
    l->addWidget(Named<QCheckBox>(page, name));
  for (const auto &[check, picker] :
       {std::pair{"CheckBox5", "DateTimePicker1"}, std::pair{"CheckBox6", "DateTimePicker2"}}) {
    auto *row = new QHBoxLayout;
    row->addWidget(Named<QCheckBox>(page, check));
    auto *date = Named<QDateEdit>(page, picker);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
    row->addWidget(date);
    row->addStretch(1);
    l->addLayout(row);
  }
  l->addStretch(1);
  scroll->setWidget(page);
  auto *holder = new QWidget;
  auto *hl = new QVBoxLayout(holder);
  hl->addWidget(scroll);
  return holder;
}

QWidget *TFormProfileSettingsAdvanced::BuildProgramsPage() {
  auto *page = new QWidget;
  auto *l = new QVBoxLayout(page);
  FMenu = Named<QMenu>(this, "PopupMenu1");
  FCopy = FMenu->addAction(QString());
  FCopy->setObjectName(QStringLiteral("Kopieren1"));
  FPaste = FMenu->addAction(QString());
  FPaste->setObjectName(QStringLiteral("Einfgen1"));
  connect(FCopy, &QAction::triggered, this, &TFormProfileSettingsAdvanced::CopyProgram);
  connect(FPaste, &QAction::triggered, this, &TFormProfileSettingsAdvanced::PasteProgram);
  const QStyle::StandardPixmap glyphs[] = {QStyle::SP_FileDialogNewFolder,
                                           QStyle::SP_DialogOpenButton, QStyle::SP_TrashIcon,
                                           QStyle::SP_ArrowDown, QStyle::SP_ArrowUp};
  const auto list = [&](bool After, const char *Caption, const char *Tree, int FirstButton,
                        const char *Link) {
    auto *head = new QHBoxLayout;
    head->addWidget(NamedLabel(page, Caption), 1);
    auto *link = Named<TKvLabel>(page, Link);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    head->addWidget(link);
    l->addLayout(head);
    auto *row = new QHBoxLayout;
    auto *tree = new TRunListTree(After, page);
    tree->setObjectName(QLatin1String(Tree));
    tree->setItemDelegate(new TRunListDelegate(tree, this));
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    row->addWidget(tree, 1);
    auto *buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
      auto *button = Named<QToolButton>(
          page, qPrintable(QStringLiteral("SpeedButton%1").arg(FirstButton + i)));
      button->setIcon(style()->standardIcon(glyphs[i]));
      button->setProperty("Action", i);
      buttons->addWidget(button);
      connect(button, &QToolButton::clicked, this, [this, button, tree] {
        switch (button->property("Action").toInt()) {
        case 0: {
          const QString path = ChooseProgram();
          if (!path.isEmpty())
            AddProgram(tree, path);
          break;
        }
        case 1: {
          const QString path = ChooseProgram();
          if (!path.isEmpty())
            ChangeProgram(tree, path);
          break;
        }
        case 2:
          DeleteProgram(tree);
          break;
        case 3:
          MoveProgram(tree, true);
          break;
        default:
          MoveProgram(tree, false);
          break;
        }
      });
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    l->addLayout(row, 1);
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, tree] { UpdateListButtons(tree); });
    connect(tree, &TRunListTree::DropMove, this,
            [this, tree](bool Down) { MoveProgram(tree, Down); });
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint &Pos) {
      QTreeWidgetItem *node = tree->itemAt(Pos);
      if (node)
        tree->setCurrentItem(node);
      PrepareMenu(tree, node);
      FMenu->popup(tree->viewport()->mapToGlobal(Pos));
    });
    return tree;
  };
  FBefore = list(false, "Label3", "TreeView1", 1, "KvLabel4");
  FAfter = list(true, "Label4", "TreeView2", 6, "KvLabel5");
  return page;
}

QWidget *TFormProfileSettingsAdvanced::BuildFileListPage() {
  auto *page = new QWidget;
  auto *l = new QVBoxLayout(page);
  l->addWidget(NamedLabel(page, "Label1"));
  for (const char *name : {"RadioButton4", "RadioButton5", "RadioButton6"})
    l->addWidget(Named<QRadioButton>(page, name));
  auto *row = new QHBoxLayout;
  row->addWidget(Named<QLineEdit>(page, "Edit2"), 1);
  auto *link = Named<TKvLabel>(page, "KvLabel3");
  link->setCursor(Qt::PointingHandCursor);
  link->installEventFilter(this);
  row->addWidget(link);
  l->addLayout(row);
  l->addWidget(Named<TKvHTMLLabel>(page, "KvHTMLLabel1"));
  l->addStretch(1);
  return page;
}

QWidget *TFormProfileSettingsAdvanced::BuildRemovableMediaPage() {
  auto *page = new QWidget;
  auto *pl = new QVBoxLayout(page);
  FRemovableStack = new QStackedWidget(page);
  pl->addWidget(FRemovableStack);
  auto *content = new QWidget(FRemovableStack);
  auto *l = new QVBoxLayout(content);
  l->addWidget(NamedLabel(content, "Label8"));
  l->addWidget(Named<QRadioButton>(content, "RadioButton3"));
  l->addWidget(Named<QRadioButton>(content, "RadioButton1"));
  l->addWidget(Named<TKvHTMLLabel>(content, "KvHTMLLabel2"));
  l->addWidget(Named<QRadioButton>(content, "RadioButton2"));
  l->addWidget(Named<TKvHTMLLabel>(content, "KvHTMLLabel3"));
  l->addWidget(Named<TKvHTMLLabel>(content, "KvHTMLLabel4"));
  l->addStretch(1);
  FRemovableStack->addWidget(content);
  auto *cover = NamedLabel(FRemovableStack, "Panel1");
  cover->setAlignment(Qt::AlignCenter);
  cover->setAutoFillBackground(true);
  FRemovableStack->addWidget(cover);
  return page;
}

QWidget *TFormProfileSettingsAdvanced::BuildLogPage() {
  auto *page = new QWidget;
  auto *l = new QVBoxLayout(page);
  l->addWidget(NamedLabel(page, "Label2"));
  l->addWidget(Named<QRadioButton>(page, "RadioButton7"));
  l->addWidget(Named<QRadioButton>(page, "RadioButton8"));
  auto *row = new QHBoxLayout;
  row->addWidget(Named<QLineEdit>(page, "Edit3"), 1);
  auto *link = Named<TKvLabel>(page, "KvLabel6");
  link->setCursor(Qt::PointingHandCursor);
  link->installEventFilter(this);
  row->addWidget(link);
  l->addLayout(row);
  l->addStretch(1);
  return page;
}

// --------------------------------------------------------------- captions

void TFormProfileSettingsAdvanced::ApplyCaptions() {
  const auto t = ProfileSettingsAdvancedStrings();
  const auto g = GeneralStrings();
  const auto set = [this](const char *Name, const QString &Text) {
    SetControlCaption(findChild<QObject *>(QLatin1String(Name)), Text);
  };
  // The title is the caption of the wizard's button that opens the window.
  if (auto *button = FWizard->findChild<QPushButton *>(QStringLiteral("Button7")))
    setWindowTitle(button->text());
#define KV_SET(Name) set(#Name, t->Name);
  KV_SET(TabSheet1)
  KV_SET(CheckBox9)
  KV_SET(CheckBox11)
  KV_SET(CheckBox7)
  KV_SET(CheckBox1)
  KV_SET(CheckBox2)
  KV_SET(CheckBox8)
  KV_SET(CheckBox3)
  KV_SET(CheckBox4)
  KV_SET(CheckBox14)
  KV_SET(CheckBox5)
  KV_SET(CheckBox6)
  KV_SET(TabSheet3)
  KV_SET(Kopieren1)
  KV_SET(Einfgen1)
  set("KvLabel4", g->TokenShowList);
  KV_SET(Label3)
  set("KvLabel5", g->TokenShowList);
  KV_SET(Label4)
  KV_SET(TabSheet2)
  KV_SET(Label1)
  KV_SET(RadioButton4)
  KV_SET(RadioButton5)
  KV_SET(RadioButton6)
  set("KvLabel3", g->TokenShowList);
  if (auto *hint = findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel1")))
    hint->SetCaption(
        FormatText(t->KvHTMLLabel1Pattern,
                   {TokenText(TTokens_ExtendedPaths::_filelist),
                    TokenText(TTokens_ExtendedPaths::_filelistdirectory),
                    TokenText(TTokens_ExtendedPaths::_filelistfilename),
                    ControlCaption(findChild<QWidget *>(QStringLiteral("TabSheet3")))}));
  KV_SET(TabSheet4)
  KV_SET(Panel1)
  KV_SET(Label8)
  KV_SET(RadioButton3)
  if (auto *hint = findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel4")))
    hint->SetCaption(t->KvHTMLLabel4);
  KV_SET(TabSheet5)
  KV_SET(Label2)
  KV_SET(RadioButton7)
  KV_SET(RadioButton8)
  set("KvLabel6", g->TokenShowList);
  KV_SET(KvLabel2)
  KV_SET(Button2)
  KV_SET(Button3)
#undef KV_SET
  FBefore->ApplyTexts();
  FAfter->ApplyTexts();
  PageChanged();
  RefreshRemovableMedia();
}

// --------------------------------------------------------------- values

TEditorControlValues TFormProfileSettingsAdvanced::ReadControls() const {
  TEditorControlValues none;
  return ReadControlValues(this, EditorControls(TProfileKeyWindow::Advanced), none);
}

const TEditorBaseline *TFormProfileSettingsAdvanced::Baseline() const {
  return FBaseline.get();
}

void TFormProfileSettingsAdvanced::WriteControls(const TEditorControlValues &Values) {
  const bool loading = FLoading;
  FLoading = true;
  TEditorControlValues fields;
  WriteControlValues(this, EditorControls(TProfileKeyWindow::Advanced), Values, fields);
  FLoading = loading;
  UpdateStates();
}

void TFormProfileSettingsAdvanced::SetFileListType(TSaveFileListToFileType Type) {
  FWizard->Fields()[QStringLiteral("aSaveFileListToFileType")] = static_cast<int>(Type);
  const char *radios[] = {"RadioButton4", "RadioButton5", "RadioButton6"};
  auto *radio = findChild<QRadioButton *>(QLatin1String(radios[qBound(0, int(Type), 2)]));
  if (!radio->isChecked()) {
    const bool loading = FLoading;
    FLoading = true;
    radio->setChecked(true);
    FLoading = loading;
  }
  UpdateStates();
}

void TFormProfileSettingsAdvanced::LoadAdvancedOptionsIntoForm() {
  FLoading = true;
  FPages->setCurrentIndex(0);
  const TEditorLoadContext context = FWizard->LoadContext();
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Advanced, values, context);
  if (const TProfileData *profile = FWizard->EditorProfileData) {
    const TProfileSettingsStaging staged = StageOpenedProfile(*profile);
    LoadEditorControls(TProfileKeyWindow::Advanced, values, staged, context);
    WriteControls(values);
    SetFileListType(staged.SaveFileToFileListType);
    FBaseline = std::make_unique<TEditorBaseline>();
    FBaseline->Staged = staged;
    FBaseline->Values = ReadControls();
  } else {
    WriteControls(values);
    SetFileListType(ltfDefault);
    FBaseline.reset();
  }
  FLoading = false;
  UpdateStates();
}

void TFormProfileSettingsAdvanced::ResetAdvancedOptionsForm() {
  if (!bAdvancedDlgOpened)
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  for (int page = 0; page < FPages->count(); ++page)
    ResetPage(page);
  FBaseline.reset();
  FPages->setCurrentIndex(0);
}

void TFormProfileSettingsAdvanced::ResetPage(int Page) {
  QWidget *page = FPages->widget(Page);
  if (!page)
    return;
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Advanced, values, FWizard->LoadContext());
  // Only the controls of that page.
  for (auto it = values.begin(); it != values.end();) {
    QWidget *control = findChild<QWidget *>(it.key());
    if (control && page->isAncestorOf(control))
      ++it;
    else
      it = values.erase(it);
  }
  const bool loading = FLoading;
  FLoading = true;
  WriteControls(values);
  if (page->objectName() == QLatin1String("TabSheet2"))
    SetFileListType(ltfDefault);
  if (page->objectName() == QLatin1String("TabSheet1")) {
    if (auto *scroll = page->findChild<QScrollArea *>())
      scroll->ensureVisible(0, 0);
  }
  FLoading = loading;
  if (!FLoading)
    Changed();
  UpdateStates();
}

void TFormProfileSettingsAdvanced::Changed() {
  if (FLoading)
    return;
  FWizard->settingsChanged();
  UpdateStates();
}

void TFormProfileSettingsAdvanced::UpdateStates() {
  const auto w = [this](const char *Name) { return findChild<QWidget *>(QLatin1String(Name)); };
  const auto checked = [this](const char *Name) {
    auto *b = findChild<QAbstractButton *>(QLatin1String(Name));
    return b && b->isChecked();
  };
  // "Try to overwrite" only while write-protected files are processed.
  w("CheckBox8")->setEnabled(checked("CheckBox2"));
  w("DateTimePicker1")->setEnabled(checked("CheckBox5"));
  w("DateTimePicker2")->setEnabled(checked("CheckBox6"));
  const bool custom = checked("RadioButton6");
  w("KvLabel3")->setEnabled(custom && w("RadioButton6")->isEnabled());
  if (w("RadioButton6")->isEnabled())
    w("Edit2")->setEnabled(custom);
  w("Edit3")->setEnabled(checked("RadioButton8"));
  w("KvLabel6")->setEnabled(checked("RadioButton8"));
  UpdateListButtons(FBefore);
  UpdateListButtons(FAfter);
}

void TFormProfileSettingsAdvanced::enableDisableSaveListOnlySettings(bool bEnable) {
  for (const char *name : {"RadioButton4", "RadioButton5", "RadioButton6"})
    findChild<QWidget *>(QLatin1String(name))->setEnabled(bEnable);
  if (findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->isChecked())
    findChild<QWidget *>(QStringLiteral("Edit2"))->setEnabled(bEnable);
}

void TFormProfileSettingsAdvanced::RefreshRemovableMedia() {
  if (!FWizard)
    return;
  const ProfileWizard::TRemovableMediaTexts texts = ProfileWizard::RemovableMediaTexts(
      FWizard->SourceText(), FWizard->DestinationText(),
      [](const QString &Path) { return TVolumeUtils::GetDriveRoot(Path); });
  findChild<QRadioButton *>(QStringLiteral("RadioButton1"))->setText(texts.SourceCaption);
  findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->setText(texts.DestinationCaption);
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel2"))->SetCaption(texts.SourceExample);
  findChild<TKvHTMLLabel *>(QStringLiteral("KvHTMLLabel3"))->SetCaption(texts.DestinationExample);
  FRemovableStack->setCurrentIndex(texts.Covered ? 1 : 0);
}

// --------------------------------------------------------------- programs

QString TFormProfileSettingsAdvanced::ChooseProgram() {
  QFileDialog dialogue(this, QString(), QString(),
                       FileDialogFilterToQt(ProfileSettingsAdvancedStrings()->OpenDialog1));
  dialogue.setObjectName(QStringLiteral("OpenDialog1"));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
    return QString();
  return dialogue.selectedFiles().first();
}

bool TFormProfileSettingsAdvanced::CommitNodeValue(QTreeWidgetItem *Node, const QString &Value,
                                                   bool ByClick) {
  Q_UNUSED(ByClick);
  auto *tree = qobject_cast<TRunListTree *>(Node->treeWidget());
  if (!tree)
    return false;
  const int option = tree->OptionOf(Node);
  // The stored list separates its fields by commas.
  if ((option <= 0) && Value.contains(QLatin1Char(','))) {
    ShowMessageDialogueOfType(ProfileSettingsAdvancedStrings()->CommaNotAllowed, mtWarning);
    return false;
  }
  if (TRunListTree::NodeValue(Node) == Value)
    return true;
  TRunListTree::SetNodeValue(Node, Value);
  Changed();
  return true;
}

void TFormProfileSettingsAdvanced::AddProgram(TRunListTree *List, const QString &Path) {
  if (Path.contains(QLatin1Char(','))) {
    ShowMessageDialogueOfType(ProfileSettingsAdvancedStrings()->CommaNotAllowed, mtWarning);
    return;
  }
  QTreeWidgetItem *item = List->AddProgram(Path, List->DefaultFieldTexts());
  List->setCurrentItem(item);
  Changed();
}

void TFormProfileSettingsAdvanced::ChangeProgram(TRunListTree *List, const QString &Path) {
  QTreeWidgetItem *program = TRunListTree::ProgramOf(List->currentItem());
  if (!program)
    return;
  CommitNodeValue(program, Path, false);
  List->setFocus();
}

void TFormProfileSettingsAdvanced::DeleteProgram(TRunListTree *List) {
  QTreeWidgetItem *program = TRunListTree::ProgramOf(List->currentItem());
  if (!program)
    return;
  if (program == FNodeToCopy)
    FNodeToCopy = nullptr;
  if (program == FNodeToCopyTmp)
    FNodeToCopyTmp = nullptr;
  delete program;
  Changed();
  UpdateListButtons(List);
}

void TFormProfileSettingsAdvanced::MoveProgram(TRunListTree *List, bool Down) {
  QTreeWidgetItem *program = List->currentItem();
  if (!program || program->parent() || program->childCount() == 0)
    return;
  const int at = List->indexOfTopLevelItem(program);
  const int to = Down ? at + 1 : at - 1;
  if (to < 0 || to >= List->topLevelItemCount())
    return;
  const bool expanded = program->isExpanded();
  List->takeTopLevelItem(at);
  List->insertTopLevelItem(to, program);
  program->setExpanded(expanded);
  List->setCurrentItem(program);
  Changed();
  UpdateListButtons(List);
}

void TFormProfileSettingsAdvanced::UpdateListButtons(TRunListTree *List) {
  if (!List)
    return;
  const int first = List == FBefore ? 1 : 6;
  const auto button = [this, first](int Action) {
    return findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(first + Action));
  };
  QTreeWidgetItem *node = List->currentItem();
  const bool top = node && !node->parent();
  const int at = top ? List->indexOfTopLevelItem(node) : -1;
  button(1)->setEnabled(node != nullptr);
  button(2)->setEnabled(node != nullptr);
  button(3)->setEnabled(top && at < List->topLevelItemCount() - 1);
  button(4)->setEnabled(top && at > 0);
}

void TFormProfileSettingsAdvanced::PrepareMenu(TRunListTree *List, QTreeWidgetItem *Node) {
  FMenuList = List;
  const bool onEntry = Node && !Node->parent();
  FNodeToCopyTmp = onEntry ? Node : nullptr;
  FCopy->setEnabled(onEntry);
  // A copied entry that vanished or lost its path is forgotten.
  bool alive = false;
  if (FNodeToCopy && FTreeViewToCopy)
    for (int i = 0; i < FTreeViewToCopy->topLevelItemCount(); ++i)
      alive = alive || FTreeViewToCopy->topLevelItem(i) == FNodeToCopy;
  if (!alive || TRunListTree::NodeValue(FNodeToCopy).isEmpty()) {
    FNodeToCopy = nullptr;
    FTreeViewToCopy = nullptr;
  }
  FPaste->setEnabled(!onEntry && FNodeToCopy != nullptr);
}

void TFormProfileSettingsAdvanced::CopyProgram() {
  if (!FNodeToCopyTmp)
    return;
  FNodeToCopy = FNodeToCopyTmp;
  FTreeViewToCopy = FMenuList;
}

void TFormProfileSettingsAdvanced::PasteProgram() {
  if (!FNodeToCopy || !FMenuList)
    return;
  QStringList fields;
  for (int c = 0; c < FNodeToCopy->childCount(); ++c)
    fields << TRunListTree::NodeValue(FNodeToCopy->child(c));
  // Between the lists only the settings both have are taken over.
  if (FTreeViewToCopy != FMenuList) {
    const QList<int> from = RunListOptions(FTreeViewToCopy->AfterList());
    const QList<int> to = RunListOptions(FMenuList->AfterList());
    QStringList mapped = FMenuList->DefaultFieldTexts();
    for (int i = 0; i < to.size(); ++i) {
      const int source = from.indexOf(to[i]);
      if (source >= 0)
        mapped[i] = fields.value(source);
    }
    fields = mapped;
  }
  QTreeWidgetItem *item = FMenuList->AddProgram(TRunListTree::NodeValue(FNodeToCopy), fields);
  FMenuList->setCurrentItem(item);
  FNodeToCopy = nullptr;
  FTreeViewToCopy = nullptr;
  Changed();
}

// --------------------------------------------------------------- show and close

void TFormProfileSettingsAdvanced::PageChanged() {
  QWidget *page = FPages->currentWidget();
  if (page && page->objectName() == QLatin1String("TabSheet3")) {
    for (TRunListTree *list : {FAfter, FBefore}) {
      if (list->topLevelItemCount() > 0) {
        list->setCurrentItem(list->topLevelItem(0));
        list->setFocus();
      }
      UpdateListButtons(list);
    }
  }
  FResetPage->setText(
      FormatText(GeneralStrings()->ResetSettings, {FPages->tabText(FPages->currentIndex())}));
}

void TFormProfileSettingsAdvanced::showEvent(QShowEvent *Event) {
  if (!bAdvancedDlgOpened) {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
    bAdvancedDlgOpened = true;
    LoadAdvancedOptionsIntoForm();
    FNodeToCopy = FNodeToCopyTmp = nullptr;
    FTreeViewToCopy = FMenuList = nullptr;
  }
  RefreshRemovableMedia();
  FPages->setCurrentWidget(findChild<QWidget *>(
      bSenderIsFileListToFile ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet1")));
  PageChanged();
  FResetSettingsOnClose = true;
  QDialog::showEvent(Event);
}

void TFormProfileSettingsAdvanced::closeEvent(QCloseEvent *Event) {
  if (FResetSettingsOnClose)
    LoadAdvancedOptionsIntoForm();
  bSenderIsFileListToFile = false;
  Event->accept();
  QDialog::done(FResetSettingsOnClose ? QDialog::Rejected : QDialog::Accepted);
}

void TFormProfileSettingsAdvanced::reject() {
  FResetSettingsOnClose = true;
  close();
}

void TFormProfileSettingsAdvanced::keyPressEvent(QKeyEvent *Event) {
  // Escape belongs to an open in-place editor.
  if (Event->key() == Qt::Key_Escape && (FBefore->Editing() || FAfter->Editing()))
    return;
  QDialog::keyPressEvent(Event);
}

bool TFormProfileSettingsAdvanced::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    const QString name = Watched->objectName();
    if (name == QLatin1String("KvLabel1")) {
      ResetPage(FPages->currentIndex());
      return true;
    }
    if (name == QLatin1String("KvLabel2")) {
      for (int page = 0; page < FPages->count(); ++page)
        ResetPage(page);
      return true;
    }
    QLineEdit *edit = nullptr;
    quint8 classes = 0;
    if (name == QLatin1String("KvLabel3")) {
      edit = findChild<QLineEdit *>(QStringLiteral("Edit2"));
      classes = TokenClassSourceDestData;
    } else if (name == QLatin1String("KvLabel6")) {
      edit = findChild<QLineEdit *>(QStringLiteral("Edit3"));
      classes = TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData;
    } else if (name == QLatin1String("KvLabel4") || name == QLatin1String("KvLabel5")) {
      // Into the in-place editor of the list's selected node.
      TRunListTree *list = name == QLatin1String("KvLabel4") ? FBefore : FAfter;
      edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
      if (!edit || !list->isAncestorOf(edit)) {
        if (list->currentItem() && list->OptionOf(list->currentItem()) <= 1) {
          list->editItem(list->currentItem());
          edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        }
      }
      classes = TokenClassesAll;
    }
    auto *link = qobject_cast<QWidget *>(Watched);
    if (edit && link && link->isEnabled())
      ShowTokenList(this, link, this, edit, classes, true);
    return edit != nullptr;
  }
  return QDialog::eventFilter(Watched, Event);
}
