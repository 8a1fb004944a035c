<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TFormUpdateAboutStrings</name>
    <message>
        <source>About {ProductTitle}</source>
        <comment>Caption</comment>
        <translation>À propos de {ProductTitle}</translation>
    </message>
    <message>
        <source>About</source>
        <comment>TabSheet1</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright notices</source>
        <comment>TabSheet2</comment>
        <translation>Mentions de droits d&apos;auteur</translation>
    </message>
    <message>
        <source>{ProductTitle} is a backup program by the {ProductTitle} developers and may be used under the terms of its licence.</source>
        <comment>LicenceSentence</comment>
        <translation>{ProductTitle} est un programme de sauvegarde des développeurs de {ProductTitle} et peut être utilisé selon les termes de sa licence.</translation>
    </message>
    <message>
        <source>Visit the website of {ProductTitle} now!</source>
        <comment>KvLabel1</comment>
        <translation>Visitez maintenant le site web de {ProductTitle} !</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>Button2</comment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <comment>AllRightsReserved</comment>
        <translation>Tous droits réservés</translation>
    </message>
    <message>
        <source>or delete downloaded files</source>
        <comment>KvLabel3</comment>
        <translation>ou supprimer les fichiers téléchargés</translation>
    </message>
    <message>
        <source>Most recent check for updates:</source>
        <comment>Label5</comment>
        <translation>Dernière recherche de mises à jour :</translation>
    </message>
    <message>
        <source>Updates were installed:</source>
        <comment>Label17</comment>
        <translation>Mises à jour installées :</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <comment>Label19</comment>
        <translation>Canal de mise à jour :</translation>
    </message>
    <message>
        <source>(change)</source>
        <comment>KvLabel5</comment>
        <translation>(modifier)</translation>
    </message>
    <message>
        <source>(try again)</source>
        <comment>KvLabel4</comment>
        <translation>(réessayer)</translation>
    </message>
    <message>
        <source>3rd party software</source>
        <comment>TabSheet4</comment>
        <translation>Logiciels tiers</translation>
    </message>
    <message>
        <source>Parts of this program are based on 3rd party software, which is listed below:</source>
        <comment>Label16</comment>
        <translation>Des parties de ce programme reposent sur des logiciels tiers, énumérés ci-dessous :</translation>
    </message>
    <message>
        <source>by</source>
        <comment>MakerPreposition</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>For everyone who lost a file</source>
        <comment>TabSheet5</comment>
        <translation>Pour tous ceux qui ont perdu un fichier</translation>
    </message>
    <message>
        <source>This program is dedicated to everyone who once lost a file that mattered and decided that it would never happen again.&#xd;
&#xd;
May your backups always be there when you need them.</source>
        <comment>Label24</comment>
        <translation>Ce programme est dédié à tous ceux qui ont un jour perdu un fichier important et ont décidé que cela ne se reproduirait plus jamais.&#xd;
&#xd;
Que vos sauvegardes soient toujours là quand vous en avez besoin.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button1</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFormUpdateDetailsStrings</name>
    <message>
        <source>{ProductTitle} update</source>
        <comment>Caption</comment>
        <translation>Mise à jour de {ProductTitle}</translation>
    </message>
    <message>
        <source>Please select the updates you want to download and install:</source>
        <comment>Label1</comment>
        <translation>Veuillez choisir les mises à jour à télécharger et à installer :</translation>
    </message>
    <message>
        <source>Program updates</source>
        <comment>CheckBox1</comment>
        <translation>Mises à jour du programme</translation>
    </message>
    <message>
        <source>Additional updates</source>
        <comment>CheckBox2</comment>
        <translation>Mises à jour supplémentaires</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>Button1</comment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Switch to Silent Update</source>
        <comment>CheckBox3</comment>
        <translation>Passer aux mises à jour silencieuses</translation>
    </message>
    <message>
        <source>Filename</source>
        <comment>ListView1[0]</comment>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ListView1[1]</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>ListView1[2]</comment>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Original</source>
        <comment>ListView1[3]</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>Button4</comment>
        <translation>Choisir les mises à jour</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <comment>Button5</comment>
        <translation>Afficher les changements</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button3</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button2</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFormUpdateAvailableStrings</name>
    <message>
        <source>Show options</source>
        <comment>Image2</comment>
        <translation>Afficher les options</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>InfoWindowCloseImage</comment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
