<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TProfileSettingsStrings</name>
    <message>
        <source>Create or edit profile</source>
        <comment>Caption</comment>
        <translation>Profil erstellen oder bearbeiten</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>TabSheet1</comment>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This wizard will help you create a profile or edit an existing profile.</source>
        <comment>Label1</comment>
        <translation>Dieser Assistent hilft Ihnen, ein Profil zu erstellen oder ein vorhandenes Profil zu bearbeiten.</translation>
    </message>
    <message>
        <source>Most recommended profile settings. Copies selected files and directories in specified intervals.</source>
        <comment>Label3</comment>
        <translation>Die empfohlenen Profileinstellungen. Kopiert ausgewählte Dateien und Verzeichnisse in festgelegten Intervallen.</translation>
    </message>
    <message>
        <source>Here you can customize all profile settings which are available. Copies selected files and directories in specified intervals. Many other settings are possible.</source>
        <comment>Label5</comment>
        <translation>Hier können Sie alle verfügbaren Profileinstellungen anpassen. Kopiert ausgewählte Dateien und Verzeichnisse in festgelegten Intervallen. Viele weitere Einstellungen sind möglich.</translation>
    </message>
    <message>
        <source>Some profile settings (except meta data, profile name etc.) can be saved in so-called &quot;presets&quot;. When creating or editing a profile, this preset can then be loaded and the stored settings are adopted.</source>
        <comment>Label2</comment>
        <translation>Einige Profileinstellungen (außer Metadaten, Profilname usw.) können in sogenannten &quot;Vorlagen&quot; gespeichert werden. Beim Erstellen oder Bearbeiten eines Profils kann eine Vorlage dann geladen werden und die gespeicherten Einstellungen werden übernommen.</translation>
    </message>
    <message>
        <source>Don&apos;t use a preset</source>
        <comment>RadioButton5</comment>
        <translation>Keine Vorlage verwenden</translation>
    </message>
    <message>
        <source>Save as a preset</source>
        <comment>RadioButton6</comment>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Load data from preset</source>
        <comment>RadioButton7</comment>
        <translation>Daten aus Vorlage laden</translation>
    </message>
    <message>
        <source>Delete the current preset</source>
        <comment>KvHTMLLabel3</comment>
        <translation>Aktuelle Vorlage löschen</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>TabSheet2</comment>
        <translation>Quellverzeichnis</translation>
    </message>
    <message>
        <source>Select the directory whose content will be processed later by clicking on &quot;...&quot;.</source>
        <comment>Label9</comment>
        <translation>Wählen Sie durch Klicken auf &quot;...&quot; das Verzeichnis, dessen Inhalt später verarbeitet wird.</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>CheckBox17</comment>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Transfer directory structure of the source directory to the destination directory</source>
        <comment>CheckBox19</comment>
        <translation>Verzeichnisstruktur des Quellverzeichnisses in das Zielverzeichnis übertragen</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, the directories Test and Files will be created in the destination directory.</source>
        <comment>Label47</comment>
        <translation>Ist das Quellverzeichnis /Test/Files, werden die Verzeichnisse Test und Files im Zielverzeichnis erstellt.</translation>
    </message>
    <message>
        <source>Process entire source directory instead of just the content</source>
        <comment>CheckBox16</comment>
        <translation>Ganzes Quellverzeichnis statt nur dessen Inhalt verarbeiten</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, there will be created the directory Files in the destination directory.</source>
        <comment>Label48</comment>
        <translation>Ist das Quellverzeichnis /Test/Files, wird im Zielverzeichnis das Verzeichnis Files erstellt.</translation>
    </message>
    <message>
        <source>Start profile only when volume name is:</source>
        <comment>CheckBox3</comment>
        <translation>Profil nur starten, wenn der Datenträgername lautet:</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>TabSheet3</comment>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>Please select the destination directory in which all files stored in the source directory will be processed later.</source>
        <comment>Label11</comment>
        <translation>Bitte wählen Sie das Zielverzeichnis, in dem später alle Dateien des Quellverzeichnisses verarbeitet werden.</translation>
    </message>
    <message>
        <source>Select data</source>
        <comment>TabSheet7</comment>
        <translation>Daten auswählen</translation>
    </message>
    <message>
        <source>Process all data from source directory</source>
        <comment>RadioButton3</comment>
        <translation>Alle Daten des Quellverzeichnisses verarbeiten</translation>
    </message>
    <message>
        <source>Process only selected data from the source directory</source>
        <comment>RadioButton4</comment>
        <translation>Nur ausgewählte Daten des Quellverzeichnisses verarbeiten</translation>
    </message>
    <message>
        <source>Include: only selected files and directories will be processed. All others are ignored.</source>
        <comment>RadioButton10</comment>
        <translation>Einschließen: nur ausgewählte Dateien und Verzeichnisse werden verarbeitet. Alle anderen werden ignoriert.</translation>
    </message>
    <message>
        <source>Exclude: selected files and directories will be ignored. All others are processed.</source>
        <comment>RadioButton11</comment>
        <translation>Ausschließen: ausgewählte Dateien und Verzeichnisse werden ignoriert. Alle anderen werden verarbeitet.</translation>
    </message>
    <message>
        <source>Select files and directories</source>
        <comment>Button8</comment>
        <translation>Dateien und Verzeichnisse auswählen</translation>
    </message>
    <message>
        <source>Process all data from destination directory</source>
        <comment>RadioButton8</comment>
        <translation>Alle Daten des Zielverzeichnisses verarbeiten</translation>
    </message>
    <message>
        <source>Process only selected data from the destination directory</source>
        <comment>RadioButton9</comment>
        <translation>Nur ausgewählte Daten des Zielverzeichnisses verarbeiten</translation>
    </message>
    <message>
        <source>Wildcards: &lt;fc:</source>
        <comment>WildcardOpening</comment>
        <translation>Wildcards: &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Any single character, &lt;fc:</source>
        <comment>WildcardQuestionMark</comment>
        <translation>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Ein einzelnes Zeichen, &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = Zero or more characters</source>
        <comment>WildcardAsterisk</comment>
        <translation>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = 0 oder mehr Zeichen</translation>
    </message>
    <message>
        <source>The data selection is not available in preset mode.</source>
        <comment>KvHTMLLabel5</comment>
        <translation>Die Datenauswahl ist im Vorlagenmodus nicht verfügbar.</translation>
    </message>
    <message>
        <source>File comparison</source>
        <comment>TabSheet9</comment>
        <translation>Dateivergleich</translation>
    </message>
    <message>
        <source>Please select how the data should be compared. There are several possibilities with advantages and disadvantages. Alternatively, a second comparison method can be selected.</source>
        <comment>Label7</comment>
        <translation>Bitte wählen Sie, wie die Daten verglichen werden sollen. Es gibt mehrere Möglichkeiten mit Vor- und Nachteilen. Zusätzlich kann eine zweite Vergleichsmethode gewählt werden.</translation>
    </message>
    <message>
        <source>Comparison logic:</source>
        <comment>Label4</comment>
        <translation>Vergleichslogik:</translation>
    </message>
    <message>
        <source>Respect upper and lower case of file names</source>
        <comment>CheckBox25</comment>
        <translation>Groß- und Kleinschreibung von Dateinamen beachten</translation>
    </message>
    <message>
        <source>Never replace newer files with older ones</source>
        <comment>CheckBox27</comment>
        <translation>Neuere Dateien nie durch ältere ersetzen</translation>
    </message>
    <message>
        <source>Compare file hash of source and destination file after copying</source>
        <comment>CheckBox28</comment>
        <translation>Nach dem Kopieren den Datei-Hash von Quell- und Zieldatei vergleichen</translation>
    </message>
    <message>
        <source>The copy is read back and compared with the source file.</source>
        <comment>StaticText5</comment>
        <translation>Die Kopie wird zurückgelesen und mit der Quelldatei verglichen.</translation>
    </message>
    <message>
        <source>Reset the source files archive bit</source>
        <comment>CheckBox5</comment>
        <translation>Archivbit der Quelldateien zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;fc:$000000DF&gt;&lt;b&gt;No&lt;/b&gt;&lt;/fc&gt; comparison method has been selected! Any files are included and processed in the file&lt;br&gt;processing without being compared!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>Es wurde &lt;fc:$000000DF&gt;&lt;b&gt;keine&lt;/b&gt;&lt;/fc&gt; Vergleichsmethode gewählt! Alle Dateien werden ohne Vergleich in die&lt;br&gt;Verarbeitung aufgenommen!</translation>
    </message>
    <message>
        <source>Note: when using &quot;Mirror Copy&quot; mode, no data will be compared!</source>
        <comment>Label31</comment>
        <translation>Hinweis: im Modus &quot;Spiegelkopie&quot; werden keine Daten verglichen!</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>TabSheet4</comment>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>GroupBox1</comment>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>The profile does not start automatically.</source>
        <comment>Label14</comment>
        <translation>Das Profil startet nicht automatisch.</translation>
    </message>
    <message>
        <source>If you want to run this profile click &quot;Run profile(s)&quot; in the main menu. Also you can right-click on the profile and start from the context menu. A double click is also possible.</source>
        <comment>Label15</comment>
        <translation>Um dieses Profil auszuführen, klicken Sie im Hauptmenü auf &quot;Profil(e) ausführen&quot;. Sie können auch mit der rechten Maustaste auf das Profil klicken und es über das Kontextmenü starten. Ein Doppelklick ist ebenfalls möglich.</translation>
    </message>
    <message>
        <source>The profile will run in the specified interval below.</source>
        <comment>Label16</comment>
        <translation>Das Profil wird alle vom Anwender angegebenen Minuten ausgeführt.</translation>
    </message>
    <message>
        <source>Don&apos;t run before:</source>
        <comment>CheckBox1</comment>
        <translation>Nicht ausführen vor:</translation>
    </message>
    <message>
        <source>The profile will run once a day at the specified time below:</source>
        <comment>Label20</comment>
        <translation>Das Profil wird einmal täglich zur unten angegebenen Zeit ausgeführt:</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>Label21</comment>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>The profile runs every few days.</source>
        <comment>Label22</comment>
        <translation>Das Profil wird alle paar Tage ausgeführt.</translation>
    </message>
    <message>
        <source>The profile runs only when changes in the source directory are detected.</source>
        <comment>Label24</comment>
        <translation>Das Profil wird nur ausgeführt, wenn Änderungen im Quellverzeichnis erkannt werden.</translation>
    </message>
    <message>
        <source>Do not use this option when the source files changes frequently or when the source directory contains many files.</source>
        <comment>Label25</comment>
        <translation>Verwenden Sie diese Option nicht, wenn sich die Quelldateien häufig ändern oder das Quellverzeichnis viele Dateien enthält.</translation>
    </message>
    <message>
        <source>Force the profile execution after a certain time without changes detected:</source>
        <comment>Label36</comment>
        <translation>Ausführung des Profils erzwingen nach einer bestimmten Zeit ohne erkannte Änderungen:</translation>
    </message>
    <message>
        <source>Minimal number of changes:</source>
        <comment>Label8</comment>
        <translation>Minimale Anzahl an Änderungen:</translation>
    </message>
    <message>
        <source>Execute the current profile after completing the following profile:</source>
        <comment>Label51</comment>
        <translation>Das aktuelle Profil nach Abschluss des folgenden Profils ausführen:</translation>
    </message>
    <message>
        <source>Run profile on ...</source>
        <comment>GroupBox2</comment>
        <translation>Profil ausführen beim ...</translation>
    </message>
    <message>
        <source>... start of program</source>
        <comment>CheckBox6</comment>
        <translation>... Programmstart</translation>
    </message>
    <message>
        <source>... end of program</source>
        <comment>CheckBox7</comment>
        <translation>... Programmende</translation>
    </message>
    <message>
        <source>Don&apos;t run profile on</source>
        <comment>GroupBox3</comment>
        <translation>Profil nicht ausführen am</translation>
    </message>
    <message>
        <source>Interval will be set to manually!</source>
        <comment>Label34</comment>
        <translation>Das Intervall wird auf manuell gesetzt!</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>TabSheet5</comment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Save file list to a text file only</source>
        <comment>CheckBox22</comment>
        <translation>Nur die Dateiliste in einer Textdatei speichern</translation>
    </message>
    <message>
        <source>Click to see additional options</source>
        <comment>KvHTMLLabel4</comment>
        <translation>Klicken, um weitere Optionen zu sehen</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>TabSheet8</comment>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>In the advanced archive options you can find specific archive options such as file format, encryption and filename.</source>
        <comment>Label6</comment>
        <translation>In den erweiterten Archivoptionen finden Sie spezielle Archivoptionen wie Dateiformat, Verschlüsselung und Dateiname.</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>Button12</comment>
        <translation>Erweiterte Archivoptionen anzeigen</translation>
    </message>
    <message>
        <source>Save </source>
        <comment>Label26</comment>
        <translation>Behalte </translation>
    </message>
    <message>
        <source> version(s) of deleted files of the destination directory</source>
        <comment>Label26Tail</comment>
        <translation> Version(en) gelöschter Dateien des Zielverzeichnisses</translation>
    </message>
    <message>
        <source>Move files to be deleted or overwritten to the following directory:</source>
        <comment>Label27</comment>
        <translation>Zu löschende oder zu überschreibende Dateien in folgendes Verzeichnis verschieben:</translation>
    </message>
    <message>
        <source>The following tokens are added to the end of the base path:</source>
        <comment>Label32</comment>
        <translation>Folgende Platzhalter werden an das Ende des Basispfads angehängt:</translation>
    </message>
    <message>
        <source>Move only when volume name is:</source>
        <comment>CheckBox18</comment>
        <translation>Nur verschieben, wenn der Datenträgername lautet:</translation>
    </message>
    <message>
        <source>In the advanced options window you can find more specific options.</source>
        <comment>Label46</comment>
        <translation>Im Fenster der erweiterten Optionen finden Sie weitere spezielle Optionen.</translation>
    </message>
    <message>
        <source>Show advanced profile options</source>
        <comment>Button7</comment>
        <translation>Erweiterte Profiloptionen anzeigen</translation>
    </message>
    <message>
        <source>Shadow copies</source>
        <comment>TabSheet12</comment>
        <translation>Schattenkopien</translation>
    </message>
    <message>
        <source>A shadow copy lets you copy files that are in use or that change while the backup runs: the run copies the source from a read-only btrfs snapshot that exists only while it copies.</source>
        <comment>StaticText1</comment>
        <translation>Eine Schattenkopie erlaubt das Kopieren von Dateien, die gerade verwendet werden oder sich während der Sicherung ändern: Der Lauf kopiert die Quelle aus einem schreibgeschützten btrfs-Snapshot, der nur während des Kopierens besteht.</translation>
    </message>
    <message>
        <source>Shadow copies are only available for source directories on a btrfs file system.</source>
        <comment>StaticText2</comment>
        <translation>Schattenkopien gibt es nur für Quellverzeichnisse auf einem btrfs-Dateisystem.</translation>
    </message>
    <message>
        <source>A snapshot needs write access to the source&apos;s btrfs subvolume and administrator rights, unless the file system is mounted with &quot;user_subvol_rm_allowed&quot;. Without them the run copies the live files and notes this in its log.</source>
        <comment>StaticText3</comment>
        <translation>Ein Snapshot braucht Schreibzugriff auf das btrfs-Subvolume der Quelle und Administratorrechte, außer das Dateisystem ist mit &quot;user_subvol_rm_allowed&quot; eingehängt. Ohne sie kopiert der Lauf die aktuellen Dateien und vermerkt dies im Protokoll.</translation>
    </message>
    <message>
        <source>Shadow copies do not work in mode </source>
        <comment>StaticText4Opening</comment>
        <translation>Schattenkopien funktionieren nicht in den Modi </translation>
    </message>
    <message>
        <source>and</source>
        <comment>StaticText4Joining</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>Enable shadow copies</source>
        <comment>CheckBox26</comment>
        <translation>Schattenkopien aktivieren</translation>
    </message>
    <message>
        <source>Completion</source>
        <comment>TabSheet6</comment>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Finally choose a name for your profile:</source>
        <comment>Label28</comment>
        <translation>Wählen Sie zum Schluss einen Namen für Ihr Profil:</translation>
    </message>
    <message>
        <source>Ask me before executing the profile</source>
        <comment>CheckBox20</comment>
        <translation>Vor dem Ausführen des Profils nachfragen</translation>
    </message>
    <message>
        <source>Show preview before the operation starts</source>
        <comment>CheckBox15</comment>
        <translation>Vorschau vor dem Start der Verarbeitung anzeigen</translation>
    </message>
    <message>
        <source>Enable log function for this profile</source>
        <comment>CheckBox21</comment>
        <translation>Protokollfunktion für dieses Profil aktivieren</translation>
    </message>
    <message>
        <source>Enable statistics for this profile</source>
        <comment>CheckBox2</comment>
        <translation>Statistik für dieses Profil aktivieren</translation>
    </message>
    <message>
        <source>Enable information and error messages in the system area</source>
        <comment>CheckBox24</comment>
        <translation>Informations- und Fehlermeldungen im Infobereich aktivieren</translation>
    </message>
    <message>
        <source>Profile priority:</source>
        <comment>Label52</comment>
        <translation>Profilpriorität:</translation>
    </message>
    <message>
        <source>Profile group:</source>
        <comment>Label29</comment>
        <translation>Profilgruppe:</translation>
    </message>
    <message>
        <source>Profile description:</source>
        <comment>Label30</comment>
        <translation>Profilbeschreibung:</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Button1</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Button2</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter a directory.</source>
        <comment>PathEmpty</comment>
        <translation>Bitte geben Sie ein Verzeichnis an.</translation>
    </message>
    <message>
        <source>The directory must be a full path: it starts with &quot;/&quot;, with a volume name in brackets (&quot;[Rizero USB]/Data&quot;), with a token or with an environment variable (&quot;%HOME%&quot;).</source>
        <comment>PathNotAbsolute</comment>
        <translation>Das Verzeichnis muss ein vollständiger Pfad sein: er beginnt mit &quot;/&quot;, mit einem Datenträgernamen in Klammern (&quot;[Rizero USB]/Data&quot;), mit einem Platzhalter oder mit einer Umgebungsvariablen (&quot;%HOME%&quot;).</translation>
    </message>
    <message>
        <source>The root directory &quot;/&quot; cannot be used.</source>
        <comment>PathIsRoot</comment>
        <translation>Das Wurzelverzeichnis &quot;/&quot; kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.</source>
        <comment>PathSameFolder</comment>
        <translation>Das Zielverzeichnis ist mit dem Quellverzeichnis identisch.</translation>
    </message>
    <message>
        <source>The destination directory lies inside the source directory.</source>
        <comment>PathDestinationInsideSource</comment>
        <translation>Das Zielverzeichnis liegt im Quellverzeichnis.</translation>
    </message>
    <message>
        <source>The source directory lies inside the destination directory, which this mode cleans up.</source>
        <comment>PathSourceInsideDestination</comment>
        <translation>Das Quellverzeichnis liegt im Zielverzeichnis, das dieser Modus bereinigt.</translation>
    </message>
