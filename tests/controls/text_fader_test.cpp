// The text fader driven tick by tick: fade steps, the order of lines and
// repeats, the stop, line index clamping, escapes, and the widget behind
// the shared SetFaderText.
#include "controls/test_seams.h"
#include "controls/text_fader.h"
#include "support/qstring_print.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(TextFaderTest, EscapesInLines) {
  const struct {
    const char *In;
    const char *Out;
  } cases[] = {
      {"plain", "plain"}, {"a\\nb", "a\r\nb"}, {"a\\tb", "a\tb"},
      {"a\\\\b", "a\\b"}, {"a\\qb", "ab"},     {"end\\", "end"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.Out), ExpandFaderEscapes(c.In)) << c.In;
}

TEST(TextFaderTest, DefaultFadeTakesThirteenSteps) {
  TTextFaderCore fader;
  fader.SetLines({"one"});
  fader.SetActive(true);
  EXPECT_TRUE(fader.TimerOn());
  EXPECT_EQ(TTextFaderCore::StartInterval, fader.Interval());
  std::vector<int> progress;
  for (int i = 0; i < 13; ++i) {
    const auto result = fader.Tick();
    progress.push_back(fader.FadeProgress());
    EXPECT_EQ(i == 12, result.Completed);
    EXPECT_EQ(i == 12 ? fader.LineDelay() : fader.FadeDelay(), fader.Interval());
  }
  EXPECT_EQ((std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100}), progress);
  EXPECT_EQ("one", fader.CurText());
}

// Ticks until the fader stops, noting the shown text at every completed
// line; bounded so that a fault ends the test instead of hanging it.
QStringList RunToStop(TTextFaderCore &Fader, int MaxTicks = 1000) {
  QStringList completed;
  for (int i = 0; i < MaxTicks && Fader.Active(); ++i) {
    const auto result = Fader.Tick();
    if (result.Completed)
      completed << Fader.CurText() + (result.Stopped ? QStringLiteral(" (stop)") : QString());
  }
  return completed;
}

TEST(TextFaderTest, RepeatCountStopsOnTheLastLine) {
  TTextFaderCore fader;
  fader.SetLines({"", "text"});
  EXPECT_EQ(0, fader.LineIndex());
  fader.SetRepeatCount(2);
  fader.SetActive(true);
  EXPECT_EQ((QStringList{"text", "", "text", "text (stop)"}), RunToStop(fader));
  EXPECT_FALSE(fader.Active());
  EXPECT_FALSE(fader.TimerOn());
  EXPECT_EQ(100, fader.FadeProgress());
  EXPECT_EQ(1, fader.LineIndex());
  EXPECT_EQ(2, TTextFaderSeams::RepeatedCount(fader));
}

TEST(TextFaderTest, EndlessWithoutRepeatCount) {
  TTextFaderCore fader;
  fader.SetLines({"a", "b"});
  fader.SetFadeStep(100);
  fader.SetActive(true);
  QStringList shown;
  for (int i = 0; i < 6; ++i) {
    fader.Tick();
    shown << fader.CurText();
  }
  EXPECT_EQ((QStringList{"b", "a", "b", "a", "b", "a"}), shown);
  EXPECT_TRUE(fader.Active());
  EXPECT_EQ(3, TTextFaderSeams::RepeatedCount(fader));
}

TEST(TextFaderTest, LineIndexIsClamped) {
  TTextFaderCore fader;
  fader.SetLineIndex(5);
  EXPECT_EQ(-1, fader.LineIndex());
  fader.SetRepeatCount(1);
  fader.SetActive(true);
  EXPECT_EQ((QStringList{" (stop)"}), RunToStop(fader));
  EXPECT_EQ(-1, fader.LineIndex());

  fader.SetLines({"a", "b", "c"});
  fader.SetLineIndex(7);
  EXPECT_EQ(2, fader.LineIndex());
  fader.SetLineIndex(-3);
  EXPECT_EQ(0, fader.LineIndex());
  fader.SetLines({"a"});
  fader.SetLineIndex(2);
  EXPECT_EQ(0, fader.LineIndex());
}

TEST(TextFaderTest, DelaysChangeTheIntervalOnlyInTheirPhase) {
  TTextFaderCore fader;
  fader.SetLines({"a"});
  fader.SetActive(true);
  fader.Tick();
  fader.SetLineDelay(80);
  EXPECT_EQ(2, fader.Interval());
  fader.SetFadeDelay(5);
  EXPECT_EQ(5, fader.Interval());
  while (fader.FadeProgress() < 100)
    fader.Tick();
  EXPECT_EQ(80, fader.Interval());
  fader.SetFadeDelay(7);
  EXPECT_EQ(80, fader.Interval());
  fader.SetLineDelay(90);
  EXPECT_EQ(90, fader.Interval());
}

