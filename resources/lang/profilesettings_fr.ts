<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TProfileSettingsStrings</name>
    <message>
        <source>Create or edit profile</source>
        <comment>Caption</comment>
        <translation>Créer ou modifier un profil</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>TabSheet1</comment>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>This wizard will help you create a profile or edit an existing profile.</source>
        <comment>Label1</comment>
        <translation>Cet assistant vous aide à créer un profil ou à modifier un profil existant.</translation>
    </message>
    <message>
        <source>Most recommended profile settings. Copies selected files and directories in specified intervals.</source>
        <comment>Label3</comment>
        <translation>Les paramètres de profil recommandés. Copie les fichiers et répertoires sélectionnés à des intervalles définis.</translation>
    </message>
    <message>
        <source>Here you can customize all profile settings which are available. Copies selected files and directories in specified intervals. Many other settings are possible.</source>
        <comment>Label5</comment>
        <translation>Ici, vous pouvez personnaliser tous les paramètres de profil disponibles. Copie les fichiers et répertoires sélectionnés à des intervalles définis. De nombreux autres paramètres sont possibles.</translation>
    </message>
    <message>
        <source>Some profile settings (except meta data, profile name etc.) can be saved in so-called &quot;presets&quot;. When creating or editing a profile, this preset can then be loaded and the stored settings are adopted.</source>
        <comment>Label2</comment>
        <translation>Certains paramètres de profil (sauf les métadonnées, le nom du profil, etc.) peuvent être enregistrés dans des &quot;préréglages&quot;. Lors de la création ou de la modification d'un profil, ce préréglage peut ensuite être chargé et les paramètres enregistrés sont repris.</translation>
    </message>
    <message>
        <source>Don&apos;t use a preset</source>
        <comment>RadioButton5</comment>
        <translation>Ne pas utiliser de préréglage</translation>
    </message>
    <message>
        <source>Save as a preset</source>
        <comment>RadioButton6</comment>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Load data from preset</source>
        <comment>RadioButton7</comment>
        <translation>Charger les données d'un préréglage</translation>
    </message>
    <message>
        <source>Delete the current preset</source>
        <comment>KvHTMLLabel3</comment>
        <translation>Supprimer le préréglage actuel</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>TabSheet2</comment>
        <translation>Répertoire source</translation>
    </message>
    <message>
        <source>Select the directory whose content will be processed later by clicking on &quot;...&quot;.</source>
        <comment>Label9</comment>
        <translation>Sélectionnez en cliquant sur &quot;...&quot; le répertoire dont le contenu sera traité plus tard.</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>CheckBox17</comment>
        <translation>Inclure les sous-répertoires</translation>
    </message>
    <message>
        <source>Transfer directory structure of the source directory to the destination directory</source>
        <comment>CheckBox19</comment>
        <translation>Transférer la structure du répertoire source dans le répertoire de destination</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, the directories Test and Files will be created in the destination directory.</source>
        <comment>Label47</comment>
        <translation>Si le répertoire source est /Test/Files, les répertoires Test et Files seront créés dans le répertoire de destination.</translation>
    </message>
    <message>
        <source>Process entire source directory instead of just the content</source>
        <comment>CheckBox16</comment>
        <translation>Traiter le répertoire source entier au lieu de son seul contenu</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, there will be created the directory Files in the destination directory.</source>
        <comment>Label48</comment>
        <translation>Si le répertoire source est /Test/Files, le répertoire Files sera créé dans le répertoire de destination.</translation>
    </message>
    <message>
        <source>Start profile only when volume name is:</source>
        <comment>CheckBox3</comment>
        <translation>Démarrer le profil uniquement si le nom du volume est :</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>TabSheet3</comment>
        <translation>Répertoire de destination</translation>
    </message>
    <message>
        <source>Please select the destination directory in which all files stored in the source directory will be processed later.</source>
        <comment>Label11</comment>
        <translation>Veuillez sélectionner le répertoire de destination dans lequel tous les fichiers du répertoire source seront traités plus tard.</translation>
    </message>
    <message>
        <source>Select data</source>
        <comment>TabSheet7</comment>
        <translation>Sélection des données</translation>
    </message>
    <message>
        <source>Process all data from source directory</source>
        <comment>RadioButton3</comment>
        <translation>Traiter toutes les données du répertoire source</translation>
    </message>
    <message>
        <source>Process only selected data from the source directory</source>
        <comment>RadioButton4</comment>
        <translation>Traiter uniquement les données sélectionnées du répertoire source</translation>
    </message>
    <message>
        <source>Include: only selected files and directories will be processed. All others are ignored.</source>
        <comment>RadioButton10</comment>
        <translation>Inclure : seuls les fichiers et répertoires sélectionnés seront traités. Tous les autres sont ignorés.</translation>
    </message>
    <message>
        <source>Exclude: selected files and directories will be ignored. All others are processed.</source>
        <comment>RadioButton11</comment>
        <translation>Exclure : les fichiers et répertoires sélectionnés seront ignorés. Tous les autres sont traités.</translation>
    </message>
    <message>
        <source>Select files and directories</source>
        <comment>Button8</comment>
        <translation>Sélectionner des fichiers et des répertoires</translation>
    </message>
    <message>
        <source>Process all data from destination directory</source>
        <comment>RadioButton8</comment>
        <translation>Traiter toutes les données du répertoire de destination</translation>
    </message>
    <message>
        <source>Process only selected data from the destination directory</source>
        <comment>RadioButton9</comment>
        <translation>Traiter uniquement les données sélectionnées du répertoire de destination</translation>
    </message>
    <message>
        <source>Wildcards: &lt;fc:</source>
        <comment>WildcardOpening</comment>
        <translation>Wildcards: &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Any single character, &lt;fc:</source>
        <comment>WildcardQuestionMark</comment>
        <translation>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Un seul caractère, &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = Zero or more characters</source>
        <comment>WildcardAsterisk</comment>
        <translation>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = 0 ou plusieurs caractères</translation>
    </message>
    <message>
        <source>The data selection is not available in preset mode.</source>
        <comment>KvHTMLLabel5</comment>
        <translation>La sélection des données n&apos;est pas disponible en mode préréglage.</translation>
    </message>
    <message>
        <source>File comparison</source>
        <comment>TabSheet9</comment>
        <translation>Comparaison des fichiers</translation>
    </message>
    <message>
        <source>Please select how the data should be compared. There are several possibilities with advantages and disadvantages. Alternatively, a second comparison method can be selected.</source>
        <comment>Label7</comment>
        <translation>Veuillez choisir comment les données doivent être comparées. Il existe plusieurs possibilités avec des avantages et des inconvénients. Une deuxième méthode de comparaison peut aussi être choisie.</translation>
    </message>
    <message>
        <source>Comparison logic:</source>
        <comment>Label4</comment>
        <translation>Logique de comparaison :</translation>
    </message>
    <message>
        <source>Respect upper and lower case of file names</source>
        <comment>CheckBox25</comment>
        <translation>Respecter les majuscules et minuscules des noms de fichiers</translation>
    </message>
    <message>
        <source>Never replace newer files with older ones</source>
        <comment>CheckBox27</comment>
        <translation>Ne jamais remplacer des fichiers récents par des plus anciens</translation>
    </message>
    <message>
        <source>Compare file hash of source and destination file after copying</source>
        <comment>CheckBox28</comment>
        <translation>Comparer le hachage des fichiers source et destination après la copie</translation>
    </message>
    <message>
        <source>The copy is read back and compared with the source file.</source>
        <comment>StaticText5</comment>
        <translation>La copie est relue et comparée au fichier source.</translation>
    </message>
    <message>
        <source>Reset the source files archive bit</source>
        <comment>CheckBox5</comment>
        <translation>Réinitialiser le bit d'archive des fichiers source</translation>
    </message>
    <message>
        <source>&lt;fc:$000000DF&gt;&lt;b&gt;No&lt;/b&gt;&lt;/fc&gt; comparison method has been selected! Any files are included and processed in the file&lt;br&gt;processing without being compared!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>&lt;fc:$000000DF&gt;&lt;b&gt;Aucune&lt;/b&gt;&lt;/fc&gt; méthode de comparaison n'a été choisie ! Tous les fichiers sont inclus dans le&lt;br&gt;traitement sans être comparés !</translation>
    </message>
    <message>
        <source>Note: when using &quot;Mirror Copy&quot; mode, no data will be compared!</source>
        <comment>Label31</comment>
        <translation>Remarque : en mode &quot;Copie miroir&quot;, aucune donnée n'est comparée !</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>TabSheet4</comment>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>GroupBox1</comment>
        <translation>Intervalle de traitement</translation>
    </message>
    <message>
        <source>The profile does not start automatically.</source>
        <comment>Label14</comment>
        <translation>Le profil ne démarre pas automatiquement.</translation>
    </message>
    <message>
        <source>If you want to run this profile click &quot;Run profile(s)&quot; in the main menu. Also you can right-click on the profile and start from the context menu. A double click is also possible.</source>
        <comment>Label15</comment>
        <translation>Pour exécuter ce profil, cliquez sur &quot;Exécuter le(s) profil(s)&quot; dans le menu principal. Vous pouvez aussi cliquer avec le bouton droit sur le profil et le démarrer depuis le menu contextuel. Un double-clic est également possible.</translation>
    </message>
    <message>
        <source>The profile will run in the specified interval below.</source>
        <comment>Label16</comment>
        <translation>Le profil s'exécutera à l'intervalle indiqué ci-dessous.</translation>
    </message>
    <message>
        <source>Don&apos;t run before:</source>
        <comment>CheckBox1</comment>
        <translation>Ne pas exécuter avant :</translation>
    </message>
    <message>
        <source>The profile will run once a day at the specified time below:</source>
        <comment>Label20</comment>
        <translation>Le profil s'exécutera une fois par jour à l'heure indiquée ci-dessous :</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>Label21</comment>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>The profile runs every few days.</source>
        <comment>Label22</comment>
        <translation>Le profil s'exécute tous les quelques jours.</translation>
    </message>
    <message>
        <source>The profile runs only when changes in the source directory are detected.</source>
        <comment>Label24</comment>
        <translation>Le profil s'exécute uniquement lorsque des modifications sont détectées dans le répertoire source.</translation>
    </message>
    <message>
        <source>Do not use this option when the source files changes frequently or when the source directory contains many files.</source>
        <comment>Label25</comment>
        <translation>N'utilisez pas cette option si les fichiers source changent souvent ou si le répertoire source contient beaucoup de fichiers.</translation>
    </message>
    <message>
        <source>Force the profile execution after a certain time without changes detected:</source>
        <comment>Label36</comment>
        <translation>Forcer l'exécution du profil après un certain temps sans modification détectée :</translation>
    </message>
    <message>
        <source>Minimal number of changes:</source>
        <comment>Label8</comment>
        <translation>Nombre minimal de modifications :</translation>
    </message>
    <message>
        <source>Execute the current profile after completing the following profile:</source>
        <comment>Label51</comment>
        <translation>Exécuter le profil actuel après la fin du profil suivant :</translation>
    </message>
    <message>
        <source>Run profile on ...</source>
        <comment>GroupBox2</comment>
        <translation>Exécuter le profil au ...</translation>
    </message>
    <message>
        <source>... start of program</source>
        <comment>CheckBox6</comment>
        <translation>... démarrage du programme</translation>
    </message>
    <message>
        <source>... end of program</source>
        <comment>CheckBox7</comment>
        <translation>... arrêt du programme</translation>
    </message>
    <message>
        <source>Don&apos;t run profile on</source>
        <comment>GroupBox3</comment>
        <translation>Ne pas exécuter le profil le</translation>
    </message>
    <message>
        <source>Interval will be set to manually!</source>
        <comment>Label34</comment>
        <translation>L'intervalle sera réglé sur manuel !</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>TabSheet5</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Save file list to a text file only</source>
        <comment>CheckBox22</comment>
        <translation>Enregistrer uniquement la liste des fichiers dans un fichier texte</translation>
    </message>
    <message>
        <source>Click to see additional options</source>
        <comment>KvHTMLLabel4</comment>
        <translation>Cliquez pour voir des options supplémentaires</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>TabSheet8</comment>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>In the advanced archive options you can find specific archive options such as file format, encryption and filename.</source>
        <comment>Label6</comment>
        <translation>Dans les options d'archive avancées, vous trouverez des options spécifiques comme le format de fichier, le chiffrement et le nom de fichier.</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>Button12</comment>
        <translation>Afficher les options d'archive avancées</translation>
    </message>
    <message>
        <source>Save </source>
        <comment>Label26</comment>
        <translation>Garder </translation>
    </message>
    <message>
        <source> version(s) of deleted files of the destination directory</source>
        <comment>Label26Tail</comment>
        <translation> version(s) de fichiers et répertoires supprimés</translation>
    </message>
    <message>
        <source>Move files to be deleted or overwritten to the following directory:</source>
        <comment>Label27</comment>
        <translation>Déplacer les fichiers à supprimer ou à écraser dans le répertoire suivant :</translation>
    </message>
    <message>
        <source>The following tokens are added to the end of the base path:</source>
        <comment>Label32</comment>
        <translation>Les jetons suivants sont ajoutés à la fin du chemin de base :</translation>
    </message>
    <message>
        <source>Move only when volume name is:</source>
        <comment>CheckBox18</comment>
        <translation>Déplacer uniquement si le nom du volume est :</translation>
    </message>
    <message>
        <source>In the advanced options window you can find more specific options.</source>
        <comment>Label46</comment>
        <translation>Dans la fenêtre des options avancées, vous trouverez d'autres options spécifiques.</translation>
    </message>
    <message>
        <source>Show advanced profile options</source>
        <comment>Button7</comment>
        <translation>Afficher les options avancées du profil</translation>
    </message>
    <message>
        <source>Shadow copies</source>
        <comment>TabSheet12</comment>
        <translation>Copies d'ombre</translation>
    </message>
    <message>
        <source>A shadow copy lets you copy files that are in use or that change while the backup runs: the run copies the source from a read-only btrfs snapshot that exists only while it copies.</source>
        <comment>StaticText1</comment>
        <translation>Une copie d&apos;ombre permet de copier des fichiers en cours d&apos;utilisation ou modifiés pendant la sauvegarde : l&apos;exécution copie la source depuis un instantané btrfs en lecture seule qui n&apos;existe que pendant la copie.</translation>
    </message>
    <message>
        <source>Shadow copies are only available for source directories on a btrfs file system.</source>
        <comment>StaticText2</comment>
        <translation>Les copies d'ombre ne sont disponibles que pour les répertoires source sur un système de fichiers btrfs.</translation>
    </message>
    <message>
        <source>A snapshot needs write access to the source&apos;s btrfs subvolume and administrator rights, unless the file system is mounted with &quot;user_subvol_rm_allowed&quot;. Without them the run copies the live files and notes this in its log.</source>
        <comment>StaticText3</comment>
        <translation>Un instantané nécessite l&apos;accès en écriture au sous-volume btrfs de la source et les droits d&apos;administrateur, sauf si le système de fichiers est monté avec &quot;user_subvol_rm_allowed&quot;. Sans eux, l&apos;exécution copie les fichiers actuels et le note dans son journal.</translation>
    </message>
    <message>
        <source>Shadow copies do not work in mode </source>
        <comment>StaticText4Opening</comment>
        <translation>Les copies d&apos;ombre ne fonctionnent pas en mode </translation>
    </message>
    <message>
        <source>and</source>
        <comment>StaticText4Joining</comment>
        <translation>et</translation>
    </message>
    <message>
        <source>Enable shadow copies</source>
        <comment>CheckBox26</comment>
        <translation>Activer les copies d&apos;ombre</translation>
    </message>
    <message>
        <source>Completion</source>
        <comment>TabSheet6</comment>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Finally choose a name for your profile:</source>
        <comment>Label28</comment>
        <translation>Choisissez enfin un nom pour votre profil :</translation>
    </message>
    <message>
        <source>Ask me before executing the profile</source>
        <comment>CheckBox20</comment>
        <translation>Me demander avant d'exécuter le profil</translation>
    </message>
    <message>
        <source>Show preview before the operation starts</source>
        <comment>CheckBox15</comment>
        <translation>Afficher l'aperçu avant le début de l'opération</translation>
    </message>
    <message>
        <source>Enable log function for this profile</source>
        <comment>CheckBox21</comment>
        <translation>Activer la journalisation pour ce profil</translation>
    </message>
    <message>
        <source>Enable statistics for this profile</source>
        <comment>CheckBox2</comment>
        <translation>Activer les statistiques pour ce profil</translation>
    </message>
    <message>
        <source>Enable information and error messages in the system area</source>
        <comment>CheckBox24</comment>
        <translation>Activer les messages d'information et d'erreur dans la zone de notification</translation>
    </message>
    <message>
        <source>Profile priority:</source>
        <comment>Label52</comment>
        <translation>Priorité du profil :</translation>
    </message>
    <message>
        <source>Profile group:</source>
        <comment>Label29</comment>
        <translation>Groupe de profils :</translation>
    </message>
    <message>
        <source>Profile description:</source>
        <comment>Label30</comment>
        <translation>Description du profil :</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Button1</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Button2</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter a directory.</source>
        <comment>PathEmpty</comment>
        <translation>Veuillez indiquer un répertoire.</translation>
    </message>
    <message>
        <source>The directory must be a full path: it starts with &quot;/&quot;, with a volume name in brackets (&quot;[Rizero USB]/Data&quot;), with a token or with an environment variable (&quot;%HOME%&quot;).</source>
        <comment>PathNotAbsolute</comment>
        <translation>Le répertoire doit être un chemin complet : il commence par &quot;/&quot;, par un nom de volume entre crochets (&quot;[Rizero USB]/Data&quot;), par un jeton ou par une variable d'environnement (&quot;%HOME%&quot;).</translation>
    </message>
    <message>
        <source>The root directory &quot;/&quot; cannot be used.</source>
        <comment>PathIsRoot</comment>
        <translation>Le répertoire racine &quot;/&quot; ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.</source>
        <comment>PathSameFolder</comment>
        <translation>Le répertoire de destination est identique au répertoire source.</translation>
    </message>
    <message>
        <source>The destination directory lies inside the source directory.</source>
        <comment>PathDestinationInsideSource</comment>
        <translation>Le répertoire de destination se trouve dans le répertoire source.</translation>
    </message>
    <message>
        <source>The source directory lies inside the destination directory, which this mode cleans up.</source>
        <comment>PathSourceInsideDestination</comment>
        <translation>Le répertoire source se trouve dans le répertoire de destination, que ce mode nettoie.</translation>
    </message>
