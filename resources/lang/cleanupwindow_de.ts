<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TCleanUpWindowCaptions</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Aufräumarbeiten</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>Label1</comment>
        <translation>{ProductTitle} räumt gerade auf ...</translation>
    </message>
</context>
</TS>
