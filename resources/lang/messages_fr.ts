<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TMessageDialogsButtons</name>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes for all</source>
        <comment>YesToAll</comment>
        <translation>Oui pour tous</translation>
    </message>
    <message>
        <source>No for all</source>
        <comment>NoToAll</comment>
        <translation>Non pour tous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimiseToTray</comment>
        <translation>Réduire dans la barre des tâches</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Abort</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Retry</comment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore</comment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>All</source>
        <comment>All</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Do you really want to move the following profiles to the recycle bin?</source>
        <comment>ConfirmDeleteProfile</comment>
        <translation>Voulez-vous vraiment déplacer les profils suivants dans la corbeille ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profiles for good? They cannot be restored.</source>
        <comment>ConfirmDeleteProfileForGood</comment>
        <translation>Voulez-vous vraiment supprimer définitivement les profils suivants ? Ils ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <source>and 1 more profile.</source>
        <comment>And1MoreProfile</comment>
        <translation>et 1 profil de plus.</translation>
    </message>
    <message>
        <source>and %d more profiles.</source>
        <comment>AndNMoreProfiles</comment>
        <translation>et %d profils de plus.</translation>
    </message>
    <message>
        <source>If you delete this profile, it will be deleted permanently!</source>
        <comment>DeleteProfileConsequence</comment>
        <translation>Si vous supprimez ce profil, il sera supprimé définitivement !</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profile group?</source>
        <comment>ConfirmDeleteProfileGroup</comment>
        <translation>Voulez-vous vraiment supprimer le groupe de profils suivant ?</translation>
    </message>
    <message>
        <source>All profiles that belong to this group will&#xd;
be re-assigned to the predefined group.</source>
        <comment>DeleteGroupConsequence</comment>
        <translation>Tous les profils qui appartiennent à ce groupe&#xd;
seront réaffectés au groupe prédéfini.</translation>
    </message>
    <message>
        <source>If you exit {ProductTitle} the automatic execution of profiles will be stopped!&#xd;
&#xd;
Do you really want to exit {ProductTitle}?</source>
        <comment>CloseProgram</comment>
        <translation>Si vous quittez {ProductTitle}, l&apos;exécution automatique des profils sera arrêtée !&#xd;
&#xd;
Voulez-vous vraiment quitter {ProductTitle} ?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics?</source>
        <comment>ResetStatistics</comment>
        <translation>Voulez-vous vraiment réinitialiser toutes les statistiques ?</translation>
    </message>
    <message>
        <source>An error occurred while saving the following profile:</source>
        <comment>ErrorWhileSavingProfile</comment>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du profil suivant :</translation>
    </message>
    <message>
        <source>The profile was not saved: a profile&apos;s name and folders cannot hold a line break. Please remove it (shown as ↵) from:</source>
        <comment>LineBreakCannotBeSaved</comment>
        <translation>Le profil n'a pas été enregistré : le nom et les dossiers d'un profil ne peuvent pas contenir de saut de ligne. Veuillez le supprimer (affiché comme ↵) de :</translation>
    </message>
    <message>
        <source>All profiles have been recovered!</source>
        <comment>AllProfilesRestored</comment>
        <translation>Tous les profils ont été restaurés !</translation>
    </message>
    <message>
        <source>Do you really want to delete old log files?</source>
        <comment>DeleteOldLogFiles</comment>
        <translation>Voulez-vous vraiment supprimer les anciens fichiers journaux ?</translation>
    </message>
    <message>
        <source>Do you really want to delete this log file?</source>
        <comment>DeleteLogFile</comment>
        <translation>Voulez-vous vraiment supprimer ce fichier journal ?</translation>
    </message>
    <message>
        <source>The profile you want to execute does not exist:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Le profil que vous voulez exécuter n&apos;existe pas :</translation>
    </message>
    <message>
        <source>Do you want to delete the shortcuts for this profile?</source>
        <comment>DeleteShortcut</comment>
        <translation>Voulez-vous supprimer les raccourcis de ce profil ?</translation>
    </message>
    <message>
        <source>Do you really want to close this window?&#xd;
&#xd;
Warning: all unsaved changes will be lost!</source>
        <comment>ConfirmCloseDialog</comment>
        <translation>Voulez-vous vraiment fermer cette fenêtre ?&#xd;
&#xd;
Attention : toutes les modifications non enregistrées seront perdues !</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.&#xd;
&#xd;
Please select a different destination directory!</source>
        <comment>SourcePathisDestPath</comment>
        <translation>Le répertoire de destination est identique au répertoire source.&#xd;
