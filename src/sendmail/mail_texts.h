// Placeholder until the language records exist.
#pragma once
#include <QString>
// The texts are default member initialisers, so a plain default-constructed object is already
// complete and no loading step has to run first.
struct TMailTextsTmp {
  QString SpaceColon = ":";
  QString LogSummary = "Summary";
  QString ProcessedFiles = "Processed data";
  QString Errors = "Errors";
  QString ProfileLog = "Profile log for";
  // %1 marks where a value is filled in; a reworded title has to keep it.
  QString EMailTitle = "Kovra Rizero - Report of %1";
  QString TestEmail = "Test E-Mail from Kovra Rizero";
  QString TestEMailBody = "<b><i>This is a test E-Mail from Kovra Rizero!</b></i><br /><br />Your "
                          "SMTP settings are correct!";
};
// The static is built on the first call, and since the function is inline, every source file that
// includes this header shares that one object. The reference stays valid until static objects are
// destroyed at exit.
inline const TMailTextsTmp &MailTexts() {
  static TMailTextsTmp t;
  return t;
}
#include <QStringList>
struct TFormTextsTmp {
  QString Caption = "Kovra Rizero - SMTP";
  QString GroupBox7 = "E-mail notification";
  QString CheckBox18 = "Enable e-mail notifications";
  QString Label8 = "Send an e-mail to the following address after running a profile:";
  QString CheckBox10 = "Only send an e-mail in case of errors";
  QString Label9 = "SMTP server:";
  QString Label10 = "Port:";
  QString Label11 = "User name:";
  QString Label12 = "Password:";
  QString Label3 = "Sender e-mail:";
  QString Label4 = "Sender name:";
  QString Button5 = "Send test e-mail";
  QString Label2 = "Authentication:";
  // Position counts from 0: "Login" is 2 and "OAuthBearer" is 8, so an insertion shifts each later
  // entry.
  QStringList AuthComboBox = {"No authentication", "Plain",    "Login",
                              "CramMD5",           "CramSHA1", "NTLM",
                              "AutoSelect",        "XOAuth2",  "OAuthBearer"};
  QString Label1 = "Encryption:";
  QStringList SmtpSslModeCombobox = {"No encryption", "Implicit (TLS)", "Explicit (STARTTLS)"};
  QString aEMailSending = "Sending e-mail...";
  QString EMailSentSuccessfully = "E-mail sent successfully.";
  QString EMailSendingFailed = "Sending the e-mail failed: %1";
};
inline const TFormTextsTmp &FormTexts() {
  static TFormTextsTmp t;
  return t;
}
