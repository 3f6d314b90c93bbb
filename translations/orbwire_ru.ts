<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Левый щелчок: по часовой,
правый щелчок: против часовой.

Обновления ищите на сайте
игры.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Orbwire не может показать глобус: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire не может сохранить настройки в %1.
Изменения уровня и новые рекорды не будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Файл настроек %1 был повреждён.
Его точное содержимое сохранено в %2; все записи, которые удалось прочитать, остались в настройках.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Рекорды:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Время: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Уровень: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Использование: orbwire [параметры Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>               orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Поворачивайте узлы на глобусе, пока не загорится вся сеть.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Мышь:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Левый щелчок             повернуть соединения узла по часовой стрелке</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Правый щелчок            повернуть их против часовой стрелки</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Двойной щелчок           повернуть дважды</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Средний щелчок           заблокировать или разблокировать поворот узла</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Перетаскивание           повернуть глобус (левой кнопкой)</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Стрелки                  показать курсор, затем перейти к узлу в ту сторону</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+стрелки             повернуть глобус</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Пробел, Enter            повернуть узел под курсором по часовой стрелке</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Пробел, Backspace  повернуть его против часовой стрелки</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        заблокировать или разблокировать узел под курсором</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+И, Alt+С             открыть меню «Игра» или «Справка»</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    открыть веб-сайт разработчика</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               показать эту справку и выйти</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            показать информацию о версии и выйти</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Также принимаются собственные параметры Qt, например -platform wayland или</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry и -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: нераспознанный параметр «%1»; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: для параметра «%1» требуется значение; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: у параметра «%1» не может быть значения; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: значение параметра «%1» задаётся следующим аргументом; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: неожиданный аргумент «%1»; по команде «orbwire --help» можно получить дополнительную информацию</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>X-сервер на %1 не ответил за 5 секунд</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>на %1 не ответил ни один X-сервер</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>композитор Wayland на %1 не ответил за 5 секунд</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>не ответил ни один композитор Wayland</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>модуль платформы Wayland для Qt не установлен</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1, а также %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>не удаётся открыть дисплей: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>дисплей, заданный параметром -display, пуст</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>у X-сервера на %1 нет экрана %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Неизвестный уровень</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Выбранный узел: подключено гнёзд: %1 из %2, соединено: %3, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>горит</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>не горит</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокирован</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>не заблокирован</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: горит узлов: %2 из %3</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Имя в строке %1, время %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Сложный</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Веб-сайт</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>в центре</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, соединено: %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>горит</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>не горит</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблокирован</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>не заблокирован</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n подключение</numerusform>
            <numerusform>%n подключения</numerusform>
            <numerusform>%n подключений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n подключение</numerusform>
            <numerusform>%n подключения</numerusform>
            <numerusform>%n подключений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>горит: %1 из %2</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Повёрнут: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Заблокирован, не повёрнут</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Решено! Горят все %1</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (нет домашней папки)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>не удаётся сохранить настройки в %1; изменения будут потеряны после выхода из игры.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>файл настроек %1 был повреждён; его точное содержимое сохранено в %2, все записи, которые удалось прочитать, сохранены.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 — не масштаб, в котором можно показать игру (от %2 до %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 меньше 1, в таком масштабе Qt рисовать не умеет: игра показана в масштабе 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>в QT_SCREEN_SCALE_FACTORS=%1 есть множитель меньше 1, в таком масштабе Qt рисовать не умеет: игра показана в масштабе 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
