<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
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
        <translation>En train d&apos;installer MAJ %d of %d </translation>
    </message>
    <message>
        <source>Updates are being installed ... </source>
        <comment>InstallingUpdates</comment>
        <translation>Mises à jour sont installées ... </translation>
    </message>
    <message>
        <source>Please close {MainProgram}</source>
        <comment>PleaseCloseKovra</comment>
        <translation>S&apos;il vous plaît fermez {MainProgram}</translation>
    </message>
    <message>
        <source>Please close {HelpProgram}</source>
        <comment>PleaseCloseHelp</comment>
        <translation>S&apos;il vous plaît fermez {HelpProgram}</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>CancelWaiting</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No update is staged, so there is nothing to install; without a display the main program is not started either.</source>
        <comment>NothingToInstall</comment>
        <translation>Aucune mise à jour n&apos;est préparée, il n&apos;y a donc rien à installer ; sans affichage, le programme principal n&apos;est pas démarré non plus.</translation>
    </message>
    <message>
        <source>{MainProgram} could not be started: &quot;%s&quot; cannot be run (%s).</source>
        <comment>MainProgramCannotRun</comment>
        <translation>{MainProgram} n&apos;a pas pu être démarré : &quot;%s&quot; ne peut pas être exécuté (%s).</translation>
    </message>
</context>
</TS>
