<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TGeneralTables</name>
    <message>
        <source>Ignore case sensitivity</source>
        <comment>CaseSensitivityTexts[0]</comment>
        <translation>Ignorer la casse</translation>
    </message>
    <message>
        <source>Respect case sensitivity</source>
        <comment>CaseSensitivityTexts[1]</comment>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>No files are compared.</source>
        <comment>ComparisonMethodDescriptions[0]</comment>
        <translation>Aucun fichier n&apos;est comparé.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a creation date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[1]</comment>
        <translation>Si cette option est activée, seules les données source dont la date de création est plus récente que celle des données de destination seront traitées. Si le fichier source est plus récent que le fichier de destination, le fichier source sera traité. Sinon, le fichier source sera ignoré. Si les deux fichiers ont la même date de dernière modification, le fichier source sera également ignoré.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last modification date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[2]</comment>
        <translation>Si cette option est activée, seules les données source dont la date de dernière modification est plus récente que celle des données de destination seront traitées. Si le fichier source est plus récent que le fichier de destination, le fichier source sera traité. Sinon, le fichier source sera ignoré. Si les deux fichiers ont la même date de dernière modification, le fichier source sera également ignoré.</translation>
    </message>
    <message>
        <source>If this option is enabled only source data with a last access date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.</source>
        <comment>ComparisonMethodDescriptions[3]</comment>
        <translation>Si cette option est activée, seules les données source dont la date de dernier accès est plus récente que celle des données de destination seront traitées. Si le fichier source est plus récent que le fichier de destination, le fichier source sera traité. Sinon, le fichier source sera ignoré. Si les deux fichiers ont la même date de dernière modification, le fichier source sera également ignoré.</translation>
    </message>
    <message>
        <source>When using this comparison method the file size of the source file is compared with the file size of the destination file. If the destination file does not exist or if the file sizes are different the source file will be processed.</source>
        <comment>ComparisonMethodDescriptions[4]</comment>
        <translation>Avec cette méthode de comparaison, la taille du fichier source est comparée à celle du fichier de destination. Si le fichier de destination n&apos;existe pas ou si les tailles sont différentes, le fichier source sera traité.</translation>
    </message>
    <message>
        <source>This option checks whether the source file has the archive bit active or not. If the archive bit is active the source file will be processed. After the file was processed successfully the archive bit will be removed from the source file. The archive bit is kept in an extended attribute of the file and counts as set again as soon as the file&apos;s size or modification time changes; on file systems without extended attributes it always counts as set.&#xd;
&#xd;
Information: resetting the archive bit applies only to modes that copy the file.</source>
        <comment>ComparisonMethodDescriptions[5]</comment>
        <translation>Cette option vérifie si le bit d&apos;archive du fichier source est actif. Si le bit d&apos;archive est actif, le fichier source sera traité. Une fois le fichier traité avec succès, le bit d&apos;archive sera retiré du fichier source. Le bit d&apos;archive est conservé dans un attribut étendu du fichier et redevient actif dès que la taille ou la date de modification du fichier change ; sur les systèmes de fichiers sans attributs étendus, il est toujours considéré comme actif.&#xd;
&#xd;
Information : la réinitialisation du bit d&apos;archive ne s&apos;applique qu&apos;aux modes qui copient le fichier.</translation>
    </message>
    <message>
        <source>When comparing files binary the source file will be compared with the target file binary bit by bit. This comparison is relatively reliable but can take a bit longer than the other comparison methods.&#xd;
This file comparison mode is faster than the file hash comparison mode when comparing big files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[6]</comment>
        <translation>Lors de la comparaison binaire, le fichier source est comparé bit par bit au fichier cible. Cette comparaison est relativement fiable mais peut prendre un peu plus de temps que les autres méthodes de comparaison.&#xd;
Ce mode de comparaison est plus rapide que la comparaison par somme de contrôle pour les gros fichiers.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>This option generates a checksum (hash) for the source and destination file (in case they exist). If the checksums of the two files are identical the source file will be ignored. If the destination file is does not exist the source file will be processed.&#xd;
This file comparison mode is faster than the binary file comparison mode when comparing many small files.&#xd;
&#xd;
{ComparisonWarning}</source>
        <comment>ComparisonMethodDescriptions[7]</comment>
        <translation>Cette option calcule une somme de contrôle (hash) pour le fichier source et le fichier de destination (s&apos;ils existent). Si les sommes de contrôle des deux fichiers sont identiques, le fichier source sera ignoré. Si le fichier de destination n&apos;existe pas, le fichier source sera traité.&#xd;
