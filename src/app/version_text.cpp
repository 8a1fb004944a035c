// FileVersion "a.b.c.d": the year is b, the month c (two digits), the build d.
#include "app/version_text.h"

#include "shared/diff_variables.h"
#include "shared/version_block.h"

#include <QCoreApplication>
#include <QDate>

// Turns the FileVersion of a program file, the running program's when no path is given, into the
// texts the program shows. BuildVersion does the parsing, BuildVersionString puts the product name
// before its Text, and FillAppVersionInfo copies its parts into the shared AppVersionInfo().
// "7.2026.3.1" gives Version "2026.03", VersionClean "2026.03.1" and Text "2026.03 Build 1".
TBuiltVersion BuildVersion(const QString &ProgramFile) {
  TBuiltVersion v;
  const QString file =
      ProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : ProgramFile;
  const QString full = GetFileVersionValue(file, QStringLiteral("FileVersion"), true);
  const QStringList parts = full.split(QLatin1Char('.'));
  bool ok = false;
  const int month = parts.size() >= 4 ? parts[2].trimmed().toInt(&ok) : 0;
  // Fewer than four parts leave ok false, and testing ok first keeps parts[1] from being read out
  // of range. Only CopyFromTo is filled then.
  if (!ok || parts[1].trimmed().isEmpty()) {
    v.CopyFromTo = QString::number(QDate::currentDate().year());
    return v;
  }
  v.Build = parts.last().trimmed();
  v.Version = parts[1].trimmed() + QLatin1Char('.') +
              QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
  v.VersionClean = v.Version + QLatin1Char('.') + v.Build;
  v.CopyFromTo = GetFileVersionValue(file, QStringLiteral("LegalCopyright"), true);
  v.Text = v.Version;
  if (!v.Build.isEmpty())
    v.Text += QStringLiteral(" Build ") + v.Build;
  return v;
}

QString BuildVersionString(bool WithProductName, bool /*WithCodename*/,
                           const QString &ProgramFile) {
  // The build has no platform suffix and no release codename.
  QString text = BuildVersion(ProgramFile).Text;
  if (WithProductName)
    text = QString(DiffVariables::ProductTitle) + QLatin1Char(' ') + text;
  return text.trimmed();
}

void FillAppVersionInfo(const QString &ProgramFile) {
  const TBuiltVersion v = BuildVersion(ProgramFile);
  TAppVersionInfo &info = AppVersionInfo();
  // An empty Version splits into one empty part; value(1) then gives an empty month where an index
  // would fail.
  const QStringList parts = v.Version.split(QLatin1Char('.'));
  info.sYear = parts.value(0);
  info.sMonth = parts.value(1);
  info.sVersion = v.Version;
  info.sVersionClean = v.VersionClean;
  info.sBuild = v.Build;
  info.sCopyFromTo = v.CopyFromTo;
}
