// The fill of the viewers' caption tables.
#include "language/viewer_strings.h"

KV_TEXT_RECORD_FILL_PLAIN(TFormLogStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFormContactStrings)
KV_TEXT_RECORD_FILL_PLAIN(TFormStatisticsStrings)
