// The advanced profile settings (see the header).
#include "editor/profile_settings_advanced.h"

#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_settings_wizard.h"
#include "editor/profile_wizard_rules.h"
#include "language/accessible_strings.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/icon_pack_strings.h"
#include "language/profile_settings_strings.h"
#include "language/text_format.h"
#include "shared/gui/accessible_names.h"
#include "shared/volume_utils.h"
#include "store/gui/token_popup.h"
#include "store/option_records.h"
#include "ui/calendar_names.h"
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

// Builds and runs the modal window of advanced profile settings, whose five pages hold part of the
// wizard's values. Loading resets the controls to defaults, lays a stored profile's values over
// them and keeps a baseline. Edits by the user pass through Changed, which FLoading silences while
// code fills the controls, and go on to the wizard and to UpdateStates. The two program lists
// share one set of methods to add, change, delete, move, copy and paste entries. Closing either
// keeps the controls as they are or loads them again, as FResetSettingsOnClose says.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The in-place editors of a program list and the drawing of its settings:
// the option's title in blue, one point smaller, then its value.
class TRunListDelegate : public QStyledItemDelegate {
public:
  // The tree is passed on as parent and so frees the delegate; setItemDelegate takes no ownership.
  TRunListDelegate(TRunListTree *Tree, TFormProfileSettingsAdvanced *Form)
      : QStyledItemDelegate(Tree), FTree(Tree), FForm(Form) {}

  // Picks the editor by the node's option: 2, 3 and 5 choose between True and False, 4 among the
  // show commands, and the others get a text field. The node's value is filled in here already,
  // which is why setEditorData has nothing to do.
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
        // Each entry shows the word from the language strings and carries the fixed name as its
        // data. One index serves both lists, so they must keep the same order and length.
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
      // activated is raised by a user's choice only, so the setCurrentIndex above does not commit
      // anything.
      QObject::connect(combo, &QComboBox::activated, combo, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo);
      });
      return combo;
    }
    auto *edit = new QLineEdit(Parent);
    // Option 1 takes digits only, nine at most: 999999999 still fits a 32-bit integer. An empty
    // text passes too.
    if (option == 1)
      edit->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));
    edit->setText(value);
    edit->setToolTip(hint.trimmed());
    return edit;
  }

  // The base version would replace the editor's content with the model's edit text, losing the
  // value that createEditor has set.
  void setEditorData(QWidget *, const QModelIndex &) const override {}

  // Hands the value to CommitNodeValue instead of writing to the model, so that the comma check
  // and the change mark also apply to in-place edits. A combo box gives its entry's data, not the
  // translated text on show.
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
    // For a setting the editor starts half a viewport further right: with a viewport 400 pixels
    // wide the left edge moves by 200. A program's own row is covered whole.
    QRect rect = Option.rect;
    // A setting's editor leaves its title in sight.
    if (Index.parent().isValid())
      rect.setLeft(rect.left() + FTree->viewport()->width() / 2);
    Editor->setGeometry(rect);
  }

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
             const QModelIndex &Index) const override {
    const QString title = Index.data(Qt::UserRole).toString();
    // Only a setting with a title in its user role is drawn in two parts; program rows and
    // untitled rows get the standard drawing.
    if (!Index.parent().isValid() || title.isEmpty()) {
      QStyledItemDelegate::paint(Painter, Option, Index);
      return;
    }
    QStyleOptionViewItem option = Option;
    initStyleOption(&option, Index);
    const QString value = option.text;
    // Without its text the item still gets its background and selection from the style; title and
    // value are then drawn on top. The value was copied out beforehand.
    option.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &option, Painter, option.widget);
    Painter->save();
    QFont small = option.font;
    // A 9-point font gives an 8-point title. The lower bound keeps the size positive, as Qt
    // rejects sizes of zero or less.
    small.setPointSizeF(qMax(1.0, small.pointSizeF() - 1));
    Painter->setFont(small);
    Painter->setPen(QColor(Qt::blue));
    const QRect text = option.rect.adjusted(4, 0, 0, 0);
    Painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
    // With a title 80 pixels wide this is 85; together with the 4 pixels of margin the value
    // starts 89 pixels from the row's left edge.
    const int at = QFontMetrics(small).horizontalAdvance(title) + 5;
    Painter->setFont(option.font);
    // The value follows the selection colour so that it stays readable on the highlight.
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

