// The report mail. Report file names come from "settings.dat", which any
// process of the user can write (a portable folder handed over, a restored
// settings file), so only regular files with one link directly inside the
// settings folder (where the main program writes them) that carry a report's
// name are attached, and they are deleted only after the mail went out:
// "profiles.dat" named there, or linked under a report's name, is neither
// mailed nor lost.
#include "sendmail/mail_report.h"

#include "language/sendmail_strings.h"
#include "language/text_format.h"
#include "platform/raw_names.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_message.h"
#include "sendmail/mail_settings.h"
#include "sendmail/test_seams.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/report_page.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "store/mail_report_files.h"
#include "store/option_records.h"

#include <QFile>
#include <QLocale>

#include <sys/stat.h>
#include <unistd.h>

// The logo lives in this static library's resources; they are registered
// here, where they are read, so no program has to remember it.
static void InitMailResources() {
  // The macro declares a function of the global namespace, so its caller must stay outside the
  // unnamed namespace below; moved in there, the name would no longer match the generated one and
  // the link would fail.
  Q_INIT_RESOURCE(sendmail);
}

namespace {

// One value for all jobs, in milliseconds. A job reads it at its start and again for the text
// shown when the limit is hit, so it should change only while no job runs.
int TimeLimitMs = 15000;

// The logo as Base64 lines of 76 characters.
QStringList LogoLines() {
  // The static's initialiser runs the registration once, at the first call and before the resource
  // path is opened; the comma expression only gives it a value to store.
  static const bool registered = (InitMailResources(), true);
  Q_UNUSED(registered);
  QFile file(QStringLiteral(":/sendmail/mail_logo.png"));
  QByteArray base64;
  if (file.open(QIODevice::ReadOnly))
    base64 = file.readAll().toBase64();
  QStringList lines;
  for (qsizetype i = 0; i < base64.size(); i += 76)
    lines << QString::fromLatin1(base64.mid(i, 76));
  return lines;
}

} // namespace

int MailSendTimeLimitMs() {
  return TimeLimitMs;
}

void SetMailSendTimeLimitMs(int Milliseconds) {
  TimeLimitMs = Milliseconds;
}

// Blank entries drop out and the rest are trimmed: "a, ,b," becomes "a, b".
QString ReportProfileNames(const QString &ProfileList) {
  QStringList names;
  for (const QString &name : ProfileList.split(QLatin1Char(',')))
    if (!name.trimmed().isEmpty())
      names << name.trimmed();
  return names.join(QStringLiteral(", "));
}

QString BuildReportBody(const QString &ProfileList, const QString &Title, int CopyCount,
                        int CopyErrors) {
  const auto texts = MailSenderGeneralStrings();
  const QString code = MailLanguageCode();
  // The title and the profile names are text, not markup.
  const QString title = Title.toHtmlEscaped();
  const QString profiles = ReportProfileNames(ProfileList).toHtmlEscaped();
  QStringList lines;
  lines << ReportPageHead(code, title) << QStringLiteral(" <div>")
        << QStringLiteral("  <img src=\"data:image/png;base64,");
  QStringList logo = LogoLines();
  // The src attribute opened in the line before spans all the logo lines, so its closing quote
  // belongs on the last of them.
  if (!logo.isEmpty())
    logo.last() += QLatin1Char('"');
  lines << logo;
  lines << QStringLiteral("alt=\"%1\" width=\"48\" height=\"48\" style=\"float:left;\">")
               .arg(DiffVariables::ProductTitle)
        << QStringLiteral("  <h1 style=\"float:left;font-size:160%;\">&nbsp;&nbsp;<b><i>") + title +
               QStringLiteral("</i></b></h1>")
        << QStringLiteral("  <p style=\"clear:both;\"></p>")
        << QStringLiteral("  <h4>") + texts->LogSummary + QStringLiteral("</h4>")
        << QStringLiteral("  ") + texts->ProcessedFiles + texts->SpaceColon +
               QStringLiteral(" <b>") + QString::number(CopyCount) + QStringLiteral("</b><br />")
        << QStringLiteral("  ") + texts->Errors + texts->SpaceColon + QStringLiteral(" <b>") +
               QString::number(CopyErrors) + QStringLiteral("</b><br />")
        << QStringLiteral(" </div>") << QStringLiteral(" <hr />")
        << QStringLiteral(" <h5>") + texts->ProfileLog + QStringLiteral(" <i>") + profiles +
               QStringLiteral("</i></h5>")
        << QStringLiteral(" ") << QStringLiteral(" <small>") << QStringLiteral(" </small>")
        << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines.join(QStringLiteral("\r\n")).trimmed();
}

