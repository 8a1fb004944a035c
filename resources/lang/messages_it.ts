<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TMessageDialogsButtons</name>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes for all</source>
        <comment>YesToAll</comment>
        <translation>Sì per tutti</translation>
    </message>
    <message>
        <source>No for all</source>
        <comment>NoToAll</comment>
        <translation>No per tutti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimiseToTray</comment>
        <translation>Ridurre a icona nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Abort</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Retry</comment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore</comment>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>All</source>
        <comment>All</comment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Do you really want to move the following profiles to the recycle bin?</source>
        <comment>ConfirmDeleteProfile</comment>
        <translation>Vuoi davvero spostare i seguenti profili nel cestino?</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profiles for good? They cannot be restored.</source>
        <comment>ConfirmDeleteProfileForGood</comment>
        <translation>Vuoi davvero eliminare definitivamente i seguenti profili? Non potranno essere ripristinati.</translation>
    </message>
    <message>
        <source>and 1 more profile.</source>
        <comment>And1MoreProfile</comment>
        <translation>e 1 altro profilo.</translation>
    </message>
    <message>
        <source>and %d more profiles.</source>
        <comment>AndNMoreProfiles</comment>
        <translation>e altri %d profili.</translation>
    </message>
    <message>
        <source>If you delete this profile, it will be deleted permanently!</source>
        <comment>DeleteProfileConsequence</comment>
        <translation>Se elimini questo profilo, verrà eliminato definitivamente!</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profile group?</source>
        <comment>ConfirmDeleteProfileGroup</comment>
        <translation>Vuoi davvero eliminare il seguente gruppo di profili?</translation>
    </message>
    <message>
        <source>All profiles that belong to this group will&#xd;
be re-assigned to the predefined group.</source>
        <comment>DeleteGroupConsequence</comment>
        <translation>Tutti i profili che appartengono a questo gruppo&#xd;
saranno riassegnati al gruppo predefinito.</translation>
    </message>
    <message>
        <source>If you exit {ProductTitle} the automatic execution of profiles will be stopped!&#xd;
&#xd;
Do you really want to exit {ProductTitle}?</source>
        <comment>CloseProgram</comment>
        <translation>Se esci da {ProductTitle}, l&apos;esecuzione automatica dei profili verrà interrotta!&#xd;
&#xd;
Vuoi davvero uscire da {ProductTitle}?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics?</source>
        <comment>ResetStatistics</comment>
        <translation>Sei sicuro di voler azzerare tutte le statistiche?</translation>
    </message>
    <message>
        <source>An error occurred while saving the following profile:</source>
        <comment>ErrorWhileSavingProfile</comment>
        <translation>Si è verificato un errore durante il salvataggio del seguente profilo:</translation>
    </message>
    <message>
        <source>The profile was not saved: a profile&apos;s name and folders cannot hold a line break. Please remove it (shown as ↵) from:</source>
        <comment>LineBreakCannotBeSaved</comment>
        <translation>Il profilo non è stato salvato: il nome e le cartelle di un profilo non possono contenere un a capo. Rimuovetelo (mostrato come ↵) da:</translation>
    </message>
    <message>
        <source>All profiles have been recovered!</source>
        <comment>AllProfilesRestored</comment>
        <translation>Tutti i profili sono stati ripristinati!</translation>
    </message>
    <message>
        <source>Do you really want to delete old log files?</source>
        <comment>DeleteOldLogFiles</comment>
        <translation>Vuoi davvero eliminare i vecchi file di registro?</translation>
    </message>
    <message>
        <source>Do you really want to delete this log file?</source>
        <comment>DeleteLogFile</comment>
        <translation>Vuoi davvero eliminare questo file di registro?</translation>
    </message>
    <message>
        <source>The profile you want to execute does not exist:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Il profilo che vuoi eseguire non esiste:</translation>
    </message>
    <message>
        <source>Do you want to delete the shortcuts for this profile?</source>
        <comment>DeleteShortcut</comment>
        <translation>Vuoi eliminare i collegamenti di questo profilo?</translation>
    </message>
    <message>
        <source>Do you really want to close this window?&#xd;
&#xd;
Warning: all unsaved changes will be lost!</source>
        <comment>ConfirmCloseDialog</comment>
        <translation>Vuoi davvero chiudere questa finestra?&#xd;
&#xd;
Attenzione: tutte le modifiche non salvate andranno perse!</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.&#xd;
&#xd;
Please select a different destination directory!</source>
        <comment>SourcePathisDestPath</comment>
        <translation>La directory di destinazione è identica alla directory di origine.&#xd;
&#xd;
Seleziona una directory di destinazione diversa!</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <comment>PleaseSelectDirectory</comment>
        <translation>Seleziona una directory</translation>
    </message>
    <message>
        <source>{ProductTitle} was not closed properly the last time!&#xd;
