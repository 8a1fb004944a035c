// Which run logs there are to delete: the days older than the retention,
// and whether a profile has a block in any day's file (the "delete log for
// profile" commands ask it on a worker).
#include "engine/run_log.h"

#include "language/message_dialogs.h"
// by path: the day logs of the program's own logs folder
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/worker_task.h"
#include "startup/startup_dialogs.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>

namespace {

std::atomic<bool> LogCheckRunning{false};
} // namespace

bool TLogFunctions::DeleteOldLogs(bool Force, bool DeleteAll, int Days) {
  if (Days == 0)
    return false;
  const QStringList files = RunLogFiles();
  if (files.isEmpty())
    return true;
  if (!Force &&
      ShowSimpleMessageDialog(MessageDialogs()->DeleteOldLogFiles, DiffVariables::ProductTitle,
                              mtConfirmation, mbYes | mbNo, mbYes) != mrYes)
    return false;
  if (!DeleteAll && Days < 0)
    Days = GeneralOptions.FLogsSaveTime;
  const TDateTime now = Clock::Now();
  for (const QString &file : files) {
    // by path: a day log of the logs folder
    if (!TFilesUtils::FileExists(file))
      continue;
    // by path: the same day log
    const double age = std::trunc(std::fabs(now - TFilesUtils::GetFileModifiedTime(file)));
    if (DeleteAll || age > Days)
      // by path: a day log of the program's own logs folder
      TFilesUtils::DeleteFile(file, false);
  }
  return true;
}

bool TLogFunctions::ProfileHasLogs(const QString &GUID, const QString &ProfileName,
                                   const std::function<bool()> &KeepGoing) {
  const QRegularExpression start = BlockMarkerPattern(QStringLiteral("START"), GUID);
  const QRegularExpression end = BlockMarkerPattern(QStringLiteral("END"), GUID);
  for (const QString &file : RunLogFiles()) {
    if (KeepGoing && !KeepGoing())
      return false;
    QString text;
    if (!ReadLogFile(file, text) || !text.contains(HtmlEscape(GUID)))
      continue;
    if (!start.isValid() || !end.isValid()) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not check for logs for profile \"%1\" [Regex error]: %2")
              .arg(ProfileName, start.isValid() ? end.errorString() : start.errorString()));
      continue;
    }
    const QRegularExpressionMatch s = start.match(text);
    const QRegularExpressionMatch e = end.match(text);
    if (s.hasMatch() && e.hasMatch() && s.captured(1) == e.captured(1) &&
        s.captured(2) == e.captured(2))
      return true;
  }
  return false;
}

void TLogFunctions::CheckProfileHasLogs(const TProfileData &Profile) {
  const TRunLogHooks &hooks = RunLogHooks();
  const QString guid = Profile.GUID;
  const QString name = Profile.ProfileName();
  if (ProgramExiting || (hooks.IsProfileRunning && hooks.IsProfileRunning(guid)))
    return;
  bool expected = false;
  if (!LogCheckRunning.compare_exchange_strong(expected, true))
    return;
  if (hooks.SetProfileHasLogs)
    hooks.SetProfileHasLogs(false);
  const TWorkerTask task = RunOnWorker(
      QCoreApplication::instance(),
      [guid, name] {
        const TRunLogHooks &h = RunLogHooks();
        auto stillWanted = [&] {
          return !ProgramExiting && !(h.IsProfileRunning && h.IsProfileRunning(guid)) &&
                 (!h.IsSelectedProfile || h.IsSelectedProfile(guid));
        };
        bool hasLogs = false;
        try {
          hasLogs = ProfileHasLogs(guid, name, stillWanted);
        } catch (const std::exception &E) {
          TLogsExceptions::WriteExceptionLog(
              QStringLiteral("Could not check for logs for profile \"%1\" [General error]: %2")
                  .arg(name, QString::fromUtf8(E.what())));
        }
        return hasLogs;
      },
      // The answer is given on the main thread, which owns the commands; the
      // check counts as running until then.
      [guid](bool HasLogs) {
        const TRunLogHooks &main = RunLogHooks();
        if (!ProgramExiting && !(main.IsProfileRunning && main.IsProfileRunning(guid)) &&
            (!main.IsSelectedProfile || main.IsSelectedProfile(guid)) && main.SetProfileHasLogs)
          main.SetProfileHasLogs(HasLogs);
        LogCheckRunning = false;
      });
  // Without a thread the commands stay as they are; the next choice asks again.
  if (task.Refused())
    LogCheckRunning = false;
}

void TEngineRunLogCleanUp::DeleteRunLogsOlderThan(int Days) {
  TLogFunctions::DeleteOldLogs(true, false, Days);
}
