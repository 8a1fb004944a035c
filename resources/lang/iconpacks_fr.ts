<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>TIconPackTitles</name>
    <message>
        <source>Colored icons (default)</source>
        <comment>tiltColor</comment>
        <translation>Icônes de couleur (standard)</translation>
    </message>
    <message>
        <source>Material Icons (filled)</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icônes matérielles (remplies)</translation>
    </message>
    <message>
        <source>Vanu Blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Vanu Blue</translation>
    </message>
    <message>
        <source>Vanu Grey</source>
        <comment>tiltVanuGrey</comment>
        <translation>Vanu Grey</translation>
    </message>
    <message>
        <source>Vanu Red</source>
        <comment>tiltVanuRed</comment>
        <translation>Vanu Red</translation>
    </message>
    <message>
        <source>Vanu White (for dark mode)</source>
        <comment>tiltVanuWhite</comment>
        <translation>Vanu White (pour le mode nuit)</translation>
    </message>
</context>
<context>
    <name>TIconPackDescriptions</name>
    <message>
        <source>Multicoloured, beautiful icons. Suitable for everyone who likes default icons</source>
        <comment>tiltColor</comment>
        <translation>De belles icônes multicolores. Convient à tous ceux qui aiment les icônes standard</translation>
    </message>
    <message>
        <source>Filled black and white icons with high contrast in material design. Good for colour blindness</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icônes en noir et blanc remplies avec un design en matériau à fort contraste. Bon pour le daltonisme</translation>
    </message>
    <message>
        <source>Minimalist style with a hint of blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Style minimaliste avec une touche de bleu</translation>
    </message>
    <message>
        <source>Minimalist style with neutral color</source>
        <comment>tiltVanuGrey</comment>
        <translation>Style minimaliste avec une couleur neutre</translation>
    </message>
    <message>
        <source>Minimalist style colored in &quot;Kovra red&quot;</source>
        <comment>tiltVanuRed</comment>
        <translation>Style minimaliste de couleur &quot;Kovra rouge&quot;</translation>
    </message>
    <message>
        <source>Minimalist style in white for dark mode</source>
        <comment>tiltVanuWhite</comment>
        <translation>Style minimaliste en blanc pour le mode nuit</translation>
    </message>
</context>
<context>
    <name>TRunBeforeAfterStrings</name>
    <message>
        <source>Parameters (optional)</source>
        <comment>ParameterOptional</comment>
        <translation>Paramètres (facultatif)</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>ShowCommandArray[0]</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>minimised</source>
        <comment>ShowCommandArray[1]</comment>
        <translation>réduit</translation>
    </message>
    <message>
        <source>maximised</source>
        <comment>ShowCommandArray[2]</comment>
        <translation>agrandi</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <comment>RunBeforeAfterOptionTitles[0]</comment>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>Delay in ms:</source>
        <comment>RunBeforeAfterOptionTitles[1]</comment>
        <translation>Délai en ms :</translation>
    </message>
    <message>
        <source>Force execution:</source>
        <comment>RunBeforeAfterOptionTitles[2]</comment>
        <translation>Forcer l&apos;exécution :</translation>
    </message>
    <message>
        <source>Wait for completion:</source>
        <comment>RunBeforeAfterOptionTitles[3]</comment>
        <translation>Attendre la fin :</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <comment>RunBeforeAfterOptionTitles[4]</comment>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Stop on error:</source>
        <comment>RunBeforeAfterOptionTitles[5]</comment>
        <translation>Arrêter en cas d&apos;erreur :</translation>
    </message>
    <message>
        <source>Start parameters can be specified here</source>
        <comment>RunBeforeAfterOptionHints[0]</comment>
        <translation>Les paramètres de démarrage peuvent être indiqués ici</translation>
    </message>
    <message>
        <source>Delay in milliseconds before the execution</source>
        <comment>RunBeforeAfterOptionHints[1]</comment>
        <translation>Délai en millisecondes avant l&apos;exécution</translation>
    </message>
    <message>
        <source>Run even if profile has not processed any data</source>
        <comment>RunBeforeAfterOptionHints[2]</comment>
        <translation>Exécuter même si le profil n&apos;a traité aucune donnée</translation>
    </message>
    <message>
        <source>Wait for the completion of this event before executing the next one</source>
        <comment>RunBeforeAfterOptionHints[3]</comment>
        <translation>Attendre la fin de cet événement avant d&apos;exécuter le suivant</translation>
    </message>
    <message>
        <source>Possible values:</source>
        <comment>RunBeforeAfterOptionHints[4]</comment>
        <translation>Valeurs possibles :</translation>
    </message>
    <message>
        <source>If an error occurs, the subsequent events will not be executed</source>
        <comment>RunBeforeAfterOptionHints[5]</comment>
        <translation>Si une erreur se produit, les événements suivants ne seront pas exécutés</translation>
    </message>
</context>
</TS>
