<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Sol tık: saat yönünde döndür;
sağ tık: saatin tersine döndür.

Güncellemeler için oyunun
web sitesini ziyaret edin.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CPuzzleApp</name>
    <message>
        <source>Orbwire cannot show its globe: %1</source>
        <translation>Orbwire küreyi gösteremiyor: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire ayarlarını %1 konumuna kaydedemiyor.
Seviye değişiklikleri ve yeni en iyi süreler kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>%1 ayar dosyası bozulmuştu.
Tam içeriği %2 içinde saklandı; okunabilen her kayıt ayarlarda tutuluyor.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>En iyiler:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Tebrikler!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Süreniz: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Seviye:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Kullanım: orbwire [Qt seçenekleri]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>          orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Tüm ağ yanana kadar bir küre üzerindeki düğümleri döndürün.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Fare:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Sol tık                  bir düğümün bağlantılarını saat yönünde döndürür</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Sağ tık                  onları saatin tersine döndürür</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Çift tık                 iki kez döndürür</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Orta tık                 düğümü kilitler (artık dönmez) ya da kilidini açar</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Sol tuşla sürükleme      küreyi döndürür</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tuşlar:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Ok tuşları               imleci gösterir, sonra o yöndeki düğüme taşır</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+ok tuşları          küreyi döndürür</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Boşluk, Enter            imleçteki düğümü saat yönünde döndürür</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Boşluk, Backspace  onu saatin tersine döndürür</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        imleçteki düğümü kilitler ya da kilidini açar</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+O, Alt+Y             Oyun ya da Yardım menüsünü açar</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    yapımcının web sitesini açar</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               bu yardımı gösterir ve çıkar</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            sürüm bilgisini gösterir ve çıkar</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Qt’nin kendi seçenekleri de kabul edilir, örneğin -platform wayland veya</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry ve -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: tanınmayan seçenek &apos;%1&apos;; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; seçeneği bir değer gerektirir; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; seçeneği değer almaz; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; seçeneği değerini bir sonraki argüman olarak alır; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: beklenmeyen argüman &apos;%1&apos;; daha fazla bilgi için &apos;orbwire --help&apos; yazın</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>%1 üzerindeki X sunucusu 5 saniye içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>%1 üzerinde hiçbir X sunucusu yanıt vermedi</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>%1 üzerindeki Wayland bileşicisi 5 saniye içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>hiçbir Wayland bileşicisi yanıt vermedi</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>Qt’nin Wayland platform eklentisi kurulu değil</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>ekran açılamıyor: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>-display ile verilen ekran boş</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>%1 üzerindeki X sunucusunun %2 numaralı ekranı yok</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Bilinmeyen seviye</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Seçili düğüm: %2 yuvadan %1 tanesi bağlı, %3 birleşik, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>yanıyor</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>yanmıyor</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>kilitli değil</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Küre</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %3 düğümden %2 tanesi yanıyor</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>%1. satır için ad, süre %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Zor</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Kolay</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Zor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Web sitesi</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>üstte</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>altta</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>solda</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>ortada</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 birleşik, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>yanıyor</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>yanmıyor</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>kilitli değil</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n bağlantı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n bağlantı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%2 düğümden %1 tanesi yanıyor</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Döndürüldü: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Kilitli, döndürülmedi</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitlendi</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilit açıldı</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Çözüldü! %1 düğümün hepsi yanıyor</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (ev klasörü yok)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>ayarlar %1 konumuna kaydedilemiyor; değişiklikler oyun bitince kaybolacak.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>%1 ayar dosyası bozulmuştu; tam içeriği %2 içinde saklandı ve okunabilen her kayıt korundu.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 oyunun gösterilebileceği bir ölçek değil (%2 ile %3 arası)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 1’den küçük, Qt bu ölçekte çizemez: oyun 1 ölçeğinde gösteriliyor</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 içinde 1’den küçük bir çarpan var, Qt bu ölçekte çizemez: oyun 1 ölçeğinde gösteriliyor</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
