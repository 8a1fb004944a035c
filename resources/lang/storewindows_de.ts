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
        <source>Export the profiles as a backup to import them again</source>
        <comment>ExportAsBackup</comment>
        <translation>Profile als Sicherung exportieren, um sie später wieder zu importieren</translation>
    </message>
    <message>
        <source>Create a start script that runs the profiles</source>
        <comment>ExportAsScript</comment>
        <translation>Ein Startskript erstellen, das die Profile ausführt</translation>
    </message>
    <message>
        <source>Start script options</source>
        <comment>ScriptOptions</comment>
        <translation>Optionen des Startskripts</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Silent-Modus</translation>
    </message>
    <message>
        <source>Close the program afterwards</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Programm anschließend beenden</translation>
    </message>
    <message>
        <source>Run the program beside the script (relative program path)</source>
        <comment>ScriptRelativePath</comment>
        <translation>Das Programm neben dem Skript starten (relativer Programmpfad)</translation>
    </message>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>File name from the date and time</source>
        <comment>FileNameFromDate</comment>
        <translation>Dateiname aus Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>File name from the profile names</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Dateiname aus den Profilnamen</translation>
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
        <source>Click here to choose a file</source>
        <comment>ChooseFile</comment>
        <translation>Hier klicken, um eine Datei auszuwählen</translation>
    </message>
    <message>
        <source>or drop an export file here</source>
        <comment>DropFile</comment>
        <translation>oder eine Exportdatei hierher ziehen</translation>
    </message>
    <message>
        <source>Delete the existing profiles, then import</source>
        <comment>ImportReplace</comment>
        <translation>Vorhandene Profile löschen, dann importieren</translation>
    </message>
    <message>
        <source>Add to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Zu den vorhandenen Profilen hinzufügen</translation>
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
