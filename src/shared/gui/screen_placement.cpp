// The desktop's screens and window positions (see the header).
#include "shared/gui/screen_placement.h"

#include "shared/hook_record.h"
#include "shared/placement_rules.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<QWidget> &MainWindowPointer() {
  static QPointer<QWidget> window;
  return window;
}

QList<QScreen *> ScreensPrimaryFirst() {
  QList<QScreen *> screens;
  QScreen *primary = QGuiApplication::primaryScreen();
  if (primary)
    screens << primary;
  for (QScreen *screen : QGuiApplication::screens())
    if (screen != primary)
      screens << screen;
  return screens;
}

QMargins OwnFrameMargins(const QWidget *Window) {
  const QRect frame = Window->frameGeometry();
  const QRect inner = Window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

bool Framed(const QWidget *Window) {
  return !(Window->windowFlags() & Qt::FramelessWindowHint);
}

// Set on a window that opened before the window manager framed it.
constexpr const char *kFramePending = "kvFramePending";

// Places each top-level window once it has been shown (its own show event
// has placed it by then), and once more when its frame becomes known: the
// window manager frames it before it is painted, and may move it then.
class TWorkAreaKeeper : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    const QEvent::Type type = Event->type();
    if ((type != QEvent::ShowToParent && type != QEvent::Move && type != QEvent::Paint) ||
        !Watched->isWidgetType())
      return false;
    auto *window = static_cast<QWidget *>(Watched);
    if (!window->isWindow())
      return false;
    if (type == QEvent::ShowToParent) {
      KeepInWorkArea(window);
      // A window opening for the first time does not know its frame (its
      // title bar) until the window manager has framed it.
      if (Framed(window) && OwnFrameMargins(window).isNull())
        window->setProperty(kFramePending, true);
    } else if (window->property(kFramePending).toBool() && !OwnFrameMargins(window).isNull()) {
      window->setProperty(kFramePending, QVariant());
      // Not in the middle of its paint.
      QTimer::singleShot(0, window, [window] { KeepInWorkArea(window); });
    }
    return false;
  }
};

} // namespace

QList<QRect> ScreenGeometries() {
  QList<QRect> rects;
  for (const QScreen *screen : ScreensPrimaryFirst())
    rects << screen->geometry();
  return rects;
}

QList<QRect> WorkAreas() {
  QList<QRect> rects;
  for (const QScreen *screen : ScreensPrimaryFirst())
    rects << screen->availableGeometry();
  return rects;
}

QRect WorkAreaUnderCursor() {
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void MoveFrameTo(QWidget *Window, const QPoint &TopLeft) {
  // A top-level window's position is that of its frame.
  if (!Window)
    return;
  Window->move(TopLeft);
  // A window that exists on the desktop but is not on screen yet (in its
  // show event, or hidden after an earlier opening) does not know its frame
  // until the window manager has framed it again, so move() put its inner
  // top-left corner at TopLeft: the window would open lower by its title bar
  // than where its frame was saved. The frame position asks for the frame.
  QWindow *handle = Window->isWindow() ? Window->windowHandle() : nullptr;
  if (handle && handle->handle() && !handle->isVisible())
    handle->setFramePosition(TopLeft);
}

void SetProgramMainWindow(QWidget *Window) {
  MainWindowPointer() = Window;
}

QWidget *ProgramMainWindow() {
  return MainWindowPointer();
}
KV_REGISTER_HOOK_SLOT(ProgramMainWindow, MainWindowPointer())

std::optional<QRect> MainWindowFrameOf(const QWidget *Form) {
  const QWidget *main = Form->parentWidget() ? Form->parentWidget()->window() : nullptr;
  if (!main)
    main = ProgramMainWindow();
  if (!main || main == Form)
    return std::nullopt;
  return main->frameGeometry();
}

void RestoreWindowPosition(QWidget *Form, bool HasStored, std::optional<int> Left,
                           std::optional<int> Top) {
  if (!Form)
    return;
  MoveFrameTo(Form,
              PlacementRules::RestoredPosition(ScreenGeometries(), MainWindowFrameOf(Form),
                                               Form->frameGeometry().size(), HasStored, Left, Top));
}

void KeepInWorkArea(QWidget *Window) {
  if (!Window || !Window->isWindow())
    return;
  const Qt::WindowType type = Window->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop ||
      (Window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  const QMargins margins = OwnFrameMargins(Window);
  const QRect frame = Window->frameGeometry();
  const int screen = PlacementRules::NearestScreen(ScreenGeometries(), frame);
  const QList<QRect> areas = WorkAreas();
  if (screen < 0 || screen >= areas.size())
    return;
  const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QRect target =
      PlacementRules::IntoWorkArea(areas[screen], frame, Window->minimumSize() + decoration);
  if (target.size() != frame.size())
    Window->resize(target.size() - decoration);
  if (target.topLeft() != frame.topLeft())
    Window->move(target.topLeft());
}

void KeepWindowsInWorkArea() {
  static TWorkAreaKeeper *keeper = nullptr;
  if (keeper || !qApp)
    return;
  keeper = new TWorkAreaKeeper(qApp);
  qApp->installEventFilter(keeper);
}
