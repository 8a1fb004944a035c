// What the tab bar paints of one tab: its place, colours and texts, taken
// once per paint; a closing tab keeps its picture in one while it slides out.
#pragma once

#include "controls/kv_tabs.h"

#include <QColor>
#include <QString>

struct TKvTabs::TTabPaint {
  int Index = -1;
  TKvTabElemType Elem = aeTabPassive;
  TKvRect Rect;
  QColor Bg;
  TKvFontStyles FontStyle = 0;
  QColor FontColor;
  QString Caption;
  QString SubTitle;
  QColor Edge;
  QColor Low;
  TKvColor Highlight = kvClNone;
  bool First = false;
  bool Last = false;
  bool Active = false;
  bool Hovered = false;
  bool NextIsActive = false;
  bool NextHovered = false;
  int ImageIndex = -1;
  bool ShowsX = false;
};
