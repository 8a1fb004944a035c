// The mail sender's texts: its own general-strings record (the report mail's
// words, the test mail and the settings window's status line) and the
// caption table of its settings window, one field per control it names.
// The record types carry the program's name so that their translation
// contexts never meet the main program's records of similar fields.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TMailSenderGeneralStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(SpaceColon, ":") \
  TEXT(LogSummary, "Summary") \
  TEXT(ProcessedFiles, "Processed data") \
  TEXT(Errors, "Errors") \
  TEXT(ProfileLog, "Profile log for") \
  TEXT(EMailTitle, "{ProductTitle} - Report of %s") \
  TEXT(TestEmail, "Test E-Mail from {ProductTitle}") \
  TEXT(TestEMailBody, "<b><i>This is a test E-Mail from {ProductTitle}!</i></b><br /><br />Your SMTP settings are correct!") \
  TEXT(aEMailSending, "Sending e-mail...") \
  TEXT(EMailSentSuccessfully, "The e-mail was sent successfully.") \
  TEXT(EMailSendingFailed, "Sending the e-mail failed: %s") \
  TEXT(NoDisplay, "The e-mail settings window needs a display; without one, only \"-sendreport\" can be used.") \
  TEXT(ServerReplyTooLong, "The SMTP server's reply is too long.") \
  TEXT(InvalidAddress, "Invalid sender or recipient address") \
  TEXT(InvalidPort, "Invalid port %d") \
  TEXT(NoSmtpServer, "No SMTP server") \
  TEXT(InvalidSmtpServerName, "Invalid SMTP server name") \
  TEXT(AnotherMailBeingSent, "Another e-mail is being sent") \
  TEXT(NoThread, "The system did not allow another thread (is the number of processes limited?)") \
  TEXT(ServerClosedConnection, "The SMTP server closed the connection") \
  TEXT(ConnectionGone, "The connection is gone") \
  TEXT(ConnectionFailed, "The connection failed") \
  TEXT(TransferStopped, "The transfer was stopped") \
  TEXT(ServerDidNotAnswer, "The SMTP server did not answer in time") \
  TEXT(NoAnswerWithin, "No answer within %s seconds") \
  TEXT(MailSetUpFailed, "libcurl could not be set up") \
  TEXT(CramSha1Refused, "The server refused the login by CRAM-SHA1") \
  TEXT(AuthenticationFailed, "Authentication failed") \
  TEXT(SenderRefused, "The server refused the sender") \
  TEXT(RecipientRefused, "The server refused the recipient") \
  TEXT(MailRefused, "The server refused the mail") \
  TEXT(AttachmentUnreadable, "An attachment could not be read")

#define KV_TEXTS_TSendMailMainFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "{ProductTitle} - SMTP") \
  TEXT(GroupBox7, "E-mail notification") \
  TEXT(CheckBox18, "Enable e-mail notifications") \
  TEXT(Label8, "Send an e-mail to the following address after running a profile:") \
  TEXT(CheckBox10, "Only send an e-mail in case of errors") \
  TEXT(Label9, "SMTP server:") \
  TEXT(Label10, "Port:") \
  TEXT(Label11, "User name:") \
  TEXT(Label12, "Password:") \
  TEXT(Label3, "Sender e-mail:") \
  TEXT(Label4, "Sender name:") \
  TEXT(Button5, "Send test e-mail") \
  TEXT(Label2, "Authentication:") \
  LIST(AuthComboBox, 9) \
  ITEM(AuthComboBox, 0, "No authentication") \
  ITEM(AuthComboBox, 1, "Plain") \
  ITEM(AuthComboBox, 2, "Login") \
  ITEM(AuthComboBox, 3, "CramMD5") \
  ITEM(AuthComboBox, 4, "CramSHA1") \
  ITEM(AuthComboBox, 5, "NTLM") \
  ITEM(AuthComboBox, 6, "AutoSelect") \
  ITEM(AuthComboBox, 7, "XOAuth2") \
  ITEM(AuthComboBox, 8, "OAuthBearer") \
  TEXT(Label1, "Encryption:") \
  LIST(SmtpSslModeCombobox, 3) \
  ITEM(SmtpSslModeCombobox, 0, "No encryption") \
  ITEM(SmtpSslModeCombobox, 1, "Implicit (TLS)") \
  ITEM(SmtpSslModeCombobox, 2, "Explicit (STARTTLS)") \
  TEXT(MissingForTestMail, "A test e-mail needs: %s") \
  LIST(TestMailFields, 7) \
  ITEM(TestMailFields, 0, "recipient") \
  ITEM(TestMailFields, 1, "SMTP server") \
  ITEM(TestMailFields, 2, "port") \
  ITEM(TestMailFields, 3, "user name") \
  ITEM(TestMailFields, 4, "password") \
  ITEM(TestMailFields, 5, "sender e-mail") \
  ITEM(TestMailFields, 6, "sender name")
// clang-format on

// EMailTitle takes the date and time of sending; EMailSendingFailed the
// reason a mail did not go out, which is one of the texts after NoDisplay
// (or, for a failure inside the connection, libcurl's own words).
struct TMailSenderGeneralStrings {
  KV_TEXT_RECORD(TMailSenderGeneralStrings)
};
// The lists keep the order of the authentication and encryption choices;
// TestMailFields names the boxes a test mail needs (recipient, server,
// port, user name, password, sender address, sender name) in the line that
// says which are still empty.
struct TSendMailMainFormStrings {
  KV_TEXT_RECORD(TSendMailMainFormStrings)
};

inline std::shared_ptr<const TMailSenderGeneralStrings> MailSenderGeneralStrings() {
  return TTextRecordHolder<TMailSenderGeneralStrings>::Current();
}
inline std::shared_ptr<const TSendMailMainFormStrings> SendMailMainFormStrings() {
  return TTextRecordHolder<TSendMailMainFormStrings>::Current();
}
