<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ConsoleMain</name>
    <message>
        <source>cannot start %1 (error %2)</source>
        <translation>не удаётся запустить %1 (ошибка %2)</translation>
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
    <name>SettingsCommands</name>
    <message>
        <source>Saved the game settings to %1.</source>
        <translation>Настройки игры сохранены в %1.</translation>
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
    <name>StartUp</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выйти</translation>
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
