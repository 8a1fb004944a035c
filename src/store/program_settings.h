// "settings.dat": the load into the option records, the two saves, the
// creation of a missing file, the clean-shutdown flag and the applying of
// loaded options. Five programs share the file and there is no lock between
// them: every save opens the file anew, changes only this program's keys and
// replaces the whole file atomically, so keys of the mail sender, the updater
// and unknown ones survive (the last writer wins on the keys both write).
#pragma once

#include <QString>

class EFileError;

namespace platform {
class TFolderLock;
}

// The settings file in the settings folder of the start-up state.
QString SettingsFilePath();

// Opens the file (read-only in read-only mode), fills every option record
// with the keys the main program reads, deletes the clean-shutdown flag and
// saves when the load changed the file.
void LoadAllSettings();
// The date and number format the user chose for the main program
// ("formatsettingsdefault" of "settings.dat", the system's format when it is
// missing or the file cannot be read), applied to this program: the mail
// sender, the updater and the settings converter call it as they load their
// settings, so every program's log lines write dates as the main program's.
void ApplyStoredFormatSettings();
// Writes the program options and the autostart entry. Does nothing during the
// start-up phase or in read-only mode; false then and when the save failed.
bool SaveProgramSettings();

// Writes the four report keys of the section "mail" from the record (the
// hand-over to the mail sender) and nothing else. The program settings'
// save never writes them, so a save that follows (the close of "-exit")
// cannot empty them before the mail sender has read them; the mail sender
// clears them once it has taken them.
bool SaveMailReportKeys();

// For a save of "settings.dat" that could not even open the file (no
// descriptor left, no right to read it): it saved nothing, and its changes
// are lost as those of a failed write are. Logs E and notes the file as
// not saved (TLogWriteFailures), so the caller of the program hears of it.
void NoteSettingsSaveRefused(const EFileError &E);

// The lock every read, change and write-back of "settings.dat" holds, in
// the main program and the mail sender alike: a save never writes back a
// copy read before the other program's write (the mail sender's emptying of
// the report keys among them).
platform::TFolderLock LockSettingsFile(bool Wait = true);

// Writes the name of the archive a run is writing (empty when it is done)
// into "settings.dat" at once, so that after a crash the next start knows
// which temporary archive to remove. Main thread only; nothing in read-only
// mode or during the start-up.
bool RecordArchiveInProgress(const QString &FileName);
// Creates "settings.dat" holding "[settings]" CR LF when it is missing
// (never in read-only mode). True when the file exists afterwards.
bool CreateSettingsFileIfMissing();
// Applies the options to the main window (format preset, then the window).
void ApplySettingsToMainWindow();

class TSettingsSave {
public:
  // The window layout, groups and view options; the same guards as above.
  static bool GUISettings();
};

// What other subsystems call.
class TSettingsCore {
public:
  // Timed LoadAllSettings.
  static void LoadSettings();
  // Timed; the first call also translates, starts the update checker and
  // cleans up old run logs.
  static void ApplySettings();
  // Timed layout apply of the main window's first show.
  static void ApplyGUISettings();
  static void Apply();
  static bool Save();
  static bool SaveGUI();
};
