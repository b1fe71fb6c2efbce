<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Addressing</name>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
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
        <translation>Ajustes Corvell</translation>
    </message>
    <message>
        <source>Divide by N:</source>
        <translation>Divisor N:</translation>
    </message>
    <message>
        <source>Preset value:</source>
        <translation>Valor de precarga:</translation>
    </message>
    <message>
        <source>Reminder value (1st sec.):</source>
        <translation>Resto (1.ª etapa):</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>JAM settings</source>
        <translation>Ajustes JAM</translation>
    </message>
    <message>
        <source>Mode for 1st section:</source>
        <translation>Modo 1.ª etapa:</translation>
    </message>
    <message>
        <source>Divider for 5th section:</source>
        <translation>Divisor 5.ª etapa:</translation>
    </message>
    <message>
        <source>5th section</source>
        <translation>5.ª etapa</translation>
    </message>
    <message>
        <source>4th section</source>
        <translation>4.ª etapa</translation>
    </message>
    <message>
        <source>3rd section</source>
        <translation>3.ª etapa</translation>
    </message>
    <message>
        <source>2nd section</source>
        <translation>2.ª etapa</translation>
    </message>
    <message>
        <source>1st section</source>
        <translation>1.ª etapa</translation>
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
        <translation>Marcada = nivel ALTO</translation>
    </message>
    <message>
        <source>Unchecked = To LOW level</source>
        <translation>Sin marcar = nivel BAJO</translation>
    </message>
    <message>
        <source>Divide by N</source>
        <translation>Divisor N</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation>Modo 4</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Modo 5</translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation>Modo 8</translation>
    </message>
    <message>
        <source>Mode 10</source>
        <translation>Modo 10</translation>
    </message>
    <message>
        <source>Separator between the K inputs and the modes</source>
        <translation>Separador entre las entradas K y los modos</translation>
    </message>
    <message>
        <source>Top of the jam inputs, least significant bit</source>
        <translation>Parte superior de las entradas jam, bit menos significativo</translation>
    </message>
    <message>
        <source>Bottom of the jam inputs, most significant bit</source>
        <translation>Parte inferior de las entradas jam, bit más significativo</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Prescaler:</source>
        <translation>Preescalador:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</source>
        <translation>Como 145.5M, 12.5kHz o 5000; el desplazamiento admite signo, como -10.7M</translation>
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
        <translation>Canal obtenido:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Use lower N</source>
        <translation>Usar N inferior</translation>
    </message>
    <message>
        <source>Use upper N</source>
        <translation>Usar N superior</translation>
    </message>
    <message>
        <source>Use N</source>
        <translation>Usar N</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Channel frequency</source>
        <translation>Frecuencia del canal</translation>
    </message>
    <message>
        <source>Reference frequency</source>
        <translation>Frecuencia de referencia</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Preescalador</translation>
    </message>
    <message>
        <source>Offset from the channel to the VCO</source>
        <translation>Desplazamiento del canal al VCO</translation>
    </message>
    <message>
        <source>Separator between the fields and the results</source>
        <translation>Separador entre los campos y los resultados</translation>
    </message>
    <message>
        <source>Corvell settings v. 1.0</source>
        <translation>Ajustes Corvell v. 1.0</translation>
    </message>
    <message>
        <source>N from frequency</source>
        <translation>N a partir de la frecuencia</translation>
    </message>
    <message>
        <source>Copy wiring</source>
        <translation>Copiar el cableado</translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation>N a partir de la &amp;frecuencia…</translation>
    </message>
    <message>
        <source>Reference (--ref):</source>
        <translation>Referencia (--ref):</translation>
    </message>
    <message>
        <source>Prescaler (--prescaler):</source>
        <translation>Preescalador (--prescaler):</translation>
    </message>
    <message>
        <source>Receive offset (--offset):</source>
        <translation>Desplaz. RX (--offset):</translation>
    </message>
    <message>
        <source>Transmit offset (--tx-offset):</source>
        <translation>Desplaz. TX (--tx-offset):</translation>
    </message>
    <message>
        <source>Shift (--shift):</source>
        <translation>Separación dúplex (--shift):</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>Como 145.5M, 12.5kHz o 5000; los desplazamientos y la separación admiten signo, como -600k</translation>
    </message>
    <message>
        <source>Format (--format):</source>
        <translation>Formato (--format):</translation>
    </message>
    <message>
        <source>Byte (--byte):</source>
        <translation>Byte (--byte):</translation>
    </message>
    <message>
        <source>Address (--address):</source>
        <translation>Dirección (--address):</translation>
    </message>
    <message>
        <source>Transmit line (--tx-line):</source>
        <translation>Línea TX (--tx-line):</translation>
    </message>
    <message>
        <source>Fill (--fill):</source>
        <translation>Relleno (--fill):</translation>
    </message>
    <message>
        <source>Size (--size):</source>
        <translation>Tamaño (--size):</translation>
    </message>
    <message>
        <source>Invert (--invert)</source>
        <translation>Invertir (--invert)</translation>
    </message>
    <message>
        <source>Channels (--channels):</source>
        <translation>Canales (--channels):</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation>Guardar tabla…</translation>
    </message>
    <message>
        <source>Receive offset from the channel to the VCO</source>
        <translation>Desplazamiento de recepción del canal al VCO</translation>
    </message>
    <message>
        <source>Transmit offset from the transmit frequency to the VCO</source>
        <translation>Desplazamiento de transmisión de la frecuencia de transmisión al VCO</translation>
    </message>
    <message>
        <source>Shift from the receive to the transmit frequency</source>
        <translation>Separación dúplex de la frecuencia de recepción a la de transmisión</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de la imagen</translation>
    </message>
    <message>
        <source>Byte of each jam word</source>
        <translation>Byte de cada palabra jam</translation>
    </message>
    <message>
        <source>Address of each channel</source>
        <translation>Dirección de cada canal</translation>
    </message>
    <message>
        <source>Address line of the transmit bank</source>
        <translation>Línea de dirección del banco de transmisión</translation>
    </message>
    <message>
        <source>Fill byte</source>
        <translation>Byte de relleno</translation>
    </message>
    <message>
        <source>Memory size</source>
        <translation>Tamaño de la memoria</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Channel p&amp;lan…</source>
        <translation>P&amp;lan de canales…</translation>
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
        <translation>Binario</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Byte bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Byte alto</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>RX N</source>
        <translation>N RX</translation>
    </message>
    <message>
        <source>RX error</source>
        <translation>Error RX</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>TX N</source>
        <translation>N TX</translation>
    </message>
    <message>
        <source>TX error</source>
        <translation>Error TX</translation>
    </message>
    <message>
        <source>Open image…</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Open image: the J1–J8 half</source>
        <translation>Abrir imagen: la mitad J1–J8</translation>
    </message>
    <message>
        <source>Open image: the J9–J16 half</source>
        <translation>Abrir imagen: la mitad J9–J16</translation>
    </message>
    <message>
        <source>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</source>
        <translation>Escriba primero la Referencia: las frecuencias de los canales se calculan a partir del N de la imagen a través del lazo.</translation>
    </message>
    <message>
        <source>The image is read with the plan&apos;s fields; this one does not read:</source>
        <translation>La imagen se lee con los campos del plan; este no se puede leer:</translation>
    </message>
    <message>
        <source>The image gives no channel list; the channel list is left as it was.</source>
        <translation>La imagen no da ninguna lista de canales; la lista de canales queda como estaba.</translation>
    </message>
    <message>
        <source>Replace the channel list with the channels the image holds?</source>
        <translation>¿Sustituir la lista de canales por los canales que contiene la imagen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Receive offset</source>
        <translation>Desplaz. RX</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Separación dúplex</translation>
    </message>
    <message>
        <source>Transmit offset</source>
        <translation>Desplaz. TX</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Transmit line</source>
        <translation>Línea TX</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>Imágenes EPROM (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>First channel (--first-channel):</source>
        <translation>Primer canal (--first-channel):</translation>
    </message>
    <message>
        <source>Nearest (--nearest)</source>
        <translation>Redondear (--nearest)</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit (--skip-unfit)</source>
        <translation>Omitir los canales que no caben (--skip-unfit)</translation>
    </message>
    <message>
        <source>First channel number of a plain list</source>
        <translation>Primer número de canal de una lista simple</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Type, paste or import the channel list</source>
        <translation>Escriba, pegue o importe la lista de canales</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>, %1 cannot be planned</source>
        <translation>, %1 no se pueden planificar</translation>
    </message>
    <message>
        <source>, %1 cannot be planned and are left out of the saves</source>
        <translation>, %1 no se pueden planificar y quedan fuera de lo guardado</translation>
    </message>
    <message>
        <source>, 1 line does not read</source>
        <translation>, 1 línea ilegible</translation>
    </message>
    <message>
        <source>, %1 lines do not read</source>
        <translation>, %1 líneas ilegibles</translation>
    </message>
    <message>
        <source>; the image covers %1 bytes</source>
        <translation>; la imagen ocupa %1 bytes</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1</source>
        <translation>No se puede guardar nada: %1</translation>
    </message>
    <message>
        <source>Save image… is off: %1</source>
        <translation>Guardar imagen… está desactivado: %1</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>First channel numbers plain lists; this list numbers its channels itself</source>
        <translation>Primer canal numera las listas simples; esta lista numera sus canales ella misma</translation>
    </message>
    <message>
        <source>⚠ Cannot be planned:</source>
        <translation>⚠ No se puede planificar:</translation>
    </message>
    <message>
        <source>⚠ Does not read:</source>
        <translation>⚠ Ilegible:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>Primer canal</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit</source>
        <translation>Omitir los canales que no caben</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Listas de canales (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Errore dati MODE</source>
        <translation>Ponga Ka, Kb y Kc en uno de los modos del circuito</translation>
    </message>
    <message>
        <source>Errore MODE</source>
        <translation>Modo inexistente</translation>
    </message>
    <message>
        <source>Inserire il valore del divisore</source>
        <translation>Escriba el divisor N</translation>
    </message>
    <message>
        <source>Errore Divide-By-N</source>
        <translation>Falta el divisor N</translation>
    </message>
    <message>
        <source>Max. divisione = 15999</source>
        <translation>N puede ser como máximo 15999</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>N demasiado grande</translation>
    </message>
    <message>
        <source>Max. divisione = 9999<byte value="xd"/>
con MODE = 5 oppure 10</source>
        <translation>N puede ser como máximo 9999<byte value="xd"/>
en modo 5 o 10</translation>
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
</context>
</TS>
