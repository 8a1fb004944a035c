<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TStartUpStrings</name>
    <message>
        <source>An error occurred while detecting your Windows version.&#xd;
&#xd;
This program will be stopped now.&#xd;
Please restart the application in compatibility mode&#xd;
with at least Windows XP as operating system to resolve this problem.</source>
        <comment>WindowsVersionUnknown</comment>
        <translation>Es ist ein Fehler während der Erkennung der Windowsversion aufgetreten.&#xd;
&#xd;
Dieses Programm wird nun beendet.&#xd;
Bitte starten Sie die Anwendung im Kompatibilitätsmodus&#xd;
mit mindestens Windows XP als Betriebssystem neu, um dieses problem zu beheben.</translation>
    </message>
    <message>
        <source>This program is only compatible with Windows XP and newer.&#xd;
&#xd;
This application will be stopped now.</source>
        <comment>WindowsOlderThanXP</comment>
        <translation>Dieses Programm ist nur mit Windows XP und neuer kompatibel.&#xd;
&#xd;
Diese Anwendung wird nun beendet.</translation>
    </message>
    <message>
        <source>A professional and fully automatic backup solution</source>
        <comment>ProgramDescriptionShort</comment>
        <translation>Eine professionelle und vollautomatische Rizero-Lösung</translation>
    </message>
    <message>
        <source>You can use this program but modifications won&apos;t be saved!</source>
        <comment>IgnoreSaveSettings</comment>
        <translation>Sie können dieses Programm nutzen, aber Änderungen werden nicht gespeichert!</translation>
    </message>
    <message>
        <source>Do you want to start this program with administrator privileges?</source>
        <comment>RestartWithAdmin</comment>
        <translation>Möchten Sie dieses Programm mit Administrator-Rechten starten?</translation>
    </message>
    <message>
        <source>This program can not write to the configuration directory:&#xd;
%s</source>
        <comment>CannotWriteToPath</comment>
        <translation>Dieses Programm hat keinen Zugriff auf das Konfigurationsverzeichnis:&#xd;
%s</translation>
    </message>
    <message>
        <source>Apparently you have started this application for the first time.&#xd;
&#xd;
Do you want to use this application in portable mode?</source>
        <comment>FirstStartMessage</comment>
        <translation>Offensichtlich haben Sie diese Anwendung zum ersten Mal gestartet.&#xd;
&#xd;
Möchten Sie diese Anwendung im Portable-Modus verwenden?</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ErrorCaption</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>QuestionCaption</comment>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ButtonClose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>ButtonIgnore</comment>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>The settings folder cannot be found: the environment variable HOME is not set and the user account has no home folder.&#xd;
&#xd;
Set HOME or XDG_CONFIG_HOME, or use the program in portable mode.</source>
        <comment>NoHomeFolder</comment>
        <translation>Der Einstellungsordner kann nicht gefunden werden: Die Umgebungsvariable HOME ist nicht gesetzt und das Benutzerkonto hat keinen Home-Ordner.&#xd;
&#xd;
Setzen Sie HOME oder XDG_CONFIG_HOME oder verwenden Sie das Programm im Portable-Modus.</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: the folder&#xd;
%s&#xd;
belongs to another user or can be entered by others.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder that only you can enter, or remove that folder.</source>
        <comment>InstanceFolderRefused</comment>
        <translation>Dieses Programm kann nicht sicherstellen, dass es nur einmal läuft: Der Ordner&#xd;
%s&#xd;
gehört einem anderen Benutzer oder ist für andere zugänglich.&#xd;
&#xd;
Setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie öffnen können, oder entfernen Sie diesen Ordner.</translation>
    </message>
    <message>
        <source>This program is already running but did not take this command line: it does not answer, or it refused the command. Nothing was done.</source>
        <comment>HandOverFailed</comment>
        <translation>Dieses Programm läuft bereits, hat diese Befehlszeile aber nicht angenommen: Es antwortet nicht oder hat den Befehl abgelehnt. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>This program cannot start: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Dieses Programm kann nicht starten: Das System hat keinen weiteren Thread zugelassen (ist die Zahl der Prozesse begrenzt?)</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: in the folder&#xd;
