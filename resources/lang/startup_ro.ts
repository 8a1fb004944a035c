<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TStartUpStrings</name>
    <message>
        <source>An error occurred while detecting your Windows version.&#xd;
&#xd;
This program will be stopped now.&#xd;
Please restart the application in compatibility mode&#xd;
with at least Windows XP as operating system to resolve this problem.</source>
        <comment>WindowsVersionUnknown</comment>
        <translation>A apărut o eroare la detectarea versiunii de Windows.&#xd;
&#xd;
Acest program va fi oprit acum.&#xd;
Vă rugăm să reporniți aplicația în modul de compatibilitate&#xd;
cu cel puțin Windows XP ca sistem de operare rezolva această problemă.</translation>
    </message>
    <message>
        <source>This program is only compatible with Windows XP and newer.&#xd;
&#xd;
This application will be stopped now.</source>
        <comment>WindowsOlderThanXP</comment>
        <translation>Acest program este compatibil cu Windows XP și mai nou.&#xd;
&#xd;
Aplicația va fi oprită acum.</translation>
    </message>
    <message>
        <source>A professional and fully automatic backup solution</source>
        <comment>ProgramDescriptionShort</comment>
        <translation>O soluție de backup profesională și complet automată</translation>
    </message>
    <message>
        <source>You can use this program but modifications won&apos;t be saved!</source>
        <comment>IgnoreSaveSettings</comment>
        <translation>Puteți utiliza acest program, dar modificările nu vor fi salvate!</translation>
    </message>
    <message>
        <source>Do you want to start this program with administrator privileges?</source>
        <comment>RestartWithAdmin</comment>
        <translation>Porniți acest program cu privilegii de administrator?</translation>
    </message>
    <message>
        <source>This program can not write to the configuration directory:&#xd;
%s</source>
        <comment>CannotWriteToPath</comment>
        <translation>Acest program nu poate scrie în directorul de configurare:&#xd;
%s</translation>
    </message>
    <message>
        <source>Apparently you have started this application for the first time.&#xd;
&#xd;
Do you want to use this application in portable mode?</source>
        <comment>FirstStartMessage</comment>
        <translation>Se pare că ați pornit această aplicație pentru prima dată.&#xd;
&#xd;
Doriți să o utilizați în modul portabil?</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ErrorCaption</comment>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>QuestionCaption</comment>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ButtonClose</comment>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>ButtonIgnore</comment>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>The settings folder cannot be found: the environment variable HOME is not set and the user account has no home folder.&#xd;
&#xd;
Set HOME or XDG_CONFIG_HOME, or use the program in portable mode.</source>
        <comment>NoHomeFolder</comment>
        <translation>Folderul de setări nu poate fi găsit: variabila de mediu HOME nu este setată, iar contul de utilizator nu are un folder personal.&#xd;
&#xd;
Setați HOME sau XDG_CONFIG_HOME sau folosiți programul în modul portabil.</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: the folder&#xd;
%s&#xd;
belongs to another user or can be entered by others.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder that only you can enter, or remove that folder.</source>
        <comment>InstanceFolderRefused</comment>
        <translation>Acest program nu se poate asigura că rulează o singură dată: folderul&#xd;
%s&#xd;
aparține altui utilizator sau poate fi accesat de alții.&#xd;
&#xd;
Setați XDG_RUNTIME_DIR la un folder pe care doar dumneavoastră îl puteți accesa sau eliminați acel folder.</translation>
    </message>
    <message>
        <source>This program is already running but did not take this command line: it does not answer, or it refused the command. Nothing was done.</source>
        <comment>HandOverFailed</comment>
        <translation>Acest program rulează deja, dar nu a preluat această linie de comandă: nu răspunde sau a refuzat comanda. Nu s-a executat nimic.</translation>
    </message>
    <message>
        <source>This program cannot start: the system did not allow another thread (is the number of processes limited?)</source>
        <comment>NoThread</comment>
        <translation>Acest program nu poate porni: sistemul nu a permis încă un fir de execuție (numărul de procese este limitat?)</translation>
    </message>
    <message>
        <source>This program cannot make sure that it runs only once: in the folder&#xd;
