// The general helpers that build or show language texts: archive names,
// unique profile names, the profile report, the created-folders notice, the
// removal of a profile's run-log blocks, and the small file helpers of the
// options window.
#include "engine/gen_functions.h"

#include "engine/copy_process_vars.h"
#include "engine/run_log.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "platform/raw_names.h"
// by path: the roots the user named, made before a run holds them, and the
// report and day-log files
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/format_presets.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/worker_task.h"
#include "startup/startup_dialogs.h"
#include "store/cleanup_path.h"
#include "store/mail_report_files.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "store/tokens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <exception>

namespace {

// Compared with QString::size(), so it counts UTF-16 units, and the copy suffix counts towards it.
constexpr int kMaxProfileNameLength = 64;

// Claimed by DeleteLogForProfile before it starts a worker, and given back by that worker or when
// no worker could start. DeleteLogBlocksForProfile neither checks nor sets it, so a direct call is
// not held back by it.
std::atomic<bool> LogDeletionRunning{false};

// A name is free only when both lookups fail; they differ in the last argument alone.
bool NameInUse(const QString &Name) {
  return TProfileUtilsExists::ByName(Name, false, false) ||
         TProfileUtilsExists::ByName(Name, false, true);
}

} // namespace

void TGenFunctions::CreateProfileDirectories(const QString &Source, const QString &Destination,
                                             bool Report) {
  // Shared by both folders, so the user gets one message however many were made.
  bool created = false;
  for (const QString &folder : {Source, Destination}) {
    // by path: before any run holds them, the roots the user named
    if (folder.trimmed().isEmpty() || TDirectoriesUtils::IsDirectory(folder))
      continue;
    // by path: before any run holds them, the roots the user named are made
    // as asked, by their bytes (a name that is not UTF-8 too)
    if (platform::MakeFolders(StringToRawName(RemoveLongPathPrefix(folder))))
      created = true;
  }
  if (Report && created && !StartUpState().Silent)
    ShowSimpleMessageDialog(GeneralStrings()->MissingDirctoriesWereCreated,
                            DiffVariables::ProductTitle, mtInformation, mbOK, mbOK);
}

QString TGenFunctions::ProgramCaptionSuffix(bool Silent) {
  const auto texts = GeneralStrings();
  QStringList parts;
  if (StartUpState().Portable)
    parts << texts->PortableMode;
  if (Silent)
    parts << texts->SilentMode;
  if (TCopyProcessVars::bDebugLogsEnabled())
    parts << texts->DebugLogsEnabled;
  // The text starts with its own space, so a caller can append it directly; with two parts it
  // reads " (A, B)".
  return parts.isEmpty() ? QString()
                         : QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", ")));
}

QString TGenFunctions::SilentModeCaption(bool Silent) {
  return GeneralStrings()->ActivateDeactiveSilentMode[Silent ? 1 : 0];
}

QString TGenFunctions::ProgramTitle(bool Silent) {
  return QString(DiffVariables::ProductTitle) + ProgramCaptionSuffix(Silent);
}

