<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TAccessibleStrings</name>
    <message>
        <source>Activated</source>
        <comment>ProfileActivated</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Favourite</source>
        <comment>ProfileFavourite</comment>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <comment>ProfileNotFavourite</comment>
        <translation>Pas un favori</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>ProfileStateNames[0]</comment>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ProfileStateNames[1]</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>ProfileStateNames[2]</comment>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Path not found</source>
        <comment>ProfileStateNames[3]</comment>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>ProfileStateNames[4]</comment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>ProfileStateNames[5]</comment>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>ProfileStateNames[6]</comment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>ProfileStateNames[7]</comment>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>ProfileStateNames[8]</comment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Waiting</source>
        <comment>ProfileStateNames[9]</comment>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>ProfileStateNames[10]</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Console</source>
        <comment>Console</comment>
        <translation>Console</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>WizardSteps</comment>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Second comparison method</source>
        <comment>SecondComparison</comment>
        <translation>Deuxième méthode de comparaison</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>OptionsPages</comment>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>ProfileList</comment>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Profile details</source>
        <comment>ProfileDetails</comment>
        <translation>Détails du profil</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>CalendarDays</comment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>PreviousMonth</comment>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>NextMonth</comment>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Add a program</source>
        <comment>ProgramAdd</comment>
        <translation>Ajouter un programme</translation>
    </message>
    <message>
        <source>Change the program</source>
        <comment>ProgramChange</comment>
        <translation>Modifier le programme</translation>
    </message>
    <message>
        <source>Remove the program</source>
        <comment>ProgramRemove</comment>
        <translation>Supprimer le programme</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>ProgramDown</comment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>ProgramUp</comment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Planned file actions</source>
        <comment>PlannedActions</comment>
        <translation>Actions prévues sur les fichiers</translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>Folders</comment>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Contents of the folder</source>
        <comment>FolderContents</comment>
        <translation>Contenu du dossier</translation>
    </message>
    <message>
        <source>Files of the updates</source>
        <comment>UpdateFiles</comment>
        <translation>Fichiers des mises à jour</translation>
    </message>
    <message>
        <source>Choose the source directory</source>
        <comment>BrowseSource</comment>
        <translation>Choisir le répertoire source</translation>
    </message>
    <message>
        <source>Choose the destination directory</source>
        <comment>BrowseDestination</comment>
        <translation>Choisir le répertoire de destination</translation>
    </message>
    <message>
        <source>Choose the folder of the file list</source>
        <comment>BrowseFileList</comment>
        <translation>Choisir le dossier de la liste de fichiers</translation>
    </message>
    <message>
        <source>Choose the folder for deleted or overwritten files</source>
        <comment>BrowseBackupFolder</comment>
        <translation>Choisir le dossier des fichiers supprimés ou écrasés</translation>
    </message>
    <message>
        <source>Architecture of the updates</source>
        <comment>UpdateArchitecture</comment>
        <translation>Architecture des mises à jour</translation>
    </message>
    <message>
        <source>Update channel</source>
        <comment>UpdateChannel</comment>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>Unit of the volume size</source>
        <comment>VolumeUnit</comment>
        <translation>Unité de la taille des volumes</translation>
    </message>
</context>
</TS>
