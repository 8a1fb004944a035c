<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TAccessibleStrings</name>
    <message>
        <source>Activated</source>
        <comment>ProfileActivated</comment>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Favourite</source>
        <comment>ProfileFavourite</comment>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Not a favourite</source>
        <comment>ProfileNotFavourite</comment>
        <translation>Non preferito</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>ProfileStateNames[0]</comment>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ProfileStateNames[1]</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>ProfileStateNames[2]</comment>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <comment>ProfileStateNames[3]</comment>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>ProfileStateNames[4]</comment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Preparing</source>
        <comment>ProfileStateNames[5]</comment>
        <translation>In preparazione</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>ProfileStateNames[6]</comment>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <comment>ProfileStateNames[7]</comment>
        <translation>Pianificato</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>ProfileStateNames[8]</comment>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Waiting</source>
        <comment>ProfileStateNames[9]</comment>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>ProfileStateNames[10]</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Console</source>
        <comment>Console</comment>
        <translation>Console</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>WizardSteps</comment>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Second comparison method</source>
        <comment>SecondComparison</comment>
        <translation>Secondo metodo di confronto</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>OptionsPages</comment>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Profile list</source>
        <comment>ProfileList</comment>
        <translation>Elenco profili</translation>
    </message>
    <message>
        <source>Profile details</source>
        <comment>ProfileDetails</comment>
        <translation>Dettagli del profilo</translation>
    </message>
    <message>
        <source>Days</source>
        <comment>CalendarDays</comment>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>PreviousMonth</comment>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>NextMonth</comment>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Add a program</source>
        <comment>ProgramAdd</comment>
        <translation>Aggiungi un programma</translation>
    </message>
    <message>
        <source>Change the program</source>
        <comment>ProgramChange</comment>
        <translation>Modifica il programma</translation>
    </message>
    <message>
        <source>Remove the program</source>
        <comment>ProgramRemove</comment>
        <translation>Rimuovi il programma</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>ProgramDown</comment>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>ProgramUp</comment>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Planned file actions</source>
        <comment>PlannedActions</comment>
        <translation>Azioni previste sui file</translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>Folders</comment>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Contents of the folder</source>
        <comment>FolderContents</comment>
        <translation>Contenuto della cartella</translation>
    </message>
    <message>
        <source>Files of the updates</source>
        <comment>UpdateFiles</comment>
        <translation>File degli aggiornamenti</translation>
    </message>
    <message>
        <source>Choose the source directory</source>
        <comment>BrowseSource</comment>
        <translation>Scegli la directory di origine</translation>
    </message>
    <message>
        <source>Choose the destination directory</source>
        <comment>BrowseDestination</comment>
        <translation>Scegli la directory di destinazione</translation>
    </message>
    <message>
        <source>Choose the folder of the file list</source>
        <comment>BrowseFileList</comment>
        <translation>Scegli la cartella dell'elenco dei file</translation>
    </message>
    <message>
        <source>Choose the folder for deleted or overwritten files</source>
        <comment>BrowseBackupFolder</comment>
        <translation>Scegli la cartella per i file eliminati o sovrascritti</translation>
    </message>
    <message>
        <source>Architecture of the updates</source>
        <comment>UpdateArchitecture</comment>
        <translation>Architettura degli aggiornamenti</translation>
    </message>
    <message>
        <source>Update channel</source>
        <comment>UpdateChannel</comment>
        <translation>Canale di aggiornamento</translation>
    </message>
    <message>
        <source>Unit of the volume size</source>
        <comment>VolumeUnit</comment>
        <translation>Unità della dimensione dei volumi</translation>
    </message>
</context>
</TS>
