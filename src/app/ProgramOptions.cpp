// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include "app/AppInfo.h"
#include "app/Exec.h"
#include "app/LaunchLine.h"
#include "app/LaunchPlan.h"
#include "app/Launcher.h"
#include "app/PlayerPassword.h"
#include "app/Runner.h"
#include "app/Translations.h"
#include "host/Host.h"
#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"
#include "options/CommandLine.h"
#include "options/OptionEdits.h"
#include "options/PreferenceStore.h"
#include "options/Profiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// The process exit codes: 0 success, 1 a request refused for what it asks, 2 a command line that
// cannot be understood.
enum Status { Done = 0, Refused = 1, BadUsage = 2 };

void print(FILE* stream, const QString& text)
{
    writeUserText(stream, text);
}

// Writes "tolvo: " and the reason to stderr and returns the status as an int, so callers can
// return its result directly.
int fail(Status status, const QString& why)
{
    print(stderr, QStringLiteral("tolvo: ") + why + u'\n');
    return status;
}

int badUsage(const QString& why)
{
    // The hint goes on a second line; the exit code is always 2.
    return fail(BadUsage, why + u'\n' + QCoreApplication::translate("ProgramOptions", "Try 'tolvo --help'."));
}

// The keys that --set knows: every option's preference key, the two window-level settings, then how the game is run.
QStringList knownKeys()
{
    // Built anew on each call. Its order is the order of the list that the unknown-key message
    // shows.
    QStringList keys;
    for (const LaunchField& field : launchFields())
        keys << field.keyName();
    keys << QString::fromLatin1(kVarnokPathKey) << QString::fromLatin1(kCloseOnLaunchKey);
    return keys + runnerKeys();
}

const LaunchField* fieldForKey(const QString& key)
{
    // nullptr when no launch field has that key name, as for runner keys and the close-on-launch
    // setting.
    for (const LaunchField& field : launchFields()) {
        if (field.keyName() == key)
            return &field;
    }
    return nullptr;
}

// Only exactly "1" or "0"; "true", "yes" or " 1" give nullopt and are refused.
std::optional<bool> onOff(const QString& value)
{
    if (value == u"1")
        return true;
    if (value == u"0")
        return false;
    return std::nullopt;
}

