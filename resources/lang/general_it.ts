<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TGeneralStrings</name>
    <message>
        <source>Express setup</source>
        <comment>SetupExpress</comment>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <comment>SetupCustom</comment>
        <translation>Configurazione personalizzata</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>LogStart</comment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>End</source>
        <comment>LogEnd</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Dati elaborati</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileSingular</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>FilesPlural</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Advice</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Advices</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Information</comment>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Error</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Errori</translation>
    </message>
    <message>
        <source>matches</source>
        <comment>Matches</comment>
        <translation>corrispondenze</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <comment>ProcessCancelled</comment>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Process is being completed ...</source>
        <comment>ProcessFinishing</comment>
        <translation>Il processo è in fase di completamento ...</translation>
    </message>
    <message>
        <source>Write protection has been removed</source>
        <comment>WriteProtectionRemoved</comment>
        <translation>La protezione da scrittura è stata rimossa</translation>
    </message>
    <message>
        <source>Write protection could not be removed</source>
        <comment>WriteProtectionNotRemoved</comment>
        <translation>Impossibile rimuovere la protezione da scrittura</translation>
    </message>
    <message>
        <source>The following source directory does not exist:</source>
        <comment>SourceDirectoryNotExisting</comment>
        <translation>La seguente directory di origine non esiste:</translation>
    </message>
    <message>
        <source>The following destination directory does not exist:</source>
        <comment>DestinationDirectoryNotExiststing</comment>
        <translation>La seguente directory di destinazione non esiste:</translation>
    </message>
    <message>
        <source>Missing directories have been created automatically.</source>
        <comment>MissingDirctoriesWereCreated</comment>
        <translation>Le directory mancanti sono state create automaticamente.</translation>
    </message>
    <message>
        <source>Files and directories</source>
        <comment>FilesAndFolders</comment>
        <translation>File e directory</translation>
    </message>
    <message>
        <source>%s file(s) and %s directory(ies)</source>
        <comment>FilesAndFoldersEx</comment>
        <translation>%s file e %s directory</translation>
    </message>
    <message>
        <source>data to process</source>
        <comment>FilesToCopy</comment>
        <translation>dati da elaborare</translation>
    </message>
    <message>
        <source>data to delete</source>
        <comment>FilesToDelete</comment>
        <translation>dati da eliminare</translation>
    </message>
    <message>
        <source>%s: connecting to disk ...</source>
        <comment>ConnectingToDisk</comment>
        <translation>%s: connessione al disco ...</translation>
    </message>
    <message>
        <source>%s running</source>
        <comment>Running</comment>
        <translation>%s in esecuzione</translation>
    </message>
    <message>
        <source>%s paused</source>
        <comment>Paused</comment>
        <translation>%s in pausa</translation>
    </message>
    <message>
        <source>%s waits for your answer</source>
        <comment>WaitsForAnswer</comment>
        <translation>%s attende la sua risposta</translation>
    </message>
    <message>
        <source>Another program cut the profile file off inside the profile %s; the profiles stay as they were</source>
        <comment>ProfileFileCutOffInside</comment>
        <translation>Un altro programma ha troncato il file dei profili all'interno del profilo %s; i profili restano com'erano</translation>
    </message>
    <message>
        <source>Another program cut the profile file off; the profiles stay as they were</source>
        <comment>ProfileFileCutOff</comment>
        <translation>Un altro programma ha troncato il file dei profili; i profili restano com'erano</translation>
    </message>
    <message>
        <source>%s is being finalised ...</source>
        <comment>FinishingProfile</comment>
        <translation>%s è in fase di completamento ...</translation>
    </message>
    <message>
        <source>Preview of</source>
        <comment>PreviewOf</comment>
        <translation>Anteprima di</translation>
    </message>
    <message>
        <source>PREVIEW - no data will be copied</source>
        <comment>PreviewOnlyNoDataWillBeCopied</comment>
        <translation>ANTEPRIMA - nessun dato verrà copiato</translation>
    </message>
    <message>
        <source>profile</source>
        <comment>Profile</comment>
        <translation>profilo</translation>
    </message>
    <message>
        <source>profiles</source>
        <comment>Profiles</comment>
        <translation>profili</translation>
    </message>
    <message>
        <source>selected</source>
        <comment>Selected</comment>
        <translation>selezionati</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties</comment>
        <translation>Proprietà del profilo</translation>
    </message>
    <message>
        <source>Run profile</source>
        <comment>RunProfile</comment>
        <translation>Esegui profilo</translation>
    </message>
    <message>
        <source>Run profiles</source>
        <comment>RunProfiles</comment>
        <translation>Esegui profili</translation>
    </message>
    <message>
        <source>Cancel profile</source>
        <comment>CancelProfile</comment>
        <translation>Annulla profilo</translation>
    </message>
    <message>
        <source>Cancel profiles</source>
        <comment>CancelProfiles</comment>
        <translation>Annulla profili</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <comment>DeleteProfile</comment>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Delete profiles</source>
        <comment>DeleteProfiles</comment>
        <translation>Elimina profili</translation>
    </message>
    <message>
        <source>Activate/deactivate profile</source>
        <comment>ActivateDeactivateProfile</comment>
        <translation>Attiva/disattiva profilo</translation>
    </message>
    <message>
        <source>Activate/deactivate profiles</source>
        <comment>ActivateDeactivateProfiles</comment>
        <translation>Attiva/disattiva profili</translation>
    </message>
    <message>
        <source>Restore profile</source>
        <comment>RestoreProfile</comment>
        <translation>Ripristina profilo</translation>
    </message>
    <message>
        <source>Restore profiles</source>
        <comment>RestoreProfiles</comment>
        <translation>Ripristina profili</translation>
    </message>
    <message>
        <source>Report of %s from {ProductTitle}</source>
        <comment>ReportTitle</comment>
        <translation>Rapporto di %s da {ProductTitle}</translation>
    </message>
    <message>
        <source>Report is saving ...</source>
        <comment>ReportSaving</comment>
        <translation>Salvataggio del rapporto ...</translation>
    </message>
    <message>
        <source>Profile log saved</source>
        <comment>ReportSaved</comment>
        <translation>Registro del profilo salvato</translation>
    </message>
    <message>
        <source>Profile log could not be saved</source>
        <comment>ReportCouldNotBeSaved</comment>
        <translation>Impossibile salvare il registro del profilo</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Registro del profilo per</translation>
    </message>
    <message>
        <source>(copy)</source>
        <comment>CopyOf</comment>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>(copy %d)</source>
        <comment>CopyOfNr</comment>
        <translation>(copia %d)</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>Step</comment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>of</source>
        <comment>Of_</comment>
        <translation>di</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>GoBackwards</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Next</comment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Save</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Delete</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Day</comment>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Days</comment>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Sample output</source>
        <comment>SampleOutput</comment>
        <translation>Esempio di output</translation>
    </message>
    <message>
        <source>Check / uncheck all profiles</source>
        <comment>CheckUncheckAllProfiles</comment>
        <translation>Seleziona / deseleziona tutti i profili</translation>
    </message>
    <message>
        <source>This window will close automatically in</source>
        <comment>ThisWindowsClosesAutoIn</comment>
        <translation>Questa finestra si chiuderà automaticamente tra</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Second</comment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>Seconds</comment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Never</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <comment>FreeDiskSpace</comment>
        <translation>Spazio libero su disco</translation>
    </message>
    <message>
        <source>Disk</source>
        <comment>Disk</comment>
        <translation>Disco</translation>
    </message>
    <message>
        <source>free</source>
        <comment>Free</comment>
        <translation>libero</translation>
    </message>
    <message>
        <source>The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.</source>
        <comment>DiskFullBefore</comment>
        <translation>Il disco utilizzato per il backup non ha abbastanza spazio libero. Il backup potrebbe non essere trasferito correttamente.</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <comment>IsCalculating</comment>
        <translation>Calcolo in corso ...</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>UseMultiThreading</comment>
        <translation>Usa il multithreading</translation>
    </message>
    <message>
        <source>Single thread started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingSingleThread</comment>
        <translation>Thread singolo avviato, elaborazione di %d file e directory (%d byte)</translation>
    </message>
    <message>
        <source>Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingMultipleThreads</comment>
        <translation>Thread multipli avviati, elaborazione di %d file e directory (%d byte)</translation>
    </message>
    <message>
        <source>Thread</source>
        <comment>Thread</comment>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Threads</source>
        <comment>Threads</comment>
        <translation>Thread</translation>
    </message>
    <message>
        <source>paused by user</source>
        <comment>UserPaused</comment>
        <translation>messo in pausa dall&apos;utente</translation>
    </message>
    <message>
        <source>Profile processing paused. Reason: %s</source>
        <comment>ProfilePausedText</comment>
        <translation>Elaborazione del profilo in pausa. Motivo: %s</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalAnd</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOr</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>The current log is empty</source>
        <comment>LogIsEmpty</comment>
        <translation>Il registro corrente è vuoto</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>PauseHint</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>ResumeHint</comment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Cancel all profiles</source>
        <comment>CancelAllHint</comment>
        <translation>Annulla tutti i profili</translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <comment>CompressionRatio</comment>
        <translation>Rapporto di compressione</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>NoPreview</comment>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>SilentMode</comment>
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>debug logs</source>
        <comment>DebugLogsEnabled</comment>
        <translation>registri di debug</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ExitAfter</comment>
        <translation>Chiudere {ProductTitle} dopo</translation>
    </message>
    <message>
        <source>Use relative path program</source>
        <comment>UseRelativePaths</comment>
        <translation>Usa il percorso relativo del programma</translation>
    </message>
    <message>
        <source>none</source>
        <comment>None</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>FindProfile</comment>
        <translation>Cerca un profilo</translation>
    </message>
    <message>
        <source>%d chars left</source>
        <comment>NCharsLeft</comment>
        <translation>%d caratteri rimanenti</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Different</comment>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>FindUpdates</comment>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Your version:</source>
        <comment>YourVersion</comment>
        <translation>La tua versione:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <comment>CurrentVersion</comment>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Directory copied to backup directory</source>
        <comment>DirectoryRizeroed</comment>
        <translation>Directory copiata nella directory di backup</translation>
    </message>
    <message>
        <source>Directory could not be copied to backup directory</source>
        <comment>DirectoryNotRizeroed</comment>
        <translation>Impossibile copiare la directory nella directory di backup</translation>
    </message>
    <message>
        <source>File copied to backup directory</source>
        <comment>FileRizeroed</comment>
        <translation>File copiato nella directory di backup</translation>
    </message>
    <message>
        <source>File could not be copied to backup directory</source>
        <comment>FileNotRizeroed</comment>
        <translation>Impossibile copiare il file nella directory di backup</translation>
    </message>
    <message>
        <source>Directory created</source>
        <comment>DirectoryCreated</comment>
        <translation>Directory creata</translation>
    </message>
    <message>
        <source>Could not create directory</source>
        <comment>DirectoryNotCreated</comment>
        <translation>Impossibile creare la directory</translation>
    </message>
    <message>
        <source>Directory deleted</source>
        <comment>DirectoryDeleted</comment>
        <translation>Directory eliminata</translation>
    </message>
    <message>
        <source>Could not delete directory</source>
        <comment>DirectoryNotDeleted</comment>
        <translation>Impossibile eliminare la directory</translation>
    </message>
    <message>
        <source>File deleted</source>
        <comment>FileDeleted</comment>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Could not delete file</source>
        <comment>FileNotDeleted</comment>
        <translation>Impossibile eliminare il file</translation>
    </message>
    <message>
        <source>Could not delete file because it is write-protected</source>
        <comment>FileNotDeletedWriteProtection</comment>
        <translation>Impossibile eliminare il file perché è protetto da scrittura</translation>
    </message>
    <message>
        <source>Directory copied</source>
        <comment>DirectoryCopied</comment>
        <translation>Directory copiata</translation>
    </message>
    <message>
        <source>Could not copy directory</source>
        <comment>DirNotCopied</comment>
        <translation>Impossibile copiare la directory</translation>
    </message>
    <message>
        <source>File copied</source>
        <comment>FileCopied</comment>
        <translation>File copiato</translation>
    </message>
    <message>
        <source>Could not copy file</source>
        <comment>FileNotCopied</comment>
        <translation>Impossibile copiare il file</translation>
    </message>
    <message>
        <source>Could not copy and overwrite file because it is write-protected</source>
        <comment>FileNotCopiedWriteProtection</comment>
        <translation>Impossibile copiare e sovrascrivere il file perché è protetto da scrittura</translation>
    </message>
    <message>
        <source>File moved</source>
        <comment>FileMoved</comment>
        <translation>File spostato</translation>
    </message>
    <message>
        <source>Could not move file</source>
        <comment>FileNotMoved</comment>
        <translation>Impossibile spostare il file</translation>
    </message>
    <message>
        <source>Moving archive file ...</source>
        <comment>FileMoving</comment>
        <translation>Spostamento del file di archivio ...</translation>
    </message>
    <message>
        <source>Could not move and overwrite file because it is write-protected</source>
        <comment>FileNotMovedWriteProtection</comment>
        <translation>Impossibile spostare e sovrascrivere il file perché è protetto da scrittura</translation>
    </message>
    <message>
        <source>Directory moved</source>
        <comment>DirectoryMoved</comment>
        <translation>Directory spostata</translation>
    </message>
    <message>
        <source>Could not move directory</source>
        <comment>DirectoryNotMoved</comment>
        <translation>Impossibile spostare la directory</translation>
    </message>
    <message>
        <source>Preparing archive data: %d %%</source>
        <comment>PreparingArchiveFiles</comment>
        <translation>Preparazione dei dati di archivio: %d %%</translation>
    </message>
    <message>
        <source>Preparing archive data (%d of %d): %d %%</source>
        <comment>PreparingArchiveFilesNofM</comment>
        <translation>Preparazione dei dati di archivio (%d di %d): %d %%</translation>
    </message>
    <message>
        <source>Preparing data ...</source>
        <comment>PreparingFiles</comment>
        <translation>Preparazione dei dati ...</translation>
    </message>
    <message>
        <source>Creating archive</source>
        <comment>CreatingArchive</comment>
        <translation>Creazione dell&apos;archivio</translation>
    </message>
    <message>
        <source>Entry added</source>
        <comment>AddedEntryToFileList</comment>
        <translation>Voce aggiunta</translation>
    </message>
    <message>
        <source>Source file hash not matching destination file hash</source>
        <comment>FileHashMismatch</comment>
        <translation>L&apos;hash del file di origine non corrisponde all&apos;hash del file di destinazione</translation>
    </message>
    <message>
        <source>Splitting archive</source>
        <comment>SplittingArchive</comment>
        <translation>Suddivisione dell&apos;archivio</translation>
    </message>
    <message>
        <source>Could not split archive into parts, the whole archive was kept</source>
        <comment>SplittingArchiveFailed</comment>
        <translation>Impossibile dividere l&apos;archivio in parti, l&apos;archivio intero è stato mantenuto</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <comment>Cancelling</comment>
        <translation>Annullamento ...</translation>
    </message>
    <message>
        <source>Approximately</source>
        <comment>Approximately</comment>
        <translation>Circa</translation>
    </message>
    <message>
        <source>Could not create archive</source>
        <comment>CreatingArchiveFailed</comment>
        <translation>Impossibile creare l&apos;archivio</translation>
    </message>
    <message>
        <source>The password of a ZIP archive may only contain ASCII characters (letters A-Z without accents, digits, punctuation); choose another password or the 7z archive type</source>
        <comment>ZipPasswordNotAscii</comment>
        <translation>La password di un archivio ZIP può contenere solo caratteri ASCII (lettere A-Z senza accenti, cifre, punteggiatura); scegliere un&apos;altra password o il tipo di archivio 7z</translation>
    </message>
    <message>
        <source>File archived</source>
        <comment>FileArchived</comment>
        <translation>File archiviato</translation>
    </message>
    <message>
        <source>File could not be archived</source>
        <comment>FileNotArchived</comment>
        <translation>Impossibile archiviare il file</translation>
    </message>
    <message>
        <source>File left out: a ZIP archive cannot hold a name of 64 KiB or more</source>
        <comment>ArchiveCannotHoldName</comment>
        <translation>File escluso: un archivio ZIP non può contenere un nome di 64 KiB o più</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; excluded from compression process. Reason: %s</source>
        <comment>FileNotAddedToArchive</comment>
        <translation>File &quot;%s&quot; escluso dal processo di compressione. Motivo: %s</translation>
    </message>
    <message>
        <source>File is in use</source>
        <comment>FileInUse</comment>
        <translation>Il file è in uso</translation>
    </message>
    <message>
        <source>Unknown error in section %s (file: %s)</source>
        <comment>UnknownError</comment>
        <translation>Errore sconosciuto nella sezione %s (file: %s)</translation>
    </message>
    <message>
        <source>Unknown error while loading the data</source>
        <comment>UnknownErrorWhenLoadingData</comment>
        <translation>Errore sconosciuto durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Error in section %s: %s (file: %s)</source>
        <comment>ErrorInSectionN</comment>
        <translation>Errore nella sezione %s: %s (file: %s)</translation>
    </message>
    <message>
        <source>Free memory is low. %s of %s free</source>
        <comment>MemoryLowLog</comment>
        <translation>La memoria libera è scarsa. %s di %s liberi</translation>
    </message>
    <message>
        <source>The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.</source>
        <comment>MemoryLowText</comment>
        <translation>La percentuale attuale di memoria di sistema libera è %d %%. Il profilo corrente verrà messo in pausa a questo punto per evitare la perdita di dati.</translation>
    </message>
    <message>
        <source>Destination disk</source>
        <comment>DestinationDisk</comment>
        <translation>Disco di destinazione</translation>
    </message>
    <message>
        <source>before:</source>
        <comment>Before</comment>
        <translation>prima:</translation>
    </message>
    <message>
        <source>after:</source>
        <comment>After</comment>
        <translation>dopo:</translation>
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
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today</comment>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>at</source>
        <comment>At</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Source drive</source>
        <comment>SourceDrive</comment>
        <translation>Unità di origine</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <comment>DestinationDrive</comment>
        <translation>Unità di destinazione</translation>
    </message>
    <message>
        <source>at program startup</source>
        <comment>ProgramStartup</comment>
        <translation>all&apos;avvio del programma</translation>
    </message>
    <message>
        <source>at programm end</source>
        <comment>ProgramEnd</comment>
        <translation>alla chiusura del programma</translation>
    </message>
    <message>
        <source>Logging is not activated</source>
        <comment>LoggingDisabled</comment>
        <translation>La registrazione non è attivata</translation>
    </message>
    <message>
        <source>parts</source>
        <comment>Parts</comment>
        <translation>parti</translation>
    </message>
    <message>
        <source>Next scheduled run</source>
        <comment>NextProfile</comment>
        <translation>Prossima esecuzione pianificata</translation>
    </message>
    <message>
        <source>Portable mode</source>
        <comment>PortableMode</comment>
        <translation>Modalità portatile</translation>
    </message>
    <message>
        <source>last calculated</source>
        <comment>LastCalculated</comment>
        <translation>ultimo calcolo</translation>
    </message>
    <message>
        <source>Preparing file list for %s ...</source>
        <comment>PreparingFileList</comment>
        <translation>Preparazione dell&apos;elenco dei file per %s ...</translation>
    </message>
    <message>
        <source>File list for %s is being sorted ...</source>
        <comment>SortingFileList</comment>
        <translation>L&apos;elenco dei file per %s è in fase di ordinamento ...</translation>
    </message>
    <message>
        <source>%s is being prepared ...</source>
        <comment>PreparingProfileRun</comment>
        <translation>%s è in fase di preparazione ...</translation>
    </message>
    <message>
        <source>Creating processing threads ...</source>
        <comment>CreatingThreads</comment>
        <translation>Creazione dei thread di elaborazione ...</translation>
    </message>
    <message>
        <source>e.g. Rizero USB</source>
        <comment>VolumeName</comment>
        <translation>ad es. Rizero USB</translation>
    </message>
    <message>
        <source>The following profile has errors</source>
        <comment>TheFollowingProfileHasErrors</comment>
        <translation>Il seguente profilo contiene errori</translation>
    </message>
    <message>
        <source>The following profiles have errors</source>
        <comment>TheFollowingProfilesHaveErrors</comment>
        <translation>I seguenti profili contengono errori</translation>
    </message>
    <message>
        <source>&lt;invalid path&gt;</source>
        <comment>PathNotFoundShort</comment>
        <translation>&lt;percorso non valido&gt;.</translation>
    </message>
    <message>
        <source>Hold window on top</source>
        <comment>FormStyleStayOnTop</comment>
        <translation>Mantieni la finestra in primo piano</translation>
    </message>
    <message>
        <source>Release on top</source>
        <comment>FormStyleNormal</comment>
        <translation>Rilascia dal primo piano</translation>
    </message>
    <message>
        <source>Main memory</source>
        <comment>MainMemory</comment>
        <translation>Memoria principale</translation>
    </message>
    <message>
        <source>in main memory</source>
        <comment>InMainMemory</comment>
        <translation>in memoria principale</translation>
    </message>
    <message>
        <source>7-Zip libary &quot;{SevenZipLibrary}&quot; not found</source>
        <comment>SevenZipNotLoaded</comment>
        <translation>7-Zip libary &quot;{SevenZipLibrary}&quot; non trovato</translation>
    </message>
    <message>
        <source>Insufficient disk space to complete operation.</source>
        <comment>InsufficientDiskSpace</comment>
        <translation>Spazio su disco insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>PleaseWait</comment>
        <translation>Attendere prego ...</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <comment>Deactivated</comment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Quick copy</source>
        <comment>QuickCopyName</comment>
        <translation>Copia rapida</translation>
    </message>
    <message>
        <source>Quick copy of %s</source>
        <comment>QuickCopyOfSource</comment>
        <translation>Copia rapida di %s</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Open Help</source>
        <comment>OpenHelp</comment>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>save file list to file</source>
        <comment>SaveFileListToFile</comment>
        <translation>salva l&apos;elenco dei file in un file</translation>
    </message>
    <message>
        <source>Available tokens:</source>
        <comment>TokenHeader</comment>
        <translation>Token disponibili:</translation>
    </message>
    <message>
        <source>[Show token list]</source>
        <comment>TokenShowList</comment>
        <translation>[Mostra l&apos;elenco dei token]</translation>
    </message>
    <message>
        <source>Reset &quot;%s&quot; settings to default</source>
        <comment>ResetSettings</comment>
        <translation>Ripristina le impostazioni &quot;%s&quot; ai valori predefiniti</translation>
    </message>
    <message>
        <source>This log file seems to be damaged and can not be loaded. Sorry.</source>
        <comment>LogDamagedCanNotBeRead</comment>
        <translation>Questo file di registro sembra danneggiato e non può essere caricato. Spiacenti.</translation>
    </message>
    <message>
        <source>X:\Documents\</source>
        <comment>ExampleDirectory</comment>
        <translation>X:\Documenti\</translation>
    </message>
    <message>
        <source>Z:\Documents\</source>
        <comment>ExampleDirectory2</comment>
        <translation>Z:\Documenti\</translation>
    </message>
    <message>
        <source>Example profile name</source>
        <comment>ExampleProfileName</comment>
        <translation>Nome del profilo di esempio</translation>
    </message>
    <message>
        <source>Preset loaded successfully</source>
        <comment>PresetLoadedSuccessfully</comment>
        <translation>Modello caricato correttamente</translation>
    </message>
    <message>
        <source>Preset could not be loaded</source>
        <comment>PresetNotLoaded</comment>
        <translation>Impossibile caricare il modello</translation>
    </message>
    <message>
        <source>User defined icon pack</source>
        <comment>CustomIconPack</comment>
        <translation>Pacchetto di icone definito dall&apos;utente</translation>
    </message>
    <message>
        <source>32 bit architecture</source>
        <comment>ArchitectureList[0]</comment>
        <translation>Architettura a 32 bit</translation>
    </message>
    <message>
        <source>64 bit architecture</source>
        <comment>ArchitectureList[1]</comment>
        <translation>Architettura a 64 bit</translation>
    </message>
    <message>
        <source>Only log errors and summaries</source>
        <comment>LogTypes[0]</comment>
        <translation>Registra solo errori e riepiloghi</translation>
    </message>
    <message>
        <source>Log everything</source>
        <comment>LogTypes[1]</comment>
        <translation>Registra tutto</translation>
    </message>
    <message>
        <source>Log nothing</source>
        <comment>LogTypes[2]</comment>
        <translation>Non registrare nulla</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>UpdateChannelList[0]</comment>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>UpdateChannelList[1]</comment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[0]</comment>
        <translation>Attiva la modalità silenziosa</translation>
    </message>
    <message>
        <source>Deactivate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[1]</comment>
        <translation>Disattiva la modalità silenziosa</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>UsageInfoCaptions[0]</comment>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Operating system</source>
        <comment>UsageInfoCaptions[1]</comment>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Processing errors</source>
        <comment>StatisticArray[0]</comment>
        <translation>Errori di elaborazione</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>StatisticArray[1]</comment>
        <translation>Eliminati</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>StatisticArray[2]</comment>
        <translation>Copiati</translation>
    </message>
    <message>
        <source>Moved</source>
        <comment>StatisticArray[3]</comment>
        <translation>Spostati</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>StatisticArray[4]</comment>
        <translation>Archiviati</translation>
    </message>
    <message>
        <source>Created</source>
        <comment>StatisticArray[5]</comment>
        <translation>Creati</translation>
    </message>
    <message>
        <source>Backed up</source>
        <comment>StatisticArray[6]</comment>
        <translation>Backed up</translation>
    </message>
    <message>
        <source>Write protection removed</source>
        <comment>StatisticArray[7]</comment>
        <translation>Protezione da scrittura rimossa</translation>
    </message>
    <message>
        <source>Saved profile logs</source>
        <comment>StatisticArray[8]</comment>
        <translation>E-mail inviate</translation>
    </message>
    <message>
        <source>Files backuped</source>
        <comment>StatisticArray[9]</comment>
        <translation>File salvati</translation>
    </message>
