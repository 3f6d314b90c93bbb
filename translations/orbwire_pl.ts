<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Lewy przycisk: obrót w prawo;
prawy przycisk: obrót w lewo.

Aktualizacji należy szukać
na stronie internetowej gry.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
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
        <translation>Orbwire nie może wyświetlić globusa: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire nie może zapisać ustawień w %1.
Zmiany poziomu i nowe rekordy nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Plik ustawień %1 był uszkodzony.
Jego dokładna zawartość została zachowana w %2; każdy wpis, który dało się odczytać, pozostaje w ustawieniach.</translation>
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
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Twój czas: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Poziom:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Składnia: orbwire [opcje Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>          orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Obracaj węzły na globusie, aż zaświeci się cała sieć.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mysz:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Lewy przycisk            obrót połączeń węzła w prawo</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Prawy przycisk           obrót w lewo</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Dwukrotne kliknięcie     podwójny obrót</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Środkowy przycisk        zablokowanie lub odblokowanie obrotu węzła</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Przeciąganie lewym       obrót globusa</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Strzałki                 pokazanie kursora i przejście do węzła w tę stronę</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+strzałki            obrót globusa</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Spacja, Enter            obrót węzła pod kursorem w prawo</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Spacja, Backspace  obrót tego węzła w lewo</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        zablokowanie lub odblokowanie węzła pod kursorem</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+G, Alt+C             otwarcie menu Gra lub Pomoc</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    otwarcie strony internetowej twórcy</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               wyświetlenie tego opisu i zakończenie</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            wyświetlenie informacji o wersji i zakończenie</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Przyjmowane są także własne opcje Qt, na przykład -platform wayland lub</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry i -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: nierozpoznana opcja &apos;%1&apos;; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: opcja &apos;%1&apos; wymaga wartości; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: opcja &apos;%1&apos; nie może mieć wartości; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: opcja &apos;%1&apos; przyjmuje wartość jako następny argument; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: nieoczekiwany argument &apos;%1&apos;; polecenie &apos;orbwire --help&apos; wyświetli więcej informacji</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>serwer X pod %1 nie odpowiedział w ciągu 5 sekund</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>żaden serwer X nie odpowiedział pod %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>kompozytor Wayland pod %1 nie odpowiedział w ciągu 5 sekund</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>żaden kompozytor Wayland nie odpowiedział</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>wtyczka platformy Wayland dla Qt nie jest zainstalowana</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 oraz %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>nie można otworzyć ekranu: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>ekran podany opcją -display jest pusty</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>serwer X pod %1 nie ma ekranu %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Nieznany poziom</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Wybrany węzeł: połączone gniazda: %1 z %2, złączone: %3, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>świeci</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>nie świeci</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowany</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>niezablokowany</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: świecące węzły: %2 z %3</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Imię w wierszu %1, czas %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormalny</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Strona WWW</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>na dole</translation>
    </message>
    <message>
        <source>right</source>
        <translation>po prawej</translation>
    </message>
    <message>
        <source>left</source>
        <translation>po lewej</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>pośrodku</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, złączone: %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>świeci</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>nie świeci</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowany</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>niezablokowany</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n połączenie</numerusform>
            <numerusform>%n połączenia</numerusform>
            <numerusform>%n połączeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n połączenie</numerusform>
            <numerusform>%n połączenia</numerusform>
            <numerusform>%n połączeń</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>świecące: %1 z %2</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Obrócono: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Zablokowany, nie obrócono</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowano</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odblokowano</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Rozwiązane! Wszystkie węzły świecą (%1)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (brak katalogu domowego)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>nie można zapisać ustawień w %1; zmiany zostaną utracone po zakończeniu gry.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>plik ustawień %1 był uszkodzony; jego dokładna zawartość została zachowana w %2, a każdy wpis, który dało się odczytać, zachowano.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 nie jest skalą, w której można pokazać grę (od %2 do %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 jest mniejszy niż 1, w tej skali Qt nie umie rysować: gra jest pokazana w skali 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 zawiera współczynnik mniejszy niż 1, w tej skali Qt nie umie rysować: gra jest pokazana w skali 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
