<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TArchiveOptionsFormStrings</name>
    <message>
        <source>The 7-Zip library {SevenZipLibrary} was not found (program folder or system).&#xd;
&#xd;
Archive options will not be available.&#xd;
Installing the package p7zip-full can solve this problem.</source>
        <comment>LibraryMissing</comment>
        <translation>Die 7-Zip-Bibliothek {SevenZipLibrary} wurde nicht gefunden (Programmverzeichnis oder System).&#xd;
&#xd;
Archiv-Optionen sind nicht verfügbar.&#xd;
Die Installation des Pakets p7zip-full kann dieses Problem beheben.</translation>
    </message>
    <message>
        <source>Archive options for 7z/zip</source>
        <comment>Caption</comment>
        <translation>Archiv-Optionen für 7z/zip</translation>
    </message>
    <message>
        <source>General</source>
        <comment>PageGeneral</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Archive format</source>
        <comment>ArchiveFormat</comment>
        <translation>Archivformat</translation>
    </message>
    <message>
        <source>ZIP</source>
        <comment>FormatZip</comment>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>7z</source>
        <comment>Format7z</comment>
        <translation>7z</translation>
    </message>
    <message>
        <source>Create a separate archive for each file</source>
        <comment>SeparateArchive</comment>
        <translation>Für jede Datei ein eigenes Archiv erstellen</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Options</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Number of CPU threads:</source>
        <comment>Threads</comment>
        <translation>Anzahl CPU-Threads:</translation>
    </message>
    <message>
        <source>Compression level:</source>
        <comment>CompressionLevel</comment>
        <translation>Komprimierungsstufe:</translation>
    </message>
    <message>
        <source>Volume size:</source>
        <comment>VolumeSize</comment>
        <translation>Volumengröße:</translation>
    </message>
    <message>
        <source>Avoid high CPU usage (slows down compression)</source>
        <comment>AvoidHighCpu</comment>
        <translation>Hohe CPU-Auslastung vermeiden (verlangsamt die Komprimierung)</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>CompressionMethod</comment>
        <translation>Komprimierungsmethode</translation>
    </message>
    <message>
        <source>Archive options</source>
        <comment>PageEncryption</comment>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <comment>EncryptionMethod</comment>
        <translation>Verschlüsselungsmethode</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Password</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Archive password:</source>
        <comment>ArchivePassword</comment>
        <translation>Archiv-Passwort:</translation>
    </message>
    <message>
        <source>Confirmation:</source>
        <comment>Confirmation</comment>
        <translation>Bestätigung:</translation>
    </message>
    <message>
        <source>Passwords are not identical</source>
        <comment>PasswordsDiffer</comment>
        <translation>Passwörter sind nicht identisch</translation>
    </message>
    <message>
        <source>Versioning</source>
        <comment>PageVersioning</comment>
        <translation>Versionierung</translation>
    </message>
    <message>
        <source>The archive versioning option allows old archives to be selectively deleted from the target directory. You can specify how many of the most recent archives should remain. Leave entry blank to not delete old archives.</source>
        <comment>VersioningExplanation</comment>
        <translation>Mit der Archiv-Versionierung können alte Archive gezielt aus dem Zielverzeichnis gelöscht werden. Sie können angeben, wie viele der neuesten Archive erhalten bleiben sollen. Lassen Sie das Feld leer, um alte Archive nicht zu löschen.</translation>
    </message>
    <message>
        <source>Keep the </source>
        <comment>KeepBefore</comment>
        <translation>Die </translation>
    </message>
    <message>
        <source> most recent archives. Older ones are deleted.</source>
        <comment>KeepAfter</comment>
        <translation> neuesten Archive behalten. Ältere werden gelöscht.</translation>
    </message>
    <message>
        <source>Keep archives of the following days, no matter the file date:</source>
        <comment>KeepDays</comment>
        <translation>Archive folgender Tage unabhängig vom Dateidatum behalten:</translation>
    </message>
    <message>
        <source>Only keep archives from every </source>
        <comment>KeepNthBefore</comment>
        <translation>Nur Archive von jedem </translation>
    </message>
    <message>
        <source> of the specified days in the month.</source>
        <comment>KeepNthAfter</comment>
        <translation> der angegebenen Tage im Monat behalten.</translation>
    </message>
    <message>
        <source>Keep archives in addition of the following days:</source>
        <comment>KeepAdditional</comment>
        <translation>Zusätzlich Archive folgender Tage behalten:</translation>
    </message>
    <message>
        <source>First day of the year</source>
        <comment>FirstDayYear</comment>
        <translation>Erster Tag des Jahres</translation>
    </message>
    <message>
        <source>Last day of the year</source>
        <comment>LastDayYear</comment>
        <translation>Letzter Tag des Jahres</translation>
    </message>
    <message>
        <source>First day of the month</source>
        <comment>FirstDayMonth</comment>
        <translation>Erster Tag des Monats</translation>
    </message>
    <message>
        <source>Last day of the month</source>
        <comment>LastDayMonth</comment>
        <translation>Letzter Tag des Monats</translation>
    </message>
    <message>
        <source>Only delete archives that contain the following character string in the file name:</source>
        <comment>NameFilter</comment>
        <translation>Nur Archive löschen, deren Dateiname folgende Zeichenfolge enthält:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint: &lt;/fc&gt;&lt;/b&gt; This option can only be used when using &quot;Compress&quot; mode. Subdirectories of the target directory are ignored. The archive name must be dynamic (tokens).</source>
        <comment>VersioningHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Hinweis: &lt;/fc&gt;&lt;/b&gt; Diese Option kann nur im Modus &quot;Komprimieren&quot; verwendet werden. Unterverzeichnisse des Zielverzeichnisses werden ignoriert. Der Archivname muss dynamisch sein (Platzhalter).</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>PageArchiveName</comment>
        <translation>Archivname</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>ArchiveName</comment>
        <translation>Archivname</translation>
    </message>
    <message>
        <source>Formatting examples can be found in the help</source>
        <comment>HelpLink</comment>
        <translation>Formatierungsbeispiele finden Sie in der Hilfe</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint:&lt;/fc&gt;&lt;/b&gt; This option is currently not available in &quot;Individual archiving&quot; mode.</source>
        <comment>IndividualHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Hinweis:&lt;/fc&gt;&lt;/b&gt; Diese Option ist im Modus &quot;Einzelarchivierung&quot; derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
