// Private scratch folders of the compress runs, the profile import and the
// update download: "~kvTemp-" and a random 8.3 name in the temporary folder
// or in the program folder, as the option "tempdir" says.
#pragma once

#include <QString>

// The path of a new work folder (ending in "/"); builds the path only.
QString GetTempWorkDirectory();
// Creates a new work folder (mode 0700, a fresh name when one exists) and
// returns its path ending in "/"; empty on failure. A program folder that
// cannot be written gives a folder in the temporary folder and a log line.
QString CreateTempWorkDirectory();
// True when the last part of Path (a trailing "/" allowed) is named exactly
// as CreateTempWorkDirectory names its folders: "~kvTemp-", eight letters or
// digits, a dot and three more.
bool IsTempWorkFolderName(const QString &Path);
// Removes a work folder made by CreateTempWorkDirectory with all it holds;
// refuses any folder whose name is not a work folder's. True when it is gone.
bool RemoveTempWorkDirectory(const QString &Path);

// The random part: eight characters, a dot, three; each character from the
// digits, the upper-case or the lower-case letters (one range drawn first).
QString RandomTempWorkName();
