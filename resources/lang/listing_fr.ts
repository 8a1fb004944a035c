<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Impossible de lire le répertoire</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Ignoré (socket, tube ou fichier de périphérique)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Non supprimé car son répertoire source n'a pas pu être lu</translation>
    </message>
</context>
</TS>
