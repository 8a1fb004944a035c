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
        <source>Export the profiles as a backup to import them again</source>
        <comment>ExportAsBackup</comment>
        <translation>Exportă profilele ca copie de siguranță pentru a le importa din nou</translation>
    </message>
    <message>
        <source>Create a start script that runs the profiles</source>
        <comment>ExportAsScript</comment>
        <translation>Creează un script de pornire care rulează profilele</translation>
    </message>
    <message>
        <source>Start script options</source>
        <comment>ScriptOptions</comment>
        <translation>Opțiunile scriptului de pornire</translation>
    </message>
    <message>
        <source>No preview</source>
        <comment>ScriptNoPreview</comment>
        <translation>Fără previzualizare</translation>
    </message>
    <message>
        <source>Silent mode</source>
        <comment>ScriptSilentMode</comment>
        <translation>Mod silențios</translation>
    </message>
    <message>
        <source>Close the program afterwards</source>
        <comment>ScriptCloseProgram</comment>
        <translation>Închide programul după aceea</translation>
    </message>
    <message>
        <source>Run the program beside the script (relative program path)</source>
        <comment>ScriptRelativePath</comment>
        <translation>Rulează programul de lângă script (cale relativă)</translation>
    </message>
    <message>
        <source>All profiles</source>
        <comment>AllProfiles</comment>
        <translation>Toate profilele</translation>
    </message>
    <message>
        <source>File name from the date and time</source>
        <comment>FileNameFromDate</comment>
        <translation>Nume de fișier din dată și oră</translation>
    </message>
    <message>
        <source>File name from the profile names</source>
        <comment>FileNameFromProfiles</comment>
        <translation>Nume de fișier din numele profilelor</translation>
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
        <source>Click here to choose a file</source>
        <comment>ChooseFile</comment>
        <translation>Faceți clic aici pentru a alege un fișier</translation>
    </message>
    <message>
        <source>or drop an export file here</source>
        <comment>DropFile</comment>
        <translation>sau trageți aici un fișier de export</translation>
    </message>
    <message>
        <source>Delete the existing profiles, then import</source>
        <comment>ImportReplace</comment>
        <translation>Șterge profilele existente, apoi importă</translation>
    </message>
    <message>
        <source>Add to the existing profiles</source>
        <comment>ImportAdd</comment>
        <translation>Adaugă la profilele existente</translation>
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
