// The two themes (see the header).
#include "ui/themes.h"

#include "controls/grey_images.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "shared/hook_record.h"
#include "ui/colour_contrast.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QWidget>

// Keeps the theme colours in global variables and switches them together with the application's
// style and palette. Both themes go through ApplyTheme, which fills the variables from one table,
// records the theme's name, replaces style and palette and then recolours the main window, if a
// hook supplies one. What differs between the themes is held in the table's two value columns and
// in two look records. This is plain global state and belongs to the GUI thread, like the style
// and palette themselves.
TColor ThemeUpdateListOddRowColor = 0;
TColor ThemeSelectionColor = 0;
TColor ThemeSelectionMarkColor = 0;
TColor ThemeSelectionTextColor = 0;
std::array<TColor, 2> ThemeItemColors{};
std::array<TColor, 2> ThemeItemTextColors{};
TColor ThemeProfileRunningColor = 0;
TColor ThemeProfileErrorColor = 0;
TColor ThemeProfileWaitingColor = 0;
TColor ThemeProfileQueuedColor = 0;
TColor ThemeProfileInactiveColor = 0;
TColor ThemeProfileInactiveTextColor = 0;
TColor ThemeProfileSubTitleActiveColor = 0;
TColor ThemeProfileSubTitleInactiveColor = 0;
TColor ThemeProfileAlternateRowColor = 0;
TColor ThemeLabelBackgroundColor = 0;
TColor ThemeLabelTextColor = 0;
TColor ThemeLogTextColor = 0;
TColor ThemeExplorerSlot5Color = 0;
TColor ThemeExplorerSlot2Color = 0;
TColor ThemeExplorerSlot1Color = 0;
TColor ThemePreviewToDestinationColor = 0;
TColor ThemePreviewToSourceColor = 0;
TColor ThemePreviewDeleteColor = 0;
TColor ThemeLinkColor = 0;
TColor ThemeLinkHoverColor = 0;
TColor ThemeAdviceTextColor = 0;

