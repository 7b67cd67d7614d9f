# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""One end-to-end run: a private session bus, a private X display, the real program on the xcb
platform with its accessibility bridge on, and a scenario that drives it.

A scenario is a function of a Session. It fails by raising AssertionError (through expect());
the screen is then saved as a PNG beside the program's output, in the artifacts folder."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import e2e_atspi as atspi
import e2e_scene
import e2e_x11

SKIP = 77  # CTest's SKIP_RETURN_CODE
SCREEN = (1024, 768)
PRIVATE_BUS = "BOWSHOT_E2E_PRIVATE_BUS"


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


class Session:
    """Starts the display and the program; attach() then waits for the first picture."""

    def __init__(self, program, artifacts, name, screen=SCREEN, zoom="1", scale=None,
                 arguments=(), environment=None, window_manager=False, language="en",
                 locale=None, scene_name="Scene"):
        """zoom "1" lays the form out at its designed size, where scene units fall on whole
        pixels; None lets it fit the screen. scale sets QT_SCALE_FACTOR. arguments are added to
        the command line, environment to the program's environment; window_manager runs one on
        the display. language is put in LANGUAGE (English unless a scenario asks for another,
        whatever the caller's locale); None leaves the choice to locale, which is put in LANG
        and LC_ALL; scene_name is the canvas's name in that language."""
        self.scene_name = scene_name
        self.name, self.artifacts = name, artifacts
        # The accessibility tree gives places in the program's logical pixels; the screen and
        # the pointer count device pixels.
        self.ratio = float(scale) if scale else 1.0
        self.program_name = os.path.basename(program)
        self.display = e2e_x11.Display(*screen, window_manager=window_manager)
        self.input = e2e_x11.Input(self.display)
        self.log = open(os.path.join(artifacts, f"{name}.log"), "w")
        self.process = None
        self.config = None
        try:
            self.desktop = atspi.connect()
            env = dict(self.display.env(), QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            if scale is not None:
                env["QT_SCALE_FACTOR"] = str(scale)
            # Settings of its own, not the user's: what one scenario's run remembers (a zoom,
            # a window) must not reach the next.
            self.config = tempfile.mkdtemp(prefix="bowshot-e2e-config-")
            env["XDG_CONFIG_HOME"] = self.config
            env.update(environment or {})
            # The caller's locale is kept (the numbers shown must not follow it); else C.UTF-8.
            if not env.get("LC_ALL") and not env.get("LANG"):
                env["LC_ALL"] = "C.UTF-8"
            env.pop("LANGUAGE", None)
            if language is not None:
                env["LANGUAGE"] = language
            if locale is not None:
                env["LANG"] = env["LC_ALL"] = locale
            command = [program] + (["--zoom", zoom] if zoom else []) + list(arguments)
            self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                            stderr=subprocess.STDOUT)
        except Exception:
            self.close()
            raise

    def attach(self):
        self.app = atspi.application(self.desktop, self.program_name)
        self.canvas = atspi.find(self.app, name=self.scene_name)
        left, top, width, height = atspi.wait_for("the canvas on the screen", self._canvas_placed)
        self.scene = e2e_scene.Scene(left, top, width, height)
        atspi.wait_for("the first picture", self._picture_shown)

    def _canvas_placed(self):
        box = self.extents(self.canvas)
        return box if box[2] > 0 and box[3] > 0 else None

    def _picture_shown(self):
        return self.scene.colour_near(self.shot(), *e2e_scene.START_TARGET, e2e_scene.RED)

    # --- looking at the program

    def shot(self):
        return e2e_x11.capture(self.display)

    def control(self, timeout=10.0, **criteria):
        return atspi.find(self.app, timeout=timeout, **criteria)

    def label_text(self, description):
        """The text of the read-out that carries this description."""
        return atspi.text(self.control(role_name="label", description=description))

    def wait_text(self, node_criteria, wanted, timeout=10.0):
        """Waits until the control reads wanted; returns what it read last."""
        seen = []

        def probe():
            seen.append(atspi.text(self.control(**node_criteria)))
            return seen[-1] == wanted

        try:
            atspi.wait_for(f"{node_criteria} to read {wanted!r}", probe, timeout)
        except atspi.NotFound:
            raise AssertionError(
                f"{node_criteria} reads {seen[-1:]!r}, expected {wanted!r}") from None
        return seen[-1]

    def extents(self, node):
        """(left, top, width, height) of a control on the screen, in device pixels."""
        return tuple(v * self.ratio for v in atspi.extents(node))

    def description(self):
        return atspi.fresh(self.canvas).description

    def enabled(self, node):
        return atspi.enabled(atspi.fresh(node))

    def showing(self, node):
        return atspi.showing(atspi.fresh(node))

    def text(self, node):
        return atspi.text(node)

    def role(self, node):
        return atspi.role(node)

    def focus_name(self):
        """The name of the control that has the keyboard focus, or None."""
        owner = atspi.focus_owner(self.app)
        return owner.name if owner is not None else None

    def next_focus(self, previous, timeout=5.0):
        """The name of the control that takes the focus from previous; previous if none does."""
        try:
            return atspi.wait_for("the focus to move", lambda: self.focus_name() not in (
                None, previous) and self.focus_name(), timeout)
        except atspi.NotFound:
            return previous

    def descendants(self, node):
        return list(atspi.walk(atspi.fresh(node)))

    def wait_until(self, what, probe, timeout=10.0):
        return atspi.wait_for(what, probe, timeout)

    # --- using the program

    def click(self, node):
        x, y, w, h = self.extents(node)
        self.input.click(x + w / 2, y + h / 2)

    def press_button(self, caption):
        button = self.control(role_name="push button", name=caption)
        self.wait_until(f"{caption} to be enabled", lambda: self.enabled(button))
        self.click(button)

    def fill(self, field_name, keys):
        """Clicks into the field, selects what it holds and types keys over it."""
        field = self.control(role_name="text", name=field_name)
        self.click(field)
        self.input.key("ctrl+a")
        self.input.type(keys)
        return field

    def menu(self, *path):
        """Opens the menus along path with the mouse and clicks the last item."""
        node = None
        for caption in path:
            node = atspi.find(self.app, role_name="menu item", name=caption, only_showing=True)
            self.click(node)
        return node

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def save_screen(self, suffix):
        path = os.path.join(self.artifacts, f"{self.name}-{suffix}.png")
        self.shot().save_png(path)
        return path

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.log.close()
        self.display.close()
        if self.config is not None:
            shutil.rmtree(self.config, ignore_errors=True)


