// Applying a language to windows: TranslateForm refills every text record and
// general table for a language, runs the caption procedures of one window or
// of every existing window, and refreshes the texts every translation keeps
// current (the program's title texts). Windows are found by their object
// name among the top-level widgets; each window's module registers its
// caption procedure when it is built, so the table of translated windows can
// name windows that do not exist yet. A window's captions are its own
// procedure's to set; this layer knows no window's controls. Main thread
// only.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// The translated windows in the order their caption procedures run; the
// object name of a window's one instance is its class name without the
// leading "T" ("FormOptions", "KovraMainForm").
const QStringList &TranslatedWindowClasses();
QString TranslatedWindowName(const QString &ClassName);

// A window's caption procedure: sets the texts of Window (its one instance)
// in Language (0 DE ... 4 RO).
using TCaptionProcedure = std::function<void(int Language, QWidget *Window)>;
// Registers the caption procedure of a window class of the table; false for
// a class that is not in it.
bool RegisterCaptionProcedure(const QString &ClassName, TCaptionProcedure Procedure);

// What the translation calls of the main program (installed at start-up;
// left empty nothing happens).
struct TTranslateFormHooks {
  // The title texts of the main window, tray icon and application, and the
  // silent-mode entries, in the language in force.
  std::function<void()> SetProgramCaptions;
};
void SetTranslateFormHooks(TTranslateFormHooks Hooks);
TTranslateFormHooks TranslateFormHooks();

// A window whose check boxes and radio buttons show the hand cursor says so
// with this property set to true on itself; each translation of the window
// gives it to them.
inline constexpr char HandCursorButtonsProperty[] = "HandCursorButtons";

// Applies Language to Form (a window) or, with none, to every existing
// window. With OnlyOnce a window translated before is skipped (the language
// globals are still set). An index that is no language fills nothing and
// changes no caption, but the adjustments and title texts still run.
void TranslateForm(int Language, QWidget *Form, bool OnlyOnce);

// The windows translated once with OnlyOnce.
bool IsTranslatedForm(const QWidget *Form);

// The caption and hint of a control of any kind (menu entry, button, label,
// group box, tab page); unknown kinds are left alone.
QString ControlCaption(const QObject *Control);
void SetControlCaption(QObject *Control, const QString &Caption);
// The existing instance of a translated window, or null.
QWidget *FindTranslatedWindow(const QString &ClassName);