</context>
<context>
    <name>TProfileSettingsAdvancedStrings</name>
    <message>
        <source>File processing</source>
        <comment>TabSheet1</comment>
        <translation>Traitement des fichiers</translation>
    </message>
    <message>
        <source>All files|*|Shell scripts|*.sh</source>
        <comment>OpenDialog1</comment>
        <translation>Tous les fichiers|*|Scripts shell|*.sh</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>CheckBox9</comment>
        <translation>Utiliser la copie de fichiers sans tampon</translation>
    </message>
    <message>
        <source>Transfer attributes and timestamps from files and directories</source>
        <comment>CheckBox11</comment>
        <translation>Transférer les attributs et horodatages des fichiers et répertoires</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>CheckBox7</comment>
        <translation>Traiter les fichiers système</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>CheckBox1</comment>
        <translation>Traiter les fichiers cachés</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>CheckBox2</comment>
        <translation>Traiter les fichiers protégés en écriture</translation>
    </message>
    <message>
        <source>Try to overwrite write protected files</source>
        <comment>CheckBox8</comment>
        <translation>Essayer d'écraser les fichiers protégés en écriture</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>CheckBox3</comment>
        <translation>Traiter les répertoires vides</translation>
    </message>
    <message>
        <source>Delete empty directories from source directory</source>
        <comment>CheckBox4</comment>
        <translation>Supprimer les répertoires vides du répertoire source</translation>
    </message>
    <message>
        <source>Delete empty directories from destination directory</source>
        <comment>CheckBox14</comment>
        <translation>Supprimer les répertoires vides du répertoire de destination</translation>
    </message>
    <message>
        <source>Ignore files which are older than</source>
        <comment>CheckBox5</comment>
        <translation>Ignorer les fichiers plus anciens que</translation>
    </message>
    <message>
        <source>Ignore files which are newer than</source>
        <comment>CheckBox6</comment>
        <translation>Ignorer les fichiers plus récents que</translation>
    </message>
    <message>
        <source>Execute programs</source>
        <comment>TabSheet3</comment>
        <translation>Exécuter des programmes</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>Einfgen1</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Run the following applications before starting the profile run:</source>
        <comment>Label3</comment>
        <translation>Exécuter les applications suivantes avant le démarrage du profil :</translation>
    </message>
    <message>
        <source>Run the following applications after the profile run:</source>
        <comment>Label4</comment>
        <translation>Exécuter les applications suivantes après l'exécution du profil :</translation>
    </message>
    <message>
        <source>Save file list</source>
        <comment>TabSheet2</comment>
        <translation>Enregistrer la liste des fichiers</translation>
    </message>
    <message>
        <source>Using this option saves all collected file names into a user defined file. The format can be adjusted below. This option needs to be activated in profile options on page &quot;Mode&quot;.</source>
        <comment>Label1</comment>
        <translation>Cette option enregistre tous les noms de fichiers collectés dans un fichier défini par l'utilisateur. Le format peut être ajusté ci-dessous. Cette option doit être activée dans les options du profil, à la page &quot;Mode&quot;.</translation>
    </message>
    <message>
        <source>Default - an absolute filename of the source file per line</source>
        <comment>RadioButton4</comment>
        <translation>Par défaut - un nom de fichier absolu du fichier source par ligne</translation>
    </message>
    <message>
        <source>Extended - an absolute filename of the source and destination file per line separated by comma</source>
        <comment>RadioButton5</comment>
        <translation>Étendu - un nom de fichier absolu du fichier source et de destination par ligne, séparés par une virgule</translation>
    </message>
    <message>
        <source>Custom - the format can be selected freely</source>
        <comment>RadioButton6</comment>
        <translation>Personnalisé - le format peut être choisi librement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;:&lt;br&gt;after the file list has been created, user defined programs can be run to further process&lt;br&gt;the file list. The file list can be accessed using &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;the file list directory by &lt;b&gt;%s&lt;/b&gt; and the file list filename by &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;For more see tab &lt;b&gt;%s&lt;/b&gt;.</source>
        <comment>KvHTMLLabel1Pattern</comment>
        <translation>&lt;b&gt;Astuce&lt;/b&gt; :&lt;br&gt;après la création de la liste des fichiers, des programmes définis par l'utilisateur peuvent être exécutés pour traiter&lt;br&gt;la liste. La liste des fichiers est accessible par &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;son répertoire par &lt;b&gt;%s&lt;/b&gt; et son nom de fichier par &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Pour plus d'informations, voir l'onglet &lt;b&gt;%s&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Removable media</source>
        <comment>TabSheet4</comment>
        <translation>Supports amovibles</translation>
    </message>
    <message>
        <source>Please specify the source and target directory first!</source>
        <comment>Panel1</comment>
        <translation>Veuillez d'abord indiquer le répertoire source et le répertoire de destination !</translation>
    </message>
    <message>
        <source>Profiles can be executed automatically when a removable drive is connected. Automatically run the profile:</source>
        <comment>Label8</comment>
        <translation>Les profils peuvent être exécutés automatiquement lorsqu'un lecteur amovible est connecté. Exécuter le profil automatiquement :</translation>
    </message>
    <message>
        <source>Do not use this option</source>
        <comment>RadioButton3</comment>
        <translation>Ne pas utiliser cette option</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt;&lt;br&gt;In the profile options under Source / Destination directory, a volume name can be entered,&lt;br&gt;to dynamically determine the drive letter for this volume.&lt;br&gt;Useful for USB disks that are often used on different computers.</source>
        <comment>KvHTMLLabel4</comment>
        <translation>&lt;b&gt;Astuce :&lt;/b&gt;&lt;br&gt;Dans les options du profil, sous Répertoire source / destination, un nom de volume peut être saisi,&lt;br&gt;afin de déterminer dynamiquement le lecteur de ce volume.&lt;br&gt;Utile pour les disques USB souvent utilisés sur différents ordinateurs.</translation>
    </message>
    <message>
        <source>Profile log</source>
        <comment>TabSheet5</comment>
        <translation>Journal du profil</translation>
    </message>
    <message>
        <source>Profile logs are no longer sent by e-mail since version 2021.11.34937 (01.11.2021). However, it is possible to save the generated log as a file.</source>
        <comment>Label2</comment>
        <translation>Depuis la version 2021.11.34937 (01.11.2021), les journaux de profil ne sont plus envoyés par e-mail. Il est toutefois possible d'enregistrer le journal généré dans un fichier.</translation>
    </message>
    <message>
        <source>Do not save log as file</source>
        <comment>RadioButton7</comment>
        <translation>Ne pas enregistrer le journal dans un fichier</translation>
    </message>
    <message>
        <source>Save log as file, the format can be selected freely</source>
        <comment>RadioButton8</comment>
        <translation>Enregistrer le journal dans un fichier, le format peut être choisi librement</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Réinitialiser tous les paramètres par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button2</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A program path and its parameters cannot contain a comma.</source>
        <comment>CommaNotAllowed</comment>
        <translation>Le chemin d'un programme et ses paramètres ne peuvent pas contenir de virgule.</translation>
    </message>
</context>
</TS>
