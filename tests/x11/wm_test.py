"""What only a window manager shows, on a real X server: Xvfb with openbox,
keys and clicks sent through the X server by xdotool, the program's windows
run by the probe driver (driver.cpp). Stacking, activation and frames are read
from the X server; focus and texts from the driver.

    python3 tests/x11/wm_test.py DRIVER      (run by wm.sh inside xvfb-run)

KX_KEEP_SHOTS=DIR keeps the screenshots of the focus marks there, to look at.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwindow  # noqa: E402

MAIN = b"Kestrix Calculations"
LINEAR = b"Linear Conversions"
STATIC = b"Static Power Factor"
SOFT = b"Soft Starter Selection"
ABOUT = b"About"


def wait_for(what, check, timeout=xwindow.ANSWER_TIMEOUT):
    """Polls check until it gives a true value and returns that; the timeout
    is only how long a failing test takes to say so."""
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


started = []  # every program started, so that a failed test leaves none running


class Program:
    def __init__(self, driver):
        self.proc = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        started.append(self.proc)
        self.main = wait_for("the main window", lambda: xwindow.viewable_window(MAIN))
        wait_for("the main window to be active", lambda: xwindow.active_window() == self.main)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().strip()

    def state(self):
        return dict(part.split("=", 1) for part in self.ask("state").split())

    def tab_to(self, control):
        for _ in range(12):
            if self.state()["focus"] == control:
                return
            focus = self.state()["focus"]
            xdotool("key", "--clearmodifiers", "Tab")
            wait_for("the focus to move", lambda: self.state()["focus"] != focus)
        raise AssertionError(f"Tab never reached {control}: {self.state()}")

    def open(self, keys, title):
        """Opens a tool window through the main window's menu, as a user would."""
        xdotool("key", "--clearmodifiers", *keys)
        window = wait_for(title.decode(), lambda: xwindow.viewable_window(title))
        wait_for(f"{title.decode()} active", lambda: xwindow.active_window() == window)
        self.wait_active_in_program(f"{title.decode()} active in the program", modal=True)
        return window

    def close(self, window, title):
        xdotool("key", "--clearmodifiers", "alt+F4")
        wait_for(f"{title.decode()} closed", lambda: not xwindow.viewable_window(title))
        wait_for("the main window active again", lambda: xwindow.active_window() == self.main)
        self.wait_active_in_program("the main window active again in the program", modal=False)

    def wait_active_in_program(self, what, modal):
        """The program has taken the activation the window manager gave: Qt's
        active window is the modal one shown (modal) or, with none shown, a
        window of the program. Focus read before that would be stale."""
        def taken():
            state = self.state()
            if modal:
                return state["modal"] != "-" and state["active"] == state["modal"]
            return state["modal"] == "-" and state["active"] != "-"
        wait_for(what, taken)

    def end(self):
        xwindow.close(self.main)
        try:
            status = self.proc.wait(timeout=xwindow.ANSWER_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise AssertionError("the program did not end when its main window was closed")
        assert status == 0, f"exit code {status}"


def settle(program):
    """Returns once an input sent before has had every effect it can have on
    the window manager and the program: the manager has handled it, and the
    focus changes its own requests caused (they come back to it as events);
    the program has handled what it was sent and acted on it; the manager
    has handled what the program asked, and the focus changes that caused."""
    xwindow.window_manager_round_trip()
    xwindow.window_manager_round_trip()
    xwindow.program_round_trip(program.main)
    xwindow.window_manager_round_trip()
    xwindow.window_manager_round_trip()


def screen_size():
    geometry = xwindow.property_values(xwindow.root, b"_NET_DESKTOP_GEOMETRY")
    return geometry[0], geometry[1]


def centred(rect, area):
    x, y, width, height = rect
    ax, ay, aw, ah = area
    expected = (max(ax + (aw - width) // 2, 0), max(ay + (ah - height) // 2, 0))
    return abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1, expected


def assert_centred(window, area, what):
    """The window's outer frame ends up centred on area: the program places it
    again once the window manager has framed it, which may come a moment
    after the window is active."""
    try:
        wait_for(what, lambda: centred(xwindow.frame_rect(window), area)[0])
    except AssertionError:
        rect = xwindow.frame_rect(window)
        raise AssertionError(f"{what}: outer frame at {rect[:2]} size {rect[2:]}, "
                             f"centred would be {centred(rect, area)[1]}")


def test_outer_frame_centred(driver):
    program = Program(driver)
    width, height = screen_size()
    assert_centred(program.main, (0, 0, width, height), "main window on the desktop")
    main = xwindow.frame_rect(program.main)
    linear = program.open(["alt+c", "l"], LINEAR)
    assert_centred(linear, (0, 0, width, height), "linear window on the work area")
    program.close(linear, LINEAR)
    static = program.open(["alt+p", "s"], STATIC)
    assert_centred(static, main, "static power factor window over the main window")
    program.close(static, STATIC)
    program.end()


def test_modal_window_stays_above_and_keeps_activation(driver):
    program = Program(driver)
    linear = program.open(["alt+c", "l"], LINEAR)
    # A point of the main window's client area that the linear window does not cover.
    mx, my, mw, mh = xwindow.client_rect(program.main)
    lx, ly, lw, lh = xwindow.frame_rect(linear)
    point = (mx + 10, my + mh // 2) if lx > mx + 20 else (mx + mw - 10, my + mh // 2)
    assert not (lx <= point[0] < lx + lw and ly <= point[1] < ly + lh)
    xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")
    settle(program)
    order = xwindow.stacking()
    assert xwindow.active_window() == linear and order.index(linear) > order.index(program.main), \
        f"after a click on the main window: active {hex(xwindow.active_window())}, stacking {order}"
    # Typed keys still reach the tool window.
    program.tab_to("LinInput")
    before = program.ask("text LinInput")
    xdotool("key", "--clearmodifiers", "End", "7")
    wait_for("the typed key in the input box", lambda: program.ask("text LinInput") == before + "7")
    # The window manager's close button on the blocked main window does nothing.
    xwindow.close(program.main)
    settle(program)
    assert xwindow.viewable_window(MAIN) and program.proc.poll() is None, \
        "a close request on the blocked main window ended the program"
    assert program.state()["modal"] == "LinConvert", program.state()
    program.close(linear, LINEAR)
    program.end()


def test_focus_kept_across_other_windows_showings(driver):
    program = Program(driver)
    soft = program.open(["alt+s", "s"], SOFT)
    program.close(soft, SOFT)
    program.open(["alt+p", "s"], STATIC)
    assert program.state()["focus"] == "ExitButton", program.state()
    program.close(None, STATIC)

    soft = program.open(["alt+s", "s"], SOFT)
    program.tab_to("ListBox3")  # the speed list; the window closes with the focus there
    program.close(soft, SOFT)
    linear = program.open(["alt+c", "l"], LINEAR)
    program.close(linear, LINEAR)
    program.open(["alt+s", "s"], SOFT)
    assert program.state()["focus"] == "ListBox3", program.state()
    program.close(None, SOFT)
    program.end()


def test_position_sent_left_of_and_above_the_desktop(driver):
    program = Program(driver)
    xdotool("windowmove", "--sync", str(program.main), "-400", "-150")
    wait_for("the main window at (-400, -150)", lambda: xwindow.client_rect(program.main)[:2] == (-400, -150))
    static = program.open(["alt+p", "s"], STATIC)
    assert xwindow.position_sent(static), "no position sent for the static power factor window"
    x, y, _, _ = xwindow.frame_rect(static)
    assert (x, y) == (0, 0), f"static power factor window at {(x, y)}, not at the desktop's corner"
    program.close(static, STATIC)
    program.end()


def test_click_on_the_body_ends_menu_keyboard_mode(driver):
    program = Program(driver)
    xdotool("key", "--clearmodifiers", "F10")
    wait_for("keyboard mode", lambda: program.state()["focus"] == "MainMenu1")
    x, y, width, height = xwindow.client_rect(program.main)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    wait_for("keyboard mode to end", lambda: program.state()["focus"] == "-")
    # The next lone Alt turns it on again, and Alt, P, Enter opens a menu.
    xdotool("key", "--clearmodifiers", "alt")
    wait_for("keyboard mode again", lambda: program.state()["focus"] == "MainMenu1")
    xdotool("key", "--clearmodifiers", "Escape")
    program.end()


# The Motif hints each window asks for: [flags, functions, decorations, ...].
# Functions: resize 2, move 4, minimise 8, maximise 16, close 32.
# Decorations: border 2, resize handles 4 (drawn on every window, so that all
# share one frame), title 8, menu 16, minimise 32, maximise 64.
def motif_hints(window):
    values = xwindow.property_values(window, b"_MOTIF_WM_HINTS")
    return values[1], values[2]


def test_frame_buttons_asked_exactly(driver):
    program = Program(driver)
    about = program.open(["alt+h", "a"], b"About")
    assert motif_hints(about) == (4 | 32, 2 | 4 | 8), f"About: {motif_hints(about)}, only move and close wanted"
    xdotool("key", "--clearmodifiers", "Return")
    wait_for("About closed", lambda: not xwindow.viewable_window(b"About"))

    linear = program.open(["alt+c", "l"], LINEAR)
    assert motif_hints(linear) == (4 | 8 | 32, 2 | 4 | 8 | 16 | 32), f"fixed linear window: {motif_hints(linear)}"
    # The failure report: only a close button.
    program.tab_to("LinInput")
    xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
    report = wait_for("the failure report", lambda: xwindow.viewable_window(b"kx_xdriver"))
    assert motif_hints(report) == (4 | 32, 2 | 4 | 8), f"failure report: {motif_hints(report)}"
    xdotool("key", "--clearmodifiers", "Return")
    wait_for("the report closed", lambda: xwindow.active_window() == linear)
    program.close(linear, LINEAR)

    torque = program.open(["alt+c", "t"], b"Torque Conversions")
    assert motif_hints(torque) == (2 | 4 | 8 | 16 | 32, 2 | 4 | 8 | 16 | 32 | 64), \
        f"resizable torque window: {motif_hints(torque)}"
    program.close(torque, b"Torque Conversions")
    program.end()


def read_ppm(path):
    """A binary PPM as (width, height, rows of (r, g, b))."""
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def focus_mark(program, tmp, leave):
    """The focused control as shown, then as shown once leave has moved the
    focus away: the pixels that differ are its focus mark. Returns the
    control's name and, for each pixel of the mark, the contrast between the
    mark and what shows there without it."""
    marked, unmarked = os.path.join(tmp, "marked.ppm"), os.path.join(tmp, "unmarked.ppm")
    control = program.ask(f"grab {marked}")
    assert control != "?", "nothing focused to grab"
    focus = program.state()["focus"]
    leave()
    wait_for("the focus to move", lambda: program.state()["focus"] != focus)
    settle(program)
    assert program.ask(f"regrab {unmarked}") == control
    _, _, a = read_ppm(marked)
    _, _, b = read_ppm(unmarked)
    ratios = [contrast(pa, pb) for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if pa != pb]
    return control, ratios


def test_focus_marked_from_the_moment_a_window_opens_from_the_keyboard(driver):
    import tempfile
    program = Program(driver)
    tmp = tempfile.mkdtemp(prefix="kx-focus-")
    tab = lambda: xdotool("key", "--clearmodifiers", "Tab")  # noqa: E731
    for showing in (1, 2):
        for keys, title in [(["alt+c", "l"], LINEAR), (["alt+p", "s"], STATIC), (["alt+s", "s"], SOFT),
                            (["alt+h", "a"], ABOUT)]:
            window = program.open(keys, title)
            settle(program)
            # About's OK button is its only control: drawn without the focus
            # once it has none.
            leave = (lambda: program.ask("unfocus")) if title == ABOUT else tab
            control, mark = focus_mark(program, tmp, leave)
            if os.environ.get("KX_KEEP_SHOTS"):
                import shutil
                for n in ("marked", "unmarked"):
                    shutil.copy(os.path.join(tmp, n + ".ppm"),
                                os.path.join(os.environ["KX_KEEP_SHOTS"], f"{title.decode()[:6]}{showing}-{n}.ppm"))
            assert len(mark) >= 8, f"{title.decode()}, showing {showing}: {control} shows no focus mark"
            if title == ABOUT:
                # A default button: the style outlines it with or without
                # the focus, so its mark is its own, plain one.
                strong = sum(ratio >= 3 for ratio in mark)
                assert strong >= 100, (f"showing {showing}: About's {control} is marked by {len(mark)} pixels, "
                                       f"{strong} of them at a contrast of 3:1 or more")
            if title == STATIC:
                # A focused list: its mark stands out from the highlighted
                # row and the list around it.
                xdotool("key", "--clearmodifiers", "shift+Tab")
                program.tab_to("ListBox1")
                settle(program)
                control, mark = focus_mark(program, tmp, tab)
                strong = sum(ratio >= 3 for ratio in mark)
                if os.environ.get("KX_KEEP_SHOTS"):
                    import shutil
                    for n in ("marked", "unmarked"):
                        shutil.copy(os.path.join(tmp, n + ".ppm"), os.path.join(os.environ["KX_KEEP_SHOTS"], f"list{showing}-{n}.ppm"))
                assert strong >= 60, (
                    f"showing {showing}: the focused list {control} is marked by {len(mark)} pixels, "
                    f"{strong} of them at a contrast of 3:1 or more")
            program.close(window, title)
    program.end()


def start_window_manager():
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("openbox", lambda: xwindow.property_values(xwindow.root, b"_NET_SUPPORTING_WM_CHECK"))
    return wm


def run_tests(tests):
    """Runs the given test functions against the driver named on the command
    line, under openbox; exits non-zero if any fails."""
    driver = os.path.abspath(sys.argv[1])
    wm = start_window_manager()
    failed = 0
    try:
        for name, test in tests:
            try:
                test(driver)
                print(f"PASS {name}")
            except AssertionError as e:
                failed += 1
                print(f"FAIL {name}: {e}")
            for proc in started:
                if proc.poll() is None:
                    proc.kill()  # ends a stopped program too
                    proc.wait()
            started.clear()
    finally:
        wm.terminate()
        wm.wait()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    run_tests([(n, f) for n, f in sorted(globals().items()) if n.startswith("test_")])
