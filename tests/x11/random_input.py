"""Seeded random input across every window of the program, as a hostile
tester gives it: keys, chords, clicks, right and middle clicks, typed and
pasted texts (short, at the edit boxes' limit, a megabyte), sent through the
X server by xdotool to the real program (a sanitizer build) under Xvfb with
openbox, for a bounded time. The program runs in a scratch working folder
with a scratch home; its file dialogs are read-only.

It fails on a crash or an exit code other than 0, a sanitizer report, a
ping the program does not answer, memory beyond a bound, a window that no
key or click can close at the end, or a file made or removed in the working
folder. A program that ends normally (its main window closed by a random
Alt+F4, File > Exit) is started again.

Every run prints its seed; the same seed gives the same input again:

    KX_RANDOM_SEED=N KX_RANDOM_SECONDS=S xvfb-run -a -s "-screen 0 1280x1024x24" \\
        python3 tests/x11/random_input.py PROGRAM

KX_RANDOM_MEMORY_MB is the bound on resident memory (1500 MB: a sanitizer
build needs some three times the memory of a release build).
"""
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwindow  # noqa: E402

xwindow.x11.XGetSelectionOwner.restype = xwindow.c_ulong
xwindow.x11.XGetSelectionOwner.argtypes = [xwindow.c_void_p, xwindow.c_ulong]
from wm_test import start_window_manager, wait_for  # noqa: E402

MAIN = b"Kestrix Calculations"
CHECK_EVERY = 20  # actions between two health checks
LIMIT = 65536     # the longest text an edit box takes

KEYS = ["Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "space", "BackSpace", "Delete", "Up", "Down", "Left",
        "Right", "Home", "End", "Page_Up", "Page_Down", "F1", "F10", "Alt_L", "Menu", "minus", "period", "comma",
        "plus", "e", "E", "0", "1", "5", "9", "a", "x", "Insert", "shift+F10"]
CHORDS = ["alt+f", "alt+e", "alt+c", "alt+p", "alt+s", "alt+h", "alt+o", "alt+a", "alt+F4", "ctrl+a", "ctrl+c",
          "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+o", "ctrl+s", "ctrl+n", "shift+Insert",
          "ctrl+Insert", "shift+Delete", "ctrl+shift+Insert", "shift+End", "shift+Home", "ctrl+BackSpace",
          "alt+Down", "alt+Left", "alt+Up", "ctrl+l"]
# What follows a menu title's key: an entry's letter, or moving in the menu.
MENU_KEYS = ["l", "a", "v", "m", "t", "p", "s", "o", "n", "x", "b", "Down", "Up", "Right", "Left", "Return",
             "Escape"]


def texts(rng):
    """A text to type or paste: a number, garbage, or a long one."""
    kind = rng.random()
    if kind < 0.35:
        return rng.choice(["1", "25.4", "-0.5", "1e300", "1E-4950", "7,5", "  12 ", ".", "-", "1e", "0x10",
                           "NaN", "INF", "١٢", "12\u00a0", "9" * 40])
    if kind < 0.6:
        alphabet = "0123456789.,eE+- \t'\"\\/\u202e\u2068\u00b7\u00a0\U0001f600\x00\x7f<>&"
        return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 60)))
    if kind < 0.85:
        return "1" * rng.choice([LIMIT - 1, LIMIT, LIMIT + 1, 40000])
    return "5" * rng.choice([1 << 20, 3 << 20])


