<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TBalloonHints</name>
    <message>
        <source>Advice</source>
        <comment>CaptionAdvice</comment>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>The program has been minimised to the system tray!&#xd;
Right-clicking the icon displays a menu with profile settings.</source>
        <comment>ProgramMinimised</comment>
        <translation>Le programme a été réduit dans la barre des tâches !&#xd;
Un clic droit sur l&apos;icône affiche un menu avec les paramètres des profils.</translation>
    </message>
    <message>
        <source>The following profile has a broken reference to the source or destination directory:</source>
        <comment>CurrentProfileHasErrors</comment>
        <translation>Le profil suivant a une référence invalide vers le répertoire source ou de destination :</translation>
    </message>
    <message>
        <source>This profile has a broken reference to the source or destination directory</source>
        <comment>CurrentProfileHasErrorsWin10</comment>
        <translation>Ce profil a une référence invalide vers le répertoire source ou de destination</translation>
    </message>
    <message>
        <source>The source and destination directory of the following profile are identical:</source>
        <comment>CurrentProfileSourcePathisDestPath</comment>
        <translation>Les répertoires source et de destination du profil suivant sont identiques :</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are identical.</source>
        <comment>sCurrentProfileSourcePathIsDestPathWin10</comment>
        <translation>Les répertoires source et de destination de ce profil sont identiques.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the destination directory lies inside the source directory.</source>
        <comment>DestinationPathInsideSourcePath</comment>
        <translation>Les répertoires source et de destination de ce profil sont imbriqués : le répertoire de destination se trouve dans le répertoire source.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the source directory lies inside the destination directory.</source>
        <comment>SourcePathInsideDestinationPath</comment>
        <translation>Les répertoires source et de destination de ce profil sont imbriqués : le répertoire source se trouve dans le répertoire de destination.</translation>
    </message>
    <message>
        <source>This profile also has faulty profile settings.</source>
        <comment>CopyModeError</comment>
        <translation>Ce profil a également des paramètres de profil erronés.</translation>
    </message>
    <message>
        <source>This profile does not exist and can not be executed:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Ce profil n&apos;existe pas et ne peut pas être exécuté :</translation>
    </message>
    <message>
        <source>This profiles is disabled and can not be executed:</source>
        <comment>ProfileIsDisabled</comment>
        <translation>Ce profil est désactivé et ne peut pas être exécuté :</translation>
    </message>
    <message>
        <source>Please correct the faulty path in the properties of the profile.</source>
        <comment>PleaseCorrectProfile</comment>
        <translation>Veuillez corriger le chemin erroné dans les propriétés du profil.</translation>
    </message>
    <message>
        <source>Errors occurred while processing the profile.&#xd;
For more information open the log (CTRL+L).</source>
        <comment>ErrorsWhileProcessing</comment>
        <translation>Des erreurs se sont produites lors du traitement du profil.&#xd;
