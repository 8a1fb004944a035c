<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TMainFormStrings</name>
    <message>
        <source>&amp;File</source>
        <comment>File1</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimizeToTray</comment>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Restart program</source>
        <comment>RestartProgram1</comment>
        <translation>Redémarrer le programme</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <comment>RestartWithAdminRights1</comment>
        <translation>Redémarrer en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>Exit program</source>
        <comment>CloseProgram</comment>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>EditMenu1</comment>
        <translation>&amp;Edition</translation>
    </message>
    <message>
        <source>Show console</source>
        <comment>ShowConsole1</comment>
        <translation>Afficher la console</translation>
    </message>
    <message>
        <source>Refresh profile list</source>
        <comment>ReloadProfiles1</comment>
        <translation>Actualiser la liste des profils</translation>
    </message>
    <message>
        <source>Select all profiles</source>
        <comment>SelectAllProfiles1</comment>
        <translation>Sélectionner tous les profils</translation>
    </message>
    <message>
        <source>Pause/resume all profiles</source>
        <comment>PauseResumeAllProfiles1</comment>
        <translation>Suspendre/reprendre tous les profils</translation>
    </message>
    <message>
        <source>Reset profile error flag for all profiles</source>
        <comment>ResetErrorFlagForAll1</comment>
        <translation>Réinitialiser l&apos;indicateur d&apos;erreur de tous les profils</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Options1</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <comment>ProfileMenu1</comment>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>NewProfile1</comment>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Duplicate profile</source>
        <comment>DuplicateProfile1</comment>
        <translation>Dupliquer le profil</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ShowPreview2</comment>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Reset profile error flag for this profile</source>
        <comment>ResetErrorFlag1</comment>
        <translation>Réinitialiser l&apos;indicateur d&apos;erreur de ce profil</translation>
    </message>
    <message>
        <source>Show source directory</source>
        <comment>ShowSourceDir1</comment>
        <translation>Afficher le dossier source</translation>
    </message>
    <message>
        <source>Show destination directory</source>
        <comment>ShowDestinationDir1</comment>
        <translation>Afficher le dossier de destination</translation>
    </message>
    <message>
        <source>Profile group</source>
        <comment>ProfileGroup1</comment>
        <translation>Groupe de profils</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup1</comment>
        <translation>Nouveau groupe de profils</translation>
    </message>
    <message>
        <source>Delete profile group</source>
        <comment>DeleteProfileGroup1</comment>
        <translation>Supprimer le groupe de profils</translation>
    </message>
    <message>
        <source>Rename profile group</source>
        <comment>RenameProfileGroup1</comment>
        <translation>Renommer le groupe de profils</translation>
    </message>
    <message>
        <source>Tab position</source>
        <comment>TabPosition1</comment>
        <translation>Position des onglets</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Top1</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Bottom1</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Profile properties</source>
        <comment>Properties1</comment>
        <translation>Propriétés du profil</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>Tools1</comment>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Import profiles</source>
        <comment>ImportProfiles1</comment>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <source>Export profiles / batch file</source>
        <comment>ExportProfiles1</comment>
        <translation>Exporter des profils / fichier batch</translation>
    </message>
    <message>
        <source>QuickCopy</source>
        <comment>QuickCopy1</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>View1</comment>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>Toolbar position</source>
        <comment>ToolBarPosition</comment>
        <translation>Position de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ToolBarPositionTop</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ToolBarPositionLeft</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>No toolbar</source>
        <comment>ToolBarPositionNone</comment>
        <translation>Pas de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Profile groups</source>
        <comment>ProfileGroupsVisible</comment>
        <translation>Groupes de profils</translation>
    </message>
    <message>
        <source>Status bar</source>
        <comment>StatusBarVisible</comment>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle details sidebar</source>
        <comment>IconSize3</comment>
        <translation>Afficher/masquer le panneau des détails</translation>
    </message>
    <message>
        <source>Toggle find profile sidebar</source>
        <comment>FindProfile1</comment>
        <translation>Afficher/masquer la recherche de profil</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Zoom1</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>ZoomBigger</comment>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>ZoomSmaller</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>ZoomDefault</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>View log</source>
        <comment>ViewLog1</comment>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Statistic1</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Display welcome dialogue</source>
        <comment>ShowFirstStartDialog1</comment>
        <translation>Afficher la fenêtre de bienvenue</translation>
    </message>
    <message>
        <source>Contact the author</source>
        <comment>Contact1</comment>
        <translation>Contacter l&apos;auteur</translation>
    </message>
    <message>
        <source>{ProductTitle} on the Internet</source>
        <comment>Website1</comment>
        <translation>{ProductTitle} sur Internet</translation>
    </message>
    <message>
        <source>About/Update {ProductTitle}</source>
        <comment>About2</comment>
        <translation>A propos/Mise à jour {ProductTitle}</translation>
    </message>
    <message>
        <source>Open help</source>
        <comment>HelpOpen</comment>
        <translation>Ouvrir l&apos;aide</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: all)</source>
        <comment>RunAllProfilesInGroup1</comment>
        <translation>Exécuter tous les profils actifs du groupe (type : tous)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: scheduled)</source>
        <comment>RunAllScheduledProfilesInGroup1</comment>
        <translation>Exécuter tous les profils actifs du groupe (type : planifié)</translation>
    </message>
    <message>
        <source>Run all active profiles in group (type: manual)</source>
        <comment>RunAllManualProfilesInGroup1</comment>
        <translation>Exécuter tous les profils actifs du groupe (type : manuell)</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <comment>RenameProfile2</comment>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Pause/resume profile</source>
        <comment>PauseResumeProfile2</comment>
        <translation>Suspendre/reprendre le profil</translation>
    </message>
    <message>
        <source>Delete logs for this profile</source>
        <comment>DeleteLogForProfile2</comment>
        <translation>Supprimer les journaux de ce profil</translation>
    </message>
    <message>
        <source>Create/delete shortcut</source>
        <comment>CreateDeleteShortCut1</comment>
        <translation>Créer/supprimer un raccourci</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>ShortCutDesktop1</comment>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>CreateShortCut1</comment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>DeleteShortCut1</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Application menu</source>
        <comment>ShortCutStartMenu1</comment>
        <translation>Menu des applications</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>ProfilesTrayMenu1</comment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Exit program and ...</source>
        <comment>ExitAppAnd</comment>
        <translation>Quitter le programme et ...</translation>
    </message>
    <message>
        <source>Log out</source>
        <comment>WindowsLogout1</comment>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <comment>WindowsShutdown1</comment>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <comment>WindowsRestart1</comment>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>DetailsColumn1</comment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>DetailsColumn2</comment>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>&lt;fc:$00000000&gt;Keyword:&lt;/fc&gt;</source>
        <comment>KvHTMLLabel1</comment>
        <translation>&lt;fc:$00000000&gt;Mot-clé :&lt;/fc&gt;</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>NewProfile3Hint</comment>
        <translation>Créer un nouveau profil</translation>
    </message>
    <message>
        <source>Show properties of the selected profile</source>
        <comment>Properties3Hint</comment>
        <translation>Afficher les propriétés du profil sélectionné</translation>
    </message>
    <message>
        <source>Show preview of the selected profile</source>
        <comment>ShowPreview3Hint</comment>
        <translation>Afficher l&apos;aperçu du profil sélectionné</translation>
    </message>
</context>
<context>
    <name>TFormGroupAddEditStrings</name>
    <message>
        <source>Create or edit profile group</source>
        <comment>Caption</comment>
        <translation>Créer ou modifier un groupe de profils</translation>
    </message>
    <message>
        <source>Please type in a name for the profile group (maximum %d characters):</source>
        <comment>Label1</comment>
        <translation>Veuillez entrer un nom pour le groupe de profil (%d caractères maximum) :</translation>
    </message>
    <message>
        <source>Group name:</source>
        <comment>Label2</comment>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <comment>Label3</comment>
        <translation>Additional info:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A group name must not contain &quot;|&quot;, &quot;=&quot; or a line break, and must not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <comment>InvalidName</comment>
        <translation>Un nom de groupe ne doit contenir ni « | », ni « = », ni saut de ligne, et ne doit pas commencer par « ; » ou « [ ».</translation>
    </message>
</context>
</TS>
