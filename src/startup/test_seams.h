// The start-up's seams for tests. No program includes this header.
#pragma once

#include <functional>

// The update's installation (update_installer.h): called after each change
// an installation makes on disk, with its running number, so a test can end
// the process at every point. Empty switches it off.
void SetUpdateInstallStepHook(std::function<void(int Step)> Hook);
