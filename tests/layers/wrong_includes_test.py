#!/usr/bin/env python3
"""Probes of the layers: each is one include, compiled as a file of a layer is compiled, and put in a tree of
its own for scripts/check-layers. An include that points up must fail both; one that points down builds."""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

# Whose compile command a layer's probe borrows: a file of that layer.
LAYER_FILES = {
    "engine": "engine/core/Director.cpp",
    "Common": "Common/GameLayer.cpp",
    "Game": "Game/app/GameApp.cpp",
    "host/common": "host/common/InputRouter.cpp",
    "host/desktop": "host/desktop/Host.cpp",
}

# (layer, include, header the compiler misses or None when it builds, whether scripts/check-layers refuses it)
CASES = [
    ("engine", '"Common/GameLayer.h"', "Common/GameLayer.h", True),
    ("engine", '"Game/app/GameManager.h"', "Game/app/GameManager.h", True),
    ("engine", '"engine/render/SdlRenderer.h"', None, False),
    ("Common", '"Game/app/GameManager.h"', "Game/app/GameManager.h", True),
    ("Common", '"host/common/InputRouter.h"', "host/common/InputRouter.h", True),
    ("Common", "<SDL.h>", "SDL.h", True),
    ("Common", '"engine/scene/Node.h"', None, False),
    ("Game", '"host/common/InputRouter.h"', "host/common/InputRouter.h", True),
    ("Game", '"host/desktop/Window.h"', "host/desktop/Window.h", True),
    ("Game", "<SDL.h>", "SDL.h", True),
    # The engine's drawing to SDL is the hosts': the game has no SDL to compile it with.
    ("Game", '"engine/render/SdlRenderer.h"', "SDL.h", False),
    ("Game", '"Common/GameLayer.h"', None, False),
    ("host/common", '"host/desktop/Window.h"', "host/desktop/Window.h", True),
    ("host/common", '"Game/app/GameApp.h"', None, False),
    ("host/desktop", '"host/common/InputRouter.h"', None, False),
]


def borrowed_command(entries, source, path):
    wanted = os.path.join(source, path)
    for entry in entries:
        if os.path.realpath(os.path.join(entry["directory"], entry["file"])) == os.path.realpath(wanted):
            args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            return entry["directory"], args
    sys.exit(f"{path} is not in compile_commands.json: the test needs a build of that layer")


def probe_command(args, probe):
    out = [args[0]]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MT", "-MF", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD"):
            out.append(arg)
    return out + ["-fsyntax-only", probe]


def compile_probe(case, command, folder, index):
    layer, include, missing, _ = case
    probe = os.path.join(folder, f"compile_{index}.cpp")
    with open(probe, "w") as f:
        f.write(f"#include {include}\n")
    directory, args = command
    run = subprocess.run(probe_command(args, probe), cwd=directory, capture_output=True, text=True)
    what = f"{layer} including {include}"
    if missing is None:
        return None if run.returncode == 0 else f"{what} should build:\n{run.stderr}"
    if run.returncode == 0:
        return f"{what} built: the layers' include roots let it through"
    if f"{missing}: No such file or directory" not in run.stderr:
        return f"{what} failed, but not for want of {missing}:\n{run.stderr}"
    return None


def check_probes(check, folder):
    tree = os.path.join(folder, "tree")
    names = {}
    for index, (layer, include, _, _) in enumerate(CASES):
        os.makedirs(os.path.join(tree, layer), exist_ok=True)
        name = os.path.join(layer, f"probe_{index}.cpp")
        with open(os.path.join(tree, name), "w") as f:
            f.write(f"#include {include}\n")
        names[index] = name
    run = subprocess.run(["bash", check, tree], capture_output=True, text=True)
    failures = []
    refused = [c[3] for c in CASES]
    if (run.returncode != 0) != any(refused):
        failures.append(f"scripts/check-layers exited {run.returncode}:\n{run.stdout}{run.stderr}")
    for index, case in enumerate(CASES):
        listed = f"{names[index]}:1:" in run.stdout
        if listed != case[3]:
            verb = "does not refuse" if case[3] else "refuses"
            failures.append(f"scripts/check-layers {verb} {case[0]} including {case[1]}:\n{run.stdout}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--check", required=True)
    options = parser.parse_args()
    with open(options.compile_commands) as f:
        entries = json.load(f)
    commands = {layer: borrowed_command(entries, options.source, path) for layer, path in LAYER_FILES.items()}
    with tempfile.TemporaryDirectory(prefix="gf-layers-") as folder:
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            jobs = [pool.submit(compile_probe, case, commands[case[0]], folder, i) for i, case in enumerate(CASES)]
            failures = [job.result() for job in jobs if job.result()]
        failures += check_probes(options.check, folder)
    for failure in failures:
        print(failure)
    print(f"{len(CASES)} probes, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
