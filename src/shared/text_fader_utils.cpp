// The fixed sequence that swaps a fader's text without a half-drawn frame.
#include "shared/text_fader_utils.h"

void TTextFaderUtils::SetFaderText(ITextFader *Fader, const QString &Text, bool EmptyLineFirst) {
  if (!Fader)
    return;
  Fader->SetActive(false);
  Fader->ClearLines();
  if (!Text.isEmpty()) {
    if (EmptyLineFirst)
      Fader->AddLine(QString());
    Fader->AddLine(Text);
  }
  Fader->SetActive(true);
  Fader->Update();
}
