#!/usr/bin/env python3
"""Layer check. KORVO_SOURCE_FOLDERS in the top CMakeLists.txt is the one ordered list of the
layers, lowest first. The check fails
- when a folder's library links (through its DEPS, or what they pass on) a folder listed after it:
  dependencies point down only, so no two folders can need each other;
- when a file under src/<folder>/ (headers too, so header-only code is covered) includes a header
  of a folder its folder's targets do not link (with what those pass on), or of a folder listed
  after its own;
- when the Layers block of docs/architecture.md does not name the folders of the list, highest
  first (the engine's folders as one line, `engine/*`).
The links come from the build (korvo_layers.txt, written by CMake), so a new library needs no
second list.

usage: check-layers.py <build dir>/korvo_layers.txt      exits 1 on a fault"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
layers = pathlib.Path(sys.argv[1])


def ordered_folders():
    """The folders of KORVO_SOURCE_FOLDERS in order, with their line in CMakeLists.txt."""
    lines = (root / "CMakeLists.txt").read_text().splitlines()
    start = next(i for i, line in enumerate(lines) if line.strip() == "set(KORVO_SOURCE_FOLDERS")
    folders = []
    for number, line in enumerate(lines[start + 1:], start + 2):
        entry = line.split("#")[0].strip()
        if entry == ")":
            return folders
        if entry:
            folders.append((entry, number))
    sys.exit("CMakeLists.txt: KORVO_SOURCE_FOLDERS is not closed")


order = ordered_folders()
rank = {folder: index for index, (folder, _) in enumerate(order)}
list_line = dict(order)

folder_of = {}  # target -> source folder
links = {}  # target -> the libraries it links
passed = {}  # target -> the libraries it passes on to its users
for line in layers.read_text().splitlines():
    folder, target, linked, passed_on = line.split("|")
    folder_of[target] = folder
    # $<LINK_ONLY:...> is linked but passes no include paths on.
    links[target] = [re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", t) for t in linked.split()]
    passed[target] = [t for t in passed_on.split() if not t.startswith("$<")]

faults = []
stale = sorted({f for f in folder_of.values() if f not in rank})
if stale:
    sys.exit(f"{layers}: folders {', '.join(stale)} are not in KORVO_SOURCE_FOLDERS; configure the build again")


def where(folder):
    return f"CMakeLists.txt:{list_line[folder]}"


def deps_line(folder, target):
    """The line of src/<folder>/CMakeLists.txt that names `target`."""
    path = root / "src" / folder / "CMakeLists.txt"
    word = re.compile(r"(?<![\w:])" + re.escape(target) + r"(?![\w:])")
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if word.search(line.split("#")[0]):
            return f"src/{folder}/CMakeLists.txt:{number}"
    return f"src/{folder}/CMakeLists.txt"


# Direction: every link of a folder's targets names a folder listed before it (or its own).
edges = {}  # folder -> folders its targets link
for target, folder in folder_of.items():
    for linked in links[target] + passed[target]:
        other = folder_of.get(linked)
        if other is None or other == folder:
            continue
        edges.setdefault(folder, set()).add(other)
        if rank[other] > rank[folder]:
            named = other if linked == other else f"{other} ({linked})"
            fault = (f"{deps_line(folder, linked)}: {folder} links {named}, but {other} stands above "
                     f"{folder} in KORVO_SOURCE_FOLDERS ({where(other)}, {folder} at {where(folder)}); a "
                     f"library links only the folders listed before it")
            if fault not in faults:
                faults.append(fault)


def cycle_through(start):
    """A path of links from `start` back to itself, or None."""
    stack = [(start, [start])]
    seen = set()
    while stack:
        folder, path = stack.pop()
        for other in sorted(edges.get(folder, ())):
            if other == start:
                return path + [start]
            if other not in seen:
                seen.add(other)
                stack.append((other, path + [other]))
    return None


reported = set()
for folder, _ in order:
    path = cycle_through(folder) if folder in edges else None
    if path and frozenset(path) not in reported:
        reported.add(frozenset(path))
        faults.append(f"a cycle of libraries: {' -> '.join(path)}")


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


include = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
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
        if target is None or target == home:
            continue
        line = text.count("\n", 0, match.start()) + 1
        if rank[target] > rank[home]:
            faults.append(f"src/{relative}:{line}: includes \"{match.group(1)}\" of src/{target}, which stands above "
                          f"src/{home} in KORVO_SOURCE_FOLDERS ({where(target)}, {home} at {where(home)}); move "
                          f"the code down, or let the lower folder declare an interface the upper one implements")
        elif target not in allowed[home]:
            faults.append(f"src/{relative}:{line}: includes \"{match.group(1)}\", but src/{home} does not link "
                          f"the library of src/{target} (add it to the DEPS in src/{home}/CMakeLists.txt, "
                          f"or leave the include out)")


def documented_layers():
    """The first word of each entry of the Layers block of docs/architecture.md, with its line."""
    lines = (root / "docs/architecture.md").read_text().splitlines()
    start = lines.index("## Layers")
    fence = next(i for i in range(start, len(lines)) if lines[i].startswith("```"))
    entries = []
    for number in range(fence + 1, len(lines)):
        if lines[number].startswith("```"):
            return entries
        if lines[number] and not lines[number][0].isspace():
            entries.append((lines[number].split()[0], number + 1))
    return entries


expected = []
for folder, _ in reversed(order):
    name = "engine/*" if folder.startswith("engine/") else folder
    if name not in expected:
        expected.append(name)
documented = documented_layers()
for index, name in enumerate(expected):
    if index >= len(documented):
        faults.append(f"docs/architecture.md: the Layers block ends before {name}; it lists the folders of "
                      f"KORVO_SOURCE_FOLDERS highest first: {', '.join(expected)}")
        break
    if documented[index][0] != name:
        faults.append(f"docs/architecture.md:{documented[index][1]}: the Layers block has {documented[index][0]} "
                      f"where KORVO_SOURCE_FOLDERS puts {name}; it lists the folders highest first: "
                      f"{', '.join(expected)}")
        break
else:
    if len(documented) > len(expected):
        extra = documented[len(expected)]
        faults.append(f"docs/architecture.md:{extra[1]}: the Layers block names {extra[0]}, which is not in "
                      f"KORVO_SOURCE_FOLDERS")

for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"layers: {len(allowed)} library folders link and {checked} files include only folders listed below "
      f"their own; docs/architecture.md lists the {len(order)} folders in order")