%s&#xd;
the path of its socket would be %d bytes long, and a local socket holds at most %d.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder with a shorter path that only you can enter.</source>
        <comment>InstanceFolderTooDeep</comment>
        <translation>Dieses Programm kann nicht sicherstellen, dass es nur einmal läuft: Im Ordner&#xd;
%s&#xd;
wäre der Pfad seines Sockets %d Bytes lang, ein lokaler Socket fasst aber höchstens %d.&#xd;
&#xd;
Setzen Sie XDG_RUNTIME_DIR auf einen Ordner mit kürzerem Pfad, den nur Sie betreten können.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%s&quot;; it is not run.</source>
        <comment>CommandLineNoSuchProfile</comment>
        <translation>Es gibt kein Profil &quot;%s&quot;; es wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; is not active; it is not run.</source>
        <comment>CommandLineProfileInactive</comment>
        <translation>Das Profil &quot;%s&quot; ist nicht aktiv; es wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; was not loaded; it is not run.</source>
        <comment>CommandLineProfileNotLoaded</comment>
        <translation>Das Profil &quot;%s&quot; wurde nicht geladen; es wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The group &quot;%s&quot; has no active profile; nothing is run.</source>
        <comment>CommandLineGroupWithoutProfiles</comment>
        <translation>Die Gruppe &quot;%s&quot; hat kein aktives Profil; nichts wird ausgeführt.</translation>
    </message>
    <message>
        <source>This program already runs without a display (process %d), where its window cannot be shown, and this command line was not handed to it. End that instance with &quot;%s -exit&quot;, then start the program again.</source>
        <comment>HandOverNoDisplay</comment>
        <translation>Dieses Programm läuft bereits ohne Bildschirm (Prozess %d), wo sein Fenster nicht angezeigt werden kann, und diese Befehlszeile wurde ihm nicht übergeben. Beenden Sie diese Instanz mit &quot;%s -exit&quot; und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>This program is closing (process %d) and did not take this command line: it waits until %s to start the program %s after the profile &quot;%s&quot;. &quot;%s -exit force&quot; ends that wait at once, without starting that program. Nothing was done.</source>
        <comment>HandOverInstanceClosing</comment>
        <translation>Dieses Programm wird gerade beendet (Prozess %d) und hat diese Befehlszeile nicht übernommen: Es wartet bis %s, um das Programm %s nach dem Profil &quot;%s&quot; zu starten. &quot;%s -exit force&quot; beendet diese Wartezeit sofort, ohne dieses Programm zu starten. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>The help viewer needs a display to show its window: no display is set, or its X server refused the connection or did not answer.</source>
        <comment>HelpNeedsDisplay</comment>
        <translation>Die Hilfe braucht einen Bildschirm, um ihr Fenster zu zeigen: Es ist keiner gesetzt, oder sein X-Server hat die Verbindung abgelehnt oder nicht geantwortet.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; refused the connection (%s); the program runs without a display.</source>
        <comment>DisplayRefused</comment>
        <translation>Der X-Server des Bildschirms &quot;%s&quot; hat die Verbindung abgelehnt (%s); das Programm läuft ohne Bildschirm.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; cannot be reached (%s); the program runs without a display.</source>
        <comment>DisplayNotReached</comment>
        <translation>Der X-Server des Bildschirms &quot;%s&quot; ist nicht erreichbar (%s); das Programm läuft ohne Bildschirm.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; did not answer within %d seconds; the program runs without a display.</source>
        <comment>DisplaySilent</comment>
        <translation>Der X-Server des Bildschirms &quot;%s&quot; hat nicht innerhalb von %d Sekunden geantwortet; das Programm läuft ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Usage: {UpdaterProgram} [source_helper]

Installs the update that {ProductTitle} has downloaded and then starts {MainProgram} again (not when started with &quot;source_helper&quot;). {MainProgram} starts it when an update is ready; started by hand, it installs a downloaded update, or in a portable installation lets {MainProgram} look for updates.</source>
        <comment>UpdaterUsage</comment>
        <translation>Aufruf: {UpdaterProgram} [source_helper]