&#xd;
Veuillez choisir un autre répertoire de destination !</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <comment>PleaseSelectDirectory</comment>
        <translation>Veuillez choisir un répertoire</translation>
    </message>
    <message>
        <source>{ProductTitle} was not closed properly the last time!&#xd;
&#xd;
Please close {ProductTitle} always properly to avoid a potential data loss.</source>
        <comment>ProgramNotClosedCorrectly</comment>
        <translation>{ProductTitle} n&apos;a pas été fermé correctement la dernière fois !&#xd;
&#xd;
Veuillez toujours fermer {ProductTitle} correctement pour prévenir&#xd;
une perte potentielle des données.</translation>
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
        <translation>Si vous activez le mode silencieux, les modifications temporaires suivantes&#xd;
seront appliquées sans modifier les paramètres du programme :&#xd;
&#xd;
   - Les notes du programme dans la barre des tâches disparaîtront&#xd;
   - L&apos;aperçu du profil ne sera plus affiché&#xd;
   - La progression du traitement des profils ne sera pas visualisée&#xd;
&#xd;
Désactivez le mode silencieux pour annuler toutes les modifications.&#xd;
Voulez-vous activer le mode silencieux maintenant ?&#xd;
Après l&apos;activation de ce mode, {ProductTitle} sera réduit.</translation>
    </message>
    <message>
        <source>Do you really want to restart {ProductTitle}?</source>
        <comment>RestartProgram</comment>
        <translation>Voulez-vous vraiment redémarrer {ProductTitle} ?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profile?</source>
        <comment>ConfirmProfileRunExecution</comment>
        <translation>Voulez-vous vraiment exécuter le profil suivant ?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profiles?</source>
        <comment>ConfirmProfileRunExecutionMultiple</comment>
        <translation>Voulez-vous vraiment exécuter les profils suivants ?</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>SwitchToSilentMode</comment>
        <translation>Activer le mode silencieux</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>DontShowThisMessageAgain</comment>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Error code</source>
        <comment>ErrorCode</comment>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>A required file to perform updates could not be found.&#xd;
&#xd;
Re-installing or updating the application solves this problem.</source>
        <comment>UpdaterNotFound</comment>
        <translation>Un fichier nécessaire aux mises à jour est introuvable.&#xd;
&#xd;
La réinstallation ou la mise à jour de l&apos;application résout ce problème.</translation>
    </message>
    <message>
        <source>There have been some fundamental changes that require reinstalling the program.&#xd;
&#xd;
Please download the updated program version from {WebAddress}.</source>
        <comment>ReinstallNeeded</comment>
        <translation>Des changements fondamentaux nécessitent une réinstallation du programme.&#xd;
&#xd;
Veuillez télécharger la version mise à jour du programme sur {WebAddress}.</translation>
    </message>
    <message>
        <source>Clear input box</source>
        <comment>ClearField</comment>
        <translation>Effacer le champ de saisie</translation>
    </message>
    <message>
        <source>Show/hide password</source>
        <comment>ShowHidePassword</comment>
        <translation>Afficher/masquer le mot de passe</translation>
    </message>
    <message>
        <source>Thank you for your message.&#xd;
Your message has been submitted successfully and will be processed as quickly as possible!</source>
        <comment>EMailSent</comment>
        <translation>Merci pour votre message.&#xd;
Votre message a été envoyé avec succès et sera traité le plus rapidement possible !</translation>
    </message>
    <message>
        <source>Your message could not be delivered.&#xd;
Please try again later.</source>
        <comment>EMailNotSent</comment>
        <translation>Votre message n&apos;a pas pu être envoyé.&#xd;
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>(click to close)</source>
        <comment>ClickToClose</comment>
        <translation>(cliquer pour fermer)</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup</comment>
        <translation>Nouveau groupe de profils</translation>
    </message>
    <message>
        <source>Please type in a file extension (without point). Example: zip</source>
        <comment>TypeInNewFileExtension</comment>
        <translation>Veuillez saisir une extension de fichier (sans point). Exemple : zip</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Updater ({UpdaterFileName}) and try again!</source>
        <comment>StopUpdater</comment>
        <translation>Veuillez fermer le {ProductTitle} Updater ({UpdaterFileName}) et essayez à nouveau !</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Server-Client and try again!</source>
        <comment>StopCMDServer</comment>
        <translation>Veuillez fermer le Serveur de {ProductTitle} et essayez à nouveau !</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Client ({CommandClientFileName}) and try again!</source>
        <comment>StopCMDClient</comment>
        <translation>Veuillez fermer le Client de Commande de {ProductTitle} ({CommandClientFileName}) et essayez à nouveau !</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>CaptionWarning</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>CaptionConfirmation</comment>
        <translation>Confirmation</translation>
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
        <translation>Attention !&#xd;