class Run:
    def __init__(self, program, seed, seconds, memory_mb):
        self.program = program
        self.seed = seed
        self.seconds = seconds
        self.memory_mb = memory_mb
        self.rng = random.Random(seed)
        self.scratch = tempfile.mkdtemp(prefix="kx-random-")
        self.work = os.path.join(self.scratch, "work")
        self.home = os.path.join(self.scratch, "home")
        self.sanitizer_logs = os.path.join(self.scratch, "sanitizer")
        for folder in (self.work, self.home, self.sanitizer_logs):
            os.makedirs(folder)
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(runtime, mode=0o700)
        # Something for the file dialogs to show: files, a folder, a pipe.
        for name in ("motor.txt", "notes", "curve.csv"):
            with open(os.path.join(self.work, name), "w") as f:
                f.write("kept\n")
        os.makedirs(os.path.join(self.work, "folder"))
        os.mkfifo(os.path.join(self.work, "pipe"))
        self.listing = self.work_listing()
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=" + self.sanitizer_logs + "/asan",
                        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=" + self.sanitizer_logs + "/ubsan")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.stderr = open(os.path.join(self.scratch, "stderr"), "w+")
        self.proc = None
        self.main = None
        self.actions = 0
        self.starts = 0
        self.peak_mb = 0.0
        self.recent = []  # the last actions, for a failure's report
        self.clip_owners = []

    def work_listing(self):
        found = []
        for folder, dirs, files in os.walk(self.work):
            found += [os.path.relpath(os.path.join(folder, n), self.work) for n in dirs + files]
        return sorted(found)

    # ---------------------------------------------------------- the program

    def start(self):
        self.proc = subprocess.Popen([self.program], cwd=self.work, env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=self.stderr)
        self.starts += 1
        self.main = wait_for("the main window", lambda: self.alive() and xwindow.viewable_window(MAIN), 60)
        wait_for("the main window active", lambda: xwindow.active_window() == self.main, 60)

    def alive(self):
        if self.proc.poll() is None:
            return True
        self.check_sanitizers()
        raise AssertionError(f"the program ended with status {self.proc.returncode} before its main window showed")

    def check(self, restart=True):
        """The program is alive and answers, within the memory bound, and
        no sanitizer has reported. A normal end is started again."""
        self.check_sanitizers()
        status = self.proc.poll()
        if status is not None:
            if status != 0:
                raise AssertionError(f"the program ended with status {status} ({self.signal_name(status)})")
            if restart:
                self.start()
            return
        try:
            xwindow.program_round_trip(self.main)
        except AssertionError as e:
            if self.proc.poll() is not None:
                return self.check(restart)
            raise AssertionError(f"unanswered ping: {e}")
        self.check_memory()

    @staticmethod
    def signal_name(status):
        return signal.Signals(-status).name if status < 0 else "exit code"

    def check_memory(self):
        try:
            with open(f"/proc/{self.proc.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        mb = int(line.split()[1]) / 1024
                        self.peak_mb = max(self.peak_mb, mb)
                        if mb > self.memory_mb:
                            raise AssertionError(f"resident memory {mb:.0f} MB, beyond {self.memory_mb} MB")
        except FileNotFoundError:
            pass

    def check_sanitizers(self):
        reports = [p for p in glob.glob(os.path.join(self.sanitizer_logs, "*")) if os.path.getsize(p) > 0]
        self.stderr.flush()
        self.stderr.seek(0)
        said = [line for line in self.stderr.read().splitlines()
                if "runtime error:" in line or "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line]
        self.stderr.seek(0, os.SEEK_END)
        if reports or said:
            text = "\n".join(said)
            for path in reports:
                with open(path, errors="replace") as f:
                    text += "\n" + f.read()[:4000]
            raise AssertionError("sanitizer report:\n" + text)

    # ------------------------------------------------------------ the input

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def note(self, what):
        self.recent = (self.recent + [what])[-40:]

    def program_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]

    def point_in_a_window(self):
        windows = self.program_windows()
        if not windows:
            return None
        active = xwindow.active_window()
        window = active if active in windows and self.rng.random() < 0.8 else self.rng.choice(windows)
        # Inside the window, not on its frame: the frame's buttons would
        # minimise it, and with no task bar under openbox nothing brings it
        # back. The title bar's close is Alt+F4's.
        rect = xwindow.client_rect(window)
        if rect is None:  # gone meanwhile
            return None
        x, y, width, height = rect
        return x + self.rng.randrange(max(width, 1)), y + self.rng.randrange(max(height, 1))

    def own_clipboard(self, text, selection):
        """Puts text on the clipboard or the selection as another program
        would; xclip serves it until another owner takes it."""
        atom = xwindow.x11.XInternAtom(xwindow.display, selection.upper().encode(), 0)
        before = xwindow.x11.XGetSelectionOwner(xwindow.display, atom)
        # In the foreground (-quiet), so that it stays this script's child;
        # it ends once another owner takes the selection.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode("utf-8", "surrogatepass"))
        owner.stdin.close()
        self.clip_owners = [p for p in self.clip_owners if p.poll() is None] + [owner]
        # Served once xclip has read it all and owns the selection.
        wait_for(f"xclip to own the {selection}",
                 lambda: xwindow.x11.XGetSelectionOwner(xwindow.display, atom) not in (0, before), 60)

    def act(self):
        rng = self.rng
        kind = rng.random()
        if kind < 0.25:
            key = rng.choice(KEYS)
            self.note(f"key {key}")
            self.xdotool("key", "--clearmodifiers", key)
        elif kind < 0.40:
            chord = rng.choice(CHORDS)
            self.note(f"key {chord}")
            self.xdotool("key", "--clearmodifiers", chord)
        elif kind < 0.52:
            keys = [rng.choice(["alt+f", "alt+e", "alt+c", "alt+p", "alt+s", "alt+h"]),
                    rng.choice(MENU_KEYS)]
            self.note(f"menu {' '.join(keys)}")
            self.xdotool("key", "--clearmodifiers", *keys)
        elif kind < 0.74:
            point = self.point_in_a_window()
            if point is None:
                return
            button = rng.choice(["1", "1", "1", "3", "3", "2"])
            repeat = "2" if rng.random() < 0.15 else "1"
            self.note(f"click {button} x{repeat} at {point}")
            self.xdotool("mousemove", str(point[0]), str(point[1]), "click", "--repeat", repeat, button)
        elif kind < 0.82:
            text = texts(rng)
            text = "".join(c for c in text if c.isprintable())[:80] or "1"
            self.note(f"type {text!r}")
            self.xdotool("type", "--clearmodifiers", "--delay", "1", text)
        else:
            text = texts(rng)
            selection = "primary" if rng.random() < 0.3 else "clipboard"
            self.own_clipboard(text, selection)
            if selection == "primary":
                point = self.point_in_a_window()
                if point is None:
                    return
                how = f"middle click at {point}"
                self.xdotool("mousemove", str(point[0]), str(point[1]), "click", "2")
            else:
                how = rng.choice(["ctrl+v", "shift+Insert", "menu"])
                if how == "menu":
                    point = self.point_in_a_window()
                    if point is None:
                        return
                    self.xdotool("mousemove", str(point[0]), str(point[1]), "click", "3")
                    # Paste is the third entry of an edit box's menu.
                    self.xdotool("key", "--clearmodifiers", "Down", "Down", "Down", "Return")
                else:
                    self.xdotool("key", "--clearmodifiers", how)
            self.note(f"paste {len(text)} characters ({selection}) by {how}")
        self.actions += 1

    # ------------------------------------------------------------ the end

    def close_everything(self):
        """As a user ends the program: Escape for what is open on top, then
        Alt+F4 for the active window, now and then Alt+Tab or a click to
        activate another, until the program has ended."""
        for attempt in range(60):
            if self.proc.poll() is not None:
                break
            self.xdotool("key", "--clearmodifiers", "Escape")
            if attempt % 3 == 1:
                # The window manager's switcher brings a minimised window back.
                self.xdotool("key", "--clearmodifiers", "alt+Tab")
            if attempt % 3 == 2:
                # A click on a window of the program gives it the activation.
                point = self.point_in_a_window()
                if point:
                    self.xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")
            self.xdotool("key", "--clearmodifiers", "alt+F4")
            try:
                xwindow.window_manager_round_trip()
                if self.proc.poll() is None:
                    xwindow.program_round_trip(self.main)
            except AssertionError:
                pass
        if self.proc.poll() is None:
            shown = [f"{xwindow.window_title(w)} at {xwindow.frame_rect(w)}" for w in self.program_windows()]
            # What is left, for the report: every window of the program with
            # its state (1 shown, 3 minimised), and where its main thread is.
            for w in subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)], capture_output=True,
                                    text=True).stdout.split():
                print(f"window {w} {xwindow.window_title(int(w))} {xwindow.client_rect(int(w))} "
                      f"WM_STATE {xwindow.property_values(int(w), b'WM_STATE')}")
            if shutil.which("gdb"):
                subprocess.run(["gdb", "-p", str(self.proc.pid), "-batch", "-ex", "thread apply 1 bt 30"],
                               stderr=subprocess.DEVNULL)
            raise AssertionError(f"no key or click closes the program: windows still shown: {shown}")
        self.check(restart=False)  # the exit code, and what the sanitizers said

    def run(self):
        print(f"seed {self.seed}: random input for {self.seconds} s to {self.program}", flush=True)
        wm = start_window_manager()
        try:
            self.start()
            end = time.monotonic() + self.seconds
            while time.monotonic() < end:
                self.act()
                if self.actions % CHECK_EVERY == 0:
                    self.check()
            self.check()
            self.close_everything()
            changed = sorted(set(self.work_listing()) ^ set(self.listing))
            if changed:
                raise AssertionError(f"files made or removed in the working folder: {changed}")
        finally:
            if self.proc and self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            for owner in self.clip_owners:
                if owner.poll() is None:
                    owner.kill()
                    owner.wait()
            wm.terminate()
            wm.wait()

    def summary(self):
        return (f"seed {self.seed}: {self.actions} actions in {self.seconds} s, {self.starts} starts, "
                f"peak memory {self.peak_mb:.0f} MB")


def main():
    program = os.path.abspath(sys.argv[1])
    seed = int(os.environ.get("KX_RANDOM_SEED") or random.SystemRandom().randrange(1, 10**9))
    seconds = int(os.environ.get("KX_RANDOM_SECONDS") or 150)
    memory_mb = int(os.environ.get("KX_RANDOM_MEMORY_MB") or 1500)
    run = Run(program, seed, seconds, memory_mb)
    note = os.environ.get("KX_LEG_NOTE")
    try:
        run.run()
    except AssertionError as e:
        print(f"FAIL {e}")
        print("the last actions:\n  " + "\n  ".join(run.recent))
        print(f"FAIL {run.summary()}; replay: KX_RANDOM_SEED={seed} bash tools/kx leg random")
        if note:
            with open(note, "w") as f:
                f.write(f"seed {seed} FAILED (replay: KX_RANDOM_SEED={seed})\n")
        shutil.rmtree(run.scratch, ignore_errors=True)
        sys.exit(1)
    print(f"PASS {run.summary()}")
    if note:
        with open(note, "w") as f:
            f.write(run.summary() + "\n")
    shutil.rmtree(run.scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
