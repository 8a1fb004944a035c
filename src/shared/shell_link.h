// Links that start a program with arguments (a profile run from the desktop
// or the application menu), written as freedesktop ".desktop" launchers.
// Link names and arguments carry profile names, so the file name is cleaned
// and every Exec argument is quoted: no name can run a command or place the
// file outside the link folder.
#pragma once

#include <QString>
#include <QStringList>

// The file of a link: LinkFolder (a "/" is added when missing) + the cleaned
// link name + ".desktop". Cleaning removes "/" and control characters and
// leading dots; empty when nothing usable is left.
QString ShellLinkPath(const QString &LinkName, const QString &LinkFolder);

// Writes the launcher (Type=Application, Name=LinkName, Exec=TargetFile and
// Arguments, each quoted; Path=the target's folder), mode 0755, replacing an
// existing file. True when the file was written.
bool CreateShellLink(const QString &TargetFile, const QString &LinkName,
                     const QStringList &Arguments, const QString &LinkFolder);

// One Exec argument in Desktop Entry form: double-quoted with '"', '`', '$'
// and '\' escaped, and '%' doubled (before the file's string escaping).
QString QuoteDesktopExecArgument(const QString &Argument);

// The string-value escapes of a Desktop Entry file ("\\", "\n", "\t", "\r"; a
// leading blank as "\s" because readers trim values).
QString EscapeDesktopEntryValue(const QString &Value);
