// Window placement over screen rectangles (see the header).
#include "shared/placement_rules.h"

#include <limits>

namespace PlacementRules {

QPoint CentredIn(const QRect &Area, const QSize &Size) {
  // Integer division truncates toward zero, as the halves of the rules do
  // for a window larger than its area.
  return {Area.left() + (Area.width() - Size.width()) / 2,
          Area.top() + (Area.height() - Size.height()) / 2};
}

// Two passes: the largest shared area wins, and distance counts only when no screen shares any.
// Both comparisons are strict, so on a tie the screen listed first stays.
int NearestScreen(const QList<QRect> &Screens, const QRect &Frame) {
  int best = -1;
  qint64 bestShared = 0;
  for (int i = 0; i < Screens.size(); ++i) {
    const QRect shared = Screens[i].intersected(Frame);
    // Widened before multiplying, so the product is not computed in int.
    const qint64 area = qint64(shared.width()) * shared.height();
    if (!shared.isEmpty() && area > bestShared) {
      best = i;
      bestShared = area;
    }
  }
  if (best >= 0)
    return best;
  qint64 bestDistance = std::numeric_limits<qint64>::max();
  for (int i = 0; i < Screens.size(); ++i) {
    const QRect &s = Screens[i];
    // The gap along one axis, 0 where the spans overlap. With a screen ending at 1919 and a frame
    // starting at 2000 it is 81.
    const qint64 dx = Frame.right() < s.left()   ? s.left() - Frame.right()
                      : Frame.left() > s.right() ? Frame.left() - s.right()
                                                 : 0;
    const qint64 dy = Frame.bottom() < s.top()   ? s.top() - Frame.bottom()
                      : Frame.top() > s.bottom() ? Frame.top() - s.bottom()
                                                 : 0;
    // The squared distance orders the screens as the real one would, so no root is needed.
    const qint64 distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

bool OnSomeScreen(const QList<QRect> &Screens, const QRect &Frame) {
  for (const QRect &screen : Screens)
    if (screen.intersects(Frame))
      return true;
  return false;
}

QPoint CenterIfOffScreen(const QList<QRect> &Screens, const QRect &Frame) {
  // One visible pixel is enough for the frame to keep its place.
  if (Screens.isEmpty() || OnSomeScreen(Screens, Frame))
    return Frame.topLeft();
  return CentredIn(Screens.first(), Frame.size());
}

QSize FitToScreen(const QRect &Screen, const QSize &Size) {
  // Width and height are judged separately: on an 800x600 screen 120x400 becomes 1050x400. An
  // empty Screen sets no upper bound.
  QSize size = Screen.isEmpty() ? Size : Size.boundedTo(Screen.size());
  // Too small to be usable: the default, even where it is larger than the
  // screen (the shrink comes first).
  if (size.width() <= 150)
    size.setWidth(DefaultFormWidth);
  if (size.height() <= 100)
    size.setHeight(DefaultFormHeight);
  return size;
}

QPoint RestoredPosition(const QList<QRect> &Screens, const std::optional<QRect> &MainWindow,
                        const QSize &Size, bool HasStored, std::optional<int> StoredLeft,
                        std::optional<int> StoredTop) {
  // Without screens the area is the window's own size at the origin, so centring gives (0, 0).
  QRect monitor(QPoint(0, 0), Size);
  if (!Screens.isEmpty()) {
    const int index = MainWindow ? NearestScreen(Screens, *MainWindow) : 0;
    monitor = Screens[qMax(index, 0)];
  }
  QPoint position = CentredIn(monitor, Size);
  if (HasStored) {
    // Each coordinate replaces its centred value on its own, so one unreadable value does not
    // discard the other.
    if (StoredLeft)
      position.setX(*StoredLeft);
    if (StoredTop)
      position.setY(*StoredTop);
  }
  return CenterIfOffScreen(Screens, QRect(position, Size));
}

QRect PlaceRestoredWindow(const QList<QRect> &Screens, const std::optional<QRect> &MainWindow,
                          const QSize &StoredSize, bool HasStored, std::optional<int> StoredLeft,
                          std::optional<int> StoredTop) {
  // Size and position depend on each other, so the position is worked out twice: first with the
  // stored size to find the screen, then with the fitted size. Without a stored position,
  // 3000x1000 on a 1920x1080 screen at the origin starts at x = -540, is cut to 1920 wide and ends
  // at x = 0.
  const QPoint first =
      RestoredPosition(Screens, MainWindow, StoredSize, HasStored, StoredLeft, StoredTop);
  const QRect frame(first, StoredSize);
  int screen = -1;
  for (int i = 0; i < Screens.size() && screen < 0; ++i)
    if (Screens[i].contains(frame.center()))
      screen = i;
  // The centre can lie beside every screen while part of the frame is still visible. Without
  // screens the index stays -1 and the size is fitted to an empty rectangle.
  if (screen < 0)
    screen = NearestScreen(Screens, frame);
  const QSize size = FitToScreen(screen >= 0 ? Screens[screen] : QRect(), StoredSize);
  return {RestoredPosition(Screens, MainWindow, size, HasStored, StoredLeft, StoredTop), size};
}

QRect IntoWorkArea(const QRect &WorkArea, const QRect &Frame, const QSize &MinimumSize) {
  if (WorkArea.isEmpty())
    return Frame;
  // The minimum is applied last and so wins over the area; the default QSize() holds -1 in both
  // directions and changes nothing.
  const QSize size = Frame.size().boundedTo(WorkArea.size()).expandedTo(MinimumSize);
  // The right and bottom edges first, then the left and top ones: a window
  // wider than the area keeps its title bar and left edge in view.
  const auto into = [](int Start, int Length, int AreaStart, int AreaLength) {
    // In an area from 0 to 1920, a start of 1800 with length 400 moves to 1520. With length 2000
    // the inner value is at most -80, and the outer qMax brings it back to 0.
    return qMax(qMin(Start, AreaStart + AreaLength - Length), AreaStart);
  };
  return {into(Frame.left(), size.width(), WorkArea.left(), WorkArea.width()),
          into(Frame.top(), size.height(), WorkArea.top(), WorkArea.height()), size.width(),
          size.height()};
}

} // namespace PlacementRules
