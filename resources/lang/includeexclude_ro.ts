<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TIncludeExcludeFormStrings</name>
    <message>
        <source>Select files and directories</source>
        <comment>Caption</comment>
        <translation>Selectați fișiere și directoare</translation>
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
    <message>
        <source>Creating directory list. Please be patient ...</source>
        <comment>CreatingDirectoryList</comment>
        <translation>Se creează lista folderelor. Vă rog așteptați ...</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderType</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileType</comment>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>%s file</source>
        <comment>SuffixFileType</comment>
        <translation>Fișier %s</translation>
    </message>
</context>
</TS>
