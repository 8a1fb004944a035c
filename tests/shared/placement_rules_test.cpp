// Window placement over screen rectangles: two screens side by side and one
// above another with origins away from (0, 0), so a rule that forgets a
// screen's origin puts the window on the wrong screen.
#include "shared/placement_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace PlacementRules;

// Screen A at the origin; B to its right and 200 pixels higher; C above A.
const QRect A(0, 0, 1920, 1080);
const QRect B(1920, -200, 1280, 1024);
const QRect C(0, -900, 1600, 900);
const QList<QRect> Two{A, B};

TEST(PlacementRulesTest, CentringCountsTheAreasOrigin) {
  EXPECT_EQ(CentredIn(A, QSize(1000, 600)), QPoint(460, 240));
  EXPECT_EQ(CentredIn(B, QSize(1000, 600)), QPoint(1920 + 140, -200 + 212));
  EXPECT_EQ(CentredIn(C, QSize(600, 301)), QPoint(500, -900 + 299));
  // A window larger than its area: the negative half is cut toward zero.
  EXPECT_EQ(CentredIn(A, QSize(2001, 1081)), QPoint(-40, 0));
}

TEST(PlacementRulesTest, TheNearestScreenSharesMostOrLiesClosest) {
  const struct {
    const char *Case;
    QRect Frame;
    int Screen;
  } cases[] = {
      {"inside B", {2000, 0, 300, 200}, 1},         {"mostly on A", {1700, 100, 400, 300}, 0},
      {"mostly on B", {1800, 100, 400, 300}, 1},    {"right of B", {4000, 100, 300, 200}, 1},
      {"far left of A", {-3000, 100, 300, 200}, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NearestScreen(Two, c.Frame), c.Screen) << c.Case;
  EXPECT_EQ(NearestScreen({}, QRect(0, 0, 10, 10)), -1);
}

TEST(PlacementRulesTest, AWindowNoScreenShowsIsCentredOnTheFirstScreen) {
  const struct {
    const char *Case;
    QRect Frame;
    QPoint Expected;
  } cases[] = {
      {"on A", {100, 100, 800, 600}, {100, 100}},
      {"on B above A's top", {2000, -150, 800, 600}, {2000, -150}},
      {"one pixel on B", {3199, 0, 800, 600}, {3199, 0}},
      {"where a third screen was", {3300, 0, 800, 600}, {560, 240}},
      {"above B", {2000, -900, 800, 600}, {560, 240}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CenterIfOffScreen(Two, c.Frame), c.Expected) << c.Case;
  EXPECT_EQ(CenterIfOffScreen({}, QRect(5000, 5000, 10, 10)), QPoint(5000, 5000));
  // The first screen need not lie at the origin.
  EXPECT_EQ(CenterIfOffScreen({B, A}, QRect(-5000, 0, 280, 24)), QPoint(1920 + 500, -200 + 500));
}

TEST(PlacementRulesTest, FittingShrinksToTheScreenAndReplacesTinySizes) {
  const struct {
    const char *Case;
    QRect Screen;
    QSize Size;
    QSize Expected;
  } cases[] = {
      {"fits", A, {800, 600}, {800, 600}},
      {"larger than A", A, {5000, 4000}, {1920, 1080}},
      {"larger than B", B, {5000, 4000}, {1280, 1024}},
      {"no screen", {}, {5000, 4000}, {5000, 4000}},
      {"stored width 120", A, {120, 600}, {1050, 600}},
      {"width 150 and height 100", A, {150, 100}, {1050, 650}},
      {"width 151 and height 101", A, {151, 101}, {151, 101}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FitToScreen(c.Screen, c.Size), c.Expected) << c.Case;
}

TEST(PlacementRulesTest, RestoringUsesTheStoredPlaceElseTheMainWindowsScreen) {
  const QSize size(1000, 600);
  const QRect mainOnB(2100, 0, 900, 700);
  const struct {
    const char *Case;
    std::optional<QRect> Main;
    bool HasStored;
    std::optional<int> Left, Top;
    QPoint Expected;
  } cases[] = {
      {"stored", mainOnB, true, 10, 20, {10, 20}},
      {"stored on B", std::nullopt, true, 2000, -100, {2000, -100}},
      {"nothing stored, main window on B", mainOnB, false, {}, {}, {1920 + 140, -200 + 212}},
      {"nothing stored, main window on A", QRect(10, 10, 500, 500), false, {}, {}, {460, 240}},
      {"nothing stored, no main window", std::nullopt, false, {}, {}, {460, 240}},
      {"only one key stored", mainOnB, false, 10, {}, {1920 + 140, -200 + 212}},
      {"unreadable top", mainOnB, true, 2000, {}, {2000, -200 + 212}},
      {"stored on a vanished screen", mainOnB, true, 5000, 100, {460, 240}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RestoredPosition(Two, c.Main, size, c.HasStored, c.Left, c.Top), c.Expected)
        << c.Case;
}

TEST(PlacementRulesTest, ARestoredWindowIsFittedToTheScreenItOpensOn) {
  const QRect mainOnB(2100, 0, 900, 700);
  const struct {
    const char *Case;
    QSize Stored;
    bool HasStored;
    std::optional<int> Left, Top;
    QRect Expected;
  } cases[] = {
      {"larger than B, centred on B", {5000, 4000}, false, {}, {}, B},
      {"larger than B, stored on B", {5000, 4000}, true, 2000, -100, {2000, -100, 1280, 1024}},
      {"tiny, centred on B", {120, 90}, false, {}, {}, {1920 + 115, -200 + 187, 1050, 650}},
      {"fits, stored on A", {800, 600}, true, 100, 50, {100, 50, 800, 600}},
      {"stored where no screen is", {800, 600}, true, 9000, 9000, {560, 240, 800, 600}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PlaceRestoredWindow(Two, mainOnB, c.Stored, c.HasStored, c.Left, c.Top), c.Expected)
        << c.Case;
}

// A frame that opens partly outside its screen's work area comes wholly
// into it; one larger than the area is shrunk to it, never below the
// window's minimum, whose top-left corner then stays in the area.
TEST(PlacementRulesTest, AFrameIsMovedAndShrunkIntoTheWorkArea) {
  // A's work area without a panel of 40 at the bottom; B's one without a
  // panel of 30 at its left.
  const QRect workA(0, 0, 1920, 1040);
  const QRect workB(1950, -200, 1250, 1024);
  const struct {
    const char *Case;
    QRect Area;
    QRect Frame;
    QSize Minimum;
    QRect Expected;
  } cases[] = {
      {"inside", workA, {100, 100, 800, 600}, {}, {100, 100, 800, 600}},
      {"below the panel's edge", workA, {500, 700, 1050, 650}, {}, {500, 390, 1050, 650}},
      {"left of the screen", workA, {-87, 200, 700, 500}, {}, {0, 200, 700, 500}},
      {"above B's top", workB, {2000, -260, 600, 400}, {}, {2000, -200, 600, 400}},
      {"under B's panel", workB, {1930, 100, 600, 400}, {}, {1950, 100, 600, 400}},
      {"past B's right and bottom", workB, {3000, 700, 600, 400}, {}, {2600, 424, 600, 400}},
      {"larger than B", workB, {1800, -300, 2000, 1200}, {}, workB},
      {"larger than B, minimum wider",
       workB,
       {1800, -300, 2000, 1200},
       {1400, 0},
       {1950, -200, 1400, 1024}},
      {"no work area", QRect(), {-500, -500, 10, 10}, {}, {-500, -500, 10, 10}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IntoWorkArea(c.Area, c.Frame, c.Minimum), c.Expected) << c.Case;
}

} // namespace
