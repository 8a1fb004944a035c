// Words are placed left to right; a word that would pass the right edge
// starts a new line at the current indent, and the lines are then stacked
// so that all words of a line share one baseline.
#include "controls/html_layout.h"

namespace {

bool IsBlank(const TWordInfo *Word) {
  return dynamic_cast<const TSpaceInfo *>(Word) != nullptr ||
         dynamic_cast<const TDSPInfo *>(Word) != nullptr;
}

bool IsBlankOrTab(const TWordInfo *Word) {
  return IsBlank(Word) || dynamic_cast<const TTabInfo *>(Word) != nullptr;
}

// The text a word is measured by; empty for an item that takes no room.
QString MeasuredText(const TWordInfo *Word, const TLineInfo &Line,
                     const THtmlLayoutOptions &Options, const QString &TabReplacement) {
  if (!IsBlank(Word))
    return Word->FText;
  if (Options.CompressSpaces)
    return Line.Words.empty() ? QString() : QStringLiteral(" ");
  QString text;
  for (const QChar c : Word->FText) {
    if (c == u' ')
      text += u' ';
    else if (c == u'\t')
      text += TabReplacement;
  }
  return text;
}

void Measure(TWordInfo *Word, const QString &Text, int X, IHtmlTextMetrics &Metrics,
             bool KeepDescent) {
  const QString measured = dynamic_cast<TDSPInfo *>(Word) != nullptr ? QStringLiteral("0") : Text;
  const QSize size = Metrics.TextSize(measured, Word->FFontStyle, Word->FSize);
  const int descent = KeepDescent ? -1 : Metrics.Descent(Word->FFontStyle, Word->FSize);
  Word->SetWidth(X, size.width(), size.height(), descent);
}

// Shortens the word until its text and "..." end at MaxWidth at most (or
// nothing of the text is left).
void CutWithEllipsis(TWordInfo *Word, int MaxWidth, IHtmlTextMetrics &Metrics) {
  const QString ellipsis = QStringLiteral("...");
  QString text = Word->FText;
  while (!text.isEmpty() &&
         Word->FRect.Left +
                 Metrics.TextSize(text + ellipsis, Word->FFontStyle, Word->FSize).width() >
             MaxWidth)
    text.chop(1);
  Word->FText = text + ellipsis;
  Measure(Word, Word->FText, Word->FRect.Left, Metrics, true);
}

} // namespace

THtmlLayout BuildHtmlLines(TWordList &Words, const THtmlLayoutOptions &Options,
                           IHtmlTextMetrics &Metrics) {
  THtmlLayout layout;
  layout.Lines.emplace_back();
  int x = 0;
  int indent = 0;
  const QString tabReplacement(qMax(0, Options.TabWidth), u' ');
  const int defaultLineHeight =
      Metrics.TextSize(QStringLiteral(" "), Options.BaseStyle, Options.BaseSize).height();

  for (const auto &item : Words) {
    TWordInfo *word = item.get();
    // A word cut by an earlier layout gets its whole text back.
    word->FText = word->FFullText;
    TLineInfo *line = &layout.Lines.back();

    if (dynamic_cast<TBreakInfo *>(word) != nullptr) {
      line->LineWidth = x;
      layout.Lines.emplace_back();
      x = 0;
      indent = 0;
      continue;
    }
    if (auto *tab = dynamic_cast<TTabInfo *>(word)) {
      int target;
      if (tab->FTabPos != 0) {
        target = tab->FTabPos;
        if (tab->FTabBreak)
          indent = tab->FTabPos;
      } else {
        target = x / DefaultTabStop * DefaultTabStop + DefaultTabStop;
      }
      if (x < target && (target <= Options.Width || Options.AutoSizeWidth)) {
        tab->SetWidth(x, target - x, 0, -1);
        line->Words.push_back(tab);
        x = target;
      }
      continue;
    }

    const QString text = MeasuredText(word, *line, Options, tabReplacement);
    if (text.isEmpty())
      continue;
    Measure(word, text, x, Metrics, false);
    const int right = word->FRect.Right;
    const bool overflow =
        right > Options.Width &&
        (!Options.AutoSizeWidth || (Options.MaxWidth != 0 && right > Options.MaxWidth));
    if (!overflow) {
      line->Words.push_back(word);
      x = right;
      continue;
    }

    while (!line->Words.empty() && IsBlankOrTab(line->Words.back()))
      line->Words.pop_back();
    const bool blank = IsBlank(word);
    if (!line->Words.empty()) {
      line->LineWidth = line->Words.back()->FRect.Right;
      if (!blank) {
        layout.Lines.emplace_back();
        line = &layout.Lines.back();
      }
    } else {
      line->LineWidth = 0;
    }
    if (blank)
      continue;
    word->AdjustWidth(indent);
    line->Words.push_back(word);
    x = word->FRect.Right;
    if (Options.AutoSizeWidth && Options.MaxWidth != 0 && x > Options.MaxWidth) {
      CutWithEllipsis(word, Options.MaxWidth, Metrics);
      x = word->FRect.Right;
    }
  }
  layout.Lines.back().LineWidth = x;

  int top = 0;
  for (TLineInfo &line : layout.Lines) {
    line.LineHeight = 0;
    line.MaxDescent = 0;
    for (const TWordInfo *word : line.Words) {
      line.LineHeight = qMax(line.LineHeight, word->FWordHeight);
      line.MaxDescent = qMax(line.MaxDescent, word->FDescent);
    }
    if (line.LineHeight == 0)
      line.LineHeight = defaultLineHeight;
    for (TWordInfo *word : line.Words)
      word->SetLineHeight(top, line.LineHeight, line.MaxDescent);
    top += line.LineHeight;
    layout.TextWidth = qMax(layout.TextWidth, line.LineWidth);
  }
  layout.TextHeight = top;

  // The limit applies also when the text is exactly as wide as the control
  // already is, so that a new, smaller limit shrinks a fitted label.
  layout.Width = Options.Width;
  if (Options.AutoSizeWidth)
    layout.Width = Options.MaxWidth != 0 && Options.MaxWidth < layout.TextWidth ? Options.MaxWidth
                                                                                : layout.TextWidth;

  for (TLineInfo &line : layout.Lines) {
    int offset = 0;
    if (Options.TextAlignment == taRightJustify)
      offset = layout.Width - line.LineWidth;
    else if (Options.TextAlignment == taCenter)
      offset = (layout.Width - line.LineWidth) / 2;
    if (offset != 0)
      for (TWordInfo *word : line.Words)
        word->SetXOffset(offset);
  }
  return layout;
}
