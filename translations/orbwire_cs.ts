<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Levé kliknutí: po směru hodin;
pravé kliknutí: proti směru hodin.

Aktualizace hledejte na domovské
stránce hry.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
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
        <translation>Orbwire nemůže zobrazit glóbus: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire nemůže uložit nastavení do %1.
Změny obtížnosti a nové nejlepší časy nebudou uloženy.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Soubor nastavení %1 byl poškozen.
Jeho přesný obsah je uchován v %2; každá položka, kterou se podařilo přečíst, zůstává v nastavení.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Rekordy:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulujeme!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Váš čas: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Úroveň:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Použití: orbwire [přepínače Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>         orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Otáčejte uzly na glóbu, dokud se nerozsvítí celá síť.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Myš:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Levé kliknutí              otočí spojení uzlu po směru hodin</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Pravé kliknutí             otočí je proti směru hodin</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Dvojité kliknutí           otočí dvakrát</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Prostřední kliknutí        zamkne nebo odemkne uzel; zamčený uzel se neotáčí</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Tažení levým tlačítkem     otáčí glóbem</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klávesy:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Šipky                      zobrazí kurzor a pak ho posouvá tím směrem</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+šipky                 otáčí glóbem</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Mezerník, Enter            otočí uzel pod kurzorem po směru hodin</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+mezerník, Backspace  otočí ho proti směru hodin</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                          zamkne nebo odemkne uzel pod kurzorem</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+H, Alt+V               otevře nabídku Hra nebo Nápověda</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                      otevře webové stránky autora</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Přepínače:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help                 zobrazí tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version              vypíše informace o verzi a skončí</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Přijímají se i vlastní přepínače Qt, například -platform wayland nebo</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry a -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: nerozpoznaný přepínač „%1“; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: přepínač „%1“ vyžaduje hodnotu; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: přepínač „%1“ nepřipouští hodnotu; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: přepínač „%1“ přebírá hodnotu z následujícího argumentu; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: neočekávaný argument „%1“; podrobnosti získáte příkazem „orbwire --help“</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>proměnná DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>X server na %1 neodpověděl do 5 sekund</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>na %1 neodpověděl žádný X server</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>kompozitor Waylandu na %1 neodpověděl do 5 sekund</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>neodpověděl žádný kompozitor Waylandu</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>zásuvný modul platformy Wayland pro Qt není nainstalován</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>nelze otevřít displej: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>displej zadaný volbou -display je prázdný</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>X server na %1 nemá obrazovku %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Neznámá obtížnost</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Vybraný uzel: obsazené přípojky: %1 z %2, spojené: %3, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>svítí</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zamčený</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>odemčený</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Glóbus</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: svítí %2 z %3 uzlů</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Jméno v řádku %1, čas %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Snadná</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Snadná</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormální</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Těžká</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Domovská stránka</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>nahoře</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dole</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>uprostřed</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, spojené: %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>svítí</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zamčený</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>odemčený</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n spojení</numerusform>
            <numerusform>%n spojení</numerusform>
            <numerusform>%n spojení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n spojení</numerusform>
            <numerusform>%n spojení</numerusform>
            <numerusform>%n spojení</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>svítí %1 z %2</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Otočeno: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Zamčeno, neotočeno</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Vyřešeno! Svítí všech %1</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (chybí domovská složka)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>nastavení nelze uložit do %1; změny se po skončení hry ztratí.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>soubor nastavení %1 byl poškozen; jeho přesný obsah je uchován v %2 a každá položka, kterou se podařilo přečíst, byla zachována.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 není měřítko, ve kterém lze hru zobrazit (%2 až %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 je menší než 1, v čemž Qt kreslit neumí: hra se zobrazí v měřítku 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 obsahuje měřítko menší než 1, v čemž Qt kreslit neumí: hra se zobrazí v měřítku 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
