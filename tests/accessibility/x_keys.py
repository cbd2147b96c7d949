"""Real key presses on the X server named by DISPLAY, through its XTEST extension, as
`xdotool key` makes them, from one connection kept open: the listening tests press a key
a hundred times and more, and starting a program for each press cost them seconds.

Key names are X keysym names ("5", "space", "Return", "Down", "F2"), with modifiers joined
by "+" ("ctrl+z", "ctrl+shift+z"). Each key goes down and up; keys follow each other
`delay` seconds apart."""
import ctypes
import time

_x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
_xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                    ctypes.c_ulong]

_MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
_display = None


def _keycode(name):
    keysym = _x11.XStringToKeysym(_MODIFIERS.get(name, name).encode())
    code = _x11.XKeysymToKeycode(_display, keysym) if keysym else 0
    if not code:
        raise ValueError(f"no key for {name!r} on this X server")
    return code


def _send(code, down):
    _xtst.XTestFakeKeyEvent(_display, code, 1 if down else 0, 0)
    _x11.XSync(_display, 0)


def press(*names, delay=0.005):
    """Presses each key (with its modifiers held) and lets it go, in order."""
    global _display
    if _display is None:
        _display = _x11.XOpenDisplay(None)
        if not _display:
            raise RuntimeError("cannot open the X display")
    for name in names:
        codes = [_keycode(part) for part in name.split("+")]
        for code in codes:
            _send(code, True)
        time.sleep(delay / 2)
        for code in reversed(codes):
            _send(code, False)
        time.sleep(delay / 2)
