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
        <source>Forget the fields kept on this computer</source>
        <translation>Olvidar los campos guardados en este equipo</translation>
    </message>
    <message>
        <source>The dialog could not be loaded. Check the connection and try again.</source>
        <translation>No se pudo cargar el cuadro de diálogo. Compruebe la conexión e inténtelo de nuevo.</translation>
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
        <source>Receive offset:</source>
        <translation>Desplaz. RX:</translation>
    </message>
    <message>
        <source>Transmit offset:</source>
        <translation>Desplaz. TX:</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Separación dúplex:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>Como 145.5M, 12.5kHz o 5000; los desplazamientos y la separación admiten signo, como -600k</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Byte:</source>
        <translation>Byte:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Transmit address line:</source>
        <translation>Línea de dirección TX:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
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
        <source>Right-click or Shift+F10 for:%1</source>
        <translation>Clic derecho o Shift+F10 para:%1</translation>
    </message>
    <message>
        <source>Pri&amp;nt wiring…</source>
        <translation>&amp;Imprimir cableado…</translation>
    </message>
    <message>
        <source>Sa&amp;ve wiring as…</source>
        <translation>&amp;Guardar cableado como…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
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
        <source>Replace the channel list you typed or edited with the file&apos;s?</source>
        <translation>¿Reemplazar la lista de canales escrita o editada por la del archivo?</translation>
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
        <source>Transmit address line</source>
        <translation>Línea de dirección TX</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>Imágenes EPROM (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>First channel:</source>
        <translation>Primer canal:</translation>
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
        <source>, 1 line does not read and is left out of the saves</source>
        <translation>, 1 línea ilegible y queda fuera de lo guardado</translation>
    </message>
    <message>
        <source>, %1 lines do not read and are left out of the saves</source>
        <translation>, %1 líneas ilegibles y quedan fuera de lo guardado</translation>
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
        <source>Cannot save over %1: the channels were read from it; choose another file</source>
        <translation>No se puede guardar sobre %1: los canales se leyeron de él; elija otro archivo</translation>
    </message>
    <message>
        <source>Saved %1, %2 bytes</source>
        <translation>Guardado %1, %2 bytes</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Listas de canales (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Largest error</source>
        <translation>Error máximo</translation>
    </message>
    <message>
        <source>Largest error:</source>
        <translation>Error máximo:</translation>
    </message>
    <message>
        <source>Largest error of the nearer N</source>
        <translation>Error máximo del N más cercano</translation>
    </message>
    <message>
        <source>, %1 get an N that channels of other frequencies get too</source>
        <translation>, %1 reciben un N que también reciben canales de otras frecuencias</translation>
    </message>
    <message>
        <source>⚠ Shares its N:</source>
        <translation>⚠ Comparte su N:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>N from</source>
        <translation>N desde</translation>
    </message>
    <message>
        <source>N to</source>
        <translation>N hasta</translation>
    </message>
    <message>
        <source>Top input</source>
        <translation>Entrada máxima</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Prescalers</source>
        <translation>Preescaladores</translation>
    </message>
    <message>
        <source>Crystals</source>
        <translation>Cristales</translation>
    </message>
    <message>
        <source>Reference divider</source>
        <translation>Divisor de referencia</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Desplazamientos</translation>
    </message>
    <message>
        <source>1 loop takes every channel</source>
        <translation>1 lazo admite todos los canales</translation>
    </message>
    <message>
        <source>%1 loops take every channel, the largest reference first</source>
        <translation>%1 lazos admiten todos los canales, la mayor referencia primero</translation>
    </message>
    <message>
        <source>; the first %1 are shown</source>
        <translation>; se muestran los %1 primeros</translation>
    </message>
    <message>
        <source>Prescalers:</source>
        <translation>Preescaladores:</translation>
    </message>
    <message>
        <source>Top input:</source>
        <translation>Entrada máxima:</translation>
    </message>
    <message>
        <source>Crystals:</source>
        <translation>Cristales:</translation>
    </message>
    <message>
        <source>Reference divider:</source>
        <translation>Divisor de referencia:</translation>
    </message>
    <message>
        <source>Offsets:</source>
        <translation>Desplazamientos:</translation>
    </message>
    <message>
        <source>Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing</source>
        <translation>Varios valores separados por espacios o puntos y coma, ya que la coma es decimal: 1 2 4 8 o -21.4M; 21.4M. Una Entrada máxima o unos Cristales vacíos no limitan nada</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Choose loop</source>
        <translation>Elegir lazo</translation>
    </message>
    <message>
        <source>Choose loop…</source>
        <translation>Elegir lazo…</translation>
    </message>
    <message>
        <source>Prescalers to try</source>
        <translation>Preescaladores a probar</translation>
    </message>
    <message>
        <source>Top input frequency of the counter</source>
        <translation>Frecuencia de entrada máxima del contador</translation>
    </message>
    <message>
        <source>Crystals the reference is divided from</source>
        <translation>Cristales de los que se divide la referencia</translation>
    </message>
    <message>
        <source>Largest reference divider</source>
        <translation>Mayor divisor de referencia</translation>
    </message>
    <message>
        <source>Receive offsets to try</source>
        <translation>Desplazamientos de recepción a probar</translation>
    </message>
    <message>
        <source>Loops that take every channel</source>
        <translation>Lazos que admiten todos los canales</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>1st</source>
        <extracomment>A section of the counter by its place, as in &quot;1st section&quot;</extracomment>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.ª</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.ª</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>No section: an input the mode leaves unused, as in &quot;no section&quot;</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: high level</source>
        <translation>%1, pin %2, %3 etapa, bit %4: nivel alto</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: low level</source>
        <translation>%1, pin %2, %3 etapa, bit %4: nivel bajo</translation>
    </message>
    <message>
        <source>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</source>
        <translation>%1, el cableado de N %2 en modo %3, el último N calculado, no el de la entrada</translation>
    </message>
    <message>
        <source>Preset value: %1</source>
        <translation>Valor de precarga: %1</translation>
    </message>
    <message>
        <source>Reminder value (1st section): %1</source>
        <translation>Resto (1.ª etapa): %1</translation>
    </message>
    <message>
        <source>Mode for 1st section: %1</source>
        <translation>Modo de la 1.ª etapa: %1</translation>
    </message>
    <message>
        <source>Divider for 5th section: %1</source>
        <translation>Divisor de la 5.ª etapa: %1</translation>
    </message>
    <message>
        <source>%1 section digit: %2</source>
        <translation>Dígito de la %1 etapa: %2</translation>
    </message>
    <message>
        <source>%1 level: %2</source>
        <translation>Nivel de %1: %2</translation>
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
        <source>Channel: %1</source>
        <translation>Canal: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Prescaler: %1</source>
        <translation>Preescalador: %1</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Desplazamiento: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation>%1 (%2 ppm)</translation>
    </message>
    <message>
        <source>N %1: the counter divides by 1 at least</source>
        <translation>N %1: el contador divide como mínimo por 1</translation>
    </message>
    <message>
        <source>N %1: %2</source>
        <translation>N %1: %2</translation>
    </message>
    <message>
        <source>N %1 and %2</source>
        <translation>N %1 y %2</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below or above</source>
        <translation>Ningún N entero da %1: use el N inferior o el superior</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below (%2)</source>
        <translation>Ningún N entero da %1: use el N inferior (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N above (%2)</source>
        <translation>Ningún N entero da %1: use el N superior (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1, and %2: %3</source>
        <translation>Ningún N entero da %1, y %2: %3</translation>
    </message>
    <message>
        <source>N %1: %2, error %3</source>
        <translation>N %1: %2, error %3</translation>
    </message>
    <message>
        <source>No N on screen</source>
        <translation>No hay N en pantalla</translation>
    </message>
    <message>
        <source>N %1 on screen</source>
        <translation>N %1 en pantalla</translation>
    </message>
    <message>
        <source>N %1 on screen: %2</source>
        <translation>N %1 en pantalla: %2</translation>
    </message>
    <message>
        <source>N %1 on screen gives the VCO %2, no channel with this offset</source>
        <translation>N %1 en pantalla da un VCO de %2, que con este desplazamiento no corresponde a ningún canal</translation>
    </message>
    <message>
        <source>N %1 on screen gives %2 (VCO %3)</source>
        <translation>N %1 en pantalla da %2 (VCO %3)</translation>
    </message>
    <message>
        <source>Use N in mode %1</source>
        <translation>Usar N (modo %1)</translation>
    </message>
    <message>
        <source>Use lower N in mode %1</source>
        <translation>Usar N menor (modo %1)</translation>
    </message>
    <message>
        <source>Use upper N in mode %1</source>
        <translation>Usar N mayor (modo %1)</translation>
    </message>
    <message>
        <source>Type the channel frequency</source>
        <translation>Escriba la frecuencia del canal</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 exactly</source>
        <translation>N %1 da exactamente %2</translation>
    </message>
    <message>
        <source>Type the reference, the frequency the loop compares at</source>
        <translation>Escriba la referencia, la frecuencia a la que compara el lazo</translation>
    </message>
    <message>
        <source>receive: %1</source>
        <translation>recepción: %1</translation>
    </message>
    <message>
        <source>transmit: %1</source>
        <translation>transmisión: %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</source>
        <translation>un plan de canales se escribe DESDE:HASTA:PASO, como 144M:146M:12.5k, no %1</translation>
    </message>
    <message>
        <source>the plan %1 runs backwards; write it as %2:%3:%4</source>
        <translation>el plan %1 va hacia atrás; escríbalo como %2:%3:%4</translation>
    </message>
    <message>
        <source>the channels would be numbered past %1</source>
        <translation>la numeración de los canales pasaría de %1</translation>
    </message>
    <message>
        <source>the list holds no channel</source>
        <translation>la lista no contiene ningún canal</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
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
        <translation>y 1 línea errónea más</translation>
    </message>
    <message>
        <source>and %1 more bad lines</source>
        <translation>y %1 líneas erróneas más</translation>
    </message>
    <message>
        <source>a quoted field starts on this line and never ends</source>
        <translation>un campo entre comillas empieza en esta línea y no termina nunca</translation>
    </message>
    <message>
        <source>a quoted field must end at a comma or at the end of the line</source>
        <translation>un campo entre comillas debe terminar en una coma o al final de la línea</translation>
    </message>
    <message>
        <source>a quoted field must end at a semicolon or at the end of the line</source>
        <translation>un campo entre comillas debe terminar en un punto y coma o al final de la línea</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (leído como %2)</translation>
    </message>
    <message>
        <source>%1 is no frequency: it is empty</source>
        <translation>%1 no es una frecuencia: está vacío</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</source>
        <translation>%1 no es una frecuencia: escriba un número decimal, si quiere seguido de k, M o G y luego de Hz, como 145.5M, 12.5kHz o 5000</translation>
    </message>
    <message>
        <source>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</source>
        <translation>%1 no es una frecuencia: m significa mili para unas herramientas y mega para otras; escriba M para mega</translation>
    </message>
    <message>
        <source>%1 is no frequency here: this one takes no sign</source>
        <translation>%1 no es una frecuencia válida aquí: este valor no admite signo</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit before the point, such as 0.5</source>
        <translation>%1 no es una frecuencia: escriba una cifra antes del punto, como 0.5</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit after the point, or no point</source>
        <translation>%1 no es una frecuencia: escriba una cifra después del punto, o no ponga punto</translation>
    </message>
    <message>
        <source>%1 has a fraction but no unit: write %2M, %2k or %2Hz</source>
        <translation>%1 tiene decimales pero no unidad: escriba %2M, %2k o %2Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it is finer than a microhertz</source>
        <translation>%1 no es una frecuencia válida aquí: tiene decimales por debajo del microhercio</translation>
    </message>
    <message>
        <source>%1 is no frequency here: the largest is %3 Hz</source>
        <translation>%1 no es una frecuencia válida aquí: la mayor es %3 Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it must be above zero</source>
        <translation>%1 no es una frecuencia válida aquí: debe ser mayor que cero</translation>
    </message>
    <message>
        <source>the largest frequency worked out exactly, %1 Hz</source>
        <translation>la mayor frecuencia que se calcula con exactitud, %1 Hz</translation>
    </message>
    <message>
        <source>mode %1 takes N up to %2</source>
        <translation>el modo %1 admite N hasta %2</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>el nombre no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1 is no prescaler: write a whole number from 1 to %2</source>
        <translation>%1 no es un preescalador: escriba un número entero de 1 a %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 (error %3, %4 ppm)</source>
        <translation>N %1 da %2 (error %3, %4 ppm)</translation>
    </message>
    <message>
        <source>channel %1, VCO %2</source>
        <translation>canal %1, VCO %2</translation>
    </message>
    <message>
        <source>no loop takes every channel: the oscillator frequencies share no step above %1, so N is at least %2 (%3); no mode takes N over %4</source>
        <translation>ningún lazo toma todos los canales: las frecuencias del oscilador no comparten ningún paso por encima de %1, así que N es al menos %2 (%3); ningún modo toma N por encima de %4</translation>
    </message>
    <message>
        <source>no loop takes every channel: with the prescalers %1 the counter&apos;s input stays above its top frequency %2 (%3 needs a prescaler of at least %4)</source>
        <translation>ningún lazo toma todos los canales: con los preescaladores %1 la entrada del contador queda por encima de su frecuencia máxima %2 (%3 necesita un preescalador de al menos %4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: the reference must be %1 divided by a whole number and by the prescaler, and no crystal of %2 divided by an R from 1 to %3 gives one (%4)</source>
        <translation>ningún lazo toma todos los canales: la referencia debe ser %1 dividido por un número entero y por el preescalador, y ningún cristal de %2 dividido por un R de 1 a %3 da una (%4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: %1</source>
        <translation>ningún lazo toma todos los canales: %1</translation>
    </message>
    <message>
        <source>no whole N gives it: %1, %2</source>
        <translation>ningún N entero da esta frecuencia: %1, %2</translation>
    </message>
    <message>
        <source>the channel frequency is not above zero</source>
        <translation>la frecuencia del canal no es mayor que cero</translation>
    </message>
    <message>
        <source>the loop needs a reference above zero and a prescaler of 1 or more</source>
        <translation>el lazo necesita una referencia mayor que cero y un preescalador de 1 o más</translation>
    </message>
    <message>
        <source>the VCO would run at %1, not above zero</source>
        <translation>el VCO funcionaría a %1, que no es mayor que cero</translation>
    </message>
    <message>
        <source>its figures pass %1</source>
        <translation>sus cifras superan %1</translation>
    </message>
    <message>
        <source>The channel and the reference must be above zero</source>
        <translation>El canal y la referencia deben ser mayores que cero</translation>
    </message>
    <message>
        <source>The VCO frequency, the channel plus the offset, must be above zero</source>
        <translation>La frecuencia del VCO, el canal más el desplazamiento, debe ser mayor que cero</translation>
    </message>
    <message>
        <source>The figures are too large to work out</source>
        <translation>Las cifras son demasiado grandes para calcularlas</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</source>
        <translation>la separación dúplex se aplica a las listas simples; un CSV de memorias da la frecuencia de transmisión de cada canal en sus columnas Duplex y Offset</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</source>
        <translation>la separación dúplex se aplica a las listas simples; un CSV de recepción/transmisión da la frecuencia de transmisión de cada canal en sus columnas Transmit Frequency, Offset Direction y Offset Frequency</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more</source>
        <translation>%1 y 1 más</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</source>
        <translation>la cabecera no nombra ninguna columna Frequency: nombra %1; un CSV de memorias necesita %2 (con %3), un CSV de recepción/transmisión, %4 (con %5)</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>la cabecera nombra %1 dos veces</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</source>
        <translation>%1 %2 no es una frecuencia: escríbala con su unidad, como 600 kHz o 5 MHz</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</source>
        <translation>%1 %2 no es una frecuencia: escriba los megahercios como número decimal, como 146.52</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 no es un número entero</translation>
    </message>
    <message>
        <source>%1 is a priority row, not a numbered channel</source>
        <translation>%1 es una fila de prioridad, no un canal numerado</translation>
    </message>
    <message>
        <source>%1 %2 is negative: channel numbers start at 0</source>
        <translation>%1 %2 es negativo: los números de canal empiezan en 0</translation>
    </message>
    <message>
        <source>%1 %2 is past the largest channel number, %3</source>
        <translation>%1 %2 supera el mayor número de canal, %3</translation>
    </message>
    <message>
        <source>Duplex %1 is unknown: write +, -, split or off, or leave it empty</source>
        <translation>Duplex %1 es desconocido: escriba +, -, split u off, o déjelo vacío</translation>
    </message>
    <message>
        <source>Duplex %1 needs an Offset</source>
        <translation>Duplex %1 necesita un valor en Offset</translation>
    </message>
    <message>
        <source>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</source>
        <translation>Offset Frequency %1 necesita un valor en Offset Direction: Plus, Minus o Simplex</translation>
    </message>
    <message>
        <source>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</source>
        <translation>Offset Direction %1 es desconocido: escriba Plus, Minus o Simplex, o déjelo vacío</translation>
    </message>
    <message>
        <source>Offset Direction %1 needs an Offset Frequency</source>
        <translation>Offset Direction %1 necesita un valor en Offset Frequency</translation>
    </message>
    <message>
        <source>%1 %2 is already on line %3</source>
        <translation>%1 %2 ya está en la línea %3</translation>
    </message>
    <message>
        <source>this looks like a memory CSV without its header line (%1…)</source>
        <translation>esto parece un CSV de memorias sin su línea de cabecera (%1…)</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>ningún modo</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>el modo %1</translation>
    </message>
    <message>
        <source>modes %1 and %2</source>
        <translation>los modos %1 y %2</translation>
    </message>
    <message>
        <source>%1 take %2</source>
        <translation>%1 admiten %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 admite %2</translation>
    </message>
    <message>
        <source>every channel</source>
        <translation>todos los canales</translation>
    </message>
    <message>
        <source>N %1</source>
        <translation>N %1</translation>
    </message>
    <message>
        <source>the transmit frequency would be %1, not above zero</source>
        <translation>la frecuencia de transmisión sería %1, que no es mayor que cero</translation>
    </message>
    <message>
        <source>the transmit frequency would pass %1</source>
        <translation>la frecuencia de transmisión superaría %1</translation>
    </message>
    <message>
        <source>longer than any record</source>
        <translation>más largo que cualquier registro</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hexadecimal digit</source>
        <translation>&apos;%1&apos; no es una cifra hexadecimal</translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits: a byte is cut short</source>
        <translation>un número impar de cifras hexadecimales: un byte queda incompleto</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>un registro tras el registro de fin de archivo</translation>
    </message>
    <message>
        <source>an Intel HEX record starts with &apos;:&apos;</source>
        <translation>un registro Intel HEX empieza por &apos;:&apos;</translation>
    </message>
    <message>
        <source>too short for a record: length, address, type and checksum take 5 bytes</source>
        <translation>demasiado corto para un registro: longitud, dirección, tipo y suma de comprobación ocupan 5 bytes</translation>
    </message>
    <message>
        <source>the record says %1 data bytes, and holds %2</source>
        <translation>el registro indica %1 bytes de datos y contiene %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</source>
        <translation>la suma de comprobación %1 no concuerda con el registro (sus bytes suman %2, no 0x00)</translation>
    </message>
    <message>
        <source>an extended address record holds 2 data bytes, not %1</source>
        <translation>un registro de dirección extendida contiene 2 bytes de datos, no %1</translation>
    </message>
    <message>
        <source>record type %1 is unknown</source>
        <translation>el tipo de registro %1 es desconocido</translation>
    </message>
    <message>
        <source>a record after the end record</source>
        <translation>un registro tras el registro final</translation>
    </message>
    <message>
        <source>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</source>
        <translation>un registro S-record empieza por S0, S1, S2, S3, S5, S6, S7, S8 o S9</translation>
    </message>
    <message>
        <source>too short for an S%1 record</source>
        <translation>demasiado corto para un registro S%1</translation>
    </message>
    <message>
        <source>the record says %1 bytes follow its count, and holds %2</source>
        <translation>el registro indica %1 bytes tras su contador y contiene %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</source>
        <translation>la suma de comprobación %1 no concuerda con el registro (sus bytes suman %2, no 0xFF)</translation>
    </message>
    <message>
        <source>address %1 is given again (first on line %2)</source>
        <translation>la dirección %1 aparece de nuevo (por primera vez en la línea %2)</translation>
    </message>
    <message>
        <source>no end-of-file record (:00000001FF): the image may be cut short</source>
        <translation>falta el registro de fin de archivo (:00000001FF): la imagen puede estar incompleta</translation>
    </message>
    <message>
        <source>no end record (S7, S8 or S9): the image may be cut short</source>
        <translation>falta el registro final (S7, S8 o S9): la imagen puede estar incompleta</translation>
    </message>
    <message>
        <source>the count record says %1 data records, and the image holds %2</source>
        <translation>el registro de recuento indica %1 registros de datos y la imagen contiene %2</translation>
    </message>
    <message>
        <source>N %1 gives a frequency past %2</source>
        <translation>N %1 da una frecuencia que supera %2</translation>
    </message>
    <message>
        <source>N %1 gives %2, no channel above zero</source>
        <translation>N %1 da %2: ningún canal por encima de cero</translation>
    </message>
    <message>
        <source>data past the end of the memory, which holds %1 bytes</source>
        <translation>datos más allá del final de la memoria, que tiene %1 bytes</translation>
    </message>
    <message>
        <source>data past the transmit bank, which ends at %1</source>
        <translation>datos más allá del banco de transmisión, que termina en %1</translation>
    </message>
    <message>
        <source>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</source>
        <translation>datos donde no hay celda de ningún canal: con direccionamiento BCD cada cifra hexadecimal de la dirección de un canal va de 0 a 9</translation>
    </message>
    <message>
        <source>jam word %1: %2</source>
        <translation>palabra jam %1: %2</translation>
    </message>
    <message>
        <source>a transmit cell without its receive cell at %1</source>
        <translation>una celda de transmisión sin su celda de recepción en %1</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: and 1 more cell refused</source>
        <translation>%1: y 1 celda rechazada más</translation>
    </message>
    <message>
        <source>%1: and %2 more cells refused</source>
        <translation>%1: y %2 celdas rechazadas más</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>%1: holds no channel the mode can take</source>
        <translation>%1: no contiene ningún canal que admita el modo</translation>
    </message>
    <message>
        <source>%1: holds no channel: every byte is the fill, %2</source>
        <translation>%1: no contiene ningún canal: todos los bytes son el de relleno, %2</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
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
        <translation>%1: %2 bytes; la imagen más grande es de %3 (unos %4 bytes en Intel HEX)</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest channel list is %3</source>
        <translation>%1: %2 bytes; la lista de canales más grande es de %3</translation>
    </message>
    <message>
        <source>text in which no line starts an Intel HEX or S-record record: neither an image of records nor of raw bytes</source>
        <translation>texto en el que ninguna línea empieza un registro Intel HEX o S-record: no es una imagen de registros ni de bytes en bruto</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1: line 1 skipped before the first record</source>
        <translation>%1: línea 1 omitida antes del primer registro</translation>
    </message>
    <message>
        <source>%1: lines 1 to %2 skipped before the first record</source>
        <translation>%1: líneas 1 a %2 omitidas antes del primer registro</translation>
    </message>
    <message>
        <source>the second section&apos;s digit is %1, over 9</source>
        <translation>el dígito de la segunda etapa es %1, mayor que 9</translation>
    </message>
    <message>
        <source>the third section&apos;s digit is %1, over 9</source>
        <translation>el dígito de la tercera etapa es %1, mayor que 9</translation>
    </message>
    <message>
        <source>the fourth section&apos;s digit is %1, over 9</source>
        <translation>el dígito de la cuarta etapa es %1, mayor que 9</translation>
    </message>
    <message>
        <source>the fifth section&apos;s digit is %1, over 9</source>
        <translation>el dígito de la quinta etapa es %1, mayor que 9</translation>
    </message>
    <message>
        <source>the first section&apos;s count is %1; mode %2 counts 0 to %3</source>
        <translation>la cuenta de la primera etapa es %1; el modo %2 cuenta de 0 a %3</translation>
    </message>
    <message>
        <source>every section holds 0, which divides by nothing</source>
        <translation>todas las etapas contienen 0, y no se puede dividir por 0</translation>
    </message>
    <message>
        <source>channel %1 refused: %2</source>
        <translation>canal %1 rechazado: %2</translation>
    </message>
    <message>
        <source>channel %1 (transmit %2) refused: %3</source>
        <translation>canal %1 (transmisión %2) rechazado: %3</translation>
    </message>
    <message>
        <source>channel %1 (%2) refused: %3</source>
        <translation>canal %1 (%2) rechazado: %3</translation>
    </message>
    <message>
        <source>the nearer N, %1, is no use either: %2</source>
        <translation>tampoco sirve el N más cercano, %1: %2</translation>
    </message>
    <message>
        <source>%1 takes the nearer</source>
        <translation>con %1 se toma el más cercano</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>con %1 sí cabe</translation>
    </message>
    <message>
        <source>no prescaler up to %1 takes it</source>
        <translation>no cabe con ningún preescalador hasta %1</translation>
    </message>
    <message>
        <source>its address %1 is past the memory&apos;s last one, %2</source>
        <translation>su dirección %1 supera la última de la memoria, %2</translation>
    </message>
    <message>
        <source>%1 holds the plan</source>
        <translation>con %1 cabe el plan</translation>
    </message>
    <message>
        <source>%1 is the lowest that fits</source>
        <translation>%1 es la más baja que sirve</translation>
    </message>
    <message>
        <source>no address line of the 4 GiB an image holds fits</source>
        <translation>no sirve ninguna línea de dirección de los 4 GiB que abarca una imagen</translation>
    </message>
    <message>
        <source>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</source>
        <translation>el plan transmite, y una imagen solo contiene las palabras de transmisión con %1, la línea de dirección que las sitúa por encima de las de recepción</translation>
    </message>
    <message>
        <source>%1 is not above every receive address: channel %2&apos;s is %3</source>
        <translation>%1 no está por encima de todas las direcciones de recepción: la del canal %2 es %3</translation>
    </message>
    <message>
        <source>its address is past the 4 GiB an image holds</source>
        <translation>su dirección supera los 4 GiB que abarca una imagen</translation>
    </message>
    <message>
        <source>Ka %1, Kb %2, Kc %3 select no mode of the chip</source>
        <translation>Ka %1, Kb %2, Kc %3 no seleccionan ningún modo del circuito</translation>
    </message>
    <message>
        <source>empty; give a whole number from 1 to %1</source>
        <translation>vacío; indique un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>0 divides by nothing; the smallest N is 1</source>
        <translation>no se puede dividir por 0; el N mínimo es 1</translation>
    </message>
    <message>
        <source>not a whole number; write N with the digits 0 to 9 only</source>
        <translation>no es un número entero; escriba N solo con las cifras 0 a 9</translation>
    </message>
    <message>
        <source>N %1 refused: its figures pass %2</source>
        <translation>N %1 rechazado: sus cifras superan %2</translation>
    </message>
    <message>
        <source>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</source>
        <translation>%1 admite los niveles de Ka Kb Kc como tres cifras 0 o 1, como 110, no %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 admite %2, no %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</source>
        <translation>%1 admite un byte, de 0x00 a 0xFF o de 0 a 255, no %2</translation>
    </message>
    <message>
        <source>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</source>
        <translation>%1 admite el tamaño de la memoria en bytes, de 1 a 4096M, como 2K o 8192, no %2</translation>
    </message>
    <message>
        <source>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</source>
        <translation>%1 admite una línea de dirección de 0 a %2, como 13 para A13, no %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 up, not %2</source>
        <translation>%1 admite un número entero desde 0, no %2</translation>
    </message>
    <message>
        <source>no mode takes %1</source>
        <translation>ningún modo admite %1</translation>
    </message>
    <message>
        <source>%1 takes an error above zero as a frequency, such as 2.5k or 100Hz, or in ppm, such as 5ppm, not %2</source>
        <translation>%1 toma un error mayor que cero como frecuencia, como 2.5k o 100Hz, o en ppm, como 5ppm, no %2</translation>
    </message>
    <message>
        <source>the nearer N, %1, is further off than %2 allows</source>
        <translation>el N más cercano, %1, se aleja más de lo que %2 permite</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>channels %1 all get receive N %2</source>
        <translation>los canales %1 reciben todos el N de recepción %2</translation>
    </message>
    <message>
        <source>channels %1 all get transmit N %2</source>
        <translation>los canales %1 reciben todos el N de transmisión %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 up, not %2</source>
        <translation>%1 admite un número entero desde 1, no %2</translation>
    </message>
</context>
</TS>
