<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Impossibile leggere la cartella</translation>
    </message>
    <message>
        <source>Could not read the details of this entry; it was neither copied nor deleted</source>
        <comment>EntryDetailsNotReadable</comment>
        <translation>Impossibile leggere le informazioni di questo elemento; non è stato né copiato né eliminato</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Saltato (socket, pipe o file di dispositivo)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Non eliminato perché la cartella di origine non è stata letta</translation>
    </message>
    <message>
        <source>Not entered and nothing deleted in it: another file system is mounted here</source>
        <comment>MountPointNotEntered</comment>
        <translation>Non aperta e nulla eliminato al suo interno: qui è montato un altro file system</translation>
    </message>
    <message>
        <source>Not written through a symbolic link in the destination path</source>
        <comment>LinkInDestinationPath</comment>
        <translation>Non scritto attraverso un collegamento simbolico nel percorso di destinazione</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (file, directory or symbolic link); neither side was changed</source>
        <comment>KindConflict</comment>
        <translation>Una voce di un altro tipo è d&apos;intralcio (file, cartella o collegamento simbolico); nessuno dei due lati è stato modificato</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (%s); neither side was changed</source>
        <comment>SpecialInTheWay</comment>
        <translation>Una voce di un altro tipo è d&apos;intralcio (%s); nessuno dei due lati è stato modificato</translation>
    </message>
    <message>
        <source>pipe</source>
        <comment>PipeKind</comment>
        <translation>pipe</translation>
    </message>
    <message>
        <source>socket</source>
        <comment>SocketKind</comment>
        <translation>socket</translation>
    </message>
    <message>
        <source>device file</source>
        <comment>DeviceKind</comment>
        <translation>file di dispositivo</translation>
    </message>
    <message>
        <source>socket, pipe or device file</source>
        <comment>SpecialKind</comment>
        <translation>socket, pipe o file di dispositivo</translation>
    </message>
    <message>
        <source>Directory replaced while the profile ran; nothing more is done in it</source>
        <comment>FolderChanged</comment>
        <translation>Cartella sostituita durante l&apos;esecuzione del profilo; non vi si fa più nulla</translation>
    </message>
    <message>
        <source>Not entered again: this directory is %s, which holds it (a directory mounted into itself)</source>
        <comment>FolderLoop</comment>
        <translation>Non visitata di nuovo: questa cartella è %s, che la contiene (una cartella montata dentro se stessa)</translation>
    </message>
    <message>
        <source>No versions are kept in this run: the backup directory is not on the drive named &quot;%s&quot; (its drive is named &quot;%s&quot;)</source>
        <comment>VersionsOffDriveName</comment>
        <translation>In questa esecuzione non vengono conservate versioni: la cartella di backup non si trova sull&apos;unità denominata &quot;%s&quot; (la sua unità si chiama &quot;%s&quot;)</translation>
    </message>
    <message>
        <source>The backup directories could not be rotated; no file that needs a backup was replaced or deleted</source>
        <comment>VersionRotationFailed</comment>
        <translation>Non è stato possibile ruotare le cartelle di backup; nessun file che richiede un backup è stato sostituito o eliminato</translation>
    </message>
    <message>
        <source>The backup directories could not be put in order after a rotation (a later run tries again); the oldest backup is kept in</source>
        <comment>RotationNotSettled</comment>
        <translation>Non è stato possibile rimettere in ordine le cartelle di backup dopo una rotazione (un&apos;esecuzione successiva riproverà); il backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a rotation in them is not settled; no file that needs a backup was replaced or deleted. Its oldest backup is kept in</source>
        <comment>RotationOverUnsettled</comment>
        <translation>Le cartelle di backup non sono state ruotate perché una rotazione in esse non è conclusa; nessun file che richiede un backup è stato sostituito o eliminato. Il suo backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of this profile</source>
        <comment>InterruptedRotationTakenBack</comment>
        <translation>Le cartelle di backup sono state riportate allo stato precedente a un&apos;esecuzione interrotta di questo profilo</translation>
    </message>
    <message>
        <source>The backups an interrupted run of this profile kept stay, and the oldest backup was given up for them</source>
        <comment>InterruptedRotationKept</comment>
        <translation>I backup fatti da un&apos;esecuzione interrotta di questo profilo restano, e il backup più vecchio è stato abbandonato per essi</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of the profile &quot;%s&quot;</source>
        <comment>OtherRotationTakenBack</comment>
        <translation>Le cartelle di backup sono state riportate allo stato precedente a un&apos;esecuzione interrotta del profilo &quot;%s&quot;</translation>
    </message>
    <message>
        <source>The backups an interrupted run of the profile &quot;%s&quot; kept stay, and the oldest backup was given up for them</source>
        <comment>OtherRotationKept</comment>
        <translation>I backup fatti da un&apos;esecuzione interrotta del profilo &quot;%s&quot; restano, e il backup più vecchio è stato abbandonato per essi</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a run of the profile &quot;%s&quot; that is still under way rotates them; no file that needs a backup was replaced or deleted. Run this profile again once that run has ended. Its oldest backup is kept in</source>
        <comment>RotationUnderWay</comment>
        <translation>Le cartelle di backup non sono state ruotate perché un&apos;esecuzione ancora in corso del profilo &quot;%s&quot; le sta ruotando; nessun file che richiede un backup è stato sostituito o eliminato. Eseguire di nuovo questo profilo quando quell&apos;esecuzione è terminata. Il suo backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them that can be settled only while the directories that profile copied can be reached; no file that needs a backup was replaced or deleted. Run this profile again once they can be reached; if that profile no longer exists or no longer copies them, move the folder named here out of the backup directories (it holds that profile&apos;s oldest backup), and later runs go on. Its oldest backup is kept in</source>
        <comment>RotationRootsUnreachable</comment>
        <translation>Le cartelle di backup non sono state ruotate perché un&apos;esecuzione interrotta del profilo &quot;%s&quot; vi ha lasciato una rotazione che si può concludere solo quando le cartelle copiate da quel profilo sono raggiungibili; nessun file che richiede un backup è stato sostituito o eliminato. Eseguire di nuovo questo profilo quando saranno raggiungibili; se quel profilo non esiste più o non le copia più, spostare la cartella qui indicata fuori dalle cartelle di backup (contiene il backup più vecchio di quel profilo), e le esecuzioni successive proseguono. Il suo backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>An interrupted run of this profile left a rotation in the backup directories that was not settled: the drive they lie on is known by another device number now, and its file system cannot be recognised as the one that run used. Nothing was given up, and this profile keeps no versions until it is settled: connect the drive as before, or move the folder named here (it holds the oldest backup) out of the backup directories. Its oldest backup is kept in</source>
        <comment>RotationUnrecognised</comment>
        <translation>Un&apos;esecuzione interrotta di questo profilo ha lasciato nelle directory di backup una rotazione che non è stata sistemata: l&apos;unità su cui si trovano ha ora un altro numero di dispositivo, e il suo file system non può essere riconosciuto come quello usato da quell&apos;esecuzione. Non è stato abbandonato nulla, e questo profilo non conserva versioni finché non è sistemata: collegare l&apos;unità come prima, oppure spostare la cartella qui indicata (contiene il backup più vecchio) fuori dalle directory di backup. Il suo backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them on a drive that is known by another device number now, and whose file system cannot be recognised as the one that run used; no file that needs a backup was replaced or deleted. Connect the drive as before, or move the folder named here (it holds that profile&apos;s oldest backup) out of the backup directories, and later runs go on. Its oldest backup is kept in</source>
        <comment>OtherRotationUnrecognised</comment>
        <translation>Le directory di backup non sono state ruotate perché un&apos;esecuzione interrotta del profilo &quot;%s&quot; vi ha lasciato una rotazione su un&apos;unità che ha ora un altro numero di dispositivo e il cui file system non può essere riconosciuto come quello usato da quell&apos;esecuzione; nessun file che necessita di un backup è stato sostituito o eliminato. Collegare l&apos;unità come prima, oppure spostare la cartella qui indicata (contiene il backup più vecchio di quel profilo) fuori dalle directory di backup, e le esecuzioni successive proseguono. Il suo backup più vecchio è conservato in</translation>
    </message>
    <message>
        <source>%d file(s) kept in the backup directory were removed again, as the files they kept are still in place unchanged</source>
        <comment>VersionsDropped</comment>
        <translation>%d file messi nella cartella di backup sono stati rimossi di nuovo, perché i file salvati sono ancora al loro posto senza modifiche</translation>
    </message>
    <message>
        <source>The previous run of this profile, started at %s, did not end</source>
        <comment>PreviousRunNotEnded</comment>
        <translation>L&apos;esecuzione precedente di questo profilo, avviata il %s, non è terminata</translation>
    </message>
    <message>
        <source>The log file %s could not be written: %s</source>
        <comment>LogNotWritten</comment>
        <translation>Il file di registro %s non ha potuto essere scritto: %s</translation>
    </message>
    <message>
        <source>The file %s could not be saved, the previous one is kept: %s</source>
        <comment>FileNotSaved</comment>
        <translation>Il file %s non ha potuto essere salvato, quello precedente è conservato: %s</translation>
    </message>
    <message>
        <source>The source file changed while it was copied</source>
        <comment>SourceChanged</comment>
        <translation>Il file di origine è cambiato durante la copia</translation>
    </message>
    <message>
        <source>The destination file is write-protected</source>
        <comment>DestinationWriteProtected</comment>
        <translation>Il file di destinazione è protetto da scrittura</translation>
    </message>
    <message>
        <source>A symbolic link or a directory already has this name and is never replaced</source>
        <comment>NameTaken</comment>
        <translation>Un collegamento simbolico o una directory ha già questo nome e non viene mai sostituito</translation>
    </message>
    <message>
        <source>Someone else changed this file while the profile ran; it was not replaced</source>
        <comment>TargetChanged</comment>
        <translation>Qualcun altro ha modificato questo file durante l&apos;esecuzione del profilo; non è stato sostituito</translation>
    </message>
    <message>
        <source>Someone else made an entry of this name while the profile ran; it was kept</source>
        <comment>TargetMade</comment>
        <translation>Qualcun altro ha creato una voce con questo nome durante l&apos;esecuzione del profilo; è stata mantenuta</translation>
    </message>
    <message>
        <source>Removed a temporary file that an interrupted run of this profile left</source>
        <comment>LeftoverFileRemoved</comment>
        <translation>Rimosso un file temporaneo lasciato da un&apos;esecuzione interrotta di questo profilo</translation>
    </message>
    <message>
        <source>Removed a directory that an interrupted run of this profile left unfinished, with the copies in it</source>
        <comment>LeftoverFolderRemoved</comment>
        <translation>Rimossa una cartella lasciata incompleta da un&apos;esecuzione interrotta di questo profilo, con le copie al suo interno</translation>
    </message>
    <message>
        <source>Not removed, though an interrupted run of this profile left it: the drive it lies on is known by another device number now, and its file system cannot be recognised as the one that run used</source>
        <comment>LeftoverKeptUnrecognised</comment>
        <translation>Non rimosso, benché un&apos;esecuzione interrotta di questo profilo lo abbia lasciato: l&apos;unità su cui si trova ha ora un altro numero di dispositivo, e il suo file system non può essere riconosciuto come quello usato da quell&apos;esecuzione</translation>
    </message>
    <message>
        <source>The source is no longer a regular file: a socket, pipe or device file is in its place</source>
        <comment>SourceNotRegular</comment>
        <translation>L&apos;origine non è più un file normale: al suo posto c&apos;è un socket, una pipe o un file di dispositivo</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): a move sends the files it takes away or replaces there to the trash and never deletes them, so they stay where they are</source>
        <comment>NoTrashForMove</comment>
        <translation>Sull&apos;unità di %s non si può usare alcun cestino (un tmpfs o un&apos;unità di sistema): uno spostamento manda nel cestino i file che vi toglie o sostituisce e non li elimina mai, quindi restano dove sono</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): the files this run deletes there go to the trash only and are never deleted for good, so they stay where they are; turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>NoTrashForDelete</comment>
        <translation>Sull&apos;unità di %s non si può usare alcun cestino (un tmpfs o un&apos;unità di sistema): i file che questa esecuzione vi elimina vanno solo nel cestino e non vengono mai eliminati definitivamente, quindi restano dove sono; disattivare &quot;Sposta i file eliminati nel cestino&quot; nelle opzioni per eliminarli</translation>
    </message>
    <message>
        <source>The trash %s at the top of this drive cannot be used: it is no folder of this user&apos;s (it belongs to another user, or is a file). The files this run deletes or replaces on this drive go to the trash only and are never deleted for good, so they stay where they are: move that entry away if nobody needs it (a trash is then made in its place), or turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>TrashUnusable</comment>
        <translation>Il cestino %s alla radice di questa unità non può essere usato: non è una cartella di questo utente (appartiene a un altro utente o è un file). I file che questa esecuzione elimina o sostituisce su questa unità vanno solo nel cestino e non vengono mai eliminati definitivamente, quindi restano dove sono: spostare altrove quella voce se non serve a nessuno (al suo posto viene allora creato un cestino), oppure disattivare &quot;Sposta i file eliminati nel cestino&quot; nelle opzioni per eliminarli</translation>
    </message>
    <message>
        <source>Copying from a snapshot of the source directory</source>
        <comment>SnapshotUsed</comment>
        <translation>Copia da un&apos;istantanea della cartella di origine</translation>
    </message>
    <message>
        <source>No snapshot of the source directory could be made; copying from the live files</source>
        <comment>SnapshotNotUsed</comment>
        <translation>Non è stato possibile creare un&apos;istantanea della cartella di origine; copia dai file attuali</translation>
    </message>
    <message>
        <source>A snapshot of the source directory is not used in this copy mode; copying from the live files</source>
        <comment>SnapshotNotUsedInMode</comment>
        <translation>Un&apos;istantanea della cartella di origine non viene usata in questa modalità di copia; copia dai file attuali</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has not been executed because its source directory is empty: nothing was copied or deleted.</source>
        <comment>SourceFolderEmpty</comment>
        <translation>Il profilo &quot;%s&quot; non è stato eseguito perché la sua cartella di origine è vuota: non è stato copiato né eliminato nulla.</translation>
    </message>
    <message>
        <source>The profile could not be run: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>RunThreadRefused</comment>
        <translation>Impossibile eseguire il profilo: il sistema non ha consentito un altro thread (il numero di processi è limitato?)</translation>
    </message>
    <message>
        <source>The programs to run after the profile were not started: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>AfterProgramsThreadRefused</comment>
        <translation>I programmi da eseguire dopo il profilo non sono stati avviati: il sistema non ha consentito un altro thread (il numero di processi è limitato?)</translation>
    </message>
    <message>
        <source>{ProductTitle} closes once the program %s, to run after the profile &quot;%s&quot;, has started: its delay ends in %s. &quot;-exit force&quot;, SIGTERM or the end of the session close {ProductTitle} at once, without starting it.</source>
        <comment>CloseWaitsForAfterProgram</comment>
        <translation>{ProductTitle} si chiude non appena il programma %s, da eseguire dopo il profilo &quot;%s&quot;, è stato avviato: il suo ritardo termina tra %s. &quot;-exit force&quot;, SIGTERM o la fine della sessione chiudono subito {ProductTitle}, senza avviarlo.</translation>
    </message>
    <message>
        <source>The program %s, to run after the profile, was not started: {ProductTitle} was closed before its delay had passed</source>
        <comment>AfterProgramNotStarted</comment>
        <translation>Il programma %s, da eseguire dopo il profilo, non è stato avviato: {ProductTitle} è stato chiuso prima che il suo ritardo fosse trascorso</translation>
    </message>
</context>
</TS>
