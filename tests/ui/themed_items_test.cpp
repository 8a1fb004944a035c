// The theme's colours on the program's own item drawing: the colour rule of
// the owner-drawn lists in both themes, a list painted offscreen with it
// (alternating rows, the selected row and its stripe), and the hint labels
// and folder views taking the theme's colours only once a theme ran.
#include "ui/themed_items.h"

#include "ui/themes.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(ThemedItemsTest, TheColourRuleFollowsSelectionAndRowParity) {
  struct Case {
    bool Dark;
    QColor Even, Odd, Text;
  } cases[] = {
      {false, QColor(0xFF, 0xF3, 0xE1), QColor(0xFF, 0xFF, 0xFF), QColor(0x34, 0x34, 0x34)},
      {true, QColor(0x33, 0x33, 0x33), QColor(0x28, 0x28, 0x28), QColor(0xFF, 0xFF, 0xFF)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(c.Dark, true));
    EXPECT_EQ(ThemedItemColours(0, false).Background, c.Even);
    EXPECT_EQ(ThemedItemColours(2, false).Background, c.Even);
    EXPECT_EQ(ThemedItemColours(1, false).Background, c.Odd);
    EXPECT_EQ(ThemedItemColours(1, false).Text, c.Text);
    EXPECT_FALSE(ThemedItemColours(1, false).Mark.isValid()) << "only the selected item is marked";
    // The selection looks alike in both themes, whatever the row.
    for (int row : {0, 1}) {
      const TThemedItemColours selected = ThemedItemColours(row, true);
      EXPECT_EQ(selected.Background, QColor(0x07, 0x7D, 0xB4));
      EXPECT_EQ(selected.Text, QColor(0xF0, 0xF0, 0xF0));
      EXPECT_EQ(selected.Mark, QColor(0x07, 0xB4, 0x30));
    }
  }
}

TEST(ThemedItemsTest, AListPaintsItsRowsAndTheSelectedStripe) {
  ASSERT_TRUE(ApplyLightTheme(true));
  QListWidget list;
  list.setFrameShape(QFrame::NoFrame);
  list.resize(200, 150);
  UseThemedListDrawing(&list, 30);
  list.addItems({QStringLiteral("General"), QStringLiteral("Encryption"), QStringLiteral("Name")});
  list.setCurrentRow(2);
  list.show();
  const QImage image = list.viewport()->grab().toImage();
  auto at = [&](int X, int Row) { return image.pixelColor(X, Row * 30 + 2); };
  const int x = 150;
  EXPECT_EQ(at(x, 0), QColor(0xFF, 0xF3, 0xE1));
  EXPECT_EQ(at(x, 1), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(at(x, 2), QColor(0x07, 0x7D, 0xB4));
  const int right = list.viewport()->width() - 2;
  EXPECT_EQ(at(right, 2), QColor(0x07, 0xB4, 0x30)) << "the stripe at the right edge";
  EXPECT_EQ(at(right, 1), QColor(0xFF, 0xFF, 0xFF));
}

TEST(ThemedItemsTest, LabelsAndFolderViewsTakeTheThemeOnlyOnceOneRan) {
  QLabel label;
  QTreeView view;
  const QPalette before = label.palette();
  const QColor viewBefore = view.palette().color(QPalette::WindowText);
  ApplyThemeLabelColours(&label);
  ApplyExplorerThemeColours(&view);
  if (ActiveThemeName().isEmpty()) {
    EXPECT_EQ(label.palette(), before);
    EXPECT_EQ(view.palette().color(QPalette::WindowText), viewBefore);
  }
  ASSERT_TRUE(ApplyDarkTheme(true));
  ApplyThemeLabelColours(&label);
  ApplyExplorerThemeColours(&view);
  EXPECT_EQ(label.palette().color(label.backgroundRole()), QColor(0x33, 0x33, 0x33));
  EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(view.palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
}

} // namespace