// Works in two stages: count upwards until a candidate is free, then shorten the part before the
// suffix if the result is too long. The suffix itself is kept whole, since the number in it is
// what makes the name differ.
QString TGenFunctions::GetUniqueProfileName(const QString &Name) {
  const QString format = GeneralStrings()->CopyOfNr;
  // The marker is the format's text up to and including its first space. A format without a space
  // gives an empty marker, and then no name counts as already numbered.
  const QString marker = format.left(format.indexOf(QLatin1Char(' ')) + 1);
  const bool numbered = !marker.isEmpty() && Name.contains(marker);
  int counter = 1;
  if (numbered) {
    // For "Data (copy 2)" the character after the last space is '2', so counting starts at 2 and
    // moves on from there if that name is in use. Only one digit is read: "(copy 12)" starts at 1.
    const qsizetype at = Name.lastIndexOf(QLatin1Char(' ')) + 1;
    const QChar digit = at < Name.size() ? Name.at(at) : QChar();
    if (digit.isDigit())
      counter = digit.digitValue();
  }
  // Cuts the old suffix and the space before it, so copying "Data (copy 2)" gives "Data (copy 3)"
  // and not a suffix behind a suffix.
  const QString base = numbered ? Name.left(Name.lastIndexOf(QLatin1Char('(')) - 1) : Name;
  QString candidate;
  // Counting stops at the first free name; the cap only guards a store that
  // answers "in use" for everything.
  for (int pass = 0; pass < 100000; ++pass, ++counter) {
    candidate = base + QLatin1Char(' ') + FormatText(format, {counter});
    if (!NameInUse(candidate))
      break;
  }
  if (candidate.size() <= kMaxProfileNameLength)
    return candidate;

  // Starts one character before the last bracket, so the separating space belongs to the suffix: "
  // (copy 3)".
  const QString suffix = candidate.mid(candidate.lastIndexOf(QLatin1Char('(')) - 1);
  QString shortened = candidate;
  shortened.remove(suffix);
  // Three characters give way to three dots, so this step leaves the length as it was; the loop
  // below does the shortening.
  shortened = shortened.left(shortened.size() - 3) + QStringLiteral("...");
  // Each pass drops the dots and one more character, then puts the dots back, a net loss of one. A
  // 60-character base with a 9-character suffix takes five passes to reach 55 + 9 = 64. If 100
  // passes are not enough, the result is an empty string.
  for (int pass = 0; shortened.size() + suffix.size() > kMaxProfileNameLength; ++pass) {
    if (pass >= 100)
      return QString();
    shortened = shortened.left(shortened.size() - 4) + QStringLiteral("...");
  }
  return shortened + suffix;
}

// Picks a base name by NameType, falls back to the folder name and then to the profile name when
// nothing usable is left, and cleans the characters last, so that whatever the date text or the
// tokens brought in is covered too.
QString TGenFunctions::BuildArchiveFileName(const TProfileData *Profile, quint8 NameType,
                                            const QString &Format, const QString &Extension,
                                            const QString &ProfileName) {
  std::unique_ptr<TProfileData> example;
  if (!Profile) {
    // The options window shows an example before any profile exists.
    const auto texts = GeneralStrings();
    example = std::make_unique<TProfileData>();
    SetProfileKeyDefaults(*example);
    example->SetProfileName(ProfileName.isEmpty() ? texts->ExampleProfileName : ProfileName);
    example->SetSourceDirectory(texts->ExampleDirectory);
    example->SetDestinationDirectory(texts->ExampleDirectory);
    example->CopyMode = TCopyModes::_Compress;
    example->SaveFileToFileList = true;
    Profile = example.get();
  }
  // A name given by the caller wins over the one stored in the profile.
  const QString profileName = ProfileName.isEmpty() ? Profile->ProfileName() : ProfileName;
  const QString dotExtension = QLatin1Char('.') + Extension;
  const QString lastFolder = GetLastFolderName(Profile->SourceDirectory());
  const TTokenContext context = Profile->TokenContext();

  QString name;
  switch (NameType) {
  case 0:
    name = lastFolder + dotExtension;
    break;
  case 1:
    name = DateTimeToStr(Clock::Now(), SystemFormatSettings()) + dotExtension;
    break;
  case 2: {
    // Date and time tokens are expanded in the format alone, so an empty outcome can still be
    // replaced by the folder name. The extra tokens follow on the whole name, extension included.
    QString expanded = Format;
    ExpandTokens(expanded, &context, TokenClassDateTime);
    name = (expanded.isEmpty() ? lastFolder : expanded) + dotExtension;
    ExpandTokens(name, &context, TokenClassExtra);
    break;
  }
  default:
    break;
  }
  // Reached with an empty name when NameType is none of the cases above.
  if (name.isEmpty())
    name = lastFolder + dotExtension;
  // A source of "/" has no last folder name, which leaves just ".7z" for the extension "7z"; the
  // profile name then takes its place. Trimming also catches a format that consists of spaces.
  if (name.trimmed() == dotExtension)
    name = profileName.trimmed() + dotExtension;

  while (name.startsWith(QLatin1Char(' ')))
    name.remove(0, 1);
  // Names stay usable on every medium an archive may be carried to.
  return TCleanupPathFunctions::ReplaceInvalidChars(name, true, QStringLiteral("-"));
}

