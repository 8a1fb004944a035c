<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TStartUpStrings</name>
    <message>
        <source>An error occurred while detecting your Windows version.&#xd;
&#xd;
This program will be stopped now.&#xd;
Please restart the application in compatibility mode&#xd;
with at least Windows XP as operating system to resolve this problem.</source>
        <comment>WindowsVersionUnknown</comment>
        <translation>Si è verificato un errore durante il rilevamento della tua versione di Windows.&#xd;
&#xd;
Questo programma verrà interrotto ora.&#xd;
Per favore riavvia l&apos;applicazione in modalità compatibilità&#xd;
con almeno Windows XP come sistema operativo per risolvere questo problema.&#xd;
Si prega di riavviare l&apos;applicazione in modalità compatibilità&#xd;
con almeno Windows XP come sistema operativo per risolvere questo problema.</translation>
    </message>
    <message>
        <source>This program is only compatible with Windows XP and newer.&#xd;
&#xd;
This application will be stopped now.</source>
        <comment>WindowsOlderThanXP</comment>
        <translation>Questo programma è compatibile solo con Windows XP e successivi.&#xd;
&#xd;
Questa applicazione sarà fermata ora.</translation>
    </message>
    <message>
        <source>A professional and fully automatic backup solution</source>
        <comment>ProgramDescriptionShort</comment>
        <translation>Una soluzione di backup professionale e completamente automatica</translation>
    </message>
    <message>
        <source>You can use this program but modifications won&apos;t be saved!</source>
        <comment>IgnoreSaveSettings</comment>
        <translation>Potete usare questo programma ma le modifiche non saranno salvate!</translation>
    </message>
    <message>
        <source>Do you want to start this program with administrator privileges?</source>
        <comment>RestartWithAdmin</comment>
        <translation>Vuoi avviare questo programma con i privilegi di amministratore?</translation>
    </message>
    <message>
        <source>This program can not write to the configuration directory:&#xd;
%s</source>
        <comment>CannotWriteToPath</comment>
        <translation>Questo programma non può scrivere nella directory di configurazione:&#xd;
%s</translation>
    </message>
    <message>
        <source>Apparently you have started this application for the first time.&#xd;
&#xd;
Do you want to use this application in portable mode?</source>
        <comment>FirstStartMessage</comment>
        <translation>Sembra che tu abbia avviato questa applicazione per la prima volta.&#xd;
&#xd;
Vuoi usare questa applicazione in modalità portatile?</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ErrorCaption</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>QuestionCaption</comment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ButtonClose</comment>
        <translation>Chiudere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>ButtonIgnore</comment>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>The settings folder cannot be found: the environment variable HOME is not set and the user account has no home folder.&#xd;
&#xd;
Set HOME or XDG_CONFIG_HOME, or use the program in portable mode.</source>
        <comment>NoHomeFolder</comment>
        <translation>Impossibile trovare la cartella delle impostazioni: la variabile d&apos;ambiente HOME non è impostata e l&apos;account utente non ha una cartella home.&#xd;
&#xd;
Impostare HOME o XDG_CONFIG_HOME, oppure usare il programma in modalità portatile.</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: the folder&#xd;
%s&#xd;
belongs to another user or can be entered by others.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder that only you can enter, or remove that folder.</source>
        <comment>InstanceFolderRefused</comment>
        <translation>Questo programma non può garantire di essere eseguito una sola volta: la cartella&#xd;
%s&#xd;
appartiene a un altro utente o è accessibile ad altri.&#xd;
&#xd;
Impostare XDG_RUNTIME_DIR su una cartella accessibile solo a voi, oppure rimuovere quella cartella.</translation>
    </message>
    <message>
        <source>This program is already running but did not take this command line: it does not answer, or it refused the command. Nothing was done.</source>
        <comment>HandOverFailed</comment>
        <translation>Questo programma è già in esecuzione ma non ha accettato questa riga di comando: non risponde o ha rifiutato il comando. Non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>This program cannot start: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Questo programma non può avviarsi: il sistema non ha consentito un altro thread (il numero di processi è limitato?)</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: in the folder&#xd;
