<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TPreviewFormStrings</name>
    <message>
        <source>Exclude this item</source>
        <comment>ExcludeItem</comment>
        <translation>Dieses Element ausschließen</translation>
    </message>
    <message>
        <source>Exclude all selected items</source>
        <comment>ExcludeSelectedItems</comment>
        <translation>Alle ausgewählten Elemente ausschließen</translation>
    </message>
    <message>
        <source>Exclude all items of this type</source>
        <comment>ExcludeAllItemsOfThisType</comment>
        <translation>Alle Elemente dieses Typs ausschließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Open</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Source:</source>
        <comment>SourceLabel</comment>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <comment>DestinationLabel</comment>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>ColumnSource</comment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnSize</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last change</source>
        <comment>ColumnLastChange</comment>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>ColumnAction</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>ColumnDestination</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Close advice</source>
        <comment>CloseAdvice</comment>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>Legend</comment>
        <translation>Legende</translation>
    </message>
    <message>
        <source>File or directory will be deleted</source>
        <comment>LegendDeleted</comment>
        <translation>Datei oder Verzeichnis wird gelöscht</translation>
    </message>
    <message>
        <source>Destination file is newer than the source file</source>
        <comment>LegendDestinationNewer</comment>
        <translation>Zieldatei ist neuer als die Quelldatei</translation>
    </message>
    <message>
        <source>File or directory will be ignored</source>
        <comment>LegendIgnored</comment>
        <translation>Datei oder Verzeichnis wird ignoriert</translation>
    </message>
    <message>
        <source>File will be copied/moved from source to destination</source>
        <comment>LegendToDestination</comment>
        <translation>Datei wird von der Quelle zum Ziel kopiert/verschoben</translation>
    </message>
    <message>
        <source>File will be copied/moved from destination to source</source>
        <comment>LegendToSource</comment>
        <translation>Datei wird vom Ziel zur Quelle kopiert/verschoben</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:223&gt;Warning:&lt;/fc&gt;&lt;/b&gt; more recent data will be replaced by older data!</source>
        <comment>NewerDataWarning</comment>
        <translation>&lt;b&gt;&lt;fc:223&gt;Warnung:&lt;/fc&gt;&lt;/b&gt; neuere Daten werden durch ältere ersetzt!</translation>
    </message>
    <message>
        <source>Do not show this window again</source>
        <comment>DontShowAgain</comment>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