// Applies every KEY=VALUE in order to the options of `store` through the window's reactions, and writes the file
// once: a refused pair leaves the file as it was. With a `mirror` (the active profile, when the options in use are
// set), every profile key goes there as well, as the window writes it through.
int applySettings(const QStringList& pairs, SecretStore* secrets, const PreferenceStore& store,
                  const std::optional<PreferenceStore>& mirror)
{
    // Every pair is split before any is checked, so one malformed pair refuses the whole call.
    struct Pair {
        QString key;
        QString value;
    };
    QList<Pair> parsed;
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(u'=');
        // -1 means no "=", and 0 means an empty key ("=x"). Only the first "=" splits: "a=b=c"
        // gives key "a" and value "b=c". "KEY=" gives an empty value.
        if (equals <= 0)
            return badUsage(QCoreApplication::translate("ProgramOptions", "--set takes KEY=VALUE, not '%1'").arg(pair));
        parsed.append({pair.left(equals), pair.mid(equals + 1)});
    }

    // The password itself is not needed here (an edit of another field never changes it), and reading it from the
    // secret service could prompt. One left in the file from a run without a service moves there, as the window
    // moves it.
    LaunchOptions options = store.readOptions();
    // Only with a working secret service and a password text still in the file; the read is done
    // only for its side effect of moving that password into the service.
    if (!passwordInPreferences(secrets) && !options.text(QStringLiteral("password")).isEmpty())
        (void)readPlayerPassword(store, secrets);
    // True when --profile named a section other than the options in use.
    const bool inProfile = store.section() != PreferenceStore::inUseSection();
    QList<Pair> writes;
    for (const Pair& pair : parsed) {
        // Only keys that are known yet not profile keys are refused here; an unknown key falls
        // through to the unknown-key message below.
        if (inProfile && knownKeys().contains(pair.key) && !isProfileKey(pair.key.toUtf8()))
            return fail(Refused,
                        QCoreApplication::translate("ProgramOptions", "%1 is not part of a profile").arg(pair.key));
        if (pair.key == QLatin1StringView(kVarnokPathKey)) {
            // A folder is joined to "System" without a separator, so one stored without its closing separator
            // would never hold the game.
            QString folder = pair.value;
            // "/games/varnok" is stored as "/games/varnok/"; an empty value stays empty and clears
            // the folder.
            if (!folder.isEmpty() && !folder.endsWith(QDir::separator()))
                folder += QDir::separator();
            writes.append({pair.key, folder});
            continue;
        }
        // Runner settings are checked by runnerValueProblem and stored as given, without going
        // through an option edit.
        if (runnerKeys().contains(pair.key)) {
            if (const std::optional<QString> problem = runnerValueProblem(pair.key, pair.value))
                return fail(Refused, *problem);
            writes.append({pair.key, pair.value});
            continue;
        }
        const LaunchField* field = fieldForKey(pair.key);
        const bool closeOnLaunch = pair.key == QLatin1StringView(kCloseOnLaunchKey);
        if (!field && !closeOnLaunch) {
            return fail(Refused, QCoreApplication::translate("ProgramOptions", "unknown key '%1'; known keys: %2")
                                     .arg(pair.key, knownKeys().join(QStringLiteral(", "))));
        }
        // For the close-on-launch key the field is null and the control name is empty; that edit
        // is never applied, because the branch below continues first.
        OptionEdit edit{field ? field->controlName() : QString(), pair.value};
        // closeOnLaunch is tested first, so field->kind is read only when field is not null.
        if (closeOnLaunch || field->kind == FieldKind::Check) {
            const std::optional<bool> checked = onOff(pair.value);
            if (!checked)
                return fail(Refused, QCoreApplication::translate("ProgramOptions", "%1 takes 1 or 0, not '%2'")
                                         .arg(pair.key, pair.value));
            if (closeOnLaunch) {
                writes.append({pair.key, closeOnLaunchStoredForm(*checked)});
                continue;
            }
            // A check edit carries its state in `checked`; the text is emptied.
            edit.text.clear();
            edit.checked = *checked;
        }
        // applyOptionEdit reports every control the edit changed, which may be more than the one
        // edited; each is written in its stored form. `options` keeps these changes, so a later
        // pair sees the earlier ones.
        for (const QString& control : applyOptionEdit(options, edit)) {
            const LaunchField* written = findLaunchField(control);
            writes.append({written->keyName(), written->kind == FieldKind::Check
                                                   ? checkStoredForm(options.isChecked(control))
                                                   : options.text(control)});
        }
    }

    // Where a secret service keeps the password, it is handed over once the file has taken everything else.
    std::optional<QString> password;
    // Every write collects in one batch; any failure below returns before commit.
    IniBatch batch(store.file());
    for (const Pair& write : writes) {
        // With a secret service, the password is held back and handed over only after the commit.
        if (write.key == u"password" && !passwordInPreferences(secrets)) {
            password = write.value;
            continue;
        }
        // A non-empty password in the file needs the file made private first; writing an empty one
        // does not.
        if (write.key == u"password" && !write.value.isEmpty()) {
            if (const IniResult narrowed = store.keepPrivate(); !narrowed.ok())
                return fail(
                    Refused,
                    QCoreApplication::translate("ProgramOptions", "password not stored: %1").arg(narrowed.message));
        }
        IniResult result = batch.write(store.section(), write.key.toUtf8(), write.value.toUtf8());
        // A password now in the file is no longer in the secret service.
        if (result.ok() && write.key == u"password" && !batch.read(store.section(), kPasswordInServiceKey).isEmpty())
            result = batch.write(store.section(), kPasswordInServiceKey, QByteArray());
        // Profile keys also go to the active profile's section. Keys that isProfileKey rejects
        // stay only in `store`.
        if (result.ok() && mirror && isProfileKey(write.key.toUtf8()))
            result = batch.write(mirror->section(), write.key.toUtf8(), write.value.toUtf8());
        if (!result.ok())
            return fail(
                Refused,
                QCoreApplication::translate("ProgramOptions", "%1 not stored: %2").arg(write.key, result.message));
    }
    // The single commit is the only point where the batch's writes are sent to the file.
    const IniResult saved = batch.commit();
    if (!saved.ok())
        return fail(Refused, saved.message);
    if (password) {
        // Goes to `store` first, then to the mirror; nullptr stands for no mirror and is skipped.
        for (const PreferenceStore* target : {&store, mirror ? &*mirror : nullptr}) {
            if (!target)
                continue;
            if (const IniResult kept = writePlayerPassword(*target, secrets, *password); !kept.ok())
                return fail(Refused,
                            QCoreApplication::translate("ProgramOptions", "password not stored: %1").arg(kept.message));
        }
    }
    return Done;
}

