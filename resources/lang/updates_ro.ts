<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TUpdaterStrings</name>
    <message>
        <source>Downloading update ...</source>
        <comment>DownloadingUpdates</comment>
        <translation>Se descarcă actualizarea ...</translation>
    </message>
    <message>
        <source>Restart for applying the update</source>
        <comment>InstallUpdates</comment>
        <translation>Reporniți pentru a aplica actualizarea</translation>
    </message>
    <message>
        <source>Update has been installed successfully</source>
        <comment>UpdatesApplied</comment>
        <translation>Actualizarea a fost instalată cu succes</translation>
    </message>
    <message>
        <source>is up-to-date</source>
        <comment>IsCurrent</comment>
        <translation>este actualizat</translation>
    </message>
    <message>
        <source>Update server could not be found</source>
        <comment>Offline</comment>
        <translation>Serverul de actualizări nu a putut fi găsit</translation>
    </message>
    <message>
        <source>The server is currently being maintained</source>
        <comment>UpdatesCurrentlyDisabled</comment>
        <translation>Serverul este în prezent în mentenanță</translation>
    </message>
    <message>
        <source>Looking for updates ...</source>
        <comment>LookingForUpdates</comment>
        <translation>Se caută actualizări ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>CheckForUpdates</comment>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Updates have been successfully installed</source>
        <comment>UpdatesInstalled</comment>
        <translation>Actualizările au fost instalate cu succes</translation>
    </message>
    <message>
        <source>Main program</source>
        <comment>ProgramUpdate</comment>
        <translation>Main program</translation>
    </message>
    <message>
        <source>Additional update</source>
        <comment>AdditionalUpdate</comment>
        <translation>Actualizare suplimentară</translation>
    </message>
    <message>
        <source>security update</source>
        <comment>SecurityUpdate</comment>
        <translation>actualizare de securitate</translation>
    </message>
    <message>
        <source>important</source>
        <comment>ImportantUpdate</comment>
        <translation>important</translation>
    </message>
    <message>
        <source>optional</source>
        <comment>OptionalUpdate</comment>
        <translation>opțional</translation>
    </message>
    <message>
        <source>recommended</source>
        <comment>RecommendedUpdate</comment>
        <translation>recomandat</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>FileMissing</comment>
        <translation>lipsește</translation>
    </message>
    <message>
        <source>modified</source>
        <comment>FileModified</comment>
        <translation>modificat</translation>
    </message>
    <message>
        <source>This installation of {ProductTitle} is updated by the system&apos;s package manager. Please install the new version through it.</source>
        <comment>UpdatedByPackageManager</comment>
        <translation>Această instalare a {ProductTitle} este actualizată de managerul de pachete al sistemului. Vă rugăm să instalați noua versiune prin acesta.</translation>
    </message>
    <message>
        <source>{ProductTitle} cannot install updates here: your user account cannot write its program folder. Please install the new version yourself, or give your account write access to the program folder.</source>
        <comment>ProgramFolderNotWritable</comment>
        <translation>{ProductTitle} nu poate instala actualizări aici: contul dumneavoastră de utilizator nu poate scrie în folderul programului. Vă rugăm să instalați singur noua versiune sau să acordați contului dumneavoastră drept de scriere în folderul programului.</translation>
    </message>
    <message>
        <source>The update could not be verified and was discarded</source>
        <comment>UpdateDiscarded</comment>
        <translation>Actualizarea nu a putut fi verificată și a fost eliminată</translation>
    </message>
    <message>
        <source>The update was not installed: %s.&#xd;
&#xd;
{ProductTitle} is unchanged; you can check for updates again in the about window.</source>
        <comment>UpdateNotInstalled</comment>
        <translation>Actualizarea nu a fost instalată: %s.&#xd;
&#xd;
{ProductTitle} nu a fost modificat; puteți căuta din nou actualizări în fereastra Despre.</translation>
    </message>
    <message>
        <source>the list of the downloaded files is damaged</source>
        <comment>UpdateRefusals[0]</comment>
        <translation>lista fișierelor descărcate este deteriorată</translation>
    </message>
    <message>
        <source>a downloaded file would have been installed outside the program folder</source>
        <comment>UpdateRefusals[1]</comment>
        <translation>un fișier descărcat ar fi fost instalat în afara folderului programului</translation>
    </message>
    <message>
        <source>a downloaded file is missing</source>
        <comment>UpdateRefusals[2]</comment>
        <translation>lipsește un fișier descărcat</translation>
    </message>
    <message>
        <source>a downloaded file was changed after the download</source>
        <comment>UpdateRefusals[3]</comment>
        <translation>un fișier descărcat a fost modificat după descărcare</translation>
    </message>
    <message>
        <source>a downloaded file could not be read</source>
        <comment>UpdateRefusals[4]</comment>
        <translation>un fișier descărcat nu a putut fi citit</translation>
    </message>
    <message>
        <source>a folder stands where a program file belongs</source>
        <comment>UpdateRefusals[5]</comment>
        <translation>în locul unui fișier al programului se află un folder</translation>
    </message>
    <message>
        <source>the program folder could not be written</source>
        <comment>UpdateRefusals[6]</comment>
        <translation>folderul programului nu a putut fi scris</translation>
    </message>
    <message>
        <source>the new main program does not start on this computer</source>
        <comment>UpdateRefusals[7]</comment>
        <translation>noul program principal nu pornește pe acest calculator</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>UpdateRefusalWithCause</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>it ended with status %d</source>
        <comment>ProgramEndedWithStatus</comment>
        <translation>s-a încheiat cu starea %d</translation>
    </message>
    <message>
        <source>it did not end within %d seconds</source>
        <comment>ProgramDidNotEnd</comment>
        <translation>nu s-a încheiat în %d secunde</translation>
    </message>
</context>
<context>
    <name>TUpdateInfoWindowTexts</name>
    <message>
        <source>Updates available for {ProductTitle}</source>
        <comment>Caption[0]</comment>
        <translation>Actualizări disponibile pentru {ProductTitle}</translation>
    </message>
    <message>
        <source>Download updates for {ProductTitle}</source>
        <comment>Caption[1]</comment>
        <translation>Descărcați actualizări pentru {ProductTitle}</translation>
    </message>
    <message>
        <source>Download updates now</source>
        <comment>InstallUpdatesNow[0]</comment>
        <translation>Descărcați actualizările acum</translation>
    </message>
    <message>
        <source>Install updates now</source>
        <comment>InstallUpdatesNow[1]</comment>
        <translation>Instalați actualizările acum</translation>
    </message>
    <message>
        <source>Open changelog in browser</source>
        <comment>ShowUpdateInfo</comment>
        <translation>Deschideți jurnalul de schimbări în browser</translation>
    </message>
</context>
</TS>
