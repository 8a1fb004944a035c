<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TMailSenderGeneralStrings</name>
    <message>
        <source>:</source>
        <comment>SpaceColon</comment>
        <translation> :</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Données traités</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Profile log for</translation>
    </message>
    <message>
        <source>{ProductTitle} - Report of %s</source>
        <comment>EMailTitle</comment>
        <translation>{ProductTitle} - Rapport du %s</translation>
    </message>
    <message>
        <source>Test E-Mail from {ProductTitle}</source>
        <comment>TestEmail</comment>
        <translation>Mail de test de {ProductTitle}</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;i&gt;This is a test E-Mail from {ProductTitle}!&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Your SMTP settings are correct!</source>
        <comment>TestEMailBody</comment>
        <translation>&lt;b&gt;&lt;i&gt;Ceci est un courriel de test de {ProductTitle} !&lt;/i&gt;&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Votre paramètres SMTP sont corrects !</translation>
    </message>
    <message>
        <source>Sending e-mail...</source>
        <comment>aEMailSending</comment>
        <translation>Envoi de l&apos;e-mail...</translation>
    </message>
    <message>
        <source>The e-mail was sent successfully.</source>
        <comment>EMailSentSuccessfully</comment>
        <translation>L&apos;e-mail a été envoyé avec succès.</translation>
    </message>
    <message>
        <source>Sending the e-mail failed: %s</source>
        <comment>EMailSendingFailed</comment>
        <translation>L&apos;envoi de l&apos;e-mail a échoué : %s</translation>
    </message>
    <message>
        <source>The e-mail settings window needs a display; without one, only &quot;-sendreport&quot; can be used.</source>
        <comment>NoDisplay</comment>
        <translation>La fenêtre des paramètres e-mail a besoin d&apos;un affichage ; sans affichage, seul &quot;-sendreport&quot; peut être utilisé.</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s reply is too long.</source>
        <comment>ServerReplyTooLong</comment>
        <translation>La réponse du serveur SMTP est trop longue.</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <comment>InvalidAddress</comment>
        <translation>Adresse de l&apos;expéditeur ou du destinataire non valide</translation>
    </message>
    <message>
        <source>Invalid port %d</source>
        <comment>InvalidPort</comment>
        <translation>Port non valide %d</translation>
    </message>
    <message>
        <source>No SMTP server</source>
        <comment>NoSmtpServer</comment>
        <translation>Aucun serveur SMTP</translation>
    </message>
    <message>
        <source>Invalid SMTP server name</source>
        <comment>InvalidSmtpServerName</comment>
        <translation>Nom de serveur SMTP non valide</translation>
    </message>
    <message>
        <source>Another e-mail is being sent</source>
        <comment>AnotherMailBeingSent</comment>
        <translation>Un autre e-mail est en cours d&apos;envoi</translation>
    </message>
    <message>
        <source>The system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Le système n&apos;a pas autorisé un thread supplémentaire (le nombre de processus est-il limité ?)</translation>
    </message>
    <message>
        <source>The SMTP server closed the connection</source>
        <comment>ServerClosedConnection</comment>
        <translation>Le serveur SMTP a fermé la connexion</translation>
    </message>
    <message>
        <source>The connection is gone</source>
        <comment>ConnectionGone</comment>
        <translation>La connexion n&apos;existe plus</translation>
    </message>
    <message>
        <source>The connection failed</source>
        <comment>ConnectionFailed</comment>
        <translation>La connexion a échoué</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <comment>TransferStopped</comment>
        <translation>Le transfert a été interrompu</translation>
    </message>
    <message>
        <source>The SMTP server did not answer in time</source>
        <comment>ServerDidNotAnswer</comment>
        <translation>Le serveur SMTP n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>No answer within %s seconds</source>
        <comment>NoAnswerWithin</comment>
        <translation>Aucune réponse dans les %s secondes</translation>
    </message>
    <message>
        <source>libcurl could not be set up</source>
        <comment>MailSetUpFailed</comment>
        <translation>libcurl n&apos;a pas pu être configuré</translation>
    </message>
    <message>
        <source>The server refused the login by CRAM-SHA1</source>
        <comment>CramSha1Refused</comment>
        <translation>Le serveur a refusé la connexion par CRAM-SHA1</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>AuthenticationFailed</comment>
        <translation>L&apos;authentification a échoué</translation>
    </message>
    <message>
        <source>The server refused the sender</source>
        <comment>SenderRefused</comment>
        <translation>Le serveur a refusé l&apos;expéditeur</translation>
    </message>
    <message>
        <source>The server refused the recipient</source>
        <comment>RecipientRefused</comment>
        <translation>Le serveur a refusé le destinataire</translation>
    </message>
    <message>
        <source>The server refused the mail</source>
        <comment>MailRefused</comment>
        <translation>Le serveur a refusé l&apos;e-mail</translation>
    </message>
    <message>
        <source>An attachment could not be read</source>
        <comment>AttachmentUnreadable</comment>
        <translation>Une pièce jointe n&apos;a pas pu être lue</translation>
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
        <translation>Notification par e-mail</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox18</comment>
        <translation>Activer les notifications par e-mail</translation>
    </message>
    <message>
        <source>Send an e-mail to the following address after running a profile:</source>
        <comment>Label8</comment>
        <translation>Envoyer un e-mail à l&apos;adresse suivante après l&apos;exécution d&apos;un profil :</translation>
    </message>
    <message>
        <source>Only send an e-mail in case of errors</source>
        <comment>CheckBox10</comment>
        <translation>N&apos;envoyer un e-mail qu&apos;en cas d&apos;erreurs</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <comment>Label9</comment>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Label10</comment>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>Label11</comment>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>Label12</comment>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Sender e-mail:</source>
        <comment>Label3</comment>
        <translation>E-mail de l&apos;expéditeur :</translation>
    </message>
    <message>
        <source>Sender name:</source>
        <comment>Label4</comment>
        <translation>Nom de l&apos;expéditeur :</translation>
    </message>
    <message>
        <source>Send test e-mail</source>
        <comment>Button5</comment>
        <translation>Envoyer un e-mail test</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <comment>Label2</comment>
        <translation>Authentification :</translation>
    </message>
    <message>
        <source>No authentication</source>
        <comment>AuthComboBox[0]</comment>
        <translation>Pas d&apos;authentification</translation>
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
        <translation>Cryptage :</translation>
    </message>
    <message>
        <source>No encryption</source>
        <comment>SmtpSslModeCombobox[0]</comment>
        <translation>Pas de cryptage</translation>
    </message>
    <message>
        <source>Implicit (TLS)</source>
        <comment>SmtpSslModeCombobox[1]</comment>
        <translation>Implicite (TLS)</translation>
    </message>
    <message>
        <source>Explicit (STARTTLS)</source>
        <comment>SmtpSslModeCombobox[2]</comment>
        <translation>Explicite (STARTTLS)</translation>
    </message>
    <message>
        <source>A test e-mail needs: %s</source>
        <comment>MissingForTestMail</comment>
        <translation>Un e-mail de test nécessite : %s</translation>
    </message>
    <message>
        <source>recipient</source>
        <comment>TestMailFields[0]</comment>
        <translation>destinataire</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <comment>TestMailFields[1]</comment>
        <translation>serveur SMTP</translation>
    </message>
    <message>
        <source>port</source>
        <comment>TestMailFields[2]</comment>
        <translation>port</translation>
    </message>
    <message>
        <source>user name</source>
        <comment>TestMailFields[3]</comment>
        <translation>nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>password</source>
        <comment>TestMailFields[4]</comment>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>sender e-mail</source>
        <comment>TestMailFields[5]</comment>
        <translation>e-mail de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>sender name</source>
        <comment>TestMailFields[6]</comment>
        <translation>nom de l&apos;expéditeur</translation>
    </message>
</context>
</TS>
