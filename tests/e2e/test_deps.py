"""./deps, the script that installs the Debian packages a use needs, run on a
make-believe machine: dpkg, dpkg-query, apt-get, sudo and id are stand-ins
that answer from one file and write down every call, and nothing else is on
PATH, so the machine's real packages are never looked at or touched. The
stand-in machine has every package but those a test leaves out."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

# The script runs on the build machine: the native build's tests cover it,
# and a cross build's, whose programs run in an emulator, leave it alone.
CROSS_BUILD = bool(os.environ.get("DISEQUAZIONE_RUNNER"))
DEPS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "deps")
BASH = shutil.which("bash") or "/bin/bash"

# Each stand-in reads the machine from machine.json, beside it, and appends
# its call to calls.json: one JSON list a line, the command and its
# arguments, then whether it ran as root and what DEBIAN_FRONTEND it saw.
COMMON = r'''#!{python}
import json, os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "machine.json")) as f:
    machine = json.load(f)
root = machine["uid"] == 0 or os.environ.get("STAND_IN_SUDO") == "1"
with open(os.path.join(HERE, "calls.json"), "a") as f:
    f.write(json.dumps([os.path.basename(sys.argv[0])] + sys.argv[1:]
                       + [root, os.environ.get("DEBIAN_FRONTEND")]) + "\n")
def save():
    with open(os.path.join(HERE, "machine.json"), "w") as f:
        json.dump(machine, f)
'''

STAND_INS = {
    "id": r'''
assert sys.argv[1:] == ["-u"], sys.argv
print(machine["uid"])
''',
    "sudo": r'''
arguments = sys.argv[1:]
environment = dict(os.environ, STAND_IN_SUDO="1")
while "=" in arguments[0]:
    name, value = arguments.pop(0).split("=", 1)
    environment[name] = value
path = os.path.join(HERE, arguments[0])
os.execve(path, [path] + arguments[1:], environment)
''',
    "sleep": r'''
assert sys.argv[1:] == ["10"], sys.argv
''',
    "dpkg": r'''
arguments = sys.argv[1:]
if arguments == ["--print-architecture"]:
    print(machine["native"])
elif arguments == ["--print-foreign-architectures"]:
    print("\n".join(machine["foreign"]))
elif arguments[0] == "--add-architecture" and len(arguments) == 2:
    if not root:
        sys.exit("dpkg: requested operation requires superuser privilege")
    machine["foreign"].append(arguments[1])
    save()
else:
    sys.exit("dpkg stand-in: %s" % arguments)
''',
    # Every package is installed, for this machine's architecture and each
    # foreign one it takes, but those left out: as dpkg-query does, a name
    # without an architecture shows each architecture that is there. A few
    # packages are the same for every architecture, as in Debian.
    "dpkg-query": r'''
EVERY_ARCHITECTURE = {"googletest", "python3-pyte", "wine", "lintian", "devscripts"}
arguments = sys.argv[1:]
form = None
names = []
while arguments:
    argument = arguments.pop(0)
    if argument in ("-W", "--show"):
        continue
    if argument.startswith("--showformat="):
        form = argument.split("=", 1)[1]
    elif argument in ("-f", "--showformat"):
        form = arguments.pop(0)
    else:
        names.append(argument)
assert form is not None and names, sys.argv
status = 0
for name in names:
    package, _, architecture = name.partition(":")
    if package in EVERY_ARCHITECTURE:
        architectures = ["all"]
    elif architecture:
        architectures = [architecture]
    else:
        architectures = [machine["native"]] + machine["foreign"]
    shown = False
    for architecture in architectures:
        key = package if architecture in (machine["native"], "all") else package + ":" + architecture
        state = machine["absent"].get(key, "installed")
        if state == "never":
            continue
        line = form.replace("${Package}", package).replace("${Architecture}", architecture)
        line = line.replace("${Status}", {"installed": "install ok installed",
                                          "config-files": "deinstall ok config-files"}[state])
        sys.stdout.write(line.replace("\\n", "\n"))
        shown = True
    if not shown:
        sys.stderr.write("dpkg-query: no packages found matching %s\n" % name)
        status = 1
sys.exit(status)
''',
    "apt-get": r'''
arguments = [a for a in sys.argv[1:] if a not in ("-o", "DPkg::Lock::Timeout=600")]
if not root:
    sys.exit("E: Could not open lock file - open (13: Permission denied)")
if arguments == ["update"]:
    if machine["update_fails"]:
        machine["update_fails"] -= 1
        save()
        sys.exit("E: " + machine["update_error"])
    sys.exit(0)
assert arguments[:3] == ["install", "-y", "--no-install-recommends"], sys.argv
if machine.get("install_fails"):
    sys.exit(100)
for name in arguments[3:]:
    package, _, architecture = name.partition(":")
    if architecture and architecture not in machine["foreign"]:
        sys.exit("E: Unable to locate package " + name)
    machine["absent"].pop(package if architecture in ("", machine["native"]) else name, None)
save()
''',
}


class Machine:
    """A directory of stand-ins, the only one on PATH."""

    def __init__(self, test, absent=(), uid=0, sudo=True, foreign=("arm64",), install_fails=False,
                 update_fails=0, update_error=""):
        self.directory = tempfile.mkdtemp(prefix="deps-")
        test.addCleanup(shutil.rmtree, self.directory)
        if isinstance(absent, dict):
            absent = dict(absent)
        else:
            absent = {name: "never" for name in absent}
        self.machine = {"native": "amd64", "foreign": list(foreign), "absent": absent,
                        "uid": uid, "install_fails": install_fails,
                        "update_fails": update_fails, "update_error": update_error}
        self.write("machine.json", json.dumps(self.machine))
        self.write("calls.json", "")
        for name, body in STAND_INS.items():
            if name == "sudo" and not sudo:
                continue
            path = self.write(name, COMMON.replace("{python}", sys.executable) + body)
            os.chmod(path, 0o755)

    def write(self, name, text):
        path = os.path.join(self.directory, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def run(self, *uses):
        return subprocess.run([BASH, DEPS, *uses], env={"PATH": self.directory},
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=60, check=False)

    def calls(self):
        with open(os.path.join(self.directory, "calls.json")) as f:
            return [json.loads(line) for line in f]

    def changes(self):
        """The calls that change the machine, each as (command, first argument, root, frontend),
        with the packages apt-get install was given."""
        changes = []
        for call in self.calls():
            command, arguments, root, frontend = call[0], call[1:-2], call[-2], call[-1]
            if command == "apt-get":
                if "DPkg::Lock::Timeout=600" not in arguments:
                    raise AssertionError("apt-get without a wait for dpkg's lock: %s" % call)
                arguments = [a for a in arguments if a not in ("-o", "DPkg::Lock::Timeout=600")]
                changes.append(("apt-get", arguments[0], root, frontend, sorted(arguments[3:])))
            elif command == "dpkg" and arguments[0] == "--add-architecture":
                changes.append(("dpkg", arguments[1], root, None, []))
        return changes

    def absent(self):
        with open(os.path.join(self.directory, "machine.json")) as f:
            return json.load(f)["absent"]


def installs(*packages):
    """As root: apt-get update once, then one install of these packages."""
    return [("apt-get", "update", True, "noninteractive", []),
            ("apt-get", "install", True, "noninteractive", sorted(packages))]


@unittest.skipIf(CROSS_BUILD, "a cross build")
class ChoiceOfPackages(unittest.TestCase):
    # The uses asked for, what the machine lacks, and what must be installed.
    CASES = [
        ("the terminal emulator is for the tests only", ["run"], ["python3-pyte"], []),
        ("the tests need the terminal emulator", ["test"], ["python3-pyte"], ["python3-pyte"]),
        ("the tests need what running needs", ["test"], ["libboost-dev", "strace", "cmake"],
         ["libboost-dev", "strace", "cmake"]),
        ("the arm64 library, not this machine's", ["arm64"], ["libreadline-dev:arm64"],
         ["libreadline-dev:arm64"]),
        ("this machine's library, not the arm64 one", ["run"], ["libreadline-dev"],
         ["libreadline-dev"]),
        ("Wine's 64-bit loader", ["windows"], ["wine64", "g++-mingw-w64-x86-64"],
         ["wine64", "g++-mingw-w64-x86-64"]),
        ("libFuzzer's runtime", ["fuzz"], ["libclang-rt-14-dev", "python3-pyte"],
         ["libclang-rt-14-dev"]),
        ("the package checks", ["package"], ["lintian", "devscripts", "googletest"],
         ["lintian", "devscripts"]),
        ("two uses at once, each package once", ["lint", "bench"], ["cppcheck", "strace", "wine"],
         ["cppcheck", "strace"]),
        ("everything CI runs", ["ci"], ["qemu-user", "lintian", "git", "clang-format", "time"],
         ["qemu-user", "lintian", "git", "clang-format", "time"]),
    ]

    def test_installs_what_the_use_needs_and_the_machine_lacks(self):
        for name, uses, absent, expected in self.CASES:
            with self.subTest(name):
                machine = Machine(self, absent=absent)
                done = machine.run(*uses)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(machine.changes(), installs(*expected) if expected else [])
                self.assertEqual(sorted(machine.absent()), sorted(set(absent) - set(expected)))

    def test_a_removed_package_whose_configuration_is_left_is_missing(self):
        machine = Machine(self, absent={"g++": "config-files"})
        done = machine.run("run")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(machine.changes(), installs("g++"))


@unittest.skipIf(CROSS_BUILD, "a cross build")
class CompleteMachine(unittest.TestCase):
    def test_changes_nothing_and_says_so(self):
        for use in ["run", "test", "windows", "arm64", "package", "reproducible", "lint", "fuzz",
                    "bench", "ci"]:
            with self.subTest(use):
                machine = Machine(self, uid=1000)
                done = machine.run(use)
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                self.assertEqual(done.stdout, "deps: everything for %s is installed\n" % use)
                self.assertEqual(machine.changes(), [])
                self.assertNotIn("sudo", [call[0] for call in machine.calls()])

    def test_a_second_run_after_installing_changes_nothing(self):
        machine = Machine(self, absent=["python3-pyte", "libreadline-dev:arm64"],
                          foreign=())
        self.assertEqual(machine.run("arm64").returncode, 0)
        self.assertEqual(machine.run("arm64").stdout, "deps: everything for arm64 is installed\n")
        self.assertEqual(len(machine.changes()), 3)


@unittest.skipIf(CROSS_BUILD, "a cross build")
class HowItInstalls(unittest.TestCase):
    def test_through_sudo_when_not_root(self):
        machine = Machine(self, absent=["python3-pyte"], uid=1000)
        done = machine.run("test")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(machine.changes(), installs("python3-pyte"))
        self.assertEqual([call[0] for call in machine.calls()].count("sudo"), 2)

    def test_without_root_or_sudo_prints_the_command_and_fails(self):
        machine = Machine(self, absent=["python3-pyte", "libboost-dev"], uid=1000, sudo=False)
        done = machine.run("test")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(machine.changes(), [])
        self.assertIn("\n  apt-get update && apt-get install -y --no-install-recommends "
                      "libboost-dev python3-pyte\n", done.stderr)

    def test_adds_the_arm64_architecture_first_when_dpkg_lacks_it(self):
        machine = Machine(self, absent=["libstdc++6:arm64"], foreign=())
        done = machine.run("arm64")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(machine.changes(),
                         [("dpkg", "arm64", True, None, [])] + installs("libstdc++6:arm64"))

        printed = Machine(self, absent=["libstdc++6:arm64"], foreign=(), uid=1000, sudo=False)
        done = printed.run("arm64")
        self.assertEqual(done.returncode, 1)
        self.assertIn("\n  dpkg --add-architecture arm64 && apt-get update && apt-get install -y "
                      "--no-install-recommends libstdc++6:arm64\n", done.stderr)

    def test_a_failed_install_fails_and_prints_the_command(self):
        machine = Machine(self, absent=["cmake"], install_fails=True)
        done = machine.run("run")
        self.assertEqual(done.returncode, 1)
        self.assertIn("apt-get install -y --no-install-recommends cmake\n", done.stderr)

    def test_waits_while_another_apt_get_holds_the_package_lists(self):
        locked = "Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)"
        machine = Machine(self, absent=["cmake"], update_fails=2, update_error=locked)
        done = machine.run("run")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual([call[0] for call in machine.calls()].count("sleep"), 2)
        self.assertEqual(machine.changes(), installs("cmake")[:1] * 3 + installs("cmake")[1:])
        self.assertIn(locked, done.stderr)

    def test_a_failed_update_fails_at_once_and_prints_the_command(self):
        machine = Machine(self, absent=["cmake"], update_fails=1,
                          update_error="Failed to fetch http://deb.example/dists/bookworm/InRelease")
        done = machine.run("run")
        self.assertEqual(done.returncode, 1)
        self.assertNotIn("sleep", [call[0] for call in machine.calls()])
        self.assertEqual(machine.changes(), installs("cmake")[:1])
        self.assertIn("Failed to fetch", done.stderr)
        self.assertIn("apt-get update && apt-get install -y --no-install-recommends cmake\n",
                      done.stderr)

    def test_an_unknown_use_installs_nothing(self):
        machine = Machine(self, absent=["cmake"])
        done = machine.run("run", "tests")
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage: ./deps USE...", done.stderr)
        self.assertEqual(machine.calls(), [])


if __name__ == "__main__":
    unittest.main()