// The wizard must have its own controls before this runs, because ApplyCaptions reads the text of
// one of its buttons. Build has to come before ApplyCaptions, which writes to the controls that
// Build creates.
TFormProfileSettingsAdvanced::TFormProfileSettingsAdvanced(TFormProfileSettings *Wizard)
    : TDialogue(nullptr), FWizard(Wizard) {
  // A window of its own (the wizard owns and frees it): as the wizard's
  // child its controls would mix with the wizard's same-named ones.
  setObjectName(QStringLiteral("FormProfileSettingsAdvanced"));
  setProperty(HandCursorButtonsProperty, true);
  setWindowModality(Qt::ApplicationModal);
  // The static registers the callback once, however many windows are made. The callback acts on
  // the window it is given and ignores one of another class, so it needs no pointer to this
  // instance.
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
  TAdvancedSettingsControls &u = FUi;
  auto *outer = new QVBoxLayout(this);
  u.PageControl1 = Named<QTabWidget>(this, "PageControl1");
  outer->addWidget(u.PageControl1, 1);
  u.TabSheet1 = BuildFileProcessingPage();
  u.TabSheet3 = BuildProgramsPage();
  u.TabSheet2 = BuildFileListPage();
  u.TabSheet4 = BuildRemovableMediaPage();
  u.TabSheet5 = BuildLogPage();
  // The table gives the order of the tabs, in which TabSheet3 comes before TabSheet2. The tabs get
  // their captions later, in ApplyCaptions.
  const std::pair<QWidget *, const char *> pages[] = {{u.TabSheet1, "TabSheet1"},
                                                      {u.TabSheet3, "TabSheet3"},
                                                      {u.TabSheet2, "TabSheet2"},
                                                      {u.TabSheet4, "TabSheet4"},
                                                      {u.TabSheet5, "TabSheet5"}};
  for (const auto &[page, name] : pages) {
    page->setObjectName(QLatin1String(name));
    u.PageControl1->addTab(page, QString());
  }
  // Connected only after the pages are in: adding the first tab already raises currentChanged, and
  // PageChanged writes to KvLabel1, which is created further down.
  connect(u.PageControl1, &QTabWidget::currentChanged, this,
          &TFormProfileSettingsAdvanced::PageChanged);

  auto *bottom = new QHBoxLayout;
  u.KvLabel1 = Named<TKvLabel>(this, "KvLabel1");
  u.KvLabel2 = Named<TKvLabel>(this, "KvLabel2");
  for (TKvLabel *link : {u.KvLabel1, u.KvLabel2}) {
    link->setCursor(Qt::PointingHandCursor);
    // Clicks on these labels are handled in eventFilter, which acts on the release of the mouse
    // button.
    link->installEventFilter(this);
    bottom->addWidget(link);
  }
  bottom->addStretch(1);
  u.Button2 = Named<QPushButton>(this, "Button2");
  u.Button2->setProperty("Tag", 0);
  u.Button3 = Named<QPushButton>(this, "Button3");
  u.Button3->setProperty("Tag", 1);
  for (QPushButton *button : {u.Button2, u.Button3}) {
    bottom->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button] {
      // Tag 0 keeps the settings and Tag 1 drops them. The flag must be set before close, because
      // closeEvent reads it to decide whether the controls are loaded again.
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
      // The blocker stops CheckBox8 from reporting a change of its own; the one call of Changed
      // below covers both boxes.
      if (!FLoading && !On && check == FUi.CheckBox2) {
        const QSignalBlocker block(FUi.CheckBox8);
        FUi.CheckBox8->setChecked(false);
      }
      Changed();
    });
  // Choosing another radio button toggles two of them, one off and one on. Only the one switched
  // on is acted upon, so one choice counts as one change. SetFileListType runs even while loading,
  // since it keeps the wizard's field in step with the button.
  for (QRadioButton *radio : findChildren<QRadioButton *>())
    connect(radio, &QRadioButton::toggled, this, [this, radio](bool On) {
      if (!On)
        return;
      if (radio == FUi.RadioButton4)
        SetFileListType(ltfDefault);
      else if (radio == FUi.RadioButton5)
        SetFileListType(ltfExtended);
      else if (radio == FUi.RadioButton6)
        SetFileListType(ltfCustom);
      Changed();
    });
  for (QLineEdit *edit : {u.Edit2, u.Edit3})
    connect(edit, &QLineEdit::textChanged, this, [this] { Changed(); });
  for (QDateEdit *picker : {u.DateTimePicker1, u.DateTimePicker2})
    connect(picker, &QDateEdit::dateChanged, this, [this] { Changed(); });
}

QWidget *TFormProfileSettingsAdvanced::BuildFileProcessingPage() {
  TAdvancedSettingsControls &u = FUi;
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  // Tab goes from the page's tab to its first box: a stop on the frame
  // around the boxes would show nothing. The area still scrolls a box that
  // Tab reaches into view.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto *page = Named<QWidget>(scroll, "ScrollBox1Content");
  auto *l = new QVBoxLayout(page);
  // The order of this table is the order of the boxes on the page.
  const std::pair<QCheckBox **, const char *> checks[] = {
      {&u.CheckBox9, "CheckBox9"}, {&u.CheckBox11, "CheckBox11"}, {&u.CheckBox7, "CheckBox7"},
      {&u.CheckBox1, "CheckBox1"}, {&u.CheckBox2, "CheckBox2"},   {&u.CheckBox8, "CheckBox8"},
      {&u.CheckBox3, "CheckBox3"}, {&u.CheckBox4, "CheckBox4"},   {&u.CheckBox14, "CheckBox14"}};
  for (const auto &[check, name] : checks) {
    *check = Named<QCheckBox>(page, name);
    l->addWidget(*check);
  }
  const std::tuple<QCheckBox **, const char *, QDateEdit **, const char *> dates[] = {
      {&u.CheckBox5, "CheckBox5", &u.DateTimePicker1, "DateTimePicker1"},
      {&u.CheckBox6, "CheckBox6", &u.DateTimePicker2, "DateTimePicker2"}};
  for (const auto &[check, checkName, picker, pickerName] : dates) {
    auto *row = new QHBoxLayout;
    *check = Named<QCheckBox>(page, checkName);
    row->addWidget(*check);
    *picker = Named<QDateEdit>(page, pickerName);
    (*picker)->setCalendarPopup(true);
    (*picker)->setDisplayFormat(QStringLiteral("dddd, d MMMM yyyy"));
    row->addWidget(*picker);
    row->addStretch(1);
    l->addLayout(row);
  }
  l->addStretch(1);
  scroll->setWidget(page);
  // The scroll area sits inside a plain widget because ResetPage looks for it with findChild,
  // which searches below the page and does not return the page itself.
  auto *holder = new QWidget;
  auto *hl = new QVBoxLayout(holder);
  hl->addWidget(scroll);
  return holder;
}