// Folder is joined to the name without a separator, so it must already end with one. Taken is
// split at commas and compared as whole paths, in the form SaveProfileReport stores them.
QString TGenFunctions::MailReportFileName(const TProfileData &Profile, const QString &Folder,
                                          const QString &Taken) {
  const QString base = MailReportBaseName(Profile.ProfileName());
  const QStringList taken = Taken.split(QLatin1Char(','));
  for (int number = 1;; ++number) {
    const QString path =
        Folder + (number == 1 ? base : base + QStringLiteral(" (%1)").arg(number)).trimmed() +
        QStringLiteral(".html");
    // by path: a report file of the settings folder
    if (!taken.contains(path) && !QFileInfo::exists(path))
      return path;
  }
}

bool TGenFunctions::SaveProfileReport(const TProfileData &Profile, const QString &LogText,
                                      qint64 CopiedCount, qint64 ErrorCount, QString ProfileList,
                                      bool ForMail) {
  // Negative counts are shown as 0 on the page.
  CopiedCount = std::max<qint64>(CopiedCount, 0);
  ErrorCount = std::max<qint64>(ErrorCount, 0);
  if (ForMail && ProfileList.size() > 1 && ProfileList.startsWith(QLatin1Char('|')))
    ProfileList.remove(0, 1);
  const auto texts = GeneralStrings();
  const QString title = FormatText(texts->ReportTitle, {DateTimeToStr(Clock::Now())});
  const QString page =
      TLogFunctions::BuildLogPage(LogText, ProfileList, true, true, title, CopiedCount, ErrorCount);
  // Declared outside the try block because the return value is decided by this path after a
  // failure as well.
  QString target;
  try {
    if (ForMail) {
      // A reference to the shared list of report paths: the new path is added to it here, so the
      // next report's call to MailReportFileName finds that name taken.
      QString &paths = EmailNotificationOptions.FEmailReportFilePath;
      target = MailReportFileName(Profile, StartUpState().SettingsFolder, paths);
      paths = paths.trimmed().isEmpty() ? target : paths + QLatin1Char(',') + target;
    } else {
      target = AddLongPathPrefix(Profile.SaveReportToDiskPath);
      const TTokenContext context = Profile.TokenContext();
      ExpandTokens(target, &context,
                   TokenClassDateTime | TokenClassExtra | TokenClassSourceDestData);
    }
    // by path: the report file the user named, or one in the settings folder
    if (target.isEmpty() || !QDir().mkpath(QFileInfo(target).path()) ||
        !platform::AtomicWriteFile(target,
                                   (TFilesUtils::ToCrLf(page) + QStringLiteral("\r\n")).toUtf8()))
      throw std::runtime_error("report not written");
  } catch (const std::exception &) {
    TLogsSystem::WriteSystemLog(
        QStringLiteral("Profile report could not be saved for profile \"%1\"")
            .arg(Profile.ProfileName()));
  }
  // by path: the report file just written
  return !target.isEmpty() && TFilesUtils::FileExists(target);
}

bool TGenFunctions::DeleteLogForProfile(const TProfileData &Profile) {
  return DeleteLogForProfile(Profile.GUID, Profile.ProfileName());
}

