#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The real window under a storm of input, as a restless class would give it.

1. RESET, ADJUST and SHOOT clicked 2,000 times over while the flights run.
2. The launch-speed demonstration chosen again and again while it runs.
3. A seeded random storm of clicks on every button (QUIT excepted), menu item and the canvas,
   drags on the canvas, Space, Return, Escape, Tab, and letters and digits typed into the fields.
After each of them the program runs, answers the screen reader with texts that hold no "nan" or
"inf", comes back to rest when left alone, and its stack has not grown.
4. The target pressed, Possible Angles opened from the keyboard with the button still held, the
   button released on its message box: once the box is gone the target stays at the drop.
5. "22,5" pasted into the fields through the X selections reads "22.5".
QUIT then ends the program with status 0.

BOWSHOT_STORM_SECONDS sets the length of the random storm (60 s; a sanitizer build sets its own
shorter one in BOWSHOT_STORM_SANITIZED_SECONDS); BOWSHOT_STORM_SEED replays a storm (each run
prints its seed); BOWSHOT_STORM_ROUNDS sets the rounds of clicks (2000)."""

import collections
import os
import random
import re
import subprocess
import time

import e2e_atspi as atspi
import e2e_proc
from e2e_scene import METRES_PER_UNIT, RED, START_TARGET, Flight
from e2e_session import expect, run

BUTTONS = ("RESET", "ADJUST", "SHOOT")
ANGLE_FIELD, SPEED_FIELD = "Angle in degrees", "Speed in metres per second"
SOLUTIONS = "Solutions   "
SOLUTION_ITEMS = ("Geometry", "Initial Velocity (Problem 1)", "Best Angle (Problem 2)",
                  "Possible Angles (Problem 3)")
BAR_ITEMS = ("Problems   ", "Velocity Diagram   ")
BOX_TITLE = "bowshot"  # the message box's, and the main window's too
PROBLEMS_TITLE = "The Tobrin's Problems"
PROBLEMS_ASIDE = (1000, 740)  # nearly off the screen, clear of every control
TARGET = {"role_name": "label", "description": "Target position in metres"}
POINTER = {"role_name": "label", "description": "Pointer position in metres"}
MESSAGE_LINE = {"role_name": "label", "description": "Message of the worked solution"}

IN_FLIGHT = "The arrow is in flight."
GRAVITY_OFF = "Turn gravity off: uniform motion to the point over the target."
STOP_ARROW = "Now, stop the arrow and turn gravity on."
SPEED_WORKED_OUT = "With the free fall time of t = "
TOO_SLOW = "The initial velocity must be at least "

ROUNDS_PER_CALL = 25
ACTIONS_PER_CALL = 12
IDLE_SHARE = 0.02  # of one core, over 3 s left alone
STACK_GROWTH_KB = 1024  # a thousand nested flights would take several megabytes
NOT_A_NUMBER = re.compile(r"(?i)(?<![a-z])(nan|inf)(?![a-z])")

# Places on whole pixels of the canvas, so that the pointer reaches them exactly.
DROPS = [(7500, 3600), (4500, 6000)]
AWAY = (1500, 7500)
OFF_TARGET = (3000, 4500)

# What the random storm types into the fields (xdotool's key names).
FIELD_KEYS = ([str(d) for d in range(10)] + list("aefinx")
              + ["E", "period", "comma", "minus", "plus", "BackSpace", "Delete", "Left", "End"])


def setting(name, default):
    value = os.environ.get(name, "")
    return type(default)(value) if value else default


def say(text):
    print(text, flush=True)


class Board:
    """Where the controls stand on the screen, read once over AT-SPI: the bursts of input then
    aim at these pixels without asking again. The pointer is never sent onto QUIT."""

    def __init__(self, session):
        def centre(**criteria):
            x, y, width, height = session.extents(session.control(**criteria))
            return (round(x + width / 2), round(y + height / 2))

        self.buttons = {c: centre(role_name="push button", name=c) for c in BUTTONS}
        self.quit = session.extents(session.control(role_name="push button", name="QUIT"))
        self.fields = {n: centre(role_name="text", name=n) for n in (ANGLE_FIELD, SPEED_FIELD)}
        self.bar = {c: centre(role_name="menu item", name=c) for c in (SOLUTIONS, *BAR_ITEMS)}
        session.input.click(*self.bar[SOLUTIONS])
        self.items = {n: centre(role_name="menu item", name=n, only_showing=True)
                      for n in SOLUTION_ITEMS}
        session.input.key("Escape")
        first = session.control(role_name="menu item", name=SOLUTION_ITEMS[0])
        session.wait_until("the Solutions menu to close", lambda: not session.showing(first))
        left, top, width, height = session.extents(session.canvas)
        self.canvas = (left + 2, top + 2, left + width - 3, top + height - 3)

    def on_quit(self, place):
        x, y, width, height = self.quit
        return x - 2 <= place[0] <= x + width + 2 and y - 2 <= place[1] <= y + height + 2

    def clamp(self, place):
        """The pixel of the canvas nearest to place."""
        left, top, right, bottom = self.canvas
        return (min(max(round(place[0]), left), right), min(max(round(place[1]), top), bottom))

    def pointer_at(self, place):
        expect(not self.on_quit(place), f"the storm would touch QUIT at {place}")
        return ["mousemove", *place]

    def click(self, place):
        return [self.pointer_at(place), ["mousedown", 1], ["mouseup", 1]]


def expect_running(session, when):
    status = session.process.poll()
    expect(status is None, f"the program ended {when} with status {status}; its output is in "
                           f"{session.log.name}")


def labels_heard(session):
    """The description of the canvas and the text of every label of the program."""
    description = atspi.wait_for("the canvas to answer over AT-SPI", session.description, 30.0)
    return [description] + [session.text(node) for node in session.descendants(session.app)
                            if session.role(node) == "label"]


def check_sound(session, part, stack_before):
    """The program runs, answers AT-SPI with no "nan" or "inf", comes to rest, and its stack
    has not grown."""
    expect_running(session, f"during {part}")
    heard = labels_heard(session)
    bad = [text for text in heard if NOT_A_NUMBER.search(text)]
    expect(not bad, f"after {part} the program reads out {bad!r}")
    pid = session.process.pid
    settled = e2e_proc.wait_idle(pid, IDLE_SHARE)
    grown = e2e_proc.stack_kb(pid) - stack_before
    expect(grown <= STACK_GROWTH_KB, f"the stack grew by {grown} kB during {part}")
    say(f"  after {part}: running, answering, at rest within {settled:.1f} s, "
        f"stack grown by {grown} kB")


def description_becomes(session, wanted, timeout):
    seen = []

    def probe():
        seen.append(session.description())
        return seen[-1] == wanted

    try:
        session.wait_until(f"the canvas to read {wanted!r}", probe, timeout)
    except AssertionError:
        raise AssertionError(f"the canvas reads {seen[-1:]!r}, expected {wanted!r}") from None


def place_text(place, decimals):
    """A place in scene units as the target read-out shows it."""
    x, y = (f"{v * METRES_PER_UNIT:.{decimals}f}" for v in place)
    return f"{x}  {y}"


def read_place(text):
    """The place in scene units that a target read-out shows; None for any other text."""
    try:
        x, y = (float(v) / METRES_PER_UNIT for v in text.split())
    except ValueError:
        return None
    return (x, y)


# --- 1. the flood of shots


def shot_flood(session, board, rounds):
    for done in range(0, rounds, ROUNDS_PER_CALL):
        count = min(ROUNDS_PER_CALL, rounds - done)
        session.input.chain([step for _ in range(count) for caption in BUTTONS
                             for step in board.click(board.buttons[caption])])
        expect_running(session, f"within {done + count} rounds")
        # Each burst ends with SHOOT: the next one comes while its flight runs.
        session.wait_until(f"a flight after {done + count} rounds",
                           lambda: IN_FLIGHT in session.description(), 20.0)
    # The fields still hold 45 and 20: the last shot flies to its end as if it were alone.
    landing = Flight(45, 20).head
    description_becomes(
        session, f"Arrow head at {landing[0] * METRES_PER_UNIT:.2f} m, "
                 f"{landing[1] * METRES_PER_UNIT:.2f} m. Target at 60.00 m, 22.00 m. "
                 "The shot has not hit the target.", 30.0)


# --- 2. the demonstration chosen again while it runs


def demonstrations(session):
    session.press_button("RESET")
    session.press_button("ADJUST")
    session.menu(SOLUTIONS, "Geometry")
    for _ in range(2):
        session.menu(SOLUTIONS, SOLUTION_ITEMS[1])
        session.wait_text(MESSAGE_LINE, STOP_ARROW, timeout=30.0)
        session.menu(SOLUTIONS, SOLUTION_ITEMS[1])
        # Started over from its first phase, not run nested inside the stopped one.
        session.wait_text(MESSAGE_LINE, GRAVITY_OFF, timeout=5.0)
    for _ in range(4):
        session.menu(SOLUTIONS, SOLUTION_ITEMS[1])
    line = session.control(**MESSAGE_LINE)
    session.wait_until("the demonstration to work out the speed",
                       lambda: session.text(atspi.fresh(line)).startswith(SPEED_WORKED_OUT), 60.0)


# --- 3. the random storm


class Storm:
    """Bursts of random input, each sent in one xdotool call, with a look at the program
    between them: a message box left open is answered, the problems window is put aside,
    and the target's place is read so that presses can aim at it.

    Space and Return press the focused button, and Tab may bring the focus to QUIT. So they
    are pressed only right after a click has put the focus on RESET or a field, and never after
    a menu item in the same burst: a menu or a modal box that it opened may take that click. A
    menu still open at the end of a burst counts for the next one. P and S, which pause and
    slow the flights, are never typed: a paused flight would hold ADJUST off for what follows.

    A seed gives the same bursts again, but for presses aimed at the target, which go where the
    program says the target is."""

    def __init__(self, session, board, rng, log):
        self.session, self.board, self.rng, self.log = session, board, rng, log
        self.target = START_TARGET
        self.target_label = session.control(**TARGET)
        self.counts = collections.Counter()
        self.focus_safe = False
        self.menu_seen = False
        self.menu_may_be_open = False
        self.boxes_answered = 0
        self.main_windows = set(session.input.window_ids(BOX_TITLE))

    def run(self, seconds):
        end = time.monotonic() + seconds
        calls = 0
        while time.monotonic() < end:
            steps = []
            self.menu_seen = self.menu_may_be_open
            for _ in range(ACTIONS_PER_CALL):
                steps += self.action()
            calls += 1
            self.log.write(f"burst {calls}: {' '.join(' '.join(map(str, s)) for s in steps)}\n")
            self.log.flush()
            self.session.input.chain(steps)
            self.look(f"burst {calls}")
        self.session.input.key("Escape", "Escape")
        self.look("the end of the storm")
        return calls

    def look(self, when):
        expect_running(self.session, f"at {when}")
        for _ in range(100):
            boxes = message_boxes(self.session, self.main_windows)
            if not boxes:
                break
            self.boxes_answered += 1
            self.session.input.focus_window(boxes[0])
            self.session.input.key("Return")
            time.sleep(0.1)
        else:
            raise AssertionError(f"a message box does not close at {when}")
        for window in self.session.input.window_ids(PROBLEMS_TITLE):
            self.session.input.move_window(window, *PROBLEMS_ASIDE, wait=False)
        target = self.session.text(atspi.fresh(self.target_label))
        heard = [target, self.session.description()]
        expect(not any(NOT_A_NUMBER.search(text) for text in heard),
               f"at {when} the program reads out {heard!r}")
        place = read_place(target)
        if place is not None:
            self.target = place

    def action(self):
        kinds = [(self.button, 5), (self.menu, 3), (self.canvas_click, 2), (self.drag, 3),
                 (self.field, 3), (self.keys, 3)]
        act = self.rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        self.counts[act.__name__] += 1
        steps = act()
        # A click anywhere but on the menu bar closes an open menu; keys may leave it open.
        if act == self.menu:
            self.menu_may_be_open = True
        elif act != self.keys:
            self.menu_may_be_open = False
        return steps

    def canvas_point(self):
        left, top, right, bottom = self.board.canvas
        return (self.rng.randint(left, right), self.rng.randint(top, bottom))

    def target_point(self):
        return self.board.clamp(self.session.scene.to_screen(*self.target))

    def button(self):
        caption = self.rng.choice(BUTTONS)
        # SHOOT and ADJUST pass the focus on; RESET keeps it, when the click reaches it.
        self.focus_safe = caption == "RESET" and not self.menu_seen
        return self.board.click(self.board.buttons[caption])

    def menu(self):
        self.menu_seen = True
        choice = self.rng.choice([*BAR_ITEMS, SOLUTIONS, *SOLUTION_ITEMS])
        if choice in SOLUTION_ITEMS:
            return self.board.click(self.board.bar[SOLUTIONS]) + self.board.click(
                self.board.items[choice])
        return self.board.click(self.board.bar[choice])

    def canvas_click(self):
        place = self.target_point() if self.rng.random() < 0.3 else self.canvas_point()
        return self.board.click(place)

    def drag(self):
        on_target = self.rng.random() < 0.7
        start = self.target_point() if on_target else self.canvas_point()
        steps = [self.board.pointer_at(start), ["mousedown", 1]]
        for _ in range(self.rng.randint(1, 6)):
            place = self.canvas_point()
            steps.append(self.board.pointer_at(place))
        steps.append(["mouseup", 1])
        if on_target:
            self.target = self.session.scene.from_screen(*place)
        return steps

    def field(self):
        name = self.rng.choice((ANGLE_FIELD, SPEED_FIELD))
        steps = self.board.click(self.board.fields[name])
        self.focus_safe = not self.menu_seen
        if self.rng.random() < 0.5:
            steps.append(["key", "ctrl+a"])
        steps.append(["key", *self.rng.choices(FIELD_KEYS, k=self.rng.randint(1, 6))])
        return steps

    def keys(self):
        keys = []
        if self.focus_safe and not self.menu_seen and self.rng.random() < 0.7:
            keys.append(self.rng.choice(["space", "Return"]))
        self.focus_safe = False
        keys += self.rng.choices(["Escape", "Tab", "shift+Tab"], k=self.rng.randint(1, 3))
        return [["key", *keys]]


def random_storm(session, board, seconds, seed, log_path):
    say(f"  storm seed {seed} (replay: BOWSHOT_STORM_SEED={seed}), {seconds:g} s")
    with open(log_path, "w") as log:
        log.write(f"seed {seed}\n")
        storm = Storm(session, board, random.Random(seed), log)
        calls = storm.run(seconds)
    actions = ", ".join(f"{n} {k}" for k, n in sorted(storm.counts.items()))
    say(f"  {calls} bursts: {actions}; message boxes answered between bursts: "
        f"{storm.boxes_answered}")


# --- 4. the drag whose release went to a message box


def disc_shown(session, frame, centre):
    x, y = centre
    points = [(x, y), (x - 45, y), (x + 45, y), (x, y + 45), (x, y - 45)]
    return session.scene.share_near(frame, points, RED, reach=0)


def open_possible_angles_by_keyboard(session):
    """Alt puts the menu bar in keyboard mode on its first item; Right moves to Solutions,
    Down opens it on its first item, Up wraps round to its last, Possible Angles."""
    session.input.key("alt")
    session.input.key("Right")
    session.input.key("Down")
    last = session.control(role_name="menu item", name=SOLUTION_ITEMS[-1])
    session.wait_until("the Solutions menu open", lambda: session.showing(last))
    session.input.key("Up", "Return")


def message_boxes(session, main_windows):
    """The message boxes on the screen: the windows titled as they are, but for the main one."""
    return [w for w in session.input.window_ids(BOX_TITLE) if w not in main_windows]


def drag_through_message_box(session):
    main_windows = set(session.input.window_ids(BOX_TITLE))
    session.press_button("RESET")
    session.fill(ANGLE_FIELD, "45")
    session.fill(SPEED_FIELD, "1")
    session.press_button("ADJUST")
    session.menu(SOLUTIONS, "Geometry")
    angles = session.control(role_name="menu item", name=SOLUTION_ITEMS[-1])
    session.wait_until("Possible Angles enabled", lambda: session.enabled(angles))

    start = read_place(session.label_text(TARGET["description"]))
    expect(start is not None, "the target read-out holds no place")
    drop = max(DROPS, key=lambda p: (p[0] - start[0]) ** 2 + (p[1] - start[1]) ** 2)
    session.input.press(*session.scene.to_screen(*start))
    session.input.move(*session.scene.to_screen(*drop))
    session.wait_text(TARGET, place_text(drop, 1))

    open_possible_angles_by_keyboard(session)
    alert = session.control(role_name="alert")
    texts = [session.text(node) for node in session.descendants(alert)]
    expect(any(text.startswith(TOO_SLOW) for text in texts),
           f"the message box reads {texts!r}")
    session.input.release()  # on the box, not on the canvas
    session.input.key("Return")
    session.wait_until("the message box to close",
                       lambda: not message_boxes(session, main_windows))

    # No button held now: the pointer wanders, then presses off the target. Once the press
    # shows in the pointer read-out, every move before it has been handled.
    session.input.move(*session.scene.to_screen(*AWAY))
    session.input.press(*session.scene.to_screen(*OFF_TARGET))
    try:
        session.wait_text(POINTER, "( {:.1f} ; {:.1f} )".format(
            *(v * METRES_PER_UNIT for v in OFF_TARGET)))
    except AssertionError as error:
        # A target that followed the pointer lies under this press, which then picks it up.
        raise AssertionError(
            f"{error}; the target read-out shows {session.label_text(TARGET['description'])!r}:"
            " the target followed the pointer after the box was dismissed") from None
    expect(session.label_text(TARGET["description"]) == place_text(drop, 2),
           f"the target read-out left the drop: {session.label_text(TARGET['description'])!r}")
    frame = session.shot()
    expect(disc_shown(session, frame, drop) == 1.0, "the target is not seen at the drop")
    expect(disc_shown(session, frame, AWAY) == 0.0, "the target followed the pointer")
    session.input.release()


# --- 5. a comma pasted


def own_selection(session, selection, text):
    """Makes xclip hold text as the X selection; it serves it until another program takes the
    selection or the display closes. xclip returns before its background copy has taken the
    selection: until it has, the program still serves its own, so this waits until the
    selection reads text."""
    env = session.display.env()
    subprocess.run(["xclip", "-selection", selection], input=text.encode(), env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    deadline = time.monotonic() + 10
    while True:
        held = subprocess.run(["xclip", "-o", "-selection", selection], env=env,
                              capture_output=True, timeout=10).stdout.decode(errors="replace")
        if held == text:
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"the {selection} selection reads {held!r}, not {text!r}")
        time.sleep(0.05)


PASTES = [
    # route, selection, field
    ("ctrl+v", "clipboard", ANGLE_FIELD),
    ("middle button", "primary", SPEED_FIELD),
]


def pasted_comma(session):
    for route, selection, name in PASTES:
        field = session.control(role_name="text", name=name)
        session.click(field)
        # Selecting takes the primary selection: the field is emptied before xclip owns it.
        session.input.key("ctrl+a", "BackSpace")
        session.wait_text({"role_name": "text", "name": name}, "")
        own_selection(session, selection, "22,5")
        if route == "ctrl+v":
            session.input.key("ctrl+v")
        else:
            session.input.chain([["click", 2]])
        session.wait_text({"role_name": "text", "name": name}, "22.5")


# ---


def storm(session):
    seconds = setting("BOWSHOT_STORM_SECONDS", setting("BOWSHOT_STORM_SANITIZED_SECONDS", 60.0))
    seed = setting("BOWSHOT_STORM_SEED", random.SystemRandom().randrange(2**32))
    rounds = setting("BOWSHOT_STORM_ROUNDS", 2000)
    pid = session.process.pid
    stack = e2e_proc.stack_kb(pid)
    board = Board(session)
    log_path = os.path.join(session.artifacts, f"{session.name}-bursts.log")

    parts = [
        (f"{rounds} rounds of RESET, ADJUST, SHOOT", lambda: shot_flood(session, board, rounds),
         True),
        ("the demonstration chosen again while it runs", lambda: demonstrations(session), True),
        ("the random storm",
         lambda: random_storm(session, board, seconds, seed, log_path), True),
        ("a drag released on a message box", lambda: drag_through_message_box(session), False),
        ("a comma pasted", lambda: pasted_comma(session), False),
    ]
    for name, part, checked in parts:
        started = time.monotonic()
        say(f"{name}:")
        part()
        if checked:
            check_sound(session, name, stack)
        say(f"  took {time.monotonic() - started:.1f} s")

    session.press_button("QUIT")
    status = session.wait_exit()
    expect(status == 0, f"QUIT ended the program with status {status}")


if __name__ == "__main__":
    run(storm, tools=("xclip",))
