<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TMainFormStrings</name>
    <message>
        <source>&amp;File</source>
        <comment>File1</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimizeToTray</comment>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Restart program</source>
        <comment>RestartProgram1</comment>
        <translation>Programm neu starten</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <comment>RestartWithAdminRights1</comment>
        <translation>Als Administrator neu starten</translation>
    </message>
    <message>
        <source>Exit program</source>
        <comment>CloseProgram</comment>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenu1</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Show console</source>
        <comment>ShowConsole1</comment>
        <translation>Konsole anzeigen</translation>
    </message>
    <message>
        <source>Refresh profile list</source>
        <comment>ReloadProfiles1</comment>
        <translation>Profilliste aktualisieren</translation>
    </message>
    <message>
        <source>Select all profiles</source>
        <comment>SelectAllProfiles1</comment>
        <translation>Alle Profile auswählen</translation>
    </message>
    <message>
        <source>Pause/resume all profiles</source>
        <comment>PauseResumeAllProfiles1</comment>
        <translation>Alle Profile pausieren/fortsetzen</translation>
    </message>
    <message>
        <source>Reset profile error flag for all profiles</source>
        <comment>ResetErrorFlagForAll1</comment>
        <translation>Fehlermarkierung aller Profile zurücksetzen</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Options1</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>ProfileMenu1</comment>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>NewProfile1</comment>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Duplicate profile</source>
        <comment>DuplicateProfile1</comment>
        <translation>Profil duplizieren</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ShowPreview2</comment>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Reset profile error flag for this profile</source>
        <comment>ResetErrorFlag1</comment>
        <translation>Fehlermarkierung dieses Profils zurücksetzen</translation>
    </message>
    <message>
        <source>Show source directory</source>
        <comment>ShowSourceDir1</comment>
        <translation>Quellverzeichnis anzeigen</translation>
    </message>
    <message>
        <source>Show destination directory</source>
        <comment>ShowDestinationDir1</comment>
        <translation>Zielverzeichnis anzeigen</translation>
    </message>
    <message>
        <source>Profile group</source>
        <comment>ProfileGroup1</comment>
        <translation>Profilgruppe</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup1</comment>
        <translation>Neue Profilgruppe</translation>
    </message>
    <message>
        <source>Delete profile group</source>
        <comment>DeleteProfileGroup1</comment>
        <translation>Profilgruppe löschen</translation>
    </message>
    <message>
        <source>Rename profile group</source>
        <comment>RenameProfileGroup1</comment>
        <translation>Profilgruppe umbenennen</translation>
    </message>
    <message>
        <source>Tab position</source>
        <comment>TabPosition1</comment>
        <translation>Position der Reiter</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Top1</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Bottom1</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties1</comment>
        <translation>Profileigenschaften</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>Tools1</comment>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Import profiles</source>
        <comment>ImportProfiles1</comment>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <source>Export profiles / batch file</source>
        <comment>ExportProfiles1</comment>
        <translation>Profile / Batchdatei exportieren</translation>
    </message>
    <message>
        <source>QuickCopy</source>
        <comment>QuickCopy1</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>View1</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Toolbar position</source>
        <comment>ToolBarPosition</comment>
        <translation>Position der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ToolBarPositionTop</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ToolBarPositionLeft</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>No toolbar</source>
        <comment>ToolBarPositionNone</comment>
        <translation>Keine Werkzeugleiste</translation>
    </message>
    <message>
        <source>Profile groups</source>
        <comment>ProfileGroupsVisible</comment>
        <translation>Profilgruppen</translation>
    </message>
    <message>
        <source>Status bar</source>
        <comment>StatusBarVisible</comment>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Toggle details sidebar</source>
        <comment>IconSize3</comment>
        <translation>Detailseitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle find profile sidebar</source>
        <comment>FindProfile1</comment>
        <translation>Profilsuche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Zoom1</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>ZoomBigger</comment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>ZoomSmaller</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>ZoomDefault</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>View log</source>
        <comment>ViewLog1</comment>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Statistic1</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Display welcome dialogue</source>
        <comment>ShowFirstStartDialog1</comment>
        <translation>Willkommensdialog anzeigen</translation>
    </message>
    <message>
        <source>Contact the author</source>
        <comment>Contact1</comment>
        <translation>Den Autor kontaktieren</translation>
    </message>
    <message>
        <source>{ProductTitle} on the Internet</source>
        <comment>Website1</comment>
        <translation>{ProductTitle} im Internet</translation>
    </message>
    <message>
        <source>About/Update {ProductTitle}</source>
        <comment>About2</comment>
        <translation>Über/Update {ProductTitle}</translation>
    </message>
    <message>
        <source>Open help</source>
        <comment>HelpOpen</comment>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: all)</source>
        <comment>RunAllProfilesInGroup1</comment>
        <translation>Alle aktiven Profile der Gruppe ausführen (Typ: alle)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: scheduled)</source>
        <comment>RunAllScheduledProfilesInGroup1</comment>
        <translation>Alle aktiven Profile der Gruppe ausführen (Typ: geplant)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: manual)</source>
        <comment>RunAllManualProfilesInGroup1</comment>
        <translation>Alle aktiven Profile der Gruppe ausführen (Typ: manuell)</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <comment>RenameProfile2</comment>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Pause/resume profile</source>
        <comment>PauseResumeProfile2</comment>
        <translation>Profil pausieren/fortsetzen</translation>
    </message>
    <message>
        <source>Delete logs for this profile</source>
        <comment>DeleteLogForProfile2</comment>
        <translation>Protokolle dieses Profils löschen</translation>
    </message>
    <message>
        <source>Create/delete shortcut</source>
        <comment>CreateDeleteShortCut1</comment>
        <translation>Verknüpfung erstellen/löschen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>ShortCutDesktop1</comment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>CreateShortCut1</comment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>DeleteShortCut1</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Application menu</source>
        <comment>ShortCutStartMenu1</comment>
        <translation>Anwendungsmenü</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>ProfilesTrayMenu1</comment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Exit program and ...</source>
        <comment>ExitAppAnd</comment>
        <translation>Programm beenden und ...</translation>
    </message>
    <message>
        <source>Log out</source>
        <comment>WindowsLogout1</comment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <comment>WindowsShutdown1</comment>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <comment>WindowsRestart1</comment>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>DetailsColumn1</comment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>DetailsColumn2</comment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>&lt;fc:$00000000&gt;Keyword:&lt;/fc&gt;</source>
        <comment>KvHTMLLabel1</comment>
        <translation>&lt;fc:$00000000&gt;Suchbegriff:&lt;/fc&gt;</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>NewProfile3Hint</comment>
        <translation>Ein neues Profil erstellen</translation>
    </message>
    <message>
        <source>Show properties of the selected profile</source>
        <comment>Properties3Hint</comment>
        <translation>Eigenschaften des ausgewählten Profils anzeigen</translation>
    </message>
    <message>
        <source>Show preview of the selected profile</source>
        <comment>ShowPreview3Hint</comment>
        <translation>Vorschau des ausgewählten Profils anzeigen</translation>
    </message>
</context>
<context>
    <name>TFormGroupAddEditStrings</name>
    <message>
        <source>Create or edit profile group</source>
        <comment>Caption</comment>
        <translation>Profilgruppe erstellen oder bearbeiten</translation>
    </message>
    <message>
        <source>Please type in a name for the profile group (maximum %d characters):</source>
        <comment>Label1</comment>
        <translation>Bitte geben Sie einen Namen für die Profilgruppe ein (maximal %d Zeichen):</translation>
    </message>
    <message>
        <source>Group name:</source>
        <comment>Label2</comment>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <comment>Label3</comment>
        <translation>Zusatzinfo:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A group name must not contain &quot;|&quot;, &quot;=&quot; or a line break, and must not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <comment>InvalidName</comment>
        <translation>Ein Gruppenname darf weder &quot;|&quot;, &quot;=&quot; noch einen Zeilenumbruch enthalten und nicht mit &quot;;&quot; oder &quot;[&quot; beginnen.</translation>
    </message>
</context>
</TS>
