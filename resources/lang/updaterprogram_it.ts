<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TUpdaterGeneralStrings</name>
    <message>
        <source>{ProductTitle} Updater</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} Updater</translation>
    </message>
    <message>
        <source>Installing update %d of %d </source>
        <comment>InstallingUpdateNfromM</comment>
        <translation>Installazione dell&apos;aggiornamento %d di %d </translation>
    </message>
    <message>
        <source>Updates are being installed ... </source>
        <comment>InstallingUpdates</comment>
        <translation>Gli aggiornamenti vengono installati ... </translation>
    </message>
    <message>
        <source>Please close {MainProgram}</source>
        <comment>PleaseCloseKovra</comment>
        <translation>Si prega di chiudere {MainProgram}</translation>
    </message>
    <message>
        <source>Please close {HelpProgram}</source>
        <comment>PleaseCloseHelp</comment>
        <translation>Si prega di chiudere {HelpProgram}</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>CancelWaiting</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No update is staged, so there is nothing to install; without a display the main program is not started either.</source>
        <comment>NothingToInstall</comment>
        <translation>Nessun aggiornamento è pronto, quindi non c&apos;è nulla da installare; senza schermo non viene avviato nemmeno il programma principale.</translation>
    </message>
    <message>
        <source>{MainProgram} could not be started: &quot;%s&quot; cannot be run (%s).</source>
        <comment>MainProgramCannotRun</comment>
        <translation>Impossibile avviare {MainProgram}: &quot;%s&quot; non può essere eseguito (%s).</translation>
    </message>
</context>
</TS>
