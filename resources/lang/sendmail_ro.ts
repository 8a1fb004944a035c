<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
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
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Date procesate</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Erori</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Jurnal de profil pentru</translation>
    </message>
    <message>
        <source>{ProductTitle} - Report of %s</source>
        <comment>EMailTitle</comment>
        <translation>{ProductTitle} - Raport din %s</translation>
    </message>
    <message>
        <source>Test E-Mail from {ProductTitle}</source>
        <comment>TestEmail</comment>
        <translation>E-mail de test de la {ProductTitle}</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Acesta este un e-mail de test de la {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Setările SMTP sunt corecte!</translation>
    </message>
    <message>
        <source>Sending e-mail...</source>
        <comment>aEMailSending</comment>
        <translation>Se trimite e-mailul...</translation>
    </message>
    <message>
        <source>The e-mail was sent successfully.</source>
        <comment>EMailSentSuccessfully</comment>
        <translation>E-mailul a fost trimis cu succes.</translation>
    </message>
    <message>
        <source>Sending the e-mail failed: %s</source>
        <comment>EMailSendingFailed</comment>
        <translation>Trimiterea e-mailului a eșuat: %s</translation>
    </message>
    <message>
        <source>The e-mail settings window needs a display; without one, only &quot;-sendreport&quot; can be used.</source>
        <comment>NoDisplay</comment>
        <translation>Fereastra setărilor de e-mail are nevoie de un ecran; fără ecran se poate folosi doar &quot;-sendreport&quot;.</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s reply is too long.</source>
        <comment>ServerReplyTooLong</comment>
        <translation>Răspunsul serverului SMTP este prea lung.</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <comment>InvalidAddress</comment>
        <translation>Adresa expeditorului sau a destinatarului nu este validă</translation>
    </message>
    <message>
        <source>Invalid port %d</source>
        <comment>InvalidPort</comment>
        <translation>Port nevalid %d</translation>
    </message>
    <message>
        <source>No SMTP server</source>
        <comment>NoSmtpServer</comment>
        <translation>Niciun server SMTP</translation>
    </message>
    <message>
        <source>Invalid SMTP server name</source>
        <comment>InvalidSmtpServerName</comment>
        <translation>Numele serverului SMTP nu este valid</translation>
    </message>
    <message>
        <source>Another e-mail is being sent</source>
        <comment>AnotherMailBeingSent</comment>
        <translation>Un alt e-mail este deja în curs de trimitere</translation>
    </message>
    <message>
        <source>The system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Sistemul nu a permis încă un fir de execuție (numărul de procese este limitat?)</translation>
    </message>
    <message>
        <source>The SMTP server closed the connection</source>
        <comment>ServerClosedConnection</comment>
        <translation>Serverul SMTP a închis conexiunea</translation>
    </message>
    <message>
        <source>The connection is gone</source>
        <comment>ConnectionGone</comment>
        <translation>Conexiunea nu mai există</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <comment>ConnectionFailed</comment>
        <translation>Conexiunea a eșuat</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <comment>TransferStopped</comment>
        <translation>Transferul a fost oprit</translation>
    </message>
    <message>
        <source>The SMTP server did not answer in time</source>
        <comment>ServerDidNotAnswer</comment>
        <translation>Serverul SMTP nu a răspuns la timp</translation>
    </message>
    <message>
        <source>No answer within %s seconds</source>
        <comment>NoAnswerWithin</comment>
        <translation>Niciun răspuns în %s secunde</translation>
    </message>
    <message>
        <source>libcurl could not be set up</source>
        <comment>MailSetUpFailed</comment>
        <translation>libcurl nu a putut fi configurat</translation>
    </message>
    <message>
        <source>The server refused the login by CRAM-SHA1</source>
        <comment>CramSha1Refused</comment>
        <translation>Serverul a refuzat autentificarea prin CRAM-SHA1</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>AuthenticationFailed</comment>
        <translation>Autentificarea a eșuat</translation>
    </message>
    <message>
        <source>The server refused the sender</source>
        <comment>SenderRefused</comment>
        <translation>Serverul a refuzat expeditorul</translation>
    </message>
    <message>
        <source>The server refused the recipient</source>
        <comment>RecipientRefused</comment>
        <translation>Serverul a refuzat destinatarul</translation>
    </message>
    <message>
        <source>The server refused the mail</source>
        <comment>MailRefused</comment>
        <translation>Serverul a refuzat e-mailul</translation>
    </message>
    <message>
        <source>An attachment could not be read</source>
        <comment>AttachmentUnreadable</comment>
        <translation>Un atașament nu a putut fi citit</translation>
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
        <translation>Notificare prin e-mail</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox18</comment>
        <translation>Activează notificările prin e-mail</translation>
    </message>
    <message>
        <source>Send an e-mail to the following address after running a profile:</source>
        <comment>Label8</comment>
        <translation>Trimite un e-mail la următoarea adresă după rularea unui profil:</translation>
    </message>
    <message>
        <source>Only send an e-mail in case of errors</source>
        <comment>CheckBox10</comment>
        <translation>Trimite un e-mail doar în caz de erori</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <comment>Label9</comment>
        <translation>SMTP server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Label10</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Label11</comment>
        <translation>Nume utilizator:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Label12</comment>
        <translation>Parolă:</translation>
    </message>
    <message>
        <source>Sender e-mail:</source>
        <comment>Label3</comment>
        <translation>E-mail expeditor:</translation>
    </message>
    <message>
        <source>Sender name:</source>
        <comment>Label4</comment>
        <translation>Nume expeditor:</translation>
    </message>
    <message>
        <source>Send test e-mail</source>
        <comment>Button5</comment>
        <translation>Trimite e-mail test</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <comment>Label2</comment>
        <translation>Autentificare:</translation>
    </message>
    <message>
        <source>No authentication</source>
        <comment>AuthComboBox[0]</comment>
        <translation>Fără autentificare</translation>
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
        <translation>Criptare:</translation>
    </message>
    <message>
        <source>No encryption</source>
        <comment>SmtpSslModeCombobox[0]</comment>
        <translation>Fără criptare</translation>
    </message>
    <message>
        <source>Implicit (TLS)</source>
        <comment>SmtpSslModeCombobox[1]</comment>
        <translation>Implici (TLS)</translation>
    </message>
    <message>
        <source>Explicit (STARTTLS)</source>
        <comment>SmtpSslModeCombobox[2]</comment>
        <translation>Explicit (STARTTLS)</translation>
    </message>
    <message>
        <source>A test e-mail needs: %s</source>
        <comment>MissingForTestMail</comment>
        <translation>Un e-mail de test necesită: %s</translation>
    </message>
    <message>
        <source>recipient</source>
        <comment>TestMailFields[0]</comment>
        <translation>destinatar</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <comment>TestMailFields[1]</comment>
        <translation>server SMTP</translation>
    </message>
    <message>
        <source>port</source>
        <comment>TestMailFields[2]</comment>
        <translation>port</translation>
    </message>
    <message>
        <source>user name</source>
        <comment>TestMailFields[3]</comment>
        <translation>nume de utilizator</translation>
    </message>
    <message>
        <source>password</source>
        <comment>TestMailFields[4]</comment>
        <translation>parolă</translation>
    </message>
    <message>
        <source>sender e-mail</source>
        <comment>TestMailFields[5]</comment>
        <translation>e-mail expeditor</translation>
    </message>
    <message>
        <source>sender name</source>
        <comment>TestMailFields[6]</comment>
        <translation>nume expeditor</translation>
    </message>
</context>
</TS>
