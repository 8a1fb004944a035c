// Replacing several old values at once, each by the new value of the same
// index: one left-to-right scan, so a replacement is never scanned again and
// a value that contains another (an old value inside a new one) cannot be
// replaced twice. The settings converter maps stored enumeration names with it.
#pragma once

#include <QString>
#include <QStringList>

// Flags of ReplaceByIndex; 1 and 2 are the values of rfReplaceAll and
// rfIgnoreCase of FastStringReplace.
constexpr int rbiReplaceAll = 1;
constexpr int rbiIgnoreCase = 2;
// Each old value is replaced at most once (the scan goes on with the others).
constexpr int rbiOncePerValue = 4;

// Text with the found old values replaced by the new value of the same index.
// At each step the leftmost occurrence of any still active old value wins,
// the lowest index on equal positions; the scan goes on behind the matched
// old value. Without rbiReplaceAll and rbiOncePerValue only the first match
// is replaced. An index beyond NewValues takes the last new value, an empty
// NewValues an empty text. Empty old values never match. Ignoring case
// compares character by character, so positions never shift; the copied
// parts keep the case of Text.
QString ReplaceByIndex(const QString &Text, const QStringList &OldValues,
                       const QStringList &NewValues, int Flags);