</context>
<context>
    <name>TCleanUpFormStrings</name>
    <message>
        <source>Cleaning up jumpt list</source>
        <comment>CleaningJumpListTraces</comment>
        <translation>Ripulire la lista di jumpt</translation>
    </message>
    <message>
        <source>Stopping profile: &quot;%s&quot;</source>
        <comment>StoppingProfile</comment>
        <translation>Arresto del profilo: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Saving profiles</source>
        <comment>ProfilesSaving</comment>
        <translation>Salvare i profili</translation>
    </message>
    <message>
        <source>Saving program settings</source>
        <comment>ProgramSettingsSaving</comment>
        <translation>Salvare le impostazioni del programma</translation>
    </message>
    <message>
        <source>Saving user interface settings</source>
        <comment>GUISettingsSaving</comment>
        <translation>Salvare le impostazioni dell&apos;interfaccia utente</translation>
    </message>
    <message>
        <source>Stopping software update</source>
        <comment>KillingRunningUpdate</comment>
        <translation>Fermare l&apos;aggiornamento del software</translation>
    </message>
    <message>
        <source>{ProductTitle} server is shutting down</source>
        <comment>StoppingServer</comment>
        <translation>{ProductTitle} il server sta chiudendo</translation>
    </message>
    <message>
        <source>Stopping update checker</source>
        <comment>StoppingUpdateChecker</comment>
        <translation>Fermare il controllore degli aggiornamenti</translation>
    </message>
    <message>
        <source>Deleting meta directory: %s</source>
        <comment>DeletingMetaDirectory</comment>
        <translation>Eliminazione della meta directory: %s</translation>
    </message>