%s&#xd;
the path of its socket would be %d bytes long, and a local socket holds at most %d.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder with a shorter path that only you can enter.</source>
        <comment>InstanceFolderTooDeep</comment>
        <translation>Questo programma non può garantire di essere eseguito una sola volta: nella cartella&#xd;
%s&#xd;
il percorso del suo socket sarebbe lungo %d byte, mentre un socket locale ne contiene al massimo %d.&#xd;
&#xd;
Imposta XDG_RUNTIME_DIR su una cartella con un percorso più breve a cui solo tu puoi accedere.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%s&quot;; it is not run.</source>
        <comment>CommandLineNoSuchProfile</comment>
        <translation>Non esiste alcun profilo &quot;%s&quot;; non viene eseguito.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; is not active; it is not run.</source>
        <comment>CommandLineProfileInactive</comment>
        <translation>Il profilo &quot;%s&quot; non è attivo; non viene eseguito.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; was not loaded; it is not run.</source>
        <comment>CommandLineProfileNotLoaded</comment>
        <translation>Il profilo &quot;%s&quot; non è stato caricato; non viene eseguito.</translation>
    </message>
    <message>
        <source>The group &quot;%s&quot; has no active profile; nothing is run.</source>
        <comment>CommandLineGroupWithoutProfiles</comment>
        <translation>Il gruppo &quot;%s&quot; non ha alcun profilo attivo; non viene eseguito nulla.</translation>
    </message>
    <message>
        <source>This program already runs without a display (process %d), where its window cannot be shown, and this command line was not handed to it. End that instance with &quot;%s -exit&quot;, then start the program again.</source>
        <comment>HandOverNoDisplay</comment>
        <translation>Questo programma è già in esecuzione senza schermo (processo %d), dove la sua finestra non può essere mostrata, e questa riga di comando non gli è stata passata. Termina quell&apos;istanza con &quot;%s -exit&quot;, poi avvia di nuovo il programma.</translation>
    </message>
    <message>
        <source>This program is closing (process %d) and did not take this command line: it waits until %s to start the program %s after the profile &quot;%s&quot;. &quot;%s -exit force&quot; ends that wait at once, without starting that program. Nothing was done.</source>
        <comment>HandOverInstanceClosing</comment>
        <translation>Questo programma si sta chiudendo (processo %d) e non ha accettato questa riga di comando: attende fino al %s per avviare il programma %s dopo il profilo &quot;%s&quot;. &quot;%s -exit force&quot; termina subito questa attesa, senza avviare quel programma. Non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>The help viewer needs a display to show its window: no display is set, or its X server refused the connection or did not answer.</source>
        <comment>HelpNeedsDisplay</comment>
        <translation>La guida ha bisogno di uno schermo per mostrare la sua finestra: nessuno schermo è impostato, oppure il suo server X ha rifiutato la connessione o non ha risposto.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; refused the connection (%s); the program runs without a display.</source>
        <comment>DisplayRefused</comment>
        <translation>Il server X dello schermo &quot;%s&quot; ha rifiutato la connessione (%s); il programma viene eseguito senza schermo.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; cannot be reached (%s); the program runs without a display.</source>
        <comment>DisplayNotReached</comment>
        <translation>Il server X dello schermo &quot;%s&quot; non è raggiungibile (%s); il programma viene eseguito senza schermo.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; did not answer within %d seconds; the program runs without a display.</source>
        <comment>DisplaySilent</comment>
        <translation>Il server X dello schermo &quot;%s&quot; non ha risposto entro %d secondi; il programma viene eseguito senza schermo.</translation>
    </message>
    <message>
        <source>Usage: {UpdaterProgram} [source_helper]

