// Version comparison by parts.
#include "update/update_versions.h"

#include <algorithm>

// Splits a version text at its dots into numbers; the check and the comparison below both read
// their texts through it.
QList<qint64> UpdateVersionParts(const QString &Version) {
  QList<qint64> parts;
  for (const QString &part : Version.trimmed().split(QLatin1Char('.'))) {
    bool ok = false;
    const qint64 value = part.trimmed().toLongLong(&ok);
    // A negative part, or one too large for qint64, also becomes 0: "2026.-3.x" gives 2026, 0, 0.
    parts.append(ok && value > 0 ? value : 0);
  }
  return parts;
}

bool IsUpdateVersion(const QString &Version) {
  const QList<qint64> parts = UpdateVersionParts(Version);
  return std::any_of(parts.begin(), parts.end(), [](qint64 Part) { return Part > 0; });
}

int CompareUpdateVersions(const QString &A, const QString &B) {
  const QList<qint64> a = UpdateVersionParts(A);
  const QList<qint64> b = UpdateVersionParts(B);
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const qint64 left = i < a.size() ? a[i] : 0;
    const qint64 right = i < b.size() ? b[i] : 0;
    // The first difference decides: "2023.10.100" against "2023.09.37609" returns 1 at 10 against
    // 9.
    if (left != right)
      return left < right ? -1 : 1;
  }
  return 0;
}
