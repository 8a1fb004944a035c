// The profile's record of the archive its run writes.
#include "engine/archive_in_progress.h"

#include "engine/run_folders.h"
#include "platform/raw_names.h"
#include "platform/trash.h"
// by path: the record of the archive being written, in the settings folder
#include "shared/by_path.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString RecordFileOf(const TProfileData &Profile) {
  return ProfileRecordFile(Profile, ArchiveInProgressFileName);
}

// The archive a record names: an absolute path of a ".7z" or ".zip" file;
// empty for anything else.
QString RecordedArchive(const QString &RecordFile) {
  // by path: the profile's record in the settings folder
  QFile file(RecordFile);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  const QString archive = QString::fromUtf8(file.readAll()).trimmed();
  if (!QDir::isAbsolutePath(archive) ||
      !(archive.endsWith(QLatin1String(".7z")) || archive.endsWith(QLatin1String(".zip"))))
    return QString();
  return archive;
}

void RemoveRecord(const QString &RecordFile) {
  // by path: the profile's record in the settings folder
  QFile::remove(RecordFile);
  // The folder was made for the record when the profile had no list files.
  const QString folder = RecordFile.left(RecordFile.lastIndexOf(QLatin1Char('/')));
  // by path: the profile's meta folder in the settings folder
  ::rmdir(StringToRawName(folder).constData());
}

} // namespace

QString ProfileRecordFile(const TProfileData &Profile, const char *Name) {
  // Only inside the settings folder: without one there is no place of ours.
  const QString settings = StartUpState().SettingsFolder;
  if (settings.isEmpty() || !QDir::isAbsolutePath(settings) ||
      Profile.ProfileMetaDirectory.isEmpty() || !Profile.ProfileMetaDirectory.startsWith(settings))
    return QString();
  return Profile.ProfileMetaDirectory + QLatin1String(Name);
}

void RemoveProfileRecord(const QString &RecordFile) {
  RemoveRecord(RecordFile);
}

void RecordProfileArchiveInProgress(const TProfileData &Profile, const QString &ArchiveName) {
  const QString record = RecordFileOf(Profile);
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return;
  if (ArchiveName.isEmpty()) {
    RemoveRecord(record);
    return;
  }
  // by path: the profile's record in the settings folder
  if (!platform::AtomicWriteFile(record, ArchiveName.toUtf8() + "\r\n"))
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not record the archive in progress in \"%1\"").arg(record), true);
}

QString RemoveRecordedTemporaryArchive(const QString &RecordFile, bool ToTrash,
                                       const TRunFolders &Folders) {
  const QString archive = RecordedArchive(RecordFile);
  QString removed;
  if (!archive.isEmpty()) {
    const QString temporary = archive + QStringLiteral(".tmp");
    // Through the folder the run holds when a run writes there: never
    // through a link put in place of a folder on the way.
    const TRunPlace place = Folders.PlaceOf(StringToRawName(temporary), false);
    struct stat st {};
    if (place.Ok() &&
        ::fstatat(place.Dir(), place.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) &&
        (ToTrash ? platform::MoveToTrashAt(place.Dir(), place.Name, place.Path)
                 : ::unlinkat(place.Dir(), place.Name.constData(), 0) == 0)) {
      removed = temporary;
      TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogObsoleteArchiveFile).arg(temporary));
    }
  }
  if (!StartUpState().ReadOnlyMode)
    RemoveRecord(RecordFile);
  return removed;
}

QString RemoveProfileStaleTemporaryArchive(const TProfileData &Profile,
                                           const TRunFolders &Folders) {
  const QString record = RecordFileOf(Profile);
  // by path: the profile's record in the settings folder
  if (record.isEmpty() || !QFile::exists(record))
    return QString();
  return RemoveRecordedTemporaryArchive(record, false, Folders);
}

QStringList RemoveStaleTemporaryArchivesOfAllProfiles() {
  const QString settings = StartUpState().SettingsFolder;
  if (settings.isEmpty() || !QDir::isAbsolutePath(settings))
    return {};
  const QString metaRoot = settings + DiffVariables::ProfileMetaFolderName;
  QStringList records;
  // by path: the meta folders of the settings folder
  if (DIR *dir = ::opendir(StringToRawName(metaRoot).constData())) {
    while (const dirent *de = ::readdir(dir)) {
      const QString name = RawNameToString(de->d_name);
      if (!IsValidProfileGUID(name))
        continue;
      const QString record = metaRoot + name + QLatin1Char('/') + ArchiveInProgressFileName;
      struct stat st {};
      // by path: a record in the meta folders of the settings folder
      if (::lstat(StringToRawName(record).constData(), &st) == 0 && S_ISREG(st.st_mode))
        records << record;
    }
    ::closedir(dir);
  }
  records.sort();
  QStringList removed;
  for (const QString &record : records) {
    // The cleaner works outside any run.
    const QString file = RemoveRecordedTemporaryArchive(record, true, NoRunFolders());
    if (!file.isEmpty())
      removed << file;
  }
  return removed;
}
