<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TIntroStrings</name>
    <message>
        <source>{ProductTitle} introduction</source>
        <comment>Caption</comment>
        <translation>{ProductTitle} introducere</translation>
    </message>
    <message>
        <source>Introduction</source>
        <comment>TabIntroduction</comment>
        <translation>Introducere</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <comment>Welcome</comment>
        <translation>Bun venit!</translation>
    </message>
    <message>
        <source>This is a short introduction for this program. Here you will learn the most important features in order to use this program in an easier way.&#xd;
&#xd;
If you think that you do not need this introduction, you can close this dialogue.</source>
        <comment>IntroductionText</comment>
        <translation>Aceasta este o scurtă introducere în acest program. Aici veți afla cele mai importante funcții pentru a folosi acest program mai ușor.&#xd;
&#xd;
Dacă credeți că nu aveți nevoie de această introducere, puteți închide acest dialog.</translation>
    </message>
    <message>
        <source>Way of working</source>
        <comment>TabWayOfWorking</comment>
        <translation>Mod de lucru</translation>
    </message>
    <message>
        <source>The way of working of this program</source>
        <comment>WayOfWorking</comment>
        <translation>Modul de lucru al acestui program</translation>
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
        <translation>Modul de lucru al acestui program se bazează pe &quot;profiluri&quot;. În aceste profiluri se salvează tot ce este necesar pentru copierea de siguranță a datelor dumneavoastră. Printre altele se salvează: dosarul sursă și destinație, intervalul de execuție, modul și prioritatea, tratarea anumitor date, numele profilului.&#xd;
&#xd;
Mulți alți parametri sunt salvați, dar aceștia nu sunt importanți acum.&#xd;
&#xd;
Acest program execută profilurile fie automat, fie manual. Execuția automată a profilurilor este potrivită în special pentru servere sau calculatoare nesupravegheate.&#xd;
&#xd;
Pe pagina următoare veți afla cum să adăugați, să ștergeți și să editați profiluri.</translation>
    </message>
    <message>
        <source>Profile management</source>
        <comment>TabManagement</comment>
        <translation>Gestionarea profilurilor</translation>
    </message>
    <message>
        <source>Add, delete and edit profiles</source>
        <comment>Management</comment>
        <translation>Adăugați, ștergeți și editați profiluri</translation>
    </message>
    <message>
        <source>With the toolbar located on the left you can add, delete and edit profiles.&#xd;
&#xd;
The button for adding new profiles is always enabled.&#xd;
&#xd;
The buttons for deleting profiles (bin) and editing the profile properties (pencil) are only enabled if there is at least one profile selected.</source>
        <comment>ManagementText</comment>
        <translation>Cu bara de instrumente din stânga puteți adăuga, șterge și edita profiluri.&#xd;
&#xd;
Butonul pentru adăugarea de profiluri noi este întotdeauna activ.&#xd;
&#xd;
Butoanele pentru ștergerea profilurilor (coș) și pentru editarea proprietăților profilului (creion) sunt active numai dacă este selectat cel puțin un profil.</translation>
    </message>
    <message>
        <source>View</source>
        <comment>TabView</comment>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>The profile views</source>
        <comment>Views</comment>
        <translation>Vizualizările profilurilor</translation>
    </message>
    <message>
        <source>The profiles can be displayed with different views.&#xd;
&#xd;
List: the list displays the profiles in a small version. Only the profile name will be displayed.&#xd;
&#xd;
Details: displays the profile names with the most important information in a list.</source>
        <comment>ViewsText</comment>
        <translation>Profilurile pot fi afișate în vizualizări diferite.&#xd;
&#xd;
Listă: lista afișează profilurile într-o formă redusă. Se afișează doar numele profilului.&#xd;
&#xd;
Detalii: afișează numele profilurilor cu cele mai importante informații într-o listă.</translation>
    </message>
    <message>
        <source>Profile search</source>
        <comment>TabSearch</comment>
        <translation>Căutarea profilurilor</translation>
    </message>
    <message>
        <source>Find profiles based on their properties</source>
        <comment>Search</comment>
        <translation>Găsiți profiluri după proprietățile lor</translation>
    </message>
    <message>
        <source>You do not need to change every time the profile view to find a specific profile based on its profile properties.&#xd;
&#xd;
The profile search finds for you the profiles which are matching to your criteria!&#xd;
&#xd;
You activate or deactivate the profile search via the main menu » Edit » Profile search or via the shortcut Ctrl + F.</source>
        <comment>SearchText</comment>
        <translation>Nu trebuie să schimbați de fiecare dată vizualizarea profilurilor pentru a găsi un anumit profil după proprietățile sale.&#xd;
&#xd;
Căutarea profilurilor găsește pentru dumneavoastră profilurile care corespund criteriilor dumneavoastră!&#xd;
&#xd;
Activați sau dezactivați căutarea profilurilor din meniul principal » Editare » Căutarea profilurilor sau cu scurtătura CTRL + F.</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>TabUpdates</comment>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>This application supports a full value auto update feature. For privacy reasons this auto-update feature is disabled by default*.&#xd;
&#xd;
You can enable this feature anyway via Options (short cut F5) » Update » Auto Update Options and set an interval in days when the application will search for updates.&#xd;
&#xd;
Of course you can also download updates manually without this auto update feature.</source>
        <comment>UpdatesText</comment>
        <translation>Această aplicație acceptă o actualizare automată completă. Din motive de confidențialitate, această funcție este dezactivată implicit*.&#xd;
&#xd;
O puteți totuși activa din Opțiuni (scurtătura F5) » Actualizare » Opțiunile actualizării automate și stabili un interval în zile la care aplicația va căuta actualizări.&#xd;
&#xd;
Desigur, puteți descărca actualizările și manual, fără această funcție.</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <comment>TabConclusion</comment>
        <translation>Încheiere</translation>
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
        <translation>Această scurtă introducere are scopul de a vă oferi o scurtă privire de ansamblu asupra primilor pași cu acest program.&#xd;
&#xd;
Nu înlocuiește un manual complet și nu trebuie considerată ca atare.&#xd;
&#xd;
Dacă aveți nevoie de mai mult ajutor pentru utilizarea acestui program, vizitați  %s și contactați autorul acestui program.&#xd;
&#xd;
După închiderea acestui dialog veți vedea o dată, dacă doriți, o introducere animată a acestui program.</translation>
    </message>
    <message>
        <source>When closing this dialogue show the graphical {ProductTitle} Quick Start Guide</source>
        <comment>QuickStart</comment>
        <translation>Când închideți acest dialog arată ghidul grafic de inițiere rapidă {ProductTitle}</translation>
    </message>
    <message>
        <source>* = can be changed in the options</source>
        <comment>Footnote</comment>
        <translation>* = poate fi modificat în opțiuni</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Back</comment>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Forward</comment>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Close</comment>
        <translation>Închide</translation>
    </message>
</context>
</TS>
