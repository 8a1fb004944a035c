// What assistive technology (screen readers, automation) learns of the
// controls that paint their own content: Qt describes its own widgets, and
// these interfaces describe ours the same way - the HTML label's text and
// links, the hover label as a link, the tab bar's tabs and the text fader's
// line - and name a combo box by its label, as Qt does not on Linux.
#pragma once

#include <QAccessible>

#include <functional>

class QKeyEvent;
class QObject;
class QPainter;
class QRect;
class QWidget;

// Registers the interfaces of the program's own controls with Qt, once per
// process. A program calls it before it creates its first window: an
// interface asked for earlier would stay the plain one Qt made.
void InstallControlAccessibility();
bool ControlAccessibilityInstalled();

// Tells assistive technology that something of Object changed (of its
// Child-th part, when Child is not negative); nothing while no assistive
// technology listens.
void NotifyAccessible(QObject *Object, QAccessible::Event Event, int Child = -1);
// Whether anyone listens to NotifyAccessible: assistive technology or an
// observer. A control skips working out its changes otherwise.
bool AccessibleNotificationsWanted();

// Sees every notification of the controls, also while no assistive
// technology listens (Qt drops them then): what tests watch, as the
// offscreen platform has no accessibility bridge. Empty by default.
using TAccessibleNotificationObserver =
    std::function<void(QObject *Object, QAccessible::Event Event, int Child)>;
TAccessibleNotificationObserver &AccessibleNotificationObserver();

// The keyboard side of the controls' links: Enter, Return or Space without
// a modifier activates a focused link, and the focused link is framed in
// the style's keyboard focus frame (a link takes the focus only from the
// keyboard).
bool IsLinkActivationKey(const QKeyEvent &Event);
void PaintKeyboardFocusFrame(QWidget &Widget, QPainter &Painter, const QRect &Box);
