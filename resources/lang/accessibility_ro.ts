<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TAccessibleStrings</name>
    <message>
        <source>Activated</source>
        <comment>ProfileActivated</comment>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Favourite</source>
        <comment>ProfileFavourite</comment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <comment>ProfileNotFavourite</comment>
        <translation>Nu este favorit</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>ProfileStateNames[0]</comment>
        <translation>Activ</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ProfileStateNames[1]</comment>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>ProfileStateNames[2]</comment>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source>Path not found</source>
        <comment>ProfileStateNames[3]</comment>
        <translation>Cale negăsită</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>ProfileStateNames[4]</comment>
        <translation>În pauză</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>ProfileStateNames[5]</comment>
        <translation>În pregătire</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>ProfileStateNames[6]</comment>
        <translation>În execuție</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>ProfileStateNames[7]</comment>
        <translation>Programat</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>ProfileStateNames[8]</comment>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Waiting</source>
        <comment>ProfileStateNames[9]</comment>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>ProfileStateNames[10]</comment>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Console</source>
        <comment>Console</comment>
        <translation>Consolă</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>WizardSteps</comment>
        <translation>Pași</translation>
    </message>
    <message>
        <source>Second comparison method</source>
        <comment>SecondComparison</comment>
        <translation>A doua metodă de comparare</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>OptionsPages</comment>
        <translation>Pagini</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>ProfileList</comment>
        <translation>Lista de profiluri</translation>
    </message>
    <message>
        <source>Profile details</source>
        <comment>ProfileDetails</comment>
        <translation>Detaliile profilului</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>CalendarDays</comment>
        <translation>Zile</translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>PreviousMonth</comment>
        <translation>Luna precedentă</translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>NextMonth</comment>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Add a program</source>
        <comment>ProgramAdd</comment>
        <translation>Adăugați un program</translation>
    </message>
    <message>
        <source>Change the program</source>
        <comment>ProgramChange</comment>
        <translation>Modificați programul</translation>
    </message>
    <message>
        <source>Remove the program</source>
        <comment>ProgramRemove</comment>
        <translation>Eliminați programul</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>ProgramDown</comment>
        <translation>Mutați în jos</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>ProgramUp</comment>
        <translation>Mutați în sus</translation>
    </message>
    <message>
        <source>Planned file actions</source>
        <comment>PlannedActions</comment>
        <translation>Acțiuni planificate asupra fișierelor</translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>Folders</comment>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Contents of the folder</source>
        <comment>FolderContents</comment>
        <translation>Conținutul dosarului</translation>
    </message>
    <message>
        <source>Files of the updates</source>
        <comment>UpdateFiles</comment>
        <translation>Fișierele actualizărilor</translation>
    </message>
    <message>
        <source>Choose the source directory</source>
        <comment>BrowseSource</comment>
        <translation>Alegeți directorul sursă</translation>
    </message>
    <message>
        <source>Choose the destination directory</source>
        <comment>BrowseDestination</comment>
        <translation>Alegeți directorul destinație</translation>
    </message>
    <message>
        <source>Choose the folder of the file list</source>
        <comment>BrowseFileList</comment>
        <translation>Alegeți dosarul listei de fișiere</translation>
    </message>
    <message>
        <source>Choose the folder for deleted or overwritten files</source>
        <comment>BrowseBackupFolder</comment>
        <translation>Alegeți dosarul pentru fișierele șterse sau suprascrise</translation>
    </message>
    <message>
        <source>Architecture of the updates</source>
        <comment>UpdateArchitecture</comment>
        <translation>Arhitectura actualizărilor</translation>
    </message>
    <message>
        <source>Update channel</source>
        <comment>UpdateChannel</comment>
        <translation>Canal de actualizare</translation>
    </message>
    <message>
        <source>Unit of the volume size</source>
        <comment>VolumeUnit</comment>
        <translation>Unitatea mărimii volumelor</translation>
    </message>
</context>
</TS>
