// The program body of kovra-updater: the shortened start-up (its texts in
// the system's language, never the stored one), the hand-over to the main
// program when started by hand in portable mode, then the window that
// carries out the installation.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The first parameter asking the updater not to start the main program
// afterwards (an outside starter does that itself).
bool UpdaterStartedBySourceHelper(const QStringList &Parameters);

// Fills the updater's texts for Language (0 DE ... 4 RO); an index outside
// 0 to 4 changes nothing.
void ApplyUpdaterLanguage(int Language);

// 1 when the start-up stops or after the portable hand-over to the main
// program; otherwise the return value of RunWindow (0). ProgramFile stands
// for the updater's own file (empty: this process's executable).
int UpdaterProgramMain(const std::function<int()> &RunWindow,
                       const QString &ProgramFile = QString());
