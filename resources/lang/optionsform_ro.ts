<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TFormOptionsStrings</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>General</source>
        <comment>TabSheet1</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>GroupBox8</comment>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <comment>Label13</comment>
        <translation>Vă rugăm să selectați o limbă</translation>
    </message>
    <message>
        <source>Translated by:</source>
        <comment>TranslatedBy</comment>
        <translation>Tradus de:</translation>
    </message>
    <message>
        <source>the {ProductTitle} team</source>
        <comment>Translators</comment>
        <translation>echipa {ProductTitle}</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>GroupBox1</comment>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Retention period in days before log files are deleted. 0 means, log files will never be deleted.</source>
        <comment>Label1</comment>
        <translation>Perioada de păstrare în zile înainte ca fișierele jurnal să fie șterse. 0 înseamnă că fișierele jurnal nu vor fi șterse niciodată.</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <comment>Button4</comment>
        <translation>Șterge toate jurnalele</translation>
    </message>
    <message>
        <source>Information about the amount of data to be logged while a profile is running.</source>
        <comment>Label35</comment>
        <translation>Informații despre cantitatea de date care se înregistrează în timpul rulării unui profil.</translation>
    </message>
    <message>
        <source>Ignore the following drives</source>
        <comment>GroupBox5</comment>
        <translation>Ignoră următoarele unități</translation>
    </message>
    <message>
        <source>No notification window is displayed for the removable media on the right when they are connected. By deleting an entry, the notification window will be displayed again.</source>
        <comment>Label7</comment>
        <translation>Nu se afișează nicio fereastră de notificare la conectarea mediilor amovibile din dreapta. Prin ștergerea unei intrări, fereastra de notificare va fi afișată din nou.</translation>
    </message>
    <message>
        <source>Delete checked items</source>
        <comment>Button3</comment>
        <translation>Șterge elementele bifate</translation>
    </message>
    <message>
        <source>Display notifications for new drives</source>
        <comment>CheckBox8</comment>
        <translation>Afișează notificări pentru unități noi</translation>
    </message>
    <message>
        <source>Program options</source>
        <comment>TabSheet3</comment>
        <translation>Opțiuni program</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>GroupBox14</comment>
        <translation>Pornirea programului</translation>
    </message>
    <message>
        <source>Start this program when I log in</source>
        <comment>CheckBox3</comment>
        <translation>Pornește acest program la autentificare</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <comment>CheckBox4</comment>
        <translation>Pornește minimizat</translation>
    </message>
    <message>
        <source>Start in silent mode</source>
        <comment>CheckBox32</comment>
        <translation>Pornește în modul silențios</translation>
    </message>
    <message>
        <source>Delay the program start</source>
        <comment>Label44</comment>
        <translation>Întârzie pornirea programului cu</translation>
    </message>
    <message>
        <source>minute(s) after logging in</source>
        <comment>Label44After</comment>
        <translation>minut(e) după autentificare</translation>
    </message>
    <message>
        <source>Wait</source>
        <comment>Label6</comment>
        <translation>Așteaptă</translation>
    </message>
    <message>
        <source>minute(s) before running profiles after the program start</source>
        <comment>Label6After</comment>
        <translation>minut(e) înainte de a rula profilurile după pornirea programului</translation>
    </message>
    <message>
        <source>Advice:</source>
        <comment>AdviceWord</comment>
        <translation>Sfat:</translation>
    </message>
    <message>
        <source>This option only applies to automated profiles</source>
        <comment>KvHTMLLabel1</comment>
        <translation>Această opțiune se aplică doar profilurilor automatizate</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <comment>GroupBox4</comment>
        <translation>Comportament</translation>
    </message>
    <message>
        <source>Hide the system tray icon</source>
        <comment>CheckBox5</comment>
        <translation>Ascunde pictograma din zona de notificare</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the system tray</source>
        <comment>CheckBox35</comment>
        <translation>Ascunde pictograma de stare din zona de notificare</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the taskbar</source>
        <comment>CheckBox36</comment>
        <translation>Ascunde pictograma de stare din bara de activități</translation>
    </message>
    <message>
        <source>Minimise to tray on close</source>
        <comment>CheckBox6</comment>
        <translation>Minimizează în zona de notificare la închidere</translation>
    </message>
    <message>
        <source>Confirm the exit of the program</source>
        <comment>CheckBox1</comment>
        <translation>Confirmă ieșirea din program</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <comment>CheckBox13</comment>
        <translation>Afișează ecranul de pornire</translation>
    </message>
    <message>
        <source>Close message dialogues automatically after</source>
        <comment>CheckBox22</comment>
        <translation>Închide automat dialogurile de mesaje după</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>CheckBox22After</comment>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Show &quot;low memory&quot; warning if necessary</source>
        <comment>CheckBox23</comment>
        <translation>Afișează avertismentul &quot;memorie redusă&quot; dacă este necesar</translation>
    </message>
    <message>
        <source>Start application with administrator privileges (not available: the program always runs with your own rights)</source>
        <comment>CheckBox25</comment>
        <translation>Pornește aplicația cu drepturi de administrator (indisponibil: programul rulează întotdeauna cu drepturile dumneavoastră)</translation>
    </message>
    <message>
        <source>I/O cleanup when starting and stopping the program</source>
        <comment>CheckBox31</comment>
        <translation>Curățare I/O la pornirea și oprirea programului</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>TabSheet11</comment>
        <translation>Lista de profiluri</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>GroupBox17</comment>
        <translation>Lista de profiluri</translation>
    </message>
    <message>
        <source>The profile list allows favorising profiles. A click on the &quot;star&quot; favors a profile. All favoured profiles are listed in a corresponding group. This group tab can be hidden. The favorites functionality can also be completely deactivated.</source>
        <comment>Label50</comment>
        <translation>Lista de profiluri permite marcarea profilurilor ca favorite. Un clic pe &quot;stea&quot; marchează un profil ca favorit. Toate profilurile favorite sunt listate într-un grup corespunzător. Această filă de grup poate fi ascunsă. Funcția de favorite poate fi și dezactivată complet.</translation>
    </message>
    <message>
        <source>Show toggle switch to activate/deactivate profiles</source>
        <comment>CheckBox33</comment>
        <translation>Afișează comutatorul pentru activarea/dezactivarea profilurilor</translation>
    </message>
    <message>
        <source>Activate favorites function</source>
        <comment>CheckBox11</comment>
        <translation>Activează funcția de favorite</translation>
    </message>
    <message>
        <source>Show favorites group tab</source>
        <comment>CheckBox14</comment>
        <translation>Afișează fila de grup a favoritelor</translation>
    </message>
    <message>
        <source>Show status icons of the profiles in the group tabs</source>
        <comment>CheckBox20</comment>
        <translation>Afișează pictogramele de stare ale profilurilor în filele de grup</translation>
    </message>
    <message>
        <source>Show additional information in group tabs</source>
        <comment>CheckBox38</comment>
        <translation>Afișează informații suplimentare în filele de grup</translation>
    </message>
    <message>
        <source>Enable recycle bin</source>
        <comment>CheckBox34</comment>
        <translation>Activează coșul de reciclare</translation>
    </message>
    <message>
        <source>User-defined width of the profile group tabs:</source>
        <comment>Label21</comment>
        <translation>Lățimea personalizată a filelor grupurilor de profiluri:</translation>
    </message>
    <message>
        <source>User-defined height of the profile group tabs:</source>
        <comment>Label46</comment>
        <translation>Înălțimea personalizată a filelor grupurilor de profiluri:</translation>
    </message>
    <message>
        <source>User-defined distance between profile group tabs:</source>
        <comment>Label55</comment>
        <translation>Distanța personalizată dintre filele grupurilor de profiluri:</translation>
    </message>
    <message>
        <source>%d px</source>
        <comment>PixelValue</comment>
        <translation>%d px</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>TabSheet7</comment>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Icon sets</source>
        <comment>GroupBox12</comment>
        <translation>Seturi de pictograme</translation>
    </message>
    <message>
        <source>There are different icon sets available from which you can choose to display the program in the way that is most convenient for you.</source>
        <comment>Label24</comment>
        <translation>Sunt disponibile mai multe seturi de pictograme din care puteți alege pentru a afișa programul în modul cel mai convenabil pentru dumneavoastră.</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <comment>GroupBox18</comment>
        <translation>Mod întunecat</translation>
    </message>
    <message>
        <source>You prefer a dark user interface? Activate the dark mode!</source>
        <comment>Label45</comment>
        <translation>Preferați o interfață întunecată? Activați modul întunecat!</translation>
    </message>
    <message>
        <source>Activate dark mode</source>
        <comment>CheckBox37</comment>
        <translation>Activează modul întunecat</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>TabSheet2</comment>
        <translation>Performanță</translation>
    </message>
    <message>
        <source>multithreading is only available for multi-core processors!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>multithreading-ul este disponibil doar pentru procesoare cu mai multe nuclee!</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <comment>GroupBox9</comment>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>CheckBox12</comment>
        <translation>Folosește multithreading</translation>
    </message>
    <message>
        <source>Multithreading can speed up the process. Too many threads can slow down the process.</source>
        <comment>Label14</comment>
        <translation>Multithreading-ul poate accelera procesul. Prea multe fire de execuție îl pot încetini.</translation>
    </message>
    <message>
        <source>Max. no. of threads</source>
        <comment>Label15</comment>
        <translation>Nr. max. de fire</translation>
    </message>
    <message>
        <source>Use multithreading above</source>
        <comment>Label16</comment>
        <translation>Folosește multithreading peste</translation>
    </message>
    <message>
        <source>MB of processing volume</source>
        <comment>Label16After</comment>
        <translation>MB de volum procesat</translation>
    </message>
    <message>
        <source>File processing</source>
        <comment>TabSheet4</comment>
        <translation>Procesarea fișierelor</translation>
    </message>
    <message>
        <source>General options (profile independent)</source>
        <comment>GroupBox6</comment>
        <translation>Opțiuni generale (independente de profil)</translation>
    </message>
    <message>
        <source>Move deleted files to the trash</source>
        <comment>CheckBox7</comment>
        <translation>Mută fișierele șterse în coșul de gunoi</translation>
    </message>
    <message>
        <source>Show system tray notifications</source>
        <comment>CheckBox9</comment>
        <translation>Afișează notificări în zona de notificare</translation>
    </message>
    <message>
        <source>Temporary directory:</source>
        <comment>Label30</comment>
        <translation>Director temporar:</translation>
    </message>
    <message>
        <source>System temporary folder</source>
        <comment>ComboBox7[0]</comment>
        <translation>Dosarul temporar al sistemului</translation>
    </message>
    <message>
        <source>Subdirectory in {ProductTitle} directory</source>
        <comment>ComboBox7[1]</comment>
        <translation>Subdirector în directorul {ProductTitle}</translation>
    </message>
    <message>
        <source>visualisation is not available in silent mode!</source>
        <comment>KvHTMLLabel3</comment>
        <translation>vizualizarea nu este disponibilă în modul silențios!</translation>
    </message>
    <message>
        <source>Progress visualisation</source>
        <comment>GroupBox3</comment>
        <translation>Vizualizarea progresului</translation>
    </message>
    <message>
        <source>Show progress</source>
        <comment>CheckBox2</comment>
        <translation>Afișează progresul</translation>
    </message>
    <message>
        <source>If you enable this option a progress bar will be displayed during the process in the main window. Disabling this option may speed up the process.</source>
        <comment>Label5</comment>
        <translation>Dacă activați această opțiune, în fereastra principală va fi afișată o bară de progres în timpul procesului. Dezactivarea acestei opțiuni poate accelera procesul.</translation>
    </message>
    <message>
        <source>Select progress display mode:</source>
        <comment>Label27</comment>
        <translation>Selectați modul de afișare a progresului:</translation>
    </message>
    <message>
        <source>Show the progress only in the main window</source>
        <comment>ComboBox6[0]</comment>
        <translation>Afișează progresul doar în fereastra principală</translation>
    </message>
    <message>
        <source>Show the progress inside the profile list</source>
        <comment>ComboBox6[1]</comment>
        <translation>Afișează progresul în lista de profiluri</translation>
    </message>
    <message>
        <source>Show the progress in a dialogue with additional detailed information</source>
        <comment>ComboBox6[2]</comment>
        <translation>Afișează progresul într-un dialog cu informații detaliate suplimentare</translation>
    </message>
    <message>
        <source>Show the progress in the system tray if the program is minimised</source>
        <comment>ComboBox6[3]</comment>
        <translation>Afișează progresul în zona de notificare dacă programul este minimizat</translation>
    </message>
    <message>
        <source>Open dialogue expanded initially</source>
        <comment>CheckBox24</comment>
        <translation>Deschide dialogul extins inițial</translation>
    </message>
    <message>
        <source>No options available for this mode </source>
        <comment>Label28</comment>
        <translation>Nicio opțiune disponibilă pentru acest mod </translation>
    </message>
    <message>
        <source>Number/date format</source>
        <comment>TabSheet8</comment>
        <translation>Format număr/dată</translation>
    </message>
    <message>
        <source>Numbers, date and time formats</source>
        <comment>GroupBox13</comment>
        <translation>Formate pentru numere, dată și oră</translation>
    </message>
    <message>
        <source>Specify the format in which numbers, date and time should be displayed in different places. The format chosen below is also used for log files.</source>
        <comment>Label22</comment>
        <translation>Specificați formatul în care numerele, data și ora trebuie afișate în diferite locuri. Formatul ales mai jos este folosit și pentru fișierele jurnal.</translation>
    </message>
    <message>
        <source>ISO</source>
        <comment>RadioButton1</comment>
        <translation>ISO</translation>
    </message>
    <message>
        <source>EU</source>
        <comment>RadioButton2</comment>
        <translation>EU</translation>
    </message>
    <message>
        <source>US</source>
        <comment>RadioButton3</comment>
        <translation>US</translation>
    </message>
    <message>
        <source>System</source>
        <comment>RadioButton4</comment>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Summer/winter time</source>
        <comment>TabSheet10</comment>
        <translation>Ora de vară/iarnă</translation>
    </message>
    <message>
        <source>Ignore time difference</source>
        <comment>GroupBox16</comment>
        <translation>Ignoră diferența de timp</translation>
    </message>
    <message>
        <source>Specify the time in hours, minutes and seconds that a source file must be older than a target file so that it will not be copied. Helpful in summer and winter time shifts. Entering 0 disables this option.</source>
        <comment>Label19</comment>
        <translation>Specificați timpul în ore, minute și secunde cu care un fișier sursă trebuie să fie mai vechi decât un fișier țintă pentru a nu fi copiat. Util la trecerea între ora de vară și ora de iarnă. Introducerea valorii 0 dezactivează această opțiune.</translation>
    </message>
    <message>
        <source>Comparing method:</source>
        <comment>Label25</comment>
        <translation>Metoda de comparare:</translation>
    </message>
    <message>
        <source>Log by e-mail</source>
        <comment>TabSheet5</comment>
        <translation>Jurnal prin e-mail</translation>
    </message>
    <message>
        <source>Send profile log by e-mail</source>
        <comment>GroupBox2</comment>
        <translation>Trimite jurnalul profilului prin e-mail</translation>
    </message>
    <message>
        <source>Profile logs created after a profile run can be sent automatically by e-mail as an attachment. If several profiles are run consecutively, only one e-mail with all profile logs is sent.</source>
        <comment>StaticText1</comment>
        <translation>Jurnalele de profil create după rularea unui profil pot fi trimise automat prin e-mail ca atașament. Dacă mai multe profiluri sunt rulate consecutiv, se trimite un singur e-mail cu toate jurnalele.</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox10</comment>
        <translation>Activează notificările prin e-mail</translation>
    </message>
    <message>
        <source>Click to open SMTP settings</source>
        <comment>KvHTMLLabel6</comment>
        <translation>Faceți clic pentru a deschide setările SMTP</translation>
    </message>
    <message>
        <source>Error:</source>
        <comment>ErrorWord</comment>
        <translation>Eroare:</translation>
    </message>
    <message>
        <source>{SendMailProgram} is not installed. Please update {ProductTitle}.</source>
        <comment>KvHTMLLabel7</comment>
        <translation>{SendMailProgram} nu este instalat. Vă rugăm să actualizați {ProductTitle}.</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>TabSheet6</comment>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Auto update options</source>
        <comment>GroupBox10</comment>
        <translation>Opțiuni de actualizare automată</translation>
    </message>
    <message>
        <source>{ProductTitle} can automatically search for updates in the background from time to time and you must not do anything. Just enter the desired search interval and let {ProductTitle} search for updates.</source>
        <comment>Label20</comment>
        <translation>{ProductTitle} poate căuta automat actualizări în fundal din când în când, fără să fie nevoie să faceți ceva. Introduceți pur și simplu intervalul de căutare dorit și lăsați {ProductTitle} să caute actualizări.</translation>
    </message>
    <message>
        <source>Search for updates at program startup (every</source>
        <comment>CheckBox17</comment>
        <translation>Caută actualizări la pornirea programului (la fiecare</translation>
    </message>
    <message>
        <source>day(s))</source>
        <comment>CheckBox17After</comment>
        <translation>zi(le))</translation>
    </message>
    <message>
        <source>Confirm download of the updates</source>
        <comment>CheckBox21</comment>
        <translation>Confirmă descărcarea actualizărilor</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>GroupBox11</comment>
        <translation>Alte opțiuni</translation>
    </message>
    <message>
        <source>Silent update</source>
        <comment>CheckBox19</comment>
        <translation>Actualizare silențioasă</translation>
    </message>
    <message>
        <source>If the silent update option is enabled, you do not have to confirm the updates to install and no further informations regarding the updates are displayed. This option overrides the option </source>
        <comment>Label23</comment>
        <translation>Dacă opțiunea de actualizare silențioasă este activată, nu trebuie să confirmați actualizările de instalat și nu se afișează alte informații despre actualizări. Această opțiune înlocuiește opțiunea </translation>
    </message>
    <message>
        <source>You can choose whether program updates should download updated files in a 32 bit architecture or 64 bit architecture.</source>
        <comment>Label2</comment>
        <translation>Puteți alege dacă actualizările programului trebuie să descarce fișierele actualizate în arhitectură pe 32 de biți sau pe 64 de biți.</translation>
    </message>
    <message>
        <source>In total, you can choose from two update channels. The stable channel provides updates that have been released for daily use. The preview channel is for all curious people who want to know what&apos;s coming soon.</source>
        <comment>Label26</comment>
        <translation>În total, puteți alege între două canale de actualizare. Canalul stabil oferă actualizări lansate pentru utilizarea zilnică. Canalul de previzualizare este pentru toți curioșii care vor să știe ce urmează în curând.</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>TabSheet9</comment>
        <translation>Resetare dialoguri</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>GroupBox15</comment>
        <translation>Resetare dialoguri</translation>
    </message>
    <message>
        <source>Some dialogues offer the option of not displaying them after confirmation in the future. Here you have the option to reset this behavior for all dialogs.</source>
        <comment>Label17</comment>
        <translation>Unele dialoguri oferă opțiunea de a nu mai fi afișate după confirmare. Aici puteți reseta acest comportament pentru toate dialogurile.</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Silent mode&quot; dialogue</source>
        <comment>CheckBox26</comment>
        <translation>Afișează dialogul &quot;Confirmă modul silențios&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Restart&quot; dialogue</source>
        <comment>CheckBox27</comment>
        <translation>Afișează dialogul &quot;Confirmă repornirea&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Unsaved profile changes&quot; dialogue</source>
        <comment>CheckBox28</comment>
        <translation>Afișează dialogul &quot;Confirmă modificările nesalvate ale profilului&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Many files need to be displayed in profile preview&quot; dialogue</source>
        <comment>CheckBox29</comment>
        <translation>Afișează dialogul &quot;Confirmă că multe fișiere trebuie afișate în previzualizarea profilului&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Program not closed correctly&quot; dialogue</source>
        <comment>CheckBox30</comment>
        <translation>Afișează dialogul &quot;Programul nu a fost închis corect&quot;</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Resetează toate setările la valorile implicite</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Do you really want to delete all log files?</source>
        <comment>DeleteAllLogs</comment>
        <translation>Sigur doriți să ștergeți toate fișierele jurnal?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of all pages to their defaults? The pages show the defaults at once; they are stored when you press OK.</source>
        <comment>ResetAllQuestion</comment>
        <translation>Doriți să resetați setările tuturor paginilor la valorile implicite? Paginile afișează imediat valorile implicite; acestea sunt salvate când apăsați OK.</translation>
    </message>
    <message>
        <source>Put your own pictures into the folder %s, or into %s beside the program: one PNG file per picture, named like the picture it replaces, in the subfolder Main, program-settings, profile-settings or tray-windows. A picture in the first folder is used before one in the second.</source>
        <comment>CustomIconPackHint</comment>
        <translation>Puneți propriile imagini în dosarul %s sau în %s, lângă program: câte un fișier PNG pentru fiecare imagine, numit ca imaginea pe care o înlocuiește, în subdosarul Main, program-settings, profile-settings sau tray-windows. O imagine din primul dosar are prioritate față de una din al doilea.</translation>
    </message>
</context>
</TS>
