<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>左键单击：顺时针旋转；
右键单击：逆时针旋转。

更新请访问游戏主页。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CPuzzleApp</name>
    <message>
        <source>Orbwire cannot show its globe: %1</source>
        <translation>Orbwire 无法显示地球仪：%1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire 无法将设置保存到 %1。
对难度的更改和新的最佳成绩将不会被保存。</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>设置文件 %1 已损坏。
其原始内容保存在 %2 中；所有可读取的条目均已保留在设置中。</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>最佳成绩：</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>用时：%02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>难度：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>用法：orbwire [Qt 选项]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>      orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>旋转地球仪上的节点，直到整个网络全部点亮。</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>鼠标：</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  左键单击              顺时针旋转节点的连接</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  右键单击              逆时针旋转</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  双击                  旋转两次</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  中键单击              锁定或解锁节点；锁定的节点不会旋转</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  左键拖动              旋转地球仪</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  方向键                显示光标，然后移到该方向的下一个节点</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+方向键           旋转地球仪</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  空格键、回车键        顺时针旋转光标所在的节点</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+空格键、退格键  逆时针旋转该节点</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                     锁定或解锁光标所在的节点</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+G、Alt+H          打开“游戏”或“帮助”菜单</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                 打开制作者的主页</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help            显示此帮助信息并退出</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version         显示版本信息并退出</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>也可使用 Qt 自身的选项，例如 -platform wayland、</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb、-display、-style、-qwindowgeometry 和 -reverse。</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 无法识别的选项“%1”；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 选项“%1”需要一个值；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 选项“%1”不接受值；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 选项“%1”的值应作为下一个参数给出；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 意外的参数“%1”；请尝试执行“orbwire --help”来获取更多信息</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>%1 上的 X 服务器在 5 秒内没有响应</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>%1 上没有 X 服务器响应</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>%1 上的 Wayland 合成器在 5 秒内没有响应</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>没有 Wayland 合成器响应</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>未安装 Qt 的 Wayland 平台插件</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1，并且%2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>无法打开显示：%1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>-display 指定的显示为空</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>%1 上的 X 服务器没有屏幕 %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>未知难度</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>当前节点：%2 个接口中 %1 个已连接，%3 个已接通，%4，%5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>已点亮</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>未点亮</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>未锁定</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球仪</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1：%3 个节点中 %2 个已点亮</translation>
    </message>
    <message>
        <source>. </source>
        <translation>。</translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>第 %1 行的名字，用时 %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>初级(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>中级(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>高级(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>主页(&amp;P)</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1，%2，%3，%4 个已接通，%5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>已点亮</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>未点亮</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>未锁定</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n 个连接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n 个连接</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%2 个中 %1 个已点亮</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>已旋转：%1。%2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>已锁定，未旋转</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>完成！全部 %1 个已点亮</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf（没有主文件夹）</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>无法将设置保存到 %1；游戏结束时更改将丢失。</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>设置文件 %1 已损坏；其原始内容保存在 %2 中，所有可读取的条目均已保留。</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 不是可以显示游戏的缩放比例（%2 到 %3）</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 小于 1，Qt 无法以此比例绘制：游戏以 1 显示</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 中有小于 1 的比例，Qt 无法以此比例绘制：游戏以 1 显示</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
