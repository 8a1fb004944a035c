<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TFormLogStrings</name>
    <message>
        <source>Log</source>
        <comment>Caption</comment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Log is loading. One moment please ...</source>
        <comment>Panel1</comment>
        <translation>Chargement du journal. Un instant s&apos;il vous plaît ...</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>GroupBox2</comment>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Show only informations</source>
        <comment>CheckBox2</comment>
        <translation>Afficher uniquement les informations</translation>
    </message>
    <message>
        <source>Show only errors</source>
        <comment>CheckBox1</comment>
        <translation>Afficher uniquement les erreurs</translation>
    </message>
    <message>
        <source>Show only notes</source>
        <comment>CheckBox3</comment>
        <translation>Afficher uniquement les remarques</translation>
    </message>
    <message>
        <source>Show logs for profile:</source>
        <comment>Label1</comment>
        <translation>Afficher les journaux du profil :</translation>
    </message>
    <message>
        <source>Save as...</source>
        <comment>Button2</comment>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <comment>Button7</comment>
        <translation>Enregistrer en HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Button3</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Button4</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>Button5</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button6</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Do you really want to delete the logs of the profile &quot;%s&quot; of this day?</source>
        <comment>DeleteProfileLogs</comment>
        <translation>Voulez-vous vraiment supprimer les journaux du profil &quot;%s&quot; de ce jour ?</translation>
    </message>
    <message>
        <source>The log could not be printed.</source>
        <comment>PrintFailed</comment>
        <translation>Le journal n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Do you really want to delete the log of %s?</source>
        <comment>DeleteDayLog</comment>
        <translation>Voulez-vous vraiment supprimer le journal du %s ?</translation>
    </message>
    <message>
        <source>This log file seems to be damaged: the lines that can not be read are not shown.</source>
        <comment>DamagedNote</comment>
        <translation>Ce fichier journal semble endommagé : les lignes illisibles ne sont pas affichées.</translation>
    </message>
</context>
<context>
    <name>TFormContactStrings</name>
    <message>
        <source>Contact the author</source>
        <comment>Caption</comment>
        <translation>Contacter l&apos;auteur</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>GroupBox1</comment>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Please fill out all input fields correctly before sending your message.</source>
        <comment>Label1</comment>
        <translation>Veuillez remplir correctement tous les champs avant d&apos;envoyer votre message.</translation>
    </message>
    <message>
        <source>Your name:</source>
        <comment>Label2</comment>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Your request: *</source>
        <comment>Label4</comment>
        <translation>Votre demande : *</translation>
    </message>
    <message>
        <source>Your message: *</source>
        <comment>Label5</comment>
        <translation>Votre message : *</translation>
    </message>
    <message>
        <source>Your E-mail address (optional, for follow-up questions):</source>
        <comment>Label7</comment>
        <translation>Votre adresse e-mail (facultative, pour des questions complémentaires) :</translation>
    </message>
    <message>
        <source>Security question:</source>
        <comment>Label3</comment>
        <translation>Question de sécurité :</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>Button1</comment>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>General question</source>
        <comment>ContactTypes[0]</comment>
        <translation>Question générale</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <comment>ContactTypes[1]</comment>
        <translation>Rapporter un problème</translation>
    </message>
    <message>
        <source>Suggest an improvement</source>
        <comment>ContactTypes[2]</comment>
        <translation>Suggérer une amélioration</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>ContactTypes[3]</comment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <comment>MessageSent</comment>
        <translation>Merci ! Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check the connection to the internet and try again.</source>
        <comment>MessageNotSent</comment>
        <translation>Votre message n&apos;a pas pu être envoyé. Veuillez vérifier la connexion à Internet et réessayer.</translation>
    </message>
    <message>
        <source>Do you want to discard the message you have written?</source>
        <comment>DiscardMessage</comment>
        <translation>Voulez-vous abandonner le message que vous avez écrit ?</translation>
    </message>
</context>
<context>
    <name>TFormStatisticsStrings</name>
    <message>
        <source>{ProductTitle} - Statistics</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - Statistique</translation>
    </message>
    <message>
        <source>Number of processed files</source>
        <comment>TabSheet1</comment>
        <translation>Nombre de fichiers traités</translation>
    </message>
    <message>
        <source>Number of processed directories</source>
        <comment>TabSheet2</comment>
        <translation>Nombre de répertoires traités</translation>
    </message>
    <message>
        <source>Processed data volume</source>
        <comment>TabSheet3</comment>
        <translation>Volume des fichiers traités</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>TabSheet4</comment>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>Button1</comment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Button3</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button2</comment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
