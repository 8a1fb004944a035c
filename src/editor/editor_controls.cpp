// Copying control values to and from widgets, and the shared small
// controls (see the header).
#include "editor/editor_controls.h"

#include "controls/keyboard_access.h"
#include "language/general_tables.h"
#include "language/icon_pack_strings.h"
#include "shared/date_time_value.h"
#include "shared/gui/accessible_names.h"
#include "store/gui/token_popup.h"
#include "store/tokens.h"
#include "ui/icon_packs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimeEdit>

namespace {

// The property that lets an item-text list take a value it does not offer.
constexpr const char *kAddMissingItems = "AddMissingItems";
// The role that keeps a node's value where the shown text differs from it.
constexpr int kValueRole = Qt::UserRole + 1;

} // namespace

// --- TCaseImage

TCaseImage::TCaseImage(QWidget *Parent) : QToolButton(Parent) {
  setCheckable(true);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  // Icon and hint follow every change of the check, whether it comes from a click or from
  // setChecked in code.
  connect(this, &QToolButton::toggled, this, [this] {
    setIcon(CaseImageIcon(CaseIndex()));
    ApplyHint();
  });
  // A new button starts unchecked without emitting toggled, so its first icon and hint are set by
  // hand here.
  setIcon(CaseImageIcon(0));
  NameByHint(this);
  ApplyHint();
}

// Only 1 checks the button; any other index unchecks it, so after passing 2 CaseIndex answers 0.
void TCaseImage::SetCaseIndex(int Index) {
  setChecked(Index == 1);
  // setChecked emits toggled only when the state changes, so the icon and hint are renewed here
  // for the unchanged case too.
  setIcon(CaseImageIcon(CaseIndex()));
  ApplyHint();
}

// The text is looked up at each call and not kept, so a change of language shows only after this
// runs again. CaseIndex gives 0 or 1, which keeps the table index in range.
void TCaseImage::ApplyHint() {
  setToolTip(GeneralTables()->CaseSensitivityTexts[CaseIndex()]);
}

// --- TRunListTree

QList<int> RunListOptions(bool AfterList) {
  // The before-list has no force-execution setting (option 2).
  return AfterList ? QList<int>{0, 1, 2, 3, 4, 5} : QList<int>{0, 1, 3, 4, 5};
}

TRunListTree::TRunListTree(bool AfterList, QWidget *Parent)
    : QTreeWidget(Parent), FAfterList(AfterList) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // The view starts no editing by itself; keyPressEvent asks for it explicitly through editItem.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  ShowKeyboardFocusWhenEmpty(*this);
}

// The tree is two levels deep, so a node without a parent is itself the program and a child's
// parent is its program. Null gives null.
QTreeWidgetItem *TRunListTree::ProgramOf(QTreeWidgetItem *Node) {
  if (!Node)
    return nullptr;
  return Node->parent() ? Node->parent() : Node;
}

// The stored value wins over the shown text, which may be a translated mode name. The text serves
// only for a node that never had a value stored. Node must not be null.
QString TRunListTree::NodeValue(const QTreeWidgetItem *Node) {
  const QVariant value = Node->data(0, kValueRole);
  return value.isValid() ? value.toString() : Node->text(0);
}

// Node should already hang in its tree under its program: the option is worked out from its row
// there, and a detached node would just show the raw value.
void TRunListTree::SetNodeValue(QTreeWidgetItem *Node, const QString &Value) {
  Node->setData(0, kValueRole, Value);
  Node->setText(0, Value);
  auto *tree = qobject_cast<TRunListTree *>(Node->treeWidget());
  if (tree && Node->parent() && tree->OptionOf(Node) == 4) {
    // The position among the English words picks the translated name, so both lists must keep the
    // same order. A word not found there gives -1 and stays shown as it is.
    const int mode = DefaultShowCommandNames().indexOf(Value);
    if (mode >= 0)
      Node->setText(0, RunBeforeAfterStrings()->ShowCommandArray[mode]);
  }
}

// Turns a child's row into its option number. In the before-list row 2 is option 3 and row 3 is
// option 4, because option 2 is left out; in the after-list row and option are equal. A program,
// null or a row past the list gives -1.
int TRunListTree::OptionOf(const QTreeWidgetItem *Child) const {
  if (!Child || !Child->parent())
    return -1;
  return RunListOptions(FAfterList)
      .value(Child->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(Child)), -1);
}

