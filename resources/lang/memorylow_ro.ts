<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TMemoryLowStrings</name>
    <message>
        <source>Low system memory (RAM)</source>
        <comment>Caption</comment>
        <translation>Memorie sistem scăzută (RAM)</translation>
    </message>
    <message>
        <source>I read and understood the text above</source>
        <comment>ReadAndUnderstood</comment>
        <translation>Am citit și am înțeles textul de mai sus</translation>
    </message>
    <message>
        <source>Continue process</source>
        <comment>ContinueProcess</comment>
        <translation>Continuă procesul</translation>
    </message>
    <message>
        <source>Stop process</source>
        <comment>StopProcess</comment>
        <translation>Oprește procesul</translation>
    </message>
</context>
</TS>
