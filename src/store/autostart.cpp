// The desktop's session starts every entry of the user's autostart folder,
// which is what the Run value of the registry did. The entry is written
// through the atomic save so a crash never leaves half an entry.
#include "store/autostart.h"

#include "platform/atomic_file.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/shell_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TAutostart::EntryFileName() {
  const QString base = TPathsUtils::GetAppDataPath();
  return base.isEmpty() ? QString() : base + QStringLiteral("autostart/kovra-rizero.desktop");
}

QString TAutostart::QuoteExec(const QString &ProgramPath) {
  return EscapeDesktopEntryValue(QuoteDesktopExecArgument(ProgramPath));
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
