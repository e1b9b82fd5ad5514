"""A program as a screen reader meets it, over the accessibility bus (AT-SPI).

    a11y_check.py PROGRAM

Run it through tests/a11y, which gives it a private X server, session bus and
accessibility bus. It starts PROGRAM, walks its windows and fails on:
  - a focusable control without a name saying what it asks (a text field
    named by nothing or only by its own text, a pick-list named by its
    value without a label relation), or one no known kind of control;
  - a top-level window without a window role;
  - a button or other control without an action to press.
Then, as a keyboard user would, it activates the window and walks the tab
order, printing what each stop says (a field that tells of its caret before
its focus fails: Orca then follows it without a word); fills the inputs,
moves the focus to the score button and presses it through its bus action;
checks that the results can be read and were announced, with the focus left
on the button; changes an input, which must be heard as cautioned where its
value is implausible, and every result as out of date, then scores again,
after which a result must be heard as computed from that input needing a
check; shows the other views of the window through their buttons'
bus actions (each must change what is on screen); opens the secondary
windows; opens the clinical notes with F1, reads them and closes them with
Escape; and presses the close control, which must close the main window.
It prints what it heard and exits non-zero on any fault.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import children, descendants

# What each program is asked and what it must answer. Inputs and controls
# are found by their accessible names; results by their name or text.
PROGRAMS = {
    "Tavrel": {
        "tab_stops": 10,
        "inputs": {"压痛关节数：": "9", "肿胀关节数：": "4", "CRP[mg/L]：": "30"},
        "score": "OPERATION",
        "results": ["4.97385893297612", "疾病中度活动"],
        "secondary": {"ABOUT": 2, "说明": 0},  # button: links in the window it opens
        # An input changed after the score: its caution, if any, and the marks.
        "change": ("CRP[mg/L]：", "600", "超出常见范围 0～500 mg/L"),
        "close": "关闭",
    },
    "Mirobel": {
        "tab_stops": 9,
        "inputs": {"血钙浓度(mmol/L)": "2.5", "血磷浓度(mmol/L)": "1.6"},
        "score": "×",
        "results": ["49.5356"],
        "change": ("血钙浓度(mmol/L)", "9.2", "若为 mg/dL：9.2 mg/dL ≈ 2.3 mmol/L"),
        "secondary": {"关于": 2},
        "close": "关闭",  # the form skin's drawn caption button
    },
    "Kestrane": {
        "tab_stops": 11,
        "inputs": {
            "尿肌酐浓度(µmol/L)": "8840",
            "血肌酐浓度(µmol/L)": "88.4",
            "每分钟尿量(mL)": "1",
            "身高(cm)": "170",
            "体重(kg)": "70",
        },
        "score": "确定",
        "results": ["100"],
        "change": ("身高(cm)", "1.7", "若为 m：1.7 m ≈ 170 cm"),
        "secondary": {},
        "close": "退出",
        # The method buttons show the other panels, each walked in turn.
        "views": ["血肌酐计算法", "MDRD计算方法", "国内计算方法", "胱抑素计算方法", "标准法"],
    },
    "Ovidan": {
        "tab_stops": 23,
        "inputs": {},
        "score": "评分",
        "results": [
            "170分",
            "Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，建议加强治疗",
        ],
        "change": ("体温", "98.6", "若为 ℉：98.6 ℉ ≈ 37 ℃"),
        "secondary": {"关于": 2},
        "close": "退出",
    },
    "Lunfar": {
        "tab_stops": 9,
        "inputs": {},
        "score": "评分",
        "results": ["美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：12分。评价：高风险。"],
        "change": ("性别", "男 ", None),  # a pick-list's text: no caution
        "secondary": {"关于": 0},
        "close": "退出",
    },
}

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
NAMED_ROLES = {
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_SLIDER,
}
# Roles of objects that only group or fill; one taking the focus is a
# control Qt could not describe.
GENERIC_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_UNKNOWN}
PRESS_ACTIONS = {"Press", "Toggle", "Click", "Jump", "press", "click", "jump"}
PRESSABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LINK,
}

faults = []
events = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text)


def pump(seconds, until=None):
    """Runs the bus events for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        time.sleep(0.02)
    return until() if until is not None else True


