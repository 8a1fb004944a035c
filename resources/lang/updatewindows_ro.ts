<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TFormUpdateAboutStrings</name>
    <message>
        <source>About {ProductTitle}</source>
        <comment>Caption</comment>
        <translation>Despre {ProductTitle}</translation>
    </message>
    <message>
        <source>About</source>
        <comment>TabSheet1</comment>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Copyright notices</source>
        <comment>TabSheet2</comment>
        <translation>Copyright notices</translation>
    </message>
    <message>
        <source>{ProductTitle} is a backup program by the {ProductTitle} developers and may be used under the terms of its licence.</source>
        <comment>LicenceSentence</comment>
        <translation>{ProductTitle} este un program de copii de siguranță al dezvoltatorilor {ProductTitle} și poate fi folosit în condițiile licenței sale.</translation>
    </message>
    <message>
        <source>Visit the website of {ProductTitle} now!</source>
        <comment>KvLabel1</comment>
        <translation>Vizitați acum site-ul web al {ProductTitle}!</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>Button2</comment>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <comment>AllRightsReserved</comment>
        <translation>Toate drepturile rezervate</translation>
    </message>
    <message>
        <source>or delete downloaded files</source>
        <comment>KvLabel3</comment>
        <translation>sau ștergeți fișierele descărcate</translation>
    </message>
    <message>
        <source>Most recent check for updates:</source>
        <comment>Label5</comment>
        <translation>Ultima căutare de actualizări:</translation>
    </message>
    <message>
        <source>Updates were installed:</source>
        <comment>Label17</comment>
        <translation>Actualizări instalate:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <comment>Label19</comment>
        <translation>Canal de actualizare:</translation>
    </message>
    <message>
        <source>(change)</source>
        <comment>KvLabel5</comment>
        <translation>(schimbă)</translation>
    </message>
    <message>
        <source>(try again)</source>
        <comment>KvLabel4</comment>
        <translation>(încercați din nou)</translation>
    </message>
    <message>
        <source>3rd party software</source>
        <comment>TabSheet4</comment>
        <translation>Programe terțe</translation>
    </message>
    <message>
        <source>Parts of this program are based on 3rd party software, which is listed below:</source>
        <comment>Label16</comment>
        <translation>Părți ale acestui program se bazează pe programe terțe, enumerate mai jos:</translation>
    </message>
    <message>
        <source>by</source>
        <comment>MakerPreposition</comment>
        <translation>de la</translation>
    </message>
    <message>
        <source>For everyone who lost a file</source>
        <comment>TabSheet5</comment>
        <translation>Pentru toți cei care au pierdut un fișier</translation>
    </message>
    <message>
        <source>This program is dedicated to everyone who once lost a file that mattered and decided that it would never happen again.&#xd;
&#xd;
May your backups always be there when you need them.</source>
        <comment>Label24</comment>
        <translation>Acest program este dedicat tuturor celor care au pierdut odată un fișier important și au hotărât că nu se va mai întâmpla niciodată.&#xd;
&#xd;
Fie ca copiile voastre de siguranță să fie mereu acolo când aveți nevoie de ele.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button1</comment>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>TFormUpdateDetailsStrings</name>
    <message>
        <source>{ProductTitle} update</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} actualizare</translation>
    </message>
    <message>
        <source>Please select the updates you want to download and install:</source>
        <comment>Label1</comment>
        <translation>Vă rog selectați actualizările pe care doriți să le descarcați și instalați.</translation>
    </message>
    <message>
        <source>Program updates</source>
        <comment>CheckBox1</comment>
        <translation>Actualizări ale programului</translation>
    </message>
    <message>
        <source>Additional updates</source>
        <comment>CheckBox2</comment>
        <translation>Actualizări suplimentare</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>Button1</comment>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>Switch to Silent Update</source>
        <comment>CheckBox3</comment>
        <translation>Treceți la actualizări silențioase</translation>
    </message>
    <message>
        <source>Filename</source>
        <comment>ListView1[0]</comment>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ListView1[1]</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>ListView1[2]</comment>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Original</source>
        <comment>ListView1[3]</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>Button4</comment>
        <translation>Selectați actualizările</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <comment>Button5</comment>
        <translation>Arată modificările</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button3</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>TFormUpdateAvailableStrings</name>
    <message>
        <source>Show options</source>
        <comment>Image2</comment>
        <translation>Afișează opțiuni</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>InfoWindowCloseImage</comment>
        <translation>Închide</translation>
    </message>
</context>
</TS>
