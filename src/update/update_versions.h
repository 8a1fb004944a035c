// Version texts of the update service and of the program ("2026.12.37")
// compared part by part as numbers. Reading a version as its digits with
// the dots removed would order "2023.10.100" (202310100) below
// "2023.09.37609" (20230937609); compared by parts the October release is
// the newer one, as it should be.
#pragma once

#include <QList>
#include <QString>

// The dotted parts of a version text as numbers; a part that is missing,
// empty or not a number counts as 0.
QList<qint64> UpdateVersionParts(const QString &Version);
// A text without any part above 0 (empty, garbage) is no version.
bool IsUpdateVersion(const QString &Version);
// -1, 0 or 1 as A is older than, the same as or newer than B; missing parts
// count as 0, so "2026.12" equals "2026.12.0".
int CompareUpdateVersions(const QString &A, const QString &B);
