// The theme's colours on the program's own item drawing: the owner-drawn
// page and choice lists (the archive options' page list, quick copy's mode
// list), where items alternate between the theme's two item colours, the
// selected item takes the selection colours and a stripe at its right edge,
// and texts are bold; the hint labels of the dialogues; and the folder
// views of the include/exclude editor. The list colours are read from the
// theme in force each time an item is painted, so a theme switch shows at
// the next repaint.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QWidget;

struct TThemedItemColours {
  QColor Background;
  QColor Text;
  // The stripe at the right edge; invalid for an unselected item.
  QColor Mark;
};

// The colours of the item at Row: a selected item takes the selection
// colours and the mark, the others the item colour of their row's parity
// with the items' text colour.
TThemedItemColours ThemedItemColours(int Row, bool Selected);

class TThemedListDelegate : public QStyledItemDelegate {
public:
  static constexpr int TextIndent = 5;
  static constexpr int MarkWidth = 5;

  // ItemHeight 0 keeps the style's height.
  explicit TThemedListDelegate(int ItemHeight = 0, QObject *Parent = nullptr);

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
             const QModelIndex &Index) const override;
  QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;

private:
  int FItemHeight;
};

// Gives View the themed drawing (the delegate is owned by the view).
void UseThemedListDrawing(QAbstractItemView *View, int ItemHeight = 0);

// A hint label takes the theme's label background and text colours, and an
// HTML label the theme's link colours; before any theme ran it keeps the
// window's own.
void ApplyThemeLabelColours(QWidget *Label);
// A hover label that acts as a link (a TKvLabel) is drawn in the theme's
// link colour, also while the mouse is over it.
void ApplyThemeLinkColours(QWidget *Link);

// A folder view of the include/exclude editor takes the theme's explorer
// colours: its expanders (the tree lines' colour) in ThemeExplorerSlot5Color.
// Before any theme ran it keeps the style's own.
void ApplyExplorerThemeColours(QAbstractItemView *View);
