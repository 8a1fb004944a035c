<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TGeneralStrings</name>
    <message>
        <source>Express setup</source>
        <comment>SetupExpress</comment>
        <translation>Configuration express</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <comment>SetupCustom</comment>
        <translation>Configuration personnalisée</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>LogStart</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>LogSummary</comment>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>End</source>
        <comment>LogEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Processed data</source>
        <comment>ProcessedFiles</comment>
        <translation>Données traitées</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileSingular</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>FilesPlural</comment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Advice</comment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>Advices</comment>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Information</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Error</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Errors</source>
        <comment>Errors</comment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>matches</source>
        <comment>Matches</comment>
        <translation>correspondances</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <comment>ProcessCancelled</comment>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Process is being completed ...</source>
        <comment>ProcessFinishing</comment>
        <translation>Le processus est en cours de finalisation ...</translation>
    </message>
    <message>
        <source>Write protection has been removed</source>
        <comment>WriteProtectionRemoved</comment>
        <translation>La protection en écriture a été supprimée</translation>
    </message>
    <message>
        <source>Write protection could not be removed</source>
        <comment>WriteProtectionNotRemoved</comment>
        <translation>La protection en écriture n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>The following source directory does not exist:</source>
        <comment>SourceDirectoryNotExisting</comment>
        <translation>Le dossier source suivant n&apos;existe pas :</translation>
    </message>
    <message>
        <source>The following destination directory does not exist:</source>
        <comment>DestinationDirectoryNotExiststing</comment>
        <translation>Le dossier de destination suivant n&apos;existe pas :</translation>
    </message>
    <message>
        <source>Missing directories have been created automatically.</source>
        <comment>MissingDirctoriesWereCreated</comment>
        <translation>Les dossiers manquants ont été créés automatiquement.</translation>
    </message>
    <message>
        <source>Files and directories</source>
        <comment>FilesAndFolders</comment>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>%s file(s) and %s directory(ies)</source>
        <comment>FilesAndFoldersEx</comment>
        <translation>%s fichier(s) et %s dossier(s)</translation>
    </message>
    <message>
        <source>data to process</source>
        <comment>FilesToCopy</comment>
        <translation>données à traiter</translation>
    </message>
    <message>
        <source>data to delete</source>
        <comment>FilesToDelete</comment>
        <translation>données à supprimer</translation>
    </message>
    <message>
        <source>%s: connecting to disk ...</source>
        <comment>ConnectingToDisk</comment>
        <translation>%s : connexion au disque ...</translation>
    </message>
    <message>
        <source>%s running</source>
        <comment>Running</comment>
        <translation>%s en cours</translation>
    </message>
    <message>
        <source>%s paused</source>
        <comment>Paused</comment>
        <translation>%s en pause</translation>
    </message>
    <message>
        <source>%s waits for your answer</source>
        <comment>WaitsForAnswer</comment>
        <translation>%s attend votre réponse</translation>
    </message>
    <message>
        <source>Another program cut the profile file off inside the profile %s; the profiles stay as they were</source>
        <comment>ProfileFileCutOffInside</comment>
        <translation>Un autre programme a coupé le fichier des profils dans le profil %s ; les profils restent tels qu'ils étaient</translation>
    </message>
    <message>
        <source>Another program cut the profile file off; the profiles stay as they were</source>
        <comment>ProfileFileCutOff</comment>
        <translation>Un autre programme a coupé le fichier des profils ; les profils restent tels qu'ils étaient</translation>
    </message>
    <message>
        <source>%s is being finalised ...</source>
        <comment>FinishingProfile</comment>
        <translation>%s est en cours de finalisation ...</translation>
    </message>
    <message>
        <source>Preview of</source>
        <comment>PreviewOf</comment>
        <translation>Aperçu de</translation>
    </message>
    <message>
        <source>PREVIEW - no data will be copied</source>
        <comment>PreviewOnlyNoDataWillBeCopied</comment>
        <translation>APERÇU - aucune donnée ne sera copiée</translation>
    </message>
    <message>
        <source>profile</source>
        <comment>Profile</comment>
        <translation>profil</translation>
    </message>
    <message>
        <source>profiles</source>
        <comment>Profiles</comment>
        <translation>profils</translation>
    </message>
    <message>
        <source>selected</source>
        <comment>Selected</comment>
        <translation>sélectionné(s)</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties</comment>
        <translation>Propriétés du profil</translation>
    </message>
    <message>
        <source>Run profile</source>
        <comment>RunProfile</comment>
        <translation>Exécuter le profil</translation>
    </message>
    <message>
        <source>Run profiles</source>
        <comment>RunProfiles</comment>
        <translation>Exécuter les profils</translation>
    </message>
    <message>
        <source>Cancel profile</source>
        <comment>CancelProfile</comment>
        <translation>Annuler le profil</translation>
    </message>
    <message>
        <source>Cancel profiles</source>
        <comment>CancelProfiles</comment>
        <translation>Annuler les profils</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <comment>DeleteProfile</comment>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Delete profiles</source>
        <comment>DeleteProfiles</comment>
        <translation>Supprimer les profils</translation>
    </message>
    <message>
        <source>Activate/deactivate profile</source>
        <comment>ActivateDeactivateProfile</comment>
        <translation>Activer/désactiver le profil</translation>
    </message>
    <message>
        <source>Activate/deactivate profiles</source>
        <comment>ActivateDeactivateProfiles</comment>
        <translation>Activer/désactiver les profils</translation>
    </message>
    <message>
        <source>Restore profile</source>
        <comment>RestoreProfile</comment>
        <translation>Restaurer le profil</translation>
    </message>
    <message>
        <source>Restore profiles</source>
        <comment>RestoreProfiles</comment>
        <translation>Restaurer les profils</translation>
    </message>
    <message>
        <source>Report of %s from {ProductTitle}</source>
        <comment>ReportTitle</comment>
        <translation>Journal du %s de {ProductTitle}</translation>
    </message>
    <message>
        <source>Report is saving ...</source>
        <comment>ReportSaving</comment>
        <translation>Enregistrement du rapport ...</translation>
    </message>
    <message>
        <source>Profile log saved</source>
        <comment>ReportSaved</comment>
        <translation>Journal du profil enregistré</translation>
    </message>
    <message>
        <source>Profile log could not be saved</source>
        <comment>ReportCouldNotBeSaved</comment>
        <translation>Le journal du profil n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Profile log for</source>
        <comment>ProfileLog</comment>
        <translation>Journal du profil pour</translation>
    </message>
    <message>
        <source>(copy)</source>
        <comment>CopyOf</comment>
        <translation>(copie)</translation>
    </message>
    <message>
        <source>(copy %d)</source>
        <comment>CopyOfNr</comment>
        <translation>(copie %d)</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>Step</comment>
        <translation>Étape</translation>
    </message>
    <message>
        <source>of</source>
        <comment>Of_</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>GoBackwards</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Next</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Save</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Delete</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Day</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>Days</comment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Sample output</source>
        <comment>SampleOutput</comment>
        <translation>Exemple de résultat</translation>
    </message>
    <message>
        <source>Check / uncheck all profiles</source>
        <comment>CheckUncheckAllProfiles</comment>
        <translation>Cocher / décocher tous les profils</translation>
    </message>
    <message>
        <source>This window will close automatically in</source>
        <comment>ThisWindowsClosesAutoIn</comment>
        <translation>Cette fenêtre se fermera automatiquement dans</translation>
    </message>
    <message>
        <source>second</source>
        <comment>Second</comment>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>Seconds</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Never</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <comment>FreeDiskSpace</comment>
        <translation>Espace disque libre</translation>
    </message>
    <message>
        <source>Disk</source>
        <comment>Disk</comment>
        <translation>Disque</translation>
    </message>
    <message>
        <source>free</source>
        <comment>Free</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.</source>
        <comment>DiskFullBefore</comment>
        <translation>Le disque utilisé pour votre sauvegarde n&apos;a pas assez d&apos;espace libre. La sauvegarde ne sera peut-être pas transférée correctement.</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <comment>IsCalculating</comment>
        <translation>Calcul en cours ...</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>UseMultiThreading</comment>
        <translation>Utiliser le multithreading</translation>
    </message>
    <message>
        <source>Single thread started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingSingleThread</comment>
        <translation>Thread unique démarré, traitement de %d fichier(s) et dossier(s) (%d octets)</translation>
    </message>
    <message>
        <source>Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)</source>
        <comment>UsingMultipleThreads</comment>
        <translation>Plusieurs threads démarrés, traitement de %d fichier(s) et dossier(s) (%d octets)</translation>
    </message>
    <message>
        <source>Thread</source>
        <comment>Thread</comment>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Threads</source>
        <comment>Threads</comment>
        <translation>Threads</translation>
    </message>
    <message>
        <source>paused by user</source>
        <comment>UserPaused</comment>
        <translation>mis en pause par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Profile processing paused. Reason: %s</source>
        <comment>ProfilePausedText</comment>
        <translation>Traitement du profil en pause. Raison : %s</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalAnd</comment>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOr</comment>
        <translation>ou</translation>
    </message>
    <message>
        <source>The current log is empty</source>
        <comment>LogIsEmpty</comment>
        <translation>Le journal actuel est vide</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>PauseHint</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>ResumeHint</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Cancel all profiles</source>
        <comment>CancelAllHint</comment>
        <translation>Annuler tous les profils</translation>
    </message>
    <message>
        <source>Compression ratio</source>
        <comment>CompressionRatio</comment>
        <translation>Taux de compression</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>NoPreview</comment>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>SilentMode</comment>
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>debug logs</source>
        <comment>DebugLogsEnabled</comment>
        <translation>journaux de débogage</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ExitAfter</comment>
        <translation>Fermer {ProductTitle} après</translation>
    </message>
    <message>
        <source>Use relative path program</source>
        <comment>UseRelativePaths</comment>
        <translation>Utiliser le chemin relatif du programme</translation>
    </message>
    <message>
        <source>none</source>
        <comment>None</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>FindProfile</comment>
        <translation>Rechercher un profil</translation>
    </message>
    <message>
        <source>%d chars left</source>
        <comment>NCharsLeft</comment>
        <translation>%d caractères restants</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Unknown</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>Different</comment>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>FindUpdates</comment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Your version:</source>
        <comment>YourVersion</comment>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source>Current version:</source>
        <comment>CurrentVersion</comment>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Directory copied to backup directory</source>
        <comment>DirectoryRizeroed</comment>
        <translation>Dossier copié dans le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Directory could not be copied to backup directory</source>
        <comment>DirectoryNotRizeroed</comment>
        <translation>Le dossier n&apos;a pas pu être copié dans le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>File copied to backup directory</source>
        <comment>FileRizeroed</comment>
        <translation>Fichier copié dans le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>File could not be copied to backup directory</source>
        <comment>FileNotRizeroed</comment>
        <translation>Le fichier n&apos;a pas pu être copié dans le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Directory created</source>
        <comment>DirectoryCreated</comment>
        <translation>Dossier créé</translation>
    </message>
    <message>
        <source>Could not create directory</source>
        <comment>DirectoryNotCreated</comment>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Directory deleted</source>
        <comment>DirectoryDeleted</comment>
        <translation>Dossier supprimé</translation>
    </message>
    <message>
        <source>Could not delete directory</source>
        <comment>DirectoryNotDeleted</comment>
        <translation>Impossible de supprimer le dossier</translation>
    </message>
    <message>
        <source>File deleted</source>
        <comment>FileDeleted</comment>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Could not delete file</source>
        <comment>FileNotDeleted</comment>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>Could not delete file because it is write-protected</source>
        <comment>FileNotDeletedWriteProtection</comment>
        <translation>Impossible de supprimer le fichier car il est protégé en écriture</translation>
    </message>
    <message>
        <source>Directory copied</source>
        <comment>DirectoryCopied</comment>
        <translation>Dossier copié</translation>
    </message>
    <message>
        <source>Could not copy directory</source>
        <comment>DirNotCopied</comment>
        <translation>Impossible de copier le dossier</translation>
    </message>
    <message>
        <source>File copied</source>
        <comment>FileCopied</comment>
        <translation>Fichier copié</translation>
    </message>
    <message>
        <source>Could not copy file</source>
        <comment>FileNotCopied</comment>
        <translation>Impossible de copier le fichier</translation>
    </message>
    <message>
        <source>Could not copy and overwrite file because it is write-protected</source>
        <comment>FileNotCopiedWriteProtection</comment>
        <translation>Impossible de copier et d&apos;écraser le fichier car il est protégé en écriture</translation>
    </message>
    <message>
        <source>File moved</source>
        <comment>FileMoved</comment>
        <translation>Fichier déplacé</translation>
    </message>
    <message>
        <source>Could not move file</source>
        <comment>FileNotMoved</comment>
        <translation>Impossible de déplacer le fichier</translation>
    </message>
    <message>
        <source>Moving archive file ...</source>
        <comment>FileMoving</comment>
        <translation>Déplacement du fichier d&apos;archive ...</translation>
    </message>
    <message>
        <source>Could not move and overwrite file because it is write-protected</source>
        <comment>FileNotMovedWriteProtection</comment>
        <translation>Impossible de déplacer et d&apos;écraser le fichier car il est protégé en écriture</translation>
    </message>
    <message>
        <source>Directory moved</source>
        <comment>DirectoryMoved</comment>
        <translation>Dossier déplacé</translation>
    </message>
    <message>
        <source>Could not move directory</source>
        <comment>DirectoryNotMoved</comment>
        <translation>Impossible de déplacer le dossier</translation>
    </message>
    <message>
        <source>Preparing archive data: %d %%</source>
        <comment>PreparingArchiveFiles</comment>
        <translation>Préparation des données d&apos;archive : %d %%</translation>
    </message>
    <message>
        <source>Preparing archive data (%d of %d): %d %%</source>
        <comment>PreparingArchiveFilesNofM</comment>
        <translation>Préparation des données d&apos;archive (%d sur %d) : %d %%</translation>
    </message>
    <message>
        <source>Preparing data ...</source>
        <comment>PreparingFiles</comment>
        <translation>Préparation des données ...</translation>
    </message>
    <message>
        <source>Creating archive</source>
        <comment>CreatingArchive</comment>
        <translation>Création de l&apos;archive</translation>
    </message>
    <message>
        <source>Entry added</source>
        <comment>AddedEntryToFileList</comment>
        <translation>Entrée ajoutée</translation>
    </message>
    <message>
        <source>Source file hash not matching destination file hash</source>
        <comment>FileHashMismatch</comment>
        <translation>Le hachage du fichier source ne correspond pas à celui du fichier de destination</translation>
    </message>
    <message>
        <source>Splitting archive</source>
        <comment>SplittingArchive</comment>
        <translation>Découpage de l&apos;archive</translation>
    </message>
    <message>
        <source>Could not split archive into parts, the whole archive was kept</source>
        <comment>SplittingArchiveFailed</comment>
        <translation>Impossible de diviser l&apos;archive en parties, l&apos;archive entière a été conservée</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <comment>Cancelling</comment>
        <translation>Annulation ...</translation>
    </message>
    <message>
        <source>Approximately</source>
        <comment>Approximately</comment>
        <translation>Environ</translation>
    </message>
    <message>
        <source>Could not create archive</source>
        <comment>CreatingArchiveFailed</comment>
        <translation>Impossible de créer l&apos;archive</translation>
    </message>
    <message>
        <source>The password of a ZIP archive may only contain ASCII characters (letters A-Z without accents, digits, punctuation); choose another password or the 7z archive type</source>
        <comment>ZipPasswordNotAscii</comment>
        <translation>Le mot de passe d&apos;une archive ZIP ne peut contenir que des caractères ASCII (lettres A-Z sans accents, chiffres, ponctuation) ; choisissez un autre mot de passe ou le type d&apos;archive 7z</translation>
    </message>
    <message>
        <source>File archived</source>
        <comment>FileArchived</comment>
        <translation>Fichier archivé</translation>
    </message>
    <message>
        <source>File could not be archived</source>
        <comment>FileNotArchived</comment>
        <translation>Le fichier n&apos;a pas pu être archivé</translation>
    </message>
    <message>
        <source>File left out: a ZIP archive cannot hold a name of 64 KiB or more</source>
        <comment>ArchiveCannotHoldName</comment>
        <translation>Fichier omis : une archive ZIP ne peut pas contenir un nom de 64 Kio ou plus</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; excluded from compression process. Reason: %s</source>
        <comment>FileNotAddedToArchive</comment>
        <translation>Fichier &quot;%s&quot; exclu du processus de compression. Raison : %s</translation>
    </message>
    <message>
        <source>File is in use</source>
        <comment>FileInUse</comment>
        <translation>Le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Unknown error in section %s (file: %s)</source>
        <comment>UnknownError</comment>
        <translation>Erreur inconnue dans la section %s (fichier : %s)</translation>
    </message>
    <message>
        <source>Unknown error while loading the data</source>
        <comment>UnknownErrorWhenLoadingData</comment>
        <translation>Erreur inconnue lors du chargement des données</translation>
    </message>
    <message>
        <source>Error in section %s: %s (file: %s)</source>
        <comment>ErrorInSectionN</comment>
        <translation>Error in section %s: %s (file: %s)</translation>
    </message>
    <message>
        <source>Free memory is low. %s of %s free</source>
        <comment>MemoryLowLog</comment>
        <translation>La mémoire libre est faible. %s sur %s libres</translation>
    </message>
    <message>
        <source>The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.</source>
        <comment>MemoryLowText</comment>
        <translation>Le taux actuel de mémoire système libre est de %d %%. Le profil en cours sera mis en pause à ce stade pour éviter une perte de données.</translation>
    </message>
    <message>
        <source>Destination disk</source>
        <comment>DestinationDisk</comment>
        <translation>Disque de destination</translation>
    </message>
    <message>
        <source>before:</source>
        <comment>Before</comment>
        <translation>avant :</translation>
    </message>
    <message>
        <source>after:</source>
        <comment>After</comment>
        <translation>après :</translation>
    </message>
    <message>
        <source>:</source>
        <comment>SpaceColon</comment>
        <translation> :</translation>
    </message>
    <message>
        <source>%</source>
        <comment>PercentColon</comment>
        <translation> %</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>Yesterday</comment>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today</comment>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>at</source>
        <comment>At</comment>
        <translation>à</translation>
    </message>
    <message>
        <source>Source drive</source>
        <comment>SourceDrive</comment>
        <translation>Lecteur source</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <comment>DestinationDrive</comment>
        <translation>Lecteur de destination</translation>
    </message>
    <message>
        <source>at program startup</source>
        <comment>ProgramStartup</comment>
        <translation>au démarrage du programme</translation>
    </message>
    <message>
        <source>at programm end</source>
        <comment>ProgramEnd</comment>
        <translation>à la fermeture du programme</translation>
    </message>
    <message>
        <source>Logging is not activated</source>
        <comment>LoggingDisabled</comment>
        <translation>La journalisation n&apos;est pas activée</translation>
    </message>
    <message>
        <source>parts</source>
        <comment>Parts</comment>
        <translation>parts</translation>
    </message>
    <message>
        <source>Next scheduled run</source>
        <comment>NextProfile</comment>
        <translation>Prochaine exécution planifiée</translation>
    </message>
    <message>
        <source>Portable mode</source>
        <comment>PortableMode</comment>
        <translation>Mode portable</translation>
    </message>
    <message>
        <source>last calculated</source>
        <comment>LastCalculated</comment>
        <translation>dernier calcul</translation>
    </message>
    <message>
        <source>Preparing file list for %s ...</source>
        <comment>PreparingFileList</comment>
        <translation>Préparation de la liste des fichiers pour %s ...</translation>
    </message>
    <message>
        <source>File list for %s is being sorted ...</source>
        <comment>SortingFileList</comment>
        <translation>La liste des fichiers pour %s est en cours de tri ...</translation>
    </message>
    <message>
        <source>%s is being prepared ...</source>
        <comment>PreparingProfileRun</comment>
        <translation>%s est en cours de préparation ...</translation>
    </message>
    <message>
        <source>Creating processing threads ...</source>
        <comment>CreatingThreads</comment>
        <translation>Création des threads de traitement ...</translation>
    </message>
    <message>
        <source>e.g. Rizero USB</source>
        <comment>VolumeName</comment>
        <translation>p. ex. Rizero USB</translation>
    </message>
    <message>
        <source>The following profile has errors</source>
        <comment>TheFollowingProfileHasErrors</comment>
        <translation>Le profil suivant contient des erreurs</translation>
    </message>
    <message>
        <source>The following profiles have errors</source>
        <comment>TheFollowingProfilesHaveErrors</comment>
        <translation>Les profils suivants contiennent des erreurs</translation>
    </message>
    <message>
        <source>&lt;invalid path&gt;</source>
        <comment>PathNotFoundShort</comment>
        <translation>&lt;chemin non valide&gt;</translation>
    </message>
    <message>
        <source>Hold window on top</source>
        <comment>FormStyleStayOnTop</comment>
        <translation>Garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Release on top</source>
        <comment>FormStyleNormal</comment>
        <translation>Ne plus garder au premier plan</translation>
    </message>
    <message>
        <source>Main memory</source>
        <comment>MainMemory</comment>
        <translation>Mémoire principale</translation>
    </message>
    <message>
        <source>in main memory</source>
        <comment>InMainMemory</comment>
        <translation>en mémoire principale</translation>
    </message>
    <message>
        <source>7-Zip libary &quot;{SevenZipLibrary}&quot; not found</source>
        <comment>SevenZipNotLoaded</comment>
        <translation>Bibliothèque 7-Zip &quot;{SevenZipLibrary}&quot; introuvable</translation>
    </message>
    <message>
        <source>Insufficient disk space to complete operation.</source>
        <comment>InsufficientDiskSpace</comment>
        <translation>Espace disque insuffisant pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>PleaseWait</comment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <comment>Deactivated</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Quick copy</source>
        <comment>QuickCopyName</comment>
        <translation>Copie rapide</translation>
    </message>
    <message>
        <source>Quick copy of %s</source>
        <comment>QuickCopyOfSource</comment>
        <translation>Copie rapide de %s</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Help</source>
        <comment>OpenHelp</comment>
        <translation>Ouvrir l&apos;aide</translation>
    </message>
    <message>
        <source>save file list to file</source>
        <comment>SaveFileListToFile</comment>
        <translation>enregistrer la liste des fichiers dans un fichier</translation>
    </message>
    <message>
        <source>Available tokens:</source>
        <comment>TokenHeader</comment>
        <translation>Jetons disponibles :</translation>
    </message>
    <message>
        <source>[Show token list]</source>
        <comment>TokenShowList</comment>
        <translation>[Afficher la liste des jetons]</translation>
    </message>
    <message>
        <source>Reset &quot;%s&quot; settings to default</source>
        <comment>ResetSettings</comment>
        <translation>Réinitialiser les paramètres &quot;%s&quot; par défaut</translation>
    </message>
    <message>
        <source>This log file seems to be damaged and can not be loaded. Sorry.</source>
        <comment>LogDamagedCanNotBeRead</comment>
        <translation>Ce fichier journal semble endommagé et ne peut pas être chargé. Désolé.</translation>
    </message>
    <message>
        <source>X:\Documents\</source>
        <comment>ExampleDirectory</comment>
        <translation>X:\Documents\</translation>
    </message>
    <message>
        <source>Z:\Documents\</source>
        <comment>ExampleDirectory2</comment>
        <translation>Z:\Documents\</translation>
    </message>
    <message>
        <source>Example profile name</source>
        <comment>ExampleProfileName</comment>
        <translation>Exemple de nom de profil</translation>
    </message>
    <message>
        <source>Preset loaded successfully</source>
        <comment>PresetLoadedSuccessfully</comment>
        <translation>Modèle chargé avec succès</translation>
    </message>
    <message>
        <source>Preset could not be loaded</source>
        <comment>PresetNotLoaded</comment>
        <translation>Le modèle n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>User defined icon pack</source>
        <comment>CustomIconPack</comment>
        <translation>Pack d&apos;icônes défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>32 bit architecture</source>
        <comment>ArchitectureList[0]</comment>
        <translation>Architecture 32 bits</translation>
    </message>
    <message>
        <source>64 bit architecture</source>
        <comment>ArchitectureList[1]</comment>
        <translation>Architecture 64 bits</translation>
    </message>
    <message>
        <source>Only log errors and summaries</source>
        <comment>LogTypes[0]</comment>
        <translation>Journaliser uniquement les erreurs et les résumés</translation>
    </message>
    <message>
        <source>Log everything</source>
        <comment>LogTypes[1]</comment>
        <translation>Tout journaliser</translation>
    </message>
    <message>
        <source>Log nothing</source>
        <comment>LogTypes[2]</comment>
        <translation>Ne rien journaliser</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>UpdateChannelList[0]</comment>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>UpdateChannelList[1]</comment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[0]</comment>
        <translation>Activer le mode silencieux</translation>
    </message>
    <message>
        <source>Deactivate Silent Mode</source>
        <comment>ActivateDeactiveSilentMode[1]</comment>
        <translation>Désactiver le mode silencieux</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>UsageInfoCaptions[0]</comment>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Operating system</source>
        <comment>UsageInfoCaptions[1]</comment>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Processing errors</source>
        <comment>StatisticArray[0]</comment>
        <translation>Erreurs de traitement</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>StatisticArray[1]</comment>
        <translation>Supprimés</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>StatisticArray[2]</comment>
        <translation>Copiés</translation>
    </message>
    <message>
        <source>Moved</source>
        <comment>StatisticArray[3]</comment>
        <translation>Déplacés</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>StatisticArray[4]</comment>
        <translation>Archivés</translation>
    </message>
    <message>
        <source>Created</source>
        <comment>StatisticArray[5]</comment>
        <translation>Créés</translation>
    </message>
    <message>
        <source>Backed up</source>
        <comment>StatisticArray[6]</comment>
        <translation>Sauvegardés</translation>
    </message>
    <message>
        <source>Write protection removed</source>
        <comment>StatisticArray[7]</comment>
        <translation>Protection en écriture supprimée</translation>
    </message>
    <message>
        <source>Saved profile logs</source>
        <comment>StatisticArray[8]</comment>
        <translation>Journaux de profil enregistrés</translation>
    </message>
    <message>
        <source>Files backuped</source>
        <comment>StatisticArray[9]</comment>
        <translation>Fichiers sauvegardés</translation>
    </message>
