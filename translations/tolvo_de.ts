<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tolvo is free software, made by its contributors.</source>
        <translation>Tolvo ist freie Software, gemacht von seinen Mitwirkenden.</translation>
    </message>
    <message>
        <source>Varnok is a trademark of its makers.</source>
        <translation>Varnok ist eine Marke seiner Hersteller.</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Mitwirkende:</translation>
    </message>
    <message>
        <source>Programming: the Tolvo team</source>
        <translation>Programmierung: das Tolvo-Team</translation>
    </message>
    <message>
        <source>Visit Tolvo website</source>
        <translation>Website von Tolvo besuchen</translation>
    </message>
    <message>
        <source>Documentation: the Tolvo team, with thanks to</source>
        <translation>Dokumentation: das Tolvo-Team, mit Dank an</translation>
    </message>
    <message>
        <source>the Varnok team</source>
        <translation>das Varnok-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Pick LOG file</source>
        <translation>LOG-Datei wählen</translation>
    </message>
    <message>
        <source>Clear INI</source>
        <translation>INI leeren</translation>
    </message>
    <message>
        <source>Clear READINI</source>
        <translation>READINI leeren</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message>
        <source>cannot make %1 executable</source>
        <translation>kann %1 nicht ausführbar machen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>server address</source>
        <translation>die Serveradresse</translation>
    </message>
    <message>
        <source>level</source>
        <translation>das Level</translation>
    </message>
    <message>
        <source>teleporter</source>
        <translation>den Teleporter</translation>
    </message>
    <message>
        <source>name</source>
        <translation>den Namen</translation>
    </message>
    <message>
        <source>password</source>
        <translation>das Passwort</translation>
    </message>
    <message>
        <source>team</source>
        <translation>das Team</translation>
    </message>
    <message>
        <source>skin</source>
        <translation>den Skin</translation>
    </message>
    <message>
        <source>default player</source>
        <translation>die Standard-Spielerklasse</translation>
    </message>
    <message>
        <source>game</source>
        <translation>die Spielregeln</translation>
    </message>
    <message>
        <source>The game reads the URL only up to the first blank: it will see only the part of the password before the blank.</source>
        <translation>Das Spiel liest die URL nur bis zum ersten Leerzeichen: Es sieht nur den Teil des Passworts vor dem Leerzeichen.</translation>
    </message>
    <message>
        <source>The game reads the URL only up to the first blank: it will see the %1 as &apos;%2&apos;.</source>
        <translation>Das Spiel liest die URL nur bis zum ersten Leerzeichen: Es sieht %1 als „%2“.</translation>
    </message>
</context>
<context>
    <name>ConsoleMain</name>
    <message>
        <source>cannot start %1 (error %2)</source>
        <translation>%1 lässt sich nicht starten (Fehler %2)</translation>
    </message>
</context>
<context>
    <name>ExecUnix</name>
    <message>
        <source>%1 was not found on PATH.</source>
        <translation>%1 wurde im PATH nicht gefunden.</translation>
    </message>
    <message>
        <source>cannot change to %1: %2.</source>
        <translation>kann nicht nach %1 wechseln: %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>%1 ließ sich nicht starten: %2.</translation>
    </message>
