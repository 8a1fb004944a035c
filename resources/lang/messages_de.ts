<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TMessageDialogsButtons</name>
    <message>
        <source>Yes</source>
        <comment>Yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>No</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes for all</source>
        <comment>YesToAll</comment>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>No for all</source>
        <comment>NoToAll</comment>
        <translation>Nein für alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Minimise to system tray</source>
        <comment>MinimiseToTray</comment>
        <translation>Zum Systemtray minimieren</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Abort</comment>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Retry</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Ignore</comment>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>All</source>
        <comment>All</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Do you really want to move the following profiles to the recycle bin?</source>
        <comment>ConfirmDeleteProfile</comment>
        <translation>Möchten Sie die folgenden Profile wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profiles for good? They cannot be restored.</source>
        <comment>ConfirmDeleteProfileForGood</comment>
        <translation>Möchten Sie die folgenden Profile wirklich endgültig löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>and 1 more profile.</source>
        <comment>And1MoreProfile</comment>
        <translation>und 1 weiteres Profil.</translation>
    </message>
    <message>
        <source>and %d more profiles.</source>
        <comment>AndNMoreProfiles</comment>
        <translation>und %d weitere Profile.</translation>
    </message>
    <message>
        <source>If you delete this profile, it will be deleted permanently!</source>
        <comment>DeleteProfileConsequence</comment>
        <translation>Wenn Sie dieses Profil löschen, wird es endgültig gelöscht!</translation>
    </message>
    <message>
        <source>Do you really want to delete the following profile group?</source>
        <comment>ConfirmDeleteProfileGroup</comment>
        <translation>Möchten Sie die folgende Profilgruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>All profiles that belong to this group will&#xd;
be re-assigned to the predefined group.</source>
        <comment>DeleteGroupConsequence</comment>
        <translation>Alle Profile, die zu dieser Gruppe gehören,&#xd;
werden der vordefinierten Gruppe zugeordnet.</translation>
    </message>
    <message>
        <source>If you exit {ProductTitle} the automatic execution of profiles will be stopped!&#xd;
&#xd;
Do you really want to exit {ProductTitle}?</source>
        <comment>CloseProgram</comment>
        <translation>Wenn Sie {ProductTitle} beenden, werden keine Profile mehr automatisch ausgeführt.&#xd;
&#xd;
Sind Sie sicher, dass Sie {ProductTitle} beenden wollen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics?</source>
        <comment>ResetStatistics</comment>
        <translation>Möchten Sie wirklich alle Statistiken zurücksetzen?</translation>
    </message>
    <message>
        <source>An error occurred while saving the following profile:</source>
        <comment>ErrorWhileSavingProfile</comment>
        <translation>Beim Speichern des folgenden Profils ist ein Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>The profile was not saved: a profile&apos;s name and folders cannot hold a line break. Please remove it (shown as ↵) from:</source>
        <comment>LineBreakCannotBeSaved</comment>
        <translation>Das Profil wurde nicht gespeichert: Name und Ordner eines Profils können keinen Zeilenumbruch enthalten. Bitte entfernen Sie ihn (als ↵ angezeigt) aus:</translation>
    </message>
    <message>
        <source>All profiles have been recovered!</source>
        <comment>AllProfilesRestored</comment>
        <translation>Alle Profile wurden wiederhergestellt!</translation>
    </message>
    <message>
        <source>Do you really want to delete old log files?</source>
        <comment>DeleteOldLogFiles</comment>
        <translation>Möchten Sie alte Protokolldateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this log file?</source>
        <comment>DeleteLogFile</comment>
        <translation>Möchten Sie diese Protokolldatei wirklich löschen?</translation>
    </message>
    <message>
        <source>The profile you want to execute does not exist:</source>
        <comment>ProfileDoesNotExist</comment>
        <translation>Das Profil, das Sie ausführen möchten, existiert nicht:</translation>
    </message>
    <message>
        <source>Do you want to delete the shortcuts for this profile?</source>
        <comment>DeleteShortcut</comment>
        <translation>Möchten Sie die Verknüpfungen dieses Profils löschen?</translation>
    </message>
    <message>
        <source>Do you really want to close this window?&#xd;
&#xd;
Warning: all unsaved changes will be lost!</source>
        <comment>ConfirmCloseDialog</comment>
        <translation>Möchten Sie dieses Fenster wirklich schließen?&#xd;
&#xd;
Warnung: alle nicht gespeicherten Änderungen gehen verloren!</translation>
    </message>
    <message>
        <source>The destination directory is identical to the source directory.&#xd;
&#xd;
Please select a different destination directory!</source>
        <comment>SourcePathisDestPath</comment>
        <translation>Das Zielverzeichnis ist mit dem Quellverzeichnis identisch.&#xd;
&#xd;
Bitte wählen Sie ein anderes Zielverzeichnis!</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <comment>PleaseSelectDirectory</comment>
        <translation>Bitte wählen Sie ein Verzeichnis</translation>
    </message>
    <message>
        <source>{ProductTitle} was not closed properly the last time!&#xd;
