<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>frmVelmora</name>
    <message>
        <source>Velmora</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>You need to specify to which Nth root you desire an answer.</source>
        <translation>Vous devez indiquer quelle racine N-ième<byte value="xd"/>
vous souhaitez obtenir.</translation>
    </message>
    <message>
        <source>You need to specify the number for which you desire an answer.</source>
        <translation>Vous devez indiquer le nombre<byte value="xd"/>
dont vous souhaitez obtenir la racine.</translation>
    </message>
    <message>
        <source>The root index is too large or too small for this calculator.</source>
        <translation>L’indice de la racine est trop grand ou trop petit<byte value="xd"/>
pour cette calculatrice.</translation>
    </message>
    <message>
        <source>The number is too large or too small for this calculator.</source>
        <translation>Le nombre est trop grand ou trop petit<byte value="xd"/>
pour cette calculatrice.</translation>
    </message>
    <message>
        <source>A negative number has no root that this calculator can show.</source>
        <translation>Un nombre négatif n’a pas de racine<byte value="xd"/>
que cette calculatrice puisse afficher.</translation>
    </message>
    <message>
        <source>The answer is too large for this calculator.</source>
        <translation>Le résultat est trop grand pour cette calculatrice.</translation>
    </message>
    <message>
        <source>The answer is too small for this calculator to tell from zero.</source>
        <translation>Le résultat est trop petit pour que cette calculatrice<byte value="xd"/>
le distingue de zéro.</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <extracomment>Shown in the proof row in place of a power too large for a number.</extracomment>
        <translation>Trop grand à afficher</translation>
    </message>
    <message>
        <source>Sorry, two decimal points are not allowed.</source>
        <translation>Désolé, deux points décimaux ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>Only One Decimal Point, Please.</source>
        <translation>Un seul point décimal, s’il vous plaît.</translation>
    </message>
    <message>
        <source>Please enter only numbers in this field.</source>
        <translation>Veuillez ne saisir que des chiffres dans ce champ.</translation>
    </message>
    <message>
        <source>Numbers Only, Please.</source>
        <translation>Uniquement des chiffres, s’il vous plaît.</translation>
    </message>
    <message>
        <source>By asking for the 0th root, you have asked for an infinite<byte value="xd"/>
answer--which is beyond the capabilities of your computer.</source>
        <translation>En demandant la racine d’indice 0, vous demandez<byte value="xd"/>
un résultat infini – ce qui dépasse les capacités<byte value="xd"/>
de votre ordinateur.</translation>
    </message>
    <message>
        <source>By asking for the 0th root of a number less than one,<byte value="xd"/>
your answer will be zero.  However, such answer is<byte value="xd"/>
incapable of proof because every number to the<byte value="xd"/>
0th power, including zero, equals 1.</source>
        <translation>En demandant la racine d’indice 0 d’un nombre<byte value="xd"/>
inférieur à un, vous obtenez zéro.  Cependant,<byte value="xd"/>
ce résultat ne peut pas être vérifié, car tout<byte value="xd"/>
nombre élevé à la puissance 0, y compris zéro,<byte value="xd"/>
est égal à 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>Raises the root back to the power N to check it against the number.</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Root index N</source>
        <translation>Indice de la racine N</translation>
    </message>
    <message>
        <source>Number to take the root of</source>
        <translation>Nombre dont on prend la racine</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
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
        <translation>Vérification : la racine élevée à la puissance N</translation>
    </message>
    <message>
        <source>Proof: the power N</source>
        <translation>Vérification : l’exposant N</translation>
    </message>
    <message>
        <source>Proof: the root</source>
        <translation>Vérification : la racine</translation>
    </message>
    <message>
        <source>Result: the N-th root of the number</source>
        <translation>Résultat : la racine N-ième du nombre</translation>
    </message>
    <message>
        <source>VELMORA</source>
        <extracomment>The program&apos;s name, which stays as it is.</extracomment>
        <translation>VELMORA</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
</TS>
