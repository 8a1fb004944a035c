// The settings converter's services as the program installs them: the Qt
// start-up dialogues on top of its own start-up. main() and the composition
// test take them from here, so a service left out shows.
#pragma once

#include "settingsconverter/settings_converter.h"

TConverterServices ConverterServices();
