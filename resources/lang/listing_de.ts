<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Verzeichnis konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Übersprungen (Socket, Pipe oder Gerätedatei)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Nicht gelöscht, weil das Quellverzeichnis nicht gelesen werden konnte</translation>
    </message>
</context>
</TS>
