// The widget side of the control-to-property table: copying a window's
// control values to and from its widgets by object name, and the few small
// controls the editor's windows share (the volume-name case image, the
// program list of the advanced dialogue).
#pragma once

#include "editor/profile_settings_contract.h"
#include "ui/named_widget.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

class QAbstractItemView;
class QLineEdit;
class QWidget;
class TTokenPopup;

// Small builders of the editor's windows: each control gets its object
// name, by which the control-to-property table finds it.
// A named label that wraps its text.
inline QLabel *NamedLabel(QWidget *Parent, const char *Name) {
  auto *label = Named<QLabel>(Parent, Name);
  label->setWordWrap(true);
  return label;
}

// The profile editor's token pop-up, opened by the wizard's "show token
// list" links and by the archive dialogue's name-format link: under Link,
// in Link's window, listing the date and time and the extra tokens; a
// click inserts the token into Edit. Nothing opens for a disabled link.
TTokenPopup *ShowEditorTokenPopup(QWidget *Link, QLineEdit *Edit);

// The case image of a volume-name condition: a checkable button, checked
// for "respect case"; its hint names the state.
class TCaseImage : public QToolButton {
  Q_OBJECT
public:
  explicit TCaseImage(QWidget *Parent = nullptr);
  int CaseIndex() const { return isChecked() ? 1 : 0; }
  void SetCaseIndex(int Index);
  // The hint in the language in force.
  void ApplyHint();
};

// A program list of the advanced dialogue: each program a top-level item
// (its path as typed) with one child per setting. The display-mode child
// shows the mode's name in the language in force and keeps its English word
// as its value.
class TRunListTree : public QTreeWidget {
  Q_OBJECT
public:
  TRunListTree(bool AfterList, QWidget *Parent = nullptr);
  bool AfterList() const { return FAfterList; }
  // The node texts in tree order (the contract's value).
  QStringList NodeTexts() const;
  void SetNodeTexts(const QStringList &Texts);
  // One program with its settings (FieldTexts: the children's values).
  QTreeWidgetItem *AddProgram(const QString &Path, const QStringList &FieldTexts);
  // The default settings of a new program.
  QStringList DefaultFieldTexts() const;
  // The option (0..5 of the option titles) a child stands for.
  int OptionOf(const QTreeWidgetItem *Child) const;
  // The program a node belongs to.
  static QTreeWidgetItem *ProgramOf(QTreeWidgetItem *Node);
  // The value of a node (a display-mode child's English word).
  static QString NodeValue(const QTreeWidgetItem *Node);
  static void SetNodeValue(QTreeWidgetItem *Node, const QString &Value);
  // Re-reads the titles and mode names of the language in force.
  void ApplyTexts();
  QTreeWidgetItem *ItemOf(const QModelIndex &Index) const { return itemFromIndex(Index); }
  // An in-place editor is open.
  bool Editing() const { return state() == EditingState; }

signals:
  // A drop on the list moved its selected program one place (Down true: down).
  void DropMove(bool Down);

protected:
  void dragEnterEvent(QDragEnterEvent *Event) override;
  void dragMoveEvent(QDragMoveEvent *Event) override;
  void dropEvent(QDropEvent *Event) override;
  // Enter opens the in-place editor as F2 does; typed keys search nothing.
  void keyPressEvent(QKeyEvent *Event) override;
  void keyboardSearch(const QString &) override {}

private:
  bool FAfterList;
};

// Gives View at least the width its widest item needs, with its frame and
// room for a vertical scroll bar, so no item is cut even at its window's
// smallest size; Fixed also keeps it from growing wider. Run again whenever
// the items' texts or pictures change.
void FitWidthToItems(QAbstractItemView *View, bool Fixed);

// The settings' option numbers of a list's children, in child order.
QList<int> RunListOptions(bool AfterList);

// The picture of a wizard page (by its hint) from the chosen icon pack, and
// of the case images.
QIcon WizardPageIcon(const QString &Hint, bool Disabled);
QIcon CaseImageIcon(int CaseIndex);

// The widget of Window that shows the table's control Name (its object
// name), or null for a value the window keeps without one. The one place the
// editor's windows find a control by its name: the table names them.
QObject *EditorControlWidget(const QWidget *Window, const QString &Name);
// Reads the values of Controls from Window's widgets; a Field (and a Lines
// value without a program tree of that name) comes from Fields.
TEditorControlValues ReadControlValues(const QWidget *Window,
                                       const std::vector<TEditorControl> &Controls,
                                       const TEditorControlValues &Fields);
// Gives Window's widgets the values; Fields takes the Field and list values.
// A list value that no item holds: an item-text list of force-run parts
// gains it (a stored time the list does not offer stays visible), any other
// list shows no selection.
void WriteControlValues(QWidget *Window, const std::vector<TEditorControl> &Controls,
                        const TEditorControlValues &Values, TEditorControlValues &Fields);
