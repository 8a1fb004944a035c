<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TMemoryLowStrings</name>
    <message>
        <source>Low system memory (RAM)</source>
        <comment>Caption</comment>
        <translation>Wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>I read and understood the text above</source>
        <comment>ReadAndUnderstood</comment>
        <translation>Ich habe den obigen Text gelesen und verstanden</translation>
    </message>
    <message>
        <source>Continue process</source>
        <comment>ContinueProcess</comment>
        <translation>Verarbeitungsprozess fortführen</translation>
    </message>
    <message>
        <source>Stop process</source>
        <comment>StopProcess</comment>
        <translation>Verarbeitungsprozess stoppen</translation>
    </message>
</context>
</TS>