%s&#xd;
the path of its socket would be %d bytes long, and a local socket holds at most %d.&#xd;
&#xd;
Set XDG_RUNTIME_DIR to a folder with a shorter path that only you can enter.</source>
        <comment>InstanceFolderTooDeep</comment>
        <translation>Acest program nu se poate asigura că rulează o singură dată: în dosarul&#xd;
%s&#xd;
calea socketului său ar avea %d octeți, iar un socket local cuprinde cel mult %d.&#xd;
&#xd;
Setați XDG_RUNTIME_DIR la un dosar cu o cale mai scurtă, în care doar dumneavoastră puteți intra.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%s&quot;; it is not run.</source>
        <comment>CommandLineNoSuchProfile</comment>
        <translation>Nu există niciun profil &quot;%s&quot;; nu este rulat.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; is not active; it is not run.</source>
        <comment>CommandLineProfileInactive</comment>
        <translation>Profilul &quot;%s&quot; nu este activ; nu este rulat.</translation>
    </message>
    <message>
        <source>The profile &quot;%s&quot; was not loaded; it is not run.</source>
        <comment>CommandLineProfileNotLoaded</comment>
        <translation>Profilul &quot;%s&quot; nu a fost încărcat; nu este rulat.</translation>
    </message>
    <message>
        <source>The group &quot;%s&quot; has no active profile; nothing is run.</source>
        <comment>CommandLineGroupWithoutProfiles</comment>
        <translation>Grupul &quot;%s&quot; nu are niciun profil activ; nu se rulează nimic.</translation>
    </message>
    <message>
        <source>This program already runs without a display (process %d), where its window cannot be shown, and this command line was not handed to it. End that instance with &quot;%s -exit&quot;, then start the program again.</source>
        <comment>HandOverNoDisplay</comment>
        <translation>Acest program rulează deja fără ecran (procesul %d), unde fereastra sa nu poate fi afișată, iar această linie de comandă nu i-a fost transmisă. Închideți acea instanță cu &quot;%s -exit&quot;, apoi porniți din nou programul.</translation>
    </message>
    <message>
        <source>This program is closing (process %d) and did not take this command line: it waits until %s to start the program %s after the profile &quot;%s&quot;. &quot;%s -exit force&quot; ends that wait at once, without starting that program. Nothing was done.</source>
        <comment>HandOverInstanceClosing</comment>
        <translation>Acest program se închide (procesul %d) și nu a preluat această linie de comandă: așteaptă până la %s pentru a porni programul %s după profilul &quot;%s&quot;. &quot;%s -exit force&quot; încheie imediat această așteptare, fără a porni acel program. Nu s-a făcut nimic.</translation>
    </message>
    <message>
        <source>The help viewer needs a display to show its window: no display is set, or its X server refused the connection or did not answer.</source>
        <comment>HelpNeedsDisplay</comment>
        <translation>Ajutorul are nevoie de un ecran pentru a-și afișa fereastra: nu este setat niciun ecran sau serverul său X a refuzat conexiunea ori nu a răspuns.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; refused the connection (%s); the program runs without a display.</source>
        <comment>DisplayRefused</comment>
        <translation>Serverul X al ecranului &quot;%s&quot; a refuzat conexiunea (%s); programul rulează fără ecran.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; cannot be reached (%s); the program runs without a display.</source>
        <comment>DisplayNotReached</comment>
        <translation>Serverul X al ecranului &quot;%s&quot; nu poate fi contactat (%s); programul rulează fără ecran.</translation>
    </message>
    <message>
        <source>The X server of the display &quot;%s&quot; did not answer within %d seconds; the program runs without a display.</source>
        <comment>DisplaySilent</comment>
        <translation>Serverul X al ecranului &quot;%s&quot; nu a răspuns în %d secunde; programul rulează fără ecran.</translation>
    </message>
    <message>
        <source>Usage: {UpdaterProgram} [source_helper]

