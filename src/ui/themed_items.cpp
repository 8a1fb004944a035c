// The themed item drawing and colours (see themed_items.h).
#include "ui/themed_items.h"

#include "controls/color_value.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "ui/themes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

// Paints list items in the colours of the active theme and puts theme colours on labels and folder
// views. The delegate asks for the colours anew at each paint, choosing by row and selection, and
// its size hint reserves the room its drawing uses. The three Apply routines instead write the
// current colours into a widget, and do nothing while no theme name is set, since the colour
// variables are still 0 then.
TThemedItemColours ThemedItemColours(int Row, bool Selected) {
  const QPalette palette = QApplication::palette();
  if (Selected)
    return {ColorToQColor(ThemeSelectionColor, palette),
            ColorToQColor(ThemeSelectionTextColor, palette),
            ColorToQColor(ThemeSelectionMarkColor, palette)};
  // Rows 0 and 2 take entry 0, rows 1 and 3 entry 1; row -1 of an invalid index gives -1 % 2 == -1
  // and so entry 1, within the array.
  return {ColorToQColor(ThemeItemColors[Row % 2 == 0 ? 0 : 1], palette),
          ColorToQColor(ThemeItemTextColors[1], palette), QColor()};
}

TThemedListDelegate::TThemedListDelegate(int ItemHeight, QObject *Parent)
    : QStyledItemDelegate(Parent), FItemHeight(ItemHeight) {}

void TThemedListDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option,
                                const QModelIndex &Index) const {
  const bool selected = Option.state.testFlag(QStyle::State_Selected);
  const TThemedItemColours colours = ThemedItemColours(Index.row(), selected);
  Painter->save();
  Painter->fillRect(Option.rect, colours.Background);
  QFont font = Option.font;
  font.setBold(true);
  Painter->setFont(font);
  Painter->setPen(Option.state.testFlag(QStyle::State_Enabled)
                      ? colours.Text
                      : Option.palette.color(QPalette::Disabled, QPalette::Text));
  // In an item covering x 0 to 99 the text gets x 5 to 94 and is clipped there, so it cannot run
  // into the stripe.
  const QRect text = Option.rect.adjusted(TextIndent, 0, -MarkWidth, 0);
  Painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    Index.data(Qt::DisplayRole).toString());
  if (selected) {
    // QRect::right() is the last pixel inside, hence the + 1: for x 0 to 99 the stripe starts at
    // 99 - 5 + 1 = 95.
    Painter->fillRect(QRect(Option.rect.right() - MarkWidth + 1, Option.rect.top(), MarkWidth,
                            Option.rect.height()),
                      colours.Mark);
    if (Option.state.testFlag(QStyle::State_HasFocus)) {
      QStyleOptionFocusRect focus;
      // The two options are different subclasses, so just their common base part (rectangle,
      // state, palette) can be taken over.
      focus.QStyleOption::operator=(Option);
      focus.backgroundColor = colours.Background;
      const QWidget *widget = Option.widget;
      QStyle *style = widget ? widget->style() : QApplication::style();
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, Painter, widget);
    }
  }
  Painter->restore();
}

QSize TThemedListDelegate::sizeHint(const QStyleOptionViewItem &Option,
                                    const QModelIndex &Index) const {
  QSize size = QStyledItemDelegate::sizeHint(Option, Index);
  if (FItemHeight > 0)
    size.setHeight(FItemHeight);
  // The text is drawn bold between the indent and the mark.
  QFont font = Option.font;
  font.setBold(true);
  const int text = QFontMetrics(font).horizontalAdvance(Index.data(Qt::DisplayRole).toString());
  // A bold text of 80 pixels needs 5 + 80 + 5 + 2 = 92: a base width of 85 is raised to 92, one of
  // 100 stays.
  size.setWidth(std::max(size.width(), TextIndent + text + MarkWidth + 2));
  return size;
}

void UseThemedListDrawing(QAbstractItemView *View, int ItemHeight) {
  // setItemDelegate takes no ownership; the parent given here is what frees the delegate.
  View->setItemDelegate(new TThemedListDelegate(ItemHeight, View));
  View->setAlternatingRowColors(false);
}

void ApplyThemeLabelColours(QWidget *Label) {
  if (ActiveThemeName().isEmpty())
    return;
  QPalette palette = Label->palette();
  palette.setColor(Label->backgroundRole(), ColorToQColor(ThemeLabelBackgroundColor, palette));
  palette.setColor(Label->foregroundRole(), ColorToQColor(ThemeLabelTextColor, palette));
  Label->setPalette(palette);
  if (auto *html = qobject_cast<TKvHTMLLabel *>(Label))
    html->SetLinkColours(ThemeLinkColor, ThemeLinkHoverColor);
}

void ApplyThemeLinkColours(QWidget *Link) {
  auto *label = qobject_cast<TKvLabel *>(Link);
  if (!label || ActiveThemeName().isEmpty())
    return;
  label->SetFontColor(ColorToQColor(ThemeLinkColor, label->palette()));
  label->SetHoverColor(ThemeLinkColor);
}

void ApplyExplorerThemeColours(QAbstractItemView *View) {
  if (ActiveThemeName().isEmpty())
    return;
  // The style draws a tree's expanders in the view's window-text colour.
  QPalette palette = View->palette();
  palette.setColor(QPalette::WindowText, ColorToQColor(ThemeExplorerSlot5Color, palette));
  View->setPalette(palette);
}
