#!/usr/bin/env python3
"""Reads back what `lumdrv --frontend` wrote for one front-end, as the front-end reads it, and prints one line
per machine: its title, its launch file, its three pictures and the command the front-end would run for it,
as a JSON list of arguments.

    frontend_files.py es-de|pegasus|attract-mode FOLDER

Exits 1 naming what is missing or wrong."""

import json
import os
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ET


def fail(text):
    print(f"frontend_files: {text}", file=sys.stderr)
    sys.exit(1)


def es_escaped(path):
    """%ROM% as ES-DE puts it in: a backslash before each character the shell would read."""
    return "".join("\\" + c if c in "\\ '\"!$^&*(){}[]?;<>" else c for c in path)


def key_values(path):
    """The `key value` or `key: value` lines of a Pegasus or Attract-Mode file, in order."""
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            pairs.append(line)
    return pairs


def es_de(folder):
    systems = ET.parse(os.path.join(folder, "custom_systems/es_systems.xml")).getroot()
    ours = [s for s in systems.findall("system") if s.findtext("name") == "lumdrv"]
    if len(ours) != 1:
        fail(f"es_systems.xml holds {len(ours)} lumdrv systems")
    system = ours[0]
    rom_folder, extension = system.findtext("path"), system.findtext("extension")
    command = system.find("command").text
    games = ET.parse(os.path.join(folder, "gamelists/lumdrv/gamelist.xml")).getroot().findall("game")
    media = os.path.join(folder, "downloaded_media/lumdrv")
    for game in games:
        relative = game.findtext("path")
        if not relative.startswith("./"):
            fail(f"the game path {relative} does not begin with ./")
        launch = os.path.join(rom_folder, relative[2:])
        stem = os.path.splitext(os.path.basename(launch))[0]
        if not launch.endswith(extension):
            fail(f"{launch} does not end with the system's extension {extension}")
        pictures = [os.path.join(media, kind, stem + ".png") for kind in ("screenshots", "marquees", "titlescreens")]
        # ES-DE hands the command to a shell, %ROM% escaped.
        shell = subprocess.run(["sh", "-c", "printf '%s\\0' " + command.replace("%ROM%", es_escaped(launch))],
                               capture_output=True, text=True, check=True)
        words = shell.stdout.split("\0")[:-1]
        yield game.findtext("name"), launch, pictures, words


def pegasus(folder):
    with open(os.path.join(folder, "game_dirs.txt"), encoding="utf-8") as f:
        game_dirs = [line.rstrip("\n") for line in f]
    game_dir = os.path.join(folder, "lumdrv")
    if game_dirs.count(game_dir) != 1:
        fail(f"game_dirs.txt lists {game_dir} {game_dirs.count(game_dir)} times")
    launch_command, games, game = None, [], None
    for line in key_values(os.path.join(game_dir, "metadata.pegasus.txt")):
        key, _, value = line.partition(":")
        key, value = key.strip().lower(), value.strip()
        if key == "launch":
            launch_command = value
        elif key == "game":
            game = {"title": value}
            games.append(game)
        elif game is not None:
            game[key] = value
    for game in games:
        launch = os.path.join(game_dir, game["file"])
        pictures = [os.path.join(game_dir, game["assets." + kind]) for kind in ("screenshot", "marquee", "titlescreen")]
        # Pegasus splits the command itself at blanks outside double quotes; {file.path} goes in as it is.
        words = shlex.split(launch_command.replace("{file.path}", launch))
        yield game["title"], launch, pictures, words


def attract_mode(folder):
    emulator = {}
    artwork = {}
    for line in key_values(os.path.join(folder, "emulators/lumdrv.cfg")):
        key, _, value = line.partition(" ")
        value = value.strip()
        if key == "artwork":
            label, _, path = value.partition(" ")
            artwork[label] = path.strip()
        else:
            emulator[key] = value
    with open(os.path.join(folder, "romlists/lumdrv.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = lines[0].lstrip("#").split(";")
    for line in lines[1:]:
        entry = dict(zip(header, line.split(";")))
        if entry["Emulator"] != "lumdrv":
            fail(f"the romlist names the emulator {entry['Emulator']}")
        launch = os.path.join(emulator["rompath"], entry["Name"] + emulator["romext"])
        pictures = [os.path.join(artwork[label], entry["Name"] + ".png") for label in ("snap", "marquee", "title")]
        # Attract-Mode runs the executable itself with the arguments split at blanks outside double quotes.
        words = [emulator["executable"]] + shlex.split(emulator["args"].replace("[romfilename]", launch))
        yield entry["Title"], launch, pictures, words


readers = {"es-de": es_de, "pegasus": pegasus, "attract-mode": attract_mode}
for title, launch, pictures, words in readers[sys.argv[1]](sys.argv[2]):
    for path in [launch] + pictures:
        if not os.path.isfile(path):
            fail(f"{path} is not there")
    print(json.dumps({"title": title, "launch": launch, "pictures": pictures, "command": words}))