TEST(TextFaderTest, WidgetRunsThroughTheSharedTextSetter) {
  TTextFader fader;
  fader.SetFadeDelay(5);
  fader.SetLineDelay(80);
  fader.SetRepeatCount(2);
  fader.SetFontColor(QColor(0x00, 0x55, 0xAA));
  int completed = 0;
  QObject::connect(&fader, &TTextFader::Complete, [&] { ++completed; });

  TTextFaderUtils::SetFaderText(&fader, "Preset loaded", true);
  EXPECT_EQ((QStringList{"", "Preset loaded"}), fader.Lines());
  EXPECT_TRUE(fader.Active());
  EXPECT_TRUE(fader.TimerActive());
  EXPECT_EQ(TTextFaderCore::StartInterval, fader.TimerInterval());
  fader.Tick();
  EXPECT_EQ(5, fader.TimerInterval());

  for (int i = 0; i < 1000 && fader.Active(); ++i)
    fader.Tick();
  EXPECT_FALSE(fader.Active());
  EXPECT_FALSE(fader.TimerActive());
  EXPECT_EQ("Preset loaded", fader.CurText());
  EXPECT_EQ(4, completed);
  // A fader that stopped keeps its colour.
  EXPECT_EQ(QColor(0x00, 0x55, 0xAA), fader.FontColor());

  // Painting in the middle of a fade and at rest must not disturb it.
  TTextFaderUtils::SetFaderText(&fader, "Next\\nline", false);
  fader.Tick();
  fader.Tick();
  QImage image(fader.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  fader.render(&image);
  EXPECT_EQ("Next\r\nline", fader.CurText());
  EXPECT_EQ(16, fader.FadeProgress());
  TTextFaderUtils::SetFaderText(&fader, QString(), false);
  EXPECT_TRUE(fader.Lines().isEmpty());
  EXPECT_EQ(-1, fader.LineIndex());
}

TEST(TextFaderTest, FaderShowsItsParentBehindItsText) {
  QWidget parent;
  parent.resize(100, 40);
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(0, 200, 0));
  parent.setPalette(palette);
  auto *fader = new TTextFader(&parent);
  fader->setGeometry(0, 0, 100, 40);
  QImage image(parent.size(), QImage::Format_RGB32);
  parent.render(&image);
  EXPECT_EQ(qRgb(0, 200, 0), image.pixel(90, 35));
}

// A fader that is not transparent hides its parent: it fills itself with
// its own colour and draws its picture as the mode says. The picture's left
// half is red and its right half yellow, so the pixels show where each copy
// of it lies. A transparent fader ignores its picture.
TEST(TextFaderTest, OpaqueFaderDrawsItsColourAndPictureByMode) {
  const QRgb green = qRgb(0, 200, 0), blue = qRgb(0, 0, 200);
  const QRgb red = qRgb(200, 0, 0), yellow = qRgb(200, 200, 0);
  struct TPixel {
    int X, Y;
    QRgb Colour;
  };
  struct TCase {
    const char *Name;
    bool Transparent;
    TBackgroundMode Mode;
    QSize Picture;
    std::vector<TPixel> Pixels;
  };
  const TCase cases[] = {
      {"transparent", true, bmTiled, {8, 8}, {{2, 2, green}, {90, 35, green}}},
      {"no picture drawn", false, bmNone, {8, 8}, {{2, 2, blue}, {90, 35, blue}}},
      // Copies from the top-left corner: x 88..95 is one copy.
      {"tiled",
       false,
       bmTiled,
       {8, 8},
       {{2, 2, red}, {6, 2, yellow}, {90, 35, red}, {94, 35, yellow}}},
      {"stretched",
       false,
       bmStretched,
       {2, 1},
       {{10, 5, red}, {40, 35, red}, {60, 5, yellow}, {90, 35, yellow}}},
      // A 20 x 10 picture at (40, 15): its halves meet at x 50.
      {"centred",
       false,
       bmCentered,
       {20, 10},
       {{45, 20, red}, {55, 20, yellow}, {10, 5, blue}, {90, 35, blue}, {45, 30, blue}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget parent;
    parent.resize(100, 40);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(green));
    parent.setPalette(palette);
    auto *fader = new TTextFader(&parent);
    fader->setGeometry(0, 0, 100, 40);
    QPalette own = fader->palette();
    own.setColor(QPalette::Window, QColor(blue));
    fader->setPalette(own);
    QImage picture(c.Picture, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, x < picture.width() / 2 ? red : yellow);
    fader->SetBackground(QPixmap::fromImage(picture));
    fader->SetBackgroundMode(c.Mode);
    fader->SetTransparent(c.Transparent);
    EXPECT_EQ(c.Transparent, fader->Transparent());
    EXPECT_EQ(c.Mode, fader->BackgroundMode());
    QImage image(parent.size(), QImage::Format_RGB32);
    parent.render(&image);
    for (const TPixel &p : c.Pixels)
      EXPECT_EQ(p.Colour, image.pixel(p.X, p.Y)) << p.X << "," << p.Y;
  }
  // A new fader is transparent and would tile its picture.
  const TTextFader fresh;
  EXPECT_TRUE(fresh.Transparent());
  EXPECT_EQ(bmTiled, fresh.BackgroundMode());
  EXPECT_TRUE(fresh.Background().isNull());
}

} // namespace
