<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TIntroStrings</name>
    <message>
        <source>{ProductTitle} introduction</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} introduzione</translation>
    </message>
    <message>
        <source>Introduction</source>
        <comment>TabIntroduction</comment>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <comment>Welcome</comment>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>This is a short introduction for this program. Here you will learn the most important features in order to use this program in an easier way.&#xd;
&#xd;
If you think that you do not need this introduction, you can close this dialogue.</source>
        <comment>IntroductionText</comment>
        <translation>Questa è una breve introduzione a questo programma. Qui imparerà le funzioni più importanti per usare questo programma in modo più semplice.&#xd;
&#xd;
Se pensa di non aver bisogno di questa introduzione, può chiudere questo dialogo.</translation>
    </message>
    <message>
        <source>Way of working</source>
        <comment>TabWayOfWorking</comment>
        <translation>Modo di lavorare</translation>
    </message>
    <message>
        <source>The way of working of this program</source>
        <comment>WayOfWorking</comment>
        <translation>Il modo di lavorare di questo programma</translation>
    </message>
    <message>
        <source>The way of working of this program is based on &quot;profiles&quot;. All necessary will be stored in these profiles, which are required for backup your data. The following will be stored among other values: source and destination directory, processing interval, mode and priority, treatment of specific data, profile name.&#xd;
&#xd;
Many other parameters will be stored, but these here are not important now.&#xd;
&#xd;
This program executes these profiles either automatically or manually. The automatic execution of the profiles is particularly suitable for servers or unattended computers.&#xd;
&#xd;
On the next page you learn, how to add, delete and edit profiles.</source>
        <comment>WayOfWorkingText</comment>
        <translation>Il modo di lavorare di questo programma si basa sui &quot;profili&quot;. In questi profili viene memorizzato tutto ciò che serve per il backup dei suoi dati. Tra gli altri valori vengono memorizzati: cartella di origine e di destinazione, intervallo di esecuzione, modalità e priorità, trattamento di dati specifici, nome del profilo.&#xd;
&#xd;
Vengono memorizzati molti altri parametri, ma questi ora non sono importanti.&#xd;
&#xd;
Questo programma esegue i profili automaticamente o manualmente. L&apos;esecuzione automatica dei profili è particolarmente adatta per server o PC non sorvegliati.&#xd;
&#xd;
Nella pagina successiva imparerà come aggiungere, eliminare e modificare i profili.</translation>
    </message>
    <message>
        <source>Profile management</source>
        <comment>TabManagement</comment>
        <translation>Gestione dei profili</translation>
    </message>
    <message>
        <source>Add, delete and edit profiles</source>
        <comment>Management</comment>
        <translation>Aggiungere, eliminare e modificare i profili</translation>
    </message>
    <message>
        <source>With the toolbar located on the left you can add, delete and edit profiles.&#xd;
&#xd;
The button for adding new profiles is always enabled.&#xd;
&#xd;
The buttons for deleting profiles (bin) and editing the profile properties (pencil) are only enabled if there is at least one profile selected.</source>
        <comment>ManagementText</comment>
        <translation>Con la barra degli strumenti a sinistra può aggiungere, eliminare e modificare i profili.&#xd;
&#xd;
Il pulsante per aggiungere nuovi profili è sempre attivo.&#xd;
&#xd;
I pulsanti per eliminare i profili (cestino) e per modificare le proprietà del profilo (matita) sono attivi solo se è selezionato almeno un profilo.</translation>
    </message>
    <message>
        <source>View</source>
        <comment>TabView</comment>
        <translation>Vista</translation>
    </message>
    <message>
        <source>The profile views</source>
        <comment>Views</comment>
        <translation>Le viste dei profili</translation>
    </message>
    <message>
        <source>The profiles can be displayed with different views.&#xd;
