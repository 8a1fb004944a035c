<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TGeneralTables</name>
    <message>
        <source>Ignore case sensitivity</source>
        <comment>CaseSensitivityTexts[0]</comment>
        <translation>Ignora maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Respect case sensitivity</source>
        <comment>CaseSensitivityTexts[1]</comment>
        <translation>Rispetta maiuscole/minuscole</translation>
    </message>
    <message>
        <source>No files are compared.</source>
        <comment>ComparisonMethodDescriptions[0]</comment>
        <translation>Nessun file viene confrontato.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a creation date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[1]</comment>
        <translation>Se questa opzione è attivata, verranno elaborati solo i dati di origine con una data di creazione più recente dei dati di destinazione. Se il file di origine è più recente del file di destinazione, il file di origine verrà elaborato. Altrimenti il file di origine verrà ignorato. Se entrambi i file hanno la stessa data dell&apos;ultima modifica, anche il file di origine verrà ignorato.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last modification date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[2]</comment>
        <translation>Se questa opzione è attivata, verranno elaborati solo i dati di origine con una data dell&apos;ultima modifica più recente dei dati di destinazione. Se il file di origine è più recente del file di destinazione, il file di origine verrà elaborato. Altrimenti il file di origine verrà ignorato. Se entrambi i file hanno la stessa data dell&apos;ultima modifica, anche il file di origine verrà ignorato.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last access date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[3]</comment>
        <translation>Se questa opzione è attivata, verranno elaborati solo i dati di origine con una data dell&apos;ultimo accesso più recente dei dati di destinazione. Se il file di origine è più recente del file di destinazione, il file di origine verrà elaborato. Altrimenti il file di origine verrà ignorato. Se entrambi i file hanno la stessa data dell&apos;ultima modifica, anche il file di origine verrà ignorato.</translation>
    </message>
    <message>
        <source>When using this comparison method the file size of the source file is compared with the file size of the destination file. If the destination file does not exist or if the file sizes are different the source file will be processed.</source>
        <comment>ComparisonMethodDescriptions[4]</comment>
        <translation>Con questo metodo di confronto la dimensione del file di origine viene confrontata con quella del file di destinazione. Se il file di destinazione non esiste o se le dimensioni sono diverse, il file di origine verrà elaborato.</translation>
    </message>
    <message>
        <source>This option checks whether the source file has the archive bit active or not. If the archive bit is active the source file will be processed. After the file was processed successfully the archive bit will be removed from the source file. The archive bit is kept in an extended attribute of the file and counts as set again as soon as the file&apos;s size or modification time changes; on file systems without extended attributes it always counts as set.&#xd;
&#xd;
Information: resetting the archive bit applies only to modes that copy the file.</source>
        <comment>ComparisonMethodDescriptions[5]</comment>
        <translation>Questa opzione controlla se il file di origine ha il bit di archivio attivo. Se il bit di archivio è attivo, il file di origine verrà elaborato. Dopo l&apos;elaborazione riuscita il bit di archivio verrà rimosso dal file di origine. Il bit di archivio è conservato in un attributo esteso del file e torna attivo non appena cambiano la dimensione o l&apos;ora di modifica del file; sui file system senza attributi estesi è sempre considerato attivo.&#xd;
&#xd;
Informazione: il ripristino del bit di archivio vale solo per le modalità che copiano il file.</translation>
    </message>
    <message>
        <source>When comparing files binary the source file will be compared with the target file binary bit by bit. This comparison is relatively reliable but can take a bit longer than the other comparison methods.&#xd;
This file comparison mode is faster than the file hash comparison mode when comparing big files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[6]</comment>
        <translation>Nel confronto binario il file di origine viene confrontato bit per bit con il file di destinazione. Questo confronto è relativamente affidabile ma può richiedere un po&apos; più tempo degli altri metodi di confronto.&#xd;
Con file di grandi dimensioni questa modalità è più veloce del confronto tramite checksum.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>This option generates a checksum (hash) for the source and destination file (in case they exist). If the checksums of the two files are identical the source file will be ignored. If the destination file is does not exist the source file will be processed.&#xd;
This file comparison mode is faster than the binary file comparison mode when comparing many small files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[7]</comment>
        <translation>Questa opzione genera un checksum (hash) per il file di origine e di destinazione (se esistono). Se i checksum dei due file sono identici, il file di origine verrà ignorato. Se il file di destinazione non esiste, il file di origine verrà elaborato.&#xd;