</context>
<context>
    <name>TCleanUpFormStrings</name>
    <message>
        <source>Cleaning up jumpt list</source>
        <comment>CleaningJumpListTraces</comment>
        <translation>Nettoyage de la liste de saut</translation>
    </message>
    <message>
        <source>Stopping profile: &quot;%s&quot;</source>
        <comment>StoppingProfile</comment>
        <translation>Arrêt du profil : &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Saving profiles</source>
        <comment>ProfilesSaving</comment>
        <translation>Enregistrement des profils</translation>
    </message>
    <message>
        <source>Saving program settings</source>
        <comment>ProgramSettingsSaving</comment>
        <translation>Enregistrement des paramètres du programme</translation>
    </message>
    <message>
        <source>Saving user interface settings</source>
        <comment>GUISettingsSaving</comment>
        <translation>Enregistrement des paramètres de l&apos;interface utilisateur</translation>
    </message>
    <message>
        <source>Stopping software update</source>
        <comment>KillingRunningUpdate</comment>
        <translation>Arrêt du mise à jour du logiciel</translation>
    </message>
    <message>
        <source>{ProductTitle} server is shutting down</source>
        <comment>StoppingServer</comment>
        <translation>Arrêt du serveur de {ProductTitle}</translation>
    </message>
    <message>
        <source>Stopping update checker</source>
        <comment>StoppingUpdateChecker</comment>
        <translation>Arrêt du vérificateur mise à jour</translation>
    </message>
    <message>
        <source>Deleting meta directory: %s</source>
        <comment>DeletingMetaDirectory</comment>
        <translation>Suppression du dossier méta : %s</translation>
    </message>
