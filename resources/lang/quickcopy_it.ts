<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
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
        <translation>Elaborazione rapida di directory e file</translation>
    </message>
    <message>
        <source>Drag and drop directory path into input fields</source>
        <comment>DropHint</comment>
        <translation>Trascinamento del percorso della directory nei campi di input</translation>
    </message>
    <message>
        <source>Source directory:</source>
        <comment>SourceDirectory</comment>
        <translation>Directory di origine:</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <comment>DestinationDirectory</comment>
        <translation>Directory di destinazione:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>Mode</comment>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>ShowArchiveOptions</comment>
        <translation>Mostra le opzioni di archiviazione avanzate</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; QuickCopy profiles are not visible&lt;br&gt;in the profile list and are&lt;br&gt;deleted after termination.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Suggerimento:&lt;/b&gt; I profili QuickCopy non sono visibili&lt;br&gt;nell&apos;elenco dei profili e vengono&lt;br&gt;cancellati dopo la chiusura.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <comment>BrowseTitle</comment>
        <translation>Seleziona una directory</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Cancella</translation>
    </message>
</context>
</TS>
