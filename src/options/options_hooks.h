// What the options window needs of the main window above it and of the
// program's look. The main window is not the options window's to see, and
// the previews of icon packs and themes act on every window of the program:
// the main program installs these two small interfaces at start-up (the look
// over the window foundation, options_look.h), and until it does every call
// does nothing (the window still loads, shows and stores the options).
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"

#include <QIcon>
#include <QString>

class QWidget;

// The main window as the options window previews on it and tells it about.
class TOptionsMainWindow {
public:
  virtual ~TOptionsMainWindow() = default;
  // The window the options window is placed over; may be null.
  virtual QWidget *Window() = 0;
  // True while a profile runs (the language then changes after the run).
  virtual bool ProfileRunning() const = 0;
  // Silent mode is on (the progress display cannot be chosen then).
  virtual bool SilentMode() const = 0;
  // Live previews on the group tab bar: the tab width, the bar's height (its
  // inner height is 5 less) and the space between tabs.
  virtual void SetGroupTabWidth(int Width) = 0;
  virtual void SetGroupTabBarHeight(int Height) = 0;
  virtual void SetGroupTabSpacing(int Spacing) = 0;
  // Switches the main window's painting off while a language is applied,
  // and on again with a repaint.
  virtual void SetRedraw(bool On) = 0;
  // Repaints the profile list (a new number or date format).
  virtual void RepaintProfileList() = 0;
  // A new language was applied to every window: the next-run labels, the
  // jump list and the tray's profile menus follow it.
  virtual void LanguageApplied() = 0;
  // The progress display type was changed at OK: the displays of both types
  // are reset and a running profile switches to the new one.
  virtual void ProgressTypeChanged(TProcessTypes Old, TProcessTypes New) = 0;
  // The update checker stops and, when automatic checks are on, starts
  // again with the options just stored.
  virtual void RestartUpdateChecker() = 0;
};

// The description of an icon pack the theme page shows.
struct TOptionsIconPackInfo {
  QString Description;
  QString Creator;
  QString URL;
  QString Copyright;
};

// The program's look: icon packs and themes.
class TOptionsLook {
public:
  virtual ~TOptionsLook() = default;
  // Chooses the icon pack (1 to 7, the members of TImageListType) for every
  // window.
  virtual void SetIconPack(int Pack) = 0;
  virtual TOptionsIconPackInfo IconPackInfo(int Pack) = 0;
  // The options page picture of the chosen pack by its name ("general",
  // "program_options", ...) and the window's own icon.
  virtual QIcon OptionsPageIcon(const QString &Name) = 0;
  virtual QIcon WindowIcon() = 0;
  // The dark or the light theme; without Force nothing happens when that
  // theme is already in force.
  virtual void ApplyTheme(bool Dark, bool Force) = 0;
};

// The installed interfaces (not owned; null = nothing happens). Set and read
// on the main thread only.
// clang-format off
#define KV_HOOKS_TOptionsHooks(HOOK, MEMBER) \
  HOOK(TOptionsMainWindow *, MainWindow) \
  HOOK(TOptionsLook *, Look)
// clang-format on
struct TOptionsHooks {
  KV_HOOK_RECORD(TOptionsHooks)
};

TOptionsHooks &OptionsHooks();
