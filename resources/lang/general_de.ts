<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TGeneralStrings</name>
    <message>
        <source>Express setup</source>
        <comment>SetupExpress</comment>
        <translation>Express-Einrichtung</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <comment>SetupCustom</comment>
        <translation>Benutzerdefinierte Einrichtung</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>LogStart</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>End</source>
        <comment>LogEnd</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Verarbeitete Daten</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileSingular</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>FilesPlural</comment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Advice</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Advices</comment>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Information</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Error</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>matches</source>
        <comment>Matches</comment>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <comment>ProcessCancelled</comment>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Process is being completed ...</source>
        <comment>ProcessFinishing</comment>
        <translation>Vorgang wird abgeschlossen ...</translation>
    </message>
    <message>
        <source>Write protection has been removed</source>
        <comment>WriteProtectionRemoved</comment>
        <translation>Schreibschutz wurde entfernt</translation>
    </message>
    <message>
        <source>Write protection could not be removed</source>
        <comment>WriteProtectionNotRemoved</comment>
        <translation>Schreibschutz konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>The following source directory does not exist:</source>
        <comment>SourceDirectoryNotExisting</comment>
        <translation>Das folgende Quellverzeichnis existiert nicht:</translation>
    </message>
    <message>
        <source>The following destination directory does not exist:</source>
        <comment>DestinationDirectoryNotExiststing</comment>
        <translation>Das folgende Zielverzeichnis existiert nicht:</translation>
    </message>
    <message>
        <source>Missing directories have been created automatically.</source>
        <comment>MissingDirctoriesWereCreated</comment>
        <translation>Fehlende Verzeichnisse wurden automatisch erstellt.</translation>
    </message>
    <message>
        <source>Files and directories</source>
        <comment>FilesAndFolders</comment>
        <translation>Dateien und Verzeichnisse</translation>
    </message>
    <message>
        <source>%s file(s) and %s directory(ies)</source>
        <comment>FilesAndFoldersEx</comment>
        <translation>%s Datei(en) und %s Verzeichnis(se)</translation>
    </message>
    <message>
        <source>data to process</source>
        <comment>FilesToCopy</comment>
        <translation>zu verarbeitende Daten</translation>
    </message>
    <message>
        <source>data to delete</source>
        <comment>FilesToDelete</comment>
        <translation>zu löschende Daten</translation>
    </message>
    <message>
        <source>%s: connecting to disk ...</source>
        <comment>ConnectingToDisk</comment>
        <translation>%s: Verbindung zum Datenträger wird hergestellt ...</translation>
    </message>
    <message>
        <source>%s running</source>
        <comment>Running</comment>
        <translation>%s läuft</translation>
    </message>
    <message>
        <source>%s paused</source>
        <comment>Paused</comment>
        <translation>%s angehalten</translation>
    </message>
    <message>
        <source>%s waits for your answer</source>
        <comment>WaitsForAnswer</comment>
        <translation>%s wartet auf Ihre Antwort</translation>
    </message>
    <message>
        <source>Another program cut the profile file off inside the profile %s; the profiles stay as they were</source>
        <comment>ProfileFileCutOffInside</comment>
        <translation>Ein anderes Programm hat die Profildatei im Profil %s abgeschnitten; die Profile bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>Another program cut the profile file off; the profiles stay as they were</source>
        <comment>ProfileFileCutOff</comment>
        <translation>Ein anderes Programm hat die Profildatei abgeschnitten; die Profile bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>%s is being finalised ...</source>
        <comment>FinishingProfile</comment>
        <translation>%s wird abgeschlossen ...</translation>
    </message>
    <message>
        <source>Preview of</source>
        <comment>PreviewOf</comment>
        <translation>Vorschau von</translation>
    </message>
    <message>
        <source>PREVIEW - no data will be copied</source>
        <comment>PreviewOnlyNoDataWillBeCopied</comment>
        <translation>VORSCHAU - es werden keine Daten kopiert</translation>
    </message>
    <message>
        <source>profile</source>
        <comment>Profile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>profiles</source>
        <comment>Profiles</comment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>selected</source>
        <comment>Selected</comment>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties</comment>
        <translation>Programmeigenschaften</translation>
    </message>
    <message>
        <source>Run profile</source>
        <comment>RunProfile</comment>
        <translation>Profil ausführen</translation>
    </message>
    <message>
        <source>Run profiles</source>
        <comment>RunProfiles</comment>
        <translation>Profile ausführen</translation>
    </message>
    <message>
        <source>Cancel profile</source>
        <comment>CancelProfile</comment>
        <translation>Profil abbrechen</translation>
    </message>
    <message>
        <source>Cancel profiles</source>
        <comment>CancelProfiles</comment>
        <translation>Profile abbrechen</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <comment>DeleteProfile</comment>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Delete profiles</source>
        <comment>DeleteProfiles</comment>
        <translation>Profile löschen</translation>
    </message>
    <message>
        <source>Activate/deactivate profile</source>
        <comment>ActivateDeactivateProfile</comment>
        <translation>Profil aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Activate/deactivate profiles</source>
        <comment>ActivateDeactivateProfiles</comment>
        <translation>Profile aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Restore profile</source>
        <comment>RestoreProfile</comment>
        <translation>Profil wiederherstellen</translation>
    </message>
    <message>
        <source>Restore profiles</source>
        <comment>RestoreProfiles</comment>
        <translation>Profile wiederherstellen</translation>
    </message>
    <message>
        <source>Report of %s from {ProductTitle}</source>
        <comment>ReportTitle</comment>
        <translation>Aktionsbericht vom %s von {ProductTitle}</translation>
    </message>
    <message>
        <source>Report is saving ...</source>
        <comment>ReportSaving</comment>
        <translation>Bericht wird gespeichert ...</translation>
    </message>
    <message>
        <source>Profile log saved</source>
        <comment>ReportSaved</comment>
        <translation>Profilprotokoll gespeichert</translation>
    </message>
    <message>
        <source>Profile log could not be saved</source>
        <comment>ReportCouldNotBeSaved</comment>
        <translation>Profilprotokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Profilprotokoll für</translation>
    </message>
    <message>
        <source>(copy)</source>
        <comment>CopyOf</comment>
        <translation>(Kopie)</translation>
    </message>
    <message>
        <source>(copy %d)</source>
        <comment>CopyOfNr</comment>
        <translation>(Kopie %d)</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>Step</comment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>of</source>
        <comment>Of_</comment>
        <translation>von</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>GoBackwards</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Next</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Save</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Delete</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Day</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Days</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Sample output</source>
        <comment>SampleOutput</comment>
        <translation>Beispielausgabe</translation>
    </message>
    <message>
        <source>Check / uncheck all profiles</source>
        <comment>CheckUncheckAllProfiles</comment>
        <translation>Alle Profile markieren / Markierung aufheben</translation>
    </message>
    <message>
        <source>This window will close automatically in</source>
        <comment>ThisWindowsClosesAutoIn</comment>
        <translation>Dieses Fenster schließt sich automatisch in</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Second</comment>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>Seconds</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Never</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <comment>FreeDiskSpace</comment>
        <translation>Freier Speicherplatz</translation>
    </message>
    <message>
        <source>Disk</source>
        <comment>Disk</comment>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>free</source>
        <comment>Free</comment>
        <translation>frei</translation>
    </message>
    <message>
        <source>The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.</source>
        <comment>DiskFullBefore</comment>
        <translation>Der Datenträger, den Sie für Ihre Sicherung verwenden, hat nicht genügend freien Speicherplatz. Möglicherweise wird die Sicherung nicht korrekt übertragen.</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <comment>IsCalculating</comment>
        <translation>Wird berechnet ...</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>UseMultiThreading</comment>
        <translation>Multithreading verwenden</translation>
    </message>
    <message>
        <source>Single thread started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingSingleThread</comment>
        <translation>Einzelner Thread gestartet, verarbeite %d Datei(en) und Verzeichnis(se) (%d Bytes)</translation>
    </message>
    <message>
        <source>Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingMultipleThreads</comment>
        <translation>Mehrere Threads gestartet, verarbeite %d Datei(en) und Verzeichnis(se) (%d Bytes)</translation>
    </message>
    <message>
        <source>Thread</source>
        <comment>Thread</comment>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Threads</source>
        <comment>Threads</comment>
        <translation>Threads</translation>
    </message>
    <message>
        <source>paused by user</source>
        <comment>UserPaused</comment>
        <translation>vom Benutzer angehalten</translation>
    </message>
    <message>
        <source>Profile processing paused. Reason: %s</source>
        <comment>ProfilePausedText</comment>
        <translation>Profilverarbeitung angehalten. Grund: %s</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalAnd</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOr</comment>
        <translation>oder</translation>
    </message>
    <message>
        <source>The current log is empty</source>
        <comment>LogIsEmpty</comment>
        <translation>Das aktuelle Protokoll ist leer</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>PauseHint</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>ResumeHint</comment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Cancel all profiles</source>
        <comment>CancelAllHint</comment>
        <translation>Alle Profile abbrechen</translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <comment>CompressionRatio</comment>
        <translation>Kompressionsrate</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>NoPreview</comment>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>SilentMode</comment>
        <translation>Stiller Modus</translation>
    </message>
    <message>
        <source>debug logs</source>
        <comment>DebugLogsEnabled</comment>
        <translation>Debug-Protokolle</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ExitAfter</comment>
        <translation>{ProductTitle} anschließend beenden</translation>
    </message>
    <message>
        <source>Use relative path program</source>
        <comment>UseRelativePaths</comment>
        <translation>Relativen Pfad zum Programm verwenden</translation>
    </message>
    <message>
        <source>none</source>
        <comment>None</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>FindProfile</comment>
        <translation>Profil suchen</translation>
    </message>
    <message>
        <source>%d chars left</source>
        <comment>NCharsLeft</comment>
        <translation>%d Zeichen übrig</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Different</comment>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>FindUpdates</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Your version:</source>
        <comment>YourVersion</comment>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <comment>CurrentVersion</comment>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Directory copied to backup directory</source>
        <comment>DirectoryRizeroed</comment>
        <translation>Verzeichnis in das Sicherungsverzeichnis kopiert</translation>
    </message>
    <message>
        <source>Directory could not be copied to backup directory</source>
        <comment>DirectoryNotRizeroed</comment>
        <translation>Verzeichnis konnte nicht in das Sicherungsverzeichnis kopiert werden</translation>
    </message>
    <message>
        <source>File copied to backup directory</source>
        <comment>FileRizeroed</comment>
        <translation>Datei in das Sicherungsverzeichnis kopiert</translation>
    </message>
    <message>
        <source>File could not be copied to backup directory</source>
        <comment>FileNotRizeroed</comment>
        <translation>Datei konnte nicht in das Sicherungsverzeichnis kopiert werden</translation>
    </message>
    <message>
        <source>Directory created</source>
        <comment>DirectoryCreated</comment>
        <translation>Verzeichnis erstellt</translation>
    </message>
    <message>
        <source>Could not create directory</source>
        <comment>DirectoryNotCreated</comment>
        <translation>Verzeichnis konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Directory deleted</source>
        <comment>DirectoryDeleted</comment>
        <translation>Verzeichnis gelöscht</translation>
    </message>
    <message>
        <source>Could not delete directory</source>
        <comment>DirectoryNotDeleted</comment>
        <translation>Verzeichnis konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>File deleted</source>
        <comment>FileDeleted</comment>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Could not delete file</source>
        <comment>FileNotDeleted</comment>
        <translation>Datei konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Could not delete file because it is write-protected</source>
        <comment>FileNotDeletedWriteProtection</comment>
        <translation>Datei konnte nicht gelöscht werden, da sie schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Directory copied</source>
        <comment>DirectoryCopied</comment>
        <translation>Verzeichnis kopiert</translation>
    </message>
    <message>
        <source>Could not copy directory</source>
        <comment>DirNotCopied</comment>
        <translation>Verzeichnis konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>File copied</source>
        <comment>FileCopied</comment>
        <translation>Datei kopiert</translation>
    </message>
    <message>
        <source>Could not copy file</source>
        <comment>FileNotCopied</comment>
        <translation>Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Could not copy and overwrite file because it is write-protected</source>
        <comment>FileNotCopiedWriteProtection</comment>
        <translation>Datei konnte nicht kopiert und überschrieben werden, da sie schreibgeschützt ist</translation>
    </message>
    <message>
        <source>File moved</source>
        <comment>FileMoved</comment>
        <translation>Datei verschoben</translation>
    </message>
    <message>
        <source>Could not move file</source>
        <comment>FileNotMoved</comment>
        <translation>Datei konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>Moving archive file ...</source>
        <comment>FileMoving</comment>
        <translation>Archivdatei wird verschoben ...</translation>
    </message>
    <message>
        <source>Could not move and overwrite file because it is write-protected</source>
        <comment>FileNotMovedWriteProtection</comment>
        <translation>Datei konnte nicht verschoben und überschrieben werden, da sie schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Directory moved</source>
        <comment>DirectoryMoved</comment>
        <translation>Verzeichnis verschoben</translation>
    </message>
    <message>
        <source>Could not move directory</source>
        <comment>DirectoryNotMoved</comment>
        <translation>Verzeichnis konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>Preparing archive data: %d %%</source>
        <comment>PreparingArchiveFiles</comment>
        <translation>Archivdaten werden vorbereitet: %d %%</translation>
    </message>
    <message>
        <source>Preparing archive data (%d of %d): %d %%</source>
        <comment>PreparingArchiveFilesNofM</comment>
        <translation>Archivdaten werden vorbereitet (%d von %d): %d %%</translation>
    </message>
    <message>
        <source>Preparing data ...</source>
        <comment>PreparingFiles</comment>
        <translation>Daten werden vorbereitet ...</translation>
    </message>
    <message>
        <source>Creating archive</source>
        <comment>CreatingArchive</comment>
        <translation>Archiv wird erstellt</translation>
    </message>
    <message>
        <source>Entry added</source>
        <comment>AddedEntryToFileList</comment>
        <translation>Eintrag hinzugefügt</translation>
    </message>
    <message>
        <source>Source file hash not matching destination file hash</source>
        <comment>FileHashMismatch</comment>
        <translation>Prüfsumme der Quelldatei stimmt nicht mit der Prüfsumme der Zieldatei überein</translation>
    </message>
    <message>
        <source>Splitting archive</source>
        <comment>SplittingArchive</comment>
        <translation>Archiv wird aufgeteilt</translation>
    </message>
    <message>
        <source>Could not split archive into parts, the whole archive was kept</source>
        <comment>SplittingArchiveFailed</comment>
        <translation>Das Archiv konnte nicht in Teile aufgeteilt werden, das ganze Archiv wurde behalten</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <comment>Cancelling</comment>
        <translation>Wird abgebrochen ...</translation>
    </message>
    <message>
        <source>Approximately</source>
        <comment>Approximately</comment>
        <translation>Ungefähr</translation>
    </message>
    <message>
        <source>Could not create archive</source>
        <comment>CreatingArchiveFailed</comment>
        <translation>Archiv konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The password of a ZIP archive may only contain ASCII characters (letters A-Z without accents, digits, punctuation); choose another password or the 7z archive type</source>
        <comment>ZipPasswordNotAscii</comment>
        <translation>Das Passwort eines ZIP-Archivs darf nur ASCII-Zeichen enthalten (Buchstaben A-Z ohne Umlaute und Akzente, Ziffern, Satzzeichen); wählen Sie ein anderes Passwort oder den Archivtyp 7z</translation>
    </message>
    <message>
        <source>File archived</source>
        <comment>FileArchived</comment>
        <translation>Datei archiviert</translation>
    </message>
    <message>
        <source>File could not be archived</source>
        <comment>FileNotArchived</comment>
        <translation>Datei konnte nicht archiviert werden</translation>
    </message>
    <message>
        <source>File left out: a ZIP archive cannot hold a name of 64 KiB or more</source>
        <comment>ArchiveCannotHoldName</comment>
        <translation>Datei ausgelassen: ein ZIP-Archiv kann keinen Namen von 64 KiB oder mehr aufnehmen</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; excluded from compression process. Reason: %s</source>
        <comment>FileNotAddedToArchive</comment>
        <translation>Datei &quot;%s&quot; vom Komprimierungsvorgang ausgeschlossen. Grund: %s</translation>
    </message>
    <message>
        <source>File is in use</source>
        <comment>FileInUse</comment>
        <translation>Datei wird verwendet</translation>
    </message>
    <message>
        <source>Unknown error in section %s (file: %s)</source>
        <comment>UnknownError</comment>
        <translation>Unbekannter Fehler im Abschnitt %s (Datei: %s)</translation>
    </message>
    <message>
        <source>Unknown error while loading the data</source>
        <comment>UnknownErrorWhenLoadingData</comment>
        <translation>Unbekannter Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Error in section %s: %s (file: %s)</source>
        <comment>ErrorInSectionN</comment>
        <translation>Error in section %s: %s (file: %s)</translation>
    </message>
    <message>
        <source>Free memory is low. %s of %s free</source>
        <comment>MemoryLowLog</comment>
        <translation>Wenig freier Arbeitsspeicher. %s von %s frei</translation>
    </message>
    <message>
        <source>The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.</source>
        <comment>MemoryLowText</comment>
        <translation>Der aktuelle Anteil an freiem Arbeitsspeicher beträgt %d %%. Das aktuelle Profil wird an dieser Stelle angehalten, um Datenverlust zu vermeiden.</translation>
    </message>
    <message>
        <source>Destination disk</source>
        <comment>DestinationDisk</comment>
        <translation>Zieldatenträger</translation>
    </message>
    <message>
        <source>before:</source>
        <comment>Before</comment>
        <translation>vorher:</translation>
    </message>
    <message>
        <source>after:</source>
        <comment>After</comment>
        <translation>nachher:</translation>
    </message>
    <message>
        <source>:</source>
        <comment>SpaceColon</comment>
        <translation>:</translation>
    </message>
    <message>
        <source>%</source>
        <comment>PercentColon</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>Yesterday</comment>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>at</source>
        <comment>At</comment>
        <translation>um</translation>
    </message>
    <message>
        <source>Source drive</source>
        <comment>SourceDrive</comment>
        <translation>Quelllaufwerk</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <comment>DestinationDrive</comment>
        <translation>Ziellaufwerk</translation>
    </message>
    <message>
        <source>at program startup</source>
        <comment>ProgramStartup</comment>
        <translation>beim Programmstart</translation>
    </message>
    <message>
        <source>at programm end</source>
        <comment>ProgramEnd</comment>
        <translation>beim Programmende</translation>
    </message>
    <message>
        <source>Logging is not activated</source>
        <comment>LoggingDisabled</comment>
        <translation>Protokollierung ist nicht aktiviert</translation>
    </message>
    <message>
        <source>parts</source>
        <comment>Parts</comment>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Next scheduled run</source>
        <comment>NextProfile</comment>
        <translation>Nächster geplanter Lauf</translation>
    </message>
    <message>
        <source>Portable mode</source>
        <comment>PortableMode</comment>
        <translation>Portabler Modus</translation>
    </message>
    <message>
        <source>last calculated</source>
        <comment>LastCalculated</comment>
        <translation>zuletzt berechnet</translation>
    </message>
    <message>
        <source>Preparing file list for %s ...</source>
        <comment>PreparingFileList</comment>
        <translation>Dateiliste für %s wird vorbereitet ...</translation>
    </message>
    <message>
        <source>File list for %s is being sorted ...</source>
        <comment>SortingFileList</comment>
        <translation>Dateiliste für %s wird sortiert ...</translation>
    </message>
    <message>
        <source>%s is being prepared ...</source>
        <comment>PreparingProfileRun</comment>
        <translation>%s wird vorbereitet ...</translation>
    </message>
    <message>
        <source>Creating processing threads ...</source>
        <comment>CreatingThreads</comment>
        <translation>Verarbeitungs-Threads werden erstellt ...</translation>
    </message>
    <message>
        <source>e.g. Rizero USB</source>
        <comment>VolumeName</comment>
        <translation>z. B. Rizero USB</translation>
    </message>
    <message>
        <source>The following profile has errors</source>
        <comment>TheFollowingProfileHasErrors</comment>
        <translation>Das folgende Profil hat Fehler</translation>
    </message>
    <message>
        <source>The following profiles have errors</source>
        <comment>TheFollowingProfilesHaveErrors</comment>
        <translation>Die folgenden Profile haben Fehler</translation>
    </message>
    <message>
        <source>&lt;invalid path&gt;</source>
        <comment>PathNotFoundShort</comment>
        <translation>&lt;ungültiger Pfad&gt;</translation>
    </message>
    <message>
        <source>Hold window on top</source>
        <comment>FormStyleStayOnTop</comment>
        <translation>Fenster im Vordergrund halten</translation>
    </message>
    <message>
        <source>Release on top</source>
        <comment>FormStyleNormal</comment>
        <translation>Vordergrund aufheben</translation>
    </message>
    <message>
        <source>Main memory</source>
        <comment>MainMemory</comment>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>in main memory</source>
        <comment>InMainMemory</comment>
        <translation>im Arbeitsspeicher</translation>
    </message>
    <message>
        <source>7-Zip libary &quot;{SevenZipLibrary}&quot; not found</source>
        <comment>SevenZipNotLoaded</comment>
        <translation>7-Zip-Bibliothek &quot;{SevenZipLibrary}&quot; nicht gefunden</translation>
    </message>
    <message>
        <source>Insufficient disk space to complete operation.</source>
        <comment>InsufficientDiskSpace</comment>
        <translation>Nicht genügend Speicherplatz, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>PleaseWait</comment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <comment>Deactivated</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Quick copy</source>
        <comment>QuickCopyName</comment>
        <translation>Schnellkopie</translation>
    </message>
    <message>
        <source>Quick copy of %s</source>
        <comment>QuickCopyOfSource</comment>
        <translation>Schnellkopie von %s</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Help</source>
        <comment>OpenHelp</comment>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>save file list to file</source>
        <comment>SaveFileListToFile</comment>
        <translation>Dateiliste in Datei speichern</translation>
    </message>
    <message>
        <source>Available tokens:</source>
        <comment>TokenHeader</comment>
        <translation>Verfügbare Platzhalter:</translation>
    </message>
    <message>
        <source>[Show token list]</source>
        <comment>TokenShowList</comment>
        <translation>[Platzhalterliste anzeigen]</translation>
    </message>
    <message>
        <source>Reset &quot;%s&quot; settings to default</source>
        <comment>ResetSettings</comment>
        <translation>Einstellungen &quot;%s&quot; auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>This log file seems to be damaged and can not be loaded. Sorry.</source>
        <comment>LogDamagedCanNotBeRead</comment>
        <translation>Diese Protokolldatei scheint beschädigt zu sein und kann nicht geladen werden. Entschuldigung.</translation>
    </message>
    <message>
        <source>X:\Documents\</source>
        <comment>ExampleDirectory</comment>
        <translation>X:\Dokumente\</translation>
    </message>
    <message>
        <source>Z:\Documents\</source>
        <comment>ExampleDirectory2</comment>
        <translation>Z:\Dokumente\</translation>
    </message>
    <message>
        <source>Example profile name</source>
        <comment>ExampleProfileName</comment>
        <translation>Beispiel-Profilname</translation>
    </message>
    <message>
        <source>Preset loaded successfully</source>
        <comment>PresetLoadedSuccessfully</comment>
        <translation>Vorlage erfolgreich geladen</translation>
    </message>
    <message>
        <source>Preset could not be loaded</source>
        <comment>PresetNotLoaded</comment>
        <translation>Vorlage konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>User defined icon pack</source>
        <comment>CustomIconPack</comment>
        <translation>Benutzerdefiniertes Symbolpaket</translation>
    </message>
    <message>
        <source>32 bit architecture</source>
        <comment>ArchitectureList[0]</comment>
        <translation>32-Bit-Architektur</translation>
    </message>
    <message>
        <source>64 bit architecture</source>
        <comment>ArchitectureList[1]</comment>
        <translation>64-Bit-Architektur</translation>
    </message>
    <message>
        <source>Only log errors and summaries</source>
        <comment>LogTypes[0]</comment>
        <translation>Nur Fehler und Zusammenfassungen protokollieren</translation>
    </message>
    <message>
        <source>Log everything</source>
        <comment>LogTypes[1]</comment>
        <translation>Alles protokollieren</translation>
    </message>
    <message>
        <source>Log nothing</source>
        <comment>LogTypes[2]</comment>
        <translation>Nichts protokollieren</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>UpdateChannelList[0]</comment>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>UpdateChannelList[1]</comment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[0]</comment>
        <translation>Stillen Modus aktivieren</translation>
    </message>
    <message>
        <source>Deactivate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[1]</comment>
        <translation>Stillen Modus deaktivieren</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>UsageInfoCaptions[0]</comment>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Operating system</source>
        <comment>UsageInfoCaptions[1]</comment>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Processing errors</source>
        <comment>StatisticArray[0]</comment>
        <translation>Verarbeitungsfehler</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>StatisticArray[1]</comment>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>StatisticArray[2]</comment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Moved</source>
        <comment>StatisticArray[3]</comment>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>StatisticArray[4]</comment>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Created</source>
        <comment>StatisticArray[5]</comment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Backed up</source>
        <comment>StatisticArray[6]</comment>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Write protection removed</source>
        <comment>StatisticArray[7]</comment>
        <translation>Schreibschutz entfernt</translation>
    </message>
    <message>
        <source>Saved profile logs</source>
        <comment>StatisticArray[8]</comment>
        <translation>Gespeicherte Profilprotokolle</translation>
    </message>
    <message>
        <source>Files backuped</source>
        <comment>StatisticArray[9]</comment>
        <translation>Gesicherte Dateien</translation>
    </message>
