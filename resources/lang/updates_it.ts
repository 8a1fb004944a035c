<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TUpdaterStrings</name>
    <message>
        <source>Downloading update ...</source>
        <comment>DownloadingUpdates</comment>
        <translation>Scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Restart for applying the update</source>
        <comment>InstallUpdates</comment>
        <translation>Riavvia per applicare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Update has been installed successfully</source>
        <comment>UpdatesApplied</comment>
        <translation>L&apos;aggiornamento è stato installato correttamente</translation>
    </message>
    <message>
        <source>is up-to-date</source>
        <comment>IsCurrent</comment>
        <translation>è aggiornato</translation>
    </message>
    <message>
        <source>Update server could not be found</source>
        <comment>Offline</comment>
        <translation>Impossibile trovare il server degli aggiornamenti</translation>
    </message>
    <message>
        <source>The server is currently being maintained</source>
        <comment>UpdatesCurrentlyDisabled</comment>
        <translation>Il server è attualmente in manutenzione</translation>
    </message>
    <message>
        <source>Looking for updates ...</source>
        <comment>LookingForUpdates</comment>
        <translation>Ricerca di aggiornamenti ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>CheckForUpdates</comment>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Updates have been successfully installed</source>
        <comment>UpdatesInstalled</comment>
        <translation>Gli aggiornamenti sono stati installati correttamente</translation>
    </message>
    <message>
        <source>Main program</source>
        <comment>ProgramUpdate</comment>
        <translation>Programma principale</translation>
    </message>
    <message>
        <source>Additional update</source>
        <comment>AdditionalUpdate</comment>
        <translation>Aggiornamento aggiuntivo</translation>
    </message>
    <message>
        <source>security update</source>
        <comment>SecurityUpdate</comment>
        <translation>aggiornamento di sicurezza</translation>
    </message>
    <message>
        <source>important</source>
        <comment>ImportantUpdate</comment>
        <translation>importante</translation>
    </message>
    <message>
        <source>optional</source>
        <comment>OptionalUpdate</comment>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>recommended</source>
        <comment>RecommendedUpdate</comment>
        <translation>consigliato</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>FileMissing</comment>
        <translation>mancante</translation>
    </message>
    <message>
        <source>modified</source>
        <comment>FileModified</comment>
        <translation>modificato</translation>
    </message>
    <message>
        <source>This installation of {ProductTitle} is updated by the system&apos;s package manager. Please install the new version through it.</source>
        <comment>UpdatedByPackageManager</comment>
        <translation>Questa installazione di {ProductTitle} viene aggiornata dal gestore dei pacchetti del sistema. Si prega di installare la nuova versione tramite esso.</translation>
    </message>
    <message>
        <source>{ProductTitle} cannot install updates here: your user account cannot write its program folder. Please install the new version yourself, or give your account write access to the program folder.</source>
        <comment>ProgramFolderNotWritable</comment>
        <translation>{ProductTitle} non può installare aggiornamenti qui: il suo account utente non può scrivere nella cartella del programma. Installi la nuova versione personalmente o conceda al suo account l&apos;accesso in scrittura alla cartella del programma.</translation>
    </message>
    <message>
        <source>The update could not be verified and was discarded</source>
        <comment>UpdateDiscarded</comment>
        <translation>Non è stato possibile verificare l&apos;aggiornamento, che è stato scartato</translation>
    </message>
    <message>
        <source>The update was not installed: %s.&#xd;
&#xd;
{ProductTitle} is unchanged; you can check for updates again in the about window.</source>
        <comment>UpdateNotInstalled</comment>
        <translation>L&apos;aggiornamento non è stato installato: %s.&#xd;
&#xd;
{ProductTitle} è invariato; è possibile cercare di nuovo gli aggiornamenti nella finestra Informazioni.</translation>
    </message>
    <message>
        <source>the list of the downloaded files is damaged</source>
        <comment>UpdateRefusals[0]</comment>
        <translation>l&apos;elenco dei file scaricati è danneggiato</translation>
    </message>
    <message>
        <source>a downloaded file would have been installed outside the program folder</source>
        <comment>UpdateRefusals[1]</comment>
        <translation>un file scaricato sarebbe stato installato fuori dalla cartella del programma</translation>
    </message>
    <message>
        <source>a downloaded file is missing</source>
        <comment>UpdateRefusals[2]</comment>
        <translation>manca un file scaricato</translation>
    </message>
    <message>
        <source>a downloaded file was changed after the download</source>
        <comment>UpdateRefusals[3]</comment>
        <translation>un file scaricato è stato modificato dopo il download</translation>
    </message>
    <message>
        <source>a downloaded file could not be read</source>
        <comment>UpdateRefusals[4]</comment>
        <translation>non è stato possibile leggere un file scaricato</translation>
    </message>
    <message>
        <source>a folder stands where a program file belongs</source>
        <comment>UpdateRefusals[5]</comment>
        <translation>al posto di un file del programma si trova una cartella</translation>
    </message>
    <message>
        <source>the program folder could not be written</source>
        <comment>UpdateRefusals[6]</comment>
        <translation>non è stato possibile scrivere nella cartella del programma</translation>
    </message>
    <message>
        <source>the new main program does not start on this computer</source>
        <comment>UpdateRefusals[7]</comment>
        <translation>il nuovo programma principale non si avvia su questo computer</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>UpdateRefusalWithCause</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>it ended with status %d</source>
        <comment>ProgramEndedWithStatus</comment>
        <translation>è terminato con lo stato %d</translation>
    </message>
    <message>
        <source>it did not end within %d seconds</source>
        <comment>ProgramDidNotEnd</comment>
        <translation>non è terminato entro %d secondi</translation>
    </message>
</context>
<context>
    <name>TUpdateInfoWindowTexts</name>
    <message>
        <source>Updates available for {ProductTitle}</source>
        <comment>Caption[0]</comment>
        <translation>Aggiornamenti disponibili per {ProductTitle}</translation>
    </message>
    <message>
        <source>Download updates for {ProductTitle}</source>
        <comment>Caption[1]</comment>
        <translation>Scarica gli aggiornamenti per {ProductTitle}</translation>
    </message>
    <message>
        <source>Download updates now</source>
        <comment>InstallUpdatesNow[0]</comment>
        <translation>Scarica gli aggiornamenti ora</translation>
    </message>
    <message>
        <source>Install updates now</source>
        <comment>InstallUpdatesNow[1]</comment>
        <translation>Installa gli aggiornamenti ora</translation>
    </message>
    <message>
        <source>Open changelog in browser</source>
        <comment>ShowUpdateInfo</comment>
        <translation>Aprire il changelog nel browser</translation>
    </message>
</context>
</TS>
