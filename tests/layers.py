#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on an include that goes up a layer and on an include cycle between units of src/.

A unit is a source file and its header, with the per-platform files (FooUnix.cpp, FooWin.cpp) counted as Foo.
Usage: layers.py SRC_DIR, or layers.py --self-test to check that both faults are found.
"""
import os
import re
import sys
import tempfile

# Lower layers first; options and gamesettings stand side by side and must not include each other.
RANKS = {"host": 0, "files": 1, "ini": 2, "options": 3, "gamesettings": 3, "app": 4, "ui": 5, "top": 6}
# Every layer is kept free of cycles; a layer left out of this set would be one whose units may include each other.
CYCLE_FREE = {"host", "files", "ini", "options", "gamesettings", "app", "ui"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer(path):
    parts = path.split("/")
    if parts[:2] == ["ini", "files"]:
        return "files"
    if len(parts) > 1 and parts[0] in RANKS:
        return parts[0]
    return "top"  # main.cpp, ConsoleMain.cpp and tools/ sit above every layer


def unit(path):
    stem = os.path.splitext(path)[0]
    return re.sub(r"(Unix|Win)$", "", stem)


def sources(src):
    for folder, _, files in os.walk(src):
        for name in files:
            if name.endswith((".cpp", ".h")):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, src).replace(os.sep, "/"), full


def check(src):
    faults = []
    edges = {}
    for rel, full in sorted(sources(src)):
        with open(full, encoding="utf-8") as f:
            text = f.read()
        for target in INCLUDE.findall(text):
            if not os.path.isfile(os.path.join(src, target)):
                continue  # generated files (.moc) and headers beside the file
            mine, theirs = layer(rel), layer(target)
            if RANKS[theirs] > RANKS[mine] or (RANKS[theirs] == RANKS[mine] and theirs != mine):
                faults.append(f"{rel}: includes {target}, from layer {theirs}, above or beside layer {mine}")
            if mine in CYCLE_FREE and unit(target) != unit(rel):
                edges.setdefault(unit(rel), set()).add(unit(target))
    faults += [f"include cycle between units: {', '.join(c)}" for c in cycles(edges)]
    return faults


def cycles(edges):
    """One cycle per strongly connected group of units (Tarjan), written as a path back to its start."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def self_test():
    files = {
        "ini/A.h": '#include "ini/B.h"\n',
        "ini/B.h": '#include "ini/A.h"\n',
        "ini/files/F.h": '#include "ini/A.h"\n',
        "options/O.h": '#include "gamesettings/G.h"\n',
        "gamesettings/G.h": "",
        "app/RunUnix.cpp": '#include "app/Run.h"\n#include "ini/files/F.h"\n',
        "app/Run.h": "",
    }
    with tempfile.TemporaryDirectory() as src:
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        got = check(src)
    want = [
        "ini/files/F.h: includes ini/A.h, from layer ini, above or beside layer files",
        "options/O.h: includes gamesettings/G.h, from layer gamesettings, above or beside layer options",
        "include cycle between units: ini/A, ini/B",
    ]
    if got != want:
        print("self-test: expected", want, "got", got, sep="\n")
        return 1
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
