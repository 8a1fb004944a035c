<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TIncludeExcludeFormStrings</name>
    <message>
        <source>Select files and directories</source>
        <comment>Caption</comment>
        <translation>Sélectionner des fichiers et des répertoires</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Creating directory list. Please be patient ...</source>
        <comment>CreatingDirectoryList</comment>
        <translation>Création de liste de répertoires. Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>FolderType</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <comment>FileType</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%s file</source>
        <comment>SuffixFileType</comment>
        <translation>Fichier %s</translation>
    </message>
</context>
</TS>
