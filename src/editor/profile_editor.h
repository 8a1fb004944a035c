// The profile editor's entry points, one per mode, which the main window's
// commands, the tray's profile items and the new-drive window call: each
// sets the editor request on the one wizard window (created on first use)
// and shows it modally. A profile that is running is not opened.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>

class QWidget;
class TFormProfileSettings;

// The wizard window, created on first use (application-owned, no parent:
// a top-level window of its own).
TFormProfileSettings &ProfileSettingsForm();
// The wizard when it exists, else null.
TFormProfileSettings *ExistingProfileSettingsForm();

// Opens the wizard on Name in Mode (0 new, 1 edit, 2 duplicate, 3 rename,
// 4 new from the preset Name). While the wizard is hidden and Name is not
// the running profile it is shown modally and 0 is the answer; otherwise the
// open window (or, for the running profile, the hidden one) is set up again
// and the answer is whether Name was found (1) or not (0).
quint8 OpenProfileEditor(const QString &Name, quint8 Mode);

// A new profile; nothing while a profile runs or the wizard is open. At the
// introduction tour's first step the wizard opens without waiting and the
// tour goes on in it.
void profileNew();
// A new profile for a connected drive: its root becomes the source and the
// removable-media choice is kept for the save.
void profileNewForDrive(const QString &DriveRoot, TRemovableMediaAutoRunTypes AutoRun);
quint8 profileEdit(const QString &Name);

// Deletes a preset: its section in "profile-presets.dat", its meta folder
// and its entry in the preset list. False when no preset has the name.
bool DeletePresetByName(const QString &Name);