Installiert das Update, das {ProductTitle} heruntergeladen hat, und startet dann {MainProgram} erneut (nicht mit &quot;source_helper&quot;). {MainProgram} startet es, sobald ein Update bereitliegt; von Hand gestartet installiert es ein heruntergeladenes Update oder lässt in einer portablen Installation {MainProgram} nach Updates suchen.</translation>
    </message>
    <message>
        <source>Usage: {ConverterProgram}

Converts the archive settings of profiles written by older versions of {ProductTitle} to the form this version reads. {UpdaterProgram} starts it after an update that brought it; it takes no arguments and shows no window.</source>
        <comment>ConverterUsage</comment>
        <translation>Aufruf: {ConverterProgram}

Wandelt die Archiveinstellungen von Profilen, die ältere Versionen von {ProductTitle} geschrieben haben, in die Form um, die diese Version liest. {UpdaterProgram} startet es nach einem Update, das es mitgebracht hat; es nimmt keine Argumente und zeigt kein Fenster.</translation>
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
        <translation>Aufruf: {MainProgram} [Befehl]

Startet {ProductTitle} oder übergibt den Befehl an die Instanz, die bereits läuft. Befehle:
  -runprofile NAME...  führt diese Profile aus
  -rungroup GRUPPE  führt die aktiven Profile einer Gruppe aus
  -nopreview  führt ohne Vorschau aus
  -previewonly  plant den Lauf nur und schreibt den Plan in sein Protokoll
  -exit  beendet das Programm, sobald seine Läufe fertig sind; sein Status sagt, wie sie endeten
  -cancel, -pause, -resume  wirken auf die laufenden Läufe
  -silent  startet im stillen Modus

Ein Schalter kann mit einem oder zwei Bindestrichen beginnen (-exit oder --exit). Eine Befehlszeile mit einem Schalter, den das Programm nicht kennt, oder mit einem Schalter ohne seinen Namen oder Wert tut nichts: Eine Zeile auf der Fehlerausgabe nennt das fehlerhafte Wort, und das Programm endet mit Status 2.

Ohne Bildschirm läuft das Programm ohne Fenster: eine Frage nimmt ihre Standardantwort, die in die Fehlerausgabe geschrieben wird.</translation>
    </message>
    <message>
        <source>Usage: {SendMailProgram} [-sendreport]

Without an argument, shows the e-mail settings window of {ProductTitle}, which needs a display. With &quot;-sendreport&quot;, mails the reports of finished runs that {MainProgram} left for it and ends; that works without a display.</source>
        <comment>SendMailUsage</comment>
        <translation>Aufruf: {SendMailProgram} [-sendreport]

