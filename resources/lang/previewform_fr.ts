<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TPreviewFormStrings</name>
    <message>
        <source>Exclude this item</source>
        <comment>ExcludeItem</comment>
        <translation>Exclure cet élément</translation>
    </message>
    <message>
        <source>Exclude all selected items</source>
        <comment>ExcludeSelectedItems</comment>
        <translation>Exclure tous les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Exclude all items of this type</source>
        <comment>ExcludeAllItemsOfThisType</comment>
        <translation>Exclure tous les éléments de ce type</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Open</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Source:</source>
        <comment>SourceLabel</comment>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Destination:</source>
        <comment>DestinationLabel</comment>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>ColumnSource</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnSize</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Last change</source>
        <comment>ColumnLastChange</comment>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>ColumnAction</comment>
        <translation>Action</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>ColumnDestination</comment>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Close advice</source>
        <comment>CloseAdvice</comment>
        <translation>Fermer la remarque</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>Legend</comment>
        <translation>Légende</translation>
    </message>
    <message>
        <source>File or directory will be deleted</source>
        <comment>LegendDeleted</comment>
        <translation>Le fichier ou le répertoire sera supprimé</translation>
    </message>
    <message>
        <source>Destination file is newer than the source file</source>
        <comment>LegendDestinationNewer</comment>
        <translation>Le fichier de destination est plus récent que le fichier source</translation>
    </message>
    <message>
        <source>File or directory will be ignored</source>
        <comment>LegendIgnored</comment>
        <translation>Le fichier ou le répertoire sera ignoré</translation>
    </message>
    <message>
        <source>File will be copied/moved from source to destination</source>
        <comment>LegendToDestination</comment>
        <translation>Le fichier sera copié/déplacé de la source vers la destination</translation>
    </message>
    <message>
        <source>File will be copied/moved from destination to source</source>
        <comment>LegendToSource</comment>
        <translation>Le fichier sera copié/déplacé de la destination vers la source</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:223&gt;Warning:&lt;/fc&gt;&lt;/b&gt; more recent data will be replaced by older data!</source>
        <comment>NewerDataWarning</comment>
        <translation>&lt;b&gt;&lt;fc:223&gt;Attention :&lt;/fc&gt;&lt;/b&gt; des données plus récentes seront remplacées par des données plus anciennes !</translation>
    </message>
    <message>
        <source>Do not show this window again</source>
        <comment>DontShowAgain</comment>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
