<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmVelmora</name>
    <message>
        <source>Velmora</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>You need to specify to which Nth root you desire an answer.</source>
        <translation>Sie müssen angeben, welche N-te Wurzel gesucht ist.</translation>
    </message>
    <message>
        <source>You need to specify the number for which you desire an answer.</source>
        <translation>Sie müssen die Zahl angeben,<byte value="xd"/>
aus der Sie die Wurzel ziehen möchten.</translation>
    </message>
    <message>
        <source>The root index is too large or too small for this calculator.</source>
        <translation>Der Wurzelexponent ist zu groß oder zu klein<byte value="xd"/>
für diesen Rechner.</translation>
    </message>
    <message>
        <source>The number is too large or too small for this calculator.</source>
        <translation>Die Zahl ist zu groß oder zu klein für diesen Rechner.</translation>
    </message>
    <message>
        <source>A negative number has no root that this calculator can show.</source>
        <translation>Eine negative Zahl hat keine Wurzel,<byte value="xd"/>
die dieser Rechner anzeigen kann.</translation>
    </message>
    <message>
        <source>The answer is too large for this calculator.</source>
        <translation>Das Ergebnis ist zu groß für diesen Rechner.</translation>
    </message>
    <message>
        <source>The answer is too small for this calculator to tell from zero.</source>
        <translation>Das Ergebnis ist zu klein, als dass dieser Rechner<byte value="xd"/>
es von null unterscheiden könnte.</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <extracomment>Shown in the proof row in place of a power too large for a number.</extracomment>
        <translation>Zu groß zum Anzeigen</translation>
    </message>
    <message>
        <source>Sorry, two decimal points are not allowed.</source>
        <translation>Zwei Dezimalpunkte sind leider nicht erlaubt.</translation>
    </message>
    <message>
        <source>Only One Decimal Point, Please.</source>
        <translation>Bitte nur einen Dezimalpunkt.</translation>
    </message>
    <message>
        <source>Please enter only numbers in this field.</source>
        <translation>Bitte geben Sie in dieses Feld nur Zahlen ein.</translation>
    </message>
    <message>
        <source>Numbers Only, Please.</source>
        <translation>Bitte nur Zahlen.</translation>
    </message>
    <message>
        <source>By asking for the 0th root, you have asked for an infinite<byte value="xd"/>
answer--which is beyond the capabilities of your computer.</source>
        <translation>Mit der 0-ten Wurzel fordern Sie ein unendliches<byte value="xd"/>
Ergebnis – das übersteigt die Fähigkeiten Ihres Computers.</translation>
    </message>
    <message>
        <source>By asking for the 0th root of a number less than one,<byte value="xd"/>
your answer will be zero.  However, such answer is<byte value="xd"/>
incapable of proof because every number to the<byte value="xd"/>
0th power, including zero, equals 1.</source>
        <translation>Mit der 0-ten Wurzel einer Zahl kleiner als eins<byte value="xd"/>
ist Ihr Ergebnis null.  Ein solches Ergebnis lässt<byte value="xd"/>
sich jedoch nicht durch die Probe bestätigen,<byte value="xd"/>
denn jede Zahl hoch 0, auch null, ergibt 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>Raises the root back to the power N to check it against the number.</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Root index N</source>
        <translation>Wurzelexponent N</translation>
    </message>
    <message>
        <source>Number to take the root of</source>
        <translation>Zahl, aus der die Wurzel gezogen wird</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Proof: the root raised to the power N</source>
        <translation>Probe: die Wurzel hoch N</translation>
    </message>
    <message>
        <source>Proof: the power N</source>
        <translation>Probe: der Exponent N</translation>
    </message>
    <message>
        <source>Proof: the root</source>
        <translation>Probe: die Wurzel</translation>
    </message>
    <message>
        <source>Result: the N-th root of the number</source>
        <translation>Ergebnis: die N-te Wurzel der Zahl</translation>
    </message>
    <message>
        <source>VELMORA</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>VELMORA</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
</TS>
