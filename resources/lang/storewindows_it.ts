<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TProfilesTransferTexts</name>
    <message>
        <source>Select file to import</source>
        <comment>ImportOpenTitle</comment>
        <translation>Seleziona il file da importare</translation>
    </message>
    <message>
        <source>Export the profiles as a backup to import them again</source>
        <comment>ExportAsBackup</comment>
        <translation>Esporta i profili come backup per importarli di nuovo</translation>
    </message>
    <message>
        <source>Create a start script that runs the profiles</source>
        <comment>ExportAsScript</comment>
        <translation>Crea uno script di avvio che esegue i profili</translation>
    </message>
    <message>
        <source>Start script options</source>
        <comment>ScriptOptions</comment>
        <translation>Opzioni dello script di avvio</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>Close the program afterwards</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Chiudi il programma al termine</translation>
    </message>
    <message>
        <source>Run the program beside the script (relative program path)</source>
        <comment>ScriptRelativePath</comment>
        <translation>Esegui il programma accanto allo script (percorso relativo)</translation>
    </message>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>File name from the date and time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nome del file dalla data e dall&apos;ora</translation>
    </message>
    <message>
        <source>File name from the profile names</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nome del file dai nomi dei profili</translation>
    </message>
    <message>
        <source>An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.</source>
        <comment>PasswordNote</comment>
        <translation>Un file di esportazione contiene le password degli archivi in una forma leggibile da qualsiasi copia del programma; viene salvato leggibile solo da te.</translation>
    </message>
    <message>
        <source>Close the window without saving?</source>
        <comment>ConfirmCloseExport</comment>
        <translation>Chiudere la finestra senza salvare?</translation>
    </message>
    <message>
        <source>Close the window without importing?</source>
        <comment>ConfirmCloseImport</comment>
        <translation>Chiudere la finestra senza importare?</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; could not be written.</source>
        <comment>FileNotWritten</comment>
        <translation>Impossibile scrivere il file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>All files (*);;{ProductTitle} profiles (*%s)</source>
        <comment>ExportFilter</comment>
        <translation>Tutti i file (*);;{ProductTitle} profili (*%s)</translation>
    </message>
    <message>
        <source>All files (*);;Shell scripts (*.sh)</source>
        <comment>ScriptFilter</comment>
        <translation>Tutti i file (*);;Script shell (*.sh)</translation>
    </message>
    <message>
        <source>{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)</source>
        <comment>ImportFilter</comment>
        <translation>{ProductTitle} profili (*%s);;Elenchi %s (*.lst);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Click here to choose a file</source>
        <comment>ChooseFile</comment>
        <translation>Clicca qui per scegliere un file</translation>
    </message>
    <message>
        <source>or drop an export file here</source>
        <comment>DropFile</comment>
        <translation>o trascina qui un file di esportazione</translation>
    </message>
    <message>
        <source>Delete the existing profiles, then import</source>
        <comment>ImportReplace</comment>
        <translation>Elimina i profili esistenti, poi importa</translation>
    </message>
    <message>
        <source>Add to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Aggiungi ai profili esistenti</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceLabel</comment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationLabel</comment>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>%s (Recycle bin)</source>
        <comment>RecycledProfile</comment>
        <translation>%s (Cestino)</translation>
    </message>
    <message>
        <source>The file holds %d profiles; only the first %d are offered.</source>
        <comment>PartlyOffered</comment>
        <translation>Il file contiene %d profili; vengono offerti solo i primi %d.</translation>
    </message>
    <message>
        <source>The existing profiles cannot be replaced: not all profiles of the file are offered.</source>
        <comment>ReplaceNotAllowed</comment>
        <translation>I profili esistenti non possono essere sostituiti: non tutti i profili del file sono offerti.</translation>
    </message>
</context>
</TS>
