#!/usr/bin/python3
"""Renames the files of a temporary folder through the real program's window
as a Wayland client: Ok on the start-up window, Add All, UPPER CASE put into
the Case box, Rename, Yes; then Edit > Undo and Exit. Checks the disk, the
window and that the program wrote nothing to standard error.

No client may send keys or move the pointer of a Wayland compositor, so
every control is worked through the accessibility interface (its actions
and its editable text), never with the real keyboard or mouse.

Arguments: program workfolder
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_driver import app, children, control, deadline_loop, find, start_bus, stop, write_store

program, work = sys.argv[1:3]

folder = os.path.join(work, "files")
os.makedirs(folder)
names = ["alpha.txt", "beta.txt", "gamma.log"]
for name in names:
    with open(os.path.join(folder, name), "w") as f:
        f.write(name)

# The per-user store: messages on, and the folder to list at start.
write_store("[Settings]\nMsgs=Enable\n\n[StartUp]\nDrive=/\nFolder=%s\n" % folder)


def press(node):
    node.queryAction().doAction(0)


def press_to_ask(node):
    """An action that opens a question: it answers only when the question
    is closed, so no answer is awaited (the call gives up waiting)."""
    try:
        press(node)
    except GLib.Error as error:
        if "Did not receive a reply" not in str(error):
            raise


def answer_yes(question):
    """Yes in the message box whose text is the question."""
    def box():
        for window in app():
            if window is not None and window.getRoleName() == "alert" and find(window, "label", question):
                return find(window, "push button", "Yes") or find(window, "push button", "&Yes")
        return None
    press(deadline_loop("the question " + repr(question), 20, box))


errors = os.path.join(work, "program.err")
launcher, env = start_bus(platform=None)
with open(errors, "w") as err:
    proc = subprocess.Popen([program], env=env, stderr=err)
failed = True
try:
    # The start-up window, placed by the compositor, opens the main window on Ok.
    press(control("push button", "Ok", 30))
    add_all = control("push button", "Add All")
    files = control("list", "File Select Window")
    deadline_loop("the folder's files", 20, lambda: children(files) == names)
    press(add_all)
    control("label", "Selected Files 3", 10)

    # The Case box takes a text as an input method or a screen reader puts
    # it there; the choice counts as the case's, so Rename has a command.
    case = control("combo box", "Leave As Is")
    find(case, "text", "").queryEditableText().setTextContents("UPPER CASE")
    deadline_loop("UPPER CASE in the Case box", 10, lambda: case.name == "UPPER CASE")
    rename = control("push button", "Rename")
    deadline_loop("Rename enabled", 10, lambda: rename.getState().contains(pyatspi.STATE_ENABLED))
    press(rename)
    answer_yes("Rename Files To Selected Case")

    want = ["ALPHA.TXT", "BETA.TXT", "GAMMA.LOG"]
    deadline_loop("the renamed files", 20, lambda: sorted(os.listdir(folder)) == want)
    status = control("status bar", "Status")
    deadline_loop("the status text", 10, lambda: status.getChildAtIndex(0).name == "3 File(s) Renamed Successfully")
    renamed = control("list", "Rename List Window")
    deadline_loop("the renamed list", 10, lambda: children(renamed) == want)

    # Edit > Undo from the menu bar takes the pass back.
    press_to_ask(control("menu item", "Undo"))
    answer_yes("Undo Last Rename Operation ??")
    deadline_loop("the undone files", 20, lambda: sorted(os.listdir(folder)) == names)

    press(control("push button", "Exit"))
    deadline_loop("the program to end", 20, lambda: proc.poll() is not None)
    if proc.returncode != 0:
        raise SystemExit("the program ended with status %d" % proc.returncode)
    # Nothing X11-specific may complain on Wayland (window placement, raising).
    with open(errors) as err:
        said = err.read()
    if said:
        raise SystemExit("the program wrote to standard error on Wayland:\n" + said)
    failed = False
    print("e2e (Wayland): renamed %s through the window and undid it" % ", ".join(want))
finally:
    stop(proc, launcher)
sys.exit(1 if failed else 0)
