"""The failure report on a real X server: keys that pile up while the program
is busy give one report, which Enter closes, leaving none. The program is
busy because it is stopped (SIGSTOP) while xdotool types into its full input
box; once it goes on (SIGCONT) it finds every key waiting at once, as on a
slow machine.

    python3 tests/x11/report_test.py DRIVER      (run by wm.sh inside xvfb-run)
"""
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wm_test import LINEAR, Program, holds, run_tests, wait_for, xdotool, xwindow  # noqa: E402

LIMIT = 65536  # the longest text an input box takes
REPORT = b"kx_xdriver"  # the report's caption: the program file's name


def test_keys_piled_up_while_busy_give_one_report(driver):
    program = Program(driver)
    linear = program.open(["alt+c", "l"], LINEAR)
    program.tab_to("LinInput")
    assert program.ask(f"fill LinInput {LIMIT}") == "ok"
    full = program.ask("text LinInput")
    assert len(full) == LIMIT

    os.kill(program.proc.pid, signal.SIGSTOP)
    try:
        # Digits the full box refuses, and a Backspace among them that would
        # change the text if it got through behind the report.
        xdotool("type", "--delay", "2", "7" * 60)
        xdotool("key", "--delay", "2", "BackSpace")
        xdotool("type", "--delay", "2", "7" * 60)
        time.sleep(0.2)
    finally:
        os.kill(program.proc.pid, signal.SIGCONT)

    wait_for("a report", lambda: program.state()["modal"] == "FailureBox")
    assert holds(lambda: program.ask("reports") == "1", seconds=1.5), \
        f"{program.ask('reports')} reports shown"
    reports = xwindow.viewable_windows(REPORT)
    assert len(reports) == 1, f"{len(reports)} report windows on the X server"
    assert program.ask("text LinInput") == full, "the text behind the report changed"
    wait_for("the report active", lambda: xwindow.active_window() == reports[0])

    xdotool("key", "--clearmodifiers", "Return")
    wait_for("the report closed", lambda: program.ask("reports") == "0")
    assert holds(lambda: program.ask("reports") == "0" and not xwindow.viewable_window(REPORT)), \
        "a report is left after Enter closed one"
    wait_for("the linear window active again", lambda: xwindow.active_window() == linear)
    assert program.state()["focus"] == "LinInput", program.state()
    assert program.ask("text LinInput") == full

    # The box takes keys again.
    xdotool("key", "--clearmodifiers", "BackSpace")
    wait_for("the Backspace in the box", lambda: len(program.ask("text LinInput")) == LIMIT - 1)
    program.close(linear, LINEAR)
    program.end()


if __name__ == "__main__":
    run_tests([("test_keys_piled_up_while_busy_give_one_report", test_keys_piled_up_while_busy_give_one_report)])
