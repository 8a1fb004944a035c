// Where a window opens and how its size and position live in "settings.dat":
// each remembered window has its own section ("form", "logform",
// "previewform", "includeexcludeform", ...) with the keys "width", "height",
// "posx" and "posy". A window is given its stored size and position once per
// program run; afterwards it keeps where the user put it.
#pragma once

#include "shared/diff_enums_types.h"

class QWidget;
class TMemIniFile;

// The size a window opens with when none is stored or the stored one is too
// small to be usable.
inline constexpr int DefaultFormWidth = 1050;
inline constexpr int DefaultFormHeight = 650;

class TFormsUtils {
public:
  // A window that no screen shows any part of is centred on the first screen.
  static void CenterFormIfOffScreen(QWidget *Form);
  // A window larger than its nearest screen shrinks to it; then a width of
  // 150 or less becomes 1050 and a height of 100 or less becomes 650.
  static void FitFormToMonitor(QWidget *Form);
  // Position from "posx" and "posy" of Section; a missing or unreadable key
  // gives the centre of the screen of the window's parent (the main window),
  // or of the primary screen without one. Then CenterFormIfOffScreen.
  static void RestoreFormPosition(QWidget *Form, TIniSections Section, const TMemIniFile &IniF);
  // Writes the four keys of Section when Save is true and the form exists.
  // Without IniF "settings.dat" of the settings folder is opened and saved
  // (nothing is written in read-only mode).
  static void SaveFormPosition(const QWidget *Form, TIniSections Section, TMemIniFile *IniF,
                               bool Save);
};

// Gives Form its stored size (defaults 1050 x 650) and position from Section
// of "settings.dat", fitted to the screens; at most once per form in a
// program run (later calls leave the window where it is).
void RestoreFormSizeAndPosition(QWidget *Form, TIniSections Section);
