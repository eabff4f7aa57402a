#!/usr/bin/env python3
"""Header check. Unity batches hide a header that leans on what an earlier file of its batch
included: the batch compiles, the plain build (-DKORVO_UNITY=OFF) does not. Each header of src/,
tools/, tests/ and bench/ is compiled here on its own, twice in one unit (so its include guard is
tried too), with the flags of a unit that includes it (ninja's dependency log; a header no unit
includes takes the flags of the target that owns its folder) and without the precompiled header.
Syntax only: nothing is generated, so the check costs about one plain compile of each header.

usage: check-headers.py <build dir> [-j N] [header ...]     exits 1 naming each header that does
not compile (every header of the four folders when none is named)
The build dir must be built (make header-check runs it on the sanitizer tree after make test's
build)."""
import argparse
import concurrent.futures
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tools", "tests", "bench")


def owning_folder(entry, build):
    """The source folder of a compile command: the unity unit's target folder, or the source's."""
    path = pathlib.Path(entry["file"])
    if "CMakeFiles" in path.parts:
        relative = pathlib.Path(*path.parts[: path.parts.index("CMakeFiles")]).relative_to(build)
        return root / relative
    return path.parent


def plain_flags(command):
    """The command's flags without its output, input, dependency file and precompiled header."""
    words = shlex.split(command)
    flags, skip = [], False
    for word in words[1:]:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c", "-MF", "-MT", "-MQ", "-include"):
            skip = True
            continue
        if word in ("-MD", "-MMD", "-Winvalid-pch") or word.startswith("-include"):
            continue
        flags.append(word)
    return words[0], flags


def compile_entries(build):
    """The C++ compile commands, each with its object file as "output"."""
    entries = []
    for entry in json.loads((build / "compile_commands.json").read_text()):
        words = shlex.split(entry["command"])
        if entry["file"].endswith((".cpp", ".cxx", ".cc")) and "-o" in words:
            entries.append(dict(entry, output=words[words.index("-o") + 1]))
    return entries


def commands_by_header(build, entries):
    """Each header's first including unit, from `ninja -t deps` (object, then its inputs)."""
    by_output = {entry["output"]: entry for entry in entries}
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True,
                             text=True, check=True).stdout
    by_header, entry = {}, None
    for line in listing.splitlines():
        if line and not line.startswith(" "):
            entry = by_output.get(line.split(":")[0])
        elif line.strip().endswith(".h") and entry is not None:
            header = (build / line.strip()).resolve()
            by_header.setdefault(header, entry)
    return by_header


def command_for(header, by_header, by_folder):
    if header in by_header:
        return by_header[header]
    folder = header.parent
    while folder != root.parent:
        if folder in by_folder:
            return by_folder[folder]
        folder = folder.parent
    return None


def check(header, entry, scratch):
    compiler, flags = plain_flags(entry["command"])
    unit = scratch / (str(header.relative_to(root)).replace("/", "_") + ".cpp")
    unit.write_text(f'#include "{header}"\n#include "{header}"\n')
    result = subprocess.run([compiler, *flags, "-fsyntax-only", str(unit)], cwd=entry["directory"],
                            capture_output=True, text=True)
    return header, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("-j", type=int, default=os.cpu_count())
    parser.add_argument("headers", nargs="*", type=pathlib.Path)
    args = parser.parse_intermixed_args()
    build = args.build.resolve()
    entries = compile_entries(build)
    by_header = commands_by_header(build, entries)
    by_folder = {}
    for entry in entries:
        by_folder.setdefault(owning_folder(entry, build), entry)
    headers = [h.resolve() for h in args.headers] or sorted(
        h for folder in FOLDERS for h in (root / folder).rglob("*.h"))
    faults = []
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        jobs = []
        for header in headers:
            entry = command_for(header, by_header, by_folder)
            if entry is None:
                faults.append(f"{header.relative_to(root)}: no target compiles its folder")
                continue
            jobs.append(pool.submit(check, header, entry, pathlib.Path(scratch)))
        for job in jobs:
            header, code, errors = job.result()
            if code != 0:
                lines = errors.strip().splitlines()
                first = "\n    ".join([line for line in lines if "error" in line][:3] or lines[:6])
                faults.append(f"{header.relative_to(root)}: does not compile on its own\n    {first}")
    for fault in faults:
        print(fault)
    print(f"header check: {len(headers)} headers, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
