<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TIntroStrings</name>
    <message>
        <source>{ProductTitle} introduction</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - Einführung</translation>
    </message>
    <message>
        <source>Introduction</source>
        <comment>TabIntroduction</comment>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <comment>Welcome</comment>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>This is a short introduction for this program. Here you will learn the most important features in order to use this program in an easier way.&#xd;
&#xd;
If you think that you do not need this introduction, you can close this dialogue.</source>
        <comment>IntroductionText</comment>
        <translation>Dies ist eine kurze Einführung in dieses Programm. Hier lernen Sie die wichtigsten Funktionen kennen, um dieses Programm einfacher zu bedienen.&#xd;
&#xd;
Wenn Sie meinen, dass Sie diese Einführung nicht benötigen, können Sie diesen Dialog schließen.</translation>
    </message>
    <message>
        <source>Way of working</source>
        <comment>TabWayOfWorking</comment>
        <translation>Arbeitsweise</translation>
    </message>
    <message>
        <source>The way of working of this program</source>
        <comment>WayOfWorking</comment>
        <translation>Die Arbeitsweise dieses Programms</translation>
    </message>
    <message>
        <source>The way of working of this program is based on &quot;profiles&quot;. All necessary will be stored in these profiles, which are required for backup your data. The following will be stored among other values: source and destination directory, processing interval, mode and priority, treatment of specific data, profile name.&#xd;
&#xd;
Many other parameters will be stored, but these here are not important now.&#xd;
&#xd;
This program executes these profiles either automatically or manually. The automatic execution of the profiles is particularly suitable for servers or unattended computers.&#xd;
&#xd;
On the next page you learn, how to add, delete and edit profiles.</source>
        <comment>WayOfWorkingText</comment>
        <translation>Die Arbeitsweise dieses Programms basiert auf &quot;Profilen&quot;. In diesen Profilen wird alles gespeichert, was für die Sicherung Ihrer Daten notwendig ist. Unter anderem werden gespeichert: Quell- und Zielverzeichnis, Ausführungsintervall, Modus und Priorität, Behandlung bestimmter Daten, Profilname.&#xd;
&#xd;
Viele weitere Parameter werden gespeichert, diese sind jetzt aber nicht wichtig.&#xd;
&#xd;
Dieses Programm führt die Profile entweder automatisch oder manuell aus. Die automatische Ausführung der Profile eignet sich besonders für Server oder unbeaufsichtigte PCs.&#xd;
&#xd;
Auf der nächsten Seite erfahren Sie, wie Sie Profile hinzufügen, löschen und bearbeiten.</translation>
    </message>
    <message>
        <source>Profile management</source>
        <comment>TabManagement</comment>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Add, delete and edit profiles</source>
        <comment>Management</comment>
        <translation>Profile hinzufügen, löschen und bearbeiten</translation>
    </message>
    <message>
        <source>With the toolbar located on the left you can add, delete and edit profiles.&#xd;
&#xd;
The button for adding new profiles is always enabled.&#xd;
&#xd;
The buttons for deleting profiles (bin) and editing the profile properties (pencil) are only enabled if there is at least one profile selected.</source>
        <comment>ManagementText</comment>
        <translation>Mit der links angeordneten Werkzeugleiste können Sie Profile hinzufügen, löschen und bearbeiten.&#xd;
&#xd;
Die Schaltfläche zum Hinzufügen neuer Profile ist immer aktiv.&#xd;
&#xd;
Die Schaltflächen zum Löschen von Profilen (Papierkorb) und zum Bearbeiten der Profileigenschaften (Stift) sind nur aktiv, wenn mindestens ein Profil ausgewählt ist.</translation>
    </message>
    <message>
        <source>View</source>
        <comment>TabView</comment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>The profile views</source>
        <comment>Views</comment>
        <translation>Die Profilansichten</translation>
    </message>
    <message>
        <source>The profiles can be displayed with different views.&#xd;
&#xd;
List: the list displays the profiles in a small version. Only the profile name will be displayed.&#xd;
&#xd;
Details: displays the profile names with the most important information in a list.</source>
        <comment>ViewsText</comment>
        <translation>Die Profile können in verschiedenen Ansichten dargestellt werden.&#xd;
