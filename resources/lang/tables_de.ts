<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TGeneralTables</name>
    <message>
        <source>Ignore case sensitivity</source>
        <comment>CaseSensitivityTexts[0]</comment>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Respect case sensitivity</source>
        <comment>CaseSensitivityTexts[1]</comment>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>No files are compared.</source>
        <comment>ComparisonMethodDescriptions[0]</comment>
        <translation>Es werden keine Dateien verglichen.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a creation date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[1]</comment>
        <translation>Wenn diese Option aktiviert ist, werden nur Quelldaten verarbeitet, deren Erstellungsdatum neuer ist als das der Zieldaten. Ist die Quelldatei neuer als die Zieldatei, wird die Quelldatei verarbeitet. Andernfalls wird die Quelldatei ignoriert. Haben beide Dateien dasselbe Änderungsdatum, wird die Quelldatei ebenfalls ignoriert.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last modification date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[2]</comment>
        <translation>Wenn diese Option aktiviert ist, werden nur Quelldaten verarbeitet, deren Änderungsdatum neuer ist als das der Zieldaten. Ist die Quelldatei neuer als die Zieldatei, wird die Quelldatei verarbeitet. Andernfalls wird die Quelldatei ignoriert. Haben beide Dateien dasselbe Änderungsdatum, wird die Quelldatei ebenfalls ignoriert.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last access date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[3]</comment>
        <translation>Wenn diese Option aktiviert ist, werden nur Quelldaten verarbeitet, deren Datum des letzten Zugriffs neuer ist als das der Zieldaten. Ist die Quelldatei neuer als die Zieldatei, wird die Quelldatei verarbeitet. Andernfalls wird die Quelldatei ignoriert. Haben beide Dateien dasselbe Änderungsdatum, wird die Quelldatei ebenfalls ignoriert.</translation>
    </message>
    <message>
        <source>When using this comparison method the file size of the source file is compared with the file size of the destination file. If the destination file does not exist or if the file sizes are different the source file will be processed.</source>
        <comment>ComparisonMethodDescriptions[4]</comment>
        <translation>Bei dieser Vergleichsmethode wird die Dateigröße der Quelldatei mit der Dateigröße der Zieldatei verglichen. Existiert die Zieldatei nicht oder sind die Dateigrößen unterschiedlich, wird die Quelldatei verarbeitet.</translation>
    </message>
    <message>
        <source>This option checks whether the source file has the archive bit active or not. If the archive bit is active the source file will be processed. After the file was processed successfully the archive bit will be removed from the source file. The archive bit is kept in an extended attribute of the file and counts as set again as soon as the file&apos;s size or modification time changes; on file systems without extended attributes it always counts as set.&#xd;
&#xd;
Information: resetting the archive bit applies only to modes that copy the file.</source>
        <comment>ComparisonMethodDescriptions[5]</comment>
        <translation>Diese Option prüft, ob bei der Quelldatei das Archivbit gesetzt ist. Ist das Archivbit gesetzt, wird die Quelldatei verarbeitet. Nach der erfolgreichen Verarbeitung wird das Archivbit der Quelldatei entfernt. Das Archivbit wird in einem erweiterten Attribut der Datei gehalten und gilt wieder als gesetzt, sobald sich Größe oder Änderungszeit der Datei ändern; auf Dateisystemen ohne erweiterte Attribute gilt es immer als gesetzt.&#xd;
&#xd;
Information: Das Zurücksetzen des Archivbits gilt nur für Modi, die die Datei kopieren.</translation>
    </message>
    <message>
        <source>When comparing files binary the source file will be compared with the target file binary bit by bit. This comparison is relatively reliable but can take a bit longer than the other comparison methods.&#xd;
This file comparison mode is faster than the file hash comparison mode when comparing big files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[6]</comment>
        <translation>Beim binären Vergleich wird die Quelldatei Bit für Bit mit der Zieldatei verglichen. Dieser Vergleich ist relativ zuverlässig, kann aber etwas länger dauern als die anderen Vergleichsmethoden.&#xd;
