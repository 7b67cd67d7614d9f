# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The X side of an end-to-end session: a private Xvfb display, real input events through
xdotool and screenshots through xwd, read pixel by pixel."""

import os
import shutil
import struct
import subprocess
import time
import zlib

TOOLS = ("Xvfb", "xdotool", "xwd")


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


class Display:
    """An Xvfb server on the first free display number (Xvfb picks it itself); with
    window_manager, Openbox runs on it, so that windows get frames and full-screen requests are
    honoured."""

    def __init__(self, width, height, window_manager=False):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it named its display")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.width, self.height = width, height
        self.manager = None
        if window_manager:
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 15
            while not self._manager_ready():
                if time.monotonic() > deadline or self.manager.poll() is not None:
                    self.close()
                    raise RuntimeError("the window manager did not start")
                time.sleep(0.1)

    def _manager_ready(self):
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                              capture_output=True, text=True).stdout
        return "window id" in root

    def env(self):
        return dict(os.environ, DISPLAY=self.name)

    def close(self):
        if self.manager is not None and self.manager.poll() is None:
            self.manager.terminate()
            self.manager.wait(timeout=10)
        self.process.terminate()
        self.process.wait(timeout=10)


class Input:
    """Pointer and keyboard, as a person would use them: every call is a real X event."""

    def __init__(self, display):
        self.env = display.env()

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        # xdotool's --sync waits for the pointer to move, which it never does when it stands
        # there already: it then gives up only after a long time.
        if self.pointer() == (round(x), round(y)):
            return
        self._xdotool("mousemove", "--sync", round(x), round(y))

    def pointer(self):
        """Where the pointer stands on the screen."""
        place = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env,
                               capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in place.split())
        return int(values["X"]), int(values["Y"])

    def click(self, x, y):
        self.move(x, y)
        self._xdotool("click", 1)

    def press(self, x, y):
        self.move(x, y)
        self._xdotool("mousedown", 1)

    def release(self):
        self._xdotool("mouseup", 1)

    def drag(self, start, end, steps=10):
        """Button down at start, moves in steps to end, button up there."""
        self.press(*start)
        for i in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * i / steps,
                      start[1] + (end[1] - start[1]) * i / steps)
            time.sleep(0.02)
        self.release()

    def chain(self, steps):
        """Runs the steps (each a list of xdotool's words, such as ["key", "Escape"]) in one
        xdotool call, with no pause between them: a burst of input as fast as the X server
        takes it."""
        words = [str(word) for step in steps for word in step]
        if words:
            self._xdotool(*words)

    def type(self, text):
        self._xdotool("type", "--delay", 30, text)

    def key(self, *keys):
        self._xdotool("key", "--delay", 30, *keys)

    def hold(self, key, seconds):
        """Holds a key down for a while, so that the X server repeats it, then lets it go."""
        self._xdotool("keydown", key, "sleep", seconds, "keyup", key)

    def focus_window(self, window_id):
        """Gives a window the keyboard focus, as a window manager does when it is raised."""
        self._xdotool("windowfocus", "--sync", window_id)

    def move_window(self, window_id, x, y, wait=True):
        """Moves a window as a person would by its title bar (Xvfb has no window manager).
        With wait, returns once it has moved; a window that already stands there never does."""
        self._xdotool("windowmove", *(["--sync"] if wait else []), window_id, x, y)

    def window_ids(self, name, by="--name"):
        """Ids of the visible windows whose title (or, by "--class", class) is exactly name."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", by, f"^{name}$"],
            env=self.env, capture_output=True, text=True)
        return found.stdout.split()


class Frame:
    """One screenshot of the whole screen."""

    def __init__(self, width, height, rows, bytes_per_line, masks, bytes_per_pixel, little):
        self.width, self.height = width, height
        self._rows, self._stride = rows, bytes_per_line
        self._masks, self._bpp = masks, bytes_per_pixel
        self._order = "little" if little else "big"

    def pixel(self, x, y):
        """(r, g, b) of the screen pixel at (x, y); (-1, -1, -1) off the screen."""
        x, y = int(x), int(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (-1, -1, -1)
        at = y * self._stride + x * self._bpp
        value = int.from_bytes(self._rows[at:at + self._bpp], self._order)
        return tuple(_channel(value, mask) for mask in self._masks)

    def save_png(self, path):
        lines = bytearray()
        for y in range(self.height):
            lines.append(0)
            for x in range(self.width):
                lines.extend(self.pixel(x, y))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(bytes(lines), 1)) + chunk(b"IEND", b""))


def _channel(value, mask):
    shift = (mask & -mask).bit_length() - 1
    return ((value & mask) >> shift) * 255 // (mask >> shift)


