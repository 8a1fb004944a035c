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
        <source>With this tool you can export profiles and save them to another location. This allows you to import the profiles with the tool &quot;Import profile(s)&quot; if you re-install the program once again. On the other hand, this tool allows you to easily create a batch file for your profiles so that you can execute them later with little effort.</source>
        <comment>ExportInfo</comment>
        <translation>Cet outil vous permet d'exporter des profils et de les enregistrer à un autre emplacement. Vous pourrez ainsi importer les profils avec l'outil &quot;Importer des profils&quot; si vous réinstallez le programme. Cet outil vous permet aussi de créer facilement un fichier batch pour vos profils afin de les exécuter plus tard sans effort.</translation>
    </message>
    <message>
        <source>Export profiles as &quot;rizero&quot;. Profiles can be re-imported later using the backup file</source>
        <comment>ExportAsBackup</comment>
        <translation>Exporter les profils en &quot;rizero&quot;. Les profils pourront être réimportés plus tard à partir du fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Export profiles to a shell script for easy execution at a later time</source>
        <comment>ExportAsScript</comment>
        <translation>Exporter les profils dans un script shell pour les exécuter facilement plus tard</translation>
    </message>
    <message>
        <source>Batch export options:</source>
        <comment>ScriptOptions</comment>
        <translation>Options de l'export batch :</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Silent Mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Fermer {ProductTitle} après</translation>
    </message>
    <message>
        <source>Use relative program path</source>
        <comment>ScriptRelativePath</comment>
        <translation>Utiliser un chemin relatif vers le programme</translation>
    </message>
    <message>
        <source>The following list shows all the profiles based on their name, which you can use:</source>
        <comment>ExportListCaption</comment>
        <translation>La liste suivante affiche tous les profils par leur nom, que vous pouvez utiliser :</translation>
    </message>
    <message>
        <source>The process is almost complete.</source>
        <comment>ExportAlmostDone</comment>
        <translation>Le processus est presque terminé.</translation>
    </message>
    <message>
        <source>Please click on &quot;Save&quot; to create the file containing the profiles and to save it to a location of your choice.</source>
        <comment>ExportSaveHint</comment>
        <translation>Veuillez cliquer sur &quot;Enregistrer&quot; pour créer le fichier contenant les profils et l'enregistrer à l'emplacement de votre choix.</translation>
    </message>
    <message>
        <source>Filename = Date + time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nom de fichier = date + heure</translation>
    </message>
    <message>
        <source>Filename = Profile name(s)</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nom de fichier = nom(s) de profil</translation>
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
        <source>With this tool you can import profiles and depending on the settings delete the old ones. But you can also add the imported profiles to the already existing profiles. A profile of the same name that already exists is then overwritten by the imported one and takes its GUID from the file.</source>
        <comment>ImportInfo</comment>
        <translation>Cet outil vous permet d&apos;importer des profils et, selon les paramètres, de supprimer les anciens. Vous pouvez aussi ajouter les profils importés aux profils existants. Un profil existant du même nom est alors remplacé par le profil importé et prend le GUID indiqué dans le fichier.</translation>
    </message>
    <message>
        <source>Click and select the file to import or drop it here</source>
        <comment>ImportDropZone</comment>
        <translation>Cliquez pour choisir le fichier à importer ou déposez-le ici</translation>
    </message>
    <message>
        <source>The following list shows all the profiles by their names, which will be imported:</source>
        <comment>ImportListCaption</comment>
        <translation>La liste suivante affiche par leur nom tous les profils qui seront importés :</translation>
    </message>
    <message>
        <source>The process is almost complete. Please select below whether the profiles displayed on the previous page should be imported or added to the existing ones.</source>
        <comment>ImportTypeText</comment>
        <translation>Le processus est presque terminé. Veuillez choisir ci-dessous si les profils affichés à la page précédente doivent être importés ou ajoutés aux profils existants.</translation>
    </message>
    <message>
        <source>Note: the existing profiles will be deleted when importing profiles!</source>
        <comment>ImportWarning</comment>
        <translation>Remarque : les profils existants seront supprimés lors de l'importation des profils !</translation>
    </message>
    <message>
        <source>Import profiles and delete existing profiles</source>
        <comment>ImportReplace</comment>
        <translation>Importer les profils et supprimer les profils existants</translation>
    </message>
    <message>
        <source>Add profiles to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Ajouter les profils aux profils existants</translation>
    </message>
    <message>
        <source>The process is complete!</source>
        <comment>ImportDone</comment>
        <translation>Le processus est terminé !</translation>
    </message>
    <message>
        <source>The profiles were successfully added and can now be used.</source>
        <comment>ImportAdded</comment>
        <translation>Les profils ont été ajoutés avec succès et peuvent maintenant être utilisés.</translation>
    </message>
    <message>
        <source>You can close this dialogue now.</source>
        <comment>ImportCloseNow</comment>
        <translation>Vous pouvez maintenant fermer cette boîte de dialogue.</translation>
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
