// Where a window goes, as plain arithmetic over screen rectangles in the
// desktop's coordinates. Every rule adds the screen's origin: a window meant
// for a second screen to the right of or above the first lands on that
// screen, not on the first screen's coordinates. The window helpers of
// src/ui, the splash of the start-up and the progress details window all
// place themselves through these functions, so the rules hold alike.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace PlacementRules {

// The top-left corner that centres Size in Area (halves rounded toward zero).
QPoint CentredIn(const QRect &Area, const QSize &Size);

// The index of the screen nearest to Frame: the one sharing the largest part
// with it, else the closest; -1 without screens.
int NearestScreen(const QList<QRect> &Screens, const QRect &Frame);

// True when some screen shows part of Frame.
bool OnSomeScreen(const QList<QRect> &Screens, const QRect &Frame);

// A frame that no screen shows is centred on the first screen; otherwise (or
// without screens) it stays where it is. The new top-left corner.
QPoint CenterIfOffScreen(const QList<QRect> &Screens, const QRect &Frame);

// The size that fits Size on Screen: no wider or taller than that screen;
// then a width of 150 or less becomes 1050 and a height of 100 or less
// becomes 650 (the sizes a window opens with when none is usable).
inline constexpr int DefaultFormWidth = 1050;
inline constexpr int DefaultFormHeight = 650;
QSize FitToScreen(const QRect &Screen, const QSize &Size);

// The position of a window of Size that had StoredLeft and StoredTop stored
// (HasStored: both keys exist; an unreadable one is empty): the stored value
// where readable, else the centre of the screen nearest to MainWindow (or of
// the first screen without a main window); then CenterIfOffScreen.
QPoint RestoredPosition(const QList<QRect> &Screens, const std::optional<QRect> &MainWindow,
                        const QSize &Size, bool HasStored, std::optional<int> StoredLeft,
                        std::optional<int> StoredTop);

// Size and place of a window that opens with a stored size (defaults where
// none is stored) and the stored position of RestoredPosition: the size is
// fitted to the screen the window opens on (the one under its centre), then
// the window is placed with that size.
QRect PlaceRestoredWindow(const QList<QRect> &Screens, const std::optional<QRect> &MainWindow,
                          const QSize &StoredSize, bool HasStored, std::optional<int> StoredLeft,
                          std::optional<int> StoredTop);

// Frame moved, and shrunk where it is larger, to lie wholly in WorkArea
// (never below MinimumSize: a window that cannot shrink so far keeps its
// top-left corner in the area). An empty area leaves the frame as it is.
QRect IntoWorkArea(const QRect &WorkArea, const QRect &Frame, const QSize &MinimumSize = QSize());

} // namespace PlacementRules