</context>
<context>
    <name>ExecWin</name>
    <message>
        <source>--exec is not available on Windows; use --launch.</source>
        <translation>--exec gibt es unter Windows nicht; nimm --launch.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write %1: another program is still writing it (lock file %2)</source>
        <translation>kann %1 nicht schreiben: Ein anderes Programm schreibt noch hinein (Sperrdatei %2)</translation>
    </message>
    <message>
        <source>cannot write %1: another program is still writing it (it holds a lock on the file)</source>
        <translation>kann %1 nicht schreiben: Ein anderes Programm schreibt noch hinein (es hält eine Sperre auf der Datei)</translation>
    </message>
    <message>
        <source>it is another user&apos;s link in a folder that everyone may write, which is not followed</source>
        <translation>es ist ein Link eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen; ihm wird nicht gefolgt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>es ist ein blockorientiertes Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es ist ein FIFO (benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file was replaced, but the change may not last a power cut (%1)</source>
        <translation>die Datei wurde ersetzt, aber die Änderung übersteht einen Stromausfall vielleicht nicht (%1)</translation>
    </message>
    <message>
        <source>the file was replaced by a link while it was being saved</source>
        <translation>die Datei wurde beim Speichern durch einen Link ersetzt</translation>
    </message>
    <message>
        <source>the file was replaced by another while it was being saved</source>
        <translation>die Datei wurde beim Speichern durch eine andere ersetzt</translation>
    </message>
    <message>
        <source>others may read the file and its mode cannot be narrowed (%1)</source>
        <translation>andere dürfen die Datei lesen, und ihre Rechte lassen sich nicht einschränken (%1)</translation>
    </message>
    <message>
        <source>another program is still writing it (it holds a lock on the file)</source>
        <translation>ein anderes Programm schreibt noch hinein (es hält eine Sperre auf der Datei)</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>not a full path</source>
        <translation>kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kann den Ordner %1 nicht anlegen</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>kann %1 nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>kann %1 nicht verwenden: %2</translation>
    </message>
    <message>
        <source>a link or a file stands in the folder&apos;s place</source>
        <translation>an Stelle des Ordners steht ein Link oder eine Datei</translation>
    </message>
    <message>
        <source>cannot use %1: the folder belongs to another user</source>
        <translation>kann %1 nicht verwenden: Der Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>a link stands at its name</source>
        <translation>unter ihrem Namen steht ein Link</translation>
    </message>
    <message>
        <source>the file belongs to another user</source>
        <translation>die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it has other names (hard links)</source>
        <translation>sie hat weitere Namen (harte Links)</translation>
    </message>
    <message>
        <source>cannot make %1 private: %2</source>
        <translation>kann %1 nicht privat machen: %2</translation>
    </message>
    <message>
        <source>the file would grow beyond the largest size that can be read back</source>
        <translation>die Datei würde größer, als sich zurücklesen lässt</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>kann ihren Ordner nicht anlegen</translation>
    </message>
    <message>
        <source>a link has the name and cannot be removed</source>
        <translation>ein Link trägt den Namen und lässt sich nicht entfernen</translation>
    </message>
</context>
<context>
    <name>GameFolderLocator</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>der aktuelle Ordner</translation>
    </message>
    <message>
        <source>Tolvo looks for the game&apos;s program, %1, below the game&apos;s folder. It was not found in:
%2

Using default location %3</source>
        <translation>Tolvo sucht das Programm des Spiels, %1, unterhalb des Spielordners. Es wurde nicht gefunden in:
%2

Standardort wird verwendet: %3</translation>
    </message>
    <message>
        <source>The file chosen is not the game&apos;s %1. Choose Varnok.exe in the System folder of the game, or Cancel to keep %2.</source>
        <translation>Die gewählte Datei ist nicht %1 des Spiels. Wähle Varnok.exe im Ordner System des Spiels, oder „Abbrechen“, um %2 zu behalten.</translation>
    </message>
    <message>
        <source>Locate Varnok.exe</source>
        <translation>Varnok.exe suchen</translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Save as .sh File</source>
        <translation>Als .sh-Datei speichern</translation>
    </message>
    <message>
        <source>Save as .bat File</source>
        <translation>Als .bat-Datei speichern</translation>
    </message>
</context>
<context>
    <name>IniAccess</name>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>refused: the %1 is not valid UTF-8, so it cannot be written into a UTF-16 file</source>
        <translation>abgelehnt: %1 ist kein gültiges UTF-8 und lässt sich daher nicht in eine UTF-16-Datei schreiben</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>der Abschnittsname</translation>
    </message>
    <message>
        <source>key</source>
        <translation>der Schlüssel</translation>
    </message>
    <message>
        <source>value</source>
        <translation>der Wert</translation>
    </message>
    <message>
        <source>refused: a section, key or value may not hold a line break or a NUL character</source>
        <translation>abgelehnt: Ein Abschnitt, Schlüssel oder Wert darf keinen Zeilenumbruch und kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>refused: a section name may not hold &apos;]&apos;</source>
        <translation>abgelehnt: Ein Abschnittsname darf kein „]“ enthalten</translation>
    </message>
    <message>
        <source>refused: a key may not hold &apos;=&apos;</source>
        <translation>abgelehnt: Ein Schlüssel darf kein „=“ enthalten</translation>
    </message>
    <message>
        <source>refused: a key may not begin with &apos;[&apos; or &apos;;&apos;</source>
        <translation>abgelehnt: Ein Schlüssel darf nicht mit „[“ oder „;“ beginnen</translation>
    </message>
</context>
<context>
    <name>KeychainStore</name>
    <message>
        <source>no Secret Service runs here, and KWallet is not asked from the command line, since it may open a window</source>
        <translation>hier läuft kein Secret Service, und KWallet wird von der Befehlszeile aus nicht gefragt, weil es ein Fenster öffnen könnte</translation>
    </message>
    <message>
        <source>the secret service did not answer</source>
        <translation>der Schlüsselbund hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the keyring is locked</source>
        <translation>der Schlüsselbund ist gesperrt</translation>
    </message>
    <message numerus="yes">
        <source>the secret service did not answer within %n second(s)</source>
        <translation>
            <numerusform>der Schlüsselbund hat nicht binnen %n Sekunde geantwortet</numerusform>
            <numerusform>der Schlüsselbund hat nicht binnen %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LaunchCommands</name>
    <message>
        <source>The launcher file was not saved: %1.</source>
        <translation>Die Startdatei wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Saved the launcher to %1. It holds the password, so only you can read it.</source>
        <translation>Startdatei unter %1 gespeichert. Sie enthält das Passwort, deshalb kannst nur du sie lesen.</translation>
    </message>
    <message>
        <source>Saved the launcher to %1.</source>
        <translation>Startdatei unter %1 gespeichert.</translation>
    </message>
    <message>
        <source>Copied the command line.</source>
        <translation>Befehlszeile kopiert.</translation>
    </message>
    <message>
        <source>Copied the command line; the copy holds the password in the clear.</source>
        <translation>Befehlszeile kopiert; die Kopie enthält das Passwort im Klartext.</translation>
    </message>
    <message>
        <source>

The last lines of %1 (%2):
%3</source>
        <translation>

Die letzten Zeilen von %1 (%2):
%3</translation>
    </message>
    <message>
        <source>Varnok could not be started.

%1</source>
        <translation>Varnok ließ sich nicht starten.

%1</translation>
    </message>
    <message>
        <source>%1 (run through wine)</source>
        <translation>%1 (über wine gestartet)</translation>
    </message>
    <message>
        <source>Varnok crashed: %1.</source>
        <translation>Varnok ist abgestürzt: %1.</translation>
    </message>
    <message>
        <source>Varnok ended with status %1: %2.</source>
        <translation>Varnok wurde mit Status %1 beendet: %2.</translation>
    </message>
    <message>
        <source>what the game and wine printed</source>
        <translation>was das Spiel und wine ausgegeben haben</translation>
    </message>
    <message>
        <source>what the game printed</source>
        <translation>was das Spiel ausgegeben hat</translation>
    </message>
    <message>
        <source>the game&apos;s log</source>
        <translation>das Log des Spiels</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>The internet address of the Varnok server.   If you don&apos;t include this part, the level is assumed to be local (not on the Internet).  For example, &apos;server.example.com&apos;. </source>
        <translation>Die Internetadresse des Varnok-Servers. Ohne diesen Teil gilt das Level als lokal (nicht im Internet). Zum Beispiel „server.example.com“. </translation>
    </message>
    <message>
        <source>The name of the level to enter.  The default is Index.vnk (similar to Index.html on web sites). </source>
        <translation>Der Name des Levels, das betreten wird. Standard ist Index.vnk (wie Index.html bei Websites). </translation>
    </message>
    <message>
        <source>The optional name of the teleporter to enter the level through.  If not specified, a playerstart is used.  Servers may ignore this, for example in deathmatch games, where the server spawns players at random playerstart locations.</source>
        <translation>Optional der Name des Teleporters, durch den man das Level betritt. Ohne Angabe wird ein Playerstart verwendet. Server können das ignorieren, etwa im Deathmatch, wo der Server Spieler an zufälligen Playerstarts spawnen lässt.</translation>
    </message>
    <message>
        <source>Specifies the name of the player who is entering. Defaults to &apos;player&apos;. </source>
        <translation>Der Name des Spielers, der das Spiel betritt. Standard ist „player“. </translation>
    </message>
    <message>
        <source>If the server is password protected, gives the player&apos;s password. </source>
        <translation>Ist der Server passwortgeschützt, das Passwort des Spielers. </translation>
    </message>
    <message>
        <source>Optional team of the player who is entering. Some servers may ignore this and automatically assign the player a team. </source>
        <translation>Optional das Team des Spielers. Manche Server ignorieren das und teilen den Spieler selbst einem Team zu. </translation>
    </message>
    <message>
        <source>Skin Package:</source>
        <translation>Skin-Paket:</translation>
    </message>
    <message>
        <source>A texture package which conyains skins, which has an int file to describe each skin.</source>
        <translation>Ein Texturpaket mit Skins, zu dem eine .int-Datei gehört, die jeden Skin beschreibt.</translation>
    </message>
    <message>
        <source>Specifies the skin of the player from the Skin Package.</source>
        <translation>Der Skin des Spielers aus dem Skin-Paket.</translation>
    </message>
    <message>
        <source>Specifies the default class for players who are entering the game, and who don&apos;t explicitly request a class. </source>
        <translation>Die Standardklasse für Spieler, die das Spiel betreten und keine eigene Klasse verlangen. </translation>
    </message>
    <message>
        <source>Specifies the class for the game rules, for example varnoki.singleplayergame or varnoki.deathmatchgame.  The game rules correspond to an VarnokScript class that expands the GameInfo class. </source>
        <translation>Die Klasse der Spielregeln, zum Beispiel varnoki.singleplayergame oder varnoki.deathmatchgame. Die Spielregeln sind eine VarnokScript-Klasse, die die Klasse GameInfo erweitert. </translation>
    </message>
    <message>
        <source>Listens for network connections from remote players. </source>
        <translation>Nimmt Netzwerkverbindungen von entfernten Spielern an. </translation>
    </message>
    <message>
        <source>When C++ is compiled with DO_SLOW_GUARD=1, generates an VarnokScript function profile using the timings in the most recently played level only. </source>
        <translation>Erstellt, wenn der C++-Code mit DO_SLOW_GUARD=1 übersetzt ist, ein Profil der VarnokScript-Funktionen aus den Zeiten des zuletzt gespielten Levels. </translation>
    </message>
    <message>
        <source>Disables sound. </source>
        <translation>Schaltet den Ton ab. </translation>
    </message>
    <message>
        <source>Disables DirectSound support.</source>
        <translation>Schaltet DirectSound ab.</translation>
    </message>
    <message>
        <source>Disables DirectDraw support.</source>
        <translation>Schaltet DirectDraw ab.</translation>
    </message>
    <message>
        <source>Disables 3d hardware support. </source>
        <translation>Schaltet die 3D-Hardwarebeschleunigung ab. </translation>
    </message>
    <message>
        <source>Runs with the log window initially visible. </source>
        <translation>Startet mit sichtbarem Log-Fenster. </translation>
    </message>
    <message>
        <source>Re-asks the &apos;First Run&apos; questions in Varnok. </source>
        <translation>Stellt die Fragen des ersten Starts („First Run“) von Varnok erneut. </translation>
    </message>
    <message>
        <source>Don&apos;t output to log window, useful for debugging when printing so many log messages that performance is slowed down by window updates. </source>
        <translation>Keine Ausgabe ins Log-Fenster; nützlich beim Debuggen, wenn so viele Log-Meldungen anfallen, dass das Aktualisieren des Fensters bremst. </translation>
    </message>
    <message>
        <source>Show objects of different classes whose names conflict. </source>
        <translation>Zeigt Objekte verschiedener Klassen mit kollidierenden Namen. </translation>
    </message>
    <message>
        <source>Disable AMD K6-3D support. </source>
        <translation>Schaltet die AMD-K6-3D-Unterstützung ab. </translation>
    </message>
    <message>
        <source>Disables MMX support. </source>
        <translation>Schaltet die MMX-Unterstützung ab. </translation>
    </message>
    <message>
        <source>Don&apos;t automatically replace textures, sounds, and music if they are not found. </source>
        <translation>Fehlende Texturen, Sounds und Musik nicht automatisch ersetzen. </translation>
    </message>
    <message>
        <source>Rebuilds all .u files from their source .uc files. </source>
        <translation>Baut alle .u-Dateien aus ihren .uc-Quellen neu. </translation>
    </message>
    <message>
        <source>Rebuilds all .u files from their source .uc files and generate a C++ header for each package. </source>
        <translation>Baut alle .u-Dateien aus ihren .uc-Quellen neu und erzeugt für jedes Paket einen C++-Header. </translation>
    </message>
    <message>
        <source>Runs Varnok for editing. </source>
        <translation>Startet Varnok zum Bearbeiten (Editor). </translation>
    </message>
    <message>
        <source>Runs as a dedicated server. </source>
        <translation>Läuft als dedizierter Server. </translation>
    </message>
    <message>
        <source>Run silently, with no log window, and no display of error messages. Critical errors just cause the engine to exit silently. </source>
        <translation>Läuft still, ohne Log-Fenster und ohne Fehlermeldungen. Bei kritischen Fehlern beendet sich die Engine einfach wortlos. </translation>
    </message>
    <message>
        <source>Treat all script warnings as critical errors; useful for tracking down the call stack when debugging scripts.</source>
        <translation>Behandelt alle Skriptwarnungen als kritische Fehler; nützlich, um beim Debuggen von Skripten den Aufrufstapel aufzuspüren.</translation>
    </message>
    <message>
        <source>Don&apos;t treat VarnokScript/C++ binding errors as critical, for rebuilding scripts and avoiding the chicken-and-egg binding problem. </source>
        <translation>Bindungsfehler zwischen VarnokScript und C++ nicht als kritisch behandeln; zum Neubauen von Skripten, ohne das Henne-Ei-Problem der Bindung. </translation>
    </message>
    <message>
        <source>Causes script compiler to log dependency information when recompiling scripts. </source>
        <translation>Lässt den Skriptcompiler beim Neuübersetzen Abhängigkeiten ins Log schreiben. </translation>
    </message>
    <message>
        <source>Disables garbage collection. </source>
        <translation>Schaltet die Garbage Collection ab. </translation>
    </message>
    <message>
        <source>Enable all players administrative access to the server. </source>
        <translation>Gibt allen Spielern Admin-Zugriff auf den Server. </translation>
    </message>
    <message>
        <source>Uses the specified log file instead of Varnok.log. Useful when running multiple copies on the same machine. </source>
        <translation>Schreibt in die angegebene Log-Datei statt in Varnok.log. Nützlich, wenn mehrere Kopien auf demselben Rechner laufen. </translation>
    </message>
    <message>
        <source>Sets the .ini file to use for configuration, normally Varnok.ini. </source>
        <translation>Die .ini-Datei für die Konfiguration, normalerweise Varnok.ini. </translation>
    </message>
    <message>
        <source>Sets the .ini file for reading only (not for writing); overrides the INI= option. </source>
        <translation>Eine .ini-Datei nur zum Lesen (nicht zum Schreiben); hat Vorrang vor der Option INI=. </translation>
    </message>
    <message>
        <source>Sets the UDP port number for the Internet server. </source>
        <translation>Die UDP-Portnummer des Internet-Servers. </translation>
    </message>
    <message>
        <source>Sets the &apos;home&apos; ip address (in numerical format) for Varnok of a machine with multiple network cards. </source>
        <translation>Die „Heim“-IP-Adresse (in Ziffern) für Varnok auf einem Rechner mit mehreren Netzwerkkarten. </translation>
    </message>
</context>
<context>
    <name>LaunchPlan</name>
    <message>
        <source>Store the game&apos;s folder with: tolvo --set %1=FOLDER</source>
        <translation>Speichere den Spielordner mit: tolvo --set %1=FOLDER</translation>
    </message>
    <message>
        <source>Change it with: tolvo --set %1=VALUE</source>
        <translation>Ändere ihn mit: tolvo --set %1=VALUE</translation>
    </message>
    <message>
        <source>Choose the game folder again with &quot;Change VarnokPath&quot;.</source>
        <translation>Wähle den Spielordner erneut mit „VarnokPath ändern“.</translation>
    </message>
    <message>
        <source>Change it under Options, Runner.</source>
        <translation>Ändere es unter Optionen, Laufzeitumgebung.</translation>
    </message>
    <message>
        <source>%1 does not exist. %2</source>
        <translation>%1 existiert nicht. %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 ist ein Ordner, kein Programm.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a program.</source>
        <translation>%1 ist keine gewöhnliche Datei und kann daher kein Programm sein.</translation>
    </message>
    <message>
        <source>The wrapper command %1 was not found or cannot be run. Install it, or change the wrapper. %2</source>
        <translation>Der Wrapper-Befehl %1 wurde nicht gefunden oder lässt sich nicht ausführen. Installiere ihn oder ändere den Wrapper. %2</translation>
    </message>
    <message>
        <source>%1 is a Windows program, and %2, set as the wine command, cannot be run. %3</source>
        <translation>%1 ist ein Windows-Programm, und %2, als wine-Befehl eingestellt, lässt sich nicht ausführen. %3</translation>
    </message>
    <message>
        <source>%1 is a Windows program, and %2 was not found on PATH. Install wine to run it.</source>
        <translation>%1 ist ein Windows-Programm, und %2 wurde im PATH nicht gefunden. Installiere wine, um es zu starten.</translation>
    </message>
    <message>
        <source>%1 cannot be read: permission denied. Check the file&apos;s permissions.</source>
        <translation>%1 lässt sich nicht lesen: Zugriff verweigert. Prüfe die Rechte der Datei.</translation>
    </message>
    <message>
        <source>%1 is neither a Windows program nor marked executable. If it is a native version of the game, mark it executable (chmod +x).</source>
        <translation>%1 ist weder ein Windows-Programm noch als ausführbar markiert. Ist es eine native Version des Spiels, markiere es als ausführbar (chmod +x).</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>%1 could not be started: %2.</source>
        <translation>%1 ließ sich nicht starten: %2.</translation>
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
        <translation>Spieleroptionen</translation>
    </message>
    <message>
        <source>Server Options</source>
        <translation>Serveroptionen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Opened INI File</source>
        <translation>Geöffnete INI-Datei</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>URL/IP Address</source>
        <translation>URL/IP-Adresse</translation>
    </message>
    <message>
        <source>Click &lt;- button to send URL/IP Address to the CommandLine.</source>
        <translation>Mit der Schaltfläche &lt;- kommt die URL/IP-Adresse in die Befehlszeile.</translation>
    </message>
    <message>
        <source>&amp;Command Line</source>
        <translation>&amp;Befehlszeile</translation>
    </message>
    <message>
        <source>&amp;Game Settings</source>
        <translation>&amp;Spieleinstellungen</translation>
    </message>
    <message>
        <source>&amp;BotInfo</source>
        <translation>Bo&amp;tInfo</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;DMMaps</source>
        <translation>DM-&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Save as &amp;Batch</source>
        <translation>Als &amp;Batch speichern</translation>
    </message>
    <message>
        <source>&amp;Copy Command Line</source>
        <translation>Befehlszeile &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Open INI</source>
        <translation>INI ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save INI</source>
        <translation>INI &amp;speichern</translation>
    </message>
    <message>
        <source>Save as &amp;INI</source>
        <translation>Als &amp;INI speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Launch &amp;Varnok</source>
        <translation>&amp;Varnok starten</translation>
    </message>
    <message>
        <source>Close on &amp;Launch</source>
        <translation>Beim Start &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Runner…</source>
        <translation>&amp;Laufzeitumgebung …</translation>
    </message>
    <message>
        <source>&amp;Change VarnokPath</source>
        <translation>VarnokPath ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 - Profile: %2</source>
        <translation>%1 – Profil: %2</translation>
    </message>
</context>
<context>
    <name>OptionPickers</name>
    <message>
        <source>Choose level…</source>
        <translation>Level wählen …</translation>
    </message>
    <message>
        <source>Choose skin package…</source>
        <translation>Skin-Paket wählen …</translation>
    </message>
    <message>
        <source>Choose INI file…</source>
        <translation>INI-Datei wählen …</translation>
    </message>
    <message>
        <source>Choose READINI file…</source>
        <translation>READINI-Datei wählen …</translation>
    </message>
    <message>
        <source>Select LOG file</source>
        <translation>LOG-Datei wählen</translation>
    </message>
    <message>
        <source>Select INI file</source>
        <translation>INI-Datei wählen</translation>
    </message>
    <message>
        <source>Select Level</source>
        <translation>Level wählen</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s Maps folder %2, so the game cannot start it as a level.</source>
        <translation>%1 liegt nicht im Maps-Ordner %2 des Spiels, deshalb kann das Spiel es nicht als Level starten.</translation>
    </message>
    <message>
        <source>Select Skin Package</source>
        <translation>Skin-Paket wählen</translation>
    </message>
</context>
<context>
    <name>OptionReactions</name>
    <message>
        <source>The desktop&apos;s secret service did not take the password: it is kept in Tolvo&apos;s own preference file, which only you can read.</source>
        <translation>Der Schlüsselbund des Desktops hat das Passwort nicht angenommen: Es liegt in Tolvos eigener Einstellungsdatei, die nur du lesen kannst.</translation>
    </message>
    <message>
        <source>No secret service runs on this desktop: the password is kept in Tolvo&apos;s own preference file, which only you can read.</source>
        <translation>Auf diesem Desktop läuft kein Schlüsselbund: Das Passwort liegt in Tolvos eigener Einstellungsdatei, die nur du lesen kannst.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read: what you type is kept for this run only.</source>
        <translation>Das Passwort im Schlüsselbund des Desktops ließ sich nicht lesen: Was du eingibst, gilt nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret service did not take the password: it is kept for this run only.</source>
        <translation>Der Schlüsselbund des Desktops hat das Passwort nicht angenommen: Es gilt nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret service.</source>
        <translation>Das Passwort liegt im Schlüsselbund des Desktops.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read (%1): type it again if the game needs one.</source>
        <translation>Das Passwort im Schlüsselbund des Desktops ließ sich nicht lesen (%1): Gib es erneut ein, falls das Spiel eins braucht.</translation>
    </message>
    <message>
        <source>The password kept in the desktop&apos;s secret service could not be read (%1). What you type is kept for this run only.

Keep it in Tolvo&apos;s preference file instead, which only you can read?</source>
        <translation>Das Passwort im Schlüsselbund des Desktops ließ sich nicht lesen (%1). Was du eingibst, gilt nur für diese Sitzung.

Stattdessen in Tolvos Einstellungsdatei speichern, die nur du lesen kannst?</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret service did not take the password (%1). It is kept for this run only.

Keep it in Tolvo&apos;s preference file instead, which only you can read?</source>
        <translation>Der Schlüsselbund des Desktops hat das Passwort nicht angenommen (%1). Es gilt nur für diese Sitzung.

Stattdessen in Tolvos Einstellungsdatei speichern, die nur du lesen kannst?</translation>
    </message>
    <message>
        <source>&amp;Keep in Preference File</source>
        <translation>In der &amp;Einstellungsdatei speichern</translation>
    </message>
    <message>
        <source>For This &amp;Run Only</source>
        <translation>Nur für &amp;diese Sitzung</translation>
    </message>
    <message>
        <source>The password could not be stored: %1</source>
        <translation>Das Passwort ließ sich nicht speichern: %1</translation>
    </message>
</context>
<context>
    <name>PendingPreferenceWrites</name>
    <message>
        <source>The preference file is busy; the change is kept and saved when it is free.</source>
        <translation>Die Einstellungsdatei ist belegt; die Änderung bleibt erhalten und wird gespeichert, sobald sie frei ist.</translation>
    </message>
</context>
<context>
    <name>PlayerPassword</name>
    <message>
        <source>no secret service answers here</source>
        <translation>hier antwortet kein Schlüsselbund</translation>
    </message>
    <message>
        <source>the password is kept in the desktop&apos;s secret service, which could not be read: %1</source>
        <translation>das Passwort liegt im Schlüsselbund des Desktops, der sich nicht lesen ließ: %1</translation>
    </message>
</context>
<context>
    <name>PreferenceBusyNotice</name>
    <message>
        <source>The preference file is busy (held by another program); your changes are kept and saved when it is free.</source>
        <translation>Die Einstellungsdatei ist belegt (ein anderes Programm hält sie); deine Änderungen bleiben erhalten und werden gespeichert, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>Your changes to the preferences are not saved (%1); they are tried again with your next change.</source>
        <translation>Deine Änderungen an den Einstellungen sind nicht gespeichert (%1); beim nächsten Ändern wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Your change to the preferences could not be saved: %1</source>
        <translation>Deine Änderung an den Einstellungen ließ sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>Your changes to the preferences (%1) could not be saved: %2

They stay in the window and are tried again with your next change.</source>
        <translation>Deine Änderungen an den Einstellungen (%1) ließen sich nicht speichern: %2

Sie bleiben im Fenster und werden beim nächsten Ändern erneut versucht.</translation>
    </message>
    <message>
        <source>The preference file is busy (held by another program), and some of your changes are not saved yet.

Wait until it is free, close without them, or go back to the window?

%1</source>
        <translation>Die Einstellungsdatei ist belegt (ein anderes Programm hält sie), und einige deiner Änderungen sind noch nicht gespeichert.

Warten, bis sie frei ist, ohne sie schließen oder zurück zum Fenster?

%1</translation>
    </message>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Warten</translation>
    </message>
    <message>
        <source>&amp;Close Without Them</source>
        <translation>Ohne sie &amp;schließen</translation>
    </message>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Waiting for the preference file to be free to save your changes…</source>
        <translation>Warte, bis die Einstellungsdatei frei ist, um deine Änderungen zu speichern …</translation>
    </message>
    <message>
        <source>Your changes to the preferences could not be saved: %1

Close without them, or go back to the window?</source>
        <translation>Deine Änderungen an den Einstellungen ließen sich nicht speichern: %1

Ohne sie schließen oder zurück zum Fenster?</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>&amp;Save as Profile…</source>
        <translation>Als Profil &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Rename Profile…</source>
        <translation>Profil &amp;umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>Profil &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Create Shortcut…</source>
        <translation>&amp;Verknüpfung erstellen …</translation>
    </message>
    <message>
        <source>The preference file is busy (held by another program). Try again when it is free.</source>
        <translation>Die Einstellungsdatei ist belegt (ein anderes Programm hält sie). Versuch es noch einmal, wenn sie frei ist.</translation>
    </message>
    <message>
        <source>The preference file does not take your changes: %1
The profiles stay as they are until it does.</source>
        <translation>Die Einstellungsdatei nimmt deine Änderungen nicht an: %1
Die Profile bleiben, wie sie sind, bis sie es tut.</translation>
    </message>
    <message>
        <source>The profile could not be chosen: %1</source>
        <translation>Das Profil ließ sich nicht wählen: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s settings file %1 is not there; it was not opened.</source>
        <translation>Die Spieleinstellungsdatei %1 des Profils fehlt; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Save as Profile</source>
        <translation>Als Profil speichern</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Name des Profils:</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it with the options in use?</source>
        <translation>Es gibt schon ein Profil „%1“. Durch die aktuellen Optionen ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The profile was not saved: %1</source>
        <translation>Das Profil wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>New name of the profile:</source>
        <translation>Neuer Name des Profils:</translation>
    </message>
    <message>
        <source>The profile was not renamed: %1</source>
        <translation>Das Profil wurde nicht umbenannt: %1</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? The options in use stay as they are.</source>
        <translation>Profil „%1“ löschen? Die aktuellen Optionen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>The profile was not deleted: %1</source>
        <translation>Das Profil wurde nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>The shortcut was not written: %1</source>
        <translation>Die Verknüpfung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 now starts Varnok with the profile &quot;%2&quot;:
%3</source>
        <translation>%1 startet Varnok jetzt mit dem Profil „%2“:
%3</translation>
    </message>
    <message>
        <source>The shortcut of the profile was not renamed: %1
It still starts the profile by its old name: %2</source>
        <translation>Die Verknüpfung des Profils wurde nicht umbenannt: %1
Sie startet das Profil weiter unter dem alten Namen: %2</translation>
    </message>
    <message>
        <source>The profile&apos;s old shortcut could not be removed: %1</source>
        <translation>Die alte Verknüpfung des Profils ließ sich nicht entfernen: %1</translation>
    </message>
    <message>
        <source>Another program changed the preference file meanwhile; the profile is no longer there. Choose it again from the Profiles menu.</source>
        <translation>Ein anderes Programm hat die Einstellungsdatei inzwischen geändert; das Profil gibt es nicht mehr. Wähle es erneut im Menü „Profile“.</translation>
    </message>
</context>
<context>
    <name>ProfileShortcut</name>
    <message>
        <source>Start Varnok with the profile %1</source>
        <translation>Varnok mit dem Profil %1 starten</translation>
    </message>
    <message>
        <source>The desktop&apos;s menu</source>
        <translation>Das Anwendungsmenü des Desktops</translation>
    </message>
    <message>
        <source>%1: the shell did not make the shortcut (error 0x%2)</source>
        <translation>%1: Die Shell hat die Verknüpfung nicht angelegt (Fehler 0x%2)</translation>
    </message>
    <message>
        <source>The Start menu</source>
        <translation>Das Startmenü</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>A profile name may not hold a line break.</source>
        <translation>Ein Profilname darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A profile name may not hold &apos;]&apos;.</source>
        <translation>Ein Profilname darf kein „]“ enthalten.</translation>
    </message>
    <message>
        <source>A profile name may not hold control characters (tabs, escapes).</source>
        <translation>Ein Profilname darf keine Steuerzeichen (Tabs, Escapes) enthalten.</translation>
    </message>
    <message>
        <source>A profile name must be valid text (UTF-8); it holds bytes that are not.</source>
        <translation>Ein Profilname muss gültiger Text (UTF-8) sein; er enthält Bytes, die es nicht sind.</translation>
    </message>
    <message>
        <source>A profile name may not be written in quotes.</source>
        <translation>Ein Profilname darf nicht in Anführungszeichen stehen.</translation>
    </message>
    <message>
        <source>A profile named &apos;%1&apos; exists already.</source>
        <translation>Ein Profil namens „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos;; there are no profiles</source>
        <translation>unbekanntes Profil „%1“; es gibt keine Profile</translation>
    </message>
    <message>
        <source>unknown profile &apos;%1&apos;; known profiles: %2</source>
        <translation>unbekanntes Profil „%1“; vorhandene Profile: %2</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;tolvo --help&apos;.</source>
        <translation>Mehr dazu: »tolvo --help«.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &apos;%1&apos;</source>
        <translation>--set erwartet KEY=VALUE, nicht »%1«</translation>
    </message>
    <message>
        <source>%1 is not part of a profile</source>
        <translation>%1 gehört nicht zu einem Profil</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;; known keys: %2</source>
        <translation>unbekannter Schlüssel »%1«; bekannte Schlüssel: %2</translation>
    </message>
    <message>
        <source>%1 takes 1 or 0, not &apos;%2&apos;</source>
        <translation>%1 erwartet 1 oder 0, nicht »%2«</translation>
    </message>
    <message>
        <source>password not stored: %1</source>
        <translation>Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 not stored: %2</source>
        <translation>%1 nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>warning: %1; the line goes without it</source>
        <translation>Warnung: %1; die Zeile kommt ohne Passwort</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other: print first, then start in a second call</source>
        <translation>--%1 und --%2 schließen sich aus: erst ausgeben, dann in einem zweiten Aufruf starten</translation>
    </message>
    <message>
        <source>no game folder is stored. </source>
        <translation>Es ist kein Spielordner gespeichert. </translation>
    </message>
    <message>
        <source>Varnok could not be started.</source>
        <translation>Varnok ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>With --go-on-without-password it starts without it.</source>
        <translation>Mit --go-on-without-password startet es ohne Passwort.</translation>
    </message>
    <message>
        <source>profile not saved: %1</source>
        <translation>Profil nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>profile not saved: another program changed the preference file meanwhile</source>
        <translation>Profil nicht gespeichert: Ein anderes Programm hat die Einstellungsdatei inzwischen geändert</translation>
    </message>
    <message>
        <source>password not stored in the profile: %1</source>
        <translation>Passwort nicht im Profil gespeichert: %1</translation>
    </message>
    <message>
        <source>Builds the command line that starts the game Varnok and edits the game&apos;s settings file.
