<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TProfilesTransferTexts</name>
    <message>
        <source>Select file to import</source>
        <comment>ImportOpenTitle</comment>
        <translation>Selectați fișierul de importat</translation>
    </message>
    <message>
        <source>With this tool you can export profiles and save them to another location. This allows you to import the profiles with the tool &quot;Import profile(s)&quot; if you re-install the program once again. On the other hand, this tool allows you to easily create a batch file for your profiles so that you can execute them later with little effort.</source>
        <comment>ExportInfo</comment>
        <translation>Cu acest instrument puteți exporta profiluri și le puteți salva în altă locație. Astfel puteți importa profilurile cu instrumentul &quot;Importă profil(uri)&quot; dacă reinstalați programul. Pe de altă parte, acest instrument vă permite să creați ușor un fișier batch pentru profilurile dvs., pentru a le executa mai târziu fără efort.</translation>
    </message>
    <message>
        <source>Export profiles as &quot;rizero&quot;. Profiles can be re-imported later using the backup file</source>
        <comment>ExportAsBackup</comment>
        <translation>Exportă profilurile ca &quot;rizero&quot;. Profilurile pot fi reimportate ulterior din fișierul de rezervă</translation>
    </message>
    <message>
        <source>Export profiles to a shell script for easy execution at a later time</source>
        <comment>ExportAsScript</comment>
        <translation>Exportă profilurile într-un script shell pentru a le executa ușor mai târziu</translation>
    </message>
    <message>
        <source>Batch export options:</source>
        <comment>ScriptOptions</comment>
        <translation>Opțiuni export batch:</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Fără previzualizare</translation>
    </message>
    <message>
        <source>Silent Mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Mod silențios</translation>
    </message>
    <message>
        <source>Close {ProductTitle} after</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Închideți{ProductTitle} după</translation>
    </message>
    <message>
        <source>Use relative program path</source>
        <comment>ScriptRelativePath</comment>
        <translation>Folosește calea relativă a programului</translation>
    </message>
    <message>
        <source>The following list shows all the profiles based on their name, which you can use:</source>
        <comment>ExportListCaption</comment>
        <translation>Lista următoare arată toate profilurile după nume, pe care le puteți folosi:</translation>
    </message>
    <message>
        <source>The process is almost complete.</source>
        <comment>ExportAlmostDone</comment>
        <translation>Procesul este aproape finalizat.</translation>
    </message>
    <message>
        <source>Please click on &quot;Save&quot; to create the file containing the profiles and to save it to a location of your choice.</source>
        <comment>ExportSaveHint</comment>
        <translation>Vă rog faceți clic pe &quot;Salvează&quot; pentru a crea fișierul care conține profilurile și a-l salva într-o locație aleasă de dvs.</translation>
    </message>
    <message>
        <source>Filename = Date + time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nume fișier = dată + oră</translation>
    </message>
    <message>
        <source>Filename = Profile name(s)</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nume fișier = nume profil(uri)</translation>
    </message>
    <message>
        <source>An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.</source>
        <comment>PasswordNote</comment>
        <translation>Un fișier de export conține parolele arhivelor într-o formă pe care orice copie a programului o poate citi; este salvat astfel încât doar dumneavoastră îl puteți citi.</translation>
    </message>
    <message>
        <source>Close the window without saving?</source>
        <comment>ConfirmCloseExport</comment>
        <translation>Închideți fereastra fără a salva?</translation>
    </message>
    <message>
        <source>Close the window without importing?</source>
        <comment>ConfirmCloseImport</comment>
        <translation>Închideți fereastra fără a importa?</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; could not be written.</source>
        <comment>FileNotWritten</comment>
        <translation>Fișierul &quot;%s&quot; nu a putut fi scris.</translation>
    </message>
    <message>
        <source>All files (*);;{ProductTitle} profiles (*%s)</source>
        <comment>ExportFilter</comment>
        <translation>Toate fișierele (*);;{ProductTitle} profiles (*%s)</translation>
    </message>
    <message>
        <source>All files (*);;Shell scripts (*.sh)</source>
        <comment>ScriptFilter</comment>
        <translation>Toate fișierele (*);;Scripturi shell (*.sh)</translation>
    </message>
    <message>
        <source>{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)</source>
        <comment>ImportFilter</comment>
        <translation>{ProductTitle} profiles (*%s);;Liste %s (*.lst);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>With this tool you can import profiles and depending on the settings delete the old ones. But you can also add the imported profiles to the already existing profiles. A profile of the same name that already exists is then overwritten by the imported one and takes its GUID from the file.</source>
        <comment>ImportInfo</comment>
        <translation>Cu acest instrument puteți importa profiluri și, în funcție de setări, le puteți șterge pe cele vechi. Puteți însă și adăuga profilurile importate la cele existente. Un profil existent cu același nume este atunci suprascris de cel importat și preia GUID-ul din fișier.</translation>
    </message>
    <message>
        <source>Click and select the file to import or drop it here</source>
        <comment>ImportDropZone</comment>
        <translation>Faceți clic și selectați fișierul de importat sau trageți-l aici</translation>
    </message>
    <message>
        <source>The following list shows all the profiles by their names, which will be imported:</source>
        <comment>ImportListCaption</comment>
        <translation>Lista următoare arată după nume toate profilurile care vor fi importate:</translation>
    </message>
    <message>
        <source>The process is almost complete. Please select below whether the profiles displayed on the previous page should be imported or added to the existing ones.</source>
        <comment>ImportTypeText</comment>
        <translation>Procesul este aproape finalizat. Vă rog alegeți mai jos dacă profilurile afișate pe pagina anterioară trebuie importate sau adăugate la cele existente.</translation>
    </message>
    <message>
        <source>Note: the existing profiles will be deleted when importing profiles!</source>
        <comment>ImportWarning</comment>
        <translation>Notă: profilurile existente vor fi șterse la importarea profilurilor!</translation>
    </message>
    <message>
        <source>Import profiles and delete existing profiles</source>
        <comment>ImportReplace</comment>
        <translation>Importă profilurile și șterge profilurile existente</translation>
    </message>
    <message>
        <source>Add profiles to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Adaugă profilurile la profilurile existente</translation>
    </message>
    <message>
        <source>The process is complete!</source>
        <comment>ImportDone</comment>
        <translation>Procesul este finalizat!</translation>
    </message>
    <message>
        <source>The profiles were successfully added and can now be used.</source>
        <comment>ImportAdded</comment>
        <translation>Profilurile au fost adăugate cu succes și pot fi folosite acum.</translation>
    </message>
    <message>
        <source>You can close this dialogue now.</source>
        <comment>ImportCloseNow</comment>
        <translation>Puteți închide acum acest dialog.</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>SourceLabel</comment>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Destination</source>
        <comment>DestinationLabel</comment>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>%s (Recycle bin)</source>
        <comment>RecycledProfile</comment>
        <translation>%s (Coș de reciclare)</translation>
    </message>
    <message>
        <source>The file holds %d profiles; only the first %d are offered.</source>
        <comment>PartlyOffered</comment>
        <translation>Fișierul conține %d profile; sunt oferite doar primele %d.</translation>
    </message>
    <message>
        <source>The existing profiles cannot be replaced: not all profiles of the file are offered.</source>
        <comment>ReplaceNotAllowed</comment>
        <translation>Profilele existente nu pot fi înlocuite: nu toate profilele fișierului sunt oferite.</translation>
    </message>
</context>
</TS>
