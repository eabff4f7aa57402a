#!/usr/bin/env python3
"""The coroutine check (scripts/check-coroutines.py) on small sources: what it must reject and
what it must let through."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "check-coroutines.py"

REJECTED = {
    "awaited call": "if (co_await Ready()) {}",
    "braced argument": "if (co_await f(Options{1})) {}",
    "braced argument in a while": "while (!co_await Next(Range{0, 2})) {}",
    "after a lambda argument": "if (co_await WaitUntil([] { return true; }, Timing{})) {}",
    "subscript then await": "for (int i = items[0]; co_await More(i); ++i) {}",
    "switch": "switch (co_await Pick(Choice{})) { default: break; }",
    "if constexpr": "if constexpr (co_await Flag{}) {}",
}
ACCEPTED = {
    "awaited into a variable": "const bool ready = co_await Ready();\nif (ready) {}",
    "await inside a lambda body": "if (Run([]() -> Task<bool> { co_return co_await Ready(); })) {}",
    "await inside a capturing lambda": "while (Loop([&x] mutable { co_await x; })) {}",
    "in a comment": "if (ready) {}  // co_await in if (co_await x)",
    "in a string": 'if (Log("if (co_await x)")) {}',
}


def check(source):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as file:
        file.write("void f() {\n" + source + "\n}\n")
    try:
        return subprocess.run([sys.executable, str(CHECK), file.name], capture_output=True, text=True)
    finally:
        pathlib.Path(file.name).unlink()


class CheckCoroutinesTest(unittest.TestCase):
    def test_rejects_an_await_in_a_condition(self):
        for name, source in REJECTED.items():
            with self.subTest(name):
                run = check(source)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(":2: co_await in the condition of", run.stderr)

    def test_lets_through_awaits_outside_conditions(self):
        for name, source in ACCEPTED.items():
            with self.subTest(name):
                run = check(source)
                self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