namespace {

// System colours the table names.
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;

// Every theme colour with its dark and light value, in one table.
struct TThemeColour {
  // Points at the global to fill: a new theme colour needs its variable and a row in the table, or
  // it stays 0 under both themes.
  TColor *Variable;
  // The lowest byte is red: 0xB47D07 means red 0x07, green 0x7D, blue 0xB4.
  TColor Dark;
  TColor Light;
};
// A system colour is copied into its variable unresolved, so a reader has to pass the variable
// through ColorToQColor with a palette before painting.
const TThemeColour kThemeColours[] = {
    {&ThemeUpdateListOddRowColor, 0x282828, 0xE1F3FF},
    {&ThemeSelectionColor, 0xB47D07, 0xB47D07},
    {&ThemeSelectionMarkColor, 0x30B407, 0x30B407},
    {&ThemeSelectionTextColor, 0xF0F0F0, 0xF0F0F0},
    {&ThemeItemColors[0], 0x333333, 0xE1F3FF},
    {&ThemeItemColors[1], 0x282828, 0xFFFFFF},
    {&ThemeItemTextColors[0], clInactiveCaptionText, clInactiveCaptionText},
    {&ThemeItemTextColors[1], 0xFFFFFF, 0x343434},
    {&ThemeProfileRunningColor, 0xCEFFCE, 0xCEFFCE},
    {&ThemeProfileErrorColor, 0xCECEFF, 0xCECEFF},
    {&ThemeProfileWaitingColor, 0xCEFFFF, 0xCEFFFF},
    {&ThemeProfileQueuedColor, 0xFFCECE, 0xFFCECE},
    {&ThemeProfileInactiveColor, 0x868686, 0xE2E2E2},
    {&ThemeProfileInactiveTextColor, 0x000000, 0x000000},
    {&ThemeProfileSubTitleActiveColor, 0x808080, 0x808080},
    {&ThemeProfileSubTitleInactiveColor, 0x484848, 0x484848},
    {&ThemeProfileAlternateRowColor, 0x343434, 0xE1F3FF},
    {&ThemeLabelBackgroundColor, 0x333333, 0xFFFFFF},
    {&ThemeLabelTextColor, 0xC0C0C0, clWindowText},
    // The log page lies on the label background: its text must be light in
    // the dark theme (a near-black text there would not read).
    {&ThemeLogTextColor, 0xF0F0F0, clWindowText},
    {&ThemeExplorerSlot5Color, 0xFFFFFF, clBtnShadow},
    {&ThemeExplorerSlot2Color, 0xFFFFFF, clWindowText},
    {&ThemeExplorerSlot1Color, 0xFFFFFF, clWindowText},
    {&ThemePreviewToDestinationColor, 0xFF8080, 0xFF0000},
    {&ThemePreviewToSourceColor, 0x80FF80, 0x008000},
    {&ThemePreviewDeleteColor, clWindowText, 0xFF0000},
    {&ThemeLinkColor, 0xE2AD5D, 0xAA5500},
    {&ThemeLinkHoverColor, 0x7070FF, 223},
    {&ThemeAdviceTextColor, 0x7070FF, 0x0000D8},
};

// What else a theme sets: the tab bar, the main window's panels and the
// console edit.
struct TThemeLook {
  // An address and not a copy, so the name is read when a theme is applied and not while globals
  // are being initialised.
  const QString *Name;
  TColor TabBg, TabActive, TabPassive, TabOver, TabBorder, TabFont, TabFontSubTitle;
  TColor Panels, ConsoleBg, ConsoleFont, ConsoleSelectedFont;
  // A function, so the palette is built at the switch; the light one creates a style, which has no
  // place in static initialisation.
  QPalette (*Palette)();
};
const TThemeLook kDark{&DarkThemeName, 0x333333, 0x2B2B2B,         0x404040, 0x484848,
                       0x606060,       0xFFFFFF, 0x909090,         0x333333, 0x333333,
                       0xFFFFFF,       0xFFFFFF, &DarkThemePalette};
const TThemeLook kLight{&LightThemeName, 0xFFFFFF, 0xFFFFFF,          0xFAFAFA, 0xF9EAD8,
                        0xE9E9E9,        0x000000, clGrayText,        0xFFFFFF, clWindow,
                        clWindowText,    0xFFFFFF, &LightThemePalette};

} // namespace

// The local static is built on the first call, so the slot is usable even during static
// initialisation. It is returned by reference for the main program to assign to; an empty function
// means there is no main window to colour.
std::function<TThemedMainWindow()> &ThemedMainWindow() {
  static std::function<TThemedMainWindow()> parts;
  return parts;
}
KV_REGISTER_HOOK_SLOT(ThemedMainWindow, ThemedMainWindow())

namespace {

QString &ActiveName() {
  static QString name;
  return name;
}

// Resolves system colours against the application's palette, so the result depends on which
// palette is set at the time of the call.
QColor Colour(TColor Value) {
  return ColorToQColor(Value, QApplication::palette());
}

// Null is accepted and skipped. Without auto-fill a child widget paints no background of its own,
// and the new Window colour would not show.
void SetBackground(QWidget *Widget, TColor Value) {
  if (!Widget)
    return;
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, Colour(Value));
  Widget->setPalette(palette);
  Widget->setAutoFillBackground(true);
}

void ApplyToMainWindow(const TThemeLook &Look) {
  const auto &parts = ThemedMainWindow();
  if (!parts)
    return;
  const TThemedMainWindow main = parts();
  if (!main.Window)
    return;
  if (TKvTabs *tabs = main.Tabs) {
    tabs->ColorBg = Look.TabBg;
    tabs->ColorTabActive = Look.TabActive;
    tabs->ColorTabPassive = Look.TabPassive;
    tabs->ColorTabOver = Look.TabOver;
    // A look has one border and one font colour, so the tab states differ just in the fills set
    // above.
    tabs->ColorBorderActive = Look.TabBorder;
    tabs->ColorBorderPassive = Look.TabBorder;
    tabs->ColorFont = Look.TabFont;
    tabs->ColorFontActive = Look.TabFont;
    tabs->ColorFontHot = Look.TabFont;
    tabs->ColorFontSubTitle = Look.TabFontSubTitle;
    tabs->update();
  }
  SetBackground(main.Window, Look.Panels);
  for (QWidget *panel : main.Panels)
    SetBackground(panel, Look.Panels);
  if (QLineEdit *console = main.Console) {
    QPalette palette = console->palette();
    palette.setColor(QPalette::Base, Colour(Look.ConsoleBg));
    palette.setColor(QPalette::Text, Colour(Look.ConsoleFont));
    palette.setColor(QPalette::HighlightedText, Colour(Look.ConsoleSelectedFont));
    console->setPalette(palette);
  }
}