&#xd;
List: the list displays the profiles in a small version. Only the profile name will be displayed.&#xd;
&#xd;
Details: displays the profile names with the most important information in a list.</source>
        <comment>ViewsText</comment>
        <translation>I profili possono essere visualizzati con viste diverse.&#xd;
&#xd;
Elenco: l&apos;elenco mostra i profili in forma ridotta. Viene visualizzato solo il nome del profilo.&#xd;
&#xd;
Dettagli: mostra i nomi dei profili con le informazioni più importanti in un elenco.</translation>
    </message>
    <message>
        <source>Profile search</source>
        <comment>TabSearch</comment>
        <translation>Ricerca dei profili</translation>
    </message>
    <message>
        <source>Find profiles based on their properties</source>
        <comment>Search</comment>
        <translation>Trovare i profili in base alle loro proprietà</translation>
    </message>
    <message>
        <source>You do not need to change every time the profile view to find a specific profile based on its profile properties.&#xd;
&#xd;
The profile search finds for you the profiles which are matching to your criteria!&#xd;
&#xd;
You activate or deactivate the profile search via the main menu » Edit » Profile search or via the shortcut Ctrl + F.</source>
        <comment>SearchText</comment>
        <translation>Non deve cambiare ogni volta la vista dei profili per trovare un profilo specifico in base alle sue proprietà.&#xd;
&#xd;
La ricerca dei profili trova per lei i profili che corrispondono ai suoi criteri!&#xd;
&#xd;
Attiva o disattiva la ricerca dei profili dal menu principale » Modifica » Ricerca dei profili o con la scorciatoia CTRL + F.</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>TabUpdates</comment>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>This application supports a full value auto update feature. For privacy reasons this auto-update feature is disabled by default*.&#xd;
&#xd;
You can enable this feature anyway via Options (short cut F5) » Update » Auto Update Options and set an interval in days when the application will search for updates.&#xd;
&#xd;
Of course you can also download updates manually without this auto update feature.</source>
        <comment>UpdatesText</comment>
        <translation>Questa applicazione supporta un aggiornamento automatico completo. Per motivi di privacy questa funzione è disattivata per impostazione predefinita*.&#xd;
&#xd;
Può comunque attivarla da Opzioni (scorciatoia F5) » Aggiornamento » Opzioni di aggiornamento automatico e impostare un intervallo in giorni in cui l&apos;applicazione cercherà gli aggiornamenti.&#xd;
&#xd;
Naturalmente può anche scaricare gli aggiornamenti manualmente senza questa funzione.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <comment>TabConclusion</comment>
        <translation>Conclusione</translation>
    </message>
    <message>
        <source>This short introduction is intended to give you a short overview of the first steps with this program.&#xd;
&#xd;
It is not a replacement for a complete manual and should not be considered as that.&#xd;
&#xd;
If you need more help for using this program, please visit %s and contact the author of this program.&#xd;
&#xd;
After closing this dialogue you will see once an animated introduction for this program if you want.</source>
        <comment>ConclusionText</comment>
        <translation>Questa breve introduzione intende darle una breve panoramica dei primi passi con questo programma.&#xd;
&#xd;
Non sostituisce un manuale completo e non deve essere considerata tale.&#xd;
&#xd;
Se ha bisogno di ulteriore aiuto per usare questo programma, visiti  %s e contatti l&apos;autore di questo programma.&#xd;
&#xd;
Dopo aver chiuso questo dialogo vedrà una volta, se lo desidera, un&apos;introduzione animata a questo programma.</translation>
    </message>
    <message>
        <source>When closing this dialogue show the graphical {ProductTitle} Quick Start Guide</source>
        <comment>QuickStart</comment>
        <translation>Quando si chiude questo dialogo, mostra la guida rapida grafica di {ProductTitle}</translation>
    </message>
    <message>
        <source>* = can be changed in the options</source>
        <comment>Footnote</comment>
        <translation>* = modificabile nelle opzioni</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Back</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Forward</comment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
