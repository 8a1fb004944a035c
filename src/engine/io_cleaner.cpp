// Leftovers go to the trash one by one; a refused trash keeps the item and
// writes no line. The recorded archive name is a finished archive once the
// save has renamed its temporary file, so only that temporary file
// ("<name>.tmp") is ever taken.
#include "engine/io_cleaner.h"

#include "engine/archive_in_progress.h"
#include "engine/copy_paths.h"
#include "language/general_records.h"
#include "language/text_format.h"
#include "platform/raw_names.h"
#include "platform/trash.h"
// by path: leftovers of the settings folder go to the trash
#include "shared/by_path.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_tree_utils.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace {

enum class TLeftover { File, Folder };

bool IsKind(const QByteArray &Path, TLeftover Kind) {
  struct stat st {};
  // by path: a leftover the settings name, looked at without following a link
  if (::lstat(Path.constData(), &st) != 0)
    return false;
  return Kind == TLeftover::Folder ? S_ISDIR(st.st_mode) : !S_ISDIR(st.st_mode);
}

// Trashes the recorded item and clears the field, whatever happens.
void CleanRecorded(QString &Field, TLeftover Kind, QLatin1StringView Line,
                   const QString &Suffix = {}) {
  const QString path = Field.isEmpty() ? QString() : Field + Suffix;
  Field.clear();
  if (path.isEmpty())
    return;
  const QByteArray raw = StringToRawName(path);
  // by path: a leftover the settings name, moved to the trash, never deleted
  if (!IsKind(raw, Kind) || !platform::MoveToTrash(raw))
    return;
  TLogsSystem::WriteSystemLog(QString(Line).arg(path));
}

void CleanMetaFolders() {
  const QString metaRoot = StartUpState().SettingsFolder + DiffVariables::ProfileMetaFolderName;
  // by path: the meta folders of the settings folder
  DIR *dir = ::opendir(StringToRawName(metaRoot).constData());
  if (!dir)
    return;
  QStringList names;
  while (const dirent *de = ::readdir(dir))
    names << RawNameToString(QByteArrayView(de->d_name, qsizetype(std::strlen(de->d_name))));
  ::closedir(dir);
  names.sort();
  for (const QString &name : names) {
    // Only names a profile could have: anything else in the folder is not
    // ours to judge.
    if (!IsValidProfileGUID(name))
      continue;
    const QByteArray path = StringToRawName(metaRoot + name);
    if (!IsKind(path, TLeftover::Folder))
      continue;
    const TProfileData *owner = TProfileUtilsFind::ProfileDataByGUID(name);
    if (owner)
      TLogsSystem::WriteSystemLog(QStringLiteral("I/O cleaner started for profile ") +
                                  owner->ProfileName());
    if (!owner || CopyPaths::FolderIsEmpty(path)) {
      TCleanUpIOUtils::AddStatus(FormatText(CleanUpFormStrings()->DeletingMetaDirectory, {name}),
                                 5);
      // by path: a meta folder of the settings folder, moved to the trash
      platform::MoveToTrash(path);
    }
    if (owner)
      TLogsSystem::WriteSystemLog(QStringLiteral("I/O cleaner finished for profile ") +
                                  owner->ProfileName());
  }
}

} // namespace

KV_DEFINE_HOOK_RECORD(TCleanUpIOHooks, CleanUpIOHooks)

TWorkerTask TCleanUpIOUtils::Run(quint8 Mode, bool InThread,
                                 std::shared_future<void> WaitCondition) {
  if (!ProgramOptions.FUseIOCleaner)
    return {};
  if (!InThread) {
    CleanUp(Mode);
    return {};
  }
  // Nothing comes back to a window: the handle is all the caller needs.
  return RunOnWorker(
      nullptr,
      [Mode, WaitCondition = std::move(WaitCondition)] {
        if (WaitCondition.valid()) {
          try {
            WaitCondition.get();
          } catch (const std::future_error &) {
            return;
          }
        }
        CleanUp(Mode);
      },
      [] {});
}

void TCleanUpIOUtils::CleanUp(quint8 Mode) {
  TLogsSystem::WriteSystemLog(QStringLiteral("I/O cleaner thread started"));
  if (Mode == 0) {
    CleanRecorded(DifferentOptions.FCompressTempFile, TLeftover::File,
                  GlobalVars::SysLogObsoleteTempFile);
    CleanRecorded(DifferentOptions.FCompressTempDirectory, TLeftover::Folder,
                  GlobalVars::SysLogObsoleteTempDirectory);
    CleanRecorded(UpdateOptions.FUpdateFilePath, TLeftover::Folder,
                  GlobalVars::SysLogObsoleteTempDirectory);
    CleanRecorded(DifferentOptions.FCompressLastFileName, TLeftover::File,
                  GlobalVars::SysLogObsoleteArchiveFile, QStringLiteral(".tmp"));
    // The settings name only the newest save: each profile's own record
    // names its unfinished one.
    RemoveStaleTemporaryArchivesOfAllProfiles();
  } else if (Mode == 1) {
    const auto &hooks = CleanUpIOHooks();
    if (hooks.JumpListInUse && hooks.JumpListInUse() && hooks.DeleteJumpListFiles)
      hooks.DeleteJumpListFiles();
    CleanMetaFolders();
  }
  TLogsSystem::WriteSystemLog(QStringLiteral("I/O cleaner thread finished"));
}

void TCleanUpIOUtils::AddStatus(const QString &Status, int Kind) {
  const auto &hooks = CleanUpIOHooks();
  if (!ProgramOptions.FUseIOCleaner || StartUpState().Silent || Kind == 0 || Kind == 5)
    return;
  if (!hooks.ProgramClosing || !hooks.ProgramClosing() || !hooks.ShowStatus)
    return;
  hooks.ShowStatus(QStringLiteral("» ") + Status);
}
