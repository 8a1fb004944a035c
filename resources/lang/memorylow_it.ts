<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TMemoryLowStrings</name>
    <message>
        <source>Low system memory (RAM)</source>
        <comment>Caption</comment>
        <translation>Memoria di sistema (RAM) insufficiente</translation>
    </message>
    <message>
        <source>I read and understood the text above</source>
        <comment>ReadAndUnderstood</comment>
        <translation>Ho letto e compreso il testo sopra</translation>
    </message>
    <message>
        <source>Continue process</source>
        <comment>ContinueProcess</comment>
        <translation>Continua il processo</translation>
    </message>
    <message>
        <source>Stop process</source>
        <comment>StopProcess</comment>
        <translation>Interrompi il processo</translation>
    </message>
</context>
</TS>