def capture(display):
    """A screenshot of the whole screen, taken with xwd."""
    raw = subprocess.run(["xwd", "-root", "-silent"], env=display.env(),
                         capture_output=True, check=True).stdout
    fields = struct.unpack(">25I", raw[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    colours = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise RuntimeError("xwd wrote a pixel format that this reader does not know")
    start = header_size + 12 * colours
    return Frame(width, height, raw[start:], bytes_per_line, masks, bits_per_pixel // 8,
                 byte_order == 0)


class ScreenResizer:
    """Changes the size of the display's screen as a change of monitor does, through the RandR
    extension (libXrandr, which Qt's X platform needs anyway): the output takes a mode of the
    new size and the screen shrinks or grows around it. Xvfb lets its screen shrink below the
    size it started at and grow back up to it. The modes made here live as long as this
    connection, which stays open until close()."""

    def __init__(self, display):
        from ctypes import (CDLL, POINTER, Structure, c_char_p, c_int, c_uint, c_ulong,
                            c_ushort, c_void_p)

        class ModeInfo(Structure):
            _fields_ = [("id", c_ulong), ("width", c_uint), ("height", c_uint),
                        ("dotClock", c_ulong), ("hSyncStart", c_uint), ("hSyncEnd", c_uint),
                        ("hTotal", c_uint), ("hSkew", c_uint), ("vSyncStart", c_uint),
                        ("vSyncEnd", c_uint), ("vTotal", c_uint), ("name", c_char_p),
                        ("nameLength", c_uint), ("modeFlags", c_ulong)]

        class Resources(Structure):
            _fields_ = [("timestamp", c_ulong), ("configTimestamp", c_ulong),
                        ("ncrtc", c_int), ("crtcs", POINTER(c_ulong)), ("noutput", c_int),
                        ("outputs", POINTER(c_ulong)), ("nmode", c_int),
                        ("modes", POINTER(ModeInfo))]

        self._x11, self._xrandr = CDLL("libX11.so.6"), CDLL("libXrandr.so.2")
        x11, xr = self._x11, self._xrandr
        x11.XOpenDisplay.restype, x11.XOpenDisplay.argtypes = c_void_p, [c_char_p]
        x11.XDefaultRootWindow.restype, x11.XDefaultRootWindow.argtypes = c_ulong, [c_void_p]
        x11.XSync.argtypes = [c_void_p, c_int]
        x11.XCloseDisplay.argtypes = [c_void_p]
        xr.XRRGetScreenResources.restype = POINTER(Resources)
        xr.XRRGetScreenResources.argtypes = [c_void_p, c_ulong]
        xr.XRRFreeScreenResources.argtypes = [POINTER(Resources)]
        xr.XRRAllocModeInfo.restype = POINTER(ModeInfo)
        xr.XRRAllocModeInfo.argtypes = [c_char_p, c_int]
        xr.XRRFreeModeInfo.argtypes = [POINTER(ModeInfo)]
        xr.XRRCreateMode.restype = c_ulong
        xr.XRRCreateMode.argtypes = [c_void_p, c_ulong, POINTER(ModeInfo)]
        xr.XRRAddOutputMode.argtypes = [c_void_p, c_ulong, c_ulong]
        xr.XRRSetCrtcConfig.argtypes = [c_void_p, POINTER(Resources), c_ulong, c_ulong, c_int,
                                        c_int, c_ulong, c_ushort, POINTER(c_ulong), c_int]
        xr.XRRSetScreenSize.argtypes = [c_void_p, c_ulong, c_int, c_int, c_int, c_int]
        self._output_list = c_ulong * 1
        self._connection = x11.XOpenDisplay(display.name.encode())
        if not self._connection:
            raise RuntimeError(f"cannot open display {display.name}")
        self._root = x11.XDefaultRootWindow(self._connection)
        self.width, self.height = display.width, display.height

    def _mode(self, resources, width, height):
        """The output's mode of this size, made and added to the output if it has none."""
        r = resources.contents
        for i in range(r.nmode):
            if (r.modes[i].width, r.modes[i].height) == (width, height):
                return r.modes[i].id
        name = f"{width}x{height}".encode()
        info = self._xrandr.XRRAllocModeInfo(name, len(name))
        info.contents.width, info.contents.height = width, height
        info.contents.hTotal, info.contents.vTotal = width, height
        info.contents.dotClock = 60 * width * height
        mode = self._xrandr.XRRCreateMode(self._connection, self._root, info)
        self._xrandr.XRRFreeModeInfo(info)
        self._xrandr.XRRAddOutputMode(self._connection, r.outputs[0], mode)
        return mode

    def resize(self, width, height):
        x11, xr, connection = self._x11, self._xrandr, self._connection
        resources = xr.XRRGetScreenResources(connection, self._root)
        mode = self._mode(resources, width, height)
        x11.XSync(connection, 0)
        xr.XRRFreeScreenResources(resources)
        resources = xr.XRRGetScreenResources(connection, self._root)
        r = resources.contents
        grows = width > self.width or height > self.height
        millimetres = (width * 254 // 960, height * 254 // 960)  # 96 dots per inch

        def set_size():
            xr.XRRSetScreenSize(connection, self._root, width, height, *millimetres)

        # The screen holds the output's mode at every moment: it grows before the mode does
        # and shrinks after it.
        if grows:
            set_size()
        status = xr.XRRSetCrtcConfig(connection, resources, r.crtcs[0], 0, 0, 0, mode, 1,
                                     self._output_list(r.outputs[0]), 1)
        if not grows:
            set_size()
        x11.XSync(connection, 0)
        xr.XRRFreeScreenResources(resources)
        if status != 0:
            raise RuntimeError(f"the screen did not take the size {width} x {height}")
        self.width, self.height = width, height

    def close(self):
        if self._connection:
            self._x11.XCloseDisplay(self._connection)
            self._connection = None
