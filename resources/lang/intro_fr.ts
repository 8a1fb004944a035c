<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TIntroStrings</name>
    <message>
        <source>{ProductTitle} introduction</source>
        <comment>Caption</comment>
        <translation>Introduction de {ProductTitle}</translation>
    </message>
    <message>
        <source>Introduction</source>
        <comment>TabIntroduction</comment>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <comment>Welcome</comment>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>This is a short introduction for this program. Here you will learn the most important features in order to use this program in an easier way.&#xd;
&#xd;
If you think that you do not need this introduction, you can close this dialogue.</source>
        <comment>IntroductionText</comment>
        <translation>Ceci est une courte introduction à ce programme. Vous y découvrirez les fonctions les plus importantes pour utiliser ce programme plus facilement.&#xd;
&#xd;
Si vous pensez ne pas avoir besoin de cette introduction, vous pouvez fermer ce dialogue.</translation>
    </message>
    <message>
        <source>Way of working</source>
        <comment>TabWayOfWorking</comment>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>The way of working of this program</source>
        <comment>WayOfWorking</comment>
        <translation>Le fonctionnement de ce programme</translation>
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
        <translation>Le fonctionnement de ce programme repose sur des &quot;profils&quot;. Tout ce qui est nécessaire à la sauvegarde de vos données est enregistré dans ces profils. Sont enregistrés entre autres : les dossiers source et destination, l&apos;intervalle d&apos;exécution, le mode et la priorité, le traitement de certaines données, le nom du profil.&#xd;
&#xd;
Bien d&apos;autres paramètres sont enregistrés, mais ils ne sont pas importants pour l&apos;instant.&#xd;
&#xd;
Ce programme exécute ces profils automatiquement ou manuellement. L&apos;exécution automatique des profils convient particulièrement aux serveurs ou aux PC sans surveillance.&#xd;
&#xd;
À la page suivante, vous apprendrez à ajouter, supprimer et modifier des profils.</translation>
    </message>
    <message>
        <source>Profile management</source>
        <comment>TabManagement</comment>
        <translation>Gestion des profils</translation>
    </message>
    <message>
        <source>Add, delete and edit profiles</source>
        <comment>Management</comment>
        <translation>Ajouter, supprimer et modifier des profils</translation>
    </message>
    <message>
        <source>With the toolbar located on the left you can add, delete and edit profiles.&#xd;
&#xd;
The button for adding new profiles is always enabled.&#xd;
&#xd;
The buttons for deleting profiles (bin) and editing the profile properties (pencil) are only enabled if there is at least one profile selected.</source>
        <comment>ManagementText</comment>
        <translation>La barre d&apos;outils située à gauche vous permet d&apos;ajouter, de supprimer et de modifier des profils.&#xd;
&#xd;
Le bouton d&apos;ajout de nouveaux profils est toujours actif.&#xd;
&#xd;
Les boutons de suppression des profils (corbeille) et de modification des propriétés du profil (crayon) ne sont actifs que si au moins un profil est sélectionné.</translation>
    </message>
    <message>
        <source>View</source>
        <comment>TabView</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The profile views</source>
        <comment>Views</comment>
        <translation>Les affichages des profils</translation>
    </message>
    <message>
        <source>The profiles can be displayed with different views.&#xd;
&#xd;
List: the list displays the profiles in a small version. Only the profile name will be displayed.&#xd;
&#xd;
Details: displays the profile names with the most important information in a list.</source>
        <comment>ViewsText</comment>
        <translation>Les profils peuvent être présentés sous différents affichages.&#xd;
&#xd;
Liste : la liste présente les profils sous une forme réduite. Seul le nom du profil est affiché.&#xd;
&#xd;
Détails : présente les noms des profils avec les informations les plus importantes dans une liste.</translation>
    </message>
    <message>
        <source>Profile search</source>
        <comment>TabSearch</comment>
        <translation>Recherche de profils</translation>
    </message>
    <message>
        <source>Find profiles based on their properties</source>
        <comment>Search</comment>
        <translation>Trouver des profils d&apos;après leurs propriétés</translation>
    </message>
    <message>
        <source>You do not need to change every time the profile view to find a specific profile based on its profile properties.&#xd;
&#xd;
The profile search finds for you the profiles which are matching to your criteria!&#xd;
&#xd;
You activate or deactivate the profile search via the main menu » Edit » Profile search or via the shortcut Ctrl + F.</source>
        <comment>SearchText</comment>
        <translation>Vous n&apos;avez pas besoin de changer à chaque fois l&apos;affichage des profils pour trouver un profil précis d&apos;après ses propriétés.&#xd;
&#xd;
La recherche de profils trouve pour vous les profils qui correspondent à vos critères !&#xd;
&#xd;
Vous activez ou désactivez la recherche de profils par le menu principal » Édition » Recherche de profils ou par le raccourci CTRL + F.</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>TabUpdates</comment>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>This application supports a full value auto update feature. For privacy reasons this auto-update feature is disabled by default*.&#xd;
&#xd;
You can enable this feature anyway via Options (short cut F5) » Update » Auto Update Options and set an interval in days when the application will search for updates.&#xd;
&#xd;
Of course you can also download updates manually without this auto update feature.</source>
        <comment>UpdatesText</comment>
        <translation>Cette application prend en charge une mise à jour automatique complète. Pour des raisons de confidentialité, cette fonction est désactivée par défaut*.&#xd;
&#xd;
Vous pouvez tout de même l&apos;activer par Options (raccourci F5) » Mise à jour » Options de mise à jour automatique et définir un intervalle en jours auquel l&apos;application recherchera des mises à jour.&#xd;
&#xd;
Bien entendu, vous pouvez aussi télécharger les mises à jour manuellement sans cette fonction.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <comment>TabConclusion</comment>
        <translation>Conclusion</translation>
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
        <translation>Cette courte introduction a pour but de vous donner un bref aperçu des premiers pas avec ce programme.&#xd;
&#xd;
Elle ne remplace pas un manuel complet et ne doit pas être considérée comme tel.&#xd;
&#xd;
Si vous avez besoin de plus d&apos;aide pour utiliser ce programme, veuillez visiter  %s et contacter l&apos;auteur de ce programme.&#xd;
&#xd;
Après avoir fermé ce dialogue, vous verrez une fois, si vous le souhaitez, une introduction animée à ce programme.</translation>
    </message>
    <message>
        <source>When closing this dialogue show the graphical {ProductTitle} Quick Start Guide</source>
        <comment>QuickStart</comment>
        <translation>Après avoir fermé ce dialogue, démarrer l&apos;introduction graphique de {ProductTitle}</translation>
    </message>
    <message>
        <source>* = can be changed in the options</source>
        <comment>Footnote</comment>
        <translation>* = modifiable dans les options</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Back</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Forward</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