Ce mode de comparaison est plus rapide que la comparaison binaire pour de nombreux petits fichiers.&#xd;
&#xd;
{ComparisonWarning}</translation>
    </message>
    <message>
        <source>Warning: comparing files with this method may take longer for externally attached data carriers (USB drives, network drives etc).</source>
        <comment>ComparisonWarning</comment>
        <translation>Attention : la comparaison de fichiers avec cette méthode peut prendre plus de temps pour les supports de données externes (clés USB, lecteurs réseau, etc.).</translation>
    </message>
    <message>
        <source>Manually</source>
        <comment>IntervalModeNames[0]</comment>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Every few minutes</source>
        <comment>IntervalModeNames[1]</comment>
        <translation>Toutes les quelques minutes</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <comment>IntervalModeNames[2]</comment>
        <translation>Toutes les quelques heures</translation>
    </message>
    <message>
        <source>Once a day</source>
        <comment>IntervalModeNames[3]</comment>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Every few days</source>
        <comment>IntervalModeNames[4]</comment>
        <translation>Tous les quelques jours</translation>
    </message>
    <message>
        <source>When files change</source>
        <comment>IntervalModeNames[5]</comment>
        <translation>Lors de modifications de fichiers</translation>
    </message>
    <message>
        <source>No comparison</source>
        <comment>ComparisonMethodNames[0]</comment>
        <translation>Aucune comparaison</translation>
    </message>
    <message>
        <source>Compare creation date</source>
        <comment>ComparisonMethodNames[1]</comment>
        <translation>Comparer la date de création</translation>
    </message>
    <message>
        <source>Compare last modification date</source>
        <comment>ComparisonMethodNames[2]</comment>
        <translation>Comparer la date de dernière modification</translation>
    </message>
    <message>
        <source>Compare last access date</source>
        <comment>ComparisonMethodNames[3]</comment>
        <translation>Comparer la date de dernier accès</translation>
    </message>
    <message>
        <source>Compare file size</source>
        <comment>ComparisonMethodNames[4]</comment>
        <translation>Comparer la taille du fichier</translation>
    </message>
    <message>
        <source>Compare archive bit</source>
        <comment>ComparisonMethodNames[5]</comment>
        <translation>Comparer le bit d&apos;archive</translation>
    </message>
    <message>
        <source>Compare binary</source>
        <comment>ComparisonMethodNames[6]</comment>
        <translation>Comparer en binaire</translation>
    </message>
    <message>
        <source>Compare file checksum</source>
        <comment>ComparisonMethodNames[7]</comment>
        <translation>Comparer la somme de contrôle</translation>
    </message>
    <message>
        <source>and</source>
        <comment>LogicalOperatorWords[0]</comment>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <comment>LogicalOperatorWords[1]</comment>
        <translation>ou</translation>
    </message>
    <message>
        <source>Simple copy</source>
        <comment>CopyModeNames[0]</comment>
        <translation>Copie simple</translation>
    </message>
    <message>
        <source>Exact copy</source>
        <comment>CopyModeNames[1]</comment>
        <translation>Copie exacte</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>CopyModeNames[2]</comment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Exact move</source>
        <comment>CopyModeNames[3]</comment>
        <translation>Déplacement exact</translation>
    </message>
    <message>
        <source>Compress</source>
        <comment>CopyModeNames[4]</comment>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Exact compress</source>
        <comment>CopyModeNames[5]</comment>
        <translation>Compression exacte</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <comment>CopyModeNames[6]</comment>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Mirror copy</source>
        <comment>CopyModeNames[7]</comment>
        <translation>Copie miroir</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory</source>
        <comment>CopyModeSubs[0]</comment>
        <translation>Copie les données source dans le répertoire de destination</translation>
    </message>
    <message>
        <source>Copies source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[1]</comment>
        <translation>Copie les données source dans le répertoire de destination, supprime les données obsolètes</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory</source>
        <comment>CopyModeSubs[2]</comment>
        <translation>Déplace les données source dans le répertoire de destination</translation>
    </message>
    <message>
        <source>Moves the source data to the destination directory, deletes obsolete data</source>
        <comment>CopyModeSubs[3]</comment>
        <translation>Déplace les données source dans le répertoire de destination, supprime les données obsolètes</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory</source>
        <comment>CopyModeSubs[4]</comment>
        <translation>Compresse le contenu du répertoire source</translation>
    </message>
    <message>
        <source>Compresses the content of the source directory, deletes obsolete data from dest. dir.</source>
        <comment>CopyModeSubs[5]</comment>
        <translation>Compresse le contenu du répertoire source, supprime les données obsolètes de la dest.</translation>
    </message>
    <message>
        <source>Source and destination directory will be synchronised</source>
        <comment>CopyModeSubs[6]</comment>
        <translation>Les répertoires source et de destination seront synchronisés</translation>
    </message>
    <message>
        <source>Source directory will be mirrored (no data comparison)</source>
        <comment>CopyModeSubs[7]</comment>
        <translation>Le répertoire source sera mis en miroir (sans comparaison)</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is the easiest and fastest, but maybe not always the best mode to back up files.&#xd;
