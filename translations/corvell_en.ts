<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Addressing</name>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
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
        <translation>Corvell settings</translation>
    </message>
    <message>
        <source>Divide by N:</source>
        <translation>Divide by N:</translation>
    </message>
    <message>
        <source>Preset value:</source>
        <translation>Preset value:</translation>
    </message>
    <message>
        <source>Reminder value (1st sec.):</source>
        <translation>Reminder value (1st sec.):</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>JAM settings</source>
        <translation>JAM settings</translation>
    </message>
    <message>
        <source>Mode for 1st section:</source>
        <translation>Mode for 1st section:</translation>
    </message>
    <message>
        <source>Divider for 5th section:</source>
        <translation>Divider for 5th section:</translation>
    </message>
    <message>
        <source>5th section</source>
        <translation>5th section</translation>
    </message>
    <message>
        <source>4th section</source>
        <translation>4th section</translation>
    </message>
    <message>
        <source>3rd section</source>
        <translation>3rd section</translation>
    </message>
    <message>
        <source>2nd section</source>
        <translation>2nd section</translation>
    </message>
    <message>
        <source>1st section</source>
        <translation>1st section</translation>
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
        <translation>Checked = To HIGH level</translation>
    </message>
    <message>
        <source>Unchecked = To LOW level</source>
        <translation>Unchecked = To LOW level</translation>
    </message>
    <message>
        <source>Divide by N</source>
        <translation>Divide by N</translation>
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
        <translation>Separator between the K inputs and the modes</translation>
    </message>
    <message>
        <source>Top of the jam inputs, least significant bit</source>
        <translation>Top of the jam inputs, least significant bit</translation>
    </message>
    <message>
        <source>Bottom of the jam inputs, most significant bit</source>
        <translation>Bottom of the jam inputs, most significant bit</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Prescaler:</source>
        <translation>Prescaler:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</source>
        <translation>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</translation>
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
        <translation>Channel given:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Use lower N</source>
        <translation>Use lower N</translation>
    </message>
    <message>
        <source>Use upper N</source>
        <translation>Use upper N</translation>
    </message>
    <message>
        <source>Use N</source>
        <translation>Use N</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Channel frequency</source>
        <translation>Channel frequency</translation>
    </message>
    <message>
        <source>Reference frequency</source>
        <translation>Reference frequency</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Prescaler</translation>
    </message>
    <message>
        <source>Offset from the channel to the VCO</source>
        <translation>Offset from the channel to the VCO</translation>
    </message>
    <message>
        <source>Separator between the fields and the results</source>
        <translation>Separator between the fields and the results</translation>
    </message>
    <message>
        <source>Corvell settings v. 1.0</source>
        <translation>Corvell settings v. 1.0</translation>
    </message>
    <message>
        <source>N from frequency</source>
        <translation>N from frequency</translation>
    </message>
    <message>
        <source>Forget the fields kept on this computer</source>
        <translation>Forget the fields kept on this computer</translation>
    </message>
    <message>
        <source>The dialog could not be loaded. Check the connection and try again.</source>
        <translation>The dialog could not be loaded. Check the connection and try again.</translation>
    </message>
    <message>
        <source>Copy wiring</source>
        <translation>Copy wiring</translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation>N from &amp;frequency…</translation>
    </message>
    <message>
        <source>Receive offset:</source>
        <translation>Receive offset:</translation>
    </message>
    <message>
        <source>Transmit offset:</source>
        <translation>Transmit offset:</translation>
    </message>
    <message>
        <source>Shift:</source>
        <translation>Shift:</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</translation>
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
        <translation>Address:</translation>
    </message>
    <message>
        <source>Transmit address line:</source>
        <translation>Transmit address line:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Fill:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Receive offset from the channel to the VCO</source>
        <translation>Receive offset from the channel to the VCO</translation>
    </message>
    <message>
        <source>Transmit offset from the transmit frequency to the VCO</source>
        <translation>Transmit offset from the transmit frequency to the VCO</translation>
    </message>
    <message>
        <source>Shift from the receive to the transmit frequency</source>
        <translation>Shift from the receive to the transmit frequency</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Byte of each jam word</source>
        <translation>Byte of each jam word</translation>
    </message>
    <message>
        <source>Address of each channel</source>
        <translation>Address of each channel</translation>
    </message>
    <message>
        <source>Address line of the transmit bank</source>
        <translation>Address line of the transmit bank</translation>
    </message>
    <message>
        <source>Fill byte</source>
        <translation>Fill byte</translation>
    </message>
    <message>
        <source>Memory size</source>
        <translation>Memory size</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Channel plan</translation>
    </message>
    <message>
        <source>Channel p&amp;lan…</source>
        <translation>Channel p&amp;lan…</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10 for:%1</source>
        <translation>Right-click or Shift+F10 for:%1</translation>
    </message>
    <message>
        <source>Pri&amp;nt wiring…</source>
        <translation>Pri&amp;nt wiring…</translation>
    </message>
    <message>
        <source>Sa&amp;ve wiring as…</source>
        <translation>Sa&amp;ve wiring as…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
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
        <translation>Binary</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>RX N</source>
        <translation>RX N</translation>
    </message>
    <message>
        <source>RX error</source>
        <translation>RX error</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>TX N</source>
        <translation>TX N</translation>
    </message>
    <message>
        <source>TX error</source>
        <translation>TX error</translation>
    </message>
    <message>
        <source>Open image…</source>
        <translation>Open image…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Open image: the J1–J8 half</source>
        <translation>Open image: the J1–J8 half</translation>
    </message>
    <message>
        <source>Open image: the J9–J16 half</source>
        <translation>Open image: the J9–J16 half</translation>
    </message>
    <message>
        <source>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</source>
        <translation>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</translation>
    </message>
    <message>
        <source>The image is read with the plan&apos;s fields; this one does not read:</source>
        <translation>The image is read with the plan&apos;s fields; this one does not read:</translation>
    </message>
    <message>
        <source>The image gives no channel list; the channel list is left as it was.</source>
        <translation>The image gives no channel list; the channel list is left as it was.</translation>
    </message>
    <message>
        <source>Replace the channel list with the channels the image holds?</source>
        <translation>Replace the channel list with the channels the image holds?</translation>
    </message>
    <message>
        <source>Replace the channel list you typed or edited with the file&apos;s?</source>
        <translation>Replace the channel list you typed or edited with the file&apos;s?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Receive offset</source>
        <translation>Receive offset</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Transmit offset</source>
        <translation>Transmit offset</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Transmit address line</source>
        <translation>Transmit address line</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</translation>
    </message>
    <message>
        <source>First channel:</source>
        <translation>First channel:</translation>
    </message>
    <message>
        <source>First channel number of a plain list</source>
        <translation>First channel number of a plain list</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Type, paste or import the channel list</source>
        <translation>Type, paste or import the channel list</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 channel</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 channels</translation>
    </message>
    <message>
        <source>, %1 cannot be planned</source>
        <translation>, %1 cannot be planned</translation>
    </message>
    <message>
        <source>, %1 cannot be planned and are left out of the saves</source>
        <translation>, %1 cannot be planned and are left out of the saves</translation>
    </message>
    <message>
        <source>, 1 line does not read</source>
        <translation>, 1 line does not read</translation>
    </message>
    <message>
        <source>, %1 lines do not read</source>
        <translation>, %1 lines do not read</translation>
    </message>
    <message>
        <source>, 1 line does not read and is left out of the saves</source>
        <translation>, 1 line does not read and is left out of the saves</translation>
    </message>
    <message>
        <source>, %1 lines do not read and are left out of the saves</source>
        <translation>, %1 lines do not read and are left out of the saves</translation>
    </message>
    <message>
        <source>; the image covers %1 bytes</source>
        <translation>; the image covers %1 bytes</translation>
    </message>
    <message>
        <source>Nothing can be saved: %1</source>
        <translation>Nothing can be saved: %1</translation>
    </message>
    <message>
        <source>Save image… is off: %1</source>
        <translation>Save image… is off: %1</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>First channel numbers plain lists; this list numbers its channels itself</source>
        <translation>First channel numbers plain lists; this list numbers its channels itself</translation>
    </message>
    <message>
        <source>⚠ Cannot be planned:</source>
        <translation>⚠ Cannot be planned:</translation>
    </message>
    <message>
        <source>⚠ Does not read:</source>
        <translation>⚠ Does not read:</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Nearest</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>First channel</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit</source>
        <translation>Skip the channels that do not fit</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Cannot save over %1: the channels were read from it; choose another file</source>
        <translation>Cannot save over %1: the channels were read from it; choose another file</translation>
    </message>
    <message>
        <source>Saved %1, %2 bytes</source>
        <translation>Saved %1, %2 bytes</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Channel lists (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Largest error</source>
        <translation>Largest error</translation>
    </message>
    <message>
        <source>Largest error:</source>
        <translation>Largest error:</translation>
    </message>
    <message>
        <source>Largest error of the nearer N</source>
        <translation>Largest error of the nearer N</translation>
    </message>
    <message>
        <source>, %1 get an N that channels of other frequencies get too</source>
        <translation>, %1 get an N that channels of other frequencies get too</translation>
    </message>
    <message>
        <source>⚠ Shares its N:</source>
        <translation>⚠ Shares its N:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>N from</source>
        <translation>N from</translation>
    </message>
    <message>
        <source>N to</source>
        <translation>N to</translation>
    </message>
    <message>
        <source>Top input</source>
        <translation>Top input</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Prescalers</source>
        <translation>Prescalers</translation>
    </message>
    <message>
        <source>Crystals</source>
        <translation>Crystals</translation>
    </message>
    <message>
        <source>Reference divider</source>
        <translation>Reference divider</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Offsets</translation>
    </message>
    <message>
        <source>1 loop takes every channel</source>
        <translation>1 loop takes every channel</translation>
    </message>
    <message>
        <source>%1 loops take every channel, the largest reference first</source>
        <translation>%1 loops take every channel, the largest reference first</translation>
    </message>
    <message>
        <source>; the first %1 are shown</source>
        <translation>; the first %1 are shown</translation>
    </message>
    <message>
        <source>Prescalers:</source>
        <translation>Prescalers:</translation>
    </message>
    <message>
        <source>Top input:</source>
        <translation>Top input:</translation>
    </message>
    <message>
        <source>Crystals:</source>
        <translation>Crystals:</translation>
    </message>
    <message>
        <source>Reference divider:</source>
        <translation>Reference divider:</translation>
    </message>
    <message>
        <source>Offsets:</source>
        <translation>Offsets:</translation>
    </message>
    <message>
        <source>Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing</source>
        <translation>Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Choose loop</source>
        <translation>Choose loop</translation>
    </message>
    <message>
        <source>Choose loop…</source>
        <translation>Choose loop…</translation>
    </message>
    <message>
        <source>Prescalers to try</source>
        <translation>Prescalers to try</translation>
    </message>
    <message>
        <source>Top input frequency of the counter</source>
        <translation>Top input frequency of the counter</translation>
    </message>
    <message>
        <source>Crystals the reference is divided from</source>
        <translation>Crystals the reference is divided from</translation>
    </message>
    <message>
        <source>Largest reference divider</source>
        <translation>Largest reference divider</translation>
    </message>
    <message>
        <source>Receive offsets to try</source>
        <translation>Receive offsets to try</translation>
    </message>
    <message>
        <source>Loops that take every channel</source>
        <translation>Loops that take every channel</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>1st</source>
        <extracomment>A section of the counter by its place, as in &quot;1st section&quot;</extracomment>
        <translation>1st</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>No section: an input the mode leaves unused, as in &quot;no section&quot;</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: high level</source>
        <translation>%1, pin %2, %3 section bit %4: high level</translation>
    </message>
    <message>
        <source>%1, pin %2, %3 section bit %4: low level</source>
        <translation>%1, pin %2, %3 section bit %4: low level</translation>
    </message>
    <message>
        <source>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</source>
        <translation>%1, the wiring of N %2 in mode %3, the last N calculated, not of the entry</translation>
    </message>
    <message>
        <source>Preset value: %1</source>
        <translation>Preset value: %1</translation>
    </message>
    <message>
        <source>Reminder value (1st section): %1</source>
        <translation>Reminder value (1st section): %1</translation>
    </message>
    <message>
        <source>Mode for 1st section: %1</source>
        <translation>Mode for 1st section: %1</translation>
    </message>
    <message>
        <source>Divider for 5th section: %1</source>
        <translation>Divider for 5th section: %1</translation>
    </message>
    <message>
        <source>%1 section digit: %2</source>
        <translation>%1 section digit: %2</translation>
    </message>
    <message>
        <source>%1 level: %2</source>
        <translation>%1 level: %2</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Errore dati MODE</source>
        <translation>Set Ka, Kb and Kc to one of the chip&apos;s modes</translation>
    </message>
    <message>
        <source>Errore MODE</source>
        <translation>No such mode</translation>
    </message>
    <message>
        <source>Inserire il valore del divisore</source>
        <translation>Type the divisor N</translation>
    </message>
    <message>
        <source>Errore Divide-By-N</source>
        <translation>No divisor N</translation>
    </message>
    <message>
        <source>Max. divisione = 15999</source>
        <translation>N can be 15999 at most</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>N too large</translation>
    </message>
    <message>
        <source>Max. divisione = 9999<byte value="xd"/>
con MODE = 5 oppure 10</source>
        <translation>N can be 9999 at most<byte value="xd"/>
in mode 5 or 10</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Channel: %1</source>
        <translation>Channel: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>Prescaler: %1</source>
        <translation>Prescaler: %1</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Offset: %1</translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation>%1 (%2 ppm)</translation>
    </message>
    <message>
        <source>N %1: the counter divides by 1 at least</source>
        <translation>N %1: the counter divides by 1 at least</translation>
    </message>
    <message>
        <source>N %1: %2</source>
        <translation>N %1: %2</translation>
    </message>
    <message>
        <source>N %1 and %2</source>
        <translation>N %1 and %2</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below or above</source>
        <translation>No whole N gives %1: use the N below or above</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N below (%2)</source>
        <translation>No whole N gives %1: use the N below (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1: use the N above (%2)</source>
        <translation>No whole N gives %1: use the N above (%2)</translation>
    </message>
    <message>
        <source>No whole N gives %1, and %2: %3</source>
        <translation>No whole N gives %1, and %2: %3</translation>
    </message>
    <message>
        <source>N %1: %2, error %3</source>
        <translation>N %1: %2, error %3</translation>
    </message>
    <message>
        <source>No N on screen</source>
        <translation>No N on screen</translation>
    </message>
    <message>
        <source>N %1 on screen</source>
        <translation>N %1 on screen</translation>
    </message>
    <message>
        <source>N %1 on screen: %2</source>
        <translation>N %1 on screen: %2</translation>
    </message>
    <message>
        <source>N %1 on screen gives the VCO %2, no channel with this offset</source>
        <translation>N %1 on screen gives the VCO %2, no channel with this offset</translation>
    </message>
    <message>
        <source>N %1 on screen gives %2 (VCO %3)</source>
        <translation>N %1 on screen gives %2 (VCO %3)</translation>
    </message>
    <message>
        <source>Use N in mode %1</source>
        <translation>Use N in mode %1</translation>
    </message>
    <message>
        <source>Use lower N in mode %1</source>
        <translation>Use lower N in mode %1</translation>
    </message>
    <message>
        <source>Use upper N in mode %1</source>
        <translation>Use upper N in mode %1</translation>
    </message>
    <message>
        <source>Type the channel frequency</source>
        <translation>Type the channel frequency</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 exactly</source>
        <translation>N %1 gives %2 exactly</translation>
    </message>
    <message>
        <source>Type the reference, the frequency the loop compares at</source>
        <translation>Type the reference, the frequency the loop compares at</translation>
    </message>
    <message>
        <source>receive: %1</source>
        <translation>receive: %1</translation>
    </message>
    <message>
        <source>transmit: %1</source>
        <translation>transmit: %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</source>
        <translation>a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1</translation>
    </message>
    <message>
        <source>the plan %1 runs backwards; write it as %2:%3:%4</source>
        <translation>the plan %1 runs backwards; write it as %2:%3:%4</translation>
    </message>
    <message>
        <source>the channels would be numbered past %1</source>
        <translation>the channels would be numbered past %1</translation>
    </message>
    <message>
        <source>the list holds no channel</source>
        <translation>the list holds no channel</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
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
        <translation>and 1 more bad line</translation>
    </message>
    <message>
        <source>and %1 more bad lines</source>
        <translation>and %1 more bad lines</translation>
    </message>
    <message>
        <source>a quoted field starts on this line and never ends</source>
        <translation>a quoted field starts on this line and never ends</translation>
    </message>
    <message>
        <source>a quoted field must end at a comma or at the end of the line</source>
        <translation>a quoted field must end at a comma or at the end of the line</translation>
    </message>
    <message>
        <source>a quoted field must end at a semicolon or at the end of the line</source>
        <translation>a quoted field must end at a semicolon or at the end of the line</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (read as %2)</translation>
    </message>
    <message>
        <source>%1 is no frequency: it is empty</source>
        <translation>%1 is no frequency: it is empty</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</source>
        <translation>%1 is no frequency: write a decimal number, then k, M or G if wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000</translation>
    </message>
    <message>
        <source>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</source>
        <translation>%1 is no frequency: m is milli to some tools and mega to others; write M for mega</translation>
    </message>
    <message>
        <source>%1 is no frequency here: this one takes no sign</source>
        <translation>%1 is no frequency here: this one takes no sign</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit before the point, such as 0.5</source>
        <translation>%1 is no frequency: write a digit before the point, such as 0.5</translation>
    </message>
    <message>
        <source>%1 is no frequency: write a digit after the point, or no point</source>
        <translation>%1 is no frequency: write a digit after the point, or no point</translation>
    </message>
    <message>
        <source>%1 has a fraction but no unit: write %2M, %2k or %2Hz</source>
        <translation>%1 has a fraction but no unit: write %2M, %2k or %2Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it is finer than a microhertz</source>
        <translation>%1 is no frequency here: it is finer than a microhertz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: the largest is %3 Hz</source>
        <translation>%1 is no frequency here: the largest is %3 Hz</translation>
    </message>
    <message>
        <source>%1 is no frequency here: it must be above zero</source>
        <translation>%1 is no frequency here: it must be above zero</translation>
    </message>
    <message>
        <source>the largest frequency worked out exactly, %1 Hz</source>
        <translation>the largest frequency worked out exactly, %1 Hz</translation>
    </message>
    <message>
        <source>mode %1 takes N up to %2</source>
        <translation>mode %1 takes N up to %2</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text</source>
        <translation>the name is not UTF-8 text</translation>
    </message>
    <message>
        <source>%1 is no prescaler: write a whole number from 1 to %2</source>
        <translation>%1 is no prescaler: write a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>N %1 gives %2 (error %3, %4 ppm)</source>
        <translation>N %1 gives %2 (error %3, %4 ppm)</translation>
    </message>
    <message>
        <source>channel %1, VCO %2</source>
        <translation>channel %1, VCO %2</translation>
    </message>
    <message>
        <source>no loop takes every channel: the oscillator frequencies share no step above %1, so N is at least %2 (%3); no mode takes N over %4</source>
        <translation>no loop takes every channel: the oscillator frequencies share no step above %1, so N is at least %2 (%3); no mode takes N over %4</translation>
    </message>
    <message>
        <source>no loop takes every channel: with the prescalers %1 the counter&apos;s input stays above its top frequency %2 (%3 needs a prescaler of at least %4)</source>
        <translation>no loop takes every channel: with the prescalers %1 the counter&apos;s input stays above its top frequency %2 (%3 needs a prescaler of at least %4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: the reference must be %1 divided by a whole number and by the prescaler, and no crystal of %2 divided by an R from 1 to %3 gives one (%4)</source>
        <translation>no loop takes every channel: the reference must be %1 divided by a whole number and by the prescaler, and no crystal of %2 divided by an R from 1 to %3 gives one (%4)</translation>
    </message>
    <message>
        <source>no loop takes every channel: %1</source>
        <translation>no loop takes every channel: %1</translation>
    </message>
    <message>
        <source>no whole N gives it: %1, %2</source>
        <translation>no whole N gives it: %1, %2</translation>
    </message>
    <message>
        <source>the channel frequency is not above zero</source>
        <translation>the channel frequency is not above zero</translation>
    </message>
    <message>
        <source>the loop needs a reference above zero and a prescaler of 1 or more</source>
        <translation>the loop needs a reference above zero and a prescaler of 1 or more</translation>
    </message>
    <message>
        <source>the VCO would run at %1, not above zero</source>
        <translation>the VCO would run at %1, not above zero</translation>
    </message>
    <message>
        <source>its figures pass %1</source>
        <translation>its figures pass %1</translation>
    </message>
    <message>
        <source>The channel and the reference must be above zero</source>
        <translation>The channel and the reference must be above zero</translation>
    </message>
    <message>
        <source>The VCO frequency, the channel plus the offset, must be above zero</source>
        <translation>The VCO frequency, the channel plus the offset, must be above zero</translation>
    </message>
    <message>
        <source>The figures are too large to work out</source>
        <translation>The figures are too large to work out</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</source>
        <translation>a shift applies to plain lists; a memory CSV gives each channel&apos;s transmit frequency in its Duplex and Offset columns</translation>
    </message>
    <message>
        <source>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</source>
        <translation>a shift applies to plain lists; a receive/transmit CSV gives each channel&apos;s transmit frequency in its Transmit Frequency, Offset Direction and Offset Frequency columns</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more</source>
        <translation>%1 and 1 more</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</source>
        <translation>the header names no Frequency column: it names %1; a memory CSV needs %2 (with %3), a receive/transmit CSV %4 (with %5)</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>the header names %1 twice</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</source>
        <translation>%1 %2 is no frequency: write it with its unit, such as 600 kHz or 5 MHz</translation>
    </message>
    <message>
        <source>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</source>
        <translation>%1 %2 is no frequency: write megahertz as a decimal number, such as 146.52</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1 is a priority row, not a numbered channel</source>
        <translation>%1 is a priority row, not a numbered channel</translation>
    </message>
    <message>
        <source>%1 %2 is negative: channel numbers start at 0</source>
        <translation>%1 %2 is negative: channel numbers start at 0</translation>
    </message>
    <message>
        <source>%1 %2 is past the largest channel number, %3</source>
        <translation>%1 %2 is past the largest channel number, %3</translation>
    </message>
    <message>
        <source>Duplex %1 is unknown: write +, -, split or off, or leave it empty</source>
        <translation>Duplex %1 is unknown: write +, -, split or off, or leave it empty</translation>
    </message>
    <message>
        <source>Duplex %1 needs an Offset</source>
        <translation>Duplex %1 needs an Offset</translation>
    </message>
    <message>
        <source>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</source>
        <translation>Offset Frequency %1 needs an Offset Direction: Plus, Minus or Simplex</translation>
    </message>
    <message>
        <source>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</source>
        <translation>Offset Direction %1 is unknown: write Plus, Minus or Simplex, or leave it empty</translation>
    </message>
    <message>
        <source>Offset Direction %1 needs an Offset Frequency</source>
        <translation>Offset Direction %1 needs an Offset Frequency</translation>
    </message>
    <message>
        <source>%1 %2 is already on line %3</source>
        <translation>%1 %2 is already on line %3</translation>
    </message>
    <message>
        <source>this looks like a memory CSV without its header line (%1…)</source>
        <translation>this looks like a memory CSV without its header line (%1…)</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>no mode</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>modes %1 and %2</source>
        <translation>modes %1 and %2</translation>
    </message>
    <message>
        <source>%1 take %2</source>
        <translation>%1 take %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 takes %2</translation>
    </message>
    <message>
        <source>every channel</source>
        <translation>every channel</translation>
    </message>
    <message>
        <source>N %1</source>
        <translation>N %1</translation>
    </message>
    <message>
        <source>the transmit frequency would be %1, not above zero</source>
        <translation>the transmit frequency would be %1, not above zero</translation>
    </message>
    <message>
        <source>the transmit frequency would pass %1</source>
        <translation>the transmit frequency would pass %1</translation>
    </message>
    <message>
        <source>longer than any record</source>
        <translation>longer than any record</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hexadecimal digit</source>
        <translation>&apos;%1&apos; is no hexadecimal digit</translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits: a byte is cut short</source>
        <translation>an odd number of hexadecimal digits: a byte is cut short</translation>
    </message>
    <message>
        <source>a record after the end-of-file record</source>
        <translation>a record after the end-of-file record</translation>
    </message>
    <message>
        <source>an Intel HEX record starts with &apos;:&apos;</source>
        <translation>an Intel HEX record starts with &apos;:&apos;</translation>
    </message>
    <message>
        <source>too short for a record: length, address, type and checksum take 5 bytes</source>
        <translation>too short for a record: length, address, type and checksum take 5 bytes</translation>
    </message>
    <message>
        <source>the record says %1 data bytes, and holds %2</source>
        <translation>the record says %1 data bytes, and holds %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</source>
        <translation>checksum %1 does not match the record (its bytes sum to %2, not 0x00)</translation>
    </message>
    <message>
        <source>an extended address record holds 2 data bytes, not %1</source>
        <translation>an extended address record holds 2 data bytes, not %1</translation>
    </message>
    <message>
        <source>record type %1 is unknown</source>
        <translation>record type %1 is unknown</translation>
    </message>
    <message>
        <source>a record after the end record</source>
        <translation>a record after the end record</translation>
    </message>
    <message>
        <source>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</source>
        <translation>an S-record starts with S0, S1, S2, S3, S5, S6, S7, S8 or S9</translation>
    </message>
    <message>
        <source>too short for an S%1 record</source>
        <translation>too short for an S%1 record</translation>
    </message>
    <message>
        <source>the record says %1 bytes follow its count, and holds %2</source>
        <translation>the record says %1 bytes follow its count, and holds %2</translation>
    </message>
    <message>
        <source>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</source>
        <translation>checksum %1 does not match the record (its bytes sum to %2, not 0xFF)</translation>
    </message>
    <message>
        <source>address %1 is given again (first on line %2)</source>
        <translation>address %1 is given again (first on line %2)</translation>
    </message>
    <message>
        <source>no end-of-file record (:00000001FF): the image may be cut short</source>
        <translation>no end-of-file record (:00000001FF): the image may be cut short</translation>
    </message>
    <message>
        <source>no end record (S7, S8 or S9): the image may be cut short</source>
        <translation>no end record (S7, S8 or S9): the image may be cut short</translation>
    </message>
    <message>
        <source>the count record says %1 data records, and the image holds %2</source>
        <translation>the count record says %1 data records, and the image holds %2</translation>
    </message>
    <message>
        <source>N %1 gives a frequency past %2</source>
        <translation>N %1 gives a frequency past %2</translation>
    </message>
    <message>
        <source>N %1 gives %2, no channel above zero</source>
        <translation>N %1 gives %2, no channel above zero</translation>
    </message>
    <message>
        <source>data past the end of the memory, which holds %1 bytes</source>
        <translation>data past the end of the memory, which holds %1 bytes</translation>
    </message>
    <message>
        <source>data past the transmit bank, which ends at %1</source>
        <translation>data past the transmit bank, which ends at %1</translation>
    </message>
    <message>
        <source>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</source>
        <translation>data where no channel&apos;s cell stands: with BCD addressing each hexadecimal digit of a channel&apos;s address is 0 to 9</translation>
    </message>
    <message>
        <source>jam word %1: %2</source>
        <translation>jam word %1: %2</translation>
    </message>
    <message>
        <source>a transmit cell without its receive cell at %1</source>
        <translation>a transmit cell without its receive cell at %1</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: and 1 more cell refused</source>
        <translation>%1: and 1 more cell refused</translation>
    </message>
    <message>
        <source>%1: and %2 more cells refused</source>
        <translation>%1: and %2 more cells refused</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <source>%1: holds no channel the mode can take</source>
        <translation>%1: holds no channel the mode can take</translation>
    </message>
    <message>
        <source>%1: holds no channel: every byte is the fill, %2</source>
        <translation>%1: holds no channel: every byte is the fill, %2</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>more than %1</translation>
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
        <translation>%1: %2 bytes; the largest image is %3 (about %4 bytes as Intel HEX)</translation>
    </message>
    <message>
        <source>%1: %2 bytes; the largest channel list is %3</source>
        <translation>%1: %2 bytes; the largest channel list is %3</translation>
    </message>
    <message>
        <source>text in which no line starts an Intel HEX or S-record record: neither an image of records nor of raw bytes</source>
        <translation>text in which no line starts an Intel HEX or S-record record: neither an image of records nor of raw bytes</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1: line 1 skipped before the first record</source>
        <translation>%1: line 1 skipped before the first record</translation>
    </message>
    <message>
        <source>%1: lines 1 to %2 skipped before the first record</source>
        <translation>%1: lines 1 to %2 skipped before the first record</translation>
    </message>
    <message>
        <source>the second section&apos;s digit is %1, over 9</source>
        <translation>the second section&apos;s digit is %1, over 9</translation>
    </message>
    <message>
        <source>the third section&apos;s digit is %1, over 9</source>
        <translation>the third section&apos;s digit is %1, over 9</translation>
    </message>
    <message>
        <source>the fourth section&apos;s digit is %1, over 9</source>
        <translation>the fourth section&apos;s digit is %1, over 9</translation>
    </message>
    <message>
        <source>the fifth section&apos;s digit is %1, over 9</source>
        <translation>the fifth section&apos;s digit is %1, over 9</translation>
    </message>
    <message>
        <source>the first section&apos;s count is %1; mode %2 counts 0 to %3</source>
        <translation>the first section&apos;s count is %1; mode %2 counts 0 to %3</translation>
    </message>
    <message>
        <source>every section holds 0, which divides by nothing</source>
        <translation>every section holds 0, which divides by nothing</translation>
    </message>
    <message>
        <source>channel %1 refused: %2</source>
        <translation>channel %1 refused: %2</translation>
    </message>
    <message>
        <source>channel %1 (transmit %2) refused: %3</source>
        <translation>channel %1 (transmit %2) refused: %3</translation>
    </message>
    <message>
        <source>channel %1 (%2) refused: %3</source>
        <translation>channel %1 (%2) refused: %3</translation>
    </message>
    <message>
        <source>the nearer N, %1, is no use either: %2</source>
        <translation>the nearer N, %1, is no use either: %2</translation>
    </message>
    <message>
        <source>%1 takes the nearer</source>
        <translation>%1 takes the nearer</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 takes it</translation>
    </message>
    <message>
        <source>no prescaler up to %1 takes it</source>
        <translation>no prescaler up to %1 takes it</translation>
    </message>
    <message>
        <source>its address %1 is past the memory&apos;s last one, %2</source>
        <translation>its address %1 is past the memory&apos;s last one, %2</translation>
    </message>
    <message>
        <source>%1 holds the plan</source>
        <translation>%1 holds the plan</translation>
    </message>
    <message>
        <source>%1 is the lowest that fits</source>
        <translation>%1 is the lowest that fits</translation>
    </message>
    <message>
        <source>no address line of the 4 GiB an image holds fits</source>
        <translation>no address line of the 4 GiB an image holds fits</translation>
    </message>
    <message>
        <source>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</source>
        <translation>the plan transmits, and an image holds the transmit words only with %1, the address line that puts them above the receive words</translation>
    </message>
    <message>
        <source>%1 is not above every receive address: channel %2&apos;s is %3</source>
        <translation>%1 is not above every receive address: channel %2&apos;s is %3</translation>
    </message>
    <message>
        <source>its address is past the 4 GiB an image holds</source>
        <translation>its address is past the 4 GiB an image holds</translation>
    </message>
    <message>
        <source>Ka %1, Kb %2, Kc %3 select no mode of the chip</source>
        <translation>Ka %1, Kb %2, Kc %3 select no mode of the chip</translation>
    </message>
    <message>
        <source>empty; give a whole number from 1 to %1</source>
        <translation>empty; give a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>0 divides by nothing; the smallest N is 1</source>
        <translation>0 divides by nothing; the smallest N is 1</translation>
    </message>
    <message>
        <source>not a whole number; write N with the digits 0 to 9 only</source>
        <translation>not a whole number; write N with the digits 0 to 9 only</translation>
    </message>
    <message>
        <source>N %1 refused: its figures pass %2</source>
        <translation>N %1 refused: its figures pass %2</translation>
    </message>
    <message>
        <source>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</source>
        <translation>%1 takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 takes %2, not %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</source>
        <translation>%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2</translation>
    </message>
    <message>
        <source>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</source>
        <translation>%1 takes the memory&apos;s bytes from 1 to 4096M, such as 2K or 8192, not %2</translation>
    </message>
    <message>
        <source>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</source>
        <translation>%1 takes an address line from 0 to %2, such as 13 for A13, not %3</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 up, not %2</source>
        <translation>%1 takes a whole number from 0 up, not %2</translation>
    </message>
    <message>
        <source>no mode takes %1</source>
        <translation>no mode takes %1</translation>
    </message>
    <message>
        <source>%1 takes an error above zero as a frequency, such as 2.5k or 100Hz, or in ppm, such as 5ppm, not %2</source>
        <translation>%1 takes an error above zero as a frequency, such as 2.5k or 100Hz, or in ppm, such as 5ppm, not %2</translation>
    </message>
    <message>
        <source>the nearer N, %1, is further off than %2 allows</source>
        <translation>the nearer N, %1, is further off than %2 allows</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>channels %1 all get receive N %2</source>
        <translation>channels %1 all get receive N %2</translation>
    </message>
    <message>
        <source>channels %1 all get transmit N %2</source>
        <translation>channels %1 all get transmit N %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 up, not %2</source>
        <translation>%1 takes a whole number from 1 up, not %2</translation>
    </message>
</context>
</TS>