QWidget *TFormProfileSettingsAdvanced::BuildProgramsPage() {
  TAdvancedSettingsControls &u = FUi;
  auto *page = new QWidget;
  // The layout attaches itself to the page; BuildProgramList fetches it from there, so it must
  // exist before the two calls below.
  new QVBoxLayout(page);
  // One menu serves both lists. PrepareMenu notes the list and the node it was opened on before it
  // pops up, and the two actions work from those notes.
  u.PopupMenu1 = Named<QMenu>(this, "PopupMenu1");
  u.Kopieren1 = u.PopupMenu1->addAction(QString());
  u.Kopieren1->setObjectName(QStringLiteral("Kopieren1"));
  u.Einfgen1 = u.PopupMenu1->addAction(QString());
  u.Einfgen1->setObjectName(QStringLiteral("Einfgen1"));
  connect(u.Kopieren1, &QAction::triggered, this, &TFormProfileSettingsAdvanced::CopyProgram);
  connect(u.Einfgen1, &QAction::triggered, this, &TFormProfileSettingsAdvanced::PasteProgram);
  u.TreeView1 = BuildProgramList(page, false, "Label3", "TreeView1", 1, "KvLabel4");
  u.TreeView2 = BuildProgramList(page, true, "Label4", "TreeView2", 6, "KvLabel5");
  return page;
}

// Builds the caption, token link, tree and five buttons of one list and files them under the
// before or after members of FUi. The buttons are numbered from FirstButton: 1 gives SpeedButton1
// to SpeedButton5, and 6 gives SpeedButton6 to SpeedButton10.
TRunListTree *TFormProfileSettingsAdvanced::BuildProgramList(QWidget *Page, bool After,
                                                             const char *Caption, const char *Tree,
                                                             int FirstButton, const char *Link) {
  static const QStyle::StandardPixmap glyphs[] = {QStyle::SP_FileDialogNewFolder,
                                                  QStyle::SP_DialogOpenButton, QStyle::SP_TrashIcon,
                                                  QStyle::SP_ArrowDown, QStyle::SP_ArrowUp};
  auto *l = static_cast<QVBoxLayout *>(Page->layout());
  auto *head = new QHBoxLayout;
  QLabel *caption = NamedLabel(Page, Caption);
  head->addWidget(caption, 1);
  auto *link = Named<TKvLabel>(Page, Link);
  link->setCursor(Qt::PointingHandCursor);
  link->installEventFilter(this);
  head->addWidget(link);
  l->addLayout(head);
  (After ? FUi.Label4 : FUi.Label3) = caption;
  (After ? FUi.KvLabel5 : FUi.KvLabel4) = link;
  auto *row = new QHBoxLayout;
  auto *tree = new TRunListTree(After, Page);
  tree->setObjectName(QLatin1String(Tree));
  tree->setItemDelegate(new TRunListDelegate(tree, this));
  // An editor opens on a click on the row already selected or on the platform's edit key; a double
  // click is not among the triggers.
  tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  row->addWidget(tree, 1);
  auto *buttons = new QVBoxLayout;
  std::array<QToolButton *, 5> &listButtons = After ? FUi.AfterButtons : FUi.BeforeButtons;
  // The position fixes the meaning: 0 adds, 1 changes, 2 deletes, 3 moves down and 4 moves up. The
  // glyphs above, the hints in ApplyCaptions and the enabling in UpdateListButtons rely on the
  // same order.
  for (int i = 0; i < 5; ++i) {
    auto *button =
        Named<QToolButton>(Page, qPrintable(QStringLiteral("SpeedButton%1").arg(FirstButton + i)));
    listButtons[i] = button;
    button->setIcon(style()->standardIcon(glyphs[i]));
    NameByHint(button);
    buttons->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, i, tree] {
      switch (i) {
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
  connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree] { UpdateListButtons(tree); });
  connect(tree, &TRunListTree::DropMove, this,
          [this, tree](bool Down) { MoveProgram(tree, Down); });
  connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint &Pos) {
    // A right click on a row makes it the current one first. On the empty area there is no node,
    // and the current row stays as it was.
    QTreeWidgetItem *node = tree->itemAt(Pos);
    if (node)
      tree->setCurrentItem(node);
    PrepareMenu(tree, node);
    FUi.PopupMenu1->popup(tree->viewport()->mapToGlobal(Pos));
  });
  return tree;
}

// The name field and its token link belong to RadioButton6; UpdateStates enables them only while
// that choice is on.
QWidget *TFormProfileSettingsAdvanced::BuildFileListPage() {
  TAdvancedSettingsControls &u = FUi;
  auto *page = new QWidget;
  auto *l = new QVBoxLayout(page);
  u.Label1 = NamedLabel(page, "Label1");
  l->addWidget(u.Label1);
  u.RadioButton4 = Named<QRadioButton>(page, "RadioButton4");
  u.RadioButton5 = Named<QRadioButton>(page, "RadioButton5");
  u.RadioButton6 = Named<QRadioButton>(page, "RadioButton6");
  for (QRadioButton *radio : {u.RadioButton4, u.RadioButton5, u.RadioButton6})
    l->addWidget(radio);
  auto *row = new QHBoxLayout;
  u.Edit2 = Named<QLineEdit>(page, "Edit2");
  row->addWidget(u.Edit2, 1);
  u.KvLabel3 = Named<TKvLabel>(page, "KvLabel3");
  u.KvLabel3->setCursor(Qt::PointingHandCursor);
  u.KvLabel3->installEventFilter(this);
  row->addWidget(u.KvLabel3);
  l->addLayout(row);
  u.KvHTMLLabel1 = Named<TKvHTMLLabel>(page, "KvHTMLLabel1");
  l->addWidget(u.KvHTMLLabel1);
  l->addStretch(1);
  return page;
}