&#xd;
Please close {ProductTitle} always properly to avoid a potential data loss.</source>
        <comment>ProgramNotClosedCorrectly</comment>
        <translation>{ProductTitle} wurde beim letzten Mal nicht ordnungsgemäß beendet!&#xd;
&#xd;
Bitte beenden Sie {ProductTitle} immer ordnungsgemäß,&#xd;
um einen potentiellen Datenverlust zu vermeiden.</translation>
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
        <translation>Wenn Sie den Silent-Modus aktivieren, werden folgende vorübergehende Änderungen&#xd;
vorgenommen, ohne die Programmeinstellungen zu verändern:&#xd;
&#xd;
   - Programmhinweise im Systemtray werden nicht mehr angezeigt&#xd;
   - Die Profilvorschau wird nicht mehr angezeigt&#xd;
   - Der Fortschritt der Profilverarbeitung wird nicht visualisiert&#xd;
&#xd;
Deaktivieren Sie den Silent-Modus, um alle Änderungen rückgängig zu machen.&#xd;
Möchten Sie den Silent-Modus jetzt aktivieren?&#xd;
Nach der Aktivierung dieses Modus wird {ProductTitle} minimiert.</translation>
    </message>
    <message>
        <source>Do you really want to restart {ProductTitle}?</source>
        <comment>RestartProgram</comment>
        <translation>Möchten Sie {ProductTitle} wirklich neu starten?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profile?</source>
        <comment>ConfirmProfileRunExecution</comment>
        <translation>Möchten Sie das folgende Profil wirklich ausführen?</translation>
    </message>
    <message>
        <source>Do you really want to run the following profiles?</source>
        <comment>ConfirmProfileRunExecutionMultiple</comment>
        <translation>Möchten Sie die folgenden Profile wirklich ausführen?</translation>
    </message>
    <message>
        <source>Activate Silent Mode</source>
        <comment>SwitchToSilentMode</comment>
        <translation>Silent-Modus aktivieren</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>DontShowThisMessageAgain</comment>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Error code</source>
        <comment>ErrorCode</comment>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>A required file to perform updates could not be found.&#xd;
&#xd;
Re-installing or updating the application solves this problem.</source>
        <comment>UpdaterNotFound</comment>
        <translation>Eine für Updates benötigte Datei wurde nicht gefunden.&#xd;
&#xd;
Eine Neuinstallation oder ein Update der Anwendung behebt dieses Problem.</translation>
    </message>
    <message>
        <source>There have been some fundamental changes that require reinstalling the program.&#xd;
&#xd;
Please download the updated program version from {WebAddress}.</source>
        <comment>ReinstallNeeded</comment>
        <translation>Es gab einige grundlegende Änderungen, die eine Neuinstallation des Programms erfordern.&#xd;
&#xd;
Bitte laden Sie die aktualisierte Programmversion von {WebAddress} herunter.</translation>
    </message>
    <message>
        <source>Clear input box</source>
        <comment>ClearField</comment>
        <translation>Eingabefeld leeren</translation>
    </message>
    <message>
        <source>Show/hide password</source>
        <comment>ShowHidePassword</comment>
        <translation>Passwort anzeigen/verbergen</translation>
    </message>
    <message>
        <source>Thank you for your message.&#xd;
Your message has been submitted successfully and will be processed as quickly as possible!</source>
        <comment>EMailSent</comment>
        <translation>Vielen Dank für Ihre Nachricht.&#xd;
Ihre Nachricht wurde erfolgreich übermittelt und wird so schnell wie möglich bearbeitet!</translation>
    </message>
    <message>
        <source>Your message could not be delivered.&#xd;
Please try again later.</source>
        <comment>EMailNotSent</comment>
        <translation>Ihre Nachricht konnte nicht zugestellt werden.&#xd;
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>(click to close)</source>
        <comment>ClickToClose</comment>
        <translation>(zum Schließen klicken)</translation>
    </message>
    <message>
        <source>New profile group</source>
        <comment>NewProfileGroup</comment>
        <translation>Neue Profilgruppe</translation>
    </message>
    <message>
        <source>Please type in a file extension (without point). Example: zip</source>
        <comment>TypeInNewFileExtension</comment>
        <translation>Bitte geben Sie eine Dateiendung ein (ohne Punkt). Beispiel: zip</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Updater ({UpdaterFileName}) and try again!</source>
        <comment>StopUpdater</comment>
        <translation>Bitte beenden Sie den {ProductTitle} Updater ({UpdaterFileName}) und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Server-Client and try again!</source>
        <comment>StopCMDServer</comment>
        <translation>Bitte beenden Sie den {ProductTitle} Server und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Please close the {ProductTitle} Client ({CommandClientFileName}) and try again!</source>
        <comment>StopCMDClient</comment>
        <translation>Bitte beenden Sie den {ProductTitle} Server-Client und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>CaptionWarning</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>CaptionError</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>CaptionInformation</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>CaptionConfirmation</comment>
        <translation>Bestätigung</translation>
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
        <translation>Warnung!&#xd;
