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
        <source>Copy wiring</source>
        <translation>Copy wiring</translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation>N from &amp;frequency…</translation>
    </message>
    <message>
        <source>Reference (--ref):</source>
        <translation>Reference (--ref):</translation>
    </message>
    <message>
        <source>Prescaler (--prescaler):</source>
        <translation>Prescaler (--prescaler):</translation>
    </message>
    <message>
        <source>Receive offset (--offset):</source>
        <translation>Receive offset (--offset):</translation>
    </message>
    <message>
        <source>Transmit offset (--tx-offset):</source>
        <translation>Transmit offset (--tx-offset):</translation>
    </message>
    <message>
        <source>Shift (--shift):</source>
        <translation>Shift (--shift):</translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</translation>
    </message>
    <message>
        <source>Format (--format):</source>
        <translation>Format (--format):</translation>
    </message>
    <message>
        <source>Byte (--byte):</source>
        <translation>Byte (--byte):</translation>
    </message>
    <message>
        <source>Address (--address):</source>
        <translation>Address (--address):</translation>
    </message>
    <message>
        <source>Transmit line (--tx-line):</source>
        <translation>Transmit line (--tx-line):</translation>
    </message>
    <message>
        <source>Fill (--fill):</source>
        <translation>Fill (--fill):</translation>
    </message>
    <message>
        <source>Size (--size):</source>
        <translation>Size (--size):</translation>
    </message>
    <message>
        <source>Invert (--invert)</source>
        <translation>Invert (--invert)</translation>
    </message>
    <message>
        <source>Channels (--channels):</source>
        <translation>Channels (--channels):</translation>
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
        <source>Transmit line</source>
        <translation>Transmit line</translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</translation>
    </message>
    <message>
        <source>First channel (--first-channel):</source>
        <translation>First channel (--first-channel):</translation>
    </message>
    <message>
        <source>Nearest (--nearest)</source>
        <translation>Nearest (--nearest)</translation>
    </message>
    <message>
        <source>Skip the channels that do not fit (--skip-unfit)</source>
        <translation>Skip the channels that do not fit (--skip-unfit)</translation>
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
        <source>Channel lists (*.csv *.txt);;All files (*)</source>
        <translation>Channel lists (*.csv *.txt);;All files (*)</translation>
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
