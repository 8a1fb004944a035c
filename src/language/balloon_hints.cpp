// The fill of the tray notification texts.
#include "language/balloon_hints.h"

KV_TEXT_RECORD_FILL_PLAIN(TBalloonHints)
