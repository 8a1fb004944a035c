<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TProgressTrayStrings</name>
    <message>
        <source>Close</source>
        <comment>CloseHint</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>ShowProgram</comment>
        <translation>Afficher {ProductTitle}</translation>
    </message>
</context>
<context>
    <name>TNewDriveInfoStrings</name>
    <message>
        <source>New drive detected</source>
        <comment>Caption</comment>
        <translation>Nouveau lecteur détecté</translation>
    </message>
    <message>
        <source>A new drive has been detected</source>
        <comment>Headline</comment>
        <translation>Un nouveau lecteur a été détecté</translation>
    </message>
    <message>
        <source>Would you like to create a new profile for this drive?</source>
        <comment>Question</comment>
        <translation>Voulez-vous créer un nouveau profil pour ce lecteur ?</translation>
    </message>
    <message>
        <source>Mount point:</source>
        <comment>DriveLetter</comment>
        <translation>Point de montage :</translation>
    </message>
    <message>
        <source>Drive name:</source>
        <comment>DriveName</comment>
        <translation>Nom du lecteur :</translation>
    </message>
    <message>
        <source>Don&apos;t show again notifications for this drive</source>
        <comment>DontNotifyForDrive</comment>
        <translation>Ne plus afficher de notifications pour ce lecteur</translation>
    </message>
    <message>
        <source>Run profiles with this source drive automatically</source>
        <comment>RunWithSourceDrive</comment>
        <translation>Exécuter automatiquement les profils avec ce lecteur source</translation>
    </message>
    <message>
        <source>Run profiles with this destination drive automatically</source>
        <comment>RunWithDestinationDrive</comment>
        <translation>Exécuter automatiquement les profils avec ce lecteur de destination</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; these settings can be changed later in the&lt;br&gt;&quot;profile settings &gt; Show advanced profile options&quot;.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Astuce :&lt;/b&gt; ces paramètres peuvent être modifiés plus tard dans les&lt;br&gt;&quot;paramètres du profil &gt; Afficher les options avancées du profil&quot;.</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <comment>DontShowWindowAgain</comment>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TCleanUpStrings</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>CleaningUp</comment>
        <translation>{ProductTitle} est en cours de nettoyage ...</translation>
    </message>
</context>
</TS>
