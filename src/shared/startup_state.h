// The program-wide start-up state: where the program and its settings live
// and how the program was started. The start-up sequence fills it; the logs,
// the INI store and the data files read it. Folders end with "/".
#pragma once

#include <QString>

struct TStartUpState {
  bool StopFlag = false;
  // The user chose to ignore an unwritable settings folder: nothing is written.
  bool ReadOnlyMode = false;
  bool Elevated = true;
  bool Portable = false;
  bool NoProfileFile = false;
  bool Silent = false;
  bool Is64BitSystem = true;
  QString ProgramFolder;
  QString AppDataFolder;
  QString SettingsFolder;
  int StartUpLanguage = 1;
};

// The one instance of the process.
TStartUpState &StartUpState();
