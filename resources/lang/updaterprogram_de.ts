<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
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
        <translation>Installation von Update %d von %d </translation>
    </message>
    <message>
        <source>Updates are being installed ... </source>
        <comment>InstallingUpdates</comment>
        <translation>Updates werden installiert ... </translation>
    </message>
    <message>
        <source>Please close {MainProgram}</source>
        <comment>PleaseCloseKovra</comment>
        <translation>Bitte {MainProgram} schließen</translation>
    </message>
    <message>
        <source>Please close {HelpProgram}</source>
        <comment>PleaseCloseHelp</comment>
        <translation>Bitte {HelpProgram} schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>CancelWaiting</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No update is staged, so there is nothing to install; without a display the main program is not started either.</source>
        <comment>NothingToInstall</comment>
        <translation>Es ist kein Update bereitgestellt, es gibt also nichts zu installieren; ohne Bildschirm wird auch das Hauptprogramm nicht gestartet.</translation>
    </message>
    <message>
        <source>{MainProgram} could not be started: &quot;%s&quot; cannot be run (%s).</source>
        <comment>MainProgramCannotRun</comment>
        <translation>{MainProgram} konnte nicht gestartet werden: &quot;%s&quot; lässt sich nicht ausführen (%s).</translation>
    </message>
</context>
</TS>
