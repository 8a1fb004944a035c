<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TGeneralTables</name>
    <message>
        <source>Ignore case sensitivity</source>
        <comment>CaseSensitivityTexts[0]</comment>
        <translation>Ignoră majusculele</translation>
    </message>
    <message>
        <source>Respect case sensitivity</source>
        <comment>CaseSensitivityTexts[1]</comment>
        <translation>Respectă majusculele</translation>
    </message>
    <message>
        <source>No files are compared.</source>
        <comment>ComparisonMethodDescriptions[0]</comment>
        <translation>Nu se compară niciun fișier.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a creation date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[1]</comment>
        <translation>Dacă această opțiune este activată, vor fi procesate doar datele sursă cu o dată de creare mai nouă decât a datelor destinație. Dacă fișierul sursă este mai nou decât fișierul destinație, fișierul sursă va fi procesat. Altfel, fișierul sursă va fi ignorat. Dacă ambele fișiere au aceeași dată a ultimei modificări, fișierul sursă va fi de asemenea ignorat.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last modification date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[2]</comment>
        <translation>Dacă această opțiune este activată, vor fi procesate doar datele sursă cu o dată a ultimei modificări mai nouă decât a datelor destinație. Dacă fișierul sursă este mai nou decât fișierul destinație, fișierul sursă va fi procesat. Altfel, fișierul sursă va fi ignorat. Dacă ambele fișiere au aceeași dată a ultimei modificări, fișierul sursă va fi de asemenea ignorat.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last access date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[3]</comment>
        <translation>Dacă această opțiune este activată, vor fi procesate doar datele sursă cu o dată a ultimului acces mai nouă decât a datelor destinație. Dacă fișierul sursă este mai nou decât fișierul destinație, fișierul sursă va fi procesat. Altfel, fișierul sursă va fi ignorat. Dacă ambele fișiere au aceeași dată a ultimei modificări, fișierul sursă va fi de asemenea ignorat.</translation>
    </message>
    <message>
        <source>When using this comparison method the file size of the source file is compared with the file size of the destination file. If the destination file does not exist or if the file sizes are different the source file will be processed.</source>
        <comment>ComparisonMethodDescriptions[4]</comment>
        <translation>Cu această metodă de comparare, dimensiunea fișierului sursă este comparată cu dimensiunea fișierului destinație. Dacă fișierul destinație nu există sau dacă dimensiunile diferă, fișierul sursă va fi procesat.</translation>
    </message>
    <message>
        <source>This option checks whether the source file has the archive bit active or not. If the archive bit is active the source file will be processed. After the file was processed successfully the archive bit will be removed from the source file. The archive bit is kept in an extended attribute of the file and counts as set again as soon as the file&apos;s size or modification time changes; on file systems without extended attributes it always counts as set.&#xd;
&#xd;
Information: resetting the archive bit applies only to modes that copy the file.</source>
        <comment>ComparisonMethodDescriptions[5]</comment>
        <translation>Această opțiune verifică dacă fișierul sursă are bitul de arhivă activ. Dacă bitul de arhivă este activ, fișierul sursă va fi procesat. După procesarea cu succes, bitul de arhivă va fi eliminat din fișierul sursă. Bitul de arhivă este păstrat într-un atribut extins al fișierului și redevine activ imediat ce dimensiunea sau ora modificării fișierului se schimbă; pe sistemele de fișiere fără atribute extinse este considerat mereu activ.&#xd;
&#xd;
Informație: resetarea bitului de arhivă se aplică doar modurilor care copiază fișierul.</translation>
    </message>
    <message>
        <source>When comparing files binary the source file will be compared with the target file binary bit by bit. This comparison is relatively reliable but can take a bit longer than the other comparison methods.&#xd;
This file comparison mode is faster than the file hash comparison mode when comparing big files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[6]</comment>
        <translation>La compararea binară, fișierul sursă este comparat bit cu bit cu fișierul țintă. Această comparare este relativ sigură, dar poate dura puțin mai mult decât celelalte metode de comparare.&#xd;
La fișiere mari, acest mod este mai rapid decât compararea prin suma de control.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>This option generates a checksum (hash) for the source and destination file (in case they exist). If the checksums of the two files are identical the source file will be ignored. If the destination file is does not exist the source file will be processed.&#xd;
This file comparison mode is faster than the binary file comparison mode when comparing many small files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[7]</comment>
        <translation>Această opțiune generează o sumă de control (hash) pentru fișierul sursă și destinație (dacă există). Dacă sumele de control ale celor două fișiere sunt identice, fișierul sursă va fi ignorat. Dacă fișierul destinație nu există, fișierul sursă va fi procesat.&#xd;
