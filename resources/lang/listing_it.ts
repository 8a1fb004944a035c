<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Impossibile leggere la cartella</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Saltato (socket, pipe o file di dispositivo)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Non eliminato perché la cartella di origine non è stata letta</translation>
    </message>
</context>
</TS>
