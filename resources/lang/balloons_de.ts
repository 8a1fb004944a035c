<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TBalloonHints</name>
    <message>
        <source>Advice</source>
        <comment>CaptionAdvice</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Fehler</translation>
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
        <translation>Das Programm wurde in den Systemtray minimiert!&#xd;
Ein Rechtsklick auf das Symbol zeigt ein Menü mit Profileinstellungen.</translation>
    </message>
    <message>
        <source>The following profile has a broken reference to the source or destination directory:</source>
        <comment>CurrentProfileHasErrors</comment>
        <translation>Das folgende Profil hat einen ungültigen Verweis auf das Quell- oder Zielverzeichnis:</translation>
    </message>
    <message>
        <source>This profile has a broken reference to the source or destination directory</source>
        <comment>CurrentProfileHasErrorsWin10</comment>
        <translation>Dieses Profil hat einen ungültigen Verweis auf das Quell- oder Zielverzeichnis</translation>
    </message>
    <message>
        <source>The source and destination directory of the following profile are identical:</source>
        <comment>CurrentProfileSourcePathisDestPath</comment>
        <translation>Quell- und Zielverzeichnis des folgenden Profils sind identisch:</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are identical.</source>
        <comment>sCurrentProfileSourcePathIsDestPathWin10</comment>
        <translation>Quell- und Zielverzeichnis dieses Profils sind identisch.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the destination directory lies inside the source directory.</source>
        <comment>DestinationPathInsideSourcePath</comment>
        <translation>Quell- und Zielverzeichnis dieses Profils sind verschachtelt: Das Zielverzeichnis liegt im Quellverzeichnis.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the source directory lies inside the destination directory.</source>
        <comment>SourcePathInsideDestinationPath</comment>
        <translation>Quell- und Zielverzeichnis dieses Profils sind verschachtelt: Das Quellverzeichnis liegt im Zielverzeichnis.</translation>
    </message>
    <message>
        <source>This profile also has faulty profile settings.</source>
        <comment>CopyModeError</comment>
        <translation>Dieses Profil hat außerdem fehlerhafte Profileinstellungen.</translation>
    </message>
    <message>
        <source>This profile does not exist and can not be executed:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Dieses Profil existiert nicht und kann nicht ausgeführt werden:</translation>
    </message>
    <message>
        <source>This profiles is disabled and can not be executed:</source>
        <comment>ProfileIsDisabled</comment>
        <translation>Dieses Profil ist deaktiviert und kann nicht ausgeführt werden:</translation>
    </message>
    <message>
        <source>Please correct the faulty path in the properties of the profile.</source>
        <comment>PleaseCorrectProfile</comment>
        <translation>Bitte korrigieren Sie den fehlerhaften Pfad in den Eigenschaften des Profils.</translation>
    </message>
    <message>
        <source>Errors occurred while processing the profile.&#xd;
For more information open the log (CTRL+L).</source>
        <comment>ErrorsWhileProcessing</comment>
        <translation>Bei der Verarbeitung des Profils sind Fehler aufgetreten.&#xd;