La multe fișiere mici, acest mod este mai rapid decât compararea binară.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>Warning: comparing files with this method may take longer for externally attached data carriers (USB drives, network drives etc).</source>
        <comment>ComparisonWarning</comment>
        <translation>Atenție: compararea fișierelor cu această metodă poate dura mai mult pentru suporturile de date conectate extern (unități USB, unități de rețea etc.).</translation>
    </message>
    <message>
        <source>Manually</source>
        <comment>IntervalModeNames[0]</comment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Every few minutes</source>
        <comment>IntervalModeNames[1]</comment>
        <translation>La fiecare câteva minute</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <comment>IntervalModeNames[2]</comment>
        <translation>La fiecare câteva ore</translation>
    </message>
    <message>
        <source>Once a day</source>
        <comment>IntervalModeNames[3]</comment>
        <translation>O dată pe zi</translation>
    </message>
    <message>
        <source>Every few days</source>
        <comment>IntervalModeNames[4]</comment>
        <translation>La fiecare câteva zile</translation>
    </message>
    <message>
        <source>When files change</source>
        <comment>IntervalModeNames[5]</comment>
        <translation>Când se modifică fișierele</translation>
    </message>
    <message>
        <source>No comparison</source>
        <comment>ComparisonMethodNames[0]</comment>
        <translation>Fără comparare</translation>
    </message>
    <message>
        <source>Compare creation date</source>
        <comment>ComparisonMethodNames[1]</comment>
        <translation>Compară data creării</translation>
    </message>
    <message>
        <source>Compare last modification date</source>
        <comment>ComparisonMethodNames[2]</comment>
        <translation>Compară data ultimei modificări</translation>
    </message>
    <message>
        <source>Compare last access date</source>
        <comment>ComparisonMethodNames[3]</comment>
        <translation>Compară data ultimului acces</translation>
    </message>
    <message>
        <source>Compare file size</source>
        <comment>ComparisonMethodNames[4]</comment>
        <translation>Compară dimensiunea fișierului</translation>
    </message>
    <message>
        <source>Compare archive bit</source>
        <comment>ComparisonMethodNames[5]</comment>
        <translation>Compară bitul de arhivă</translation>
    </message>
    <message>
        <source>Compare binary</source>
        <comment>ComparisonMethodNames[6]</comment>
        <translation>Comparare binară</translation>
    </message>
    <message>
        <source>Compare file checksum</source>
        <comment>ComparisonMethodNames[7]</comment>
        <translation>Compară suma de control</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalOperatorWords[0]</comment>
        <translation>și</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOperatorWords[1]</comment>
        <translation>sau</translation>
    </message>
    <message>
        <source>Simple copy</source>
        <comment>CopyModeNames[0]</comment>
        <translation>Copiere simplă</translation>
    </message>
    <message>
        <source>Exact copy</source>
        <comment>CopyModeNames[1]</comment>
        <translation>Copiere exactă</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>CopyModeNames[2]</comment>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Exact move</source>
        <comment>CopyModeNames[3]</comment>
        <translation>Mutare exactă</translation>
    </message>
    <message>
        <source>Compress</source>
        <comment>CopyModeNames[4]</comment>
        <translation>Comprimare</translation>
    </message>
    <message>
        <source>Exact compress</source>
        <comment>CopyModeNames[5]</comment>
        <translation>Comprimare exactă</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <comment>CopyModeNames[6]</comment>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Mirror copy</source>
        <comment>CopyModeNames[7]</comment>
        <translation>Copiere în oglindă</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory</source>
        <comment>CopyModeSubs[0]</comment>
        <translation>Copiază datele sursă în directorul destinație</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[1]</comment>
        <translation>Copiază datele sursă în directorul destinație, șterge datele învechite</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory</source>
        <comment>CopyModeSubs[2]</comment>
        <translation>Mută datele sursă în directorul destinație</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[3]</comment>
        <translation>Mută datele sursă în directorul destinație, șterge datele învechite</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory</source>
        <comment>CopyModeSubs[4]</comment>
        <translation>Comprimă conținutul directorului sursă</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory, deletes obsolete data from dest. dir.</source>
        <comment>CopyModeSubs[5]</comment>
        <translation>Comprimă conținutul directorului sursă, șterge datele învechite din dest.</translation>
    </message>
    <message>
        <source>Source and destination directory will be synchronised</source>
        <comment>CopyModeSubs[6]</comment>
        <translation>Directorul sursă și destinație vor fi sincronizate</translation>
    </message>
    <message>
        <source>Source directory will be mirrored (no data comparison)</source>
        <comment>CopyModeSubs[7]</comment>
        <translation>Directorul sursă va fi oglindit (fără comparare)</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is the easiest and fastest, but maybe not always the best mode to back up files.&#xd;
