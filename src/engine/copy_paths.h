// Small helpers the copy routines, the copy thread and the I/O cleaner share:
// paths as raw bytes (names need not be UTF-8), folder parts, the emptiness
// test, and the run-log lines of one item.
#pragma once

#include <QByteArray>
#include <QString>

#include <dirent.h>

class TRunSession;

namespace CopyPaths {

// The native bytes of a path (long-path prefix removed).
QByteArray Raw(const QString &Path);
// The folder holding Path ("/" for a top-level name).
QString FolderOf(const QString &Path);
// The folder can be listed and holds no entry.
bool FolderIsEmpty(const QByteArray &Path);
// The open folder holds no entry; Dir is closed.
bool ReadsEmpty(DIR *Dir);

// "Title: PATH" lines of Session's run: an action, a note (counts an
// advice), an error (counts an error of the run; a pending system error is
// appended), an information.
// Action lines are kept at the run log's level (a run that keeps only
// errors and the summary does not build them at all) until the run is
// asked to stop.
bool ActionLinesLogged(const TRunSession &Session);
void ActionLine(TRunSession &Session, const QString &Title, const QString &Path);
void AdviceLine(TRunSession &Session, const QString &Title, const QString &Path);
void ErrorLine(TRunSession &Session, const QString &Title, const QString &Path);
void InformationLine(TRunSession &Session, const QString &Title, const QString &Path);

} // namespace CopyPaths