Weitere Informationen finden Sie im Protokoll (STRG+L).</translation>
    </message>
    <message>
        <source>The profile name you typed in is already in use.</source>
        <comment>ProfileNameInUse</comment>
        <translation>Der eingegebene Profilname wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The profile name you typed in contains at least one invalid special character.</source>
        <comment>ProfileNameIllegal</comment>
        <translation>Der eingegebene Profilname enthält mindestens ein ungültiges Sonderzeichen.</translation>
    </message>
    <message>
        <source>The following profile name will be taken after saving:</source>
        <comment>NameWillBeTaken</comment>
        <translation>Nach dem Speichern wird folgender Profilname verwendet:</translation>
    </message>
    <message>
        <source>A profile name cannot begin with &quot;%s&quot;: a command line (a script, a shortcut, the launcher&apos;s list) would take the name for a switch.</source>
        <comment>ProfileNameLeadingDash</comment>
        <translation>Ein Profilname kann nicht mit &quot;%s&quot; beginnen: Eine Befehlszeile (ein Skript, eine Verknüpfung, die Liste des Starters) würde den Namen für einen Schalter halten.</translation>
    </message>
    <message>
        <source>A profile name cannot begin or end with a blank: the profile is saved without it, and a command line that names it with the blank would not find it.</source>
        <comment>ProfileNameEdgeBlank</comment>
        <translation>Ein Profilname kann nicht mit einem Leerzeichen beginnen oder enden: Das Profil wird ohne es gespeichert, und eine Befehlszeile, die es mit dem Leerzeichen nennt, würde es nicht finden.</translation>
    </message>
    <message>
        <source>A profile name cannot hold a tab: a command line would take the name for two.</source>
        <comment>ProfileNameTab</comment>
        <translation>Ein Profilname kann keinen Tabulator enthalten: Eine Befehlszeile würde den Namen für zwei halten.</translation>
    </message>
    <message>
        <source>Click here to view the report.</source>
        <comment>ClickHereShowLog</comment>
        <translation>Klicken Sie hier, um den Bericht anzuzeigen.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; was canceled by the user before executing it.</source>
        <comment>ErrorProfileNotStarted</comment>
        <translation>Profil &quot;%s&quot; wurde vor der Ausführung vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has been executed but no data has been processed.</source>
        <comment>ErrorProfileNotRun</comment>
        <translation>Profil &quot;%s&quot; wurde ausgeführt, aber es wurden keine Daten verarbeitet.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory does not exist.</source>
        <comment>ErrorSourceDirDoesNotExist</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da das Quellverzeichnis nicht existiert.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source or destination directory is not writable.</source>
        <comment>ErrorCanNotWriteToSourceOrDestDir</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da in das Quell- oder Zielverzeichnis nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>If this drive is a network drive, please restart %s WITHOUT administrator rights.</source>
        <comment>ErrorNetworkDriveAdvice</comment>
        <translation>Wenn dieses Laufwerk ein Netzlaufwerk ist, starten Sie %s bitte OHNE Administratorrechte neu.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the file list can not be written to the desired directory.</source>
        <comment>ErrorCanNotWriteToFileListDir</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Dateiliste nicht in das gewünschte Verzeichnis geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library has been modified.</source>
        <comment>Error7zDLLNotOfficial</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Bibliothek {SevenZipLibrary} verändert wurde.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library is not up to date.</source>
        <comment>Error7zDLLOutdated</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Bibliothek {SevenZipLibrary} nicht aktuell ist.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} file could not be found.</source>
        <comment>Error7zDLLNotFound</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Datei {SevenZipLibrary} nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of an unknown error.</source>
        <comment>ErrorProfileUnknownError</comment>
        <translation>Profil &quot;%s&quot; kann aufgrund eines unbekannten Fehlers nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the execution was excluded for %s.</source>
        <comment>AdviceProfileExcludedForThisDay</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Ausführung für %s ausgeschlossen wurde.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the source volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>SourceLabelNotMatching</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Bezeichnung des Quelldatenträgers (%s) nicht mit der Bezeichnung in den Profileinstellungen (%s) übereinstimmt.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the destination volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>DestinationLabelNotMatching</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da die Bezeichnung des Zieldatenträgers (%s) nicht mit der Bezeichnung in den Profileinstellungen (%s) übereinstimmt.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because no directory for data to be deleted has been specified.</source>
        <comment>RizeroDirectoryNotSet</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da kein Verzeichnis für zu löschende Daten angegeben wurde.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory is not interpretable.</source>
        <comment>SourceDirNotValid</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da das Quellverzeichnis nicht interpretierbar ist.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the destination directory is not interpretable.</source>
        <comment>DestinationDirNotValid</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da das Zielverzeichnis nicht interpretierbar ist.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for data to be deleted is not interpretable.</source>
        <comment>RizeroDirNotValid</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da das Verzeichnis für zu löschende Daten nicht interpretierbar ist.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for the file list is not interpretable.</source>
        <comment>SetSaveFileListToFileDirNotValid</comment>
        <translation>Profil &quot;%s&quot; kann nicht ausgeführt werden, da das Verzeichnis für die Dateiliste nicht interpretierbar ist.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of problems running events.</source>
        <comment>ErrorOccuredWhenExecutingProgramsBeforeProfile</comment>
        <translation>Profil &quot;%s&quot; kann aufgrund von Problemen beim Ausführen von Ereignissen nicht ausgeführt werden.</translation>
    </message>
</context>
</TS>
