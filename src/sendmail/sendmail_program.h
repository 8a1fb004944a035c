// The mail sender's program body: the shared start-up with its own settings
// load, then report mode ("-sendreport" as the only parameter, any case,
// blanks ignored) or the settings window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Whether the parameters ask for report mode.
bool IsReportModeCall(const QStringList &Parameters);

// The program: 1 when the start-up stops, else 0 after report mode or the
// return value of RunSettingsWindow. ProgramFile stands for the program's own
// file (empty: this process's executable).
int SendMailProgramMain(const std::function<int()> &RunSettingsWindow,
                        const QString &ProgramFile = QString());
