<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TGeneralStrings</name>
    <message>
        <source>Express setup</source>
        <comment>SetupExpress</comment>
        <translation>Configurare rapidă</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <comment>SetupCustom</comment>
        <translation>Configurare personalizată</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>LogStart</comment>
        <translation>Început</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>End</source>
        <comment>LogEnd</comment>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Date procesate</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileSingular</comment>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>FilesPlural</comment>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Advice</comment>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Advices</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Information</comment>
        <translation>Informație</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Error</comment>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Erori</translation>
    </message>
    <message>
        <source>matches</source>
        <comment>Matches</comment>
        <translation>potriviri</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <comment>ProcessCancelled</comment>
        <translation>Operațiune anulată</translation>
    </message>
    <message>
        <source>Process is being completed ...</source>
        <comment>ProcessFinishing</comment>
        <translation>Procesul se finalizează ...</translation>
    </message>
    <message>
        <source>Write protection has been removed</source>
        <comment>WriteProtectionRemoved</comment>
        <translation>Protecția la scriere a fost eliminată</translation>
    </message>
    <message>
        <source>Write protection could not be removed</source>
        <comment>WriteProtectionNotRemoved</comment>
        <translation>Protecția la scriere nu a putut fi eliminată</translation>
    </message>
    <message>
        <source>The following source directory does not exist:</source>
        <comment>SourceDirectoryNotExisting</comment>
        <translation>Următorul director sursă nu există:</translation>
    </message>
    <message>
        <source>The following destination directory does not exist:</source>
        <comment>DestinationDirectoryNotExiststing</comment>
        <translation>Următorul director destinație nu există:</translation>
    </message>
    <message>
        <source>Missing directories have been created automatically.</source>
        <comment>MissingDirctoriesWereCreated</comment>
        <translation>Directoarele lipsă au fost create automat.</translation>
    </message>
    <message>
        <source>Files and directories</source>
        <comment>FilesAndFolders</comment>
        <translation>Fișiere și directoare</translation>
    </message>
    <message>
        <source>%s file(s) and %s directory(ies)</source>
        <comment>FilesAndFoldersEx</comment>
        <translation>%s fișier(e) și %s director(oare)</translation>
    </message>
    <message>
        <source>data to process</source>
        <comment>FilesToCopy</comment>
        <translation>date de procesat</translation>
    </message>
    <message>
        <source>data to delete</source>
        <comment>FilesToDelete</comment>
        <translation>date de șters</translation>
    </message>
    <message>
        <source>%s: connecting to disk ...</source>
        <comment>ConnectingToDisk</comment>
        <translation>%s: conectare la disc ...</translation>
    </message>
    <message>
        <source>%s running</source>
        <comment>Running</comment>
        <translation>%s rulează</translation>
    </message>
    <message>
        <source>%s paused</source>
        <comment>Paused</comment>
        <translation>%s în pauză</translation>
    </message>
    <message>
        <source>%s waits for your answer</source>
        <comment>WaitsForAnswer</comment>
        <translation>%s așteaptă răspunsul dumneavoastră</translation>
    </message>
    <message>
        <source>Another program cut the profile file off inside the profile %s; the profiles stay as they were</source>
        <comment>ProfileFileCutOffInside</comment>
        <translation>Un alt program a tăiat fișierul de profiluri în interiorul profilului %s; profilurile rămân cum erau</translation>
    </message>
    <message>
        <source>Another program cut the profile file off; the profiles stay as they were</source>
        <comment>ProfileFileCutOff</comment>
        <translation>Un alt program a tăiat fișierul de profiluri; profilurile rămân cum erau</translation>
    </message>
    <message>
        <source>%s is being finalised ...</source>
        <comment>FinishingProfile</comment>
        <translation>%s se finalizează ...</translation>
    </message>
    <message>
        <source>Preview of</source>
        <comment>PreviewOf</comment>
        <translation>Previzualizare pentru</translation>
    </message>
    <message>
        <source>PREVIEW - no data will be copied</source>
        <comment>PreviewOnlyNoDataWillBeCopied</comment>
        <translation>PREVIZUALIZARE - nu se copiază date</translation>
    </message>
    <message>
        <source>profile</source>
        <comment>Profile</comment>
        <translation>profil</translation>
    </message>
    <message>
        <source>profiles</source>
        <comment>Profiles</comment>
        <translation>profile</translation>
    </message>
    <message>
        <source>selected</source>
        <comment>Selected</comment>
        <translation>selectate</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties</comment>
        <translation>Proprietățile profilului</translation>
    </message>
    <message>
        <source>Run profile</source>
        <comment>RunProfile</comment>
        <translation>Rulează profilul</translation>
    </message>
    <message>
        <source>Run profiles</source>
        <comment>RunProfiles</comment>
        <translation>Rulează profilele</translation>
    </message>
    <message>
        <source>Cancel profile</source>
        <comment>CancelProfile</comment>
        <translation>Anulează profilul</translation>
    </message>
    <message>
        <source>Cancel profiles</source>
        <comment>CancelProfiles</comment>
        <translation>Anulează profilele</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <comment>DeleteProfile</comment>
        <translation>Șterge profilul</translation>
    </message>
    <message>
        <source>Delete profiles</source>
        <comment>DeleteProfiles</comment>
        <translation>Șterge profilele</translation>
    </message>
    <message>
        <source>Activate/deactivate profile</source>
        <comment>ActivateDeactivateProfile</comment>
        <translation>Activează/dezactivează profilul</translation>
    </message>
    <message>
        <source>Activate/deactivate profiles</source>
        <comment>ActivateDeactivateProfiles</comment>
        <translation>Activează/dezactivează profilele</translation>
    </message>
    <message>
        <source>Restore profile</source>
        <comment>RestoreProfile</comment>
        <translation>Restaurează profilul</translation>
    </message>
    <message>
        <source>Restore profiles</source>
        <comment>RestoreProfiles</comment>
        <translation>Restaurează profilele</translation>
    </message>
    <message>
        <source>Report of %s from {ProductTitle}</source>
        <comment>ReportTitle</comment>
        <translation>Raportul %s de la {ProductTitle}</translation>
    </message>
    <message>
        <source>Report is saving ...</source>
        <comment>ReportSaving</comment>
        <translation>Raportul se salvează ...</translation>
    </message>
    <message>
        <source>Profile log saved</source>
        <comment>ReportSaved</comment>
        <translation>Jurnalul profilului a fost salvat</translation>
    </message>
    <message>
        <source>Profile log could not be saved</source>
        <comment>ReportCouldNotBeSaved</comment>
        <translation>Jurnalul profilului nu a putut fi salvat</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Jurnalul profilului pentru</translation>
    </message>
    <message>
        <source>(copy)</source>
        <comment>CopyOf</comment>
        <translation>(copy)</translation>
    </message>
    <message>
        <source>(copy %d)</source>
        <comment>CopyOfNr</comment>
        <translation>(copy %d)</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>Step</comment>
        <translation>Pasul</translation>
    </message>
    <message>
        <source>of</source>
        <comment>Of_</comment>
        <translation>din</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>GoBackwards</comment>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Next</comment>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Save</comment>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Delete</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Day</comment>
        <translation>Zi</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Days</comment>
        <translation>Zile</translation>
    </message>
    <message>
        <source>Sample output</source>
        <comment>SampleOutput</comment>
        <translation>Exemplu de rezultat</translation>
    </message>
    <message>
        <source>Check / uncheck all profiles</source>
        <comment>CheckUncheckAllProfiles</comment>
        <translation>Bifează / debifează toate profilele</translation>
    </message>
    <message>
        <source>This window will close automatically in</source>
        <comment>ThisWindowsClosesAutoIn</comment>
        <translation>This window will close automatically in</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Second</comment>
        <translation>secundă</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>Seconds</comment>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Never</comment>
        <translation>Niciodată</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <comment>FreeDiskSpace</comment>
        <translation>Spațiu liber pe disc</translation>
    </message>
    <message>
        <source>Disk</source>
        <comment>Disk</comment>
        <translation>Disc</translation>
    </message>
    <message>
        <source>free</source>
        <comment>Free</comment>
        <translation>liber</translation>
    </message>
    <message>
        <source>The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.</source>
        <comment>DiskFullBefore</comment>
        <translation>Discul folosit pentru backup nu are suficient spațiu liber. Este posibil ca backup-ul să nu fie transferat corect.</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <comment>IsCalculating</comment>
        <translation>Se calculează ...</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>UseMultiThreading</comment>
        <translation>Folosește multithreading</translation>
    </message>
    <message>
        <source>Single thread started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingSingleThread</comment>
        <translation>Fir de execuție unic pornit, se procesează %d fișier(e) și director(oare) (%d octeți)</translation>
    </message>
    <message>
        <source>Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingMultipleThreads</comment>
        <translation>Fire de execuție multiple pornite, se procesează %d fișier(e) și director(oare) (%d octeți)</translation>
    </message>
    <message>
        <source>Thread</source>
        <comment>Thread</comment>
        <translation>Fir</translation>
    </message>
    <message>
        <source>Threads</source>
        <comment>Threads</comment>
        <translation>Fire</translation>
    </message>
    <message>
        <source>paused by user</source>
        <comment>UserPaused</comment>
        <translation>întrerupt de utilizator</translation>
    </message>
    <message>
        <source>Profile processing paused. Reason: %s</source>
        <comment>ProfilePausedText</comment>
        <translation>Procesarea profilului a fost întreruptă. Motiv: %s</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalAnd</comment>
        <translation>și</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOr</comment>
        <translation>sau</translation>
    </message>
    <message>
        <source>The current log is empty</source>
        <comment>LogIsEmpty</comment>
        <translation>Jurnalul curent este gol</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>PauseHint</comment>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>ResumeHint</comment>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Cancel all profiles</source>
        <comment>CancelAllHint</comment>
        <translation>Anulează toate profilele</translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <comment>CompressionRatio</comment>
        <translation>Rată de compresie</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>NoPreview</comment>
        <translation>Fără previzualizare</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>SilentMode</comment>
        <translation>Mod silențios</translation>
    </message>
    <message>
        <source>debug logs</source>
        <comment>DebugLogsEnabled</comment>
        <translation>jurnale de depanare</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ExitAfter</comment>
        <translation>Închide {ProductTitle} după</translation>
    </message>
    <message>
        <source>Use relative path program</source>
        <comment>UseRelativePaths</comment>
        <translation>Folosește calea relativă a programului</translation>
    </message>
    <message>
        <source>none</source>
        <comment>None</comment>
        <translation>niciunul</translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>FindProfile</comment>
        <translation>Caută un profil</translation>
    </message>
    <message>
        <source>%d chars left</source>
        <comment>NCharsLeft</comment>
        <translation>%d caractere rămase</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown</comment>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Different</comment>
        <translation>Sarcini</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>FindUpdates</comment>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Your version:</source>
        <comment>YourVersion</comment>
        <translation>Versiunea dvs.:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <comment>CurrentVersion</comment>
        <translation>Versiunea curentă:</translation>
    </message>
    <message>
        <source>Directory copied to backup directory</source>
        <comment>DirectoryRizeroed</comment>
        <translation>Director copiat în directorul de backup</translation>
    </message>
    <message>
        <source>Directory could not be copied to backup directory</source>
        <comment>DirectoryNotRizeroed</comment>
        <translation>Directorul nu a putut fi copiat în directorul de backup</translation>
    </message>
    <message>
        <source>File copied to backup directory</source>
        <comment>FileRizeroed</comment>
        <translation>Fișier copiat în directorul de backup</translation>
    </message>
    <message>
        <source>File could not be copied to backup directory</source>
        <comment>FileNotRizeroed</comment>
        <translation>Fișierul nu a putut fi copiat în directorul de backup</translation>
    </message>
    <message>
        <source>Directory created</source>
        <comment>DirectoryCreated</comment>
        <translation>Director creat</translation>
    </message>
    <message>
        <source>Could not create directory</source>
        <comment>DirectoryNotCreated</comment>
        <translation>Directorul nu a putut fi creat</translation>
    </message>
    <message>
        <source>Directory deleted</source>
        <comment>DirectoryDeleted</comment>
        <translation>Director șters</translation>
    </message>
    <message>
        <source>Could not delete directory</source>
        <comment>DirectoryNotDeleted</comment>
        <translation>Directorul nu a putut fi șters</translation>
    </message>
    <message>
        <source>File deleted</source>
        <comment>FileDeleted</comment>
        <translation>Fișier șters</translation>
    </message>
    <message>
        <source>Could not delete file</source>
        <comment>FileNotDeleted</comment>
        <translation>Fișierul nu a putut fi șters</translation>
    </message>
    <message>
        <source>Could not delete file because it is write-protected</source>
        <comment>FileNotDeletedWriteProtection</comment>
        <translation>Fișierul nu a putut fi șters deoarece este protejat la scriere</translation>
    </message>
    <message>
        <source>Directory copied</source>
        <comment>DirectoryCopied</comment>
        <translation>Director copiat</translation>
    </message>
    <message>
        <source>Could not copy directory</source>
        <comment>DirNotCopied</comment>
        <translation>Directorul nu a putut fi copiat</translation>
    </message>
    <message>
        <source>File copied</source>
        <comment>FileCopied</comment>
        <translation>Fișier copiat</translation>
    </message>
    <message>
        <source>Could not copy file</source>
        <comment>FileNotCopied</comment>
        <translation>Fișierul nu a putut fi copiat</translation>
    </message>
    <message>
        <source>Could not copy and overwrite file because it is write-protected</source>
        <comment>FileNotCopiedWriteProtection</comment>
        <translation>Fișierul nu a putut fi copiat și suprascris deoarece este protejat la scriere</translation>
    </message>
    <message>
        <source>File moved</source>
        <comment>FileMoved</comment>
        <translation>Fișier mutat</translation>
    </message>
    <message>
        <source>Could not move file</source>
        <comment>FileNotMoved</comment>
        <translation>Fișierul nu a putut fi mutat</translation>
    </message>
    <message>
        <source>Moving archive file ...</source>
        <comment>FileMoving</comment>
        <translation>Se mută fișierul arhivă ...</translation>
    </message>
    <message>
        <source>Could not move and overwrite file because it is write-protected</source>
        <comment>FileNotMovedWriteProtection</comment>
        <translation>Fișierul nu a putut fi mutat și suprascris deoarece este protejat la scriere</translation>
    </message>
    <message>
        <source>Directory moved</source>
        <comment>DirectoryMoved</comment>
        <translation>Director mutat</translation>
    </message>
    <message>
        <source>Could not move directory</source>
        <comment>DirectoryNotMoved</comment>
        <translation>Directorul nu a putut fi mutat</translation>
    </message>
    <message>
        <source>Preparing archive data: %d %%</source>
        <comment>PreparingArchiveFiles</comment>
        <translation>Se pregătesc datele arhivei: %d %%</translation>
    </message>
    <message>
        <source>Preparing archive data (%d of %d): %d %%</source>
        <comment>PreparingArchiveFilesNofM</comment>
        <translation>Se pregătesc datele arhivei (%d din %d): %d %%</translation>
    </message>
    <message>
        <source>Preparing data ...</source>
        <comment>PreparingFiles</comment>
        <translation>Se pregătesc datele ...</translation>
    </message>
    <message>
        <source>Creating archive</source>
        <comment>CreatingArchive</comment>
        <translation>Se creează arhiva</translation>
    </message>
    <message>
        <source>Entry added</source>
        <comment>AddedEntryToFileList</comment>
        <translation>Intrare adăugată</translation>
    </message>
    <message>
        <source>Source file hash not matching destination file hash</source>
        <comment>FileHashMismatch</comment>
        <translation>Hash-ul fișierului sursă nu corespunde cu hash-ul fișierului destinație</translation>
    </message>
    <message>
        <source>Splitting archive</source>
        <comment>SplittingArchive</comment>
        <translation>Se împarte arhiva</translation>
    </message>
    <message>
        <source>Could not split archive into parts, the whole archive was kept</source>
        <comment>SplittingArchiveFailed</comment>
        <translation>Arhiva nu a putut fi împărțită în părți, arhiva întreagă a fost păstrată</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <comment>Cancelling</comment>
        <translation>Se anulează ...</translation>
    </message>
    <message>
        <source>Approximately</source>
        <comment>Approximately</comment>
        <translation>Aproximativ</translation>
    </message>
    <message>
        <source>Could not create archive</source>
        <comment>CreatingArchiveFailed</comment>
        <translation>Arhiva nu a putut fi creată</translation>
    </message>
    <message>
        <source>The password of a ZIP archive may only contain ASCII characters (letters A-Z without accents, digits, punctuation); choose another password or the 7z archive type</source>
        <comment>ZipPasswordNotAscii</comment>
        <translation>Parola unei arhive ZIP poate conține doar caractere ASCII (litere A-Z fără diacritice, cifre, semne de punctuație); alegeți o altă parolă sau tipul de arhivă 7z</translation>
    </message>
    <message>
        <source>File archived</source>
        <comment>FileArchived</comment>
        <translation>Fișier arhivat</translation>
    </message>
    <message>
        <source>File could not be archived</source>
        <comment>FileNotArchived</comment>
        <translation>Fișierul nu a putut fi arhivat</translation>
    </message>
    <message>
        <source>File left out: a ZIP archive cannot hold a name of 64 KiB or more</source>
        <comment>ArchiveCannotHoldName</comment>
        <translation>Fișier omis: o arhivă ZIP nu poate conține un nume de 64 KiB sau mai mult</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; excluded from compression process. Reason: %s</source>
        <comment>FileNotAddedToArchive</comment>
        <translation>Fișierul &quot;%s&quot; a fost exclus din procesul de compresie. Motiv: %s</translation>
    </message>
    <message>
        <source>File is in use</source>
        <comment>FileInUse</comment>
        <translation>Fișierul este în uz</translation>
    </message>
    <message>
        <source>Unknown error in section %s (file: %s)</source>
        <comment>UnknownError</comment>
        <translation>Eroare necunoscută în secțiunea %s (fișier: %s)</translation>
    </message>
    <message>
        <source>Unknown error while loading the data</source>
        <comment>UnknownErrorWhenLoadingData</comment>
        <translation>Eroare necunoscută la încărcarea datelor</translation>
    </message>
    <message>
        <source>Error in section %s: %s (file: %s)</source>
        <comment>ErrorInSectionN</comment>
        <translation>Eroare în secțiunea %s: %s (fișier: %s)</translation>
    </message>
    <message>
        <source>Free memory is low. %s of %s free</source>
        <comment>MemoryLowLog</comment>
        <translation>Memoria liberă este redusă. %s din %s libere</translation>
    </message>
    <message>
        <source>The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.</source>
        <comment>MemoryLowText</comment>
        <translation>Procentul actual de memorie liberă a sistemului este %d %%. Profilul curent va fi întrerupt în acest punct pentru a preveni pierderea datelor.</translation>
    </message>
    <message>
        <source>Destination disk</source>
        <comment>DestinationDisk</comment>
        <translation>Disc destinație</translation>
    </message>
    <message>
        <source>before:</source>
        <comment>Before</comment>
        <translation>înainte:</translation>
    </message>
    <message>
        <source>after:</source>
        <comment>After</comment>
        <translation>după:</translation>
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
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>at</source>
        <comment>At</comment>
        <translation>la</translation>
    </message>
    <message>
        <source>Source drive</source>
        <comment>SourceDrive</comment>
        <translation>Unitate sursă</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <comment>DestinationDrive</comment>
        <translation>Unitate destinație</translation>
    </message>
    <message>
        <source>at program startup</source>
        <comment>ProgramStartup</comment>
        <translation>la pornirea programului</translation>
    </message>
    <message>
        <source>at programm end</source>
        <comment>ProgramEnd</comment>
        <translation>la închiderea programului</translation>
    </message>
    <message>
        <source>Logging is not activated</source>
        <comment>LoggingDisabled</comment>
        <translation>Jurnalizarea nu este activată</translation>
    </message>
    <message>
        <source>parts</source>
        <comment>Parts</comment>
        <translation>părți</translation>
    </message>
    <message>
        <source>Next scheduled run</source>
        <comment>NextProfile</comment>
        <translation>Următoarea rulare programată</translation>
    </message>
    <message>
        <source>Portable mode</source>
        <comment>PortableMode</comment>
        <translation>Mod portabil</translation>
    </message>
    <message>
        <source>last calculated</source>
        <comment>LastCalculated</comment>
        <translation>ultima calculare</translation>
    </message>
    <message>
        <source>Preparing file list for %s ...</source>
        <comment>PreparingFileList</comment>
        <translation>Se pregătește lista de fișiere pentru %s ...</translation>
    </message>
    <message>
        <source>File list for %s is being sorted ...</source>
        <comment>SortingFileList</comment>
        <translation>Lista de fișiere pentru %s se sortează ...</translation>
    </message>
    <message>
        <source>%s is being prepared ...</source>
        <comment>PreparingProfileRun</comment>
        <translation>%s se pregătește ...</translation>
    </message>
    <message>
        <source>Creating processing threads ...</source>
        <comment>CreatingThreads</comment>
        <translation>Creating processing threads ...</translation>
    </message>
    <message>
        <source>e.g. Rizero USB</source>
        <comment>VolumeName</comment>
        <translation>e.g. Rizero USB</translation>
    </message>
    <message>
        <source>The following profile has errors</source>
        <comment>TheFollowingProfileHasErrors</comment>
        <translation>Următorul profil are erori</translation>
    </message>
    <message>
        <source>The following profiles have errors</source>
        <comment>TheFollowingProfilesHaveErrors</comment>
        <translation>Următoarele profile au erori</translation>
    </message>
    <message>
        <source>&lt;invalid path&gt;</source>
        <comment>PathNotFoundShort</comment>
        <translation>&lt;invalid path&gt;</translation>
    </message>
    <message>
        <source>Hold window on top</source>
        <comment>FormStyleStayOnTop</comment>
        <translation>Menține fereastra deasupra</translation>
    </message>
    <message>
        <source>Release on top</source>
        <comment>FormStyleNormal</comment>
        <translation>Eliberează de deasupra</translation>
    </message>
    <message>
        <source>Main memory</source>
        <comment>MainMemory</comment>
        <translation>Memorie principală</translation>
    </message>
    <message>
        <source>in main memory</source>
        <comment>InMainMemory</comment>
        <translation>în memoria principală</translation>
    </message>
    <message>
        <source>7-Zip libary &quot;{SevenZipLibrary}&quot; not found</source>
        <comment>SevenZipNotLoaded</comment>
        <translation>Biblioteca 7-Zip &quot;{SevenZipLibrary}&quot; nu a fost găsită</translation>
    </message>
    <message>
        <source>Insufficient disk space to complete operation.</source>
        <comment>InsufficientDiskSpace</comment>
        <translation>Spațiu pe disc insuficient pentru finalizarea operațiunii.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>PleaseWait</comment>
        <translation>Vă rugăm așteptați ...</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <comment>Deactivated</comment>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Quick copy</source>
        <comment>QuickCopyName</comment>
        <translation>Copiere rapidă</translation>
    </message>
    <message>
        <source>Quick copy of %s</source>
        <comment>QuickCopyOfSource</comment>
        <translation>Copiere rapidă din %s</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Open Help</source>
        <comment>OpenHelp</comment>
        <translation>Deschide ajutorul</translation>
    </message>
    <message>
        <source>save file list to file</source>
        <comment>SaveFileListToFile</comment>
        <translation>salvează lista de fișiere într-un fișier</translation>
    </message>
    <message>
        <source>Available tokens:</source>
        <comment>TokenHeader</comment>
        <translation>Token-uri disponibile:</translation>
    </message>
    <message>
        <source>[Show token list]</source>
        <comment>TokenShowList</comment>
        <translation>[Afișează lista de token-uri]</translation>
    </message>
    <message>
        <source>Reset &quot;%s&quot; settings to default</source>
        <comment>ResetSettings</comment>
        <translation>Resetează setările &quot;%s&quot; la valorile implicite</translation>
    </message>
    <message>
        <source>This log file seems to be damaged and can not be loaded. Sorry.</source>
        <comment>LogDamagedCanNotBeRead</comment>
        <translation>Acest fișier jurnal pare să fie deteriorat și nu poate fi încărcat. Ne pare rău.</translation>
    </message>
    <message>
        <source>X:\Documents\</source>
        <comment>ExampleDirectory</comment>
        <translation>X:\\Documents\\</translation>
    </message>
    <message>
        <source>Z:\Documents\</source>
        <comment>ExampleDirectory2</comment>
        <translation>Z:\\Documents\\</translation>
    </message>
    <message>
        <source>Example profile name</source>
        <comment>ExampleProfileName</comment>
        <translation>Exemplu de nume de profil</translation>
    </message>
    <message>
        <source>Preset loaded successfully</source>
        <comment>PresetLoadedSuccessfully</comment>
        <translation>Șablonul a fost încărcat cu succes</translation>
    </message>
    <message>
        <source>Preset could not be loaded</source>
        <comment>PresetNotLoaded</comment>
        <translation>Șablonul nu a putut fi încărcat</translation>
    </message>
    <message>
        <source>User defined icon pack</source>
        <comment>CustomIconPack</comment>
        <translation>Pachet de pictograme definit de utilizator</translation>
    </message>
    <message>
        <source>32 bit architecture</source>
        <comment>ArchitectureList[0]</comment>
        <translation>Arhitectură pe 32 de biți</translation>
    </message>
    <message>
        <source>64 bit architecture</source>
        <comment>ArchitectureList[1]</comment>
        <translation>Arhitectură pe 64 de biți</translation>
    </message>
    <message>
        <source>Only log errors and summaries</source>
        <comment>LogTypes[0]</comment>
        <translation>Înregistrează doar erorile și rezumatele</translation>
    </message>
    <message>
        <source>Log everything</source>
        <comment>LogTypes[1]</comment>
        <translation>Înregistrează tot</translation>
    </message>
    <message>
        <source>Log nothing</source>
        <comment>LogTypes[2]</comment>
        <translation>Nu înregistra nimic</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>UpdateChannelList[0]</comment>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>UpdateChannelList[1]</comment>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[0]</comment>
        <translation>Activează modul silențios</translation>
    </message>
    <message>
        <source>Deactivate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[1]</comment>
        <translation>Dezactivează modul silențios</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>UsageInfoCaptions[0]</comment>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Operating system</source>
        <comment>UsageInfoCaptions[1]</comment>
        <translation>Sistem de operare</translation>
    </message>
    <message>
        <source>Processing errors</source>
        <comment>StatisticArray[0]</comment>
        <translation>Erori de procesare</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>StatisticArray[1]</comment>
        <translation>Șterse</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>StatisticArray[2]</comment>
        <translation>Copiate</translation>
    </message>
    <message>
        <source>Moved</source>
        <comment>StatisticArray[3]</comment>
        <translation>Mutate</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>StatisticArray[4]</comment>
        <translation>Arhivate</translation>
    </message>
    <message>
        <source>Created</source>
        <comment>StatisticArray[5]</comment>
        <translation>Create</translation>
    </message>
    <message>
        <source>Backed up</source>
        <comment>StatisticArray[6]</comment>
        <translation>Backed up</translation>
    </message>
    <message>
        <source>Write protection removed</source>
        <comment>StatisticArray[7]</comment>
        <translation>Protecție la scriere eliminată</translation>
    </message>
    <message>
        <source>Saved profile logs</source>
        <comment>StatisticArray[8]</comment>
        <translation>Jurnale de profil salvate</translation>
    </message>
    <message>
        <source>Files backuped</source>
        <comment>StatisticArray[9]</comment>
        <translation>Fișiere salvate</translation>
    </message>