// The options as start-up restores them. With `clear`, the password from wherever it is kept (`problem` says when it
// could not be read); else only whether there is one, which a masked line shows without asking the secret service.
LaunchOptions storedOptions(const PreferenceStore& store, SecretStore* secrets, bool clear, QString* problem)
{
    // With `clear`, the read may wait for the secret service and may move a password from the file
    // into it.
    LaunchOptions stored = store.readOptions();
    if (clear) {
        const StoredPassword password = readPlayerPassword(store, secrets);
        stored.setText(QStringLiteral("password"), password.text);
        if (problem)
            *problem = password.problem;
    } else {
        // The mask or an empty text lets restoreOptions tell whether a password exists without
        // knowing its text.
        stored.setText(QStringLiteral("password"),
                       hasStoredPassword(store) ? QString::fromLatin1(kMaskedPassword) : QString());
    }
    return restoreOptions(stored);
}

void warnWithoutPassword(const QString& problem)
{
    // An empty problem means the password was read or none is kept, and nothing is printed.
    if (!problem.isEmpty())
        print(stderr,
              QStringLiteral("tolvo: ") +
                  QCoreApplication::translate("ProgramOptions", "warning: %1; the line goes without it").arg(problem) +
                  u'\n');
}

void printCommandLine(const PreferenceStore& store, bool showPassword, SecretStore* secrets)
{
    QString problem;
    // Without showPassword, storedOptions never asks the secret service, and `problem` stays
    // empty.
    LaunchOptions options = storedOptions(store, secrets, showPassword, &problem);
    warnWithoutPassword(problem);
    if (!showPassword)
        options = withMaskedPassword(std::move(options));
    print(stdout, composeCommandLine(options, store.readText(QString::fromLatin1(kVarnokPathKey))) + u'\n');
}

// What a launch with the stored options and runner settings runs; the password masked unless `showPassword`.
LaunchPlan storedPlan(const PreferenceStore& store, SecretStore* secrets, bool showPassword, QString* problem)
{
    // The same options as printCommandLine, but turned into a plan together with the stored folder
    // and runner settings.
    LaunchOptions options = storedOptions(store, secrets, showPassword, problem);
    if (!showPassword)
        options = withMaskedPassword(std::move(options));
    const QString folder = store.readText(QString::fromLatin1(kVarnokPathKey));
    return planRun(composeCommandLine(options, folder), folder, readRunnerSettings(store));
}

// A runner setting that cannot be read (edited by hand) stops the launch: the command printed without it would not
// be the one a launch runs.
int printLaunch(const PreferenceStore& store, bool showPassword, SecretStore* secrets)
{
    QString problem;
    const LaunchPlan plan = storedPlan(store, secrets, showPassword, &problem);
    // The runner check comes before the password warning, so a refused print shows only the
    // refusal.
    if (!plan.runnerProblem.isEmpty())
        return fail(Refused, runnerProblemText(plan, Remedies::CommandLine));
    warnWithoutPassword(problem);
    print(stdout, shellCommand(plan) + u'\n');
    return Done;
}

enum class Start { Detached, Exec };

// A start and a print in one call would leave the caller guessing which of the two the status is about.
QString contradiction(const QCommandLineParser& parser)
{
    const QStringList prints = {QStringLiteral("print-launch"), QStringLiteral("print-command-line")};
    // Each start option is checked against each print option, and the first pair set together is
    // reported.
    for (const QString& start : {QStringLiteral("launch"), QStringLiteral("exec")}) {
        // Without --exec on this host the parser never defined it; asking for it would only warn.
        if ((start == u"exec" && !offersExec()) || !parser.isSet(start))
            continue;
        for (const QString& print : prints) {
            if (parser.isSet(print))
                return QCoreApplication::translate("ProgramOptions",
                                                   "--%1 and --%2 exclude each other: print first, then start in a "
                                                   "second call")
                    .arg(start, print);
        }
    }
    return {};
}

