<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TProfileSettingsStrings</name>
    <message>
        <source>Create or edit profile</source>
        <comment>Caption</comment>
        <translation>Crea o modifica profilo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>TabSheet1</comment>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>This wizard will help you create a profile or edit an existing profile.</source>
        <comment>Label1</comment>
        <translation>Questa procedura guidata ti aiuta a creare un profilo o a modificare un profilo esistente.</translation>
    </message>
    <message>
        <source>Most recommended profile settings. Copies selected files and directories in specified intervals.</source>
        <comment>Label3</comment>
        <translation>Le impostazioni del profilo consigliate. Copia i file e le directory selezionati a intervalli specificati.</translation>
    </message>
    <message>
        <source>Here you can customize all profile settings which are available. Copies selected files and directories in specified intervals. Many other settings are possible.</source>
        <comment>Label5</comment>
        <translation>Qui puoi personalizzare tutte le impostazioni del profilo disponibili. Copia i file e le directory selezionati a intervalli specificati. Sono possibili molte altre impostazioni.</translation>
    </message>
    <message>
        <source>Some profile settings (except meta data, profile name etc.) can be saved in so-called &quot;presets&quot;. When creating or editing a profile, this preset can then be loaded and the stored settings are adopted.</source>
        <comment>Label2</comment>
        <translation>Alcune impostazioni del profilo (tranne i metadati, il nome del profilo ecc.) possono essere salvate nei cosiddetti &quot;modelli&quot;. Durante la creazione o la modifica di un profilo, il modello può essere caricato e le impostazioni salvate vengono adottate.</translation>
    </message>
    <message>
        <source>Don&apos;t use a preset</source>
        <comment>RadioButton5</comment>
        <translation>Non usare un modello</translation>
    </message>
    <message>
        <source>Save as a preset</source>
        <comment>RadioButton6</comment>
        <translation>Salva come modello</translation>
    </message>
    <message>
        <source>Load data from preset</source>
        <comment>RadioButton7</comment>
        <translation>Carica i dati da un modello</translation>
    </message>
    <message>
        <source>Delete the current preset</source>
        <comment>KvHTMLLabel3</comment>
        <translation>Elimina il modello corrente</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>TabSheet2</comment>
        <translation>Directory di origine</translation>
    </message>
    <message>
        <source>Select the directory whose content will be processed later by clicking on &quot;...&quot;.</source>
        <comment>Label9</comment>
        <translation>Seleziona facendo clic su &quot;...&quot; la directory il cui contenuto verrà elaborato in seguito.</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>CheckBox17</comment>
        <translation>Includi le sottodirectory</translation>
    </message>
    <message>
        <source>Transfer directory structure of the source directory to the destination directory</source>
        <comment>CheckBox19</comment>
        <translation>Trasferisci la struttura della directory di origine nella directory di destinazione</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, the directories Test and Files will be created in the destination directory.</source>
        <comment>Label47</comment>
        <translation>Se la directory di origine è /Test/Files, nella directory di destinazione verranno create le directory Test e Files.</translation>
    </message>
    <message>
        <source>Process entire source directory instead of just the content</source>
        <comment>CheckBox16</comment>
        <translation>Elabora l'intera directory di origine invece del solo contenuto</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, there will be created the directory Files in the destination directory.</source>
        <comment>Label48</comment>
        <translation>Se la directory di origine è /Test/Files, nella directory di destinazione verrà creata la directory Files.</translation>
    </message>
    <message>
        <source>Start profile only when volume name is:</source>
        <comment>CheckBox3</comment>
        <translation>Avvia il profilo solo se il nome del volume è:</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>TabSheet3</comment>
        <translation>Directory di destinazione</translation>
    </message>
    <message>
        <source>Please select the destination directory in which all files stored in the source directory will be processed later.</source>
        <comment>Label11</comment>
        <translation>Seleziona la directory di destinazione in cui verranno elaborati in seguito tutti i file della directory di origine.</translation>
    </message>
    <message>
        <source>Select data</source>
        <comment>TabSheet7</comment>
        <translation>Seleziona dati</translation>
    </message>
    <message>
        <source>Process all data from source directory</source>
        <comment>RadioButton3</comment>
        <translation>Elabora tutti i dati della directory di origine</translation>
    </message>
    <message>
        <source>Process only selected data from the source directory</source>
        <comment>RadioButton4</comment>
        <translation>Elabora solo i dati selezionati della directory di origine</translation>
    </message>
    <message>
        <source>Include: only selected files and directories will be processed. All others are ignored.</source>
        <comment>RadioButton10</comment>
        <translation>Includi: verranno elaborati solo i file e le directory selezionati. Tutti gli altri vengono ignorati.</translation>
    </message>
    <message>
        <source>Exclude: selected files and directories will be ignored. All others are processed.</source>
        <comment>RadioButton11</comment>
        <translation>Escludi: i file e le directory selezionati verranno ignorati. Tutti gli altri vengono elaborati.</translation>
    </message>
    <message>
        <source>Select files and directories</source>
        <comment>Button8</comment>
        <translation>Seleziona file e directory</translation>
    </message>
    <message>
        <source>Process all data from destination directory</source>
        <comment>RadioButton8</comment>
        <translation>Elabora tutti i dati della directory di destinazione</translation>
    </message>
    <message>
        <source>Process only selected data from the destination directory</source>
        <comment>RadioButton9</comment>
        <translation>Elabora solo i dati selezionati della directory di destinazione</translation>
    </message>
    <message>
        <source>Wildcards: &lt;fc:</source>
        <comment>WildcardOpening</comment>
        <translation>Wildcards: &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Any single character, &lt;fc:</source>
        <comment>WildcardQuestionMark</comment>
        <translation>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Any single character, &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = Zero or more characters</source>
        <comment>WildcardAsterisk</comment>
        <translation>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = Zero or more characters</translation>
    </message>
    <message>
        <source>The data selection is not available in preset mode.</source>
        <comment>KvHTMLLabel5</comment>
        <translation>La selezione dei dati non è disponibile in modalità modello.</translation>
    </message>
    <message>
        <source>File comparison</source>
        <comment>TabSheet9</comment>
        <translation>Confronto dei file</translation>
    </message>
    <message>
        <source>Please select how the data should be compared. There are several possibilities with advantages and disadvantages. Alternatively, a second comparison method can be selected.</source>
        <comment>Label7</comment>
        <translation>Scegli come devono essere confrontati i dati. Ci sono diverse possibilità con vantaggi e svantaggi. In alternativa si può scegliere un secondo metodo di confronto.</translation>
    </message>
    <message>
        <source>Comparison logic:</source>
        <comment>Label4</comment>
        <translation>Logica di confronto:</translation>
    </message>
    <message>
        <source>Respect upper and lower case of file names</source>
        <comment>CheckBox25</comment>
        <translation>Rispetta maiuscole e minuscole dei nomi dei file</translation>
    </message>
    <message>
        <source>Never replace newer files with older ones</source>
        <comment>CheckBox27</comment>
        <translation>Non sostituire mai file più recenti con file più vecchi</translation>
    </message>
    <message>
        <source>Compare file hash of source and destination file after copying</source>
        <comment>CheckBox28</comment>
        <translation>Confronta l'hash del file di origine e di destinazione dopo la copia</translation>
    </message>
    <message>
        <source>The copy is read back and compared with the source file.</source>
        <comment>StaticText5</comment>
        <translation>La copia viene riletta e confrontata con il file di origine.</translation>
    </message>
    <message>
        <source>Reset the source files archive bit</source>
        <comment>CheckBox5</comment>
        <translation>Reimposta il bit di archivio dei file di origine</translation>
    </message>
    <message>
        <source>&lt;fc:$000000DF&gt;&lt;b&gt;No&lt;/b&gt;&lt;/fc&gt; comparison method has been selected! Any files are included and processed in the file&lt;br&gt;processing without being compared!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>&lt;fc:$000000DF&gt;&lt;b&gt;No&lt;/b&gt;&lt;/fc&gt; comparison method has been selected! Any files are included and processed in the file&lt;br&gt;processing without being compared!</translation>
    </message>
    <message>
        <source>Note: when using &quot;Mirror Copy&quot; mode, no data will be compared!</source>
        <comment>Label31</comment>
        <translation>Nota: in modalità &quot;Copia speculare&quot; nessun dato viene confrontato!</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>TabSheet4</comment>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>GroupBox1</comment>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>The profile does not start automatically.</source>
        <comment>Label14</comment>
        <translation>Il profilo non si avvia automaticamente.</translation>
    </message>
    <message>
        <source>If you want to run this profile click &quot;Run profile(s)&quot; in the main menu. Also you can right-click on the profile and start from the context menu. A double click is also possible.</source>
        <comment>Label15</comment>
        <translation>Per eseguire questo profilo fai clic su &quot;Esegui profilo/i&quot; nel menu principale. Puoi anche fare clic destro sul profilo e avviarlo dal menu contestuale. È possibile anche un doppio clic.</translation>
    </message>
    <message>
        <source>The profile will run in the specified interval below.</source>
        <comment>Label16</comment>
        <translation>Il profilo verrà eseguito all'intervallo indicato qui sotto.</translation>
    </message>
    <message>
        <source>Don&apos;t run before:</source>
        <comment>CheckBox1</comment>
        <translation>Non eseguire prima di:</translation>
    </message>
    <message>
        <source>The profile will run once a day at the specified time below:</source>
        <comment>Label20</comment>
        <translation>Il profilo verrà eseguito una volta al giorno all'ora indicata qui sotto:</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>Label21</comment>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>The profile runs every few days.</source>
        <comment>Label22</comment>
        <translation>Il profilo viene eseguito ogni pochi giorni.</translation>
    </message>
    <message>
        <source>The profile runs only when changes in the source directory are detected.</source>
        <comment>Label24</comment>
        <translation>Il profilo viene eseguito solo quando vengono rilevate modifiche nella directory di origine.</translation>
    </message>
    <message>
        <source>Do not use this option when the source files changes frequently or when the source directory contains many files.</source>
        <comment>Label25</comment>
        <translation>Non usare questa opzione se i file di origine cambiano spesso o se la directory di origine contiene molti file.</translation>
    </message>
    <message>
        <source>Force the profile execution after a certain time without changes detected:</source>
        <comment>Label36</comment>
        <translation>Forza l'esecuzione del profilo dopo un certo tempo senza modifiche rilevate:</translation>
    </message>
    <message>
        <source>Minimal number of changes:</source>
        <comment>Label8</comment>
        <translation>Numero minimo di modifiche:</translation>
    </message>
    <message>
        <source>Execute the current profile after completing the following profile:</source>
        <comment>Label51</comment>
        <translation>Esegui il profilo corrente dopo il completamento del profilo seguente:</translation>
    </message>
    <message>
        <source>Run profile on ...</source>
        <comment>GroupBox2</comment>
        <translation>Esegui il profilo all'...</translation>
    </message>
    <message>
        <source>... start of program</source>
        <comment>CheckBox6</comment>
        <translation>... avvio del programma</translation>
    </message>
    <message>
        <source>... end of program</source>
        <comment>CheckBox7</comment>
        <translation>... chiusura del programma</translation>
    </message>
    <message>
        <source>Don&apos;t run profile on</source>
        <comment>GroupBox3</comment>
        <translation>Non eseguire il profilo il</translation>
    </message>
    <message>
        <source>Interval will be set to manually!</source>
        <comment>Label34</comment>
        <translation>L'intervallo verrà impostato su manuale!</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>TabSheet5</comment>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Save file list to a text file only</source>
        <comment>CheckBox22</comment>
        <translation>Salva solo l'elenco dei file in un file di testo</translation>
    </message>
    <message>
        <source>Click to see additional options</source>
        <comment>KvHTMLLabel4</comment>
        <translation>Fai clic per vedere altre opzioni</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>TabSheet8</comment>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>In the advanced archive options you can find specific archive options such as file format, encryption and filename.</source>
        <comment>Label6</comment>
        <translation>Nelle opzioni avanzate dell'archivio trovi opzioni specifiche come formato del file, crittografia e nome del file.</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>Button12</comment>
        <translation>Mostra le opzioni avanzate dell'archivio</translation>
    </message>
    <message>
        <source>Save </source>
        <comment>Label26</comment>
        <translation>Salva </translation>
    </message>
    <message>
        <source> version(s) of deleted files of the destination directory</source>
        <comment>Label26Tail</comment>
        <translation> versione(i) dei file cancellati della directory di destinazione</translation>
    </message>
    <message>
        <source>Move files to be deleted or overwritten to the following directory:</source>
        <comment>Label27</comment>
        <translation>Sposta i file da eliminare o sovrascrivere nella directory seguente:</translation>
    </message>
    <message>
        <source>The following tokens are added to the end of the base path:</source>
        <comment>Label32</comment>
        <translation>I seguenti token vengono aggiunti alla fine del percorso di base:</translation>
    </message>
    <message>
        <source>Move only when volume name is:</source>
        <comment>CheckBox18</comment>
        <translation>Sposta solo se il nome del volume è:</translation>
    </message>
    <message>
        <source>In the advanced options window you can find more specific options.</source>
        <comment>Label46</comment>
        <translation>Nella finestra delle opzioni avanzate trovi altre opzioni specifiche.</translation>
    </message>
    <message>
        <source>Show advanced profile options</source>
        <comment>Button7</comment>
        <translation>Mostra le opzioni avanzate del profilo</translation>
    </message>
    <message>
        <source>Shadow copies</source>
        <comment>TabSheet12</comment>
        <translation>Copie shadow</translation>
    </message>
    <message>
        <source>A shadow copy lets you copy files that are in use or that change while the backup runs: the run copies the source from a read-only btrfs snapshot that exists only while it copies.</source>
        <comment>StaticText1</comment>
        <translation>Una copia shadow permette di copiare file in uso o che cambiano durante il backup: l&apos;esecuzione copia l&apos;origine da uno snapshot btrfs di sola lettura che esiste solo durante la copia.</translation>
    </message>
    <message>
        <source>Shadow copies are only available for source directories on a btrfs file system.</source>
        <comment>StaticText2</comment>
        <translation>Le copie shadow sono disponibili solo per directory di origine su un file system btrfs.</translation>
    </message>
    <message>
        <source>A snapshot needs write access to the source&apos;s btrfs subvolume and administrator rights, unless the file system is mounted with &quot;user_subvol_rm_allowed&quot;. Without them the run copies the live files and notes this in its log.</source>
        <comment>StaticText3</comment>
        <translation>Uno snapshot richiede l&apos;accesso in scrittura al sottovolume btrfs dell&apos;origine e i diritti di amministratore, a meno che il file system sia montato con &quot;user_subvol_rm_allowed&quot;. Senza di essi l&apos;esecuzione copia i file attuali e lo annota nel suo log.</translation>
    </message>
    <message>
        <source>Shadow copies do not work in mode </source>
        <comment>StaticText4Opening</comment>
        <translation>Le copie shadow non funzionano in modalità </translation>
    </message>
    <message>
        <source>and</source>
        <comment>StaticText4Joining</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>Enable shadow copies</source>
        <comment>CheckBox26</comment>
        <translation>Abilita copie shadow</translation>
    </message>
    <message>
        <source>Completion</source>
        <comment>TabSheet6</comment>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Finally choose a name for your profile:</source>
        <comment>Label28</comment>
        <translation>Infine scegli un nome per il tuo profilo:</translation>
    </message>
    <message>
        <source>Ask me before executing the profile</source>
        <comment>CheckBox20</comment>
        <translation>Chiedi prima di eseguire il profilo</translation>
    </message>
    <message>
        <source>Show preview before the operation starts</source>
        <comment>CheckBox15</comment>
        <translation>Mostra l'anteprima prima dell'avvio dell'operazione</translation>
    </message>
    <message>
        <source>Enable log function for this profile</source>
        <comment>CheckBox21</comment>
        <translation>Abilita il registro per questo profilo</translation>
    </message>
    <message>
        <source>Enable statistics for this profile</source>
        <comment>CheckBox2</comment>
        <translation>Abilita le statistiche per questo profilo</translation>
    </message>
    <message>
        <source>Enable information and error messages in the system area</source>
        <comment>CheckBox24</comment>
        <translation>Abilita messaggi di informazione e di errore nell'area di notifica</translation>
    </message>
    <message>
        <source>Profile priority:</source>
        <comment>Label52</comment>
        <translation>Priorità del profilo:</translation>
    </message>
    <message>
        <source>Profile group:</source>
        <comment>Label29</comment>
        <translation>Gruppo di profili:</translation>
    </message>
    <message>
        <source>Profile description:</source>
        <comment>Label30</comment>
        <translation>Descrizione del profilo:</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Button1</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Button2</comment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter a directory.</source>
        <comment>PathEmpty</comment>
        <translation>Indica una directory.</translation>
    </message>
    <message>
        <source>The directory must be a full path: it starts with &quot;/&quot;, with a volume name in brackets (&quot;[Rizero USB]/Data&quot;), with a token or with an environment variable (&quot;%HOME%&quot;).</source>
        <comment>PathNotAbsolute</comment>
        <translation>La directory deve essere un percorso completo: inizia con &quot;/&quot;, con un nome di volume tra parentesi (&quot;[Rizero USB]/Data&quot;), con un token o con una variabile d'ambiente (&quot;%HOME%&quot;).</translation>
    </message>
    <message>
        <source>The root directory &quot;/&quot; cannot be used.</source>
        <comment>PathIsRoot</comment>
        <translation>La directory radice &quot;/&quot; non può essere usata.</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.</source>
        <comment>PathSameFolder</comment>
        <translation>La directory di destinazione è identica alla directory di origine.</translation>
    </message>
    <message>
        <source>The destination directory lies inside the source directory.</source>
        <comment>PathDestinationInsideSource</comment>
        <translation>La directory di destinazione si trova all'interno della directory di origine.</translation>
    </message>
    <message>
        <source>The source directory lies inside the destination directory, which this mode cleans up.</source>
        <comment>PathSourceInsideDestination</comment>
        <translation>La directory di origine si trova all'interno della directory di destinazione, che questa modalità ripulisce.</translation>
    </message>