// Puts two widgets on top of each other: index 0 holds the choices and index 1 the panel with a
// single text. RefreshRemovableMedia switches between them by index, so the order in which they
// are added matters.
QWidget *TFormProfileSettingsAdvanced::BuildRemovableMediaPage() {
  TAdvancedSettingsControls &u = FUi;
  auto *page = new QWidget;
  auto *pl = new QVBoxLayout(page);
  u.RemovableStack = new QStackedWidget(page);
  pl->addWidget(u.RemovableStack);
  auto *content = new QWidget(u.RemovableStack);
  auto *l = new QVBoxLayout(content);
  u.Label8 = NamedLabel(content, "Label8");
  u.RadioButton3 = Named<QRadioButton>(content, "RadioButton3");
  u.RadioButton1 = Named<QRadioButton>(content, "RadioButton1");
  u.KvHTMLLabel2 = Named<TKvHTMLLabel>(content, "KvHTMLLabel2");
  u.RadioButton2 = Named<QRadioButton>(content, "RadioButton2");
  u.KvHTMLLabel3 = Named<TKvHTMLLabel>(content, "KvHTMLLabel3");
  u.KvHTMLLabel4 = Named<TKvHTMLLabel>(content, "KvHTMLLabel4");
  for (QWidget *control :
       std::initializer_list<QWidget *>{u.Label8, u.RadioButton3, u.RadioButton1, u.KvHTMLLabel2,
                                        u.RadioButton2, u.KvHTMLLabel3, u.KvHTMLLabel4})
    l->addWidget(control);
  l->addStretch(1);
  u.RemovableStack->addWidget(content);
  u.Panel1 = NamedLabel(u.RemovableStack, "Panel1");
  u.Panel1->setAlignment(Qt::AlignCenter);
  u.Panel1->setAutoFillBackground(true);
  u.RemovableStack->addWidget(u.Panel1);
  return page;
}

// The name field and its link are usable only while RadioButton8 is on, which UpdateStates sees
// to.
QWidget *TFormProfileSettingsAdvanced::BuildLogPage() {
  TAdvancedSettingsControls &u = FUi;
  auto *page = new QWidget;
  auto *l = new QVBoxLayout(page);
  u.Label2 = NamedLabel(page, "Label2");
  u.RadioButton7 = Named<QRadioButton>(page, "RadioButton7");
  u.RadioButton8 = Named<QRadioButton>(page, "RadioButton8");
  for (QWidget *control :
       std::initializer_list<QWidget *>{u.Label2, u.RadioButton7, u.RadioButton8})
    l->addWidget(control);
  auto *row = new QHBoxLayout;
  u.Edit3 = Named<QLineEdit>(page, "Edit3");
  row->addWidget(u.Edit3, 1);
  u.KvLabel6 = Named<TKvLabel>(page, "KvLabel6");
  u.KvLabel6->setCursor(Qt::PointingHandCursor);
  u.KvLabel6->installEventFilter(this);
  row->addWidget(u.KvLabel6);
  l->addLayout(row);
  l->addStretch(1);
  return page;
}

// --------------------------------------------------------------- captions