</context>
<context>
    <name>TProfileGroupStrings</name>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>Favourites</source>
        <comment>Favourites</comment>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recycle bin</source>
        <comment>ScheduledForDeletion</comment>
        <translation>Corbeille</translation>
    </message>
</context>
<context>
    <name>TProfileColumnStrings</name>
    <message>
        <source>Profile name</source>
        <comment>ProfileName</comment>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>LastRun</comment>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>NextRun</comment>
        <translation>Prochaine exécution</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>CopyMode</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceDirectory</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationDirectory</comment>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>Group</comment>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>TFileComparisonStrings</name>
    <message>
        <source>Source file newer than destination file</source>
        <comment>SourceNewerThanDest</comment>
        <translation>Fichier source plus récent que le fichier de destination</translation>
    </message>
    <message>
        <source>Destination file is newer than source file</source>
        <comment>DestNewerThanSource</comment>
        <translation>Le fichier de destination est plus récent que le fichier source</translation>
    </message>
    <message>
        <source>Source file is bigger than destination file</source>
        <comment>FileSizeSourceBiggerThanDest</comment>
        <translation>Le fichier source est plus gros que le fichier de destination</translation>
    </message>
    <message>
        <source>Destination file is bigger than source file</source>
        <comment>FileSizeDestBiggerThanSource</comment>
        <translation>Le fichier de destination est plus gros que le fichier source</translation>
    </message>
    <message>
        <source>Files are binary unequal</source>
        <comment>BinarySourceNotEqualBinaryDest</comment>
        <translation>Les fichiers sont binaires inégaux</translation>
    </message>
    <message>
        <source>Source file has archive bit set</source>
        <comment>SourceArchiveBitSet</comment>
        <translation>Le fichier source a le bit d&apos;archive défini</translation>
    </message>