&#xd;
Es wurden mehr als %s Dateien gefunden, die aufgelistet werden müssen.&#xd;
Dies kann unter Umständen mehrere Minuten dauern.&#xd;
&#xd;
Möchten Sie die grafische Oberfläche der&#xd;
Dateiliste (Profilvorschau) trotzdem anzeigen?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your version of {ProductTitle} is newer than the experimental version you want to download.&#xd;
Do you want to download the update anyway?</source>
        <comment>ClientNewerThanUpdate</comment>
        <translation>Warnung!&#xd;
&#xd;
Ihre Version von {ProductTitle} ist neuer als die experimentelle Version, die Sie herunterladen möchten.&#xd;
Möchten Sie das Update trotzdem herunterladen?</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
Your computer uses a single-core processor.&#xd;
If the priority is set too high, it may be that your computer may stop responding.&#xd;
Therefore, please ensure to not set the priority too high.</source>
        <comment>SingleCoreWarning</comment>
        <translation>Warnung!&#xd;
&#xd;
Ihr Computer verwendet einen Einkernprozessor.&#xd;
Wenn die Priorität zu hoch eingestellt ist, reagiert Ihr Computer möglicherweise nicht mehr.&#xd;
Bitte stellen Sie die Priorität daher nicht zu hoch ein.</translation>
    </message>
    <message>
        <source>Warning!&#xd;
&#xd;
There is currently a profile running.&#xd;
The language will be changed after this profile run has been completed.</source>
        <comment>ChangingLanguageAfterProfileFinished</comment>
        <translation>Warnung!&#xd;
&#xd;
Es wird gerade ein Profil ausgeführt.&#xd;
Die Sprache wird geändert, sobald die Ausführung dieses Profils abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Log export</source>
        <comment>LogExport</comment>
        <translation>Protokollexport</translation>
    </message>
    <message>
        <source>All files|*.*|Text files|*.txt</source>
        <comment>TextFilesFilter</comment>
        <translation>Alle Dateien|*.*|Textdateien|*.txt</translation>
    </message>
    <message>
        <source>All files|*.*|HTML files|*.html; *.htm</source>
        <comment>HTMLFilesFilter</comment>
        <translation>Alle Dateien|*.*|HTML-Dateien|*.html; *.htm</translation>
    </message>
    <message>
        <source>Dialogue closes in %d seconds</source>
        <comment>DialogAutoCloseInXSeconds</comment>
        <translation>Dialog wird in %d Sekunden geschlossen</translation>
    </message>
    <message>
        <source>All profiles have been executed! The following statistics were recorded</source>
        <comment>AllProfilesFinished</comment>
        <translation>Alle Profile wurden ausgeführt! Folgende Statistiken wurden erfasst</translation>
    </message>
    <message>
        <source>Only the first %d of the %d stored profiles could be loaded. The following profiles were not loaded; they stay unchanged in the profile file:</source>
        <comment>ProfilesNotLoaded</comment>
        <translation>Nur die ersten %d der %d gespeicherten Profile konnten geladen werden. Die folgenden Profile wurden nicht geladen; sie bleiben unverändert in der Profildatei erhalten:</translation>
    </message>
    <message>
        <source>The profile file changed again and again while it was read and may not have been read whole. The profiles shown may not be all it holds. The file itself keeps every profile: only the profiles you change are written back to it.</source>
        <comment>ProfilesFileChangedWhileRead</comment>
        <translation>Die Profildatei hat sich beim Lesen wiederholt geändert und wurde möglicherweise nicht vollständig gelesen. Die angezeigten Profile sind daher eventuell nicht alle, die sie enthält. Die Datei selbst behält alle Profile: Nur Profile, die Sie ändern, werden in sie zurückgeschrieben.</translation>
    </message>
    <message>
        <source>While {ProductTitle} ran, another program changed profiles in the profile file that {ProductTitle} changed too. The profile file holds them as {ProductTitle} left them; the file as the other program had left it was kept as:</source>
        <comment>ProfilesFileVersionsKept</comment>
        <translation>Während {ProductTitle} lief, hat ein anderes Programm Profile in der Profildatei geändert, die auch {ProductTitle} geändert hat. Die Profildatei enthält sie so, wie {ProductTitle} sie hinterlassen hat; die Datei, wie das andere Programm sie hinterlassen hatte, wurde aufbewahrt als:</translation>
    </message>
</context>
<context>
    <name>TAboutTexts</name>
    <message>
        <source>This program is free software: you may use, copy and share it&lt;br&gt;under the terms of its licence.&lt;br&gt;It comes without any warranty.</source>
        <comment>LicenceText</comment>
        <translation>Dieses Programm ist freie Software: Sie dürfen es unter den Bedingungen&lt;br&gt;seiner Lizenz nutzen, kopieren und weitergeben.&lt;br&gt;Es wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
</context>
</TS>
