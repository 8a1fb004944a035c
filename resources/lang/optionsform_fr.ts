<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TFormOptionsStrings</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <comment>TabSheet1</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>GroupBox8</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <comment>Label13</comment>
        <translation>Veuillez sélectionner une langue</translation>
    </message>
    <message>
        <source>Translated by:</source>
        <comment>TranslatedBy</comment>
        <translation>Traduit par :</translation>
    </message>
    <message>
        <source>the {ProductTitle} team</source>
        <comment>Translators</comment>
        <translation>l&apos;équipe {ProductTitle}</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>GroupBox1</comment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Retention period in days before log files are deleted. 0 means, log files will never be deleted.</source>
        <comment>Label1</comment>
        <translation>Durée de conservation en jours avant la suppression des fichiers journaux. 0 signifie que les fichiers journaux ne seront jamais supprimés.</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <comment>Button4</comment>
        <translation>Supprimer tous les journaux</translation>
    </message>
    <message>
        <source>Information about the amount of data to be logged while a profile is running.</source>
        <comment>Label35</comment>
        <translation>Informations sur la quantité de données à journaliser pendant l&apos;exécution d&apos;un profil.</translation>
    </message>
    <message>
        <source>Ignore the following drives</source>
        <comment>GroupBox5</comment>
        <translation>Ignorer les lecteurs suivants</translation>
    </message>
    <message>
        <source>No notification window is displayed for the removable media on the right when they are connected. By deleting an entry, the notification window will be displayed again.</source>
        <comment>Label7</comment>
        <translation>Aucune fenêtre de notification n&apos;est affichée lors de la connexion des supports amovibles listés à droite. Si vous supprimez une entrée, la fenêtre de notification s&apos;affichera à nouveau.</translation>
    </message>
    <message>
        <source>Delete checked items</source>
        <comment>Button3</comment>
        <translation>Supprimer les éléments cochés</translation>
    </message>
    <message>
        <source>Display notifications for new drives</source>
        <comment>CheckBox8</comment>
        <translation>Afficher des notifications pour les nouveaux lecteurs</translation>
    </message>
    <message>
        <source>Program options</source>
        <comment>TabSheet3</comment>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>GroupBox14</comment>
        <translation>Démarrage du programme</translation>
    </message>
    <message>
        <source>Start this program when I log in</source>
        <comment>CheckBox3</comment>
        <translation>Démarrer ce programme à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <comment>CheckBox4</comment>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Start in silent mode</source>
        <comment>CheckBox32</comment>
        <translation>Démarrer en mode silencieux</translation>
    </message>
    <message>
        <source>Delay the program start</source>
        <comment>Label44</comment>
        <translation>Retarder le démarrage du programme de</translation>
    </message>
    <message>
        <source>minute(s) after logging in</source>
        <comment>Label44After</comment>
        <translation>minute(s) après l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Wait</source>
        <comment>Label6</comment>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>minute(s) before running profiles after the program start</source>
        <comment>Label6After</comment>
        <translation>minute(s) avant d&apos;exécuter des profils après le démarrage du programme</translation>
    </message>
    <message>
        <source>Advice:</source>
        <comment>AdviceWord</comment>
        <translation>Conseil :</translation>
    </message>
    <message>
        <source>This option only applies to automated profiles</source>
        <comment>KvHTMLLabel1</comment>
        <translation>Cette option ne s&apos;applique qu&apos;aux profils automatisés</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <comment>GroupBox4</comment>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Hide the system tray icon</source>
        <comment>CheckBox5</comment>
        <translation>Masquer l&apos;icône de la zone de notification</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the system tray</source>
        <comment>CheckBox35</comment>
        <translation>Masquer l&apos;icône d&apos;état dans la zone de notification</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the taskbar</source>
        <comment>CheckBox36</comment>
        <translation>Masquer l&apos;icône d&apos;état dans la barre des tâches</translation>
    </message>
    <message>
        <source>Minimise to tray on close</source>
        <comment>CheckBox6</comment>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Confirm the exit of the program</source>
        <comment>CheckBox1</comment>
        <translation>Confirmer la fermeture du programme</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <comment>CheckBox13</comment>
        <translation>Afficher l&apos;écran de démarrage</translation>
    </message>
    <message>
        <source>Close message dialogues automatically after</source>
        <comment>CheckBox22</comment>
        <translation>Fermer automatiquement les boîtes de dialogue après</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>CheckBox22After</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Show &quot;low memory&quot; warning if necessary</source>
        <comment>CheckBox23</comment>
        <translation>Afficher l&apos;avertissement &quot;mémoire insuffisante&quot; si nécessaire</translation>
    </message>
    <message>
        <source>Start application with administrator privileges (not available: the program always runs with your own rights)</source>
        <comment>CheckBox25</comment>
        <translation>Démarrer l&apos;application avec les droits d&apos;administrateur (non disponible : le programme s&apos;exécute toujours avec vos propres droits)</translation>
    </message>
    <message>
        <source>I/O cleanup when starting and stopping the program</source>
        <comment>CheckBox31</comment>
        <translation>Nettoyage E/S au démarrage et à l&apos;arrêt du programme</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>TabSheet11</comment>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>GroupBox17</comment>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>The profile list allows favorising profiles. A click on the &quot;star&quot; favors a profile. All favoured profiles are listed in a corresponding group. This group tab can be hidden. The favorites functionality can also be completely deactivated.</source>
        <comment>Label50</comment>
        <translation>La liste des profils permet de mettre des profils en favoris. Un clic sur l&apos;&quot;étoile&quot; met un profil en favori. Tous les profils favoris sont listés dans un groupe correspondant. Cet onglet de groupe peut être masqué. La fonction des favoris peut aussi être entièrement désactivée.</translation>
    </message>
    <message>
        <source>Show toggle switch to activate/deactivate profiles</source>
        <comment>CheckBox33</comment>
        <translation>Afficher l&apos;interrupteur pour activer/désactiver les profils</translation>
    </message>
    <message>
        <source>Activate favorites function</source>
        <comment>CheckBox11</comment>
        <translation>Activer la fonction des favoris</translation>
    </message>
    <message>
        <source>Show favorites group tab</source>
        <comment>CheckBox14</comment>
        <translation>Afficher l&apos;onglet de groupe des favoris</translation>
    </message>
    <message>
        <source>Show status icons of the profiles in the group tabs</source>
        <comment>CheckBox20</comment>
        <translation>Afficher les icônes d&apos;état des profils dans les onglets de groupe</translation>
    </message>
    <message>
        <source>Show additional information in group tabs</source>
        <comment>CheckBox38</comment>
        <translation>Afficher des informations supplémentaires dans les onglets de groupe</translation>
    </message>
    <message>
        <source>Enable recycle bin</source>
        <comment>CheckBox34</comment>
        <translation>Activer la corbeille</translation>
    </message>
    <message>
        <source>User-defined width of the profile group tabs:</source>
        <comment>Label21</comment>
        <translation>Largeur personnalisée des onglets de groupes de profils :</translation>
    </message>
    <message>
        <source>User-defined height of the profile group tabs:</source>
        <comment>Label46</comment>
        <translation>Hauteur personnalisée des onglets de groupes de profils :</translation>
    </message>
    <message>
        <source>User-defined distance between profile group tabs:</source>
        <comment>Label55</comment>
        <translation>Distance personnalisée entre les onglets de groupes de profils :</translation>
    </message>
    <message>
        <source>%d px</source>
        <comment>PixelValue</comment>
        <translation>%d px</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>TabSheet7</comment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Icon sets</source>
        <comment>GroupBox12</comment>
        <translation>Jeux d&apos;icônes</translation>
    </message>
    <message>
        <source>There are different icon sets available from which you can choose to display the program in the way that is most convenient for you.</source>
        <comment>Label24</comment>
        <translation>Plusieurs jeux d&apos;icônes sont disponibles, parmi lesquels vous pouvez choisir pour afficher le programme de la manière qui vous convient le mieux.</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <comment>GroupBox18</comment>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>You prefer a dark user interface? Activate the dark mode!</source>
        <comment>Label45</comment>
        <translation>Vous préférez une interface sombre ? Activez le mode sombre !</translation>
    </message>
    <message>
        <source>Activate dark mode</source>
        <comment>CheckBox37</comment>
        <translation>Activer le mode sombre</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>TabSheet2</comment>
        <translation>Performances</translation>
    </message>
    <message>
        <source>multithreading is only available for multi-core processors!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>le multithreading n&apos;est disponible que pour les processeurs multicœurs !</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <comment>GroupBox9</comment>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>CheckBox12</comment>
        <translation>Utiliser le multithreading</translation>
    </message>
    <message>
        <source>Multithreading can speed up the process. Too many threads can slow down the process.</source>
        <comment>Label14</comment>
        <translation>Le multithreading peut accélérer le traitement. Trop de threads peuvent le ralentir.</translation>
    </message>
    <message>
        <source>Max. no. of threads</source>
        <comment>Label15</comment>
        <translation>Nombre max. de threads</translation>
    </message>
    <message>
        <source>Use multithreading above</source>
        <comment>Label16</comment>
        <translation>Utiliser le multithreading au-delà de</translation>
    </message>
    <message>
        <source>MB of processing volume</source>
        <comment>Label16After</comment>
        <translation>Mo de volume à traiter</translation>
    </message>
    <message>
        <source>File processing</source>
        <comment>TabSheet4</comment>
        <translation>Traitement des fichiers</translation>
    </message>
    <message>
        <source>General options (profile independent)</source>
        <comment>GroupBox6</comment>
        <translation>Options générales (indépendantes du profil)</translation>
    </message>
    <message>
        <source>Move deleted files to the trash</source>
        <comment>CheckBox7</comment>
        <translation>Déplacer les fichiers supprimés dans la corbeille</translation>
    </message>
    <message>
        <source>Show system tray notifications</source>
        <comment>CheckBox9</comment>
        <translation>Afficher les notifications dans la zone de notification</translation>
    </message>
    <message>
        <source>Temporary directory:</source>
        <comment>Label30</comment>
        <translation>Répertoire temporaire :</translation>
    </message>
    <message>
        <source>System temporary folder</source>
        <comment>ComboBox7[0]</comment>
        <translation>Dossier temporaire du système</translation>
    </message>
    <message>
        <source>Subdirectory in {ProductTitle} directory</source>
        <comment>ComboBox7[1]</comment>
        <translation>Sous-répertoire dans le répertoire de {ProductTitle}</translation>
    </message>
    <message>
        <source>visualisation is not available in silent mode!</source>
        <comment>KvHTMLLabel3</comment>
        <translation>la visualisation n&apos;est pas disponible en mode silencieux !</translation>
    </message>
    <message>
        <source>Progress visualisation</source>
        <comment>GroupBox3</comment>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Show progress</source>
        <comment>CheckBox2</comment>
        <translation>Afficher la progression</translation>
    </message>
    <message>
        <source>If you enable this option a progress bar will be displayed during the process in the main window. Disabling this option may speed up the process.</source>
        <comment>Label5</comment>
        <translation>Si vous activez cette option, une barre de progression sera affichée dans la fenêtre principale pendant le traitement. Désactiver cette option peut accélérer le traitement.</translation>
    </message>
    <message>
        <source>Select progress display mode:</source>
        <comment>Label27</comment>
        <translation>Choisir le mode d&apos;affichage de la progression :</translation>
    </message>
    <message>
        <source>Show the progress only in the main window</source>
        <comment>ComboBox6[0]</comment>
        <translation>Afficher la progression uniquement dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Show the progress inside the profile list</source>
        <comment>ComboBox6[1]</comment>
        <translation>Afficher la progression dans la liste des profils</translation>
    </message>
    <message>
        <source>Show the progress in a dialogue with additional detailed information</source>
        <comment>ComboBox6[2]</comment>
        <translation>Afficher la progression dans une boîte de dialogue avec des informations détaillées</translation>
    </message>
    <message>
        <source>Show the progress in the system tray if the program is minimised</source>
        <comment>ComboBox6[3]</comment>
        <translation>Afficher la progression dans la zone de notification si le programme est réduit</translation>
    </message>
    <message>
        <source>Open dialogue expanded initially</source>
        <comment>CheckBox24</comment>
        <translation>Ouvrir la boîte de dialogue développée</translation>
    </message>
    <message>
        <source>No options available for this mode </source>
        <comment>Label28</comment>
        <translation>Aucune option disponible pour ce mode </translation>
    </message>
    <message>
        <source>Number/date format</source>
        <comment>TabSheet8</comment>
        <translation>Format des nombres/dates</translation>
    </message>
    <message>
        <source>Numbers, date and time formats</source>
        <comment>GroupBox13</comment>
        <translation>Formats des nombres, dates et heures</translation>
    </message>
    <message>
        <source>Specify the format in which numbers, date and time should be displayed in different places. The format chosen below is also used for log files.</source>
        <comment>Label22</comment>
        <translation>Indiquez le format dans lequel les nombres, la date et l&apos;heure doivent être affichés à différents endroits. Le format choisi ci-dessous est aussi utilisé pour les fichiers journaux.</translation>
    </message>
    <message>
        <source>ISO</source>
        <comment>RadioButton1</comment>
        <translation>ISO</translation>
    </message>
    <message>
        <source>EU</source>
        <comment>RadioButton2</comment>
        <translation>EU</translation>
    </message>
    <message>
        <source>US</source>
        <comment>RadioButton3</comment>
        <translation>US</translation>
    </message>
    <message>
        <source>System</source>
        <comment>RadioButton4</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Summer/winter time</source>
        <comment>TabSheet10</comment>
        <translation>Heure d&apos;été/d&apos;hiver</translation>
    </message>
    <message>
        <source>Ignore time difference</source>
        <comment>GroupBox16</comment>
        <translation>Ignorer la différence d&apos;heure</translation>
    </message>
    <message>
        <source>Specify the time in hours, minutes and seconds that a source file must be older than a target file so that it will not be copied. Helpful in summer and winter time shifts. Entering 0 disables this option.</source>
        <comment>Label19</comment>
        <translation>Indiquez la durée en heures, minutes et secondes dont un fichier source doit être plus ancien qu&apos;un fichier cible pour ne pas être copié. Utile lors des changements d&apos;heure d&apos;été et d&apos;hiver. La saisie de 0 désactive cette option.</translation>
    </message>
    <message>
        <source>Comparing method:</source>
        <comment>Label25</comment>
        <translation>Méthode de comparaison :</translation>
    </message>
    <message>
        <source>Log by e-mail</source>
        <comment>TabSheet5</comment>
        <translation>Journal par e-mail</translation>
    </message>
    <message>
        <source>Send profile log by e-mail</source>
        <comment>GroupBox2</comment>
        <translation>Envoyer le journal du profil par e-mail</translation>
    </message>
    <message>
        <source>Profile logs created after a profile run can be sent automatically by e-mail as an attachment. If several profiles are run consecutively, only one e-mail with all profile logs is sent.</source>
        <comment>StaticText1</comment>
        <translation>Les journaux de profil créés après l&apos;exécution d&apos;un profil peuvent être envoyés automatiquement par e-mail en pièce jointe. Si plusieurs profils sont exécutés à la suite, un seul e-mail contenant tous les journaux est envoyé.</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox10</comment>
        <translation>Activer les notifications par e-mail</translation>
    </message>
    <message>
        <source>Click to open SMTP settings</source>
        <comment>KvHTMLLabel6</comment>
        <translation>Cliquez pour ouvrir les paramètres SMTP</translation>
    </message>
    <message>
        <source>Error:</source>
        <comment>ErrorWord</comment>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>{SendMailProgram} is not installed. Please update {ProductTitle}.</source>
        <comment>KvHTMLLabel7</comment>
        <translation>{SendMailProgram} n&apos;est pas installé. Veuillez mettre à jour {ProductTitle}.</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>TabSheet6</comment>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Auto update options</source>
        <comment>GroupBox10</comment>
        <translation>Options de mise à jour automatique</translation>
    </message>
    <message>
        <source>{ProductTitle} can automatically search for updates in the background from time to time and you must not do anything. Just enter the desired search interval and let {ProductTitle} search for updates.</source>
        <comment>Label20</comment>
        <translation>{ProductTitle} peut rechercher automatiquement des mises à jour en arrière-plan de temps en temps sans que vous ayez à faire quoi que ce soit. Indiquez simplement l&apos;intervalle de recherche souhaité et laissez {ProductTitle} rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>Search for updates at program startup (every</source>
        <comment>CheckBox17</comment>
        <translation>Rechercher des mises à jour au démarrage du programme (tous les</translation>
    </message>
    <message>
        <source>day(s))</source>
        <comment>CheckBox17After</comment>
        <translation>jour(s))</translation>
    </message>
    <message>
        <source>Confirm download of the updates</source>
        <comment>CheckBox21</comment>
        <translation>Confirmer le téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>GroupBox11</comment>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Silent update</source>
        <comment>CheckBox19</comment>
        <translation>Mise à jour silencieuse</translation>
    </message>
    <message>
        <source>If the silent update option is enabled, you do not have to confirm the updates to install and no further informations regarding the updates are displayed. This option overrides the option </source>
        <comment>Label23</comment>
        <translation>Si l&apos;option de mise à jour silencieuse est activée, vous n&apos;avez pas à confirmer les mises à jour à installer et aucune autre information sur les mises à jour n&apos;est affichée. Cette option remplace l&apos;option </translation>
    </message>
    <message>
        <source>You can choose whether program updates should download updated files in a 32 bit architecture or 64 bit architecture.</source>
        <comment>Label2</comment>
        <translation>Vous pouvez choisir si les mises à jour du programme doivent télécharger les fichiers mis à jour en architecture 32 bits ou 64 bits.</translation>
    </message>
    <message>
        <source>In total, you can choose from two update channels. The stable channel provides updates that have been released for daily use. The preview channel is for all curious people who want to know what&apos;s coming soon.</source>
        <comment>Label26</comment>
        <translation>Au total, vous pouvez choisir entre deux canaux de mise à jour. Le canal stable fournit des mises à jour publiées pour un usage quotidien. Le canal de préversion s&apos;adresse à tous les curieux qui veulent savoir ce qui arrive bientôt.</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>TabSheet9</comment>
        <translation>Réinitialiser les dialogues</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>GroupBox15</comment>
        <translation>Réinitialiser les dialogues</translation>
    </message>
    <message>
        <source>Some dialogues offer the option of not displaying them after confirmation in the future. Here you have the option to reset this behavior for all dialogs.</source>
        <comment>Label17</comment>
        <translation>Certaines boîtes de dialogue offrent la possibilité de ne plus les afficher après confirmation. Ici, vous pouvez réinitialiser ce comportement pour toutes les boîtes de dialogue.</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Silent mode&quot; dialogue</source>
        <comment>CheckBox26</comment>
        <translation>Afficher la boîte de dialogue &quot;Confirmer le mode silencieux&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Restart&quot; dialogue</source>
        <comment>CheckBox27</comment>
        <translation>Afficher la boîte de dialogue &quot;Confirmer le redémarrage&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Unsaved profile changes&quot; dialogue</source>
        <comment>CheckBox28</comment>
        <translation>Afficher la boîte de dialogue &quot;Confirmer les modifications de profil non enregistrées&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Many files need to be displayed in profile preview&quot; dialogue</source>
        <comment>CheckBox29</comment>
        <translation>Afficher la boîte de dialogue &quot;Confirmer que de nombreux fichiers doivent être affichés dans l&apos;aperçu du profil&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Program not closed correctly&quot; dialogue</source>
        <comment>CheckBox30</comment>
        <translation>Afficher la boîte de dialogue &quot;Le programme n&apos;a pas été fermé correctement&quot;</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Rétablir tous les paramètres par défaut</translation>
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
        <source>Do you really want to delete all log files?</source>
        <comment>DeleteAllLogs</comment>
        <translation>Voulez-vous vraiment supprimer tous les fichiers journaux ?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of all pages to their defaults? The pages show the defaults at once; they are stored when you press OK.</source>
        <comment>ResetAllQuestion</comment>
        <translation>Voulez-vous rétablir les paramètres par défaut de toutes les pages ? Les pages affichent les valeurs par défaut immédiatement ; elles sont enregistrées lorsque vous cliquez sur OK.</translation>
    </message>
    <message>
        <source>Put your own pictures into the folder %s, or into %s beside the program: one PNG file per picture, named like the picture it replaces, in the subfolder Main, program-settings, profile-settings or tray-windows. A picture in the first folder is used before one in the second.</source>
        <comment>CustomIconPackHint</comment>
        <translation>Placez vos propres images dans le dossier %s, ou dans %s à côté du programme : un fichier PNG par image, nommé comme l&apos;image qu&apos;il remplace, dans le sous-dossier Main, program-settings, profile-settings ou tray-windows. Une image du premier dossier est utilisée avant une image du second.</translation>
    </message>
</context>
</TS>
