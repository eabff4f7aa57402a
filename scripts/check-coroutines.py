#!/usr/bin/env python3
"""Fails on a `co_await` inside the condition of an `if`, `while`, `for` or `switch`: GCC 12
miscompiles it (after awaiting a task that completed at once, the coroutine never resumes its
own awaiter). Await into a variable first (docs/architecture.md, Tasks). Exits 1 on a breach.

usage: check-coroutines.py [file...]      without files: every source under src, tests, tools, bench"""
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


def closing(text, start, opening, closing_char):
    """Offset of the bracket that closes the one at start, or len(text)."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing_char:
            depth -= 1
            if depth == 0:
                return i
    return len(text)


lambda_head = re.compile(r"\s*(?:\(|mutable\b|constexpr\b|noexcept\b|->|\{)")
lambda_tail = re.compile(r"[^;{}()\[\]]*?\{")


def blank_lambda_bodies(condition):
    """The condition with the body of every lambda in it blanked: a lambda's body is its own code,
    while braces of initialisers (Options{1}) stay the condition's."""
    text = list(condition)
    i = 0
    while i < len(condition):
        if condition[i] != "[":
            i += 1
            continue
        before = condition[:i].rstrip()
        # A subscript follows a name, a call or another subscript; a lambda does not.
        if before and (before[-1].isalnum() or before[-1] in "_)]"):
            i += 1
            continue
        end = closing(condition, i, "[", "]")
        if end == len(condition) or not lambda_head.match(condition, end + 1):
            i += 1
            continue
        at = end + 1
        if condition[at:].lstrip().startswith("("):
            at = closing(condition, condition.index("(", at), "(", ")") + 1
        tail = lambda_tail.match(condition, at)
        if tail is None:
            i = end + 1
            continue
        body = tail.end() - 1
        body_end = closing(condition, body, "{", "}")
        for j in range(body, min(body_end + 1, len(condition))):
            if text[j] != "\n":
                text[j] = " "
        i = body_end + 1
    return "".join(text)


def sources():
    if len(sys.argv) > 1:
        return [pathlib.Path(name).resolve() for name in sys.argv[1:]]
    return [path for folder in folders for path in sorted((root / folder).rglob("*"))
            if path.suffix in (".h", ".cpp") and path.is_file()]


def shown(path):
    return path.relative_to(root) if path.is_relative_to(root) else path


faults = []
count = 0
for path in sources():
    count += 1
    text = comment_or_text.sub(blank, path.read_text(errors="replace"))
    for match in keyword.finditer(text):
        end = condition_end(text, match.end())
        condition = blank_lambda_bodies(text[match.end():end])
        if "co_await" in condition:
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"{shown(path)}:{line}: co_await in the condition of "
                          f"'{match.group(1)}'; await into a variable first")
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit(1)
print(f"coroutines: {count} files keep co_await out of conditions")