&#xd;
Please close {ProductTitle} always properly to avoid a potential data loss.</source>
        <comment>ProgramNotClosedCorrectly</comment>
        <translation>{ProductTitle} non è stato chiuso correttamente l&apos;ultima volta!&#xd;
&#xd;
Chiudi sempre {ProductTitle} correttamente per evitare una potenziale perdita di dati.</translation>
    </message>
    <message>
        <source>If you activate the Silent Mode, the following temporary changes&#xd;
will be applied without changing the program settings:&#xd;
&#xd;
   - Program notes in the system tray will disappear&#xd;
   - The profile preview will not be displayed again&#xd;
   - The profile processing progress is not visualised&#xd;
&#xd;
Turn off silent mode to undo all changes.&#xd;
Do you want to activate the silent mode now?&#xd;
After activating this mode {ProductTitle} will be minimised.</source>
        <comment>SilentModeInfo</comment>
        <translation>Se attivi la modalità silenziosa, le seguenti modifiche temporanee&#xd;
verranno applicate senza cambiare le impostazioni del programma:&#xd;
&#xd;
   - Le note del programma nella barra delle applicazioni scompariranno&#xd;
   - L&apos;anteprima del profilo non verrà più visualizzata&#xd;
   - L&apos;avanzamento dell&apos;elaborazione dei profili non verrà visualizzato&#xd;
&#xd;
Disattiva la modalità silenziosa per annullare tutte le modifiche.&#xd;
Vuoi attivare ora la modalità silenziosa?&#xd;
Dopo l&apos;attivazione di questa modalità {ProductTitle} verrà ridotto a icona.</translation>
    </message>
    <message>
        <source>Do you really want to restart {ProductTitle}?</source>
        <comment>RestartProgram</comment>
        <translation>Vuoi davvero riavviare {ProductTitle}?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profile?</source>
        <comment>ConfirmProfileRunExecution</comment>
        <translation>Vuoi davvero eseguire il seguente profilo?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profiles?</source>
        <comment>ConfirmProfileRunExecutionMultiple</comment>
        <translation>Vuoi davvero eseguire i seguenti profili?</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>SwitchToSilentMode</comment>
        <translation>Attiva la modalità silenziosa</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>DontShowThisMessageAgain</comment>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Error code</source>
        <comment>ErrorCode</comment>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>A required file to perform updates could not be found.&#xd;
&#xd;
Re-installing or updating the application solves this problem.</source>
        <comment>UpdaterNotFound</comment>
        <translation>Un file richiesto ({UpdaterFileName}) per eseguire gli aggiornamenti non è stato trovato.&#xd;
&#xd;
La reinstallazione dell&apos;applicazione risolve questo problema.</translation>
    </message>
    <message>
        <source>There have been some fundamental changes that require reinstalling the program.&#xd;
&#xd;
Please download the updated program version from {WebAddress}.</source>
        <comment>ReinstallNeeded</comment>
        <translation>Ci sono state alcune modifiche fondamentali che richiedono la reinstallazione del programma.&#xd;
&#xd;
Scarica la versione aggiornata del programma da {WebAddress}.</translation>
    </message>
    <message>
        <source>Clear input box</source>
        <comment>ClearField</comment>
        <translation>Cancella il campo di immissione</translation>
    </message>
    <message>
        <source>Show/hide password</source>
        <comment>ShowHidePassword</comment>
        <translation>Mostra/nascondi password</translation>
    </message>
    <message>
        <source>Thank you for your message.&#xd;
Your message has been submitted successfully and will be processed as quickly as possible!</source>
        <comment>EMailSent</comment>
        <translation>Grazie per il tuo messaggio.&#xd;
Il tuo messaggio è stato inviato correttamente e verrà elaborato il più rapidamente possibile!</translation>
    </message>
    <message>
        <source>Your message could not be delivered.&#xd;
Please try again later.</source>
        <comment>EMailNotSent</comment>
        <translation>Non è stato possibile consegnare il tuo messaggio.&#xd;
Riprova più tardi.</translation>
    </message>
    <message>
        <source>(click to close)</source>
        <comment>ClickToClose</comment>
        <translation>(clicca per chiudere)</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup</comment>
        <translation>Nuovo gruppo di profili</translation>
    </message>
    <message>
        <source>Please type in a file extension (without point). Example: zip</source>
        <comment>TypeInNewFileExtension</comment>
        <translation>Digita un&apos;estensione di file (senza punto). Esempio: zip</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Updater ({UpdaterFileName}) and try again!</source>
        <comment>StopUpdater</comment>
        <translation>Chiudi il {ProductTitle} Updater ({UpdaterFileName}) e riprova!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Server-Client and try again!</source>
        <comment>StopCMDServer</comment>
        <translation>Chiudi il {ProductTitle} Server-Client e riprova!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Client ({CommandClientFileName}) and try again!</source>
        <comment>StopCMDClient</comment>
        <translation>Chiudi il {ProductTitle} Client ({CommandClientFileName}) e riprova!</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>CaptionWarning</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>CaptionConfirmation</comment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
