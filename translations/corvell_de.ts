<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Addressing</name>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Corvell settings</source>
        <translation>Corvell-Einstellungen</translation>
    </message>
    <message>
        <source>Divide by N:</source>
        <translation>Teiler N:</translation>
    </message>
    <message>
        <source>Preset value:</source>
        <translation>Voreinstellwert:</translation>
    </message>
    <message>
        <source>Reminder value (1st sec.):</source>
        <translation>Restwert (1. Stufe):</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>JAM settings</source>
        <translation>JAM-Einstellungen</translation>
    </message>
    <message>
        <source>Mode for 1st section:</source>
        <translation>Modus 1. Stufe:</translation>
    </message>
    <message>
        <source>Divider for 5th section:</source>
        <translation>Teiler 5. Stufe:</translation>
    </message>
    <message>
        <source>5th section</source>
        <translation>5. Stufe</translation>
    </message>
    <message>
        <source>4th section</source>
        <translation>4. Stufe</translation>
    </message>
    <message>
        <source>3rd section</source>
        <translation>3. Stufe</translation>
    </message>
    <message>
        <source>2nd section</source>
        <translation>2. Stufe</translation>
    </message>
    <message>
        <source>1st section</source>
        <translation>1. Stufe</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Checked = To HIGH level</source>
        <translation>Mit Haken = HIGH-Pegel</translation>
    </message>
    <message>
        <source>Unchecked = To LOW level</source>
        <translation>Ohne Haken = LOW-Pegel</translation>
    </message>
    <message>
        <source>Divide by N</source>
        <translation>Teiler N</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Modus 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Modus 5</translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation>Modus 8</translation>
    </message>
    <message>
        <source>Mode 10</source>
        <translation>Modus 10</translation>
    </message>
    <message>
        <source>Separator between the K inputs and the modes</source>
        <translation>Trennlinie zwischen den K-Eingängen und den Modi</translation>
    </message>
    <message>
        <source>Top of the jam inputs, least significant bit</source>
        <translation>Oberkante der Jam-Eingänge, niederwertigstes Bit</translation>
    </message>
    <message>
        <source>Bottom of the jam inputs, most significant bit</source>
        <translation>Unterkante der Jam-Eingänge, höchstwertiges Bit</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Prescaler:</source>
        <translation>Vorteiler:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Ablage:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</source>
        <translation>Etwa 145.5M, 12.5kHz oder 5000; die Ablage darf ein Vorzeichen haben, etwa -10.7M</translation>
    </message>
    <message>
        <source>VCO:</source>
        <translation>VCO:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>Channel given:</source>
        <translation>Erreichter Kanal:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Abweichung:</translation>
    </message>
    <message>
        <source>Use lower N</source>
        <translation>Unteres N nehmen</translation>
    </message>
    <message>
        <source>Use upper N</source>
        <translation>Oberes N nehmen</translation>
    </message>
    <message>
        <source>Use N</source>
        <translation>N übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Channel frequency</source>
        <translation>Kanalfrequenz</translation>
    </message>
    <message>
        <source>Reference frequency</source>
        <translation>Referenzfrequenz</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>Offset from the channel to the VCO</source>
        <translation>Ablage vom Kanal zum VCO</translation>
    </message>
    <message>
        <source>Separator between the fields and the results</source>
        <translation>Trennlinie zwischen den Feldern und den Ergebnissen</translation>
    </message>
    <message>
        <source>Corvell settings v. 1.0</source>
        <translation>Corvell-Einstellungen v. 1.0</translation>
    </message>
    <message>
        <source>N from frequency</source>
        <translation>N aus Frequenz</translation>
    </message>
    <message>
        <source>Forget the fields kept on this computer</source>
        <translation>Auf diesem Computer gespeicherte Felder vergessen</translation>
    </message>
    <message>
        <source>The dialog could not be loaded. Check the connection and try again.</source>
        <translation>Der Dialog konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Copy wiring</source>
        <translation>Verdrahtung kopieren</translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation>N aus &amp;Frequenz…</translation>
    </message>
    <message>
        <source>Receive offset:</source>
        <translation>Empfangsablage:</translation>
    </message>
    <message>
        <source>Transmit offset:</source>
        <translation>Sendeablage:</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Duplexabstand:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>Etwa 145.5M, 12.5kHz oder 5000; Ablagen und Duplexabstand auch mit Vorzeichen, etwa -600k</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Byte:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Transmit address line:</source>
        <translation>TX-Adressleitung:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Füllbyte:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Image speichern…</translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation>Tabelle speichern…</translation>
    </message>
    <message>
        <source>Receive offset from the channel to the VCO</source>
        <translation>Empfangsablage vom Kanal zum VCO</translation>
    </message>
    <message>
        <source>Transmit offset from the transmit frequency to the VCO</source>
        <translation>Sendeablage von der Sendefrequenz zum VCO</translation>
    </message>
    <message>
        <source>Shift from the receive to the transmit frequency</source>
        <translation>Duplexabstand von der Empfangs- zur Sendefrequenz</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image-Format</translation>
    </message>
    <message>
        <source>Byte of each jam word</source>
        <translation>Byte jedes Jam-Worts</translation>
    </message>
    <message>
        <source>Address of each channel</source>
        <translation>Adresse jedes Kanals</translation>
    </message>
    <message>
        <source>Address line of the transmit bank</source>
        <translation>Adressleitung der Sendebank</translation>
    </message>
    <message>
        <source>Fill byte</source>
        <translation>Füllbyte</translation>
    </message>
    <message>
        <source>Memory size</source>
        <translation>Speichergröße</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>Channel p&amp;lan…</source>
        <translation>Kanal&amp;plan…</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for:%1</source>
        <translation>Rechtsklick oder Shift+F10 für:%1</translation>
    </message>
    <message>
        <source>Pri&amp;nt wiring…</source>
        <translation>Verdrahtung &amp;drucken…</translation>
    </message>
    <message>
        <source>Sa&amp;ve wiring as…</source>
        <translation>Verdrahtung &amp;speichern unter…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation>Intel HEX</translation>
    </message>
    <message>
        <source>S-record</source>
        <translation>S-Record</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low-Byte</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High-Byte</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>RX N</source>
        <translation>RX-N</translation>
    </message>
    <message>
        <source>RX error</source>
        <translation>RX-Abweichung</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>TX N</source>
        <translation>TX-N</translation>
    </message>
    <message>
        <source>TX error</source>
        <translation>TX-Abweichung</translation>
    </message>
    <message>
        <source>Open image…</source>
        <translation>Image öffnen…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Image öffnen</translation>
    </message>
    <message>
        <source>Open image: the J1–J8 half</source>
        <translation>Image öffnen: die Hälfte J1–J8</translation>
    </message>
    <message>
        <source>Open image: the J9–J16 half</source>
        <translation>Image öffnen: die Hälfte J9–J16</translation>
    </message>
    <message>
        <source>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</source>
        <translation>Zuerst die Referenz eingeben: Die Frequenzen der Kanäle werden aus dem N im Image über die PLL berechnet.</translation>
    </message>
    <message>
        <source>The image is read with the plan&apos;s fields; this one does not read:</source>
        <translation>Das Image wird mit den Feldern des Plans gelesen; dieses ist nicht lesbar:</translation>
    </message>
    <message>
        <source>The image gives no channel list; the channel list is left as it was.</source>
        <translation>Das Image ergibt keine Kanalliste; die Kanalliste bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Replace the channel list with the channels the image holds?</source>
        <translation>Die Kanalliste durch die Kanäle im Image ersetzen?</translation>
    </message>
    <message>
        <source>Replace the channel list you typed or edited with the file&apos;s?</source>
        <translation>Die eingegebene oder bearbeitete Kanalliste durch die der Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Receive offset</source>
        <translation>Empfangsablage</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Duplexabstand</translation>
    </message>
    <message>
        <source>Transmit offset</source>
        <translation>Sendeablage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllbyte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Transmit address line</source>
        <translation>TX-Adressleitung</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>EPROM-Images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>First channel:</source>
        <translation>Erster Kanal:</translation>
    </message>
    <message>
        <source>First channel number of a plain list</source>
        <translation>Erste Kanalnummer einer einfachen Liste</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Type, paste or import the channel list</source>
        <translation>Kanalliste eingeben, einfügen oder importieren</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>, %1 cannot be planned</source>
        <translation>, %1 nicht planbar</translation>
    </message>
    <message>
        <source>, %1 cannot be planned and are left out of the saves</source>
        <translation>, %1 nicht planbar und beim Speichern ausgelassen</translation>
    </message>
    <message>
        <source>, 1 line does not read</source>
        <translation>, 1 Zeile nicht lesbar</translation>
    </message>
    <message>
        <source>, %1 lines do not read</source>
        <translation>, %1 Zeilen nicht lesbar</translation>
    </message>
    <message>
        <source>, 1 line does not read and is left out of the saves</source>
        <translation>, 1 Zeile nicht lesbar und beim Speichern ausgelassen</translation>
    </message>
    <message>
        <source>, %1 lines do not read and are left out of the saves</source>
        <translation>, %1 Zeilen nicht lesbar und beim Speichern ausgelassen</translation>
    </message>
    <message>
        <source>; the image covers %1 bytes</source>
        <translation>; das Image umfasst %1 Bytes</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1</source>
        <translation>Nichts kann gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save image… is off: %1</source>
        <translation>Image speichern… ist gesperrt: %1</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>First channel numbers plain lists; this list numbers its channels itself</source>
        <translation>Erster Kanal nummeriert einfache Listen; diese Liste nummeriert ihre Kanäle selbst</translation>
    </message>
    <message>
        <source>⚠ Cannot be planned:</source>
        <translation>⚠ Nicht planbar:</translation>
    </message>
    <message>
        <source>⚠ Does not read:</source>
        <translation>⚠ Nicht lesbar:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nächstes N</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>Erster Kanal</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit</source>
        <translation>Nicht passende Kanäle auslassen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot save over %1: the channels were read from it; choose another file</source>
        <translation>%1 kann nicht überschrieben werden: die Kanäle wurden daraus gelesen; wählen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>Saved %1, %2 bytes</source>
        <translation>%1 gespeichert, %2 Bytes</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Kanallisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Largest error</source>
        <translation>Größter Fehler</translation>
    </message>
    <message>
        <source>Largest error:</source>
        <translation>Größter Fehler:</translation>
    </message>
    <message>
        <source>Largest error of the nearer N</source>
        <translation>Größter Fehler des nächsten N</translation>
    </message>
    <message>
        <source>, %1 get an N that channels of other frequencies get too</source>
        <translation>, %1 erhalten ein N, das auch Kanäle anderer Frequenzen erhalten</translation>
    </message>
    <message>
        <source>⚠ Shares its N:</source>
        <translation>⚠ Teilt sein N:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>N from</source>
        <translation>N von</translation>
    </message>
    <message>
        <source>N to</source>
        <translation>N bis</translation>
    </message>
    <message>
        <source>Top input</source>
        <translation>Höchster Eingang</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Quarz</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Prescalers</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>Crystals</source>
        <translation>Quarze</translation>
    </message>
    <message>
        <source>Reference divider</source>
        <translation>Referenzteiler</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Ablagen</translation>
    </message>
    <message>
        <source>1 loop takes every channel</source>
        <translation>1 Schleife nimmt jeden Kanal</translation>
    </message>
    <message>
        <source>%1 loops take every channel, the largest reference first</source>
        <translation>%1 Schleifen nehmen jeden Kanal, die größte Referenz zuerst</translation>
    </message>
    <message>
        <source>; the first %1 are shown</source>
        <translation>; die ersten %1 werden gezeigt</translation>
    </message>
    <message>
        <source>Prescalers:</source>
        <translation>Vorteiler:</translation>
    </message>
    <message>
        <source>Top input:</source>
        <translation>Höchster Eingang:</translation>
    </message>
    <message>
        <source>Crystals:</source>
        <translation>Quarze:</translation>
    </message>
    <message>
        <source>Reference divider:</source>
        <translation>Referenzteiler:</translation>
    </message>
    <message>
        <source>Offsets:</source>
        <translation>Ablagen:</translation>
    </message>
    <message>
        <source>Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing</source>
        <translation>Mehrere Werte durch Leerzeichen oder Semikolons getrennt, da ein Komma ein Dezimalkomma ist: 1 2 4 8 oder -21.4M; 21.4M. Ein leerer Höchster Eingang oder leere Quarze begrenzen nichts</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Choose loop</source>
        <translation>Schleife wählen</translation>
    </message>
    <message>
        <source>Choose loop…</source>
        <translation>Schleife wählen…</translation>
    </message>
    <message>
        <source>Prescalers to try</source>
        <translation>Zu probierende Vorteiler</translation>
    </message>
    <message>
        <source>Top input frequency of the counter</source>
        <translation>Höchste Eingangsfrequenz des Zählers</translation>
    </message>
    <message>
        <source>Crystals the reference is divided from</source>
        <translation>Quarze, aus denen die Referenz geteilt wird</translation>
    </message>
    <message>
        <source>Largest reference divider</source>
        <translation>Größter Referenzteiler</translation>
    </message>
    <message>
        <source>Receive offsets to try</source>
        <translation>Zu probierende Empfangsablagen</translation>
    </message>
    <message>
        <source>Loops that take every channel</source>
        <translation>Schleifen, die jeden Kanal nehmen</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>1st</source>
        <extracomment>A section of the counter by its place, as in &quot;1st section&quot;</extracomment>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>No section: an input the mode leaves unused, as in &quot;no section&quot;</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: high level</source>
        <translation>%1, Pin %2, %3 Stufe, Bit %4: HIGH-Pegel</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: low level</source>
        <translation>%1, Pin %2, %3 Stufe, Bit %4: LOW-Pegel</translation>
    </message>
    <message>
        <source>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</source>
        <translation>%1, Verdrahtung für N %2 in Modus %3, das zuletzt berechnete N, nicht für die Eingabe</translation>
    </message>
    <message>
        <source>Preset value: %1</source>
        <translation>Voreinstellwert: %1</translation>
    </message>
    <message>
        <source>Reminder value (1st section): %1</source>
        <translation>Restwert (1. Stufe): %1</translation>
    </message>
    <message>
        <source>Mode for 1st section: %1</source>
        <translation>Modus 1. Stufe: %1</translation>
    </message>
    <message>
        <source>Divider for 5th section: %1</source>
        <translation>Teiler 5. Stufe: %1</translation>
    </message>
    <message>
        <source>%1 section digit: %2</source>
        <translation>Ziffer der %1 Stufe: %2</translation>
    </message>
    <message>
        <source>%1 level: %2</source>
        <translation>%1-Pegel: %2</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Errore dati MODE</source>
        <translation>Ka, Kb und Kc auf einen der Modi des Bausteins stellen</translation>
    </message>
    <message>
        <source>Errore MODE</source>
        <translation>Kein solcher Modus</translation>
    </message>
    <message>
        <source>Inserire il valore del divisore</source>
        <translation>Teiler N eingeben</translation>
    </message>
    <message>
        <source>Errore Divide-By-N</source>
        <translation>Kein Teiler N</translation>
    </message>
    <message>
        <source>Max. divisione = 15999</source>
        <translation>N darf höchstens 15999 sein</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>N zu groß</translation>
    </message>
    <message>
        <source>Max. divisione = 9999<byte value="xd"/>