</context>
<context>
    <name>TCleanUpFormStrings</name>
    <message>
        <source>Cleaning up jumpt list</source>
        <comment>CleaningJumpListTraces</comment>
        <translation>Lösche alte Jumplist-Einträge</translation>
    </message>
    <message>
        <source>Stopping profile: &quot;%s&quot;</source>
        <comment>StoppingProfile</comment>
        <translation>Beende Profil: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Saving profiles</source>
        <comment>ProfilesSaving</comment>
        <translation>Speichere Profile</translation>
    </message>
    <message>
        <source>Saving program settings</source>
        <comment>ProgramSettingsSaving</comment>
        <translation>Speichere Programm-Einstellungen</translation>
    </message>
    <message>
        <source>Saving user interface settings</source>
        <comment>GUISettingsSaving</comment>
        <translation>Speichere Oberflächen-Einstellungen</translation>
    </message>
    <message>
        <source>Stopping software update</source>
        <comment>KillingRunningUpdate</comment>
        <translation>Beende Software-Aktualisierung</translation>
    </message>
    <message>
        <source>{ProductTitle} server is shutting down</source>
        <comment>StoppingServer</comment>
        <translation>Beende {ProductTitle}-Server</translation>
    </message>
    <message>
        <source>Stopping update checker</source>
        <comment>StoppingUpdateChecker</comment>
        <translation>Beende Update-Checker</translation>
    </message>
    <message>
        <source>Deleting meta directory: %s</source>
        <comment>DeletingMetaDirectory</comment>
        <translation>Lösche Meta-Verzeichnis: %s</translation>
    </message>