Con molti file piccoli questa modalità è più veloce del confronto binario.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>Warning: comparing files with this method may take longer for externally attached data carriers (USB drives, network drives etc).</source>
        <comment>ComparisonWarning</comment>
        <translation>Attenzione: il confronto dei file con questo metodo può richiedere più tempo per i supporti dati collegati esternamente (unità USB, unità di rete ecc.).</translation>
    </message>
    <message>
        <source>Manually</source>
        <comment>IntervalModeNames[0]</comment>
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Every few minutes</source>
        <comment>IntervalModeNames[1]</comment>
        <translation>Ogni pochi minuti</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <comment>IntervalModeNames[2]</comment>
        <translation>Ogni poche ore</translation>
    </message>
    <message>
        <source>Once a day</source>
        <comment>IntervalModeNames[3]</comment>
        <translation>Una volta al giorno</translation>
    </message>
    <message>
        <source>Every few days</source>
        <comment>IntervalModeNames[4]</comment>
        <translation>Ogni pochi giorni</translation>
    </message>
    <message>
        <source>When files change</source>
        <comment>IntervalModeNames[5]</comment>
        <translation>Quando i file cambiano</translation>
    </message>
    <message>
        <source>No comparison</source>
        <comment>ComparisonMethodNames[0]</comment>
        <translation>Nessun confronto</translation>
    </message>
    <message>
        <source>Compare creation date</source>
        <comment>ComparisonMethodNames[1]</comment>
        <translation>Confronta la data di creazione</translation>
    </message>
    <message>
        <source>Compare last modification date</source>
        <comment>ComparisonMethodNames[2]</comment>
        <translation>Confronta la data dell&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Compare last access date</source>
        <comment>ComparisonMethodNames[3]</comment>
        <translation>Confronta la data dell&apos;ultimo accesso</translation>
    </message>
    <message>
        <source>Compare file size</source>
        <comment>ComparisonMethodNames[4]</comment>
        <translation>Confronta la dimensione del file</translation>
    </message>
    <message>
        <source>Compare archive bit</source>
        <comment>ComparisonMethodNames[5]</comment>
        <translation>Confronta il bit di archivio</translation>
    </message>
    <message>
        <source>Compare binary</source>
        <comment>ComparisonMethodNames[6]</comment>
        <translation>Confronto binario</translation>
    </message>
    <message>
        <source>Compare file checksum</source>
        <comment>ComparisonMethodNames[7]</comment>
        <translation>Confronta il checksum del file</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalOperatorWords[0]</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOperatorWords[1]</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>Simple copy</source>
        <comment>CopyModeNames[0]</comment>
        <translation>Copia semplice</translation>
    </message>
    <message>
        <source>Exact copy</source>
        <comment>CopyModeNames[1]</comment>
        <translation>Copia esatta</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>CopyModeNames[2]</comment>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Exact move</source>
        <comment>CopyModeNames[3]</comment>
        <translation>Spostamento esatto</translation>
    </message>
    <message>
        <source>Compress</source>
        <comment>CopyModeNames[4]</comment>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Exact compress</source>
        <comment>CopyModeNames[5]</comment>
        <translation>Compressione esatta</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <comment>CopyModeNames[6]</comment>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Mirror copy</source>
        <comment>CopyModeNames[7]</comment>
        <translation>Copia speculare</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory</source>
        <comment>CopyModeSubs[0]</comment>
        <translation>Copia i dati di origine nella directory di destinazione</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[1]</comment>
        <translation>Copia i dati di origine nella directory di destinazione, elimina i dati obsoleti</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory</source>
        <comment>CopyModeSubs[2]</comment>
        <translation>Sposta i dati di origine nella directory di destinazione</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[3]</comment>
        <translation>Sposta i dati di origine nella directory di destinazione, elimina i dati obsoleti</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory</source>
        <comment>CopyModeSubs[4]</comment>
        <translation>Comprime il contenuto della directory di origine</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory, deletes obsolete data from dest. dir.</source>
        <comment>CopyModeSubs[5]</comment>
        <translation>Comprime il contenuto della directory di origine, elimina i dati obsoleti dalla dest.</translation>
    </message>
    <message>
        <source>Source and destination directory will be synchronised</source>
        <comment>CopyModeSubs[6]</comment>
        <translation>Le directory di origine e di destinazione verranno sincronizzate</translation>
    </message>
    <message>
        <source>Source directory will be mirrored (no data comparison)</source>
        <comment>CopyModeSubs[7]</comment>
        <translation>La directory di origine verrà rispecchiata (nessun confronto)</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is the easiest and fastest, but maybe not always the best mode to back up files.&#xd;
