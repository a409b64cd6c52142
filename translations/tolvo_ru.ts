<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tolvo is free software, made by its contributors.</source>
        <translation>Tolvo — свободная программа, созданная её участниками.</translation>
    </message>
    <message>
        <source>Varnok is a trademark of its makers.</source>
        <translation>Varnok — товарный знак его создателей.</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>Programming: the Tolvo team</source>
        <translation>Программирование: команда Tolvo</translation>
    </message>
    <message>
        <source>Visit Tolvo website</source>
        <translation>Сайт Tolvo</translation>
    </message>
    <message>
        <source>Documentation: the Tolvo team, with thanks to</source>
        <translation>Документация: команда Tolvo, с благодарностью</translation>
    </message>
    <message>
        <source>the Varnok team</source>
        <translation>команде Varnok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Help: %1</source>
        <translation>Справка: %1</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>Pick LOG file</source>
        <translation>Выбрать файл LOG</translation>
    </message>
    <message>
        <source>Clear INI</source>
        <translation>Очистить INI</translation>
    </message>
    <message>
        <source>Clear READINI</source>
        <translation>Очистить READINI</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message>
        <source>cannot make %1 executable</source>
        <translation>не удаётся сделать %1 исполняемым</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>server address</source>
        <translation>адрес сервера</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>teleporter</source>
        <translation>телепорт</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>team</source>
        <translation>команду</translation>
    </message>
    <message>
        <source>skin</source>
        <translation>скин</translation>
    </message>
    <message>
        <source>default player</source>
        <translation>класс игрока по умолчанию</translation>
    </message>
    <message>
        <source>game</source>
        <translation>правила игры</translation>
    </message>
    <message>
        <source>The game reads the URL only up to the first blank: it will see only the part of the password before the blank.</source>
        <translation>Игра читает URL только до первого пробела: она увидит только часть пароля до пробела.</translation>
    </message>
    <message>
        <source>The game reads the URL only up to the first blank: it will see the %1 as &apos;%2&apos;.</source>
        <translation>Игра читает URL только до первого пробела: она увидит %1 как «%2».</translation>
    </message>
</context>
<context>
    <name>ConsoleMain</name>
    <message>
        <source>cannot start %1 (error %2)</source>
        <translation>не удаётся запустить %1 (ошибка %2)</translation>
    </message>
</context>
<context>
    <name>ExecUnix</name>
    <message>
        <source>%1 was not found on PATH.</source>
        <translation>%1: нет в PATH.</translation>
    </message>
    <message>
        <source>cannot change to %1: %2.</source>
        <translation>не удаётся перейти в %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>Не удалось запустить %1: %2.</translation>
    </message>
</context>
<context>
    <name>ExecWin</name>
    <message>
        <source>--exec is not available on Windows; use --launch.</source>
        <translation>--exec недоступен в Windows; используйте --launch.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: another program is still writing it (lock file %2)</source>
        <translation>не удаётся записать %1: другая программа ещё пишет в него (файл блокировки %2)</translation>
    </message>
    <message>
        <source>cannot write %1: another program is still writing it (it holds a lock on the file)</source>
        <translation>не удаётся записать %1: другая программа ещё пишет в него (она держит блокировку файла)</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a folder that everyone may write, which is not followed</source>
        <translation>это ссылка другого пользователя в папке, куда могут писать все; по ней не переходят</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>это FIFO (именованный канал), а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file was replaced, but the change may not last a power cut (%1)</source>
        <translation>файл заменён, но изменение может не пережить отключение питания (%1)</translation>
    </message>
    <message>
        <source>the file was replaced by a link while it was being saved</source>
        <translation>во время сохранения файл заменили ссылкой</translation>
    </message>
    <message>
        <source>the file was replaced by another while it was being saved</source>
        <translation>во время сохранения файл заменили другим</translation>
    </message>
    <message>
        <source>others may read the file and its mode cannot be narrowed (%1)</source>
        <translation>файл могут читать другие, а сузить его права не удаётся (%1)</translation>
    </message>
    <message>
        <source>another program is still writing it (it holds a lock on the file)</source>
        <translation>другая программа ещё пишет в него (она держит блокировку файла)</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>not a full path</source>
        <translation>это не полный путь</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>не удаётся использовать %1: %2</translation>
    </message>
    <message>
        <source>a link or a file stands in the folder&apos;s place</source>
        <translation>на месте папки находится ссылка или файл</translation>
    </message>
    <message>
        <source>cannot use %1: the folder belongs to another user</source>
        <translation>не удаётся использовать %1: папка принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>a link stands at its name</source>
        <translation>под этим именем находится ссылка</translation>
    </message>
    <message>
        <source>the file belongs to another user</source>
        <translation>файл принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it has other names (hard links)</source>
        <translation>у него есть другие имена (жёсткие ссылки)</translation>
    </message>
    <message>
        <source>cannot make %1 private: %2</source>
        <translation>не удаётся сделать %1 личным: %2</translation>
    </message>
    <message>
        <source>the file would grow beyond the largest size that can be read back</source>
        <translation>файл вырос бы больше размера, который можно прочитать обратно</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>имя файла не указано</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>не удаётся создать его папку</translation>
    </message>
    <message>
        <source>a link has the name and cannot be removed</source>
        <translation>это имя занято ссылкой, которую не удаётся удалить</translation>
    </message>
</context>
<context>
    <name>GameFolderLocator</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>текущая папка</translation>
    </message>
    <message>
        <source>Tolvo looks for the game&apos;s program, %1, below the game&apos;s folder. It was not found in:
%2

Using default location %3</source>
        <translation>Tolvo ищет программу игры, %1, внутри папки игры. Она не найдена в:
%2

