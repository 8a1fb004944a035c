<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TFormUpdateAboutStrings</name>
    <message>
        <source>About {ProductTitle}</source>
        <comment>Caption</comment>
        <translation>Über {ProductTitle}</translation>
    </message>
    <message>
        <source>About</source>
        <comment>TabSheet1</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright notices</source>
        <comment>TabSheet2</comment>
        <translation>Urheberrechtshinweise</translation>
    </message>
    <message>
        <source>{ProductTitle} is a backup program by the {ProductTitle} developers and may be used under the terms of its licence.</source>
        <comment>LicenceSentence</comment>
        <translation>{ProductTitle} ist ein Sicherungsprogramm der Entwickler von {ProductTitle} und darf nach den Bedingungen seiner Lizenz verwendet werden.</translation>
    </message>
    <message>
        <source>Visit the website of {ProductTitle} now!</source>
        <comment>KvLabel1</comment>
        <translation>Besuchen Sie jetzt die Webseite von {ProductTitle}!</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>Button2</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <comment>AllRightsReserved</comment>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>or delete downloaded files</source>
        <comment>KvLabel3</comment>
        <translation>oder heruntergeladene Dateien löschen</translation>
    </message>
    <message>
        <source>Most recent check for updates:</source>
        <comment>Label5</comment>
        <translation>Letzte Suche nach Updates:</translation>
    </message>
    <message>
        <source>Updates were installed:</source>
        <comment>Label17</comment>
        <translation>Updates wurden installiert:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <comment>Label19</comment>
        <translation>Update-Kanal:</translation>
    </message>
    <message>
        <source>(change)</source>
        <comment>KvLabel5</comment>
        <translation>(ändern)</translation>
    </message>
    <message>
        <source>(try again)</source>
        <comment>KvLabel4</comment>
        <translation>(erneut versuchen)</translation>
    </message>
    <message>
        <source>3rd party software</source>
        <comment>TabSheet4</comment>
        <translation>Software von Drittanbietern</translation>
    </message>
    <message>
        <source>Parts of this program are based on 3rd party software, which is listed below:</source>
        <comment>Label16</comment>
        <translation>Teile dieses Programms beruhen auf Software von Drittanbietern, die unten aufgeführt ist:</translation>
    </message>
    <message>
        <source>by</source>
        <comment>MakerPreposition</comment>
        <translation>von</translation>
    </message>
    <message>
        <source>For everyone who lost a file</source>
        <comment>TabSheet5</comment>
        <translation>Für alle, die einmal eine Datei verloren haben</translation>
    </message>
    <message>
        <source>This program is dedicated to everyone who once lost a file that mattered and decided that it would never happen again.&#xd;
&#xd;
May your backups always be there when you need them.</source>
        <comment>Label24</comment>
        <translation>Dieses Programm ist allen gewidmet, die einmal eine wichtige Datei verloren und beschlossen haben, dass es nie wieder geschehen soll.&#xd;
&#xd;
Mögen Ihre Sicherungen immer da sein, wenn Sie sie brauchen.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button1</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFormUpdateDetailsStrings</name>
    <message>
        <source>{ProductTitle} update</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} Update</translation>
    </message>
    <message>
        <source>Please select the updates you want to download and install:</source>
        <comment>Label1</comment>
        <translation>Bitte wählen Sie die Updates aus, die heruntergeladen und installiert werden sollen:</translation>
    </message>
    <message>
        <source>Program updates</source>
        <comment>CheckBox1</comment>
        <translation>Programm-Updates</translation>
    </message>
    <message>
        <source>Additional updates</source>
        <comment>CheckBox2</comment>
        <translation>Zusätzliche Updates</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>Button1</comment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Switch to Silent Update</source>
        <comment>CheckBox3</comment>
        <translation>Zu stillen Updates wechseln</translation>
    </message>
    <message>
        <source>Filename</source>
        <comment>ListView1[0]</comment>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ListView1[1]</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>ListView1[2]</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Original</source>
        <comment>ListView1[3]</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>Button4</comment>
        <translation>Updates auswählen</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <comment>Button5</comment>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button3</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormUpdateAvailableStrings</name>
    <message>
        <source>Show options</source>
        <comment>Image2</comment>
        <translation>Optionen anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>InfoWindowCloseImage</comment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
