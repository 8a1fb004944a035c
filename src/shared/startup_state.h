// The program-wide start-up state: where the program and its settings live
// and how the program was started. The start-up sequence fills it; the logs,
// the INI store and the data files read it. Folders end with "/".
#pragma once

#include <QString>
#include <memory>

class TWindowsVersionInfo;

struct TStartUpState {
  bool StopFlag = false;
  // The user chose to ignore an unwritable settings folder: nothing is written.
  bool ReadOnlyMode = false;
  bool Elevated = true;
  bool Portable = false;
  // Neither the portable nor the per-user settings folder existed at start.
  bool FirstStart = false;
  bool NoProfileFile = false;
  bool Silent = false;
  bool Is64BitSystem = true;
  QString ProgramFolder;
  QString AppDataFolder;
  QString SettingsFolder;
  int StartUpLanguage = 1;
  // The operating system's identity, detected once at start; shared so that a
  // copy of the state (tests save and restore it) keeps the same object.
  std::shared_ptr<const TWindowsVersionInfo> WindowsVersion;
  // The version flags derived from its version index.
  bool IsNewerThanXP = true;
  bool IsNewerThanVista = true;
  bool IsWindows7OrNewer = true;
  bool IsNewerThanWindows7 = true;
  bool IsOlderThanWindows10 = false;
  bool IsWindows10 = true;
};

// The one instance of the process.
TStartUpState &StartUpState();
