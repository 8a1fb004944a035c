// The two themes: the palette on Fusion behind the grey-disabled wrapper,
// the tab bar, panels and console of the main window, the theme colours,
// and a second switch to the theme in force without force doing nothing.
#include "ui/themes.h"

#include "controls/grey_images.h"
#include "controls/kv_tabs.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A stand-in for the main window with the parts the themes colour.
class FakeMainWindow : public QWidget {
public:
  FakeMainWindow() {
    Tabs = new TKvTabs(this);
    Tabs->setObjectName("KvTabs1");
    for (const char *name : {"ToolBar1", "Panel3", "Panel1", "Panel7"})
      (new QWidget(this))->setObjectName(QLatin1String(name));
    Console = new QLineEdit(this);
    Console->setObjectName("KvEdit1");
    ThemedMainWindow() = [this] {
      QList<QWidget *> panels;
      for (const char *name : {"ToolBar1", "Panel3", "Panel1", "Panel7"})
        panels << findChild<QWidget *>(QLatin1String(name));
      return TThemedMainWindow{this, Tabs, panels, Console};
    };
  }
  ~FakeMainWindow() override { ThemedMainWindow() = nullptr; }
  QColor PanelColour(const char *Name) const {
    return findChild<QWidget *>(QLatin1String(Name))->palette().color(QPalette::Window);
  }
  TKvTabs *Tabs;
  QLineEdit *Console;
};

// The state before the first theme belongs to a fresh process: the checks
// run in a new run of this test program (gtest's re-executing death-test
// style), where no other test can have applied a theme. The exit code
// counts the failed checks; each is named on the error output.
int FailedChecksBeforeTheFirstTheme() {
  int failed = 0;
  const auto check = [&failed](bool Ok, const char *What) {
    if (!Ok) {
      std::fprintf(stderr, "failed: %s\n", What);
      ++failed;
    }
  };
  check(ActiveThemeName().isEmpty(), "no theme is active at the start");
  check(ThemeProfileAlternateRowColor == 0u, "the colours are 0 at the start");
  check(!ApplyDarkTheme(false), "the dark theme without force does nothing");
  check(!ApplyLightTheme(false), "the light theme without force does nothing");
  check(ActiveThemeName().isEmpty(), "still no theme is active");
  check(ThemeSelectionColor == 0u, "the colours are still 0");
  return failed;
}

TEST(ThemesTest, NothingHappensWithoutForceBeforeTheFirstTheme) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(FailedChecksBeforeTheFirstTheme()), ::testing::ExitedWithCode(0), "");
}

TEST(ThemesTest, TheDarkThemeSetsPaletteTabBarPanelsConsoleAndColours) {
  FakeMainWindow window;
  ASSERT_TRUE(ApplyDarkTheme(true));
  EXPECT_EQ(ActiveThemeName(), "Carbon");
  auto *style = qobject_cast<TGreyDisabledStyle *>(QApplication::style());
  ASSERT_NE(style, nullptr) << "disabled pictures stay grey under the theme's style";
  EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x33, 0x33, 0x33));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(0x07, 0x7D, 0xB4));

  EXPECT_EQ(window.Tabs->ColorBg, 0x333333u);
  EXPECT_EQ(window.Tabs->ColorTabActive, 0x2B2B2Bu);
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0x404040u);
  EXPECT_EQ(window.Tabs->ColorTabOver, 0x484848u);
  EXPECT_EQ(window.Tabs->ColorBorderActive, 0x606060u);
  EXPECT_EQ(window.Tabs->ColorBorderPassive, 0x606060u);
  EXPECT_EQ(window.Tabs->ColorFontActive, 0xFFFFFFu);
  EXPECT_EQ(window.Tabs->ColorFontSubTitle, 0x909090u);
  for (const char *panel : {"ToolBar1", "Panel3", "Panel1", "Panel7"})
    EXPECT_EQ(window.PanelColour(panel), QColor(0x33, 0x33, 0x33)) << panel;
  EXPECT_EQ(window.Console->palette().color(QPalette::Base), QColor(0x33, 0x33, 0x33));
  EXPECT_EQ(window.Console->palette().color(QPalette::Text), QColor(Qt::white));

  EXPECT_EQ(ThemeProfileAlternateRowColor, 0x343434u);
  EXPECT_EQ(ThemeLabelBackgroundColor, 0x333333u);
  EXPECT_EQ(ThemeSelectionColor, 0xB47D07u);
  EXPECT_EQ(ThemeItemColors[1], 0x282828u);
  EXPECT_EQ(ThemePreviewToDestinationColor, 0xFF8080u);
  // Stored as 0x00BBGGRR: blue in the high byte.
  EXPECT_EQ(ColorToQColor(ThemePreviewToDestinationColor), QColor(0x80, 0x80, 0xFF));
}

TEST(ThemesTest, ASecondSwitchToTheThemeInForceDoesNothingWithoutForce) {
  FakeMainWindow window;
  ASSERT_TRUE(ApplyLightTheme(true));
  EXPECT_EQ(ActiveThemeName(), "Windows");
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0xFAFAFAu);
  EXPECT_EQ(window.Tabs->ColorFontSubTitle, clSystemColor | 17);
  EXPECT_EQ(window.PanelColour("Panel1"), QColor(Qt::white));
  EXPECT_EQ(ThemeProfileAlternateRowColor, 0xE1F3FFu);
  EXPECT_EQ(ThemeLabelTextColor, clWindowText);

  // Something else changes the colours; the light theme in force does not
  // touch them again, the dark one does, and the light one then again.
  window.Tabs->ColorTabPassive = 0x123456;
  ThemeProfileAlternateRowColor = 1;
  EXPECT_FALSE(ApplyLightTheme(false));
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0x123456u);
  EXPECT_EQ(ThemeProfileAlternateRowColor, 1u);

  EXPECT_TRUE(ApplyDarkTheme(false));
  EXPECT_EQ(ActiveThemeName(), "Carbon");
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0x404040u);
  EXPECT_FALSE(ApplyDarkTheme(false));
  EXPECT_TRUE(ApplyLightTheme(false));
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0xFAFAFAu);
  EXPECT_EQ(ThemeProfileAlternateRowColor, 0xE1F3FFu);
  // With force, the theme in force is applied again.
  window.Tabs->ColorTabPassive = 0x123456;
  EXPECT_TRUE(ApplyLightTheme(true));
  EXPECT_EQ(window.Tabs->ColorTabPassive, 0xFAFAFAu);
}

} // namespace
