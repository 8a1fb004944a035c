<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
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
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Log is loading. One moment please ...</source>
        <comment>Panel1</comment>
        <translation>Logul se încarcă. Vă rugăm să așteptați ...</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>GroupBox2</comment>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Show only informations</source>
        <comment>CheckBox2</comment>
        <translation>Afișează doar informațiile</translation>
    </message>
    <message>
        <source>Show only errors</source>
        <comment>CheckBox1</comment>
        <translation>Afișează doar erorile</translation>
    </message>
    <message>
        <source>Show only notes</source>
        <comment>CheckBox3</comment>
        <translation>Afișează doar notele</translation>
    </message>
    <message>
        <source>Show logs for profile:</source>
        <comment>Label1</comment>
        <translation>Afișează logurile profilului:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <comment>Button2</comment>
        <translation>Salvează ca...</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <comment>Button7</comment>
        <translation>Salvează HTML</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Button3</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Button4</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>Button5</comment>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button6</comment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Do you really want to delete the logs of the profile &quot;%s&quot; of this day?</source>
        <comment>DeleteProfileLogs</comment>
        <translation>Sigur doriți să ștergeți logurile profilului &quot;%s&quot; din această zi?</translation>
    </message>
    <message>
        <source>The log could not be printed.</source>
        <comment>PrintFailed</comment>
        <translation>Logul nu a putut fi tipărit.</translation>
    </message>
    <message>
        <source>Do you really want to delete the log of %s?</source>
        <comment>DeleteDayLog</comment>
        <translation>Sigur doriți să ștergeți logul din %s?</translation>
    </message>
    <message>
        <source>This log file seems to be damaged: the lines that can not be read are not shown.</source>
        <comment>DamagedNote</comment>
        <translation>Acest fișier log pare să fie deteriorat: liniile care nu pot fi citite nu sunt afișate.</translation>
    </message>
</context>
<context>
    <name>TFormContactStrings</name>
    <message>
        <source>Contact the author</source>
        <comment>Caption</comment>
        <translation>Contactați autorul</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>GroupBox1</comment>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Please fill out all input fields correctly before sending your message.</source>
        <comment>Label1</comment>
        <translation>Vă rugăm să completați corect toate câmpurile înainte de a trimite mesajul.</translation>
    </message>
    <message>
        <source>Your name:</source>
        <comment>Label2</comment>
        <translation>Numele dvs.:</translation>
    </message>
    <message>
        <source>Your request: *</source>
        <comment>Label4</comment>
        <translation>Cererea dvs.: *</translation>
    </message>
    <message>
        <source>Your message: *</source>
        <comment>Label5</comment>
        <translation>Mesajul dvs.: </translation>
    </message>
    <message>
        <source>Your E-mail address (optional, for follow-up questions):</source>
        <comment>Label7</comment>
        <translation>Adresa dvs. de e-mail (opțional, pentru întrebări suplimentare):</translation>
    </message>
    <message>
        <source>Security question:</source>
        <comment>Label3</comment>
        <translation>Întrebare de securitate:</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>Button1</comment>
        <translation>Trimite mesajul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>General question</source>
        <comment>ContactTypes[0]</comment>
        <translation>Intrebare generala</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <comment>ContactTypes[1]</comment>
        <translation>Raporteaza o problema</translation>
    </message>
    <message>
        <source>Suggest an improvement</source>
        <comment>ContactTypes[2]</comment>
        <translation>Propuneți o îmbunătățire</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>ContactTypes[3]</comment>
        <translation>Alte</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <comment>MessageSent</comment>
        <translation>Vă mulțumim! Mesajul dumneavoastră a fost trimis.</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check the connection to the internet and try again.</source>
        <comment>MessageNotSent</comment>
        <translation>Mesajul dumneavoastră nu a putut fi trimis. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <source>Do you want to discard the message you have written?</source>
        <comment>DiscardMessage</comment>
        <translation>Doriți să renunțați la mesajul pe care l-ați scris?</translation>
    </message>
</context>
<context>
    <name>TFormStatisticsStrings</name>
    <message>
        <source>{ProductTitle} - Statistics</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - Statistici</translation>
    </message>
    <message>
        <source>Number of processed files</source>
        <comment>TabSheet1</comment>
        <translation>Numărul de fișiere prelucrate</translation>
    </message>
    <message>
        <source>Number of processed directories</source>
        <comment>TabSheet2</comment>
        <translation>Numărul de directoare prelucrate</translation>
    </message>
    <message>
        <source>Processed data volume</source>
        <comment>TabSheet3</comment>
        <translation>Volum de date prelucrat</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>TabSheet4</comment>
        <translation>Diferit/e</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>Button1</comment>
        <translation>Reîncărcare</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Button3</comment>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button2</comment>
        <translation>Închide</translation>
    </message>
</context>
</TS>
