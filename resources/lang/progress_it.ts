<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TDetailedProgressStrings</name>
    <message>
        <source>%s %s Element (%s)</source>
        <comment>DetailDialogCaptionSingular</comment>
        <translation>%s %s Elemento (%s)</translation>
    </message>
    <message>
        <source>%s %s Elements (%s)</source>
        <comment>DetailDialogCaptionPlural</comment>
        <translation>%s %s Elementi (%s)</translation>
    </message>
    <message>
        <source>found</source>
        <comment>Found</comment>
        <translation>trovato</translation>
    </message>
    <message>
        <source>%s Element (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionSingular</comment>
        <translation>%s Elemento (%s) {Found} ...</translation>
    </message>
    <message>
        <source>%s Elements (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionPlural</comment>
        <translation>%s Elementi (%s) {Found} ...</translation>
    </message>
    <message>
        <source>Show more information</source>
        <comment>MoreDetails</comment>
        <translation>Mostra più informazioni</translation>
    </message>
    <message>
        <source>Show less information</source>
        <comment>LessDetails</comment>
        <translation>Mostra meno informazioni</translation>
    </message>
    <message>
        <source>Current element:</source>
        <comment>DetailsCurrentElement</comment>
        <translation>Elemento corrente:</translation>
    </message>
    <message>
        <source>From</source>
        <comment>DetailedFrom</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <comment>DetailedTo</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <comment>DetailedTimeLeft</comment>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>Elements remaining:</source>
        <comment>DetailedElementsLeft</comment>
        <translation>Elementi rimanenti:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>DetailedSpeed</comment>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <comment>DetailedTimeElapsed</comment>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>remaining</source>
        <comment>DetailedRemaining</comment>
        <translation>rimanente</translation>
    </message>
    <message>
        <source>A few seconds remaining</source>
        <comment>DetailedAFewSecondsRemaining</comment>
        <translation>Pochi secondi rimanenti</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>Processing</comment>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Copying</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Moving</source>
        <comment>Moving</comment>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Deleting</source>
        <comment>Deleting</comment>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Compressing %d files ...</source>
        <comment>Compressing</comment>
        <translation>Compressione di %d file ...</translation>
    </message>
    <message>
        <source>Compressing</source>
        <comment>CompressingNow</comment>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <comment>Synchronising</comment>
        <translation>Sincronizzazione</translation>
    </message>
</context>
</TS>