Installs the update that {ProductTitle} has downloaded and then starts {MainProgram} again (not when started with &quot;source_helper&quot;). {MainProgram} starts it when an update is ready; started by hand, it installs a downloaded update, or in a portable installation lets {MainProgram} look for updates.</source>
        <comment>UpdaterUsage</comment>
        <translation>Uso: {UpdaterProgram} [source_helper]

Installa l&apos;aggiornamento scaricato da {ProductTitle} e poi riavvia {MainProgram} (non con &quot;source_helper&quot;). {MainProgram} lo avvia quando un aggiornamento è pronto; avviato a mano, installa un aggiornamento scaricato oppure, in un&apos;installazione portatile, fa cercare aggiornamenti a {MainProgram}.</translation>
    </message>
    <message>
        <source>Usage: {ConverterProgram}

Converts the archive settings of profiles written by older versions of {ProductTitle} to the form this version reads. {UpdaterProgram} starts it after an update that brought it; it takes no arguments and shows no window.</source>
        <comment>ConverterUsage</comment>
        <translation>Uso: {ConverterProgram}

Converte le impostazioni di archivio dei profili scritti da versioni precedenti di {ProductTitle} nella forma letta da questa versione. {UpdaterProgram} lo avvia dopo un aggiornamento che lo ha portato; non accetta argomenti e non mostra finestre.</translation>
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
        <translation>Uso: {MainProgram} [comando]

Avvia {ProductTitle}, oppure passa il comando all&apos;istanza già in esecuzione. Comandi:
  -runprofile NOME...  esegue questi profili
  -rungroup GRUPPO  esegue i profili attivi di un gruppo
  -nopreview  esegue senza l&apos;anteprima
  -previewonly  pianifica soltanto l&apos;esecuzione e ne scrive il piano nel registro
  -exit  chiude il programma al termine delle sue esecuzioni; il suo stato dice come sono terminate
  -cancel, -pause, -resume  agiscono sulle esecuzioni in corso
  -silent  avvia in modalità silenziosa

Un&apos;opzione può iniziare con uno o due trattini (-exit o --exit). Una riga di comando con un&apos;opzione che il programma non conosce, o con un&apos;opzione senza il suo nome o valore, non fa nulla: una riga sull&apos;output degli errori nomina la parola errata e il programma termina con lo stato 2.

Senza display il programma funziona senza finestre: una domanda prende la sua risposta predefinita, che viene scritta sull&apos;output degli errori.</translation>
    </message>
    <message>
        <source>Usage: {SendMailProgram} [-sendreport]

Without an argument, shows the e-mail settings window of {ProductTitle}, which needs a display. With &quot;-sendreport&quot;, mails the reports of finished runs that {MainProgram} left for it and ends; that works without a display.</source>
        <comment>SendMailUsage</comment>
        <translation>Uso: {SendMailProgram} [-sendreport]

