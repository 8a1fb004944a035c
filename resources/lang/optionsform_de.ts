<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TFormOptionsStrings</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <comment>TabSheet1</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>GroupBox8</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <comment>Label13</comment>
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <source>Translated by:</source>
        <comment>TranslatedBy</comment>
        <translation>Übersetzt von:</translation>
    </message>
    <message>
        <source>the {ProductTitle} team</source>
        <comment>Translators</comment>
        <translation>dem {ProductTitle}-Team</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>GroupBox1</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Retention period in days before log files are deleted. 0 means, log files will never be deleted.</source>
        <comment>Label1</comment>
        <translation>Aufbewahrungsdauer in Tagen, bevor Protokolldateien gelöscht werden. 0 bedeutet, dass Protokolldateien nie gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <comment>Button4</comment>
        <translation>Alle Protokolle löschen</translation>
    </message>
    <message>
        <source>Information about the amount of data to be logged while a profile is running.</source>
        <comment>Label35</comment>
        <translation>Angaben zum Umfang der Daten, die während der Ausführung eines Profils protokolliert werden.</translation>
    </message>
    <message>
        <source>Ignore the following drives</source>
        <comment>GroupBox5</comment>
        <translation>Folgende Laufwerke ignorieren</translation>
    </message>
    <message>
        <source>No notification window is displayed for the removable media on the right when they are connected. By deleting an entry, the notification window will be displayed again.</source>
        <comment>Label7</comment>
        <translation>Für die rechts aufgeführten Wechseldatenträger wird beim Anschließen kein Benachrichtigungsfenster angezeigt. Wird ein Eintrag gelöscht, erscheint das Benachrichtigungsfenster wieder.</translation>
    </message>
    <message>
        <source>Delete checked items</source>
        <comment>Button3</comment>
        <translation>Markierte Einträge löschen</translation>
    </message>
    <message>
        <source>Display notifications for new drives</source>
        <comment>CheckBox8</comment>
        <translation>Benachrichtigungen für neue Laufwerke anzeigen</translation>
    </message>
    <message>
        <source>Program options</source>
        <comment>TabSheet3</comment>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>GroupBox14</comment>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Start this program when I log in</source>
        <comment>CheckBox3</comment>
        <translation>Dieses Programm bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <comment>CheckBox4</comment>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Start in silent mode</source>
        <comment>CheckBox32</comment>
        <translation>Im stillen Modus starten</translation>
    </message>
    <message>
        <source>Delay the program start</source>
        <comment>Label44</comment>
        <translation>Programmstart um</translation>
    </message>
    <message>
        <source>minute(s) after logging in</source>
        <comment>Label44After</comment>
        <translation>Minute(n) nach der Anmeldung verzögern</translation>
    </message>
    <message>
        <source>Wait</source>
        <comment>Label6</comment>
        <translation>Nach dem Programmstart</translation>
    </message>
    <message>
        <source>minute(s) before running profiles after the program start</source>
        <comment>Label6After</comment>
        <translation>Minute(n) warten, bevor Profile ausgeführt werden</translation>
    </message>
    <message>
        <source>Advice:</source>
        <comment>AdviceWord</comment>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>This option only applies to automated profiles</source>
        <comment>KvHTMLLabel1</comment>
        <translation>Diese Option gilt nur für automatisierte Profile</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <comment>GroupBox4</comment>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Hide the system tray icon</source>
        <comment>CheckBox5</comment>
        <translation>Symbol im Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the system tray</source>
        <comment>CheckBox35</comment>
        <translation>Statussymbol im Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the taskbar</source>
        <comment>CheckBox36</comment>
        <translation>Statussymbol in der Taskleiste ausblenden</translation>
    </message>
    <message>
        <source>Minimise to tray on close</source>
        <comment>CheckBox6</comment>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Confirm the exit of the program</source>
        <comment>CheckBox1</comment>
        <translation>Beenden des Programms bestätigen</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <comment>CheckBox13</comment>
        <translation>Startbildschirm beim Start anzeigen</translation>
    </message>
    <message>
        <source>Close message dialogues automatically after</source>
        <comment>CheckBox22</comment>
        <translation>Meldungsfenster automatisch schließen nach</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>CheckBox22After</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Show &quot;low memory&quot; warning if necessary</source>
        <comment>CheckBox23</comment>
        <translation>Bei Bedarf Warnung &quot;wenig Arbeitsspeicher&quot; anzeigen</translation>
    </message>
    <message>
        <source>Start application with administrator privileges (not available: the program always runs with your own rights)</source>
        <comment>CheckBox25</comment>
        <translation>Anwendung mit Administratorrechten starten (nicht verfügbar: das Programm läuft immer mit Ihren eigenen Rechten)</translation>
    </message>
    <message>
        <source>I/O cleanup when starting and stopping the program</source>
        <comment>CheckBox31</comment>
        <translation>E/A-Bereinigung beim Starten und Beenden des Programms</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>TabSheet11</comment>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>GroupBox17</comment>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>The profile list allows favorising profiles. A click on the &quot;star&quot; favors a profile. All favoured profiles are listed in a corresponding group. This group tab can be hidden. The favorites functionality can also be completely deactivated.</source>
        <comment>Label50</comment>
        <translation>Die Profilliste erlaubt das Favorisieren von Profilen. Ein Klick auf den &quot;Stern&quot; favorisiert ein Profil. Alle favorisierten Profile werden in einer eigenen Gruppe aufgelistet. Dieser Gruppenreiter kann ausgeblendet werden. Die Favoritenfunktion kann auch vollständig deaktiviert werden.</translation>
    </message>
    <message>
        <source>Show toggle switch to activate/deactivate profiles</source>
        <comment>CheckBox33</comment>
        <translation>Schalter zum Aktivieren/Deaktivieren von Profilen anzeigen</translation>
    </message>
    <message>
        <source>Activate favorites function</source>
        <comment>CheckBox11</comment>
        <translation>Favoritenfunktion aktivieren</translation>
    </message>
    <message>
        <source>Show favorites group tab</source>
        <comment>CheckBox14</comment>
        <translation>Gruppenreiter der Favoriten anzeigen</translation>
    </message>
    <message>
        <source>Show status icons of the profiles in the group tabs</source>
        <comment>CheckBox20</comment>
        <translation>Statussymbole der Profile in den Gruppenreitern anzeigen</translation>
    </message>
    <message>
        <source>Show additional information in group tabs</source>
        <comment>CheckBox38</comment>
        <translation>Zusätzliche Informationen in den Gruppenreitern anzeigen</translation>
    </message>
    <message>
        <source>Enable recycle bin</source>
        <comment>CheckBox34</comment>
        <translation>Papierkorb aktivieren</translation>
    </message>
    <message>
        <source>User-defined width of the profile group tabs:</source>
        <comment>Label21</comment>
        <translation>Benutzerdefinierte Breite der Profilgruppenreiter:</translation>
    </message>
    <message>
        <source>User-defined height of the profile group tabs:</source>
        <comment>Label46</comment>
        <translation>Benutzerdefinierte Höhe der Profilgruppenreiter:</translation>
    </message>
    <message>
        <source>User-defined distance between profile group tabs:</source>
        <comment>Label55</comment>
        <translation>Benutzerdefinierter Abstand zwischen den Profilgruppenreitern:</translation>
    </message>
    <message>
        <source>%d px</source>
        <comment>PixelValue</comment>
        <translation>%d px</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>TabSheet7</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Icon sets</source>
        <comment>GroupBox12</comment>
        <translation>Symbolsätze</translation>
    </message>
    <message>
        <source>There are different icon sets available from which you can choose to display the program in the way that is most convenient for you.</source>
        <comment>Label24</comment>
        <translation>Es stehen verschiedene Symbolsätze zur Verfügung, aus denen Sie wählen können, um das Programm so darzustellen, wie es für Sie am angenehmsten ist.</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <comment>GroupBox18</comment>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>You prefer a dark user interface? Activate the dark mode!</source>
        <comment>Label45</comment>
        <translation>Sie bevorzugen eine dunkle Benutzeroberfläche? Aktivieren Sie den dunklen Modus!</translation>
    </message>
    <message>
        <source>Activate dark mode</source>
        <comment>CheckBox37</comment>
        <translation>Dunklen Modus aktivieren</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>TabSheet2</comment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>multithreading is only available for multi-core processors!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>Multithreading ist nur für Mehrkernprozessoren verfügbar!</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <comment>GroupBox9</comment>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>CheckBox12</comment>
        <translation>Multithreading verwenden</translation>
    </message>
    <message>
        <source>Multithreading can speed up the process. Too many threads can slow down the process.</source>
        <comment>Label14</comment>
        <translation>Multithreading kann den Vorgang beschleunigen. Zu viele Threads können den Vorgang verlangsamen.</translation>
    </message>
    <message>
        <source>Max. no. of threads</source>
        <comment>Label15</comment>
        <translation>Max. Anzahl Threads</translation>
    </message>
    <message>
        <source>Use multithreading above</source>
        <comment>Label16</comment>
        <translation>Multithreading ab</translation>
    </message>
    <message>
        <source>MB of processing volume</source>
        <comment>Label16After</comment>
        <translation>MB Verarbeitungsvolumen verwenden</translation>
    </message>
    <message>
        <source>File processing</source>
        <comment>TabSheet4</comment>
        <translation>Dateiverarbeitung</translation>
    </message>
    <message>
        <source>General options (profile independent)</source>
        <comment>GroupBox6</comment>
        <translation>Allgemeine Optionen (profilunabhängig)</translation>
    </message>
    <message>
        <source>Move deleted files to the trash</source>
        <comment>CheckBox7</comment>
        <translation>Gelöschte Dateien in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Show system tray notifications</source>
        <comment>CheckBox9</comment>
        <translation>Benachrichtigungen im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Temporary directory:</source>
        <comment>Label30</comment>
        <translation>Temporäres Verzeichnis:</translation>
    </message>
    <message>
        <source>System temporary folder</source>
        <comment>ComboBox7[0]</comment>
        <translation>Temporärer Ordner des Systems</translation>
    </message>
    <message>
        <source>Subdirectory in {ProductTitle} directory</source>
        <comment>ComboBox7[1]</comment>
        <translation>Unterverzeichnis im {ProductTitle}-Verzeichnis</translation>
    </message>
    <message>
        <source>visualisation is not available in silent mode!</source>
        <comment>KvHTMLLabel3</comment>
        <translation>die Visualisierung ist im stillen Modus nicht verfügbar!</translation>
    </message>
    <message>
        <source>Progress visualisation</source>
        <comment>GroupBox3</comment>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Show progress</source>
        <comment>CheckBox2</comment>
        <translation>Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>If you enable this option a progress bar will be displayed during the process in the main window. Disabling this option may speed up the process.</source>
        <comment>Label5</comment>
        <translation>Wenn Sie diese Option aktivieren, wird während des Vorgangs im Hauptfenster ein Fortschrittsbalken angezeigt. Das Deaktivieren dieser Option kann den Vorgang beschleunigen.</translation>
    </message>
    <message>
        <source>Select progress display mode:</source>
        <comment>Label27</comment>
        <translation>Art der Fortschrittsanzeige wählen:</translation>
    </message>
    <message>
        <source>Show the progress only in the main window</source>
        <comment>ComboBox6[0]</comment>
        <translation>Fortschritt nur im Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Show the progress inside the profile list</source>
        <comment>ComboBox6[1]</comment>
        <translation>Fortschritt innerhalb der Profilliste anzeigen</translation>
    </message>
    <message>
        <source>Show the progress in a dialogue with additional detailed information</source>
        <comment>ComboBox6[2]</comment>
        <translation>Fortschritt in einem Dialog mit zusätzlichen Detailinformationen anzeigen</translation>
    </message>
    <message>
        <source>Show the progress in the system tray if the program is minimised</source>
        <comment>ComboBox6[3]</comment>
        <translation>Fortschritt im Infobereich anzeigen, wenn das Programm minimiert ist</translation>
    </message>
    <message>
        <source>Open dialogue expanded initially</source>
        <comment>CheckBox24</comment>
        <translation>Dialog anfangs erweitert öffnen</translation>
    </message>
    <message>
        <source>No options available for this mode </source>
        <comment>Label28</comment>
        <translation>Für diesen Modus sind keine Optionen verfügbar </translation>
    </message>
    <message>
        <source>Number/date format</source>
        <comment>TabSheet8</comment>
        <translation>Zahlen-/Datumsformat</translation>
    </message>
    <message>
        <source>Numbers, date and time formats</source>
        <comment>GroupBox13</comment>
        <translation>Zahlen-, Datums- und Zeitformate</translation>
    </message>
    <message>
        <source>Specify the format in which numbers, date and time should be displayed in different places. The format chosen below is also used for log files.</source>
        <comment>Label22</comment>
        <translation>Legen Sie fest, in welchem Format Zahlen, Datum und Uhrzeit an verschiedenen Stellen angezeigt werden sollen. Das unten gewählte Format wird auch für Protokolldateien verwendet.</translation>
    </message>
    <message>
        <source>ISO</source>
        <comment>RadioButton1</comment>
        <translation>ISO</translation>
    </message>
    <message>
        <source>EU</source>
        <comment>RadioButton2</comment>
        <translation>EU</translation>
    </message>
    <message>
        <source>US</source>
        <comment>RadioButton3</comment>
        <translation>US</translation>
    </message>
    <message>
        <source>System</source>
        <comment>RadioButton4</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Summer/winter time</source>
        <comment>TabSheet10</comment>
        <translation>Sommer-/Winterzeit</translation>
    </message>
    <message>
        <source>Ignore time difference</source>
        <comment>GroupBox16</comment>
        <translation>Zeitunterschied ignorieren</translation>
    </message>
    <message>
        <source>Specify the time in hours, minutes and seconds that a source file must be older than a target file so that it will not be copied. Helpful in summer and winter time shifts. Entering 0 disables this option.</source>
        <comment>Label19</comment>
        <translation>Geben Sie die Zeit in Stunden, Minuten und Sekunden an, um die eine Quelldatei älter als eine Zieldatei sein muss, damit sie nicht kopiert wird. Hilfreich bei der Umstellung zwischen Sommer- und Winterzeit. Die Eingabe von 0 deaktiviert diese Option.</translation>
    </message>
    <message>
        <source>Comparing method:</source>
        <comment>Label25</comment>
        <translation>Vergleichsmethode:</translation>
    </message>
    <message>
        <source>Log by e-mail</source>
        <comment>TabSheet5</comment>
        <translation>Protokoll per E-Mail</translation>
    </message>
    <message>
        <source>Send profile log by e-mail</source>
        <comment>GroupBox2</comment>
        <translation>Profilprotokoll per E-Mail senden</translation>
    </message>
    <message>
        <source>Profile logs created after a profile run can be sent automatically by e-mail as an attachment. If several profiles are run consecutively, only one e-mail with all profile logs is sent.</source>
        <comment>StaticText1</comment>
        <translation>Nach einem Profildurchlauf erstellte Profilprotokolle können automatisch als Anhang per E-Mail versendet werden. Werden mehrere Profile nacheinander ausgeführt, wird nur eine E-Mail mit allen Profilprotokollen gesendet.</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox10</comment>
        <translation>E-Mail-Benachrichtigungen aktivieren</translation>
    </message>
    <message>
        <source>Click to open SMTP settings</source>
        <comment>KvHTMLLabel6</comment>
        <translation>Klicken, um die SMTP-Einstellungen zu öffnen</translation>
    </message>
    <message>
        <source>Error:</source>
        <comment>ErrorWord</comment>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>{SendMailProgram} is not installed. Please update {ProductTitle}.</source>
        <comment>KvHTMLLabel7</comment>
        <translation>{SendMailProgram} ist nicht installiert. Bitte aktualisieren Sie {ProductTitle}.</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>TabSheet6</comment>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Auto update options</source>
        <comment>GroupBox10</comment>
        <translation>Optionen der automatischen Aktualisierung</translation>
    </message>
    <message>
        <source>{ProductTitle} can automatically search for updates in the background from time to time and you must not do anything. Just enter the desired search interval and let {ProductTitle} search for updates.</source>
        <comment>Label20</comment>
        <translation>{ProductTitle} kann von Zeit zu Zeit im Hintergrund automatisch nach Aktualisierungen suchen, ohne dass Sie etwas tun müssen. Geben Sie einfach das gewünschte Suchintervall ein und lassen Sie {ProductTitle} nach Aktualisierungen suchen.</translation>
    </message>
    <message>
        <source>Search for updates at program startup (every</source>
        <comment>CheckBox17</comment>
        <translation>Beim Programmstart nach Aktualisierungen suchen (alle</translation>
    </message>
    <message>
        <source>day(s))</source>
        <comment>CheckBox17After</comment>
        <translation>Tag(e))</translation>
    </message>
    <message>
        <source>Confirm download of the updates</source>
        <comment>CheckBox21</comment>
        <translation>Herunterladen der Aktualisierungen bestätigen</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>GroupBox11</comment>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Silent update</source>
        <comment>CheckBox19</comment>
        <translation>Stille Aktualisierung</translation>
    </message>
    <message>
        <source>If the silent update option is enabled, you do not have to confirm the updates to install and no further informations regarding the updates are displayed. This option overrides the option </source>
        <comment>Label23</comment>
        <translation>Wenn die Option der stillen Aktualisierung aktiviert ist, müssen Sie die zu installierenden Aktualisierungen nicht bestätigen und es werden keine weiteren Informationen zu den Aktualisierungen angezeigt. Diese Option hat Vorrang vor der Option </translation>
    </message>
    <message>
        <source>You can choose whether program updates should download updated files in a 32 bit architecture or 64 bit architecture.</source>
        <comment>Label2</comment>
        <translation>Sie können wählen, ob Programmaktualisierungen aktualisierte Dateien in einer 32-Bit- oder 64-Bit-Architektur herunterladen sollen.</translation>
    </message>
    <message>
        <source>In total, you can choose from two update channels. The stable channel provides updates that have been released for daily use. The preview channel is for all curious people who want to know what&apos;s coming soon.</source>
        <comment>Label26</comment>
        <translation>Insgesamt können Sie zwischen zwei Aktualisierungskanälen wählen. Der stabile Kanal liefert Aktualisierungen, die für den täglichen Gebrauch freigegeben wurden. Der Vorschaukanal ist für alle Neugierigen, die wissen möchten, was demnächst kommt.</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>TabSheet9</comment>
        <translation>Dialoge zurücksetzen</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>GroupBox15</comment>
        <translation>Dialoge zurücksetzen</translation>
    </message>
    <message>
        <source>Some dialogues offer the option of not displaying them after confirmation in the future. Here you have the option to reset this behavior for all dialogs.</source>
        <comment>Label17</comment>
        <translation>Einige Dialoge bieten die Möglichkeit, sie nach einer Bestätigung künftig nicht mehr anzuzeigen. Hier können Sie dieses Verhalten für alle Dialoge zurücksetzen.</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Silent mode&quot; dialogue</source>
        <comment>CheckBox26</comment>
        <translation>Dialog &quot;Stillen Modus bestätigen&quot; anzeigen</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Restart&quot; dialogue</source>
        <comment>CheckBox27</comment>
        <translation>Dialog &quot;Neustart bestätigen&quot; anzeigen</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Unsaved profile changes&quot; dialogue</source>
        <comment>CheckBox28</comment>
        <translation>Dialog &quot;Ungespeicherte Profiländerungen bestätigen&quot; anzeigen</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Many files need to be displayed in profile preview&quot; dialogue</source>
        <comment>CheckBox29</comment>
        <translation>Dialog &quot;Bestätigen, dass viele Dateien in der Profilvorschau angezeigt werden müssen&quot; anzeigen</translation>
    </message>
    <message>
        <source>Show &quot;Program not closed correctly&quot; dialogue</source>
        <comment>CheckBox30</comment>
        <translation>Dialog &quot;Programm wurde nicht korrekt beendet&quot; anzeigen</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Alle Einstellungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you really want to delete all log files?</source>
        <comment>DeleteAllLogs</comment>
        <translation>Möchten Sie wirklich alle Protokolldateien löschen?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of all pages to their defaults? The pages show the defaults at once; they are stored when you press OK.</source>
        <comment>ResetAllQuestion</comment>
        <translation>Möchten Sie die Einstellungen aller Seiten auf ihre Standardwerte zurücksetzen? Die Seiten zeigen die Standardwerte sofort; gespeichert werden sie, wenn Sie auf OK klicken.</translation>
    </message>
    <message>
        <source>Put your own pictures into the folder %s, or into %s beside the program: one PNG file per picture, named like the picture it replaces, in the subfolder Main, program-settings, profile-settings or tray-windows. A picture in the first folder is used before one in the second.</source>
        <comment>CustomIconPackHint</comment>
        <translation>Legen Sie Ihre eigenen Bilder in den Ordner %s oder in den Ordner %s neben dem Programm: eine PNG-Datei je Bild, benannt wie das Bild, das sie ersetzt, im Unterordner Main, program-settings, profile-settings oder tray-windows. Ein Bild im ersten Ordner hat Vorrang vor einem im zweiten.</translation>
    </message>
</context>
</TS>
