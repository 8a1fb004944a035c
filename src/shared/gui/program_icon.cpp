// The icon is a resource of this library, so every program that shows a
// window carries it.
#include "shared/gui/program_icon.h"

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/shared/program_icon.svg"));
}
