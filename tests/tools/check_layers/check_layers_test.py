#!/usr/bin/env python3
"""The layer check on a small tree of three folders (low, mid, high, in that order): links and
includes that point up, a cycle, and a Layers block that differs from the list each fail, naming
the folders and the line."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "check-layers.py"

TOP = """project(t)
set(KORVO_SOURCE_FOLDERS
  low
  mid
  planned
  high
)
"""
DOCS = """# t

## Layers

```
high     the top
planned  (to come)
mid      the middle
low      the bottom
```
"""


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        (self.root / "scripts").mkdir()
        shutil.copy(SCRIPT, self.root / "scripts" / "check-layers.py")
        self.write("CMakeLists.txt", TOP)
        self.write("docs/architecture.md", DOCS)
        for folder, deps in (("low", ""), ("mid", "low"), ("high", "mid low")):
            self.write(f"src/{folder}/CMakeLists.txt", f"korvo_library({folder}\n  SOURCES A.cpp\n  DEPS {deps})\n")
            self.write(f"src/{folder}/A.cpp", f'#include "{folder}/A.h"\n')
            self.write(f"src/{folder}/A.h", "#pragma once\n")
        self.links = {"low": "", "mid": "low", "high": "mid low"}
        self.passed = {}  # folder -> what it passes on, when not all it links

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def check(self):
        layers = "".join(f"{f}|{f}|{links}|{self.passed.get(f, links)}\n" for f, links in self.links.items())
        self.write("build/korvo_layers.txt", layers)
        run = subprocess.run([sys.executable, str(self.root / "scripts/check-layers.py"),
                              str(self.root / "build/korvo_layers.txt")], capture_output=True, text=True)
        return run.returncode, run.stderr

    def test_a_tree_that_points_down_passes(self):
        self.write("src/high/B.cpp", '#include "mid/A.h"\n#include "low/A.h"\n')
        self.assertEqual(self.check(), (0, ""))

    def test_a_link_upward_names_both_folders_and_the_deps_line_and_the_cycle(self):
        self.write("src/low/CMakeLists.txt", "korvo_library(low\n  SOURCES A.cpp\n  DEPS high)\n")
        self.links["low"] = "high"
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/low/CMakeLists.txt:3: low links high, but high stands above low in "
                      "KORVO_SOURCE_FOLDERS (CMakeLists.txt:6, low at CMakeLists.txt:3)", errors)
        self.assertIn("a cycle of libraries: low -> high -> low", errors)

    def test_an_include_upward_names_both_folders_even_when_linked(self):
        for linked in ("", "high"):
            with self.subTest(linked=linked):
                self.links["mid"] = " ".join(filter(None, ["low", linked]))
                self.write("src/mid/B.cpp", '// b\n\n#include "high/A.h"\n')
                code, errors = self.check()
                self.assertEqual(code, 1)
                self.assertIn('src/mid/B.cpp:3: includes "high/A.h" of src/high, which stands above src/mid in '
                              "KORVO_SOURCE_FOLDERS", errors)

    def test_an_include_of_a_lower_folder_not_linked_asks_for_the_deps(self):
        self.links["high"] = "mid"
        self.passed["mid"] = ""
        self.write("src/high/B.cpp", '#include "low/A.h"\n')
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn('src/high/B.cpp:1: includes "low/A.h", but src/high does not link the library of src/low',
                      errors)

    def test_the_layers_block_follows_the_list(self):
        for docs, message in (
                (DOCS.replace("high     the top\nplanned  (to come)\n", "planned  (to come)\nhigh     the top\n"),
                 "docs/architecture.md:6: the Layers block has planned where KORVO_SOURCE_FOLDERS puts high"),
                (DOCS.replace("low      the bottom\n", ""), "the Layers block ends before low"),
                (DOCS.replace("low      the bottom\n", "low      the bottom\nother    more\n"),
                 "docs/architecture.md:10: the Layers block names other, which is not in KORVO_SOURCE_FOLDERS")):
            with self.subTest(message=message):
                self.write("docs/architecture.md", docs)
                code, errors = self.check()
                self.assertEqual(code, 1)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
