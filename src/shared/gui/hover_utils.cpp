// Hover effect helpers and the event filters that bind them to controls.
#include "shared/gui/hover_utils.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <optional>

namespace {

// Only the GUI thread touches widgets, so the shared colour needs no lock.
std::optional<QColor> &SavedColour() {
  static std::optional<QColor> colour;
  return colour;
}

class THoverFilter : public QObject {
public:
  THoverFilter(QWidget *Control, const QColor &Highlight)
      : QObject(Control), FHighlight(Highlight) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *control = qobject_cast<QWidget *>(watched);
    if (control != nullptr) {
      if (event->type() == QEvent::Enter)
        THoverUtils::HoverEnter(control, FHighlight);
      else if (event->type() == QEvent::Leave)
        THoverUtils::HoverLeave(control);
    }
    // False passes the event on, so the control still handles its own enter and leave.
    return false;
  }

private:
  QColor FHighlight;
};

} // namespace

void THoverUtils::SetCursorAndFont(QWidget *Control, Qt::CursorShape Cursor, const QColor &Colour,
                                   TFontStyles Style) {
  Control->setCursor(Cursor);
  if (Colour.isValid()) {
    QPalette palette = Control->palette();
    // The role SaveFontColor reads; without a colour group, the colour is set for the active,
    // inactive and disabled states alike.
    palette.setColor(Control->foregroundRole(), Colour);
    Control->setPalette(palette);
  }
  QFont font = Control->font();
  // Each attribute is set or cleared, so Style replaces these four: fsUnderline (4) also turns
  // bold, italic and strike-out off. Family and size stay.
  font.setBold((Style & fsBold) != 0);
  font.setItalic((Style & fsItalic) != 0);
  font.setUnderline((Style & fsUnderline) != 0);
  font.setStrikeOut((Style & fsStrikeOut) != 0);
  Control->setFont(font);
}

void THoverUtils::SaveFontColor(QWidget *Control) {
  // A second enter without a leave finds the highlight colour on the control; saving again would
  // lose the original.
  if (!SavedColour().has_value())
    SavedColour() = Control->palette().color(Control->foregroundRole());
}

QColor THoverUtils::TakeSavedFontColor() {
  // With nothing saved the invalid colour makes SetCursorAndFont leave the palette alone.
  const QColor colour = SavedColour().value_or(QColor());
  SavedColour().reset();
  return colour;
}

void THoverUtils::HoverEnter(QWidget *Control, const QColor &HighlightColour) {
  // Must come first, or the highlight itself would be remembered.
  SaveFontColor(Control);
  SetCursorAndFont(Control, Qt::PointingHandCursor, HighlightColour, fsUnderline);
}

void THoverUtils::HoverLeave(QWidget *Control) {
  SetCursorAndFont(Control, Qt::ArrowCursor, TakeSavedFontColor(), 0);
}

void THoverUtils::InstallHover(QWidget *Control, const QColor &HighlightColour) {
  // The filter is a child of Control and is deleted with it.
  Control->installEventFilter(new THoverFilter(Control, HighlightColour));
}