&#xd;
Source files that do not exist in the destination directory will simply be copied to the destination directory.&#xd;
Files that exist in the destination directory but not in the source directory will not be deleted.</source>
        <comment>CopyModeDescriptions[0]</comment>
        <translation>Le mode de traitement &quot;%s&quot; est le plus simple et le plus rapide, mais peut-être pas toujours le meilleur pour sauvegarder des fichiers.&#xd;
&#xd;
Les fichiers source qui n&apos;existent pas dans le répertoire de destination y seront simplement copiés.&#xd;
Les fichiers qui existent dans le répertoire de destination mais pas dans le répertoire source ne seront pas supprimés.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; is just as fast as the processing mode &quot;{SimpleCopyName}&quot;, but there is a difference.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.&#xd;
Accordingly, data which is not up-to-date will be deleted.</source>
        <comment>CopyModeDescriptions[1]</comment>
        <translation>Le mode de traitement &quot;%s&quot; est aussi rapide que le mode de traitement &quot;{SimpleCopyName}&quot;, mais il y a une différence.&#xd;
&#xd;
Les fichiers qui existent dans le répertoire de destination mais pas dans le répertoire source seront supprimés du répertoire de destination.&#xd;
Ainsi, les données qui ne sont plus à jour seront supprimées.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten.</source>
        <comment>CopyModeDescriptions[2]</comment>
        <translation>Le mode de traitement &quot;%s&quot; déplace tous les fichiers du répertoire source vers le répertoire de destination.&#xd;
&#xd;
Si un fichier identique existe dans les répertoires source et de destination, le fichier de destination ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; moves all files located in the source directory to the destination directory.&#xd;
&#xd;
If there is a file identical in the source and in the destination directory, the destination file will not be overwritten but it will be deleted from the source directory. Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[3]</comment>
        <translation>Le mode de traitement &quot;%s&quot; déplace tous les fichiers du répertoire source vers le répertoire de destination.&#xd;
&#xd;
Si un fichier identique existe dans les répertoires source et de destination, le fichier de destination ne sera pas écrasé mais il sera supprimé du répertoire source. Les fichiers qui existent dans le répertoire de destination mais pas dans le répertoire source seront supprimés du répertoire de destination.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all files stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256. &#xd;
Furthermore, the archive name can be freely selected. More settings are available.</source>
        <comment>CopyModeDescriptions[4]</comment>
        <translation>Le mode de traitement &quot;%s&quot; compresse tous les fichiers du répertoire source dans une archive. Cette archive peut être chiffrée avec un mot de passe jusqu&apos;à AES-256. &#xd;
De plus, le nom de l&apos;archive peut être choisi librement. D&apos;autres paramètres sont disponibles.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; compresses all data stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256.&#xd;
Furthermore, the archive name can be freely selected. More options are available.&#xd;
&#xd;
Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.</source>
        <comment>CopyModeDescriptions[5]</comment>
        <translation>Le mode de traitement &quot;%s&quot; compresse toutes les données du répertoire source dans une archive. Cette archive peut être chiffrée avec un mot de passe jusqu&apos;à AES-256.&#xd;