Without options, opens the window.</source>
        <translation>Stellt die Befehlszeile zusammen, mit der Varnok startet, und bearbeitet die Einstellungsdatei des Spiels.
Ohne Optionen öffnet sich das Fenster.</translation>
    </message>
    <message>
        <source>Print the command line composed from the stored options and game folder.</source>
        <translation>Die aus den gespeicherten Optionen und dem Spielordner gebildete Befehlszeile ausgeben.</translation>
    </message>
    <message>
        <source>With --print-command-line or --print-launch, show the player password instead of asterisks; only then is the desktop&apos;s secret service asked for it.</source>
        <translation>Mit --print-command-line oder --print-launch das Spielerpasswort statt Sternchen zeigen; nur dann wird der Schlüsselbund des Desktops danach gefragt.</translation>
    </message>
    <message>
        <source>With --launch or --exec, start the game even when the stored password cannot be read.</source>
        <translation>Mit --launch oder --exec das Spiel auch dann starten, wenn sich das gespeicherte Passwort nicht lesen lässt.</translation>
    </message>
    <message>
        <source>With --launch, start the game even when the stored password cannot be read.</source>
        <translation>Mit --launch das Spiel auch dann starten, wenn sich das gespeicherte Passwort nicht lesen lässt.</translation>
    </message>
    <message>
        <source>Start the game with the stored options, without a window.</source>
        <translation>Das Spiel mit den gespeicherten Optionen starten, ohne Fenster.</translation>
    </message>
    <message>
        <source>As --launch, but Tolvo becomes the game (same process), for a service manager to supervise.</source>
        <translation>Wie --launch, aber Tolvo wird selbst zum Spiel (derselbe Prozess), damit ein Dienstmanager es überwachen kann.</translation>
    </message>
    <message>
        <source>Store an option as the window does, before anything else is done; repeatable. Check boxes take 1 or 0.</source>
        <translation>Eine Option so speichern, wie es das Fenster tut, bevor sonst etwas geschieht; wiederholbar. Kontrollkästchen nehmen 1 oder 0.</translation>
    </message>
    <message>
        <source>Work on profile NAME instead of the options in use: the other options read and --set writes its values; the options in use and the active profile stay as they are.</source>
        <translation>Mit dem Profil NAME statt den aktuellen Optionen arbeiten: Die anderen Optionen lesen und --set schreibt dessen Werte; die aktuellen Optionen und das aktive Profil bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Save the options in use as profile NAME (replacing one of that name).</source>
        <translation>Die aktuellen Optionen als Profil NAME speichern (ein gleichnamiges wird ersetzt).</translation>
    </message>
    <message>
        <source>Print the names of the profiles, one a line.</source>
        <translation>Die Namen der Profile ausgeben, einen pro Zeile.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument »%1«</translation>
    </message>
    <message>
        <source>--show-password goes with --print-command-line or --print-launch</source>
        <translation>--show-password gehört zu --print-command-line oder --print-launch</translation>
    </message>
    <message>
        <source>--go-on-without-password goes with --launch or --exec</source>
        <translation>--go-on-without-password gehört zu --launch oder --exec</translation>
    </message>
    <message>
        <source>--go-on-without-password goes with --launch</source>
        <translation>--go-on-without-password gehört zu --launch</translation>
    </message>
    <message>
        <source>--launch and --exec exclude each other</source>
        <translation>--launch und --exec schließen sich aus</translation>
    </message>
    <message>
        <source>--save-profile saves the options in use; it does not go with --profile</source>
        <translation>--save-profile speichert die aktuellen Optionen; es passt nicht zu --profile</translation>
    </message>
    <message>
        <source>--profile and --save-profile take one name</source>
        <translation>--profile und --save-profile nehmen nur einen Namen</translation>
    </message>
    <message>
        <source>Print the whole command a launch runs (folder, variables, wrapper, wine), quoted for the shell.</source>
        <translation>Den ganzen Befehl ausgeben, den ein Start ausführt (Ordner, Variablen, Wrapper, wine), für die Shell gequotet.</translation>
    </message>
    <message>
        <source>Print the whole command a launch runs, as the saved .bat runs it: the change into the game&apos;s folder, then the game and its words.</source>
        <translation>Den ganzen Befehl ausgeben, den ein Start ausführt, so wie die gespeicherte .bat ihn ausführt: den Wechsel in den Spielordner, dann das Spiel mit seinen Argumenten.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Stop Waiting</source>
        <translation>&amp;Nicht mehr warten</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>&apos;%1&apos; is a relative path: give a full path (or ~/...), or a bare name found in PATH</source>
        <translation>»%1« ist ein relativer Pfad: Gib einen vollständigen Pfad (oder ~/...) an oder einen bloßen Namen aus dem PATH</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE (a value with blanks goes in double quotes)</source>
        <translation>»%1« ist nicht KEY=VALUE (ein Wert mit Leerzeichen gehört in doppelte Anführungszeichen)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable name (letters, digits and _, not starting with a digit)</source>
        <translation>»%1« ist kein Variablenname (Buchstaben, Ziffern und _, nicht mit einer Ziffer am Anfang)</translation>
    </message>
    <message>
        <source>the double quote in the value of %1 is not closed</source>
        <translation>das doppelte Anführungszeichen im Wert von %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a single quote is not closed</source>
        <translation>ein einfaches Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>ein doppeltes Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>The wrapper command cannot be read: %1.</source>
        <translation>Der Wrapper-Befehl lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>The launch environment cannot be read: %1.</source>
        <translation>Die Startumgebung lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>The wine command cannot be used: %1.</source>
        <translation>Der wine-Befehl ist nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>RunnerDialog</name>
    <message>
        <source>Runner</source>
        <translation>Laufzeitumgebung</translation>
    </message>
    <message>
        <source>&amp;Wine command:</source>
        <translation>&amp;wine-Befehl:</translation>
    </message>
    <message>
        <source>The program that runs a Windows executable: wine from PATH, or the path of another build.</source>
        <translation>Das Programm, das eine Windows-Datei ausführt: wine aus dem PATH oder der Pfad eines anderen Builds.</translation>
    </message>
    <message>
        <source>Wine &amp;prefix:</source>
        <translation>wine-&amp;Präfix:</translation>
    </message>
    <message>
        <source>Empty: the prefix that holds the game, else wine&apos;s default.</source>
        <translation>Leer: das Präfix, in dem das Spiel liegt, sonst das Standardpräfix von wine.</translation>
    </message>
    <message>
        <source>the prefix that holds the game</source>
        <translation>das Präfix, in dem das Spiel liegt</translation>
    </message>
    <message>
        <source>&amp;Environment:</source>
        <translation>&amp;Umgebung:</translation>
    </message>
    <message>
        <source>Variables for the game: KEY=VALUE separated by blanks; a value with blanks in double quotes.</source>
        <translation>Variablen für das Spiel: KEY=VALUE, durch Leerzeichen getrennt; ein Wert mit Leerzeichen in doppelten Anführungszeichen.</translation>
    </message>
    <message>
        <source>Wr&amp;apper:</source>
        <translation>Wr&amp;apper:</translation>
    </message>
    <message>
        <source>A command put before everything, split into words as a shell would.</source>
        <translation>Ein Befehl, der allem vorangestellt wird, in Wörter zerlegt wie in einer Shell.</translation>
    </message>
    <message>
        <source>&amp;Command that Launch runs:</source>
        <translation>&amp;Befehl, den der Start ausführt:</translation>
    </message>
    <message>
        <source>The runner settings were not stored.

