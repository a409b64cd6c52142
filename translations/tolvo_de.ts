<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConsoleMain</name>
    <message>
        <source>cannot start %1 (error %2)</source>
        <translation>%1 lässt sich nicht starten (Fehler %2)</translation>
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
    <name>SettingsCommands</name>
    <message>
        <source>Saved the game settings to %1.</source>
        <translation>Spieleinstellungen unter %1 gespeichert.</translation>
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
    <name>StartUp</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
