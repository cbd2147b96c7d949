"""An area of the X screen named by DISPLAY, looked at again and again through one
connection kept open: the real-window tests wait for the table to settle or to show a
picture, and a pipeline of programs for each look cost them seconds of CPU time.

    screen_grab.py AREA settled OUT           the area once two looks 0.1 s apart agree
    screen_grab.py AREA dealt OUT BARE        the same, once BARE shows only the table's green
    screen_grab.py AREA shows OUT EXPECTED    whether the area comes to show EXPECTED
    screen_grab.py AREA inked BARE N          whether more than N pixels of BARE come to
                                              show something other than the table's green

AREA is WIDTHxHEIGHT+X+Y on the screen, BARE the same within the area. Pictures are
written and compared as the X server gives them (rows of 32-bit pixels). Each waits up to
30 s (`shows` 20 s, `inked` 15 s) and exits with 1, saying why, when that passes."""
import ctypes
import re
import sys
import time

_x11 = ctypes.cdll.LoadLibrary("libX11.so.6")


class _ImageFunctions(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                ("f", _ImageFunctions)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_ALL_PLANES = ctypes.c_ulong(-1).value
_Z_PIXMAP = 2
TABLE_GREEN = (192, 220, 192)  # red, green, blue


def geometry(text):
    found = re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", text)
    if not found:
        raise SystemExit(f"not an area: {text!r}")
    width, height, x, y = map(int, found.groups())
    return x, y, width, height


class Screen:
    def __init__(self):
        self.display = _x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("cannot open the X display")
        self.root = _x11.XDefaultRootWindow(self.display)

    def look(self, area):
        """The area's pixels, row after row, 4 bytes each (blue, green, red, unused)."""
        x, y, width, height = area
        image = _x11.XGetImage(self.display, self.root, x, y, width, height, _ALL_PLANES,
                               _Z_PIXMAP)
        if not image:
            raise SystemExit(f"the X server gave no picture of {area}")
        try:
            if image.contents.bits_per_pixel != 32:
                raise SystemExit("the screen is not 32 bits a pixel")
            line = image.contents.bytes_per_line
            data = ctypes.string_at(image.contents.data, line * height)
            return b"".join(data[row * line:row * line + 4 * width] for row in range(height))
        finally:
            image.contents.f.destroy_image(image)


def bare(pixels, count):
    """Whether every pixel is the table's green."""
    red, green, blue = TABLE_GREEN
    return (pixels[0::4] == bytes([blue]) * count and pixels[1::4] == bytes([green]) * count
            and pixels[2::4] == bytes([red]) * count)


def ink(pixels):
    """How many pixels are not the table's green."""
    red, green, blue = TABLE_GREEN
    return sum(1 for b, g, r in zip(pixels[0::4], pixels[1::4], pixels[2::4])
               if (r, g, b) != (red, green, blue))


def looks(screen, area, seconds, why, every=0.05):
    """The area, looked at again and again; ends the program saying `why` once `seconds`
    have passed."""
    deadline = time.monotonic() + seconds
    while time.monotonic() <= deadline:
        yield screen.look(area)
        time.sleep(every)
    raise SystemExit(why)


def settled(screen, area):
    """The area once two looks 0.1 s apart agree: a glide or a deal under way changes it."""
    before = None
    for now in looks(screen, area, 30, "the table did not settle", every=0.1):
        if now == before:
            return now
        before = now


def within(area, inner):
    x, y, width, height = geometry(inner)
    return area[0] + x, area[1] + y, width, height


def write(path, picture):
    with open(path, "wb") as out:
        out.write(picture)


def main(argv):
    area, command, screen = geometry(argv[1]), argv[2], Screen()
    if command == "settled":
        write(argv[3], settled(screen, area))
    elif command == "dealt":
        row = within(area, argv[4])
        for pixels in looks(screen, row, 30, "the game did not deal"):
            if bare(pixels, row[2] * row[3]):
                break
        write(argv[3], settled(screen, area))
    elif command == "shows":
        with open(argv[4], "rb") as expected_file:
            expected = expected_file.read()
        for now in looks(screen, area, 20, f"the table does not show {argv[4]}"):
            write(argv[3], now)
            if now == expected:
                break
    elif command == "inked":
        part, least = within(area, argv[3]), int(argv[4])
        why = f"no more than {least} pixels of {argv[3]} came to show anything but the table"
        for pixels in looks(screen, part, 15, why):
            if ink(pixels) > least:
                break
    else:
        raise SystemExit(f"no such command: {command}")


if __name__ == "__main__":
    main(sys.argv)
