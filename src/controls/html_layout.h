// The line layout of the HTML label: word wrap, tab stops with a hanging
// indent, an ellipsis for a word too wide, line heights on a common
// baseline and alignment. It reads font metrics through a small interface,
// so tests lay out with a fixed-width fake font.
#pragma once

#include "controls/alignment.h"
#include "controls/html_markup.h"

#include <vector>

class IHtmlTextMetrics {
public:
  virtual ~IHtmlTextMetrics() = default;
  // The size of one line of Text in the font of the given style and size
  // (points): its advance width and its line height.
  virtual QSize TextSize(const QString &Text, TFontStyles Style, int Size) = 0;
  // The descent of that font below the baseline.
  virtual int Descent(TFontStyles Style, int Size) = 0;
};

struct THtmlLayoutOptions {
  // The control's width before the layout.
  int Width = 100;
  bool AutoSizeWidth = true;
  int MaxWidth = 0;
  int TabWidth = 8;
  TAlignment TextAlignment = taLeftJustify;
  bool CompressSpaces = false;
  // The control's own font.
  TFontStyles BaseStyle = 0;
  int BaseSize = 9;
};

struct TLineInfo {
  // Not owned: the words belong to the word list.
  std::vector<TWordInfo *> Words;
  int LineWidth = 0;
  int LineHeight = 0;
  int MaxDescent = 0;
};

struct THtmlLayout {
  std::vector<TLineInfo> Lines;
  int TextWidth = 0;
  int TextHeight = 0;
  // The control's width after the layout: the text's width with automatic
  // width (at most MaxWidth when that is set), else the width given.
  int Width = 0;
};

// The layout's tab stops without a position of their own lie on this grid.
constexpr int DefaultTabStop = 50;

// Places every word of the list (their rectangles change) and returns the
// lines.
THtmlLayout BuildHtmlLines(TWordList &Words, const THtmlLayoutOptions &Options,
                           IHtmlTextMetrics &Metrics);
