<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
<context>
    <name>TIconPackTitles</name>
    <message>
        <source>Colored icons (default)</source>
        <comment>tiltColor</comment>
        <translation>Icone colorate (predefinite)</translation>
    </message>
    <message>
        <source>Material Icons (filled)</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icone materiali (riempite)</translation>
    </message>
    <message>
        <source>Vanu Blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Vanu Blu</translation>
    </message>
    <message>
        <source>Vanu Grey</source>
        <comment>tiltVanuGrey</comment>
        <translation>Vanu Grigio</translation>
    </message>
    <message>
        <source>Vanu Red</source>
        <comment>tiltVanuRed</comment>
        <translation>Vanu Rosso</translation>
    </message>
    <message>
        <source>Vanu White (for dark mode)</source>
        <comment>tiltVanuWhite</comment>
        <translation>Vanu Bianco (per il modo scuro)</translation>
    </message>
</context>
<context>
    <name>TIconPackDescriptions</name>
    <message>
        <source>Multicoloured, beautiful icons. Suitable for everyone who likes default icons</source>
        <comment>tiltColor</comment>
        <translation>Icone multicolori e belle. Adatto a tutti coloro che amano le icone predefinite</translation>
    </message>
    <message>
        <source>Filled black and white icons with high contrast in material design. Good for colour blindness</source>
        <comment>tiltMaterialFilled</comment>
        <translation>Icone riempite in bianco e nero con un alto contrasto nel design dei materiali. Buono per il daltonismo</translation>
    </message>
    <message>
        <source>Minimalist style with a hint of blue</source>
        <comment>tiltVanuBlue</comment>
        <translation>Stile minimalista con un tocco di blu</translation>
    </message>
    <message>
        <source>Minimalist style with neutral color</source>
        <comment>tiltVanuGrey</comment>
        <translation>Stile minimalista con colore neutro</translation>
    </message>
    <message>
        <source>Minimalist style colored in &quot;Kovra red&quot;</source>
        <comment>tiltVanuRed</comment>
        <translation>Stile minimalista colorato in &quot;Kovra red&quot;</translation>
    </message>
    <message>
        <source>Minimalist style in white for dark mode</source>
        <comment>tiltVanuWhite</comment>
        <translation>Stile minimalista in bianco per il modo scuro</translation>
    </message>
</context>
<context>
    <name>TRunBeforeAfterStrings</name>
    <message>
        <source>Parameters (optional)</source>
        <comment>ParameterOptional</comment>
        <translation>Parametri (facoltativi)</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>ShowCommandArray[0]</comment>
        <translation>normale</translation>
    </message>
    <message>
        <source>minimised</source>
        <comment>ShowCommandArray[1]</comment>
        <translation>ridotto a icona</translation>
    </message>
    <message>
        <source>maximised</source>
        <comment>ShowCommandArray[2]</comment>
        <translation>ingrandito</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <comment>RunBeforeAfterOptionTitles[0]</comment>
        <translation>Parametri:</translation>
    </message>
    <message>
        <source>Delay in ms:</source>
        <comment>RunBeforeAfterOptionTitles[1]</comment>
        <translation>Ritardo in ms:</translation>
    </message>
    <message>
        <source>Force execution:</source>
        <comment>RunBeforeAfterOptionTitles[2]</comment>
        <translation>Forza l&apos;esecuzione:</translation>
    </message>
    <message>
        <source>Wait for completion:</source>
        <comment>RunBeforeAfterOptionTitles[3]</comment>
        <translation>Attendi il completamento:</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <comment>RunBeforeAfterOptionTitles[4]</comment>
        <translation>Modalità di visualizzazione:</translation>
    </message>
    <message>
        <source>Stop on error:</source>
        <comment>RunBeforeAfterOptionTitles[5]</comment>
        <translation>Interrompi in caso di errore:</translation>
    </message>
    <message>
        <source>Start parameters can be specified here</source>
        <comment>RunBeforeAfterOptionHints[0]</comment>
        <translation>Qui si possono specificare i parametri di avvio</translation>
    </message>
    <message>
        <source>Delay in milliseconds before the execution</source>
        <comment>RunBeforeAfterOptionHints[1]</comment>
        <translation>Ritardo in millisecondi prima dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>Run even if profile has not processed any data</source>
        <comment>RunBeforeAfterOptionHints[2]</comment>
        <translation>Esegui anche se il profilo non ha elaborato alcun dato</translation>
    </message>
    <message>
        <source>Wait for the completion of this event before executing the next one</source>
        <comment>RunBeforeAfterOptionHints[3]</comment>
        <translation>Attendi il completamento di questo evento prima di eseguire il successivo</translation>
    </message>
    <message>
        <source>Possible values:</source>
        <comment>RunBeforeAfterOptionHints[4]</comment>
        <translation>Valori possibili:</translation>
    </message>
    <message>
        <source>If an error occurs, the subsequent events will not be executed</source>
        <comment>RunBeforeAfterOptionHints[5]</comment>
        <translation>Se si verifica un errore, gli eventi successivi non verranno eseguiti</translation>
    </message>
</context>
</TS>
