<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TFormLogStrings</name>
    <message>
        <source>Log</source>
        <comment>Caption</comment>
        <translation>Log</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Kopieren1</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Log is loading. One moment please ...</source>
        <comment>Panel1</comment>
        <translation>Caricamento del log in corso. Un momento per favore ...</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>GroupBox2</comment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Show only informations</source>
        <comment>CheckBox2</comment>
        <translation>Mostra solo informazioni</translation>
    </message>
    <message>
        <source>Show only errors</source>
        <comment>CheckBox1</comment>
        <translation>Mostra solo errori</translation>
    </message>
    <message>
        <source>Show only notes</source>
        <comment>CheckBox3</comment>
        <translation>Mostra solo note</translation>
    </message>
    <message>
        <source>Show logs for profile:</source>
        <comment>Label1</comment>
        <translation>Mostra i log del profilo:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <comment>Button2</comment>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <comment>Button7</comment>
        <translation>Salva HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Button3</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Button4</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>Button5</comment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button6</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Do you really want to delete the logs of the profile &quot;%s&quot; of this day?</source>
        <comment>DeleteProfileLogs</comment>
        <translation>Vuoi davvero eliminare i log del profilo &quot;%s&quot; di questo giorno?</translation>
    </message>
    <message>
        <source>The log could not be printed.</source>
        <comment>PrintFailed</comment>
        <translation>Non è stato possibile stampare il log.</translation>
    </message>
    <message>
        <source>Do you really want to delete the log of %s?</source>
        <comment>DeleteDayLog</comment>
        <translation>Vuoi davvero eliminare il log del %s?</translation>
    </message>
    <message>
        <source>This log file seems to be damaged: the lines that can not be read are not shown.</source>
        <comment>DamagedNote</comment>
        <translation>Questo file di log sembra danneggiato: le righe che non possono essere lette non vengono mostrate.</translation>
    </message>
</context>
<context>
    <name>TFormContactStrings</name>
    <message>
        <source>Contact the author</source>
        <comment>Caption</comment>
        <translation>Contatta l&apos;autore</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>GroupBox1</comment>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Please fill out all input fields correctly before sending your message.</source>
        <comment>Label1</comment>
        <translation>Compila correttamente tutti i campi prima di inviare il messaggio.</translation>
    </message>
    <message>
        <source>Your name:</source>
        <comment>Label2</comment>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Your request: *</source>
        <comment>Label4</comment>
        <translation>La tua richiesta: *</translation>
    </message>
    <message>
        <source>Your message: *</source>
        <comment>Label5</comment>
        <translation>Il tuo messaggio: *</translation>
    </message>
    <message>
        <source>Your E-mail address (optional, for follow-up questions):</source>
        <comment>Label7</comment>
        <translation>Il tuo indirizzo e-mail (facoltativo, per eventuali domande):</translation>
    </message>
    <message>
        <source>Security question:</source>
        <comment>Label3</comment>
        <translation>Domanda di sicurezza: *</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>Button1</comment>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>General question</source>
        <comment>ContactTypes[0]</comment>
        <translation>Domanda generale</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <comment>ContactTypes[1]</comment>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Suggest an improvement</source>
        <comment>ContactTypes[2]</comment>
        <translation>Suggerisci un miglioramento</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>ContactTypes[3]</comment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <comment>MessageSent</comment>
        <translation>Grazie! Il tuo messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check the connection to the internet and try again.</source>
        <comment>MessageNotSent</comment>
        <translation>Non è stato possibile inviare il tuo messaggio. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Do you want to discard the message you have written?</source>
        <comment>DiscardMessage</comment>
        <translation>Vuoi scartare il messaggio che hai scritto?</translation>
    </message>
</context>
<context>
    <name>TFormStatisticsStrings</name>
    <message>
        <source>{ProductTitle} - Statistics</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - Statistiche</translation>
    </message>
    <message>
        <source>Number of processed files</source>
        <comment>TabSheet1</comment>
        <translation>Numero di file elaborati</translation>
    </message>
    <message>
        <source>Number of processed directories</source>
        <comment>TabSheet2</comment>
        <translation>Numero di directory elaborate</translation>
    </message>
    <message>
        <source>Processed data volume</source>
        <comment>TabSheet3</comment>
        <translation>Volume di dati elaborati</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>TabSheet4</comment>
        <translation>Diverso</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>Button1</comment>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Button3</comment>
        <translation>Azzerare</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button2</comment>
        <translation>Chiudere</translation>
    </message>
</context>
</TS>