%1</source>
        <translation>Die Einstellungen der Laufzeitumgebung wurden nicht gespeichert.

%1</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>Saved the game settings to %1.</source>
        <translation>Spieleinstellungen unter %1 gespeichert.</translation>
    </message>
    <message>
        <source>The game settings have been changed. Save them to a file?</source>
        <translation>Die Spieleinstellungen wurden geändert. In eine Datei speichern?</translation>
    </message>
    <message>
        <source>The game settings have been changed since %1 was opened or saved. Save the changes?</source>
        <translation>Die Spieleinstellungen wurden geändert, seit %1 geöffnet oder gespeichert wurde. Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open INI File</source>
        <translation>INI-Datei öffnen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be opened: %2. Nothing was changed.</source>
        <translation>Die Einstellungsdatei %1 ließ sich nicht öffnen: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Save INI File</source>
        <translation>INI-Datei speichern</translation>
    </message>
    <message>
        <source>%1 already exists.

Replacing it makes it a copy of the game&apos;s settings file with the values of this window. Its previous content is kept as %2.</source>
        <translation>%1 existiert bereits.

Beim Ersetzen wird sie eine Kopie der Einstellungsdatei des Spiels mit den Werten dieses Fensters. Ihr bisheriger Inhalt bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>The game&apos;s settings files are written in %1, which cannot hold these characters:

