#include "controls/keyboard_access.h"

#include "controls/control_accessibility.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QWidget>

namespace {

// Paints the frame after the view has painted its viewport: the viewport's
// paint event goes on to the view from within this filter, then the frame
// goes over it.
class TEmptyViewFocus : public QObject {
public:
  explicit TEmptyViewFocus(QAbstractItemView &View) : QObject(&View), FView(View) {
    View.installEventFilter(this);
    View.viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject *Watched, QEvent *Event) override {
    QWidget *viewport = FView.viewport();
    if (Watched == &FView) {
      if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
        viewport->update();
      return QObject::eventFilter(Watched, Event);
    }
    if (Watched != viewport || Event->type() != QEvent::Paint || FPainting)
      return QObject::eventFilter(Watched, Event);
    FPainting = true;
    QCoreApplication::sendEvent(viewport, Event);
    FPainting = false;
    if (Shows()) {
      QPainter painter(viewport);
      PaintKeyboardFocusFrame(*viewport, painter, viewport->rect().adjusted(1, 1, -1, -1));
    }
    return true;
  }

private:
  bool Shows() const {
    return FView.hasFocus() && FView.window()->testAttribute(Qt::WA_KeyboardFocusChange) &&
           FView.model() && FView.model()->rowCount(FView.rootIndex()) == 0;
  }

  QAbstractItemView &FView;
  bool FPainting = false;
};

} // namespace

void ShowKeyboardFocusWhenEmpty(QAbstractItemView &View) {
  for (QObject *child : View.children())
    if (dynamic_cast<TEmptyViewFocus *>(child))
      return;
  new TEmptyViewFocus(View);
}
