// The installation pass in two halves: first every staged file becomes a
// complete, flushed copy under "<target>.kvupdate-new" beside its target;
// only when all copies exist are they renamed over their targets, the
// folders flushed, and the staged copies deleted.
#include "startup/update_installer.h"

#include "language/text_format.h"
#include "language/updater_strings.h"
#include "platform/atomic_file.h"
#include "platform/by_path.h"
#include "platform/child_process.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/update_staging.h"
#include "startup/test_seams.h"
#include "store/temp_work_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNewSuffix = QStringLiteral(".kvupdate-new");
const QString kMarkName = QStringLiteral(".kvupdate-installing");
// How long the new main program may take to say its version, and how much
// of what it writes is kept: it answers at once, or says in a line why it
// cannot start.
constexpr int kTrialLimitMs = 60000;
constexpr qsizetype kTrialOutputBytes = 16384;
constexpr qsizetype kCauseLength = 400;

bool IsRegularFile(const QString &Path) {
  struct stat st {};
  return ::lstat(StringToRawName(Path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectoryEntry(const QString &Path) {
  struct stat st {};
  return ::lstat(StringToRawName(Path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SyncPath(const QString &Path, int Flags) {
  const int fd = ::open(StringToRawName(Path).constData(), Flags | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Makes the folders of Folder that are missing, outermost first, and adds
// each one made to Made, so a refused installation can take them back.
bool MakeFolders(const QString &Folder, QStringList &Made) {
  QStringList missing;
  for (QString path = QDir::cleanPath(Folder); !path.isEmpty() && !IsDirectoryEntry(path);
       path = QFileInfo(path).path()) {
    if (QFileInfo(path).path() == path)
      break;
    missing.prepend(path);
  }
  for (const QString &path : missing) {
    if (::mkdir(StringToRawName(path).constData(), 0755) != 0)
      return false;
    Made.append(path);
  }
  return true;
}

// The new copy takes the permissions of the file it replaces, so the
// program a staged copy replaces stays a program this user can run, however
// the staged copy came by its mode. A new file keeps the staged copy's.
bool KeepReplacedMode(const QString &Target, const QString &Fresh) {
  struct stat st {};
  if (::lstat(StringToRawName(Target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return true;
  return ::chmod(StringToRawName(Fresh).constData(), st.st_mode & 0777) == 0;
}

QString UpdateSection() {
  return IniSectionName(TIniSections::update);
}

QString UpdateFilesPathKey() {
  return ProgramSettingKey(TIniProgramSettings::updatefilespath);
}

} // namespace

TUpdateInstaller::TUpdateInstaller(QString ProgramFolder, QString SettingsFile, bool ReadOnlyMode)
    : FProgramFolder(std::move(ProgramFolder)), FSettingsFile(std::move(SettingsFile)),
      FReadOnlyMode(ReadOnlyMode) {
  FProgramFolder = WithTrailingSlash(FProgramFolder);
}

QString TUpdateInstaller::MarkFile(const QString &ProgramFolder) {
  return WithTrailingSlash(ProgramFolder) + kMarkName;
}

bool TUpdateInstaller::Open() {
  try {
    const TMemIniFile IniF(FSettingsFile, true);
    FStaging = IniF.ReadString(UpdateSection(), UpdateFilesPathKey(), QString());
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
    FStaging.clear();
  }
  // Only an absolute path names a folder; a relative one would depend on
  // the folder the updater happened to start in.
  if (FStaging.isEmpty() || !QDir::isAbsolutePath(FStaging))
    return false;
  FStaging = WithTrailingSlash(FStaging);
  return IsDirectoryEntry(FStaging);
}

bool TUpdateInstaller::MainProgramRunning() const {
  return IsProgramRunningIn(FProgramFolder, DiffVariables::MainProgramFileName);
}

bool TUpdateInstaller::HelpProgramRunning() const {
  return IsProgramRunningIn(FProgramFolder, DiffVariables::HelpProgramFileName);
}

void TUpdateInstaller::LoadAndVerify() {
  FLines.clear();
  FNames.clear();
  FDigests.clear();
  FVerified = true;
  FRefusal.reset();
  FRefusalCause.clear();
  const QString list = FStaging + DiffVariables::FilesToUpdateFileName;
  if (!IsRegularFile(list))
    return;
  for (const QString &line : UpdateStaging::ReadListLines(list))
    if (!line.trimmed().isEmpty())
      FLines.append(line);

  for (const QString &line : FLines) {
    const QStringList fields = line.split(QLatin1Char(','));
    QString refusal;
    TUpdateRefusal reason = TUpdateRefusal::DamagedList;
    const QString name =
        fields.size() == 2 ? UpdateStaging::SafeRelativeName(fields[0]) : QString();
    if (fields.size() != 2)
      refusal = QStringLiteral("the line does not hold a name and a digest");
    else if (name.isEmpty() || !UpdateStaging::ResolvesInside(FProgramFolder, name) ||
             !UpdateStaging::ResolvesInside(FStaging, name)) {
      refusal = QStringLiteral("the name lies outside the program folder");
      reason = TUpdateRefusal::OutsideName;
    } else if (!IsRegularFile(FStaging + name) && !AlreadyInstalled(name, fields[1])) {
      refusal = QStringLiteral("the staged file is missing");
      reason = TUpdateRefusal::MissingFile;
    } else if (IsDirectoryEntry(FProgramFolder + name)) {
      refusal = QStringLiteral("a folder stands in the file's place");
      reason = TUpdateRefusal::FolderInTheWay;
    } else if (IsRegularFile(FStaging + name)) {
      try {
        if (UpdateStaging::CheckDigest(FStaging + name) != fields[1]) {
          refusal = QStringLiteral("the staged file does not match its digest");
          reason = TUpdateRefusal::ChangedFile;
        }
      } catch (const std::exception &) {
        refusal = QStringLiteral("the staged file cannot be read");
        reason = TUpdateRefusal::UnreadableFile;
      }
    }
    if (!refusal.isEmpty()) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Update error: nothing installed: %1 (\"%2\")").arg(refusal, line));
      FVerified = false;
      FRefusal = reason;
      FNames.clear();
      FDigests.clear();
      return;
    }
    FNames.append(name);
    FDigests.append(fields[1]);
  }
}

bool TUpdateInstaller::AlreadyInstalled(const QString &Name, const QString &Digest) const {
  // An installation that was ended after its renames has deleted some staged
  // copies; their files are in place, and the rest can still be installed.
  const QString target = FProgramFolder + Name;
  try {
    return IsRegularFile(target) && UpdateStaging::CheckDigest(target) == Digest;
  } catch (const std::exception &) {
    return false;
  }
}

bool TUpdateInstaller::MainProgramStarts(const QString &Fresh) {
  // The copy has the mode of the program it replaces: where this user may
  // not run that one either, the trial tells nothing, and the update goes
  // on as before.
  if (::access(StringToRawName(Fresh).constData(), X_OK) != 0)
    return true;
  // The verified file, run as the installed one will be run: directly, in
  // the user's environment and limits, its output kept from the window.
  const platform::TCapturedRun run =
      platform::RunCaptured(Fresh, {QStringLiteral("--version")}, kTrialLimitMs, kTrialOutputBytes);
  if (run.Started && run.Ended && run.ExitCode == 0)
    return true;
  QString cause;
  if (!run.Started) {
    cause = platform::SystemErrorText(run.Error);
  } else if (!run.Ended) {
    cause = FormatText(UpdaterStrings()->ProgramDidNotEnd, {kTrialLimitMs / 1000});
  } else {
    // The last line it wrote says why (the loader's, for a missing library).
    const QStringList lines = QString::fromLocal8Bit(run.Output).split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend() && cause.isEmpty(); ++it)
      cause = it->trimmed();
    cause = cause.left(kCauseLength);
    if (cause.isEmpty())
      cause = FormatText(UpdaterStrings()->ProgramEndedWithStatus, {run.ExitCode});
  }
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Update error: the new main program does not start (\"%1\" --version): %2")
          .arg(Fresh, cause));
  FRefusal = TUpdateRefusal::MainProgramDoesNotStart;
  FRefusalCause = cause;
  return false;
}

namespace {
std::function<void(int Step)> &StepHook() {
  static std::function<void(int Step)> hook;
  return hook;
}
} // namespace

void SetUpdateInstallStepHook(std::function<void(int Step)> Hook) {
  StepHook() = std::move(Hook);
}

void TUpdateInstaller::Step() {
  ++FStep;
  if (StepHook())
    StepHook()(FStep);
}

void TUpdateInstaller::Install(const std::function<void(int Line, int Count)> &Progress) {
  FInstalled = 0;
  FConverterListed = false;
  if (!FVerified)
    return;
  const int count = static_cast<int>(FNames.size());
  QStringList copied;
  // The folders this installation made for new files, in the order made.
  QStringList madeFolders;
  bool complete = true;
  for (int j = 0; j < count && complete; ++j) {
    const QString &name = FNames[j];
    if (Progress)
      Progress(j + 1, count);
    if (name.compare(DiffVariables::SettingsConverterProgramFileName, Qt::CaseInsensitive) == 0)
      FConverterListed = true;
    const QString staged = FStaging + name;
    // A staged file that vanished since the verification is left out; one
    // that an earlier, ended installation put in place counts.
    if (!IsRegularFile(staged)) {
      if (AlreadyInstalled(name, FDigests[j]))
        ++FInstalled;
      continue;
    }
    const QString target = FProgramFolder + name;
    const QString fresh = target + kNewSuffix;
    complete = MakeFolders(QFileInfo(target).absolutePath(), madeFolders) &&
               platform::CopyFileTo(StringToRawName(staged), StringToRawName(fresh)) &&
               KeepReplacedMode(target, fresh) && SyncPath(fresh, O_RDONLY);
    if (complete) {
      copied.append(name);
      Step();
    } else {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Update error: could not copy \"%1\" to \"%2\"").arg(staged, fresh), true);
      QFile::remove(fresh);
    }
  }
  // The new main program must start before it replaces the one in place:
  // an update that leaves no program to start could not be taken back.
  if (complete && copied.contains(QString(DiffVariables::MainProgramFileName)))
    complete = MainProgramStarts(FProgramFolder + DiffVariables::MainProgramFileName + kNewSuffix);
  if (!complete) {
    for (const QString &name : copied)
      QFile::remove(FProgramFolder + name + kNewSuffix);
    // "Unchanged" holds for the folders too: those made for new files go,
    // innermost first, each only while empty.
    for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
      ::rmdir(StringToRawName(*it).constData());
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: nothing installed, the program files are unchanged"));
    if (!FRefusal)
      FRefusal = TUpdateRefusal::NotWritable;
    return;
  }

  // From the first rename on, the program folder is a mix until the last:
  // the mark is on disk before it.
  if (!platform::AtomicWriteFile(MarkFile(FProgramFolder), FSettingsFile.toUtf8()))
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Update error: could not write \"%1\"").arg(MarkFile(FProgramFolder)), true);
  QSet<QString> folders;
  QStringList renamed;
  for (const QString &name : copied) {
    const QString target = FProgramFolder + name;
    if (::rename(StringToRawName(target + kNewSuffix).constData(),
                 StringToRawName(target).constData()) != 0) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Update error: could not replace \"%1\"").arg(target), true);
      QFile::remove(target + kNewSuffix);
      continue;
    }
    renamed.append(name);
    folders.insert(QFileInfo(target).absolutePath());
    ++FInstalled;
    Step();
  }
  for (const QString &folder : folders)
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
  for (const QString &name : renamed) {
    QFile::remove(FStaging + name);
    Step();
  }
}

