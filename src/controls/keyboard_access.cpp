#include "controls/keyboard_access.h"

#include "controls/control_accessibility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

bool IsContextMenuKey(const QKeyEvent &Event) {
  return Event.key() == Qt::Key_F10 &&
         (Event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// Sees Shift+F10 before the focused control does. The platform turns the
// Menu key into a keyboard context menu event at the focused control's
// cursor rectangle; this sends the same event, so every control answers both
// keys alike, its own menu or Qt's standard one.
class TKeyboardContextMenus : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject *Watched, QEvent *Event) override {
    const QEvent::Type type = Event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !Watched->isWidgetType())
      return QObject::eventFilter(Watched, Event);
    auto *key = static_cast<QKeyEvent *>(Event);
    if (!IsContextMenuKey(*key) || QApplication::activePopupWidget())
      return QObject::eventFilter(Watched, Event);
    if (type == QEvent::ShortcutOverride) {
      // No shortcut of a window takes the key from the control.
      Event->accept();
      return false;
    }
    auto *widget = static_cast<QWidget *>(Watched);
    if (!widget->isEnabled())
      return QObject::eventFilter(Watched, Event);
    const QPoint pos = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, widget->mapToGlobal(pos),
                           key->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
    return true;
  }
};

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

void InstallKeyboardContextMenus() {
  static QPointer<TKeyboardContextMenus> filter;
  if (filter || !qApp)
    return;
  filter = new TKeyboardContextMenus(qApp);
  qApp->installEventFilter(filter);
}

void ShowKeyboardFocusWhenEmpty(QAbstractItemView &View) {
  for (QObject *child : View.children())
    if (dynamic_cast<TEmptyViewFocus *>(child))
      return;
  new TEmptyViewFocus(View);
}
