// The program icon every program of the suite shows (window icons, the
// about window, the updater's window), from a picture of our own.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
