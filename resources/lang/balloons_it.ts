<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TBalloonHints</name>
    <message>
        <source>Advice</source>
        <comment>CaptionAdvice</comment>
        <translation>Consiglio</translation>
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
        <source>The program has been minimised to the system tray!&#xd;
Right-clicking the icon displays a menu with profile settings.</source>
        <comment>ProgramMinimised</comment>
        <translation>Il programma è stato ridotto a icona nella barra delle applicazioni!&#xd;
Facendo clic con il tasto destro sull&apos;icona si apre un menu con le impostazioni dei profili.</translation>
    </message>
    <message>
        <source>The following profile has a broken reference to the source or destination directory:</source>
        <comment>CurrentProfileHasErrors</comment>
        <translation>Il seguente profilo ha un riferimento non valido alla directory di origine o di destinazione:</translation>
    </message>
    <message>
        <source>This profile has a broken reference to the source or destination directory</source>
        <comment>CurrentProfileHasErrorsWin10</comment>
        <translation>Questo profilo ha un riferimento non valido alla directory di origine o di destinazione</translation>
    </message>
    <message>
        <source>The source and destination directory of the following profile are identical:</source>
        <comment>CurrentProfileSourcePathisDestPath</comment>
        <translation>Le directory di origine e di destinazione del seguente profilo sono identiche:</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are identical.</source>
        <comment>sCurrentProfileSourcePathIsDestPathWin10</comment>
        <translation>Le directory di origine e di destinazione di questo profilo sono identiche.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the destination directory lies inside the source directory.</source>
        <comment>DestinationPathInsideSourcePath</comment>
        <translation>Le directory di origine e di destinazione di questo profilo sono annidate: la directory di destinazione si trova nella directory di origine.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the source directory lies inside the destination directory.</source>
        <comment>SourcePathInsideDestinationPath</comment>
        <translation>Le directory di origine e di destinazione di questo profilo sono annidate: la directory di origine si trova nella directory di destinazione.</translation>
    </message>
    <message>
        <source>This profile also has faulty profile settings.</source>
        <comment>CopyModeError</comment>
        <translation>Questo profilo ha anche impostazioni del profilo errate.</translation>
    </message>
    <message>
        <source>This profile does not exist and can not be executed:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Questo profilo non esiste e non può essere eseguito:</translation>
    </message>
    <message>
        <source>This profiles is disabled and can not be executed:</source>
        <comment>ProfileIsDisabled</comment>
        <translation>Questo profilo è disattivato e non può essere eseguito:</translation>
    </message>
    <message>
        <source>Please correct the faulty path in the properties of the profile.</source>
        <comment>PleaseCorrectProfile</comment>
        <translation>Correggi il percorso errato nelle proprietà del profilo.</translation>
    </message>
    <message>
        <source>Errors occurred while processing the profile.&#xd;
For more information open the log (CTRL+L).</source>
        <comment>ErrorsWhileProcessing</comment>
        <translation>Si sono verificati errori durante l&apos;elaborazione del profilo.&#xd;
