<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TMessageDialogsButtons</name>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes for all</source>
        <comment>YesToAll</comment>
        <translation>Da pentru toate</translation>
    </message>
    <message>
        <source>No for all</source>
        <comment>NoToAll</comment>
        <translation>Nu pentru toate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimiseToTray</comment>
        <translation>Minimizați la zona de notificări</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Abort</comment>
        <translation>Abandonare</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Retry</comment>
        <translation>Reîncercare</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore</comment>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>All</source>
        <comment>All</comment>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Ajutor</translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Do you really want to move the following profiles to the recycle bin?</source>
        <comment>ConfirmDeleteProfile</comment>
        <translation>Doriți într-adevăr să mutați următoarele profile în coșul de reciclare?</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profiles for good? They cannot be restored.</source>
        <comment>ConfirmDeleteProfileForGood</comment>
        <translation>Doriți într-adevăr să ștergeți definitiv următoarele profile? Nu vor mai putea fi restaurate.</translation>
    </message>
    <message>
        <source>and 1 more profile.</source>
        <comment>And1MoreProfile</comment>
        <translation>și încă 1 profil.</translation>
    </message>
    <message>
        <source>and %d more profiles.</source>
        <comment>AndNMoreProfiles</comment>
        <translation>și încă %d profile</translation>
    </message>
    <message>
        <source>If you delete this profile, it will be deleted permanently!</source>
        <comment>DeleteProfileConsequence</comment>
        <translation>Dacă ștergeți acest profil, va fi șters definitiv!</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profile group?</source>
        <comment>ConfirmDeleteProfileGroup</comment>
        <translation>Doriți într-adevăr să ștergeți următorul grup de profile?</translation>
    </message>
    <message>
        <source>All profiles that belong to this group will&#xd;
be re-assigned to the predefined group.</source>
        <comment>DeleteGroupConsequence</comment>
        <translation>Toate profilele care aparțin acestui grup&#xd;
vor fi reatribuite grupului predefinit.</translation>
    </message>
    <message>
        <source>If you exit {ProductTitle} the automatic execution of profiles will be stopped!&#xd;
&#xd;
Do you really want to exit {ProductTitle}?</source>
        <comment>CloseProgram</comment>
        <translation>Dacă închideți {ProductTitle}, execuția automată a profilelor va fi oprită!&#xd;
&#xd;
Doriți într-adevăr să închideți {ProductTitle}?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics?</source>
        <comment>ResetStatistics</comment>
        <translation>Sigur doriți să resetați toate statisticile?</translation>
    </message>
    <message>
        <source>An error occurred while saving the following profile:</source>
        <comment>ErrorWhileSavingProfile</comment>
        <translation>A apărut o eroare la salvarea următorului profil:</translation>
    </message>
    <message>
        <source>The profile was not saved: a profile&apos;s name and folders cannot hold a line break. Please remove it (shown as ↵) from:</source>
        <comment>LineBreakCannotBeSaved</comment>
        <translation>Profilul nu a fost salvat: numele și dosarele unui profil nu pot conține un sfârșit de rând. Vă rugăm să îl eliminați (afișat ca ↵) din:</translation>
    </message>
    <message>
        <source>All profiles have been recovered!</source>
        <comment>AllProfilesRestored</comment>
        <translation>Toate profilele au fost recuperate!</translation>
    </message>
    <message>
        <source>Do you really want to delete old log files?</source>
        <comment>DeleteOldLogFiles</comment>
        <translation>Doriți într-adevăr să ștergeți fișierele jurnal vechi?</translation>
    </message>
    <message>
        <source>Do you really want to delete this log file?</source>
        <comment>DeleteLogFile</comment>
        <translation>Doriți într-adevăr să ștergeți acest fișier jurnal?</translation>
    </message>
    <message>
        <source>The profile you want to execute does not exist:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Profilul pe care doriți să-l executați nu există:</translation>
    </message>
    <message>
        <source>Do you want to delete the shortcuts for this profile?</source>
        <comment>DeleteShortcut</comment>
        <translation>Doriți să ștergeți scurtăturile acestui profil?</translation>
    </message>
    <message>
        <source>Do you really want to close this window?&#xd;
&#xd;
Warning: all unsaved changes will be lost!</source>
        <comment>ConfirmCloseDialog</comment>
        <translation>Doriți într-adevăr să închideți această fereastră?&#xd;
&#xd;
Atenție: toate modificările nesalvate se vor pierde!</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.&#xd;
&#xd;
Please select a different destination directory!</source>
        <comment>SourcePathisDestPath</comment>
        <translation>Directorul destinație este identic cu directorul sursă.&#xd;
&#xd;
Vă rugăm să selectați un alt director destinație!</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <comment>PleaseSelectDirectory</comment>
        <translation>Vă rugăm să selectați un director</translation>
    </message>
    <message>
        <source>{ProductTitle} was not closed properly the last time!&#xd;
