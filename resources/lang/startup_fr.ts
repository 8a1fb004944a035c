<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TStartUpStrings</name>
    <message>
        <source>An error occurred while detecting your Windows version.&#xd;
&#xd;
This program will be stopped now.&#xd;
Please restart the application in compatibility mode&#xd;
with at least Windows XP as operating system to resolve this problem.</source>
        <comment>WindowsVersionUnknown</comment>
        <translation>Une erreur s&apos;est produite lors de la détection de votre version de Windows.&#xd;
&#xd;
Ce programme sera arrêté ici.&#xd;
Veuillez redémarrer l&apos;application en mode de compatibilité&#xd;
avec au moins Windows XP comme système d&apos;exploitation pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>This program is only compatible with Windows XP and newer.&#xd;
&#xd;
This application will be stopped now.</source>
        <comment>WindowsOlderThanXP</comment>
        <translation>Ce programme est uniquement compatible avec Windows XP et les versions plus récentes.&#xd;
&#xd;
Cette application sera arrêté ici.</translation>
    </message>
    <message>
        <source>A professional and fully automatic backup solution</source>
        <comment>ProgramDescriptionShort</comment>
        <translation>Une solution de sauvegarde professionnelle et automatique</translation>
    </message>
    <message>
        <source>You can use this program but modifications won&apos;t be saved!</source>
        <comment>IgnoreSaveSettings</comment>
        <translation>Vous pouvez utiliser ce programme mais aucun changement ne sera sauvegardé !</translation>
    </message>
    <message>
        <source>Do you want to start this program with administrator privileges?</source>
        <comment>RestartWithAdmin</comment>
        <translation>Voulez-vous exécuter ce programme avec les droits d&apos;administrateur ?</translation>
    </message>
    <message>
        <source>This program can not write to the configuration directory:&#xd;
%s</source>
        <comment>CannotWriteToPath</comment>
        <translation>Ce programme ne peut pas écrire dans le répertoire de configuration :&#xd;
%s</translation>
    </message>
    <message>
        <source>Apparently you have started this application for the first time.&#xd;
&#xd;
Do you want to use this application in portable mode?</source>
        <comment>FirstStartMessage</comment>
        <translation>Apparemment, vous avez lancé cette application pour la première fois.&#xd;
&#xd;
Voulez-vous utiliser cette application en mode portable ?</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ErrorCaption</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>QuestionCaption</comment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ButtonClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>ButtonIgnore</comment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The settings folder cannot be found: the environment variable HOME is not set and the user account has no home folder.&#xd;
&#xd;
Set HOME or XDG_CONFIG_HOME, or use the program in portable mode.</source>
        <comment>NoHomeFolder</comment>
        <translation>Le dossier des paramètres est introuvable : la variable d&apos;environnement HOME n&apos;est pas définie et le compte utilisateur n&apos;a pas de dossier personnel.&#xd;
&#xd;
Définissez HOME ou XDG_CONFIG_HOME, ou utilisez le programme en mode portable.</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: the folder&#xd;
%s&#xd;
belongs to another user or can be entered by others.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder that only you can enter, or remove that folder.</source>
        <comment>InstanceFolderRefused</comment>
        <translation>Ce programme ne peut pas garantir qu&apos;il ne s&apos;exécute qu&apos;une seule fois : le dossier&#xd;
%s&#xd;
appartient à un autre utilisateur ou est accessible à d&apos;autres.&#xd;
&#xd;
Définissez XDG_RUNTIME_DIR sur un dossier auquel vous seul avez accès, ou supprimez ce dossier.</translation>
    </message>
    <message>
        <source>This program is already running but did not take this command line: it does not answer, or it refused the command. Nothing was done.</source>
        <comment>HandOverFailed</comment>
        <translation>Ce programme est déjà en cours d&apos;exécution mais n&apos;a pas accepté cette ligne de commande : il ne répond pas ou a refusé la commande. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>This program cannot start: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Ce programme ne peut pas démarrer : le système n&apos;a pas autorisé un thread supplémentaire (le nombre de processus est-il limité ?)</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: in the folder&#xd;
%s&#xd;
the path of its socket would be %d bytes long, and a local socket holds at most %d.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder with a shorter path that only you can enter.</source>
        <comment>InstanceFolderTooDeep</comment>
        <translation>Ce programme ne peut pas garantir qu&apos;il ne s&apos;exécute qu&apos;une seule fois : dans le dossier&#xd;
