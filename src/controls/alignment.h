// Horizontal alignment of a control's text lines, one type for every
// control that aligns text (labels, fader, tab captions).
#pragma once

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
