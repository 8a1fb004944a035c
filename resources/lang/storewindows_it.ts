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
        <source>With this tool you can export profiles and save them to another location. This allows you to import the profiles with the tool &quot;Import profile(s)&quot; if you re-install the program once again. On the other hand, this tool allows you to easily create a batch file for your profiles so that you can execute them later with little effort.</source>
        <comment>ExportInfo</comment>
        <translation>Con questo strumento è possibile esportare i profili e salvarli in un'altra posizione. In questo modo è possibile importare i profili con lo strumento &quot;Importa profilo/i&quot; se si reinstalla il programma. Inoltre questo strumento consente di creare facilmente un file batch per i profili, in modo da eseguirli in seguito con poco sforzo.</translation>
    </message>
    <message>
        <source>Export profiles as &quot;rizero&quot;. Profiles can be re-imported later using the backup file</source>
        <comment>ExportAsBackup</comment>
        <translation>Esporta i profili come &quot;rizero&quot;. I profili possono essere reimportati in seguito dal file di backup</translation>
    </message>
    <message>
        <source>Export profiles to a shell script for easy execution at a later time</source>
        <comment>ExportAsScript</comment>
        <translation>Esporta i profili in uno script shell per eseguirli facilmente in un secondo momento</translation>
    </message>
    <message>
        <source>Batch export options:</source>
        <comment>ScriptOptions</comment>
        <translation>Opzioni di esportazione batch:</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>Silent Mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Chiudere {ProductTitle} dopo</translation>
    </message>
    <message>
        <source>Use relative program path</source>
        <comment>ScriptRelativePath</comment>
        <translation>Usa il percorso relativo del programma</translation>
    </message>
    <message>
        <source>The following list shows all the profiles based on their name, which you can use:</source>
        <comment>ExportListCaption</comment>
        <translation>L'elenco seguente mostra tutti i profili in base al nome, che è possibile usare:</translation>
    </message>
    <message>
        <source>The process is almost complete.</source>
        <comment>ExportAlmostDone</comment>
        <translation>Il processo è quasi completo.</translation>
    </message>
    <message>
        <source>Please click on &quot;Save&quot; to create the file containing the profiles and to save it to a location of your choice.</source>
        <comment>ExportSaveHint</comment>
        <translation>Fare clic su &quot;Salva&quot; per creare il file contenente i profili e salvarlo in una posizione a scelta.</translation>
    </message>
    <message>
        <source>Filename = Date + time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nome file = data + ora</translation>
    </message>
    <message>
        <source>Filename = Profile name(s)</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nome file = nome/i del profilo</translation>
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
        <source>With this tool you can import profiles and depending on the settings delete the old ones. But you can also add the imported profiles to the already existing profiles. A profile of the same name that already exists is then overwritten by the imported one and takes its GUID from the file.</source>
        <comment>ImportInfo</comment>
        <translation>Con questo strumento è possibile importare i profili e, a seconda delle impostazioni, eliminare quelli vecchi. È anche possibile aggiungere i profili importati a quelli già esistenti. Un profilo esistente con lo stesso nome viene allora sovrascritto da quello importato e assume il GUID indicato nel file.</translation>
    </message>
    <message>
        <source>Click and select the file to import or drop it here</source>
        <comment>ImportDropZone</comment>
        <translation>Fare clic e selezionare il file da importare o trascinarlo qui</translation>
    </message>
    <message>
        <source>The following list shows all the profiles by their names, which will be imported:</source>
        <comment>ImportListCaption</comment>
        <translation>L'elenco seguente mostra per nome tutti i profili che verranno importati:</translation>
    </message>
    <message>
        <source>The process is almost complete. Please select below whether the profiles displayed on the previous page should be imported or added to the existing ones.</source>
        <comment>ImportTypeText</comment>
        <translation>Il processo è quasi completo. Scegliere qui sotto se i profili mostrati nella pagina precedente devono essere importati o aggiunti a quelli esistenti.</translation>
    </message>
    <message>
        <source>Note: the existing profiles will be deleted when importing profiles!</source>
        <comment>ImportWarning</comment>
        <translation>Nota: i profili esistenti verranno eliminati durante l'importazione dei profili!</translation>
    </message>
    <message>
        <source>Import profiles and delete existing profiles</source>
        <comment>ImportReplace</comment>
        <translation>Importa i profili ed elimina i profili esistenti</translation>
    </message>
    <message>
        <source>Add profiles to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Aggiungi i profili a quelli esistenti</translation>
    </message>
    <message>
        <source>The process is complete!</source>
        <comment>ImportDone</comment>
        <translation>Il processo è completo!</translation>
    </message>
    <message>
        <source>The profiles were successfully added and can now be used.</source>
        <comment>ImportAdded</comment>
        <translation>I profili sono stati aggiunti correttamente e ora possono essere usati.</translation>
    </message>
    <message>
        <source>You can close this dialogue now.</source>
        <comment>ImportCloseNow</comment>
        <translation>Ora è possibile chiudere questa finestra di dialogo.</translation>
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
