<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TArchiveOptionsFormStrings</name>
    <message>
        <source>The 7-Zip library {SevenZipLibrary} was not found (program folder or system).&#xd;
&#xd;
Archive options will not be available.&#xd;
Installing the package p7zip-full can solve this problem.</source>
        <comment>LibraryMissing</comment>
        <translation>La bibliothèque 7-Zip {SevenZipLibrary} est introuvable (dossier du programme ou système).&#xd;
&#xd;
Les options d&apos;archive ne seront pas disponibles.&#xd;
L&apos;installation du paquet p7zip-full peut résoudre ce problème.</translation>
    </message>
    <message>
        <source>Archive options for 7z/zip</source>
        <comment>Caption</comment>
        <translation>Options d&apos;archive pour 7z/zip</translation>
    </message>
    <message>
        <source>General</source>
        <comment>PageGeneral</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Archive format</source>
        <comment>ArchiveFormat</comment>
        <translation>Format d&apos;archive</translation>
    </message>
    <message>
        <source>ZIP</source>
        <comment>FormatZip</comment>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>7z</source>
        <comment>Format7z</comment>
        <translation>7z</translation>
    </message>
    <message>
        <source>Create a separate archive for each file</source>
        <comment>SeparateArchive</comment>
        <translation>Créer une archive séparée pour chaque fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Number of CPU threads:</source>
        <comment>Threads</comment>
        <translation>Nombre de threads du processeur :</translation>
    </message>
    <message>
        <source>Compression level:</source>
        <comment>CompressionLevel</comment>
        <translation>Niveau de compression :</translation>
    </message>
    <message>
        <source>Volume size:</source>
        <comment>VolumeSize</comment>
        <translation>Taille des volumes :</translation>
    </message>
    <message>
        <source>Avoid high CPU usage (slows down compression)</source>
        <comment>AvoidHighCpu</comment>
        <translation>Éviter une forte charge du processeur (ralentit la compression)</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>CompressionMethod</comment>
        <translation>Méthode de compression</translation>
    </message>
    <message>
        <source>Archive options</source>
        <comment>PageEncryption</comment>
        <translation>Options d&apos;archive</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <comment>EncryptionMethod</comment>
        <translation>Méthode de chiffrement</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Password</comment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Archive password:</source>
        <comment>ArchivePassword</comment>
        <translation>Mot de passe de l&apos;archive :</translation>
    </message>
    <message>
        <source>Confirmation:</source>
        <comment>Confirmation</comment>
        <translation>Confirmation :</translation>
    </message>
    <message>
        <source>Passwords are not identical</source>
        <comment>PasswordsDiffer</comment>
        <translation>Les mots de passe ne sont pas identiques</translation>
    </message>
    <message>
        <source>Versioning</source>
        <comment>PageVersioning</comment>
        <translation>Versionnage</translation>
    </message>
    <message>
        <source>The archive versioning option allows old archives to be selectively deleted from the target directory. You can specify how many of the most recent archives should remain. Leave entry blank to not delete old archives.</source>
        <comment>VersioningExplanation</comment>
        <translation>L&apos;option de versionnage des archives permet de supprimer de manière sélective les anciennes archives du répertoire cible. Vous pouvez indiquer combien des archives les plus récentes doivent être conservées. Laissez le champ vide pour ne pas supprimer les anciennes archives.</translation>
    </message>
    <message>
        <source>Keep the </source>
        <comment>KeepBefore</comment>
        <translation>Conserver les </translation>
    </message>
    <message>
        <source> most recent archives. Older ones are deleted.</source>
        <comment>KeepAfter</comment>
        <translation> archives les plus récentes. Les plus anciennes sont supprimées.</translation>
    </message>
    <message>
        <source>Keep archives of the following days, no matter the file date:</source>
        <comment>KeepDays</comment>
        <translation>Conserver les archives des jours suivants, quelle que soit la date du fichier :</translation>
    </message>
    <message>
        <source>Only keep archives from every </source>
        <comment>KeepNthBefore</comment>
        <translation>Ne conserver que les archives de chaque </translation>
    </message>
    <message>
        <source> of the specified days in the month.</source>
        <comment>KeepNthAfter</comment>
        <translation> des jours indiqués du mois.</translation>
    </message>
    <message>
        <source>Keep archives in addition of the following days:</source>
        <comment>KeepAdditional</comment>
        <translation>Conserver en plus les archives des jours suivants :</translation>
    </message>
    <message>
        <source>First day of the year</source>
        <comment>FirstDayYear</comment>
        <translation>Premier jour de l&apos;année</translation>
    </message>
    <message>
        <source>Last day of the year</source>
        <comment>LastDayYear</comment>
        <translation>Dernier jour de l&apos;année</translation>
    </message>
    <message>
        <source>First day of the month</source>
        <comment>FirstDayMonth</comment>
        <translation>Premier jour du mois</translation>
    </message>
    <message>
        <source>Last day of the month</source>
        <comment>LastDayMonth</comment>
        <translation>Dernier jour du mois</translation>
    </message>
    <message>
        <source>Only delete archives that contain the following character string in the file name:</source>
        <comment>NameFilter</comment>
        <translation>Ne supprimer que les archives dont le nom de fichier contient la chaîne de caractères suivante :</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint: &lt;/fc&gt;&lt;/b&gt; This option can only be used when using &quot;Compress&quot; mode. Subdirectories of the target directory are ignored. The archive name must be dynamic (tokens).</source>
        <comment>VersioningHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Conseil : &lt;/fc&gt;&lt;/b&gt; Cette option ne peut être utilisée qu&apos;avec le mode &quot;Compresser&quot;. Les sous-répertoires du répertoire cible sont ignorés. Le nom de l&apos;archive doit être dynamique (jetons).</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>PageArchiveName</comment>
        <translation>Nom de l&apos;archive</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>ArchiveName</comment>
        <translation>Nom de l&apos;archive</translation>
    </message>
    <message>
        <source>Formatting examples can be found in the help</source>
        <comment>HelpLink</comment>
        <translation>Des exemples de formatage se trouvent dans l&apos;aide</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint:&lt;/fc&gt;&lt;/b&gt; This option is currently not available in &quot;Individual archiving&quot; mode.</source>
        <comment>IndividualHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Conseil :&lt;/fc&gt;&lt;/b&gt; Cette option n&apos;est actuellement pas disponible en mode &quot;Archivage individuel&quot;.</translation>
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