</context>
<context>
    <name>TProfileSettingsAdvancedStrings</name>
    <message>
        <source>File processing</source>
        <comment>TabSheet1</comment>
        <translation>Elaborazione dei file</translation>
    </message>
    <message>
        <source>All files|*|Shell scripts|*.sh</source>
        <comment>OpenDialog1</comment>
        <translation>Tutti i file|*|Script di shell|*.sh</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>CheckBox9</comment>
        <translation>Usa la copia dei file senza buffer</translation>
    </message>
    <message>
        <source>Transfer attributes and timestamps from files and directories</source>
        <comment>CheckBox11</comment>
        <translation>Trasferisci attributi e date di file e directory</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>CheckBox7</comment>
        <translation>Elabora i file di sistema</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>CheckBox1</comment>
        <translation>Elabora i file nascosti</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>CheckBox2</comment>
        <translation>Elabora i file protetti da scrittura</translation>
    </message>
    <message>
        <source>Try to overwrite write protected files</source>
        <comment>CheckBox8</comment>
        <translation>Prova a sovrascrivere i file protetti da scrittura</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>CheckBox3</comment>
        <translation>Elabora le directory vuote</translation>
    </message>
    <message>
        <source>Delete empty directories from source directory</source>
        <comment>CheckBox4</comment>
        <translation>Elimina le directory vuote dalla directory di origine</translation>
    </message>
    <message>
        <source>Delete empty directories from destination directory</source>
        <comment>CheckBox14</comment>
        <translation>Elimina le directory vuote dalla directory di destinazione</translation>
    </message>
    <message>
        <source>Ignore files which are older than</source>
        <comment>CheckBox5</comment>
        <translation>Ignora i file più vecchi di</translation>
    </message>
    <message>
        <source>Ignore files which are newer than</source>
        <comment>CheckBox6</comment>
        <translation>Ignora i file più recenti di</translation>
    </message>
    <message>
        <source>Execute programs</source>
        <comment>TabSheet3</comment>
        <translation>Esegui programmi</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>Einfgen1</comment>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Run the following applications before starting the profile run:</source>
        <comment>Label3</comment>
        <translation>Esegui le applicazioni seguenti prima dell'avvio del profilo:</translation>
    </message>
    <message>
        <source>Run the following applications after the profile run:</source>
        <comment>Label4</comment>
        <translation>Esegui le applicazioni seguenti dopo l'esecuzione del profilo:</translation>
    </message>
    <message>
        <source>Save file list</source>
        <comment>TabSheet2</comment>
        <translation>Salva l'elenco dei file</translation>
    </message>
    <message>
        <source>Using this option saves all collected file names into a user defined file. The format can be adjusted below. This option needs to be activated in profile options on page &quot;Mode&quot;.</source>
        <comment>Label1</comment>
        <translation>Con questa opzione tutti i nomi dei file raccolti vengono salvati in un file definito dall'utente. Il formato può essere adattato qui sotto. Questa opzione va attivata nelle opzioni del profilo alla pagina &quot;Modalità&quot;.</translation>
    </message>
    <message>
        <source>Default - an absolute filename of the source file per line</source>
        <comment>RadioButton4</comment>
        <translation>Predefinito - un nome di file assoluto del file di origine per riga</translation>
    </message>
    <message>
        <source>Extended - an absolute filename of the source and destination file per line separated by comma</source>
        <comment>RadioButton5</comment>
        <translation>Esteso - un nome di file assoluto del file di origine e di destinazione per riga, separati da virgola</translation>
    </message>
    <message>
        <source>Custom - the format can be selected freely</source>
        <comment>RadioButton6</comment>
        <translation>Personalizzato - il formato può essere scelto liberamente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;:&lt;br&gt;after the file list has been created, user defined programs can be run to further process&lt;br&gt;the file list. The file list can be accessed using &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;the file list directory by &lt;b&gt;%s&lt;/b&gt; and the file list filename by &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;For more see tab &lt;b&gt;%s&lt;/b&gt;.</source>
        <comment>KvHTMLLabel1Pattern</comment>
        <translation>&lt;b&gt;Hint&lt;/b&gt;:&lt;br&gt;after the file list has been created, user defined programs can be run to further process&lt;br&gt;the file list. The file list can be accessed using &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;the file list directory by &lt;b&gt;%s&lt;/b&gt; and the file list filename by &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;For more see tab &lt;b&gt;%s&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>Removable media</source>
        <comment>TabSheet4</comment>
        <translation>Supporti rimovibili</translation>
    </message>
    <message>
        <source>Please specify the source and target directory first!</source>
        <comment>Panel1</comment>
        <translation>Indica prima la directory di origine e quella di destinazione!</translation>
    </message>
    <message>
        <source>Profiles can be executed automatically when a removable drive is connected. Automatically run the profile:</source>
        <comment>Label8</comment>
        <translation>I profili possono essere eseguiti automaticamente quando viene collegata un'unità rimovibile. Esegui automaticamente il profilo:</translation>
    </message>
    <message>
        <source>Do not use this option</source>
        <comment>RadioButton3</comment>
        <translation>Non usare questa opzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt;&lt;br&gt;In the profile options under Source / Destination directory, a volume name can be entered,&lt;br&gt;to dynamically determine the drive letter for this volume.&lt;br&gt;Useful for USB disks that are often used on different computers.</source>
        <comment>KvHTMLLabel4</comment>
        <translation>&lt;b&gt;Hint:&lt;/b&gt;&lt;br&gt;In the profile options under Source / Destination directory, a volume name can be entered,&lt;br&gt;to dynamically determine the drive letter for this volume.&lt;br&gt;Useful for USB disks that are often used on different computers.</translation>
    </message>
    <message>
        <source>Profile log</source>
        <comment>TabSheet5</comment>
        <translation>Registro del profilo</translation>
    </message>
    <message>
        <source>Profile logs are no longer sent by e-mail since version 2021.11.34937 (01.11.2021). However, it is possible to save the generated log as a file.</source>
        <comment>Label2</comment>
        <translation>Dalla versione 2021.11.34937 (01.11.2021) i registri dei profili non vengono più inviati per e-mail. È comunque possibile salvare il registro generato come file.</translation>
    </message>
    <message>
        <source>Do not save log as file</source>
        <comment>RadioButton7</comment>
        <translation>Non salvare il registro come file</translation>
    </message>
    <message>
        <source>Save log as file, the format can be selected freely</source>
        <comment>RadioButton8</comment>
        <translation>Salva il registro come file, il formato può essere scelto liberamente</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Ripristina tutte le impostazioni predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button2</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A program path and its parameters cannot contain a comma.</source>
        <comment>CommaNotAllowed</comment>
        <translation>Il percorso di un programma e i suoi parametri non possono contenere una virgola.</translation>
    </message>
</context>
</TS>