// Starts the game as the window's launch does, with the stored options, or becomes the game; a stored folder without
// the game is an error here rather than a dialog, since no one may be there to answer it.
int launchGame(const PreferenceStore& store, SecretStore* secrets, Start how, bool withoutPassword)
{
    // The only check done before the password is read; the other launch checks come after it.
    if (store.readText(QString::fromLatin1(kVarnokPathKey)).isEmpty())
        return fail(Refused, QCoreApplication::translate("ProgramOptions", "no game folder is stored. ") +
                                 settingRemedy(QString::fromLatin1(kVarnokPathKey), Remedies::CommandLine));
    QString problem;
    // A launch always reads the password in clear, because the game is given it.
    const LaunchPlan plan = storedPlan(store, secrets, true, &problem);
    const QString cannot = QCoreApplication::translate("ProgramOptions", "Varnok could not be started.") + u'\n';
    // A server that wants the password would refuse the player: said before the start, not found out in the game.
    if (!problem.isEmpty() && !withoutPassword)
        return fail(Refused, cannot + problem + u'\n' +
                                 QCoreApplication::translate("ProgramOptions",
                                                             "With --go-on-without-password it starts without it."));
    // Reached with a problem only under --go-on-without-password; the problem then becomes just a
    // warning.
    warnWithoutPassword(problem);
    // Checked here for the words of the command line: the launcher's own check speaks of the window's menus.
    if (const std::optional<QString> launchProblemText = launchProblem(plan, Remedies::CommandLine))
        return fail(Refused, cannot + *launchProblemText);
    // Whatever execPlan returns is reported as the reason the game could not start.
    if (how == Start::Exec)
        return fail(Refused, cannot + execPlan(plan));
    ProcessLauncher launcher;
    // start returns a reason on failure and nullopt once the game is started apart from this
    // process.
    if (const std::optional<QString> problem = launcher.start(plan))
        return fail(Refused, cannot + *problem);
    return Done;
}

// Saves the options in use as profile `name`, the password included wherever it is kept.
int saveProfile(const QString& name, SecretStore* secrets)
{
    // On success the profile is looked up again, since the save alone does not show which section
    // it got.
    Profiles profiles;
    if (const IniResult result = profiles.saveInUse(name, false, kLockWaitMs); !result.ok())
        return fail(Refused,
                    QCoreApplication::translate("ProgramOptions", "profile not saved: %1").arg(result.message));
    // When the name just saved is not found, the file was changed between the save and this
    // lookup.
    const std::optional<Profile> saved = profiles.find(name);
    if (!saved)
        return fail(Refused,
                    QCoreApplication::translate(
                        "ProgramOptions", "profile not saved: another program changed the preference file meanwhile"));
    // In the file the password is one of the keys the profile took; the secret service keeps one entry a profile.
    const PreferenceStore inUse;
    const PreferenceStore profile(inUse.file(), saved->section);
    // Only with a secret service and a stored password: the profile's own secret key (see
    // passwordSecretKey) gets a copy. Without a service, the password already went with the
    // section's keys.
    if (!passwordInPreferences(secrets) && hasStoredPassword(inUse)) {
        const StoredPassword password = readPlayerPassword(inUse, secrets);
        // An unreadable password refuses, even though the profile itself is already saved in the
        // file.
        if (!password.problem.isEmpty())
            return fail(Refused, QCoreApplication::translate("ProgramOptions", "password not stored in the profile: %1")
                                     .arg(password.problem));
        if (const IniResult kept = writePlayerPassword(profile, secrets, password.text); !kept.ok())
            return fail(Refused,
                        QCoreApplication::translate("ProgramOptions", "password not stored: %1").arg(kept.message));
    }
    return Done;
}

} // namespace

