"""An X display of the test's own: its pointer, its pixels and its windows."""

import ctypes
import os
import re
import subprocess
from contextlib import contextmanager
from ctypes import POINTER, c_char_p, c_int, c_long, c_ulong, c_void_p
from pathlib import Path
from typing import NamedTuple

from .picture import Picture

_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY = 1 << 19
_Z_PIXMAP = 2


class Box(NamedTuple):
    left: int
    top: int
    width: int
    height: int


class _Image(ctypes.Structure):
    """The start of an XImage."""

    _fields_ = [("size_and_format", c_int * 4), ("data", c_void_p)]


class _Message(ctypes.Structure):
    """An XClientMessageEvent, padded to the size of any event."""

    _fields_ = [("type", c_int), ("serial", c_ulong), ("sent", c_int), ("display", c_void_p), ("window", c_ulong),
                ("message_type", c_ulong), ("format", c_int), ("data", c_long * 17)]


def _xlib():
    library = ctypes.CDLL("libX11.so.6")
    for name, result, arguments in (
        ("XOpenDisplay", c_void_p, [c_char_p]),
        ("XCloseDisplay", c_int, [c_void_p]),
        ("XDefaultRootWindow", c_ulong, [c_void_p]),
        ("XInternAtom", c_ulong, [c_void_p, c_char_p, c_int]),
        ("XSelectInput", c_int, [c_void_p, c_ulong, c_long]),
        ("XSendEvent", c_int, [c_void_p, c_ulong, c_int, c_long, POINTER(_Message)]),
        ("XCheckTypedEvent", c_int, [c_void_p, c_int, POINTER(_Message)]),
        ("XGetImage", POINTER(_Image), [c_void_p, c_ulong, c_int, c_int, c_int, c_int, c_ulong, c_int]),
        ("XDestroyImage", c_int, [POINTER(_Image)]),
    ):
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


class Desktop:
    def __init__(self, name, width, height):
        self.environment = {**os.environ, "DISPLAY": name}
        self.box = Box(0, 0, width, height)
        self._x = _xlib()
        self._display = self._x.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError("the X session did not start")
        self._root = self._x.XDefaultRootWindow(self._display)
        self._x.XSelectInput(self._display, self._root, _SUBSTRUCTURE_NOTIFY)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def run(self, *command, check=True):
        return subprocess.run(list(map(str, command)), env=self.environment, check=check, stdout=subprocess.PIPE,
                              text=True).stdout

    def screen(self):
        image = self._x.XGetImage(self._display, self._root, *self.box, 0xFFFFFF, _Z_PIXMAP)
        data = ctypes.string_at(image.contents.data, 4 * self.box.width * self.box.height)
        self._x.XDestroyImage(image)
        return Picture(self.box.width, data)

    def window_of(self, process):
        """None until the process shows one."""
        found = self.run("xdotool", "search", "--onlyvisible", "--pid", process.pid, check=False).split()
        return int(found[0]) if found else None

    def box_of(self, window):
        facts = self.run("xwininfo", "-id", window)
        return Box(*map(int, re.findall(r"(?:Absolute upper-left [XY]|Width|Height): +(-?\d+)", facts)))

    def ping(self, window):
        """As a window manager does. The answer comes once the program has read all the events sent before."""
        message = _Message(_CLIENT_MESSAGE, window=window, message_type=self._atom("WM_PROTOCOLS"), format=32)
        message.data[:3] = self._atom("_NET_WM_PING"), 0, window
        self._x.XSendEvent(self._display, window, False, 0, message)

    def ping_answered(self):
        message = _Message()
        while self._x.XCheckTypedEvent(self._display, _CLIENT_MESSAGE, message):
            if message.message_type == self._atom("WM_PROTOCOLS"):
                return True
        return False

    def _atom(self, name):
        return self._x.XInternAtom(self._display, name.encode(), False)


@contextmanager
def desktop(width, height, work):
    """The session lasts until its shell's input is closed, so it ends with the test however that ends."""
    script = '. "$0"; xsession_start "$@" && echo "$DISPLAY" && read -r _; xsession_stop'
    command = ["sh", "-c", script, Path(__file__).with_name("xsession.sh"), str(width), str(height), work]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as shell:
        opened = Desktop(shell.stdout.readline().strip() or "none", width, height)
        try:
            yield opened
        finally:
            opened.close()
