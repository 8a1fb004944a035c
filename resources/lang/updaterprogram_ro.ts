<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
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
        <translation>Se instalează actualizarea %d din %d </translation>
    </message>
    <message>
        <source>Updates are being installed ... </source>
        <comment>InstallingUpdates</comment>
        <translation>Actualizările sunt instalate ... </translation>
    </message>
    <message>
        <source>Please close {MainProgram}</source>
        <comment>PleaseCloseKovra</comment>
        <translation>Vă rugăm să închideți {MainProgram}</translation>
    </message>
    <message>
        <source>Please close {HelpProgram}</source>
        <comment>PleaseCloseHelp</comment>
        <translation>Vă rugăm să închideți {HelpProgram}</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>CancelWaiting</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>No update is staged, so there is nothing to install; without a display the main program is not started either.</source>
        <comment>NothingToInstall</comment>
        <translation>Nicio actualizare nu este pregătită, deci nu există nimic de instalat; fără ecran nici programul principal nu este pornit.</translation>
    </message>
    <message>
        <source>{MainProgram} could not be started: &quot;%s&quot; cannot be run (%s).</source>
        <comment>MainProgramCannotRun</comment>
        <translation>{MainProgram} nu a putut fi pornit: &quot;%s&quot; nu poate fi executat (%s).</translation>
    </message>
</context>
</TS>