&#xd;
Source files that do not exist in the destination directory will simply be copied to the destination directory.&#xd;
Files that exist in the destination directory but not in the source directory will not be deleted.</source>
        <comment>CopyModeDescriptions[0]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; è la più semplice e veloce, ma forse non sempre la migliore per il backup dei file.&#xd;
&#xd;
I file di origine che non esistono nella directory di destinazione verranno semplicemente copiati nella directory di destinazione.&#xd;
I file che esistono nella directory di destinazione ma non nella directory di origine non verranno eliminati.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is just as fast as the processing mode &quot;{SimpleCopyName}&quot;, but there is a difference.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.&#xd;
Accordingly, data which is not up-to-date will be deleted.</source>
        <comment>CopyModeDescriptions[1]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; è veloce quanto la modalità di elaborazione &quot;{SimpleCopyName}&quot;, ma c&apos;è una differenza.&#xd;
&#xd;
I file che esistono nella directory di destinazione ma non nella directory di origine verranno eliminati dalla directory di destinazione.&#xd;
Di conseguenza, i dati non aggiornati verranno eliminati.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten.</source>
        <comment>CopyModeDescriptions[2]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; sposta tutti i file della directory di origine nella directory di destinazione.&#xd;
&#xd;
Se un file identico si trova nella directory di origine e in quella di destinazione, il file di destinazione non verrà sovrascritto.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten but it will be deleted from the source directory. Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[3]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; sposta tutti i file della directory di origine nella directory di destinazione.&#xd;
&#xd;
Se un file identico si trova nella directory di origine e in quella di destinazione, il file di destinazione non verrà sovrascritto ma verrà eliminato dalla directory di origine. I file che esistono nella directory di destinazione ma non nella directory di origine verranno eliminati dalla directory di destinazione.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all files stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256. &#xd;
Furthermore, the archive name can be freely selected. More settings are available.</source>
        <comment>CopyModeDescriptions[4]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; comprime tutti i file della directory di origine in un archivio. Questo archivio può essere crittografato facoltativamente con una password fino ad AES-256. &#xd;
Inoltre, il nome dell&apos;archivio può essere scelto liberamente. Sono disponibili altre impostazioni.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all data stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256.&#xd;
Furthermore, the archive name can be freely selected. More options are available.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[5]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; comprime tutti i dati della directory di origine in un archivio. Questo archivio può essere crittografato facoltativamente con una password fino ad AES-256.&#xd;
Inoltre, il nome dell&apos;archivio può essere scelto liberamente. Sono disponibili altre opzioni.&#xd;
&#xd;
I file che esistono nella directory di destinazione ma non nella directory di origine verranno eliminati dalla directory di destinazione.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; synchronizes source and destination directory.&#xd;
&#xd;
If there is a file &quot;A&quot; in the source directory and a file &quot;B&quot; in the destination directory, then, after synchronisation, the source and destination directory contain each file &quot;A&quot; and &quot;B&quot;.</source>
        <comment>CopyModeDescriptions[6]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; sincronizza le directory di origine e di destinazione.&#xd;
&#xd;
Se c&apos;è un file &quot;A&quot; nella directory di origine e un file &quot;B&quot; nella directory di destinazione, dopo la sincronizzazione entrambe le directory contengono i file &quot;A&quot; e &quot;B&quot;.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; copies all files located in the source directory to the destination directory. This mode creates a one-to-one copy of the original. No files are being compared.&#xd;
&#xd;
This means, after mirroring the source directory, the destination directory contains exactly the same files and directories like the source directory.</source>
        <comment>CopyModeDescriptions[7]</comment>
        <translation>La modalità di elaborazione &quot;%s&quot; copia tutti i file della directory di origine nella directory di destinazione. Questa modalità crea una copia identica dell&apos;originale. Nessun file viene confrontato.&#xd;