bool asksForCommandLine(const QStringList& arguments)
{
    // Qt takes its own options with two dashes as well (--platform xcb, --style=fusion); those open the window.
    static const QStringList qtOptions = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("reverse"),
                                          QStringLiteral("session"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("widgetcount"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("title"),
                                          QStringLiteral("name"),
                                          QStringLiteral("dialogs"),
                                          QStringLiteral("fontengine"),
                                          QStringLiteral("nograb"),
                                          QStringLiteral("dograb"),
                                          QStringLiteral("sync"),
                                          QStringLiteral("visual"),
                                          QStringLiteral("qmljsdebugger")};
    // Starts at 1 to skip the program path. "--style=fusion" gives "style", which opens the
    // window; "--set" and a bare "--" (empty name) ask for the command line; single-dash Qt
    // options such as "-platform" open the window.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"-h" || argument == u"-?" || argument == u"-v")
            return true;
        if (argument.startsWith(u"--") && !qtOptions.contains(argument.mid(2).section(u'=', 0, 0)))
            return true;
    }
    return false;
}

int runProgramOptions(const QStringList& arguments, SecretStore* secrets)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramOptions", "Builds the command line that starts the game Varnok and edits the game's settings file.\n"
                          "Without options, opens the window."));
    // Also adds "--help-all", which is checked by name below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption printOption(
        QStringLiteral("print-command-line"),
        QCoreApplication::translate("ProgramOptions",
                                    "Print the command line composed from the stored options and game folder."));
    const QCommandLineOption showPasswordOption(
        QStringLiteral("show-password"),
        QCoreApplication::translate(
            "ProgramOptions",
            "With --print-command-line or --print-launch, show the player password instead of asterisks; "
            "only then is the desktop's secret service asked for it."));
    const QCommandLineOption withoutPasswordOption(
        QStringLiteral("go-on-without-password"),
        offersExec()
            ? QCoreApplication::translate(
                  "ProgramOptions",
                  "With --launch or --exec, start the game even when the stored password cannot be read.")
            : QCoreApplication::translate(
                  "ProgramOptions", "With --launch, start the game even when the stored password cannot be read."));
    const QCommandLineOption launchOption(
        QStringLiteral("launch"),
        QCoreApplication::translate("ProgramOptions", "Start the game with the stored options, without a window."));
    const QCommandLineOption execOption(
        QStringLiteral("exec"),
        QCoreApplication::translate(
            "ProgramOptions",
            "As --launch, but Tolvo becomes the game (same process), for a service manager to supervise."));
    const QCommandLineOption printLaunchOption(QStringLiteral("print-launch"), printLaunchHelp());
    const QCommandLineOption setOption(
        QStringLiteral("set"),
        QCoreApplication::translate(
            "ProgramOptions",
            "Store an option as the window does, before anything else is done; repeatable. Check boxes "
            "take 1 or 0."),
        QStringLiteral("KEY=VALUE"));
    const QCommandLineOption profileOption(
        QStringLiteral("profile"),
        QCoreApplication::translate(
            "ProgramOptions",
            "Work on profile NAME instead of the options in use: the other options read and --set writes "
            "its values; the options in use and the active profile stay as they are."),
        QStringLiteral("NAME"));
    const QCommandLineOption saveProfileOption(
        QStringLiteral("save-profile"),
        QCoreApplication::translate("ProgramOptions",
                                    "Save the options in use as profile NAME (replacing one of that name)."),
        QStringLiteral("NAME"));
    const QCommandLineOption listProfilesOption(
        QStringLiteral("list-profiles"),
        QCoreApplication::translate("ProgramOptions", "Print the names of the profiles, one a line."));
    // --exec is defined only where offersExec(); each later check of it is guarded, since isSet on
    // an undefined option only warns.
    parser.addOptions({printOption, printLaunchOption, showPasswordOption, launchOption});
    if (offersExec())
        parser.addOption(execOption);
    parser.addOptions({setOption, profileOption, saveProfileOption, listProfilesOption, withoutPasswordOption});

    // parse rather than process, so that an error exits with code 2 through badUsage instead of
    // through Qt.
    if (!parser.parse(arguments))
        return badUsage(parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return Done;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, AppInfo::title() + u' ' + AppInfo::versionText() + u'\n');
        return Done;
    }
    if (!parser.positionalArguments().isEmpty())
        return badUsage(QCoreApplication::translate("ProgramOptions", "unexpected argument '%1'")
                            .arg(parser.positionalArguments().constFirst()));
    // Every usage check runs before the preference file is opened, so a bad combination changes
    // nothing.
    if (parser.isSet(showPasswordOption) && !parser.isSet(printOption) && !parser.isSet(printLaunchOption))
        return badUsage(QCoreApplication::translate(
            "ProgramOptions", "--show-password goes with --print-command-line or --print-launch"));
    if (parser.isSet(withoutPasswordOption) && !parser.isSet(launchOption) &&
        !(offersExec() && parser.isSet(execOption)))
        return badUsage(
            offersExec()
                ? QCoreApplication::translate("ProgramOptions", "--go-on-without-password goes with --launch or --exec")
                : QCoreApplication::translate("ProgramOptions", "--go-on-without-password goes with --launch"));
    if (parser.isSet(launchOption) && offersExec() && parser.isSet(execOption))
        return badUsage(QCoreApplication::translate("ProgramOptions", "--launch and --exec exclude each other"));
    if (const QString why = contradiction(parser); !why.isEmpty())
        return badUsage(why);

    if (parser.isSet(profileOption) && parser.isSet(saveProfileOption))
        return badUsage(QCoreApplication::translate(
            "ProgramOptions", "--save-profile saves the options in use; it does not go with --profile"));
    // The same option given twice yields two values, which is refused.
    if (parser.values(profileOption).size() > 1 || parser.values(saveProfileOption).size() > 1)
        return badUsage(QCoreApplication::translate("ProgramOptions", "--profile and --save-profile take one name"));

    // The options in use, with the active profile written through; or the named profile alone.
    PreferenceStore store;
    // A mirror only when no --profile is given and some profile is active.
    std::optional<PreferenceStore> mirror;
    const Profiles profiles(store.file());
    if (parser.isSet(profileOption)) {
        const QString name = parser.value(profileOption);
        const std::optional<Profile> profile = profiles.find(name);
        if (!profile)
            return fail(Refused, profiles.unknownMessage(name));
        // Same file, rebound to the profile's section; the options in use stay untouched.
        store = PreferenceStore(store.file(), profile->section);
    } else if (const std::optional<Profile> active = profiles.active()) {
        mirror = PreferenceStore(store.file(), active->section);
    }

    // The fixed order set, save, list, print, launch means "--set ... --print-command-line" prints
    // the new values, and --save-profile saves after the sets.
    if (parser.isSet(setOption)) {
        if (const int status = applySettings(parser.values(setOption), secrets, store, mirror); status != Done)
            return status;
    }
    if (parser.isSet(saveProfileOption)) {
        if (const int status = saveProfile(parser.value(saveProfileOption), secrets); status != Done)
            return status;
    }
    if (parser.isSet(listProfilesOption)) {
        for (const QString& name : profiles.names())
            print(stdout, name + u'\n');
    }
    if (parser.isSet(printOption))
        printCommandLine(store, parser.isSet(showPasswordOption), secrets);
    if (parser.isSet(printLaunchOption)) {
        if (const int status = printLaunch(store, parser.isSet(showPasswordOption), secrets); status != Done)
            return status;
    }
    // --launch and --exec were excluded together above, so at most one of these two runs.
    if (parser.isSet(launchOption))
        return launchGame(store, secrets, Start::Detached, parser.isSet(withoutPasswordOption));
    if (offersExec() && parser.isSet(execOption))
        return launchGame(store, secrets, Start::Exec, parser.isSet(withoutPasswordOption));
    return Done;
}

// nullopt means the window should open; the QCoreApplication is made only for a command-line run.
std::optional<int> runProgramOptionsWithoutWindow(int& argc, char** argv,
                                                  const std::function<std::unique_ptr<SecretStore>()>& makeSecrets)
{
    QStringList arguments;
    // Decoded here only for the check; the run itself uses QCoreApplication::arguments().
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!asksForCommandLine(arguments))
        return std::nullopt;
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::title());
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    const Translations translations;
    // With no factory the store is null, which passwordInPreferences treats as no secret service.
    const std::unique_ptr<SecretStore> secrets = makeSecrets ? makeSecrets() : nullptr;
    return runProgramOptions(QCoreApplication::arguments(), secrets.get());
}
