<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TMemoryLowStrings</name>
    <message>
        <source>Low system memory (RAM)</source>
        <comment>Caption</comment>
        <translation>Bassa memoria di sistema (RAM)</translation>
    </message>
    <message>
        <source>I read and understood the text above</source>
        <comment>ReadAndUnderstood</comment>
        <translation>Ho letto e capito il testo qui sopra</translation>
    </message>
    <message>
        <source>Continue process</source>
        <comment>ContinueProcess</comment>
        <translation>Continua il processo</translation>
    </message>
    <message>
        <source>Stop process</source>
        <comment>StopProcess</comment>
        <translation>Fermare il processo</translation>
    </message>
</context>
</TS>
