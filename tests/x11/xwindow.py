"""Finds a program's top-level window by title and closes it as a window
manager's close button would (WM_DELETE_WINDOW). Xvfb has no window manager,
so the smoke test and the start-up benchmark do it themselves. Under a window
manager it also reads what the manager decided: stacking order, the active
window, each window's outer frame, and whether the program sent a position;
and it waits, by a round trip, until the manager or a program has handled
every event sent to it before.

    python3 tests/x11/xwindow.py find TITLE     prints the viewable window's id, or nothing
    python3 tests/x11/xwindow.py close ID
"""
import ctypes
import itertools
import select
import sys
import time

c_ulong, c_int, c_long, c_void_p = ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")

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

class XPropertyEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("atom", c_ulong), ("time", c_ulong), ("state", c_int)]

class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xclient", XClientMessageEvent), ("xproperty", XPropertyEvent),
                ("pad", c_long * 24)]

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
x11.XTranslateCoordinates.argtypes = [c_void_p, c_ulong, c_ulong, c_int, c_int, ctypes.POINTER(c_int),
                                      ctypes.POINTER(c_int), ctypes.POINTER(c_ulong)]
x11.XInternAtom.restype = c_ulong
x11.XInternAtom.argtypes = [c_void_p, ctypes.c_char_p, c_int]
x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [c_void_p]
x11.XSync.argtypes = [c_void_p, c_int]
x11.XCreateSimpleWindow.restype = c_ulong
x11.XCreateSimpleWindow.argtypes = [c_void_p, c_ulong, c_int, c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                    c_ulong, c_ulong]
x11.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x11.XDeleteProperty.argtypes = [c_void_p, c_ulong, c_ulong]
x11.XPending.argtypes = [c_void_p]
x11.XNextEvent.argtypes = [c_void_p, ctypes.POINTER(XEvent)]
x11.XConnectionNumber.argtypes = [c_void_p]
# A window that vanishes between listing and asking must not end the script.
ERROR_HANDLER = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
ignore_errors = ERROR_HANDLER(lambda d, e: 0)
x11.XSetErrorHandler(ignore_errors)

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the X display")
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


def property_values(w, name, kind=0):
    """A 32-bit property as a list of integers (empty when absent)."""
    atom = x11.XInternAtom(display, name, 0)
    got_kind, fmt, count, left = c_ulong(), c_int(), c_ulong(), c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, w, atom, 0, 1024, 0, kind, ctypes.byref(got_kind), ctypes.byref(fmt),
                              ctypes.byref(count), ctypes.byref(left), ctypes.byref(data)) != 0 or not data.value:
        return []
    values = list(ctypes.cast(data.value, ctypes.POINTER(c_long))[:count.value]) if fmt.value == 32 else []
    x11.XFree(data)
    return values


def top_level_windows():
    """The managed windows when a window manager runs, else root's children."""
    managed = property_values(root, b"_NET_CLIENT_LIST")
    if managed:
        return managed
    r, p, n = c_ulong(), c_ulong(), ctypes.c_uint()
    children = ctypes.POINTER(c_ulong)()
    if not x11.XQueryTree(display, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(children), ctypes.byref(n)):
        return []
    found = [children[i] for i in range(n.value)]
    if children:
        x11.XFree(children)
    return found


def stacking():
    """Managed windows, bottom first."""
    return property_values(root, b"_NET_CLIENT_LIST_STACKING")


def active_window():
    values = property_values(root, b"_NET_ACTIVE_WINDOW")
    return values[0] if values else 0


