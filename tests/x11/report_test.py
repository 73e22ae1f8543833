"""The failure report on a real X server: keys that pile up while the program
is busy give one report, which Enter closes, leaving none. The program is
busy because it is stopped (SIGSTOP) while xdotool types into its full input
box; once it goes on (SIGCONT) it finds every key waiting at once, as on a
slow machine. The Enter that closes the report comes after all of them, so
whatever they caused has happened by the time it is handled. A selection
too long for a box, pasted with the middle button, is refused the same way.

    python3 tests/x11/report_test.py DRIVER      (run by wm.sh inside xvfb-run)
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wm_test import LINEAR, Program, focus_mark, run_tests, settle, wait_for, xdotool, xwindow  # noqa: E402

LIMIT = 65536  # the longest text an input box takes
REPORT = b"kx_xdriver"  # the report's caption: the program file's name


def stopped(pid):
    """Whether the process is stopped by a signal (state T in /proc)."""
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] == "T"


def test_keys_piled_up_while_busy_give_one_report(driver):
    program = Program(driver)
    linear = program.open(["alt+c", "l"], LINEAR)
    program.tab_to("LinInput")
    assert program.ask(f"fill LinInput {LIMIT}") == "ok"
    full = program.ask("text LinInput")
    assert len(full) == LIMIT

    os.kill(program.proc.pid, signal.SIGSTOP)
    try:
        wait_for("the program stopped", lambda: stopped(program.proc.pid))
        # Digits the full box refuses, and a Backspace among them that would
        # change the text if it got through behind the report. xdotool ends
        # once the X server has taken its keys, so all wait for the program.
        xdotool("type", "--delay", "2", "7" * 60)
        xdotool("key", "--delay", "2", "BackSpace")
        xdotool("type", "--delay", "2", "7" * 60)
    finally:
        os.kill(program.proc.pid, signal.SIGCONT)

    wait_for("a report", lambda: program.state()["modal"] == "FailureBox")
    reports = wait_for("the report on the X server", lambda: xwindow.viewable_windows(REPORT))
    assert len(reports) == 1, f"{len(reports)} report windows on the X server"
    wait_for("the report active", lambda: xwindow.active_window() == reports[0])

    # Enter closes one report. A second one, from a key that piled up, would
    # stay in the way of the linear window and its box.
    xdotool("key", "--clearmodifiers", "Return")
    wait_for("the report closed, the linear window active again",
             lambda: xwindow.active_window() == linear and program.ask("reports") == "0")
    program.wait_active_in_program("the linear window active in the program", modal=True)
    assert program.state()["focus"] == "LinInput", program.state()
    assert program.ask("text LinInput") == full, "a key that piled up got into the box"

    # The box takes keys again: a key handled after everything before it,
    # with no report shown meanwhile.
    xdotool("key", "--clearmodifiers", "BackSpace")
    wait_for("the Backspace in the box", lambda: len(program.ask("text LinInput")) == LIMIT - 1)
    assert program.ask("reports") == "0", "a report is left after Enter closed one"
    wait_for("no report window on the X server", lambda: not xwindow.viewable_window(REPORT))
    program.close(linear, LINEAR)
    program.end()


def test_too_long_selection_refused_on_middle_click(driver):
    """The middle button pastes the selection another program owns (X11): a
    text too long for the box is refused with one report before the box
    takes it, and the box keeps what it had. Taken and undone, a megabyte
    would keep some 19 MB of the line edit's undo record."""
    program = Program(driver)
    linear = program.open(["alt+c", "l"], LINEAR)
    program.tab_to("LinInput")
    kept = program.ask("text LinInput")
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "primary", "-i"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        owner.stdin.write(b"5" * (1 << 20))
        owner.stdin.close()
        wait_for("xclip to own the selection", lambda: selection_owner(b"PRIMARY") not in (0, None))
        before = resident_mb(program.proc.pid)
        x, y = program.ask("centre LinInput").split()
        xdotool("mousemove", x, y, "click", "2")
        wait_for("a report", lambda: program.state()["modal"] == "FailureBox")
        assert program.ask("reports") == "1"
        xdotool("key", "--clearmodifiers", "Return")
        wait_for("the report closed", lambda: program.ask("reports") == "0")
        assert program.ask("text LinInput") == kept, "the box took the refused text"
        # The first report ever shown costs about a megabyte once.
        grown = resident_mb(program.proc.pid) - before
        assert grown < 8, f"{grown:.1f} MB kept after the refused megabyte"
    finally:
        owner.kill()
        owner.wait()
    program.close(linear, LINEAR)
    program.end()


def test_report_marks_its_focus_from_the_start(driver):
    """A key raises the report: its OK button shows the focus at once, with a
    mark of 3:1 or more against the button without it, as the X server
    draws it."""
    import tempfile
    program = Program(driver)
    linear = program.open(["alt+c", "l"], LINEAR)
    program.tab_to("LinInput")
    xdotool("key", "--clearmodifiers", "x")
    wait_for("a report", lambda: program.state()["modal"] == "FailureBox")
    report = wait_for("the report on the X server", lambda: xwindow.viewable_window(REPORT))
    wait_for("the report active", lambda: xwindow.active_window() == report)
    wait_for("the OK button focused", lambda: program.state()["focus"] == "FailureOk")
    settle(program)
    tmp = tempfile.mkdtemp(prefix="kx-report-focus-")
    control, mark = focus_mark(program, tmp, lambda: program.ask("unfocus"))
    if os.environ.get("KX_KEEP_SHOTS"):
        import shutil
        for n in ("marked", "unmarked"):
            shutil.copy(os.path.join(tmp, n + ".ppm"), os.path.join(os.environ["KX_KEEP_SHOTS"], f"report-{n}.ppm"))
    strong = sum(ratio >= 3 for ratio in mark)
    # A line around the caption of a button some 75 by 25 pixels: 176 pixels.
    assert strong >= 100, f"the report's {control} is marked by {len(mark)} pixels, {strong} of them at 3:1 or more"
    xdotool("key", "--clearmodifiers", "Return")
    wait_for("the report closed", lambda: program.ask("reports") == "0")
    program.close(linear, LINEAR)
    program.end()


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmRSS:"))


def selection_owner(name):
    x11 = xwindow.x11
    x11.XGetSelectionOwner.restype = xwindow.c_ulong
    x11.XGetSelectionOwner.argtypes = [xwindow.c_void_p, xwindow.c_ulong]
    return x11.XGetSelectionOwner(xwindow.display, x11.XInternAtom(xwindow.display, name, 0))


if __name__ == "__main__":
    run_tests([("test_keys_piled_up_while_busy_give_one_report", test_keys_piled_up_while_busy_give_one_report),
               ("test_too_long_selection_refused_on_middle_click", test_too_long_selection_refused_on_middle_click),
               ("test_report_marks_its_focus_from_the_start", test_report_marks_its_focus_from_the_start)])