&#xd;
Please close {ProductTitle} always properly to avoid a potential data loss.</source>
        <comment>ProgramNotClosedCorrectly</comment>
        <translation>{ProductTitle} nu a fost închis corect ultima dată!&#xd;
&#xd;
Vă rugăm să închideți întotdeauna {ProductTitle} corect pentru a evita o potențială pierdere de date.</translation>
    </message>
    <message>
        <source>If you activate the Silent Mode, the following temporary changes&#xd;
will be applied without changing the program settings:&#xd;
&#xd;
   - Program notes in the system tray will disappear&#xd;
   - The profile preview will not be displayed again&#xd;
   - The profile processing progress is not visualised&#xd;
&#xd;
Turn off silent mode to undo all changes.&#xd;
Do you want to activate the silent mode now?&#xd;
After activating this mode {ProductTitle} will be minimised.</source>
        <comment>SilentModeInfo</comment>
        <translation>Dacă activați modul silențios, următoarele modificări temporare&#xd;
vor fi aplicate fără a schimba setările programului:&#xd;
&#xd;
   - Notificările programului din zona de notificări vor dispărea&#xd;
   - Previzualizarea profilului nu va mai fi afișată&#xd;
   - Progresul procesării profilelor nu va fi vizualizat&#xd;
&#xd;
Dezactivați modul silențios pentru a anula toate modificările.&#xd;
Doriți să activați modul silențios acum?&#xd;
După activarea acestui mod {ProductTitle} va fi minimizat.</translation>
    </message>
    <message>
        <source>Do you really want to restart {ProductTitle}?</source>
        <comment>RestartProgram</comment>
        <translation>Doriți într-adevăr să reporniți {ProductTitle}?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profile?</source>
        <comment>ConfirmProfileRunExecution</comment>
        <translation>Doriți într-adevăr să rulați următorul profil?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profiles?</source>
        <comment>ConfirmProfileRunExecutionMultiple</comment>
        <translation>Doriți într-adevăr să rulați următoarele profile?</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>SwitchToSilentMode</comment>
        <translation>Activează modul silențios</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>DontShowThisMessageAgain</comment>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Error code</source>
        <comment>ErrorCode</comment>
        <translation>Cod de eroare</translation>
    </message>
    <message>
        <source>A required file to perform updates could not be found.&#xd;
&#xd;
Re-installing or updating the application solves this problem.</source>
        <comment>UpdaterNotFound</comment>
        <translation>Un fișier necesar pentru actualizări nu a fost găsit.&#xd;
&#xd;
Reinstalarea sau actualizarea aplicației rezolvă această problemă.</translation>
    </message>
    <message>
        <source>There have been some fundamental changes that require reinstalling the program.&#xd;
&#xd;
Please download the updated program version from {WebAddress}.</source>
        <comment>ReinstallNeeded</comment>
        <translation>Au existat unele modificări fundamentale care necesită reinstalarea programului.&#xd;
&#xd;
Vă rugăm să descărcați versiunea actualizată a programului de la {WebAddress}.</translation>
    </message>
    <message>
        <source>Clear input box</source>
        <comment>ClearField</comment>
        <translation>Golește câmpul de introducere</translation>
    </message>
    <message>
        <source>Show/hide password</source>
        <comment>ShowHidePassword</comment>
        <translation>Afișează/ascunde parola</translation>
    </message>
    <message>
        <source>Thank you for your message.&#xd;
Your message has been submitted successfully and will be processed as quickly as possible!</source>
        <comment>EMailSent</comment>
        <translation>Vă mulțumim pentru mesaj.&#xd;
Mesajul dumneavoastră a fost trimis cu succes și va fi procesat cât mai repede posibil!</translation>
    </message>
    <message>
        <source>Your message could not be delivered.&#xd;
Please try again later.</source>
        <comment>EMailNotSent</comment>
        <translation>Mesajul dumneavoastră nu a putut fi livrat.&#xd;
Vă rugăm să încercați mai târziu.</translation>
    </message>
    <message>
        <source>(click to close)</source>
        <comment>ClickToClose</comment>
        <translation>(clic pentru a închide)</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup</comment>
        <translation>Grup nou de profile</translation>
    </message>
    <message>
        <source>Please type in a file extension (without point). Example: zip</source>
        <comment>TypeInNewFileExtension</comment>
        <translation>Vă rugăm să introduceți o extensie de fișier (fără punct). Exemplu: zip</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Updater ({UpdaterFileName}) and try again!</source>
        <comment>StopUpdater</comment>
        <translation>Vă rugăm să închideți {ProductTitle} Updater ({UpdaterFileName}) și să încercați din nou!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Server-Client and try again!</source>
        <comment>StopCMDServer</comment>
        <translation>Vă rugăm să închideți {ProductTitle} Server-Client și să încercați din nou!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Client ({CommandClientFileName}) and try again!</source>
        <comment>StopCMDClient</comment>
        <translation>Vă rugăm să închideți {ProductTitle} Client ({CommandClientFileName}) și să încercați din nou!</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>CaptionWarning</comment>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Informație</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>CaptionConfirmation</comment>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