&#xd;
Ciò significa che, dopo il rispecchiamento, la directory di destinazione contiene esattamente gli stessi file e directory della directory di origine.</translation>
    </message>
    <message>
        <source>Very low profile priority</source>
        <comment>ProfilePriorityNames[0]</comment>
        <translation>Priorità del profilo molto bassa</translation>
    </message>
    <message>
        <source>Normal profile priority</source>
        <comment>ProfilePriorityNames[1]</comment>
        <translation>Priorità del profilo normale</translation>
    </message>
    <message>
        <source>High profile priority</source>
        <comment>ProfilePriorityNames[2]</comment>
        <translation>Priorità del profilo alta</translation>
    </message>
    <message>
        <source>Very high profile priority</source>
        <comment>ProfilePriorityNames[3]</comment>
        <translation>Priorità del profilo molto alta</translation>
    </message>
    <message>
        <source>All files|*.*|{ProductTitle} profiles|*{ExportExtension}</source>
        <comment>FileDialogFilters[0]</comment>
        <translation>Tutti i file|*.*|{ProductTitle} profili|*{ExportExtension}</translation>
    </message>
    <message>
        <source>All files|*.*|Batch files|*.sh</source>
        <comment>FileDialogFilters[1]</comment>
        <translation>Tutti i file|*.*|File batch|*.sh</translation>
    </message>
    <message>
        <source>0 - Store</source>
        <comment>CompressionLevelNames[0]</comment>
        <translation>0 - Archiviazione</translation>
    </message>
    <message>
        <source>1 - Fastest</source>
        <comment>CompressionLevelNames[1]</comment>
        <translation>1 - Velocissima</translation>
    </message>
    <message>
        <source>3 - Fast</source>
        <comment>CompressionLevelNames[2]</comment>
        <translation>3 - Veloce</translation>
    </message>
    <message>
        <source>5 - Normal</source>
        <comment>CompressionLevelNames[3]</comment>
        <translation>5 - Normale</translation>
    </message>
    <message>
        <source>7 - Maximum</source>
        <comment>CompressionLevelNames[4]</comment>
        <translation>7 - Massima</translation>
    </message>
    <message>
        <source>9 - Ultra</source>
        <comment>CompressionLevelNames[5]</comment>
        <translation>9 - Ultra</translation>
    </message>
    <message>
        <source>No compression. The data will be stored only.</source>
        <comment>CompressionMethodSubTitles[0]</comment>
        <translation>Nessuna compressione. I dati verranno solo archiviati.</translation>
    </message>
    <message>
        <source>Two-stage, lossless LZSS-Huffman compression</source>
        <comment>CompressionMethodSubTitles[1]</comment>
        <translation>Compressione LZSS-Huffman senza perdite in due fasi</translation>
    </message>
    <message>
        <source>Three-stage compression using Burrows-Wheeler algorithm</source>
        <comment>CompressionMethodSubTitles[2]</comment>
        <translation>Compressione in tre fasi con l&apos;algoritmo di Burrows-Wheeler</translation>
    </message>
    <message>
        <source>Faster and better version of LZSS-Huffman (Deflate)</source>
        <comment>CompressionMethodSubTitles[3]</comment>
        <translation>Versione più veloce e migliore di LZSS-Huffman (Deflate)</translation>
    </message>
    <message>
        <source>Very good but slow compression</source>
        <comment>CompressionMethodSubTitles[4]</comment>
        <translation>Compressione molto buona ma lenta</translation>
    </message>
    <message>
        <source>The data will be stored only and not compressed at all.</source>
        <comment>CompressionMethodDescriptions[0]</comment>
        <translation>I dati verranno solo archiviati e non compressi affatto.</translation>
    </message>
    <message>
        <source>Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a dictionary. This is followed by an entropy encoding by Huffman.</source>
        <comment>CompressionMethodDescriptions[1]</comment>
        <translation>Deflate è un algoritmo di compressione senza perdite. È una combinazione dell&apos;algoritmo LZ77 e della codifica di Huffman. LZSS sostituisce le stringhe ripetute con un simbolo sostitutivo da un dizionario. Segue una codifica entropica di Huffman.</translation>
    </message>
    <message>
        <source>The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of the characters and puts the individual blocks close together. Stage 2 (GST) transforms the local structure of the first stage into a global structure. Stage 3 (EC) transforms the indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the data.</source>
        <comment>CompressionMethodDescriptions[2]</comment>
        <translation>L&apos;algoritmo di Burrows-Wheeler funziona in tre fasi: la fase 1 (BWT) permuta l&apos;ordine dei caratteri e avvicina i singoli blocchi. La fase 2 (GST) trasforma la struttura locale della prima fase in una struttura globale. La fase 3 (EC) trasforma gli indici della fase 2 in una sequenza di bit il più piccola possibile. La fase 3 comprime infine i dati.</translation>
    </message>
    <message>
        <source>LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better version of the LZ77 algorithm, Markov chains and a range encoder. LZMA uses a dictionary and is some kind of advanced Deflate algorithm.</source>
        <comment>CompressionMethodDescriptions[3]</comment>
        <translation>LZMA è un algoritmo con un tasso di compressione mediamente migliore di BZip2. LZMA utilizza una versione migliorata dell&apos;algoritmo LZ77, catene di Markov e un codificatore di intervallo. LZMA utilizza un dizionario ed è una sorta di algoritmo Deflate avanzato.</translation>
    </message>
    <message>
        <source>PPMd is a static compression algorithm based on context modeling and prediction. PPMd does not use a dictionary but uses for every symbol stream a set of symbols from the previous symbol stream.</source>
        <comment>CompressionMethodDescriptions[4]</comment>
        <translation>PPMd è un algoritmo di compressione statico basato sulla modellazione del contesto e sulla previsione. PPMd non utilizza un dizionario ma usa per ogni flusso di simboli un insieme di simboli del flusso precedente.</translation>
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
        <translation>AES (128 bit) è un moderno cifrario a blocchi pubblicato per la prima volta nel 1998. AES è un metodo di crittografia simmetrica. La chiave per decifrare può essere trovata in 2^126,1 passaggi.</translation>
    </message>
    <message>
        <source>AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.</source>
        <comment>EncryptionMethodDescriptions[1]</comment>
        <translation>AES (192 bit) è un moderno cifrario a blocchi pubblicato per la prima volta nel 1998. AES è un metodo di crittografia simmetrica. La chiave per decifrare può essere trovata in 2^189,7 passaggi.</translation>
    </message>
    <message>
        <source>AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.</source>
        <comment>EncryptionMethodDescriptions[2]</comment>
        <translation>AES (256 bit) è un moderno cifrario a blocchi pubblicato per la prima volta nel 1998. AES è un metodo di crittografia simmetrica. La chiave per decifrare può essere trovata in 2^254,4 passaggi.</translation>
    </message>
    <message>
        <source>ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released in 1993.</source>
        <comment>EncryptionMethodDescriptions[3]</comment>
        <translation>ZipCrypto è un metodo di crittografia che protegge i file con un algoritmo di crittografia debole. ZipCrypto è stato introdotto per la prima volta nella versione 6.2.0.1 del software PKZIP, pubblicata nel 1993.</translation>
    </message>
    <message>
        <source>Default (Name of the source directory)</source>
        <comment>ArchiveNameKinds[0]</comment>
        <translation>Predefinito (nome della directory di origine)</translation>
    </message>
    <message>
        <source>Date and time of creation time</source>
        <comment>ArchiveNameKinds[1]</comment>
        <translation>Data e ora di creazione</translation>
    </message>
    <message>
        <source>Custom format</source>
        <comment>ArchiveNameKinds[2]</comment>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>Profile name</source>
        <comment>ProfilePropertyCaptions[0]</comment>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>ProfilePropertyCaptions[1]</comment>
        <translation>Ultima esecuzione</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>ProfilePropertyCaptions[2]</comment>
        <translation>Prossima esecuzione</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>ProfilePropertyCaptions[3]</comment>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Setup type</source>
        <comment>ProfilePropertyCaptions[4]</comment>
        <translation>Tipo di configurazione</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>ProfilePropertyCaptions[5]</comment>
        <translation>Directory di origine</translation>
    </message>
    <message>
        <source>Folder size</source>
        <comment>ProfilePropertyCaptions[6]</comment>
        <translation>Dimensione della cartella</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>ProfilePropertyCaptions[7]</comment>
        <translation>Directory di destinazione</translation>
    </message>
    <message>
        <source>Processing criterion</source>
        <comment>ProfilePropertyCaptions[8]</comment>
        <translation>Criterio di elaborazione</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>ProfilePropertyCaptions[9]</comment>
        <translation>Includi sottodirectory</translation>
    </message>
    <message>
        <source>Processing interval</source>
        <comment>ProfilePropertyCaptions[10]</comment>
        <translation>Intervallo di elaborazione</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>ProfilePropertyCaptions[11]</comment>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Also run ...</source>
        <comment>ProfilePropertyCaptions[12]</comment>
        <translation>Esegui anche ...</translation>
    </message>
    <message>
        <source>Don&apos;t run on ...</source>
        <comment>ProfilePropertyCaptions[13]</comment>
        <translation>Non eseguire il ...</translation>
    </message>
    <message>
        <source>Rizeros of deleted files</source>
        <comment>ProfilePropertyCaptions[14]</comment>
        <translation>Rizero dei file eliminati</translation>
    </message>
    <message>
        <source>Rizero directory</source>
        <comment>ProfilePropertyCaptions[15]</comment>
        <translation>Directory Rizero</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ProfilePropertyCaptions[16]</comment>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>ProfilePropertyCaptions[17]</comment>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>ProfilePropertyCaptions[18]</comment>
        <translation>Usa la copia di file senza buffer</translation>
    </message>
    <message>
        <source>Transfer file attributes</source>
        <comment>ProfilePropertyCaptions[19]</comment>
        <translation>Trasferisci gli attributi dei file</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>ProfilePropertyCaptions[20]</comment>
        <translation>Elabora i file di sistema</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>ProfilePropertyCaptions[21]</comment>
        <translation>Elabora i file nascosti</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>ProfilePropertyCaptions[22]</comment>
        <translation>Elabora i file protetti da scrittura</translation>
    </message>
    <message>
        <source>Overwrite write protected files</source>
        <comment>ProfilePropertyCaptions[23]</comment>
        <translation>Sovrascrivi i file protetti da scrittura</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>ProfilePropertyCaptions[24]</comment>
        <translation>Elabora le directory vuote</translation>
    </message>
    <message>
        <source>Delete empty directories</source>
        <comment>ProfilePropertyCaptions[25]</comment>
        <translation>Elimina le directory vuote</translation>
    </message>
    <message>
        <source>Ignore files older than</source>
        <comment>ProfilePropertyCaptions[26]</comment>
        <translation>Ignora i file più vecchi di</translation>
    </message>
    <message>
        <source>Ignore files newer than</source>
        <comment>ProfilePropertyCaptions[27]</comment>
        <translation>Ignora i file più recenti di</translation>
    </message>
    <message>
        <source>Archive type</source>
        <comment>ProfilePropertyCaptions[28]</comment>
        <translation>Tipo di archivio</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>ProfilePropertyCaptions[29]</comment>
        <translation>Metodo di compressione</translation>
    </message>
    <message>
        <source>Split archive</source>
        <comment>ProfilePropertyCaptions[30]</comment>
        <translation>Dividi l&apos;archivio</translation>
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
        <translation>e</translation>
    </message>
    <message>
        <source>second</source>
        <comment>TimeUnitWords[1]</comment>
        <translation>secondo</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>TimeUnitWords[2]</comment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>TimeUnitWords[3]</comment>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>TimeUnitWords[4]</comment>
        <translation>minuti</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>TimeUnitWords[5]</comment>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>TimeUnitWords[6]</comment>
        <translation>ore</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeUnitWords[7]</comment>
        <translation>giorno</translation>
    </message>
    <message>
        <source>days</source>
        <comment>TimeUnitWords[8]</comment>
        <translation>giorni</translation>
    </message>
    <message>
        <source>month</source>
        <comment>TimeUnitWords[9]</comment>
        <translation>mese</translation>
    </message>
    <message>
        <source>months</source>
        <comment>TimeUnitWords[10]</comment>
        <translation>mesi</translation>
    </message>
    <message>
        <source>year</source>
        <comment>TimeUnitWords[11]</comment>
        <translation>anno</translation>
    </message>
    <message>
        <source>years</source>
        <comment>TimeUnitWords[12]</comment>
        <translation>anni</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>ShortDayNames[0]</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>ShortDayNames[1]</comment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>ShortDayNames[2]</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>ShortDayNames[3]</comment>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>ShortDayNames[4]</comment>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>ShortDayNames[5]</comment>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>ShortDayNames[6]</comment>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>LongDayNames[0]</comment>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>LongDayNames[1]</comment>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>LongDayNames[2]</comment>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>LongDayNames[3]</comment>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>LongDayNames[4]</comment>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>LongDayNames[5]</comment>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>LongDayNames[6]</comment>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>ShortMonthNames[0]</comment>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>ShortMonthNames[1]</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>ShortMonthNames[2]</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>ShortMonthNames[3]</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>ShortMonthNames[4]</comment>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>ShortMonthNames[5]</comment>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>ShortMonthNames[6]</comment>
        <translation>Lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>ShortMonthNames[7]</comment>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <comment>ShortMonthNames[8]</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>ShortMonthNames[9]</comment>
        <translation>Ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>ShortMonthNames[10]</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>ShortMonthNames[11]</comment>
        <translation>Dic</translation>
    </message>
    <message>
        <source>January</source>
        <comment>LongMonthNames[0]</comment>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <comment>LongMonthNames[1]</comment>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <comment>LongMonthNames[2]</comment>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>LongMonthNames[3]</comment>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <comment>LongMonthNames[4]</comment>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>LongMonthNames[5]</comment>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <comment>LongMonthNames[6]</comment>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>LongMonthNames[7]</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>LongMonthNames[8]</comment>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>LongMonthNames[9]</comment>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>LongMonthNames[10]</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>LongMonthNames[11]</comment>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>IntroStepTexts[0]</comment>
        <translation>Crea un nuovo profilo</translation>
    </message>
    <message>
        <source>Click on &quot;Express setup&quot;</source>
        <comment>IntroStepTexts[1]</comment>
        <translation>Clicca su &quot;Configurazione rapida&quot;</translation>
    </message>
    <message>
        <source>Click on &quot;Forward&quot;</source>
        <comment>IntroStepTexts[2]</comment>
        <translation>Clicca su &quot;Avanti&quot;</translation>
    </message>
    <message>
        <source>Select a source directory</source>
        <comment>IntroStepTexts[3]</comment>
        <translation>Seleziona una directory di origine</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <comment>IntroStepTexts[4]</comment>
        <translation>Seleziona una directory di destinazione</translation>
    </message>
    <message>
        <source>Choose a processing interval</source>
        <comment>IntroStepTexts[5]</comment>
        <translation>Scegli un intervallo di elaborazione</translation>
    </message>
    <message>
        <source>Choose a copy mode</source>
        <comment>IntroStepTexts[6]</comment>
        <translation>Scegli una modalità di copia</translation>
    </message>
    <message>
        <source>Choose a profile name</source>
        <comment>IntroStepTexts[7]</comment>
        <translation>Scegli un nome per il profilo</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <comment>IntroStepTexts[8]</comment>
        <translation>Salva il profilo</translation>
    </message>
    <message>
        <source>Here you can change the profile view</source>
        <comment>IntroHintProfileView</comment>
        <translation>Qui puoi cambiare la vista dei profili</translation>
    </message>
    <message>
        <source>Here you can view all saved reports</source>
        <comment>IntroHintReports</comment>
        <translation>Qui puoi visualizzare tutti i rapporti salvati</translation>
    </message>
    <message>
        <source>For a better overview, you can organize your profiles in profile groups</source>
        <comment>IntroHintGroups</comment>
        <translation>Per una migliore panoramica, puoi organizzare i tuoi profili in gruppi di profili</translation>
    </message>
    <message>
        <source>If you are looking for a specific profile, you will find it with this search</source>
        <comment>IntroHintSearch</comment>
        <translation>Se cerchi un profilo specifico, lo troverai con questa ricerca</translation>
    </message>
    <message>
        <source>Stay up-to-date, contact the developer for help and find some information</source>
        <comment>IntroHintContact</comment>
        <translation>Rimani aggiornato, contatta lo sviluppatore per assistenza e trova informazioni</translation>
    </message>
    <message>
        <source>Minimise {ProductTitle} to tray</source>
        <comment>sHide</comment>
        <translation>Ridurre a icona {ProductTitle} nel vassoio</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>sShow</comment>
        <translation>Mostra {ProductTitle}</translation>
    </message>
    <message>
        <source>German</source>
        <comment>LanguageNames[0]</comment>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English</source>
        <comment>LanguageNames[1]</comment>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <comment>LanguageNames[2]</comment>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>LanguageNames[3]</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>LanguageNames[4]</comment>
        <translation>Rumeno</translation>
    </message>
</context>
</TS>
