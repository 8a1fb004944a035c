// The placement keys of the remembered windows: one section per window,
// four keys each, unreadable values reported as missing.
#include "store/form_placement_keys.h"

#include "shared/ini_file.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(FormPlacementKeysTest, EveryRememberedWindowHasItsSectionAndFourKeys) {
  const struct {
    TIniSections Section;
    const char *Name;
  } windows[] = {{TIniSections::form, "form"},
                 {TIniSections::logform, "logform"},
                 {TIniSections::previewform, "previewform"},
                 {TIniSections::includeexcludeform, "includeexcludeform"},
                 {TIniSections::detailsform, "detailsform"}};
  // Together with the search in the loop, the equal size ties this table to FormPlacementSections:
  // a window added there has to be added here too.
  ASSERT_EQ(std::size(windows), FormPlacementSections.size());
  // The offset grows by 10 per window, so the first gets left -1280 and width 700, the second
  // -1270 and 710. Values of one window cannot pass for those of another.
  int offset = 0;
  for (const auto &window : windows) {
    EXPECT_NE(std::find(FormPlacementSections.begin(), FormPlacementSections.end(), window.Section),
              FormPlacementSections.end())
        << window.Name;
    // A new ini for each window, so ReadSection lists just the keys of this one write.
    TMemIniFile file(QString(), false);
    WriteFormPlacement(file, window.Section, QRect(-1280 + offset, 40, 700 + offset, 500));
    EXPECT_EQ(file.ReadSection(window.Name), QStringList({"width", "height", "posx", "posy"}))
        << window.Name;
    EXPECT_EQ(file.ReadString(window.Name, "posx", ""), QString::number(-1280 + offset));
    const TStoredFormPlacement stored = ReadFormPlacement(file, window.Section);
    EXPECT_EQ(stored.Width, 700 + offset);
    EXPECT_EQ(stored.Height, 500);
    EXPECT_EQ(stored.Left, -1280 + offset);
    EXPECT_EQ(stored.Top, 40);
    EXPECT_TRUE(stored.HasPosition);
    offset += 10;
  }
}

TEST(FormPlacementKeysTest, MissingAndUnreadableKeys) {
  TMemIniFile file(QString(), false);
  file.WriteString("logform", "width", "wide");
  file.WriteString("logform", "posx", "12");
  // A width that is no number and a height that is not there look the same to the caller: neither
  // has a value.
  TStoredFormPlacement stored = ReadFormPlacement(file, TIniSections::logform);
  EXPECT_FALSE(stored.Width);
  EXPECT_FALSE(stored.Height);
  EXPECT_EQ(stored.Left, 12);
  EXPECT_FALSE(stored.HasPosition) << "posy is missing";

  // HasPosition asks whether both position keys exist, not whether they can be read. With "abc" it
  // is true although Top has no value, so a caller must check Left and Top as well.
  file.WriteString("logform", "posy", "abc");
  stored = ReadFormPlacement(file, TIniSections::logform);
  EXPECT_TRUE(stored.HasPosition);
  EXPECT_EQ(stored.Left, 12);
  EXPECT_FALSE(stored.Top);
}

} // namespace
