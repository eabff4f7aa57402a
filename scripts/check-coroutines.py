#!/usr/bin/env python3
"""Fails on a `co_await` inside the condition of an `if`, `while`, `for` or `switch`: GCC 12
miscompiles it (after awaiting a task that completed at once, the coroutine never resumes its
own awaiter). Await into a variable first (docs/architecture.md, Tasks). Exits 1 on a breach."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folders = ["src", "tests", "tools", "bench"]
keyword = re.compile(r"\b(if|while|for|switch)\s*(?:constexpr\s*)?\(")
comment_or_text = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def blank(match):
    # Keeps line numbers and offsets.
    return "".join(c if c == "\n" else " " for c in match.group(0))


def condition_end(text, start):
    """Offset after the parenthesis that closes the one opened just before start."""
    depth = 1
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


faults = []
count = 0
for folder in folders:
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        count += 1
        text = comment_or_text.sub(blank, path.read_text(errors="replace"))
        for match in keyword.finditer(text):
            end = condition_end(text, match.end())
            condition = text[match.end():end]
            # A lambda's body inside the condition is its own code.
            if "co_await" in condition and "{" not in condition:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{path.relative_to(root)}:{line}: co_await in the condition of "
                              f"'{match.group(1)}'; await into a variable first")
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"coroutines: {count} files keep co_await out of conditions")
