<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Impossible de lire le répertoire</translation>
    </message>
    <message>
        <source>Could not read the details of this entry; it was neither copied nor deleted</source>
        <comment>EntryDetailsNotReadable</comment>
        <translation>Impossible de lire les informations de cet élément ; il n&apos;a été ni copié ni supprimé</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Ignoré (socket, tube ou fichier de périphérique)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Non supprimé car son répertoire source n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Not entered and nothing deleted in it: another file system is mounted here</source>
        <comment>MountPointNotEntered</comment>
        <translation>Non parcouru et rien n&apos;y est supprimé : un autre système de fichiers est monté ici</translation>
    </message>
    <message>
        <source>Not written through a symbolic link in the destination path</source>
        <comment>LinkInDestinationPath</comment>
        <translation>Non écrit à travers un lien symbolique du chemin de destination</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (file, directory or symbolic link); neither side was changed</source>
        <comment>KindConflict</comment>
        <translation>Une entrée d&apos;un autre type fait obstacle (fichier, répertoire ou lien symbolique) ; aucun des deux côtés n&apos;a été modifié</translation>
    </message>
    <message>
        <source>An entry of another type is in the way (%s); neither side was changed</source>
        <comment>SpecialInTheWay</comment>
        <translation>Une entrée d&apos;un autre type fait obstacle (%s) ; aucun des deux côtés n&apos;a été modifié</translation>
    </message>
    <message>
        <source>pipe</source>
        <comment>PipeKind</comment>
        <translation>tube</translation>
    </message>
    <message>
        <source>socket</source>
        <comment>SocketKind</comment>
        <translation>socket</translation>
    </message>
    <message>
        <source>device file</source>
        <comment>DeviceKind</comment>
        <translation>fichier de périphérique</translation>
    </message>
    <message>
        <source>socket, pipe or device file</source>
        <comment>SpecialKind</comment>
        <translation>socket, tube ou fichier de périphérique</translation>
    </message>
    <message>
        <source>Directory replaced while the profile ran; nothing more is done in it</source>
        <comment>FolderChanged</comment>
        <translation>Répertoire remplacé pendant l&apos;exécution du profil ; plus rien n&apos;y est fait</translation>
    </message>
    <message>
        <source>Not entered again: this directory is %s, which holds it (a directory mounted into itself)</source>
        <comment>FolderLoop</comment>
        <translation>Non parcouru à nouveau : ce répertoire est %s, qui le contient (un répertoire monté dans lui-même)</translation>
    </message>
    <message>
        <source>No versions are kept in this run: the backup directory is not on the drive named &quot;%s&quot; (its drive is named &quot;%s&quot;)</source>
        <comment>VersionsOffDriveName</comment>
        <translation>Aucune version n&apos;est conservée lors de cette exécution : le répertoire de sauvegarde ne se trouve pas sur le lecteur nommé &quot;%s&quot; (son lecteur s&apos;appelle &quot;%s&quot;)</translation>
    </message>
    <message>
        <source>The backup directories could not be rotated; no file that needs a backup was replaced or deleted</source>
        <comment>VersionRotationFailed</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas pu être renouvelés ; aucun fichier nécessitant une sauvegarde n&apos;a été remplacé ni supprimé</translation>
    </message>
    <message>
        <source>The backup directories could not be put in order after a rotation (a later run tries again); the oldest backup is kept in</source>
        <comment>RotationNotSettled</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas pu être remis en ordre après un renouvellement (une exécution ultérieure réessaiera) ; la plus ancienne sauvegarde est conservée dans</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a rotation in them is not settled; no file that needs a backup was replaced or deleted. Its oldest backup is kept in</source>
        <comment>RotationOverUnsettled</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas été renouvelés car un renouvellement n&apos;y est pas terminé ; aucun fichier nécessitant une sauvegarde n&apos;a été remplacé ni supprimé. Sa plus ancienne sauvegarde est conservée dans</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of this profile</source>
        <comment>InterruptedRotationTakenBack</comment>
        <translation>Les répertoires de sauvegarde ont été remis dans l&apos;état d&apos;avant une exécution interrompue de ce profil</translation>
    </message>
    <message>
        <source>The backups an interrupted run of this profile kept stay, and the oldest backup was given up for them</source>
        <comment>InterruptedRotationKept</comment>
        <translation>Les sauvegardes faites par une exécution interrompue de ce profil sont conservées, et la plus ancienne sauvegarde a été abandonnée à leur profit</translation>
    </message>
    <message>
        <source>The backup directories were put back as they were before an interrupted run of the profile &quot;%s&quot;</source>
        <comment>OtherRotationTakenBack</comment>
        <translation>Les répertoires de sauvegarde ont été remis dans l&apos;état d&apos;avant une exécution interrompue du profil &quot;%s&quot;</translation>
    </message>
    <message>
        <source>The backups an interrupted run of the profile &quot;%s&quot; kept stay, and the oldest backup was given up for them</source>
        <comment>OtherRotationKept</comment>
        <translation>Les sauvegardes faites par une exécution interrompue du profil &quot;%s&quot; sont conservées, et la plus ancienne sauvegarde a été abandonnée à leur profit</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because a run of the profile &quot;%s&quot; that is still under way rotates them; no file that needs a backup was replaced or deleted. Run this profile again once that run has ended. Its oldest backup is kept in</source>
        <comment>RotationUnderWay</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas été renouvelés car une exécution du profil &quot;%s&quot; encore en cours les renouvelle ; aucun fichier nécessitant une sauvegarde n&apos;a été remplacé ni supprimé. Relancez ce profil une fois cette exécution terminée. Sa plus ancienne sauvegarde est conservée dans</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them that can be settled only while the directories that profile copied can be reached; no file that needs a backup was replaced or deleted. Run this profile again once they can be reached; if that profile no longer exists or no longer copies them, move the folder named here out of the backup directories (it holds that profile&apos;s oldest backup), and later runs go on. Its oldest backup is kept in</source>
        <comment>RotationRootsUnreachable</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas été renouvelés car une exécution interrompue du profil &quot;%s&quot; y a laissé un renouvellement qui ne peut être terminé que lorsque les répertoires copiés par ce profil sont accessibles ; aucun fichier nécessitant une sauvegarde n&apos;a été remplacé ni supprimé. Relancez ce profil lorsqu&apos;ils seront accessibles ; si ce profil n&apos;existe plus ou ne les copie plus, déplacez le dossier nommé ici hors des répertoires de sauvegarde (il contient la plus ancienne sauvegarde de ce profil), et les exécutions suivantes reprennent. Sa plus ancienne sauvegarde est conservée dans</translation>
    </message>
    <message>
        <source>An interrupted run of this profile left a rotation in the backup directories that was not settled: the drive they lie on is known by another device number now, and its file system cannot be recognised as the one that run used. Nothing was given up, and this profile keeps no versions until it is settled: connect the drive as before, or move the folder named here (it holds the oldest backup) out of the backup directories. Its oldest backup is kept in</source>
        <comment>RotationUnrecognised</comment>
        <translation>Une exécution interrompue de ce profil a laissé dans les répertoires de sauvegarde une rotation qui n&apos;a pas été réglée : le lecteur où ils se trouvent porte maintenant un autre numéro de périphérique, et son système de fichiers ne peut pas être reconnu comme celui qu&apos;utilisait cette exécution. Rien n&apos;a été abandonné, et ce profil ne conserve aucune version tant qu&apos;elle n&apos;est pas réglée : branchez le lecteur comme avant, ou déplacez le dossier nommé ici (il contient la sauvegarde la plus ancienne) hors des répertoires de sauvegarde. Sa sauvegarde la plus ancienne est conservée dans</translation>
    </message>
    <message>
        <source>The backup directories were not rotated because an interrupted run of the profile &quot;%s&quot; left a rotation in them on a drive that is known by another device number now, and whose file system cannot be recognised as the one that run used; no file that needs a backup was replaced or deleted. Connect the drive as before, or move the folder named here (it holds that profile&apos;s oldest backup) out of the backup directories, and later runs go on. Its oldest backup is kept in</source>
        <comment>OtherRotationUnrecognised</comment>
        <translation>Les répertoires de sauvegarde n&apos;ont pas été permutés parce qu&apos;une exécution interrompue du profil &quot;%s&quot; y a laissé une rotation sur un lecteur qui porte maintenant un autre numéro de périphérique et dont le système de fichiers ne peut pas être reconnu comme celui qu&apos;utilisait cette exécution ; aucun fichier nécessitant une sauvegarde n&apos;a été remplacé ni supprimé. Branchez le lecteur comme avant, ou déplacez le dossier nommé ici (il contient la sauvegarde la plus ancienne de ce profil) hors des répertoires de sauvegarde, et les exécutions suivantes continuent. Sa sauvegarde la plus ancienne est conservée dans</translation>
    </message>
    <message>
        <source>%d file(s) kept in the backup directory were removed again, as the files they kept are still in place unchanged</source>
        <comment>VersionsDropped</comment>
        <translation>%d fichier(s) placé(s) dans le répertoire de sauvegarde ont été retirés, car les fichiers sauvegardés sont toujours en place et inchangés</translation>
    </message>
    <message>
        <source>The previous run of this profile, started at %s, did not end</source>
        <comment>PreviousRunNotEnded</comment>
        <translation>L&apos;exécution précédente de ce profil, démarrée le %s, ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <source>The log file %s could not be written: %s</source>
        <comment>LogNotWritten</comment>
        <translation>Le fichier journal %s n&apos;a pas pu être écrit : %s</translation>
    </message>
    <message>
        <source>The file %s could not be saved, the previous one is kept: %s</source>
        <comment>FileNotSaved</comment>
        <translation>Le fichier %s n&apos;a pas pu être enregistré, le précédent est conservé : %s</translation>
    </message>
    <message>
        <source>The source file changed while it was copied</source>
        <comment>SourceChanged</comment>
        <translation>Le fichier source a changé pendant la copie</translation>
    </message>
    <message>
        <source>The destination file is write-protected</source>
        <comment>DestinationWriteProtected</comment>
        <translation>Le fichier de destination est protégé en écriture</translation>
    </message>
    <message>
        <source>A symbolic link or a directory already has this name and is never replaced</source>
        <comment>NameTaken</comment>
        <translation>Un lien symbolique ou un répertoire porte déjà ce nom et n&apos;est jamais remplacé</translation>
    </message>
    <message>
        <source>Someone else changed this file while the profile ran; it was not replaced</source>
        <comment>TargetChanged</comment>
        <translation>Quelqu&apos;un d&apos;autre a modifié ce fichier pendant l&apos;exécution du profil ; il n&apos;a pas été remplacé</translation>
    </message>
    <message>
        <source>Someone else made an entry of this name while the profile ran; it was kept</source>
        <comment>TargetMade</comment>
        <translation>Quelqu&apos;un d&apos;autre a créé une entrée de ce nom pendant l&apos;exécution du profil ; elle a été conservée</translation>
    </message>
    <message>
        <source>Removed a temporary file that an interrupted run of this profile left</source>
        <comment>LeftoverFileRemoved</comment>
        <translation>Fichier temporaire laissé par une exécution interrompue de ce profil supprimé</translation>
    </message>
    <message>
        <source>Removed a directory that an interrupted run of this profile left unfinished, with the copies in it</source>
        <comment>LeftoverFolderRemoved</comment>
        <translation>Répertoire laissé inachevé par une exécution interrompue de ce profil supprimé, avec les copies qu&apos;il contenait</translation>
    </message>
    <message>
        <source>Not removed, though an interrupted run of this profile left it: the drive it lies on is known by another device number now, and its file system cannot be recognised as the one that run used</source>
        <comment>LeftoverKeptUnrecognised</comment>
        <translation>Non supprimé, bien qu&apos;une exécution interrompue de ce profil l&apos;ait laissé : le lecteur où il se trouve porte maintenant un autre numéro de périphérique, et son système de fichiers ne peut pas être reconnu comme celui qu&apos;utilisait cette exécution</translation>
    </message>
    <message>
        <source>The source is no longer a regular file: a socket, pipe or device file is in its place</source>
        <comment>SourceNotRegular</comment>
        <translation>La source n&apos;est plus un fichier ordinaire : un socket, un tube ou un fichier de périphérique se trouve à sa place</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): a move sends the files it takes away or replaces there to the trash and never deletes them, so they stay where they are</source>
        <comment>NoTrashForMove</comment>
        <translation>Aucune corbeille ne peut être utilisée sur le lecteur de %s (un tmpfs ou un lecteur système) : un déplacement envoie à la corbeille les fichiers qu&apos;il y retire ou remplace et ne les supprime jamais, ils restent donc où ils sont</translation>
    </message>
    <message>
        <source>No trash can be used on the drive of %s (a tmpfs or a system drive): the files this run deletes there go to the trash only and are never deleted for good, so they stay where they are; turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>NoTrashForDelete</comment>
        <translation>Aucune corbeille ne peut être utilisée sur le lecteur de %s (un tmpfs ou un lecteur système) : les fichiers que cette exécution y supprime ne vont qu&apos;à la corbeille et ne sont jamais supprimés définitivement, ils restent donc où ils sont ; désactivez &quot;Déplacer les fichiers supprimés dans la corbeille&quot; dans les options pour les supprimer</translation>
    </message>
    <message>
        <source>The trash %s at the top of this drive cannot be used: it is no folder of this user&apos;s (it belongs to another user, or is a file). The files this run deletes or replaces on this drive go to the trash only and are never deleted for good, so they stay where they are: move that entry away if nobody needs it (a trash is then made in its place), or turn off &quot;Move deleted files to the trash&quot; in the options to delete them</source>
        <comment>TrashUnusable</comment>
        <translation>La corbeille %s à la racine de ce lecteur ne peut pas être utilisée : ce n&apos;est pas un dossier de cet utilisateur (elle appartient à un autre utilisateur ou c&apos;est un fichier). Les fichiers que cette exécution supprime ou remplace sur ce lecteur ne vont qu&apos;à la corbeille et ne sont jamais supprimés définitivement, ils restent donc où ils sont : déplacez cette entrée ailleurs si personne n&apos;en a besoin (une corbeille est alors créée à sa place), ou désactivez &quot;Déplacer les fichiers supprimés dans la corbeille&quot; dans les options pour les supprimer</translation>
    </message>
    <message>
        <source>Copying from a snapshot of the source directory</source>
        <comment>SnapshotUsed</comment>
        <translation>Copie à partir d&apos;un instantané du répertoire source</translation>
    </message>
    <message>
        <source>No snapshot of the source directory could be made; copying from the live files</source>
        <comment>SnapshotNotUsed</comment>
        <translation>Aucun instantané du répertoire source n&apos;a pu être créé ; copie à partir des fichiers actuels</translation>
    </message>
    <message>
        <source>A snapshot of the source directory is not used in this copy mode; copying from the live files</source>
        <comment>SnapshotNotUsedInMode</comment>
        <translation>Un instantané du répertoire source n&apos;est pas utilisé dans ce mode de copie ; copie à partir des fichiers actuels</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has not been executed because its source directory is empty: nothing was copied or deleted.</source>
        <comment>SourceFolderEmpty</comment>
        <translation>Le profil &quot;%s&quot; n&apos;a pas été exécuté car son répertoire source est vide : rien n&apos;a été copié ni supprimé.</translation>
    </message>
    <message>
        <source>The profile could not be run: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>RunThreadRefused</comment>
        <translation>Le profil n&apos;a pas pu être exécuté : le système n&apos;a pas autorisé un thread supplémentaire (le nombre de processus est-il limité ?)</translation>
    </message>
    <message>
        <source>The programs to run after the profile were not started: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>AfterProgramsThreadRefused</comment>
        <translation>Les programmes à exécuter après le profil n&apos;ont pas été lancés : le système n&apos;a pas autorisé un thread supplémentaire (le nombre de processus est-il limité ?)</translation>
    </message>
    <message>
        <source>{ProductTitle} closes once the program %s, to run after the profile &quot;%s&quot;, has started: its delay ends in %s. &quot;-exit force&quot;, SIGTERM or the end of the session close {ProductTitle} at once, without starting it.</source>
        <comment>CloseWaitsForAfterProgram</comment>
        <translation>{ProductTitle} se fermera dès que le programme %s, à exécuter après le profil &quot;%s&quot;, aura démarré : son délai se termine dans %s. &quot;-exit force&quot;, SIGTERM ou la fin de la session ferment {ProductTitle} aussitôt, sans le démarrer.</translation>
    </message>
    <message>
        <source>The program %s, to run after the profile, was not started: {ProductTitle} was closed before its delay had passed</source>
        <comment>AfterProgramNotStarted</comment>
        <translation>Le programme %s, à exécuter après le profil, n&apos;a pas été démarré : {ProductTitle} a été fermé avant la fin de son délai</translation>
    </message>
</context>
</TS>
