<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TMainFormStrings</name>
    <message>
        <source>&amp;File</source>
        <comment>File1</comment>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimizeToTray</comment>
        <translation>Minimizare în zona de notificare</translation>
    </message>
    <message>
        <source>Restart program</source>
        <comment>RestartProgram1</comment>
        <translation>Repornire program</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <comment>RestartWithAdminRights1</comment>
        <translation>Repornire ca administrator</translation>
    </message>
    <message>
        <source>Exit program</source>
        <comment>CloseProgram</comment>
        <translation>Ieșire din program</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenu1</comment>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>Show console</source>
        <comment>ShowConsole1</comment>
        <translation>Afișare consolă</translation>
    </message>
    <message>
        <source>Refresh profile list</source>
        <comment>ReloadProfiles1</comment>
        <translation>Reîmprospătare listă profile</translation>
    </message>
    <message>
        <source>Select all profiles</source>
        <comment>SelectAllProfiles1</comment>
        <translation>Selectare toate profilele</translation>
    </message>
    <message>
        <source>Pause/resume all profiles</source>
        <comment>PauseResumeAllProfiles1</comment>
        <translation>Pauză/reluare toate profilele</translation>
    </message>
    <message>
        <source>Reset profile error flag for all profiles</source>
        <comment>ResetErrorFlagForAll1</comment>
        <translation>Resetare indicator de eroare pentru toate profilele</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Options1</comment>
        <translation>Setări</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>ProfileMenu1</comment>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>NewProfile1</comment>
        <translation>Profil nou</translation>
    </message>
    <message>
        <source>Duplicate profile</source>
        <comment>DuplicateProfile1</comment>
        <translation>Duplicare profil</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ShowPreview2</comment>
        <translation>Afișare previzualizare</translation>
    </message>
    <message>
        <source>Reset profile error flag for this profile</source>
        <comment>ResetErrorFlag1</comment>
        <translation>Resetare indicator de eroare pentru acest profil</translation>
    </message>
    <message>
        <source>Show source directory</source>
        <comment>ShowSourceDir1</comment>
        <translation>Afișare director sursă</translation>
    </message>
    <message>
        <source>Show destination directory</source>
        <comment>ShowDestinationDir1</comment>
        <translation>Afișare director destinație</translation>
    </message>
    <message>
        <source>Profile group</source>
        <comment>ProfileGroup1</comment>
        <translation>Grup de profile</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup1</comment>
        <translation>Grup de profile nou</translation>
    </message>
    <message>
        <source>Delete profile group</source>
        <comment>DeleteProfileGroup1</comment>
        <translation>Ștergere grup de profile</translation>
    </message>
    <message>
        <source>Rename profile group</source>
        <comment>RenameProfileGroup1</comment>
        <translation>Redenumire grup de profile</translation>
    </message>
    <message>
        <source>Tab position</source>
        <comment>TabPosition1</comment>
        <translation>Poziție file</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Top1</comment>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Bottom1</comment>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties1</comment>
        <translation>Proprietăți profil</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>Tools1</comment>
        <translation>&amp;Instrumente</translation>
    </message>
    <message>
        <source>Import profiles</source>
        <comment>ImportProfiles1</comment>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>Export profiles / batch file</source>
        <comment>ExportProfiles1</comment>
        <translation>Export profile / fișier batch</translation>
    </message>
    <message>
        <source>QuickCopy</source>
        <comment>QuickCopy1</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>View1</comment>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>Toolbar position</source>
        <comment>ToolBarPosition</comment>
        <translation>Poziție bară de instrumente</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ToolBarPositionTop</comment>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ToolBarPositionLeft</comment>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>No toolbar</source>
        <comment>ToolBarPositionNone</comment>
        <translation>Fără bară de instrumente</translation>
    </message>
    <message>
        <source>Profile groups</source>
        <comment>ProfileGroupsVisible</comment>
        <translation>Grupuri de profile</translation>
    </message>
    <message>
        <source>Status bar</source>
        <comment>StatusBarVisible</comment>
        <translation>Bară de stare</translation>
    </message>
    <message>
        <source>Toggle details sidebar</source>
        <comment>IconSize3</comment>
        <translation>Afișare/ascundere panou detalii</translation>
    </message>
    <message>
        <source>Toggle find profile sidebar</source>
        <comment>FindProfile1</comment>
        <translation>Afișare/ascundere căutare profil</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Zoom1</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>ZoomBigger</comment>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>ZoomSmaller</comment>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>ZoomDefault</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>View log</source>
        <comment>ViewLog1</comment>
        <translation>Vizualizare jurnal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1</comment>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Statistic1</comment>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Display welcome dialogue</source>
        <comment>ShowFirstStartDialog1</comment>
        <translation>Afișare dialog de bun venit</translation>
    </message>
    <message>
        <source>Contact the author</source>
        <comment>Contact1</comment>
        <translation>Contactare autor</translation>
    </message>
    <message>
        <source>{ProductTitle} on the Internet</source>
        <comment>Website1</comment>
        <translation>{ProductTitle} pe Internet</translation>
    </message>
    <message>
        <source>About/Update {ProductTitle}</source>
        <comment>About2</comment>
        <translation>Despre/Actualizări {ProductTitle}</translation>
    </message>
    <message>
        <source>Open help</source>
        <comment>HelpOpen</comment>
        <translation>Deschidere ajutor</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: all)</source>
        <comment>RunAllProfilesInGroup1</comment>
        <translation>Rulează toate profilele în grupul (tip: toate)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: scheduled)</source>
        <comment>RunAllScheduledProfilesInGroup1</comment>
        <translation>Rulează toate profilele în grupul (tip: programat)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: manual)</source>
        <comment>RunAllManualProfilesInGroup1</comment>
        <translation>Rulează toate profilele în grupul (tip: manual)</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <comment>RenameProfile2</comment>
        <translation>Redenumire profil</translation>
    </message>
    <message>
        <source>Pause/resume profile</source>
        <comment>PauseResumeProfile2</comment>
        <translation>Pauză/reluare profil</translation>
    </message>
    <message>
        <source>Delete logs for this profile</source>
        <comment>DeleteLogForProfile2</comment>
        <translation>Ștergere jurnale pentru acest profil</translation>
    </message>
    <message>
        <source>Create/delete shortcut</source>
        <comment>CreateDeleteShortCut1</comment>
        <translation>Creare/ștergere comandă rapidă</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>ShortCutDesktop1</comment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>CreateShortCut1</comment>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>DeleteShortCut1</comment>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Application menu</source>
        <comment>ShortCutStartMenu1</comment>
        <translation>Meniul de aplicații</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>ProfilesTrayMenu1</comment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Exit program and ...</source>
        <comment>ExitAppAnd</comment>
        <translation>Ieșire din program și ...</translation>
    </message>
    <message>
        <source>Log out</source>
        <comment>WindowsLogout1</comment>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <comment>WindowsShutdown1</comment>
        <translation>Oprește calculatorul</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <comment>WindowsRestart1</comment>
        <translation>Repornește calculatorul</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>DetailsColumn1</comment>
        <translation>Opțiune</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>DetailsColumn2</comment>
        <translation>Setare</translation>
    </message>
    <message>
        <source>&lt;fc:$00000000&gt;Keyword:&lt;/fc&gt;</source>
        <comment>KvHTMLLabel1</comment>
        <translation>&lt;fc:$00000000&gt;Cuvânt cheie:&lt;/fc&gt;</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>NewProfile3Hint</comment>
        <translation>Creare profil nou</translation>
    </message>
    <message>
        <source>Show properties of the selected profile</source>
        <comment>Properties3Hint</comment>
        <translation>Afișare proprietăți profil selectat</translation>
    </message>
    <message>
        <source>Show preview of the selected profile</source>
        <comment>ShowPreview3Hint</comment>
        <translation>Afișare previzualizare profil selectat</translation>
    </message>
</context>
<context>
    <name>TFormGroupAddEditStrings</name>
    <message>
        <source>Create or edit profile group</source>
        <comment>Caption</comment>
        <translation>Creează sau editează grupul de profiluri</translation>
    </message>
    <message>
        <source>Please type in a name for the profile group (maximum %d characters):</source>
        <comment>Label1</comment>
        <translation>Vă rugăm să introduceți un nume pentru grupul de profil (maxim %d caractere):</translation>
    </message>
    <message>
        <source>Group name:</source>
        <comment>Label2</comment>
        <translation>Numele grupului:</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <comment>Label3</comment>
        <translation>Informații suplimentare:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>A group name must not contain &quot;|&quot;, &quot;=&quot; or a line break, and must not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <comment>InvalidName</comment>
        <translation>Numele unui grup nu trebuie să conțină „|”, „=” sau un sfârșit de rând și nu trebuie să înceapă cu „;” sau „[”.</translation>
    </message>
</context>
</TS>
