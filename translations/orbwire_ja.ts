<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>左クリック: 時計回りに回転
右クリック: 反時計回りに回転

更新はホームページでご確認ください</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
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
        <translation>Orbwire は地球儀を表示できません: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire は設定を %1 に保存できません。
レベルの変更と新しいベストタイムは保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>設定ファイル %1 は壊れていました。
元の内容はそのまま %2 に残してあります。読み取れた項目はすべて設定に引き継がれます。</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>ベスト記録:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとう！</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>タイム: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>レベル: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>使用法: orbwire [Qt のオプション]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>        orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>地球儀の上のノードを回して、ネットワーク全体を点灯させましょう。</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>マウス:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  左クリック                 ノードの接続を時計回りに回す</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  右クリック                 反時計回りに回す</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  ダブルクリック             2 回続けて回す</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  中クリック                 ノードの回転をロック、またはロック解除する</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  左ドラッグ                 地球儀を回す</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  矢印キー                   カーソルを表示し、その方向の次のノードへ移動する</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+矢印キー              地球儀を回す</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  スペース、Enter            カーソル位置のノードを時計回りに回す</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+スペース、Backspace  反時計回りに回す</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                          カーソル位置のノードをロック、またはロック解除する</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+G、Alt+H               「ゲーム」または「ヘルプ」メニューを開く</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                      作者のホームページを開く</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help                 このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version              バージョン情報を表示して終了する</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Qt 自身のオプションも指定できます (-platform wayland、</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb、-display、-style、-qwindowgeometry、-reverse など)。</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: オプション &apos;%1&apos; を認識できません。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: オプション &apos;%1&apos; には値が必要です。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: オプション &apos;%1&apos; は値を取りません。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: オプション &apos;%1&apos; の値は次の引数として指定してください。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: 予期しない引数 &apos;%1&apos; があります。詳しくは &apos;orbwire --help&apos; を実行してください</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>%1 の X サーバーが 5 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>%1 で応答した X サーバーはありません</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>%1 の Wayland コンポジターが 5 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>応答した Wayland コンポジターはありません</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>Qt の Wayland プラットフォームプラグインがインストールされていません</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>ディスプレイを開けません: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>-display で指定したディスプレイが空です</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>%1 の X サーバーには画面 %2 がありません</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>不明なレベル</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>選択中のノード: 接続 %1/%2 スロット、つながり %3、%4、%5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>消灯</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>ロックなし</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: %3 ノード中 %2 個点灯</translation>
    </message>
    <message>
        <source>. </source>
        <translation>。</translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>%1 行目の名前、タイム %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>上級</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>初級(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>中級(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>上級(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>ホームページ(&amp;P)</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1、%2、%3、つながり %4、%5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>消灯</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>ロックなし</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>接続 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>接続 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>%2 個中 %1 個点灯</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>回転: %1。%2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>ロック中のため回転しません</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2。%3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロックしました</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ロックを解除しました</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>クリア！ %1 個すべて点灯</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (ホームフォルダーがありません)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>設定を %1 に保存できません。変更はゲームの終了時に失われます。</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>設定ファイル %1 は壊れていました。元の内容は %2 に残し、読み取れた項目はすべて引き継ぎました。</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 はゲームを表示できる倍率ではありません（%2～%3）</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 は 1 未満で、Qt はこの倍率で描画できません。ゲームは倍率 1 で表示されます</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCREEN_SCALE_FACTORS=%1 に 1 未満の倍率があり、Qt はこの倍率で描画できません。ゲームは倍率 1 で表示されます</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
</TS>