De plus, le nom de l&apos;archive peut être choisi librement. D&apos;autres options sont disponibles.&#xd;
&#xd;
Les fichiers qui existent dans le répertoire de destination mais pas dans le répertoire source seront supprimés du répertoire de destination.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; synchronizes source and destination directory.&#xd;
&#xd;
If there is a file &quot;A&quot; in the source directory and a file &quot;B&quot; in the destination directory, then, after synchronisation, the source and destination directory contain each file &quot;A&quot; and &quot;B&quot;.</source>
        <comment>CopyModeDescriptions[6]</comment>
        <translation>Le mode de traitement &quot;%s&quot; synchronise les répertoires source et de destination.&#xd;
&#xd;
S&apos;il y a un fichier &quot;A&quot; dans le répertoire source et un fichier &quot;B&quot; dans le répertoire de destination, après la synchronisation, les répertoires source et de destination contiennent chacun les fichiers &quot;A&quot; et &quot;B&quot;.</translation>
    </message>
    <message>
        <source>The processing mode &quot;%s&quot; copies all files located in the source directory to the destination directory. This mode creates a one-to-one copy of the original. No files are being compared.&#xd;
&#xd;
This means, after mirroring the source directory, the destination directory contains exactly the same files and directories like the source directory.</source>
        <comment>CopyModeDescriptions[7]</comment>
        <translation>Le mode de traitement &quot;%s&quot; copie tous les fichiers du répertoire source dans le répertoire de destination. Ce mode crée une copie identique de l&apos;original. Aucun fichier n&apos;est comparé.&#xd;
