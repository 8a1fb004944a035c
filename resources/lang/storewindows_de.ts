<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TProfilesTransferTexts</name>
    <message>
        <source>Select file to import</source>
        <comment>ImportOpenTitle</comment>
        <translation>Zu importierende Datei auswählen</translation>
    </message>
    <message>
        <source>With this tool you can export profiles and save them to another location. This allows you to import the profiles with the tool &quot;Import profile(s)&quot; if you re-install the program once again. On the other hand, this tool allows you to easily create a batch file for your profiles so that you can execute them later with little effort.</source>
        <comment>ExportInfo</comment>
        <translation>Mit diesem Werkzeug können Sie Profile exportieren und an einem anderen Ort speichern. So können Sie die Profile mit dem Werkzeug &quot;Profil(e) importieren&quot; wieder importieren, wenn Sie das Programm neu installieren. Außerdem können Sie mit diesem Werkzeug leicht eine Stapeldatei für Ihre Profile erstellen, um sie später mit wenig Aufwand auszuführen.</translation>
    </message>
    <message>
        <source>Export profiles as &quot;rizero&quot;. Profiles can be re-imported later using the backup file</source>
        <comment>ExportAsBackup</comment>
        <translation>Profile als &quot;rizero&quot; exportieren. Die Profile können später aus der Sicherungsdatei wieder importiert werden</translation>
    </message>
    <message>
        <source>Export profiles to a shell script for easy execution at a later time</source>
        <comment>ExportAsScript</comment>
        <translation>Profile in ein Shell-Skript exportieren, um sie später einfach auszuführen</translation>
    </message>
    <message>
        <source>Batch export options:</source>
        <comment>ScriptOptions</comment>
        <translation>Optionen des Stapelexports:</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Silent Mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Silent Mode</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ScriptCloseProgram</comment>
        <translation>{ProductTitle} anschließend beenden</translation>
    </message>
    <message>
        <source>Use relative program path</source>
        <comment>ScriptRelativePath</comment>
        <translation>Relativen Programmpfad verwenden</translation>
    </message>
    <message>
        <source>The following list shows all the profiles based on their name, which you can use:</source>
        <comment>ExportListCaption</comment>
        <translation>Die folgende Liste zeigt alle Profile anhand ihres Namens, die Sie verwenden können:</translation>
    </message>
    <message>
        <source>The process is almost complete.</source>
        <comment>ExportAlmostDone</comment>
        <translation>Der Vorgang ist fast abgeschlossen.</translation>
    </message>
    <message>
        <source>Please click on &quot;Save&quot; to create the file containing the profiles and to save it to a location of your choice.</source>
        <comment>ExportSaveHint</comment>
        <translation>Bitte klicken Sie auf &quot;Speichern&quot;, um die Datei mit den Profilen zu erstellen und an einem Ort Ihrer Wahl zu speichern.</translation>
    </message>
    <message>
        <source>Filename = Date + time</source>
        <comment>FileNameFromDate</comment>
        <translation>Dateiname = Datum + Uhrzeit</translation>
    </message>
    <message>
        <source>Filename = Profile name(s)</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Dateiname = Profilname(n)</translation>
    </message>
    <message>
        <source>An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.</source>
        <comment>PasswordNote</comment>
        <translation>Eine Exportdatei enthält die Archivpasswörter in einer Form, die jede Kopie des Programms lesen kann; sie wird nur für Sie lesbar gespeichert.</translation>
    </message>
    <message>
        <source>Close the window without saving?</source>
        <comment>ConfirmCloseExport</comment>
        <translation>Fenster schließen, ohne zu speichern?</translation>
    </message>
    <message>
        <source>Close the window without importing?</source>
        <comment>ConfirmCloseImport</comment>
        <translation>Fenster schließen, ohne zu importieren?</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; could not be written.</source>
        <comment>FileNotWritten</comment>
        <translation>Die Datei &quot;%s&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>All files (*);;{ProductTitle} profiles (*%s)</source>
        <comment>ExportFilter</comment>
        <translation>Alle Dateien (*);;{ProductTitle} Profile (*%s)</translation>
    </message>
    <message>
        <source>All files (*);;Shell scripts (*.sh)</source>
        <comment>ScriptFilter</comment>
        <translation>Alle Dateien (*);;Shell-Skripte (*.sh)</translation>
    </message>
    <message>
        <source>{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)</source>
        <comment>ImportFilter</comment>
        <translation>{ProductTitle} Profile (*%s);;%s-Listen (*.lst);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>With this tool you can import profiles and depending on the settings delete the old ones. But you can also add the imported profiles to the already existing profiles. A profile of the same name that already exists is then overwritten by the imported one and takes its GUID from the file.</source>
        <comment>ImportInfo</comment>
        <translation>Mit diesem Werkzeug können Sie Profile importieren und je nach Einstellung die alten löschen. Sie können die importierten Profile aber auch zu den bereits vorhandenen Profilen hinzufügen. Ein bereits vorhandenes Profil gleichen Namens wird dann vom importierten überschrieben und übernimmt dessen GUID aus der Datei.</translation>
    </message>
    <message>
        <source>Click and select the file to import or drop it here</source>
        <comment>ImportDropZone</comment>
        <translation>Klicken und die zu importierende Datei auswählen oder sie hier ablegen</translation>
    </message>
    <message>
        <source>The following list shows all the profiles by their names, which will be imported:</source>
        <comment>ImportListCaption</comment>
        <translation>Die folgende Liste zeigt alle Profile anhand ihres Namens, die importiert werden:</translation>
    </message>
    <message>
        <source>The process is almost complete. Please select below whether the profiles displayed on the previous page should be imported or added to the existing ones.</source>
        <comment>ImportTypeText</comment>
        <translation>Der Vorgang ist fast abgeschlossen. Bitte wählen Sie unten, ob die auf der vorigen Seite angezeigten Profile importiert oder zu den vorhandenen hinzugefügt werden sollen.</translation>
    </message>
    <message>
        <source>Note: the existing profiles will be deleted when importing profiles!</source>
        <comment>ImportWarning</comment>
        <translation>Hinweis: Beim Importieren der Profile werden die vorhandenen Profile gelöscht!</translation>
    </message>
    <message>
        <source>Import profiles and delete existing profiles</source>
        <comment>ImportReplace</comment>
        <translation>Profile importieren und vorhandene Profile löschen</translation>
    </message>
    <message>
        <source>Add profiles to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Profile zu den vorhandenen Profilen hinzufügen</translation>
    </message>
    <message>
        <source>The process is complete!</source>
        <comment>ImportDone</comment>
        <translation>Der Vorgang ist abgeschlossen!</translation>
    </message>
    <message>
        <source>The profiles were successfully added and can now be used.</source>
        <comment>ImportAdded</comment>
        <translation>Die Profile wurden erfolgreich hinzugefügt und können jetzt verwendet werden.</translation>
    </message>
    <message>
        <source>You can close this dialogue now.</source>
        <comment>ImportCloseNow</comment>
        <translation>Sie können diesen Dialog jetzt schließen.</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceLabel</comment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationLabel</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%s (Recycle bin)</source>
        <comment>RecycledProfile</comment>
        <translation>%s (Papierkorb)</translation>
    </message>
    <message>
        <source>The file holds %d profiles; only the first %d are offered.</source>
        <comment>PartlyOffered</comment>
        <translation>Die Datei enthält %d Profile; nur die ersten %d werden angeboten.</translation>
    </message>
    <message>
        <source>The existing profiles cannot be replaced: not all profiles of the file are offered.</source>
        <comment>ReplaceNotAllowed</comment>
        <translation>Die vorhandenen Profile können nicht ersetzt werden: Nicht alle Profile der Datei werden angeboten.</translation>
    </message>
</context>
</TS>
