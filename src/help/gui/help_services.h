// The help viewer's services as the program installs them: the Qt start-up
// error box, the desktop's link opener and the help window. main() and the
// composition test take them from here, so a service left out shows.
#pragma once

#include "help/help_program.h"

THelpServices HelpServices();
