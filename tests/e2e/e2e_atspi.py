# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The program as a screen reader sees it: its accessibility tree over AT-SPI."""

import time

import pyatspi


class NotFound(AssertionError):
    pass


def connect():
    """Opens the AT-SPI registry. Done before the program starts, so that the accessibility bus
    is up when the program looks for it."""
    return pyatspi.Registry.getDesktop(0)


def wait_for(what, probe, timeout=10.0):
    """Calls probe until it returns something other than None, False or an empty list (of
    windows, say); returns that; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except AssertionError:
            raise
        except Exception:  # an object can vanish while it is read
            result = None
        if result not in (None, False) and not (isinstance(result, (list, tuple, set, dict))
                                                and not result):
            return result
        if time.monotonic() > end:
            raise NotFound(f"timed out waiting for {what}")
        time.sleep(0.05)


def application(desktop, name, timeout=15.0):
    def probe():
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None

    return wait_for(f"the application {name!r} on AT-SPI", probe, timeout)


def fresh(node):
    """Drops what the AT-SPI client library remembers of node and what lies below it."""
    node.clear_cache()
    return node


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def states(node):
    return set(node.getState().getStates())


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def enabled(node):
    return pyatspi.STATE_ENABLED in states(node)


def focused(node):
    return pyatspi.STATE_FOCUSED in states(node)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def centre(node):
    x, y, w, h = extents(node)
    return (x + w / 2, y + h / 2)


def text(node):
    """What a screen reader reads as the content: the text of an editable field, else the name."""
    if role(node) == "text":
        content = node.queryText()
        return content.getText(0, content.characterCount)
    return node.name


def matches(node, role_name=None, name=None, description=None, only_showing=False):
    return ((role_name is None or role(node) == role_name)
            and (name is None or node.name == name)
            and (description is None or node.description == description)
            and (not only_showing or showing(node)))


def find_all(root, **criteria):
    return [node for node in walk(fresh(root)) if matches(node, **criteria)]


def find(root, timeout=10.0, **criteria):
    """The one node below root that meets the criteria, waited for."""

    def probe():
        found = find_all(root, **criteria)
        if len(found) > 1:
            raise NotFound(f"{len(found)} nodes match {criteria}")
        return found[0] if found else None

    return wait_for(f"a node with {criteria}", probe, timeout)


def focus_owner(root):
    found = [node for node in walk(fresh(root)) if focused(node)]
    return found[0] if len(found) == 1 else None


class Events:
    """Collects the AT-SPI events of one kind that the program sends, as a screen reader hears
    them: (role of the source, name of the source, the new value). For a change of a
    description the new value is the source's description as it reads after the event (the
    event itself carries the source, not the text)."""

    def __init__(self, kind):
        from gi.repository import GLib
        self._context = GLib.MainContext.default()
        self.kind, self.heard = kind, []
        pyatspi.Registry.registerEventListener(self._hear, kind)

    def _hear(self, event):
        try:
            value = event.any_data
            if self.kind.endswith("accessible-description"):
                value = event.source.description
            self.heard.append((role(event.source), event.source.name, value))
        except Exception:  # the source can vanish before it is read
            pass

    def pump(self):
        """Delivers the events that have come."""
        while self._context.iteration(False):
            pass
        return self.heard

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._hear, self.kind)
