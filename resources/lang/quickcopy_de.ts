<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TQuickCopyFormStrings</name>
    <message>
        <source>QuickCopy</source>
        <comment>Caption</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>Fast processing of directories and files</source>
        <comment>Headline</comment>
        <translation>Schnelles Verarbeiten von Verzeichnissen und Dateien</translation>
    </message>
    <message>
        <source>Drag and drop directory path into input fields</source>
        <comment>DropHint</comment>
        <translation>Verzeichnispfad per Drag and Drop in Eingabefelder ziehen</translation>
    </message>
    <message>
        <source>Source directory:</source>
        <comment>SourceDirectory</comment>
        <translation>Quellverzeichnis:</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <comment>DestinationDirectory</comment>
        <translation>Zielverzeichnis:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>Mode</comment>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>ShowArchiveOptions</comment>
        <translation>Erweiterte Archiv-Optionen anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; QuickCopy profiles are not visible&lt;br&gt;in the profile list and are&lt;br&gt;deleted after termination.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Tipp:&lt;/b&gt; QuickCopy-Profile sind nicht in der&lt;br&gt;Profilliste sichtbar und werden nach&lt;br&gt;Beendigung gelöscht.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <comment>BrowseTitle</comment>
        <translation>Verzeichnis auswählen</translation>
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
