<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Vänsterklick: vrid medurs;
högerklick: vrid moturs.

Besök spelets webbplats
för eventuella uppdateringar.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPuzzleApp</name>
    <message>
        <source>Orbwire cannot show its globe: %1</source>
        <translation>Orbwire kan inte visa sin jordglob: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire kan inte spara sina inställningar i %1.
Ändringar av nivån och nya bästa tider sparas inte.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Inställningsfilen %1 var skadad.
Dess exakta innehåll finns kvar i %2; varje post som gick att läsa finns kvar i inställningarna.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Bästa tider:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Grattis!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Din tid: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Nivå:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Användning: orbwire [Qt-flaggor]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>            orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Vrid noderna på en jordglob tills hela nätet lyser.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mus:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Vänsterklick               vrid en nods anslutningar medurs</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Högerklick                 vrid dem moturs</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Dubbelklick                vrid två gånger</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Mittenklick                lås eller lås upp en nod; en låst nod vrids inte</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Dra med vänsterknappen     vrid jordgloben</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tangenter:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Piltangenter               visa markören och flytta den sedan åt det hållet</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+piltangenter          vrid jordgloben</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Blanksteg, Retur           vrid markörens nod medurs</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Skift+Blanksteg, Backsteg  vrid den moturs</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                          lås eller lås upp markörens nod</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+S, Alt+H               öppna menyn Spel eller Hjälp</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                      öppna skaparens webbplats</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help                 visa denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version              visa versionsinformation och avsluta</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Även Qts egna flaggor godtas, till exempel -platform wayland eller</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry och -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: okänd flagga ”%1”; försök med ”orbwire --help” för mer information</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: flaggan ”%1” kräver ett värde; försök med ”orbwire --help” för mer information</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: flaggan ”%1” tar inget värde; försök med ”orbwire --help” för mer information</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; försök med ”orbwire --help” för mer information</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: flaggan ”%1” tar sitt värde som nästa argument; försök med ”orbwire --help” för mer information</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: oväntat argument ”%1”; försök med ”orbwire --help” för mer information</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY är inte satt</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>X-servern på %1 svarade inte inom 5 sekunder</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>ingen X-server svarade på %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>Wayland-kompositorn på %1 svarade inte inom 5 sekunder</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>ingen Wayland-kompositor svarade</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>Qts plattformsinsticksmodul för Wayland är inte installerad</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>kan inte öppna en skärm: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>skärmen som angavs med -display är tom</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>X-servern på %1 har ingen skärm %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Okänd nivå</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Markerad nod: %1 av %2 platser anslutna, %3 sammankopplade, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>tänd</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>släckt</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>låst</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>olåst</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Jordglob</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %2 av %3 noder tända</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Namn för rad %1, tid %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Lätt</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Svår</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Webbplats</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>uppe</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nere</translation>
    </message>
    <message>
        <source>right</source>
        <translation>till höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>till vänster</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>i mitten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 sammankopplade, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>tänd</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>släckt</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>låst</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>olåst</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n anslutning</numerusform>
            <numerusform>%n anslutningar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n anslutning</numerusform>
            <numerusform>%n anslutningar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%1 av %2 tända</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Vriden: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Låst, inte vriden</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Upplåst</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Löst! Alla %1 tända</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (ingen hemmapp)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>kan inte spara inställningarna i %1; ändringar går förlorade när spelet avslutas.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>inställningsfilen %1 var skadad; dess exakta innehåll finns kvar i %2 och varje post som gick att läsa behölls.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 är ingen skala som spelet kan visas i (%2 till %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 är mindre än 1, där Qt inte kan rita: spelet visas i skala 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 har en faktor mindre än 1, där Qt inte kan rita: spelet visas i skala 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