void TFormProfileSettingsAdvanced::ApplyCaptions() {
  const auto t = ProfileSettingsAdvancedStrings();
  const auto g = GeneralStrings();
  const TAdvancedSettingsControls &u = FUi;
  // The title is the caption of the wizard's button that opens the window.
  setWindowTitle(FWizard->Controls().OtherOptions.Button7->text());
  // The table covers texts that depend on the language alone. RadioButton1, RadioButton2 and their
  // examples are missing from it because they also depend on the wizard's source and destination;
  // RefreshRemovableMedia sets them at the end.
  const std::pair<QObject *, QString> captions[] = {
      {u.TabSheet1, t->TabSheet1},
      {u.CheckBox9, t->CheckBox9},
      {u.CheckBox11, t->CheckBox11},
      {u.CheckBox7, t->CheckBox7},
      {u.CheckBox1, t->CheckBox1},
      {u.CheckBox2, t->CheckBox2},
      {u.CheckBox8, t->CheckBox8},
      {u.CheckBox3, t->CheckBox3},
      {u.CheckBox4, t->CheckBox4},
      {u.CheckBox14, t->CheckBox14},
      {u.CheckBox5, t->CheckBox5},
      {u.CheckBox6, t->CheckBox6},
      {u.TabSheet3, t->TabSheet3},
      {u.Kopieren1, t->Kopieren1},
      {u.Einfgen1, t->Einfgen1},
      {u.KvLabel4, g->TokenShowList},
      {u.Label3, t->Label3},
      {u.KvLabel5, g->TokenShowList},
      {u.Label4, t->Label4},
      {u.TabSheet2, t->TabSheet2},
      {u.Label1, t->Label1},
      {u.RadioButton4, t->RadioButton4},
      {u.RadioButton5, t->RadioButton5},
      {u.RadioButton6, t->RadioButton6},
      {u.KvLabel3, g->TokenShowList},
      {u.TabSheet4, t->TabSheet4},
      {u.Panel1, t->Panel1},
      {u.Label8, t->Label8},
      {u.RadioButton3, t->RadioButton3},
      {u.TabSheet5, t->TabSheet5},
      {u.Label2, t->Label2},
      {u.RadioButton7, t->RadioButton7},
      {u.RadioButton8, t->RadioButton8},
      {u.KvLabel6, g->TokenShowList},
      {u.KvLabel2, t->KvLabel2},
      {u.Button2, t->Button2},
      {u.Button3, t->Button3},
  };
  for (const auto &[control, caption] : captions)
    SetControlCaption(control, caption);
  // The file list's tokens, and the page of the programs that use them.
  u.KvHTMLLabel1->SetCaption(FormatText(
      t->KvHTMLLabel1Pattern, {TokenText(TTokens_ExtendedPaths::_filelist),
                               TokenText(TTokens_ExtendedPaths::_filelistdirectory),
                               TokenText(TTokens_ExtendedPaths::_filelistfilename), t->TabSheet3}));
  u.KvHTMLLabel4->SetCaption(t->KvHTMLLabel4);
  u.TreeView1->ApplyTexts();
  u.TreeView2->ApplyTexts();
  // The fields are read out by the words that introduce them, the program
  // lists' picture buttons by their hints.
  NameByCaption(u.TreeView1, u.Label3);
  NameByCaption(u.TreeView2, u.Label4);
  NameByCaption(u.Edit2, u.RadioButton6);
  NameByCaption(u.Edit3, u.RadioButton8);
  NameByCaption(u.DateTimePicker1, u.CheckBox5);
  NameByCaption(u.DateTimePicker2, u.CheckBox6);
  for (QDateEdit *picker : {u.DateTimePicker1, u.DateTimePicker2})
    NameCalendarParts(picker);
  const auto names = AccessibleStrings();
  const QString hints[] = {names->ProgramAdd, names->ProgramChange, names->ProgramRemove,
                           names->ProgramDown, names->ProgramUp};
  for (const auto &buttons : {u.BeforeButtons, u.AfterButtons})
    for (std::size_t i = 0; i < buttons.size(); ++i)
      buttons[i]->setToolTip(hints[i]);
  // Comes after the table, because the reset link repeats the caption of the current tab and would
  // otherwise show the old one.
  PageChanged();
  RefreshRemovableMedia();
}

// --------------------------------------------------------------- values

TEditorControlValues TFormProfileSettingsAdvanced::ReadControls() const {
  TEditorControlValues none;
  return ReadControlValues(this, EditorControls(TProfileKeyWindow::Advanced), none);
}

// Null until a stored profile has been loaded, and again after a load without a profile or a reset
// of the form. The object belongs to this window and is replaced by the next load, so the pointer
// must not be kept.
const TEditorBaseline *TFormProfileSettingsAdvanced::Baseline() const {
  return FBaseline.get();
}

// Fills the controls without marking the wizard changed. The earlier FLoading is put back instead
// of false, so that a call from inside a load does not end the silence too early. UpdateStates
// follows because Changed, which would call it, returns at once while loading.
void TFormProfileSettingsAdvanced::WriteControls(const TEditorControlValues &Values) {
  const bool loading = FLoading;
  FLoading = true;
  TEditorControlValues fields;
  WriteControlValues(this, EditorControls(TProfileKeyWindow::Advanced), Values, fields);
  FLoading = loading;
  UpdateStates();
}

// Writes the choice into the wizard's field and ticks the matching button. Ticking raises toggled,
// whose handler calls this method again with the same type; by then the button is checked, so the
// nested call stops there.
void TFormProfileSettingsAdvanced::SetFileListType(TSaveFileListToFileType Type) {
  FWizard->Fields()[QStringLiteral("aSaveFileListToFileType")] = static_cast<int>(Type);
  QRadioButton *const radios[] = {FUi.RadioButton4, FUi.RadioButton5, FUi.RadioButton6};
  // The bound keeps the index inside the array: a type of 5 would tick the last button.
  QRadioButton *radio = radios[qBound(0, int(Type), 2)];
  if (!radio->isChecked()) {
    const bool loading = FLoading;
    FLoading = true;
    radio->setChecked(true);
    FLoading = loading;
  }
  UpdateStates();
}

// Runs at the first showing and whenever the window is closed without keeping its settings. The
// defaults go into values first and a stored profile's settings over them, so a control the
// profile says nothing about still gets a defined state.
void TFormProfileSettingsAdvanced::LoadAdvancedOptionsIntoForm() {
  FLoading = true;
  FUi.PageControl1->setCurrentIndex(0);
  const TEditorLoadContext context = FWizard->LoadContext();
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Advanced, values, context);
  if (const TProfileData *profile = FWizard->EditorProfileData) {
    const TProfileSettingsStaging staged = StageOpenedProfile(*profile);
    LoadEditorControls(TProfileKeyWindow::Advanced, values, staged, context);
    WriteControls(values);
    SetFileListType(staged.SaveFileToFileListType);
    FBaseline = std::make_unique<TEditorBaseline>();
    // The baseline keeps the staged profile next to the values read back from the controls, so it
    // holds what the controls made of them rather than what was sent.
    FBaseline->Staged = staged;
    FBaseline->Values = ReadControls();
  } else {
    // Without a profile the defaults stand and there is no baseline to compare with.
    WriteControls(values);
    SetFileListType(ltfDefault);
    FBaseline.reset();
  }
  FLoading = false;
  UpdateStates();
}

