// Saving a profile from the editor or the quick-copy window: the one way a
// profile comes out of the editor. The save reads the staging record, creates
// a new profile or updates the edited one in place, writes its section and
// list files, optionally copies the section into the preset file, and tells
// the rest of the program (watches, profile tree, next runs, selection)
// through two small interfaces that the main program and the editor install.
// Without them the save still works: nothing is shown and nothing watched.
#pragma once

#include "store/profile_save_staging.h"

#include <QString>

class TProfileData;

// What the save asks of and tells the main window. Every method has a
// harmless default, so a host overrides only what it has.
class IProfileSaveHost {
public:
  virtual ~IProfileSaveHost() = default;
  // Whether the profile's watch exists, holds a watcher thread and is paused.
  virtual bool IsProfileWatchPaused(const QString &ProfileName);
  // The forced-run counter of the profile's directory watch restarts at zero.
  virtual void ResetForceCounter(const QString &ProfileName);
  virtual void StartDirectoryWatch(const QString &ProfileName);
  virtual void StopDirectoryWatch(const QString &ProfileName);
  virtual void RenameProfileWatch(const QString &OldName, const QString &NewName);
  virtual void PauseProfileWatch(const QString &ProfileName);
  virtual void AddProfileWatch(TProfileData *Profile);
  // The profile tree re-sorts, takes the new profile count and repaints the
  // saved profile's node (when the tree exists).
  virtual void ProfileTreeSaved(TProfileData *Profile, int ProfileCount);
  // Recomputes every profile's next-run label and the tray hint.
  virtual void CalcNextRun();
  // The main window's selection handling with no node.
  virtual void ProfileSelectionChanged();
  // A name no profile uses, made from Name (which is in use). The default
  // appends " (copy N)" and keeps the result within 64 characters.
  virtual QString GetUniqueProfileName(const QString &Name);
};

// The editor's three windows, as the save reads them. The editor installs
// its implementation while it is open.
class IProfileEditorForms {
public:
  virtual ~IProfileEditorForms() = default;
  // The mode the wizard was opened in and the name of the profile (or
  // preset) it was opened on; empty for a new profile.
  virtual quint8 EditMode() const = 0;
  virtual QString OpenedProfileName() const = 0;
  // The object the windows were loaded from: a dialogue never opened is
  // staged from it; null for a new profile (the reset values stand).
  virtual const TProfileData *OpenedProfile() const = 0;
  virtual bool AdvancedDialogueOpened() const = 0;
  virtual bool ArchiveDialogueOpened() const = 0;
  // The wizard's controls (with the include/exclude dialogue's lists and
  // tree states), the advanced dialogue's (with both program trees through
  // ReadRunListTreeIntoLines) and the archive dialogue's.
  virtual void ReadWizard(TProfileSettingsStaging &Staging) = 0;
  virtual void ReadAdvanced(TProfileSettingsStaging &Staging) = 0;
  virtual void ReadArchive(TProfileSettingsStaging &Staging) = 0;
};

// Installs the host and the editor (null restores the defaults / none).
void SetProfileSaveHost(IProfileSaveHost *Host);
IProfileSaveHost &ProfileSaveHost();
void SetProfileEditorForms(IProfileEditorForms *Forms);
IProfileEditorForms *ProfileEditorForms();

// Fills the staging record from the editor's windows (when installed; else
// the record is taken as staged), makes the new name unique where it clashes
// and stages the opened profile's run state and its watch's paused state.
void ReadSettingsFormsIntoStaging();

// Saves the staged profile and answers it (owned by the profile list), or
// null when an edited or renamed profile no longer exists or a text of it
// (its name, a folder) holds a line break, which the profile file cannot
// keep (IniTextHasLineBreaks; nothing of the profile changes, and the
// editor tells the user, as for the other characters a name may not hold).
// The name is trimmed first. A quick copy is a
// new profile named "QuickCopy #" + its GUID, kept in memory only. With
// SaveAsPreset and a preset name, the saved section is copied into
// "profile-presets.dat" under that name. The staging record is reset.
// LineBreakTexts, where given, gets the texts a refusal for a line break
// found one in (the name, the folders), as they were typed, for the editor
// to show.
TProfileData *SaveProfileSettings(bool SaveAsPreset, const QString &PresetName, bool QuickCopy,
                                  QStringList *LineBreakTexts = nullptr);
