"""The built program as a person starts it, driven from outside.

Each case starts the real program with its own program folder (a copy of the
built binary, so PLVR.INI beside it is the case's own), HOME, XDG_* folders and
runtime folder, with the accessibility bus on, and drives it as a person and a
screen reader do: it finds windows and controls by their accessible names
(pyatspi), presses keys and clicks with real X input (xdotool), and reads the
window manager's view of a window with xprop. ctest runs every test_*.py file of
this folder inside scripts/with-desktop, which gives each file an X server,
openbox and a session bus of its own.

How to add a case:
  - put it in the test_<area>.py file of its area (or start a new one: ctest
    finds every test_*.py here once cmake runs again), as a method of a
    DesktopCase subclass;
  - start the program with `program = self.start(ini=...)`; it is stopped and
    its folders removed when the case ends; when the case fails its log is
    printed and a screenshot kept in build/<preset>/artifacts;
  - wait for what a person would see, never for a fixed time:
    `program.window(name)`, `program.main_window()` (which also waits for the
    splash, on top of the middle of the screen for its first five seconds),
    `program.find(window, name, role)`, `wait_for(lambda: ..., "what")`;
  - act as a person: `program.click(control)`, `press("F6")`, `type_text("12")`,
    `program.choose("alt+f", "Print Setup...")`, `program.open_preview()`;
  - end with `self.assertEqual(self.close_main_window(program), 0)`, which
    closes the main window with the window manager and waits for the exit.
Run one file by hand with
  scripts/with-desktop env PLENIVAR_BINARY=build/release/src/qt/plenivar \
      /usr/bin/python3 tests/desktop/test_start_up.py -v
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import pyatspi

BINARY = os.environ.get("PLENIVAR_BINARY", "")
# Generous: the sanitizer build starts several times slower than the release.
TIMEOUT = float(os.environ.get("PLENIVAR_DESKTOP_TIMEOUT", "60"))
MAIN_CAPTION = "Plenivar, 1.0.06"
PREVIEW_CAPTION = "Print Preview - Plenivar, 1.0.06"


def wait_for(condition, what, timeout=TIMEOUT, interval=0.05):
    """Polls condition() until it gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except (RuntimeError, LookupError, ValueError):
            value = None  # an object gone from the accessibility tree meanwhile
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %gs waiting for %s" % (timeout, what))
        time.sleep(interval)


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, check=True, capture_output=True,
                          text=True).stdout


def press(*keys):
    """Real key presses, to whichever window has the focus ("Return", "alt+F4")."""
    xdotool("key", "--clearmodifiers", *keys)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "20", text)


def active_x_window():
    result = subprocess.run(("xdotool", "getactivewindow"), capture_output=True, text=True)
    return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None


def xprop(window, *names):
    return subprocess.run(("xprop", "-id", str(window)) + names, check=True,
                          capture_output=True, text=True).stdout


def net_wm_state(window):
    """The window manager's _NET_WM_STATE of an X window, without the prefix."""
    found = re.search(r"_NET_WM_STATE\(ATOM\) = (.*)", xprop(window, "_NET_WM_STATE"))
    if not found:
        return set()
    return {s.strip().replace("_NET_WM_STATE_", "") for s in found.group(1).split(",") if s.strip()}


def maximum_size(window):
    """The program's maximum size hint of an X window, or None when it sets none."""
    found = re.search(r"program specified maximum size: (\d+) by (\d+)",
                      xprop(window, "WM_NORMAL_HINTS"))
    return (int(found.group(1)), int(found.group(2))) if found else None