Используется папка по умолчанию: %3</translation>
    </message>
    <message>
        <source>The file chosen is not the game&apos;s %1. Choose Varnok.exe in the System folder of the game, or Cancel to keep %2.</source>
        <translation>Выбран не тот файл: это не %1 игры. Выберите Varnok.exe в папке System игры или нажмите «Отмена», чтобы оставить %2.</translation>
    </message>
    <message>
        <source>Locate Varnok.exe</source>
        <translation>Укажите Varnok.exe</translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Save as .sh File</source>
        <translation>Сохранить как файл .sh</translation>
    </message>
    <message>
        <source>Save as .bat File</source>
        <translation>Сохранить как файл .bat</translation>
    </message>
</context>
<context>
    <name>IniAccess</name>
    <message>
        <source>no file name given</source>
        <translation>имя файла не указано</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>refused: the %1 is not valid UTF-8, so it cannot be written into a UTF-16 file</source>
        <translation>отклонено: %1 — не корректный UTF-8, поэтому его нельзя записать в файл UTF-16</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>имя раздела</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>refused: a section, key or value may not hold a line break or a NUL character</source>
        <translation>отклонено: раздел, ключ или значение не могут содержать перевод строки или символ NUL</translation>
    </message>
    <message>
        <source>refused: a section name may not hold &apos;]&apos;</source>
        <translation>отклонено: имя раздела не может содержать «]»</translation>
    </message>
    <message>
        <source>refused: a key may not hold &apos;=&apos;</source>
        <translation>отклонено: ключ не может содержать «=»</translation>
    </message>
    <message>
        <source>refused: a key may not begin with &apos;[&apos; or &apos;;&apos;</source>
        <translation>отклонено: ключ не может начинаться с «[» или «;»</translation>
    </message>
</context>
<context>
    <name>KeychainStore</name>
    <message>
        <source>no Secret Service runs here, and KWallet is not asked from the command line, since it may open a window</source>
        <translation>здесь не работает Secret Service, а KWallet из командной строки не запрашивается, потому что он может открыть окно</translation>
    </message>
    <message>
        <source>the secret service did not answer</source>
        <translation>хранилище паролей не ответило</translation>
    </message>
    <message>
        <source>the keyring is locked</source>
        <translation>связка ключей заблокирована</translation>
    </message>
    <message numerus="yes">
        <source>the secret service did not answer within %n second(s)</source>
        <translation>
            <numerusform>хранилище паролей не ответило за %n секунду</numerusform>
            <numerusform>хранилище паролей не ответило за %n секунды</numerusform>
            <numerusform>хранилище паролей не ответило за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LaunchCommands</name>
    <message>
        <source>The launcher file was not saved: %1.</source>
        <translation>Файл запуска не сохранён: %1.</translation>
    </message>
    <message>
        <source>Saved the launcher to %1. It holds the password, so only you can read it.</source>
        <translation>Файл запуска сохранён в %1. В нём есть пароль, поэтому прочитать его можете только вы.</translation>
    </message>
    <message>
        <source>Saved the launcher to %1.</source>
        <translation>Файл запуска сохранён в %1.</translation>
    </message>
    <message>
        <source>Copied the command line.</source>
        <translation>Командная строка скопирована.</translation>
    </message>
    <message>
        <source>Copied the command line; the copy holds the password in the clear.</source>
        <translation>Командная строка скопирована; в копии пароль виден открытым текстом.</translation>
    </message>
    <message>
        <source>

The last lines of %1 (%2):
%3</source>
        <translation>

Последние строки %1 (%2):
%3</translation>
    </message>
    <message>
        <source>Varnok could not be started.

%1</source>
        <translation>Не удалось запустить Varnok.

%1</translation>
    </message>
    <message>
        <source>%1 (run through wine)</source>
        <translation>%1 (запуск через wine)</translation>
    </message>
    <message>
        <source>Varnok crashed: %1.</source>
        <translation>Varnok аварийно завершился: %1.</translation>
    </message>
    <message>
        <source>Varnok ended with status %1: %2.</source>
        <translation>Varnok завершился с кодом %1: %2.</translation>
    </message>
    <message>
        <source>what the game and wine printed</source>
        <translation>вывод игры и wine</translation>
    </message>
    <message>
        <source>what the game printed</source>
        <translation>вывод игры</translation>
    </message>
    <message>
        <source>the game&apos;s log</source>
        <translation>журнал игры</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>The internet address of the Varnok server.   If you don&apos;t include this part, the level is assumed to be local (not on the Internet).  For example, &apos;server.example.com&apos;. </source>
        <translation>Интернет-адрес сервера Varnok. Если его не указать, уровень считается локальным (не в Интернете). Например, «server.example.com». </translation>
    </message>
    <message>
        <source>The name of the level to enter.  The default is Index.vnk (similar to Index.html on web sites). </source>
        <translation>Имя уровня, на который нужно войти. По умолчанию Index.vnk (как Index.html на сайтах). </translation>
    </message>
    <message>
        <source>The optional name of the teleporter to enter the level through.  If not specified, a playerstart is used.  Servers may ignore this, for example in deathmatch games, where the server spawns players at random playerstart locations.</source>
        <translation>Необязательное имя телепорта, через который входить на уровень. Если не указано, используется playerstart. Серверы могут это игнорировать — например, в deathmatch, где сервер ставит игроков на случайные точки playerstart.</translation>
    </message>
    <message>
        <source>Specifies the name of the player who is entering. Defaults to &apos;player&apos;. </source>
        <translation>Имя входящего игрока. По умолчанию «player». </translation>
    </message>
    <message>
        <source>If the server is password protected, gives the player&apos;s password. </source>
        <translation>Пароль игрока, если сервер защищён паролем. </translation>
    </message>
    <message>
        <source>Optional team of the player who is entering. Some servers may ignore this and automatically assign the player a team. </source>
        <translation>Необязательная команда входящего игрока. Некоторые серверы игнорируют это и сами назначают команду. </translation>
    </message>
    <message>
        <source>Skin Package:</source>
        <translation>Пакет скинов:</translation>
    </message>
    <message>
        <source>A texture package which conyains skins, which has an int file to describe each skin.</source>
        <translation>Пакет текстур со скинами; каждый скин описан в его файле .int.</translation>
    </message>
    <message>
        <source>Specifies the skin of the player from the Skin Package.</source>
        <translation>Скин игрока из пакета скинов.</translation>
    </message>
    <message>
        <source>Specifies the default class for players who are entering the game, and who don&apos;t explicitly request a class. </source>
        <translation>Класс по умолчанию для входящих игроков, которые не запросили класс сами. </translation>
    </message>
    <message>
        <source>Specifies the class for the game rules, for example varnoki.singleplayergame or varnoki.deathmatchgame.  The game rules correspond to an VarnokScript class that expands the GameInfo class. </source>
        <translation>Класс правил игры, например varnoki.singleplayergame или varnoki.deathmatchgame. Правила игры — это класс VarnokScript, расширяющий класс GameInfo. </translation>
    </message>
    <message>
        <source>Listens for network connections from remote players. </source>
        <translation>Принимать сетевые подключения удалённых игроков. </translation>
    </message>
    <message>
        <source>When C++ is compiled with DO_SLOW_GUARD=1, generates an VarnokScript function profile using the timings in the most recently played level only. </source>
        <translation>Если C++ собран с DO_SLOW_GUARD=1, строит профиль функций VarnokScript по замерам только последнего сыгранного уровня. </translation>
    </message>
    <message>
        <source>Disables sound. </source>
        <translation>Отключает звук. </translation>
    </message>
    <message>
        <source>Disables DirectSound support.</source>
        <translation>Отключает поддержку DirectSound.</translation>
    </message>
    <message>
        <source>Disables DirectDraw support.</source>
        <translation>Отключает поддержку DirectDraw.</translation>
    </message>
    <message>
        <source>Disables 3d hardware support. </source>
        <translation>Отключает аппаратное 3D-ускорение. </translation>
    </message>
    <message>
        <source>Runs with the log window initially visible. </source>
        <translation>Запуск с открытым окном журнала. </translation>
    </message>
    <message>
        <source>Re-asks the &apos;First Run&apos; questions in Varnok. </source>
        <translation>Заново задаёт вопросы первого запуска («First Run») Varnok. </translation>
    </message>
    <message>
        <source>Don&apos;t output to log window, useful for debugging when printing so many log messages that performance is slowed down by window updates. </source>
        <translation>Не выводить в окно журнала; полезно при отладке, когда сообщений так много, что обновление окна тормозит игру. </translation>
    </message>
    <message>
        <source>Show objects of different classes whose names conflict. </source>
        <translation>Показывает объекты разных классов с конфликтующими именами. </translation>
    </message>
    <message>
        <source>Disable AMD K6-3D support. </source>
        <translation>Отключает поддержку AMD K6-3D. </translation>
    </message>
    <message>
        <source>Disables MMX support. </source>
        <translation>Отключает поддержку MMX. </translation>
    </message>
    <message>
        <source>Don&apos;t automatically replace textures, sounds, and music if they are not found. </source>
        <translation>Не заменять автоматически ненайденные текстуры, звуки и музыку. </translation>
    </message>
    <message>
        <source>Rebuilds all .u files from their source .uc files. </source>
        <translation>Пересобирает все файлы .u из исходников .uc. </translation>
    </message>
    <message>
        <source>Rebuilds all .u files from their source .uc files and generate a C++ header for each package. </source>
        <translation>Пересобирает все файлы .u из исходников .uc и создаёт C++-заголовок для каждого пакета. </translation>
    </message>
    <message>
        <source>Runs Varnok for editing. </source>
        <translation>Запускает Varnok в режиме редактора. </translation>
    </message>
    <message>
        <source>Runs as a dedicated server. </source>
        <translation>Запуск в роли выделенного сервера. </translation>
    </message>
    <message>
        <source>Run silently, with no log window, and no display of error messages. Critical errors just cause the engine to exit silently. </source>
        <translation>Тихий режим: без окна журнала и без сообщений об ошибках. При критической ошибке движок просто молча завершается. </translation>
    </message>
    <message>
        <source>Treat all script warnings as critical errors; useful for tracking down the call stack when debugging scripts.</source>
        <translation>Считать все предупреждения скриптов критическими ошибками; полезно, чтобы найти стек вызовов при отладке скриптов.</translation>
    </message>
    <message>
        <source>Don&apos;t treat VarnokScript/C++ binding errors as critical, for rebuilding scripts and avoiding the chicken-and-egg binding problem. </source>
        <translation>Не считать критическими ошибки связывания VarnokScript/C++ — для пересборки скриптов в обход проблемы «курицы и яйца». </translation>
    </message>
    <message>
        <source>Causes script compiler to log dependency information when recompiling scripts. </source>
        <translation>Компилятор скриптов пишет в журнал сведения о зависимостях при перекомпиляции. </translation>
    </message>
    <message>
        <source>Disables garbage collection. </source>
        <translation>Отключает сборку мусора. </translation>
    </message>
    <message>
        <source>Enable all players administrative access to the server. </source>
        <translation>Даёт всем игрокам права администратора на сервере. </translation>
    </message>
    <message>
        <source>Uses the specified log file instead of Varnok.log. Useful when running multiple copies on the same machine. </source>
        <translation>Писать журнал в указанный файл вместо Varnok.log. Полезно, когда на одной машине запущено несколько копий. </translation>
    </message>
    <message>
        <source>Sets the .ini file to use for configuration, normally Varnok.ini. </source>
        <translation>Файл .ini для настроек, обычно Varnok.ini. </translation>
    </message>
    <message>
        <source>Sets the .ini file for reading only (not for writing); overrides the INI= option. </source>
        <translation>Файл .ini только для чтения (не для записи); имеет приоритет над параметром INI=. </translation>
    </message>
    <message>
        <source>Sets the UDP port number for the Internet server. </source>
        <translation>Номер UDP-порта интернет-сервера. </translation>
    </message>
    <message>
        <source>Sets the &apos;home&apos; ip address (in numerical format) for Varnok of a machine with multiple network cards. </source>
        <translation>«Домашний» IP-адрес (в числовом виде) для Varnok на машине с несколькими сетевыми картами. </translation>
    </message>
</context>
<context>
    <name>LaunchPlan</name>
    <message>
        <source>Store the game&apos;s folder with: tolvo --set %1=FOLDER</source>
        <translation>Укажите папку игры командой: tolvo --set %1=FOLDER</translation>
    </message>
    <message>
        <source>Change it with: tolvo --set %1=VALUE</source>
        <translation>Измените значение командой: tolvo --set %1=VALUE</translation>
    </message>
    <message>
        <source>Choose the game folder again with &quot;Change VarnokPath&quot;.</source>
        <translation>Выберите папку игры заново через «Изменить VarnokPath».</translation>
    </message>
    <message>
        <source>Change it under Options, Runner.</source>
        <translation>Измените это в меню «Параметры» → «Среда выполнения».</translation>
    </message>
    <message>
        <source>%1 does not exist. %2</source>
        <translation>%1 не существует. %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 — это папка, а не программа.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a program.</source>
        <translation>%1 — не обычный файл, поэтому это не может быть программа.</translation>
    </message>
    <message>
        <source>The wrapper command %1 was not found or cannot be run. Install it, or change the wrapper. %2</source>
        <translation>Команда-обёртка %1 не найдена или не запускается. Установите её или измените обёртку. %2</translation>
    </message>
    <message>
        <source>%1 is a Windows program, and %2, set as the wine command, cannot be run. %3</source>
        <translation>%1 — программа для Windows, а %2, заданная как команда wine, не запускается. %3</translation>
    </message>
    <message>
        <source>%1 is a Windows program, and %2 was not found on PATH. Install wine to run it.</source>
        <translation>%1 — программа для Windows, а %2 нет в PATH. Установите wine, чтобы её запустить.</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied. Check the file&apos;s permissions.</source>
        <translation>%1 не читается: доступ запрещён. Проверьте права на файл.</translation>
    </message>
    <message>
        <source>%1 is neither a Windows program nor marked executable. If it is a native version of the game, mark it executable (chmod +x).</source>
        <translation>%1 — не программа Windows и не помечена как исполняемая. Если это родная версия игры, сделайте её исполняемой (chmod +x).</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>Не удалось запустить %1: %2.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Player Options</source>
        <translation>Параметры игрока</translation>
    </message>
    <message>
        <source>Server Options</source>
        <translation>Параметры сервера</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Ключи запуска</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>Opened INI File</source>
        <translation>Открытый INI-файл</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>URL/IP Address</source>
        <translation>URL/IP-адрес</translation>
    </message>
    <message>
        <source>Click &lt;- button to send URL/IP Address to the CommandLine.</source>
        <translation>Кнопка &lt;- переносит URL/IP-адрес в командную строку.</translation>
    </message>
    <message>
        <source>&amp;Command Line</source>
        <translation>&amp;Командная строка</translation>
    </message>
    <message>
        <source>&amp;Game Settings</source>
        <translation>&amp;Настройки игры</translation>
    </message>
    <message>
        <source>&amp;BotInfo</source>
        <translation>&amp;Боты</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Избранное</translation>
    </message>
    <message>
        <source>&amp;DMMaps</source>
        <translation>&amp;Ротация карт DM</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Save as &amp;Batch</source>
        <translation>Сохранить как &amp;скрипт</translation>
    </message>
    <message>
        <source>&amp;Copy Command Line</source>
        <translation>&amp;Копировать командную строку</translation>
    </message>
    <message>
        <source>&amp;Open INI</source>
        <translation>&amp;Открыть INI</translation>
    </message>
    <message>
        <source>&amp;Save INI</source>
        <translation>Со&amp;хранить INI</translation>
    </message>
    <message>
        <source>Save as &amp;INI</source>
        <translation>Сохранить INI &amp;под другим именем</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Launch &amp;Varnok</source>
        <translation>&amp;Запустить Varnok</translation>
    </message>
    <message>
        <source>Close on &amp;Launch</source>
        <translation>Закрывать при &amp;старте</translation>
    </message>
    <message>
        <source>&amp;Runner…</source>
        <translation>Среда &amp;выполнения…</translation>
    </message>
    <message>
        <source>&amp;Change VarnokPath</source>
        <translation>&amp;Изменить VarnokPath</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Profile: %2</source>
        <translation>%1 — профиль: %2</translation>
    </message>
</context>
<context>
    <name>OptionPickers</name>
    <message>
        <source>Choose level…</source>
        <translation>Выбрать уровень…</translation>
    </message>
    <message>
        <source>Choose skin package…</source>
        <translation>Выбрать пакет скинов…</translation>
    </message>
    <message>
        <source>Choose INI file…</source>
        <translation>Выбрать INI-файл…</translation>
    </message>
    <message>
        <source>Choose READINI file…</source>
        <translation>Выбрать файл READINI…</translation>
    </message>
    <message>
        <source>Select LOG file</source>
        <translation>Выбор файла LOG</translation>
    </message>
    <message>
        <source>Select INI file</source>
        <translation>Выбор INI-файла</translation>
    </message>
    <message>
        <source>Select Level</source>
        <translation>Выбор уровня</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s Maps folder %2, so the game cannot start it as a level.</source>
        <translation>%1 не лежит в папке Maps игры (%2), поэтому игра не сможет запустить его как уровень.</translation>
    </message>
    <message>
        <source>Select Skin Package</source>
        <translation>Выбор пакета скинов</translation>
    </message>
</context>
<context>
    <name>OptionReactions</name>
    <message>
        <source>The desktop&apos;s secret service did not take the password: it is kept in Tolvo&apos;s own preference file, which only you can read.</source>
        <translation>Хранилище паролей рабочего стола не приняло пароль: он хранится в собственном файле настроек Tolvo, который можете читать только вы.</translation>
    </message>
    <message>
        <source>No secret service runs on this desktop: the password is kept in Tolvo&apos;s own preference file, which only you can read.</source>
        <translation>На этом рабочем столе нет хранилища паролей: пароль хранится в собственном файле настроек Tolvo, который можете читать только вы.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read: what you type is kept for this run only.</source>
        <translation>Не удалось прочитать пароль из хранилища паролей: введённое вами сохранится только до закрытия программы.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret service did not take the password: it is kept for this run only.</source>
        <translation>Хранилище паролей не приняло пароль: он сохранится только до закрытия программы.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret service.</source>
        <translation>Пароль хранится в хранилище паролей рабочего стола.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read (%1): type it again if the game needs one.</source>
        <translation>Не удалось прочитать пароль из хранилища паролей (%1): введите его снова, если он нужен игре.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read (%1). What you type is kept for this run only.

Keep it in Tolvo&apos;s preference file instead, which only you can read?</source>
        <translation>Не удалось прочитать пароль из хранилища паролей (%1). Введённое вами сохранится только до закрытия программы.

Хранить его вместо этого в файле настроек Tolvo, который можете читать только вы?</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret service did not take the password (%1). It is kept for this run only.

Keep it in Tolvo&apos;s preference file instead, which only you can read?</source>
        <translation>Хранилище паролей не приняло пароль (%1). Он сохранится только до закрытия программы.

Хранить его вместо этого в файле настроек Tolvo, который можете читать только вы?</translation>
    </message>
    <message>
        <source>&amp;Keep in Preference File</source>
        <translation>&amp;Хранить в файле настроек</translation>
    </message>
    <message>
        <source>For This &amp;Run Only</source>
        <translation>Только до &amp;закрытия</translation>
    </message>
    <message>
        <source>The password could not be stored: %1</source>
        <translation>Не удалось сохранить пароль: %1</translation>
    </message>
</context>
<context>
    <name>PendingPreferenceWrites</name>
    <message>
        <source>The preference file is busy; the change is kept and saved when it is free.</source>
        <translation>Файл настроек занят; изменение сохранится, когда он освободится.</translation>
    </message>
</context>
<context>
    <name>PlayerPassword</name>
    <message>
        <source>no secret service answers here</source>
        <translation>здесь не отвечает ни одно хранилище паролей</translation>
    </message>
    <message>
        <source>the password is kept in the desktop&apos;s secret service, which could not be read: %1</source>
        <translation>пароль хранится в хранилище паролей рабочего стола, но прочитать его не удалось: %1</translation>
    </message>
</context>
<context>
    <name>PreferenceBusyNotice</name>
    <message>
        <source>The preference file is busy (held by another program); your changes are kept and saved when it is free.</source>
        <translation>Файл настроек занят другой программой; ваши изменения сохранятся, когда он освободится.</translation>
    </message>
    <message>
        <source>Your changes to the preferences are not saved (%1); they are tried again with your next change.</source>
        <translation>Ваши изменения настроек не сохранены (%1); попытка повторится при следующем изменении.</translation>
    </message>
    <message>
        <source>Your change to the preferences could not be saved: %1</source>
        <translation>Не удалось сохранить изменение настроек: %1</translation>
    </message>
    <message>
        <source>Your changes to the preferences (%1) could not be saved: %2

They stay in the window and are tried again with your next change.</source>
        <translation>Не удалось сохранить изменения настроек (%1): %2

Они остаются в окне, и попытка повторится при следующем изменении.</translation>
    </message>
    <message>
        <source>The preference file is busy (held by another program), and some of your changes are not saved yet.

Wait until it is free, close without them, or go back to the window?

%1</source>
        <translation>Файл настроек занят другой программой, и часть ваших изменений ещё не сохранена.

Подождать, пока он освободится, закрыть без них или вернуться в окно?

%1</translation>
    </message>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Подождать</translation>
    </message>
    <message>
        <source>&amp;Close Without Them</source>
        <translation>&amp;Закрыть без них</translation>
    </message>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Вернуться</translation>
    </message>
    <message>
        <source>Waiting for the preference file to be free to save your changes…</source>
        <translation>Ожидание, пока файл настроек освободится, чтобы сохранить изменения…</translation>
    </message>
    <message>
        <source>Your changes to the preferences could not be saved: %1

Close without them, or go back to the window?</source>
        <translation>Не удалось сохранить изменения настроек: %1

Закрыть без них или вернуться в окно?</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Профили</translation>
    </message>
    <message>
        <source>&amp;Save as Profile…</source>
        <translation>&amp;Сохранить как профиль…</translation>
    </message>
    <message>
        <source>&amp;Rename Profile…</source>
        <translation>&amp;Переименовать профиль…</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Удалить профиль</translation>
    </message>
    <message>
        <source>&amp;Create Shortcut…</source>
        <translation>Создать &amp;ярлык…</translation>
    </message>
    <message>
        <source>The preference file is busy (held by another program). Try again when it is free.</source>
        <translation>Файл настроек занят другой программой. Повторите попытку, когда он освободится.</translation>
    </message>
    <message>
        <source>The preference file does not take your changes: %1
The profiles stay as they are until it does.</source>
        <translation>Файл настроек не принимает ваши изменения: %1
Профили останутся прежними, пока он их не примет.</translation>
    </message>
    <message>
        <source>The profile could not be chosen: %1</source>
        <translation>Не удалось выбрать профиль: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s settings file %1 is not there; it was not opened.</source>
        <translation>Файла настроек игры %1 из профиля нет; он не открыт.</translation>
    </message>
    <message>
        <source>Save as Profile</source>
        <translation>Сохранить как профиль</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Имя профиля:</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it with the options in use?</source>
        <translation>Профиль «%1» уже есть. Заменить его текущими параметрами?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Профиль не сохранён: %1</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>New name of the profile:</source>
        <translation>Новое имя профиля:</translation>
    </message>
    <message>
        <source>The profile was not renamed: %1</source>
        <translation>Профиль не переименован: %1</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? The options in use stay as they are.</source>
        <translation>Удалить профиль «%1»? Текущие параметры не изменятся.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>The profile was not deleted: %1</source>
        <translation>Профиль не удалён: %1</translation>
    </message>
    <message>
        <source>The shortcut was not written: %1</source>
        <translation>Ярлык не записан: %1</translation>
    </message>
    <message>
        <source>%1 now starts Varnok with the profile &quot;%2&quot;:
%3</source>
        <translation>%1 теперь запускает Varnok с профилем «%2»:
%3</translation>
    </message>
    <message>
        <source>The shortcut of the profile was not renamed: %1
It still starts the profile by its old name: %2</source>
        <translation>Ярлык профиля не переименован: %1
Он по-прежнему запускает профиль по старому имени: %2</translation>
    </message>
    <message>
        <source>The profile&apos;s old shortcut could not be removed: %1</source>
        <translation>Не удалось удалить старый ярлык профиля: %1</translation>
    </message>
    <message>
        <source>Another program changed the preference file meanwhile; the profile is no longer there. Choose it again from the Profiles menu.</source>
        <translation>Другая программа тем временем изменила файл настроек; профиля больше нет. Выберите его снова в меню «Профили».</translation>
    </message>
</context>
<context>
    <name>ProfileShortcut</name>
    <message>
        <source>Start Varnok with the profile %1</source>
        <translation>Запустить Varnok с профилем %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s menu</source>
        <translation>Меню приложений рабочего стола</translation>
    </message>
    <message>
        <source>%1: the shell did not make the shortcut (error 0x%2)</source>
        <translation>%1: оболочка не создала ярлык (ошибка 0x%2)</translation>
    </message>
    <message>
        <source>The Start menu</source>
        <translation>Меню «Пуск»</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>У профиля должно быть имя.</translation>
    </message>
    <message>
        <source>A profile name may not hold a line break.</source>
        <translation>Имя профиля не может содержать перевод строки.</translation>
    </message>
    <message>
        <source>A profile name may not hold &apos;]&apos;.</source>
        <translation>Имя профиля не может содержать «]».</translation>
    </message>
    <message>
        <source>A profile name may not hold control characters (tabs, escapes).</source>
        <translation>Имя профиля не может содержать управляющие символы (табуляцию, escape).</translation>
    </message>
    <message>
        <source>A profile name must be valid text (UTF-8); it holds bytes that are not.</source>
        <translation>Имя профиля должно быть корректным текстом (UTF-8), а в нём есть недопустимые байты.</translation>
    </message>
    <message>
        <source>A profile name may not be written in quotes.</source>
        <translation>Имя профиля не может быть в кавычках.</translation>
    </message>
    <message>
        <source>A profile named &apos;%1&apos; exists already.</source>
        <translation>Профиль «%1» уже существует.</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos;; there are no profiles</source>
        <translation>неизвестный профиль «%1»; профилей нет</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos;; known profiles: %2</source>
        <translation>неизвестный профиль «%1»; есть профили: %2</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;tolvo --help&apos;.</source>
        <translation>Подробнее: «tolvo --help».</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &apos;%1&apos;</source>
        <translation>--set принимает KEY=VALUE, а не «%1»</translation>
    </message>
    <message>
        <source>%1 is not part of a profile</source>
        <translation>%1 не входит в профиль</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;; known keys: %2</source>
        <translation>неизвестный ключ «%1»; известные ключи: %2</translation>
    </message>
    <message>
        <source>%1 takes 1 or 0, not &apos;%2&apos;</source>
        <translation>%1 принимает 1 или 0, а не «%2»</translation>
    </message>
    <message>
        <source>password not stored: %1</source>
        <translation>пароль не сохранён: %1</translation>
    </message>
    <message>
        <source>%1 not stored: %2</source>
        <translation>ключ %1 не сохранён: %2</translation>
    </message>
    <message>
        <source>warning: %1; the line goes without it</source>
        <translation>предупреждение: %1; строка выводится без пароля</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other: print first, then start in a second call</source>
        <translation>--%1 и --%2 несовместимы: сначала выведите, затем запустите вторым вызовом</translation>
    </message>
    <message>
        <source>no game folder is stored. </source>
        <translation>папка игры не задана. </translation>
    </message>
    <message>
        <source>Varnok could not be started.</source>
        <translation>Не удалось запустить Varnok.</translation>
    </message>
    <message>
        <source>With --go-on-without-password it starts without it.</source>
        <translation>С --go-on-without-password игра запустится без пароля.</translation>
    </message>
    <message>
        <source>profile not saved: %1</source>
        <translation>профиль не сохранён: %1</translation>
    </message>
    <message>
        <source>profile not saved: another program changed the preference file meanwhile</source>
        <translation>профиль не сохранён: другая программа тем временем изменила файл настроек</translation>
    </message>
    <message>
        <source>password not stored in the profile: %1</source>
        <translation>пароль не сохранён в профиле: %1</translation>
    </message>
    <message>
        <source>Builds the command line that starts the game Varnok and edits the game&apos;s settings file.
