<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TFormOptionsStrings</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <comment>TabSheet1</comment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>GroupBox8</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <comment>Label13</comment>
        <translation>Seleziona una lingua</translation>
    </message>
    <message>
        <source>Translated by:</source>
        <comment>TranslatedBy</comment>
        <translation>Tradotto da:</translation>
    </message>
    <message>
        <source>the {ProductTitle} team</source>
        <comment>Translators</comment>
        <translation>il team di {ProductTitle}</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>GroupBox1</comment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Retention period in days before log files are deleted. 0 means, log files will never be deleted.</source>
        <comment>Label1</comment>
        <translation>Periodo di conservazione in giorni prima che i file di registro vengano eliminati. 0 significa che i file di registro non verranno mai eliminati.</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <comment>Button4</comment>
        <translation>Elimina tutti i registri</translation>
    </message>
    <message>
        <source>Information about the amount of data to be logged while a profile is running.</source>
        <comment>Label35</comment>
        <translation>Informazioni sulla quantità di dati da registrare durante l&apos;esecuzione di un profilo.</translation>
    </message>
    <message>
        <source>Ignore the following drives</source>
        <comment>GroupBox5</comment>
        <translation>Ignora le seguenti unità</translation>
    </message>
    <message>
        <source>No notification window is displayed for the removable media on the right when they are connected. By deleting an entry, the notification window will be displayed again.</source>
        <comment>Label7</comment>
        <translation>Non viene visualizzata alcuna finestra di notifica quando vengono collegati i supporti rimovibili elencati a destra. Eliminando una voce, la finestra di notifica verrà visualizzata di nuovo.</translation>
    </message>
    <message>
        <source>Delete checked items</source>
        <comment>Button3</comment>
        <translation>Elimina gli elementi selezionati</translation>
    </message>
    <message>
        <source>Display notifications for new drives</source>
        <comment>CheckBox8</comment>
        <translation>Mostra notifiche per le nuove unità</translation>
    </message>
    <message>
        <source>Program options</source>
        <comment>TabSheet3</comment>
        <translation>Opzioni del programma</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>GroupBox14</comment>
        <translation>Avvio del programma</translation>
    </message>
    <message>
        <source>Start this program when I log in</source>
        <comment>CheckBox3</comment>
        <translation>Avvia questo programma all&apos;accesso</translation>
    </message>
    <message>
        <source>Start minimised</source>
        <comment>CheckBox4</comment>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Start in silent mode</source>
        <comment>CheckBox32</comment>
        <translation>Avvia in modalità silenziosa</translation>
    </message>
    <message>
        <source>Delay the program start</source>
        <comment>Label44</comment>
        <translation>Ritarda l&apos;avvio del programma di</translation>
    </message>
    <message>
        <source>minute(s) after logging in</source>
        <comment>Label44After</comment>
        <translation>minuto/i dopo l&apos;accesso</translation>
    </message>
    <message>
        <source>Wait</source>
        <comment>Label6</comment>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>minute(s) before running profiles after the program start</source>
        <comment>Label6After</comment>
        <translation>minuto/i prima di eseguire i profili dopo l&apos;avvio del programma</translation>
    </message>
    <message>
        <source>Advice:</source>
        <comment>AdviceWord</comment>
        <translation>Consiglio:</translation>
    </message>
    <message>
        <source>This option only applies to automated profiles</source>
        <comment>KvHTMLLabel1</comment>
        <translation>Questa opzione si applica solo ai profili automatizzati</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <comment>GroupBox4</comment>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Hide the system tray icon</source>
        <comment>CheckBox5</comment>
        <translation>Nascondi l&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the system tray</source>
        <comment>CheckBox35</comment>
        <translation>Nascondi l&apos;icona di stato nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide status overlay icon in the taskbar</source>
        <comment>CheckBox36</comment>
        <translation>Nascondi l&apos;icona di stato nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Minimise to tray on close</source>
        <comment>CheckBox6</comment>
        <translation>Riduci nell&apos;area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>Confirm the exit of the program</source>
        <comment>CheckBox1</comment>
        <translation>Conferma l&apos;uscita dal programma</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <comment>CheckBox13</comment>
        <translation>Mostra la schermata iniziale all&apos;avvio</translation>
    </message>
    <message>
        <source>Close message dialogues automatically after</source>
        <comment>CheckBox22</comment>
        <translation>Chiudi automaticamente le finestre di messaggio dopo</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>CheckBox22After</comment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Show &quot;low memory&quot; warning if necessary</source>
        <comment>CheckBox23</comment>
        <translation>Mostra l&apos;avviso &quot;memoria insufficiente&quot; se necessario</translation>
    </message>
    <message>
        <source>Start application with administrator privileges (not available: the program always runs with your own rights)</source>
        <comment>CheckBox25</comment>
        <translation>Avvia l&apos;applicazione con privilegi di amministratore (non disponibile: il programma funziona sempre con i tuoi diritti)</translation>
    </message>
    <message>
        <source>I/O cleanup when starting and stopping the program</source>
        <comment>CheckBox31</comment>
        <translation>Pulizia I/O all&apos;avvio e alla chiusura del programma</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>TabSheet11</comment>
        <translation>Elenco profili</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>GroupBox17</comment>
        <translation>Elenco profili</translation>
    </message>
    <message>
        <source>The profile list allows favorising profiles. A click on the &quot;star&quot; favors a profile. All favoured profiles are listed in a corresponding group. This group tab can be hidden. The favorites functionality can also be completely deactivated.</source>
        <comment>Label50</comment>
        <translation>L&apos;elenco dei profili consente di contrassegnare i profili come preferiti. Un clic sulla &quot;stella&quot; rende un profilo preferito. Tutti i profili preferiti sono elencati in un gruppo apposito. Questa scheda di gruppo può essere nascosta. La funzione dei preferiti può anche essere disattivata completamente.</translation>
    </message>
    <message>
        <source>Show toggle switch to activate/deactivate profiles</source>
        <comment>CheckBox33</comment>
        <translation>Mostra l&apos;interruttore per attivare/disattivare i profili</translation>
    </message>
    <message>
        <source>Activate favorites function</source>
        <comment>CheckBox11</comment>
        <translation>Attiva la funzione preferiti</translation>
    </message>
    <message>
        <source>Show favorites group tab</source>
        <comment>CheckBox14</comment>
        <translation>Mostra la scheda di gruppo dei preferiti</translation>
    </message>
    <message>
        <source>Show status icons of the profiles in the group tabs</source>
        <comment>CheckBox20</comment>
        <translation>Mostra le icone di stato dei profili nelle schede di gruppo</translation>
    </message>
    <message>
        <source>Show additional information in group tabs</source>
        <comment>CheckBox38</comment>
        <translation>Mostra informazioni aggiuntive nelle schede di gruppo</translation>
    </message>
    <message>
        <source>Enable recycle bin</source>
        <comment>CheckBox34</comment>
        <translation>Attiva il cestino</translation>
    </message>
    <message>
        <source>User-defined width of the profile group tabs:</source>
        <comment>Label21</comment>
        <translation>Larghezza personalizzata delle schede dei gruppi di profili:</translation>
    </message>
    <message>
        <source>User-defined height of the profile group tabs:</source>
        <comment>Label46</comment>
        <translation>Altezza personalizzata delle schede dei gruppi di profili:</translation>
    </message>
    <message>
        <source>User-defined distance between profile group tabs:</source>
        <comment>Label55</comment>
        <translation>Distanza personalizzata tra le schede dei gruppi di profili:</translation>
    </message>
    <message>
        <source>%d px</source>
        <comment>PixelValue</comment>
        <translation>%d px</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>TabSheet7</comment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Icon sets</source>
        <comment>GroupBox12</comment>
        <translation>Set di icone</translation>
    </message>
    <message>
        <source>There are different icon sets available from which you can choose to display the program in the way that is most convenient for you.</source>
        <comment>Label24</comment>
        <translation>Sono disponibili diversi set di icone tra cui scegliere per visualizzare il programma nel modo per te più comodo.</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <comment>GroupBox18</comment>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>You prefer a dark user interface? Activate the dark mode!</source>
        <comment>Label45</comment>
        <translation>Preferisci un&apos;interfaccia scura? Attiva la modalità scura!</translation>
    </message>
    <message>
        <source>Activate dark mode</source>
        <comment>CheckBox37</comment>
        <translation>Attiva la modalità scura</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>TabSheet2</comment>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>multithreading is only available for multi-core processors!</source>
        <comment>KvHTMLLabel2</comment>
        <translation>il multithreading è disponibile solo per processori multi-core!</translation>
    </message>
    <message>
        <source>Multithreading</source>
        <comment>GroupBox9</comment>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Use multithreading</source>
        <comment>CheckBox12</comment>
        <translation>Usa il multithreading</translation>
    </message>
    <message>
        <source>Multithreading can speed up the process. Too many threads can slow down the process.</source>
        <comment>Label14</comment>
        <translation>Il multithreading può velocizzare il processo. Troppi thread possono rallentarlo.</translation>
    </message>
    <message>
        <source>Max. no. of threads</source>
        <comment>Label15</comment>
        <translation>Numero max. di thread</translation>
    </message>
    <message>
        <source>Use multithreading above</source>
        <comment>Label16</comment>
        <translation>Usa il multithreading oltre</translation>
    </message>
    <message>
        <source>MB of processing volume</source>
        <comment>Label16After</comment>
        <translation>MB di volume da elaborare</translation>
    </message>
    <message>
        <source>File processing</source>
        <comment>TabSheet4</comment>
        <translation>Elaborazione file</translation>
    </message>
    <message>
        <source>General options (profile independent)</source>
        <comment>GroupBox6</comment>
        <translation>Opzioni generali (indipendenti dal profilo)</translation>
    </message>
    <message>
        <source>Move deleted files to the trash</source>
        <comment>CheckBox7</comment>
        <translation>Sposta i file eliminati nel cestino</translation>
    </message>
    <message>
        <source>Show system tray notifications</source>
        <comment>CheckBox9</comment>
        <translation>Mostra notifiche nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Temporary directory:</source>
        <comment>Label30</comment>
        <translation>Cartella temporanea:</translation>
    </message>
    <message>
        <source>System temporary folder</source>
        <comment>ComboBox7[0]</comment>
        <translation>System temporary folder</translation>
    </message>
    <message>
        <source>Subdirectory in {ProductTitle} directory</source>
        <comment>ComboBox7[1]</comment>
        <translation>Subdirectory in {ProductTitle} directory</translation>
    </message>
    <message>
        <source>visualisation is not available in silent mode!</source>
        <comment>KvHTMLLabel3</comment>
        <translation>la visualizzazione non è disponibile in modalità silenziosa!</translation>
    </message>
    <message>
        <source>Progress visualisation</source>
        <comment>GroupBox3</comment>
        <translation>Visualizzazione dell&apos;avanzamento</translation>
    </message>
    <message>
        <source>Show progress</source>
        <comment>CheckBox2</comment>
        <translation>Mostra l&apos;avanzamento</translation>
    </message>
    <message>
        <source>If you enable this option a progress bar will be displayed during the process in the main window. Disabling this option may speed up the process.</source>
        <comment>Label5</comment>
        <translation>Se attivi questa opzione, durante il processo verrà visualizzata una barra di avanzamento nella finestra principale. Disattivare questa opzione può velocizzare il processo.</translation>
    </message>
    <message>
        <source>Select progress display mode:</source>
        <comment>Label27</comment>
        <translation>Seleziona la modalità di visualizzazione dell&apos;avanzamento:</translation>
    </message>
    <message>
        <source>Show the progress only in the main window</source>
        <comment>ComboBox6[0]</comment>
        <translation>Show the progress only in the main window</translation>
    </message>
    <message>
        <source>Show the progress inside the profile list</source>
        <comment>ComboBox6[1]</comment>
        <translation>Show the progress inside the profile list</translation>
    </message>
    <message>
        <source>Show the progress in a dialogue with additional detailed information</source>
        <comment>ComboBox6[2]</comment>
        <translation>Show the progress in a dialogue with additional detailed information</translation>
    </message>
    <message>
        <source>Show the progress in the system tray if the program is minimised</source>
        <comment>ComboBox6[3]</comment>
        <translation>Show the progress in the system tray if the program is minimised</translation>
    </message>
    <message>
        <source>Open dialogue expanded initially</source>
        <comment>CheckBox24</comment>
        <translation>Apri la finestra inizialmente espansa</translation>
    </message>
    <message>
        <source>No options available for this mode </source>
        <comment>Label28</comment>
        <translation>Nessuna opzione disponibile per questa modalità </translation>
    </message>
    <message>
        <source>Number/date format</source>
        <comment>TabSheet8</comment>
        <translation>Formato numeri/date</translation>
    </message>
    <message>
        <source>Numbers, date and time formats</source>
        <comment>GroupBox13</comment>
        <translation>Formati di numeri, data e ora</translation>
    </message>
    <message>
        <source>Specify the format in which numbers, date and time should be displayed in different places. The format chosen below is also used for log files.</source>
        <comment>Label22</comment>
        <translation>Specifica il formato in cui numeri, data e ora devono essere visualizzati in vari punti. Il formato scelto qui sotto viene usato anche per i file di registro.</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Summer/winter time</source>
        <comment>TabSheet10</comment>
        <translation>Ora legale/solare</translation>
    </message>
    <message>
        <source>Ignore time difference</source>
        <comment>GroupBox16</comment>
        <translation>Ignora la differenza di orario</translation>
    </message>
    <message>
        <source>Specify the time in hours, minutes and seconds that a source file must be older than a target file so that it will not be copied. Helpful in summer and winter time shifts. Entering 0 disables this option.</source>
        <comment>Label19</comment>
        <translation>Specifica il tempo in ore, minuti e secondi di cui un file di origine deve essere più vecchio di un file di destinazione per non essere copiato. Utile nei cambi tra ora legale e ora solare. Inserendo 0 questa opzione viene disattivata.</translation>
    </message>
    <message>
        <source>Comparing method:</source>
        <comment>Label25</comment>
        <translation>Metodo di confronto:</translation>
    </message>
    <message>
        <source>Log by e-mail</source>
        <comment>TabSheet5</comment>
        <translation>Registro via e-mail</translation>
    </message>
    <message>
        <source>Send profile log by e-mail</source>
        <comment>GroupBox2</comment>
        <translation>Invia il registro del profilo via e-mail</translation>
    </message>
    <message>
        <source>Profile logs created after a profile run can be sent automatically by e-mail as an attachment. If several profiles are run consecutively, only one e-mail with all profile logs is sent.</source>
        <comment>StaticText1</comment>
        <translation>I registri dei profili creati dopo l&apos;esecuzione di un profilo possono essere inviati automaticamente via e-mail come allegato. Se vengono eseguiti più profili consecutivamente, viene inviata una sola e-mail con tutti i registri.</translation>
    </message>
    <message>
        <source>Enable e-mail notifications</source>
        <comment>CheckBox10</comment>
        <translation>Attiva le notifiche via e-mail</translation>
    </message>
    <message>
        <source>Click to open SMTP settings</source>
        <comment>KvHTMLLabel6</comment>
        <translation>Fai clic per aprire le impostazioni SMTP</translation>
    </message>
    <message>
        <source>Error:</source>
        <comment>ErrorWord</comment>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>{SendMailProgram} is not installed. Please update {ProductTitle}.</source>
        <comment>KvHTMLLabel7</comment>
        <translation>{SendMailProgram} non è installato. Aggiorna {ProductTitle}.</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>TabSheet6</comment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Auto update options</source>
        <comment>GroupBox10</comment>
        <translation>Opzioni di aggiornamento automatico</translation>
    </message>
    <message>
        <source>{ProductTitle} can automatically search for updates in the background from time to time and you must not do anything. Just enter the desired search interval and let {ProductTitle} search for updates.</source>
        <comment>Label20</comment>
        <translation>{ProductTitle} può cercare automaticamente gli aggiornamenti in background di tanto in tanto senza che tu debba fare nulla. Inserisci semplicemente l&apos;intervallo di ricerca desiderato e lascia che {ProductTitle} cerchi gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Search for updates at program startup (every</source>
        <comment>CheckBox17</comment>
        <translation>Cerca aggiornamenti all&apos;avvio del programma (ogni</translation>
    </message>
    <message>
        <source>day(s))</source>
        <comment>CheckBox17After</comment>
        <translation>giorno/i)</translation>
    </message>
    <message>
        <source>Confirm download of the updates</source>
        <comment>CheckBox21</comment>
        <translation>Conferma il download degli aggiornamenti</translation>
    </message>
    <message>
        <source>Other options</source>
        <comment>GroupBox11</comment>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Silent update</source>
        <comment>CheckBox19</comment>
        <translation>Aggiornamento silenzioso</translation>
    </message>
    <message>
        <source>If the silent update option is enabled, you do not have to confirm the updates to install and no further informations regarding the updates are displayed. This option overrides the option </source>
        <comment>Label23</comment>
        <translation>Se l&apos;opzione di aggiornamento silenzioso è attiva, non devi confermare gli aggiornamenti da installare e non vengono mostrate ulteriori informazioni sugli aggiornamenti. Questa opzione sostituisce l&apos;opzione </translation>
    </message>
    <message>
        <source>You can choose whether program updates should download updated files in a 32 bit architecture or 64 bit architecture.</source>
        <comment>Label2</comment>
        <translation>Puoi scegliere se gli aggiornamenti del programma debbano scaricare i file aggiornati in architettura a 32 bit o a 64 bit.</translation>
    </message>
    <message>
        <source>In total, you can choose from two update channels. The stable channel provides updates that have been released for daily use. The preview channel is for all curious people who want to know what&apos;s coming soon.</source>
        <comment>Label26</comment>
        <translation>In totale puoi scegliere tra due canali di aggiornamento. Il canale stabile fornisce aggiornamenti rilasciati per l&apos;uso quotidiano. Il canale di anteprima è per tutti i curiosi che vogliono sapere cosa arriverà presto.</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>TabSheet9</comment>
        <translation>Ripristina finestre di dialogo</translation>
    </message>
    <message>
        <source>Reset dialogues</source>
        <comment>GroupBox15</comment>
        <translation>Ripristina finestre di dialogo</translation>
    </message>
    <message>
        <source>Some dialogues offer the option of not displaying them after confirmation in the future. Here you have the option to reset this behavior for all dialogs.</source>
        <comment>Label17</comment>
        <translation>Alcune finestre di dialogo offrono la possibilità di non essere più visualizzate dopo la conferma. Qui puoi ripristinare questo comportamento per tutte le finestre.</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Silent mode&quot; dialogue</source>
        <comment>CheckBox26</comment>
        <translation>Mostra la finestra &quot;Conferma modalità silenziosa&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Restart&quot; dialogue</source>
        <comment>CheckBox27</comment>
        <translation>Mostra la finestra &quot;Confirm Restart&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Unsaved profile changes&quot; dialogue</source>
        <comment>CheckBox28</comment>
        <translation>Mostra la finestra &quot;Conferma modifiche al profilo non salvate&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Confirm Many files need to be displayed in profile preview&quot; dialogue</source>
        <comment>CheckBox29</comment>
        <translation>Mostra la finestra &quot;Conferma che molti file devono essere visualizzati nell&apos;anteprima del profilo&quot;</translation>
    </message>
    <message>
        <source>Show &quot;Program not closed correctly&quot; dialogue</source>
        <comment>CheckBox30</comment>
        <translation>Mostra la finestra &quot;Il programma non è stato chiuso correttamente&quot;</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <comment>KvLabel2</comment>
        <translation>Ripristina tutte le impostazioni predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button1</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Do you really want to delete all log files?</source>
        <comment>DeleteAllLogs</comment>
        <translation>Vuoi davvero eliminare tutti i file di registro?</translation>
    </message>
    <message>
        <source>Do you want to reset the settings of all pages to their defaults? The pages show the defaults at once; they are stored when you press OK.</source>
        <comment>ResetAllQuestion</comment>
        <translation>Vuoi ripristinare le impostazioni predefinite di tutte le pagine? Le pagine mostrano subito i valori predefiniti; vengono salvati quando premi OK.</translation>
    </message>
    <message>
        <source>Put your own pictures into the folder %s, or into %s beside the program: one PNG file per picture, named like the picture it replaces, in the subfolder Main, program-settings, profile-settings or tray-windows. A picture in the first folder is used before one in the second.</source>
        <comment>CustomIconPackHint</comment>
        <translation>Inserisci le tue immagini nella cartella %s, oppure in %s accanto al programma: un file PNG per immagine, con il nome dell&apos;immagine che sostituisce, nella sottocartella Main, program-settings, profile-settings o tray-windows. Un&apos;immagine nella prima cartella ha la precedenza su una nella seconda.</translation>
    </message>
</context>
</TS>
