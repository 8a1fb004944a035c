<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TBalloonHints</name>
    <message>
        <source>Advice</source>
        <comment>CaptionAdvice</comment>
        <translation>Sfat</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Informație</translation>
    </message>
    <message>
        <source>The program has been minimised to the system tray!&#xd;
Right-clicking the icon displays a menu with profile settings.</source>
        <comment>ProgramMinimised</comment>
        <translation>Programul a fost minimizat în zona de notificări!&#xd;
Un clic dreapta pe pictogramă afișează un meniu cu setările profilelor.</translation>
    </message>
    <message>
        <source>The following profile has a broken reference to the source or destination directory:</source>
        <comment>CurrentProfileHasErrors</comment>
        <translation>Următorul profil are o referință invalidă către directorul sursă sau destinație:</translation>
    </message>
    <message>
        <source>This profile has a broken reference to the source or destination directory</source>
        <comment>CurrentProfileHasErrorsWin10</comment>
        <translation>Acest profil are o referință invalidă către directorul sursă sau destinație</translation>
    </message>
    <message>
        <source>The source and destination directory of the following profile are identical:</source>
        <comment>CurrentProfileSourcePathisDestPath</comment>
        <translation>Directorul sursă și directorul destinație ale următorului profil sunt identice:</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are identical.</source>
        <comment>sCurrentProfileSourcePathIsDestPathWin10</comment>
        <translation>Directorul sursă și directorul destinație ale acestui profil sunt identice.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the destination directory lies inside the source directory.</source>
        <comment>DestinationPathInsideSourcePath</comment>
        <translation>Directorul sursă și directorul destinație ale acestui profil sunt imbricate: directorul destinație se află în directorul sursă.</translation>
    </message>
    <message>
        <source>The source and destination directory of this profile are nested: the source directory lies inside the destination directory.</source>
        <comment>SourcePathInsideDestinationPath</comment>
        <translation>Directorul sursă și directorul destinație ale acestui profil sunt imbricate: directorul sursă se află în directorul destinație.</translation>
    </message>
    <message>
        <source>This profile also has faulty profile settings.</source>
        <comment>CopyModeError</comment>
        <translation>Acest profil are de asemenea setări de profil greșite.</translation>
    </message>
    <message>
        <source>This profile does not exist and can not be executed:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Acest profil nu există și nu poate fi executat:</translation>
    </message>
    <message>
        <source>This profiles is disabled and can not be executed:</source>
        <comment>ProfileIsDisabled</comment>
        <translation>Acest profil este dezactivat și nu poate fi executat:</translation>
    </message>
    <message>
        <source>Please correct the faulty path in the properties of the profile.</source>
        <comment>PleaseCorrectProfile</comment>
        <translation>Vă rugăm să corectați calea greșită în proprietățile profilului.</translation>
    </message>
    <message>
        <source>Errors occurred while processing the profile.&#xd;
For more information open the log (CTRL+L).</source>
        <comment>ErrorsWhileProcessing</comment>
        <translation>Au apărut erori la procesarea profilului.&#xd;
