// The profile list's column layout: the percent/pixel conversions as a table,
// hiding and showing columns with the auto-size column, and the layout's round
// trip through "settings.dat" (widths in percent, positions) against a
// recording header.
#include "settings_fixture.h"

#include "store/profile_tree_columns.h"
#include "store/settings_hooks.h"

namespace {

// Runs the column layout code against a fake header that it reaches through the
// ProfileListHeader() slot. Reads come straight from public arrays, so a test sets up a layout by
// filling them. The width and position setters also log their calls, which tells a column left
// alone from one set to the value it already had. In the round trip, pixels go from the header
// into GUIOptions, become percent, pass through the settings file and reach a fresh header as
// pixels again. The option records are global, so their contents must be reset between the two
// halves.
class RecordingHeader : public IProfileListHeader {
public:
  int Width = 800;
  int Count = ProfileListColumnCount;
  int Widths[ProfileListColumnCount] = {};
  int Positions[ProfileListColumnCount] = {0, 1, 2, 3, 4, 5, 6, 7};
  bool Visible[ProfileListColumnCount] = {true, true, true, true, true, true, true, true};
  // Starts at a value that is no column index, so a match with a column later shows that
  // SetAutoSizeIndex was called.
  int AutoSize = -2;
  QStringList Calls;

  int ColumnCount() const override { return Count; }
  int ColumnWidth(int C) const override { return Widths[C]; }
  void SetColumnWidth(int C, int W) override {
    Widths[C] = W;
    Calls << QStringLiteral("width %1=%2").arg(C).arg(W);
  }
  int ColumnPosition(int C) const override { return Positions[C]; }
  void SetColumnPosition(int C, int P) override {
    Positions[C] = P;
    Calls << QStringLiteral("position %1=%2").arg(C).arg(P);
  }
  bool ColumnVisible(int C) const override { return Visible[C]; }
  void SetColumnVisible(int C, bool V) override { Visible[C] = V; }
  void SetAutoSizeIndex(int C) override { AutoSize = C; }
  int ClientWidth() const override { return Width; }
};

// The main window's layout capture as the window-layout save calls it.
class LayoutSource : public TMainWindowLayoutSource {
public:
  bool FirstPaintDone() const override { return true; }
  void SaveFormPositions(TMemIniFile &) override {}
  // The order matters: the sizes go into the array in pixels, then the whole array is turned into
  // percent in place. That includes a hidden column, whose stored width has to be in pixels at
  // this point as well.
  void CaptureProfileListLayout(TGUIOptions &Options) override {
    TProfileUtilsColumnsResize::SaveColumnSizesToArray(Options);
    ColumnWidthsToPercent(Options.ProfileListColumnWidths, ProfileListHeader()->ClientWidth());
    TProfileUtilsColumnsReposition::SaveColumnPositionsToArray(Options);
  }
};

class ProfileColumnsTest : public SettingsTest {
protected:
  RecordingHeader Header;
  // Declared after Header, because members are destroyed in reverse order and this scope has to
  // end while Header still exists.
  const TRestoreScope<IProfileListHeader *> HeaderInstalled{ProfileListHeader(), &Header};
};

TEST(ProfileColumnWidths, ConversionTable) {
  struct Case {
    int Width, Percent, Pixels;
  };
  // Width x Percent / 100 cut to whole pixels.
  for (const Case &c : {Case{800, 15, 120}, Case{333, 15, 49}, Case{29, 100, 29}, Case{110, 10, 11},
                        Case{1920, 8, 153}, Case{0, 15, 0}, Case{800, 0, 0}, Case{-800, 15, 0},
                        Case{800, -15, 0}, Case{2000000000, 100, 2000000000}})
    EXPECT_EQ(ColumnWidthToPixels(c.Width, c.Percent), c.Pixels) << c.Width << " " << c.Percent;
  // Pixels / Width x 100 + 0.5 cut to whole percent.
  for (const Case &c : {Case{800, 15, 120}, Case{1000, 13, 125}, Case{1000, 12, 124},
                        Case{333, 15, 50}, Case{7, 14, 1}, Case{29, 100, 29}, Case{100, 250, 250},
                        Case{0, 0, 120}, Case{800, 0, 0}, Case{800, 0, -5}})
    EXPECT_EQ(ColumnWidthToPercent(c.Width, c.Pixels), c.Percent) << c.Width << " " << c.Pixels;

  // The array versions convert in place with one client width for the whole row; 50 becomes 400 px
  // here.
  TProfileListColumns widths;
  widths[plcFavourite] = 33;
  widths[plcProfileName] = 15;
  widths[plcGroup] = 50;
  ColumnWidthsToPixels(widths, 800);
  EXPECT_EQ(widths[plcFavourite], 33) << "the favourite column has no stored width";
  EXPECT_EQ(widths[plcProfileName], 120);
  EXPECT_EQ(widths[plcLastRun], 0);
  EXPECT_EQ(widths[plcGroup], 400);
  ColumnWidthsToPercent(widths, 800);
  EXPECT_EQ(widths[plcProfileName], 15);
  EXPECT_EQ(widths[plcGroup], 50);
}

TEST_F(ProfileColumnsTest, HideAndShowKeepTheFixedColumnsAndMoveTheAutoSizeColumn) {
  // Display order: 0 1 2 7 3 4 5 6 (the group column moved to the middle).
  const int positions[] = {0, 1, 2, 4, 5, 6, 7, 3};
  // The array is indexed by column and holds places. Column 6, the destination, has place 7 and so
  // stands last, although the group column has the highest index. That is why it becomes the
  // auto-size column once everything is shown.
  std::copy(std::begin(positions), std::end(positions), Header.Positions);

  TProfileUtilsColumns::HideAllColumns();
  EXPECT_EQ(QList<bool>(std::begin(Header.Visible), std::end(Header.Visible)),
            (QList<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_EQ(Header.AutoSize, plcLastRun);

  TProfileUtilsColumns::ShowAllColumns();
  EXPECT_EQ(QList<bool>(std::begin(Header.Visible), std::end(Header.Visible)),
            QList<bool>(ProfileListColumnCount, true));
  EXPECT_EQ(Header.AutoSize, plcDestination);

  QList<int> columns;
  // A false answer ends the walk after the column that gave it, so column 2 is still in the list.
  ForEachProfileColumn([&](int Column) {
    columns << Column;
    return Column < 2;
  });
  EXPECT_EQ(columns, (QList<int>{0, 1, 2}));
  Header.Count = 0;
  ForEachProfileColumn([&](int Column) {
    columns << Column;
    return true;
  });
  EXPECT_EQ(columns.size(), 3) << "no columns, no calls";
}

TEST_F(ProfileColumnsTest, LayoutRoundTripsThroughTheSettingsFile) {
  WriteSettings("[settings]\r\n");
  LoadAllSettings();
  const int widths[] = {24, 120, 96, 96, 104, 136, 140, 64};
  const int positions[] = {1, 0, 2, 7, 3, 4, 5, 6};
  std::copy(std::begin(widths), std::end(widths), Header.Widths);
  std::copy(std::begin(positions), std::end(positions), Header.Positions);
  // Hidden: the next-run column keeps its stored width (pixels since the
  // last apply) and its stored position.
  Header.Visible[plcNextRun] = false;
  GUIOptions.ProfileListColumnWidths[plcNextRun] = 160;
  GUIOptions.ProfileListColumnPositions[plcNextRun] = 3;

  LayoutSource source;
  SettingsHooks().Layout = &source;
  ASSERT_TRUE(TSettingsSave::GUISettings());
  const QByteArray text = ReadSettings();
  EXPECT_TRUE(text.contains("colprofilename=15\r\n")) << text.constData();
  EXPECT_TRUE(text.contains("colnextrun=20\r\n")) << text.constData();
  EXPECT_TRUE(text.contains("coldest=18\r\n")) << "140 of 800 px is 17.5 %, rounded up";

  // Drops the captured values, so that what the second header receives can come from the file
  // alone.
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  RecordingHeader shown;
  shown.Width = 800;
  shown.Visible[plcNextRun] = false;
  ProfileListHeader() = &shown;
  // The loaded widths are percentages. Without this step before ColumnWidthsFromArray the name
  // column would become 15 px wide instead of 120.
  ColumnWidthsToPixels();
  TProfileUtilsColumnsLoad::ColumnWidthsFromArray();
  TProfileUtilsColumnsLoad::ColumnPositionsFromArray();

  EXPECT_EQ(QList<int>(std::begin(shown.Widths), std::end(shown.Widths)),
            (QList<int>{0, 120, 96, 160, 104, 136, 144, 64}))
      << "the favourite column keeps its own width; 18 % of 800 px is 144";
  // Place 3 appears twice: the hidden next-run column was saved with its stored 3, not the
  // header's 7, and this recorder does not shift the other columns.
  EXPECT_EQ(QList<int>(std::begin(shown.Positions), std::end(shown.Positions)),
            (QList<int>{1, 0, 2, 3, 3, 4, 5, 6}));
  // The width array alone cannot show this, since it holds 0 from the start; the call log can.
  EXPECT_FALSE(shown.Calls.contains(QStringLiteral("width 0=0")));

  // A wider window gives wider columns from the same percentages.
  OptionRecords = DefaultOptionRecords();
  // A fresh load is needed because the conversion works in place: run again on the old values, it
  // would take 120 px for 120 percent.
  LoadAllSettings();
  shown.Width = 1600;
  ColumnWidthsToPixels();
  EXPECT_EQ(GUIOptions.ProfileListColumnWidths[plcProfileName], 240);
}

TEST_F(ProfileColumnsTest, NothingHappensWithoutAHeader) {
  ProfileListHeader() = nullptr;
  GUIOptions.ProfileListColumnWidths[plcProfileName] = 15;
  ColumnWidthsToPixels();
  TProfileUtilsColumnsResize::SaveColumnSizesToArray();
  TProfileUtilsColumns::HideAllColumns();
  // Still 15, so the conversion was left out; one done with a width of 0 would have given 0.
  EXPECT_EQ(GUIOptions.ProfileListColumnWidths[plcProfileName], 15);
}

} // namespace
