<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Left click: rotate clockwise;
Right click: rotate counterclockwise.

Please visit the product homepage
for the possible updates.</source>
        <translation>Лівий клац: за годинниковою,
правий клац: проти годинникової.

Оновлення шукайте на сайті
гри.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CPuzzleApp</name>
    <message>
        <source>Orbwire cannot show its globe: %1</source>
        <translation>Orbwire не може показати глобус: %1</translation>
    </message>
    <message>
        <source>Orbwire cannot save its settings to %1.
Changes to the level and new best times will not be saved.</source>
        <translation>Orbwire не може зберегти налаштування у %1.
Зміни рівня та нові рекорди не буде збережено.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.
Its exact contents are kept in %2; every entry that could be read is kept in the settings.</source>
        <translation>Файл налаштувань %1 було пошкоджено.
Його точний вміст збережено у %2; усі записи, які вдалося прочитати, залишено в налаштуваннях.</translation>
    </message>
</context>
<context>
    <name>CScoreDialog</name>
    <message>
        <source>Best scores:</source>
        <translation>Рекорди:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>Your time: %02d:%02d</source>
        <translation>Час: %02d:%02d</translation>
    </message>
    <message>
        <source>Level:	%1</source>
        <translation>Рівень: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orbwire [Qt options]</source>
        <translation>Використання: orbwire [параметри Qt]</translation>
    </message>
    <message>
        <source>       orbwire --help | --version</source>
        <translation>              orbwire --help | --version</translation>
    </message>
    <message>
        <source>Turn the nodes on a globe until the whole network lights up.</source>
        <translation>Повертайте вузли на глобусі, доки не засвітиться вся мережа.</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Миша:</translation>
    </message>
    <message>
        <source>  Left click              turn a node&apos;s connections clockwise</source>
        <translation>  Лівий клац               повернути з’єднання вузла за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>  Right click             turn them counterclockwise</source>
        <translation>  Правий клац              повернути їх проти годинникової стрілки</translation>
    </message>
    <message>
        <source>  Double click            turn twice</source>
        <translation>  Подвійний клац           повернути двічі</translation>
    </message>
    <message>
        <source>  Middle click            lock a node, or unlock it; a locked node does not turn</source>
        <translation>  Середній клац            заблокувати або розблокувати поворот вузла</translation>
    </message>
    <message>
        <source>  Left drag               turn the globe</source>
        <translation>  Перетягування            повернути глобус (лівою кнопкою)</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавіші:</translation>
    </message>
    <message>
        <source>  Arrows                  show the cursor, then move it to the next node that way</source>
        <translation>  Стрілки                  показати курсор, потім перейти до вузла в той бік</translation>
    </message>
    <message>
        <source>  Ctrl+arrows             turn the globe</source>
        <translation>  Ctrl+стрілки             повернути глобус</translation>
    </message>
    <message>
        <source>  Space, Return, Enter    turn the cursor&apos;s node clockwise</source>
        <translation>  Пробіл, Enter            повернути вузол під курсором за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>  Shift+Space, Backspace  turn it counterclockwise</source>
        <translation>  Shift+Пробіл, Backspace  повернути його проти годинникової стрілки</translation>
    </message>
    <message>
        <source>  L                       lock the cursor&apos;s node, or unlock it</source>
        <translation>  L                        заблокувати або розблокувати вузол під курсором</translation>
    </message>
    <message>
        <source>  Alt+G, Alt+H            open the Game or Help menu</source>
        <translation>  Alt+Г, Alt+Д             відкрити меню «Гра» або «Довідка»</translation>
    </message>
    <message>
        <source>  Alt+T                   open the maker&apos;s web site</source>
        <translation>  Alt+T                    відкрити вебсайт розробника</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>  -h, --help              show this help and exit</source>
        <translation>  -h, --help               показати цю довідку і завершити роботу</translation>
    </message>
    <message>
        <source>  -v, --version           show the version and exit</source>
        <translation>  -v, --version            показати дані щодо версії і завершити роботу</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are accepted too, such as -platform wayland or</source>
        <translation>Приймаються також власні параметри Qt, наприклад -platform wayland або</translation>
    </message>
    <message>
        <source>-platform xcb, -display, -style, -qwindowgeometry and -reverse.</source>
        <translation>-platform xcb, -display, -style, -qwindowgeometry і -reverse.</translation>
    </message>
    <message>
        <source>orbwire: unknown option &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: нерозпізнаний параметр «%1»; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; needs a value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: для параметра «%1» слід вказати значення; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes no value; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: параметр «%1» не може мати значення; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
    <message>
        <source>orbwire: %1; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: %1; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
    <message>
        <source>orbwire: option &apos;%1&apos; takes its value as the next argument; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: значення параметра «%1» слід вказати наступним аргументом; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
    <message>
        <source>orbwire: unexpected argument &apos;%1&apos;; try &apos;orbwire --help&apos;</source>
        <translation>orbwire: неочікуваний аргумент «%1»; спробуйте «orbwire --help» для отримання докладнішого опису</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>змінну DISPLAY не задано</translation>
    </message>
    <message>
        <source>the X server at %1 did not answer within 5 seconds</source>
        <translation>X-сервер на %1 не відповів протягом 5 секунд</translation>
    </message>
    <message>
        <source>no X server answered at %1</source>
        <translation>на %1 не відповів жоден X-сервер</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within 5 seconds</source>
        <translation>композитор Wayland на %1 не відповів протягом 5 секунд</translation>
    </message>
    <message>
        <source>no Wayland compositor answered</source>
        <translation>не відповів жоден композитор Wayland</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed</source>
        <translation>додаток платформи Wayland для Qt не встановлено</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1, а також %2</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <translation>не вдається відкрити дисплей: %1</translation>
    </message>
    <message>
        <source>the display given with -display is empty</source>
        <translation>дисплей, заданий параметром -display, порожній</translation>
    </message>
    <message>
        <source>the X server at %1 has no screen %2</source>
        <translation>X-сервер на %1 не має екрана %2</translation>
    </message>
