<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TMailSenderGeneralStrings</name>
    <message>
        <source>:</source>
        <comment>SpaceColon</comment>
        <translation>:</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Verarbeitete Daten</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Profil-log für</translation>
    </message>
    <message>
        <source>{ProductTitle} - Report of %s</source>
        <comment>EMailTitle</comment>
        <translation>{ProductTitle} - Aktionsbericht vom %s</translation>
    </message>
    <message>
        <source>Test E-Mail from {ProductTitle}</source>
        <comment>TestEmail</comment>
        <translation>Test-E-Mail von {ProductTitle}</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Dies ist eine Test-E-Mail von {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Ihre SMTP-Einstellungen sind korrekt!</translation>
    </message>
    <message>
        <source>Sending e-mail...</source>
        <comment>aEMailSending</comment>
        <translation>E-Mail wird gesendet...</translation>
    </message>
    <message>
        <source>The e-mail was sent successfully.</source>
        <comment>EMailSentSuccessfully</comment>
        <translation>Die E-Mail wurde erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Sending the e-mail failed: %s</source>
        <comment>EMailSendingFailed</comment>
        <translation>Das Senden der E-Mail ist fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>The e-mail settings window needs a display; without one, only &quot;-sendreport&quot; can be used.</source>
        <comment>NoDisplay</comment>
        <translation>Das Fenster der E-Mail-Einstellungen braucht eine Anzeige; ohne sie lässt sich nur &quot;-sendreport&quot; verwenden.</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s reply is too long.</source>
        <comment>ServerReplyTooLong</comment>
        <translation>Die Antwort des SMTP-Servers ist zu lang.</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <comment>InvalidAddress</comment>
        <translation>Ungültige Absender- oder Empfängeradresse</translation>
    </message>
    <message>
        <source>Invalid port %d</source>
        <comment>InvalidPort</comment>
        <translation>Ungültiger Port %d</translation>
    </message>
    <message>
        <source>No SMTP server</source>
        <comment>NoSmtpServer</comment>
        <translation>Kein SMTP-Server</translation>
    </message>
    <message>
        <source>Invalid SMTP server name</source>
        <comment>InvalidSmtpServerName</comment>
        <translation>Ungültiger SMTP-Servername</translation>
    </message>
    <message>
        <source>Another e-mail is being sent</source>
        <comment>AnotherMailBeingSent</comment>
        <translation>Es wird bereits eine andere E-Mail gesendet</translation>
    </message>
    <message>
        <source>The system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Das System hat keinen weiteren Thread zugelassen (ist die Zahl der Prozesse begrenzt?)</translation>
    </message>
    <message>
        <source>The SMTP server closed the connection</source>
        <comment>ServerClosedConnection</comment>
        <translation>Der SMTP-Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The connection is gone</source>
        <comment>ConnectionGone</comment>
        <translation>Die Verbindung besteht nicht mehr</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <comment>ConnectionFailed</comment>
        <translation>Die Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <comment>TransferStopped</comment>
        <translation>Die Übertragung wurde abgebrochen</translation>
    </message>
    <message>
        <source>The SMTP server did not answer in time</source>
        <comment>ServerDidNotAnswer</comment>
        <translation>Der SMTP-Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>No answer within %s seconds</source>
        <comment>NoAnswerWithin</comment>
        <translation>Keine Antwort innerhalb von %s Sekunden</translation>
    </message>
    <message>
        <source>libcurl could not be set up</source>
        <comment>MailSetUpFailed</comment>
        <translation>libcurl konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>The server refused the login by CRAM-SHA1</source>
        <comment>CramSha1Refused</comment>
        <translation>Der Server hat die Anmeldung mit CRAM-SHA1 abgelehnt</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>AuthenticationFailed</comment>
        <translation>Die Authentifizierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The server refused the sender</source>
        <comment>SenderRefused</comment>
        <translation>Der Server hat den Absender abgelehnt</translation>
    </message>
    <message>
        <source>The server refused the recipient</source>
        <comment>RecipientRefused</comment>
        <translation>Der Server hat den Empfänger abgelehnt</translation>
    </message>
    <message>
        <source>The server refused the mail</source>
        <comment>MailRefused</comment>
        <translation>Der Server hat die E-Mail abgelehnt</translation>
    </message>
    <message>
        <source>An attachment could not be read</source>
        <comment>AttachmentUnreadable</comment>
        <translation>Ein Anhang konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TSendMailMainFormStrings</name>
    <message>
        <source>{ProductTitle} - SMTP</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - SMTP</translation>
    </message>
    <message>
        <source>E-mail notification</source>
        <comment>GroupBox7</comment>
        <translation>E-Mail-Benachrichtigung</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox18</comment>
        <translation>E-Mail-Benachrichtigungen aktivieren</translation>
    </message>
    <message>
        <source>Send an e-mail to the following address after running a profile:</source>
        <comment>Label8</comment>
        <translation>Nach dem Ausführen eines Profils eine E-Mail an folgende Adresse senden:</translation>
    </message>
    <message>
        <source>Only send an e-mail in case of errors</source>
        <comment>CheckBox10</comment>
        <translation>Nur bei Fehlern eine E-Mail senden</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <comment>Label9</comment>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Label10</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Label11</comment>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Label12</comment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Sender e-mail:</source>
        <comment>Label3</comment>
        <translation>Absender-E-Mail:</translation>
    </message>
    <message>
        <source>Sender name:</source>
        <comment>Label4</comment>
        <translation>Absendername:</translation>
    </message>
    <message>
        <source>Send test e-mail</source>
        <comment>Button5</comment>
        <translation>Test-Email senden</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <comment>Label2</comment>
        <translation>Authentifizierung:</translation>
    </message>
    <message>
        <source>No authentication</source>
        <comment>AuthComboBox[0]</comment>
        <translation>Keine Authentifizierung</translation>
    </message>
    <message>
        <source>Plain</source>
        <comment>AuthComboBox[1]</comment>
        <translation>Plain</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>AuthComboBox[2]</comment>
        <translation>Login</translation>
    </message>
    <message>
        <source>CramMD5</source>
        <comment>AuthComboBox[3]</comment>
        <translation>CramMD5</translation>
    </message>
    <message>
        <source>CramSHA1</source>
        <comment>AuthComboBox[4]</comment>
        <translation>CramSHA1</translation>
    </message>
    <message>
        <source>NTLM</source>
        <comment>AuthComboBox[5]</comment>
        <translation>NTLM</translation>
    </message>
    <message>
        <source>AutoSelect</source>
        <comment>AuthComboBox[6]</comment>
        <translation>AutoSelect</translation>
    </message>
    <message>
        <source>XOAuth2</source>
        <comment>AuthComboBox[7]</comment>
        <translation>XOAuth2</translation>
    </message>
    <message>
        <source>OAuthBearer</source>
        <comment>AuthComboBox[8]</comment>
        <translation>OAuthBearer</translation>
    </message>
    <message>
        <source>Encryption:</source>
        <comment>Label1</comment>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>No encryption</source>
        <comment>SmtpSslModeCombobox[0]</comment>
        <translation>Keine Verschlüsselung</translation>
    </message>
    <message>
        <source>Implicit (TLS)</source>
        <comment>SmtpSslModeCombobox[1]</comment>
        <translation>Implizit (TLS)</translation>
    </message>
    <message>
        <source>Explicit (STARTTLS)</source>
        <comment>SmtpSslModeCombobox[2]</comment>
        <translation>Explizit (STARTTLS)</translation>
    </message>
    <message>
        <source>A test e-mail needs: %s</source>
        <comment>MissingForTestMail</comment>
        <translation>Eine Test-E-Mail braucht: %s</translation>
    </message>
    <message>
        <source>recipient</source>
        <comment>TestMailFields[0]</comment>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <comment>TestMailFields[1]</comment>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>port</source>
        <comment>TestMailFields[2]</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>user name</source>
        <comment>TestMailFields[3]</comment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>password</source>
        <comment>TestMailFields[4]</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>sender e-mail</source>
        <comment>TestMailFields[5]</comment>
        <translation>Absender-E-Mail</translation>
    </message>
    <message>
        <source>sender name</source>
        <comment>TestMailFields[6]</comment>
        <translation>Absendername</translation>
    </message>
</context>
</TS>