Bei großen Dateien ist dieser Vergleichsmodus schneller als der Vergleich über Prüfsummen.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>This option generates a checksum (hash) for the source and destination file (in case they exist). If the checksums of the two files are identical the source file will be ignored. If the destination file is does not exist the source file will be processed.&#xd;
This file comparison mode is faster than the binary file comparison mode when comparing many small files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[7]</comment>
        <translation>Diese Option erzeugt eine Prüfsumme (Hash) für die Quell- und die Zieldatei (sofern vorhanden). Sind die Prüfsummen beider Dateien identisch, wird die Quelldatei ignoriert. Existiert die Zieldatei nicht, wird die Quelldatei verarbeitet.&#xd;
Bei vielen kleinen Dateien ist dieser Vergleichsmodus schneller als der binäre Vergleich.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>Warning: comparing files with this method may take longer for externally attached data carriers (USB drives, network drives etc).</source>
        <comment>ComparisonWarning</comment>
        <translation>Warnung: Der Vergleich von Dateien mit dieser Methode kann bei extern angeschlossenen Datenträgern (USB-Laufwerke, Netzlaufwerke usw.) länger dauern.</translation>
    </message>
    <message>
        <source>Manually</source>
        <comment>IntervalModeNames[0]</comment>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Every few minutes</source>
        <comment>IntervalModeNames[1]</comment>
        <translation>Alle paar Minuten</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <comment>IntervalModeNames[2]</comment>
        <translation>Alle paar Stunden</translation>
    </message>
    <message>
        <source>Once a day</source>
        <comment>IntervalModeNames[3]</comment>
        <translation>Einmal am Tag</translation>
    </message>
    <message>
        <source>Every few days</source>
        <comment>IntervalModeNames[4]</comment>
        <translation>Alle paar Tage</translation>
    </message>
    <message>
        <source>When files change</source>
        <comment>IntervalModeNames[5]</comment>
        <translation>Bei Dateiänderungen</translation>
    </message>
    <message>
        <source>No comparison</source>
        <comment>ComparisonMethodNames[0]</comment>
        <translation>Kein Vergleich</translation>
    </message>
    <message>
        <source>Compare creation date</source>
        <comment>ComparisonMethodNames[1]</comment>
        <translation>Erstellungsdatum vergleichen</translation>
    </message>
    <message>
        <source>Compare last modification date</source>
        <comment>ComparisonMethodNames[2]</comment>
        <translation>Änderungsdatum vergleichen</translation>
    </message>
    <message>
        <source>Compare last access date</source>
        <comment>ComparisonMethodNames[3]</comment>
        <translation>Datum des letzten Zugriffs vergleichen</translation>
    </message>
    <message>
        <source>Compare file size</source>
        <comment>ComparisonMethodNames[4]</comment>
        <translation>Dateigröße vergleichen</translation>
    </message>
    <message>
        <source>Compare archive bit</source>
        <comment>ComparisonMethodNames[5]</comment>
        <translation>Archivbit vergleichen</translation>
    </message>
    <message>
        <source>Compare binary</source>
        <comment>ComparisonMethodNames[6]</comment>
        <translation>Binär vergleichen</translation>
    </message>
    <message>
        <source>Compare file checksum</source>
        <comment>ComparisonMethodNames[7]</comment>
        <translation>Prüfsumme vergleichen</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalOperatorWords[0]</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOperatorWords[1]</comment>
        <translation>oder</translation>
    </message>
    <message>
        <source>Simple copy</source>
        <comment>CopyModeNames[0]</comment>
        <translation>Einfache Kopie</translation>
    </message>
    <message>
        <source>Exact copy</source>
        <comment>CopyModeNames[1]</comment>
        <translation>Exakte Kopie</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>CopyModeNames[2]</comment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Exact move</source>
        <comment>CopyModeNames[3]</comment>
        <translation>Exaktes Verschieben</translation>
    </message>
    <message>
        <source>Compress</source>
        <comment>CopyModeNames[4]</comment>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Exact compress</source>
        <comment>CopyModeNames[5]</comment>
        <translation>Exaktes Komprimieren</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <comment>CopyModeNames[6]</comment>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Mirror copy</source>
        <comment>CopyModeNames[7]</comment>
        <translation>Spiegelkopie</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory</source>
        <comment>CopyModeSubs[0]</comment>
        <translation>Kopiert Quelldaten in das Zielverzeichnis</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[1]</comment>
        <translation>Kopiert Quelldaten in das Zielverzeichnis, löscht veraltete Daten</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory</source>
        <comment>CopyModeSubs[2]</comment>
        <translation>Verschiebt die Quelldaten in das Zielverzeichnis</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[3]</comment>
        <translation>Verschiebt die Quelldaten in das Zielverzeichnis, löscht veraltete Daten</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory</source>
        <comment>CopyModeSubs[4]</comment>
        <translation>Komprimiert den Inhalt des Quellverzeichnisses</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory, deletes obsolete data from dest. dir.</source>
        <comment>CopyModeSubs[5]</comment>
        <translation>Komprimiert den Inhalt des Quellverzeichnisses, löscht veraltete Daten im Zielverz.</translation>
    </message>
    <message>
        <source>Source and destination directory will be synchronised</source>
        <comment>CopyModeSubs[6]</comment>
        <translation>Quell- und Zielverzeichnis werden synchronisiert</translation>
    </message>
    <message>
        <source>Source directory will be mirrored (no data comparison)</source>
        <comment>CopyModeSubs[7]</comment>
        <translation>Quellverzeichnis wird gespiegelt (kein Datenvergleich)</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is the easiest and fastest, but maybe not always the best mode to back up files.&#xd;
