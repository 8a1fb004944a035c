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
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Dies ist eine Test-E-Mail von {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Ihre SMTP-Einstellungen sind korrekt!</translation>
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
</context>
</TS>
