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
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Acesta este un e-mail de test de la {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Setările SMTP sunt corecte!</translation>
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
</context>
</TS>
