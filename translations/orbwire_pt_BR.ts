<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Clique esquerdo: giro horário;
clique direito: giro anti-horário.

Visite a página do jogo para
obter possíveis atualizações.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>O Orbwire não consegue mostrar o globo: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>O Orbwire não consegue salvar as configurações em %1.
As mudanças de nível e os novos recordes não serão salvos.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>O arquivo de configurações %1 estava danificado.
Seu conteúdo exato foi guardado em %2; todas as entradas que puderam ser lidas foram mantidas nas configurações.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Recordes:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Seu tempo: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Nível:	%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Uso: orbwire [opções do Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>     orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Gire os nós de um globo até que toda a rede se acenda.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Clique esquerdo          gira as conexões de um nó no sentido horário</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Clique direito           gira-as no sentido anti-horário</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Clique duplo             gira duas vezes</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Clique do meio           trava ou destrava um nó; um nó travado não gira</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Arrastar (esquerdo)      gira o globo</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Setas                    mostra o cursor e depois o move nessa direção</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+setas               gira o globo</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Espaço, Enter            gira o nó do cursor no sentido horário</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Espaço, Backspace  gira-o no sentido anti-horário</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        trava ou destrava o nó do cursor</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+J, Alt+U             abre o menu Jogo ou Ajuda</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    abre a página web do criador</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            mostra a versão e sai</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>As opções do próprio Qt também são aceitas, como -platform wayland ou</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry e -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: opção não reconhecida &quot;%1&quot;; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: a opção &quot;%1&quot; requer um valor; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: a opção &quot;%1&quot; não aceita valor; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: a opção &quot;%1&quot; recebe seu valor no argumento seguinte; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: argumento inesperado &quot;%1&quot;; experimente &quot;orbwire --help&quot; para mais informações</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>o servidor X em %1 não respondeu em 5 segundos</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>nenhum servidor X respondeu em %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>o compositor Wayland em %1 não respondeu em 5 segundos</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>nenhum compositor Wayland respondeu</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>o plugin de plataforma Wayland do Qt não está instalado</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>não foi possível abrir uma tela: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>a tela indicada com -display está vazia</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>o servidor X em %1 não tem a tela %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Nível desconhecido</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Nó selecionado: %1 de %2 encaixes conectados, %3 unidos, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>aceso</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>travado</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>destravado</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %2 de %3 nós acesos</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Nome da linha %1, tempo %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Página &amp;web</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>em cima</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>no centro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4 unidas, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>aceso</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>travado</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>destravado</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n conexão</numerusform>
            <numerusform>%n conexões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n conexão</numerusform>
            <numerusform>%n conexões</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%1 de %2 acesos</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Girado: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Travado, não girou</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Travado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Destravado</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Resolvido! Todos os %1 acesos</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (sem pasta pessoal)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>não foi possível salvar as configurações em %1; as mudanças serão perdidas quando o jogo terminar.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>o arquivo de configurações %1 estava danificado; seu conteúdo exato foi guardado em %2 e todas as entradas que puderam ser lidas foram mantidas.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 não é uma escala em que o jogo possa ser mostrado (de %2 a %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 é menor que 1, escala em que o Qt não consegue desenhar: o jogo é mostrado em 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 tem um fator menor que 1, escala em que o Qt não consegue desenhar: o jogo é mostrado em 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