// The date follows the system's locale, not the mail language. The job also passes this subject on
// as the page title, so both show the same moment.
QString ReportSubject(bool IsTestMail) {
  const auto texts = MailSenderGeneralStrings();
  if (IsTestMail)
    return texts->TestEmail;
  return FormatText(texts->EMailTitle,
                    {QLocale::system().toString(Clock::NowDateTime(), QLocale::ShortFormat)});
}

QStringList ReportAttachmentFiles(const QString &FileList, const QString &SettingsFolder,
                                  QStringList *Refused) {
  QStringList files;
  // An empty folder must stop here: the next step would turn it into "/", and files in the root
  // directory would then count as lying in the settings folder.
  if (FileList.trimmed().isEmpty() || SettingsFolder.isEmpty())
    return files;
  const QString folder = SettingsFolder.endsWith(QLatin1Char('/'))
                             ? SettingsFolder
                             : SettingsFolder + QLatin1Char('/');
  // With the folder "/a,b/" and the list "/a,b/x,/a,b/y", the first search starts at 5, past the
  // folder's own comma, and finds the one at 6. The entry is "/a,b/x" and the next starts at 7. A
  // list that ends in a comma yields one last empty entry, which is skipped.
  for (qsizetype from = 0; from <= FileList.size();) {
    // An entry in the folder runs to the first comma after the folder's own
    // path, which may hold commas; a report's name never does.
    const bool inFolder = QStringView(FileList).mid(from).startsWith(folder);
    qsizetype end = FileList.indexOf(QLatin1Char(','), inFolder ? from + folder.size() : from);
    if (end < 0)
      end = FileList.size();
    const QString entry = FileList.mid(from, end - from);
    from = end + 1;
    if (entry.isEmpty())
      continue;
    bool report = inFolder && IsMailReportFileName(entry.mid(folder.size()));
    if (report) {
      struct stat st {};
      // lstat looks at a link itself, not its target, so a symbolic link is no regular file and is
      // refused. If lstat fails for a reason other than a missing file, the zeroed details fail
      // the same test. The message source repeats the check on the opened descriptor, as the file
      // may change in between.
      if (::lstat(StringToRawName(entry).constData(), &st) != 0 && errno == ENOENT)
        continue; // a report that is gone already
      report = IsMailableFile(st);
    }
    if (!report) {
      if (Refused != nullptr)
        *Refused << entry;
      continue;
    }
    // A report listed twice is attached once.
    if (!files.contains(entry))
      files << entry;
  }
  return files;
}

TMailSendJob::TMailSendJob(QObject *Parent) : QObject(Parent) {
  FLimit.setSingleShot(true);
  // The limit covers the whole job. The client is aborted before End joins it. The text gives
  // seconds, 15000 as "15" and 2500 as "2.5", and is dropped if the mail turns out to have been
  // sent.
  connect(&FLimit, &QTimer::timeout, this, [this] {
    FClient.Abort();
    End(FormatText(MailSenderGeneralStrings()->NoAnswerWithin,
                   {QString::number(MailSendTimeLimitMs() / 1000.0)}));
  });
}

TMailSendJob::~TMailSendJob() {
  FClient.Abort();
  // A job destroyed while running emits no Finished, but its reports are still settled: deleted if
  // the mail went out, otherwise kept and logged.
  if (FRunning)
    SettleReportFiles(FClient.Sent());
}

void TMailSendJob::Start(const TEmailData &Data, int CopyCount, int CopyErrors,
                         const QString &ProfileList) {
  FRunning = true;
  const int count = std::max(0, CopyCount);
  const int errors = std::max(0, CopyErrors);

  TSmtpMessage message;
  message.Host = Data.Host;
  message.Port = Data.Port;
  message.Sender = Data.SenderMail;
  message.Receiver = Data.Receiver;
  message.Subject = ReportSubject(Data.bIsTestMail);
  message.FromName = Data.SenderName;
  message.Username = Data.Username;
  message.Password = Data.Password;
  message.AuthType = SmtpAuthTypeFromOrdinal(Data.SmtpAuthType);
  message.SSLType = SmtpSslTypeFromOrdinal(Data.SmtpSslType);
  message.HtmlBody = Data.bIsTestMail
                         ? MailSenderGeneralStrings()->TestEMailBody
                         : BuildReportBody(ProfileList, message.Subject, count, errors);
  if (!Data.bIsTestMail) {
    QStringList refused;
    // The list is kept in the job so that the files deleted later are the very ones handed over as
    // attachments. Refused entries never enter it.
    FReportFiles = ReportAttachmentFiles(EmailNotificationOptions.FEmailReportFilePath,
                                         StartUpState().SettingsFolder, &refused);
    for (const QString &entry : refused)
      TLogsSystem::WriteSystemLog(
          QStringLiteral("Mail sender: \"%1\" is no report file of the settings folder; it is "
                         "neither attached nor deleted")
              .arg(entry));
    message.Attachments = FReportFiles;
  }

  FClient.SetTimeLimitMs(MailSendTimeLimitMs());
  const bool started = FClient.Start(
      message, [this] { End(FClient.ErrorText()); }, this);
  if (!started) {
    const QString error = FClient.ErrorText();
    // The failure is reported from the event loop, so Finished never fires inside Start. FRunning
    // stays true until then, or End would ignore the call.
    QMetaObject::invokeMethod(
        this, [this, error] { End(error); }, Qt::QueuedConnection);
    return;
  }
  FLimit.start(MailSendTimeLimitMs());
}

