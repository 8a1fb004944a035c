<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TDetailedProgressStrings</name>
    <message>
        <source>%s %s Element (%s)</source>
        <comment>DetailDialogCaptionSingular</comment>
        <translation>%s de %s élément (%s)</translation>
    </message>
    <message>
        <source>%s %s Elements (%s)</source>
        <comment>DetailDialogCaptionPlural</comment>
        <translation>%s de %s éléments (%s)</translation>
    </message>
    <message>
        <source>found</source>
        <comment>Found</comment>
        <translation>trouvé</translation>
    </message>
    <message>
        <source>%s Element (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionSingular</comment>
        <translation>%s élément (%s) {Found} ...</translation>
    </message>
    <message>
        <source>%s Elements (%s) {Found} ...</source>
        <comment>DetailsDialogFoundCaptionPlural</comment>
        <translation>%s éléments (%s) {Found} ...</translation>
    </message>
    <message>
        <source>Show more information</source>
        <comment>MoreDetails</comment>
        <translation>Afficher plus d&apos;informations</translation>
    </message>
    <message>
        <source>Show less information</source>
        <comment>LessDetails</comment>
        <translation>Afficher moins d&apos;informations</translation>
    </message>
    <message>
        <source>Current element:</source>
        <comment>DetailsCurrentElement</comment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>From</source>
        <comment>DetailedFrom</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <comment>DetailedTo</comment>
        <translation>To</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <comment>DetailedTimeLeft</comment>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>Elements remaining:</source>
        <comment>DetailedElementsLeft</comment>
        <translation>Éléments restants :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <comment>DetailedSpeed</comment>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <comment>DetailedTimeElapsed</comment>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>remaining</source>
        <comment>DetailedRemaining</comment>
        <translation>restant</translation>
    </message>
    <message>
        <source>A few seconds remaining</source>
        <comment>DetailedAFewSecondsRemaining</comment>
        <translation>Quelques secondes restantes</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>Processing</comment>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Copying</comment>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Moving</source>
        <comment>Moving</comment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Deleting</source>
        <comment>Deleting</comment>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Compressing %d files ...</source>
        <comment>Compressing</comment>
        <translation>Compression de %d fichiers ...</translation>
    </message>
    <message>
        <source>Compressing</source>
        <comment>CompressingNow</comment>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <comment>Synchronising</comment>
        <translation>Synchronisation</translation>
    </message>
</context>
</TS>
