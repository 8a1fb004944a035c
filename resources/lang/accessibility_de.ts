<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TAccessibleStrings</name>
    <message>
        <source>Activated</source>
        <comment>ProfileActivated</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Favourite</source>
        <comment>ProfileFavourite</comment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <comment>ProfileNotFavourite</comment>
        <translation>Kein Favorit</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>ProfileStateNames[0]</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ProfileStateNames[1]</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>ProfileStateNames[2]</comment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Path not found</source>
        <comment>ProfileStateNames[3]</comment>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>ProfileStateNames[4]</comment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>ProfileStateNames[5]</comment>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>ProfileStateNames[6]</comment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>ProfileStateNames[7]</comment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>ProfileStateNames[8]</comment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <comment>ProfileStateNames[9]</comment>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>ProfileStateNames[10]</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Console</source>
        <comment>Console</comment>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>WizardSteps</comment>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Second comparison method</source>
        <comment>SecondComparison</comment>
        <translation>Zweite Vergleichsmethode</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>OptionsPages</comment>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>ProfileList</comment>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>Profile details</source>
        <comment>ProfileDetails</comment>
        <translation>Profildetails</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>CalendarDays</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>PreviousMonth</comment>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>NextMonth</comment>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Add a program</source>
        <comment>ProgramAdd</comment>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Change the program</source>
        <comment>ProgramChange</comment>
        <translation>Programm ändern</translation>
    </message>
    <message>
        <source>Remove the program</source>
        <comment>ProgramRemove</comment>
        <translation>Programm entfernen</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>ProgramDown</comment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>ProgramUp</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Planned file actions</source>
        <comment>PlannedActions</comment>
        <translation>Geplante Dateiaktionen</translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>Folders</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Contents of the folder</source>
        <comment>FolderContents</comment>
        <translation>Inhalt des Ordners</translation>
    </message>
    <message>
        <source>Files of the updates</source>
        <comment>UpdateFiles</comment>
        <translation>Dateien der Updates</translation>
    </message>
    <message>
        <source>Choose the source directory</source>
        <comment>BrowseSource</comment>
        <translation>Quellverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Choose the destination directory</source>
        <comment>BrowseDestination</comment>
        <translation>Zielverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Choose the folder of the file list</source>
        <comment>BrowseFileList</comment>
        <translation>Ordner der Dateiliste auswählen</translation>
    </message>
    <message>
        <source>Choose the folder for deleted or overwritten files</source>
        <comment>BrowseBackupFolder</comment>
        <translation>Ordner für gelöschte oder überschriebene Dateien auswählen</translation>
    </message>
    <message>
        <source>Architecture of the updates</source>
        <comment>UpdateArchitecture</comment>
        <translation>Architektur der Updates</translation>
    </message>
    <message>
        <source>Update channel</source>
        <comment>UpdateChannel</comment>
        <translation>Update-Kanal</translation>
    </message>
    <message>
        <source>Unit of the volume size</source>
        <comment>VolumeUnit</comment>
        <translation>Einheit der Volumengröße</translation>
    </message>
</context>
</TS>