void TMailSendJob::End(const QString &ErrorText) {
  // The client's callback, the time limit and a failed start can all lead here; the first one ends
  // the job and later ones do nothing.
  if (!FRunning)
    return;
  FRunning = false;
  FLimit.stop();
  // The result is read only after the join, and the reports are settled before Finished, so a
  // receiver finds them already deleted or kept. Nothing of the job is touched after the signal.
  FClient.Join();
  const bool sent = FClient.Sent();
  SettleReportFiles(sent);
  emit Finished(sent, sent ? QString() : ErrorText);
}

void TMailSendJob::SettleReportFiles(bool Sent) {
  if (Sent) {
    for (const QString &file : FReportFiles)
      ::unlink(StringToRawName(file).constData());
  } else if (!FReportFiles.isEmpty()) {
    const QString folder = StartUpState().SettingsFolder;
    QStringList names;
    for (const QString &file : FReportFiles)
      names << file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    TLogsSystem::WriteSystemLog(
        QStringLiteral("Mail sender: the report mail was not sent; its reports stay in \"%1\": %2")
            .arg(folder, names.join(QStringLiteral(", "))));
  }
  // Emptied so that no later call can delete or log the same files again.
  FReportFiles.clear();
}

std::unique_ptr<TMailSendJob>
SendReport(const TEmailData &Data, int CopyCount, int CopyErrors, const QString &ProfileList,
           std::function<void(bool Sent, const QString &Error)> Done) {
  // The caller must keep the returned job: destroying it aborts the transfer, and Done is then
  // never called, even if its answer was already queued.
  auto job = std::make_unique<TMailSendJob>();
  // Queued: the answer comes from the loop, never inside the start.
  QObject::connect(job.get(), &TMailSendJob::Finished, job.get(), std::move(Done),
                   Qt::QueuedConnection);
  job->Start(Data, CopyCount, CopyErrors, ProfileList);
  return job;
}

// Null means that no mail was started and Done will not be called.
std::unique_ptr<TMailSendJob> SendReportFromSettings(std::function<void(bool Sent)> Done) {
  const TEmailNotificationOptions &options = EmailNotificationOptions;
  TEmailData data;
  data.bIsTestMail = false;
  // True limits mails to runs with errors: 0 copy errors then send nothing, 1 error sends the
  // report.
  data.bNotOnlyOnErrors = options.FNotificationOnlySendOnError;
  if (data.bNotOnlyOnErrors && options.FEmailReportCopyErrors == 0)
    return nullptr;
  data.Receiver = UnscrambleMailSetting(options.FNotificationEmail);
  if (data.Receiver.isEmpty() || !IsValidEmailAddress(data.Receiver))
    return nullptr;
  data.Host = UnscrambleMailSetting(options.FNotificationSMTPServer);
  data.Username = UnscrambleMailSetting(options.FNotificationUserName);
  data.Password = UnscrambleMailSetting(options.FNotificationPassword);
  data.SenderMail = UnscrambleMailSetting(options.FNotificationSenderEMail);
  data.SenderName = UnscrambleMailSetting(options.FNotificationSenderName);
  bool ok = false;
  data.Port = UnscrambleMailSetting(options.FNotificationPort).trimmed().toInt(&ok);
  // A failed conversion gives 0; -1 marks the port as unreadable instead. " 25 " gives 25, "abc"
  // or an empty text -1.
  if (!ok)
    data.Port = -1;
  data.SmtpAuthType = quint8(options.FNotificationAuthenticationType);
  data.SmtpSslType = quint8(options.FNotificationSSLType);

  return SendReport(
      data, options.FEmailReportCopyCount, options.FEmailReportCopyErrors,
      options.FEmailReportProfileList, [Done = std::move(Done)](bool Sent, const QString &Error) {
        // The error text goes only to the log; the caller's Done learns just whether the mail was
        // sent.
        if (!Sent)
          TLogsExceptions::WriteExceptionLog(
              QStringLiteral("Mail sender: the report mail was not sent: %1").arg(Error));
        Done(Sent);
      });
}
