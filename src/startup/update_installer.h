// What kovra-updater does with a staged update, without its window: read
// the staging folder from "settings.dat", verify every listed file before
// any installed file changes, install all of them, record the
// installation and clean up.
//
// A new main program is tried (its "--version", from its copy beside the
// program it replaces, before the first rename): one that does not start on
// this computer (no program for it, a library it needs missing) refuses the
// whole update, and the programs in place stay.
//
// Verification refuses the whole update for any line that is not exactly
// "name,digest", for a name that reaches outside the program or staging
// folder, for a staged file that is missing or not a regular file (unless
// the installed file already carries that digest), and for a digest that
// differs. Installation copies every staged file to a
// temporary name beside its target (flushed to disk) before the first one
// is renamed into place, so a failure before the renames leaves every
// program file as it was, and a killed updater leaves each file old or new,
// never half written. The staged copies stay until every rename is done:
// a killed installation is simply carried out again at the next start.
// While the renames are under way a mark in the program folder names the
// settings file of the installation, so a program of the suite that starts
// after the renames were cut short (a kill, a power cut) finds the mix of
// new and old program files and completes the installation first.
#pragma once

#include "shared/update_staging.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TUpdateInstaller {
public:
  TUpdateInstaller(QString ProgramFolder, QString SettingsFile, bool ReadOnlyMode);

  // Reads "updatefilespath"; true when it names an existing folder.
  bool Open();
  // The staging folder ("/" at the end) of Open.
  QString Staging() const { return FStaging; }

  // The main program and the help viewer of the program folder run (as
  // this user): the installation waits for them.
  bool MainProgramRunning() const;
  bool HelpProgramRunning() const;

  // Reads "files_to_update.txt" (none: no lines) and verifies every line.
  void LoadAndVerify();
  int LineCount() const { return FLines.size(); }
  bool Verified() const { return FVerified; }

  // Installs the verified lines; Progress is told before each line's copy
  // (1-based) so a window can show it. Nothing when not verified.
  void Install(const std::function<void(int Line, int Count)> &Progress = {});
  int Installed() const { return FInstalled; }
  // The settings converter was among the listed files.
  bool ConverterListed() const { return FConverterListed; }
  // Why nothing was installed: the verification refused a line, a copy
  // into the program folder failed, or the new main program did not start;
  // none when nothing stood in the way.
  std::optional<TUpdateRefusal> Refusal() const { return FRefusal; }
  // The refusal's cause in the system's words, where it has one (the line
  // the new main program wrote as it failed to start).
  const QString &RefusalCause() const { return FRefusalCause; }

  // Deletes the list and, after an installation, the whole staging folder
  // (else only when it is empty); writes "LI" when something was installed,
  // removes "updatefilespath" and stores the refusal, if any, for the main
  // program.
  void Finish();

  // The mark of an installation whose renames are under way (or were cut
  // short): a file in the program folder holding the settings file's path.
  static QString MarkFile(const QString &ProgramFolder);

private:
  bool AlreadyInstalled(const QString &Name, const QString &Digest) const;
  // Runs the new main program's copy Fresh with "--version" before anything
  // is replaced; false (with the refusal and its cause) when it does not
  // start on this computer.
  bool MainProgramStarts(const QString &Fresh);
  void Step();

  QString FProgramFolder;
  QString FSettingsFile;
  bool FReadOnlyMode = false;
  QString FStaging;
  QStringList FLines;
  QStringList FNames;
  QStringList FDigests;
  bool FVerified = true;
  std::optional<TUpdateRefusal> FRefusal;
  QString FRefusalCause;
  int FInstalled = 0;
  bool FConverterListed = false;
  int FStep = 0;
};