Per maggiori informazioni apri il registro (CTRL+L).</translation>
    </message>
    <message>
        <source>The profile name you typed in is already in use.</source>
        <comment>ProfileNameInUse</comment>
        <translation>Il nome del profilo digitato è già in uso.</translation>
    </message>
    <message>
        <source>The profile name you typed in contains at least one invalid special character.</source>
        <comment>ProfileNameIllegal</comment>
        <translation>Il nome del profilo digitato contiene almeno un carattere speciale non valido.</translation>
    </message>
    <message>
        <source>The following profile name will be taken after saving:</source>
        <comment>NameWillBeTaken</comment>
        <translation>Dopo il salvataggio verrà utilizzato il seguente nome del profilo:</translation>
    </message>
    <message>
        <source>A profile name cannot begin with &quot;%s&quot;: a command line (a script, a shortcut, the launcher&apos;s list) would take the name for a switch.</source>
        <comment>ProfileNameLeadingDash</comment>
        <translation>Il nome di un profilo non può iniziare con &quot;%s&quot;: una riga di comando (uno script, un collegamento, l&apos;elenco del lanciatore) scambierebbe il nome per un&apos;opzione.</translation>
    </message>
    <message>
        <source>A profile name cannot begin or end with a blank: the profile is saved without it, and a command line that names it with the blank would not find it.</source>
        <comment>ProfileNameEdgeBlank</comment>
        <translation>Il nome di un profilo non può iniziare o finire con uno spazio: il profilo viene salvato senza di esso, e una riga di comando che lo nomina con lo spazio non lo troverebbe.</translation>
    </message>
    <message>
        <source>A profile name cannot hold a tab: a command line would take the name for two.</source>
        <comment>ProfileNameTab</comment>
        <translation>Il nome di un profilo non può contenere una tabulazione: una riga di comando scambierebbe il nome per due.</translation>
    </message>
    <message>
        <source>Click here to view the report.</source>
        <comment>ClickHereShowLog</comment>
        <translation>Clicca qui per visualizzare il rapporto.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; was canceled by the user before executing it.</source>
        <comment>ErrorProfileNotStarted</comment>
        <translation>Il profilo &quot;%s&quot; è stato annullato dall&apos;utente prima dell&apos;esecuzione.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has been executed but no data has been processed.</source>
        <comment>ErrorProfileNotRun</comment>
        <translation>Il profilo &quot;%s&quot; è stato eseguito ma non è stato elaborato alcun dato.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory does not exist.</source>
        <comment>ErrorSourceDirDoesNotExist</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory di origine non esiste.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source or destination directory is not writable.</source>
        <comment>ErrorCanNotWriteToSourceOrDestDir</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory di origine o di destinazione non è scrivibile.</translation>
    </message>
    <message>
        <source>If this drive is a network drive, please restart %s WITHOUT administrator rights.</source>
        <comment>ErrorNetworkDriveAdvice</comment>
        <translation>Se questa unità è un&apos;unità di rete, riavvia %s SENZA diritti di amministratore.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the file list can not be written to the desired directory.</source>
        <comment>ErrorCanNotWriteToFileListDir</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché l&apos;elenco dei file non può essere scritto nella directory desiderata.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library has been modified.</source>
        <comment>Error7zDLLNotOfficial</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la libreria {SevenZipLibrary} è stata modificata.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library is not up to date.</source>
        <comment>Error7zDLLOutdated</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la libreria {SevenZipLibrary} non è aggiornata.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} file could not be found.</source>
        <comment>Error7zDLLNotFound</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché il file {SevenZipLibrary} non è stato trovato.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of an unknown error.</source>
        <comment>ErrorProfileUnknownError</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito a causa di un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the execution was excluded for %s.</source>
        <comment>AdviceProfileExcludedForThisDay</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché l&apos;esecuzione è stata esclusa per %s.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the source volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>SourceLabelNotMatching</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché l&apos;etichetta del volume di origine (%s) non corrisponde all&apos;etichetta nelle impostazioni del profilo (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the destination volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>DestinationLabelNotMatching</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché l&apos;etichetta del volume di destinazione (%s) non corrisponde all&apos;etichetta nelle impostazioni del profilo (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because no directory for data to be deleted has been specified.</source>
        <comment>RizeroDirectoryNotSet</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché non è stata specificata alcuna directory per i dati da eliminare.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory is not interpretable.</source>
        <comment>SourceDirNotValid</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory di origine non è interpretabile.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the destination directory is not interpretable.</source>
        <comment>DestinationDirNotValid</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory di destinazione non è interpretabile.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for data to be deleted is not interpretable.</source>
        <comment>RizeroDirNotValid</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory per i dati da eliminare non è interpretabile.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for the file list is not interpretable.</source>
        <comment>SetSaveFileListToFileDirNotValid</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito perché la directory per l&apos;elenco dei file non è interpretabile.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of problems running events.</source>
        <comment>ErrorOccuredWhenExecutingProgramsBeforeProfile</comment>
        <translation>Il profilo &quot;%s&quot; non può essere eseguito a causa di problemi nell&apos;esecuzione degli eventi.</translation>
    </message>
</context>
</TS>
