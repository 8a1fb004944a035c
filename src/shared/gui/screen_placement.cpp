// The desktop's screens and window positions (see the header).
#include "shared/gui/screen_placement.h"

#include "shared/hook_record.h"
#include "shared/placement_rules.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<QWidget> &MainWindowPointer() {
  static QPointer<QWidget> window;
  return window;
}

} // namespace

QList<QRect> ScreenGeometries() {
  QList<QRect> rects;
  QScreen *primary = QGuiApplication::primaryScreen();
  if (primary)
    rects << primary->geometry();
  for (const QScreen *screen : QGuiApplication::screens())
    if (screen != primary)
      rects << screen->geometry();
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