</context>
<context>
    <name>TDriveStrings</name>
    <message>
        <source>Removable disk</source>
        <comment>Removable</comment>
        <translation>Disque amovible</translation>
    </message>
    <message>
        <source>Local disk</source>
        <comment>Fixed</comment>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>Network drive</source>
        <comment>Network</comment>
        <translation>Disque réseau</translation>
    </message>
    <message>
        <source>CD-ROM drive</source>
        <comment>CDROM</comment>
        <translation>Lecteur CD-ROM</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <comment>RAMDisk</comment>
        <translation>RAM disque</translation>
    </message>
</context>
<context>
    <name>TRemovableMediaOptionStrings</name>
    <message>
        <source>Mount point of the removable disk is %s</source>
        <comment>DriveLetterSource</comment>
        <translation>Le point de montage du disque amovible est %s</translation>
    </message>
    <message>
        <source>Drive label of the removable disk is %s</source>
        <comment>DriveLabelSource</comment>
        <translation>Nom de lecteur du disque amovible est %s</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>SourceDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Exemple :&lt;/b&gt; vous voulez sauvegarder les données &lt;fc:223&gt;&lt;b&gt;du&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;disque amovible&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;vers&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt;.&lt;br&gt;Si le &lt;fc:clGreen&gt;disque amovible&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; est connecté, la sauvegarde démarre automatiquement.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example:&lt;/b&gt; you want to backup data &lt;fc:223&gt;&lt;b&gt;from&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;to&lt;/b&gt;&lt;/fc&gt; &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;If the &lt;fc:clGreen&gt;removable disk&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; is connected, the backup starts automatically.</source>
        <comment>DestinationDirConnectedExplanation</comment>
        <translation>&lt;b&gt;Exemple :&lt;/b&gt; vous voulez sauvegarder les données &lt;fc:223&gt;&lt;b&gt;du&lt;/b&gt;&lt;/fc&gt; &lt;b&gt;%s2%&lt;/b&gt; &lt;fc:223&gt;&lt;b&gt;vers&lt;/b&gt;&lt;/fc&gt; le &lt;fc:clGreen&gt;disque amovible&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt;.&lt;br&gt;Si le &lt;fc:clGreen&gt;disque amovible&lt;/fc&gt; &lt;b&gt;%s1%&lt;/b&gt; est connecté, la sauvegarde démarre automatiquement.</translation>
    </message>
</context>
</TS>