Pour plus d&apos;informations, ouvrez le journal (CTRL+L).</translation>
    </message>
    <message>
        <source>The profile name you typed in is already in use.</source>
        <comment>ProfileNameInUse</comment>
        <translation>Le nom de profil saisi est déjà utilisé.</translation>
    </message>
    <message>
        <source>The profile name you typed in contains at least one invalid special character.</source>
        <comment>ProfileNameIllegal</comment>
        <translation>Le nom de profil saisi contient au moins un caractère spécial non valide.</translation>
    </message>
    <message>
        <source>The following profile name will be taken after saving:</source>
        <comment>NameWillBeTaken</comment>
        <translation>Le nom de profil suivant sera utilisé après l&apos;enregistrement :</translation>
    </message>
    <message>
        <source>A profile name cannot begin with &quot;%s&quot;: a command line (a script, a shortcut, the launcher&apos;s list) would take the name for a switch.</source>
        <comment>ProfileNameLeadingDash</comment>
        <translation>Un nom de profil ne peut pas commencer par &quot;%s&quot; : une ligne de commande (un script, un raccourci, la liste du lanceur) prendrait le nom pour une option.</translation>
    </message>
    <message>
        <source>A profile name cannot begin or end with a blank: the profile is saved without it, and a command line that names it with the blank would not find it.</source>
        <comment>ProfileNameEdgeBlank</comment>
        <translation>Un nom de profil ne peut pas commencer ni finir par une espace : le profil est enregistré sans elle, et une ligne de commande qui le nomme avec l&apos;espace ne le trouverait pas.</translation>
    </message>
    <message>
        <source>A profile name cannot hold a tab: a command line would take the name for two.</source>
        <comment>ProfileNameTab</comment>
        <translation>Un nom de profil ne peut pas contenir de tabulation : une ligne de commande prendrait le nom pour deux.</translation>
    </message>
    <message>
        <source>Click here to view the report.</source>
        <comment>ClickHereShowLog</comment>
        <translation>Cliquez ici pour afficher le rapport.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; was canceled by the user before executing it.</source>
        <comment>ErrorProfileNotStarted</comment>
        <translation>Le profil &quot;%s&quot; a été annulé par l&apos;utilisateur avant son exécution.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has been executed but no data has been processed.</source>
        <comment>ErrorProfileNotRun</comment>
        <translation>Le profil &quot;%s&quot; a été exécuté mais aucune donnée n&apos;a été traitée.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory does not exist.</source>
        <comment>ErrorSourceDirDoesNotExist</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire source n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source or destination directory is not writable.</source>
        <comment>ErrorCanNotWriteToSourceOrDestDir</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire source ou de destination n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>If this drive is a network drive, please restart %s WITHOUT administrator rights.</source>
        <comment>ErrorNetworkDriveAdvice</comment>
        <translation>Si ce lecteur est un lecteur réseau, veuillez redémarrer %s SANS droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the file list can not be written to the desired directory.</source>
        <comment>ErrorCanNotWriteToFileListDir</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car la liste des fichiers ne peut pas être écrite dans le répertoire souhaité.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library has been modified.</source>
        <comment>Error7zDLLNotOfficial</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car la bibliothèque {SevenZipLibrary} a été modifiée.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library is not up to date.</source>
        <comment>Error7zDLLOutdated</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car la bibliothèque {SevenZipLibrary} n&apos;est pas à jour.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} file could not be found.</source>
        <comment>Error7zDLLNotFound</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le fichier {SevenZipLibrary} est introuvable.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of an unknown error.</source>
        <comment>ErrorProfileUnknownError</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté en raison d&apos;une erreur inconnue.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the execution was excluded for %s.</source>
        <comment>AdviceProfileExcludedForThisDay</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car l&apos;exécution a été exclue pour %s.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the source volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>SourceLabelNotMatching</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le nom du volume source (%s) ne correspond pas au nom dans les paramètres du profil (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the destination volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>DestinationLabelNotMatching</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le nom du volume de destination (%s) ne correspond pas au nom dans les paramètres du profil (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because no directory for data to be deleted has been specified.</source>
        <comment>RizeroDirectoryNotSet</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car aucun répertoire pour les données à supprimer n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory is not interpretable.</source>
        <comment>SourceDirNotValid</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire source n&apos;est pas interprétable.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the destination directory is not interpretable.</source>
        <comment>DestinationDirNotValid</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire de destination n&apos;est pas interprétable.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for data to be deleted is not interpretable.</source>
        <comment>RizeroDirNotValid</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire des données à supprimer n&apos;est pas interprétable.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for the file list is not interpretable.</source>
        <comment>SetSaveFileListToFileDirNotValid</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté car le répertoire de la liste des fichiers n&apos;est pas interprétable.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of problems running events.</source>
        <comment>ErrorOccuredWhenExecutingProgramsBeforeProfile</comment>
        <translation>Le profil &quot;%s&quot; ne peut pas être exécuté en raison de problèmes lors de l&apos;exécution d&apos;événements.</translation>
    </message>
</context>
</TS>
