#!/usr/bin/env python3
"""Layer check: every file under src/<folder>/ (headers too, so header-only code is covered) may
include only its own folder's headers and those of the libraries its folder's targets link, with
what those pass on. The links come from the build (korvo_layers.txt, written by CMake), so a new
library needs no second list.

usage: check-layers.py <build dir>/korvo_layers.txt      exits 1 on a wrong include"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
layers = pathlib.Path(sys.argv[1])
folder_of = {}  # target -> source folder
links = {}  # target -> the libraries it links
passed = {}  # target -> the libraries it passes on to its users
for line in layers.read_text().splitlines():
    folder, target, linked, passed_on = line.split("|")
    folder_of[target] = folder
    links[target] = linked.split()
    # $<LINK_ONLY:...> is linked but passes no include paths on.
    passed[target] = [t for t in passed_on.split() if not t.startswith("$<")]

def passes(target, seen):
    """The folders a user of `target` may include through it."""
    if target not in folder_of or target in seen:
        return set()
    seen.add(target)
    found = {folder_of[target]}
    for t in passed[target]:
        found |= passes(t, seen)
    return found

allowed = {}  # folder -> the folders its files may include
for target, folder in folder_of.items():
    reach = allowed.setdefault(folder, {folder})
    for t in links[target]:
        reach |= passes(t, set())

folders = sorted(allowed, key=len, reverse=True)

def owner(path):
    """The library folder that holds `path` (relative to src/), or None."""
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
faults = []
checked = 0
for file in sorted((root / "src").rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    relative = file.relative_to(root / "src").as_posix()
    home = owner(relative)
    if home is None:
        faults.append(f"src/{relative}: not in a library folder of the build")
        continue
    checked += 1
    text = file.read_text()
    for match in include.finditer(text):
        target = owner(match.group(1))
        if target is None or target in allowed[home]:
            continue
        line = text.count("\n", 0, match.start()) + 1
        faults.append(f"src/{relative}:{line}: includes \"{match.group(1)}\", but src/{home} does not link "
                      f"the library of src/{target} (add it to the DEPS in src/{home}/CMakeLists.txt, "
                      f"or leave the include out)")
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"layers: {checked} files in {len(allowed)} library folders include only what their libraries link")