</context>
<context>
    <name>TProfileGroupStrings</name>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>Favourites</source>
        <comment>Favourites</comment>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <comment>ScheduledForDeletion</comment>
        <translation>Papierkorb</translation>
    </message>
</context>
<context>
    <name>TProfileColumnStrings</name>
    <message>
        <source>Profile name</source>
        <comment>ProfileName</comment>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>LastRun</comment>
        <translation>Letzter Lauf</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>NextRun</comment>
        <translation>Nächster Lauf</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>CopyMode</comment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceDirectory</comment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationDirectory</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>Group</comment>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>TFileComparisonStrings</name>
    <message>
        <source>Source file newer than destination file</source>
        <comment>SourceNewerThanDest</comment>
        <translation>Quelldatei ist neuer als Zieldatei</translation>
    </message>
    <message>
        <source>Destination file is newer than source file</source>
        <comment>DestNewerThanSource</comment>
        <translation>Zieldatei ist neuer als Quelldatei</translation>
    </message>
    <message>
        <source>Source file is bigger than destination file</source>
        <comment>FileSizeSourceBiggerThanDest</comment>
        <translation>Quelldatei ist größer als Zieldatei</translation>
    </message>
    <message>
        <source>Destination file is bigger than source file</source>
        <comment>FileSizeDestBiggerThanSource</comment>
        <translation>Zieldatei ist größer als Quelldatei</translation>
    </message>
    <message>
        <source>Files are binary unequal</source>
        <comment>BinarySourceNotEqualBinaryDest</comment>
        <translation>Dateien sind binär ungleich</translation>
    </message>
    <message>
        <source>Source file has archive bit set</source>
        <comment>SourceArchiveBitSet</comment>
        <translation>Quelldatei hat Archivbit gesetzt</translation>
    </message>