&#xd;
Source files that do not exist in the destination directory will simply be copied to the destination directory.&#xd;
Files that exist in the destination directory but not in the source directory will not be deleted.</source>
        <comment>CopyModeDescriptions[0]</comment>
        <translation>Modul de procesare &quot;%s&quot; este cel mai simplu și mai rapid, dar poate nu întotdeauna cel mai bun mod de a face copii de siguranță.&#xd;
&#xd;
Fișierele sursă care nu există în directorul destinație vor fi pur și simplu copiate în directorul destinație.&#xd;
Fișierele care există în directorul destinație, dar nu și în directorul sursă nu vor fi șterse.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is just as fast as the processing mode &quot;{SimpleCopyName}&quot;, but there is a difference.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.&#xd;
Accordingly, data which is not up-to-date will be deleted.</source>
        <comment>CopyModeDescriptions[1]</comment>
        <translation>Modul de procesare &quot;%s&quot; este la fel de rapid ca modul de procesare &quot;{SimpleCopyName}&quot;, dar există o diferență.&#xd;
&#xd;
Fișierele care există în directorul destinație, dar nu și în directorul sursă vor fi șterse din directorul destinație.&#xd;
Astfel, datele care nu mai sunt actuale vor fi șterse.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten.</source>
        <comment>CopyModeDescriptions[2]</comment>
        <translation>Modul de procesare &quot;%s&quot; mută toate fișierele din directorul sursă în directorul destinație.&#xd;
&#xd;
Dacă un fișier identic există în directorul sursă și în directorul destinație, fișierul destinație nu va fi suprascris.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten but it will be deleted from the source directory. Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[3]</comment>
        <translation>Modul de procesare &quot;%s&quot; mută toate fișierele din directorul sursă în directorul destinație.&#xd;
&#xd;
Dacă un fișier identic există în directorul sursă și în directorul destinație, fișierul destinație nu va fi suprascris, dar va fi șters din directorul sursă. Fișierele care există în directorul destinație, dar nu și în directorul sursă vor fi șterse din directorul destinație.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all files stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256. &#xd;
Furthermore, the archive name can be freely selected. More settings are available.</source>
        <comment>CopyModeDescriptions[4]</comment>
        <translation>Modul de procesare &quot;%s&quot; comprimă toate fișierele din directorul sursă într-o arhivă. Această arhivă poate fi criptată opțional cu o parolă până la AES-256. &#xd;
În plus, numele arhivei poate fi ales liber. Sunt disponibile mai multe setări.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all data stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256.&#xd;
Furthermore, the archive name can be freely selected. More options are available.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[5]</comment>
        <translation>Modul de procesare &quot;%s&quot; comprimă toate datele din directorul sursă într-o arhivă. Această arhivă poate fi criptată opțional cu o parolă până la AES-256.&#xd;
În plus, numele arhivei poate fi ales liber. Sunt disponibile mai multe opțiuni.&#xd;
&#xd;
Fișierele care există în directorul destinație, dar nu și în directorul sursă vor fi șterse din directorul destinație.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; synchronizes source and destination directory.&#xd;
&#xd;
If there is a file &quot;A&quot; in the source directory and a file &quot;B&quot; in the destination directory, then, after synchronisation, the source and destination directory contain each file &quot;A&quot; and &quot;B&quot;.</source>
        <comment>CopyModeDescriptions[6]</comment>
        <translation>Modul de procesare &quot;%s&quot; sincronizează directorul sursă și destinație.&#xd;
