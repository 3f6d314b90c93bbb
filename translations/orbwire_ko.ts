<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>왼쪽 클릭: 시계 방향으로 회전
오른쪽 클릭: 시계 반대 방향으로 회전

업데이트는 홈페이지에서 확인하세요.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CPuzzleApp</name>
    <message>
        <source>Orbwire cannot show its globe: %1</source>
        <translation>Orbwire에서 지구본을 표시할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire에서 설정을 %1에 저장할 수 없습니다.
난이도 변경과 새 최고 기록은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>설정 파일 %1이(가) 손상되었습니다.
원래 내용은 %2에 그대로 보관되며, 읽을 수 있는 항목은 모두 설정에 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>최고 기록:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>기록: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>난이도: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>사용법: orbwire [Qt 옵션]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>        orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>지구본 위의 노드를 돌려 네트워크 전체에 불을 켜세요.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>마우스:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  왼쪽 클릭               노드의 연결을 시계 방향으로 돌립니다</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  오른쪽 클릭             시계 반대 방향으로 돌립니다</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  더블 클릭               두 번 돌립니다</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  가운데 클릭             노드의 회전을 잠그거나 잠금을 풉니다</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  왼쪽 드래그             지구본을 돌립니다</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>키:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  화살표                  커서를 표시하고 그 방향의 다음 노드로 옮깁니다</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+화살표             지구본을 돌립니다</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Space, Enter            커서가 있는 노드를 시계 방향으로 돌립니다</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Space, Backspace  시계 반대 방향으로 돌립니다</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                       커서가 있는 노드를 잠그거나 잠금을 풉니다</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+G, Alt+H            게임 또는 도움말 메뉴를 엽니다</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                   제작자 홈페이지를 엽니다</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help              이 도움말을 표시하고 끝냅니다</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version           버전 정보를 표시하고 끝냅니다</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Qt 자체 옵션도 쓸 수 있습니다(예: -platform wayland,</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry, -reverse).</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 인식할 수 없는 옵션 &apos;%1&apos;. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; 옵션은 값이 필요합니다. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; 옵션은 값을 허용하지 않습니다. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: &apos;%1&apos; 옵션의 값은 다음 인수로 주어야 합니다. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 예상하지 못한 인수 &apos;%1&apos;. 더 많은 정보를 보려면 &apos;orbwire --help&apos; 명령을 내리십시오</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>%1의 X 서버가 5초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>%1에서 응답한 X 서버가 없습니다</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>%1의 Wayland 컴포지터가 5초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>응답한 Wayland 컴포지터가 없습니다</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>Qt의 Wayland 플랫폼 플러그인이 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1, 그리고 %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>디스플레이를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>-display로 지정한 디스플레이가 비어 있습니다</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>%1의 X 서버에는 화면 %2이(가) 없습니다</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>알 수 없는 난이도</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>선택한 노드: 슬롯 %2개 중 %1개 연결, %3개 이어짐, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>잠기지 않음</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>지구본</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: 노드 %3개 중 %2개 켜짐</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>%1번째 줄 이름, 기록 %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>초급</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>중급</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>고급</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>초급(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>중급(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>고급(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>홈페이지(&amp;P)</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, %4개 이어짐, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>잠기지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>연결 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>연결 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%2개 중 %1개 켜짐</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>회전함: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>잠겨 있어 회전하지 않음</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>완료! %1개 모두 켜짐</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (홈 폴더 없음)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>설정을 %1에 저장할 수 없습니다. 게임을 끝내면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>설정 파일 %1이(가) 손상되었습니다. 원래 내용은 %2에 보관했고, 읽을 수 있는 항목은 모두 유지했습니다.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1은(는) 게임을 표시할 수 있는 배율이 아닙니다(%2~%3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1은(는) 1보다 작아 Qt가 그릴 수 없습니다. 게임은 배율 1로 표시됩니다</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1에 1보다 작은 배율이 있어 Qt가 그릴 수 없습니다. 게임은 배율 1로 표시됩니다</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
