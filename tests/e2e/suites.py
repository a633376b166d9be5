"""Lists the end-to-end suites for CTest, one per line: every TestCase class
with tests in every test_*.py here, as module.Class. A module that cannot be
imported is listed by its name alone, so that running it reports why.

Arguments are modules to leave out."""

import os
import sys
import unittest


def suites(here, left_out):
    found = []
    for name in sorted(os.listdir(here)):
        module, extension = os.path.splitext(name)
        if not name.startswith("test_") or extension != ".py" or module in left_out:
            continue
        loaded = unittest.defaultTestLoader.discover(here, pattern=name, top_level_dir=here)
        for test in iterate(loaded):
            if isinstance(test, unittest.loader._FailedTest):
                suite = module
            else:
                suite = f"{module}.{type(test).__name__}"
            if suite not in found:
                found.append(suite)
    return found


def iterate(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from iterate(item)
        else:
            yield item


if __name__ == "__main__":
    HERE = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, HERE)
    print("\n".join(suites(HERE, set(sys.argv[1:]))))