Installs the update that {ProductTitle} has downloaded and then starts {MainProgram} again (not when started with &quot;source_helper&quot;). {MainProgram} starts it when an update is ready; started by hand, it installs a downloaded update, or in a portable installation lets {MainProgram} look for updates.</source>
        <comment>UpdaterUsage</comment>
        <translation>Utilizare: {UpdaterProgram} [source_helper]

Instalează actualizarea descărcată de {ProductTitle} și apoi pornește din nou {MainProgram} (nu cu „source_helper”). {MainProgram} îl pornește când o actualizare este pregătită; pornit manual, instalează o actualizare descărcată sau, într-o instalare portabilă, lasă {MainProgram} să caute actualizări.</translation>
    </message>
    <message>
        <source>Usage: {ConverterProgram}

Converts the archive settings of profiles written by older versions of {ProductTitle} to the form this version reads. {UpdaterProgram} starts it after an update that brought it; it takes no arguments and shows no window.</source>
        <comment>ConverterUsage</comment>
        <translation>Utilizare: {ConverterProgram}

Convertește setările de arhivă ale profilurilor scrise de versiuni mai vechi ale {ProductTitle} în forma citită de această versiune. {UpdaterProgram} îl pornește după o actualizare care l-a adus; nu primește argumente și nu afișează nicio fereastră.</translation>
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
        <translation>Utilizare: {MainProgram} [comandă]

Pornește {ProductTitle} sau predă comanda instanței care rulează deja. Comenzi:
  -runprofile NUME...  rulează aceste profiluri
  -rungroup GRUP  rulează profilurile active ale unui grup
  -nopreview  rulează fără previzualizare
  -previewonly  doar planifică rularea și scrie planul în jurnalul ei
  -exit  închide programul după ce rulările lui s-au terminat; starea lui spune cum s-au încheiat
  -cancel, -pause, -resume  acționează asupra rulărilor în curs
  -silent  pornește în modul silențios

O opțiune poate începe cu o liniuță sau cu două (-exit sau --exit). O linie de comandă cu o opțiune pe care programul nu o cunoaște, sau cu o opțiune fără numele sau valoarea ei, nu face nimic: o linie pe ieșirea de erori numește cuvântul greșit, iar programul se încheie cu starea 2.

Fără ecran, programul rulează fără ferestre: o întrebare primește răspunsul implicit, care este scris la ieșirea de erori.</translation>
    </message>
    <message>
        <source>Usage: {SendMailProgram} [-sendreport]

Without an argument, shows the e-mail settings window of {ProductTitle}, which needs a display. With &quot;-sendreport&quot;, mails the reports of finished runs that {MainProgram} left for it and ends; that works without a display.</source>
        <comment>SendMailUsage</comment>
        <translation>Utilizare: {SendMailProgram} [-sendreport]