con MODE = 5 oppure 10</source>
        <translation>N darf höchstens 9999 sein<byte value="xd"/>
in Modus 5 oder 10</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Channel: %1</source>
        <translation>Kanal: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>Prescaler: %1</source>
        <translation>Vorteiler: %1</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Ablage: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation>%1 (%2 ppm)</translation>
    </message>
    <message>
        <source>N %1: the counter divides by 1 at least</source>
        <translation>N %1: der Zähler teilt mindestens durch 1</translation>
    </message>
    <message>
        <source>N %1: %2</source>
        <translation>N %1: %2</translation>
    </message>
    <message>
        <source>N %1 and %2</source>
        <translation>N %1 und %2</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below or above</source>
        <translation>Kein ganzzahliges N ergibt %1: das N darunter oder darüber nehmen</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below (%2)</source>
        <translation>Kein ganzzahliges N ergibt %1: das N darunter nehmen (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N above (%2)</source>
        <translation>Kein ganzzahliges N ergibt %1: das N darüber nehmen (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1, and %2: %3</source>
        <translation>Kein ganzzahliges N ergibt %1, und %2: %3</translation>
    </message>
    <message>
        <source>N %1: %2, error %3</source>
        <translation>N %1: %2, Abweichung %3</translation>
    </message>
    <message>
        <source>No N on screen</source>
        <translation>Kein N angezeigt</translation>
    </message>
    <message>
        <source>N %1 on screen</source>
        <translation>Angezeigtes N %1</translation>
    </message>
    <message>
        <source>N %1 on screen: %2</source>
        <translation>Angezeigtes N %1: %2</translation>
    </message>
    <message>
        <source>N %1 on screen gives the VCO %2, no channel with this offset</source>
        <translation>Angezeigtes N %1 ergibt VCO %2, aber keinen Kanal mit dieser Ablage</translation>
    </message>
    <message>
        <source>N %1 on screen gives %2 (VCO %3)</source>
        <translation>Angezeigtes N %1 ergibt %2 (VCO %3)</translation>
    </message>
    <message>
        <source>Use N in mode %1</source>
        <translation>N in Modus %1</translation>
    </message>
    <message>
        <source>Use lower N in mode %1</source>
        <translation>Unteres N in Modus %1</translation>
    </message>
    <message>
        <source>Use upper N in mode %1</source>
        <translation>Oberes N in Modus %1</translation>
    </message>
    <message>
        <source>Type the channel frequency</source>
        <translation>Kanalfrequenz eingeben</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 exactly</source>
        <translation>N %1 ergibt genau %2</translation>
    </message>
    <message>
        <source>Type the reference, the frequency the loop compares at</source>
        <translation>Referenz eingeben: die Vergleichsfrequenz der PLL</translation>
    </message>
    <message>
        <source>receive: %1</source>
        <translation>Empfang: %1</translation>
    </message>
    <message>
        <source>transmit: %1</source>
        <translation>Senden: %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</source>
        <translation>ein Kanalplan ist VON:BIS:SCHRITT, etwa 144M:146M:12.5k, nicht %1</translation>
    </message>
    <message>
        <source>the plan %1 runs backwards; write it as %2:%3:%4</source>
        <translation>der Plan %1 läuft rückwärts; als %2:%3:%4 schreiben</translation>
    </message>
    <message>
        <source>the channels would be numbered past %1</source>
        <translation>die Kanalnummern gingen über %1 hinaus</translation>
    </message>
    <message>
        <source>the list holds no channel</source>
        <translation>die Liste enthält keinen Kanal</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>and 1 more bad line</source>
        <translation>und 1 weitere fehlerhafte Zeile</translation>
    </message>
    <message>
        <source>and %1 more bad lines</source>
        <translation>und %1 weitere fehlerhafte Zeilen</translation>
    </message>
    <message>
        <source>a quoted field starts on this line and never ends</source>
        <translation>ein Feld in Anführungszeichen beginnt in dieser Zeile und endet nie</translation>
    </message>
    <message>
        <source>a quoted field must end at a comma or at the end of the line</source>
        <translation>ein Feld in Anführungszeichen muss an einem Komma oder am Zeilenende enden</translation>
    </message>
    <message>
        <source>a quoted field must end at a semicolon or at the end of the line</source>
        <translation>ein Feld in Anführungszeichen muss an einem Semikolon oder am Zeilenende enden</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (gelesen als %2)</translation>
    </message>
    <message>
        <source>%1 is no frequency: it is empty</source>
        <translation>%1 ist keine Frequenz: leer</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</source>
        <translation>%1 ist keine Frequenz: eine Dezimalzahl schreiben, nach Wunsch gefolgt von k, M oder G und nach Wunsch von Hz, etwa 145.5M, 12.5kHz oder 5000</translation>
    </message>
    <message>
        <source>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</source>
        <translation>%1 ist keine Frequenz: m heißt bei manchen Programmen Milli, bei anderen Mega; für Mega M schreiben</translation>
    </message>
    <message>
        <source>%1 is no frequency here: this one takes no sign</source>
        <translation>%1 ist hier keine Frequenz: dieser Wert darf kein Vorzeichen haben</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit before the point, such as 0.5</source>
        <translation>%1 ist keine Frequenz: vor dem Punkt eine Ziffer schreiben, etwa 0.5</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit after the point, or no point</source>
        <translation>%1 ist keine Frequenz: nach dem Punkt eine Ziffer schreiben oder keinen Punkt</translation>
    </message>
    <message>
        <source>%1 has a fraction but no unit: write %2M, %2k or %2Hz</source>
        <translation>%1 hat Nachkommastellen, aber keine Einheit: %2M, %2k oder %2Hz schreiben</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it is finer than a microhertz</source>
        <translation>%1 ist hier keine Frequenz: feiner als ein Mikrohertz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: the largest is %3 Hz</source>
        <translation>%1 ist hier keine Frequenz: die größte ist %3 Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it must be above zero</source>
        <translation>%1 ist hier keine Frequenz: sie muss größer als null sein</translation>
    </message>
    <message>
        <source>the largest frequency worked out exactly, %1 Hz</source>
        <translation>die größte exakt berechenbare Frequenz, %1 Hz</translation>
    </message>
    <message>
        <source>mode %1 takes N up to %2</source>
        <translation>Modus %1 erlaubt N bis %2</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>der Name ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 is no prescaler: write a whole number from 1 to %2</source>
        <translation>%1 ist kein Vorteiler: eine ganze Zahl von 1 bis %2 schreiben</translation>
    </message>
    <message>
        <source>N %1 gives %2 (error %3, %4 ppm)</source>
        <translation>N %1 ergibt %2 (Abweichung %3, %4 ppm)</translation>
    </message>
    <message>
        <source>channel %1, VCO %2</source>
        <translation>Kanal %1, VCO %2</translation>
    </message>
    <message>
        <source>no loop takes every channel: the oscillator frequencies share no step above %1, so N is at least %2 (%3); no mode takes N over %4</source>
        <translation>keine Schleife nimmt jeden Kanal: die Oszillatorfrequenzen haben keinen gemeinsamen Schritt über %1, also ist N mindestens %2 (%3); kein Modus nimmt N über %4</translation>
    </message>
    <message>
        <source>no loop takes every channel: with the prescalers %1 the counter&apos;s input stays above its top frequency %2 (%3 needs a prescaler of at least %4)</source>
        <translation>keine Schleife nimmt jeden Kanal: mit den Vorteilern %1 bleibt der Eingang des Zählers über seiner höchsten Frequenz %2 (%3 braucht einen Vorteiler von mindestens %4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: the reference must be %1 divided by a whole number and by the prescaler, and no crystal of %2 divided by an R from 1 to %3 gives one (%4)</source>
        <translation>keine Schleife nimmt jeden Kanal: die Referenz muss %1 geteilt durch eine ganze Zahl und durch den Vorteiler sein, und kein Quarz aus %2 geteilt durch ein R von 1 bis %3 ergibt eine (%4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: %1</source>
        <translation>keine Schleife nimmt jeden Kanal: %1</translation>
    </message>
    <message>
        <source>no whole N gives it: %1, %2</source>
        <translation>kein ganzzahliges N ergibt diese Frequenz: %1, %2</translation>
    </message>
    <message>
        <source>the channel frequency is not above zero</source>
        <translation>die Kanalfrequenz ist nicht größer als null</translation>
    </message>
    <message>
        <source>the loop needs a reference above zero and a prescaler of 1 or more</source>
        <translation>die PLL braucht eine Referenz größer als null und einen Vorteiler von mindestens 1</translation>
    </message>
    <message>
        <source>the VCO would run at %1, not above zero</source>
        <translation>der VCO liefe auf %1, nicht über null</translation>
    </message>
    <message>
        <source>its figures pass %1</source>
        <translation>die Werte übersteigen %1</translation>
    </message>
    <message>
        <source>The channel and the reference must be above zero</source>
        <translation>Kanal und Referenz müssen größer als null sein</translation>
    </message>
    <message>
        <source>The VCO frequency, the channel plus the offset, must be above zero</source>
        <translation>Die VCO-Frequenz, Kanal plus Ablage, muss größer als null sein</translation>
    </message>
    <message>
        <source>The figures are too large to work out</source>
        <translation>Die Werte sind zu groß, um sie zu berechnen</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</source>
        <translation>ein Duplexabstand gilt nur für einfache Listen; eine Speicher-CSV gibt die Sendefrequenz jedes Kanals in ihren Spalten Duplex und Offset an</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</source>
        <translation>ein Duplexabstand gilt nur für einfache Listen; eine Empfangs-/Sende-CSV gibt die Sendefrequenz jedes Kanals in ihren Spalten Transmit Frequency, Offset Direction und Offset Frequency an</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more</source>
        <translation>%1 und 1 weitere</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</source>
        <translation>die Kopfzeile nennt keine Spalte Frequency, sondern %1; eine Speicher-CSV braucht %2 (mit %3), eine Empfangs-/Sende-CSV %4 (mit %5)</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>die Kopfzeile nennt %1 zweimal</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</source>
        <translation>%1 %2 ist keine Frequenz: mit Einheit schreiben, etwa 600 kHz oder 5 MHz</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</source>
        <translation>%1 %2 ist keine Frequenz: Megahertz als Dezimalzahl schreiben, etwa 146.52</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is a priority row, not a numbered channel</source>
        <translation>%1 ist eine Prioritätszeile, kein nummerierter Kanal</translation>
    </message>
    <message>
        <source>%1 %2 is negative: channel numbers start at 0</source>
        <translation>%1 %2 ist negativ: Kanalnummern beginnen bei 0</translation>
    </message>
    <message>
        <source>%1 %2 is past the largest channel number, %3</source>
        <translation>%1 %2 liegt über der größten Kanalnummer, %3</translation>
    </message>
    <message>
        <source>Duplex %1 is unknown: write +, -, split or off, or leave it empty</source>
        <translation>Duplex %1 ist unbekannt: +, -, split oder off schreiben oder leer lassen</translation>
    </message>
    <message>
        <source>Duplex %1 needs an Offset</source>
        <translation>Duplex %1 braucht einen Wert in der Spalte Offset</translation>
    </message>
    <message>
        <source>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</source>
        <translation>Offset Frequency %1 braucht einen Wert in der Spalte Offset Direction: Plus, Minus oder Simplex</translation>
    </message>
    <message>
        <source>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</source>
        <translation>Offset Direction %1 ist unbekannt: Plus, Minus oder Simplex schreiben oder leer lassen</translation>
    </message>
    <message>
        <source>Offset Direction %1 needs an Offset Frequency</source>
        <translation>Offset Direction %1 braucht einen Wert in der Spalte Offset Frequency</translation>
    </message>
    <message>
        <source>%1 %2 is already on line %3</source>
        <translation>%1 %2 steht schon in Zeile %3</translation>
    </message>
    <message>
        <source>this looks like a memory CSV without its header line (%1…)</source>
        <translation>das sieht nach einer Speicher-CSV ohne Kopfzeile aus (%1…)</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>kein Modus</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>modes %1 and %2</source>
        <translation>Modi %1 und %2</translation>
    </message>
    <message>
        <source>%1 take %2</source>
        <translation>%1 erlauben %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 erlaubt %2</translation>
    </message>
    <message>
        <source>every channel</source>
        <translation>jeden Kanal</translation>
    </message>
    <message>
        <source>N %1</source>
        <translation>N %1</translation>
    </message>
    <message>
        <source>the transmit frequency would be %1, not above zero</source>
        <translation>die Sendefrequenz wäre %1, nicht größer als null</translation>
    </message>
    <message>
        <source>the transmit frequency would pass %1</source>
        <translation>die Sendefrequenz überstiege %1</translation>
    </message>
    <message>
        <source>longer than any record</source>
        <translation>länger als jeder Datensatz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hexadecimal digit</source>
        <translation>&apos;%1&apos; ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits: a byte is cut short</source>
        <translation>eine ungerade Anzahl Hexadezimalziffern: ein Byte ist unvollständig</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>ein Datensatz nach dem Dateiende-Datensatz</translation>
    </message>
    <message>
        <source>an Intel HEX record starts with &apos;:&apos;</source>
        <translation>ein Datensatz in Intel HEX beginnt mit &apos;:&apos;</translation>
    </message>
    <message>
        <source>too short for a record: length, address, type and checksum take 5 bytes</source>
        <translation>zu kurz für einen Datensatz: Länge, Adresse, Typ und Prüfsumme belegen 5 Bytes</translation>
    </message>
    <message>
        <source>the record says %1 data bytes, and holds %2</source>
        <translation>der Datensatz nennt %1 Datenbytes und enthält %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</source>
        <translation>Prüfsumme %1 passt nicht zum Datensatz (die Summe seiner Bytes ist %2, nicht 0x00)</translation>
    </message>
    <message>
        <source>an extended address record holds 2 data bytes, not %1</source>
        <translation>ein erweiterter Adressdatensatz enthält 2 Datenbytes, nicht %1</translation>
    </message>
    <message>
        <source>record type %1 is unknown</source>
        <translation>Datensatztyp %1 ist unbekannt</translation>
    </message>
    <message>
        <source>a record after the end record</source>
        <translation>ein Datensatz nach dem Ende-Datensatz</translation>
    </message>
    <message>
        <source>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</source>
        <translation>ein S-Record beginnt mit S0, S1, S2, S3, S5, S6, S7, S8 oder S9</translation>
    </message>
    <message>
        <source>too short for an S%1 record</source>
        <translation>zu kurz für einen S%1-Datensatz</translation>
    </message>
    <message>
        <source>the record says %1 bytes follow its count, and holds %2</source>
        <translation>laut Datensatz folgen %1 Bytes auf seine Längenangabe, er enthält %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</source>
        <translation>Prüfsumme %1 passt nicht zum Datensatz (die Summe seiner Bytes ist %2, nicht 0xFF)</translation>
    </message>
    <message>
        <source>address %1 is given again (first on line %2)</source>
        <translation>Adresse %1 kommt erneut vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>no end-of-file record (:00000001FF): the image may be cut short</source>
        <translation>kein Dateiende-Datensatz (:00000001FF): das Image ist womöglich unvollständig</translation>
    </message>
    <message>
        <source>no end record (S7, S8 or S9): the image may be cut short</source>
        <translation>kein Ende-Datensatz (S7, S8 oder S9): das Image ist womöglich unvollständig</translation>
    </message>
    <message>
        <source>the count record says %1 data records, and the image holds %2</source>
        <translation>der Zähl-Datensatz nennt %1 Datensätze, das Image enthält %2</translation>
    </message>
    <message>
        <source>N %1 gives a frequency past %2</source>
        <translation>N %1 ergibt eine Frequenz, die %2 übersteigt</translation>
    </message>
    <message>
        <source>N %1 gives %2, no channel above zero</source>
        <translation>N %1 ergibt %2, keinen Kanal über null</translation>
    </message>
    <message>
        <source>data past the end of the memory, which holds %1 bytes</source>
        <translation>Daten hinter dem Ende des Speichers, der %1 Bytes fasst</translation>
    </message>
    <message>
        <source>data past the transmit bank, which ends at %1</source>
        <translation>Daten hinter der Sendebank, die bei %1 endet</translation>
    </message>
    <message>
        <source>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</source>
        <translation>Daten, wo keine Kanalzelle liegt: bei BCD-Adressierung ist jede Hexadezimalziffer einer Kanaladresse 0 bis 9</translation>
    </message>
    <message>
        <source>jam word %1: %2</source>
        <translation>Jam-Wort %1: %2</translation>
    </message>
    <message>
        <source>a transmit cell without its receive cell at %1</source>
        <translation>eine Sendezelle ohne ihre Empfangszelle bei %1</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: and 1 more cell refused</source>
        <translation>%1: und 1 weitere Zelle abgelehnt</translation>
    </message>
    <message>
        <source>%1: and %2 more cells refused</source>
        <translation>%1: und %2 weitere Zellen abgelehnt</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>%1: holds no channel the mode can take</source>
        <translation>%1: enthält keinen Kanal, den der Modus erlaubt</translation>
    </message>
    <message>
        <source>%1: holds no channel: every byte is the fill, %2</source>
        <translation>%1: enthält keinen Kanal: jedes Byte ist das Füllbyte %2</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest image is %3 (about %4 bytes as Intel HEX)</source>
        <translation>%1: %2 Bytes; das größte Abbild hat %3 (etwa %4 Bytes als Intel HEX)</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest channel list is %3</source>
        <translation>%1: %2 Bytes; die größte Kanalliste hat %3</translation>
    </message>
    <message>
        <source>text in which no line starts an Intel HEX or S-record record: neither an image of records nor of raw bytes</source>
        <translation>Text, in dem keine Zeile einen Intel-HEX- oder S-Record-Datensatz beginnt: weder ein Abbild aus Datensätzen noch aus rohen Bytes</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1: line 1 skipped before the first record</source>
        <translation>%1: Zeile 1 vor dem ersten Datensatz übersprungen</translation>
    </message>
    <message>
        <source>%1: lines 1 to %2 skipped before the first record</source>
        <translation>%1: Zeilen 1 bis %2 vor dem ersten Datensatz übersprungen</translation>
    </message>
    <message>
        <source>the second section&apos;s digit is %1, over 9</source>
        <translation>die Ziffer der 2. Stufe ist %1, über 9</translation>
    </message>
    <message>
        <source>the third section&apos;s digit is %1, over 9</source>
        <translation>die Ziffer der 3. Stufe ist %1, über 9</translation>
    </message>
    <message>
        <source>the fourth section&apos;s digit is %1, over 9</source>
        <translation>die Ziffer der 4. Stufe ist %1, über 9</translation>
    </message>
    <message>
        <source>the fifth section&apos;s digit is %1, over 9</source>
        <translation>die Ziffer der 5. Stufe ist %1, über 9</translation>
    </message>
    <message>
        <source>the first section&apos;s count is %1; mode %2 counts 0 to %3</source>
        <translation>der Zählwert der 1. Stufe ist %1; Modus %2 zählt 0 bis %3</translation>
    </message>
    <message>
        <source>every section holds 0, which divides by nothing</source>
        <translation>alle Stufen stehen auf 0, und das teilt durch nichts</translation>
    </message>
    <message>
        <source>channel %1 refused: %2</source>
        <translation>Kanal %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>channel %1 (transmit %2) refused: %3</source>
        <translation>Kanal %1 (Sendefrequenz %2) abgelehnt: %3</translation>
    </message>
    <message>
        <source>channel %1 (%2) refused: %3</source>
        <translation>Kanal %1 (%2) abgelehnt: %3</translation>
    </message>
    <message>
        <source>the nearer N, %1, is no use either: %2</source>
        <translation>auch das nähere N, %1, geht nicht: %2</translation>
    </message>
    <message>
        <source>%1 takes the nearer</source>
        <translation>mit %1 wird das nähere N genommen</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>mit %1 geht es</translation>
    </message>
    <message>
        <source>no prescaler up to %1 takes it</source>
        <translation>mit keinem Vorteiler bis %1 geht es</translation>
    </message>
    <message>
        <source>its address %1 is past the memory&apos;s last one, %2</source>
        <translation>seine Adresse %1 liegt hinter der letzten des Speichers, %2</translation>
    </message>
    <message>
        <source>%1 holds the plan</source>
        <translation>%1 fasst den Plan</translation>
    </message>
    <message>
        <source>%1 is the lowest that fits</source>
        <translation>%1 ist die niedrigste, die passt</translation>
    </message>
    <message>
        <source>no address line of the 4 GiB an image holds fits</source>
        <translation>keine Adressleitung der 4 GiB, die ein Image fasst, passt</translation>
    </message>
    <message>
        <source>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</source>
        <translation>der Plan sendet, und ein Image fasst die Sendewörter nur mit %1, der Adressleitung, die sie über die Empfangswörter legt</translation>
    </message>
    <message>
        <source>%1 is not above every receive address: channel %2&apos;s is %3</source>
        <translation>%1 liegt nicht über allen Empfangsadressen: die von Kanal %2 ist %3</translation>
    </message>
    <message>
        <source>its address is past the 4 GiB an image holds</source>
        <translation>seine Adresse liegt hinter den 4 GiB, die ein Image fasst</translation>
    </message>
    <message>
        <source>Ka %1, Kb %2, Kc %3 select no mode of the chip</source>
        <translation>Ka %1, Kb %2, Kc %3 wählen keinen Modus des Bausteins</translation>
    </message>
    <message>
        <source>empty; give a whole number from 1 to %1</source>
        <translation>leer; eine ganze Zahl von 1 bis %1 angeben</translation>
    </message>
    <message>
        <source>0 divides by nothing; the smallest N is 1</source>
        <translation>0 teilt durch nichts; das kleinste N ist 1</translation>
    </message>
    <message>
        <source>not a whole number; write N with the digits 0 to 9 only</source>
        <translation>keine ganze Zahl; N nur mit den Ziffern 0 bis 9 schreiben</translation>
    </message>
    <message>
        <source>N %1 refused: its figures pass %2</source>
        <translation>N %1 abgelehnt: die Werte übersteigen %2</translation>
    </message>
    <message>
        <source>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</source>
        <translation>%1 erwartet die Pegel von Ka Kb Kc als drei Ziffern 0 oder 1, etwa 110, nicht %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 erwartet %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</source>
        <translation>%1 erwartet ein Byte, 0x00 bis 0xFF oder 0 bis 255, nicht %2</translation>
    </message>
    <message>
        <source>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</source>
        <translation>%1 erwartet die Größe des Speichers in Bytes von 1 bis 4096M, etwa 2K oder 8192, nicht %2</translation>
    </message>
    <message>
        <source>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</source>
        <translation>%1 erwartet eine Adressleitung von 0 bis %2, etwa 13 für A13, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 up, not %2</source>
        <translation>%1 erwartet eine ganze Zahl ab 0, nicht %2</translation>
    </message>
    <message>
        <source>no mode takes %1</source>
        <translation>kein Modus erlaubt %1</translation>
    </message>
    <message>
        <source>%1 takes an error above zero as a frequency, such as 2.5k or 100Hz, or in ppm, such as 5ppm, not %2</source>
        <translation>%1 nimmt einen Fehler über null als Frequenz, etwa 2.5k oder 100Hz, oder in ppm, etwa 5ppm, nicht %2</translation>
    </message>
    <message>
        <source>the nearer N, %1, is further off than %2 allows</source>
        <translation>das nächste N, %1, liegt weiter ab, als %2 erlaubt</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>channels %1 all get receive N %2</source>
        <translation>die Kanäle %1 erhalten alle das Empfangs-N %2</translation>
    </message>
    <message>
        <source>channels %1 all get transmit N %2</source>
        <translation>die Kanäle %1 erhalten alle das Sende-N %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 up, not %2</source>
        <translation>%1 nimmt eine ganze Zahl ab 1, nicht %2</translation>
    </message>
</context>
</TS>
