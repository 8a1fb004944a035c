<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TProgressTrayStrings</name>
    <message>
        <source>Close</source>
        <comment>CloseHint</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>ShowProgram</comment>
        <translation>{ProductTitle} anzeigen</translation>
    </message>
</context>
<context>
    <name>TNewDriveInfoStrings</name>
    <message>
        <source>New drive detected</source>
        <comment>Caption</comment>
        <translation>Neues Laufwerk erkannt</translation>
    </message>
    <message>
        <source>A new drive has been detected</source>
        <comment>Headline</comment>
        <translation>Ein neues Laufwerk wurde erkannt</translation>
    </message>
    <message>
        <source>Would you like to create a new profile for this drive?</source>
        <comment>Question</comment>
        <translation>Möchten Sie ein neues Profil für dieses Laufwerk erstellen?</translation>
    </message>
    <message>
        <source>Mount point:</source>
        <comment>DriveLetter</comment>
        <translation>Einhängepunkt:</translation>
    </message>
    <message>
        <source>Drive name:</source>
        <comment>DriveName</comment>
        <translation>Laufwerksname:</translation>
    </message>
    <message>
        <source>Don&apos;t show again notifications for this drive</source>
        <comment>DontNotifyForDrive</comment>
        <translation>Keine Benachrichtigungen mehr für dieses Laufwerk anzeigen</translation>
    </message>
    <message>
        <source>Run profiles with this source drive automatically</source>
        <comment>RunWithSourceDrive</comment>
        <translation>Profile mit diesem Quelllaufwerk automatisch ausführen</translation>
    </message>
    <message>
        <source>Run profiles with this destination drive automatically</source>
        <comment>RunWithDestinationDrive</comment>
        <translation>Profile mit diesem Ziellaufwerk automatisch ausführen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; these settings can be changed later in the&lt;br&gt;&quot;profile settings &gt; Show advanced profile options&quot;.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Tipp:&lt;/b&gt; diese Einstellungen können später in den &quot;Profileinstellungen &gt;&lt;br&gt;Erweiterte Profileinstellungen anzeigen&quot; nachträglich geändert werden.</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <comment>DontShowWindowAgain</comment>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TCleanUpStrings</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Aufräumarbeiten</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>CleaningUp</comment>
        <translation>{ProductTitle} räumt gerade auf ...</translation>
    </message>
</context>
</TS>
