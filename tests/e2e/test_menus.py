#!/usr/bin/env python3
"""The menus opened with the mouse: Solutions > Geometry writes the lengths of the construction;
Solutions > Possible Angles with too low a speed brings up the message box, answered with
Return; Problems opens the problem statements window; QUIT ends the program with status 0."""

from e2e_session import expect, run

SOLUTIONS = "Solutions   "
HORIZONTAL = {"role_name": "label",
              "description": "Horizontal distance from the arrow head to the target in metres"}
MESSAGE = "The initial velocity must be larger or equal to 24.42"
PROBLEMS_TITLE = "The Tobrin's Problems"


def geometry(session):
    geometry_item = session.control(role_name="menu item", name="Geometry")
    expect(not session.enabled(geometry_item), "Geometry is enabled before ADJUST")
    session.press_button("RESET")
    session.press_button("ADJUST")
    session.wait_until("Geometry enabled after ADJUST", lambda: session.enabled(geometry_item))
    expect(not session.showing(session.control(**HORIZONTAL)),
           "the horizontal distance is shown before Geometry")
    session.menu(SOLUTIONS, "Geometry")
    session.wait_text(HORIZONTAL, "48.95")
    session.wait_until("the horizontal distance shown",
                       lambda: session.showing(session.control(**HORIZONTAL)))


def message_box(session):
    session.menu(SOLUTIONS, "Possible Angles (Problem 3)")
    alert = session.control(role_name="alert")
    texts = [session.text(node) for node in session.descendants(alert)]
    expect(MESSAGE in texts, f"the message box reads {texts!r}")
    expect(session.input.window_ids("bowshot"), "no window titled bowshot on the screen")
    session.input.key("Return")
    session.wait_until("the message box to close", lambda: not session.input.window_ids("bowshot"))
    expect(session.process.poll() is None, "the program ended with the message box")


def problems(session):
    expect(not session.input.window_ids(PROBLEMS_TITLE), "the problems are open before asked for")
    session.menu("Problems   ")
    session.control(role_name="frame", name=PROBLEMS_TITLE)
    session.wait_until("the problems window on the screen",
                       lambda: session.input.window_ids(PROBLEMS_TITLE))


def menus(session):
    geometry(session)
    message_box(session)
    problems(session)
    session.press_button("QUIT")
    expect(session.wait_exit() == 0, "QUIT did not end the program with status 0")


if __name__ == "__main__":
    run(menus)
