<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
