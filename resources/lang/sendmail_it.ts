<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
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
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Dati elaborati</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Log del profilo per</translation>
    </message>
    <message>
        <source>{ProductTitle} - Report of %s</source>
        <comment>EMailTitle</comment>
        <translation>{ProductTitle} - Rapporto del %s</translation>
    </message>
    <message>
        <source>Test E-Mail from {ProductTitle}</source>
        <comment>TestEmail</comment>
        <translation>Messaggio di prova da {ProductTitle}</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Questo è un messaggio di prova da {ProductTitle}!&lt;/b&gt;&lt;/i&gt;&lt;br /&gt;&lt;br /&gt;Le impostazioni SMTP sono corrette!</translation>
    </message>
    <message>
        <source>Sending e-mail...</source>
        <comment>aEMailSending</comment>
        <translation>Invio dell&apos;e-mail in corso...</translation>
    </message>
    <message>
        <source>The e-mail was sent successfully.</source>
        <comment>EMailSentSuccessfully</comment>
        <translation>L&apos;e-mail è stata inviata correttamente.</translation>
    </message>
    <message>
        <source>Sending the e-mail failed: %s</source>
        <comment>EMailSendingFailed</comment>
        <translation>Invio dell&apos;e-mail non riuscito: %s</translation>
    </message>
    <message>
        <source>The e-mail settings window needs a display; without one, only &quot;-sendreport&quot; can be used.</source>
        <comment>NoDisplay</comment>
        <translation>La finestra delle impostazioni e-mail richiede uno schermo; senza, si può usare solo &quot;-sendreport&quot;.</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s reply is too long.</source>
        <comment>ServerReplyTooLong</comment>
        <translation>La risposta del server SMTP è troppo lunga.</translation>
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
        <translation>Notifica e-mail</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox18</comment>
        <translation>Attiva le notifiche e-mail</translation>
    </message>
    <message>
        <source>Send an e-mail to the following address after running a profile:</source>
        <comment>Label8</comment>
        <translation>Invia un&apos;e-mail al seguente indirizzo dopo l&apos;esecuzione di un profilo:</translation>
    </message>
    <message>
        <source>Only send an e-mail in case of errors</source>
        <comment>CheckBox10</comment>
        <translation>Invia un&apos;e-mail solo in caso di errori</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <comment>Label9</comment>
        <translation>SMTP server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Label10</comment>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Label11</comment>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Label12</comment>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Sender e-mail:</source>
        <comment>Label3</comment>
        <translation>E-mail del mittente:</translation>
    </message>
    <message>
        <source>Sender name:</source>
        <comment>Label4</comment>
        <translation>Nome del mittente:</translation>
    </message>
    <message>
        <source>Send test e-mail</source>
        <comment>Button5</comment>
        <translation>Invia un&apos;e-mail di prova:</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <comment>Label2</comment>
        <translation>Autenticazione:</translation>
    </message>
    <message>
        <source>No authentication</source>
        <comment>AuthComboBox[0]</comment>
        <translation>Nessuna autenticazione</translation>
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
        <translation>Crittografia:</translation>
    </message>
    <message>
        <source>No encryption</source>
        <comment>SmtpSslModeCombobox[0]</comment>
        <translation>Nessuna crittografia</translation>
    </message>
    <message>
        <source>Implicit (TLS)</source>
        <comment>SmtpSslModeCombobox[1]</comment>
        <translation>Implicito (TLS)</translation>
    </message>
    <message>
        <source>Explicit (STARTTLS)</source>
        <comment>SmtpSslModeCombobox[2]</comment>
        <translation>Esplicito (STARTTLS)</translation>
    </message>
</context>
</TS>