%s&#xd;
le chemin de son socket ferait %d octets, alors qu&apos;un socket local en contient au plus %d.&#xd;
&#xd;
Définissez XDG_RUNTIME_DIR sur un dossier au chemin plus court auquel vous seul avez accès.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%s&quot;; it is not run.</source>
        <comment>CommandLineNoSuchProfile</comment>
        <translation>Il n&apos;y a pas de profil &quot;%s&quot; ; il n&apos;est pas exécuté.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; is not active; it is not run.</source>
        <comment>CommandLineProfileInactive</comment>
        <translation>Le profil &quot;%s&quot; n&apos;est pas actif ; il n&apos;est pas exécuté.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; was not loaded; it is not run.</source>
        <comment>CommandLineProfileNotLoaded</comment>
        <translation>Le profil &quot;%s&quot; n&apos;a pas été chargé ; il n&apos;est pas exécuté.</translation>
    </message>
    <message>
        <source>The group &quot;%s&quot; has no active profile; nothing is run.</source>
        <comment>CommandLineGroupWithoutProfiles</comment>
        <translation>Le groupe &quot;%s&quot; n&apos;a aucun profil actif ; rien n&apos;est exécuté.</translation>
    </message>
    <message>
        <source>This program already runs without a display (process %d), where its window cannot be shown, and this command line was not handed to it. End that instance with &quot;%s -exit&quot;, then start the program again.</source>
        <comment>HandOverNoDisplay</comment>
        <translation>Ce programme s&apos;exécute déjà sans affichage (processus %d), où sa fenêtre ne peut pas être montrée, et cette ligne de commande ne lui a pas été transmise. Terminez cette instance avec &quot;%s -exit&quot;, puis relancez le programme.</translation>
    </message>
    <message>
        <source>This program is closing (process %d) and did not take this command line: it waits until %s to start the program %s after the profile &quot;%s&quot;. &quot;%s -exit force&quot; ends that wait at once, without starting that program. Nothing was done.</source>
        <comment>HandOverInstanceClosing</comment>
        <translation>Ce programme est en train de se fermer (processus %d) et n&apos;a pas pris cette ligne de commande : il attend jusqu&apos;au %s pour lancer le programme %s après le profil &quot;%s&quot;. &quot;%s -exit force&quot; met fin à cette attente immédiatement, sans lancer ce programme. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>The help viewer needs a display to show its window: no display is set, or its X server refused the connection or did not answer.</source>
        <comment>HelpNeedsDisplay</comment>
        <translation>L&apos;aide a besoin d&apos;un affichage pour montrer sa fenêtre : aucun affichage n&apos;est défini, ou son serveur X a refusé la connexion ou n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; refused the connection (%s); the program runs without a display.</source>
        <comment>DisplayRefused</comment>
        <translation>Le serveur X de l&apos;affichage &quot;%s&quot; a refusé la connexion (%s) ; le programme s&apos;exécute sans affichage.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; cannot be reached (%s); the program runs without a display.</source>
        <comment>DisplayNotReached</comment>
        <translation>Le serveur X de l&apos;affichage &quot;%s&quot; est injoignable (%s) ; le programme s&apos;exécute sans affichage.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; did not answer within %d seconds; the program runs without a display.</source>
        <comment>DisplaySilent</comment>
        <translation>Le serveur X de l&apos;affichage &quot;%s&quot; n&apos;a pas répondu en %d secondes ; le programme s&apos;exécute sans affichage.</translation>
    </message>
    <message>
        <source>Usage: {UpdaterProgram} [source_helper]

Installs the update that {ProductTitle} has downloaded and then starts {MainProgram} again (not when started with &quot;source_helper&quot;). {MainProgram} starts it when an update is ready; started by hand, it installs a downloaded update, or in a portable installation lets {MainProgram} look for updates.</source>
        <comment>UpdaterUsage</comment>
        <translation>Utilisation : {UpdaterProgram} [source_helper]

Installe la mise à jour que {ProductTitle} a téléchargée, puis redémarre {MainProgram} (pas avec « source_helper »). {MainProgram} le lance quand une mise à jour est prête ; lancé à la main, il installe une mise à jour téléchargée ou, dans une installation portable, laisse {MainProgram} chercher des mises à jour.</translation>
    </message>
    <message>
        <source>Usage: {ConverterProgram}

