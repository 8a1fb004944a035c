<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TProfilesTransferTexts</name>
    <message>
        <source>Select file to import</source>
        <comment>ImportOpenTitle</comment>
        <translation>Sélectionner le fichier à importer</translation>
    </message>
    <message>
        <source>Export the profiles as a backup to import them again</source>
        <comment>ExportAsBackup</comment>
        <translation>Exporter les profils comme sauvegarde pour les réimporter</translation>
    </message>
    <message>
        <source>Create a start script that runs the profiles</source>
        <comment>ExportAsScript</comment>
        <translation>Créer un script de démarrage qui exécute les profils</translation>
    </message>
    <message>
        <source>Start script options</source>
        <comment>ScriptOptions</comment>
        <translation>Options du script de démarrage</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>Close the program afterwards</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Fermer le programme ensuite</translation>
    </message>
    <message>
        <source>Run the program beside the script (relative program path)</source>
        <comment>ScriptRelativePath</comment>
        <translation>Exécuter le programme situé à côté du script (chemin relatif)</translation>
    </message>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>File name from the date and time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nom de fichier à partir de la date et de l&apos;heure</translation>
    </message>
    <message>
        <source>File name from the profile names</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nom de fichier à partir des noms de profils</translation>
    </message>
    <message>
        <source>An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.</source>
        <comment>PasswordNote</comment>
        <translation>Un fichier d&apos;exportation contient les mots de passe des archives sous une forme lisible par toute copie du programme ; il est enregistré lisible par vous seul.</translation>
    </message>
    <message>
        <source>Close the window without saving?</source>
        <comment>ConfirmCloseExport</comment>
        <translation>Fermer la fenêtre sans enregistrer ?</translation>
    </message>
    <message>
        <source>Close the window without importing?</source>
        <comment>ConfirmCloseImport</comment>
        <translation>Fermer la fenêtre sans importer ?</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; could not be written.</source>
        <comment>FileNotWritten</comment>
        <translation>Le fichier &quot;%s&quot; n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>All files (*);;{ProductTitle} profiles (*%s)</source>
        <comment>ExportFilter</comment>
        <translation>Tous les fichiers (*);;Profils {ProductTitle} (*%s)</translation>
    </message>
    <message>
        <source>All files (*);;Shell scripts (*.sh)</source>
        <comment>ScriptFilter</comment>
        <translation>Tous les fichiers (*);;Scripts shell (*.sh)</translation>
    </message>
    <message>
        <source>{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)</source>
        <comment>ImportFilter</comment>
        <translation>Profils {ProductTitle} (*%s);;Listes %s (*.lst);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Click here to choose a file</source>
        <comment>ChooseFile</comment>
        <translation>Cliquez ici pour choisir un fichier</translation>
    </message>
    <message>
        <source>or drop an export file here</source>
        <comment>DropFile</comment>
        <translation>ou déposez un fichier d&apos;exportation ici</translation>
    </message>
    <message>
        <source>Delete the existing profiles, then import</source>
        <comment>ImportReplace</comment>
        <translation>Supprimer les profils existants, puis importer</translation>
    </message>
    <message>
        <source>Add to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Ajouter aux profils existants</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceLabel</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationLabel</comment>
        <translation>Destination</translation>
    </message>
    <message>
        <source>%s (Recycle bin)</source>
        <comment>RecycledProfile</comment>
        <translation>%s (Corbeille)</translation>
    </message>
    <message>
        <source>The file holds %d profiles; only the first %d are offered.</source>
        <comment>PartlyOffered</comment>
        <translation>Le fichier contient %d profils ; seuls les %d premiers sont proposés.</translation>
    </message>
    <message>
        <source>The existing profiles cannot be replaced: not all profiles of the file are offered.</source>
        <comment>ReplaceNotAllowed</comment>
        <translation>Les profils existants ne peuvent pas être remplacés : tous les profils du fichier ne sont pas proposés.</translation>
    </message>
</context>
</TS>
