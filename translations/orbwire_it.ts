<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Clic sinistro: ruota in senso orario;
clic destro: in senso antiorario.

Visita il sito web del gioco
per eventuali aggiornamenti.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Orbwire non riesce a mostrare il globo: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire non riesce a salvare le impostazioni in %1.
Le modifiche al livello e i nuovi record non verranno salvati.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Il file delle impostazioni %1 era danneggiato.
Il suo contenuto esatto è conservato in %2; ogni voce leggibile è mantenuta nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Tempo: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Livello:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Uso: orbwire [opzioni di Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>     orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Ruota i nodi su un globo finché tutta la rete si accende.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Clic sinistro             ruota in senso orario i collegamenti di un nodo</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Clic destro               li ruota in senso antiorario</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Doppio clic               ruota due volte</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Clic centrale             blocca o sblocca un nodo; un nodo bloccato non ruota</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Trascina col sinistro     ruota il globo</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Frecce                    mostra il cursore, poi lo sposta in quella direzione</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+frecce               ruota il globo</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Spazio, Invio             ruota in senso orario il nodo del cursore</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Maiusc+Spazio, Backspace  lo ruota in senso antiorario</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                         blocca o sblocca il nodo del cursore</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+P, Alt+I              apre il menu Partita o Aiuto</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                     apre il sito web dell’autore</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help                mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version             mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Sono accettate anche le opzioni proprie di Qt, come -platform wayland o</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry e -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: opzione &quot;%1&quot; non riconosciuta; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: l’opzione &quot;%1&quot; richiede un valore; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: l’opzione &quot;%1&quot; non accetta valori; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: l’opzione &quot;%1&quot; prende il valore dall’argomento successivo; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: argomento &quot;%1&quot; inatteso; usare &quot;orbwire --help&quot; per maggiori informazioni</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>il server X su %1 non ha risposto entro 5 secondi</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>nessun server X ha risposto su %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>il compositor Wayland su %1 non ha risposto entro 5 secondi</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>nessun compositor Wayland ha risposto</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>il plugin di piattaforma Wayland di Qt non è installato</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>impossibile aprire un display: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>lo schermo indicato con -display è vuoto</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>il server X su %1 non ha lo schermo %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Livello sconosciuto</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Nodo selezionato: %1 di %2 attacchi collegati, %3 uniti, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>non bloccato</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %2 di %3 nodi accesi</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Nome per la riga %1, tempo %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormale</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Sito &amp;web</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 unite, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>non bloccato</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n connessione</numerusform>
            <numerusform>%n connessioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n connessione</numerusform>
            <numerusform>%n connessioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%1 di %2 accesi</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Ruotato: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Bloccato, non ruotato</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Risolto! Tutti i %1 accesi</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (nessuna cartella home)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>impossibile salvare le impostazioni in %1; le modifiche andranno perse alla fine del gioco.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>il file delle impostazioni %1 era danneggiato; il suo contenuto esatto è conservato in %2 e ogni voce leggibile è stata mantenuta.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 non è una scala a cui il gioco possa essere mostrato (da %2 a %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 è minore di 1, scala in cui Qt non sa disegnare: il gioco è mostrato a 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 ha un fattore minore di 1, scala in cui Qt non sa disegnare: il gioco è mostrato a 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
