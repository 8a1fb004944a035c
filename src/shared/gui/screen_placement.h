// The desktop's screens as rectangles for the placement rules
// (shared/placement_rules.h), the program's main window that placed windows
// open beside, and the one routine that puts a window at a stored position.
// Windows of every layer place themselves through these, so the rules and
// the screens' origins count alike everywhere.
#pragma once

#include <QList>
#include <QRect>

#include <optional>

class QWidget;

// Each screen's whole area in desktop coordinates; the primary screen first.
QList<QRect> ScreenGeometries();
// Each screen's work area (without panels), in the order of
// ScreenGeometries().
QList<QRect> WorkAreas();
// The work area (without panels) of the screen under the mouse cursor, else
// of the primary screen; empty without screens.
QRect WorkAreaUnderCursor();
// Moves a top-level window so that its frame's top-left corner lies at
// TopLeft.
void MoveFrameTo(QWidget *Window, const QPoint &TopLeft);

// The program's main window (installed by it; unset: the primary screen
// counts).
void SetProgramMainWindow(QWidget *Window);
QWidget *ProgramMainWindow();
// The frame of the main window Form belongs to: its parent's window, else
// the program's main window; empty for the main window itself or none.
std::optional<QRect> MainWindowFrameOf(const QWidget *Form);

// Places Form at a stored position (HasStored: both keys exist; an
// unreadable one is empty and falls back alone), else centred on the screen
// of its main window; a place no screen shows gives the first screen's
// centre.
void RestoreWindowPosition(QWidget *Form, bool HasStored, std::optional<int> Left,
                           std::optional<int> Top);

// Moves a top-level window wholly into the work area of its screen (the one
// nearest its frame), shrinking it where it is larger. Menus, tool tips and
// minimised, maximised or full-screen windows are left to the platform.
void KeepInWorkArea(QWidget *Window);
// From now on every top-level window goes through KeepInWorkArea each time
// it opens, after it has placed itself, and once more when the window
// manager has framed a window that opens for the first time (its title bar
// counts only then): a place saved on a larger screen, or a dialogue centred
// on a window at the screen's edge, never leaves part of a window out of
// reach. Each program installs it once before its first window.
void KeepWindowsInWorkArea();
