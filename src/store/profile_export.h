// Moving profiles to another machine or starting them from a script: the
// export file holds each chosen profile's section exactly as "profiles.dat"
// has it, plus its list files as meta sections, so the import can restore
// them; the start script runs the chosen profiles through the main program.
// The row type here is shared with the import, which offers the same rows.
#pragma once

#include "store/profile_data.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One row of the export or the import list.
struct TProfileImportExportData {
  QString ProfileName;
  QString ProfilenameRecycled;
  QString SourceDirectory;
  QString DestinationDirectory;
  bool RecycleBin = false;
  // Unchecked: the profile is neither exported nor imported.
  bool ExcludeItem = false;
  bool ProfileExisting = false;
};

// Which list a tree shows (the tree keeps it as its tag).
enum TImportExportListKind : int {
  lkImport = 0,
  lkExport = 1,
};

// One of the six list files a profile may have, in the order of the export.
struct TExportListKind {
  QString Suffix;   // "-ifl-data-source", ...
  QString FileName; // "0.ifl", ...
};
const std::vector<TExportListKind> &ExportListKinds();
// The profile's list file of kind Index (0..5); empty without a meta folder.
QString ProfileListFile(const TProfileData &Profile, int Index);
// "<ProfileName><Suffix>-<GUID>{{meta}}".
QString ExportMetaSectionName(const QString &ProfileName, const QString &Suffix,
                              const QString &GUID);

// The start script's options.
struct TBatchOptions {
  bool NoPreview = false;
  bool Silent = false; // wins over NoPreview
  bool Exit = false;
  // Run "kovra" beside the script instead of the program folder's full path.
  bool RelativeProgramPath = false;
};

class TProfileExport {
public:
  // The exportable profiles in list order: neither recycled nor quick copies,
  // at most 250 (nothing when no profile lies outside the recycle bin).
  static std::vector<TProfileImportExportData> LoadExportRows();

  // The proposed file name (without extension): the first five names joined
  // by ", " (characters a file name cannot hold removed), or "Kovra Rizero
  // profiles" and the current time "yyyy-mm-dd_hh-nn-ss".
  static QString ProposedFileName(bool FromProfileNames, const QStringList &Names);

  // Writes the profiles' sections and their meta sections into FileName. The
  // file keeps its other sections; each exported profile's own section and
  // its six meta sections are replaced whole, so no stale key survives. The
  // file holds scrambled passwords and is left with mode 0600. False with a
  // logged reason on failure (the old file is unchanged then).
  static bool WriteExportFile(const QList<TProfileData *> &Profiles, const QString &FileName);

  // The start script: "#!/bin/sh" and one command line, LF line ends.
  static QString BuildBatchScript(const QStringList &Names, const TBatchOptions &Options);
  // Writes the script atomically with mode 0755. False on failure (logged).
  static bool WriteBatchFile(const QStringList &Names, const TBatchOptions &Options,
                             const QString &FileName);

  // One shell word in single quotes; a "'" inside becomes '\''.
  static QString ShellQuote(const QString &Text);
  // The lines of a list file as meta keys: number (from 1) -> trimmed line,
  // empty lines skipped.
  static QList<QPair<int, QString>> ListFileMetaLines(const QString &FileName);
};