</context>
<context>
    <name>GameAccessibility</name>
    <message>
        <source>Unknown level</source>
        <translation>Невідомий рівень</translation>
    </message>
    <message>
        <source>Focused node: %1 of %2 slots connected, %3 joined, %4, %5</source>
        <translation>Вибраний вузол: під’єднано гнізд: %1 з %2, з’єднано: %3, %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>світиться</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>не світиться</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблоковано</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>не заблоковано</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>%1: %2 of %3 nodes lit</source>
        <translation>%1: світиться вузлів: %2 з %3</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Name for row %1, time %2</source>
        <translation>Ім’я в рядку %1, час %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Легкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Складний</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легкий</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Звичайний</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Складний</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Вебсайт</translation>
    </message>
</context>
<context>
    <name>NodeSpeech</name>
    <message>
        <source>top</source>
        <translation>вгорі</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>внизу</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>у центрі</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the row, then the side: top left</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 joined, %5</source>
        <translation>%1, %2, %3, з’єднано: %4, %5</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>світиться</translation>
    </message>
    <message>
        <source>not lit</source>
        <translation>не світиться</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблоковано</translation>
    </message>
    <message>
        <source>not locked</source>
        <translation>не заблоковано</translation>
    </message>
    <message numerus="yes">
        <source>%n connection</source>
        <translation>
            <numerusform>%n під’єднання</numerusform>
            <numerusform>%n під’єднання</numerusform>
            <numerusform>%n під’єднань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n під’єднання</numerusform>
            <numerusform>%n під’єднання</numerusform>
            <numerusform>%n під’єднань</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 lit</source>
        <translation>світиться: %1 з %2</translation>
    </message>
    <message>
        <source>Turned: %1. %2</source>
        <translation>Повернуто: %1. %2</translation>
    </message>
    <message>
        <source>Locked, not turned</source>
        <translation>Заблоковано, не повернуто</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Розблоковано</translation>
    </message>
    <message>
        <source>Solved! All %1 lit</source>
        <translation>Розв’язано! Світяться всі %1</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>~/.config/Tamberly/Orbwire.conf (no home folder)</source>
        <translation>~/.config/Tamberly/Orbwire.conf (немає домашньої теки)</translation>
    </message>
    <message>
        <source>cannot save settings to %1; changes will be lost when the game ends.</source>
        <translation>не вдається зберегти налаштування у %1; зміни буде втрачено після завершення гри.</translation>
    </message>
    <message>
        <source>the settings file %1 was damaged; its exact contents are kept in %2 and every entry that could be read was kept.</source>
        <translation>файл налаштувань %1 було пошкоджено; його точний вміст збережено у %2, усі записи, які вдалося прочитати, збережено.</translation>
    </message>
</context>
<context>
    <name>ScaleCheck</name>
    <message>
        <source>QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)</source>
        <translation>QT_SCALE_FACTOR=%1 — не масштаб, у якому можна показати гру (від %2 до %3)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>QT_SCALE_FACTOR=%1 менший за 1, у такому масштабі Qt малювати не вміє: гру показано в масштабі 1</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1</source>
        <translation>у QT_SCREEN_SCALE_FACTORS=%1 є множник менший за 1, у такому масштабі Qt малювати не вміє: гру показано в масштабі 1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
