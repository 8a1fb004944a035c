<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TUpdaterStrings</name>
    <message>
        <source>Downloading update ...</source>
        <comment>DownloadingUpdates</comment>
        <translation>Téléchargement de la mise à jour ...</translation>
    </message>
    <message>
        <source>Restart for applying the update</source>
        <comment>InstallUpdates</comment>
        <translation>Redémarrer pour appliquer la mise à jour</translation>
    </message>
    <message>
        <source>Update has been installed successfully</source>
        <comment>UpdatesApplied</comment>
        <translation>La mise à jour a été installée avec succès</translation>
    </message>
    <message>
        <source>is up-to-date</source>
        <comment>IsCurrent</comment>
        <translation>est à jour</translation>
    </message>
    <message>
        <source>Update server could not be found</source>
        <comment>Offline</comment>
        <translation>Le serveur de mise à jour est introuvable</translation>
    </message>
    <message>
        <source>The server is currently being maintained</source>
        <comment>UpdatesCurrentlyDisabled</comment>
        <translation>Le serveur est actuellement en maintenance</translation>
    </message>
    <message>
        <source>Looking for updates ...</source>
        <comment>LookingForUpdates</comment>
        <translation>Recherche de mises à jour ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>CheckForUpdates</comment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Updates have been successfully installed</source>
        <comment>UpdatesInstalled</comment>
        <translation>Les mises à jour ont été installées avec succès</translation>
    </message>
    <message>
        <source>Main program</source>
        <comment>ProgramUpdate</comment>
        <translation>Programme principal</translation>
    </message>
    <message>
        <source>Additional update</source>
        <comment>AdditionalUpdate</comment>
        <translation>Mise à jour supplémentaire</translation>
    </message>
    <message>
        <source>security update</source>
        <comment>SecurityUpdate</comment>
        <translation>mise à jour de sécurité</translation>
    </message>
    <message>
        <source>important</source>
        <comment>ImportantUpdate</comment>
        <translation>important</translation>
    </message>
    <message>
        <source>optional</source>
        <comment>OptionalUpdate</comment>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>recommended</source>
        <comment>RecommendedUpdate</comment>
        <translation>recommandé</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>FileMissing</comment>
        <translation>manquant</translation>
    </message>
    <message>
        <source>modified</source>
        <comment>FileModified</comment>
        <translation>modifié</translation>
    </message>
    <message>
        <source>This installation of {ProductTitle} is updated by the system&apos;s package manager. Please install the new version through it.</source>
        <comment>UpdatedByPackageManager</comment>
        <translation>Cette installation de {ProductTitle} est mise à jour par le gestionnaire de paquets du système. Veuillez installer la nouvelle version par celui-ci.</translation>
    </message>
    <message>
        <source>{ProductTitle} cannot install updates here: your user account cannot write its program folder. Please install the new version yourself, or give your account write access to the program folder.</source>
        <comment>ProgramFolderNotWritable</comment>
        <translation>{ProductTitle} ne peut pas installer de mises à jour ici : votre compte d&apos;utilisateur ne peut pas écrire dans son dossier de programme. Veuillez installer la nouvelle version vous-même ou donner à votre compte l&apos;accès en écriture au dossier du programme.</translation>
    </message>
    <message>
        <source>The update could not be verified and was discarded</source>
        <comment>UpdateDiscarded</comment>
        <translation>La mise à jour n&apos;a pas pu être vérifiée et a été supprimée</translation>
    </message>
    <message>
        <source>The update was not installed: %s.&#xd;
&#xd;
{ProductTitle} is unchanged; you can check for updates again in the about window.</source>
        <comment>UpdateNotInstalled</comment>
        <translation>La mise à jour n&apos;a pas été installée : %s.&#xd;
&#xd;
{ProductTitle} est inchangé ; vous pouvez rechercher à nouveau des mises à jour dans la fenêtre « À propos ».</translation>
    </message>
    <message>
        <source>the list of the downloaded files is damaged</source>
        <comment>UpdateRefusals[0]</comment>
        <translation>la liste des fichiers téléchargés est endommagée</translation>
    </message>
    <message>
        <source>a downloaded file would have been installed outside the program folder</source>
        <comment>UpdateRefusals[1]</comment>
        <translation>un fichier téléchargé aurait été installé en dehors du dossier du programme</translation>
    </message>
    <message>
        <source>a downloaded file is missing</source>
        <comment>UpdateRefusals[2]</comment>
        <translation>un fichier téléchargé est manquant</translation>
    </message>
    <message>
        <source>a downloaded file was changed after the download</source>
        <comment>UpdateRefusals[3]</comment>
        <translation>un fichier téléchargé a été modifié après le téléchargement</translation>
    </message>
    <message>
        <source>a downloaded file could not be read</source>
        <comment>UpdateRefusals[4]</comment>
        <translation>un fichier téléchargé n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>a folder stands where a program file belongs</source>
        <comment>UpdateRefusals[5]</comment>
        <translation>un dossier se trouve à la place d&apos;un fichier du programme</translation>
    </message>
    <message>
        <source>the program folder could not be written</source>
        <comment>UpdateRefusals[6]</comment>
        <translation>le dossier du programme n&apos;a pas pu être modifié</translation>
    </message>
    <message>
        <source>the new main program does not start on this computer</source>
        <comment>UpdateRefusals[7]</comment>
        <translation>le nouveau programme principal ne démarre pas sur cet ordinateur</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>UpdateRefusalWithCause</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>it ended with status %d</source>
        <comment>ProgramEndedWithStatus</comment>
        <translation>il s'est terminé avec le statut %d</translation>
    </message>
    <message>
        <source>it did not end within %d seconds</source>
        <comment>ProgramDidNotEnd</comment>
        <translation>il ne s'est pas terminé en %d secondes</translation>
    </message>
</context>
<context>
    <name>TUpdateInfoWindowTexts</name>
    <message>
        <source>Updates available for {ProductTitle}</source>
        <comment>Caption[0]</comment>
        <translation>Mise à jour pour {ProductTitle} disponible</translation>
    </message>
    <message>
        <source>Download updates for {ProductTitle}</source>
        <comment>Caption[1]</comment>
        <translation>Mises à jour pour {ProductTitle} téléchargés</translation>
    </message>
    <message>
        <source>Download updates now</source>
        <comment>InstallUpdatesNow[0]</comment>
        <translation>Télécharger les mises à jour maintenant</translation>
    </message>
    <message>
        <source>Install updates now</source>
        <comment>InstallUpdatesNow[1]</comment>
        <translation>Installer les mises à jour maintenant</translation>
    </message>
    <message>
        <source>Open changelog in browser</source>
        <comment>ShowUpdateInfo</comment>
        <translation>Afficher les modifications dans le navigateur</translation>
    </message>
</context>
</TS>
