#!/usr/bin/env python3
"""Plants each fault of faults.txt, one at a time, in a scratch copy of the
tree, rebuilds only what changed, and runs the core tests and, when they
pass, the window tests (a fault outside core/ only the window tests: the
core tests do not see the windows). Every fault must fail one of them: the
run fails, naming each fault that survived, each that no longer applies (its
text is gone or ambiguous) and each that does not build. The summary gives
caught of planted for the core and for the windows apart, with the time.

    python3 tests/mutation/mutate.py [--build DIR] [--jobs N] [--only TEXT] [--area AREA] [--faults FILE] [--check]

--check only verifies that every fault applies to the tree, without building.
--only runs the faults whose line contains TEXT; --area those of the core or
of the windows.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
FAULTS = Path(__file__).with_name("faults.txt")
# What the tests run on: the core and window tests, as the test command runs them.
TEST_PROGRAMS = [
    ("kxcore_tests", "tests/kxcore_tests", {}),
    ("kxui_tests", "tests/kxui_tests", {"QT_QPA_PLATFORM": "offscreen"}),
]


@dataclass
class Fault:
    line: int
    kind: str
    file: str
    find: str
    replace: str

    @property
    def area(self):
        """Where the slip is: the core, or the windows (everything above it)."""
        return "core" if self.file.startswith("core/") else "windows"

    def programs(self):
        """The indexes of the test programs that can see the fault, in order."""
        return range(len(TEST_PROGRAMS)) if self.area == "core" else [1]


AREAS = ("core", "windows")


def read_faults(path):
    faults, block = [], {}

    def close():
        if not block:
            return
        missing = {"fault", "file", "find", "replace"} - block.keys()
        if missing:
            sys.exit(f"{path}:{block['line']}: a fault without {', '.join(sorted(missing))}")
        faults.append(Fault(block["line"], block["fault"], block["file"], "\n".join(block["find"]),
                            "\n".join(block["replace"])))
        block.clear()

    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            close()
            continue
        key, sep, value = raw.partition(": ")
        if not sep or key not in ("fault", "file", "find", "replace"):
            sys.exit(f"{path}:{number}: expected 'fault: ', 'file: ', 'find: ' or 'replace: '")
        if key == "fault" and block:
            close()
        block.setdefault("line", number)
        if key in ("find", "replace"):  # several lines of one make a block of lines
            block.setdefault(key, []).append(value)
        elif key in block:
            sys.exit(f"{path}:{number}: a second '{key}' in one fault")
        else:
            block[key] = value
    close()
    return faults


def source_files():
    """The tree's files as a checkout has them (tracked, or new and not ignored)."""
    listed = subprocess.run(["git", "-C", str(TOP), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            check=True, capture_output=True).stdout.decode()
    return [name for name in listed.split("\0") if name and (TOP / name).is_file()]


def sync_scratch(src):
    """Brings the scratch copy level with the tree, writing only files that differ."""
    wanted = set()
    for name in source_files():
        wanted.add(name)
        a, b = TOP / name, src / name
        data = a.read_bytes()
        if not b.is_file() or b.read_bytes() != data:
            b.parent.mkdir(parents=True, exist_ok=True)
            b.write_bytes(data)
    for path in sorted(src.rglob("*"), reverse=True):
        rel = path.relative_to(src).as_posix()
        if path.is_file() and rel not in wanted:
            path.unlink()


def run(cmd, timeout=None, env=None, cwd=None):
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, env=env, cwd=cwd)
        return p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b"") + (e.stderr or b"")
        return None, out.decode(errors="replace") if isinstance(out, bytes) else out


def first_failure(output):
    for line in output.splitlines():
        if line.startswith("[  FAILED  ]"):
            return line[len("[  FAILED  ]"):].strip().split(" ")[0]
    return "exit status"


