// The one program-wide format-settings record, created on first use.
#include "shared/format_settings.h"

TFormatSettings &FormatSettings() {
  static TFormatSettings settings;
  return settings;
}