&#xd;
Source files that do not exist in the destination directory will simply be copied to the destination directory.&#xd;
Files that exist in the destination directory but not in the source directory will not be deleted.</source>
        <comment>CopyModeDescriptions[0]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; ist der einfachste und schnellste, aber nicht immer der beste Modus, um Dateien zu sichern.&#xd;
&#xd;
Quelldateien, die im Zielverzeichnis nicht existieren, werden einfach in das Zielverzeichnis kopiert.&#xd;
Dateien, die im Zielverzeichnis, aber nicht im Quellverzeichnis existieren, werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is just as fast as the processing mode &quot;{SimpleCopyName}&quot;, but there is a difference.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.&#xd;
Accordingly, data which is not up-to-date will be deleted.</source>
        <comment>CopyModeDescriptions[1]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; ist genauso schnell wie der Verarbeitungsmodus &quot;{SimpleCopyName}&quot;, aber es gibt einen Unterschied.&#xd;
&#xd;
Dateien, die im Zielverzeichnis, aber nicht im Quellverzeichnis existieren, werden aus dem Zielverzeichnis gelöscht.&#xd;
Demnach werden nicht mehr aktuelle Daten gelöscht.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten.</source>
        <comment>CopyModeDescriptions[2]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; verschiebt alle Dateien aus dem Quellverzeichnis in das Zielverzeichnis.&#xd;
&#xd;
Gibt es eine identische Datei im Quell- und im Zielverzeichnis, wird die Zieldatei nicht überschrieben.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten but it will be deleted from the source directory. Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[3]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; verschiebt alle Dateien aus dem Quellverzeichnis in das Zielverzeichnis.&#xd;
&#xd;
Gibt es eine identische Datei im Quell- und im Zielverzeichnis, wird die Zieldatei nicht überschrieben, die Datei wird aber aus dem Quellverzeichnis gelöscht. Dateien, die im Zielverzeichnis, aber nicht im Quellverzeichnis existieren, werden aus dem Zielverzeichnis gelöscht.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all files stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256. &#xd;
Furthermore, the archive name can be freely selected. More settings are available.</source>
        <comment>CopyModeDescriptions[4]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; komprimiert alle Dateien des Quellverzeichnisses in ein Archiv. Dieses Archiv kann optional mit einem Passwort bis AES-256 verschlüsselt werden. &#xd;
Außerdem kann der Archivname frei gewählt werden. Weitere Einstellungen sind verfügbar.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all data stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256.&#xd;
Furthermore, the archive name can be freely selected. More options are available.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[5]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; komprimiert alle Daten des Quellverzeichnisses in ein Archiv. Dieses Archiv kann optional mit einem Passwort bis AES-256 verschlüsselt werden.&#xd;
Außerdem kann der Archivname frei gewählt werden. Weitere Optionen sind verfügbar.&#xd;
&#xd;
Dateien, die im Zielverzeichnis, aber nicht im Quellverzeichnis existieren, werden aus dem Zielverzeichnis gelöscht.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; synchronizes source and destination directory.&#xd;
&#xd;
If there is a file &quot;A&quot; in the source directory and a file &quot;B&quot; in the destination directory, then, after synchronisation, the source and destination directory contain each file &quot;A&quot; and &quot;B&quot;.</source>
        <comment>CopyModeDescriptions[6]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; synchronisiert Quell- und Zielverzeichnis.&#xd;
