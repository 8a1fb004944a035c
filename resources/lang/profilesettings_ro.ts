<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TProfileSettingsStrings</name>
    <message>
        <source>Create or edit profile</source>
        <comment>Caption</comment>
        <translation>Creare sau editare profil</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>TabSheet1</comment>
        <translation>Bun venit</translation>
    </message>
    <message>
        <source>This wizard will help you create a profile or edit an existing profile.</source>
        <comment>Label1</comment>
        <translation>Acest asistent vă ajută să creați un profil sau să editați un profil existent.</translation>
    </message>
    <message>
        <source>Most recommended profile settings. Copies selected files and directories in specified intervals.</source>
        <comment>Label3</comment>
        <translation>Setările de profil recomandate. Copiază fișierele și directoarele selectate la intervale specificate.</translation>
    </message>
    <message>
        <source>Here you can customize all profile settings which are available. Copies selected files and directories in specified intervals. Many other settings are possible.</source>
        <comment>Label5</comment>
        <translation>Aici puteți personaliza toate setările de profil disponibile. Copiază fișierele și directoarele selectate la intervale specificate. Sunt posibile multe alte setări.</translation>
    </message>
    <message>
        <source>Some profile settings (except meta data, profile name etc.) can be saved in so-called &quot;presets&quot;. When creating or editing a profile, this preset can then be loaded and the stored settings are adopted.</source>
        <comment>Label2</comment>
        <translation>Unele setări de profil (cu excepția metadatelor, numelui profilului etc.) pot fi salvate în așa-numitele &quot;șabloane&quot;. La crearea sau editarea unui profil, șablonul poate fi apoi încărcat, iar setările salvate sunt preluate.</translation>
    </message>
    <message>
        <source>Don&apos;t use a preset</source>
        <comment>RadioButton5</comment>
        <translation>Nu folosi un șablon</translation>
    </message>
    <message>
        <source>Save as a preset</source>
        <comment>RadioButton6</comment>
        <translation>Salvare ca șablon</translation>
    </message>
    <message>
        <source>Load data from preset</source>
        <comment>RadioButton7</comment>
        <translation>Încărcare date din șablon</translation>
    </message>
    <message>
        <source>Delete the current preset</source>
        <comment>KvHTMLLabel3</comment>
        <translation>Ștergere șablon curent</translation>
    </message>
    <message>
        <source>Source directory</source>
        <comment>TabSheet2</comment>
        <translation>Director sursă</translation>
    </message>
    <message>
        <source>Select the directory whose content will be processed later by clicking on &quot;...&quot;.</source>
        <comment>Label9</comment>
        <translation>Selectați, făcând clic pe &quot;...&quot;, directorul al cărui conținut va fi procesat ulterior.</translation>
    </message>
    <message>
        <source>Include subdirectories</source>
        <comment>CheckBox17</comment>
        <translation>Includere subdirectoare</translation>
    </message>
    <message>
        <source>Transfer directory structure of the source directory to the destination directory</source>
        <comment>CheckBox19</comment>
        <translation>Transferare structură director sursă în directorul destinație</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, the directories Test and Files will be created in the destination directory.</source>
        <comment>Label47</comment>
        <translation>Dacă directorul sursă este /Test/Files, în directorul destinație vor fi create directoarele Test și Files.</translation>
    </message>
    <message>
        <source>Process entire source directory instead of just the content</source>
        <comment>CheckBox16</comment>
        <translation>Procesare întreg directorul sursă în loc de doar conținutul</translation>
    </message>
    <message>
        <source>If the source directory is /Test/Files, there will be created the directory Files in the destination directory.</source>
        <comment>Label48</comment>
        <translation>Dacă directorul sursă este /Test/Files, în directorul destinație va fi creat directorul Files.</translation>
    </message>
    <message>
        <source>Start profile only when volume name is:</source>
        <comment>CheckBox3</comment>
        <translation>Pornire profil doar când numele volumului este:</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <comment>TabSheet3</comment>
        <translation>Director destinație</translation>
    </message>
    <message>
        <source>Please select the destination directory in which all files stored in the source directory will be processed later.</source>
        <comment>Label11</comment>
        <translation>Selectați directorul destinație în care vor fi procesate ulterior toate fișierele din directorul sursă.</translation>
    </message>
    <message>
        <source>Select data</source>
        <comment>TabSheet7</comment>
        <translation>Selectare date</translation>
    </message>
    <message>
        <source>Process all data from source directory</source>
        <comment>RadioButton3</comment>
        <translation>Procesare toate datele din directorul sursă</translation>
    </message>
    <message>
        <source>Process only selected data from the source directory</source>
        <comment>RadioButton4</comment>
        <translation>Procesare doar datele selectate din directorul sursă</translation>
    </message>
    <message>
        <source>Include: only selected files and directories will be processed. All others are ignored.</source>
        <comment>RadioButton10</comment>
        <translation>Includere: vor fi procesate doar fișierele și directoarele selectate. Toate celelalte sunt ignorate.</translation>
    </message>
    <message>
        <source>Exclude: selected files and directories will be ignored. All others are processed.</source>
        <comment>RadioButton11</comment>
        <translation>Excludere: fișierele și directoarele selectate vor fi ignorate. Toate celelalte sunt procesate.</translation>
    </message>
    <message>
        <source>Select files and directories</source>
        <comment>Button8</comment>
        <translation>Selectare fișiere și directoare</translation>
    </message>
    <message>
        <source>Process all data from destination directory</source>
        <comment>RadioButton8</comment>
        <translation>Procesare toate datele din directorul destinație</translation>
    </message>
    <message>
        <source>Process only selected data from the destination directory</source>
        <comment>RadioButton9</comment>
        <translation>Procesare doar datele selectate din directorul destinație</translation>
    </message>
    <message>
        <source>Wildcards: &lt;fc:</source>
        <comment>WildcardOpening</comment>
        <translation>Wildcards: &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Any single character, &lt;fc:</source>
        <comment>WildcardQuestionMark</comment>
        <translation>&gt;&lt;b&gt;?&lt;/b&gt;&lt;/fc&gt; = Orice caracter unic, &lt;fc:</translation>
    </message>
    <message>
        <source>&gt;&lt;b&gt;*&lt;/b&gt;&lt;/fc&gt; = Zero or more characters</source>
        <comment>WildcardAsterisk</comment>
        <translation>&gt;&lt;b&gt;* =&lt;/b&gt;&lt;/fc&gt; = Zero sau mai multe caractere</translation>
    </message>
    <message>
        <source>The data selection is not available in preset mode.</source>
        <comment>KvHTMLLabel5</comment>
        <translation>Selectarea datelor nu este disponibilă în modul șablon.</translation>
    </message>
    <message>
        <source>File comparison</source>
        <comment>TabSheet9</comment>
        <translation>Comparare fișiere</translation>
    </message>
    <message>
        <source>Please select how the data should be compared. There are several possibilities with advantages and disadvantages. Alternatively, a second comparison method can be selected.</source>
        <comment>Label7</comment>
        <translation>Selectați cum trebuie comparate datele. Există mai multe posibilități, cu avantaje și dezavantaje. Opțional se poate alege o a doua metodă de comparare.</translation>
    </message>
    <message>
        <source>Comparison logic:</source>
        <comment>Label4</comment>
        <translation>Logica de comparare:</translation>
    </message>
    <message>
        <source>Respect upper and lower case of file names</source>
        <comment>CheckBox25</comment>
        <translation>Respectare majuscule și minuscule în numele fișierelor</translation>
    </message>
    <message>
        <source>Never replace newer files with older ones</source>
        <comment>CheckBox27</comment>
        <translation>Nu înlocui niciodată fișiere mai noi cu fișiere mai vechi</translation>
    </message>
    <message>
        <source>Compare file hash of source and destination file after copying</source>
        <comment>CheckBox28</comment>
        <translation>Comparare hash fișier sursă și destinație după copiere</translation>
    </message>
    <message>
        <source>The copy is read back and compared with the source file.</source>
        <comment>StaticText5</comment>
        <translation>Copia este citită din nou și comparată cu fișierul sursă.</translation>
    </message>
    <message>
        <source>Reset the source files archive bit</source>
        <comment>CheckBox5</comment>
        <translation>Resetare bit de arhivă al fișierelor sursă</translation>
    </message>
    <message>
        <source>&lt;fc:$000000DF&gt;&lt;b&gt;No&lt;/b&gt;&lt;/fc&gt; comparison method has been selected! Any files are included and processed in the file&lt;br&gt;processing without being compared!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>&lt;fc:$000000DF&gt;&lt;b&gt;Nicio&lt;/b&gt;&lt;/fc&gt; metodă de comparare nu a fost selectată! Toate fișierele sunt incluse în&lt;br&gt;procesare fără a fi comparate!</translation>
    </message>
    <message>
        <source>Note: when using &quot;Mirror Copy&quot; mode, no data will be compared!</source>
        <comment>Label31</comment>
        <translation>Notă: în modul &quot;Copiere în oglindă&quot; nu se compară nicio dată!</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>TabSheet4</comment>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Interval</source>
        <comment>GroupBox1</comment>
        <translation>Interval</translation>
    </message>
    <message>
        <source>The profile does not start automatically.</source>
        <comment>Label14</comment>
        <translation>Profilul nu pornește automat.</translation>
    </message>
    <message>
        <source>If you want to run this profile click &quot;Run profile(s)&quot; in the main menu. Also you can right-click on the profile and start from the context menu. A double click is also possible.</source>
        <comment>Label15</comment>
        <translation>Pentru a rula acest profil, faceți clic pe &quot;Rulare profil(e)&quot; în meniul principal. Puteți de asemenea să faceți clic dreapta pe profil și să-l porniți din meniul contextual. Este posibil și un dublu clic.</translation>
    </message>
    <message>
        <source>The profile will run in the specified interval below.</source>
        <comment>Label16</comment>
        <translation>Profilul va rula la intervalul specificat mai jos.</translation>
    </message>
    <message>
        <source>Don&apos;t run before:</source>
        <comment>CheckBox1</comment>
        <translation>Nu rula înainte de:</translation>
    </message>
    <message>
        <source>The profile will run once a day at the specified time below:</source>
        <comment>Label20</comment>
        <translation>Profilul va rula o dată pe zi la ora specificată mai jos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>Label21</comment>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>The profile runs every few days.</source>
        <comment>Label22</comment>
        <translation>Profilul rulează la câteva zile.</translation>
    </message>
    <message>
        <source>The profile runs only when changes in the source directory are detected.</source>
        <comment>Label24</comment>
        <translation>Profilul rulează doar când sunt detectate modificări în directorul sursă.</translation>
    </message>
    <message>
        <source>Do not use this option when the source files changes frequently or when the source directory contains many files.</source>
        <comment>Label25</comment>
        <translation>Nu folosiți această opțiune când fișierele sursă se schimbă frecvent sau când directorul sursă conține multe fișiere.</translation>
    </message>
    <message>
        <source>Force the profile execution after a certain time without changes detected:</source>
        <comment>Label36</comment>
        <translation>Forțare rulare profil după un anumit timp fără modificări detectate:</translation>
    </message>
    <message>
        <source>Minimal number of changes:</source>
        <comment>Label8</comment>
        <translation>Număr minim de modificări:</translation>
    </message>
    <message>
        <source>Execute the current profile after completing the following profile:</source>
        <comment>Label51</comment>
        <translation>Rulare profil curent după finalizarea profilului următor:</translation>
    </message>
    <message>
        <source>Run profile on ...</source>
        <comment>GroupBox2</comment>
        <translation>Rulare profil la ...</translation>
    </message>
    <message>
        <source>... start of program</source>
        <comment>CheckBox6</comment>
        <translation>... pornirea programului</translation>
    </message>
    <message>
        <source>... end of program</source>
        <comment>CheckBox7</comment>
        <translation>... închiderea programului</translation>
    </message>
    <message>
        <source>Don&apos;t run profile on</source>
        <comment>GroupBox3</comment>
        <translation>Nu rula profilul în</translation>
    </message>
    <message>
        <source>Interval will be set to manually!</source>
        <comment>Label34</comment>
        <translation>Intervalul va fi setat pe manual!</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>TabSheet5</comment>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Save file list to a text file only</source>
        <comment>CheckBox22</comment>
        <translation>Salvare doar lista de fișiere într-un fișier text</translation>
    </message>
    <message>
        <source>Click to see additional options</source>
        <comment>KvHTMLLabel4</comment>
        <translation>Faceți clic pentru opțiuni suplimentare</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>TabSheet8</comment>
        <translation>Alte opțiuni</translation>
    </message>
    <message>
        <source>In the advanced archive options you can find specific archive options such as file format, encryption and filename.</source>
        <comment>Label6</comment>
        <translation>În opțiunile avansate ale arhivei găsiți opțiuni specifice precum formatul fișierului, criptarea și numele fișierului.</translation>
    </message>
    <message>
        <source>Show advanced archive options</source>
        <comment>Button12</comment>
        <translation>Afișare opțiuni avansate arhivă</translation>
    </message>
    <message>
        <source>Save </source>
        <comment>Label26</comment>
        <translation>Salvare</translation>
    </message>
    <message>
        <source> version(s) of deleted files of the destination directory</source>
        <comment>Label26Tail</comment>
        <translation> versiune (versiuni) de fișiere șterse din directorul destinație</translation>
    </message>
    <message>
        <source>Move files to be deleted or overwritten to the following directory:</source>
        <comment>Label27</comment>
        <translation>Mutare fișiere de șters sau de suprascris în directorul următor:</translation>
    </message>
    <message>
        <source>The following tokens are added to the end of the base path:</source>
        <comment>Label32</comment>
        <translation>Următoarele jetoane sunt adăugate la sfârșitul căii de bază:</translation>
    </message>
    <message>
        <source>Move only when volume name is:</source>
        <comment>CheckBox18</comment>
        <translation>Mutare doar când numele volumului este:</translation>
    </message>
    <message>
        <source>In the advanced options window you can find more specific options.</source>
        <comment>Label46</comment>
        <translation>În fereastra de opțiuni avansate găsiți alte opțiuni specifice.</translation>
    </message>
    <message>
        <source>Show advanced profile options</source>
        <comment>Button7</comment>
        <translation>Afișare opțiuni avansate profil</translation>
    </message>
    <message>
        <source>Shadow copies</source>
        <comment>TabSheet12</comment>
        <translation>Copii umbră</translation>
    </message>
    <message>
        <source>A shadow copy lets you copy files that are in use or that change while the backup runs: the run copies the source from a read-only btrfs snapshot that exists only while it copies.</source>
        <comment>StaticText1</comment>
        <translation>O copie umbră vă permite să copiați fișiere care sunt în uz sau care se modifică în timpul copiei de siguranță: rularea copiază sursa dintr-un instantaneu btrfs doar în citire, care există numai cât durează copierea.</translation>
    </message>
    <message>
        <source>Shadow copies are only available for source directories on a btrfs file system.</source>
        <comment>StaticText2</comment>
        <translation>Copiile umbră sunt disponibile doar pentru directoare sursă pe un sistem de fișiere btrfs.</translation>
    </message>
    <message>
        <source>A snapshot needs write access to the source&apos;s btrfs subvolume and administrator rights, unless the file system is mounted with &quot;user_subvol_rm_allowed&quot;. Without them the run copies the live files and notes this in its log.</source>
        <comment>StaticText3</comment>
        <translation>Un instantaneu necesită acces de scriere la subvolumul btrfs al sursei și drepturi de administrator, cu excepția cazului în care sistemul de fișiere este montat cu &quot;user_subvol_rm_allowed&quot;. Fără ele, rularea copiază fișierele curente și notează acest lucru în jurnal.</translation>
    </message>
    <message>
        <source>Shadow copies do not work in mode </source>
        <comment>StaticText4Opening</comment>
        <translation>Copiile umbră nu funcționează în modurile </translation>
    </message>
    <message>
        <source>and</source>
        <comment>StaticText4Joining</comment>
        <translation>și</translation>
    </message>
    <message>
        <source>Enable shadow copies</source>
        <comment>CheckBox26</comment>
        <translation>Activare copii umbră</translation>
    </message>
    <message>
        <source>Completion</source>
        <comment>TabSheet6</comment>
        <translation>Finalizare</translation>
    </message>
    <message>
        <source>Finally choose a name for your profile:</source>
        <comment>Label28</comment>
        <translation>În final alegeți un nume pentru profilul dumneavoastră:</translation>
    </message>
    <message>
        <source>Ask me before executing the profile</source>
        <comment>CheckBox20</comment>
        <translation>Întreabă-mă înainte de rularea profilului</translation>
    </message>
    <message>
        <source>Show preview before the operation starts</source>
        <comment>CheckBox15</comment>
        <translation>Afișare previzualizare înainte de pornirea operației</translation>
    </message>
    <message>
        <source>Enable log function for this profile</source>
        <comment>CheckBox21</comment>
        <translation>Activare jurnal pentru acest profil</translation>
    </message>
    <message>
        <source>Enable statistics for this profile</source>
        <comment>CheckBox2</comment>
        <translation>Activare statistici pentru acest profil</translation>
    </message>
    <message>
        <source>Enable information and error messages in the system area</source>
        <comment>CheckBox24</comment>
        <translation>Activare mesaje de informare și de eroare în zona de notificare</translation>
    </message>
    <message>
        <source>Profile priority:</source>
        <comment>Label52</comment>
        <translation>Prioritate profil:</translation>
    </message>
    <message>
        <source>Profile group:</source>
        <comment>Label29</comment>
        <translation>Grup de profile:</translation>
    </message>
    <message>
        <source>Profile description:</source>
        <comment>Label30</comment>
        <translation>Descriere profil:</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Button1</comment>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Button2</comment>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Please enter a directory.</source>
        <comment>PathEmpty</comment>
        <translation>Vă rugăm să indicați un director.</translation>
    </message>
    <message>
        <source>The directory must be a full path: it starts with &quot;/&quot;, with a volume name in brackets (&quot;[Rizero USB]/Data&quot;), with a token or with an environment variable (&quot;%HOME%&quot;).</source>
        <comment>PathNotAbsolute</comment>
        <translation>Directorul trebuie să fie o cale completă: începe cu &quot;/&quot;, cu un nume de volum între paranteze (&quot;[Rizero USB]/Data&quot;), cu un jeton sau cu o variabilă de mediu (&quot;%HOME%&quot;).</translation>
    </message>
    <message>
        <source>The root directory &quot;/&quot; cannot be used.</source>
        <comment>PathIsRoot</comment>
        <translation>Directorul rădăcină &quot;/&quot; nu poate fi folosit.</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.</source>
        <comment>PathSameFolder</comment>
        <translation>Directorul destinație este identic cu directorul sursă.</translation>
    </message>
    <message>
        <source>The destination directory lies inside the source directory.</source>
        <comment>PathDestinationInsideSource</comment>
        <translation>Directorul destinație se află în interiorul directorului sursă.</translation>
    </message>
    <message>
        <source>The source directory lies inside the destination directory, which this mode cleans up.</source>
        <comment>PathSourceInsideDestination</comment>
        <translation>Directorul sursă se află în interiorul directorului destinație, pe care acest mod îl curăță.</translation>
    </message>
