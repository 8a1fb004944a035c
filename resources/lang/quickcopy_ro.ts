<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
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
        <translation>Procesarea rapidă a directoarelor și fișierelor</translation>
    </message>
    <message>
        <source>Drag and drop directory path into input fields</source>
        <comment>DropHint</comment>
        <translation>Trageți și fixați calea de acces la directoare în câmpurile de intrare</translation>
    </message>
    <message>
        <source>Source directory:</source>
        <comment>SourceDirectory</comment>
        <translation>Folderul sursă:</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <comment>DestinationDirectory</comment>
        <translation>Folderul destinație:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>Mode</comment>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>ShowArchiveOptions</comment>
        <translation>Afișați opțiunile de arhivare/compresie avansate</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; QuickCopy profiles are not visible&lt;br&gt;in the profile list and are&lt;br&gt;deleted after termination.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Sfat:&lt;/b&gt; Profilurile QuickCopy nu sunt vizibile&lt;br&gt;în lista de profiluri și&lt;br&gt;sunt șterse după terminare.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <comment>BrowseTitle</comment>
        <translation>Selectați un director</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Anulează</translation>
    </message>
</context>
</TS>