def on_event(event):
    events.append(event)


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return None


def actions_of(obj):
    try:
        action = obj.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        return []


def do_action(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise RuntimeError("%s has no action %s" % (describe(obj), name))


def labellers_of(obj):
    labellers = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    labellers.append(target)
    return labellers


def labels_of(obj):
    """The names of what labels the object: its labels, the titled frame around it."""
    return [labeller.name for labeller in labellers_of(obj)]


def states_of(obj):
    return obj.getState()


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name)


def combo_value(combo):
    for child in children(combo):
        if child.getRole() == pyatspi.ROLE_TEXT:
            return text_of(child)
    return combo.name


def heard(obj):
    """Roughly what a screen reader says on reaching a control."""
    role = obj.getRole()
    labels = labels_of(obj)
    if role == pyatspi.ROLE_COMBO_BOX:
        question = " ".join(labels) or obj.name
        return "%s, %s, %s" % (question, obj.getRoleName(), combo_value(obj))
    name = obj.name or " ".join(labels)
    parent = obj.parent
    if role == pyatspi.ROLE_TEXT and parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return "%s, combo box text, %s" % (name, text_of(obj))
    said = "%s, %s" % (name, obj.getRoleName())
    value = text_of(obj)
    if value:
        said += ", " + value.replace("\n", " ")
    if obj.description:
        said += " (" + obj.description.replace("\n", " ") + ")"
    return said


def check_control(obj, where):
    """The naming and action rules for one control."""
    role = obj.getRole()
    states = states_of(obj)
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    labels = labels_of(obj)
    if role in NAMED_ROLES and states.contains(pyatspi.STATE_FOCUSABLE):
        text = text_of(obj)
        if not obj.name and not labels:
            fault("%s: focusable %s has no name" % (where, describe(obj)))
        elif role == pyatspi.ROLE_TEXT and text and obj.name == text and not labels:
            fault("%s: %s is named only by its own text" % (where, describe(obj)))
        elif role == pyatspi.ROLE_COMBO_BOX and obj.name == combo_value(obj):
            # The frame a pick-list sits in names a group, not its question.
            if not [l for l in labellers_of(obj) if l.getRole() == pyatspi.ROLE_LABEL]:
                fault("%s: pick-list %s is named by its value, with no label" % (where, describe(obj)))
    if role in GENERIC_ROLES and states.contains(pyatspi.STATE_FOCUSABLE):
        fault("%s: focusable %s is no control a screen reader knows" % (where, describe(obj)))
    if role in PRESSABLE_ROLES and states.contains(pyatspi.STATE_ENABLED):
        if not PRESS_ACTIONS.intersection(actions_of(obj)):
            fault("%s: %s has no action to press" % (where, describe(obj)))


def check_window(window):
    where = "window %r" % window.name
    if window.getRole() not in WINDOW_ROLES:
        fault("%s has the role %s, not a window's" % (where, window.getRoleName()))
    for obj in descendants(window):
        # The items of a closed pick-list are not on screen.
        if obj.parent is not None and obj.parent.getRole() == pyatspi.ROLE_COMBO_BOX:
            if obj.getRole() != pyatspi.ROLE_TEXT:
                continue
        if obj.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
            continue
        check_control(obj, where)


def showing_windows(app):
    return [w for w in children(app) if states_of(w).contains(pyatspi.STATE_SHOWING)]


def on_screen(root):
    """The names of the controls showing."""
    return [
        obj.name
        for obj in descendants(root)
        if obj.getRole() in NAMED_ROLES and states_of(obj).contains(pyatspi.STATE_SHOWING)
    ]


def find(root, name, roles):
    """The control on screen of that name and role (hidden panels hold more)."""
    for obj in descendants(root):
        if obj.name == name and obj.getRole() in roles:
            if states_of(obj).contains(pyatspi.STATE_SHOWING):
                return obj
    return None


def focused_sources():
    return [
        e.source
        for e in events
        if e.type.startswith("object:state-changed:focused") and e.detail1 == 1
    ]


def run_xdotool(*args):
    return subprocess.run(
        ["xdotool", *args], check=True, capture_output=True, text=True, timeout=20
    ).stdout