Converts the archive settings of profiles written by older versions of {ProductTitle} to the form this version reads. {UpdaterProgram} starts it after an update that brought it; it takes no arguments and shows no window.</source>
        <comment>ConverterUsage</comment>
        <translation>Utilisation : {ConverterProgram}

Convertit les paramètres d&apos;archive des profils écrits par d&apos;anciennes versions de {ProductTitle} dans la forme que lit cette version. {UpdaterProgram} le lance après une mise à jour qui l&apos;a apporté ; il ne prend aucun argument et n&apos;affiche aucune fenêtre.</translation>
    </message>
    <message>
        <source>Usage: {MainProgram} [command]

Starts {ProductTitle}, or hands the command to the instance that runs already. Commands:
  -runprofile NAME...  runs these profiles
  -rungroup GROUP  runs the active profiles of a group
  -nopreview  runs without the preview
  -previewonly  only plans the run and writes the plan to its log
  -exit  ends the program once its runs are done; its status says how they ended
  -cancel, -pause, -resume  act on the runs under way
  -silent  starts in silent mode

A switch may begin with one dash or two (-exit or --exit). A command line with a switch the program does not know, or a switch without its name or value, does nothing: one line on the error output names the word at fault, and the program ends with status 2.

Without a display the program runs without windows: a question takes its default answer, which is written to the error output.</source>
        <comment>MainUsage</comment>
        <translation>Utilisation : {MainProgram} [commande]

Démarre {ProductTitle}, ou transmet la commande à l&apos;instance déjà en cours d&apos;exécution. Commandes :
  -runprofile NOM...  exécute ces profils
  -rungroup GROUPE  exécute les profils actifs d&apos;un groupe
  -nopreview  exécute sans l&apos;aperçu
  -previewonly  planifie seulement l&apos;exécution et écrit le plan dans son journal
  -exit  termine le programme une fois ses exécutions terminées ; son code de sortie indique comment elles se sont terminées
  -cancel, -pause, -resume  agissent sur les exécutions en cours
  -silent  démarre en mode silencieux

Une option peut commencer par un tiret ou par deux (-exit ou --exit). Une ligne de commande avec une option que le programme ne connaît pas, ou une option sans son nom ou sa valeur, ne fait rien : une ligne sur la sortie d&apos;erreur nomme le mot fautif, et le programme se termine avec le statut 2.

Sans affichage, le programme fonctionne sans fenêtres : une question prend sa réponse par défaut, qui est écrite sur la sortie d&apos;erreur.</translation>
    </message>
    <message>
        <source>Usage: {SendMailProgram} [-sendreport]

Without an argument, shows the e-mail settings window of {ProductTitle}, which needs a display. With &quot;-sendreport&quot;, mails the reports of finished runs that {MainProgram} left for it and ends; that works without a display.</source>
        <comment>SendMailUsage</comment>
        <translation>Utilisation : {SendMailProgram} [-sendreport]