Ohne Argument zeigt es das Fenster der E-Mail-Einstellungen von {ProductTitle}, das einen Bildschirm braucht. Mit &quot;-sendreport&quot; verschickt es die Berichte beendeter Läufe, die {MainProgram} dafür hinterlassen hat, und endet; das geht auch ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Usage: {HelpProgram} [#loadHelpPage=PAGE]

Shows the help of {ProductTitle} in a window, at the given page or at the overview. It needs a display.</source>
        <comment>HelpUsage</comment>
        <translation>Aufruf: {HelpProgram} [#loadHelpPage=SEITE]

Zeigt die Hilfe von {ProductTitle} in einem Fenster, an der angegebenen Seite oder an der Übersicht. Es braucht einen Bildschirm.</translation>
    </message>
    <message>
        <source>%s ({ProductTitle}) version %s</source>
        <comment>ProgramVersion</comment>
        <translation>%s ({ProductTitle}) Version %s</translation>
    </message>
    <message>
        <source>The answer could not be written to the standard output (%s).</source>
        <comment>OutputNotWritten</comment>
        <translation>Die Antwort konnte nicht in die Standardausgabe geschrieben werden (%s).</translation>
    </message>
    <message>
        <source>The authority file &quot;%s&quot; of the display &quot;%s&quot; is not a regular file or is a link; the program runs without a display.</source>
        <comment>DisplayAuthorityUnusable</comment>
        <translation>Die Berechtigungsdatei &quot;%s&quot; des Bildschirms &quot;%s&quot; ist keine gewöhnliche Datei oder ist ein Link; das Programm läuft ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Another program of {ProductTitle} is installing an update (it holds &quot;%s&quot;); this program waits for it to end, at most %d seconds.</source>
        <comment>InstallationWaiting</comment>
        <translation>Ein anderes Programm von {ProductTitle} installiert ein Update (es hält &quot;%s&quot;); dieses Programm wartet auf sein Ende, höchstens %d Sekunden.</translation>
    </message>
    <message>
        <source>The installation of an update did not end within %d seconds; this program does not start while it goes on. Start it again once the installation has ended.</source>
        <comment>InstallationGivenUp</comment>
        <translation>Die Installation eines Updates endete nicht innerhalb von %d Sekunden; dieses Programm startet nicht, solange sie weiterläuft. Starten Sie es erneut, sobald die Installation beendet ist.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) has not ended yet; this program waits for it, at most %d seconds.</source>
        <comment>ConverterWaiting</comment>
        <translation>Der Einstellungskonverter (Prozess %d) ist noch nicht beendet; dieses Programm wartet auf ihn, höchstens %d Sekunden.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) did not end within %d seconds; this program goes on while it runs.</source>
        <comment>ConverterGivenUp</comment>
        <translation>Der Einstellungskonverter (Prozess %d) endete nicht innerhalb von %d Sekunden; dieses Programm macht weiter, während er läuft.</translation>
    </message>
    <message>
        <source>This program cannot start: its limit of open files leaves %d free, and its start needs at least %d (the limit is raised with &quot;ulimit -n&quot;).</source>
        <comment>TooFewDescriptors</comment>
        <translation>Dieses Programm kann nicht starten: Seine Grenze offener Dateien lässt %d frei, und sein Start braucht mindestens %d (die Grenze wird mit &quot;ulimit -n&quot; angehoben).</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a switch of this program.</source>
        <comment>CommandLineUnknownSwitch</comment>
        <translation>&quot;%s&quot; ist kein Schalter dieses Programms.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; follows no switch that takes it (a switch begins with &quot;-&quot;).</source>
        <comment>CommandLineStrayWord</comment>
        <translation>&quot;%s&quot; folgt keinem Schalter, der es aufnimmt (ein Schalter beginnt mit &quot;-&quot;).</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; names no profile or group: there is no such profile.</source>
        <comment>CommandLineNoName</comment>
        <translation>Der Schalter &quot;%s&quot; nennt kein Profil und keine Gruppe: Ein solches Profil gibt es nicht.</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; needs a value after it.</source>
        <comment>CommandLineNoValue</comment>
        <translation>Der Schalter &quot;%s&quot; braucht einen Wert danach.</translation>
    </message>
    <message>
        <source>&quot;%s&quot;: the switch takes one of these values: %s.</source>
        <comment>CommandLineBadValue</comment>
        <translation>&quot;%s&quot;: Der Schalter nimmt einen dieser Werte: %s.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; and &quot;%s&quot; ask for different things; give one of them.</source>
        <comment>CommandLineConflict</comment>
        <translation>&quot;%s&quot; und &quot;%s&quot; verlangen Verschiedenes; geben Sie nur eines davon an.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; begins with &quot;%s&quot;, which is not the minus sign &quot;-&quot; that begins a switch (text pasted from a document often has such a dash).</source>
        <comment>CommandLineDashLike</comment>
        <translation>&quot;%s&quot; beginnt mit &quot;%s&quot;, das nicht das Minuszeichen &quot;-&quot; ist, mit dem ein Schalter beginnt (aus einem Dokument kopierter Text enthält oft einen solchen Strich).</translation>
    </message>
    <message>
        <source>Nothing was done. &quot;%s --help&quot; lists the switches.</source>
        <comment>CommandLineRefused</comment>
        <translation>Es wurde nichts getan. &quot;%s --help&quot; führt die Schalter auf.</translation>
    </message>
</context>
</TS>
