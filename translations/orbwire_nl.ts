<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Linksklik: met de klok mee draaien;
rechtsklik: tegen de klok in draaien.

Kijk op de website van het spel
voor eventuele updates.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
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
        <translation>Orbwire kan zijn wereldbol niet tonen: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire kan zijn instellingen niet opslaan in %1.
Wijzigingen van het niveau en nieuwe beste tijden worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Het instellingenbestand %1 was beschadigd.
De exacte inhoud is bewaard in %2; elk item dat gelezen kon worden, blijft in de instellingen behouden.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Beste tijden:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Jouw tijd: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Niveau:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Gebruik: orbwire [Qt-opties]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>         orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Draai de knooppunten op een wereldbol tot het hele netwerk oplicht.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Muis:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Linksklik                een knooppunt met de klok mee draaien</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Rechtsklik               het tegen de klok in draaien</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Dubbelklik               twee keer draaien</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Middelklik               knooppunt tegen draaien vergrendelen of ontgrendelen</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Slepen (links)           de wereldbol draaien</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Toetsen:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Pijltjestoetsen          cursor tonen, dan in die richting verplaatsen</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+pijltjestoetsen     de wereldbol draaien</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Spatie, Enter            het knooppunt bij de cursor met de klok mee draaien</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Spatie, Backspace  het tegen de klok in draaien</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        knooppunt bij de cursor vergrendelen of ontgrendelen</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+S, Alt+H             het menu Spel of Help openen</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    de website van de maker openen</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               deze hulptekst tonen en stoppen</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            programmaversie tonen en stoppen</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Ook de eigen opties van Qt worden aanvaard, zoals -platform wayland of</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry en -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: onbekende optie &apos;%1&apos;; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: optie &apos;%1&apos; vereist een waarde; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: optie &apos;%1&apos; staat geen waarde toe; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: optie &apos;%1&apos; krijgt haar waarde als volgend argument; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: onverwacht argument &apos;%1&apos;; typ &apos;orbwire --help&apos; voor meer informatie</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>de X-server op %1 antwoordde niet binnen 5 seconden</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>geen X-server antwoordde op %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>de Wayland-compositor op %1 antwoordde niet binnen 5 seconden</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>geen Wayland-compositor antwoordde</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>de Wayland-platformplug-in van Qt is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>kan geen beeldscherm openen: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>het met -display opgegeven scherm is leeg</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>de X-server op %1 heeft geen scherm %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Onbekend niveau</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Geselecteerd knooppunt: %1 van %2 aansluitingen bezet, %3 verbonden, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>verlicht</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>niet verlicht</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>niet vergrendeld</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Wereldbol</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %2 van %3 knooppunten verlicht</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Naam voor rij %1, tijd %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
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
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Eenvoudig</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormaal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Moeilijk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Website</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 verbonden, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>verlicht</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>niet verlicht</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>niet vergrendeld</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n aansluiting</numerusform>
            <numerusform>%n aansluitingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n aansluiting</numerusform>
            <numerusform>%n aansluitingen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%1 van %2 verlicht</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Gedraaid: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Vergrendeld, niet gedraaid</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Opgelost! Alle %1 verlicht</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (geen persoonlijke map)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>kan de instellingen niet opslaan in %1; wijzigingen gaan verloren als het spel stopt.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>het instellingenbestand %1 was beschadigd; de exacte inhoud is bewaard in %2 en elk item dat gelezen kon worden, is behouden.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 is geen schaal waarop het spel getoond kan worden (%2 tot %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 is kleiner dan 1, waarop Qt niet kan tekenen: het spel wordt op 1 getoond</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 heeft een factor kleiner dan 1, waarop Qt niet kan tekenen: het spel wordt op 1 getoond</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
