<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TArchiveOptionsFormStrings</name>
    <message>
        <source>The 7-Zip library {SevenZipLibrary} was not found (program folder or system).&#xd;
&#xd;
Archive options will not be available.&#xd;
Installing the package p7zip-full can solve this problem.</source>
        <comment>LibraryMissing</comment>
        <translation>Biblioteca 7-Zip {SevenZipLibrary} nu a fost găsită (folderul programului sau sistemul).&#xd;
&#xd;
Opțiunile de arhivare nu vor fi disponibile.&#xd;
Instalarea pachetului p7zip-full poate rezolva această problemă.</translation>
    </message>
    <message>
        <source>Archive options for 7z/zip</source>
        <comment>Caption</comment>
        <translation>Opțiuni de arhivare pentru 7z/zip</translation>
    </message>
    <message>
        <source>General</source>
        <comment>PageGeneral</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Archive format</source>
        <comment>ArchiveFormat</comment>
        <translation>Formatul arhivei</translation>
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
        <translation>Creați o arhivă separată pentru fiecare fișier</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Options</comment>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Number of CPU threads:</source>
        <comment>Threads</comment>
        <translation>Numărul de fire de execuție CPU:</translation>
    </message>
    <message>
        <source>Compression level:</source>
        <comment>CompressionLevel</comment>
        <translation>Nivel de compresie:</translation>
    </message>
    <message>
        <source>Volume size:</source>
        <comment>VolumeSize</comment>
        <translation>Mărimea volumului:</translation>
    </message>
    <message>
        <source>Avoid high CPU usage (slows down compression)</source>
        <comment>AvoidHighCpu</comment>
        <translation>Evitați utilizarea ridicată a procesorului (încetinește compresia)</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>CompressionMethod</comment>
        <translation>Metoda de compresie</translation>
    </message>
    <message>
        <source>Archive options</source>
        <comment>PageEncryption</comment>
        <translation>Criptare</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <comment>EncryptionMethod</comment>
        <translation>Metoda de criptare</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Password</comment>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Archive password:</source>
        <comment>ArchivePassword</comment>
        <translation>Parola arhivei:</translation>
    </message>
    <message>
        <source>Confirmation:</source>
        <comment>Confirmation</comment>
        <translation>Confirmare:</translation>
    </message>
    <message>
        <source>Passwords are not identical</source>
        <comment>PasswordsDiffer</comment>
        <translation>Parolele nu sunt identice</translation>
    </message>
    <message>
        <source>Versioning</source>
        <comment>PageVersioning</comment>
        <translation>Versiuni</translation>
    </message>
    <message>
        <source>The archive versioning option allows old archives to be selectively deleted from the target directory. You can specify how many of the most recent archives should remain. Leave entry blank to not delete old archives.</source>
        <comment>VersioningExplanation</comment>
        <translation>Opțiunea de versiuni ale arhivelor permite ștergerea selectivă a arhivelor vechi din folderul destinație. Puteți indica câte dintre cele mai recente arhive să rămână. Lăsați câmpul gol pentru a nu șterge arhivele vechi.</translation>
    </message>
    <message>
        <source>Keep the </source>
        <comment>KeepBefore</comment>
        <translation>Păstrați cele mai recente </translation>
    </message>
    <message>
        <source> most recent archives. Older ones are deleted.</source>
        <comment>KeepAfter</comment>
        <translation> arhive. Cele mai vechi sunt șterse.</translation>
    </message>
    <message>
        <source>Keep archives of the following days, no matter the file date:</source>
        <comment>KeepDays</comment>
        <translation>Păstrați arhivele din următoarele zile, indiferent de data fișierului:</translation>
    </message>
    <message>
        <source>Only keep archives from every </source>
        <comment>KeepNthBefore</comment>
        <translation>Păstrați doar arhivele din fiecare a </translation>
    </message>
    <message>
        <source> of the specified days in the month.</source>
        <comment>KeepNthAfter</comment>
        <translation>-a dintre zilele indicate din lună.</translation>
    </message>
    <message>
        <source>Keep archives in addition of the following days:</source>
        <comment>KeepAdditional</comment>
        <translation>Păstrați în plus arhivele din următoarele zile:</translation>
    </message>
    <message>
        <source>First day of the year</source>
        <comment>FirstDayYear</comment>
        <translation>Prima zi a anului</translation>
    </message>
    <message>
        <source>Last day of the year</source>
        <comment>LastDayYear</comment>
        <translation>Ultima zi a anului</translation>
    </message>
    <message>
        <source>First day of the month</source>
        <comment>FirstDayMonth</comment>
        <translation>Prima zi a lunii</translation>
    </message>
    <message>
        <source>Last day of the month</source>
        <comment>LastDayMonth</comment>
        <translation>Ultima zi a lunii</translation>
    </message>
    <message>
        <source>Only delete archives that contain the following character string in the file name:</source>
        <comment>NameFilter</comment>
        <translation>Ștergeți doar arhivele al căror nume conține următorul șir de caractere:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint: &lt;/fc&gt;&lt;/b&gt; This option can only be used when using &quot;Compress&quot; mode. Subdirectories of the target directory are ignored. The archive name must be dynamic (tokens).</source>
        <comment>VersioningHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Sfat: &lt;/fc&gt;&lt;/b&gt; Această opțiune poate fi folosită doar în modul &quot;Compress&quot;. Subfolderele folderului destinație sunt ignorate. Numele arhivei trebuie să fie dinamic (jetoane).</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>PageArchiveName</comment>
        <translation>Numele arhivei</translation>
    </message>
    <message>
        <source>Archive name</source>
        <comment>ArchiveName</comment>
        <translation>Numele arhivei</translation>
    </message>
    <message>
        <source>Formatting examples can be found in the help</source>
        <comment>HelpLink</comment>
        <translation>Exemple de formatare găsiți în ajutor</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;fc:$000000DF&gt;Hint:&lt;/fc&gt;&lt;/b&gt; This option is currently not available in &quot;Individual archiving&quot; mode.</source>
        <comment>IndividualHint</comment>
        <translation>&lt;b&gt;&lt;fc:$000000DF&gt;Sfat:&lt;/fc&gt;&lt;/b&gt; Această opțiune nu este disponibilă momentan în modul &quot;Arhivare individuală&quot;.</translation>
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
