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
        <source>Forget the fields kept on this computer</source>
        <translation>Oublier les champs gardés sur cet ordinateur</translation>
    </message>
    <message>
        <source>The dialog could not be loaded. Check the connection and try again.</source>
        <translation>La boîte de dialogue n’a pas pu être chargée. Vérifiez la connexion et réessayez.</translation>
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
        <source>Receive offset:</source>
        <translation>Décalage RX&#xa0;:</translation>
    </message>
    <message>
        <source>Transmit offset:</source>
        <translation>Décalage TX&#xa0;:</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Écart duplex&#xa0;:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>Par ex. 145.5M, 12.5kHz ou 5000&#xa0;; décalages et écart duplex peuvent être signés, ex. -600k</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Byte:</source>
        <translation>Octet&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Transmit address line:</source>
        <translation>Ligne d&apos;adresse TX&#xa0;:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Remplissage&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux&#xa0;:</translation>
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
        <translation>&amp;Plan de canaux…</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for:%1</source>
        <translation>Clic droit ou Shift+F10 pour&#xa0;:%1</translation>
    </message>
    <message>
        <source>Pri&amp;nt wiring…</source>
        <translation>Imprimer le &amp;câblage…</translation>
    </message>
    <message>
        <source>Sa&amp;ve wiring as…</source>
        <translation>Enregistrer le câblage &amp;sous…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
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
        <source>Replace the channel list you typed or edited with the file&apos;s?</source>
        <translation>Remplacer la liste de canaux saisie ou modifiée par celle du fichier&#xa0;?</translation>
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
        <source>Transmit address line</source>
        <translation>Ligne d&apos;adresse TX</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>Images EPROM (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>First channel:</source>
        <translation>1er canal&#xa0;:</translation>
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
        <source>, 1 line does not read and is left out of the saves</source>
        <translation>, 1 ligne illisible et omise des enregistrements</translation>
    </message>
    <message>
        <source>, %1 lines do not read and are left out of the saves</source>
        <translation>, %1 lignes illisibles et omises des enregistrements</translation>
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
        <source>Cannot save over %1: the channels were read from it; choose another file</source>
        <translation>Impossible d&apos;enregistrer par-dessus %1&#xa0;: les canaux en ont été lus&#xa0;; choisissez un autre fichier</translation>
    </message>
    <message>
        <source>Saved %1, %2 bytes</source>
        <translation>%1 enregistré, %2&#xa0;octets</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de canaux (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Largest error</source>
        <translation>Erreur maximale</translation>
    </message>
    <message>
        <source>Largest error:</source>
        <translation>Erreur max.&#xa0;:</translation>
    </message>
    <message>
        <source>Largest error of the nearer N</source>
        <translation>Erreur maximale du N le plus proche</translation>
    </message>
    <message>
        <source>, %1 get an N that channels of other frequencies get too</source>
        <translation>, %1 reçoivent un N que reçoivent aussi des canaux d’autres fréquences</translation>
    </message>
    <message>
        <source>⚠ Shares its N:</source>
        <translation>⚠ Partage son N&#xa0;:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>N from</source>
        <translation>N de</translation>
    </message>
    <message>
        <source>N to</source>
        <translation>N à</translation>
    </message>
    <message>
        <source>Top input</source>
        <translation>Entrée maximale</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Quartz</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Prescalers</source>
        <translation>Prédiviseurs</translation>
    </message>
    <message>
        <source>Crystals</source>
        <translation>Quartz</translation>
    </message>
    <message>
        <source>Reference divider</source>
        <translation>Diviseur de référence</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Décalages</translation>
    </message>
    <message>
        <source>1 loop takes every channel</source>
        <translation>1 boucle prend chaque canal</translation>
    </message>
    <message>
        <source>%1 loops take every channel, the largest reference first</source>
        <translation>%1 boucles prennent chaque canal, la plus grande référence d&apos;abord</translation>
    </message>
    <message>
        <source>; the first %1 are shown</source>
        <translation>; les %1 premières sont affichées</translation>
    </message>
    <message>
        <source>Prescalers:</source>
        <translation>Prédiviseurs&#xa0;:</translation>
    </message>
    <message>
        <source>Top input:</source>
        <translation>Entrée maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Crystals:</source>
        <translation>Quartz&#xa0;:</translation>
    </message>
    <message>
        <source>Reference divider:</source>
        <translation>Diviseur de référence&#xa0;:</translation>
    </message>
    <message>
        <source>Offsets:</source>
        <translation>Décalages&#xa0;:</translation>
    </message>
    <message>
        <source>Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing</source>
        <translation>Plusieurs valeurs séparées par des espaces ou des points-virgules, la virgule étant décimale&#xa0;: 1 2 4 8 ou -21.4M; 21.4M. Une Entrée maximale ou des Quartz vides ne limitent rien</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Choose loop</source>
        <translation>Choisir la boucle</translation>
    </message>
    <message>
        <source>Choose loop…</source>
        <translation>Choisir la boucle…</translation>
    </message>
    <message>
        <source>Prescalers to try</source>
        <translation>Prédiviseurs à essayer</translation>
    </message>
    <message>
        <source>Top input frequency of the counter</source>
        <translation>Fréquence d&apos;entrée maximale du compteur</translation>
    </message>
    <message>
        <source>Crystals the reference is divided from</source>
        <translation>Quartz dont la référence est divisée</translation>
    </message>
    <message>
        <source>Largest reference divider</source>
        <translation>Plus grand diviseur de référence</translation>
    </message>
    <message>
        <source>Receive offsets to try</source>
        <translation>Décalages de réception à essayer</translation>
    </message>
    <message>
        <source>Loops that take every channel</source>
        <translation>Boucles qui prennent chaque canal</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>1st</source>
        <extracomment>A section of the counter by its place, as in &quot;1st section&quot;</extracomment>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>No section: an input the mode leaves unused, as in &quot;no section&quot;</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: high level</source>
        <translation>%1, broche %2, %3 étage, bit %4&#xa0;: niveau haut</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: low level</source>
        <translation>%1, broche %2, %3 étage, bit %4&#xa0;: niveau bas</translation>
    </message>
    <message>
        <source>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</source>
        <translation>%1, câblage de N %2 en mode %3, le dernier N calculé, pas celui de la saisie</translation>
    </message>
    <message>
        <source>Preset value: %1</source>
        <translation>Valeur préchargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reminder value (1st section): %1</source>
        <translation>Reste (1er étage)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mode for 1st section: %1</source>
        <translation>Mode du 1er étage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Divider for 5th section: %1</source>
        <translation>Diviseur du 5e étage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 section digit: %2</source>
        <translation>Chiffre du %1 étage&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 level: %2</source>
        <translation>Niveau de %1&#xa0;: %2</translation>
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
        <source>Channel: %1</source>
        <translation>Canal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Référence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prescaler: %1</source>
        <translation>Prédiviseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Décalage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation>%1 (%2 ppm)</translation>
    </message>
    <message>
        <source>N %1: the counter divides by 1 at least</source>
        <translation>N %1&#xa0;: le compteur divise au moins par 1</translation>
    </message>
    <message>
        <source>N %1: %2</source>
        <translation>N %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>N %1 and %2</source>
        <translation>N %1 et %2</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below or above</source>
        <translation>Aucun N entier ne donne %1&#xa0;: prenez le N inférieur ou supérieur</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below (%2)</source>
        <translation>Aucun N entier ne donne %1&#xa0;: prenez le N inférieur (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N above (%2)</source>
        <translation>Aucun N entier ne donne %1&#xa0;: prenez le N supérieur (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1, and %2: %3</source>
        <translation>Aucun N entier ne donne %1, et %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>N %1: %2, error %3</source>
        <translation>N %1&#xa0;: %2, écart %3</translation>
    </message>
    <message>
        <source>No N on screen</source>
        <translation>Aucun N à l&apos;écran</translation>
    </message>
    <message>
        <source>N %1 on screen</source>
        <translation>N %1 à l&apos;écran</translation>
    </message>
    <message>
        <source>N %1 on screen: %2</source>
        <translation>N %1 à l&apos;écran&#xa0;: %2</translation>
    </message>
    <message>
        <source>N %1 on screen gives the VCO %2, no channel with this offset</source>
        <translation>N %1 à l&apos;écran met le VCO à %2&#xa0;: aucun canal avec ce décalage</translation>
    </message>
    <message>
        <source>N %1 on screen gives %2 (VCO %3)</source>
        <translation>N %1 à l&apos;écran donne %2 (VCO %3)</translation>
    </message>
    <message>
        <source>Use N in mode %1</source>
        <translation>N en mode %1</translation>
    </message>
    <message>
        <source>Use lower N in mode %1</source>
        <translation>N inférieur en mode %1</translation>
    </message>
    <message>
        <source>Use upper N in mode %1</source>
        <translation>N supérieur en mode %1</translation>
    </message>
    <message>
        <source>Type the channel frequency</source>
        <translation>Saisissez la fréquence du canal</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 et %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 exactly</source>
        <translation>N %1 donne exactement %2</translation>
    </message>
    <message>
        <source>Type the reference, the frequency the loop compares at</source>
        <translation>Saisissez la référence, fréquence de comparaison de la boucle</translation>
    </message>
    <message>
        <source>receive: %1</source>
        <translation>réception&#xa0;: %1</translation>
    </message>
    <message>
        <source>transmit: %1</source>
        <translation>émission&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</source>
        <translation>un plan de canaux s&apos;écrit DÉBUT:FIN:PAS, par ex. 144M:146M:12.5k, pas %1</translation>
    </message>
    <message>
        <source>the plan %1 runs backwards; write it as %2:%3:%4</source>
        <translation>le plan %1 est à l&apos;envers&#xa0;; écrivez-le %2:%3:%4</translation>
    </message>
    <message>
        <source>the channels would be numbered past %1</source>
        <translation>les canaux seraient numérotés au-delà de %1</translation>
    </message>
    <message>
        <source>the list holds no channel</source>
        <translation>la liste ne contient aucun canal</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>and 1 more bad line</source>
        <translation>et 1 autre ligne illisible</translation>
    </message>
    <message>
        <source>and %1 more bad lines</source>
        <translation>et %1 autres lignes illisibles</translation>
    </message>
    <message>
        <source>a quoted field starts on this line and never ends</source>
        <translation>un champ entre guillemets commence sur cette ligne et ne se termine jamais</translation>
    </message>
    <message>
        <source>a quoted field must end at a comma or at the end of the line</source>
        <translation>un champ entre guillemets doit se terminer par une virgule ou en fin de ligne</translation>
    </message>
    <message>
        <source>a quoted field must end at a semicolon or at the end of the line</source>
        <translation>un champ entre guillemets doit se terminer par un point-virgule ou en fin de ligne</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (lu comme %2)</translation>
    </message>
    <message>
        <source>%1 is no frequency: it is empty</source>
        <translation>%1 n&apos;est pas une fréquence&#xa0;: la valeur est vide</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</source>
        <translation>%1 n&apos;est pas une fréquence&#xa0;: écrivez un nombre décimal, suivi au besoin de k, M ou G, puis au besoin de Hz, par ex. 145.5M, 12.5kHz ou 5000</translation>
    </message>
    <message>
        <source>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</source>
        <translation>%1 n&apos;est pas une fréquence&#xa0;: m signifie milli pour certains outils et méga pour d&apos;autres&#xa0;; écrivez M pour méga</translation>
    </message>
    <message>
        <source>%1 is no frequency here: this one takes no sign</source>
        <translation>%1 n&apos;est pas une fréquence admise ici&#xa0;: celle-ci ne prend pas de signe</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit before the point, such as 0.5</source>
        <translation>%1 n&apos;est pas une fréquence&#xa0;: écrivez un chiffre avant le point, par ex. 0.5</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit after the point, or no point</source>
        <translation>%1 n&apos;est pas une fréquence&#xa0;: écrivez un chiffre après le point, ou pas de point</translation>
    </message>
    <message>
        <source>%1 has a fraction but no unit: write %2M, %2k or %2Hz</source>
        <translation>%1 a une partie décimale mais pas d&apos;unité&#xa0;: écrivez %2M, %2k ou %2Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it is finer than a microhertz</source>
        <translation>%1 n&apos;est pas une fréquence admise ici&#xa0;: elle a des décimales au-delà du microhertz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: the largest is %3 Hz</source>
        <translation>%1 n&apos;est pas une fréquence admise ici&#xa0;: la plus grande est %3 Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it must be above zero</source>
        <translation>%1 n&apos;est pas une fréquence admise ici&#xa0;: elle doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>the largest frequency worked out exactly, %1 Hz</source>
        <translation>la plus grande fréquence calculée exactement, %1 Hz</translation>
    </message>
    <message>
        <source>mode %1 takes N up to %2</source>
        <translation>le mode %1 accepte N jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>le nom n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 is no prescaler: write a whole number from 1 to %2</source>
        <translation>%1 n&apos;est pas un prédiviseur&#xa0;: écrivez un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 (error %3, %4 ppm)</source>
        <translation>N %1 donne %2 (écart %3, %4 ppm)</translation>
    </message>
    <message>
        <source>channel %1, VCO %2</source>
        <translation>canal %1, VCO %2</translation>
    </message>
    <message>
        <source>no loop takes every channel: the oscillator frequencies share no step above %1, so N is at least %2 (%3); no mode takes N over %4</source>
        <translation>aucune boucle ne prend tous les canaux&#xa0;: les fréquences de l’oscillateur n’ont aucun pas commun au-dessus de %1, donc N vaut au moins %2 (%3)&#xa0;; aucun mode ne prend N au-delà de %4</translation>
    </message>
    <message>
        <source>no loop takes every channel: with the prescalers %1 the counter&apos;s input stays above its top frequency %2 (%3 needs a prescaler of at least %4)</source>
        <translation>aucune boucle ne prend tous les canaux&#xa0;: avec les prédiviseurs %1, l’entrée du compteur reste au-dessus de sa fréquence maximale %2 (%3 demande un prédiviseur d’au moins %4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: the reference must be %1 divided by a whole number and by the prescaler, and no crystal of %2 divided by an R from 1 to %3 gives one (%4)</source>
        <translation>aucune boucle ne prend tous les canaux&#xa0;: la référence doit être %1 divisé par un nombre entier et par le prédiviseur, et aucun quartz parmi %2 divisé par un R de 1 à %3 n’en donne une (%4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: %1</source>
        <translation>aucune boucle ne prend tous les canaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>no whole N gives it: %1, %2</source>
        <translation>aucun N entier ne le donne&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>the channel frequency is not above zero</source>
        <translation>la fréquence du canal n&apos;est pas supérieure à zéro</translation>
    </message>
    <message>
        <source>the loop needs a reference above zero and a prescaler of 1 or more</source>
        <translation>la boucle exige une référence supérieure à zéro et un prédiviseur d&apos;au moins 1</translation>
    </message>
    <message>
        <source>the VCO would run at %1, not above zero</source>
        <translation>le VCO serait à %1, fréquence non supérieure à zéro</translation>
    </message>
    <message>
        <source>its figures pass %1</source>
        <translation>ses valeurs dépassent %1</translation>
    </message>
    <message>
        <source>The channel and the reference must be above zero</source>
        <translation>Le canal et la référence doivent être supérieurs à zéro</translation>
    </message>
    <message>
        <source>The VCO frequency, the channel plus the offset, must be above zero</source>
        <translation>La fréquence du VCO, canal plus décalage, doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>The figures are too large to work out</source>
        <translation>Les valeurs sont trop grandes pour être calculées</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</source>
        <translation>l&apos;écart duplex s&apos;applique aux listes simples&#xa0;; un CSV de mémoires donne la fréquence d&apos;émission de chaque canal dans ses colonnes Duplex et Offset</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</source>
        <translation>l&apos;écart duplex s&apos;applique aux listes simples&#xa0;; un CSV réception/émission donne la fréquence d&apos;émission de chaque canal dans ses colonnes Transmit Frequency, Offset Direction et Offset Frequency</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more</source>
        <translation>%1 et 1 autre</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</source>
        <translation>l&apos;en-tête ne nomme aucune colonne Frequency&#xa0;: il nomme %1&#xa0;; un CSV de mémoires demande %2 (avec %3), un CSV réception/émission %4 (avec %5)</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>l&apos;en-tête nomme %1 deux fois</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</source>
        <translation>%1 %2 n&apos;est pas une fréquence&#xa0;: écrivez-la avec son unité, par ex. 600 kHz ou 5 MHz</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</source>
        <translation>%1 %2 n&apos;est pas une fréquence&#xa0;: écrivez des mégahertz en nombre décimal, par ex. 146.52</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is a priority row, not a numbered channel</source>
        <translation>%1 est une ligne de priorité, pas un canal numéroté</translation>
    </message>
    <message>
        <source>%1 %2 is negative: channel numbers start at 0</source>
        <translation>%1 %2 est négatif&#xa0;: les numéros de canal commencent à 0</translation>
    </message>
    <message>
        <source>%1 %2 is past the largest channel number, %3</source>
        <translation>%1 %2 dépasse le plus grand numéro de canal, %3</translation>
    </message>
    <message>
        <source>Duplex %1 is unknown: write +, -, split or off, or leave it empty</source>
        <translation>Duplex %1 inconnu&#xa0;: écrivez +, -, split ou off, ou laissez vide</translation>
    </message>
    <message>
        <source>Duplex %1 needs an Offset</source>
        <translation>Duplex %1 demande une valeur dans Offset</translation>
    </message>
    <message>
        <source>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</source>
        <translation>Offset Frequency %1 demande un sens dans Offset Direction&#xa0;: Plus, Minus ou Simplex</translation>
    </message>
    <message>
        <source>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</source>
        <translation>Offset Direction %1 inconnu&#xa0;: écrivez Plus, Minus ou Simplex, ou laissez vide</translation>
    </message>
    <message>
        <source>Offset Direction %1 needs an Offset Frequency</source>
        <translation>Offset Direction %1 demande une valeur dans Offset Frequency</translation>
    </message>
    <message>
        <source>%1 %2 is already on line %3</source>
        <translation>%1 %2 figure déjà à la ligne %3</translation>
    </message>
    <message>
        <source>this looks like a memory CSV without its header line (%1…)</source>
        <translation>cela ressemble à un CSV de mémoires sans sa ligne d&apos;en-tête (%1…)</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>aucun mode</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>le mode %1</translation>
    </message>
    <message>
        <source>modes %1 and %2</source>
        <translation>les modes %1 et %2</translation>
    </message>
    <message>
        <source>%1 take %2</source>
        <translation>%1 prennent en charge %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prend en charge %2</translation>
    </message>
    <message>
        <source>every channel</source>
        <translation>tous les canaux</translation>
    </message>
    <message>
        <source>N %1</source>
        <translation>N %1</translation>
    </message>
    <message>
        <source>the transmit frequency would be %1, not above zero</source>
        <translation>la fréquence d&apos;émission serait de %1, non supérieure à zéro</translation>
    </message>
    <message>
        <source>the transmit frequency would pass %1</source>
        <translation>la fréquence d&apos;émission dépasserait %1</translation>
    </message>
    <message>
        <source>longer than any record</source>
        <translation>plus long que tout enregistrement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hexadecimal digit</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits: a byte is cut short</source>
        <translation>nombre impair de chiffres hexadécimaux&#xa0;: un octet est tronqué</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>un enregistrement après l&apos;enregistrement de fin de fichier</translation>
    </message>
    <message>
        <source>an Intel HEX record starts with &apos;:&apos;</source>
        <translation>un enregistrement Intel HEX commence par «&#xa0;:&#xa0;»</translation>
    </message>
    <message>
        <source>too short for a record: length, address, type and checksum take 5 bytes</source>
        <translation>trop court pour un enregistrement&#xa0;: longueur, adresse, type et somme de contrôle occupent 5 octets</translation>
    </message>
    <message>
        <source>the record says %1 data bytes, and holds %2</source>
        <translation>l&apos;enregistrement annonce %1 octets de données et en contient %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</source>
        <translation>la somme de contrôle %1 ne correspond pas à l&apos;enregistrement (ses octets totalisent %2, et non 0x00)</translation>
    </message>
    <message>
        <source>an extended address record holds 2 data bytes, not %1</source>
        <translation>un enregistrement d&apos;adresse étendue contient 2 octets de données, pas %1</translation>
    </message>
    <message>
        <source>record type %1 is unknown</source>
        <translation>type d&apos;enregistrement %1 inconnu</translation>
    </message>
    <message>
        <source>a record after the end record</source>
        <translation>un enregistrement après l&apos;enregistrement de fin</translation>
    </message>
    <message>
        <source>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</source>
        <translation>un S-record commence par S0, S1, S2, S3, S5, S6, S7, S8 ou S9</translation>
    </message>
    <message>
        <source>too short for an S%1 record</source>
        <translation>trop court pour un enregistrement S%1</translation>
    </message>
    <message>
        <source>the record says %1 bytes follow its count, and holds %2</source>
        <translation>l&apos;enregistrement annonce %1 octets après son compte d&apos;octets et en contient %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</source>
        <translation>la somme de contrôle %1 ne correspond pas à l&apos;enregistrement (ses octets totalisent %2, et non 0xFF)</translation>
    </message>
    <message>
        <source>address %1 is given again (first on line %2)</source>
        <translation>l&apos;adresse %1 est donnée une seconde fois (d&apos;abord à la ligne %2)</translation>
    </message>
    <message>
        <source>no end-of-file record (:00000001FF): the image may be cut short</source>
        <translation>aucun enregistrement de fin de fichier (:00000001FF)&#xa0;: l&apos;image est peut-être tronquée</translation>
    </message>
    <message>
        <source>no end record (S7, S8 or S9): the image may be cut short</source>
        <translation>aucun enregistrement de fin (S7, S8 ou S9)&#xa0;: l&apos;image est peut-être tronquée</translation>
    </message>
    <message>
        <source>the count record says %1 data records, and the image holds %2</source>
        <translation>l&apos;enregistrement de comptage annonce %1 enregistrements de données, et l&apos;image en contient %2</translation>
    </message>
    <message>
        <source>N %1 gives a frequency past %2</source>
        <translation>N %1 donne une fréquence au-delà de %2</translation>
    </message>
    <message>
        <source>N %1 gives %2, no channel above zero</source>
        <translation>N %1 donne %2, aucun canal au-dessus de zéro</translation>
    </message>
    <message>
        <source>data past the end of the memory, which holds %1 bytes</source>
        <translation>données au-delà de la fin de la mémoire, qui contient %1 octets</translation>
    </message>
    <message>
        <source>data past the transmit bank, which ends at %1</source>
        <translation>données au-delà de la banque d&apos;émission, qui se termine à %1</translation>
    </message>
    <message>
        <source>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</source>
        <translation>données là où ne se trouve aucune cellule de canal&#xa0;: en adressage BCD, chaque chiffre hexadécimal de l&apos;adresse d&apos;un canal va de 0 à 9</translation>
    </message>
    <message>
        <source>jam word %1: %2</source>
        <translation>mot jam %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a transmit cell without its receive cell at %1</source>
        <translation>une cellule d&apos;émission sans sa cellule de réception à %1</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: and 1 more cell refused</source>
        <translation>%1&#xa0;: et 1 autre cellule refusée</translation>
    </message>
    <message>
        <source>%1: and %2 more cells refused</source>
        <translation>%1&#xa0;: et %2 autres cellules refusées</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 avec %2</translation>
    </message>
    <message>
        <source>%1: holds no channel the mode can take</source>
        <translation>%1&#xa0;: ne contient aucun canal que le mode accepte</translation>
    </message>
    <message>
        <source>%1: holds no channel: every byte is the fill, %2</source>
        <translation>%1&#xa0;: ne contient aucun canal&#xa0;: chaque octet vaut l&apos;octet de remplissage, %2</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest image is %3 (about %4 bytes as Intel HEX)</source>
        <translation>%1&#xa0;: %2 octets&#xa0;; la plus grande image fait %3 (environ %4 octets en Intel HEX)</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest channel list is %3</source>
        <translation>%1&#xa0;: %2 octets&#xa0;; la plus grande liste de canaux fait %3</translation>
    </message>
    <message>
        <source>text in which no line starts an Intel HEX or S-record record: neither an image of records nor of raw bytes</source>
        <translation>texte dont aucune ligne ne commence un enregistrement Intel HEX ou S-record&#xa0;: ni une image d&apos;enregistrements, ni d&apos;octets bruts</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1: line 1 skipped before the first record</source>
        <translation>%1&#xa0;: ligne 1 ignorée avant le premier enregistrement</translation>
    </message>
    <message>
        <source>%1: lines 1 to %2 skipped before the first record</source>
        <translation>%1&#xa0;: lignes 1 à %2 ignorées avant le premier enregistrement</translation>
    </message>
    <message>
        <source>the second section&apos;s digit is %1, over 9</source>
        <translation>le chiffre du deuxième étage vaut %1, au-delà de 9</translation>
    </message>
    <message>
        <source>the third section&apos;s digit is %1, over 9</source>
        <translation>le chiffre du troisième étage vaut %1, au-delà de 9</translation>
    </message>
    <message>
        <source>the fourth section&apos;s digit is %1, over 9</source>
        <translation>le chiffre du quatrième étage vaut %1, au-delà de 9</translation>
    </message>
    <message>
        <source>the fifth section&apos;s digit is %1, over 9</source>
        <translation>le chiffre du cinquième étage vaut %1, au-delà de 9</translation>
    </message>
    <message>
        <source>the first section&apos;s count is %1; mode %2 counts 0 to %3</source>
        <translation>le compte du premier étage vaut %1&#xa0;; le mode %2 compte de 0 à %3</translation>
    </message>
    <message>
        <source>every section holds 0, which divides by nothing</source>
        <translation>tous les étages valent 0, ce qui ne donne aucune division</translation>
    </message>
    <message>
        <source>channel %1 refused: %2</source>
        <translation>canal %1 refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>channel %1 (transmit %2) refused: %3</source>
        <translation>canal %1 (émission %2) refusé&#xa0;: %3</translation>
    </message>
    <message>
        <source>channel %1 (%2) refused: %3</source>
        <translation>canal %1 (%2) refusé&#xa0;: %3</translation>
    </message>
    <message>
        <source>the nearer N, %1, is no use either: %2</source>
        <translation>le N le plus proche, %1, ne convient pas non plus&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 takes the nearer</source>
        <translation>avec %1, le N le plus proche est retenu</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 le permet</translation>
    </message>
    <message>
        <source>no prescaler up to %1 takes it</source>
        <translation>aucun prédiviseur jusqu&apos;à %1 ne le permet</translation>
    </message>
    <message>
        <source>its address %1 is past the memory&apos;s last one, %2</source>
        <translation>son adresse %1 dépasse la dernière de la mémoire, %2</translation>
    </message>
    <message>
        <source>%1 holds the plan</source>
        <translation>%1 suffit pour le plan</translation>
    </message>
    <message>
        <source>%1 is the lowest that fits</source>
        <translation>%1 est la ligne la plus basse qui convient</translation>
    </message>
    <message>
        <source>no address line of the 4 GiB an image holds fits</source>
        <translation>aucune ligne d&apos;adresse des 4 Gio que peut contenir une image ne convient</translation>
    </message>
    <message>
        <source>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</source>
        <translation>le plan émet, et une image ne contient les mots d&apos;émission qu&apos;avec %1, la ligne d&apos;adresse qui les place au-dessus des mots de réception</translation>
    </message>
    <message>
        <source>%1 is not above every receive address: channel %2&apos;s is %3</source>
        <translation>%1 n&apos;est pas au-dessus de toutes les adresses de réception&#xa0;: celle du canal %2 est %3</translation>
    </message>
    <message>
        <source>its address is past the 4 GiB an image holds</source>
        <translation>son adresse dépasse les 4 Gio que peut contenir une image</translation>
    </message>
    <message>
        <source>Ka %1, Kb %2, Kc %3 select no mode of the chip</source>
        <translation>Ka %1, Kb %2, Kc %3 ne sélectionnent aucun mode du circuit</translation>
    </message>
    <message>
        <source>empty; give a whole number from 1 to %1</source>
        <translation>vide&#xa0;; donnez un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>0 divides by nothing; the smallest N is 1</source>
        <translation>0 ne donne aucune division&#xa0;; le plus petit N est 1</translation>
    </message>
    <message>
        <source>not a whole number; write N with the digits 0 to 9 only</source>
        <translation>pas un nombre entier&#xa0;; écrivez N avec les seuls chiffres 0 à 9</translation>
    </message>
    <message>
        <source>N %1 refused: its figures pass %2</source>
        <translation>N %1 refusé&#xa0;: ses valeurs dépassent %2</translation>
    </message>
    <message>
        <source>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</source>
        <translation>%1 attend les niveaux de Ka Kb Kc en trois chiffres 0 ou 1, par ex. 110, pas %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 accepte %2, pas %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</source>
        <translation>%1 attend un octet, de 0x00 à 0xFF ou de 0 à 255, pas %2</translation>
    </message>
    <message>
        <source>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</source>
        <translation>%1 attend la taille de la mémoire en octets, de 1 à 4096M, par ex. 2K ou 8192, pas %2</translation>
    </message>
    <message>
        <source>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</source>
        <translation>%1 attend une ligne d&apos;adresse de 0 à %2, par ex. 13 pour A13, pas %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 up, not %2</source>
        <translation>%1 attend un nombre entier à partir de 0, pas %2</translation>
    </message>
    <message>
        <source>no mode takes %1</source>
        <translation>aucun mode ne prend en charge %1</translation>
    </message>
    <message>
        <source>%1 takes an error above zero as a frequency, such as 2.5k or 100Hz, or in ppm, such as 5ppm, not %2</source>
        <translation>%1 prend une erreur supérieure à zéro en fréquence, comme 2.5k ou 100Hz, ou en ppm, comme 5ppm, pas %2</translation>
    </message>
    <message>
        <source>the nearer N, %1, is further off than %2 allows</source>
        <translation>le N le plus proche, %1, s’écarte plus que %2 ne le permet</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>channels %1 all get receive N %2</source>
        <translation>les canaux %1 reçoivent tous le N de réception %2</translation>
    </message>
    <message>
        <source>channels %1 all get transmit N %2</source>
        <translation>les canaux %1 reçoivent tous le N d’émission %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 up, not %2</source>
        <translation>%1 prend un nombre entier à partir de 1, pas %2</translation>
    </message>
</context>
</TS>
