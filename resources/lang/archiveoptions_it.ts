<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TArchiveOptionsFormStrings</name>
    <message>
        <source>The 7-Zip library {SevenZipLibrary} was not found (program folder or system).&#xd;
&#xd;
Archive options will not be available.&#xd;
Installing the package p7zip-full can solve this problem.</source>
        <comment>LibraryMissing</comment>
        <translation>La libreria 7-Zip {SevenZipLibrary} non è stata trovata (cartella del programma o sistema).&#xd;
&#xd;
Le opzioni di archiviazione non saranno disponibili.&#xd;
L&apos;installazione del pacchetto p7zip-full può risolvere questo problema.</translation>
    </message>
    <message>
        <source>Archive options for 7z/zip</source>
        <comment>Caption</comment>
        <translation>Opzioni di archiviazione per 7z/zip</translation>
    </message>
    <message>
        <source>General</source>
        <comment>PageGeneral</comment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Archive format</source>
        <comment>ArchiveFormat</comment>
        <translation>Formato dell&apos;archivio</translation>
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
        <translation>Crea un archivio separato per ogni file</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Options</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Number of CPU threads:</source>
        <comment>Threads</comment>
        <translation>Numero di thread della CPU:</translation>
    </message>
    <message>
        <source>Compression level:</source>
        <comment>CompressionLevel</comment>
        <translation>Livello di compressione:</translation>
    </message>
    <message>
        <source>Volume size:</source>
        <comment>VolumeSize</comment>
        <translation>Dimensione del volume:</translation>
    </message>
    <message>
        <source>Avoid high CPU usage (slows down compression)</source>
        <comment>AvoidHighCpu</comment>
        <translation>Evita un elevato utilizzo della CPU (rallenta la compressione)</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>CompressionMethod</comment>
        <translation>Metodo di compressione</translation>
    </message>
    <message>
        <source>Archive options</source>
        <comment>PageEncryption</comment>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <comment>EncryptionMethod</comment>
        <translation>Metodo di crittografia</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Password</comment>
        <translation>Password</translation>
    </message>
    <message>
        <source>Archive password:</source>
        <comment>ArchivePassword</comment>
        <translation>Password dell&apos;archivio:</translation>
    </message>
    <message>
        <source>Confirmation:</source>
        <comment>Confirmation</comment>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Passwords are not identical</source>
        <comment>PasswordsDiffer</comment>
        <translation>Le password non sono identiche</translation>
    </message>
    <message>
        <source>Versioning</source>
        <comment>PageVersioning</comment>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>The archive versioning option allows old archives to be selectively deleted from the target directory. You can specify how many of the most recent archives should remain. Leave entry blank to not delete old archives.</source>
        <comment>VersioningExplanation</comment>
        <translation>L&apos;opzione di versione degli archivi consente di eliminare in modo selettivo i vecchi archivi dalla directory di destinazione. È possibile indicare quanti degli archivi più recenti devono rimanere. Lasciare vuoto il campo per non eliminare i vecchi archivi.</translation>
    </message>
    <message>
        <source>Keep the </source>
        <comment>KeepBefore</comment>
        <translation>Mantieni i </translation>
    </message>
    <message>
        <source> most recent archives. Older ones are deleted.</source>
        <comment>KeepAfter</comment>
        <translation> archivi più recenti. Quelli più vecchi vengono eliminati.</translation>
    </message>
    <message>
        <source>Keep archives of the following days, no matter the file date:</source>
        <comment>KeepDays</comment>
        <translation>Mantieni gli archivi dei seguenti giorni, indipendentemente dalla data del file:</translation>
    </message>
    <message>
        <source>Only keep archives from every </source>
        <comment>KeepNthBefore</comment>
        <translation>Mantieni solo gli archivi di ogni </translation>
    </message>
    <message>
        <source> of the specified days in the month.</source>
        <comment>KeepNthAfter</comment>
        <translation> dei giorni indicati nel mese.</translation>
    </message>
    <message>
        <source>Keep archives in addition of the following days:</source>
        <comment>KeepAdditional</comment>
        <translation>Mantieni inoltre gli archivi dei seguenti giorni:</translation>
    </message>
    <message>
        <source>First day of the year</source>
        <comment>FirstDayYear</comment>
        <translation>Primo giorno dell&apos;anno</translation>
    </message>
    <message>
        <source>Last day of the year</source>
        <comment>LastDayYear</comment>
        <translation>Ultimo giorno dell&apos;anno</translation>
    </message>
    <message>
        <source>First day of the month</source>
        <comment>FirstDayMonth</comment>
        <translation>Primo giorno del mese</translation>
    </message>
    <message>
        <source>Last day of the month</source>
        <comment>LastDayMonth</comment>
        <translation>Ultimo giorno del mese</translation>
    </message>
    <message>
        <source>Only delete archives that contain the following character string in the file name:</source>
        <comment>NameFilter</comment>
        <translation>Elimina solo gli archivi il cui nome contiene la seguente stringa di caratteri:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint: &lt;/fc&gt;&lt;/b&gt; This option can only be used when using &quot;Compress&quot; mode. Subdirectories of the target directory are ignored. The archive name must be dynamic (tokens).</source>
        <comment>VersioningHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Consiglio: &lt;/fc&gt;&lt;/b&gt; Questa opzione può essere usata solo in modalità &quot;Comprimi&quot;. Le sottodirectory della directory di destinazione vengono ignorate. Il nome dell&apos;archivio deve essere dinamico (token).</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>PageArchiveName</comment>
        <translation>Nome dell&apos;archivio</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>ArchiveName</comment>
        <translation>Nome dell&apos;archivio</translation>
    </message>
    <message>
        <source>Formatting examples can be found in the help</source>
        <comment>HelpLink</comment>
        <translation>Esempi di formattazione si trovano nella guida</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Format</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint:&lt;/fc&gt;&lt;/b&gt; This option is currently not available in &quot;Individual archiving&quot; mode.</source>
        <comment>IndividualHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Consiglio:&lt;/fc&gt;&lt;/b&gt; Questa opzione non è attualmente disponibile in modalità&lt;br&gt;&quot;Archiviazione individuale&quot;.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Cancella</translation>
    </message>
</context>
</TS>
