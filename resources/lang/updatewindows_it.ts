<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TFormUpdateAboutStrings</name>
    <message>
        <source>About {ProductTitle}</source>
        <comment>Caption</comment>
        <translation>Informazioni su {ProductTitle}</translation>
    </message>
    <message>
        <source>About</source>
        <comment>TabSheet1</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright notices</source>
        <comment>TabSheet2</comment>
        <translation>Note sul copyright</translation>
    </message>
    <message>
        <source>{ProductTitle} is a backup program by the {ProductTitle} developers and may be used under the terms of its licence.</source>
        <comment>LicenceSentence</comment>
        <translation>{ProductTitle} è un programma di backup degli sviluppatori di {ProductTitle} e può essere usato secondo i termini della sua licenza.</translation>
    </message>
    <message>
        <source>Visit the website of {ProductTitle} now!</source>
        <comment>KvLabel1</comment>
        <translation>Visita ora il sito web di {ProductTitle}!</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>Button2</comment>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <comment>AllRightsReserved</comment>
        <translation>Tutti i diritti riservati</translation>
    </message>
    <message>
        <source>or delete downloaded files</source>
        <comment>KvLabel3</comment>
        <translation>o elimina i file scaricati</translation>
    </message>
    <message>
        <source>Most recent check for updates:</source>
        <comment>Label5</comment>
        <translation>Ultima ricerca di aggiornamenti:</translation>
    </message>
    <message>
        <source>Updates were installed:</source>
        <comment>Label17</comment>
        <translation>Aggiornamenti installati:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <comment>Label19</comment>
        <translation>Canale di aggiornamento:</translation>
    </message>
    <message>
        <source>(change)</source>
        <comment>KvLabel5</comment>
        <translation>(cambia)</translation>
    </message>
    <message>
        <source>(try again)</source>
        <comment>KvLabel4</comment>
        <translation>(riprova)</translation>
    </message>
    <message>
        <source>3rd party software</source>
        <comment>TabSheet4</comment>
        <translation>Software di terze parti</translation>
    </message>
    <message>
        <source>Parts of this program are based on 3rd party software, which is listed below:</source>
        <comment>Label16</comment>
        <translation>Parti di questo programma si basano su software di terze parti, elencato qui sotto:</translation>
    </message>
    <message>
        <source>by</source>
        <comment>MakerPreposition</comment>
        <translation>di</translation>
    </message>
    <message>
        <source>For everyone who lost a file</source>
        <comment>TabSheet5</comment>
        <translation>Per chi ha perso un file</translation>
    </message>
    <message>
        <source>This program is dedicated to everyone who once lost a file that mattered and decided that it would never happen again.&#xd;
&#xd;
May your backups always be there when you need them.</source>
        <comment>Label24</comment>
        <translation>Questo programma è dedicato a tutti coloro che hanno perso un file importante e hanno deciso che non sarebbe mai più successo.&#xd;
&#xd;
Che i vostri backup ci siano sempre quando ne avete bisogno.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button1</comment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TFormUpdateDetailsStrings</name>
    <message>
        <source>{ProductTitle} update</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} aggiornamento</translation>
    </message>
    <message>
        <source>Please select the updates you want to download and install:</source>
        <comment>Label1</comment>
        <translation>Seleziona gli aggiornamenti da scaricare e installare:</translation>
    </message>
    <message>
        <source>Program updates</source>
        <comment>CheckBox1</comment>
        <translation>Aggiornamenti del programma</translation>
    </message>
    <message>
        <source>Additional updates</source>
        <comment>CheckBox2</comment>
        <translation>Aggiornamenti aggiuntivi</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>Button1</comment>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Switch to Silent Update</source>
        <comment>CheckBox3</comment>
        <translation>Passa agli aggiornamenti silenziosi</translation>
    </message>
    <message>
        <source>Filename</source>
        <comment>ListView1[0]</comment>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ListView1[1]</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>ListView1[2]</comment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Original</source>
        <comment>ListView1[3]</comment>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>Button4</comment>
        <translation>Seleziona aggiornamenti</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <comment>Button5</comment>
        <translation>Mostra modifiche</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button3</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TFormUpdateAvailableStrings</name>
    <message>
        <source>Show options</source>
        <comment>Image2</comment>
        <translation>Mostra opzioni</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>InfoWindowCloseImage</comment>
        <translation>Chiudere</translation>
    </message>
</context>
</TS>
