// The key names menus show in their shortcut column ("Ctrl+", "Enter", ...)
// in the program's language. The three modifier names carry their plus
// sign.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TTranslateShortCutText(TEXT, BUILT, LIST, ITEM) \
  TEXT(Key_Backspace, "BkSp") \
  TEXT(Key_Tabulator, "Tab") \
  TEXT(Key_Return, "Enter") \
  TEXT(Key_Escape, "Esc") \
  TEXT(Key_Space, "Space") \
  TEXT(Key_Prior, "PgUp") \
  TEXT(Key_Next, "PgDn") \
  TEXT(Key_End, "End") \
  TEXT(Key_Home, "Home") \
  TEXT(Key_Left, "Left") \
  TEXT(Key_Up, "Up") \
  TEXT(Key_Right, "Right") \
  TEXT(Key_Down, "Down") \
  TEXT(Key_Insert, "Insert") \
  TEXT(Key_Delete, "Del") \
  TEXT(Key_Alt, "Alt+") \
  TEXT(Key_Ctrl, "Ctrl+") \
  TEXT(Key_Shift, "Shift+")
// clang-format on

struct TTranslateShortCutText {
  KV_TEXT_RECORD(TTranslateShortCutText)
};
inline std::shared_ptr<const TTranslateShortCutText> TranslateShortCutText() {
  return TTextRecordHolder<TTranslateShortCutText>::Current();
}