&#xd;
Dacă există un fișier &quot;A&quot; în directorul sursă și un fișier &quot;B&quot; în directorul destinație, după sincronizare directorul sursă și cel destinație conțin fiecare fișierele &quot;A&quot; și &quot;B&quot;.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; copies all files located in the source directory to the destination directory. This mode creates a one-to-one copy of the original. No files are being compared.&#xd;
&#xd;
This means, after mirroring the source directory, the destination directory contains exactly the same files and directories like the source directory.</source>
        <comment>CopyModeDescriptions[7]</comment>
        <translation>Modul de procesare &quot;%s&quot; copiază toate fișierele din directorul sursă în directorul destinație. Acest mod creează o copie identică a originalului. Nu se compară niciun fișier.&#xd;
&#xd;
Aceasta înseamnă că, după oglindire, directorul destinație conține exact aceleași fișiere și directoare ca directorul sursă.</translation>
    </message>
    <message>
        <source>Very low profile priority</source>
        <comment>ProfilePriorityNames[0]</comment>
        <translation>Prioritate foarte scăzută a profilului</translation>
    </message>
    <message>
        <source>Normal profile priority</source>
        <comment>ProfilePriorityNames[1]</comment>
        <translation>Prioritate normală a profilului</translation>
    </message>
    <message>
        <source>High profile priority</source>
        <comment>ProfilePriorityNames[2]</comment>
        <translation>Prioritate ridicată a profilului</translation>
    </message>
    <message>
        <source>Very high profile priority</source>
        <comment>ProfilePriorityNames[3]</comment>
        <translation>Prioritate foarte ridicată a profilului</translation>
    </message>
    <message>
        <source>All files|*.*|{ProductTitle} profiles|*{ExportExtension}</source>
        <comment>FileDialogFilters[0]</comment>
        <translation>Toate fișierele|*.*|{ProductTitle} profiles|*{ExportExtension}</translation>
    </message>
    <message>
        <source>All files|*.*|Batch files|*.sh</source>
        <comment>FileDialogFilters[1]</comment>
        <translation>Toate fișierele|*.*|Batch files|*.sh</translation>
    </message>
    <message>
        <source>0 - Store</source>
        <comment>CompressionLevelNames[0]</comment>
        <translation>0 - Stocare</translation>
    </message>
    <message>
        <source>1 - Fastest</source>
        <comment>CompressionLevelNames[1]</comment>
        <translation>1 - Cea mai rapidă</translation>
    </message>
    <message>
        <source>3 - Fast</source>
        <comment>CompressionLevelNames[2]</comment>
        <translation>3 - Rapidă</translation>
    </message>
    <message>
        <source>5 - Normal</source>
        <comment>CompressionLevelNames[3]</comment>
        <translation>5 - Normală</translation>
    </message>
    <message>
        <source>7 - Maximum</source>
        <comment>CompressionLevelNames[4]</comment>
        <translation>7 - Maximă</translation>
    </message>
    <message>
        <source>9 - Ultra</source>
        <comment>CompressionLevelNames[5]</comment>
        <translation>9 - Ultra</translation>
    </message>
    <message>
        <source>No compression. The data will be stored only.</source>
        <comment>CompressionMethodSubTitles[0]</comment>
        <translation>Fără comprimare. Datele vor fi doar stocate.</translation>
    </message>
    <message>
        <source>Two-stage, lossless LZSS-Huffman compression</source>
        <comment>CompressionMethodSubTitles[1]</comment>
        <translation>Comprimare LZSS-Huffman fără pierderi, în două etape</translation>
    </message>
    <message>
        <source>Three-stage compression using Burrows-Wheeler algorithm</source>
        <comment>CompressionMethodSubTitles[2]</comment>
        <translation>Comprimare în trei etape cu algoritmul Burrows-Wheeler</translation>
    </message>
    <message>
        <source>Faster and better version of LZSS-Huffman (Deflate)</source>
        <comment>CompressionMethodSubTitles[3]</comment>
        <translation>Versiune mai rapidă și mai bună a LZSS-Huffman (Deflate)</translation>
    </message>
    <message>
        <source>Very good but slow compression</source>
        <comment>CompressionMethodSubTitles[4]</comment>
        <translation>Comprimare foarte bună, dar lentă</translation>
    </message>
    <message>
        <source>The data will be stored only and not compressed at all.</source>
        <comment>CompressionMethodDescriptions[0]</comment>
        <translation>Datele vor fi doar stocate și deloc comprimate.</translation>
    </message>
    <message>
        <source>Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a dictionary. This is followed by an entropy encoding by Huffman.</source>
        <comment>CompressionMethodDescriptions[1]</comment>
        <translation>Deflate este un algoritm de comprimare fără pierderi. Este o combinație între algoritmul LZ77 și codarea Huffman. LZSS înlocuiește șirurile repetate cu un simbol de înlocuire dintr-un dicționar. Urmează o codare entropică Huffman.</translation>
    </message>
    <message>
        <source>The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of the characters and puts the individual blocks close together. Stage 2 (GST) transforms the local structure of the first stage into a global structure. Stage 3 (EC) transforms the indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the data.</source>
        <comment>CompressionMethodDescriptions[2]</comment>
        <translation>Algoritmul Burrows-Wheeler funcționează în trei etape: etapa 1 (BWT) permută ordinea caracterelor și apropie blocurile individuale. Etapa 2 (GST) transformă structura locală a primei etape într-o structură globală. Etapa 3 (EC) transformă indicii etapei 2 într-o secvență de biți cât mai mică. Etapa 3 comprimă în final datele.</translation>
    </message>
    <message>
        <source>LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better version of the LZ77 algorithm, Markov chains and a range encoder. LZMA uses a dictionary and is some kind of advanced Deflate algorithm.</source>
        <comment>CompressionMethodDescriptions[3]</comment>
        <translation>LZMA este un algoritm cu o rată de comprimare în medie mai bună decât BZip2. LZMA folosește o versiune mai bună a algoritmului LZ77, lanțuri Markov și un codor de interval. LZMA folosește un dicționar și este un fel de algoritm Deflate avansat.</translation>
    </message>
    <message>
        <source>PPMd is a static compression algorithm based on context modeling and prediction. PPMd does not use a dictionary but uses for every symbol stream a set of symbols from the previous symbol stream.</source>
        <comment>CompressionMethodDescriptions[4]</comment>
        <translation>PPMd este un algoritm de comprimare static bazat pe modelarea contextului și predicție. PPMd nu folosește un dicționar, ci folosește pentru fiecare flux de simboluri un set de simboluri din fluxul anterior.</translation>
    </message>
    <message>
        <source>AES-128</source>
        <comment>EncryptionMethodNames[0]</comment>
        <translation>AES-128</translation>
    </message>
    <message>
        <source>AES-192</source>
        <comment>EncryptionMethodNames[1]</comment>
        <translation>AES-192</translation>
    </message>
    <message>
        <source>AES-256</source>
        <comment>EncryptionMethodNames[2]</comment>
        <translation>AES-256</translation>
    </message>
    <message>
        <source>Zip Crypto</source>
        <comment>EncryptionMethodNames[3]</comment>
        <translation>Zip Crypto</translation>
    </message>
    <message>
        <source>AES (128 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^126.1 steps.</source>
        <comment>EncryptionMethodDescriptions[0]</comment>
        <translation>AES (128 biți) este un cifru bloc modern publicat pentru prima dată în 1998. AES este o metodă de criptare simetrică. Cheia de decriptare poate fi găsită în 2^126,1 pași.</translation>
    </message>
    <message>
        <source>AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.</source>
        <comment>EncryptionMethodDescriptions[1]</comment>
        <translation>AES (192 biți) este un cifru bloc modern publicat pentru prima dată în 1998. AES este o metodă de criptare simetrică. Cheia de decriptare poate fi găsită în 2^189,7 pași.</translation>
    </message>
    <message>
        <source>AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.</source>
        <comment>EncryptionMethodDescriptions[2]</comment>
        <translation>AES (256 biți) este un cifru bloc modern publicat pentru prima dată în 1998. AES este o metodă de criptare simetrică. Cheia de decriptare poate fi găsită în 2^254,4 pași.</translation>
    </message>
    <message>
        <source>ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released in 1993.</source>
        <comment>EncryptionMethodDescriptions[3]</comment>
        <translation>ZipCrypto este o metodă de criptare care protejează fișierele cu un algoritm de criptare slab. ZipCrypto a fost introdus pentru prima dată în versiunea 6.2.0.1 a programului PKZIP, lansată în 1993.</translation>
    </message>
    <message>
        <source>Default (Name of the source directory)</source>
        <comment>ArchiveNameKinds[0]</comment>
        <translation>Implicit (numele directorului sursă)</translation>
    </message>
    <message>
        <source>Date and time of creation time</source>
        <comment>ArchiveNameKinds[1]</comment>
        <translation>Data și ora creării</translation>
    </message>
    <message>
        <source>Custom format</source>
        <comment>ArchiveNameKinds[2]</comment>
        <translation>Format personalizat</translation>
    </message>
    <message>
        <source>Profile name</source>
        <comment>ProfilePropertyCaptions[0]</comment>
        <translation>Numele profilului</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>ProfilePropertyCaptions[1]</comment>
        <translation>Ultima rulare</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>ProfilePropertyCaptions[2]</comment>
        <translation>Următoarea rulare</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>ProfilePropertyCaptions[3]</comment>
        <translation>Prioritate</translation>
    </message>
    <message>
        <source>Setup type</source>
        <comment>ProfilePropertyCaptions[4]</comment>
        <translation>Tip de configurare</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>ProfilePropertyCaptions[5]</comment>
        <translation>Director sursă</translation>
    </message>
    <message>
        <source>Folder size</source>
        <comment>ProfilePropertyCaptions[6]</comment>
        <translation>Dimensiunea dosarului</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>ProfilePropertyCaptions[7]</comment>
        <translation>Director destinație</translation>
    </message>
    <message>
        <source>Processing criterion</source>
        <comment>ProfilePropertyCaptions[8]</comment>
        <translation>Criteriu de procesare</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>ProfilePropertyCaptions[9]</comment>
        <translation>Include subdirectoarele</translation>
    </message>
    <message>
        <source>Processing interval</source>
        <comment>ProfilePropertyCaptions[10]</comment>
        <translation>Interval de procesare</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>ProfilePropertyCaptions[11]</comment>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Also run ...</source>
        <comment>ProfilePropertyCaptions[12]</comment>
        <translation>Rulează și ...</translation>
    </message>
    <message>
        <source>Don&apos;t run on ...</source>
        <comment>ProfilePropertyCaptions[13]</comment>
        <translation>Nu rula în ...</translation>
    </message>
    <message>
        <source>Rizeros of deleted files</source>
        <comment>ProfilePropertyCaptions[14]</comment>
        <translation>Rizero-uri ale fișierelor șterse</translation>
    </message>
    <message>
        <source>Rizero directory</source>
        <comment>ProfilePropertyCaptions[15]</comment>
        <translation>Director Rizero</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ProfilePropertyCaptions[16]</comment>
        <translation>Afișează previzualizarea</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>ProfilePropertyCaptions[17]</comment>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>ProfilePropertyCaptions[18]</comment>
        <translation>Folosește copierea fără tampon</translation>
    </message>
    <message>
        <source>Transfer file attributes</source>
        <comment>ProfilePropertyCaptions[19]</comment>
        <translation>Transferă atributele fișierelor</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>ProfilePropertyCaptions[20]</comment>
        <translation>Procesează fișierele de sistem</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>ProfilePropertyCaptions[21]</comment>
        <translation>Procesează fișierele ascunse</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>ProfilePropertyCaptions[22]</comment>
        <translation>Procesează fișierele protejate la scriere</translation>
    </message>
    <message>
        <source>Overwrite write protected files</source>
        <comment>ProfilePropertyCaptions[23]</comment>
        <translation>Suprascrie fișierele protejate la scriere</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>ProfilePropertyCaptions[24]</comment>
        <translation>Procesează directoarele goale</translation>
    </message>
    <message>
        <source>Delete empty directories</source>
        <comment>ProfilePropertyCaptions[25]</comment>
        <translation>Șterge directoarele goale</translation>
    </message>
    <message>
        <source>Ignore files older than</source>
        <comment>ProfilePropertyCaptions[26]</comment>
        <translation>Ignoră fișierele mai vechi de</translation>
    </message>
    <message>
        <source>Ignore files newer than</source>
        <comment>ProfilePropertyCaptions[27]</comment>
        <translation>Ignoră fișierele mai noi de</translation>
    </message>
    <message>
        <source>Archive type</source>
        <comment>ProfilePropertyCaptions[28]</comment>
        <translation>Tip de arhivă</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>ProfilePropertyCaptions[29]</comment>
        <translation>Metodă de comprimare</translation>
    </message>
    <message>
        <source>Split archive</source>
        <comment>ProfilePropertyCaptions[30]</comment>
        <translation>Împarte arhiva</translation>
    </message>
    <message>
        <source>Byte</source>
        <comment>SizeUnitNames[0]</comment>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>SizeUnitNames[1]</comment>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>SizeUnitNames[2]</comment>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>SizeUnitNames[3]</comment>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>SizeUnitNames[4]</comment>
        <translation>TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>SizeUnitNames[5]</comment>
        <translation>PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>SizeUnitNames[6]</comment>
        <translation>EiB</translation>
    </message>
    <message>
        <source>ZiB</source>
        <comment>SizeUnitNames[7]</comment>
        <translation>ZiB</translation>
    </message>
    <message>
        <source>YiB</source>
        <comment>SizeUnitNames[8]</comment>
        <translation>YiB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>SizeUnitPrefixes[0]</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Kibib</source>
        <comment>SizeUnitPrefixes[1]</comment>
        <translation>Kibib</translation>
    </message>
    <message>
        <source>Mebib</source>
        <comment>SizeUnitPrefixes[2]</comment>
        <translation>Mebib</translation>
    </message>
    <message>
        <source>Gibib</source>
        <comment>SizeUnitPrefixes[3]</comment>
        <translation>Gibib</translation>
    </message>
    <message>
        <source>Tebib</source>
        <comment>SizeUnitPrefixes[4]</comment>
        <translation>Tebib</translation>
    </message>
    <message>
        <source>Pebib</source>
        <comment>SizeUnitPrefixes[5]</comment>
        <translation>Pebib</translation>
    </message>
    <message>
        <source>Exbib</source>
        <comment>SizeUnitPrefixes[6]</comment>
        <translation>Exbib</translation>
    </message>
    <message>
        <source>Zebib</source>
        <comment>SizeUnitPrefixes[7]</comment>
        <translation>Zebib</translation>
    </message>
    <message>
        <source>Yobib</source>
        <comment>SizeUnitPrefixes[8]</comment>
        <translation>Yobib</translation>
    </message>
    <message>
        <source>and</source>
        <comment>TimeUnitWords[0]</comment>
        <translation>și</translation>
    </message>
    <message>
        <source>second</source>
        <comment>TimeUnitWords[1]</comment>
        <translation>secundă</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>TimeUnitWords[2]</comment>
        <translation>secunde</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>TimeUnitWords[3]</comment>
        <translation>minut</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>TimeUnitWords[4]</comment>
        <translation>minute</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>TimeUnitWords[5]</comment>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>TimeUnitWords[6]</comment>
        <translation>ore</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeUnitWords[7]</comment>
        <translation>zi</translation>
    </message>
    <message>
        <source>days</source>
        <comment>TimeUnitWords[8]</comment>
        <translation>zile</translation>
    </message>
    <message>
        <source>month</source>
        <comment>TimeUnitWords[9]</comment>
        <translation>lună</translation>
    </message>
    <message>
        <source>months</source>
        <comment>TimeUnitWords[10]</comment>
        <translation>luni</translation>
    </message>
    <message>
        <source>year</source>
        <comment>TimeUnitWords[11]</comment>
        <translation>an</translation>
    </message>
    <message>
        <source>years</source>
        <comment>TimeUnitWords[12]</comment>
        <translation>ani</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>ShortDayNames[0]</comment>
        <translation>Dum</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>ShortDayNames[1]</comment>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>ShortDayNames[2]</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>ShortDayNames[3]</comment>
        <translation>Mie</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>ShortDayNames[4]</comment>
        <translation>Joi</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>ShortDayNames[5]</comment>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>ShortDayNames[6]</comment>
        <translation>Sâm</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>LongDayNames[0]</comment>
        <translation>Duminică</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>LongDayNames[1]</comment>
        <translation>Luni</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>LongDayNames[2]</comment>
        <translation>Marți</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>LongDayNames[3]</comment>
        <translation>Miercuri</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>LongDayNames[4]</comment>
        <translation>Joi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>LongDayNames[5]</comment>
        <translation>Vineri</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>LongDayNames[6]</comment>
        <translation>Sâmbătă</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>ShortMonthNames[0]</comment>
        <translation>ian.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>ShortMonthNames[1]</comment>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>ShortMonthNames[2]</comment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>ShortMonthNames[3]</comment>
        <translation>apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>ShortMonthNames[4]</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>ShortMonthNames[5]</comment>
        <translation>iun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>ShortMonthNames[6]</comment>
        <translation>iul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>ShortMonthNames[7]</comment>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <comment>ShortMonthNames[8]</comment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>ShortMonthNames[9]</comment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>ShortMonthNames[10]</comment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>ShortMonthNames[11]</comment>
        <translation>dec.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>LongMonthNames[0]</comment>
        <translation>Ianuarie</translation>
    </message>
    <message>
        <source>February</source>
        <comment>LongMonthNames[1]</comment>
        <translation>Februarie</translation>
    </message>
    <message>
        <source>March</source>
        <comment>LongMonthNames[2]</comment>
        <translation>Martie</translation>
    </message>
    <message>
        <source>April</source>
        <comment>LongMonthNames[3]</comment>
        <translation>Aprilie</translation>
    </message>
    <message>
        <source>May</source>
        <comment>LongMonthNames[4]</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>LongMonthNames[5]</comment>
        <translation>Iunie</translation>
    </message>
    <message>
        <source>July</source>
        <comment>LongMonthNames[6]</comment>
        <translation>Iulie</translation>
    </message>
    <message>
        <source>August</source>
        <comment>LongMonthNames[7]</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>LongMonthNames[8]</comment>
        <translation>Septembrie</translation>
    </message>
    <message>
        <source>October</source>
        <comment>LongMonthNames[9]</comment>
        <translation>Octombrie</translation>
    </message>
    <message>
        <source>November</source>
        <comment>LongMonthNames[10]</comment>
        <translation>Noiembrie</translation>
    </message>
    <message>
        <source>December</source>
        <comment>LongMonthNames[11]</comment>
        <translation>Decembrie</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>IntroStepTexts[0]</comment>
        <translation>Creați un profil nou</translation>
    </message>
    <message>
        <source>Click on &quot;Express setup&quot;</source>
        <comment>IntroStepTexts[1]</comment>
        <translation>Faceți clic pe &quot;Configurare rapidă&quot;</translation>
    </message>
    <message>
        <source>Click on &quot;Forward&quot;</source>
        <comment>IntroStepTexts[2]</comment>
        <translation>Faceți clic pe &quot;Înainte&quot;</translation>
    </message>
    <message>
        <source>Select a source directory</source>
        <comment>IntroStepTexts[3]</comment>
        <translation>Selectați un director sursă</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <comment>IntroStepTexts[4]</comment>
        <translation>Selectați un director destinație</translation>
    </message>
    <message>
        <source>Choose a processing interval</source>
        <comment>IntroStepTexts[5]</comment>
        <translation>Alegeți un interval de procesare</translation>
    </message>
    <message>
        <source>Choose a copy mode</source>
        <comment>IntroStepTexts[6]</comment>
        <translation>Alegeți un mod de copiere</translation>
    </message>
    <message>
        <source>Choose a profile name</source>
        <comment>IntroStepTexts[7]</comment>
        <translation>Alegeți un nume de profil</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <comment>IntroStepTexts[8]</comment>
        <translation>Salvați profilul</translation>
    </message>
    <message>
        <source>Here you can change the profile view</source>
        <comment>IntroHintProfileView</comment>
        <translation>Aici puteți schimba vizualizarea profilelor</translation>
    </message>
    <message>
        <source>Here you can view all saved reports</source>
        <comment>IntroHintReports</comment>
        <translation>Aici puteți vedea toate rapoartele salvate</translation>
    </message>
    <message>
        <source>For a better overview, you can organize your profiles in profile groups</source>
        <comment>IntroHintGroups</comment>
        <translation>Pentru o imagine de ansamblu mai bună, vă puteți organiza profilele în grupuri de profile</translation>
    </message>
    <message>
        <source>If you are looking for a specific profile, you will find it with this search</source>
        <comment>IntroHintSearch</comment>
        <translation>Dacă căutați un anumit profil, îl veți găsi cu această căutare</translation>
    </message>
    <message>
        <source>Stay up-to-date, contact the developer for help and find some information</source>
        <comment>IntroHintContact</comment>
        <translation>Rămâneți la curent, contactați dezvoltatorul pentru ajutor și găsiți informații</translation>
    </message>
    <message>
        <source>Minimise {ProductTitle} to tray</source>
        <comment>sHide</comment>
        <translation>Minimizează {ProductTitle} în tava de sistem</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>sShow</comment>
        <translation>Comută la {ProductTitle}</translation>
    </message>
    <message>
        <source>German</source>
        <comment>LanguageNames[0]</comment>
        <translation>Germană</translation>
    </message>
    <message>
        <source>English</source>
        <comment>LanguageNames[1]</comment>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>French</source>
        <comment>LanguageNames[2]</comment>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>LanguageNames[3]</comment>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>LanguageNames[4]</comment>
        <translation>Română</translation>
    </message>
</context>
</TS>
