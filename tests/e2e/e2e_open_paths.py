#!/usr/bin/python3
"""Starts the real program with files and folders as arguments, as a file
manager's "Open With" does (one path per argument): a name with blanks, a
name that is not UTF-8, a folder and a path that does not exist. Checks
through the accessibility interface that the files are in the rename list,
the folder in the folder list, the select window on their folder, and that
the missing path is refused as any other argument that is no setting number.

Arguments: program grab_screen workfolder [screenshot.png]
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, grabber, work = sys.argv[1:4]

folder = os.path.join(work, "picked files")
os.makedirs(os.path.join(folder, "sub folder"))
for name in (b"with blanks .txt", b"b\xff.txt", b"other.txt"):
    with open(os.path.join(os.fsencode(folder), name), "w") as f:
        f.write("x")

# The per-user store: messages off (the refusal is shown all the same).
store = os.path.join(os.environ["XDG_CONFIG_HOME"], "Vyx")
os.makedirs(store)
with open(os.path.join(store, "Vyx.conf"), "w") as f:
    f.write("[Settings]\nMsgs=Disable\n")


def pump():
    """Delivers the accessibility events that have come in."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def deadline_loop(what, seconds, probe):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        try:
            found = probe()
        except Exception:  # the tree may change while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("timed out waiting for " + what)


def find(node, role, name):
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for child in node:
            if child is not None:
                hit = find(child, role, name)
                if hit:
                    return hit
    except Exception:
        pass
    return None


def find_all(node, role, name):
    found = []
    try:
        if node.getRoleName() == role and node.name == name:
            found.append(node)
        for child in node:
            if child is not None:
                found += find_all(child, role, name)
    except Exception:
        pass
    return found


def app():
    desk = pyatspi.Registry.getDesktop(0)
    return next((a for a in desk if a is not None and a.name == "TessaVane"), None)


def control(role, name, seconds=20):
    return deadline_loop("%s %r" % (role, name), seconds, lambda: find(app(), role, name))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def click(node):
    """A real mouse click in the middle of the control."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def children(node):
    return sorted(node.getChildAtIndex(i).name for i in range(node.childCount))


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
time.sleep(1)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
           ASAN_OPTIONS="detect_leaks=0")
picked = [os.path.join(os.fsencode(folder), b"with blanks .txt"),
          os.path.join(os.fsencode(folder), b"b\xff.txt"),
          os.path.join(os.fsencode(folder), b"sub folder"),
          os.path.join(os.fsencode(folder), b"missing.txt")]
proc = subprocess.Popen([os.fsencode(program)] + picked, env=env)
failed = True
try:
    control("push button", "Ok", 30).queryAction().doAction(0)

    # The missing path is no file to open and no setting number.
    control("label", "Invalid Command Line Parameter", 30)
    ok = deadline_loop("the message's OK", 20,
                       lambda: find(app(), "push button", "OK") or find(app(), "push button", "&OK"))
    click(ok)

    # The files, in the order given; a name that is not UTF-8 as the lists
    # show it. The select window lists their folder.
    renamed = control("list", "Rename List Window")
    want = ["b\ufffd.txt", "with blanks .txt"]
    deadline_loop("the opened files", 20, lambda: children(renamed) == want)
    control("label", "Selected Files 2", 10)
    files = control("list", "File Select Window")
    deadline_loop("their folder listed", 20,
                  lambda: children(files) == ["b\ufffd.txt", "other.txt", "with blanks .txt"])

    # The folder went to the folder list, as a drop puts it.
    # (The file list stays in the tree, hidden, under the same name.)
    click(control("push button", "Show Folders"))
    deadline_loop("the opened folder", 20,
                  lambda: [os.path.join(folder, "sub folder")] in
                  [children(n) for n in find_all(app(), "list", "Rename List Window") if showing(n)])

    click(control("push button", "Exit"))
    deadline_loop("the program to end", 20, lambda: proc.poll() is not None)
    # The refusal was an error message: the exit status says so.
    if proc.returncode != 1:
        raise SystemExit("the program ended with status %d, not 1" % proc.returncode)
    failed = False
    print("e2e: opened %d paths given as arguments" % len(picked))
finally:
    if proc.poll() is None:
        proc.kill()
        proc.wait()
    try:
        os.killpg(launcher.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    launcher.wait()
sys.exit(1 if failed else 0)
