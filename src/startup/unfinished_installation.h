// An installation of a staged update whose renames were cut short (a kill,
// a power cut) leaves new and old program files side by side, and so does,
// for a moment, one whose renames are under way. A program of the suite
// that started then would run at a mix of versions: each program's start
// first waits for an installation at work (its lock) and completes one that
// was cut short.
#pragma once

#include <QString>

// Completes the installation whose mark lies in ProgramFolder, after waiting
// for the installation lock of its settings folder, and runs the settings
// converter when the update lists it (unless the caller is the converter,
// OwnFile, which runs next anyway). True when a mark was there: the
// program files are those of the update now, whoever completed it.
bool CompleteUnfinishedInstallation(const QString &ProgramFolder, const QString &OwnFile);