</context>
<context>
    <name>TProfileGroupStrings</name>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Favourites</source>
        <comment>Favourites</comment>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <comment>ScheduledForDeletion</comment>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>TProfileColumnStrings</name>
    <message>
        <source>Profile name</source>
        <comment>ProfileName</comment>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>LastRun</comment>
        <translation>Ultima corsa</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>NextRun</comment>
        <translation>Prossima corsa</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>CopyMode</comment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceDirectory</comment>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationDirectory</comment>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>Group</comment>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>TFileComparisonStrings</name>
    <message>
        <source>Source file newer than destination file</source>
        <comment>SourceNewerThanDest</comment>
        <translation>File di origine più recente del file di destinazione</translation>
    </message>
    <message>
        <source>Destination file is newer than source file</source>
        <comment>DestNewerThanSource</comment>
        <translation>Il file di destinazione è più nuovo del file sorgente</translation>
    </message>
    <message>
        <source>Source file is bigger than destination file</source>
        <comment>FileSizeSourceBiggerThanDest</comment>
        <translation>Il file di origine è più grande del file di destinazione</translation>
    </message>
    <message>
        <source>Destination file is bigger than source file</source>
        <comment>FileSizeDestBiggerThanSource</comment>
        <translation>Il file di destinazione è più grande del file di origine</translation>
    </message>
    <message>
        <source>Files are binary unequal</source>
        <comment>BinarySourceNotEqualBinaryDest</comment>
        <translation>I file sono binari non uguali</translation>
    </message>
    <message>
        <source>Source file has archive bit set</source>
        <comment>SourceArchiveBitSet</comment>
        <translation>Il file sorgente ha il bit di archivio impostato</translation>
    </message>
</context>
<context>
    <name>TDriveStrings</name>
    <message>
        <source>Removable disk</source>
        <comment>Removable</comment>
        <translation>Disco rimovibile</translation>
    </message>
    <message>
        <source>Local disk</source>
        <comment>Fixed</comment>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source>Network drive</source>
        <comment>Network</comment>
        <translation>Unità di rete</translation>
    </message>
    <message>
        <source>CD-ROM drive</source>
        <comment>CDROM</comment>
        <translation>Unità CD-ROM</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RAMDisk</comment>
        <translation>Disco RAM</translation>
    </message>
</context>
<context>
    <name>TRemovableMediaOptionStrings</name>
    <message>
        <source>Mount point of the removable disk is %s</source>
        <comment>DriveLetterSource</comment>
        <translation>Il punto di montaggio del disco rimovibile è %s</translation>
    </message>
    <message>
        <source>Drive label of the removable disk is %s</source>
        <comment>DriveLabelSource</comment>
        <translation>L&apos;etichetta del disco rimovibile è %s</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>SourceDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>DestinationDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</translation>
    </message>
</context>
</TS>