def client_rect(w):
    """The client area in root coordinates: x, y, width, height."""
    attrs = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, w, ctypes.byref(attrs)):
        return None
    x, y, child = c_int(), c_int(), c_ulong()
    x11.XTranslateCoordinates(display, w, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    return x.value, y.value, attrs.width, attrs.height


def frame_rect(w):
    """The outer frame in root coordinates, from the window manager's frame extents."""
    rect = client_rect(w)
    extents = property_values(w, b"_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
    if rect is None:
        return None
    left, right, top, bottom = extents[:4]
    x, y, width, height = rect
    return x - left, y - top, width + left + right, height + top + bottom


US_POSITION, P_POSITION = 1, 4

def position_sent(w):
    """Whether the program gave the window manager a position (WM_NORMAL_HINTS)."""
    hints = property_values(w, b"WM_NORMAL_HINTS")
    return bool(hints) and bool(hints[0] & (US_POSITION | P_POSITION))


IS_VIEWABLE = 2

def viewable_windows(title):
    found = []
    for w in top_level_windows():
        if window_title(w) == title:
            attrs = XWindowAttributes()
            if x11.XGetWindowAttributes(display, w, ctypes.byref(attrs)) and attrs.map_state == IS_VIEWABLE:
                found.append(w)
    return found

def viewable_window(title):
    found = viewable_windows(title)
    return found[0] if found else None

# Event types and masks of the core protocol.
PROPERTY_NOTIFY, CLIENT_MESSAGE = 28, 33
STRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_REDIRECT_MASK = 1 << 17, 1 << 19, 1 << 20
PROPERTY_CHANGE_MASK = 1 << 22
PROPERTY_NEW_VALUE = 0

# Only a test that fails waits this long for an answer.
ANSWER_TIMEOUT = 30.0

WM_PROTOCOLS = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
NET_WM_PING = x11.XInternAtom(display, b"_NET_WM_PING", 0)
NET_FRAME_EXTENTS = x11.XInternAtom(display, b"_NET_FRAME_EXTENTS", 0)
NET_REQUEST_FRAME_EXTENTS = x11.XInternAtom(display, b"_NET_REQUEST_FRAME_EXTENTS", 0)

# A connection of its own for the answers, so that the one that reads
# properties never holds events, and a window of our own, never mapped,
# for the window manager to answer about.
_listener = None
_marker = None
_stamps = itertools.count(1)


def _listening():
    global _listener, _marker
    if _listener is None:
        _listener = x11.XOpenDisplay(None)
        if not _listener:
            sys.exit("cannot open the X display")
        _marker = x11.XCreateSimpleWindow(_listener, root, 0, 0, 1, 1, 0, 0, 0)
        x11.XSelectInput(_listener, _marker, PROPERTY_CHANGE_MASK)
        x11.XSync(_listener, 0)
    return _listener


def _drop_events():
    x11.XSync(_listener, 0)
    event = XEvent()
    while x11.XPending(_listener):
        x11.XNextEvent(_listener, ctypes.byref(event))


def _wait_event(what, match):
    end = time.monotonic() + ANSWER_TIMEOUT
    event = XEvent()
    while True:
        while x11.XPending(_listener):
            x11.XNextEvent(_listener, ctypes.byref(event))
            if match(event):
                return
        left = end - time.monotonic()
        if left <= 0:
            raise AssertionError(f"no answer from {what} in {ANSWER_TIMEOUT:.0f} s")
        select.select([x11.XConnectionNumber(_listener)], [], [], left)


def _send(window, destination, mask, message_type, *values):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = message_type
    event.xclient.format = 32
    for i, value in enumerate(values):
        event.xclient.l[i] = value
    x11.XSendEvent(_listener, destination, 0, mask, ctypes.byref(event))
    x11.XFlush(_listener)


def window_manager_round_trip():
    """Returns once the window manager has handled every event queued for it
    before the call: it answers a frame-extents request, here for a window of
    our own, in its turn after them."""
    _listening()
    x11.XDeleteProperty(_listener, _marker, NET_FRAME_EXTENTS)
    _drop_events()
    _send(_marker, root, SUBSTRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_REDIRECT_MASK, NET_REQUEST_FRAME_EXTENTS)
    _wait_event("the window manager",
                lambda e: e.type == PROPERTY_NOTIFY and e.xproperty.window == _marker
                and e.xproperty.atom == NET_FRAME_EXTENTS and e.xproperty.state == PROPERTY_NEW_VALUE)


def program_round_trip(window):
    """Returns once the program owning window has handled every event the X
    server sent it before the call, and what it asked of the server on
    handling them has reached the server. A program answers a ping
    (_NET_WM_PING) as it reads it, but may act on the events read with it a
    moment later, in the same turn of its event loop: the answer to a second
    ping, read in a later turn, comes after that."""
    _listening()
    # The answer goes to the root window, where the window manager listens too.
    x11.XSelectInput(_listener, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
    try:
        for _ in range(2):
            stamp = next(_stamps)
            _drop_events()
            _send(window, window, 0, WM_PROTOCOLS, NET_WM_PING, stamp, window)
            _wait_event(f"the program owning window {hex(window)} to a ping",
                        lambda e: e.type == CLIENT_MESSAGE and e.xclient.window == root
                        and e.xclient.message_type == WM_PROTOCOLS and e.xclient.l[0] == NET_WM_PING
                        and e.xclient.l[1] == stamp)
    finally:
        x11.XSelectInput(_listener, root, 0)
        _drop_events()


def close(window):
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("find", "close"):
        sys.exit(__doc__)
    if sys.argv[1] == "find":
        found = viewable_window(sys.argv[2].encode())
        if found:
            print(hex(found))
    else:
        close(int(sys.argv[2], 0))