// The order must match RunListOptions, since AddProgram assigns the texts by row. The show-command
// word thus lands on option 4 in both lists: at index 3 of five texts for the before-list, at
// index 4 of six for the after-list.
QStringList TRunListTree::DefaultFieldTexts() const {
  QStringList fields{QString(), QStringLiteral("0")};
  if (FAfterList)
    fields << QStringLiteral("False");
  fields << QStringLiteral("False") << DefaultShowCommandNames().value(0)
         << QStringLiteral("False");
  return fields;
}

QTreeWidgetItem *TRunListTree::AddProgram(const QString &Path, const QStringList &FieldTexts) {
  auto *program = new QTreeWidgetItem(this);
  program->setData(0, kValueRole, Path);
  program->setText(0, Path);
  const int count = RunListChildCount(FAfterList);
  for (int i = 0; i < count; ++i) {
    // Creating the child with its program as parent appends it at once, so SetNodeValue below
    // already sees its final row and can tell its option.
    auto *child = new QTreeWidgetItem(program);
    // A FieldTexts that is too short leaves the remaining settings empty, and surplus texts are
    // ignored.
    SetNodeValue(child, FieldTexts.value(i));
  }
  program->setExpanded(true);
  ApplyTexts();
  return program;
}

// Flattens the tree to each program's path followed by its children's values, the layout
// SetNodeTexts takes apart again. It reads values and not shown texts, so the result does not
// depend on the language.
QStringList TRunListTree::NodeTexts() const {
  QStringList texts;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const QTreeWidgetItem *program = topLevelItem(i);
    texts << NodeValue(program);
    for (int c = 0; c < program->childCount(); ++c)
      texts << NodeValue(program->child(c));
  }
  return texts;
}

void TRunListTree::SetNodeTexts(const QStringList &Texts) {
  clear();
  // One group is a path plus its settings; this must equal what NodeTexts writes for a program.
  const int group = RunListChildCount(FAfterList) + 1;
  // An incomplete group at the end is dropped. With groups of 6 and 13 texts, programs start at 0
  // and 6, and the text at 12 is left out because 12 + 6 exceeds 13.
  for (int at = 0; at + group <= Texts.size(); at += group)
    AddProgram(Texts[at], Texts.mid(at + 1, group - 1));
}

void TRunListTree::ApplyTexts() {
  const auto strings = RunBeforeAfterStrings();
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem *program = topLevelItem(i);
    for (int c = 0; c < program->childCount(); ++c) {
      QTreeWidgetItem *child = program->child(c);
      const int option = OptionOf(child);
      if (option < 0)
        continue;
      // The title has a role of its own beside the value's, so renewing it touches neither the
      // value nor the shown text.
      child->setData(0, Qt::UserRole, strings->RunBeforeAfterOptionTitles[option]);
      // Storing the value again leaves it unchanged but makes SetNodeValue work out the shown mode
      // name anew in the language in force.
      SetNodeValue(child, NodeValue(child));
      child->setToolTip(0, RunBeforeAfterOptionHint(option));
    }
  }
}

void TRunListTree::dragEnterEvent(QDragEnterEvent *Event) {
  // Drops that cross between the two lists are refused.
  if (Event->source() != this) {
    Event->ignore();
    return;
  }
  Event->acceptProposedAction();
}

void TRunListTree::dragMoveEvent(QDragMoveEvent *Event) {
  QTreeWidgetItem *over = itemAt(Event->position().toPoint());
  // Empty space and the current item itself are no targets, as neither gives a direction to move
  // in.
  if (Event->source() != this || !over || over == currentItem()) {
    Event->ignore();
    return;
  }
  Event->acceptProposedAction();
}

void TRunListTree::dropEvent(QDropEvent *Event) {
  QTreeWidgetItem *over = itemAt(Event->position().toPoint());
  QTreeWidgetItem *selected = currentItem();
  // The drop is ignored even when it is used: the base class is not called, and the drag does not
  // end as a move, after which the view would remove the dragged row. The tree changes nothing
  // here; acting on DropMove is left to its receiver.
  Event->ignore();
  if (Event->source() != this || !over || !selected || over == selected)
    return;
  // One place towards the drop point, in display order.
  const bool down = visualItemRect(over).top() > visualItemRect(selected).top();
  // Only the direction is passed on, so a drop three rows lower sends the same signal as a drop
  // one row lower.
  emit DropMove(down);
}

