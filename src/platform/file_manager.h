// Asks the desktop's file manager to show items with the freedesktop
// FileManager1 D-Bus interface on the session bus.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace platform {

// Opens a file manager window on the folder of the item with the item
// selected. FileUri is a "file://" address. False when no session bus or no
// file manager answers.
bool ShowItemInFileManager(const QString &FileUri);
// The same call on a given bus.
bool ShowItemInFileManager(const QString &FileUri, const QDBusConnection &Bus);

} // namespace platform
