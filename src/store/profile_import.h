// Reading profiles from an export file, a copy of "profiles.dat" or a
// converted Cobian list: the file is copied into a private work folder,
// its profile sections are offered as rows, and the checked rows are added
// to the profile list or replace the profiles outside the recycle bin. The
// list files come back from the meta sections, always into the imported
// profile's own meta folder under their fixed names: the names and GUIDs in
// an outside file never choose where a file is written.
#pragma once

#include "shared/hook_record.h"
#include "store/profile_export.h"

#include <QString>

#include <functional>
#include <vector>

enum TImportFileType : int {
  iftUnknown,
  iftKovra,
  iftCobian,
};

// What the import needs from the main window. Unset members do nothing.
// EnsureGroup: creates the profile group when none of that name exists.
// DeleteProfile: a profile the replace mode removed, once the new
// "profiles.dat" is written: the main window drops its watch and tree node.
// The profile is already out of the list and is freed afterwards; the
// import deletes its meta folder itself (unless an imported profile now uses
// that folder).
// AfterImport: after an import, selection and group filter of the main
// window.
// clang-format off
#define KV_HOOKS_TProfileImportHooks(HOOK, MEMBER) \
  HOOK(std::function<void(const QString &Group)>, EnsureGroup) \
  HOOK(std::function<void(TProfileData *Profile)>, DeleteProfile) \
  HOOK(std::function<void()>, AfterImport)
// clang-format on
struct TProfileImportHooks {
  KV_HOOK_RECORD(TProfileImportHooks)
};
TProfileImportHooks &ProfileImportHooks();

enum class TImportMode {
  Replace, // replace the profiles outside the recycle bin by the file's
  Add,     // add; a profile of the same name is overwritten
};

struct TImportResult {
  // false: nothing was changed (see Message); also when the new state could
  // not be saved, in which case the list is as it was before the import.
  bool Done = false;
  int Imported = 0;
  int Skipped = 0;
  bool ProfilesSaved = false;
  QString Message;
};

class TProfileImport {
public:
  TProfileImport();
  // Removes the work folder.
  ~TProfileImport();
  TProfileImport(const TProfileImport &) = delete;
  TProfileImport &operator=(const TProfileImport &) = delete;

  // The private work folder; made on first use. Empty when it cannot be made.
  QString WorkFolder();
  // Removes the work folder and all it holds.
  void CloseWorkFolder();

  // Copies the chosen file into the work folder, converts a Cobian list and
  // reads the rows. False when nothing can be offered (LastError says why).
  bool Open(const QString &ChosenFile);
  // Rebuilds the rows from the file read last time (all checked again).
  bool ReadRows();

  TImportFileType ImportFileType() const { return FImportFileType; }
  // "Kovra Rizero", "Cobian Rizero" or "Unknown".
  QString KindText() const;
  std::vector<TProfileImportExportData> &Rows() { return FRows; }
  const std::vector<TProfileImportExportData> &Rows() const { return FRows; }
  // Profile sections in the file (rows are the first 250 of them).
  int ProfileSectionCount() const { return FProfileSectionCount; }
  bool AllProfilesOffered() const { return FProfileSectionCount <= static_cast<int>(FRows.size()); }
  // The file read for the rows: the work copy or its conversion.
  QString ProfilesFileImport() const { return FProfilesFileImport; }
  QString WorkCopy() const { return FWorkCopy; }
  QString LastError() const { return FLastError; }

  // Imports the checked rows. Replace mode is refused while the file holds
  // profiles that were not offered. "profiles.dat" is saved afterwards; the
  // file read is deleted in every case.
  TImportResult Import(TImportMode Mode);

  // Writes one list file of Profile from the meta section of its kind
  // (ExportListKinds() index) as the file names it under FileGUID. False when
  // nothing was written.
  static bool RestoreListFile(const class TMemIniFile &Ini, const QString &SectionName,
                              const QString &FileGUID, TProfileData &Profile, int KindIndex);

private:
  QString FWorkFolder;
  QString FWorkCopy;
  QString FProfilesFileImport;
  TImportFileType FImportFileType = iftUnknown;
  std::vector<TProfileImportExportData> FRows;
  int FProfileSectionCount = 0;
  QString FLastError;
};