void TRunListTree::keyPressEvent(QKeyEvent *Event) {
  if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
      Event->modifiers() == Qt::NoModifier && currentItem() && state() != EditingState) {
    editItem(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(Event);
}

// --- Pictures

void FitWidthToItems(QAbstractItemView *View, bool Fixed) {
  // Room for the scroll bar is counted whether or not one shows. A hint of 120, a frame of 1 and a
  // bar of 16 give 120 + 2 + 16 = 138.
  const int scrollBar = View->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, View);
  const int width = View->sizeHintForColumn(0) + 2 * View->frameWidth() + scrollBar;
  if (Fixed)
    View->setFixedWidth(width);
  else
    View->setMinimumWidth(width);
}

QIcon WizardPageIcon(const QString &Hint, bool Disabled) {
  // The chosen icon pack's wizard picture (its grey copy for a disabled
  // page); without one, the desktop's icon theme, else the style's own.
  if (TImageCollection *pack = IconPackSelection().Wizard) {
    // For a disabled page "source" is asked for as "source_Disabled". If the pack lacks that
    // picture, the search goes on in the table below, which has no grey copies.
    const QIcon icon = pack->Icon(Disabled ? Hint + QStringLiteral("_Disabled") : Hint);
    if (!icon.isNull())
      return icon;
  }
  struct TPicture {
    const char *Hint;
    const char *Theme;
    QStyle::StandardPixmap Fallback;
  };
  static const TPicture pictures[] = {
      {"setup-type", "preferences-system", QStyle::SP_FileDialogDetailedView},
      {"source", "folder", QStyle::SP_DirIcon},
      {"destination", "drive-harddisk", QStyle::SP_DriveHDIcon},
      {"select_data", "edit-select-all", QStyle::SP_FileDialogListView},
      {"file_comparison", "edit-find", QStyle::SP_FileDialogContentsView},
      {"interval", "appointment-new", QStyle::SP_BrowserReload},
      {"mode", "media-playback-start", QStyle::SP_MediaPlay},
      {"other_options", "preferences-other", QStyle::SP_FileDialogInfoView},
      {"volume-shadow-copy", "camera-photo", QStyle::SP_DriveCDIcon},
      {"finalisation", "document-save", QStyle::SP_DialogSaveButton},
  };
  // The style's picture is used only when the icon theme lacks the name. A hint absent from the
  // table ends in an empty icon.
  for (const TPicture &picture : pictures)
    if (Hint == QLatin1String(picture.Hint))
      return QIcon::fromTheme(QLatin1String(picture.Theme),
                              QApplication::style()->standardIcon(picture.Fallback));
  return QIcon();
}

QIcon CaseImageIcon(int CaseIndex) {
  return QApplication::style()->standardIcon(CaseIndex == 1 ? QStyle::SP_DialogApplyButton
                                                            : QStyle::SP_DialogResetButton);
}

// --- Values

QObject *EditorControlWidget(const QWidget *Window, const QString &Name) {
  // The search goes through all nested children, so a control's name must be unique within its
  // window.
  return Window ? Window->findChild<QObject *>(Name) : nullptr;
}

// A control whose widget is missing or of another class gets no entry at all, and
// WriteControlValues skips names without an entry. For Lines and Field, an unknown name in Fields
// gives an invalid value instead.
TEditorControlValues ReadControlValues(const QWidget *Window,
                                       const std::vector<TEditorControl> &Controls,
                                       const TEditorControlValues &Fields) {
  TEditorControlValues values;
  for (const TEditorControl &control : Controls) {
    QObject *object = EditorControlWidget(Window, control.Name);
    switch (control.Kind) {
    case TEditorControlKind::Check:
      if (auto *button = qobject_cast<QAbstractButton *>(object))
        values[control.Name] = button->isChecked();
      break;
    case TEditorControlKind::Text:
      if (auto *edit = qobject_cast<QLineEdit *>(object))
        values[control.Name] = edit->text();
      break;
    case TEditorControlKind::Index:
      if (auto *combo = qobject_cast<QComboBox *>(object))
        values[control.Name] = combo->currentIndex();
      break;
    case TEditorControlKind::ItemText:
      // No selection reads as an empty text, which WriteControlValues turns back into no selection
      // unless the list has an empty item.
      if (auto *combo = qobject_cast<QComboBox *>(object))
        values[control.Name] = combo->currentIndex() < 0 ? QString() : combo->currentText();
      break;
    case TEditorControlKind::DateTime:
      if (auto *picker = qobject_cast<QDateTimeEdit *>(object))
        values[control.Name] = DateTimeValue::FromQDateTime(picker->dateTime());
      break;
    case TEditorControlKind::TimeOfDay:
      // The value is in whole seconds since midnight: 01:30 is 5,400,000 ms and is kept as 5400.
      if (auto *picker = qobject_cast<QTimeEdit *>(object))
        values[control.Name] = picker->time().msecsSinceStartOfDay() / 1000;
      break;
    case TEditorControlKind::CaseImage:
      if (auto *image = qobject_cast<TCaseImage *>(object))
        values[control.Name] = image->CaseIndex();
      break;
    case TEditorControlKind::Lines:
      if (auto *tree = qobject_cast<TRunListTree *>(object)) {
        values[control.Name] = tree->NodeTexts();
        break;
      }
      values[control.Name] = Fields.value(control.Name);
      break;
    case TEditorControlKind::Field:
      values[control.Name] = Fields.value(control.Name);
      break;
    }
  }
  return values;
}