Fără argument, afișează fereastra setărilor de e-mail ale {ProductTitle}, care are nevoie de un ecran. Cu &quot;-sendreport&quot;, trimite prin e-mail rapoartele rulărilor terminate pe care {MainProgram} i le-a lăsat și se închide; aceasta funcționează fără ecran.</translation>
    </message>
    <message>
        <source>Usage: {HelpProgram} [#loadHelpPage=PAGE]

Shows the help of {ProductTitle} in a window, at the given page or at the overview. It needs a display.</source>
        <comment>HelpUsage</comment>
        <translation>Utilizare: {HelpProgram} [#loadHelpPage=PAGINĂ]

Afișează ajutorul {ProductTitle} într-o fereastră, la pagina dată sau la prezentarea generală. Are nevoie de un ecran.</translation>
    </message>
    <message>
        <source>%s ({ProductTitle}) version %s</source>
        <comment>ProgramVersion</comment>
        <translation>%s ({ProductTitle}) versiunea %s</translation>
    </message>
    <message>
        <source>The answer could not be written to the standard output (%s).</source>
        <comment>OutputNotWritten</comment>
        <translation>Răspunsul nu a putut fi scris la ieșirea standard (%s).</translation>
    </message>
    <message>
        <source>The authority file &quot;%s&quot; of the display &quot;%s&quot; is not a regular file or is a link; the program runs without a display.</source>
        <comment>DisplayAuthorityUnusable</comment>
        <translation>Fișierul de autorizare &quot;%s&quot; al ecranului &quot;%s&quot; nu este un fișier obișnuit sau este o legătură; programul rulează fără ecran.</translation>
    </message>
    <message>
        <source>Another program of {ProductTitle} is installing an update (it holds &quot;%s&quot;); this program waits for it to end, at most %d seconds.</source>
        <comment>InstallationWaiting</comment>
        <translation>Un alt program al {ProductTitle} instalează o actualizare (deține &quot;%s&quot;); acest program așteaptă să se termine, cel mult %d secunde.</translation>
    </message>
    <message>
        <source>The installation of an update did not end within %d seconds; this program does not start while it goes on. Start it again once the installation has ended.</source>
        <comment>InstallationGivenUp</comment>
        <translation>Instalarea unei actualizări nu s-a terminat în %d secunde; acest program nu pornește cât timp ea continuă. Porniți-l din nou după ce instalarea s-a terminat.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) has not ended yet; this program waits for it, at most %d seconds.</source>
        <comment>ConverterWaiting</comment>
        <translation>Convertorul de setări (procesul %d) nu s-a terminat încă; acest program îl așteaptă, cel mult %d secunde.</translation>
    </message>
    <message>
        <source>The settings converter (process %d) did not end within %d seconds; this program goes on while it runs.</source>
        <comment>ConverterGivenUp</comment>
        <translation>Convertorul de setări (procesul %d) nu s-a terminat în %d secunde; acest program continuă cât timp acesta rulează.</translation>
    </message>
    <message>
        <source>This program cannot start: its limit of open files leaves %d free, and its start needs at least %d (the limit is raised with &quot;ulimit -n&quot;).</source>
        <comment>TooFewDescriptors</comment>
        <translation>Acest program nu poate porni: limita sa de fișiere deschise lasă %d libere, iar pornirea sa are nevoie de cel puțin %d (limita se ridică cu &quot;ulimit -n&quot;).</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a switch of this program.</source>
        <comment>CommandLineUnknownSwitch</comment>
        <translation>&quot;%s&quot; nu este o opțiune a acestui program.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; follows no switch that takes it (a switch begins with &quot;-&quot;).</source>
        <comment>CommandLineStrayWord</comment>
        <translation>&quot;%s&quot; nu urmează nicio opțiune care să îl preia (o opțiune începe cu &quot;-&quot;).</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; names no profile or group: there is no such profile.</source>
        <comment>CommandLineNoName</comment>
        <translation>Opțiunea &quot;%s&quot; nu numește niciun profil sau grup: un astfel de profil nu există.</translation>
    </message>
    <message>
        <source>The switch &quot;%s&quot; needs a value after it.</source>
        <comment>CommandLineNoValue</comment>
        <translation>Opțiunea &quot;%s&quot; are nevoie de o valoare după ea.</translation>
    </message>
    <message>
        <source>&quot;%s&quot;: the switch takes one of these values: %s.</source>
        <comment>CommandLineBadValue</comment>
        <translation>&quot;%s&quot;: opțiunea acceptă una dintre aceste valori: %s.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; and &quot;%s&quot; ask for different things; give one of them.</source>
        <comment>CommandLineConflict</comment>
        <translation>&quot;%s&quot; și &quot;%s&quot; cer lucruri diferite; indicați doar una dintre ele.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; begins with &quot;%s&quot;, which is not the minus sign &quot;-&quot; that begins a switch (text pasted from a document often has such a dash).</source>
        <comment>CommandLineDashLike</comment>
        <translation>&quot;%s&quot; începe cu &quot;%s&quot;, care nu este semnul minus &quot;-&quot; cu care începe o opțiune (un text copiat dintr-un document conține adesea o astfel de liniuță).</translation>
    </message>
    <message>
        <source>Nothing was done. &quot;%s --help&quot; lists the switches.</source>
        <comment>CommandLineRefused</comment>
        <translation>Nu s-a făcut nimic. &quot;%s --help&quot; enumeră opțiunile.</translation>
    </message>
</context>
</TS>
