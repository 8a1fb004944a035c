// What the profile editor needs of the main window, as one small installable
// part: the selected group tab, the running profile, the refresh after a
// save, a new group. Left empty, the editor still works: nothing is
// refreshed.
#pragma once

#include "store/profile_save_staging.h"
#include "store/tokens.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TProfileData;

// The main window's part; each method has a harmless default.
class IProfileEditorHost {
public:
  virtual ~IProfileEditorHost() = default;
  // The caption of the selected group tab when a user group tab (after the
  // fixed ones) is selected, else empty.
  virtual QString SelectedGroupTabCaption() const;
  // The name of the profile a run works on, empty when none runs.
  virtual QString RunningProfileName() const;
  // The wizard saved ProfileName into Group; GroupChanged when the group
  // differs from the one it was opened with (the main window then shows
  // that group's tab). The list, the group tabs' error marks and the
  // overlays are refreshed.
  virtual void ProfileSaved(const QString &ProfileName, const QString &Group, bool GroupChanged);
  // Asks for a new profile group; its name, or empty when none was made.
  virtual QString AddProfileGroup(QWidget *Parent);
};
void SetProfileEditorHost(IProfileEditorHost *Host);
// The installed host (nullptr: none).
IProfileEditorHost *InstalledProfileEditorHost();
IProfileEditorHost &ProfileEditorHost();
