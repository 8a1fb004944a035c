<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TAccessibleStrings</name>
    <message>
        <source>Activated</source>
        <comment>ProfileActivated</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Favourite</source>
        <comment>ProfileFavourite</comment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <comment>ProfileNotFavourite</comment>
        <translation>Kein Favorit</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>ProfileStateNames[0]</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ProfileStateNames[1]</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>ProfileStateNames[2]</comment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Path not found</source>
        <comment>ProfileStateNames[3]</comment>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>ProfileStateNames[4]</comment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>ProfileStateNames[5]</comment>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>ProfileStateNames[6]</comment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>ProfileStateNames[7]</comment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>ProfileStateNames[8]</comment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <comment>ProfileStateNames[9]</comment>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>ProfileStateNames[10]</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
</TS>
