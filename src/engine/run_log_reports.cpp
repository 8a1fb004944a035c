// What is made of the run log for its readers: the report page and the
// plain text, the profile's report file, and the report mail of a queue
// with its hand-over to the mail sender.
#include "engine/run_log.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/run_log_parts.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "platform/child_process.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_thread.h"
#include "shared/report_page.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/program_settings.h"
#include "store/tokens.h"

#include <algorithm>
#include <climits>
#include <mutex>

namespace {

// The report mail of a queue: one mail after its last profile with every
// profile's report. A command line's profiles become due a second apart, so
// one request may run in several passes of the run queue, each of which
// resets its own totals: the totals of the passes before the mail is handed
// over are carried here, and Pending says that report files wait for it.
struct TMailReportCarry {
  std::mutex Lock;
  qint64 Copied = 0;
  qint64 Errors = 0;
  bool Pending = false;
};
TMailReportCarry &MailReportCarry() {
  static TMailReportCarry carry;
  return carry;
}

// The mail hand-over after the last profile of a queue. The log of a run
// outside a queue ends on the copy thread, but "settings.dat" is written by
// the main thread alone (its saves would race): the counts are taken here,
// the save and the mail sender's start, which reads the saved keys, follow
// on the main thread.
// Queue: the totals of the pass whose last profile ended (none: only the
// carried totals of earlier passes go).
void HandOverMailReport(TQueueTotals *Queue) {
  qint64 copied = 0;
  qint64 errors = 0;
  {
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    copied = carry.Copied + (Queue ? Queue->Copied.load() : 0);
    errors = carry.Errors + (Queue ? Queue->Errors.load() : 0);
    carry.Copied = 0;
    carry.Errors = 0;
    carry.Pending = false;
  }
  if (Queue)
    Queue->Reset();
  RunOnMainThread([copied, errors] {
    TEmailNotificationOptions &mail = EmailNotificationOptions;
    if (mail.FNotificationsEnabled) {
      mail.FEmailReportCopyCount = static_cast<int>(std::min<qint64>(copied, INT_MAX));
      mail.FEmailReportCopyErrors = static_cast<int>(std::min<qint64>(errors, INT_MAX));
      SaveMailReportKeys();
      const QString program = StartUpState().ProgramFolder + DiffVariables::SendMailProgramFileName;
      if (!platform::SpawnDetached(
              program, {DiffVariables::SwitchPrefix + QStringLiteral("sendreport")}, QString()))
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("Could not start the mail sender \"%1\"").arg(program), true);
    }
    mail.FEmailReportProfileList.clear();
    mail.FEmailReportFilePath.clear();
  });
}

} // namespace

void RunLogParts::HandOverReports(const TProfileData &Profile, TRunLogLines *List, int FirstLine,
                                  TQueueTotals &Queue, const TCopyProcessVars &Figures,
                                  bool Stopped) {
  const TCopyProcessVars &v = Figures;
  // The block's text is built only for a report that needs it.
  const QString logText =
      List && (Profile.SaveReportToDiskEnabled || EmailNotificationOptions.FNotificationsEnabled)
          ? List->Text(FirstLine)
          : QString();
  if (Profile.SaveReportToDiskEnabled) {
    TLogsDebug::WriteDebugLog(PreparationDebugHead(Profile.ProfileName()) +
                              (Profile.SaveFileToFileList
                                   ? QStringLiteral("saving profile report to disk (file list)")
                                   : QStringLiteral("saving profile report to disk")));
    TGenFunctions::SaveProfileReport(Profile, logText, v.iCopyCnt, v.iCopyErrors,
                                     EmailNotificationOptions.FEmailReportProfileList, false);
  }
  if (EmailNotificationOptions.FNotificationsEnabled) {
    // The profile is named in the mail exactly when its report goes with
    // it, also for a run that found nothing to copy.
    QString &list = EmailNotificationOptions.FEmailReportProfileList;
    list = list.trimmed().isEmpty() ? Profile.ProfileName()
                                    : list.trimmed() + QLatin1Char(',') + Profile.ProfileName();
    TGenFunctions::SaveProfileReport(Profile, logText, v.iCopyCnt, v.iCopyErrors,
                                     EmailNotificationOptions.FEmailReportProfileList, true);
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    carry.Pending = true;
  }

  const auto &isLast = RunLogHooks().IsLastQueuedProfile;
  if (!isLast || isLast() || Stopped)
    HandOverMailReport(&Queue);
}

