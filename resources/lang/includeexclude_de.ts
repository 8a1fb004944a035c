<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TIncludeExcludeFormStrings</name>
    <message>
        <source>Select files and directories</source>
        <comment>Caption</comment>
        <translation>Dateien und Verzeichnisse auswählen</translation>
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
    <message>
        <source>Creating directory list. Please be patient ...</source>
        <comment>CreatingDirectoryList</comment>
        <translation>Verzeichnisliste wird erstellt. Einen Augenblick bitte ...</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderType</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileType</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%s file</source>
        <comment>SuffixFileType</comment>
        <translation>%s-Datei</translation>
    </message>
</context>
</TS>
