"""What a blind user hears: the real program read by Orca, on Xvfb with
openbox, in a private D-Bus session with its own accessibility bus. Keys go
through the X server (xdotool) as a user types them; after each step the test
reads what Orca logged as speech ("SPEECH OUTPUT" lines of its debug log).

    python3 tests/x11/orca_test.py PROGRAM     (run by orca.sh)
"""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwindow  # noqa: E402
from wm_test import wait_for  # noqa: E402

MAIN = b"Kestrix Calculations"
CAPTION = "Kestrixcalcs"  # the failure report's caption: the program file's name


class Speech:
    """Orca's debug log, read as it is written. Orca writes it through a
    buffered file; a pseudo-terminal makes that file line-buffered, so every
    utterance can be read at once."""

    # Orca appends the voice after the quoted text: "SPEECH OUTPUT: 'tab ' {...}",
    # or a list of them: "SPEECH OUTPUT: 'tab ' [{...}]".
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{[^{}]*\}|\[\{.*\}\])?\s*$")
    # Any other form is kept whole rather than dropped.
    ANY = re.compile(r"SPEECH OUTPUT: (.*)$")
    # An utterance of several lines (a message box's text) goes on, indented,
    # on the lines after its first, up to its closing quote.
    OPENED = re.compile(r"SPEECH OUTPUT: '(.*)$")
    CLOSED = re.compile(r"^\s+(.*)'(?: voice=\S+)?\s*(?:\{[^{}]*\}|\[\{.*\}\])?\s*$")

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.device = os.ttyname(slave)
        self.slave = slave
        self.copy = open(copy_path, "w")
        self.lock = threading.Lock()
        self.spoken = []  # every utterance so far
        self.mark = 0
        self.partial = b""
        self.pending = None  # the lines so far of an utterance not yet closed
        self.last_line = time.monotonic()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.partial += data
            *lines, self.partial = self.partial.split(b"\n")
            with self.lock:
                self.last_line = time.monotonic()
                for raw in lines:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.copy.write(line + "\n")
                    self._take(line)
                self.copy.flush()

    def _take(self, line):
        if self.pending is not None:
            closed = self.CLOSED.search(line)
            if closed or not line[:1].isspace():
                # Closed, or never closed before the next log line: kept
                # whole either way.
                self.spoken.append("\n".join(self.pending + ([closed.group(1)] if closed else [])))
                self.pending = None
                if closed:
                    return
            else:
                self.pending.append(line.strip())
                return
        found = self.LINE.search(line)
        if not found:
            opened = self.OPENED.search(line)
            if opened:
                self.pending = [opened.group(1)]
                return
            found = self.ANY.search(line)
        if found:
            self.spoken.append(found.group(1))

    def since_mark(self):
        with self.lock:
            return self.spoken[self.mark:]

    def start_step(self):
        """What is heard from now on belongs to the next step."""
        with self.lock:
            self.mark = len(self.spoken)

    def wait_for(self, text, timeout=15.0):
        """Waits until an utterance of this step contains text."""
        wait_for(f"Orca to say {text!r}; it said {self.since_mark()}",
                 lambda: any(text in s for s in self.since_mark()), timeout)

    def settle(self, seconds=0.8, timeout=30.0):
        """Waits until Orca has logged nothing for a moment (it logs every
        event it handles), then returns what this step said."""
        end = time.monotonic() + timeout
        while time.monotonic() - self.last_line < seconds and time.monotonic() < end:
            time.sleep(0.05)
        return self.since_mark()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*keys):
    xdotool("key", "--clearmodifiers", *keys)


def type_text(text):
    """Typed key by key, as a person types."""
    xdotool("type", "--delay", "120", text)


# What Orca says as a modifier goes down.
MODIFIER_ECHO = {"alt": "left alt"}


def chord(speech, modifier, letter):
    """Modifier held while the letter is pressed, as a person does it. Qt
    holds each key back until Orca has seen it but runs a shortcut at once: a
    modifier pressed in the same instant as the letter would reach the window
    after the letter's shortcut. So the letter waits until Orca has echoed the
    modifier and gone quiet."""
    xdotool("keydown", modifier)
    try:
        speech.wait_for(MODIFIER_ECHO[modifier])
        speech.settle(0.3)
        xdotool("key", letter)
    finally:
        xdotool("keyup", modifier)


