<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TProgressTrayStrings</name>
    <message>
        <source>Close</source>
        <comment>CloseHint</comment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>ShowProgram</comment>
        <translation>Arată {ProductTitle}</translation>
    </message>
</context>
<context>
    <name>TNewDriveInfoStrings</name>
    <message>
        <source>New drive detected</source>
        <comment>Caption</comment>
        <translation>Unitate nouă detectată</translation>
    </message>
    <message>
        <source>A new drive has been detected</source>
        <comment>Headline</comment>
        <translation>A fost detectată o unitate nouă</translation>
    </message>
    <message>
        <source>Would you like to create a new profile for this drive?</source>
        <comment>Question</comment>
        <translation>Doriți să creați un profil nou pentru această unitate?</translation>
    </message>
    <message>
        <source>Mount point:</source>
        <comment>DriveLetter</comment>
        <translation>Punct de montare:</translation>
    </message>
    <message>
        <source>Drive name:</source>
        <comment>DriveName</comment>
        <translation>Numele unității:</translation>
    </message>
    <message>
        <source>Don&apos;t show again notifications for this drive</source>
        <comment>DontNotifyForDrive</comment>
        <translation>Nu mai afișa notificări pentru această unitate</translation>
    </message>
    <message>
        <source>Run profiles with this source drive automatically</source>
        <comment>RunWithSourceDrive</comment>
        <translation>Rulează automat profilurile cu această unitate sursă</translation>
    </message>
    <message>
        <source>Run profiles with this destination drive automatically</source>
        <comment>RunWithDestinationDrive</comment>
        <translation>Rulează automat profilurile cu această unitate destinație</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; these settings can be changed later in the&lt;br&gt;&quot;profile settings &gt; Show advanced profile options&quot;.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Sfat:&lt;/b&gt; aceste setări pot fi modificate mai târziu în&lt;br&gt;&quot;setările profilului &gt; Arată opțiunile avansate ale profilului&quot;.</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <comment>DontShowWindowAgain</comment>
        <translation>Nu mai afișa această fereastră</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>TCleanUpStrings</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Curăță</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>CleaningUp</comment>
        <translation>{ProductTitle} curăță ...</translation>
    </message>
</context>
</TS>
