// The two themes. Each is our palette on Qt's Fusion style (wrapped by the
// style that draws disabled pictures grey) plus the colours the program's
// own painting reads: the tab bar's, the main window's panels and console,
// and the theme colours below (stored values, 0x00BBGGRR). The dark theme is
// called "Carbon" and the light one "Windows", the names the settings and
// the rules use. The colours are 0 until the first theme routine runs; the
// start-up always runs one.
#pragma once

#include "controls/color_value.h"

#include <QList>
#include <QPalette>
#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QWidget;
class TKvTabs;

// The main window's parts that follow the theme: the window, its group tab
// bar, its panels and its console. The main program installs the answer
// while its window lives; without it a theme colours no window of its own.
struct TThemedMainWindow {
  QWidget *Window = nullptr;
  TKvTabs *Tabs = nullptr;
  QList<QWidget *> Panels;
  QLineEdit *Console = nullptr;
};
std::function<TThemedMainWindow()> &ThemedMainWindow();

extern TColor ThemeUpdateListOddRowColor;
extern TColor ThemeSelectionColor;
extern TColor ThemeSelectionMarkColor;
extern TColor ThemeSelectionTextColor;
// Unselected items: backgrounds of even and odd indexes; the second text
// colour is the items' text.
extern std::array<TColor, 2> ThemeItemColors;
extern std::array<TColor, 2> ThemeItemTextColors;
extern TColor ThemeProfileRunningColor;
extern TColor ThemeProfileErrorColor;
extern TColor ThemeProfileWaitingColor;
extern TColor ThemeProfileQueuedColor;
extern TColor ThemeProfileInactiveColor;
extern TColor ThemeProfileInactiveTextColor;
extern TColor ThemeProfileSubTitleActiveColor;
extern TColor ThemeProfileSubTitleInactiveColor;
extern TColor ThemeProfileAlternateRowColor;
extern TColor ThemeLabelBackgroundColor;
extern TColor ThemeLabelTextColor;
extern TColor ThemeLogTextColor;
extern TColor ThemeExplorerSlot5Color;
extern TColor ThemeExplorerSlot2Color;
extern TColor ThemeExplorerSlot1Color;
extern TColor ThemePreviewToDestinationColor;
extern TColor ThemePreviewToSourceColor;
extern TColor ThemePreviewDeleteColor;
// Links of the hint labels and of the hover labels, and while the mouse is
// over them: the dark blue and red of the light theme do not read on the
// dark theme's backgrounds.
extern TColor ThemeLinkColor;
extern TColor ThemeLinkHoverColor;
// An advice that asks the user to act (the updater's "Please close ..."):
// the dark red of the light theme, a light red on the dark theme.
extern TColor ThemeAdviceTextColor;

inline const QString DarkThemeName = QStringLiteral("Carbon");
inline const QString LightThemeName = QStringLiteral("Windows");

// The name of the theme in force; empty before the first theme routine.
QString ActiveThemeName();

// Without AForce nothing happens before any theme ran or when the theme is
// already in force; otherwise the style, palette and every colour of the
// theme are set. True when the theme was applied.
bool ApplyDarkTheme(bool AForce);
bool ApplyLightTheme(bool AForce);
// The theme the option "darktheme" names.
bool ApplyStoredTheme(bool Dark, bool AForce);

// The palettes of the two themes.
QPalette DarkThemePalette();
QPalette LightThemePalette();
