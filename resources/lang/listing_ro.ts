<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Directorul nu a putut fi citit</translation>
    </message>
    <message>
        <source>Could not read the details of this entry; it was neither copied nor deleted</source>
        <comment>EntryDetailsNotReadable</comment>
        <translation>Nu s-au putut citi detaliile acestei intrări; nu a fost nici copiată, nici ștearsă</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Omis (socket, pipe sau fișier de dispozitiv)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Nu a fost șters deoarece directorul sursă nu a putut fi citit</translation>
    </message>
    <message>
        <source>Not entered and nothing deleted in it: another file system is mounted here</source>
        <comment>MountPointNotEntered</comment>
        <translation>Nu a fost parcurs și nu s-a șters nimic în el: aici este montat un alt sistem de fișiere</translation>
    </message>
    <message>
        <source>Not written through a symbolic link in the destination path</source>
        <comment>LinkInDestinationPath</comment>
        <translation>Nu a fost scris printr-o legătură simbolică din calea de destinație</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (file, directory or symbolic link); neither side was changed</source>
        <comment>KindConflict</comment>
        <translation>O intrare de alt tip stă în cale (fișier, director sau legătură simbolică); niciuna dintre părți nu a fost modificată</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (%s); neither side was changed</source>
        <comment>SpecialInTheWay</comment>
        <translation>O intrare de alt tip stă în cale (%s); niciuna dintre părți nu a fost modificată</translation>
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
        <translation>fișier de dispozitiv</translation>
    </message>
    <message>
        <source>socket, pipe or device file</source>
        <comment>SpecialKind</comment>
        <translation>socket, pipe sau fișier de dispozitiv</translation>
    </message>
    <message>
        <source>Directory replaced while the profile ran; nothing more is done in it</source>
        <comment>FolderChanged</comment>
        <translation>Director înlocuit în timpul rulării profilului; nu se mai face nimic în el</translation>
    </message>
    <message>
        <source>Not entered again: this directory is %s, which holds it (a directory mounted into itself)</source>
        <comment>FolderLoop</comment>
        <translation>Nu a fost parcurs din nou: acest director este %s, care îl conține (un director montat în el însuși)</translation>
    </message>
    <message>
        <source>No versions are kept in this run: the backup directory is not on the drive named &quot;%s&quot; (its drive is named &quot;%s&quot;)</source>
        <comment>VersionsOffDriveName</comment>
        <translation>În această rulare nu se păstrează versiuni: directorul de copii de rezervă nu se află pe unitatea numită &quot;%s&quot; (unitatea sa se numește &quot;%s&quot;)</translation>
    </message>
    <message>
        <source>The backup directories could not be rotated; no file that needs a backup was replaced or deleted</source>
        <comment>VersionRotationFailed</comment>
        <translation>Directoarele de backup nu au putut fi rotite; niciun fișier care are nevoie de un backup nu a fost înlocuit sau șters</translation>
    </message>
    <message>
        <source>The backup directories could not be put in order after a rotation (a later run tries again); the oldest backup is kept in</source>
        <comment>RotationNotSettled</comment>
        <translation>Directoarele de backup nu au putut fi puse în ordine după o rotire (o rulare ulterioară va încerca din nou); cel mai vechi backup este păstrat în</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a rotation in them is not settled; no file that needs a backup was replaced or deleted. Its oldest backup is kept in</source>
        <comment>RotationOverUnsettled</comment>
        <translation>Directoarele de backup nu au fost rotite deoarece o rotire din ele nu este încheiată; niciun fișier care are nevoie de un backup nu a fost înlocuit sau șters. Cel mai vechi backup al ei este păstrat în</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of this profile</source>
        <comment>InterruptedRotationTakenBack</comment>
        <translation>Directoarele de backup au fost readuse la starea de dinaintea unei rulări întrerupte a acestui profil</translation>
    </message>
    <message>
        <source>The backups an interrupted run of this profile kept stay, and the oldest backup was given up for them</source>
        <comment>InterruptedRotationKept</comment>
        <translation>Backup-urile făcute de o rulare întreruptă a acestui profil rămân, iar cel mai vechi backup a fost abandonat pentru ele</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of the profile &quot;%s&quot;</source>
        <comment>OtherRotationTakenBack</comment>
        <translation>Directoarele de backup au fost readuse la starea de dinaintea unei rulări întrerupte a profilului &quot;%s&quot;</translation>
    </message>
    <message>
        <source>The backups an interrupted run of the profile &quot;%s&quot; kept stay, and the oldest backup was given up for them</source>
        <comment>OtherRotationKept</comment>
        <translation>Backup-urile făcute de o rulare întreruptă a profilului &quot;%s&quot; rămân, iar cel mai vechi backup a fost abandonat pentru ele</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a run of the profile &quot;%s&quot; that is still under way rotates them; no file that needs a backup was replaced or deleted. Run this profile again once that run has ended. Its oldest backup is kept in</source>
        <comment>RotationUnderWay</comment>
        <translation>Directoarele de backup nu au fost rotite deoarece o rulare încă în curs a profilului &quot;%s&quot; le rotește; niciun fișier care are nevoie de un backup nu a fost înlocuit sau șters. Rulați din nou acest profil după ce acea rulare s-a încheiat. Cel mai vechi backup al ei este păstrat în</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them that can be settled only while the directories that profile copied can be reached; no file that needs a backup was replaced or deleted. Run this profile again once they can be reached; if that profile no longer exists or no longer copies them, move the folder named here out of the backup directories (it holds that profile&apos;s oldest backup), and later runs go on. Its oldest backup is kept in</source>
        <comment>RotationRootsUnreachable</comment>
        <translation>Directoarele de backup nu au fost rotite deoarece o rulare întreruptă a profilului &quot;%s&quot; a lăsat în ele o rotire care poate fi încheiată doar cât timp directoarele copiate de acel profil sunt accesibile; niciun fișier care are nevoie de un backup nu a fost înlocuit sau șters. Rulați din nou acest profil când vor fi accesibile; dacă acel profil nu mai există sau nu le mai copiază, mutați dosarul numit aici în afara directoarelor de backup (conține cel mai vechi backup al acelui profil), iar rulările următoare continuă. Cel mai vechi backup al ei este păstrat în</translation>
    </message>
    <message>
        <source>An interrupted run of this profile left a rotation in the backup directories that was not settled: the drive they lie on is known by another device number now, and its file system cannot be recognised as the one that run used. Nothing was given up, and this profile keeps no versions until it is settled: connect the drive as before, or move the folder named here (it holds the oldest backup) out of the backup directories. Its oldest backup is kept in</source>
        <comment>RotationUnrecognised</comment>
        <translation>O rulare întreruptă a acestui profil a lăsat în directoarele de backup o rotație care nu a fost rezolvată: unitatea pe care se află are acum alt număr de dispozitiv, iar sistemul ei de fișiere nu poate fi recunoscut ca fiind cel folosit de acea rulare. Nu s-a renunțat la nimic, iar acest profil nu păstrează versiuni până când ea este rezolvată: conectați unitatea ca înainte sau mutați folderul numit aici (conține cel mai vechi backup) în afara directoarelor de backup. Cel mai vechi backup al său este păstrat în</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them on a drive that is known by another device number now, and whose file system cannot be recognised as the one that run used; no file that needs a backup was replaced or deleted. Connect the drive as before, or move the folder named here (it holds that profile&apos;s oldest backup) out of the backup directories, and later runs go on. Its oldest backup is kept in</source>
        <comment>OtherRotationUnrecognised</comment>
        <translation>Directoarele de backup nu au fost rotite deoarece o rulare întreruptă a profilului &quot;%s&quot; a lăsat în ele o rotație pe o unitate care are acum alt număr de dispozitiv și al cărei sistem de fișiere nu poate fi recunoscut ca fiind cel folosit de acea rulare; niciun fișier care are nevoie de backup nu a fost înlocuit sau șters. Conectați unitatea ca înainte sau mutați folderul numit aici (conține cel mai vechi backup al acelui profil) în afara directoarelor de backup, iar rulările următoare continuă. Cel mai vechi backup al său este păstrat în</translation>
    </message>
    <message>
        <source>%d file(s) kept in the backup directory were removed again, as the files they kept are still in place unchanged</source>
        <comment>VersionsDropped</comment>
        <translation>%d fișier(e) puse în directorul de backup au fost eliminate din nou, deoarece fișierele salvate sunt încă la locul lor, neschimbate</translation>
    </message>
    <message>
        <source>The previous run of this profile, started at %s, did not end</source>
        <comment>PreviousRunNotEnded</comment>
        <translation>Rularea anterioară a acestui profil, pornită la %s, nu s-a încheiat</translation>
    </message>
    <message>
        <source>The log file %s could not be written: %s</source>
        <comment>LogNotWritten</comment>
        <translation>Fișierul jurnal %s nu a putut fi scris: %s</translation>
    </message>
    <message>
        <source>The file %s could not be saved, the previous one is kept: %s</source>
        <comment>FileNotSaved</comment>
        <translation>Fișierul %s nu a putut fi salvat, cel anterior este păstrat: %s</translation>
    </message>
    <message>
        <source>The source file changed while it was copied</source>
        <comment>SourceChanged</comment>
        <translation>Fișierul sursă s-a modificat în timpul copierii</translation>
    </message>
    <message>
        <source>The destination file is write-protected</source>
        <comment>DestinationWriteProtected</comment>
        <translation>Fișierul de destinație este protejat la scriere</translation>
    </message>
    <message>
        <source>A symbolic link or a directory already has this name and is never replaced</source>
        <comment>NameTaken</comment>
        <translation>O legătură simbolică sau un director are deja acest nume și nu este înlocuit niciodată</translation>
    </message>
    <message>
        <source>Someone else changed this file while the profile ran; it was not replaced</source>
        <comment>TargetChanged</comment>
        <translation>Altcineva a modificat acest fișier în timp ce profilul rula; nu a fost înlocuit</translation>
    </message>
    <message>
        <source>Someone else made an entry of this name while the profile ran; it was kept</source>
        <comment>TargetMade</comment>
        <translation>Altcineva a creat o intrare cu acest nume în timp ce profilul rula; a fost păstrată</translation>
    </message>
    <message>
        <source>Removed a temporary file that an interrupted run of this profile left</source>
        <comment>LeftoverFileRemoved</comment>
        <translation>A fost eliminat un fișier temporar lăsat de o rulare întreruptă a acestui profil</translation>
    </message>
    <message>
        <source>Removed a directory that an interrupted run of this profile left unfinished, with the copies in it</source>
        <comment>LeftoverFolderRemoved</comment>
        <translation>A fost eliminat un director lăsat neterminat de o rulare întreruptă a acestui profil, împreună cu copiile din el</translation>
    </message>
    <message>
        <source>Not removed, though an interrupted run of this profile left it: the drive it lies on is known by another device number now, and its file system cannot be recognised as the one that run used</source>
        <comment>LeftoverKeptUnrecognised</comment>
        <translation>Nu a fost eliminat, deși o rulare întreruptă a acestui profil l-a lăsat: unitatea pe care se află are acum alt număr de dispozitiv, iar sistemul ei de fișiere nu poate fi recunoscut ca fiind cel folosit de acea rulare</translation>
    </message>
    <message>
        <source>The source is no longer a regular file: a socket, pipe or device file is in its place</source>
        <comment>SourceNotRegular</comment>
        <translation>Sursa nu mai este un fișier obișnuit: în locul ei se află un socket, o conductă sau un fișier de dispozitiv</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): a move sends the files it takes away or replaces there to the trash and never deletes them, so they stay where they are</source>
        <comment>NoTrashForMove</comment>
        <translation>Pe unitatea lui %s nu se poate folosi niciun coș de gunoi (un tmpfs sau o unitate de sistem): o mutare trimite la coșul de gunoi fișierele pe care le ia sau le înlocuiește acolo și nu le șterge niciodată, așa că ele rămân unde sunt</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): the files this run deletes there go to the trash only and are never deleted for good, so they stay where they are; turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>NoTrashForDelete</comment>
        <translation>Pe unitatea lui %s nu se poate folosi niciun coș de gunoi (un tmpfs sau o unitate de sistem): fișierele pe care această rulare le șterge acolo merg doar la coșul de gunoi și nu sunt șterse niciodată definitiv, așa că ele rămân unde sunt; dezactivați &quot;Mută fișierele șterse în coșul de gunoi&quot; în opțiuni pentru a le șterge</translation>
    </message>
    <message>
        <source>The trash %s at the top of this drive cannot be used: it is no folder of this user&apos;s (it belongs to another user, or is a file). The files this run deletes or replaces on this drive go to the trash only and are never deleted for good, so they stay where they are: move that entry away if nobody needs it (a trash is then made in its place), or turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>TrashUnusable</comment>
        <translation>Coșul de gunoi %s din rădăcina acestei unități nu poate fi folosit: nu este un folder al acestui utilizator (aparține altui utilizator sau este un fișier). Fișierele pe care această rulare le șterge sau le înlocuiește pe această unitate merg doar la coșul de gunoi și nu sunt șterse niciodată definitiv, așa că ele rămân unde sunt: mutați acea intrare în altă parte dacă nu are nevoie nimeni de ea (în locul ei se creează atunci un coș de gunoi) sau dezactivați &quot;Mută fișierele șterse în coșul de gunoi&quot; în opțiuni pentru a le șterge</translation>
    </message>
    <message>
        <source>Copying from a snapshot of the source directory</source>
        <comment>SnapshotUsed</comment>
        <translation>Se copiază dintr-un instantaneu al directorului sursă</translation>
    </message>
    <message>
        <source>No snapshot of the source directory could be made; copying from the live files</source>
        <comment>SnapshotNotUsed</comment>
        <translation>Nu s-a putut crea un instantaneu al directorului sursă; se copiază din fișierele curente</translation>
    </message>
    <message>
        <source>A snapshot of the source directory is not used in this copy mode; copying from the live files</source>
        <comment>SnapshotNotUsedInMode</comment>
        <translation>Un instantaneu al directorului sursă nu este folosit în acest mod de copiere; se copiază din fișierele curente</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has not been executed because its source directory is empty: nothing was copied or deleted.</source>
        <comment>SourceFolderEmpty</comment>
        <translation>Profilul &quot;%s&quot; nu a fost executat deoarece directorul sursă este gol: nu s-a copiat și nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>The profile could not be run: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>RunThreadRefused</comment>
        <translation>Profilul nu a putut fi executat: sistemul nu a permis încă un fir de execuție (numărul de procese este limitat?)</translation>
    </message>
    <message>
        <source>The programs to run after the profile were not started: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>AfterProgramsThreadRefused</comment>
        <translation>Programele de rulat după profil nu au fost pornite: sistemul nu a permis încă un fir de execuție (numărul de procese este limitat?)</translation>
    </message>
    <message>
        <source>{ProductTitle} closes once the program %s, to run after the profile &quot;%s&quot;, has started: its delay ends in %s. &quot;-exit force&quot;, SIGTERM or the end of the session close {ProductTitle} at once, without starting it.</source>
        <comment>CloseWaitsForAfterProgram</comment>
        <translation>{ProductTitle} se închide după ce programul %s, care rulează după profilul &quot;%s&quot;, a pornit: întârzierea sa se termină în %s. &quot;-exit force&quot;, SIGTERM sau sfârșitul sesiunii închid {ProductTitle} imediat, fără a-l porni.</translation>
    </message>
    <message>
        <source>The program %s, to run after the profile, was not started: {ProductTitle} was closed before its delay had passed</source>
        <comment>AfterProgramNotStarted</comment>
        <translation>Programul %s, care trebuia să ruleze după profil, nu a fost pornit: {ProductTitle} a fost închis înainte ca întârzierea sa să treacă</translation>
    </message>
</context>
</TS>