</context>
<context>
    <name>TDriveStrings</name>
    <message>
        <source>Removable disk</source>
        <comment>Removable</comment>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Local disk</source>
        <comment>Fixed</comment>
        <translation>Lokaler Datenträger</translation>
    </message>
    <message>
        <source>Network drive</source>
        <comment>Network</comment>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>CD-ROM drive</source>
        <comment>CDROM</comment>
        <translation>CD-ROM-Laufwerk</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RAMDisk</comment>
        <translation>RAM-Disk</translation>
    </message>
</context>
<context>
    <name>TRemovableMediaOptionStrings</name>
    <message>
        <source>Mount point of the removable disk is %s</source>
        <comment>DriveLetterSource</comment>
        <translation>Einhängepunkt des Wechseldatenträgers ist %s</translation>
    </message>
    <message>
        <source>Drive label of the removable disk is %s</source>
        <comment>DriveLabelSource</comment>
        <translation>Name des Wechseldatenträgers ist %s</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>SourceDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Beispiel:&lt;/b&gt; Daten &lt;fc:223&gt;&lt;b&gt;vom&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;Wechseldatenträger&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; sollen &lt;fc:223&gt;&lt;b&gt;auf&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; gesichert werden.&lt;br&gt;Wird der &lt;fc:clGreen&gt;Wechseldatenträger&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; nun angeschlossen, startet die Sicherung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>DestinationDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Beispiel:&lt;/b&gt; Daten &lt;fc:223&gt;&lt;b&gt;von&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; sollen &lt;fc:223&gt;&lt;b&gt;auf&lt;/b&gt;&lt;/fc&gt; dem &lt;fc:clGreen&gt;Wechseldatenträger&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; gesichert werden.&lt;br&gt;Wird der &lt;fc:clGreen&gt;Wechseldatenträger&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; nun angeschlossen, startet die Sicherung.</translation>
    </message>
</context>
</TS>
