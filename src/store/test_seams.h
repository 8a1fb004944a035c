// The store's seams for tests: the computer's facts a test gives, and the
// moment in which a test changes the profile file as another program would.
// No program includes this header; each seam is defined beside the code it
// reaches into, and every one starts switched off.
#pragma once

#include "store/machine_info.h"

#include <functional>
#include <memory>

// The settings (program_settings.h): makes the next
// TSettingsCore::ApplySettings a first call again.
void ResetSettingsFirstApply();

// The machine's facts (machine_info.h): installs a provider; nullptr
// restores the system's.
void SetMachineInfoProvider(std::shared_ptr<const TMachineInfoProvider> Provider);

// The profile file's read (profile_file.h): called after each read of a
// profile file (before its details are looked at again), where a test
// changes the file as another program writing it meanwhile would. Empty:
// nothing is called.
void SetProfileFileReadHook(std::function<void()> Hook);
