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
        <source>The update could not be verified and was discarded</source>
        <comment>UpdateDiscarded</comment>
        <translation>Actualizarea nu a putut fi verificată și a fost eliminată</translation>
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
