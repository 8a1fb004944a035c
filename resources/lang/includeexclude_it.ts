<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TIncludeExcludeFormStrings</name>
    <message>
        <source>Select files and directories</source>
        <comment>Caption</comment>
        <translation>Seleziona file e directory</translation>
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
    <message>
        <source>Creating directory list. Please be patient ...</source>
        <comment>CreatingDirectoryList</comment>
        <translation>Creazione dell&apos;elenco degli elenchi. Si prega di essere pazienti ...</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderType</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileType</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>%s file</source>
        <comment>SuffixFileType</comment>
        <translation>File %s</translation>
    </message>
</context>
</TS>