class Session:
    def __init__(self, program, home):
        self.started = []
        env = dict(os.environ)
        for name, sub in [("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                          ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "run")]:
            path = os.path.join(home, sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        self.env = env
        self.speech = Speech(os.path.join(home, "orca-debug.log"))
        self.start(["openbox", "--sm-disable"])
        wait_for("openbox", lambda: xwindow.property_values(xwindow.root, b"_NET_SUPPORTING_WM_CHECK"), 15)
        # Without --replace: that would end the screen reader of a user
        # running the tests (Orca allows one instance per user, not session).
        self.start(["orca", "--debug-file=" + self.speech.device], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        self.speech.wait_for("Screen reader on", timeout=60)
        self.speech.settle()
        self.speech.start_step()
        program_env = dict(env, QT_QPA_PLATFORM="xcb")
        # The file dialogs open in the program's folder: two names there
        # start alike, for the name completion.
        self.folder = os.path.join(home, "files")
        os.makedirs(self.folder)
        for name in FILES:
            open(os.path.join(self.folder, name), "w").close()
        self.program = self.start([program], env=program_env, cwd=self.folder)
        self.main = wait_for("the main window", lambda: xwindow.viewable_window(MAIN), 15)
        wait_for("the main window to be active", lambda: xwindow.active_window() == self.main, 15)

    def start(self, command, **kwargs):
        kwargs.setdefault("env", self.env)
        proc = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.started.append(proc)
        return proc

    def end(self):
        for proc in reversed(self.started):
            if proc.poll() is None:
                os.killpg(proc.pid, signal.SIGTERM)
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()


class Step:
    """One thing a blind user does, and what Orca must say after it: the
    texts of `heard` in that order, each text of `once` in exactly one
    utterance, no text of `unheard`, and no utterance of `unsaid` (matched
    whole, for short words such as "To." that are part of other texts)."""

    def __init__(self, what, action, heard=(), once=(), unheard=(), unsaid=()):
        self.what, self.action = what, action
        self.heard, self.once, self.unheard = list(heard), list(once), list(unheard)
        self.unsaid = list(unsaid)

    def run(self, speech):
        speech.start_step()
        self.action()
        for text in self.heard + self.once:
            speech.wait_for(text)
        said = speech.settle()
        problems = []
        spoken, position = "\n".join(said), 0
        for text in self.heard:
            found = spoken.find(text, position)
            if found < 0:
                problems.append(f"{text!r} not heard in order")
            else:
                position = found + len(text)
        for text in self.once:
            count = sum(text in s for s in said)
            if count != 1:
                problems.append(f"{text!r} heard {count} times")
        for text in self.unheard:
            if any(text in s for s in said):
                problems.append(f"{text!r} heard")
        for text in self.unsaid:
            if any(text == s.strip() for s in said):
                problems.append(f"{text!r} said")
        print(f"{'FAIL' if problems else 'PASS'} {self.what}: {said}")
        for problem in problems:
            print(f"    {problem}")
        return not problems


MENU_BAR = "menu bar"
FILES = ("alpha.txt", "alpine.txt")
WHERE_AM_I = "KP_Enter"
SAY_ALL = "KP_Add"
ISOLATES = ("\u2068", "\u2069")

# The soft starter's proposals as one phrase per family, from the program's
# tables: 1.5KW for Ball Mill on opening, then 150KW.
RDV7_FIRST = "RDV7: RDV70018, IP42, Height 380mm, Width 185mm, Depth 180mm, Three Phase Control"
QTRE_NONE = "QTRe: none, Two Phase Control, Internal Bypass"
HPK5_FIRST = "HPK5: HPK5-0023B, IP20, Height 295mm, Width 156mm, Depth 192mm, Three Phase Control, Internal Bypass"
RDV7_NONE = "RDV7: none, Three Phase Control"
HPK5_150KW_DETAILS = "IP00, Height 620mm, Width 430mm, Depth 296mm, Three Phase Control, Internal Bypass"
HPK5_150KW = ("HPK5: {}, IP00, Height 620mm, Width 430mm, Depth 296mm, Three Phase Control, "
              "Internal Bypass")


def steps(speech):
    main = "Kestrix Calculations frame"
    return [
        # A conversion window from the keyboard, its input reached by Tab.
        Step("Alt+C opens Conversions", lambda: chord(speech, "alt", "c"), heard=["Area"]),
        Step("Where Am I on Area", lambda: key(WHERE_AM_I), heard=["Area", "1 of 6", "A"], unheard=["Alt+A"]),
        # The window opens with what a sighted user reads in it.
        # A group's caption is said as the focus enters it, not before each item.
        Step("L opens the linear window", lambda: key("l"),
             heard=["Linear Conversions dialog From: 1.00 M To: 1000 mm", "To panel", "Millimeter",
                    "selected radio button"], unsaid=["To."]),
        Step("Down picks Centimeter", lambda: key("Down"), heard=["Centimeter", "Result in Centimeter 100"],
             unsaid=["To."]),
        Step("Up picks Millimeter again", lambda: key("Up"), heard=["Millimeter", "Result in Millimeter 1000"],
             unsaid=["To."]),
        Step("Tab to the From group", lambda: key("Tab"), heard=["From panel", "Meter"], unsaid=["From."]),
        # A selected text is heard whole, to its last digit, and once.
        Step("Tab to the input box", lambda: key("Tab"), heard=["Value in Meter", "1.00 selected"], once=["1.00"]),
        # An Alt chord is no text: the box keeps its selected value.
        Step("Alt+5 types nothing", lambda: chord(speech, "alt", "5"), unheard=["Result in", "alert"]),
        Step("Alt+C types nothing", lambda: chord(speech, "alt", "c"), unheard=["Result in", "alert"]),
        # The row read line by line (flat review) as a sighted user reads it.
        Step("flat review on", lambda: key("KP_Subtract"), heard=["Entering flat review"]),
        Step("the value's line", lambda: key("KP_8"), heard=["1.00 M 1000 mm"], unheard=["From:", "To:"]),
        Step("flat review off", lambda: key("KP_Subtract"), heard=["Leaving flat review"]),
        # Typing over the selected text: "1" leaves the result 1000 as it was.
        Step("type 1", lambda: key("1"), unheard=["Result in"]),
        Step("type 2", lambda: key("2"), once=["Result in Millimeter 12000"]),
        Step("type 5", lambda: key("5"), once=["Result in Millimeter 125000"]),
        Step("type 0", lambda: key("0"), once=["Result in Millimeter 1250000"]),
        Step("Tab to the result box", lambda: key("Tab"), heard=["Result in Millimeter", "1250000 selected"],
             once=["1250000"], unheard=["unselected"]),
        Step("Shift+Tab back", lambda: key("shift+Tab"), heard=["Value in Meter", "1250 selected"],
             once=["1250"], unheard=["unselected", "deleted"]),
        # A result longer than its box, heard whole.
        Step("type a long number", lambda: type_text("1.23456789012345E-29"),
             once=["Result in Millimeter 1.23456789012345E-26"]),
        Step("Home, then a minus sign", lambda: key("Home", "minus"),
             once=["Result in Millimeter -1.23456789012345E-26"]),
        Step("Tab to the result box", lambda: key("Tab"),
             heard=["Result in Millimeter", "-1.23456789012345E-26 selected"]),
        Step("Shift+Tab back", lambda: key("shift+Tab"), heard=["Value in Meter"]),
        # The emptied box is reported as a message box is.
        Step("select all", lambda: key("ctrl+a")),
        Step("empty the box", lambda: key("BackSpace"),
             heard=[f"alert {CAPTION}", "'' is not a valid floating point value.", "OK push button"],
             unheard=["Result in", *ISOLATES]),
        # The message is read again with the usual commands.
        Step("Where Am I on the report", lambda: key(WHERE_AM_I),
             heard=["'' is not a valid floating point value.", "OK push button"]),
        Step("Say All on the report", lambda: key(SAY_ALL),
             heard=["'' is not a valid floating point value.", "OK push button"]),
        # The window, read again, keeps the From row whole: an empty box is blank.
        Step("Enter closes the report", lambda: key("Return"),
             heard=["Linear Conversions dialog From: blank M To: ", "Value in Meter"],
             unheard=["is not a valid"]),
        Step("type 7", lambda: key("7"), once=["Result in Millimeter 7000"]),
        Step("type x", lambda: key("x"),
             heard=[f"alert {CAPTION}", "'7x' is not a valid floating point value.", "OK push button"],
             unheard=["Result in"]),
        Step("Enter closes the report", lambda: key("Return"), heard=["Value in Meter"]),
        # Back in the main window, what Orca says and what the keys do agree.
        Step("Alt+F4 closes the linear window", lambda: key("alt+F4"), heard=[main], unheard=[MENU_BAR]),
        Step("F10 enters the menu bar", lambda: key("F10"), heard=["File"]),
        # A title and an entry are counted among the shown ones, with the key
        # that runs them there and the status bar's text.
        Step("Where Am I on File", lambda: key(WHERE_AM_I),
             heard=["File", "1 of 5", "Alt+F", "File related commands"]),
        Step("Down opens File", lambda: key("Down"), heard=["Exit", "Exit application"]),
        Step("Where Am I on Exit", lambda: key(WHERE_AM_I), heard=["Exit", "1 of 1", "X", "Exit application"],
             unheard=["Alt+X"]),
        Step("Escape closes File", lambda: key("Escape"), heard=["File"]),
        Step("Escape leaves it", lambda: key("Escape"), heard=[main], unheard=[MENU_BAR]),
        # Static power factor: a list changed, the new codes heard.
        Step("Alt+P opens Power Factor", lambda: chord(speech, "alt", "p"), heard=["Static Correction"]),
        Step("Where Am I on Static Correction", lambda: key(WHERE_AM_I),
             heard=["Static Correction", "1 of 1", "S"], unheard=["Alt+S"]),
        Step("S opens the static power factor window", lambda: key("s"),
             heard=["Static Power Factor dialog", "Exit push button"]),
        # A list is heard with its selected item.
        Step("Tab to the poles", lambda: key("Tab"), heard=["Motor Poles", "4 Pole"]),
        Step("Tab to the ratings", lambda: key("Tab"), heard=["Motor KW", "7.5KW"]),
        Step("End picks 160KW", lambda: key("End"),
             heard=["160KW"], once=["Capacitor 1 KRE9-20, Capacitor 2 KRE9-20"]),
        # Read line by line (flat review), each value once, as shown.
        Step("flat review on", lambda: key("KP_Subtract"), heard=["Entering flat review"]),
        Step("the next line", lambda: key("KP_9"), heard=["8 Pole"]),
        Step("the next line, the first capacitor", lambda: key("KP_9"), heard=["Capacitor 1 KRE9-20"],
             unheard=["Capacitor 1 Capacitor 1"]),
        Step("flat review off", lambda: key("KP_Subtract"), heard=["Leaving flat review"]),
        Step("Alt+F4 closes it", lambda: key("alt+F4"), heard=[main], unheard=[MENU_BAR]),
        # Soft starter: the rating, then the application changed.
        Step("Alt+S opens Soft Starter", lambda: chord(speech, "alt", "s"), heard=["Soft Starter Selection"]),
        # Each family's proposal is one phrase, heard whole with the window
        # and after every change that changes it.
        Step("S opens the soft starter window", lambda: key("s"),
             heard=["Soft Starter Selection dialog", RDV7_FIRST, QTRE_NONE, HPK5_FIRST, "Exit push button"]),
        Step("Tab to the applications", lambda: key("Tab"), heard=["Application", "Ball Mill"]),
        Step("Tab to the ratings", lambda: key("Tab"), heard=["Rating", "1.5KW"]),
        Step("End picks 150KW", lambda: key("End"),
             heard=["150KW"], once=[RDV7_NONE + ". " + HPK5_150KW.format("HPK5-0425B")], unheard=["QTRe"]),
        Step("Shift+Tab back to the applications", lambda: key("shift+Tab"), heard=["Application", "Ball Mill"]),
        Step("Home picks Agitator", lambda: key("Home"), heard=["Agitator"],
             once=[HPK5_150KW.format("HPK5-0350B")], unheard=["RDV7"]),
        Step("Down picks Ball Mill", lambda: key("Down"), heard=["Ball Mill"],
             once=[HPK5_150KW.format("HPK5-0425B")]),
        Step("Down picks Band Saw, same models", lambda: key("Down"), heard=["Band Saw"],
             unheard=["notification"]),
        Step("Tab to the ratings", lambda: key("Tab"), heard=["Rating", "150KW"]),
        Step("Tab to the speeds", lambda: key("Tab"), heard=["Speed", "4 Pole"]),
        # The model box belongs to its family's group; its code is heard
        # once, then what the panel shows below it, as a sighted user reads.
        Step("Tab to RDV7's model", lambda: key("Tab"), heard=["RDV7 panel", "RDV7 model", "Three Phase Control"],
             unheard=["none"]),
        Step("Tab to QTRe's model", lambda: key("Tab"),
             heard=["QTRe panel", "QTRe model", "Two Phase Control, Internal Bypass"], unheard=["none"]),
        Step("Tab to HPK5's model", lambda: key("Tab"),
             heard=["HPK5 panel", "HPK5 model", "HPK5-0425B selected", HPK5_150KW_DETAILS], once=["HPK5-0425B"]),
        Step("Where Am I on HPK5's model", lambda: key(WHERE_AM_I),
             heard=["HPK5 model", "HPK5-0425B", HPK5_150KW_DETAILS], once=["HPK5-0425B"]),
        Step("Alt+F4 closes it", lambda: key("alt+F4"), heard=[main], unheard=[MENU_BAR]),
        # The About box says what the program is.
        Step("Alt+H opens Help", lambda: chord(speech, "alt", "h"),
             heard=["About", "Displays program information, version number, and copyright"]),
        Step("A opens the About box", lambda: key("a"),
             heard=["About dialog", "Kestrix Calculations, Version 0.1", "Comments", "OK push button"]),
        Step("Enter closes it", lambda: key("Return"), heard=[main], unheard=[MENU_BAR]),
        *file_dialog_steps(speech, main),
    ]


def file_dialog_steps(speech, main):
    """A file chosen by its typed name, with the name completion's list open,
    in both dialogs; the program followed afterwards; the dialog's controls
    read with the labels beside them."""
    steps = []
    for opens, dialog in [("ctrl+o", "Open dialog"), ("ctrl+s", "Save As dialog")]:
        steps += [
            Step(f"{opens} opens the {dialog}", lambda k=opens: key(k), heard=[dialog, "File name: text"]),
            Step("typing offers two names", lambda: type_text("alp"), heard=["2 completions"]),
            Step("the name typed whole", lambda: type_text("ha.txt")),
            Step("Enter chooses it", lambda: key("Return"), heard=[main]),
            Step("Where Am I in the main window", lambda: key(WHERE_AM_I), heard=[main],
                 unheard=["Could not find"]),
        ]
    # A name picked from the completion list with the keys: each item heard
    # as the name it shows, and the name picked is the one chosen.
    steps += [
        Step("ctrl+o opens the Open dialog again", lambda: key("ctrl+o"), heard=["Open dialog", "File name: text"]),
        Step("typing offers two names", lambda: type_text("alp"), heard=["2 completions"]),
        # The name box takes the name too, and is not heard saying it again.
        Step("Down into the list", lambda: key("Down"), heard=["alp", ".txt"], once=[".txt"], unheard=["bytes"]),
        Step("Down to the other name", lambda: key("Down"), heard=["alp", ".txt"], once=[".txt"],
             unheard=["bytes", "document"]),
        Step("Enter chooses it", lambda: key("Return"), heard=[main], unheard=["File not found", "alert"]),
        Step("Where Am I in the main window", lambda: key(WHERE_AM_I), heard=[main], unheard=["Could not find"]),
    ]
    steps += [
        Step("ctrl+s opens the Save As dialog again", lambda: key("ctrl+s"), heard=["Save As dialog", "File name: text"]),
        # The list is heard with its current file, and nothing a sighted user
        # does not see.
        Step("Shift+Tab to the files", lambda: key("shift+Tab"), heard=["Files", FILES[0]],
             unheard=["layered pane"]),
        Step("Down to the next file", lambda: key("Down"), heard=[FILES[1]]),
        Step("Tab to its name, said once", lambda: key("Tab"), heard=["File name: text", FILES[1] + " selected"],
             once=[FILES[1]]),
        Step("Shift+Tab to the files again", lambda: key("shift+Tab"), heard=["Files", FILES[1]],
             unheard=["unselected"]),
        # The List View: the files it shows counted, the file moved to heard
        # by its name, once, and nothing of the detail view hidden behind it.
        *[Step("Shift+Tab on", lambda: key("shift+Tab")) for _ in range(2)],
        Step("Shift+Tab to List View", lambda: key("shift+Tab"), heard=["List View push button"]),
        Step("space shows the List View", lambda: key("space")),
        *[Step("Tab on", lambda: key("Tab")) for _ in range(2)],
        Step("Tab to the list", lambda: key("Tab"), heard=["Files", "List with 2 items", FILES[1]],
             once=[FILES[1]], unheard=["tree", "bytes"]),
        Step("Up in the list", lambda: key("Up"), heard=[FILES[0]], once=[FILES[0]],
             unheard=["tree", "bytes", FILES[1]]),
        Step("Down in the list", lambda: key("Down"), heard=[FILES[1]], once=[FILES[1]],
             unheard=["tree", "bytes", FILES[0]]),
        Step("Where Am I in the list", lambda: key(WHERE_AM_I), heard=["list item", FILES[1], "2 of 2"],
             unheard=["column"]),
        # The detail view again: each row as it shows.
        Step("Shift+Tab on", lambda: key("shift+Tab")),
        Step("Shift+Tab to Detail View", lambda: key("shift+Tab"), heard=["Detail View push button"]),
        Step("space shows the detail view", lambda: key("space")),
        Step("Tab on", lambda: key("Tab")),
        Step("Tab to the files", lambda: key("Tab"), heard=["Files tree", FILES[1]], once=[FILES[1]]),
        Step("Up in the detail view", lambda: key("Up"), heard=[FILES[0], "0 bytes"], once=[FILES[0]],
             unheard=["list item", FILES[1]]),
        Step("Down in the detail view", lambda: key("Down"), heard=[FILES[1], "0 bytes"], once=[FILES[1]],
             unheard=["list item", FILES[0]]),
        *[Step("Shift+Tab on", lambda: key("shift+Tab")) for _ in range(4)],
        Step("Shift+Tab to Look in", lambda: key("shift+Tab"),
             heard=["Look in: combo box", "files"]),
        Step("Shift+Tab on", lambda: key("shift+Tab"), heard=["Cancel"]),
        # A name is given (the file picked), so Save takes the focus.
        Step("Shift+Tab on", lambda: key("shift+Tab"), heard=["Save push button"]),
        Step("Shift+Tab to Files of type", lambda: key("shift+Tab"),
             heard=["Files of type: combo box", "All Files (*.*)"]),
        Step("Escape closes it", lambda: key("Escape"), heard=[main]),
        Step("Where Am I in the main window", lambda: key(WHERE_AM_I), heard=[main], unheard=["Could not find"]),
    ]
    return steps


SKIPPED = 77  # CTest's skip code for this test


def orca_running():
    """Whether an Orca of this user runs already (as Orca itself tells)."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                if comm.read().strip() == "orca" and os.stat(f"/proc/{pid}").st_uid == os.getuid():
                    return True
        except OSError:
            continue
    return False


def main():
    program = os.path.abspath(sys.argv[1])
    if orca_running():
        print("SKIP Orca already runs for this user where this test can see it (orca.sh found no PID namespace "
              "of its own); Orca allows no second one, and the other is not ours to end")
        sys.exit(SKIPPED)
    home = tempfile.mkdtemp(prefix="kx-orca-")
    failed = 0
    session = None
    try:
        session = Session(program, home)
        session.speech.wait_for("Kestrix Calculations frame")
        session.speech.settle()
        for step in steps(session.speech):
            if not step.run(session.speech):
                failed += 1
        # The program ends with its main window.
        xwindow.close(session.main)
        status = session.program.wait(timeout=10)
        if status != 0:
            print(f"FAIL the program ended with exit code {status}")
            failed += 1
    except AssertionError as e:
        print(f"FAIL {e}")
        failed += 1
    finally:
        if session:
            session.end()
        if failed:
            log = os.path.join(home, "orca-debug.log")
            keep = os.path.join(tempfile.gettempdir(), "kx-orca-debug.log")
            if os.path.exists(log):
                shutil.copy(log, keep)
                print(f"Orca's debug log: {keep}")
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
