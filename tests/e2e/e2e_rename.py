#!/usr/bin/python3
"""Renames the files of a temporary folder through the real program's window,
found by the accessible names of its controls: Add All, a prefix typed into
Add Prefix, Rename, Yes to the question; then checks the disk and the window.

Arguments: program grab_screen workfolder [screenshot.png]
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_driver import app, children, click, control, deadline_loop, find, showing, start_bus, stop, text_of, write_store

program, grabber, work = sys.argv[1:4]
shot = sys.argv[4] if len(sys.argv) > 4 else ""

folder = os.path.join(work, "files")
os.makedirs(folder)
for name in ("alpha.txt", "beta.txt", "gamma.log"):
    with open(os.path.join(folder, name), "w") as f:
        f.write(name)

# The per-user store: messages on, and the folder to list at start.
write_store("[Settings]\nMsgs=Enable\n\n[StartUp]\nDrive=/\nFolder=%s\n" % folder)


# What a screen reader hears of the status text: each change comes as an
# event, and the text is read from its source.
heard = []


def status_changed(event):
    try:
        if event.source.parent.getRoleName() == "status bar":
            heard.append(event.source.name)
    except Exception:
        pass


launcher, env = start_bus()
proc = subprocess.Popen([program], env=env)
failed = True
try:
    # The start-up window's Ok opens the main window at once.
    ok = control("push button", "Ok", 30)
    ok.queryAction().doAction(0)
    add_all = control("push button", "Add All")
    # The start-up timer lists the stored folder half a second later.
    files = control("list", "File Select Window")
    names = ["alpha.txt", "beta.txt", "gamma.log"]
    deadline_loop("the folder's files", 20, lambda: children(files) == names)

    add_all.queryAction().doAction(0)
    # The count is heard with its caption.
    control("label", "Selected Files 3", 10)

    # A first action with the mouse only: a case picked from the Case list
    # leaves Rename enabled; Clear Commands puts the case back.
    # A choice control is heard by its text, and by its label's name.
    case = control("combo box", "Leave As Is")
    box = case.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width - 6), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    upper = deadline_loop("the Case list", 10,
                          lambda: (lambda n: n if n and showing(n) else None)(find(case, "list item", "UPPER CASE")))
    click(upper)
    deadline_loop("UPPER CASE chosen", 10, lambda: case.name == "UPPER CASE")
    rename = control("push button", "Rename")
    if not rename.getState().contains(pyatspi.STATE_ENABLED):
        raise SystemExit("Rename is disabled after a case was picked with the mouse")
    click(control("push button", "Clear Commands"))

    # Typed as a user types, so the key filter and the enabling run: the
    # refused "." beeps and is dropped.
    prefix = control("text", "Add Prefix")
    click(prefix)
    subprocess.run(["xdotool", "type", "--delay", "50", "new.x_"], check=True)
    deadline_loop("the typed prefix", 10, lambda: text_of(prefix) == "newx_")

    deadline_loop("Rename enabled", 10, lambda: rename.getState().contains(pyatspi.STATE_ENABLED))
    pyatspi.Registry.registerEventListener(status_changed, "object:property-change:accessible-name")
    click(rename)
    yes = deadline_loop("the question's Yes", 20,
                        lambda: find(app(), "push button", "&Yes") or find(app(), "push button", "Yes"))
    click(yes)

    want = ["newx_alpha.txt", "newx_beta.txt", "newx_gamma.log"]
    deadline_loop("the renamed files", 20, lambda: sorted(os.listdir(folder)) == want)
    # The status bar holds the status text, heard by its name.
    status = control("status bar", "Status")
    deadline_loop("the status text", 10, lambda: status.getChildAtIndex(0).name == "3 File(s) Renamed Successfully")
    renamed = control("list", "Rename List Window")
    deadline_loop("the renamed list", 10, lambda: children(renamed) == want)
    deadline_loop("the status-change event", 10, lambda: "3 File(s) Renamed Successfully" in heard)

    # Ctrl+U typed in a text box runs Edit > Undo; the box keeps its text.
    click(prefix)
    subprocess.run(["xdotool", "key", "ctrl+u"], check=True)
    yes = deadline_loop("the undo question's Yes", 20,
                        lambda: find(app(), "push button", "&Yes") or find(app(), "push button", "Yes"))
    click(yes)
    deadline_loop("the undone files", 20, lambda: sorted(os.listdir(folder)) == names)
    if text_of(prefix) != "newx_":
        raise SystemExit("Ctrl+U changed Add Prefix to %r" % text_of(prefix))

    if shot:
        time.sleep(0.5)
        frame = control("frame", "TessaVane")
        box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run([grabber, shot, str(box.x), str(box.y), str(box.width), str(box.height)], check=True)

    # Exit ends the program.
    click(control("push button", "Exit"))
    deadline_loop("the program to end", 20, lambda: proc.poll() is not None)
    if proc.returncode != 0:
        raise SystemExit("the program ended with status %d" % proc.returncode)
    failed = False
    print("e2e: renamed %s through the window" % ", ".join(want))
finally:
    stop(proc, launcher)
sys.exit(1 if failed else 0)
