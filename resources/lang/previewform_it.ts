<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TPreviewFormStrings</name>
    <message>
        <source>Exclude this item</source>
        <comment>ExcludeItem</comment>
        <translation>Escludi questo elemento</translation>
    </message>
    <message>
        <source>Exclude all selected items</source>
        <comment>ExcludeSelectedItems</comment>
        <translation>Escludi tutti gli elementi selezionati</translation>
    </message>
    <message>
        <source>Exclude all items of this type</source>
        <comment>ExcludeAllItemsOfThisType</comment>
        <translation>Escludi tutti gli elementi di questo tipo</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Open</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Source:</source>
        <comment>SourceLabel</comment>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <comment>DestinationLabel</comment>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>ColumnSource</comment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnSize</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Last change</source>
        <comment>ColumnLastChange</comment>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>ColumnAction</comment>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>ColumnDestination</comment>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Close advice</source>
        <comment>CloseAdvice</comment>
        <translation>Chiudi avviso</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>Legend</comment>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>File or directory will be deleted</source>
        <comment>LegendDeleted</comment>
        <translation>Il file o la cartella verrà eliminato</translation>
    </message>
    <message>
        <source>Destination file is newer than the source file</source>
        <comment>LegendDestinationNewer</comment>
        <translation>Il file di destinazione è più recente del file di origine</translation>
    </message>
    <message>
        <source>File or directory will be ignored</source>
        <comment>LegendIgnored</comment>
        <translation>Il file o la cartella verrà ignorato</translation>
    </message>
    <message>
        <source>File will be copied/moved from source to destination</source>
        <comment>LegendToDestination</comment>
        <translation>Il file verrà copiato/spostato dall&apos;origine alla destinazione</translation>
    </message>
    <message>
        <source>File will be copied/moved from destination to source</source>
        <comment>LegendToSource</comment>
        <translation>Il file verrà copiato/spostato dalla destinazione all&apos;origine</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:223&gt;Warning:&lt;/fc&gt;&lt;/b&gt; more recent data will be replaced by older data!</source>
        <comment>NewerDataWarning</comment>
        <translation>&lt;b&gt;&lt;fc:223&gt;Warning:&lt;/fc&gt;&lt;/b&gt; dati più recenti saranno sostituiti da dati più vecchi!</translation>
    </message>
    <message>
        <source>Do not show this window again</source>
        <comment>DontShowAgain</comment>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
