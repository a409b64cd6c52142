#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the running program over the accessibility bus, with values in the boxes: every
# list is spoken by its own name, a labelled field's first "labelled by" is its own label, the page showing is the
# selected tab; a list's popup shows its items with the one its text names focused; the warning about a blank in the
# URL is a notification announced as it shows; Tab walks each page in reading order; an open list is expanded. Run inside a session bus with an
# accessibility bus (see tests/CMakeLists.txt); the keyboard checks need openbox, as a desktop gives the window the
# keyboard.
import os, shutil, subprocess, sys, tempfile, time

import pyatspi
from gi.repository import GLib

program, game = sys.argv[1], sys.argv[2]
home = tempfile.mkdtemp()
os.makedirs(os.path.join(home, ".config", "Tolvo"))
with open(os.path.join(home, ".config", "Tolvo", "win.ini"), "w") as f:
    f.write("[Tolvo]\nVarnokPath=%s\nSkinPack=Male3Blue.vtx\nskin=Male3Blue\ngame=VarnokI.TeamGame\n"
            "defaultplayer=VarnokI.MaleOne\nname=Ann\nOpenedINIFile=%sSystem/Varnok.ini\n" % (game, game))
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
events = []  # (type, detail1, source name, source role), as a screen reader receives them
def on_event(e):
    try:
        events.append((e.type, e.detail1, e.source.name, e.source.getRoleName()))
    except Exception:  # a source gone meanwhile
        pass
pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "focus:")
context = GLib.MainContext.default()
# Everything is waited for, never slept on: the suite runs on two loaded cores, where nothing takes a known time.
DEADLINE = 20
def pump_until(done, seconds=DEADLINE):
    """Receives events until done() holds or the deadline passes; whether it holds."""
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if done():
            # Events that arrived while done() asked the program are handed out too.
            while context.iteration(False):
                pass
            return True
        if time.time() >= end:
            return False
        time.sleep(0.02)
def count(kind):
    return len([e for e in events if e[0] == kind])

def wm_ready():
    # A running window manager names its window on the root window.
    check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return "window id" in check.stdout

wm = subprocess.Popen(["openbox", "--sm-disable"]) if shutil.which("openbox") else None
if wm and shutil.which("xprop") and not pump_until(wm_ready):
    wm.terminate()
    sys.exit("openbox did not start")
