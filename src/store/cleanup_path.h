// The one normalisation every path a user types goes through before its
// usable form is stored. Paths follow the Linux model: "/" is the separator,
// "\" is read as one, doubled separators fold, and only NUL leaves a path
// (":", "?", "*", control characters and the like are legal in Linux
// names). The nine characters that Windows forbids, and control characters,
// are still removed from names built from text, such as a profile name
// inside a file name.
#pragma once

#include <QString>

// How a path is treated by the clean-up.
enum : int {
  PathKindAutomatic = 0, // a folder when it exists as one
  PathKindFolder = 1,    // a trailing "/" is added
  PathKindFile = 2,
};

class TCleanupPathFunctions {
public:
  // The usable form of a typed path: "." and ".." paths made absolute against
  // the program folder, separators normalised, NUL removed,
  // "%NAME%" and "~" expanded, a trailing "/" for the folder kind. A result
  // that is not absolute (and not a volume-label path or a path led by a
  // token, which become absolute when expanded) is empty, and so is "/".
  static QString CleanupPath(const QString &Path, int PathKind);
  // "\" read as "/", doubled separators folded, "." segments and trailing
  // separators removed; a leading "//" of a network path and a leading
  // "[LABEL]" stay, the label path in its clean form "[LABEL]/rest".
  static QString CleanupSeparators(const QString &Path, int PathKind);
  // NUL replaced by Replacement outside the network prefix and the volume
  // label; with AllChars every control character and the nine characters
  // \ / : * ? " < > | (a name built from text). With ThenCleanSeparators the
  // result goes through CleanupSeparators.
  static QString CleanupInvalidChars(const QString &Path, bool AllChars, const QString &Replacement,
                                     int PathKind, bool ThenCleanSeparators);
  // Every one of the nine characters \ / : * ? " < > | (without the first two
  // unless AllChars) replaced by Replacement; the result trimmed.
  static QString ReplaceInvalidChars(const QString &Text, bool AllChars,
                                     const QString &Replacement = QString());
  // Only characters 32..127 kept, "&x" becomes "x" ("&&" leaves one "&"),
  // the result trimmed.
  static QString StripToPrintableAscii(const QString &Text);
  // NUL, C0 and C1 control characters (and DEL) replaced by Replacement.
  static QString RemoveControlChars(const QString &Text, const QString &Replacement = QString());
};
