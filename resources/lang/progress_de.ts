<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TDetailedProgressStrings</name>
    <message>
        <source>%s %s Element (%s)</source>
        <comment>DetailDialogCaptionSingular</comment>
        <translation>%s von %s Element (%s)</translation>
    </message>
    <message>
        <source>%s %s Elements (%s)</source>
        <comment>DetailDialogCaptionPlural</comment>
        <translation>%s von %s Elementen (%s)</translation>
    </message>
    <message>
        <source>found</source>
        <comment>Found</comment>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>%s Element (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionSingular</comment>
        <translation>%s Element (%s) wurde {Found} ...</translation>
    </message>
    <message>
        <source>%s Elements (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionPlural</comment>
        <translation>%s Elemente (%s) wurden {Found} ...</translation>
    </message>
    <message>
        <source>Show more information</source>
        <comment>MoreDetails</comment>
        <translation>Mehr Informationen anzeigen</translation>
    </message>
    <message>
        <source>Show less information</source>
        <comment>LessDetails</comment>
        <translation>Weniger Informationen anzeigen</translation>
    </message>
    <message>
        <source>Current element:</source>
        <comment>DetailsCurrentElement</comment>
        <translation>Aktuelles Element:</translation>
    </message>
    <message>
        <source>From</source>
        <comment>DetailedFrom</comment>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <comment>DetailedTo</comment>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <comment>DetailedTimeLeft</comment>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>Elements remaining:</source>
        <comment>DetailedElementsLeft</comment>
        <translation>Verbleibende Elemente:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>DetailedSpeed</comment>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <comment>DetailedTimeElapsed</comment>
        <translation>Vergangene Zeit:</translation>
    </message>
    <message>
        <source>remaining</source>
        <comment>DetailedRemaining</comment>
        <translation>verbleibend</translation>
    </message>
    <message>
        <source>A few seconds remaining</source>
        <comment>DetailedAFewSecondsRemaining</comment>
        <translation>Noch wenige Sekunden</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>Processing</comment>
        <translation>Verarbeite</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Copying</comment>
        <translation>Kopiere</translation>
    </message>
    <message>
        <source>Moving</source>
        <comment>Moving</comment>
        <translation>Verschiebe</translation>
    </message>
    <message>
        <source>Deleting</source>
        <comment>Deleting</comment>
        <translation>Lösche</translation>
    </message>
    <message>
        <source>Compressing %d files ...</source>
        <comment>Compressing</comment>
        <translation>Komprimiere %d Dateien ...</translation>
    </message>
    <message>
        <source>Compressing</source>
        <comment>CompressingNow</comment>
        <translation>Komprimiere</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <comment>Synchronising</comment>
        <translation>Synchronisiere</translation>
    </message>
</context>
</TS>