&#xd;
Plus de %s fichiers ont été trouvés et doivent être listés.&#xd;
Cela peut prendre plusieurs minutes.&#xd;
&#xd;
Voulez-vous quand même afficher l&apos;interface graphique de la&#xd;
liste des fichiers (aperçu du profil) ?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your version of {ProductTitle} is newer than the experimental version you want to download.&#xd;
Do you want to download the update anyway?</source>
        <comment>ClientNewerThanUpdate</comment>
        <translation>Attention !&#xd;
&#xd;
Votre version de {ProductTitle} est plus récente que la version expérimentale que vous voulez télécharger.&#xd;
Voulez-vous quand même télécharger la mise à jour ?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your computer uses a single-core processor.&#xd;
If the priority is set too high, it may be that your computer may stop responding.&#xd;
Therefore, please ensure to not set the priority too high.</source>
        <comment>SingleCoreWarning</comment>
        <translation>Attention !&#xd;
&#xd;
Votre ordinateur utilise un processeur monocœur.&#xd;
Si la priorité est trop élevée, votre ordinateur risque de ne plus répondre.&#xd;
Veillez donc à ne pas régler la priorité trop haut.</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
There is currently a profile running.&#xd;
The language will be changed after this profile run has been completed.</source>
        <comment>ChangingLanguageAfterProfileFinished</comment>
        <translation>Attention !&#xd;
&#xd;
Un profil est en cours d&apos;exécution.&#xd;
La langue sera changée une fois l&apos;exécution de ce profil terminée.</translation>
    </message>
    <message>
        <source>Log export</source>
        <comment>LogExport</comment>
        <translation>Exportation du journal</translation>
    </message>
    <message>
        <source>All files|*.*|Text files|*.txt</source>
        <comment>TextFilesFilter</comment>
        <translation>Tous les fichiers|*.*|Fichiers texte|*.txt</translation>
    </message>
    <message>
        <source>All files|*.*|HTML files|*.html; *.htm</source>
        <comment>HTMLFilesFilter</comment>
        <translation>Tous les fichiers|*.*|Fichiers HTML|*.html; *.htm</translation>
    </message>
    <message>
        <source>Dialogue closes in %d seconds</source>
        <comment>DialogAutoCloseInXSeconds</comment>
        <translation>La boîte de dialogue se ferme dans %d secondes</translation>
    </message>
    <message>
        <source>All profiles have been executed! The following statistics were recorded</source>
        <comment>AllProfilesFinished</comment>
        <translation>Tous les profils ont été exécutés ! Les statistiques suivantes ont été enregistrées</translation>
    </message>
    <message>
        <source>Only the first %d of the %d stored profiles could be loaded. The following profiles were not loaded; they stay unchanged in the profile file:</source>
        <comment>ProfilesNotLoaded</comment>
        <translation>Seuls les %d premiers des %d profils enregistrés ont pu être chargés. Les profils suivants n&apos;ont pas été chargés ; ils restent inchangés dans le fichier des profils :</translation>
    </message>
    <message>
        <source>The profile file changed again and again while it was read and may not have been read whole. The profiles shown may not be all it holds. The file itself keeps every profile: only the profiles you change are written back to it.</source>
        <comment>ProfilesFileChangedWhileRead</comment>
        <translation>Le fichier de profils a changé à plusieurs reprises pendant sa lecture et n&apos;a peut-être pas été lu entièrement. Les profils affichés ne sont donc peut-être pas tous ceux qu&apos;il contient. Le fichier lui-même conserve tous les profils : seuls les profils que vous modifiez y sont réécrits.</translation>
    </message>
    <message>
        <source>While {ProductTitle} ran, another program changed profiles in the profile file that {ProductTitle} changed too. The profile file holds them as {ProductTitle} left them; the file as the other program had left it was kept as:</source>
        <comment>ProfilesFileVersionsKept</comment>
        <translation>Pendant que {ProductTitle} s&apos;exécutait, un autre programme a modifié dans le fichier de profils des profils que {ProductTitle} a également modifiés. Le fichier de profils les contient tels que {ProductTitle} les a laissés ; le fichier tel que l&apos;autre programme l&apos;avait laissé a été conservé sous :</translation>
    </message>
</context>
<context>
    <name>TAboutTexts</name>
    <message>
        <source>This program is free software: you may use, copy and share it&lt;br&gt;under the terms of its licence.&lt;br&gt;It comes without any warranty.</source>
        <comment>LicenceText</comment>
        <translation>Ce programme est un logiciel libre : vous pouvez l&apos;utiliser, le copier et le partager&lt;br&gt;selon les termes de sa licence.&lt;br&gt;Il est fourni sans aucune garantie.</translation>
    </message>
</context>
</TS>
