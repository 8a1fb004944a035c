<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TCleanUpWindowCaptions</name>
    <message>
        <source>Cleanup</source>
        <comment>Caption</comment>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>{ProductTitle} is cleaning up ...</source>
        <comment>Label1</comment>
        <translation>{ProductTitle} est en cours de nettoyage ...</translation>
    </message>
</context>
</TS>
