// The order in which a fader is stopped, refilled, restarted and repainted.
#include "shared/text_fader_utils.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Keeps the calls a fader receives as text, in order, so that one list comparison checks both
// which calls came and their sequence. Each case drives a new recorder through SetFaderText, so
// nothing is left over from the case before.
class RecordingFader : public ITextFader {
public:
  QStringList Calls;
  void SetActive(bool Active) override { Calls << (Active ? "Active=1" : "Active=0"); }
  void ClearLines() override { Calls << "Clear"; }
  void AddLine(const QString &Line) override { Calls << "Add:" + Line; }
  void Update() override { Calls << "Update"; }
};

} // namespace

TEST(TextFaderUtils, ReplacesTheTextInOrder) {
  const struct {
    const char *text;
    bool emptyLineFirst;
    QStringList calls;
  } cases[] = {
      {"Hint", false, {"Active=0", "Clear", "Add:Hint", "Active=1", "Update"}},
      {"Hint", true, {"Active=0", "Clear", "Add:", "Add:Hint", "Active=1", "Update"}},
      {"", true, {"Active=0", "Clear", "Active=1", "Update"}},
      {"", false, {"Active=0", "Clear", "Active=1", "Update"}},
  };
  for (const auto &c : cases) {
    RecordingFader fader;
    TTextFaderUtils::SetFaderText(&fader, c.text, c.emptyLineFirst);
    EXPECT_EQ(c.calls, fader.Calls) << c.text << " " << c.emptyLineFirst;
  }
  // A null fader must be tolerated; returning is the whole check.
  TTextFaderUtils::SetFaderText(nullptr, "ignored", true);
}
