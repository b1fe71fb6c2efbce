<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Addressing</name>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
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
        <translation>Réglages Corvell</translation>
    </message>
    <message>
        <source>Divide by N:</source>
        <translation>Diviseur N&#xa0;:</translation>
    </message>
    <message>
        <source>Preset value:</source>
        <translation>Valeur préchargée&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder value (1st sec.):</source>
        <translation>Reste (1er étage)&#xa0;:</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>JAM settings</source>
        <translation>Réglages JAM</translation>
    </message>
    <message>
        <source>Mode for 1st section:</source>
        <translation>Mode 1er étage&#xa0;:</translation>
    </message>
    <message>
        <source>Divider for 5th section:</source>
        <translation>Diviseur 5e étage&#xa0;:</translation>
    </message>
    <message>
        <source>5th section</source>
        <translation>5e étage</translation>
    </message>
    <message>
        <source>4th section</source>
        <translation>4e étage</translation>
    </message>
    <message>
        <source>3rd section</source>
        <translation>3e étage</translation>
    </message>
    <message>
        <source>2nd section</source>
        <translation>2e étage</translation>
    </message>
    <message>
        <source>1st section</source>
        <translation>1er étage</translation>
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
        <translation>Coché = niveau HAUT</translation>
    </message>
    <message>
        <source>Unchecked = To LOW level</source>
        <translation>Non coché = niveau BAS</translation>
    </message>
    <message>
        <source>Divide by N</source>
        <translation>Diviseur N</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Mode 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Mode 5</translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation>Mode 8</translation>
    </message>
    <message>
        <source>Mode 10</source>
        <translation>Mode 10</translation>
    </message>
    <message>
        <source>Separator between the K inputs and the modes</source>
        <translation>Séparateur entre les entrées K et les modes</translation>
    </message>
    <message>
        <source>Top of the jam inputs, least significant bit</source>
        <translation>Haut des entrées jam, bit de poids faible</translation>
    </message>
    <message>
        <source>Bottom of the jam inputs, most significant bit</source>
        <translation>Bas des entrées jam, bit de poids fort</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Référence&#xa0;:</translation>
    </message>
    <message>
        <source>Prescaler:</source>
        <translation>Prédiviseur&#xa0;:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</source>
        <translation>Par ex. 145.5M, 12.5kHz ou 5000&#xa0;; le décalage peut être signé, ex. -10.7M</translation>
    </message>
    <message>
        <source>VCO:</source>
        <translation>VCO&#xa0;:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N&#xa0;:</translation>
    </message>
    <message>
        <source>Channel given:</source>
        <translation>Canal obtenu&#xa0;:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Écart&#xa0;:</translation>
    </message>
    <message>
        <source>Use lower N</source>
        <translation>N inférieur</translation>
    </message>
    <message>
        <source>Use upper N</source>
        <translation>N supérieur</translation>
    </message>
    <message>
        <source>Use N</source>
        <translation>Utiliser N</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Channel frequency</source>
        <translation>Fréquence du canal</translation>
    </message>
    <message>
        <source>Reference frequency</source>
        <translation>Fréquence de référence</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Prédiviseur</translation>
    </message>
    <message>
        <source>Offset from the channel to the VCO</source>
        <translation>Décalage du canal au VCO</translation>
    </message>
    <message>
        <source>Separator between the fields and the results</source>
        <translation>Séparateur entre les champs et les résultats</translation>
    </message>
    <message>
        <source>Corvell settings v. 1.0</source>
        <translation>Réglages Corvell v. 1.0</translation>
    </message>
    <message>
        <source>N from frequency</source>
        <translation>N d&apos;après la fréquence</translation>
    </message>
    <message>
        <source>Copy wiring</source>
        <translation>Copier le câblage</translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation>N d&apos;après la &amp;fréquence…</translation>
    </message>
    <message>
        <source>Reference (--ref):</source>
        <translation>Référence (--ref)&#xa0;:</translation>
    </message>
    <message>
        <source>Prescaler (--prescaler):</source>
        <translation>Prédiviseur (--prescaler)&#xa0;:</translation>
    </message>
    <message>
        <source>Receive offset (--offset):</source>
        <translation>Décalage RX (--offset)&#xa0;:</translation>
    </message>
    <message>
        <source>Transmit offset (--tx-offset):</source>
        <translation>Décalage TX (--tx-offset)&#xa0;:</translation>
    </message>
    <message>
        <source>Shift (--shift):</source>
        <translation>Écart duplex (--shift)&#xa0;:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>Par ex. 145.5M, 12.5kHz ou 5000&#xa0;; décalages et écart duplex peuvent être signés, ex. -600k</translation>
    </message>
    <message>
        <source>Format (--format):</source>
        <translation>Format (--format)&#xa0;:</translation>
    </message>
    <message>
        <source>Byte (--byte):</source>
        <translation>Octet (--byte)&#xa0;:</translation>
    </message>
    <message>
        <source>Address (--address):</source>
        <translation>Adresse (--address)&#xa0;:</translation>
    </message>
    <message>
        <source>Transmit line (--tx-line):</source>
        <translation>Ligne TX (--tx-line)&#xa0;:</translation>
    </message>
    <message>
        <source>Fill (--fill):</source>
        <translation>Remplissage (--fill)&#xa0;:</translation>
    </message>
    <message>
        <source>Size (--size):</source>
        <translation>Taille (--size)&#xa0;:</translation>
    </message>
    <message>
        <source>Invert (--invert)</source>
        <translation>Inverser (--invert)</translation>
    </message>
    <message>
        <source>Channels (--channels):</source>
        <translation>Canaux (--channels)&#xa0;:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation>Enregistrer la table…</translation>
    </message>
    <message>
        <source>Receive offset from the channel to the VCO</source>
        <translation>Décalage de réception du canal au VCO</translation>
    </message>
    <message>
        <source>Transmit offset from the transmit frequency to the VCO</source>
        <translation>Décalage d&apos;émission de la fréquence d&apos;émission au VCO</translation>
    </message>
    <message>
        <source>Shift from the receive to the transmit frequency</source>
        <translation>Écart duplex de la fréquence de réception à celle d&apos;émission</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format de l&apos;image</translation>
    </message>
    <message>
        <source>Byte of each jam word</source>
        <translation>Octet de chaque mot jam</translation>
    </message>
    <message>
        <source>Address of each channel</source>
        <translation>Adresse de chaque canal</translation>
    </message>
    <message>
        <source>Address line of the transmit bank</source>
        <translation>Ligne d&apos;adresse de la banque d&apos;émission</translation>
    </message>
    <message>
        <source>Fill byte</source>
        <translation>Octet de remplissage</translation>
    </message>
    <message>
        <source>Memory size</source>
        <translation>Taille de la mémoire</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des canaux</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canaux</translation>
    </message>
    <message>
        <source>Channel p&amp;lan…</source>
        <translation>P&amp;lan de canaux…</translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation>Intel HEX</translation>
    </message>
    <message>
        <source>S-record</source>
        <translation>S-record</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Octet bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Octet haut</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>RX N</source>
        <translation>N RX</translation>
    </message>
    <message>
        <source>RX error</source>
        <translation>Écart RX</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>TX N</source>
        <translation>N TX</translation>
    </message>
    <message>
        <source>TX error</source>
        <translation>Écart TX</translation>
    </message>
    <message>
        <source>Open image…</source>
        <translation>Lire l&apos;image…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Lire l&apos;image</translation>
    </message>
    <message>
        <source>Open image: the J1–J8 half</source>
        <translation>Lire l&apos;image&#xa0;: la moitié J1–J8</translation>
    </message>
    <message>
        <source>Open image: the J9–J16 half</source>
        <translation>Lire l&apos;image&#xa0;: la moitié J9–J16</translation>
    </message>
    <message>
        <source>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</source>
        <translation>Saisissez d&apos;abord la Référence&#xa0;: les fréquences des canaux sont calculées à partir du N de l&apos;image, à travers la boucle.</translation>
    </message>
    <message>
        <source>The image is read with the plan&apos;s fields; this one does not read:</source>
        <translation>L&apos;image est lue avec les champs du plan&#xa0;; celui-ci n&apos;est pas lisible&#xa0;:</translation>
    </message>
    <message>
        <source>The image gives no channel list; the channel list is left as it was.</source>
        <translation>L&apos;image ne donne aucune liste de canaux&#xa0;; la liste des canaux reste telle quelle.</translation>
    </message>
    <message>
        <source>Replace the channel list with the channels the image holds?</source>
        <translation>Remplacer la liste des canaux par les canaux que contient l&apos;image&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Receive offset</source>
        <translation>Décalage RX</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Écart duplex</translation>
    </message>
    <message>
        <source>Transmit offset</source>
        <translation>Décalage TX</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Transmit line</source>
        <translation>Ligne TX</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>Images EPROM (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>First channel (--first-channel):</source>
        <translation>1er canal (--first-channel)&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest (--nearest)</source>
        <translation>Arrondir (--nearest)</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit (--skip-unfit)</source>
        <translation>Omettre les canaux qui ne conviennent pas (--skip-unfit)</translation>
    </message>
    <message>
        <source>First channel number of a plain list</source>
        <translation>Premier numéro de canal d&apos;une liste simple</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Type, paste or import the channel list</source>
        <translation>Saisissez, collez ou importez la liste des canaux</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>, %1 cannot be planned</source>
        <translation>, %1 impossibles à planifier</translation>
    </message>
    <message>
        <source>, %1 cannot be planned and are left out of the saves</source>
        <translation>, %1 impossibles à planifier et omis des enregistrements</translation>
    </message>
    <message>
        <source>, 1 line does not read</source>
        <translation>, 1 ligne illisible</translation>
    </message>
    <message>
        <source>, %1 lines do not read</source>
        <translation>, %1 lignes illisibles</translation>
    </message>
    <message>
        <source>; the image covers %1 bytes</source>
        <translation>&#xa0;; l&apos;image couvre %1 octets</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1</source>
        <translation>Rien ne peut être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save image… is off: %1</source>
        <translation>Enregistrer l&apos;image… est désactivé&#xa0;: %1</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>First channel numbers plain lists; this list numbers its channels itself</source>
        <translation>1er canal numérote les listes simples&#xa0;; cette liste numérote elle-même ses canaux</translation>
    </message>
    <message>
        <source>⚠ Cannot be planned:</source>
        <translation>⚠ Impossible à planifier&#xa0;:</translation>
    </message>
    <message>
        <source>⚠ Does not read:</source>
        <translation>⚠ Illisible&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>1er canal</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit</source>
        <translation>Omettre les canaux qui ne conviennent pas</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de canaux (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Errore dati MODE</source>
        <translation>Réglez Ka, Kb et Kc sur l&apos;un des modes du circuit</translation>
    </message>
    <message>
        <source>Errore MODE</source>
        <translation>Mode inexistant</translation>
    </message>
    <message>
        <source>Inserire il valore del divisore</source>
        <translation>Saisissez le diviseur N</translation>
    </message>
    <message>
        <source>Errore Divide-By-N</source>
        <translation>Aucun diviseur N</translation>
    </message>
    <message>
        <source>Max. divisione = 15999</source>
        <translation>N vaut au plus 15999</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>N trop grand</translation>
    </message>
    <message>
        <source>Max. divisione = 9999<byte value="xd"/>
con MODE = 5 oppure 10</source>
        <translation>N vaut au plus 9999<byte value="xd"/>
en mode 5 ou 10</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>1st</source>
        <extracomment>A section of the counter by its place, as in &quot;1st section&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>No section: an input the mode leaves unused, as in &quot;no section&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: high level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: low level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder value (1st section): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode for 1st section: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider for 5th section: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 section digit: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 level: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescaler: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1: the counter divides by 1 at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below or above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N above (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No whole N gives %1, and %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1: %2, error %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No N on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 on screen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 on screen gives the VCO %2, no channel with this offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 on screen gives %2 (VCO %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use N in mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use lower N in mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper N in mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the channel frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 gives %2 exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the reference, the frequency the loop compares at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transmit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan %1 runs backwards; write it as %2:%3:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channels would be numbered past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list holds no channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and 1 more bad line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more bad lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field starts on this line and never ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field must end at a comma or at the end of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency: it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency here: this one takes no sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit before the point, such as 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit after the point, or no point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a fraction but no unit: write %2M, %2k or %2Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency here: it is finer than a microhertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency here: the largest is %3 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no frequency here: it must be above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the largest frequency worked out exactly, %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode %1 takes N up to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no prescaler: write a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 gives %2 (error %3, %4 ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no whole N gives it: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel frequency is not above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loop needs a reference above zero and a prescaler of 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the VCO would run at %1, not above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its figures pass %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel and the reference must be above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VCO frequency, the channel plus the offset, must be above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures are too large to work out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and 1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is negative: channel numbers start at 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is past the largest channel number, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex %1 is unknown: write +, -, split or off, or leave it empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex %1 needs an Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Direction %1 needs an Offset Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is already on line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this looks like a memory CSV without its header line (%1…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modes %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 take %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transmit frequency would be %1, not above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transmit frequency would pass %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than any record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hexadecimal digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits: a byte is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an Intel HEX record starts with &apos;:&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short for a record: length, address, type and checksum take 5 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record says %1 data bytes, and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an extended address record holds 2 data bytes, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record type %1 is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record after the end record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short for an S%1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record says %1 bytes follow its count, and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address %1 is given again (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end-of-file record (:00000001FF): the image may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end record (S7, S8 or S9): the image may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count record says %1 data records, and the image holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 gives a frequency past %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 gives %2, no channel above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data past the end of the memory, which holds %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data past the transmit bank, which ends at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jam word %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a transmit cell without its receive cell at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: and 1 more cell refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: and %2 more cells refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no channel the mode can take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no channel: every byte is the fill, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second section&apos;s digit is %1, over 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third section&apos;s digit is %1, over 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fourth section&apos;s digit is %1, over 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fifth section&apos;s digit is %1, over 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first section&apos;s count is %1; mode %2 counts 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every section holds 0, which divides by nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 (transmit %2) refused: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 (%2) refused: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the nearer N, %1, is no use either: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the nearer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no prescaler up to %1 takes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address %1 is past the memory&apos;s last one, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the lowest that fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address line of the 4 GiB an image holds fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not above every receive address: channel %2&apos;s is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address is past the 4 GiB an image holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ka %1, Kb %2, Kc %3 select no mode of the chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty; give a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 divides by nothing; the smallest N is 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a whole number; write N with the digits 0 to 9 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N %1 refused: its figures pass %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes 2, 4, 5, 8 or 10, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes low or high, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes binary or bcd, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes text, csv, json, hex, ihex, srec or bin, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 up, not %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
