<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>frmVelmora</name>
    <message>
        <source>Velmora</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>You need to specify to which Nth root you desire an answer.</source>
        <translation>Debe indicar qué raíz N-ésima desea obtener.</translation>
    </message>
    <message>
        <source>You need to specify the number for which you desire an answer.</source>
        <translation>Debe indicar el número del que desea obtener la raíz.</translation>
    </message>
    <message>
        <source>The root index is too large or too small for this calculator.</source>
        <translation>El índice de la raíz es demasiado grande<byte value="xd"/>
o demasiado pequeño para esta calculadora.</translation>
    </message>
    <message>
        <source>The number is too large or too small for this calculator.</source>
        <translation>El número es demasiado grande o demasiado pequeño<byte value="xd"/>
para esta calculadora.</translation>
    </message>
    <message>
        <source>A negative number has no root that this calculator can show.</source>
        <translation>Un número negativo no tiene ninguna raíz<byte value="xd"/>
que esta calculadora pueda mostrar.</translation>
    </message>
    <message>
        <source>The answer is too large for this calculator.</source>
        <translation>El resultado es demasiado grande<byte value="xd"/>
para esta calculadora.</translation>
    </message>
    <message>
        <source>The answer is too small for this calculator to tell from zero.</source>
        <translation>El resultado es demasiado pequeño para que esta<byte value="xd"/>
calculadora lo distinga de cero.</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <extracomment>Shown in the proof row in place of a power too large for a number.</extracomment>
        <translation>Demasiado grande para mostrar</translation>
    </message>
    <message>
        <source>Sorry, two decimal points are not allowed.</source>
        <translation>Lo siento, no se permiten dos puntos decimales.</translation>
    </message>
    <message>
        <source>Only One Decimal Point, Please.</source>
        <translation>Solo un punto decimal, por favor.</translation>
    </message>
    <message>
        <source>Please enter only numbers in this field.</source>
        <translation>Por favor, introduzca solo números en este campo.</translation>
    </message>
    <message>
        <source>Numbers Only, Please.</source>
        <translation>Solo números, por favor.</translation>
    </message>
    <message>
        <source>By asking for the 0th root, you have asked for an infinite<byte value="xd"/>
answer--which is beyond the capabilities of your computer.</source>
        <translation>Al pedir la raíz de índice 0, ha pedido un resultado<byte value="xd"/>
infinito, algo que supera las capacidades de su ordenador.</translation>
    </message>
    <message>
        <source>By asking for the 0th root of a number less than one,<byte value="xd"/>
your answer will be zero.  However, such answer is<byte value="xd"/>
incapable of proof because every number to the<byte value="xd"/>
0th power, including zero, equals 1.</source>
        <translation>Al pedir la raíz de índice 0 de un número menor<byte value="xd"/>
que uno, el resultado será cero.  Sin embargo, ese<byte value="xd"/>
resultado no se puede comprobar, porque todo<byte value="xd"/>
número elevado a 0, incluido el cero, es igual a 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>Raises the root back to the power N to check it against the number.</extracomment>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Root index N</source>
        <translation>Índice de la raíz N</translation>
    </message>
    <message>
        <source>Number to take the root of</source>
        <translation>Número del que se extrae la raíz</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>v%1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Proof: the root raised to the power N</source>
        <translation>Prueba: la raíz elevada a la potencia N</translation>
    </message>
    <message>
        <source>Proof: the power N</source>
        <translation>Prueba: el exponente N</translation>
    </message>
    <message>
        <source>Proof: the root</source>
        <translation>Prueba: la raíz</translation>
    </message>
    <message>
        <source>Result: the N-th root of the number</source>
        <translation>Resultado: la raíz N-ésima del número</translation>
    </message>
    <message>
        <source>VELMORA</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>VELMORA</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
</TS>
