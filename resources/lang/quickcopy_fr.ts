<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TQuickCopyFormStrings</name>
    <message>
        <source>QuickCopy</source>
        <comment>Caption</comment>
        <translation>QuickCopy</translation>
    </message>
    <message>
        <source>Fast processing of directories and files</source>
        <comment>Headline</comment>
        <translation>Traitement rapide des répertoires et des fichiers</translation>
    </message>
    <message>
        <source>Drag and drop directory path into input fields</source>
        <comment>DropHint</comment>
        <translation>Glisser-déposer du chemin d&apos;accès au répertoire dans les champs de saisie</translation>
    </message>
    <message>
        <source>Source directory:</source>
        <comment>SourceDirectory</comment>
        <translation>Répertoire source :</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <comment>DestinationDirectory</comment>
        <translation>Répertoire cible :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <comment>Mode</comment>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>ShowArchiveOptions</comment>
        <translation>Afficher les paramètres d&apos;archivage avancé</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tip:&lt;/b&gt; QuickCopy profiles are not visible&lt;br&gt;in the profile list and are&lt;br&gt;deleted after termination.</source>
        <comment>Tip</comment>
        <translation>&lt;b&gt;Conseil :&lt;/b&gt;Les profils QuickCopy ne sont pas&lt;br&gt;visibles dans la liste des profils&lt;br&gt;et sont supprimés après leur fermeture.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <comment>BrowseTitle</comment>
        <translation>Sélectionner un répertoire</translation>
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