Without options, opens the window.</source>
        <translation>Собирает командную строку для запуска игры Varnok и редактирует файл настроек игры.
Без параметров открывает окно.</translation>
    </message>
    <message>
        <source>Print the command line composed from the stored options and game folder.</source>
        <translation>Вывести командную строку, собранную из сохранённых параметров и папки игры.</translation>
    </message>
    <message>
        <source>With --print-command-line or --print-launch, show the player password instead of asterisks; only then is the desktop&apos;s secret service asked for it.</source>
        <translation>С --print-command-line или --print-launch показать пароль игрока вместо звёздочек; только тогда он запрашивается у хранилища паролей.</translation>
    </message>
    <message>
        <source>With --launch or --exec, start the game even when the stored password cannot be read.</source>
        <translation>С --launch или --exec запускать игру, даже если сохранённый пароль не читается.</translation>
    </message>
    <message>
        <source>With --launch, start the game even when the stored password cannot be read.</source>
        <translation>С --launch запускать игру, даже если сохранённый пароль не читается.</translation>
    </message>
    <message>
        <source>Start the game with the stored options, without a window.</source>
        <translation>Запустить игру с сохранёнными параметрами, без окна.</translation>
    </message>
    <message>
        <source>As --launch, but Tolvo becomes the game (same process), for a service manager to supervise.</source>
        <translation>Как --launch, но Tolvo сам становится игрой (тот же процесс) — для надзора менеджером служб.</translation>
    </message>
    <message>
        <source>Store an option as the window does, before anything else is done; repeatable. Check boxes take 1 or 0.</source>
        <translation>Сохранить параметр так же, как это делает окно, прежде всех остальных действий; можно повторять. Флажки принимают 1 или 0.</translation>
    </message>
    <message>
        <source>Work on profile NAME instead of the options in use: the other options read and --set writes its values; the options in use and the active profile stay as they are.</source>
        <translation>Работать с профилем NAME вместо текущих параметров: остальные параметры читают, а --set записывает его значения; текущие параметры и активный профиль не меняются.</translation>
    </message>
    <message>
        <source>Save the options in use as profile NAME (replacing one of that name).</source>
        <translation>Сохранить текущие параметры как профиль NAME (заменив одноимённый).</translation>
    </message>
    <message>
        <source>Print the names of the profiles, one a line.</source>
        <translation>Вывести имена профилей, по одному в строке.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>--show-password goes with --print-command-line or --print-launch</source>
        <translation>--show-password используется только с --print-command-line или --print-launch</translation>
    </message>
    <message>
        <source>--go-on-without-password goes with --launch or --exec</source>
        <translation>--go-on-without-password используется только с --launch или --exec</translation>
    </message>
    <message>
        <source>--go-on-without-password goes with --launch</source>
        <translation>--go-on-without-password используется только с --launch</translation>
    </message>
    <message>
        <source>--launch and --exec exclude each other</source>
        <translation>--launch и --exec несовместимы</translation>
    </message>
    <message>
        <source>--save-profile saves the options in use; it does not go with --profile</source>
        <translation>--save-profile сохраняет текущие параметры и не сочетается с --profile</translation>
    </message>
    <message>
        <source>--profile and --save-profile take one name</source>
        <translation>--profile и --save-profile принимают одно имя</translation>
    </message>
    <message>
        <source>Print the whole command a launch runs (folder, variables, wrapper, wine), quoted for the shell.</source>
        <translation>Вывести всю команду, которую выполняет запуск (папка, переменные, обёртка, wine), в кавычках для оболочки.</translation>
    </message>
    <message>
        <source>Print the whole command a launch runs, as the saved .bat runs it: the change into the game&apos;s folder, then the game and its words.</source>
        <translation>Вывести всю команду, которую выполняет запуск, так, как её выполняет сохранённый .bat: переход в папку игры, затем игру с её аргументами.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Stop Waiting</source>
        <translation>&amp;Не ждать</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>&apos;%1&apos; is a relative path: give a full path (or ~/...), or a bare name found in PATH</source>
        <translation>«%1» — относительный путь: укажите полный путь (или ~/...) либо просто имя из PATH</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE (a value with blanks goes in double quotes)</source>
        <translation>«%1» — не KEY=VALUE (значение с пробелами берётся в двойные кавычки)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable name (letters, digits and _, not starting with a digit)</source>
        <translation>«%1» — не имя переменной (буквы, цифры и _, не с цифры в начале)</translation>
    </message>
    <message>
        <source>the double quote in the value of %1 is not closed</source>
        <translation>двойная кавычка в значении %1 не закрыта</translation>
    </message>
    <message>
        <source>a single quote is not closed</source>
        <translation>одинарная кавычка не закрыта</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>двойная кавычка не закрыта</translation>
    </message>
    <message>
        <source>The wrapper command cannot be read: %1.</source>
        <translation>Не удаётся разобрать команду-обёртку: %1.</translation>
    </message>
    <message>
        <source>The launch environment cannot be read: %1.</source>
        <translation>Не удаётся разобрать окружение запуска: %1.</translation>
    </message>
    <message>
        <source>The wine command cannot be used: %1.</source>
        <translation>Команду wine нельзя использовать: %1.</translation>
    </message>