proc = subprocess.Popen([program], env=env)
failures = []
try:
    app = None
    def app_found():
        global app
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name and "tolvo" in a.name.lower():
                app = a
        return app is not None and app.childCount > 0
    if not pump_until(app_found):
        sys.exit("the program did not show up on the accessibility bus")
    frames = []
    def frame_showing():
        frames[:] = [c for c in app if c is not None and c.getRoleName() == "frame"]
        return bool(frames) and frames[0].getState().contains(pyatspi.STATE_SHOWING)
    if not pump_until(frame_showing):
        sys.exit("the program's window did not show")
    frame = frames[0]

    nodes = []
    def walk(node):
        nodes.append(node)
        for child in node:
            if child is not None:
                walk(child)
    walk(app)

    def text(node):
        try:
            return node.queryText().getText(0, -1)
        except NotImplementedError:
            return ""

    def labelled_by(node):
        for r in node.getRelationSet():
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return [(r.getTarget(i).name, r.getTarget(i).getRoleName()) for i in range(r.getNTargets())]
        return []

    def one(role, name):
        found = [n for n in nodes if n.getRoleName() == role and n.name == name]
        if len(found) != 1:
            failures.append("%s %r: found %d" % (role, name, len(found)))
            return None
        return found[0]

    # Lists, each holding a value: named by their own name, the value in their line.
    for name, value in [("?skin", "Male3Blue"), ("?game", "VarnokI.TeamGame"),
                        ("?defaultplayer", "VarnokI.MaleOne"), ("Bot 1 skin", "Male3Blue")]:
        combo = one("combo box", name)
        if combo is None:
            continue
        if "ShowMenu" not in [combo.queryAction().getName(i) for i in range(combo.queryAction().nActions)]:
            failures.append("%s offers no ShowMenu" % name)
        lines = [c for c in combo if c is not None and c.getRoleName() == "text"]
        if not lines or text(lines[0]) != value or lines[0].name != name:
            failures.append("%s: its line is %r" % (name, [(l.name, text(l)) for l in lines]))
    # Labelled fields: their own label first.
    for role, name, label in [("text", "?name", "?name:"), ("combo box", "?skin", "?skin:"),
                              ("text", "MaxPlayers", "MaxPlayers:"), ("text", "Maps[0]", "Maps[0]")]:
        node = one(role, name)
        if node is not None and labelled_by(node)[:1] != [(label, "label")]:
            failures.append("%s labelled by %r" % (name, labelled_by(node)))
    # The page showing is the selected tab, and only it.
    selected = [n.name for n in nodes
                if n.getRoleName() == "page tab" and n.getState().contains(pyatspi.STATE_SELECTED)]
    if selected != ["Command Line"]:
        failures.append("selected tabs: %r" % selected)

    # The warning about a blank in the URL: a notification, announced as it comes to show and when it comes to be
    # about another field, not at each key typed into the value it quotes. Each step waits for its event; the warning
    # going away closes the row, so that an announcement too many would have arrived by then.
    level, name = one("text", "levelname"), one("text", "?name")
    notices = lambda: [e for e in events if e[0] == "object:state-changed:showing" and e[3] == "notification"]
    if level is not None and name is not None:
        del events[:]
        level.queryEditableText().setTextContents("DM Deck")
        pump_until(lambda: notices())
        level.queryEditableText().setTextContents("DMX Deck")  # the quoted value changes, the field does not
        name.queryEditableText().setTextContents("Ann Lee")
        level.queryEditableText().setTextContents("DM-Deck")  # now about the name
        pump_until(lambda: len(notices()) >= 2)
        name.queryEditableText().setTextContents("Ann")
        if not pump_until(lambda: [e for e in notices() if e[1] == 0]):
            failures.append("the warning did not go away: %r" % notices())
        shown = [e[2] for e in notices() if e[1] == 1]
        if len(shown) != 2 or "first blank" not in shown[0] or "name as 'Ann'" not in shown[1]:
            failures.append("warning announced as %r" % notices())

    # Each page's Tab stops as the bus tells the focus: the "?" buttons and the scroll areas are none of them.
    switches = ["-profile", "-nosound", "-nodsound", "-noddraw", "-nohard", "-log", "-firstrun", "-nologwin",
                "-conflicts", "-nok6", "-nommx", "-noreplace", "-make", "-make -h", "-editor", "-server", "-silent",
                "-strict", "-nobind", "-showdep", "-nogc", "-alladmin"]
    command_line = (["server.site.name.com", "levelname", "#teleportername", "?name", "?password", "?team",
                     "Skin Package", "?skin", "?defaultplayer", "?game", "?listen"] + switches +
                    ["Pick LOG file", "LOG", "Clear INI", "INI", "Clear READINI", "READINI", "PORT", "MULTIHOME",
                     "Command Line"])
    bots = ["AdjustSkill", "RandomOrder"]
    for i in range(1, 16):
        bots += ["Bot %d %s" % (i, what) for what in ("name", "team", "skill", "skin package", "skin")]
    pages = [("Command Line", command_line, len(command_line)), ("Game Settings", None, 53), ("BotInfo", bots, 77),
             ("Favorites", None, 36), ("DMMaps", None, 33)]
    tabs = {n.name: n for n in nodes if n.getRoleName() == "page tab"}
    tab_list = [n for n in nodes if n.getRoleName() == "page tab list"]
    # The window manager gives the window the keyboard.
    wm_keys = bool(wm)
    if wm and not pump_until(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)):
        failures.append("the window never became active")
        wm_keys = False
    for page, expected, stops_count in pages if wm_keys else []:
        tab = tabs.get(page)
        if tab is None or not tab_list:
            failures.append("no tab %r" % page)
            continue
        tab.queryAction().doAction(0)
        tab_list[0].queryComponent().grabFocus()
        if not pump_until(lambda: tab.getState().contains(pyatspi.STATE_SELECTED) and
                          tab_list[0].getState().contains(pyatspi.STATE_FOCUSED)):
            failures.append("%s: the tab row did not take the focus" % page)
            continue
        del events[:]
        for i in range(stops_count + 1):
            pyatspi.Registry.generateKeyboardEvent(0xff09, None, pyatspi.KEY_SYM)  # Tab
            if not pump_until(lambda: count("focus:") > i):
                failures.append("%s: Tab %d moved no focus" % (page, i + 1))
                break
        stops = [(e[2], e[3]) for e in events if e[0] == "focus:"]
        names = [name for name, role in stops]
        if expected is not None and names != expected + [""]:
            failures.append("%s: Tab goes %r" % (page, names))
        if len(stops) != stops_count + 1 or stops[-1][1] != "page tab list":
            failures.append("%s: %d stops, then %r" % (page, len(stops), stops[-1:]))
        for name, role in stops[:-1]:
            if not name or name.startswith("Help: ") or role in ("scroll pane", "filler", "panel"):
                failures.append("%s: a stop at %r (%s)" % (page, name, role))

    # A list's popup, opened as Alt+Down does, is the list's child with its items; the item that the text names is
    # the focus, so that a screen reader says it and its place ("2 of 5") at once.
    game = one("combo box", "?game")
    if game is not None:
        del events[:]
        action = game.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("ShowMenu"))
        pump_until(lambda: [e for e in events if e[0] == "focus:" and e[3] == "list item"])
        lists = [c for c in game if c is not None and c.getRoleName() == "list"]
        items = [(c.name, c.getIndexInParent(), c.getState().contains(pyatspi.STATE_FOCUSED)) for c in lists[0]] \
            if lists else []
        if [name for name, _, _ in items] != ["VarnokI.DeathMatchGame", "VarnokI.TeamGame", "VarnokI.CoopGame",
                                               "VarnokI.KingOfTheHill", "VarnokI.DarkMatch"]:
            failures.append("?game's popup holds %r" % items)
        elif [(name, index) for name, index, focused in items if focused] != [("VarnokI.TeamGame", 1)]:
            failures.append("?game's popup focuses %r" % [i for i in items if i[2]])
        focus = [(e[2], e[3]) for e in events if e[0] == "focus:"]
        if focus[-1:] != [("VarnokI.TeamGame", "list item")]:
            failures.append("the focus after opening ?game went to %r" % focus)
        # Open, the list is expanded; closed with Escape, it is no longer. (The program also sends the change as it
        # happens, but Qt 6.4's bridge does not pass "expanded" changes on to the bus, so only the state is asked.)
        expanded = lambda: game.getState().contains(pyatspi.STATE_EXPANDED)
        if not pump_until(expanded):
            failures.append("?game open but not expanded")
        if wm_keys:
            pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)  # Escape
            if not pump_until(lambda: not expanded()):
                failures.append("?game closed but still expanded")
finally:
    proc.terminate()
    proc.wait()
    if wm:
        wm.terminate()
        wm.wait()

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
