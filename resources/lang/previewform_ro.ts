<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TPreviewFormStrings</name>
    <message>
        <source>Exclude this item</source>
        <comment>ExcludeItem</comment>
        <translation>Exclude acest element</translation>
    </message>
    <message>
        <source>Exclude all selected items</source>
        <comment>ExcludeSelectedItems</comment>
        <translation>Exclude toate elementele selectate</translation>
    </message>
    <message>
        <source>Exclude all items of this type</source>
        <comment>ExcludeAllItemsOfThisType</comment>
        <translation>Exclude toate elementele de acest tip</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Open</comment>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Source:</source>
        <comment>SourceLabel</comment>
        <translation>Sursă:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <comment>DestinationLabel</comment>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>ColumnSource</comment>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnSize</comment>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Last change</source>
        <comment>ColumnLastChange</comment>
        <translation>Ultima modificare</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>ColumnAction</comment>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>ColumnDestination</comment>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>Close advice</source>
        <comment>CloseAdvice</comment>
        <translation>Închide sfatul</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>Legend</comment>
        <translation>Legendă</translation>
    </message>
    <message>
        <source>File or directory will be deleted</source>
        <comment>LegendDeleted</comment>
        <translation>Fișierul sau directorul va fi șters</translation>
    </message>
    <message>
        <source>Destination file is newer than the source file</source>
        <comment>LegendDestinationNewer</comment>
        <translation>Fișierul destinație este mai nou decât fișierul sursă</translation>
    </message>
    <message>
        <source>File or directory will be ignored</source>
        <comment>LegendIgnored</comment>
        <translation>Fișierul sau directorul va fi ignorat</translation>
    </message>
    <message>
        <source>File will be copied/moved from source to destination</source>
        <comment>LegendToDestination</comment>
        <translation>Fișierul va fi copiat/mutat din sursă în destinație</translation>
    </message>
    <message>
        <source>File will be copied/moved from destination to source</source>
        <comment>LegendToSource</comment>
        <translation>Fișierul va fi copiat/mutat din destinație în sursă</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:223&gt;Warning:&lt;/fc&gt;&lt;/b&gt; more recent data will be replaced by older data!</source>
        <comment>NewerDataWarning</comment>
        <translation>&lt;b&gt;&lt;fc:223&gt;Atenție:&lt;/fc&gt;&lt;/b&gt; date mai recente vor fi înlocuite de date mai vechi!</translation>
    </message>
    <message>
        <source>Do not show this window again</source>
        <comment>DontShowAgain</comment>
        <translation>Nu mai afișa această fereastră</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Anulează</translation>
    </message>
</context>
</TS>
