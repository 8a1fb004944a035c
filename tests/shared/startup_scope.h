// Points the start-up state (settings folder, program folder, read-only flag)
// at a test's own folders and restores it afterwards, so the logs and the INI
// store never touch a real settings folder.
#pragma once

#include "shared/startup_state.h"

#include <QString>

class StartUpScope {
public:
  StartUpScope(const QString &settingsFolder, const QString &programFolder, bool readOnly = false)
      : saved_(StartUpState()) {
    StartUpState().SettingsFolder =
        settingsFolder.endsWith('/') ? settingsFolder : settingsFolder + '/';
    StartUpState().ProgramFolder =
        programFolder.endsWith('/') ? programFolder : programFolder + '/';
    StartUpState().ReadOnlyMode = readOnly;
  }
  ~StartUpScope() { StartUpState() = saved_; }
  StartUpScope(const StartUpScope &) = delete;
  StartUpScope &operator=(const StartUpScope &) = delete;

private:
  TStartUpState saved_;
};
