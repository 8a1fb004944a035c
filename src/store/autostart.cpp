// The desktop's session starts every entry of the user's autostart folder,
// which is what the Run value of the registry did. The entry is written
// through the atomic save so a crash never leaves half an entry.
#include "store/autostart.h"

#include "platform/atomic_file.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TAutostart::EntryFileName() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/autostart/kovra-rizero.desktop");
}

QString TAutostart::QuoteExec(const QString &ProgramPath) {
  // Inside double quotes the Exec rules reserve ", `, $ and \, each escaped
  // with a backslash; "%" starts a field code and is doubled.
  QString quoted = QStringLiteral("\"");
  for (const QChar c : ProgramPath) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%'))
      quoted += QLatin1Char('%');
    quoted += c;
  }
  quoted += QLatin1Char('"');
  // The value is a string first: its own backslashes are escaped once more,
  // and line breaks cannot end the entry early.
  QString value;
  for (const QChar c : quoted) {
    if (c == QLatin1Char('\\'))
      value += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n'))
      value += QStringLiteral("\\n");
    else if (c == QLatin1Char('\r'))
      value += QStringLiteral("\\r");
    else if (c == QLatin1Char('\t'))
      value += QStringLiteral("\\t");
    else
      value += c;
  }
  return value;
}

QString TAutostart::EntryText(const QString &ProgramPath) {
  return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
      .arg(DiffVariables::ProductTitle, QuoteExec(ProgramPath));
}

bool TAutostart::Apply(bool On, const QString &ProgramPath) {
  const QString fileName = EntryFileName();
  if (On) {
    if (platform::AtomicWriteFile(fileName, EntryText(ProgramPath).toUtf8()))
      return true;
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not write the autostart entry \"%1\"").arg(fileName), true);
    return false;
  }
  if (!QFileInfo::exists(fileName) && !QFileInfo(fileName).isSymLink())
    return true;
  if (QFile::remove(fileName))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not remove the autostart entry \"%1\"").arg(fileName));
  return false;
}

bool TAutostart::IsInstalled() {
  return QFileInfo::exists(EntryFileName());
}
