<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TMainFormStrings</name>
    <message>
        <source>&amp;File</source>
        <comment>File1</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimizeToTray</comment>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Restart program</source>
        <comment>RestartProgram1</comment>
        <translation>Riavvia il programma</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <comment>RestartWithAdminRights1</comment>
        <translation>Riavvia come amministratore</translation>
    </message>
    <message>
        <source>Exit program</source>
        <comment>CloseProgram</comment>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenu1</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Show console</source>
        <comment>ShowConsole1</comment>
        <translation>Mostra console</translation>
    </message>
    <message>
        <source>Refresh profile list</source>
        <comment>ReloadProfiles1</comment>
        <translation>Aggiorna elenco profili</translation>
    </message>
    <message>
        <source>Select all profiles</source>
        <comment>SelectAllProfiles1</comment>
        <translation>Seleziona tutti i profili</translation>
    </message>
    <message>
        <source>Pause/resume all profiles</source>
        <comment>PauseResumeAllProfiles1</comment>
        <translation>Sospendi/riprendi tutti i profili</translation>
    </message>
    <message>
        <source>Reset profile error flag for all profiles</source>
        <comment>ResetErrorFlagForAll1</comment>
        <translation>Reimposta l&apos;indicatore di errore per tutti i profili</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Options1</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>ProfileMenu1</comment>
        <translation>&amp;Profilo</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>NewProfile1</comment>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Duplicate profile</source>
        <comment>DuplicateProfile1</comment>
        <translation>Duplica profilo</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ShowPreview2</comment>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Reset profile error flag for this profile</source>
        <comment>ResetErrorFlag1</comment>
        <translation>Reimposta l&apos;indicatore di errore per questo profilo</translation>
    </message>
    <message>
        <source>Show source directory</source>
        <comment>ShowSourceDir1</comment>
        <translation>Mostra cartella di origine</translation>
    </message>
    <message>
        <source>Show destination directory</source>
        <comment>ShowDestinationDir1</comment>
        <translation>Mostra cartella di destinazione</translation>
    </message>
    <message>
        <source>Profile group</source>
        <comment>ProfileGroup1</comment>
        <translation>Gruppo di profili</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup1</comment>
        <translation>Nuovo gruppo di profili</translation>
    </message>
    <message>
        <source>Delete profile group</source>
        <comment>DeleteProfileGroup1</comment>
        <translation>Elimina gruppo di profili</translation>
    </message>
    <message>
        <source>Rename profile group</source>
        <comment>RenameProfileGroup1</comment>
        <translation>Rinomina gruppo di profili</translation>
    </message>
    <message>
        <source>Tab position</source>
        <comment>TabPosition1</comment>
        <translation>Posizione schede</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Top1</comment>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Bottom1</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties1</comment>
        <translation>Proprietà del profilo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>Tools1</comment>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Import profiles</source>
        <comment>ImportProfiles1</comment>
        <translation>Importa profili</translation>
    </message>
    <message>
        <source>Export profiles / batch file</source>
        <comment>ExportProfiles1</comment>
        <translation>Esporta profili / file batch</translation>
    </message>
    <message>
        <source>QuickCopy</source>
        <comment>QuickCopy1</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>View1</comment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Toolbar position</source>
        <comment>ToolBarPosition</comment>
        <translation>Posizione barra degli strumenti</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ToolBarPositionTop</comment>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ToolBarPositionLeft</comment>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>No toolbar</source>
        <comment>ToolBarPositionNone</comment>
        <translation>Nessuna barra degli strumenti</translation>
    </message>
    <message>
        <source>Profile groups</source>
        <comment>ProfileGroupsVisible</comment>
        <translation>Gruppi di profili</translation>
    </message>
    <message>
        <source>Status bar</source>
        <comment>StatusBarVisible</comment>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Toggle details sidebar</source>
        <comment>IconSize3</comment>
        <translation>Mostra/nascondi pannello dettagli</translation>
    </message>
    <message>
        <source>Toggle find profile sidebar</source>
        <comment>FindProfile1</comment>
        <translation>Mostra/nascondi ricerca profilo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Zoom1</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>ZoomBigger</comment>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>ZoomSmaller</comment>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>ZoomDefault</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>View log</source>
        <comment>ViewLog1</comment>
        <translation>Visualizza registro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1</comment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Statistic1</comment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Display welcome dialogue</source>
        <comment>ShowFirstStartDialog1</comment>
        <translation>Mostra finestra di benvenuto</translation>
    </message>
    <message>
        <source>Contact the author</source>
        <comment>Contact1</comment>
        <translation>Contatta l&apos;autore</translation>
    </message>
    <message>
        <source>{ProductTitle} on the Internet</source>
        <comment>Website1</comment>
        <translation>{ProductTitle} su Internet</translation>
    </message>
    <message>
        <source>About/Update {ProductTitle}</source>
        <comment>About2</comment>
        <translation>Informazioni/aggiornamento {ProductTitle}</translation>
    </message>
    <message>
        <source>Open help</source>
        <comment>HelpOpen</comment>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: all)</source>
        <comment>RunAllProfilesInGroup1</comment>
        <translation>Esegui tutti i profili attivi nel gruppo (tipo: tutti)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: scheduled)</source>
        <comment>RunAllScheduledProfilesInGroup1</comment>
        <translation>Esegui tutti i profili attivi nel gruppo (tipo: pianificato)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: manual)</source>
        <comment>RunAllManualProfilesInGroup1</comment>
        <translation>Esegui tutti i profili attivi nel gruppo (tipo: manuale)</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <comment>RenameProfile2</comment>
        <translation>Rinomina profilo</translation>
    </message>
    <message>
        <source>Pause/resume profile</source>
        <comment>PauseResumeProfile2</comment>
        <translation>Sospendi/riprendi profilo</translation>
    </message>
    <message>
        <source>Delete logs for this profile</source>
        <comment>DeleteLogForProfile2</comment>
        <translation>Elimina i registri di questo profilo</translation>
    </message>
    <message>
        <source>Create/delete shortcut</source>
        <comment>CreateDeleteShortCut1</comment>
        <translation>Crea/elimina collegamento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>ShortCutDesktop1</comment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>CreateShortCut1</comment>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>DeleteShortCut1</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Application menu</source>
        <comment>ShortCutStartMenu1</comment>
        <translation>Menu delle applicazioni</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>ProfilesTrayMenu1</comment>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Exit program and ...</source>
        <comment>ExitAppAnd</comment>
        <translation>Esci dal programma e ...</translation>
    </message>
    <message>
        <source>Log out</source>
        <comment>WindowsLogout1</comment>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <comment>WindowsShutdown1</comment>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <comment>WindowsRestart1</comment>
        <translation>Riavvia il computer</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>DetailsColumn1</comment>
        <translation>Opzione</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>DetailsColumn2</comment>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>&lt;fc:$00000000&gt;Keyword:&lt;/fc&gt;</source>
        <comment>KvHTMLLabel1</comment>
        <translation>&lt;fc:$00000000&gt;Parola chiave:&lt;/fc&gt;</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>NewProfile3Hint</comment>
        <translation>Crea un nuovo profilo</translation>
    </message>
    <message>
        <source>Show properties of the selected profile</source>
        <comment>Properties3Hint</comment>
        <translation>Mostra le proprietà del profilo selezionato</translation>
    </message>
    <message>
        <source>Show preview of the selected profile</source>
        <comment>ShowPreview3Hint</comment>
        <translation>Mostra l&apos;anteprima del profilo selezionato</translation>
    </message>
</context>
<context>
    <name>TFormGroupAddEditStrings</name>
    <message>
        <source>Create or edit profile group</source>
        <comment>Caption</comment>
        <translation>Creare o modificare il gruppo di profili</translation>
    </message>
    <message>
        <source>Please type in a name for the profile group (maximum %d characters):</source>
        <comment>Label1</comment>
        <translation>Digita un nome per il gruppo di profilo  (massimo %d caratteri):</translation>
    </message>
    <message>
        <source>Group name:</source>
        <comment>Label2</comment>
        <translation>Nome del gruppo:</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <comment>Label3</comment>
        <translation>Informazioni aggiuntive:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>A group name must not contain &quot;|&quot;, &quot;=&quot; or a line break, and must not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <comment>InvalidName</comment>
        <translation>Il nome di un gruppo non deve contenere &quot;|&quot;, &quot;=&quot; o un a capo, né iniziare con &quot;;&quot; o &quot;[&quot;.</translation>
    </message>
</context>
</TS>