</context>
<context>
    <name>TCleanUpFormStrings</name>
    <message>
        <source>Cleaning up jumpt list</source>
        <comment>CleaningJumpListTraces</comment>
        <translation>Se curăță jump list</translation>
    </message>
    <message>
        <source>Stopping profile: &quot;%s&quot;</source>
        <comment>StoppingProfile</comment>
        <translation>Se opresc profilele: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Saving profiles</source>
        <comment>ProfilesSaving</comment>
        <translation>Se salvează profilele</translation>
    </message>
    <message>
        <source>Saving program settings</source>
        <comment>ProgramSettingsSaving</comment>
        <translation>Se salvează setările programului</translation>
    </message>
    <message>
        <source>Saving user interface settings</source>
        <comment>GUISettingsSaving</comment>
        <translation>Se salvează setările de interfață</translation>
    </message>
    <message>
        <source>Stopping software update</source>
        <comment>KillingRunningUpdate</comment>
        <translation>Se oprește actualizarea software</translation>
    </message>
    <message>
        <source>{ProductTitle} server is shutting down</source>
        <comment>StoppingServer</comment>
        <translation>{ProductTitle} server se închide</translation>
    </message>
    <message>
        <source>Stopping update checker</source>
        <comment>StoppingUpdateChecker</comment>
        <translation>Se oprește verificarea actualizărilor</translation>
    </message>
    <message>
        <source>Deleting meta directory: %s</source>
        <comment>DeletingMetaDirectory</comment>
        <translation>Deleting meta directory: %s</translation>
    </message>
