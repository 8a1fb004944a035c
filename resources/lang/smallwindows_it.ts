<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TProgressTrayStrings</name>
    <message>
        <source>Close</source>
        <comment>CloseHint</comment>
        <translation>Chiudere</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>ShowProgram</comment>
        <translation>Mostra {ProductTitle}</translation>
    </message>
</context>
<context>
    <name>TNewDriveInfoStrings</name>
    <message>
        <source>New drive detected</source>
        <comment>Caption</comment>
        <translation>Nuova unità rilevata</translation>
    </message>
    <message>
        <source>A new drive has been detected</source>
        <comment>Headline</comment>
        <translation>È stata rilevata una nuova unità</translation>
    </message>
    <message>
        <source>Would you like to create a new profile for this drive?</source>
        <comment>Question</comment>
        <translation>Desidera creare un nuovo profilo per questa unità?</translation>
    </message>
    <message>
        <source>Mount point:</source>
        <comment>DriveLetter</comment>
        <translation>Punto di montaggio:</translation>
    </message>
    <message>
        <source>Drive name:</source>
        <comment>DriveName</comment>
        <translation>Nome dell&apos;unità:</translation>
    </message>
    <message>
        <source>Don&apos;t show again notifications for this drive</source>
        <comment>DontNotifyForDrive</comment>
        <translation>Non mostrare più notifiche per questa unità</translation>
    </message>
    <message>
        <source>Run profiles with this source drive automatically</source>
        <comment>RunWithSourceDrive</comment>
        <translation>Eseguire automaticamente i profili con questa unità di origine</translation>
    </message>
    <message>
        <source>Run profiles with this destination drive automatically</source>
        <comment>RunWithDestinationDrive</comment>
        <translation>Eseguire automaticamente i profili con questa unità di destinazione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; these settings can be changed later in the&lt;br&gt;&quot;profile settings &gt; Show advanced profile options&quot;.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Tip:&lt;/b&gt; these settings can be changed later in the&lt;br&gt;&quot;profile settings &gt; Show advanced profile options&quot;.</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <comment>DontShowWindowAgain</comment>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TCleanUpStrings</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>CleaningUp</comment>
        <translation>{ProductTitle} sta pulendo ...</translation>
    </message>
</context>
</TS>
