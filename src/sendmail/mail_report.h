// The report mail and its sending: the subject and XHTML body of a run
// report (or the test mail), the report files the main program left in the
// settings folder, the transfer with its time limit, and the clean-up of the
// report files once the mail is sent (a mail that failed leaves them where
// they are, and the system log says where).
#pragma once

#include "sendmail/smtp_client.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// One mail to send, as the settings describe it (plain texts).
struct TEmailData {
  bool bIsTestMail = false;
  bool bNotOnlyOnErrors = false;
  QString Receiver;
  QString Host;
  QString Username;
  QString Password;
  QString SenderMail;
  QString SenderName;
  int Port = -1;
  // Ordinals of TSmtpAuthType and TSmtpSslType, taken as one byte.
  quint8 SmtpAuthType = smtpAuthNone;
  quint8 SmtpSslType = smtpTlsNone;
};

// How long a mail may take before it is stopped; 15 s unless a test sets
// another limit (test_seams.h).
int MailSendTimeLimitMs();

// The report's XHTML text (lines joined by CR LF, trimmed).
QString BuildReportBody(const QString &ProfileList, const QString &Title, int CopyCount,
                        int CopyErrors);
// The subject of a test mail or of a run report sent now.
QString ReportSubject(bool IsTestMail);
// The profile names of the comma-separated list, trimmed and joined by ", ".
QString ReportProfileNames(const QString &ProfileList);

// The entries of the comma-separated list that may be attached and deleted:
// regular files with one name (not links, symbolic or hard) directly inside
// SettingsFolder whose names are report names (IsMailReportFileName), each
// once, in list order. An entry
// in a settings folder whose path holds commas is found across the commas
// (a report name holds none). Any other entry (a file of another name, a
// file elsewhere, a name with a separator or "..", a folder) is refused and
// added to Refused; empty entries and reports that are gone are skipped.
QStringList ReportAttachmentFiles(const QString &FileList, const QString &SettingsFolder,
                                  QStringList *Refused = nullptr);

// One mail in flight: started on the main thread, it reports its end through
// Finished (always queued, also when the mail is refused at once). A run
// report's files are deleted once the mail is sent; a mail that failed, was
// stopped by the time limit or ended with the job keeps them for the next
// try, with a system-log line that names them.
class TMailSendJob : public QObject {
  Q_OBJECT
public:
  explicit TMailSendJob(QObject *Parent = nullptr);
  ~TMailSendJob() override;

  // Counts below 0 are taken as 0. Run reports attach the report files of
  // EmailNotificationOptions.
  void Start(const TEmailData &Data, int CopyCount, int CopyErrors, const QString &ProfileList);
  bool Running() const { return FRunning; }

signals:
  void Finished(bool Sent, const QString &ErrorText);

private:
  void End(const QString &ErrorText);
  // Deletes the report files after a sent mail, or names them in the system
  // log after one that was not sent.
  void SettleReportFiles(bool Sent);

  TSmtpClient FClient;
  QTimer FLimit;
  QStringList FReportFiles;
  bool FRunning = false;
};

// Starts one mail, which goes with the returned job. Done is told from the
// event loop (at most the time limit later) whether the mail was sent and,
// when not, why; the caller returns to its loop meanwhile.
std::unique_ptr<TMailSendJob>
SendReport(const TEmailData &Data, int CopyCount, int CopyErrors, const QString &ProfileList,
           std::function<void(bool Sent, const QString &ErrorText)> Done);

// Report mode: starts the report of the run the settings describe. No job
// (and no call of Done) when only errors are to be reported and there were
// none, or the recipient is empty or no address. Otherwise Done is told from
// the event loop whether the mail was sent (when not, the reason is in
// "exceptions.log").
std::unique_ptr<TMailSendJob> SendReportFromSettings(std::function<void(bool Sent)> Done);