// Puts all pages back to their defaults and drops the baseline, since the controls no longer stand
// for a loaded profile. Before the first opening the texts are translated here, as showEvent has
// not done so yet.
void TFormProfileSettingsAdvanced::ResetAdvancedOptionsForm() {
  if (!bAdvancedDlgOpened)
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  for (int page = 0; page < FUi.PageControl1->count(); ++page)
    ResetPage(page);
  FBaseline.reset();
  FUi.PageControl1->setCurrentIndex(0);
}

// Sets one page to its defaults and leaves the others untouched. The defaults are produced for the
// whole window and then cut down to the page's own controls. An index without a page does nothing.
void TFormProfileSettingsAdvanced::ResetPage(int Page) {
  QWidget *page = FUi.PageControl1->widget(Page);
  if (!page)
    return;
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Advanced, values, FWizard->LoadContext());
  // Only the controls of that page.
  for (auto it = values.begin(); it != values.end();) {
    // An entry whose control is not found or lies on another page is removed, so WriteControls
    // does not touch it.
    const auto *control = qobject_cast<const QWidget *>(EditorControlWidget(this, it.key()));
    if (control && page->isAncestorOf(control))
      ++it;
    else
      it = values.erase(it);
  }
  // Silences the single changes while the page is written; the one call of Changed below reports
  // them together, unless the caller is itself loading.
  const bool loading = FLoading;
  FLoading = true;
  WriteControls(values);
  if (page == FUi.TabSheet2)
    SetFileListType(ltfDefault);
  // Scrolls back to the top, so that the user sees the first boxes after the reset.
  if (page == FUi.TabSheet1) {
    if (auto *scroll = page->findChild<QScrollArea *>())
      scroll->ensureVisible(0, 0);
  }
  FLoading = loading;
  if (!FLoading)
    Changed();
  UpdateStates();
}

// Every handler that reacts to an edit ends here. While FLoading is set it returns at once, so
// filling the controls neither marks the wizard changed nor updates the states; the loading code
// calls UpdateStates itself.
void TFormProfileSettingsAdvanced::Changed() {
  if (FLoading)
    return;
  FWizard->settingsChanged();
  UpdateStates();
}

// Derives what is usable from what is ticked. It changes no values, so it may be called at any
// time once the controls exist.
void TFormProfileSettingsAdvanced::UpdateStates() {
  const TAdvancedSettingsControls &u = FUi;
  // "Try to overwrite" only while write-protected files are processed.
  u.CheckBox8->setEnabled(u.CheckBox2->isChecked());
  u.DateTimePicker1->setEnabled(u.CheckBox5->isChecked());
  u.DateTimePicker2->setEnabled(u.CheckBox6->isChecked());
  const bool custom = u.RadioButton6->isChecked();
  u.KvLabel3->setEnabled(custom && u.RadioButton6->isEnabled());
  // While RadioButton6 is itself disabled, the field was set by enableDisableSaveListOnlySettings;
  // touching it here would enable it again.
  if (u.RadioButton6->isEnabled())
    u.Edit2->setEnabled(custom);
  u.Edit3->setEnabled(u.RadioButton8->isChecked());
  u.KvLabel6->setEnabled(u.RadioButton8->isChecked());
  UpdateListButtons(u.TreeView1);
  UpdateListButtons(u.TreeView2);
}

// Switches the whole choice of file list on or off. The name field follows only if RadioButton6 is
// ticked; with another choice UpdateStates has already disabled it, and enabling it here would
// contradict that choice.
void TFormProfileSettingsAdvanced::enableDisableSaveListOnlySettings(bool bEnable) {
  for (QRadioButton *radio : {FUi.RadioButton4, FUi.RadioButton5, FUi.RadioButton6})
    radio->setEnabled(bEnable);
  if (FUi.RadioButton6->isChecked())
    FUi.Edit2->setEnabled(bEnable);
}

// Works from the source and destination as the wizard shows them now, so it runs at each showing
// and not only at the first load.
void TFormProfileSettingsAdvanced::RefreshRemovableMedia() {
  if (!FWizard)
    return;
  const ProfileWizard::TRemovableMediaTexts texts = ProfileWizard::RemovableMediaTexts(
      FWizard->SourceText(), FWizard->DestinationText(),
      [](const QString &Path) { return TVolumeUtils::GetDriveRoot(Path); });
  FUi.RadioButton1->setText(texts.SourceCaption);
  FUi.RadioButton2->setText(texts.DestinationCaption);
  FUi.KvHTMLLabel2->SetCaption(texts.SourceExample);
  FUi.KvHTMLLabel3->SetCaption(texts.DestinationExample);
  FUi.RemovableStack->setCurrentIndex(texts.Covered ? 1 : 0);
}

// --------------------------------------------------------------- programs

QString TFormProfileSettingsAdvanced::ChooseProgram() {
  // The answer is empty when the dialogue is cancelled; the list buttons then leave the list
  // alone.
  QFileDialog dialogue(this, QString(), QString(),
                       FileDialogFilterToQt(ProfileSettingsAdvancedStrings()->OpenDialog1));
  dialogue.setObjectName(QStringLiteral("OpenDialog1"));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
    return QString();
  return dialogue.selectedFiles().first();
}

