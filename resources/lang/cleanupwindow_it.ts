<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TCleanUpWindowCaptions</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>Label1</comment>
        <translation>{ProductTitle} sta pulendo ...</translation>
    </message>
</context>
</TS>