&#xd;
Liste: die Liste zeigt die Profile in einer kleinen Form. Nur der Profilname wird angezeigt.&#xd;
&#xd;
Details: zeigt die Profilnamen mit den wichtigsten Informationen in einer Liste.</translation>
    </message>
    <message>
        <source>Profile search</source>
        <comment>TabSearch</comment>
        <translation>Profilsuche</translation>
    </message>
    <message>
        <source>Find profiles based on their properties</source>
        <comment>Search</comment>
        <translation>Profile anhand ihrer Eigenschaften finden</translation>
    </message>
    <message>
        <source>You do not need to change every time the profile view to find a specific profile based on its profile properties.&#xd;
&#xd;
The profile search finds for you the profiles which are matching to your criteria!&#xd;
&#xd;
You activate or deactivate the profile search via the main menu » Edit » Profile search or via the shortcut Ctrl + F.</source>
        <comment>SearchText</comment>
        <translation>Sie müssen nicht jedes Mal die Profilansicht wechseln, um ein bestimmtes Profil anhand seiner Eigenschaften zu finden.&#xd;
&#xd;
Die Profilsuche findet für Sie die Profile, die Ihren Kriterien entsprechen!&#xd;
&#xd;
Sie aktivieren oder deaktivieren die Profilsuche über das Hauptmenü » Bearbeiten » Profilsuche oder über die Tastenkombination Strg + F.</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>TabUpdates</comment>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>This application supports a full value auto update feature. For privacy reasons this auto-update feature is disabled by default*.&#xd;
&#xd;
You can enable this feature anyway via Options (short cut F5) » Update » Auto Update Options and set an interval in days when the application will search for updates.&#xd;
&#xd;
Of course you can also download updates manually without this auto update feature.</source>
        <comment>UpdatesText</comment>
        <translation>Diese Anwendung unterstützt eine vollwertige automatische Aktualisierung. Aus Datenschutzgründen ist diese Funktion standardmäßig ausgeschaltet*.&#xd;
&#xd;
Sie können diese Funktion trotzdem über Optionen (Tastenkürzel F5) » Aktualisierung » Optionen der automatischen Aktualisierung einschalten und ein Intervall in Tagen festlegen, in dem die Anwendung nach Aktualisierungen sucht.&#xd;
&#xd;
Selbstverständlich können Sie Aktualisierungen auch ohne diese Funktion manuell herunterladen.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <comment>TabConclusion</comment>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>This short introduction is intended to give you a short overview of the first steps with this program.&#xd;
&#xd;
It is not a replacement for a complete manual and should not be considered as that.&#xd;
&#xd;
If you need more help for using this program, please visit %s and contact the author of this program.&#xd;
&#xd;
After closing this dialogue you will see once an animated introduction for this program if you want.</source>
        <comment>ConclusionText</comment>
        <translation>Diese kurze Einführung soll Ihnen einen kurzen Überblick über die ersten Schritte mit diesem Programm geben.&#xd;
&#xd;
Sie ist kein Ersatz für ein vollständiges Handbuch und sollte auch nicht als solches betrachtet werden.&#xd;
&#xd;
Wenn Sie mehr Hilfe bei der Verwendung dieses Programms benötigen, besuchen Sie bitte  %s und kontaktieren Sie den Autor dieses Programms.&#xd;
&#xd;
Nach dem Schließen dieses Dialogs sehen Sie auf Wunsch einmalig eine animierte Einführung in dieses Programm.</translation>
    </message>
    <message>
        <source>When closing this dialogue show the graphical {ProductTitle} Quick Start Guide</source>
        <comment>QuickStart</comment>
        <translation>Beim Schließen dieses Dialogs die grafische {ProductTitle}-Kurzeinführung anzeigen</translation>
    </message>
    <message>
        <source>* = can be changed in the options</source>
        <comment>Footnote</comment>
        <translation>* = kann in den Optionen geändert werden</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Back</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Forward</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