// The one way a node's value changes after an entry exists, used by the in-place editors and by
// ChangeProgram. False means the value was refused and the node keeps its old one; an unchanged
// value answers true without marking the wizard changed.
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

// The path is checked before the entry is made, because a comma in it would split the stored list
// in the wrong place. The new entry starts with the list's default settings and becomes the
// current row, so the change, delete and move buttons apply to it.
void TFormProfileSettingsAdvanced::AddProgram(TRunListTree *List, const QString &Path) {
  if (Path.contains(QLatin1Char(','))) {
    ShowMessageDialogueOfType(ProfileSettingsAdvancedStrings()->CommaNotAllowed, mtWarning);
    return;
  }
  QTreeWidgetItem *item = List->AddProgram(Path, List->DefaultFieldTexts());
  List->setCurrentItem(item);
  Changed();
}

// Works from a setting's row as well: ProgramOf finds the entry the row belongs to, and only its
// path is replaced while its settings stay.
void TFormProfileSettingsAdvanced::ChangeProgram(TRunListTree *List, const QString &Path) {
  QTreeWidgetItem *program = TRunListTree::ProgramOf(List->currentItem());
  if (!program)
    return;
  CommitNodeValue(program, Path, false);
  List->setFocus();
}

// Deletes the whole entry even when one of its settings is the current row.
void TFormProfileSettingsAdvanced::DeleteProgram(TRunListTree *List) {
  QTreeWidgetItem *program = TRunListTree::ProgramOf(List->currentItem());
  if (!program)
    return;
  // Both notes are plain pointers, so they must be cleared before the node is freed; otherwise a
  // later paste or copy would use freed memory.
  if (program == FNodeToCopy)
    FNodeToCopy = nullptr;
  if (program == FNodeToCopyTmp)
    FNodeToCopyTmp = nullptr;
  // Deleting the item takes it out of the tree together with its settings.
  delete program;
  Changed();
  UpdateListButtons(List);
}

// Moves an entry by one place, for the buttons as well as for the tree's DropMove signal. Nothing
// happens when a setting's row is current or the entry is at the end already: with three entries,
// moving index 2 down gives 3, which is out of range.
void TFormProfileSettingsAdvanced::MoveProgram(TRunListTree *List, bool Down) {
  QTreeWidgetItem *program = List->currentItem();
  if (!program || program->parent() || program->childCount() == 0)
    return;
  const int at = List->indexOfTopLevelItem(program);
  const int to = Down ? at + 1 : at - 1;
  if (to < 0 || to >= List->topLevelItemCount())
    return;
  // Taking an item out of the tree loses its expanded state and the current row, so both are
  // restored after the insert.
  const bool expanded = program->isExpanded();
  List->takeTopLevelItem(at);
  List->insertTopLevelItem(to, program);
  program->setExpanded(expanded);
  List->setCurrentItem(program);
  Changed();
  UpdateListButtons(List);
}

// Changing and deleting work from any row, as they look up the entry themselves. Moving needs an
// entry's own row with room on that side: of three entries the last, index 2, can only go up, and
// a single entry cannot move at all.
void TFormProfileSettingsAdvanced::UpdateListButtons(TRunListTree *List) {
  if (!List)
    return;
  const std::array<QToolButton *, 5> &buttons =
      List == FUi.TreeView1 ? FUi.BeforeButtons : FUi.AfterButtons;
  QTreeWidgetItem *node = List->currentItem();
  const bool top = node && !node->parent();
  const int at = top ? List->indexOfTopLevelItem(node) : -1;
  buttons[1]->setEnabled(node != nullptr);
  buttons[2]->setEnabled(node != nullptr);
  buttons[3]->setEnabled(top && at < List->topLevelItemCount() - 1);
  buttons[4]->setEnabled(top && at > 0);
}

// Notes the list and the entry for the menu's actions and enables them: copying on an entry's row,
// pasting elsewhere, that is on a setting's row or the empty area.
void TFormProfileSettingsAdvanced::PrepareMenu(TRunListTree *List, QTreeWidgetItem *Node) {
  FMenuList = List;
  const bool onEntry = Node && !Node->parent();
  FNodeToCopyTmp = onEntry ? Node : nullptr;
  FUi.Kopieren1->setEnabled(onEntry);
  // A copied entry that vanished or lost its path is forgotten.
  bool alive = false;
  // Compares pointers only and does not look into FNodeToCopy, which may have been freed when its
  // list was filled anew.
  if (FNodeToCopy && FTreeViewToCopy)
    for (int i = 0; i < FTreeViewToCopy->topLevelItemCount(); ++i)
      alive = alive || FTreeViewToCopy->topLevelItem(i) == FNodeToCopy;
  // The order of the two tests matters: the node's value is read only once it has been found in
  // its list.
  if (!alive || TRunListTree::NodeValue(FNodeToCopy).isEmpty()) {
    FNodeToCopy = nullptr;
    FTreeViewToCopy = nullptr;
  }
  FUi.Einfgen1->setEnabled(!onEntry && FNodeToCopy != nullptr);
}

// Remembers the node and not its content. The settings are read when pasting, so edits made to the
// entry in between are pasted too.
void TFormProfileSettingsAdvanced::CopyProgram() {
  if (!FNodeToCopyTmp)
    return;
  FNodeToCopy = FNodeToCopyTmp;
  FTreeViewToCopy = FMenuList;
}