</context>
<context>
    <name>RunnerDialog</name>
    <message>
        <source>Runner</source>
        <translation>Среда выполнения</translation>
    </message>
    <message>
        <source>&amp;Wine command:</source>
        <translation>&amp;Команда wine:</translation>
    </message>
    <message>
        <source>The program that runs a Windows executable: wine from PATH, or the path of another build.</source>
        <translation>Программа, запускающая исполняемые файлы Windows: wine из PATH или путь к другой сборке.</translation>
    </message>
    <message>
        <source>Wine &amp;prefix:</source>
        <translation>&amp;Префикс wine:</translation>
    </message>
    <message>
        <source>Empty: the prefix that holds the game, else wine&apos;s default.</source>
        <translation>Пусто: префикс, в котором лежит игра, иначе префикс wine по умолчанию.</translation>
    </message>
    <message>
        <source>the prefix that holds the game</source>
        <translation>префикс, в котором лежит игра</translation>
    </message>
    <message>
        <source>&amp;Environment:</source>
        <translation>&amp;Окружение:</translation>
    </message>
    <message>
        <source>Variables for the game: KEY=VALUE separated by blanks; a value with blanks in double quotes.</source>
        <translation>Переменные для игры: KEY=VALUE через пробел; значение с пробелами — в двойных кавычках.</translation>
    </message>
    <message>
        <source>Wr&amp;apper:</source>
        <translation>О&amp;бёртка:</translation>
    </message>
    <message>
        <source>A command put before everything, split into words as a shell would.</source>
        <translation>Команда, которая ставится перед всем остальным; делится на слова, как в оболочке.</translation>
    </message>
    <message>
        <source>&amp;Command that Launch runs:</source>
        <translation>Команда, которую выполняет &amp;запуск:</translation>
    </message>
    <message>
        <source>The runner settings were not stored.