bool TGenFunctions::DeleteLogForProfile(const QString &GUID, const QString &ProfileName,
                                        const QStringList &Files, std::function<void()> Done) {
  bool expected = false;
  // Test and claim are one atomic step, so two requests at the same moment cannot both start a
  // worker.
  if (!LogDeletionRunning.compare_exchange_strong(expected, true))
    return false;
  // The worker gets its own copies of the arguments, as it can outlive this call and the caller's
  // strings.
  const TWorkerTask task = RunOnWorker(
      QCoreApplication::instance(),
      [GUID, ProfileName, Files] {
        DeleteLogBlocksForProfile(GUID, ProfileName, Files);
        // Cleared before Done is called, so Done may itself request another removal.
        LogDeletionRunning = false;
      },
      [Done = std::move(Done)] {
        // Done is empty by default, and calling an empty std::function throws.
        if (Done)
          Done();
      });
  if (!task.Refused())
    return true;
  // Nothing was deleted; the command may be given again.
  LogDeletionRunning = false;
  return false;
}

// Finds the marker pairs in the file's whole text but cuts the blocks out of a list of its lines.
// Each file has its own try block, so a failure is logged and the remaining files are still
// handled.
void TGenFunctions::DeleteLogBlocksForProfile(const QString &GUID, const QString &ProfileName,
                                              const QStringList &Files) {
  if (GUID.isEmpty())
    return;
  const QRegularExpression start = TLogFunctions::BlockMarkerPattern(QStringLiteral("START"), GUID);
  const QRegularExpression end = TLogFunctions::BlockMarkerPattern(QStringLiteral("END"), GUID);
  for (const QString &file : Files.isEmpty() ? TLogFunctions::RunLogFiles() : Files) {
    try {
      QString text;
      if (!TLogFunctions::ReadLogFile(file, text) || text.isEmpty())
        continue;
      // "\r\n" stands first in the pattern so that a Windows line end counts as one break;
      // otherwise it would leave an empty line between every two.
      QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
      QList<QRegularExpressionMatch> starts, ends;
      for (auto it = start.globalMatch(text); it.hasNext();)
        starts << it.next();
      for (auto it = end.globalMatch(text); it.hasNext();)
        ends << it.next();
      // Pairs are formed by position, the first start with the first end, so unequal counts leave
      // the file untouched.
      if (starts.size() != ends.size())
        continue;
      bool removed = false;
      for (int j = 0; j < starts.size(); ++j) {
        // Both markers must have captured the second group with the same text, or the pair is
        // skipped and its lines stay.
        if (starts[j].lastCapturedIndex() != 2 || ends[j].lastCapturedIndex() != 2 ||
            starts[j].captured(2) != ends[j].captured(2))
          continue;
        const QString startLine = starts[j].captured(0);
        QString endLine = startLine;
        endLine.replace(QStringLiteral("START LOG "), QStringLiteral("END LOG "),
                        Qt::CaseInsensitive);
        // Positions are looked up anew for each pair, because every erased block shifts the lines
        // behind it. Both markers must equal a whole line to be found.
        const int from = lines.indexOf(startLine);
        const int to = lines.indexOf(endLine);
        if (from < 0 || to < from)
          continue;
        // The end of an erase range is exclusive, so the + 1 takes the END line too: from 3 to 7
        // removes five lines.
        lines.erase(lines.begin() + from, lines.begin() + to + 1);
        removed = true;
      }
      if (!removed)
        continue;
      // The lines that stay are joined with "\r\n", whatever line ends the file had before.
      const QString rest = lines.join(QStringLiteral("\r\n"));
      // When nothing but blank text remains, the file is deleted instead of being written back
      // empty.
      if (rest.trimmed().isEmpty()) {
        // by path: a day log of the program's own logs folder
        TFilesUtils::DeleteFile(file, false);
        continue;
      }
      // by path: the same day log, written back without the profile's runs
      if (!platform::AtomicWriteFile(file, (rest + QStringLiteral("\r\n")).toUtf8()))
        throw std::runtime_error("the log could not be written back");
    } catch (const std::exception &E) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not delete log for profile \"%1\" [Regex error]: %2")
              .arg(ProfileName, QString::fromUtf8(E.what())));
    }
  }
}
