// The versions of "profiles.dat" kept beside it: where this program and
// another one changed the same profile, the file as this program merged
// into it is kept as "profiles.dat.other-<date>-<time>", named in the
// settings until the next start tells the user. Only the last few are kept.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/secret_files.h"
#include "shared/startup_state.h"
#include "store/program_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The key of the section "settings" of "settings.dat" that names the other
// versions of "profiles.dat" kept since the user was last told of them.
constexpr QLatin1StringView kKeptVersionsKey{"profilesfileversionskept"};

// How many versions stay beside the file: another program that keeps
// changing what this one changes would otherwise fill the folder.
constexpr qsizetype kKeptVersions = 5;

QString KeptPrefix(const QString &File) {
  return QFileInfo(File).fileName() + QStringLiteral(".other-");
}

// Removes the oldest versions kept beside File beyond the last few, never
// Newest, the one just kept; the names that remain.
QStringList RemoveOldVersions(const QString &File, const QString &Newest) {
  const QFileInfo file(File);
  QFileInfoList kept =
      QDir(file.absolutePath()).entryInfoList({KeptPrefix(File) + QLatin1Char('*')}, QDir::Files);
  const QString newest = QFileInfo(Newest).fileName();
  kept.removeIf([&newest](const QFileInfo &Info) { return Info.fileName() == newest; });
  std::sort(kept.begin(), kept.end(), [](const QFileInfo &A, const QFileInfo &B) {
    const QDateTime a = A.lastModified(), b = B.lastModified();
    return a != b ? a < b : A.fileName() < B.fileName();
  });
  while (kept.size() >= kKeptVersions) {
    const QFileInfo oldest = kept.takeFirst();
    if (QFile::remove(oldest.filePath()))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The other version \"%1\" of the profile file was removed: the last %2 "
                         "are kept.")
              .arg(oldest.filePath())
              .arg(kKeptVersions));
  }
  QStringList names;
  for (const QFileInfo &info : kept)
    names << info.fileName();
  return names << newest;
}

// Notes Kept, a version of File kept beside it, for the next start's
// notice, and lets only the last few stay.
void NoteKeptVersion(const QString &File, const QString &Kept) {
  const QStringList present = RemoveOldVersions(File, Kept);
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile settings(SettingsFilePath());
    const QString section = IniSectionName(TIniSections::settings);
    QStringList names = settings.ReadString(section, kKeptVersionsKey, QString())
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    names.removeIf([&present](const QString &Name) { return !present.contains(Name); });
    names << QFileInfo(Kept).fileName();
    settings.WriteString(section, kKeptVersionsKey, names.join(QLatin1Char(',')));
    settings.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
}

// Keeps Bytes beside File ("profiles.dat.other-<date>-<time>"), with the
// rights the file has, and notes it for the next start's notice. The name
// kept, empty when it could not be kept.
QString KeepOtherVersion(const QString &File, const QByteArray &Bytes) {
  const QString base = profilefile::KeptVersionName(File);
  QString kept = base;
  for (int n = 2; QFileInfo::exists(kept); ++n)
    kept = base + QLatin1Char('-') + QString::number(n);
  if (!platform::AtomicWriteFile(kept, Bytes, FileAccessFor(File)))
    return {};
  NoteKeptVersion(File, kept);
  return kept;
}

} // namespace

namespace profilefile {

QString KeptVersionName(const QString &File) {
  return File + QStringLiteral(".other-") +
         FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Clock::Now());
}

void KeepDisplacedVersion(const QString &File, const platform::TDisplacedFile &Displaced) {
  NoteKeptVersion(File, Displaced.Name);
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Another program saved \"%1\" in the moment this program replaced it, and "
                     "its save could not be merged into this program's: it is kept as \"%2\".")
          .arg(File, Displaced.Name));
}

bool KeepOtherVersionOnConflict(const QString &File, const QByteArray &Bytes,
                                QStringList Conflicts) {
  if (Conflicts.isEmpty())
    return true;
  Conflicts.removeDuplicates();
  const QString kept = KeepOtherVersion(File, Bytes);
  if (kept.isEmpty()) {
    TLogWriteFailures::NoteUnsaved(File, platform::LastError());
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Another program changed profiles in \"%1\" that this program changed too "
                       "(%2), and its version could not be kept beside it: the profiles were not "
                       "saved, and the file is left as it is.")
            .arg(File, Conflicts.join(QStringLiteral(", "))),
        true);
    return false;
  }
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Another program changed profiles in \"%1\" that this program changed too "
                     "(%2): the file holds this program's version of them, and the file as the "
                     "other program left it is kept as \"%3\".")
          .arg(File, Conflicts.join(QStringLiteral(", ")), kept));
  return true;
}

} // namespace profilefile

void SettleProfileFileLeftovers() {
  if (StartUpState().ReadOnlyMode)
    return;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  for (const platform::TReplaceLeftover &leftover :
       platform::SettleReplaceLeftovers(file, profilefile::KeptVersionName(file))) {
    if (leftover.PutBack) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("\"%1\" was missing: a save of it had been cut short, and the file that "
                         "stood there before is put back.")
              .arg(file));
      continue;
    }
    NoteKeptVersion(file, leftover.File.Name);
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("A save of \"%1\" was cut short after it had taken another program's save "
                       "out of the file's name: that save is kept as \"%2\".")
            .arg(file, leftover.File.Name));
  }
}

namespace {

std::optional<QStringList> TakeKept(bool WaitForLock) {
  QStringList kept;
  if (StartUpState().ReadOnlyMode)
    return kept;
  try {
    const platform::TFolderLock lock = LockSettingsFile(WaitForLock);
    if (lock.Busy())
      return std::nullopt;
    TMemIniFile settings(SettingsFilePath());
    const QString section = IniSectionName(TIniSections::settings);
    if (!settings.ValueExists(section, kKeptVersionsKey))
      return kept;
    const QString folder = WithTrailingSlash(StartUpState().SettingsFolder);
    for (const QString &name : settings.ReadString(section, kKeptVersionsKey, QString())
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts))
      kept << folder + name;
    settings.DeleteKey(section, kKeptVersionsKey);
    settings.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  return kept;
}

} // namespace

QStringList TakeKeptProfileFileVersions() {
  return TakeKept(true).value_or(QStringList());
}

std::optional<QStringList> TryTakeKeptProfileFileVersions() {
  return TakeKept(false);
}