// Adds the remembered entry to the list the menu was opened on and makes it the current row.
void TFormProfileSettingsAdvanced::PasteProgram() {
  if (!FNodeToCopy || !FMenuList)
    return;
  QStringList fields;
  for (int c = 0; c < FNodeToCopy->childCount(); ++c)
    fields << TRunListTree::NodeValue(FNodeToCopy->child(c));
  // Between the lists only the settings both have are taken over.
  if (FTreeViewToCopy != FMenuList) {
    // The settings are matched by option, not by position. If the source had options 0, 1, 2 and
    // the target 0, 2, 4, the target's first two fields would come from source positions 0 and 2,
    // and its third would keep the default.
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
  // One copy serves one paste; after that the entry has to be copied again.
  FNodeToCopy = nullptr;
  FTreeViewToCopy = nullptr;
  Changed();
}

// --------------------------------------------------------------- show and close

void TFormProfileSettingsAdvanced::PageChanged() {
  QTabWidget *pages = FUi.PageControl1;
  if (pages->currentWidget() == FUi.TabSheet3) {
    // The second list comes first, so that the focus ends up in the first one when both have
    // entries.
    for (TRunListTree *list : {FUi.TreeView2, FUi.TreeView1}) {
      if (list->topLevelItemCount() > 0) {
        list->setCurrentItem(list->topLevelItem(0));
        list->setFocus();
      }
      UpdateListButtons(list);
    }
  }
  // The reset link names the page it works on, so its text is rebuilt with each change of page.
  FUi.KvLabel1->setText(
      FormatText(GeneralStrings()->ResetSettings, {pages->tabText(pages->currentIndex())}));
}

void TFormProfileSettingsAdvanced::showEvent(QShowEvent *Event) {
  // The settings are loaded at the first showing only. Later showings find the controls as they
  // were left, which preserves settings that were kept but not yet saved.
  if (!bAdvancedDlgOpened) {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
    bAdvancedDlgOpened = true;
    LoadAdvancedOptionsIntoForm();
    FNodeToCopy = FNodeToCopyTmp = nullptr;
    FTreeViewToCopy = FMenuList = nullptr;
  }
  RefreshRemovableMedia();
  // bSenderIsFileListToFile asks for the file list page this once; closeEvent clears it, so the
  // next showing starts on the first page again.
  FUi.PageControl1->setCurrentWidget(bSenderIsFileListToFile ? FUi.TabSheet2 : FUi.TabSheet1);
  PageChanged();
  // Dropping the settings is the default: closing by the window frame sets no flag, and only the
  // button with Tag 0 turns it off.
  FResetSettingsOnClose = true;
  QDialog::showEvent(Event);
}

// Every way of closing comes through here. Unless the settings are kept, the controls are loaded
// again from the wizard's profile, or from the defaults when there is none, so no rejected edit is
// left in them.
void TFormProfileSettingsAdvanced::closeEvent(QCloseEvent *Event) {
  if (FResetSettingsOnClose)
    LoadAdvancedOptionsIntoForm();
  bSenderIsFileListToFile = false;
  Event->accept();
  // Ends a modal exec with the matching result, so that the caller can tell kept settings from
  // dropped ones.
  QDialog::done(FResetSettingsOnClose ? QDialog::Rejected : QDialog::Accepted);
}

// Escape comes here. Going through close makes closeEvent load the controls again.
void TFormProfileSettingsAdvanced::reject() {
  FResetSettingsOnClose = true;
  close();
}

// Without this check Escape would go on to the dialogue and drop the settings of the whole window,
// although the user only meant to leave one field.
void TFormProfileSettingsAdvanced::keyPressEvent(QKeyEvent *Event) {
  // Escape belongs to an open in-place editor.
  if (Event->key() == Qt::Key_Escape && (FUi.TreeView1->Editing() || FUi.TreeView2->Editing()))
    return;
  QDialog::keyPressEvent(Event);
}

// Handles the labels that act as links. KvLabel1 resets the current page and KvLabel2 all of them;
// the other four offer tokens for a text field. Acting on the release gives one action for one
// click.
bool TFormProfileSettingsAdvanced::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    const TAdvancedSettingsControls &u = FUi;
    if (Watched == u.KvLabel1) {
      ResetPage(u.PageControl1->currentIndex());
      return true;
    }
    if (Watched == u.KvLabel2) {
      for (int page = 0; page < u.PageControl1->count(); ++page)
        ResetPage(page);
      return true;
    }
    QLineEdit *edit = nullptr;
    // The classes decide which tokens are offered, so each field lists only its own kinds.
    quint8 classes = 0;
    if (Watched == u.KvLabel3) {
      edit = u.Edit2;
      classes = TokenClassSourceDestData;
    } else if (Watched == u.KvLabel6) {
      edit = u.Edit3;
      classes = TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData;
    } else if (Watched == u.KvLabel4 || Watched == u.KvLabel5) {
      // Into the in-place editor of the list's selected node.
      TRunListTree *list = Watched == u.KvLabel4 ? u.TreeView1 : u.TreeView2;
      // An open text editor of this list is used as it is. Otherwise the current node is opened
      // first and its editor found through the focus; options above 1 are left out because 2 to 5
      // open a combo box, which cannot take tokens.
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
    // A link that UpdateStates has disabled opens no list, yet the click still counts as handled.
    // Without a field to fill, the event goes on to the label.
    if (edit && link && link->isEnabled())
      ShowTokenList(this, link, this, edit, classes, true);
    return edit != nullptr;
  }
  return QDialog::eventFilter(Watched, Event);
}
