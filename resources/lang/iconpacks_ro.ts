<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_GB">
<context>
    <name>TIconPackTitles</name>
    <message>
        <source>Colored icons (default)</source>
        <comment>tiltColor</comment>
        <translation>Pictograme de culoare (standard)</translation>
    </message>
    <message>
        <source>Material Icons (filled)</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icoane materiale (umplute)</translation>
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
        <translation>Vanu White (pentru modul întunecat)</translation>
    </message>
</context>
<context>
    <name>TIconPackDescriptions</name>
    <message>
        <source>Multicoloured, beautiful icons. Suitable for everyone who likes default icons</source>
        <comment>tiltColor</comment>
        <translation>Icoane multicolore, frumoase. Potrivit pentru oricine îi plac pictogramele standard</translation>
    </message>
    <message>
        <source>Filled black and white icons with high contrast in material design. Good for colour blindness</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icoane alb-negru umplute cu contrast ridicat în designul materialului. Bun pentru orbire</translation>
    </message>
    <message>
        <source>Minimalist style with a hint of blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Stil minimalist cu o notă de albastru</translation>
    </message>
    <message>
        <source>Minimalist style with neutral color</source>
        <comment>tiltVanuGrey</comment>
        <translation>Stil minimalist cu culoare neutră</translation>
    </message>
    <message>
        <source>Minimalist style colored in &quot;Kovra red&quot;</source>
        <comment>tiltVanuRed</comment>
        <translation>Stil minimalist în culoare &quot;roșu Kovra&quot;</translation>
    </message>
    <message>
        <source>Minimalist style in white for dark mode</source>
        <comment>tiltVanuWhite</comment>
        <translation>Stil minimalist în alb pentru modul întunecat</translation>
    </message>
</context>
<context>
    <name>TRunBeforeAfterStrings</name>
    <message>
        <source>Parameters (optional)</source>
        <comment>ParameterOptional</comment>
        <translation>Parametri (opțional)</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>ShowCommandArray[0]</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>minimised</source>
        <comment>ShowCommandArray[1]</comment>
        <translation>minimizat</translation>
    </message>
    <message>
        <source>maximised</source>
        <comment>ShowCommandArray[2]</comment>
        <translation>maximizat</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <comment>RunBeforeAfterOptionTitles[0]</comment>
        <translation>Parametri:</translation>
    </message>
    <message>
        <source>Delay in ms:</source>
        <comment>RunBeforeAfterOptionTitles[1]</comment>
        <translation>Întârziere în ms:</translation>
    </message>
    <message>
        <source>Force execution:</source>
        <comment>RunBeforeAfterOptionTitles[2]</comment>
        <translation>Forțează execuția:</translation>
    </message>
    <message>
        <source>Wait for completion:</source>
        <comment>RunBeforeAfterOptionTitles[3]</comment>
        <translation>Așteaptă finalizarea:</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <comment>RunBeforeAfterOptionTitles[4]</comment>
        <translation>Mod de afișare:</translation>
    </message>
    <message>
        <source>Stop on error:</source>
        <comment>RunBeforeAfterOptionTitles[5]</comment>
        <translation>Oprește în caz de eroare</translation>
    </message>
    <message>
        <source>Start parameters can be specified here</source>
        <comment>RunBeforeAfterOptionHints[0]</comment>
        <translation>Aici pot fi specificați parametrii de pornire</translation>
    </message>
    <message>
        <source>Delay in milliseconds before the execution</source>
        <comment>RunBeforeAfterOptionHints[1]</comment>
        <translation>Întârziere în milisecunde înainte de execuție</translation>
    </message>
    <message>
        <source>Run even if profile has not processed any data</source>
        <comment>RunBeforeAfterOptionHints[2]</comment>
        <translation>Rulează chiar dacă profilul nu a procesat date</translation>
    </message>
    <message>
        <source>Wait for the completion of this event before executing the next one</source>
        <comment>RunBeforeAfterOptionHints[3]</comment>
        <translation>Așteaptă finalizarea acestui eveniment înainte de a-l executa pe următorul</translation>
    </message>
    <message>
        <source>Possible values:</source>
        <comment>RunBeforeAfterOptionHints[4]</comment>
        <translation>Valori posibile:</translation>
    </message>
    <message>
        <source>If an error occurs, the subsequent events will not be executed</source>
        <comment>RunBeforeAfterOptionHints[5]</comment>
        <translation>Dacă apare o eroare, evenimentele următoare nu vor fi executate</translation>
    </message>
</context>
</TS>