More than %s files were found, which must be listed.&#xd;
This possibly may take several minutes to complete.&#xd;
&#xd;
Do you want to display the graphical interface of the&#xd;
file list (profile preview) anyway?</source>
        <comment>ManyFilesForIndexing</comment>
        <translation>Attenzione!&#xd;
&#xd;
Sono stati trovati più di %s file che devono essere elencati.&#xd;
Questo potrebbe richiedere diversi minuti.&#xd;
&#xd;
Vuoi visualizzare comunque l&apos;interfaccia grafica&#xd;
dell&apos;elenco dei file (anteprima del profilo)?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your version of {ProductTitle} is newer than the experimental version you want to download.&#xd;
Do you want to download the update anyway?</source>
        <comment>ClientNewerThanUpdate</comment>
        <translation>Attenzione!&#xd;
&#xd;
La tua versione di {ProductTitle} è più recente della versione sperimentale che vuoi scaricare.&#xd;
Vuoi scaricare comunque l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your computer uses a single-core processor.&#xd;
If the priority is set too high, it may be that your computer may stop responding.&#xd;
Therefore, please ensure to not set the priority too high.</source>
        <comment>SingleCoreWarning</comment>
        <translation>Attenzione!&#xd;
&#xd;
Il tuo computer utilizza un processore single-core.&#xd;
Se la priorità è impostata troppo alta, il computer potrebbe smettere di rispondere.&#xd;
Assicurati quindi di non impostare la priorità troppo alta.</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
There is currently a profile running.&#xd;
The language will be changed after this profile run has been completed.</source>
        <comment>ChangingLanguageAfterProfileFinished</comment>
        <translation>Attenzione!&#xd;
&#xd;
Al momento è in esecuzione un profilo.&#xd;
La lingua verrà cambiata al termine dell&apos;esecuzione di questo profilo.</translation>
    </message>
    <message>
        <source>Log export</source>
        <comment>LogExport</comment>
        <translation>Esportazione del registro</translation>
    </message>
    <message>
        <source>All files|*.*|Text files|*.txt</source>
        <comment>TextFilesFilter</comment>
        <translation>Tutti i file|*.*|File di testo|*.txt</translation>
    </message>
    <message>
        <source>All files|*.*|HTML files|*.html; *.htm</source>
        <comment>HTMLFilesFilter</comment>
        <translation>Tutti i file|*.*|File HTML|*.html</translation>
    </message>
    <message>
        <source>Dialogue closes in %d seconds</source>
        <comment>DialogAutoCloseInXSeconds</comment>
        <translation>La finestra si chiude tra %d secondi</translation>
    </message>
    <message>
        <source>All profiles have been executed! The following statistics were recorded</source>
        <comment>AllProfilesFinished</comment>
        <translation>Tutti i profili sono stati eseguiti! Sono state registrate le seguenti statistiche</translation>
    </message>
    <message>
        <source>Only the first %d of the %d stored profiles could be loaded. The following profiles were not loaded; they stay unchanged in the profile file:</source>
        <comment>ProfilesNotLoaded</comment>
        <translation>È stato possibile caricare solo i primi %d dei %d profili salvati. I seguenti profili non sono stati caricati; restano invariati nel file dei profili:</translation>
    </message>
    <message>
        <source>The profile file changed again and again while it was read and may not have been read whole. The profiles shown may not be all it holds. The file itself keeps every profile: only the profiles you change are written back to it.</source>
        <comment>ProfilesFileChangedWhileRead</comment>
        <translation>Il file dei profili è cambiato più volte durante la lettura e potrebbe non essere stato letto per intero. I profili mostrati potrebbero quindi non essere tutti quelli che contiene. Il file stesso conserva tutti i profili: vengono riscritti solo i profili che modifichi.</translation>
    </message>
    <message>
        <source>While {ProductTitle} ran, another program changed profiles in the profile file that {ProductTitle} changed too. The profile file holds them as {ProductTitle} left them; the file as the other program had left it was kept as:</source>
        <comment>ProfilesFileVersionsKept</comment>
        <translation>Mentre {ProductTitle} era in esecuzione, un altro programma ha modificato nel file dei profili dei profili che anche {ProductTitle} ha modificato. Il file dei profili li contiene come li ha lasciati {ProductTitle}; il file come lo aveva lasciato l&apos;altro programma è stato conservato come:</translation>
    </message>
</context>
<context>
    <name>TAboutTexts</name>
    <message>
        <source>This program is free software: you may use, copy and share it&lt;br&gt;under the terms of its licence.&lt;br&gt;It comes without any warranty.</source>
        <comment>LicenceText</comment>
        <translation>Questo programma è software libero: puoi usarlo, copiarlo e condividerlo&lt;br&gt;secondo i termini della sua licenza.&lt;br&gt;Viene fornito senza alcuna garanzia.</translation>
    </message>
</context>
</TS>
