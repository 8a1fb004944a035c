<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Verzeichnis konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not read the details of this entry; it was neither copied nor deleted</source>
        <comment>EntryDetailsNotReadable</comment>
        <translation>Die Angaben zu diesem Eintrag konnten nicht gelesen werden; er wurde weder kopiert noch gelöscht</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Übersprungen (Socket, Pipe oder Gerätedatei)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Nicht gelöscht, weil das Quellverzeichnis nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>Not entered and nothing deleted in it: another file system is mounted here</source>
        <comment>MountPointNotEntered</comment>
        <translation>Nicht betreten und darin nichts gelöscht: hier ist ein anderes Dateisystem eingehängt</translation>
    </message>
    <message>
        <source>Not written through a symbolic link in the destination path</source>
        <comment>LinkInDestinationPath</comment>
        <translation>Nicht durch eine symbolische Verknüpfung im Zielpfad geschrieben</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (file, directory or symbolic link); neither side was changed</source>
        <comment>KindConflict</comment>
        <translation>Ein Eintrag eines anderen Typs ist im Weg (Datei, Verzeichnis oder symbolische Verknüpfung); keine der beiden Seiten wurde geändert</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (%s); neither side was changed</source>
        <comment>SpecialInTheWay</comment>
        <translation>Ein Eintrag eines anderen Typs ist im Weg (%s); keine der beiden Seiten wurde geändert</translation>
    </message>
    <message>
        <source>pipe</source>
        <comment>PipeKind</comment>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>socket</source>
        <comment>SocketKind</comment>
        <translation>Socket</translation>
    </message>
    <message>
        <source>device file</source>
        <comment>DeviceKind</comment>
        <translation>Gerätedatei</translation>
    </message>
    <message>
        <source>socket, pipe or device file</source>
        <comment>SpecialKind</comment>
        <translation>Socket, Pipe oder Gerätedatei</translation>
    </message>
    <message>
        <source>Directory replaced while the profile ran; nothing more is done in it</source>
        <comment>FolderChanged</comment>
        <translation>Verzeichnis wurde während der Profilausführung ersetzt; darin wird nichts mehr getan</translation>
    </message>
    <message>
        <source>Not entered again: this directory is %s, which holds it (a directory mounted into itself)</source>
        <comment>FolderLoop</comment>
        <translation>Nicht erneut betreten: dieses Verzeichnis ist %s, das es enthält (ein in sich selbst eingehängtes Verzeichnis)</translation>
    </message>
    <message>
        <source>No versions are kept in this run: the backup directory is not on the drive named &quot;%s&quot; (its drive is named &quot;%s&quot;)</source>
        <comment>VersionsOffDriveName</comment>
        <translation>In diesem Lauf werden keine Versionen aufbewahrt: das Sicherungsverzeichnis liegt nicht auf dem Laufwerk mit dem Namen &quot;%s&quot; (sein Laufwerk heißt &quot;%s&quot;)</translation>
    </message>
    <message>
        <source>The backup directories could not be rotated; no file that needs a backup was replaced or deleted</source>
        <comment>VersionRotationFailed</comment>
        <translation>Die Sicherungsverzeichnisse konnten nicht rotiert werden; keine Datei, die eine Sicherung braucht, wurde ersetzt oder gelöscht</translation>
    </message>
    <message>
        <source>The backup directories could not be put in order after a rotation (a later run tries again); the oldest backup is kept in</source>
        <comment>RotationNotSettled</comment>
        <translation>Die Sicherungsverzeichnisse konnten nach einer Rotation nicht in Ordnung gebracht werden (ein späterer Lauf versucht es erneut); die älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a rotation in them is not settled; no file that needs a backup was replaced or deleted. Its oldest backup is kept in</source>
        <comment>RotationOverUnsettled</comment>
        <translation>Die Sicherungsverzeichnisse wurden nicht rotiert, weil eine Rotation in ihnen nicht abgeschlossen ist; keine Datei, die eine Sicherung braucht, wurde ersetzt oder gelöscht. Ihre älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of this profile</source>
        <comment>InterruptedRotationTakenBack</comment>
        <translation>Die Sicherungsverzeichnisse wurden in den Zustand vor einem unterbrochenen Lauf dieses Profils zurückversetzt</translation>
    </message>
    <message>
        <source>The backups an interrupted run of this profile kept stay, and the oldest backup was given up for them</source>
        <comment>InterruptedRotationKept</comment>
        <translation>Die Sicherungen, die ein unterbrochener Lauf dieses Profils angelegt hat, bleiben erhalten, und die älteste Sicherung wurde für sie aufgegeben</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of the profile &quot;%s&quot;</source>
        <comment>OtherRotationTakenBack</comment>
        <translation>Die Sicherungsverzeichnisse wurden in den Zustand vor einem unterbrochenen Lauf des Profils &quot;%s&quot; zurückversetzt</translation>
    </message>
    <message>
        <source>The backups an interrupted run of the profile &quot;%s&quot; kept stay, and the oldest backup was given up for them</source>
        <comment>OtherRotationKept</comment>
        <translation>Die Sicherungen, die ein unterbrochener Lauf des Profils &quot;%s&quot; angelegt hat, bleiben erhalten, und die älteste Sicherung wurde für sie aufgegeben</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a run of the profile &quot;%s&quot; that is still under way rotates them; no file that needs a backup was replaced or deleted. Run this profile again once that run has ended. Its oldest backup is kept in</source>
        <comment>RotationUnderWay</comment>
        <translation>Die Sicherungsverzeichnisse wurden nicht rotiert, weil ein noch laufender Lauf des Profils &quot;%s&quot; sie rotiert; keine Datei, die eine Sicherung braucht, wurde ersetzt oder gelöscht. Starten Sie dieses Profil erneut, sobald jener Lauf beendet ist. Ihre älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them that can be settled only while the directories that profile copied can be reached; no file that needs a backup was replaced or deleted. Run this profile again once they can be reached; if that profile no longer exists or no longer copies them, move the folder named here out of the backup directories (it holds that profile&apos;s oldest backup), and later runs go on. Its oldest backup is kept in</source>
        <comment>RotationRootsUnreachable</comment>
        <translation>Die Sicherungsverzeichnisse wurden nicht rotiert, weil ein unterbrochener Lauf des Profils &quot;%s&quot; in ihnen eine Rotation hinterlassen hat, die sich nur abschließen lässt, solange die Verzeichnisse erreichbar sind, die jenes Profil kopiert hat; keine Datei, die eine Sicherung braucht, wurde ersetzt oder gelöscht. Starten Sie dieses Profil erneut, sobald sie erreichbar sind; gibt es jenes Profil nicht mehr oder kopiert es sie nicht mehr, verschieben Sie den hier genannten Ordner aus den Sicherungsverzeichnissen heraus (er enthält die älteste Sicherung jenes Profils), dann gehen spätere Läufe weiter. Ihre älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>An interrupted run of this profile left a rotation in the backup directories that was not settled: the drive they lie on is known by another device number now, and its file system cannot be recognised as the one that run used. Nothing was given up, and this profile keeps no versions until it is settled: connect the drive as before, or move the folder named here (it holds the oldest backup) out of the backup directories. Its oldest backup is kept in</source>
        <comment>RotationUnrecognised</comment>
        <translation>Ein unterbrochener Lauf dieses Profils hat in den Sicherungsverzeichnissen eine Rotation hinterlassen, die nicht abgeschlossen wurde: das Laufwerk, auf dem sie liegen, hat jetzt eine andere Gerätenummer, und sein Dateisystem lässt sich nicht als das erkennen, das jener Lauf benutzt hat. Nichts wurde aufgegeben, und dieses Profil behält keine Versionen, bis sie abgeschlossen ist: schließen Sie das Laufwerk wie zuvor an, oder verschieben Sie den hier genannten Ordner (er enthält die älteste Sicherung) aus den Sicherungsverzeichnissen heraus. Ihre älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them on a drive that is known by another device number now, and whose file system cannot be recognised as the one that run used; no file that needs a backup was replaced or deleted. Connect the drive as before, or move the folder named here (it holds that profile&apos;s oldest backup) out of the backup directories, and later runs go on. Its oldest backup is kept in</source>
        <comment>OtherRotationUnrecognised</comment>
        <translation>Die Sicherungsverzeichnisse wurden nicht rotiert, weil ein unterbrochener Lauf des Profils &quot;%s&quot; in ihnen eine Rotation auf einem Laufwerk hinterlassen hat, das jetzt eine andere Gerätenummer hat und dessen Dateisystem sich nicht als das erkennen lässt, das jener Lauf benutzt hat; keine Datei, die eine Sicherung braucht, wurde ersetzt oder gelöscht. Schließen Sie das Laufwerk wie zuvor an, oder verschieben Sie den hier genannten Ordner (er enthält die älteste Sicherung jenes Profils) aus den Sicherungsverzeichnissen heraus, dann gehen spätere Läufe weiter. Ihre älteste Sicherung bleibt in</translation>
    </message>
    <message>
        <source>%d file(s) kept in the backup directory were removed again, as the files they kept are still in place unchanged</source>
        <comment>VersionsDropped</comment>
        <translation>%d im Sicherungsverzeichnis abgelegte Datei(en) wurden wieder entfernt, da die gesicherten Dateien unverändert an ihrem Platz sind</translation>
    </message>
    <message>
        <source>The previous run of this profile, started at %s, did not end</source>
        <comment>PreviousRunNotEnded</comment>
        <translation>Der vorherige Lauf dieses Profils, gestartet am %s, wurde nicht beendet</translation>
    </message>
    <message>
        <source>The log file %s could not be written: %s</source>
        <comment>LogNotWritten</comment>
        <translation>Die Protokolldatei %s konnte nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>The file %s could not be saved, the previous one is kept: %s</source>
        <comment>FileNotSaved</comment>
        <translation>Die Datei %s konnte nicht gespeichert werden, die vorherige bleibt erhalten: %s</translation>
    </message>
    <message>
        <source>The source file changed while it was copied</source>
        <comment>SourceChanged</comment>
        <translation>Die Quelldatei hat sich während des Kopierens geändert</translation>
    </message>
    <message>
        <source>The destination file is write-protected</source>
        <comment>DestinationWriteProtected</comment>
        <translation>Die Zieldatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>A symbolic link or a directory already has this name and is never replaced</source>
        <comment>NameTaken</comment>
        <translation>Ein symbolischer Link oder ein Verzeichnis trägt bereits diesen Namen und wird nie ersetzt</translation>
    </message>
    <message>
        <source>Someone else changed this file while the profile ran; it was not replaced</source>
        <comment>TargetChanged</comment>
        <translation>Jemand anderes hat diese Datei geändert, während das Profil lief; sie wurde nicht ersetzt</translation>
    </message>
    <message>
        <source>Someone else made an entry of this name while the profile ran; it was kept</source>
        <comment>TargetMade</comment>
        <translation>Jemand anderes hat während der Profilausführung einen Eintrag dieses Namens angelegt; er wurde behalten</translation>
    </message>
    <message>
        <source>Removed a temporary file that an interrupted run of this profile left</source>
        <comment>LeftoverFileRemoved</comment>
        <translation>Temporäre Datei entfernt, die eine unterbrochene Ausführung dieses Profils hinterlassen hat</translation>
    </message>
    <message>
        <source>Removed a directory that an interrupted run of this profile left unfinished, with the copies in it</source>
        <comment>LeftoverFolderRemoved</comment>
        <translation>Verzeichnis entfernt, das eine unterbrochene Ausführung dieses Profils unfertig hinterlassen hat, samt den Kopien darin</translation>
    </message>
    <message>
        <source>Not removed, though an interrupted run of this profile left it: the drive it lies on is known by another device number now, and its file system cannot be recognised as the one that run used</source>
        <comment>LeftoverKeptUnrecognised</comment>
        <translation>Nicht entfernt, obwohl ein unterbrochener Lauf dieses Profils es hinterlassen hat: das Laufwerk, auf dem es liegt, hat jetzt eine andere Gerätenummer, und sein Dateisystem lässt sich nicht als das erkennen, das jener Lauf benutzt hat</translation>
    </message>
    <message>
        <source>The source is no longer a regular file: a socket, pipe or device file is in its place</source>
        <comment>SourceNotRegular</comment>
        <translation>Die Quelle ist keine reguläre Datei mehr: an ihrer Stelle steht ein Socket, eine Pipe oder eine Gerätedatei</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): a move sends the files it takes away or replaces there to the trash and never deletes them, so they stay where they are</source>
        <comment>NoTrashForMove</comment>
        <translation>Auf dem Laufwerk von %s kann kein Papierkorb verwendet werden (ein tmpfs oder ein Systemlaufwerk): ein Verschieben legt die Dateien, die es dort wegnimmt oder ersetzt, in den Papierkorb und löscht sie nie, daher bleiben sie, wo sie sind</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): the files this run deletes there go to the trash only and are never deleted for good, so they stay where they are; turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>NoTrashForDelete</comment>
        <translation>Auf dem Laufwerk von %s kann kein Papierkorb verwendet werden (ein tmpfs oder ein Systemlaufwerk): die Dateien, die dieser Lauf dort löscht, kommen nur in den Papierkorb und werden nie endgültig gelöscht, daher bleiben sie, wo sie sind; schalten Sie &quot;Gelöschte Dateien in den Papierkorb verschieben&quot; in den Optionen aus, um sie zu löschen</translation>
    </message>
    <message>
        <source>The trash %s at the top of this drive cannot be used: it is no folder of this user&apos;s (it belongs to another user, or is a file). The files this run deletes or replaces on this drive go to the trash only and are never deleted for good, so they stay where they are: move that entry away if nobody needs it (a trash is then made in its place), or turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>TrashUnusable</comment>
        <translation>Der Papierkorb %s oben auf diesem Laufwerk kann nicht verwendet werden: er ist kein Ordner dieses Benutzers (er gehört einem anderen Benutzer oder ist eine Datei). Die Dateien, die dieser Lauf auf diesem Laufwerk löscht oder ersetzt, kommen nur in den Papierkorb und werden nie endgültig gelöscht, daher bleiben sie, wo sie sind: verschieben Sie diesen Eintrag weg, wenn ihn niemand braucht (an seiner Stelle wird dann ein Papierkorb angelegt), oder schalten Sie &quot;Gelöschte Dateien in den Papierkorb verschieben&quot; in den Optionen aus, um sie zu löschen</translation>
    </message>
    <message>
        <source>Copying from a snapshot of the source directory</source>
        <comment>SnapshotUsed</comment>
        <translation>Kopiert aus einem Schnappschuss des Quellverzeichnisses</translation>
    </message>
    <message>
        <source>No snapshot of the source directory could be made; copying from the live files</source>
        <comment>SnapshotNotUsed</comment>
        <translation>Vom Quellverzeichnis konnte kein Schnappschuss erstellt werden; es wird aus den aktuellen Dateien kopiert</translation>
    </message>
    <message>
        <source>A snapshot of the source directory is not used in this copy mode; copying from the live files</source>
        <comment>SnapshotNotUsedInMode</comment>
        <translation>Ein Schnappschuss des Quellverzeichnisses wird in diesem Kopiermodus nicht verwendet; es wird aus den aktuellen Dateien kopiert</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has not been executed because its source directory is empty: nothing was copied or deleted.</source>
        <comment>SourceFolderEmpty</comment>
        <translation>Profil &quot;%s&quot; wurde nicht ausgeführt, weil das Quellverzeichnis leer ist: es wurde nichts kopiert oder gelöscht.</translation>
    </message>
    <message>
        <source>The profile could not be run: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>RunThreadRefused</comment>
        <translation>Das Profil konnte nicht ausgeführt werden: Das System hat keinen weiteren Thread zugelassen (ist die Zahl der Prozesse begrenzt?)</translation>
    </message>
    <message>
        <source>The programs to run after the profile were not started: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>AfterProgramsThreadRefused</comment>
        <translation>Die nach dem Profil auszuführenden Programme wurden nicht gestartet: Das System hat keinen weiteren Thread zugelassen (ist die Zahl der Prozesse begrenzt?)</translation>
    </message>
    <message>
        <source>{ProductTitle} closes once the program %s, to run after the profile &quot;%s&quot;, has started: its delay ends in %s. &quot;-exit force&quot;, SIGTERM or the end of the session close {ProductTitle} at once, without starting it.</source>
        <comment>CloseWaitsForAfterProgram</comment>
        <translation>{ProductTitle} wird beendet, sobald das Programm %s, das nach dem Profil &quot;%s&quot; ausgeführt wird, gestartet wurde: seine Verzögerung endet in %s. &quot;-exit force&quot;, SIGTERM oder das Ende der Sitzung beenden {ProductTitle} sofort, ohne es zu starten.</translation>
    </message>
    <message>
        <source>The program %s, to run after the profile, was not started: {ProductTitle} was closed before its delay had passed</source>
        <comment>AfterProgramNotStarted</comment>
        <translation>Das Programm %s, das nach dem Profil ausgeführt werden sollte, wurde nicht gestartet: {ProductTitle} wurde beendet, bevor seine Verzögerung abgelaufen war</translation>
    </message>
</context>
</TS>
