#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the running program over the accessibility bus, with values in the boxes: every
# list is spoken by its own name, a labelled field's first "labelled by" is its own label, the page showing is the
# selected tab. Run inside a session bus with an accessibility bus (see tests/CMakeLists.txt).
import os, subprocess, sys, tempfile, time

import pyatspi

program, game = sys.argv[1], sys.argv[2]
home = tempfile.mkdtemp()
os.makedirs(os.path.join(home, ".config", "Tolvo"))
with open(os.path.join(home, ".config", "Tolvo", "win.ini"), "w") as f:
    f.write("[Tolvo]\nVarnokPath=%s\nSkinPack=Male3Blue.vtx\nskin=Male3Blue\ngame=VarnokI.TeamGame\n"
            "defaultplayer=VarnokI.MaleOne\nname=Ann\nOpenedINIFile=%sSystem/Varnok.ini\n" % (game, game))
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
proc = subprocess.Popen([program], env=env)
failures = []
try:
    app = None
    for _ in range(100):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name and "tolvo" in a.name.lower():
                app = a
        if app is not None and app.childCount:
            break
        time.sleep(0.2)
    if app is None:
        sys.exit("the program did not show up on the accessibility bus")
    time.sleep(1)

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
finally:
    proc.terminate()
    proc.wait()

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
