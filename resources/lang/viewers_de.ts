<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Log is loading. One moment please ...</source>
        <comment>Panel1</comment>
        <translation>Log wird geladen. Einen Moment bitte ...</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>GroupBox2</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Show only informations</source>
        <comment>CheckBox2</comment>
        <translation>Nur Informationen anzeigen</translation>
    </message>
    <message>
        <source>Show only errors</source>
        <comment>CheckBox1</comment>
        <translation>Nur Fehler anzeigen</translation>
    </message>
    <message>
        <source>Show only notes</source>
        <comment>CheckBox3</comment>
        <translation>Nur Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Show logs for profile:</source>
        <comment>Label1</comment>
        <translation>Logs für Profil anzeigen:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <comment>Button2</comment>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <comment>Button7</comment>
        <translation>HTML speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Button3</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Button4</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>Button5</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button6</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you really want to delete the logs of the profile &quot;%s&quot; of this day?</source>
        <comment>DeleteProfileLogs</comment>
        <translation>Möchten Sie die Logs des Profils &quot;%s&quot; an diesem Tag wirklich löschen?</translation>
    </message>
    <message>
        <source>The log could not be printed.</source>
        <comment>PrintFailed</comment>
        <translation>Das Log konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete the log of %s?</source>
        <comment>DeleteDayLog</comment>
        <translation>Möchten Sie das Log vom %s wirklich löschen?</translation>
    </message>
    <message>
        <source>This log file seems to be damaged: the lines that can not be read are not shown.</source>
        <comment>DamagedNote</comment>
        <translation>Diese Logdatei scheint beschädigt zu sein: Die Zeilen, die nicht gelesen werden können, werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>TFormContactStrings</name>
    <message>
        <source>Contact the author</source>
        <comment>Caption</comment>
        <translation>Kontakt zum Autor</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>GroupBox1</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Please fill out all input fields correctly before sending your message.</source>
        <comment>Label1</comment>
        <translation>Bitte füllen Sie alle Eingabefelder korrekt aus, bevor Sie Ihre Nachricht senden.</translation>
    </message>
    <message>
        <source>Your name:</source>
        <comment>Label2</comment>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Your request: *</source>
        <comment>Label4</comment>
        <translation>Ihr Anliegen: *</translation>
    </message>
    <message>
        <source>Your message: *</source>
        <comment>Label5</comment>
        <translation>Ihre Nachricht: *</translation>
    </message>
    <message>
        <source>Your E-mail address (optional, for follow-up questions):</source>
        <comment>Label7</comment>
        <translation>Ihre E-Mail-Adresse (optional, für Rückfragen):</translation>
    </message>
    <message>
        <source>Security question:</source>
        <comment>Label3</comment>
        <translation>Sicherheitsfrage:</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>Button1</comment>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General question</source>
        <comment>ContactTypes[0]</comment>
        <translation>Generelle Frage</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <comment>ContactTypes[1]</comment>
        <translation>Ein Problem melden</translation>
    </message>
    <message>
        <source>Suggest an improvement</source>
        <comment>ContactTypes[2]</comment>
        <translation>Eine Verbesserung vorschlagen</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>ContactTypes[3]</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <comment>MessageSent</comment>
        <translation>Vielen Dank! Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check the connection to the internet and try again.</source>
        <comment>MessageNotSent</comment>
        <translation>Ihre Nachricht konnte nicht gesendet werden. Bitte prüfen Sie die Verbindung zum Internet und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do you want to discard the message you have written?</source>
        <comment>DiscardMessage</comment>
        <translation>Möchten Sie die geschriebene Nachricht verwerfen?</translation>
    </message>
</context>
<context>
    <name>TFormStatisticsStrings</name>
    <message>
        <source>{ProductTitle} - Statistics</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} - Statistik</translation>
    </message>
    <message>
        <source>Number of processed files</source>
        <comment>TabSheet1</comment>
        <translation>Anzahl verarbeitete Daten</translation>
    </message>
    <message>
        <source>Number of processed directories</source>
        <comment>TabSheet2</comment>
        <translation>Anzahl verarbeitete Verzeichnisse</translation>
    </message>
    <message>
        <source>Processed data volume</source>
        <comment>TabSheet3</comment>
        <translation>Verarbeitete Datenmengen</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>TabSheet4</comment>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>Button1</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Button3</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button2</comment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