Pentru mai multe informații deschideți jurnalul (CTRL+L).</translation>
    </message>
    <message>
        <source>The profile name you typed in is already in use.</source>
        <comment>ProfileNameInUse</comment>
        <translation>Numele de profil introdus este deja folosit.</translation>
    </message>
    <message>
        <source>The profile name you typed in contains at least one invalid special character.</source>
        <comment>ProfileNameIllegal</comment>
        <translation>Numele de profil introdus conține cel puțin un caracter special nevalid.</translation>
    </message>
    <message>
        <source>The following profile name will be taken after saving:</source>
        <comment>NameWillBeTaken</comment>
        <translation>După salvare va fi folosit următorul nume de profil:</translation>
    </message>
    <message>
        <source>A profile name cannot begin with &quot;%s&quot;: a command line (a script, a shortcut, the launcher&apos;s list) would take the name for a switch.</source>
        <comment>ProfileNameLeadingDash</comment>
        <translation>Numele unui profil nu poate începe cu &quot;%s&quot;: o linie de comandă (un script, o scurtătură, lista lansatorului) ar lua numele drept o opțiune.</translation>
    </message>
    <message>
        <source>A profile name cannot begin or end with a blank: the profile is saved without it, and a command line that names it with the blank would not find it.</source>
        <comment>ProfileNameEdgeBlank</comment>
        <translation>Numele unui profil nu poate începe sau se termina cu un spațiu: profilul este salvat fără el, iar o linie de comandă care îl numește cu spațiul nu l-ar găsi.</translation>
    </message>
    <message>
        <source>A profile name cannot hold a tab: a command line would take the name for two.</source>
        <comment>ProfileNameTab</comment>
        <translation>Numele unui profil nu poate conține un tab: o linie de comandă ar lua numele drept două.</translation>
    </message>
    <message>
        <source>Click here to view the report.</source>
        <comment>ClickHereShowLog</comment>
        <translation>Faceți clic aici pentru a vedea raportul.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; was canceled by the user before executing it.</source>
        <comment>ErrorProfileNotStarted</comment>
        <translation>Profilul &quot;%s&quot; a fost anulat de utilizator înainte de executare.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; has been executed but no data has been processed.</source>
        <comment>ErrorProfileNotRun</comment>
        <translation>Profilul &quot;%s&quot; a fost executat, dar nu au fost procesate date.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory does not exist.</source>
        <comment>ErrorSourceDirDoesNotExist</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul sursă nu există.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source or destination directory is not writable.</source>
        <comment>ErrorCanNotWriteToSourceOrDestDir</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul sursă sau destinație nu poate fi scris.</translation>
    </message>
    <message>
        <source>If this drive is a network drive, please restart %s WITHOUT administrator rights.</source>
        <comment>ErrorNetworkDriveAdvice</comment>
        <translation>Dacă această unitate este o unitate de rețea, reporniți %s FĂRĂ drepturi de administrator.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the file list can not be written to the desired directory.</source>
        <comment>ErrorCanNotWriteToFileListDir</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece lista de fișiere nu poate fi scrisă în directorul dorit.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library has been modified.</source>
        <comment>Error7zDLLNotOfficial</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece biblioteca {SevenZipLibrary} a fost modificată.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} library is not up to date.</source>
        <comment>Error7zDLLOutdated</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece biblioteca {SevenZipLibrary} nu este actualizată.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the {SevenZipLibrary} file could not be found.</source>
        <comment>Error7zDLLNotFound</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece fișierul {SevenZipLibrary} nu a putut fi găsit.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of an unknown error.</source>
        <comment>ErrorProfileUnknownError</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat din cauza unei erori necunoscute.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the execution was excluded for %s.</source>
        <comment>AdviceProfileExcludedForThisDay</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece execuția a fost exclusă pentru %s.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the source volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>SourceLabelNotMatching</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece eticheta volumului sursă (%s) nu corespunde etichetei din setările profilului (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the label of the destination volume (%s) does not match the label in the profile settings (%s).</source>
        <comment>DestinationLabelNotMatching</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece eticheta volumului destinație (%s) nu corespunde etichetei din setările profilului (%s).</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because no directory for data to be deleted has been specified.</source>
        <comment>RizeroDirectoryNotSet</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece nu a fost specificat niciun director pentru datele de șters.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the source directory is not interpretable.</source>
        <comment>SourceDirNotValid</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul sursă nu poate fi interpretat.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the destination directory is not interpretable.</source>
        <comment>DestinationDirNotValid</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul destinație nu poate fi interpretat.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for data to be deleted is not interpretable.</source>
        <comment>RizeroDirNotValid</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul pentru datele de șters nu poate fi interpretat.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because the directory for the file list is not interpretable.</source>
        <comment>SetSaveFileListToFileDirNotValid</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat deoarece directorul pentru lista de fișiere nu poate fi interpretat.</translation>
    </message>
    <message>
        <source>Profile &quot;%s&quot; can not be executed because of problems running events.</source>
        <comment>ErrorOccuredWhenExecutingProgramsBeforeProfile</comment>
        <translation>Profilul &quot;%s&quot; nu poate fi executat din cauza unor probleme la rularea evenimentelor.</translation>
    </message>
</context>
</TS>