</context>
<context>
    <name>TProfileSettingsAdvancedStrings</name>
    <message>
        <source>File processing</source>
        <comment>TabSheet1</comment>
        <translation>Dateiverarbeitung</translation>
    </message>
    <message>
        <source>All files|*|Shell scripts|*.sh</source>
        <comment>OpenDialog1</comment>
        <translation>Alle Dateien|*|Shell-Skripte|*.sh</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>CheckBox9</comment>
        <translation>Ungepuffertes Kopieren verwenden</translation>
    </message>
    <message>
        <source>Transfer attributes and timestamps from files and directories</source>
        <comment>CheckBox11</comment>
        <translation>Attribute und Zeitstempel von Dateien und Verzeichnissen übertragen</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>CheckBox7</comment>
        <translation>Systemdateien verarbeiten</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>CheckBox1</comment>
        <translation>Versteckte Dateien verarbeiten</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>CheckBox2</comment>
        <translation>Schreibgeschützte Dateien verarbeiten</translation>
    </message>
    <message>
        <source>Try to overwrite write protected files</source>
        <comment>CheckBox8</comment>
        <translation>Versuchen, schreibgeschützte Dateien zu überschreiben</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>CheckBox3</comment>
        <translation>Leere Verzeichnisse verarbeiten</translation>
    </message>
    <message>
        <source>Delete empty directories from source directory</source>
        <comment>CheckBox4</comment>
        <translation>Leere Verzeichnisse im Quellverzeichnis löschen</translation>
    </message>
    <message>
        <source>Delete empty directories from destination directory</source>
        <comment>CheckBox14</comment>
        <translation>Leere Verzeichnisse im Zielverzeichnis löschen</translation>
    </message>
    <message>
        <source>Ignore files which are older than</source>
        <comment>CheckBox5</comment>
        <translation>Dateien ignorieren, die älter sind als</translation>
    </message>
    <message>
        <source>Ignore files which are newer than</source>
        <comment>CheckBox6</comment>
        <translation>Dateien ignorieren, die neuer sind als</translation>
    </message>
    <message>
        <source>Execute programs</source>
        <comment>TabSheet3</comment>
        <translation>Programme ausführen</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>Einfgen1</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Run the following applications before starting the profile run:</source>
        <comment>Label3</comment>
        <translation>Folgende Anwendungen vor dem Start des Profils ausführen:</translation>
    </message>
    <message>
        <source>Run the following applications after the profile run:</source>
        <comment>Label4</comment>
        <translation>Folgende Anwendungen nach der Ausführung des Profils ausführen:</translation>
    </message>
    <message>
        <source>Save file list</source>
        <comment>TabSheet2</comment>
        <translation>Dateiliste speichern</translation>
    </message>
    <message>
        <source>Using this option saves all collected file names into a user defined file. The format can be adjusted below. This option needs to be activated in profile options on page &quot;Mode&quot;.</source>
        <comment>Label1</comment>
        <translation>Mit dieser Option werden alle gesammelten Dateinamen in einer benutzerdefinierten Datei gespeichert. Das Format kann unten angepasst werden. Diese Option muss in den Profiloptionen auf der Seite &quot;Modus&quot; aktiviert werden.</translation>
    </message>
    <message>
        <source>Default - an absolute filename of the source file per line</source>
        <comment>RadioButton4</comment>
        <translation>Standard - ein absoluter Dateiname der Quelldatei pro Zeile</translation>
    </message>
    <message>
        <source>Extended - an absolute filename of the source and destination file per line separated by comma</source>
        <comment>RadioButton5</comment>
        <translation>Erweitert - ein absoluter Dateiname der Quell- und Zieldatei pro Zeile, durch Komma getrennt</translation>
    </message>
    <message>
        <source>Custom - the format can be selected freely</source>
        <comment>RadioButton6</comment>
        <translation>Benutzerdefiniert - das Format kann frei gewählt werden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;:&lt;br&gt;after the file list has been created, user defined programs can be run to further process&lt;br&gt;the file list. The file list can be accessed using &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;the file list directory by &lt;b&gt;%s&lt;/b&gt; and the file list filename by &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;For more see tab &lt;b&gt;%s&lt;/b&gt;.</source>
        <comment>KvHTMLLabel1Pattern</comment>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;:&lt;br&gt;nach dem Erstellen der Dateiliste können benutzerdefinierte Programme ausgeführt werden, um&lt;br&gt;die Dateiliste weiterzuverarbeiten. Auf die Dateiliste kann mit &lt;b&gt;%s&lt;/b&gt; zugegriffen werden,&lt;br&gt;auf ihr Verzeichnis mit &lt;b&gt;%s&lt;/b&gt; und auf ihren Dateinamen mit &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Mehr dazu auf der Seite &lt;b&gt;%s&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Removable media</source>
        <comment>TabSheet4</comment>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Please specify the source and target directory first!</source>
        <comment>Panel1</comment>
        <translation>Bitte geben Sie zuerst das Quell- und das Zielverzeichnis an!</translation>
    </message>
    <message>
        <source>Profiles can be executed automatically when a removable drive is connected. Automatically run the profile:</source>
        <comment>Label8</comment>
        <translation>Profile können automatisch ausgeführt werden, wenn ein Wechseldatenträger angeschlossen wird. Das Profil automatisch ausführen:</translation>
    </message>
    <message>
        <source>Do not use this option</source>
        <comment>RadioButton3</comment>
        <translation>Diese Option nicht verwenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt;&lt;br&gt;In the profile options under Source / Destination directory, a volume name can be entered,&lt;br&gt;to dynamically determine the drive letter for this volume.&lt;br&gt;Useful for USB disks that are often used on different computers.</source>
        <comment>KvHTMLLabel4</comment>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt;&lt;br&gt;In den Profiloptionen unter Quell- / Zielverzeichnis kann ein Datenträgername angegeben werden,&lt;br&gt;um das Laufwerk dieses Datenträgers dynamisch zu bestimmen.&lt;br&gt;Nützlich für USB-Laufwerke, die oft an verschiedenen Computern verwendet werden.</translation>
    </message>
    <message>
        <source>Profile log</source>
        <comment>TabSheet5</comment>
        <translation>Profilprotokoll</translation>
    </message>
    <message>
        <source>Profile logs are no longer sent by e-mail since version 2021.11.34937 (01.11.2021). However, it is possible to save the generated log as a file.</source>
        <comment>Label2</comment>
        <translation>Profilprotokolle werden seit Version 2021.11.34937 (01.11.2021) nicht mehr per E-Mail versendet. Es ist jedoch möglich, das erzeugte Protokoll als Datei zu speichern.</translation>
    </message>
    <message>
        <source>Do not save log as file</source>
        <comment>RadioButton7</comment>
        <translation>Protokoll nicht als Datei speichern</translation>
    </message>
    <message>
        <source>Save log as file, the format can be selected freely</source>
        <comment>RadioButton8</comment>
        <translation>Protokoll als Datei speichern, das Format kann frei gewählt werden</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Alle Einstellungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button2</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A program path and its parameters cannot contain a comma.</source>
        <comment>CommaNotAllowed</comment>
        <translation>Ein Programmpfad und seine Parameter dürfen kein Komma enthalten.</translation>
    </message>
</context>
</TS>
