<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TMemoryLowStrings</name>
    <message>
        <source>Low system memory (RAM)</source>
        <comment>Caption</comment>
        <translation>Mémoire vive faible (RAM)</translation>
    </message>
    <message>
        <source>I read and understood the text above</source>
        <comment>ReadAndUnderstood</comment>
        <translation>J'ai lu et compris le texte ci-dessus</translation>
    </message>
    <message>
        <source>Continue process</source>
        <comment>ContinueProcess</comment>
        <translation>Continuer le processus</translation>
    </message>
    <message>
        <source>Stop process</source>
        <comment>StopProcess</comment>
        <translation>Arrêter le processus</translation>
    </message>
</context>
</TS>