def _arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bowshot", required=True, help="the program under test")
    parser.add_argument("--artifacts", required=True, help="folder for screenshots and logs")
    return parser.parse_args()


def _enter_private_bus():
    """Runs this script again inside its own session bus and its own runtime folder."""
    if shutil.which("dbus-run-session") is None:
        print("dbus-run-session is missing (package dbus)", file=sys.stderr)
        sys.exit(1)
    runtime = tempfile.mkdtemp(prefix="bowshot-e2e-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{PRIVATE_BUS: runtime})
    status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                            env=env).returncode
    shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(status)


def prepare(tools=()):
    """The arguments of a scenario script, once it is known to be able to run: exits with SKIP
    without a display or without one of the further tools named, and runs the script again
    inside a private session bus when it is not in one yet."""
    args = _arguments()
    missing = e2e_x11.missing_tools() + [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        sys.exit(SKIP)
    if PRIVATE_BUS not in os.environ:
        _enter_private_bus()
    os.makedirs(args.artifacts, exist_ok=True)
    return args


def run_session(args, scenario, name, **session_options):
    """One session of the program running scenario; exits 1 when it fails, the screen saved."""
    started = time.monotonic()
    session = Session(os.path.abspath(args.bowshot), args.artifacts, name, **session_options)
    try:
        session.attach()
        scenario(session)
    except Exception:
        traceback.print_exc()
        print(f"screen saved to {session.save_screen('failed')}", file=sys.stderr)
        sys.exit(1)
    finally:
        session.close()
    print(f"{name} passed in {time.monotonic() - started:.1f} s")


def run(scenario, tools=(), **session_options):
    """Runs one scenario; exits 0 when it passes, 1 when it fails, SKIP without a display or
    without one of the further tools that the scenario names."""
    args = prepare(tools)
    run_session(args, scenario, scenario.__name__, **session_options)
