#include "shared/format_settings.h"

TFormatSettings &FormatSettings() {
  static TFormatSettings settings;
  return settings;
}