def stacking_order():
    """The managed X windows, bottom to top, as the window manager stacks them."""
    out = subprocess.run(("xprop", "-root", "_NET_CLIENT_LIST_STACKING"), check=True,
                         capture_output=True, text=True).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def geometry(window):
    """x, y, width, height of an X window's client area on the screen."""
    out = xdotool("getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def screen_size():
    out = xdotool("getdisplaygeometry")
    width, height = out.split()
    return int(width), int(height)


def name_of(accessible):
    try:
        return accessible.name
    except RuntimeError:
        return None


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except RuntimeError:
        return False


def find_in(root, name, role=None):
    """The first showing accessible below root (depth first) with this name
    (any name when None) and role."""
    for child in _children(root):
        if (name is None or name_of(child) == name) and showing(child) and (
                role is None or child.getRole() == role):
            return child
        found = find_in(child, name, role)
        if found is not None:
            return found
    return None


def _children(accessible):
    try:
        return [c for c in accessible if c is not None]
    except RuntimeError:
        return []


def centre_of(accessible):
    x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def click_at(x, y):
    # Not --sync, which waits for a move that never comes when the pointer is there already.
    xdotool("mousemove", str(x), str(y), "click", "1")


class Program:
    """One run of the built program in folders of its own."""

    def __init__(self, root, ini=None):
        self.root = root
        self.folder = os.path.join(root, "program")
        self.home = os.path.join(root, "home")
        self.data_home = os.path.join(self.home, ".local", "share")
        self.runtime = os.path.join(root, "runtime")
        for path in (self.folder, self.home, self.data_home):
            os.makedirs(path, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.binary = os.path.join(self.folder, "plenivar")
        try:
            os.link(BINARY, self.binary)
        except OSError:
            shutil.copy2(BINARY, self.binary)
        self.ini = os.path.join(self.folder, "PLVR.INI")
        if ini is not None:
            with open(self.ini, "w", newline="") as f:
                f.write(ini.replace("\n", "\r\n"))
        self.process = None
        self.log = os.path.join(root, "program.log")

    def environment(self):
        env = {k: v for k, v in os.environ.items()
               if k in ("PATH", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANG", "LC_ALL")
               or k.endswith("SAN_OPTIONS")}
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": self.data_home,
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_STATE_HOME": os.path.join(self.home, ".local", "state"),
            "XDG_RUNTIME_DIR": self.runtime,
            "TMPDIR": self.root,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        return env

    def start(self):
        """Starts the program (again, for a second start) and returns the process."""
        log = open(self.log, "ab")
        process = subprocess.Popen([self.binary], cwd=self.home, env=self.environment(),
                                   stdout=log, stderr=subprocess.STDOUT)
        log.close()
        if self.process is None:
            self.process = process
        return process

    def running(self, process=None):
        """Fails the case at once when the program has ended."""
        code = (process or self.process).poll()
        if code is not None:
            raise AssertionError("the program ended, exit code %d" % code)

    def application(self, process=None):
        """The program's application on the accessibility bus, once it is there."""
        pid = (process or self.process).pid

        def registered():
            self.running(process)
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == pid:
                    return app
            return None
        return wait_for(registered, "the program on the accessibility bus")

    def window(self, name, role=None, timeout=TIMEOUT):
        """A showing top-level window of the program, by its accessible name."""
        def shown():
            self.running()
            for window in _children(self.application()):
                if name_of(window) == name and showing(window) and (
                        role is None or window.getRole() == role):
                    return window
            return None
        return wait_for(shown, "the window %r" % name, timeout)

    def main_window(self):
        """The main window, once the splash that stays on top of it has gone."""
        main = self.window(MAIN_CAPTION)
        wait_for(lambda: self.windows() == [MAIN_CAPTION], "the splash to close")
        return main

    def choose(self, menu_key, item):
        """A menu item of the main window, as a person chooses it: the menu's
        access key ("alt+f"), then a click on the item."""
        main = self.main_window()
        self.activate(MAIN_CAPTION)
        press(menu_key)
        self.click(self.find(main, item, pyatspi.ROLE_MENU_ITEM))

    def open_preview(self, calculator="Loan Amortizations"):
        """The print preview of a calculator's report, opened from its page."""
        main = self.main_window()
        self.click(self.find(main, calculator, pyatspi.ROLE_PUSH_BUTTON))
        self.click(self.find(main, "Display Print Preview ...", pyatspi.ROLE_PUSH_BUTTON))
        return self.window(PREVIEW_CAPTION)

    def windows(self):
        """The names of the program's showing windows (a tooltip is none)."""
        return [name_of(w) for w in _children(self.application())
                if showing(w) and w.getRole() != pyatspi.ROLE_TOOL_TIP]

    def find(self, root, name, role=None):
        """A showing control below root, waited for, by its accessible name."""
        return wait_for(lambda: find_in(root, name, role), "%r in %r" % (name, name_of(root)))

    def click(self, accessible):
        """A real mouse click in the middle of the control."""
        click_at(*centre_of(accessible))

    def x_windows(self, title):
        """The X windows of the program's mapped top-level windows with this title."""
        pattern = "^%s$" % re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", title)
        out = subprocess.run(("xdotool", "search", "--all", "--onlyvisible", "--pid",
                              str(self.process.pid), "--name", pattern),
                             capture_output=True, text=True).stdout.split()
        return [int(w) for w in out]

    def x_window(self, title):
        """The X window of the program's mapped top-level window with this title."""
        return wait_for(lambda: (self.x_windows(title) or [None])[0],
                        "the X window %r" % title)

    def activate(self, title):
        """Activates the window as the window manager does on a click on its frame."""
        xdotool("windowactivate", "--sync", str(self.x_window(title)))

    def wait_exit(self, process=None, timeout=TIMEOUT):
        process = process or self.process
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %gs" % timeout)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log_text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""


class DesktopCase(unittest.TestCase):
    """A case with programs of its own, stopped and removed when it ends."""

    def setUp(self):
        if not BINARY:
            self.fail("PLENIVAR_BINARY names no program")
        self.root = tempfile.mkdtemp(prefix="plenivar-desktop-",
                                     dir=os.environ.get("PLENIVAR_DESKTOP_TMP"))
        self.programs = []
        self.addCleanup(shutil.rmtree, self.root, True)

    def start(self, ini=None, prepare=None):
        """A new program in folders of its own; prepare(program) runs before it starts."""
        program = Program(tempfile.mkdtemp(dir=self.root), ini)
        if prepare:
            prepare(program)
        self.programs.append(program)
        self.addCleanup(self._finish, program)
        program.start()
        return program

    def _finish(self, program):
        result = getattr(getattr(self, "_outcome", None), "result", None)
        failed = result is not None and any(
            test is self for test, _ in result.failures + result.errors)
        artifacts = os.environ.get("PLENIVAR_ARTIFACT_DIR")
        if failed and artifacts and program is self.programs[0]:
            # The screen as the case left it.
            os.makedirs(artifacts, exist_ok=True)
            subprocess.run(("import", "-window", "root",
                            os.path.join(artifacts, "desktop-%s.png" % self.id())),
                           capture_output=True)
        program.stop()
        if failed and program.log_text():
            print("\n--- program log ---\n" + program.log_text())

    def start_through_error_box(self, prepare):
        """A start-up that shows an error box: the box stays up while the splash
        closes by itself, OK closes it, the main window opens, and closing that
        ends the program with exit code 0."""
        program = self.start(prepare=prepare)
        box = program.window("Error", pyatspi.ROLE_ALERT)
        # Above the splash, which stays on top, while that shows.
        box_window = program.x_window("Error")
        splash = [w for w in program.x_windows("") if w in stacking_order()]
        if splash:
            stack = stacking_order()
            self.assertGreater(stack.index(box_window), stack.index(splash[0]),
                               "the box is hidden behind the splash")
        wait_for(lambda: program.windows() == ["Error"], "the splash to close, leaving the box")
        program.click(program.find(box, "OK", pyatspi.ROLE_PUSH_BUTTON))
        program.window(MAIN_CAPTION)
        self.assertEqual(self.close_main_window(program), 0)

    def assert_maximised(self, program, caption):
        """The window manager shows the window maximised, and the program sets
        no maximum size that would hold it smaller."""
        window = program.x_window(caption)
        wait_for(lambda: {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= net_wm_state(window),
                 "%r to be maximised" % caption)
        limit = maximum_size(window)
        self.assertTrue(limit is None or (limit[0] >= screen_size()[0] and
                                          limit[1] >= screen_size()[1]),
                        "%r keeps a maximum size of %s" % (caption, limit))

    def close_main_window(self, program):
        """Closes the main window as a person does with the window manager, and
        returns the program's exit code."""
        program.window(MAIN_CAPTION)
        program.activate(MAIN_CAPTION)
        press("alt+F4")
        return program.wait_exit()
