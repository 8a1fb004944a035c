// An installation of a staged update whose renames were cut short (a kill,
// a power cut) leaves new and old program files side by side, and so does,
// for a moment, one whose renames are under way. A program of the suite
// that started then would run at a mix of versions: each program's start
// first waits for an installation at work (its lock) and completes one that
// was cut short. No wait is without a limit or a word: a start that waits
// says so on the error output, and gives up after a while.
#pragma once

#include <QString>

namespace UpdateStaging {
class TInstallLock;
}

// The longest a start waits for the installation lock that another process
// holds, and for the settings converter of a completed installation.
constexpr int kInstallLockWaitSeconds = 30;
constexpr int kConverterWaitSeconds = 60;

enum class TUnfinishedInstallation {
  // No mark: nothing was cut short.
  None,
  // The program files are those of the update now, whoever completed it.
  Completed,
  // Another installation held its lock past the limit: the start must not
  // go on among files that are being replaced (a line said so).
  StillAtWork,
};

// Takes Lock, waiting for its holder at most kInstallLockWaitSeconds: a
// line on the error output says that the start waits, and another that it
// gave up (false). True also where no lock can be had at all (no settings
// folder): nothing can be installed there either.
bool WaitForInstallLock(UpdateStaging::TInstallLock &Lock);

// Completes the installation whose mark lies in ProgramFolder, after waiting
// for the installation lock of its settings folder, and runs the settings
// converter when the update lists it (unless the caller is the converter,
// OwnFile, which runs next anyway).
TUnfinishedInstallation CompleteUnfinishedInstallation(const QString &ProgramFolder,
                                                       const QString &OwnFile);
