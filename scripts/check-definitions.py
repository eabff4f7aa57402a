#!/usr/bin/env python3
"""Checks the rule of src/masterdata/definitions/: a header that declares a namespace names it
<Owner>Defs after the file (EnemyObjectDefs.h: namespace EnemyObjectDefs), so that the class
<Owner> of a later subsystem can take its own name and bring the enumerations in with `using`.
Outer namespaces (KorvoAudioDefinition::InGameEnemySoundDefs) are free. Exits 1 on a breach."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folder = root / "src/masterdata/definitions"
namespace = re.compile(r"^\s*namespace\s+([A-Za-z_][\w:]*)\s*\{", re.M)
faults = []
for header in sorted(folder.glob("*.h")):
    for match in namespace.finditer(header.read_text()):
        inner = match.group(1).split("::")[-1]
        line = header.read_text().count("\n", 0, match.start()) + 1
        where = f"{header.relative_to(root)}:{line}"
        if not inner.endswith("Defs"):
            faults.append(f"{where}: namespace {inner} must be named <Owner>Defs")
        elif inner != header.stem:
            faults.append(f"{where}: namespace {inner} must match its file name {header.stem}.h")
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"definitions: {len(list(folder.glob('*.h')))} headers follow the <Owner>Defs rule")
