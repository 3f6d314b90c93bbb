<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Linksklick: im Uhrzeigersinn drehen;
Rechtsklick: andersherum drehen.

Neue Versionen gibt es auf
der Webseite des Spiels.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Orbwire kann seinen Globus nicht anzeigen: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire kann seine Einstellungen nicht in %1 speichern.
Änderungen der Stufe und neue Bestzeiten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt.
Ihr genauer Inhalt ist in %2 aufbewahrt; jeder lesbare Eintrag bleibt in den Einstellungen erhalten.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Bestzeiten:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Deine Zeit: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Stufe:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Aufruf: orbwire [Qt-Optionen]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>        orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Drehen Sie die Knoten auf einem Globus, bis das ganze Netz leuchtet.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Maus:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Linksklick                     Knotenverbindungen im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Rechtsklick                    sie gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Doppelklick                    zweimal drehen</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Mittelklick                    Knoten gegen Drehen sperren oder entsperren</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Ziehen mit linker Maustaste    den Globus drehen</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Pfeiltasten                    Cursor zeigen, dann in Pfeilrichtung bewegen</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Strg+Pfeiltasten               den Globus drehen</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Leertaste, Eingabetaste        den Knoten am Cursor im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Umschalt+Leertaste, Rücktaste  ihn gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                              den Knoten am Cursor sperren oder entsperren</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+S, Alt+H                   das Menü Spiel oder Hilfe öffnen</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                          die Webseite des Herstellers öffnen</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help                     diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version                  Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Qts eigene Optionen werden ebenfalls angenommen, etwa -platform wayland oder</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry und -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: unbekannte Option „%1“; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: Option „%1“ erfordert einen Wert; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: Option „%1“ erlaubt keinen Wert; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: Option „%1“ erwartet ihren Wert im nächsten Argument; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: unerwartetes Argument „%1“; „orbwire --help“ liefert weitere Informationen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>der X-Server unter %1 hat nicht innerhalb von 5 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>unter %1 hat kein X-Server geantwortet</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>der Wayland-Compositor unter %1 hat nicht innerhalb von 5 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>kein Wayland-Compositor hat geantwortet</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>Qts Wayland-Plattform-Plugin ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>kann keine Anzeige öffnen: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>die mit -display angegebene Anzeige ist leer</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>der X-Server unter %1 hat keinen Bildschirm %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Unbekannte Stufe</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Ausgewählter Knoten: %1 von %2 Anschlussstellen belegt, %3 verbunden, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>leuchtet</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>leuchtet nicht</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>nicht gesperrt</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %2 von %3 Knoten leuchten</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Name für Zeile %1, Zeit %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Webseite</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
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
        <translation>Mitte</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 verbunden, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>leuchtet</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>leuchtet nicht</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>nicht gesperrt</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n Anschluss</numerusform>
            <numerusform>%n Anschlüsse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n Anschluss</numerusform>
            <numerusform>%n Anschlüsse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%1 von %2 leuchten</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Gedreht: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Gesperrt, nicht gedreht</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Gelöst! Alle %1 leuchten</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (kein persönlicher Ordner)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>Einstellungen können nicht in %1 gespeichert werden; Änderungen gehen verloren, wenn das Spiel endet.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>die Einstellungsdatei %1 war beschädigt; ihr genauer Inhalt ist in %2 aufbewahrt und jeder lesbare Eintrag wurde übernommen.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 ist kein Maßstab, in dem das Spiel gezeigt werden kann (%2 bis %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 ist kleiner als 1, darin kann Qt nicht zeichnen: das Spiel wird in 1 gezeigt</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 enthält einen Faktor kleiner als 1, darin kann Qt nicht zeichnen: das Spiel wird in 1 gezeigt</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