</context>
<context>
    <name>TProfileSettingsAdvancedStrings</name>
    <message>
        <source>File processing</source>
        <comment>TabSheet1</comment>
        <translation>Procesare fișiere</translation>
    </message>
    <message>
        <source>All files|*|Shell scripts|*.sh</source>
        <comment>OpenDialog1</comment>
        <translation>Toate fișierele|*|Scripturi shell|*.sh</translation>
    </message>
    <message>
        <source>Use unbuffered file copy</source>
        <comment>CheckBox9</comment>
        <translation>Folosire copiere fișiere fără buffer</translation>
    </message>
    <message>
        <source>Transfer attributes and timestamps from files and directories</source>
        <comment>CheckBox11</comment>
        <translation>Transferare atribute și marcaje de timp ale fișierelor și directoarelor</translation>
    </message>
    <message>
        <source>Process system files</source>
        <comment>CheckBox7</comment>
        <translation>Procesare fișiere de sistem</translation>
    </message>
    <message>
        <source>Process hidden files</source>
        <comment>CheckBox1</comment>
        <translation>Procesare fișiere ascunse</translation>
    </message>
    <message>
        <source>Process write protected files</source>
        <comment>CheckBox2</comment>
        <translation>Procesare fișiere protejate la scriere</translation>
    </message>
    <message>
        <source>Try to overwrite write protected files</source>
        <comment>CheckBox8</comment>
        <translation>Încercare de suprascriere a fișierelor protejate la scriere</translation>
    </message>
    <message>
        <source>Process empty directories</source>
        <comment>CheckBox3</comment>
        <translation>Procesare directoare goale</translation>
    </message>
    <message>
        <source>Delete empty directories from source directory</source>
        <comment>CheckBox4</comment>
        <translation>Ștergere directoare goale din directorul sursă</translation>
    </message>
    <message>
        <source>Delete empty directories from destination directory</source>
        <comment>CheckBox14</comment>
        <translation>Ștergere directoare goale din directorul destinație</translation>
    </message>
    <message>
        <source>Ignore files which are older than</source>
        <comment>CheckBox5</comment>
        <translation>Ignorare fișierele mai vechi de</translation>
    </message>
    <message>
        <source>Ignore files which are newer than</source>
        <comment>CheckBox6</comment>
        <translation>Ignorare fișierele mai noi de</translation>
    </message>
    <message>
        <source>Execute programs</source>
        <comment>TabSheet3</comment>
        <translation>Executare programe</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>Einfgen1</comment>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Run the following applications before starting the profile run:</source>
        <comment>Label3</comment>
        <translation>Rulare următoarele aplicații înainte de pornirea profilului:</translation>
    </message>
    <message>
        <source>Run the following applications after the profile run:</source>
        <comment>Label4</comment>
        <translation>Rulare următoarele aplicații după rularea profilului:</translation>
    </message>
    <message>
        <source>Save file list</source>
        <comment>TabSheet2</comment>
        <translation>Salvare listă de fișiere</translation>
    </message>
    <message>
        <source>Using this option saves all collected file names into a user defined file. The format can be adjusted below. This option needs to be activated in profile options on page &quot;Mode&quot;.</source>
        <comment>Label1</comment>
        <translation>Această opțiune salvează toate numele de fișiere colectate într-un fișier definit de utilizator. Formatul poate fi ajustat mai jos. Opțiunea trebuie activată în opțiunile profilului, pe pagina &quot;Mod&quot;.</translation>
    </message>
    <message>
        <source>Default - an absolute filename of the source file per line</source>
        <comment>RadioButton4</comment>
        <translation>Implicit - un nume de fișier absolut al fișierului sursă pe linie</translation>
    </message>
    <message>
        <source>Extended - an absolute filename of the source and destination file per line separated by comma</source>
        <comment>RadioButton5</comment>
        <translation>Extins - un nume de fișier absolut al fișierului sursă și destinație pe linie, separate prin virgulă</translation>
    </message>
    <message>
        <source>Custom - the format can be selected freely</source>
        <comment>RadioButton6</comment>
        <translation>Personalizat - formatul poate fi ales liber</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;:&lt;br&gt;after the file list has been created, user defined programs can be run to further process&lt;br&gt;the file list. The file list can be accessed using &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;the file list directory by &lt;b&gt;%s&lt;/b&gt; and the file list filename by &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;For more see tab &lt;b&gt;%s&lt;/b&gt;.</source>
        <comment>KvHTMLLabel1Pattern</comment>
        <translation>&lt;b&gt;Indiciu&lt;/b&gt;:&lt;br&gt;după crearea listei de fișiere pot fi rulate programe definite de utilizator pentru a prelucra&lt;br&gt;lista de fișiere. Lista de fișiere poate fi accesată cu &lt;b&gt;%s&lt;/b&gt;,&lt;br&gt;directorul ei cu &lt;b&gt;%s&lt;/b&gt; și numele fișierului cu &lt;b&gt;%s&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Pentru mai multe, vedeți fila &lt;b&gt;%s&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Removable media</source>
        <comment>TabSheet4</comment>
        <translation>Medii amovibile</translation>
    </message>
    <message>
        <source>Please specify the source and target directory first!</source>
        <comment>Panel1</comment>
        <translation>Vă rugăm să indicați mai întâi directorul sursă și directorul destinație!</translation>
    </message>
    <message>
        <source>Profiles can be executed automatically when a removable drive is connected. Automatically run the profile:</source>
        <comment>Label8</comment>
        <translation>Profilurile pot fi rulate automat când este conectată o unitate amovibilă. Rulare automată a profilului:</translation>
    </message>
    <message>
        <source>Do not use this option</source>
        <comment>RadioButton3</comment>
        <translation>Nu folosi această opțiune</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint:&lt;/b&gt;&lt;br&gt;In the profile options under Source / Destination directory, a volume name can be entered,&lt;br&gt;to dynamically determine the drive letter for this volume.&lt;br&gt;Useful for USB disks that are often used on different computers.</source>
        <comment>KvHTMLLabel4</comment>
        <translation>&lt;b&gt;Indiciu:&lt;/b&gt;&lt;br&gt;În opțiunile profilului, la Director sursă / destinație, se poate introduce un nume de volum,&lt;br&gt;pentru a determina dinamic unitatea acestui volum.&lt;br&gt;Util pentru discurile USB folosite des pe calculatoare diferite.</translation>
    </message>
    <message>
        <source>Profile log</source>
        <comment>TabSheet5</comment>
        <translation>Jurnal profil</translation>
    </message>
    <message>
        <source>Profile logs are no longer sent by e-mail since version 2021.11.34937 (01.11.2021). However, it is possible to save the generated log as a file.</source>
        <comment>Label2</comment>
        <translation>Începând cu versiunea 2021.11.34937 (01.11.2021) jurnalele de profil nu mai sunt trimise prin e-mail. Este totuși posibilă salvarea jurnalului generat ca fișier.</translation>
    </message>
    <message>
        <source>Do not save log as file</source>
        <comment>RadioButton7</comment>
        <translation>Nu salva jurnalul ca fișier</translation>
    </message>
    <message>
        <source>Save log as file, the format can be selected freely</source>
        <comment>RadioButton8</comment>
        <translation>Salvare jurnal ca fișier, formatul poate fi ales liber</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Resetare toate setările la implicit</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button2</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button3</comment>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>A program path and its parameters cannot contain a comma.</source>
        <comment>CommaNotAllowed</comment>
        <translation>Calea unui program și parametrii săi nu pot conține virgulă.</translation>
    </message>
</context>
</TS>
