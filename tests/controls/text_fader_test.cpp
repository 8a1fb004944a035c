// The text fader driven tick by tick: fade steps, the order of lines and
// repeats, the stop, line index clamping, escapes, and the widget behind
// the shared SetFaderText.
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
  EXPECT_EQ(2, fader.ReapeatedCount());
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
  EXPECT_EQ(3, fader.ReapeatedCount());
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
  fader.SetBlackAfter(true);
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
  EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), fader.FontColor());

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

} // namespace
