"""Finds a program's top-level window by title and closes it as a window
manager's close button would (WM_DELETE_WINDOW). Xvfb has no window manager,
so the smoke test and the start-up benchmark do it themselves. Under a window
manager it also reads what the manager decided: stacking order, the active
window, each window's outer frame, and whether the program sent a position.

    python3 tests/x11/xwindow.py find TITLE     prints the viewable window's id, or nothing
    python3 tests/x11/xwindow.py close ID
"""
import ctypes
import sys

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
x11.XTranslateCoordinates.argtypes = [c_void_p, c_ulong, c_ulong, c_int, c_int, ctypes.POINTER(c_int),
                                      ctypes.POINTER(c_int), ctypes.POINTER(c_ulong)]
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