void TLogFunctions::CarryMailReportTotals(const TQueueTotals &Queue) {
  TMailReportCarry &carry = MailReportCarry();
  const std::lock_guard<std::mutex> lock(carry.Lock);
  if (!carry.Pending)
    return;
  carry.Copied += Queue.Copied.load();
  carry.Errors += Queue.Errors.load();
}

void TLogFunctions::HandOverPendingMailReport() {
  {
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    if (!carry.Pending)
      return;
  }
  HandOverMailReport(nullptr);
}

QString TLogFunctions::LogToPlainText(const QString &Text) {
  QString text = Text.trimmed();
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('<')) {
      const qsizetype close = text.indexOf(QLatin1Char('>'), i);
      if (close < 0)
        break;
      i = close;
      continue;
    }
    plain += text.at(i);
  }
  plain.replace(LogLineSeparator, QStringLiteral("|"));
  plain.remove(QStringLiteral("&raquo;"));
  plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  plain.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  plain.replace(QStringLiteral("&#13;"), QStringLiteral("\r"));
  plain.replace(QStringLiteral("&#10;"), QStringLiteral("\n"));
  plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return plain;
}

QString TLogFunctions::BuildLogPage(const QString &LogText, const QString &ProfileList,
                                    bool WithSummary, bool AsHTML, const QString &Title,
                                    qint64 CopiedCount, qint64 ErrorCount) {
  const auto texts = GeneralStrings();
  const QString log = LogText.trimmed();
  const QString profiles = TStringsUtils::NormalizeCommaList(ProfileList);
  const QString copied = QString::number(CopiedCount);
  const QString errors = QString::number(ErrorCount);
  const QString colon = texts->SpaceColon;
  QStringList lines;
  if (AsHTML) {
    const QString lang = LanguageCode(GeneralOptions.FLanguage).toLower();
    const QString title = HtmlEscape(Title);
    lines << ReportPageHead(lang, title) << QStringLiteral(" <div>")
          << QStringLiteral("  <h1 style=\"font-size:160%;\"><b><i>%1</i></b></h1>").arg(title);
    if (WithSummary)
      lines << QStringLiteral("  <h4>%1</h4>").arg(texts->LogSummary)
            << QStringLiteral("  %1%2 <b>%3</b><br />").arg(texts->ProcessedFiles, colon, copied)
            << QStringLiteral("  %1%2 <b>%3</b><br />").arg(texts->Errors, colon, errors);
    lines << QStringLiteral(" </div>");
    if (WithSummary)
      lines << QStringLiteral(" <hr />")
            << QStringLiteral(" <h5>%1 <i>%2</i></h5>").arg(texts->ProfileLog, HtmlEscape(profiles))
            << QStringLiteral(" ") << QStringLiteral(" <small>");
    else
      lines << QStringLiteral("\r\n <hr />\r\n <br />\r\n");
    lines << (log.isEmpty() ? QStringLiteral(" ") + texts->LoggingDisabled : log);
    if (WithSummary)
      lines << QStringLiteral(" </small>");
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
  } else {
    lines << Title << QString() << texts->LogSummary << QString()
          << texts->ProcessedFiles + colon + QLatin1Char(' ') + copied
          << texts->Errors + colon + QLatin1Char(' ') + errors << QString();
    if (WithSummary)
      lines << QString() << texts->ProfileLog + QLatin1Char(' ') + profiles << QString();
    else
      lines << QString() << QString();
    lines << (log.isEmpty() ? QStringLiteral(" ") + texts->LoggingDisabled : log);
  }
  return lines.join(QStringLiteral("\r\n")).trimmed();
}