void WriteControlValues(QWidget *Window, const std::vector<TEditorControl> &Controls,
                        const TEditorControlValues &Values, TEditorControlValues &Fields) {
  for (const TEditorControl &control : Controls) {
    // A name without a value leaves its widget or field as it was, so a partial set of values can
    // be written.
    if (!Values.contains(control.Name))
      continue;
    const QVariant value = Values.value(control.Name);
    QObject *object = EditorControlWidget(Window, control.Name);
    switch (control.Kind) {
    case TEditorControlKind::Check:
      if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        // A radio button of an exclusive group cannot be unticked alone.
        const bool exclusive = button->autoExclusive();
        // Exclusivity is lifted only for unticking. When ticking it must stay on, as it is what
        // unticks the other buttons of the group.
        if (!value.toBool() && exclusive)
          button->setAutoExclusive(false);
        button->setChecked(value.toBool());
        button->setAutoExclusive(exclusive);
      }
      break;
    case TEditorControlKind::Text:
      if (auto *edit = qobject_cast<QLineEdit *>(object))
        edit->setText(value.toString());
      break;
    case TEditorControlKind::Index:
      if (auto *combo = qobject_cast<QComboBox *>(object)) {
        const int index = value.toInt();
        // An index outside the list clears the selection: with three items, 3 becomes -1.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
      }
      break;
    case TEditorControlKind::ItemText:
      if (auto *combo = qobject_cast<QComboBox *>(object)) {
        const QString text = value.toString();
        int index = combo->findText(text, Qt::MatchExactly);
        // Only a list marked with the property gains the missing text, and an empty text is never
        // added. Otherwise the index stays -1 and nothing is selected.
        if (index < 0 && !text.isEmpty() && combo->property(kAddMissingItems).toBool()) {
          combo->addItem(text);
          index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
      }
      break;
    case TEditorControlKind::DateTime:
      if (auto *picker = qobject_cast<QDateTimeEdit *>(object))
        picker->setDateTime(DateTimeValue::ToQDateTime(value.toDouble()));
      break;
    case TEditorControlKind::TimeOfDay:
      if (auto *picker = qobject_cast<QTimeEdit *>(object))
        picker->setTime(QTime::fromMSecsSinceStartOfDay(value.toInt() * 1000));
      break;
    case TEditorControlKind::CaseImage:
      if (auto *image = qobject_cast<TCaseImage *>(object))
        image->SetCaseIndex(value.toInt());
      break;
    case TEditorControlKind::Lines:
      // The tree takes the list when there is one; otherwise the value goes to Fields, where
      // ReadControlValues looks for it under the same condition.
      if (auto *tree = qobject_cast<TRunListTree *>(object)) {
        tree->SetNodeTexts(value.toStringList());
        break;
      }
      Fields[control.Name] = value;
      break;
    case TEditorControlKind::Field:
      Fields[control.Name] = value;
      break;
    }
  }
}

TTokenPopup *ShowEditorTokenPopup(QWidget *Link, QLineEdit *Edit) {
  // A missing edit field also stops it, so callers must be ready for null.
  if (!Link || !Edit || !Link->isEnabled())
    return nullptr;
  // The pop-up belongs to the link's own window: a modal dialogue above the
  // wizard (the archive options) keeps its clicks.
  QWidget *form = Link->window();
  return ShowTokenList(form, Link, form, Edit, TokenClassDateTime | TokenClassExtra, true);
}