void TUpdateInstaller::Finish() {
  // The installation ends here either way: carried out, or refused as a
  // whole (which no later start could carry out either).
  QFile::remove(MarkFile(FProgramFolder));
  QFile::remove(FStaging + DiffVariables::FilesToUpdateFileName);
  // An installed update leaves nothing behind: the staging folder goes
  // whole, with the subfolders its moved files leave empty. A refused one
  // goes too, as the key that names it goes: nothing could install it later.
  // Of a refused update only a folder named exactly as our work folders are
  // named is removed with its content; any other only when it is empty.
  const bool installed = FVerified && FInstalled > 0;
  const bool removable = installed || IsTempWorkFolderName(FStaging);
  if (!(removable && RemoveTempWorkDirectory(FStaging)) && IsDirectoryEmpty(FStaging))
    QDir().rmdir(FStaging);
  if (FReadOnlyMode)
    return;
  try {
    TMemIniFile IniF(FSettingsFile);
    if (FVerified && FInstalled > 0)
      IniF.WriteISO8061(UpdateSection(), ProgramSettingKey(TIniProgramSettings::LI), Clock::Now());
    IniF.DeleteKey(UpdateSection(), UpdateFilesPathKey());
    // The user chose to install and sees the program come back unchanged:
    // its next start says why.
    if (FRefusal)
      IniF.WriteString(UpdateSection(), UpdateStaging::RefusalKey, EnumToName(*FRefusal));
    else
      IniF.DeleteKey(UpdateSection(), UpdateStaging::RefusalKey);
    if (FRefusal && !FRefusalCause.isEmpty())
      IniF.WriteString(UpdateSection(), UpdateStaging::RefusalCauseKey, FRefusalCause);
    else
      IniF.DeleteKey(UpdateSection(), UpdateStaging::RefusalCauseKey);
    IniF.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
}
