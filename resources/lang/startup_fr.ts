<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TStartUpStrings</name>
    <message>
        <source>An error occurred while detecting your Windows version.&#xd;
&#xd;
This program will be stopped now.&#xd;
Please restart the application in compatibility mode&#xd;
with at least Windows XP as operating system to resolve this problem.</source>
        <comment>WindowsVersionUnknown</comment>
        <translation>Une erreur s&apos;est produite lors de la détection de votre version de Windows.&#xd;
&#xd;
Ce programme sera arrêté ici.&#xd;
Veuillez redémarrer l&apos;application en mode de compatibilité&#xd;
avec au moins Windows XP comme système d&apos;exploitation pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>This program is only compatible with Windows XP and newer.&#xd;
&#xd;
This application will be stopped now.</source>
        <comment>WindowsOlderThanXP</comment>
        <translation>Ce programme est uniquement compatible avec Windows XP et les versions plus récentes.&#xd;
&#xd;
Cette application sera arrêté ici.</translation>
    </message>
    <message>
        <source>A professional and fully automatic backup solution</source>
        <comment>ProgramDescriptionShort</comment>
        <translation>Une solution de sauvegarde professionnelle et automatique</translation>
    </message>
    <message>
        <source>You can use this program but modifications won&apos;t be saved!</source>
        <comment>IgnoreSaveSettings</comment>
        <translation>Vous pouvez utiliser ce programme mais aucun changement ne sera sauvegardé !</translation>
    </message>
    <message>
        <source>Do you want to start this program with administrator privileges?</source>
        <comment>RestartWithAdmin</comment>
        <translation>Voulez-vous exécuter ce programme avec les droits d&apos;administrateur ?</translation>
    </message>
    <message>
        <source>This program can not write to the configuration directory:&#xd;
%s</source>
        <comment>CannotWriteToPath</comment>
        <translation>Ce programme ne peut pas écrire dans le répertoire de configuration :&#xd;
%s</translation>
    </message>
    <message>
        <source>Apparently you have started this application for the first time.&#xd;
&#xd;
Do you want to use this application in portable mode?</source>
        <comment>FirstStartMessage</comment>
        <translation>Apparemment, vous avez lancé cette application pour la première fois.&#xd;
&#xd;
Voulez-vous utiliser cette application en mode portable ?</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ErrorCaption</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>QuestionCaption</comment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ButtonClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>ButtonIgnore</comment>
        <translation>Ignorer</translation>
    </message>
</context>
</TS>