%2

Save with &quot;?&quot; in their place?</source>
        <translation>Die Einstellungsdateien des Spiels werden in %1 geschrieben, das diese Zeichen nicht kennt:

%2

Mit „?“ an ihrer Stelle speichern?</translation>
    </message>
    <message>
        <source>Save with &amp;?</source>
        <translation>Mit &amp;? speichern</translation>
    </message>
    <message>
        <source>The previous content of %1 could not be kept as %2: %3. Nothing was saved.</source>
        <translation>Der bisherige Inhalt von %1 ließ sich nicht als %2 sichern: %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. The file was left as it was.</source>
        <translation>Die Einstellungen ließen sich nicht in %1 speichern: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>It is not based on a copy of the game&apos;s own settings file, since %1; the settings were written into it as it was.</source>
        <translation>Sie beruht nicht auf einer Kopie der Einstellungsdatei des Spiels, weil %1; die Einstellungen wurden in die Datei geschrieben, wie sie war.</translation>
    </message>
    <message>
        <source>The value of %1 is too large to be written; its key was left out.</source>
        <translation>Der Wert von %1 ist zu groß zum Schreiben; sein Schlüssel wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The settings were saved to %1, but not completely.

%2</source>
        <translation>Die Einstellungen wurden in %1 gespeichert, aber nicht vollständig.