class Scratch:
    def __init__(self, root, jobs):
        self.src = root / "src"
        self.build = root / "build"
        self.jobs = jobs
        self.test_seconds = {}

    def configure(self):
        generator = ["-G", "Ninja"] if shutil.which("ninja") else []
        # -O1 without debugging information: the fault's file compiles and
        # the tests link quickly, and the tests still run fast.
        cmd = ["cmake", "-S", str(self.src), "-B", str(self.build), *generator, "-DCMAKE_BUILD_TYPE=Release",
               "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG", "-DBUILD_TESTING=ON"]
        status, out = run(cmd)
        if status != 0:
            sys.exit("configuring the scratch build failed:\n" + out)

    def build_target(self, target):
        return run(["cmake", "--build", str(self.build), "-j", str(self.jobs), "--target", target])

    def run_tests(self, index, timeout):
        name, path, extra = TEST_PROGRAMS[index]
        env = dict(os.environ, **extra)
        start = time.monotonic()
        status, out = run([str(self.build / path), "--gtest_brief=1"], timeout=timeout, env=env,
                          cwd=str(self.build))
        self.test_seconds.setdefault(name, time.monotonic() - start)
        return status, out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(TOP / "build-mutation"), help="scratch folder (default: build-mutation)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", help="run only the faults whose 'fault:' line contains this text")
    parser.add_argument("--area", choices=AREAS, help="run only the faults of the core or of the windows")
    parser.add_argument("--faults", default=str(FAULTS), help="the list of faults (default: faults.txt beside this)")
    parser.add_argument("--check", action="store_true", help="check that every fault applies, build nothing")
    args = parser.parse_args()

    faults = read_faults(Path(args.faults))
    if args.only:
        faults = [f for f in faults if args.only in f.kind]
    if args.area:
        faults = [f for f in faults if f.area == args.area]
    # A fault in a header rebuilds everything that includes it, twice (the
    # fault, then the restored text): headers go last, one header's faults
    # together, so that each restore is built with the next fault.
    def in_header(f):
        return not f.file.endswith(".cpp")

    faults.sort(key=lambda f: (in_header(f), f.file if in_header(f) else ""))
    problems = []
    for f in faults:
        text = (TOP / f.file).read_text(encoding="utf-8") if (TOP / f.file).is_file() else None
        count = text.count(f.find) if text is not None else 0
        if count != 1 or f.find == f.replace:
            why = "no such file" if text is None else "unchanged" if f.find == f.replace else f"text found {count} times"
            problems.append(f"{Path(args.faults).name}:{f.line}: {f.kind} ({f.file}): {why}")
    if problems:
        print("Faults that do not apply to the tree:", *problems, sep="\n  ")
        return 1
    if args.check:
        print(f"{len(faults)} faults apply to the tree")
        return 0

    started = time.monotonic()
    scratch = Scratch(Path(args.build).resolve(), args.jobs)
    scratch.src.mkdir(parents=True, exist_ok=True)
    sync_scratch(scratch.src)
    scratch.configure()

    # Each test program must pass on the tree as it is, or every fault would
    # look caught. A program is built and tried the first time a fault gets
    # as far as it: most faults fail the core tests, and then the window
    # tests are never built.
    timeouts = {}

    def ready(index):
        name = TEST_PROGRAMS[index][0]
        if name in timeouts:
            return
        status, out = scratch.build_target(name)
        if status != 0:
            print(out)
            sys.exit(f"building {name} failed on the unchanged tree")
        status, out = scratch.run_tests(index, timeout=600)
        if status != 0:
            print(out)
            sys.exit(f"{name} fails on the unchanged tree: fix that first")
        # A fault that makes a test loop is caught when it runs far longer than this.
        timeouts[name] = max(60.0, 5 * scratch.test_seconds[name])
        print(f"{name} passes on the unchanged tree in {scratch.test_seconds[name]:.1f} s", flush=True)

    print(f"Planting {len(faults)} faults", flush=True)

    survivors, broken = [], []
    planted = {area: 0 for area in AREAS}
    caught_in = {area: 0 for area in AREAS}
    seconds_in = {area: 0.0 for area in AREAS}
    for number, f in enumerate(faults, 1):
        path = scratch.src / f.file
        original = path.read_text(encoding="utf-8")
        t0 = time.monotonic()
        verdict = None
        try:
            for index in f.programs():
                name = TEST_PROGRAMS[index][0]
                if name not in timeouts:
                    path.write_text(original, encoding="utf-8")
                    ready(index)
                    t0 = time.monotonic()
                path.write_text(original.replace(f.find, f.replace), encoding="utf-8")
                status, out = scratch.build_target(name)
                if status != 0:
                    verdict = "does not build"
                    broken.append(f"{Path(args.faults).name}:{f.line}: {f.kind}\n{out[-2000:]}")
                    break
                status, out = scratch.run_tests(index, timeouts[name])
                if status is None:
                    verdict = f"caught by {name} (ran past {timeouts[name]:.0f} s)"
                    break
                if status != 0:
                    verdict = f"caught by {name}: {first_failure(out)}"
                    break
            if verdict is None:
                verdict = "SURVIVED"
                survivors.append(f"{Path(args.faults).name}:{f.line}: {f.kind} ({f.file})")
        finally:
            # Written after the fault's build, so the next build recompiles it.
            path.write_text(original, encoding="utf-8")
        planted[f.area] += 1
        seconds_in[f.area] += time.monotonic() - t0
        if verdict.startswith("caught"):
            caught_in[f.area] += 1
        print(f"{number:3d}/{len(faults)} {time.monotonic() - t0:5.1f} s  {f.kind}  [{f.file}]\n          {verdict}",
              flush=True)

    # Leave the scratch build level with the tree for the next run.
    for name in timeouts:
        scratch.build_target(name)

    caught = len(faults) - len(survivors) - len(broken)
    minutes = (time.monotonic() - started) / 60
    parts = [f"{area} {caught_in[area]}/{planted[area]} ({seconds_in[area] / 60:.1f} min)" for area in AREAS
             if planted[area]]
    figure = f"{caught} of {len(faults)} planted faults caught, {', '.join(parts)}, in {minutes:.1f} min"
    print("Mutation check: " + figure)
    # The test command's table of legs shows the figure.
    if os.environ.get("KX_LEG_NOTE"):
        Path(os.environ["KX_LEG_NOTE"]).write_text(figure + "\n", encoding="utf-8")
    for s in survivors:
        print("  survived: " + s)
    for b in broken:
        print("  does not build: " + b)
    return 0 if caught == len(faults) else 1


if __name__ == "__main__":
    sys.exit(main())
