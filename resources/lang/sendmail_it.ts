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
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Questo è un messaggio di prova da {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Le impostazioni SMTP sono corrette!</translation>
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
    <message>
        <source>Invalid sender or recipient address</source>
        <comment>InvalidAddress</comment>
        <translation>Indirizzo del mittente o del destinatario non valido</translation>
    </message>
    <message>
        <source>Invalid port %d</source>
        <comment>InvalidPort</comment>
        <translation>Porta non valida %d</translation>
    </message>
    <message>
        <source>No SMTP server</source>
        <comment>NoSmtpServer</comment>
        <translation>Nessun server SMTP</translation>
    </message>
    <message>
        <source>Invalid SMTP server name</source>
        <comment>InvalidSmtpServerName</comment>
        <translation>Nome del server SMTP non valido</translation>
    </message>
    <message>
        <source>Another e-mail is being sent</source>
        <comment>AnotherMailBeingSent</comment>
        <translation>È già in corso l&apos;invio di un&apos;altra e-mail</translation>
    </message>
    <message>
        <source>The system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Il sistema non ha consentito un altro thread (il numero di processi è limitato?)</translation>
    </message>
    <message>
        <source>The SMTP server closed the connection</source>
        <comment>ServerClosedConnection</comment>
        <translation>Il server SMTP ha chiuso la connessione</translation>
    </message>
    <message>
        <source>The connection is gone</source>
        <comment>ConnectionGone</comment>
        <translation>La connessione non esiste più</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <comment>ConnectionFailed</comment>
        <translation>La connessione non è riuscita</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <comment>TransferStopped</comment>
        <translation>Il trasferimento è stato interrotto</translation>
    </message>
    <message>
        <source>The SMTP server did not answer in time</source>
        <comment>ServerDidNotAnswer</comment>
        <translation>Il server SMTP non ha risposto in tempo</translation>
    </message>
    <message>
        <source>No answer within %s seconds</source>
        <comment>NoAnswerWithin</comment>
        <translation>Nessuna risposta entro %s secondi</translation>
    </message>
    <message>
        <source>libcurl could not be set up</source>
        <comment>MailSetUpFailed</comment>
        <translation>Non è stato possibile configurare libcurl</translation>
    </message>
    <message>
        <source>The server refused the login by CRAM-SHA1</source>
        <comment>CramSha1Refused</comment>
        <translation>Il server ha rifiutato l&apos;accesso con CRAM-SHA1</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>AuthenticationFailed</comment>
        <translation>L&apos;autenticazione non è riuscita</translation>
    </message>
    <message>
        <source>The server refused the sender</source>
        <comment>SenderRefused</comment>
        <translation>Il server ha rifiutato il mittente</translation>
    </message>
    <message>
        <source>The server refused the recipient</source>
        <comment>RecipientRefused</comment>
        <translation>Il server ha rifiutato il destinatario</translation>
    </message>
    <message>
        <source>The server refused the mail</source>
        <comment>MailRefused</comment>
        <translation>Il server ha rifiutato l&apos;e-mail</translation>
    </message>
    <message>
        <source>An attachment could not be read</source>
        <comment>AttachmentUnreadable</comment>
        <translation>Non è stato possibile leggere un allegato</translation>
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
    <message>
        <source>A test e-mail needs: %s</source>
        <comment>MissingForTestMail</comment>
        <translation>Un&apos;e-mail di prova richiede: %s</translation>
    </message>
    <message>
        <source>recipient</source>
        <comment>TestMailFields[0]</comment>
        <translation>destinatario</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <comment>TestMailFields[1]</comment>
        <translation>server SMTP</translation>
    </message>
    <message>
        <source>port</source>
        <comment>TestMailFields[2]</comment>
        <translation>porta</translation>
    </message>
    <message>
        <source>user name</source>
        <comment>TestMailFields[3]</comment>
        <translation>nome utente</translation>
    </message>
    <message>
        <source>password</source>
        <comment>TestMailFields[4]</comment>
        <translation>password</translation>
    </message>
    <message>
        <source>sender e-mail</source>
        <comment>TestMailFields[5]</comment>
        <translation>e-mail del mittente</translation>
    </message>
    <message>
        <source>sender name</source>
        <comment>TestMailFields[6]</comment>
        <translation>nome del mittente</translation>
    </message>
</context>
</TS>
