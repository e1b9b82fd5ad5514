"""What a program opened by a link shows, as a screen reader hears it.

    link_probe.py APP [--box]

Run by tests/link-open, inside its X server and accessibility bus, after it
has opened a link. Waits (up to 30 s) for the application APP on the bus
with a window shown, and with --box until its reminder box ("提醒") shows as
well; then prints, as one JSON object: the process id, the windows' names,
the patient strip's text (null for none), each control that says it was
filled from outside (name, text, what it says), the text of every editable
text field and the reminder box's text (null for none). Exits 1 when APP never shows a window.
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import children, descendants

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
PATIENT = "患者："


def pump(seconds, until):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.05)
    return until()


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def text_of(obj):
    try:
        return obj.queryText().getText(0, -1)
    except (NotImplementedError, Exception):
        return None


def windows(app):
    return [w for w in children(app) if w.getRole() in WINDOW_ROLES and showing(w)]


def find_app(name):
    for candidate in children(pyatspi.Registry.getDesktop(0)):
        if candidate.name == name and windows(candidate):
            return candidate
    return None


def box_of(app):
    for window in windows(app):
        if window.name == "提醒":
            return window
    return None


def main():
    name = sys.argv[1]
    want_box = "--box" in sys.argv[2:]
    app = None

    def ready():
        nonlocal app
        app = find_app(name)
        return app is not None and (not want_box or box_of(app) is not None)

    if not pump(30, ready):
        print(json.dumps({"error": "%s showed no window%s" % (name, " and box" if want_box else "")}))
        return 1
    # The box of a refusal comes once the window is shown: a moment for it.
    if not want_box:
        pump(1.5, lambda: box_of(app) is not None)

    heard = {"pid": app.get_process_id(), "windows": [w.name for w in windows(app)],
             "strip": None, "filled": [], "fields": [], "box": None}
    box = box_of(app)
    for window in windows(app):
        for obj in descendants(window):
            if not showing(obj):
                continue
            if window is box:
                if obj.getRole() == pyatspi.ROLE_LABEL and obj.name and obj.name != "提醒":
                    heard["box"] = (heard["box"] + "\n" if heard["box"] else "") + obj.name
                continue
            if obj.getRole() == pyatspi.ROLE_LABEL and (obj.name or "").startswith(PATIENT):
                heard["strip"] = obj.name
            if obj.getRole() == pyatspi.ROLE_TEXT and obj.getState().contains(pyatspi.STATE_EDITABLE):
                heard["fields"].append(text_of(obj))
            if "填入" in (obj.description or ""):
                heard["filled"].append({"name": obj.name, "text": text_of(obj),
                                        "says": obj.description})
    print(json.dumps(heard, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
