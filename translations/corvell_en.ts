<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Addressing</name>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BCD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Corvell settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide by N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder value (1st sec.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAM settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode for 1st section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider for 5th section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked = To HIGH level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecked = To LOW level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide by N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator between the K inputs and the modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the jam inputs, least significant bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom of the jam inputs, most significant bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescaler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel given:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use lower N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset from the channel to the VCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator between the fields and the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvell settings v. 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N from frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy wiring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N from &amp;frequency…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference (--ref):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescaler (--prescaler):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive offset (--offset):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit offset (--tx-offset):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift (--shift):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format (--format):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte (--byte):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address (--address):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit line (--tx-line):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill (--fill):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size (--size):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert (--invert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels (--channels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive offset from the channel to the VCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit offset from the transmit frequency to the VCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift from the receive to the transmit frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte of each jam word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of each channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line of the transmit bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel p&amp;lan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image: the J1–J8 half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image: the J9–J16 half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the Reference first: the channels&apos; frequencies are worked out from the N in the image through the loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is read with the plan&apos;s fields; this one does not read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image gives no channel list; the channel list is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the channel list with the channels the image holds?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First channel (--first-channel):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest (--nearest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the channels that do not fit (--skip-unfit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First channel number of a plain list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type, paste or import the channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 cannot be planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 cannot be planned and are left out of the saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 1 line does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 lines do not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the image covers %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image… is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First channel numbers plain lists; this list numbers its channels itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Cannot be planned:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Does not read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the channels that do not fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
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
</TS>