More than %s files were found, which must be listed.&#xd;
This possibly may take several minutes to complete.&#xd;
&#xd;
Do you want to display the graphical interface of the&#xd;
file list (profile preview) anyway?</source>
        <comment>ManyFilesForIndexing</comment>
        <translation>Atenție!&#xd;
&#xd;
Au fost găsite mai mult de %s fișiere care trebuie listate.&#xd;
Acest lucru poate dura câteva minute.&#xd;
&#xd;
Doriți totuși să afișați interfața grafică a&#xd;
listei de fișiere (previzualizarea profilului)?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your version of {ProductTitle} is newer than the experimental version you want to download.&#xd;
Do you want to download the update anyway?</source>
        <comment>ClientNewerThanUpdate</comment>
        <translation>Atenție!&#xd;
&#xd;
Versiunea dumneavoastră de {ProductTitle} este mai nouă decât versiunea experimentală pe care doriți să o descărcați.&#xd;
Doriți totuși să descărcați actualizarea?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your computer uses a single-core processor.&#xd;
If the priority is set too high, it may be that your computer may stop responding.&#xd;
Therefore, please ensure to not set the priority too high.</source>
        <comment>SingleCoreWarning</comment>
        <translation>Atenție!&#xd;
&#xd;
Computerul dumneavoastră folosește un procesor cu un singur nucleu.&#xd;
Dacă prioritatea este setată prea mare, computerul poate înceta să mai răspundă.&#xd;
Prin urmare, vă rugăm să nu setați prioritatea prea mare.</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
There is currently a profile running.&#xd;
The language will be changed after this profile run has been completed.</source>
        <comment>ChangingLanguageAfterProfileFinished</comment>
        <translation>Atenție!&#xd;
&#xd;
În prezent rulează un profil.&#xd;
Limba va fi schimbată după ce rularea acestui profil s-a încheiat.</translation>
    </message>
    <message>
        <source>Log export</source>
        <comment>LogExport</comment>
        <translation>Export jurnal</translation>
    </message>
    <message>
        <source>All files|*.*|Text files|*.txt</source>
        <comment>TextFilesFilter</comment>
        <translation>All files|*.*|Text files|*.txt</translation>
    </message>
    <message>
        <source>All files|*.*|HTML files|*.html; *.htm</source>
        <comment>HTMLFilesFilter</comment>
        <translation>All files|*.*|HTML files|*.html</translation>
    </message>
    <message>
        <source>Dialogue closes in %d seconds</source>
        <comment>DialogAutoCloseInXSeconds</comment>
        <translation>Dialogul se închide în %d secunde</translation>
    </message>
    <message>
        <source>All profiles have been executed! The following statistics were recorded</source>
        <comment>AllProfilesFinished</comment>
        <translation>Toate profilele au fost executate! Au fost înregistrate următoarele statistici</translation>
    </message>
    <message>
        <source>Only the first %d of the %d stored profiles could be loaded. The following profiles were not loaded; they stay unchanged in the profile file:</source>
        <comment>ProfilesNotLoaded</comment>
        <translation>Doar primele %d din cele %d profiluri salvate au putut fi încărcate. Următoarele profiluri nu au fost încărcate; ele rămân neschimbate în fișierul de profiluri:</translation>
    </message>
    <message>
        <source>The profile file changed again and again while it was read and may not have been read whole. The profiles shown may not be all it holds. The file itself keeps every profile: only the profiles you change are written back to it.</source>
        <comment>ProfilesFileChangedWhileRead</comment>
        <translation>Fișierul de profiluri s-a schimbat în mod repetat în timp ce era citit și este posibil să nu fi fost citit complet. Este posibil ca profilurile afișate să nu fie toate cele pe care le conține. Fișierul în sine păstrează toate profilurile: doar profilurile pe care le modificați sunt scrise înapoi în el.</translation>
    </message>
    <message>
        <source>While {ProductTitle} ran, another program changed profiles in the profile file that {ProductTitle} changed too. The profile file holds them as {ProductTitle} left them; the file as the other program had left it was kept as:</source>
        <comment>ProfilesFileVersionsKept</comment>
        <translation>În timp ce {ProductTitle} rula, un alt program a modificat în fișierul de profiluri profiluri pe care le-a modificat și {ProductTitle}. Fișierul de profiluri le conține așa cum le-a lăsat {ProductTitle}; fișierul așa cum îl lăsase celălalt program a fost păstrat ca:</translation>
    </message>
</context>
<context>
    <name>TAboutTexts</name>
    <message>
        <source>This program is free software: you may use, copy and share it&lt;br&gt;under the terms of its licence.&lt;br&gt;It comes without any warranty.</source>
        <comment>LicenceText</comment>
        <translation>Acest program este software liber: îl puteți folosi, copia și distribui&lt;br&gt;în condițiile licenței sale.&lt;br&gt;Este furnizat fără nicio garanție.</translation>
    </message>
</context>
</TS>
