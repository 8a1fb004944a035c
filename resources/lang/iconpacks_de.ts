<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>TIconPackTitles</name>
    <message>
        <source>Colored icons (default)</source>
        <comment>tiltColor</comment>
        <translation>Farbige Icons (Standard)</translation>
    </message>
    <message>
        <source>Material Icons (filled)</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Material Icons (gefüllt)</translation>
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
        <translation>Vanu White (für Dark-Mode)</translation>
    </message>
</context>
<context>
    <name>TIconPackDescriptions</name>
    <message>
        <source>Multicoloured, beautiful icons. Suitable for everyone who likes default icons</source>
        <comment>tiltColor</comment>
        <translation>Mehrfarbige, schöne Icons. Geeignet für jeden, der Standard-Icons mag</translation>
    </message>
    <message>
        <source>Filled black and white icons with high contrast in material design. Good for colour blindness</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Gefüllte schwarz-weiß Icons mit hohem Kontrast im Material-Design. Gut bei Farbenblindheit</translation>
    </message>
    <message>
        <source>Minimalist style with a hint of blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Minimalistischer Stil mit einem Hauch von Blau</translation>
    </message>
    <message>
        <source>Minimalist style with neutral color</source>
        <comment>tiltVanuGrey</comment>
        <translation>Minimalistischer Stil in einem neutralen Grau</translation>
    </message>
    <message>
        <source>Minimalist style colored in &quot;Kovra red&quot;</source>
        <comment>tiltVanuRed</comment>
        <translation>Minimalistischer Stil in der Farbe &quot;Kovra rot&quot;</translation>
    </message>
    <message>
        <source>Minimalist style in white for dark mode</source>
        <comment>tiltVanuWhite</comment>
        <translation>Minimalistischer Stil in weiß für den Dark-Mode</translation>
    </message>
</context>
<context>
    <name>TRunBeforeAfterStrings</name>
    <message>
        <source>Parameters (optional)</source>
        <comment>ParameterOptional</comment>
        <translation>Parameter (optional)</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>ShowCommandArray[0]</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>minimised</source>
        <comment>ShowCommandArray[1]</comment>
        <translation>minimiert</translation>
    </message>
    <message>
        <source>maximised</source>
        <comment>ShowCommandArray[2]</comment>
        <translation>maximiert</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <comment>RunBeforeAfterOptionTitles[0]</comment>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Delay in ms:</source>
        <comment>RunBeforeAfterOptionTitles[1]</comment>
        <translation>Verzögerung in ms:</translation>
    </message>
    <message>
        <source>Force execution:</source>
        <comment>RunBeforeAfterOptionTitles[2]</comment>
        <translation>Ausführung erzwingen:</translation>
    </message>
    <message>
        <source>Wait for completion:</source>
        <comment>RunBeforeAfterOptionTitles[3]</comment>
        <translation>Auf Beendigung warten:</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <comment>RunBeforeAfterOptionTitles[4]</comment>
        <translation>Anzeigemodus:</translation>
    </message>
    <message>
        <source>Stop on error:</source>
        <comment>RunBeforeAfterOptionTitles[5]</comment>
        <translation>Bei Fehler anhalten:</translation>
    </message>
    <message>
        <source>Start parameters can be specified here</source>
        <comment>RunBeforeAfterOptionHints[0]</comment>
        <translation>Hier können Startparameter angegeben werden</translation>
    </message>
    <message>
        <source>Delay in milliseconds before the execution</source>
        <comment>RunBeforeAfterOptionHints[1]</comment>
        <translation>Verzögerung in Millisekunden vor der Ausführung</translation>
    </message>
    <message>
        <source>Run even if profile has not processed any data</source>
        <comment>RunBeforeAfterOptionHints[2]</comment>
        <translation>Auch ausführen, wenn das Profil keine Daten verarbeitet hat</translation>
    </message>
    <message>
        <source>Wait for the completion of this event before executing the next one</source>
        <comment>RunBeforeAfterOptionHints[3]</comment>
        <translation>Auf das Ende dieses Ereignisses warten, bevor das nächste ausgeführt wird</translation>
    </message>
    <message>
        <source>Possible values:</source>
        <comment>RunBeforeAfterOptionHints[4]</comment>
        <translation>Mögliche Werte:</translation>
    </message>
    <message>
        <source>If an error occurs, the subsequent events will not be executed</source>
        <comment>RunBeforeAfterOptionHints[5]</comment>
        <translation>Wenn ein Fehler auftritt, werden die folgenden Ereignisse nicht ausgeführt</translation>
    </message>
</context>
</TS>
