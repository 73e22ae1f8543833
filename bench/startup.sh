#!/usr/bin/env bash
# Start-up time and peak memory of the real program under Xvfb, beside a bare
# Qt Widgets program that shows one empty main window, in the same run.
# Each start is timed from process launch until its main window is mapped
# and viewable; the window is then closed as by its close button and the
# peak resident memory is read from the ended process. A third row, the bare
# window with a one-entry menu bar, shows what loading the fonts costs alone.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build, 15)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
runs=${2:-15}
if [ -z "${KX_BENCH_INNER:-}" ]; then
  cmake --build "$build" -j2 --target KestrixCalcs kx_bare_window >/dev/null
  exec env KX_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$runs"
fi

python3 - "$build" "$runs" <<'PY'
import ctypes, os, statistics, subprocess, sys, time

build, runs = sys.argv[1], int(sys.argv[2])
bare = os.path.join(build, "bench", "kx_bare_window")
programs = [("KestrixCalcs", [os.path.join(build, "KestrixCalcs")], b"Kestrix Calculations"),
            ("bare Qt window", [bare], b"Bare Window"),
            ("bare + menu bar", [bare, "--menu"], b"Bare Menu Window")]

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
c_ulong, c_int, c_long, c_void_p = ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int), ("border_width", c_int),
                ("depth", c_int), ("visual", c_void_p), ("root", c_ulong), ("c_class", c_int),
                ("bit_gravity", c_int), ("win_gravity", c_int), ("backing_store", c_int),
                ("backing_planes", c_ulong), ("backing_pixel", c_ulong), ("save_under", c_int),
                ("colormap", c_ulong), ("map_installed", c_int), ("map_state", c_int),
                ("all_event_masks", c_long), ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", c_void_p)]

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("l", c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", c_long * 24)]

x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XQueryTree.argtypes = [c_void_p, c_ulong, ctypes.POINTER(c_ulong), ctypes.POINTER(c_ulong),
                           ctypes.POINTER(ctypes.POINTER(c_ulong)), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong,
                                   ctypes.POINTER(c_ulong), ctypes.POINTER(c_int), ctypes.POINTER(c_ulong),
                                   ctypes.POINTER(c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XGetWindowAttributes.argtypes = [c_void_p, c_ulong, ctypes.POINTER(XWindowAttributes)]
x11.XFree.argtypes = [c_void_p]
x11.XInternAtom.restype = c_ulong
x11.XInternAtom.argtypes = [c_void_p, ctypes.c_char_p, c_int]
x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [c_void_p]
x11.XSync.argtypes = [c_void_p, c_int]
# A window that vanishes between listing and asking must not end the script.
ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
ignore_errors = ERROR_HANDLER(lambda d, e: 0)
x11.XSetErrorHandler(ignore_errors)

display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
NET_WM_NAME = x11.XInternAtom(display, b"_NET_WM_NAME", 0)
ANY_PROPERTY_TYPE = 0

def window_title(w):
    kind, fmt, count, left = c_ulong(), c_int(), c_ulong(), c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, w, NET_WM_NAME, 0, 1024, 0, ANY_PROPERTY_TYPE, ctypes.byref(kind),
                              ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(left), ctypes.byref(data)) != 0:
        return None
    if not data.value:
        return None
    title = ctypes.string_at(data.value, count.value) if fmt.value == 8 else None
    x11.XFree(data)
    return title
IS_VIEWABLE = 2

def viewable_window(title):
    r, p, n = c_ulong(), c_ulong(), ctypes.c_uint()
    children = ctypes.POINTER(c_ulong)()
    if not x11.XQueryTree(display, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(children), ctypes.byref(n)):
        return None
    found = None
    for i in range(n.value):
        w = children[i]
        if window_title(w) == title:
            attrs = XWindowAttributes()
            if x11.XGetWindowAttributes(display, w, ctypes.byref(attrs)) and attrs.map_state == IS_VIEWABLE:
                found = w
                break
    if children:
        x11.XFree(children)
    return found

def close(window):
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)

def one_start(path, title):
    start = time.perf_counter()
    proc = subprocess.Popen(path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while window is None:
        window = viewable_window(title)
        if window is None:
            if proc.poll() is not None:
                sys.exit(f"{path[0]} ended before showing its window")
            if time.perf_counter() - start > 30:
                proc.kill()
                sys.exit(f"{path[0]} showed no window within 30 s")
            time.sleep(0.001)
    elapsed = time.perf_counter() - start
    close(window)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{path[0]} ended with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB

for _, path, title in programs:  # warm the file cache once
    one_start(path, title)

times = {name: [] for name, _, _ in programs}
peaks = {name: [] for name, _, _ in programs}
for _ in range(runs):  # alternate, so that drift hits both alike
    for name, path, title in programs:
        ms, mib = one_start(path, title)
        times[name].append(ms)
        peaks[name].append(mib)

print(f"{runs} starts each, under Xvfb; median (min-max)")
for name, _, _ in programs:
    t, m = times[name], peaks[name]
    print(f"  {name:16s} window visible {statistics.median(t):7.1f} ms ({min(t):.1f}-{max(t):.1f})   "
          f"peak RSS {statistics.median(m):5.1f} MiB ({min(m):.1f}-{max(m):.1f})")
for reference in ("bare Qt window", "bare + menu bar"):
    ratio = statistics.median(times["KestrixCalcs"]) / statistics.median(times[reference])
    print(f"  start-up ratio KestrixCalcs / {reference}: {ratio:.2f}")
PY
