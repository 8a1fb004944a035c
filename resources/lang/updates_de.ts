<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TUpdaterStrings</name>
    <message>
        <source>Downloading update ...</source>
        <comment>DownloadingUpdates</comment>
        <translation>Update wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Restart for applying the update</source>
        <comment>InstallUpdates</comment>
        <translation>Neustart, um das Update anzuwenden</translation>
    </message>
    <message>
        <source>Update has been installed successfully</source>
        <comment>UpdatesApplied</comment>
        <translation>Das Update wurde erfolgreich installiert</translation>
    </message>
    <message>
        <source>is up-to-date</source>
        <comment>IsCurrent</comment>
        <translation>ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Update server could not be found</source>
        <comment>Offline</comment>
        <translation>Der Update-Server wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The server is currently being maintained</source>
        <comment>UpdatesCurrentlyDisabled</comment>
        <translation>Der Server wird gerade gewartet</translation>
    </message>
    <message>
        <source>Looking for updates ...</source>
        <comment>LookingForUpdates</comment>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>CheckForUpdates</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Updates have been successfully installed</source>
        <comment>UpdatesInstalled</comment>
        <translation>Die Updates wurden erfolgreich installiert</translation>
    </message>
    <message>
        <source>Main program</source>
        <comment>ProgramUpdate</comment>
        <translation>Hauptprogramm</translation>
    </message>
    <message>
        <source>Additional update</source>
        <comment>AdditionalUpdate</comment>
        <translation>Zusätzliches Update</translation>
    </message>
    <message>
        <source>security update</source>
        <comment>SecurityUpdate</comment>
        <translation>Sicherheitsupdate</translation>
    </message>
    <message>
        <source>important</source>
        <comment>ImportantUpdate</comment>
        <translation>wichtig</translation>
    </message>
    <message>
        <source>optional</source>
        <comment>OptionalUpdate</comment>
        <translation>optional</translation>
    </message>
    <message>
        <source>recommended</source>
        <comment>RecommendedUpdate</comment>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>FileMissing</comment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>modified</source>
        <comment>FileModified</comment>
        <translation>verändert</translation>
    </message>
    <message>
        <source>This installation of {ProductTitle} is updated by the system&apos;s package manager. Please install the new version through it.</source>
        <comment>UpdatedByPackageManager</comment>
        <translation>Diese Installation von {ProductTitle} wird von der Paketverwaltung des Systems aktualisiert. Bitte installieren Sie die neue Version über diese.</translation>
    </message>
    <message>
        <source>{ProductTitle} cannot install updates here: your user account cannot write its program folder. Please install the new version yourself, or give your account write access to the program folder.</source>
        <comment>ProgramFolderNotWritable</comment>
        <translation>{ProductTitle} kann hier keine Updates installieren: Ihr Benutzerkonto kann den Programmordner nicht beschreiben. Bitte installieren Sie die neue Version selbst oder geben Sie Ihrem Konto Schreibrechte für den Programmordner.</translation>
    </message>
    <message>
        <source>The update could not be verified and was discarded</source>
        <comment>UpdateDiscarded</comment>
        <translation>Das Update konnte nicht überprüft werden und wurde verworfen</translation>
    </message>
    <message>
        <source>The update was not installed: %s.&#xd;
&#xd;
{ProductTitle} is unchanged; you can check for updates again in the about window.</source>
        <comment>UpdateNotInstalled</comment>
        <translation>Das Update wurde nicht installiert: %s.&#xd;
&#xd;
{ProductTitle} ist unverändert; Sie können im Fenster „Über“ erneut nach Updates suchen.</translation>
    </message>
    <message>
        <source>the list of the downloaded files is damaged</source>
        <comment>UpdateRefusals[0]</comment>
        <translation>die Liste der heruntergeladenen Dateien ist beschädigt</translation>
    </message>
    <message>
        <source>a downloaded file would have been installed outside the program folder</source>
        <comment>UpdateRefusals[1]</comment>
        <translation>eine heruntergeladene Datei wäre außerhalb des Programmordners installiert worden</translation>
    </message>
    <message>
        <source>a downloaded file is missing</source>
        <comment>UpdateRefusals[2]</comment>
        <translation>eine heruntergeladene Datei fehlt</translation>
    </message>
    <message>
        <source>a downloaded file was changed after the download</source>
        <comment>UpdateRefusals[3]</comment>
        <translation>eine heruntergeladene Datei wurde nach dem Herunterladen verändert</translation>
    </message>
    <message>
        <source>a downloaded file could not be read</source>
        <comment>UpdateRefusals[4]</comment>
        <translation>eine heruntergeladene Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>a folder stands where a program file belongs</source>
        <comment>UpdateRefusals[5]</comment>
        <translation>an der Stelle einer Programmdatei steht ein Ordner</translation>
    </message>
    <message>
        <source>the program folder could not be written</source>
        <comment>UpdateRefusals[6]</comment>
        <translation>in den Programmordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the new main program does not start on this computer</source>
        <comment>UpdateRefusals[7]</comment>
        <translation>das neue Hauptprogramm startet auf diesem Computer nicht</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <comment>UpdateRefusalWithCause</comment>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>it ended with status %d</source>
        <comment>ProgramEndedWithStatus</comment>
        <translation>es endete mit dem Status %d</translation>
    </message>
    <message>
        <source>it did not end within %d seconds</source>
        <comment>ProgramDidNotEnd</comment>
        <translation>es endete nicht innerhalb von %d Sekunden</translation>
    </message>
</context>
<context>
    <name>TUpdateInfoWindowTexts</name>
    <message>
        <source>Updates available for {ProductTitle}</source>
        <comment>Caption[0]</comment>
        <translation>Updates für {ProductTitle} verfügbar</translation>
    </message>
    <message>
        <source>Download updates for {ProductTitle}</source>
        <comment>Caption[1]</comment>
        <translation>Updates für {ProductTitle} heruntergeladen</translation>
    </message>
    <message>
        <source>Download updates now</source>
        <comment>InstallUpdatesNow[0]</comment>
        <translation>Updates jetzt herunterladen</translation>
    </message>
    <message>
        <source>Install updates now</source>
        <comment>InstallUpdatesNow[1]</comment>
        <translation>Updates jetzt installieren</translation>
    </message>
    <message>
        <source>Open changelog in browser</source>
        <comment>ShowUpdateInfo</comment>
        <translation>Änderungen im Browser anzeigen</translation>
    </message>
</context>
</TS>
