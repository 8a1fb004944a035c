// Starting programs, documents and web addresses, optionally waiting for a
// started program, and asking whether a program of a given name runs.
//
// A wait blocks its thread (in poll, on the program's end and on the
// program's close) and runs no events: it belongs on a worker. The main
// thread never waits for a program; it is told of a child's end by
// platform::TChildEndWatch.
//
// Nothing goes through a shell except the explicit command-interpreter case
// ("cmd" / "cmd.exe"), whose parameters are one command line for /bin/sh:
// programs get their parameters split into arguments (double quotes group),
// so file names in them are never re-read by a shell.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The show command callers pass for a normal window; Linux programs place
// their own windows, so the value is accepted and not used.
constexpr int ShowCommandNormal = 1;

// "cmd" or "cmd.exe" in any letter case: the command-interpreter entry.
bool IsCommandInterpreter(const QString &FileName);

// Starts FileName: a "http://" or "https://" address (opened by the desktop,
// never waited for), "cmd"/"cmd.exe" in any case (Params run by /bin/sh -c,
// a leading "/C " dropped), an executable file (started with Params as its
// arguments, in Directory when given), or a document or folder (opened by
// the desktop). Verb "runas" starts nothing and returns false. With Wait the
// call returns when the started program has ended (WaitForNameGone: when no
// process of FileName's name runs any more) or when the program is closing.
// Returns whether it was started or opened. ExitCode, when given, receives
// the exit status of a program that was waited for to its end, else -1.
// ProcessMessages is kept for the callers' shape; a wait serves no events.
bool ShellExecuteAndWait(quintptr Owner, const QString &Verb, const QString &FileName,
                         const QString &Params, const QString &Directory, int ShowCommand,
                         bool Wait, bool ProcessMessages, bool WaitForNameGone,
                         int *ExitCode = nullptr);

// Starts Program (a path) with Arguments as its argv, never through a
// shell, in the current folder; with Wait returns when it has ended or the
// program is closing. A file that is not a program (no ELF header, no "#!")
// is opened by the desktop instead (Arguments unused). Returns whether it
// was started or opened.
bool StartProgramWithArguments(const QString &Program, const QStringList &Arguments, bool Wait,
                               bool ProcessMessages, int *ExitCode = nullptr);

// The first process of the current user that runs an executable of this
// file name (no path), compared without case, a trailing ".exe" ignored; -1
// when none does. The wait for a program's name to be gone asks it.
qint64 FirstProcessNamed(const QString &ExeName);

// The processes of the current user that run the program ExeName (base
// name compared without case) from Folder itself; this process is never
// among them. The suite's own programs are recognised this way, so a
// same-named program elsewhere or of another user is never waited for or
// ended.
QList<qint64> ProgramProcesses(const QString &Folder, const QString &ExeName);
bool IsProgramRunningIn(const QString &Folder, const QString &ExeName);
// Sends Signal to each of ProgramProcesses; answers how many were sent.
int SignalProgramProcesses(const QString &Folder, const QString &ExeName, int Signal);

// The program that takes this process's place once the program's body has
// let go of everything it held (the application object, its locks and
// sockets): the updater after the main program's start handed over to it,
// the main program again after the updater's installation. The process
// keeps its id, so whoever started it (a scheduler, a shell, a desktop
// launcher) waits for the successor and gets its status. Setting an empty
// Program clears it.
void SetProcessSuccessor(const QString &Program, const QStringList &Arguments);
// The program first, then its arguments; empty when none is set.
QStringList ProcessSuccessor();
// A program's main calls this last: with a successor set the process becomes
// it; when that fails the successor is started on its own (logged), and
// ExitCode is answered as without a successor. When the successor cannot be
// started either, CannotStart (when given) gets its program and the system's
// reason (a program that says why), and the answer is a failure (1 for an
// ExitCode of 0).
int RunProcessSuccessor(
    int ExitCode,
    const std::function<void(const QString &Program, const QString &Reason)> &CannotStart = {});
