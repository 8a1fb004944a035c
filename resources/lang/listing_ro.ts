<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TListingStrings</name>
    <message>
        <source>Could not read directory</source>
        <comment>FolderNotReadable</comment>
        <translation>Directorul nu a putut fi citit</translation>
    </message>
    <message>
        <source>Skipped (socket, pipe or device file)</source>
        <comment>SpecialFileSkipped</comment>
        <translation>Omis (socket, pipe sau fișier de dispozitiv)</translation>
    </message>
    <message>
        <source>Not deleted because its source directory could not be read</source>
        <comment>NotDeletedSourceNotReadable</comment>
        <translation>Nu a fost șters deoarece directorul sursă nu a putut fi citit</translation>
    </message>
</context>
</TS>
