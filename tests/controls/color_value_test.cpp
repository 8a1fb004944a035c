// The one conversion between stored colours (0x00BBGGRR) and QColor, pinned
// with a colour whose three channels all differ: a swapped red and blue
// cannot pass.
#include "controls/color_value.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorValueTest, RedLiesInTheLowByteAndBlueInTheHigh) {
  // Red 0x12 sits in the lowest byte, green 0x34 in the middle and blue 0x56 above it. Read the
  // other way round, the same number would give QColor(0x56, 0x34, 0x12).
  constexpr TColor stored = 0x00563412;
  static_assert(RGBToColor(0x12, 0x34, 0x56) == stored);
  EXPECT_EQ(ColorToQColor(stored), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), stored);
  EXPECT_EQ(QColorToColor(ColorToQColor(stored)), stored);
  EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56, 0x78)), stored) << "alpha is dropped";
}

TEST(ColorValueTest, NoColourAndSystemColours) {
  EXPECT_FALSE(ColorToQColor(clNone).isValid());
  QPalette palette;
  palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
  palette.setColor(QPalette::Base, QColor(4, 5, 6));
  palette.setColor(QPalette::Dark, QColor(7, 8, 9));
  palette.setColor(QPalette::PlaceholderText, QColor(10, 11, 12));
  // setColor without a group fills the active, inactive and disabled groups alike, so this line
  // has to come after the WindowText one, which would overwrite it. Index 19 then finds (13, 14,
  // 15) while clWindowText still gives (1, 2, 3).
  palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(13, 14, 15));
  EXPECT_EQ(ColorToQColor(clWindowText, palette), QColor(1, 2, 3));
  EXPECT_EQ(ColorToQColor(clWindow, palette), QColor(4, 5, 6));
  EXPECT_EQ(ColorToQColor(clSystemColor | 16, palette), QColor(7, 8, 9)) << "button shadow";
  EXPECT_EQ(ColorToQColor(clSystemColor | 17, palette), QColor(10, 11, 12)) << "grey text";
  EXPECT_EQ(ColorToQColor(clSystemColor | 19, palette), QColor(13, 14, 15))
      << "inactive caption text";
}

} // namespace
