// The long-path prefix rules on Windows-form text ("\\?\C:\...", "\\server\share").
// Native "/" paths never match them and pass through unchanged; the rules stay
// for Windows-form paths in imported data and for stripping "\\?\" from log lines.
#pragma once

#include <QString>

// "\\?\" in front of a drive path ("X:\..."); every other path unchanged.
QString AddLongPathPrefix(const QString &Path);
// "\\?\" removed in front of a drive path; network paths in either form and
// every other path unchanged.
QString RemoveLongPathPrefix(const QString &Path);