%1</source>
        <translation>Настройки среды выполнения не сохранены.

%1</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Saved the game settings to %1.</source>
        <translation>Настройки игры сохранены в %1.</translation>
    </message>
    <message>
        <source>The game settings have been changed. Save them to a file?</source>
        <translation>Настройки игры изменены. Сохранить их в файл?</translation>
    </message>
    <message>
        <source>The game settings have been changed since %1 was opened or saved. Save the changes?</source>
        <translation>Настройки игры изменились с тех пор, как %1 был открыт или сохранён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open INI File</source>
        <translation>Открыть INI-файл</translation>
    </message>
    <message>
        <source>The settings file %1 could not be opened: %2. Nothing was changed.</source>
        <translation>Не удалось открыть файл настроек %1: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Save INI File</source>
        <translation>Сохранить INI-файл</translation>
    </message>
    <message>
        <source>%1 already exists.

Replacing it makes it a copy of the game&apos;s settings file with the values of this window. Its previous content is kept as %2.</source>
        <translation>%1 уже существует.

При замене он станет копией файла настроек игры со значениями из этого окна. Прежнее содержимое сохранится как %2.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>The game&apos;s settings files are written in %1, which cannot hold these characters:

%2

Save with &quot;?&quot; in their place?</source>
        <translation>Файлы настроек игры пишутся в кодировке %1, в которой нет этих символов:

%2

Сохранить с «?» вместо них?</translation>
    </message>
    <message>
        <source>Save with &amp;?</source>
        <translation>Сохранить с &amp;?</translation>
    </message>
    <message>
        <source>The previous content of %1 could not be kept as %2: %3. Nothing was saved.</source>
        <translation>Не удалось сохранить прежнее содержимое %1 как %2: %3. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Не удалось сохранить настройки в %1: %2. Файл остался прежним.</translation>
    </message>
    <message>
        <source>It is not based on a copy of the game&apos;s own settings file, since %1; the settings were written into it as it was.</source>
        <translation>Он не основан на копии собственного файла настроек игры, так как %1; настройки записаны в файл как есть.</translation>
    </message>
    <message>
        <source>The value of %1 is too large to be written; its key was left out.</source>
        <translation>Значение %1 слишком велико для записи; его ключ пропущен.</translation>
    </message>
    <message>
        <source>The settings were saved to %1, but not completely.

%2</source>
        <translation>Настройки сохранены в %1, но не полностью.

%2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the game&apos;s settings file %1 does not exist</source>
        <translation>файла настроек игры %1 не существует</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Choose map…</source>
        <translation>Выбрать карту…</translation>
    </message>
    <message>
        <source>Select Skin Package</source>
        <translation>Выбор пакета скинов</translation>
    </message>
    <message>
        <source>Select DMMap</source>
        <translation>Выбор карты DM</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s Maps folder %2, so the game cannot load it.</source>
        <translation>%1 не лежит в папке Maps игры (%2), поэтому игра не сможет его загрузить.</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>Ползунок %1</translation>
    </message>
    <message>
        <source>Bot %1 name</source>
        <translation>Бот %1: имя</translation>
    </message>
    <message>
        <source>Bot %1 team</source>
        <translation>Бот %1: команда</translation>
    </message>
    <message>
        <source>Bot %1 skill</source>
        <translation>Бот %1: мастерство</translation>
    </message>
    <message>
        <source>Bot %1 skill slider</source>
        <translation>Бот %1: ползунок мастерства</translation>
    </message>
    <message>
        <source>Bot %1 skin</source>
        <translation>Бот %1: скин</translation>
    </message>
    <message>
        <source>Bot %1 skin package</source>
        <translation>Бот %1: пакет скинов</translation>
    </message>
    <message>
        <source>Favorite %1 alias</source>
        <translation>Избранное %1: псевдоним</translation>
    </message>
    <message>
        <source>Favorite %1 address</source>
        <translation>Избранное %1: адрес</translation>
    </message>
    <message>
        <source>Send favorite %1 to the command line</source>
        <translation>Перенести избранное %1 в командную строку</translation>
    </message>
    <message>
        <source>Opened INI File</source>
        <translation>Открытый INI-файл</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выйти</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>the system&apos;s ANSI code page</source>
        <translation>ANSI-кодовая страница системы</translation>
    </message>
</context>
<context>
    <name>tolvo</name>
    <message>
        <source>cmd reads a .bat file in code page %1, which has no &quot;%2&quot;; Launch starts the game with them, or change the folder or option that holds them</source>
        <translation>cmd читает файл .bat в кодовой странице %1, где нет «%2»; «Запустить Varnok» запустит игру с ними, либо измените папку или параметр, где они встречаются</translation>
    </message>
</context>
</TS>
