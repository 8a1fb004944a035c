// The work folder often receives a copy of the user's profile file with its
// scrambled passwords, so it is made by an exclusive mkdir with mode 0700:
// in a shared /tmp a folder prepared by someone else under the same name is
// never used. A Linux program folder is usually not writable by the user,
// hence the fall-back to the temporary folder.
#include "store/temp_work_folder.h"

#include "platform/by_path.h"
#include "platform/private_folder.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/option_records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QString TempBase() {
  return WithTrailingSlash(QDir::tempPath());
}

QString ProgramFolderBase() {
  const QString folder = StartUpState().ProgramFolder;
  return WithTrailingSlash(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

QString ConfiguredBase() {
  return FileProcessingOptions.FTempDir == tdtProgramFolder ? ProgramFolderBase() : TempBase();
}

QChar RandomNameChar(QRandomGenerator &Random) {
  switch (Random.bounded(3)) {
  case 0:
    return QLatin1Char(static_cast<char>('0' + Random.bounded(10)));
  case 1:
    return QLatin1Char(static_cast<char>('A' + Random.bounded(26)));
  default:
    return QLatin1Char(static_cast<char>('a' + Random.bounded(26)));
  }
}

QString WorkFolderIn(const QString &Base) {
  return Base + DiffVariables::TempFolderPrefix + QLatin1Char('-') + RandomTempWorkName() +
         QLatin1Char('/');
}

// Tries fresh names in Base until one is created; Failed when the base
// itself refuses (the answer of the last attempt).
platform::TPrivateFolderResult CreateIn(const QString &Base, QString &Path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Path = WorkFolderIn(Base);
    const platform::TPrivateFolderResult result = platform::CreatePrivateFolder(Path);
    if (result != platform::TPrivateFolderResult::AlreadyExists)
      return result;
  }
  return platform::TPrivateFolderResult::Failed;
}

} // namespace

QString RandomTempWorkName() {
  QRandomGenerator &random = *QRandomGenerator::system();
  QString name;
  for (int i = 0; i < 8; ++i)
    name += RandomNameChar(random);
  name += QLatin1Char('.');
  for (int i = 0; i < 3; ++i)
    name += RandomNameChar(random);
  return name;
}

QString GetTempWorkDirectory() {
  return WorkFolderIn(ConfiguredBase());
}

QString CreateTempWorkDirectory() {
  const QString base = ConfiguredBase();
  QString path;
  if (CreateIn(base, path) == platform::TPrivateFolderResult::Created)
    return path;
  if (base != TempBase()) {
    TLogsSystem::WriteSystemLog(
        QStringLiteral("The work folder cannot be created in \"%1\"; the temporary folder is used")
            .arg(base));
    if (CreateIn(TempBase(), path) == platform::TPrivateFolderResult::Created)
      return path;
  }
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not create a work folder in \"%1\"").arg(TempBase()), true);
  return QString();
}

bool IsTempWorkFolderName(const QString &Path) {
  QString folder = Path;
  while (folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  const QString name = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
  const QString prefix = DiffVariables::TempFolderPrefix + QLatin1Char('-');
  if (name.size() != prefix.size() + 12 || !name.startsWith(prefix))
    return false;
  const QString random = name.mid(prefix.size());
  for (qsizetype i = 0; i < random.size(); ++i) {
    const QChar c = random.at(i);
    const bool alphanumeric = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                              (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (i == 8 ? c != QLatin1Char('.') : !alphanumeric)
      return false;
  }
  return true;
}

bool RemoveTempWorkDirectory(const QString &Path) {
  const QString folder = WithoutTrailingSlash(Path);
  const QString prefix = DiffVariables::TempFolderPrefix + QLatin1Char('-');
  if (!QFileInfo(folder).fileName().startsWith(prefix))
    return false;
  if (!QFileInfo::exists(folder))
    return true;
  if (platform::RemoveTree(StringToRawName(folder)))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not remove the work folder \"%1\"").arg(folder), true);
  return false;
}
