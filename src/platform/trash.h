// The user's trash (the freedesktop Trash that desktops share). A trash that
// refuses an item is reported as a failure and the item stays where it is:
// a refused trash never turns into a permanent delete.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Moves a file, symlink or folder (native byte path) to the trash. On failure
// the last error is set and ErrorText, when given, receives the reason.
bool MoveToTrash(const QByteArray &Path, QString *ErrorText = nullptr);

// The trash folder of the user's home filesystem ("<data home>/Trash").
QByteArray HomeTrashFolder();

} // namespace platform