def main():
    program_path = os.path.abspath(sys.argv[1])
    name = os.path.basename(program_path)
    case = PROGRAMS.get(name)
    if case is None:
        print("no case for %s: add it to PROGRAMS" % name)
        return 1

    for kind in (
        "object:state-changed:focused",
        "object:state-changed:showing",
        "object:text-caret-moved",
        "object:text-selection-changed",
    ):
        pyatspi.Registry.registerEventListener(on_event, kind)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program_path], env=env)
    try:
        return check(process, name, case)
    finally:
        if process.poll() is None:
            process.terminate()
            process.wait(timeout=10)


def check(process, name, case):
    app = None

    def started():
        nonlocal app
        for candidate in children(pyatspi.Registry.getDesktop(0)):
            if candidate.name == name and showing_windows(candidate):
                app = candidate
        return app is not None

    if not pump(30, started):
        fault("%s did not show a window on the accessibility bus" % name)
        return 1
    pump(0.5)
    main_window = showing_windows(app)[0]
    print("== %s: %s" % (name, describe(main_window)))
    check_window(main_window)

    # Activate the window as a window manager would, then walk the tab order.
    window_id = run_xdotool("search", "--sync", "--onlyvisible", "--pid", str(process.pid)).split()[0]
    run_xdotool("windowfocus", "--sync", window_id)
    if not pump(5, lambda: focused_sources()):
        fault("no control took the focus when the window was activated")
    else:
        print("focus at start-up: " + heard(focused_sources()[-1]))
    for _ in range(case["tab_stops"]):
        before = len(focused_sources())
        first = len(events)
        run_xdotool("key", "Tab")
        if not pump(3, lambda: len(focused_sources()) > before):
            fault("Tab moved the focus nowhere")
            break
        pump(0.2)
        stop = focused_sources()[-1]
        check_control(stop, "tab stop")
        print("Tab: " + heard(stop))
        # Orca follows a field's caret without a word: the focus must come first.
        about_stop = [e.type for e in events[first:] if e.source == stop]
        if about_stop and not about_stop[0].startswith("object:state-changed:focused"):
            fault("%s tells of %s before its focus" % (describe(stop), about_stop[0]))

    # Fill the inputs, focus the score button and press it.
    for question, value in case["inputs"].items():
        field = find(main_window, question, {pyatspi.ROLE_TEXT})
        if field is None:
            fault("no input named %r" % question)
            continue
        field.queryEditableText().setTextContents(value)
    score = find(main_window, case["score"], {pyatspi.ROLE_PUSH_BUTTON})
    if score is None:
        fault("no score button %r" % case["score"])
        return 1
    before = len(focused_sources())
    score.queryComponent().grabFocus()
    if not pump(3, lambda: len(focused_sources()) > before and focused_sources()[-1] == score):
        fault("the score button did not take the focus")
    del events[:]
    do_action(score, "Press")

    def readable(result):
        return any(obj.name == result or text_of(obj) == result for obj in descendants(main_window))

    for result in case["results"]:
        if not pump(5, lambda: readable(result)):
            fault("the result %r cannot be read" % result)

    # A notification that shows is spoken wherever the focus is; the focus
    # stays on the button.
    def announced():
        return [
            e.source.name
            for e in events
            if e.type.startswith("object:state-changed:showing")
            and e.detail1 == 1
            and e.source.getRole() == pyatspi.ROLE_NOTIFICATION
        ]

    if pump(5, lambda: announced() and all(r in announced()[-1] for r in case["results"])):
        print("after the score button: notification " + announced()[-1])
    else:
        fault("the results were not announced")
    if not states_of(score).contains(pyatspi.STATE_FOCUSED):
        fault("the score button lost the focus")

    # An input changed after the score: the field tells of an implausible
    # value, and every result tells that it no longer follows the inputs.
    question, value, caution = case["change"]
    field = find(main_window, question, {pyatspi.ROLE_TEXT})
    if field is None:
        fault("no input named %r" % question)
    else:
        field.queryEditableText().setTextContents(value)
        if caution:
            if pump(3, lambda: caution in (field.description or "")):
                print("%s = %s: %s" % (question, value, field.description))
            else:
                fault("%s = %s: no caution heard (%r)" % (question, value, field.description))
        for result in case["results"]:

            def stale():
                return [
                    obj
                    for obj in descendants(main_window)
                    if (obj.name == result or text_of(obj) == result)
                    and "结果未随输入更新" in (obj.description or "")
                ]

            if pump(3, stale):
                print("out of date: " + heard(stale()[0]))
            else:
                fault("the result %r is not heard as out of date" % result)

        # Scored again from the changed input, which the score reads as
        # needing a check: the results say so, naming the input.
        do_action(score, "Press")
        label = question.rstrip("：:")

        def needs_check():
            return [
                obj
                for obj in descendants(main_window)
                if "含需核对的输入：" + label in (obj.description or "")
            ]

        if pump(5, needs_check):
            print("needs checking: " + heard(needs_check()[0]))
        else:
            fault("no result is heard as computed from %r needing a check" % label)

    # The other views of the window, each shown by its button.
    for view in case.get("views", []):
        button = find(main_window, view, PRESSABLE_ROLES)
        if button is None:
            fault("no button %r" % view)
            continue
        before = on_screen(main_window)
        action = "Toggle" if "Toggle" in actions_of(button) else "Press"
        do_action(button, action)
        if pump(3, lambda: on_screen(main_window) != before):
            print("%s shows its view" % view)
        else:
            fault("the %s action of %r changed nothing on screen" % (action, view))
        check_window(main_window)

    # The windows the other buttons open.
    for button_name, links in case["secondary"].items():
        button = find(main_window, button_name, {pyatspi.ROLE_PUSH_BUTTON})
        if button is None:
            fault("no button %r" % button_name)
            continue
        open_before = showing_windows(app)
        do_action(button, "Press")
        if not pump(5, lambda: len(showing_windows(app)) > len(open_before)):
            fault("%r opened no window" % button_name)
            continue
        window = [w for w in showing_windows(app) if w not in open_before][0]
        print("%s opens %s" % (button_name, describe(window)))
        if window.getRole() != pyatspi.ROLE_DIALOG:
            fault("the window of %r is a %s, not a dialog" % (button_name, window.getRoleName()))
        check_window(window)
        found = [obj for obj in descendants(window) if obj.getRole() == pyatspi.ROLE_LINK]
        for link in found:
            print("  link: %s (%s) actions %s" % (link.name, link.description, actions_of(link)))
        if len(found) != links:
            fault("the window of %r has %d links, not %d" % (button_name, len(found), links))

    # F1 opens the clinical notes: a dialog whose text a screen reader reads.
    open_before = showing_windows(app)
    run_xdotool("windowfocus", "--sync", window_id)
    run_xdotool("key", "F1")
    if not pump(5, lambda: len(showing_windows(app)) > len(open_before)):
        fault("F1 opened no notes window")
    else:
        notes = [w for w in showing_windows(app) if w not in open_before][0]
        print("F1 opens %s" % describe(notes))
        if notes.getRole() != pyatspi.ROLE_DIALOG:
            fault("the notes window is a %s, not a dialog" % notes.getRoleName())
        if not notes.name.endswith(" 临床说明"):
            fault("the notes window is titled %r" % notes.name)
        check_window(notes)
        texts = [text_of(obj) or "" for obj in descendants(notes)]
        read = [t for t in texts if name in t and "Intended use" in t]
        if read:
            print("  notes read: %d characters, starting %r" % (len(read[0]), read[0][:40]))
        else:
            fault("the notes' text cannot be read")
        run_xdotool("key", "Escape")

        def notes_closed():
            try:
                return not states_of(notes).contains(pyatspi.STATE_SHOWING)
            except Exception:
                return True

        if not pump(5, notes_closed):
            fault("Escape left the notes open")

    # The close control closes the main window.
    close = find(main_window, case["close"], {pyatspi.ROLE_PUSH_BUTTON})
    if close is None:
        fault("no close control %r" % case["close"])
    else:
        do_action(close, "Press")

        def closed():
            try:
                return process.poll() is not None or not states_of(main_window).contains(
                    pyatspi.STATE_SHOWING
                )
            except Exception:
                return True  # the window is gone from the bus

        if not pump(5, closed):
            fault("pressing %r left the main window open" % case["close"])

    print("%s: %s" % (name, "%d fault(s)" % len(faults) if faults else "no faults"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