Sans argument, affiche la fenêtre des paramètres de courriel de {ProductTitle}, qui a besoin d&apos;un affichage. Avec &quot;-sendreport&quot;, envoie par courriel les rapports des exécutions terminées que {MainProgram} lui a laissés, puis se termine ; cela fonctionne sans affichage.</translation>
    </message>
    <message>
        <source>Usage: {HelpProgram} [#loadHelpPage=PAGE]

Shows the help of {ProductTitle} in a window, at the given page or at the overview. It needs a display.</source>
        <comment>HelpUsage</comment>
        <translation>Utilisation : {HelpProgram} [#loadHelpPage=PAGE]

Affiche l&apos;aide de {ProductTitle} dans une fenêtre, à la page indiquée ou à la vue d&apos;ensemble. Il a besoin d&apos;un affichage.</translation>
    </message>
    <message>
        <source>%s ({ProductTitle}) version %s</source>
        <comment>ProgramVersion</comment>
        <translation>%s ({ProductTitle}) version %s</translation>
    </message>
    <message>
        <source>The answer could not be written to the standard output (%s).</source>
        <comment>OutputNotWritten</comment>
        <translation>La réponse n&apos;a pas pu être écrite sur la sortie standard (%s).</translation>
    </message>
    <message>
        <source>The authority file &quot;%s&quot; of the display &quot;%s&quot; is not a regular file or is a link; the program runs without a display.</source>
        <comment>DisplayAuthorityUnusable</comment>
        <translation>Le fichier d&apos;autorisation &quot;%s&quot; de l&apos;affichage &quot;%s&quot; n&apos;est pas un fichier ordinaire ou est un lien ; le programme fonctionne sans affichage.</translation>
    </message>
    <message>
        <source>Another program of {ProductTitle} is installing an update (it holds &quot;%s&quot;); this program waits for it to end, at most %d seconds.</source>
        <comment>InstallationWaiting</comment>
        <translation>Un autre programme de {ProductTitle} installe une mise à jour (il détient &quot;%s&quot;) ; ce programme attend sa fin, au plus %d secondes.</translation>
    </message>
    <message>
        <source>The installation of an update did not end within %d seconds; this program does not start while it goes on. Start it again once the installation has ended.</source>
        <comment>InstallationGivenUp</comment>
        <translation>L&apos;installation d&apos;une mise à jour ne s&apos;est pas terminée en %d secondes ; ce programme ne démarre pas tant qu&apos;elle se poursuit. Relancez-le une fois l&apos;installation terminée.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) has not ended yet; this program waits for it, at most %d seconds.</source>
        <comment>ConverterWaiting</comment>
        <translation>Le convertisseur de paramètres (processus %d) n&apos;est pas encore terminé ; ce programme l&apos;attend, au plus %d secondes.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) did not end within %d seconds; this program goes on while it runs.</source>
        <comment>ConverterGivenUp</comment>
        <translation>Le convertisseur de paramètres (processus %d) ne s&apos;est pas terminé en %d secondes ; ce programme continue pendant qu&apos;il s&apos;exécute.</translation>
    </message>
    <message>
        <source>This program cannot start: its limit of open files leaves %d free, and its start needs at least %d (the limit is raised with &quot;ulimit -n&quot;).</source>
        <comment>TooFewDescriptors</comment>
        <translation>Ce programme ne peut pas démarrer : sa limite de fichiers ouverts en laisse %d de libres, et son démarrage en demande au moins %d (la limite se relève avec &quot;ulimit -n&quot;).</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a switch of this program.</source>
        <comment>CommandLineUnknownSwitch</comment>
        <translation>&quot;%s&quot; n&apos;est pas une option de ce programme.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; follows no switch that takes it (a switch begins with &quot;-&quot;).</source>
        <comment>CommandLineStrayWord</comment>
        <translation>&quot;%s&quot; ne suit aucune option qui le prenne (une option commence par &quot;-&quot;).</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; names no profile or group: there is no such profile.</source>
        <comment>CommandLineNoName</comment>
        <translation>L&apos;option &quot;%s&quot; ne nomme aucun profil ni groupe : ce profil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; needs a value after it.</source>
        <comment>CommandLineNoValue</comment>
        <translation>L&apos;option &quot;%s&quot; a besoin d&apos;une valeur après elle.</translation>
    </message>
    <message>
        <source>&quot;%s&quot;: the switch takes one of these values: %s.</source>
        <comment>CommandLineBadValue</comment>
        <translation>&quot;%s&quot; : l&apos;option prend l&apos;une de ces valeurs : %s.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; and &quot;%s&quot; ask for different things; give one of them.</source>
        <comment>CommandLineConflict</comment>
        <translation>&quot;%s&quot; et &quot;%s&quot; demandent des choses différentes ; n&apos;en donnez qu&apos;une.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; begins with &quot;%s&quot;, which is not the minus sign &quot;-&quot; that begins a switch (text pasted from a document often has such a dash).</source>
        <comment>CommandLineDashLike</comment>
        <translation>&quot;%s&quot; commence par &quot;%s&quot;, qui n&apos;est pas le signe moins &quot;-&quot; par lequel commence une option (un texte copié depuis un document contient souvent un tel tiret).</translation>
    </message>
    <message>
        <source>Nothing was done. &quot;%s --help&quot; lists the switches.</source>
        <comment>CommandLineRefused</comment>
        <translation>Rien n&apos;a été fait. &quot;%s --help&quot; liste les options.</translation>
    </message>
</context>
</TS>