%2</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the game&apos;s settings file %1 does not exist</source>
        <translation>die Einstellungsdatei %1 des Spiels existiert nicht</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Choose map…</source>
        <translation>Karte wählen …</translation>
    </message>
    <message>
        <source>Select Skin Package</source>
        <translation>Skin-Paket wählen</translation>
    </message>
    <message>
        <source>Select DMMap</source>
        <translation>DM-Karte wählen</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s Maps folder %2, so the game cannot load it.</source>
        <translation>%1 liegt nicht im Maps-Ordner %2 des Spiels, deshalb kann das Spiel es nicht laden.</translation>
    </message>
    <message>
        <source>%1 slider</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <source>Bot %1 name</source>
        <translation>Bot %1 Name</translation>
    </message>
    <message>
        <source>Bot %1 team</source>
        <translation>Bot %1 Team</translation>
    </message>
    <message>
        <source>Bot %1 skill</source>
        <translation>Bot %1 Können</translation>
    </message>
    <message>
        <source>Bot %1 skill slider</source>
        <translation>Bot %1 Können-Regler</translation>
    </message>
    <message>
        <source>Bot %1 skin</source>
        <translation>Bot %1 Skin</translation>
    </message>
    <message>
        <source>Bot %1 skin package</source>
        <translation>Bot %1 Skin-Paket</translation>
    </message>
    <message>
        <source>Favorite %1 alias</source>
        <translation>Favorit %1 Alias</translation>
    </message>
    <message>
        <source>Favorite %1 address</source>
        <translation>Favorit %1 Adresse</translation>
    </message>
    <message>
        <source>Send favorite %1 to the command line</source>
        <translation>Favorit %1 in die Befehlszeile übernehmen</translation>
    </message>
    <message>
        <source>Opened INI File</source>
        <translation>Geöffnete INI-Datei</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>the system&apos;s ANSI code page</source>
        <translation>die ANSI-Codepage des Systems</translation>
    </message>
</context>
<context>
    <name>tolvo</name>
    <message>
        <source>cmd reads a .bat file in code page %1, which has no &quot;%2&quot;; Launch starts the game with them, or change the folder or option that holds them</source>
        <translation>cmd liest eine .bat-Datei in Codepage %1, die „%2“ nicht kennt; „Varnok starten“ startet das Spiel damit, oder ändere den Ordner oder die Option, die sie enthält</translation>
    </message>
</context>
</TS>