&#xd;
Après la mise en miroir, le répertoire de destination contient donc exactement les mêmes fichiers et répertoires que le répertoire source.</translation>
    </message>
    <message>
        <source>Very low profile priority</source>
        <comment>ProfilePriorityNames[0]</comment>
        <translation>Priorité de profil très basse</translation>
    </message>
    <message>
        <source>Normal profile priority</source>
        <comment>ProfilePriorityNames[1]</comment>
        <translation>Priorité de profil normale</translation>
    </message>
    <message>
        <source>High profile priority</source>
        <comment>ProfilePriorityNames[2]</comment>
        <translation>Priorité de profil haute</translation>
    </message>
    <message>
        <source>Very high profile priority</source>
        <comment>ProfilePriorityNames[3]</comment>
        <translation>Priorité de profil très haute</translation>
    </message>
    <message>
        <source>All files|*.*|{ProductTitle} profiles|*{ExportExtension}</source>
        <comment>FileDialogFilters[0]</comment>
        <translation>Tous les fichiers|*.*|Profils {ProductTitle}|*{ExportExtension}</translation>
    </message>
    <message>
        <source>All files|*.*|Batch files|*.sh</source>
        <comment>FileDialogFilters[1]</comment>
        <translation>Tous les fichiers|*.*|Fichiers de lots|*.sh</translation>
    </message>
    <message>
        <source>0 - Store</source>
        <comment>CompressionLevelNames[0]</comment>
        <translation>0 - Stockage</translation>
    </message>
    <message>
        <source>1 - Fastest</source>
        <comment>CompressionLevelNames[1]</comment>
        <translation>1 - Le plus rapide</translation>
    </message>
    <message>
        <source>3 - Fast</source>
        <comment>CompressionLevelNames[2]</comment>
        <translation>3 - Rapide</translation>
    </message>
    <message>
        <source>5 - Normal</source>
        <comment>CompressionLevelNames[3]</comment>
        <translation>5 - Normal</translation>
    </message>
    <message>
        <source>7 - Maximum</source>
        <comment>CompressionLevelNames[4]</comment>
        <translation>7 - Maximum</translation>
    </message>
    <message>
        <source>9 - Ultra</source>
        <comment>CompressionLevelNames[5]</comment>
        <translation>9 - Ultra</translation>
    </message>
    <message>
        <source>No compression. The data will be stored only.</source>
        <comment>CompressionMethodSubTitles[0]</comment>
        <translation>Aucune compression. Les données seront seulement stockées.</translation>
    </message>
    <message>
        <source>Two-stage, lossless LZSS-Huffman compression</source>
        <comment>CompressionMethodSubTitles[1]</comment>
        <translation>Compression LZSS-Huffman sans perte en deux étapes</translation>
    </message>
    <message>
        <source>Three-stage compression using Burrows-Wheeler algorithm</source>
        <comment>CompressionMethodSubTitles[2]</comment>
        <translation>Compression en trois étapes avec l&apos;algorithme de Burrows-Wheeler</translation>
    </message>
    <message>
        <source>Faster and better version of LZSS-Huffman (Deflate)</source>
        <comment>CompressionMethodSubTitles[3]</comment>
        <translation>Version plus rapide et meilleure de LZSS-Huffman (Deflate)</translation>
    </message>
    <message>
        <source>Very good but slow compression</source>
        <comment>CompressionMethodSubTitles[4]</comment>
        <translation>Très bonne compression mais lente</translation>
    </message>
    <message>
        <source>The data will be stored only and not compressed at all.</source>
        <comment>CompressionMethodDescriptions[0]</comment>
        <translation>Les données seront seulement stockées et pas du tout compressées.</translation>
    </message>
    <message>
        <source>Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a dictionary. This is followed by an entropy encoding by Huffman.</source>
        <comment>CompressionMethodDescriptions[1]</comment>
        <translation>Deflate est un algorithme de compression sans perte. Il combine l&apos;algorithme LZ77 et le codage de Huffman. LZSS remplace les chaînes répétées par un symbole de remplacement tiré d&apos;un dictionnaire. Ensuite vient un codage entropique de Huffman.</translation>
    </message>
    <message>
        <source>The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of the characters and puts the individual blocks close together. Stage 2 (GST) transforms the local structure of the first stage into a global structure. Stage 3 (EC) transforms the indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the data.</source>
        <comment>CompressionMethodDescriptions[2]</comment>
        <translation>L&apos;algorithme de Burrows-Wheeler fonctionne en trois étapes : l&apos;étape 1 (BWT) permute l&apos;ordre des caractères et rapproche les blocs individuels. L&apos;étape 2 (GST) transforme la structure locale de la première étape en une structure globale. L&apos;étape 3 (EC) transforme les indices de l&apos;étape 2 en une suite de bits aussi petite que possible. L&apos;étape 3 compresse finalement les données.</translation>
    </message>
    <message>
        <source>LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better version of the LZ77 algorithm, Markov chains and a range encoder. LZMA uses a dictionary and is some kind of advanced Deflate algorithm.</source>
        <comment>CompressionMethodDescriptions[3]</comment>
        <translation>LZMA est un algorithme dont le taux de compression est en moyenne meilleur que celui de BZip2. LZMA utilise une meilleure version de l&apos;algorithme LZ77, des chaînes de Markov et un codeur par plages. LZMA utilise un dictionnaire et est une sorte d&apos;algorithme Deflate avancé.</translation>
    </message>
    <message>
        <source>PPMd is a static compression algorithm based on context modeling and prediction. PPMd does not use a dictionary but uses for every symbol stream a set of symbols from the previous symbol stream.</source>
        <comment>CompressionMethodDescriptions[4]</comment>
        <translation>PPMd est un algorithme de compression statique basé sur la modélisation du contexte et la prédiction. PPMd n&apos;utilise pas de dictionnaire mais utilise pour chaque flux de symboles un ensemble de symboles du flux précédent.</translation>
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
        <translation>AES (128 bits) est un chiffrement par blocs moderne publié pour la première fois en 1998. AES est une méthode de chiffrement symétrique. La clé de déchiffrement peut être trouvée en 2^126,1 étapes.</translation>
    </message>
    <message>
        <source>AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.</source>
        <comment>EncryptionMethodDescriptions[1]</comment>
        <translation>AES (192 bits) est un chiffrement par blocs moderne publié pour la première fois en 1998. AES est une méthode de chiffrement symétrique. La clé de déchiffrement peut être trouvée en 2^189,7 étapes.</translation>
    </message>
    <message>
        <source>AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.</source>
        <comment>EncryptionMethodDescriptions[2]</comment>
        <translation>AES (256 bits) est un chiffrement par blocs moderne publié pour la première fois en 1998. AES est une méthode de chiffrement symétrique. La clé de déchiffrement peut être trouvée en 2^254,4 étapes.</translation>
    </message>
    <message>
        <source>ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released in 1993.</source>
        <comment>EncryptionMethodDescriptions[3]</comment>
        <translation>ZipCrypto est une méthode de chiffrement qui protège les fichiers avec un algorithme de chiffrement faible. ZipCrypto a été introduit pour la première fois dans la version 6.2.0.1 du logiciel PKZIP, sortie en 1993.</translation>
    </message>
    <message>
        <source>Default (Name of the source directory)</source>
        <comment>ArchiveNameKinds[0]</comment>
        <translation>Par défaut (nom du répertoire source)</translation>
    </message>
    <message>
        <source>Date and time of creation time</source>
        <comment>ArchiveNameKinds[1]</comment>
        <translation>Date et heure de création</translation>
    </message>
    <message>
        <source>Custom format</source>
        <comment>ArchiveNameKinds[2]</comment>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Profile name</source>
        <comment>ProfilePropertyCaptions[0]</comment>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Last run</source>
        <comment>ProfilePropertyCaptions[1]</comment>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>Next run</source>
        <comment>ProfilePropertyCaptions[2]</comment>
        <translation>Prochaine exécution</translation>
    </message>
    <message>
        <source>Priority</source>
        <comment>ProfilePropertyCaptions[3]</comment>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Setup type</source>
        <comment>ProfilePropertyCaptions[4]</comment>
        <translation>Type de configuration</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>ProfilePropertyCaptions[5]</comment>
        <translation>Répertoire source</translation>
    </message>
    <message>
        <source>Folder size</source>
        <comment>ProfilePropertyCaptions[6]</comment>
        <translation>Taille du dossier</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>ProfilePropertyCaptions[7]</comment>
        <translation>Répertoire de destination</translation>
    </message>
    <message>
        <source>Processing criterion</source>
        <comment>ProfilePropertyCaptions[8]</comment>
        <translation>Critère de traitement</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>ProfilePropertyCaptions[9]</comment>
        <translation>Inclure les sous-répertoires</translation>
    </message>
    <message>
        <source>Processing interval</source>
        <comment>ProfilePropertyCaptions[10]</comment>
        <translation>Intervalle de traitement</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>ProfilePropertyCaptions[11]</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Also run ...</source>
        <comment>ProfilePropertyCaptions[12]</comment>
        <translation>Exécuter aussi ...</translation>
    </message>
    <message>
        <source>Don&apos;t run on ...</source>
        <comment>ProfilePropertyCaptions[13]</comment>
        <translation>Ne pas exécuter le ...</translation>
    </message>
    <message>
        <source>Rizeros of deleted files</source>
        <comment>ProfilePropertyCaptions[14]</comment>
        <translation>Rizeros des fichiers supprimés</translation>
    </message>
    <message>
        <source>Rizero directory</source>
        <comment>ProfilePropertyCaptions[15]</comment>
        <translation>Répertoire Rizero</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>ProfilePropertyCaptions[16]</comment>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>ProfilePropertyCaptions[17]</comment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>ProfilePropertyCaptions[18]</comment>
        <translation>Utiliser la copie de fichiers sans tampon</translation>
    </message>
    <message>
        <source>Transfer file attributes</source>
        <comment>ProfilePropertyCaptions[19]</comment>
        <translation>Transférer les attributs des fichiers</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>ProfilePropertyCaptions[20]</comment>
        <translation>Traiter les fichiers système</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>ProfilePropertyCaptions[21]</comment>
        <translation>Traiter les fichiers cachés</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>ProfilePropertyCaptions[22]</comment>
        <translation>Traiter les fichiers protégés en écriture</translation>
    </message>
    <message>
        <source>Overwrite write protected files</source>
        <comment>ProfilePropertyCaptions[23]</comment>
        <translation>Écraser les fichiers protégés en écriture</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>ProfilePropertyCaptions[24]</comment>
        <translation>Traiter les répertoires vides</translation>
    </message>
    <message>
        <source>Delete empty directories</source>
        <comment>ProfilePropertyCaptions[25]</comment>
        <translation>Supprimer les répertoires vides</translation>
    </message>
    <message>
        <source>Ignore files older than</source>
        <comment>ProfilePropertyCaptions[26]</comment>
        <translation>Ignorer les fichiers plus anciens que</translation>
    </message>
    <message>
        <source>Ignore files newer than</source>
        <comment>ProfilePropertyCaptions[27]</comment>
        <translation>Ignorer les fichiers plus récents que</translation>
    </message>
    <message>
        <source>Archive type</source>
        <comment>ProfilePropertyCaptions[28]</comment>
        <translation>Type d&apos;archive</translation>
    </message>
    <message>
        <source>Compression method</source>
        <comment>ProfilePropertyCaptions[29]</comment>
        <translation>Méthode de compression</translation>
    </message>
    <message>
        <source>Split archive</source>
        <comment>ProfilePropertyCaptions[30]</comment>
        <translation>Diviser l&apos;archive</translation>
    </message>
    <message>
        <source>Byte</source>
        <comment>SizeUnitNames[0]</comment>
        <translation>octet</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>SizeUnitNames[1]</comment>
        <translation>Kio</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>SizeUnitNames[2]</comment>
        <translation>Mio</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>SizeUnitNames[3]</comment>
        <translation>Gio</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>SizeUnitNames[4]</comment>
        <translation>Tio</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>SizeUnitNames[5]</comment>
        <translation>Pio</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>SizeUnitNames[6]</comment>
        <translation>Eio</translation>
    </message>
    <message>
        <source>ZiB</source>
        <comment>SizeUnitNames[7]</comment>
        <translation>Zio</translation>
    </message>
    <message>
        <source>YiB</source>
        <comment>SizeUnitNames[8]</comment>
        <translation>Yio</translation>
    </message>
    <message>
        <source>B</source>
        <comment>SizeUnitPrefixes[0]</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>Kibib</source>
        <comment>SizeUnitPrefixes[1]</comment>
        <translation>kibio</translation>
    </message>
    <message>
        <source>Mebib</source>
        <comment>SizeUnitPrefixes[2]</comment>
        <translation>mébi-o</translation>
    </message>
    <message>
        <source>Gibib</source>
        <comment>SizeUnitPrefixes[3]</comment>
        <translation>gibi-o</translation>
    </message>
    <message>
        <source>Tebib</source>
        <comment>SizeUnitPrefixes[4]</comment>
        <translation>tébi-o</translation>
    </message>
    <message>
        <source>Pebib</source>
        <comment>SizeUnitPrefixes[5]</comment>
        <translation>pébi-o</translation>
    </message>
    <message>
        <source>Exbib</source>
        <comment>SizeUnitPrefixes[6]</comment>
        <translation>exbio</translation>
    </message>
    <message>
        <source>Zebib</source>
        <comment>SizeUnitPrefixes[7]</comment>
        <translation>zébi-o</translation>
    </message>
    <message>
        <source>Yobib</source>
        <comment>SizeUnitPrefixes[8]</comment>
        <translation>yobi-o</translation>
    </message>
    <message>
        <source>and</source>
        <comment>TimeUnitWords[0]</comment>
        <translation>et</translation>
    </message>
    <message>
        <source>second</source>
        <comment>TimeUnitWords[1]</comment>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>TimeUnitWords[2]</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>minute</source>
        <comment>TimeUnitWords[3]</comment>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>TimeUnitWords[4]</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hour</source>
        <comment>TimeUnitWords[5]</comment>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>TimeUnitWords[6]</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeUnitWords[7]</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <comment>TimeUnitWords[8]</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>month</source>
        <comment>TimeUnitWords[9]</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>months</source>
        <comment>TimeUnitWords[10]</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <comment>TimeUnitWords[11]</comment>
        <translation>an</translation>
    </message>
    <message>
        <source>years</source>
        <comment>TimeUnitWords[12]</comment>
        <translation>ans</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>ShortDayNames[0]</comment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>ShortDayNames[1]</comment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>ShortDayNames[2]</comment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>ShortDayNames[3]</comment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>ShortDayNames[4]</comment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>ShortDayNames[5]</comment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>ShortDayNames[6]</comment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>LongDayNames[0]</comment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>LongDayNames[1]</comment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>LongDayNames[2]</comment>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>LongDayNames[3]</comment>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>LongDayNames[4]</comment>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>LongDayNames[5]</comment>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>LongDayNames[6]</comment>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>ShortMonthNames[0]</comment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>ShortMonthNames[1]</comment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>ShortMonthNames[2]</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>ShortMonthNames[3]</comment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>ShortMonthNames[4]</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>ShortMonthNames[5]</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>ShortMonthNames[6]</comment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>ShortMonthNames[7]</comment>
        <translation>août</translation>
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
        <translation>déc.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>LongMonthNames[0]</comment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>LongMonthNames[1]</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>LongMonthNames[2]</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>LongMonthNames[3]</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>LongMonthNames[4]</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>LongMonthNames[5]</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>LongMonthNames[6]</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>LongMonthNames[7]</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>LongMonthNames[8]</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>LongMonthNames[9]</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>LongMonthNames[10]</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>LongMonthNames[11]</comment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Create a new profile</source>
        <comment>IntroStepTexts[0]</comment>
        <translation>Créez un nouveau profil</translation>
    </message>
    <message>
        <source>Click on &quot;Express setup&quot;</source>
        <comment>IntroStepTexts[1]</comment>
        <translation>Cliquez sur &quot;Configuration express&quot;</translation>
    </message>
    <message>
        <source>Click on &quot;Forward&quot;</source>
        <comment>IntroStepTexts[2]</comment>
        <translation>Cliquez sur &quot;Suivant&quot;</translation>
    </message>
    <message>
        <source>Select a source directory</source>
        <comment>IntroStepTexts[3]</comment>
        <translation>Choisissez un répertoire source</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <comment>IntroStepTexts[4]</comment>
        <translation>Choisissez un répertoire de destination</translation>
    </message>
    <message>
        <source>Choose a processing interval</source>
        <comment>IntroStepTexts[5]</comment>
        <translation>Choisissez un intervalle de traitement</translation>
    </message>
    <message>
        <source>Choose a copy mode</source>
        <comment>IntroStepTexts[6]</comment>
        <translation>Choisissez un mode de copie</translation>
    </message>
    <message>
        <source>Choose a profile name</source>
        <comment>IntroStepTexts[7]</comment>
        <translation>Choisissez un nom de profil</translation>
    </message>
    <message>
        <source>Save the profile</source>
        <comment>IntroStepTexts[8]</comment>
        <translation>Enregistrez le profil</translation>
    </message>
    <message>
        <source>Here you can change the profile view</source>
        <comment>IntroHintProfileView</comment>
        <translation>Ici, vous pouvez changer l&apos;affichage des profils</translation>
    </message>
    <message>
        <source>Here you can view all saved reports</source>
        <comment>IntroHintReports</comment>
        <translation>Ici, vous pouvez consulter tous les rapports enregistrés</translation>
    </message>
    <message>
        <source>For a better overview, you can organize your profiles in profile groups</source>
        <comment>IntroHintGroups</comment>
        <translation>Pour une meilleure vue d&apos;ensemble, vous pouvez organiser vos profils en groupes de profils</translation>
    </message>
    <message>
        <source>If you are looking for a specific profile, you will find it with this search</source>
        <comment>IntroHintSearch</comment>
        <translation>Si vous cherchez un profil précis, vous le trouverez avec cette recherche</translation>
    </message>
    <message>
        <source>Stay up-to-date, contact the developer for help and find some information</source>
        <comment>IntroHintContact</comment>
        <translation>Restez informé, contactez le développeur pour obtenir de l&apos;aide et trouvez des informations</translation>
    </message>
    <message>
        <source>Minimise {ProductTitle} to tray</source>
        <comment>sHide</comment>
        <translation>Réduire {ProductTitle} dans la barre des tâches</translation>
    </message>
    <message>
        <source>Show {ProductTitle}</source>
        <comment>sShow</comment>
        <translation>Agrandir {ProductTitle}</translation>
    </message>
    <message>
        <source>German</source>
        <comment>LanguageNames[0]</comment>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <comment>LanguageNames[1]</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <comment>LanguageNames[2]</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>LanguageNames[3]</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>LanguageNames[4]</comment>
        <translation>Roumain</translation>
    </message>
</context>
</TS>
