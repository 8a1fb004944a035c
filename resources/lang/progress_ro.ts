<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TDetailedProgressStrings</name>
    <message>
        <source>%s %s Element (%s)</source>
        <comment>DetailDialogCaptionSingular</comment>
        <translation>%s %s Element (%s)</translation>
    </message>
    <message>
        <source>%s %s Elements (%s)</source>
        <comment>DetailDialogCaptionPlural</comment>
        <translation>%s %s Elemente (%s)</translation>
    </message>
    <message>
        <source>found</source>
        <comment>Found</comment>
        <translation>găsit</translation>
    </message>
    <message>
        <source>%s Element (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionSingular</comment>
        <translation>%s Element (%s) {Found} ...</translation>
    </message>
    <message>
        <source>%s Elements (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionPlural</comment>
        <translation>%s Elements (%s) {Found} ...</translation>
    </message>
    <message>
        <source>Show more information</source>
        <comment>MoreDetails</comment>
        <translation>Afișează mai multe informații</translation>
    </message>
    <message>
        <source>Show less information</source>
        <comment>LessDetails</comment>
        <translation>Afișează mai puține informații</translation>
    </message>
    <message>
        <source>Current element:</source>
        <comment>DetailsCurrentElement</comment>
        <translation>Element curent:</translation>
    </message>
    <message>
        <source>From</source>
        <comment>DetailedFrom</comment>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <comment>DetailedTo</comment>
        <translation>La</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <comment>DetailedTimeLeft</comment>
        <translation>Timp rămas</translation>
    </message>
    <message>
        <source>Elements remaining:</source>
        <comment>DetailedElementsLeft</comment>
        <translation>Elemente rămase:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>DetailedSpeed</comment>
        <translation>Viteză:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <comment>DetailedTimeElapsed</comment>
        <translation>Timp rămas</translation>
    </message>
    <message>
        <source>remaining</source>
        <comment>DetailedRemaining</comment>
        <translation>rămas</translation>
    </message>
    <message>
        <source>A few seconds remaining</source>
        <comment>DetailedAFewSecondsRemaining</comment>
        <translation>Câteva secunde rămase</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>Processing</comment>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Copying</comment>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Moving</source>
        <comment>Moving</comment>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Deleting</source>
        <comment>Deleting</comment>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Compressing %d files ...</source>
        <comment>Compressing</comment>
        <translation>Se comprimă %d fișiere ...</translation>
    </message>
    <message>
        <source>Compressing</source>
        <comment>CompressingNow</comment>
        <translation>Comprimare</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <comment>Synchronising</comment>
        <translation>Sincronizare</translation>
    </message>
</context>
</TS>
