// The updater's services as the program installs them: the Qt start-up
// dialogues and the installation window on top of its own start-up. main()
// and the composition test take them from here, so a service left out shows.
#pragma once

#include "updater/updater_program.h"

TUpdaterServices UpdaterServices();