</context>
<context>
    <name>TProfileGroupStrings</name>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Toate profilele</translation>
    </message>
    <message>
        <source>Favourites</source>
        <comment>Favourites</comment>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <comment>ScheduledForDeletion</comment>
        <translation>Coșul de reciclare</translation>
    </message>
</context>
<context>
    <name>TProfileColumnStrings</name>
    <message>
        <source>Profile name</source>
        <comment>ProfileName</comment>
        <translation>Nume profil</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>LastRun</comment>
        <translation>Ultima dată rulat</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>NextRun</comment>
        <translation>Următoarea rulare</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>CopyMode</comment>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceDirectory</comment>
        <translation>Sursa</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationDirectory</comment>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>Group</comment>
        <translation>Grup</translation>
    </message>
</context>
<context>
    <name>TFileComparisonStrings</name>
    <message>
        <source>Source file newer than destination file</source>
        <comment>SourceNewerThanDest</comment>
        <translation>Fișierul sursă este mai nou decât cel destinație</translation>
    </message>
    <message>
        <source>Destination file is newer than source file</source>
        <comment>DestNewerThanSource</comment>
        <translation>Fișierul destinație este mai nou decât cel sursă</translation>
    </message>
    <message>
        <source>Source file is bigger than destination file</source>
        <comment>FileSizeSourceBiggerThanDest</comment>
        <translation>Fișierul sursă este mai mare decât cel destinație</translation>
    </message>
    <message>
        <source>Destination file is bigger than source file</source>
        <comment>FileSizeDestBiggerThanSource</comment>
        <translation>Fișierul destinație este mai mare decât cel sursă</translation>
    </message>
    <message>
        <source>Files are binary unequal</source>
        <comment>BinarySourceNotEqualBinaryDest</comment>
        <translation>Fișierele sunt inegale binar</translation>
    </message>
    <message>
        <source>Source file has archive bit set</source>
        <comment>SourceArchiveBitSet</comment>
        <translation>Fișierul sursă are bit-ul de arhivă setat</translation>
    </message>
</context>
<context>
    <name>TDriveStrings</name>
    <message>
        <source>Removable disk</source>
        <comment>Removable</comment>
        <translation>Unitate de stocare amovibilă</translation>
    </message>
    <message>
        <source>Local disk</source>
        <comment>Fixed</comment>
        <translation>Unitate de stocare locală</translation>
    </message>
    <message>
        <source>Network drive</source>
        <comment>Network</comment>
        <translation>Unitate de stocare în rețea</translation>
    </message>
    <message>
        <source>CD-ROM drive</source>
        <comment>CDROM</comment>
        <translation>Unitate de stocare CD-ROM</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RAMDisk</comment>
        <translation>RAM disk</translation>
    </message>
</context>
<context>
    <name>TRemovableMediaOptionStrings</name>
    <message>
        <source>Mount point of the removable disk is %s</source>
        <comment>DriveLetterSource</comment>
        <translation>Punctul de montare al unității de stocare amovibile este %s</translation>
    </message>
    <message>
        <source>Drive label of the removable disk is %s</source>
        <comment>DriveLabelSource</comment>
        <translation>Label-ul unității de stocare amovibile este %s</translation>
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