bool ApplyTheme(const TThemeLook &Look, bool AForce, bool Dark) {
  // A forced call passes even when the theme is already in force, and then sets everything again.
  if (!AForce && (ActiveName().isEmpty() || ActiveName() == *Look.Name))
    return false;
  // Created before anything is changed, so if Fusion is not available the previous theme stays
  // whole and the caller gets false.
  QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  if (!fusion)
    return false;
  // The colours and the name first: windows that follow the palette change
  // read them while it is delivered. Then the style: switching styles puts
  // the palette back to the style's own.
  for (const TThemeColour &colour : kThemeColours)
    *colour.Variable = Dark ? colour.Dark : colour.Light;
  ActiveName() = *Look.Name;
  // A caption's own colours were chosen for one background; under either
  // theme each word is moved just far enough to read on the one it lies on.
  TKvHTMLLabel::SetReadableColourRule([](const QColor &Text, const QColor &Background) {
    return ReadableTextColour(Text, Background);
  });
  // setStyle takes ownership and deletes the previous application style, so no pointer to the old
  // one may be kept across a switch.
  QApplication::setStyle(new TGreyDisabledStyle(fusion));
  QApplication::setPalette(Look.Palette());
  // Has to follow setPalette: the light look's clWindow and clWindowText are resolved against the
  // application's palette, which before that call would still be the old one.
  ApplyToMainWindow(Look);
  return true;
}

} // namespace

QString ActiveThemeName() {
  return ActiveName();
}

bool ApplyDarkTheme(bool AForce) {
  return ApplyTheme(kDark, AForce, true);
}

bool ApplyLightTheme(bool AForce) {
  return ApplyTheme(kLight, AForce, false);
}

bool ApplyStoredTheme(bool Dark, bool AForce) {
  return Dark ? ApplyDarkTheme(AForce) : ApplyLightTheme(AForce);
}

QPalette DarkThemePalette() {
  const QColor window(0x33, 0x33, 0x33);
  const QColor base(0x28, 0x28, 0x28);
  const QColor text(0xF0, 0xF0, 0xF0);
  const QColor disabled(0x80, 0x80, 0x80);
  // This constructor derives the roles from one colour, so a role not set below still gets a value
  // that suits the dark window.
  QPalette palette(window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, QColor(0x34, 0x34, 0x34));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  // The same value as ThemeSelectionColor, so standard widgets and the themed lists show a
  // selection alike.
  palette.setColor(QPalette::Highlight, ColorToQColor(0xB47D07));
  palette.setColor(QPalette::HighlightedText, ColorToQColor(0xF0F0F0));
  // The dark ThemeLinkColor, 0xE2AD5D, written red first; a change to one needs the same change to
  // the other.
  palette.setColor(QPalette::Link, QColor(0x5D, 0xAD, 0xE2));
  palette.setColor(QPalette::Light, QColor(0x48, 0x48, 0x48));
  palette.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::Mid, QColor(0x2B, 0x2B, 0x2B));
  palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  // setColor without a group writes the disabled group too, so this loop must come after the calls
  // above; placed earlier, its grey would be overwritten and disabled texts would look enabled.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  return palette;
}

QPalette LightThemePalette() {
  // A style from the factory belongs to the caller. The palette is returned by value and outlives
  // the delete, and without Fusion the default palette is used and deleting null does nothing.
  QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  QPalette palette = fusion ? fusion->standardPalette() : QPalette();
  delete fusion;
  palette.setColor(QPalette::Highlight, ColorToQColor(0xB47D07));
  palette.setColor(QPalette::HighlightedText, ColorToQColor(0xF0F0F0));
  return palette;
}