&#xd;
Gibt es eine Datei &quot;A&quot; im Quellverzeichnis und eine Datei &quot;B&quot; im Zielverzeichnis, enthalten nach der Synchronisation Quell- und Zielverzeichnis jeweils die Dateien &quot;A&quot; und &quot;B&quot;.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; copies all files located in the source directory to the destination directory. This mode creates a one-to-one copy of the original. No files are being compared.&#xd;
&#xd;
This means, after mirroring the source directory, the destination directory contains exactly the same files and directories like the source directory.</source>
        <comment>CopyModeDescriptions[7]</comment>
        <translation>Der Verarbeitungsmodus &quot;%s&quot; kopiert alle Dateien des Quellverzeichnisses in das Zielverzeichnis. Dieser Modus erstellt eine exakte Kopie des Originals. Es werden keine Dateien verglichen.&#xd;
&#xd;
Nach dem Spiegeln enthält das Zielverzeichnis also genau dieselben Dateien und Verzeichnisse wie das Quellverzeichnis.</translation>
    </message>
    <message>
        <source>Very low profile priority</source>
        <comment>ProfilePriorityNames[0]</comment>
        <translation>Sehr niedrige Profilpriorität</translation>
    </message>
    <message>
        <source>Normal profile priority</source>
        <comment>ProfilePriorityNames[1]</comment>
        <translation>Normale Profilpriorität</translation>
    </message>
    <message>
        <source>High profile priority</source>
        <comment>ProfilePriorityNames[2]</comment>
        <translation>Hohe Profilpriorität</translation>
    </message>
    <message>
        <source>Very high profile priority</source>
        <comment>ProfilePriorityNames[3]</comment>
        <translation>Sehr hohe Profilpriorität</translation>
    </message>
    <message>
        <source>All files|*.*|{ProductTitle} profiles|*{ExportExtension}</source>
        <comment>FileDialogFilters[0]</comment>
        <translation>Alle Dateien|*.*|{ProductTitle} Profile|*{ExportExtension}</translation>
    </message>
    <message>
        <source>All files|*.*|Batch files|*.sh</source>
        <comment>FileDialogFilters[1]</comment>
        <translation>Alle Dateien|*.*|Stapelverarbeitungsdateien|*.sh</translation>
    </message>
    <message>
        <source>0 - Store</source>
        <comment>CompressionLevelNames[0]</comment>
        <translation>0 - Speichern</translation>
    </message>
    <message>
        <source>1 - Fastest</source>
        <comment>CompressionLevelNames[1]</comment>
        <translation>1 - Schnellste</translation>
    </message>
    <message>
        <source>3 - Fast</source>
        <comment>CompressionLevelNames[2]</comment>
        <translation>3 - Schnell</translation>
    </message>
    <message>
        <source>5 - Normal</source>
        <comment>CompressionLevelNames[3]</comment>
        <translation>5 - Normal</translation>
    </message>
    <message>
        <source>7 - Maximum</source>
        <comment>CompressionLevelNames[4]</comment>
        <translation>7 - Maximum</translation>
    </message>
    <message>
        <source>9 - Ultra</source>
        <comment>CompressionLevelNames[5]</comment>
        <translation>9 - Ultra</translation>
    </message>
    <message>
        <source>No compression. The data will be stored only.</source>
        <comment>CompressionMethodSubTitles[0]</comment>
        <translation>Keine Komprimierung. Die Daten werden nur gespeichert.</translation>
    </message>
    <message>
        <source>Two-stage, lossless LZSS-Huffman compression</source>
        <comment>CompressionMethodSubTitles[1]</comment>
        <translation>Zweistufige, verlustfreie LZSS-Huffman-Komprimierung</translation>
    </message>
    <message>
        <source>Three-stage compression using Burrows-Wheeler algorithm</source>
        <comment>CompressionMethodSubTitles[2]</comment>
        <translation>Dreistufige Komprimierung mit dem Burrows-Wheeler-Algorithmus</translation>
    </message>
    <message>
        <source>Faster and better version of LZSS-Huffman (Deflate)</source>
        <comment>CompressionMethodSubTitles[3]</comment>
        <translation>Schnellere und bessere Version von LZSS-Huffman (Deflate)</translation>
    </message>
    <message>
        <source>Very good but slow compression</source>
        <comment>CompressionMethodSubTitles[4]</comment>
        <translation>Sehr gute, aber langsame Komprimierung</translation>
    </message>
    <message>
        <source>The data will be stored only and not compressed at all.</source>
        <comment>CompressionMethodDescriptions[0]</comment>
        <translation>Die Daten werden nur gespeichert und gar nicht komprimiert.</translation>
    </message>
    <message>
        <source>Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a dictionary. This is followed by an entropy encoding by Huffman.</source>
        <comment>CompressionMethodDescriptions[1]</comment>
        <translation>Deflate ist ein verlustfreier Komprimierungsalgorithmus. Er ist eine Kombination aus dem LZ77-Algorithmus und der Huffman-Kodierung. LZSS ersetzt sich wiederholende Zeichenketten durch ein Ersatzsymbol aus einem Wörterbuch. Danach folgt eine Entropiekodierung nach Huffman.</translation>
    </message>
    <message>
        <source>The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of the characters and puts the individual blocks close together. Stage 2 (GST) transforms the local structure of the first stage into a global structure. Stage 3 (EC) transforms the indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the data.</source>
        <comment>CompressionMethodDescriptions[2]</comment>
        <translation>Der Burrows-Wheeler-Algorithmus arbeitet in drei Stufen: Stufe 1 (BWT) vertauscht die Reihenfolge der Zeichen und bringt die einzelnen Blöcke nahe zusammen. Stufe 2 (GST) wandelt die lokale Struktur der ersten Stufe in eine globale Struktur um. Stufe 3 (EC) wandelt die Indizes der Stufe 2 in eine möglichst kleine Bitfolge um. Stufe 3 komprimiert schließlich die Daten.</translation>
    </message>
    <message>
        <source>LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better version of the LZ77 algorithm, Markov chains and a range encoder. LZMA uses a dictionary and is some kind of advanced Deflate algorithm.</source>
        <comment>CompressionMethodDescriptions[3]</comment>
        <translation>LZMA ist ein Algorithmus mit einer durchschnittlich besseren Komprimierungsrate als BZip2. LZMA verwendet eine bessere Version des LZ77-Algorithmus, Markow-Ketten und einen Bereichskodierer. LZMA verwendet ein Wörterbuch und ist eine Art weiterentwickelter Deflate-Algorithmus.</translation>
    </message>
    <message>
        <source>PPMd is a static compression algorithm based on context modeling and prediction. PPMd does not use a dictionary but uses for every symbol stream a set of symbols from the previous symbol stream.</source>
        <comment>CompressionMethodDescriptions[4]</comment>
        <translation>PPMd ist ein statischer Komprimierungsalgorithmus, der auf Kontextmodellierung und Vorhersage beruht. PPMd verwendet kein Wörterbuch, sondern nutzt für jeden Symbolstrom eine Menge von Symbolen aus dem vorherigen Symbolstrom.</translation>
    </message>
    <message>
        <source>AES-128</source>
        <comment>EncryptionMethodNames[0]</comment>
        <translation>AES-128</translation>
    </message>
    <message>
        <source>AES-192</source>
        <comment>EncryptionMethodNames[1]</comment>
        <translation>AES-192</translation>
    </message>
    <message>
        <source>AES-256</source>
        <comment>EncryptionMethodNames[2]</comment>
        <translation>AES-256</translation>
    </message>
    <message>
        <source>Zip Crypto</source>
        <comment>EncryptionMethodNames[3]</comment>
        <translation>Zip Crypto</translation>
    </message>
    <message>
        <source>AES (128 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^126.1 steps.</source>
        <comment>EncryptionMethodDescriptions[0]</comment>
        <translation>AES (128 Bit) ist eine moderne Blockchiffre, die erstmals 1998 veröffentlicht wurde. AES ist ein symmetrisches Verschlüsselungsverfahren. Der Schlüssel zum Entschlüsseln kann in 2^126,1 Schritten gefunden werden.</translation>
    </message>
    <message>
        <source>AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.</source>
        <comment>EncryptionMethodDescriptions[1]</comment>
        <translation>AES (192 Bit) ist eine moderne Blockchiffre, die erstmals 1998 veröffentlicht wurde. AES ist ein symmetrisches Verschlüsselungsverfahren. Der Schlüssel zum Entschlüsseln kann in 2^189,7 Schritten gefunden werden.</translation>
    </message>
    <message>
        <source>AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.</source>
        <comment>EncryptionMethodDescriptions[2]</comment>
        <translation>AES (256 Bit) ist eine moderne Blockchiffre, die erstmals 1998 veröffentlicht wurde. AES ist ein symmetrisches Verschlüsselungsverfahren. Der Schlüssel zum Entschlüsseln kann in 2^254,4 Schritten gefunden werden.</translation>
    </message>
    <message>
        <source>ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released in 1993.</source>
        <comment>EncryptionMethodDescriptions[3]</comment>
        <translation>ZipCrypto ist ein Verschlüsselungsverfahren, das Dateien mit einem schwachen Verschlüsselungsalgorithmus schützt. ZipCrypto wurde erstmals in Version 6.2.0.1 der Software PKZIP eingeführt, die 1993 erschien.</translation>
    </message>
    <message>
        <source>Default (Name of the source directory)</source>
        <comment>ArchiveNameKinds[0]</comment>
        <translation>Standard (Name des Quellverzeichnisses)</translation>
    </message>
    <message>
        <source>Date and time of creation time</source>
        <comment>ArchiveNameKinds[1]</comment>
        <translation>Datum und Uhrzeit der Erstellung</translation>
    </message>
    <message>
        <source>Custom format</source>
        <comment>ArchiveNameKinds[2]</comment>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>Profile name</source>
        <comment>ProfilePropertyCaptions[0]</comment>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>ProfilePropertyCaptions[1]</comment>
        <translation>Letzte Ausführung</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>ProfilePropertyCaptions[2]</comment>
        <translation>Nächste Ausführung</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>ProfilePropertyCaptions[3]</comment>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Setup type</source>
        <comment>ProfilePropertyCaptions[4]</comment>
        <translation>Einrichtungsart</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>ProfilePropertyCaptions[5]</comment>
        <translation>Quellverzeichnis</translation>
    </message>
    <message>
        <source>Folder size</source>
        <comment>ProfilePropertyCaptions[6]</comment>
        <translation>Ordnergröße</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>ProfilePropertyCaptions[7]</comment>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>Processing criterion</source>
        <comment>ProfilePropertyCaptions[8]</comment>
        <translation>Verarbeitungskriterium</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>ProfilePropertyCaptions[9]</comment>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Processing interval</source>
        <comment>ProfilePropertyCaptions[10]</comment>
        <translation>Verarbeitungsintervall</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>ProfilePropertyCaptions[11]</comment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Also run ...</source>
        <comment>ProfilePropertyCaptions[12]</comment>
        <translation>Zusätzlich ausführen ...</translation>
    </message>
    <message>
        <source>Don&apos;t run on ...</source>
        <comment>ProfilePropertyCaptions[13]</comment>
        <translation>Nicht ausführen am ...</translation>
    </message>
    <message>
        <source>Rizeros of deleted files</source>
        <comment>ProfilePropertyCaptions[14]</comment>
        <translation>Rizeros gelöschter Dateien</translation>
    </message>
    <message>
        <source>Rizero directory</source>
        <comment>ProfilePropertyCaptions[15]</comment>
        <translation>Rizero-Verzeichnis</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ProfilePropertyCaptions[16]</comment>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>ProfilePropertyCaptions[17]</comment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>ProfilePropertyCaptions[18]</comment>
        <translation>Ungepufferte Dateikopie verwenden</translation>
    </message>
    <message>
        <source>Transfer file attributes</source>
        <comment>ProfilePropertyCaptions[19]</comment>
        <translation>Dateiattribute übertragen</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>ProfilePropertyCaptions[20]</comment>
        <translation>Systemdateien verarbeiten</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>ProfilePropertyCaptions[21]</comment>
        <translation>Versteckte Dateien verarbeiten</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>ProfilePropertyCaptions[22]</comment>
        <translation>Schreibgeschützte Dateien verarbeiten</translation>
    </message>
    <message>
        <source>Overwrite write protected files</source>
        <comment>ProfilePropertyCaptions[23]</comment>
        <translation>Schreibgeschützte Dateien überschreiben</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>ProfilePropertyCaptions[24]</comment>
        <translation>Leere Verzeichnisse verarbeiten</translation>
    </message>
    <message>
        <source>Delete empty directories</source>
        <comment>ProfilePropertyCaptions[25]</comment>
        <translation>Leere Verzeichnisse löschen</translation>
    </message>
    <message>
        <source>Ignore files older than</source>
        <comment>ProfilePropertyCaptions[26]</comment>
        <translation>Dateien ignorieren, älter als</translation>
    </message>
    <message>
        <source>Ignore files newer than</source>
        <comment>ProfilePropertyCaptions[27]</comment>
        <translation>Dateien ignorieren, neuer als</translation>
    </message>
    <message>
        <source>Archive type</source>
        <comment>ProfilePropertyCaptions[28]</comment>
        <translation>Archivtyp</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>ProfilePropertyCaptions[29]</comment>
        <translation>Komprimierungsmethode</translation>
    </message>
    <message>
        <source>Split archive</source>
        <comment>ProfilePropertyCaptions[30]</comment>
        <translation>Archiv aufteilen</translation>
    </message>
    <message>
        <source>Byte</source>
        <comment>SizeUnitNames[0]</comment>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>SizeUnitNames[1]</comment>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>SizeUnitNames[2]</comment>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>SizeUnitNames[3]</comment>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>SizeUnitNames[4]</comment>
        <translation>TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>SizeUnitNames[5]</comment>
        <translation>PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>SizeUnitNames[6]</comment>
        <translation>EiB</translation>
    </message>
    <message>
        <source>ZiB</source>
        <comment>SizeUnitNames[7]</comment>
        <translation>ZiB</translation>
    </message>
    <message>
        <source>YiB</source>
        <comment>SizeUnitNames[8]</comment>
        <translation>YiB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>SizeUnitPrefixes[0]</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Kibib</source>
        <comment>SizeUnitPrefixes[1]</comment>
        <translation>Kibib</translation>
    </message>
    <message>
        <source>Mebib</source>
        <comment>SizeUnitPrefixes[2]</comment>
        <translation>Mebib</translation>
    </message>
    <message>
        <source>Gibib</source>
        <comment>SizeUnitPrefixes[3]</comment>
        <translation>Gibib</translation>
    </message>
    <message>
        <source>Tebib</source>
        <comment>SizeUnitPrefixes[4]</comment>
        <translation>Tebib</translation>
    </message>
    <message>
        <source>Pebib</source>
        <comment>SizeUnitPrefixes[5]</comment>
        <translation>Pebib</translation>
    </message>
    <message>
        <source>Exbib</source>
        <comment>SizeUnitPrefixes[6]</comment>
        <translation>Exbib</translation>
    </message>
    <message>
        <source>Zebib</source>
        <comment>SizeUnitPrefixes[7]</comment>
        <translation>Zebib</translation>
    </message>
    <message>
        <source>Yobib</source>
        <comment>SizeUnitPrefixes[8]</comment>
        <translation>Yobib</translation>
    </message>
    <message>
        <source>and</source>
        <comment>TimeUnitWords[0]</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>second</source>
        <comment>TimeUnitWords[1]</comment>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>TimeUnitWords[2]</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>TimeUnitWords[3]</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>TimeUnitWords[4]</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>TimeUnitWords[5]</comment>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>TimeUnitWords[6]</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeUnitWords[7]</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <comment>TimeUnitWords[8]</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>month</source>
        <comment>TimeUnitWords[9]</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>months</source>
        <comment>TimeUnitWords[10]</comment>
        <translation>Monate</translation>
    </message>
    <message>
        <source>year</source>
        <comment>TimeUnitWords[11]</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <comment>TimeUnitWords[12]</comment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>ShortDayNames[0]</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>ShortDayNames[1]</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>ShortDayNames[2]</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>ShortDayNames[3]</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>ShortDayNames[4]</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>ShortDayNames[5]</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>ShortDayNames[6]</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>LongDayNames[0]</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>LongDayNames[1]</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>LongDayNames[2]</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>LongDayNames[3]</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>LongDayNames[4]</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>LongDayNames[5]</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>LongDayNames[6]</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>ShortMonthNames[0]</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>ShortMonthNames[1]</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>ShortMonthNames[2]</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>ShortMonthNames[3]</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>ShortMonthNames[4]</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>ShortMonthNames[5]</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>ShortMonthNames[6]</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>ShortMonthNames[7]</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sept</source>
        <comment>ShortMonthNames[8]</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>ShortMonthNames[9]</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>ShortMonthNames[10]</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>ShortMonthNames[11]</comment>
        <translation>Dez</translation>
    </message>
    <message>
        <source>January</source>
        <comment>LongMonthNames[0]</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>LongMonthNames[1]</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>LongMonthNames[2]</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>LongMonthNames[3]</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>LongMonthNames[4]</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>LongMonthNames[5]</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>LongMonthNames[6]</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>LongMonthNames[7]</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>LongMonthNames[8]</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>LongMonthNames[9]</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>LongMonthNames[10]</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>LongMonthNames[11]</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>IntroStepTexts[0]</comment>
        <translation>Erstellen Sie ein neues Profil</translation>
    </message>
    <message>
        <source>Click on &quot;Express setup&quot;</source>
        <comment>IntroStepTexts[1]</comment>
        <translation>Klicken Sie auf &quot;Express-Einrichtung&quot;</translation>
    </message>
    <message>
        <source>Click on &quot;Forward&quot;</source>
        <comment>IntroStepTexts[2]</comment>
        <translation>Klicken Sie auf &quot;Weiter&quot;</translation>
    </message>
    <message>
        <source>Select a source directory</source>
        <comment>IntroStepTexts[3]</comment>
        <translation>Wählen Sie ein Quellverzeichnis</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <comment>IntroStepTexts[4]</comment>
        <translation>Wählen Sie ein Zielverzeichnis</translation>
    </message>
    <message>
        <source>Choose a processing interval</source>
        <comment>IntroStepTexts[5]</comment>
        <translation>Wählen Sie ein Verarbeitungsintervall</translation>
    </message>
    <message>
        <source>Choose a copy mode</source>
        <comment>IntroStepTexts[6]</comment>
        <translation>Wählen Sie einen Kopiermodus</translation>
    </message>
    <message>
        <source>Choose a profile name</source>
        <comment>IntroStepTexts[7]</comment>
        <translation>Wählen Sie einen Profilnamen</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <comment>IntroStepTexts[8]</comment>
        <translation>Speichern Sie das Profil</translation>
    </message>
    <message>
        <source>Here you can change the profile view</source>
        <comment>IntroHintProfileView</comment>
        <translation>Hier können Sie die Profilansicht ändern</translation>
    </message>
    <message>
        <source>Here you can view all saved reports</source>
        <comment>IntroHintReports</comment>
        <translation>Hier können Sie alle gespeicherten Berichte ansehen</translation>
    </message>
    <message>
        <source>For a better overview, you can organize your profiles in profile groups</source>
        <comment>IntroHintGroups</comment>
        <translation>Für eine bessere Übersicht können Sie Ihre Profile in Profilgruppen organisieren</translation>
    </message>
    <message>
        <source>If you are looking for a specific profile, you will find it with this search</source>
        <comment>IntroHintSearch</comment>
        <translation>Wenn Sie ein bestimmtes Profil suchen, finden Sie es mit dieser Suche</translation>
    </message>
    <message>
        <source>Stay up-to-date, contact the developer for help and find some information</source>
        <comment>IntroHintContact</comment>
        <translation>Bleiben Sie auf dem Laufenden, kontaktieren Sie den Entwickler für Hilfe und finden Sie Informationen</translation>
    </message>
    <message>
        <source>Minimise {ProductTitle} to tray</source>
        <comment>sHide</comment>
        <translation>{ProductTitle} zum Tray minimieren</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>sShow</comment>
        <translation>{ProductTitle} anzeigen</translation>
    </message>
    <message>
        <source>German</source>
        <comment>LanguageNames[0]</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <comment>LanguageNames[1]</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <comment>LanguageNames[2]</comment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>LanguageNames[3]</comment>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>LanguageNames[4]</comment>
        <translation>Rumänisch</translation>
    </message>
</context>
</TS>
