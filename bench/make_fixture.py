#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the benchmark fixture: a game folder with a 3,000-line settings file (about 120 sections, the eight that
Tolvo edits scattered among them) and a 5,000-line preference file."""
import os
import random
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "bench-data"
rng = random.Random(17)

def ours():
    dm = ["bMultiPlayerBots=True", "bChangeLevels=True", "bNoMonsters=False", "bMuteSpectators=False",
          "bHumansOnly=False", "bAllowRemoteAdmin=False", "bCoopWeaponMode=False", "AutoAim=0.93", "MaxPlayers=16",
          "FragLimit=30", "TimeLimit=0", "InitialBots=4", "MaxSpectators=2", "AdminPassword="]
    team = ["bSpawnInTeamArea=True", "bNoMonsters=False", "bMuteSpectators=False", "bHumansOnly=False",
            "bAllowRemoteAdmin=False", "bCoopWeaponMode=False", "AutoAim=1", "MaxSpectators=2",
            "FriendlyFireScale=.5", "GoalTeamScore=100", "MaxTeams=2", "MaxTeamSize=8", "AdminPassword="]
    small = ["bNoMonsters=False", "bMuteSpectators=False", "bHumansOnly=False", "bAllowRemoteAdmin=False",
             "bCoopWeaponMode=False", "AutoAim=1", "MaxSpectators=2", "AdminPassword="]
    coop = ["bNoFriendlyFire=False"] + small
    bots = ["bAdjustSkill=False", "bRandomOrder=True"]
    skins = ["Male3Blue", "Female1Red", "ZhTrooperA", "Male1Green", "custom"]
    for i in range(15):
        bots += [f"BotNames[{i}]=Bot{i}", f"BotTeams[{i}]={i % 2}", f"BotSkills[{i}]={40 + 10 * i}",
                 f"BotClasses[{i}]=Varnoki.MaleThreeBot", f"BotSkins[{i}]={skins[i % len(skins)]}"]
    fav = []
    for i in range(12):
        fav += [f"Aliases[{i}]=Server {i}", f"Favorites[{i}]=192.0.2.{i + 1}:7777"]
    maps = [f"Maps[{i}]=DMMap{i:02}.vnk" for i in range(32)] + ["MapNum=3"]
    return {"VarnokI.DeathMatchGame": dm, "VarnokI.TeamGame": team, "VarnokI.CoopGame": coop,
            "VarnokI.KingOfTheHill": small, "VarnokI.DarkMatch": small, "VarnokI.BotInfo": bots,
            "VarnokI.VarnokFavoritesMenu": fav, "VarnokI.DMmaplist": maps}

def filler_section(index, lines):
    body = [f"; settings of package {index}"] if index % 5 == 0 else []
    for k in range(lines):
        body.append(f"Property{k}={rng.choice(['True', 'False', str(rng.randint(0, 99999)), 'Engine.Thing' + str(k)])}")
    return body

def settings_file(total_lines=3000, sections=120):
    own = ours()
    names = list(own)
    slots = sorted(rng.sample(range(sections), len(names)))
    own_lines = sum(len(v) + 2 for v in own.values())
    per = (total_lines - own_lines) // (sections - len(names)) - 2
    lines = []
    filler = 0
    for s in range(sections):
        if s in slots:
            name = names[slots.index(s)]
            body = own[name]
        else:
            name = f"Package{filler}.Settings"
            body = filler_section(filler, per)
            filler += 1
        lines += [f"[{name}]"] + body + [""]
    while len(lines) < total_lines:
        lines.insert(-1, f"Extra{len(lines)}=1")
    return lines[:total_lines]

def preference_file(total_lines=5000):
    lines = ["[Tolvo]", "VarnokPath=C:\\Varnok\\", "name=Ann", "nosound=1", ""]
    i = 0
    while len(lines) < total_lines:
        lines += [f"[Program{i}]"] + [f"Value{k}={rng.randint(0, 10**9)}" for k in range(20)] + [""]
        i += 1
    return lines[:total_lines]

os.makedirs(os.path.join(out, "game", "System"), exist_ok=True)
with open(os.path.join(out, "game", "System", "Varnok.ini"), "wb") as f:
    f.write("\r\n".join(settings_file()).encode("cp1252") + b"\r\n")
with open(os.path.join(out, "win.ini"), "wb") as f:
    f.write("\r\n".join(preference_file()).encode("utf-8") + b"\r\n")
print(f"fixture written to {out}")