Senza argomenti mostra la finestra delle impostazioni e-mail di {ProductTitle}, che richiede un display. Con &quot;-sendreport&quot; invia per e-mail i rapporti delle esecuzioni terminate che {MainProgram} gli ha lasciato e si chiude; questo funziona senza display.</translation>
    </message>
    <message>
        <source>Usage: {HelpProgram} [#loadHelpPage=PAGE]

Shows the help of {ProductTitle} in a window, at the given page or at the overview. It needs a display.</source>
        <comment>HelpUsage</comment>
        <translation>Uso: {HelpProgram} [#loadHelpPage=PAGINA]

Mostra la guida di {ProductTitle} in una finestra, alla pagina indicata o alla panoramica. Richiede un display.</translation>
    </message>
    <message>
        <source>%s ({ProductTitle}) version %s</source>
        <comment>ProgramVersion</comment>
        <translation>%s ({ProductTitle}) versione %s</translation>
    </message>
    <message>
        <source>The answer could not be written to the standard output (%s).</source>
        <comment>OutputNotWritten</comment>
        <translation>Non è stato possibile scrivere la risposta sull&apos;output standard (%s).</translation>
    </message>
    <message>
        <source>The authority file &quot;%s&quot; of the display &quot;%s&quot; is not a regular file or is a link; the program runs without a display.</source>
        <comment>DisplayAuthorityUnusable</comment>
        <translation>Il file di autorizzazione &quot;%s&quot; del display &quot;%s&quot; non è un file normale oppure è un collegamento; il programma funziona senza display.</translation>
    </message>
    <message>
        <source>Another program of {ProductTitle} is installing an update (it holds &quot;%s&quot;); this program waits for it to end, at most %d seconds.</source>
        <comment>InstallationWaiting</comment>
        <translation>Un altro programma di {ProductTitle} sta installando un aggiornamento (detiene &quot;%s&quot;); questo programma ne attende la fine, al massimo %d secondi.</translation>
    </message>
    <message>
        <source>The installation of an update did not end within %d seconds; this program does not start while it goes on. Start it again once the installation has ended.</source>
        <comment>InstallationGivenUp</comment>
        <translation>L&apos;installazione di un aggiornamento non è terminata entro %d secondi; questo programma non si avvia finché prosegue. Avviarlo di nuovo al termine dell&apos;installazione.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) has not ended yet; this program waits for it, at most %d seconds.</source>
        <comment>ConverterWaiting</comment>
        <translation>Il convertitore delle impostazioni (processo %d) non è ancora terminato; questo programma lo attende, al massimo %d secondi.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) did not end within %d seconds; this program goes on while it runs.</source>
        <comment>ConverterGivenUp</comment>
        <translation>Il convertitore delle impostazioni (processo %d) non è terminato entro %d secondi; questo programma prosegue mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>This program cannot start: its limit of open files leaves %d free, and its start needs at least %d (the limit is raised with &quot;ulimit -n&quot;).</source>
        <comment>TooFewDescriptors</comment>
        <translation>Questo programma non può avviarsi: il suo limite di file aperti ne lascia liberi %d, e il suo avvio ne richiede almeno %d (il limite si alza con &quot;ulimit -n&quot;).</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a switch of this program.</source>
        <comment>CommandLineUnknownSwitch</comment>
        <translation>&quot;%s&quot; non è un&apos;opzione di questo programma.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; follows no switch that takes it (a switch begins with &quot;-&quot;).</source>
        <comment>CommandLineStrayWord</comment>
        <translation>&quot;%s&quot; non segue alcuna opzione che lo accetti (un&apos;opzione inizia con &quot;-&quot;).</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; names no profile or group: there is no such profile.</source>
        <comment>CommandLineNoName</comment>
        <translation>L&apos;opzione &quot;%s&quot; non nomina alcun profilo né gruppo: tale profilo non esiste.</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; needs a value after it.</source>
        <comment>CommandLineNoValue</comment>
        <translation>L&apos;opzione &quot;%s&quot; richiede un valore dopo di sé.</translation>
    </message>
    <message>
        <source>&quot;%s&quot;: the switch takes one of these values: %s.</source>
        <comment>CommandLineBadValue</comment>
        <translation>&quot;%s&quot;: l&apos;opzione accetta uno di questi valori: %s.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; and &quot;%s&quot; ask for different things; give one of them.</source>
        <comment>CommandLineConflict</comment>
        <translation>&quot;%s&quot; e &quot;%s&quot; chiedono cose diverse; indicarne solo una.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; begins with &quot;%s&quot;, which is not the minus sign &quot;-&quot; that begins a switch (text pasted from a document often has such a dash).</source>
        <comment>CommandLineDashLike</comment>
        <translation>&quot;%s&quot; inizia con &quot;%s&quot;, che non è il segno meno &quot;-&quot; con cui inizia un&apos;opzione (un testo copiato da un documento contiene spesso un trattino simile).</translation>
    </message>
    <message>
        <source>Nothing was done. &quot;%s --help&quot; lists the switches.</source>
        <comment>CommandLineRefused</comment>
        <translation>Non è stato fatto nulla. &quot;%s --help&quot; elenca le opzioni.</translation>
    </message>
</context>
</TS>
