#!/usr/bin/python3
"""Renames the files of a temporary folder through the real program's window,
found by the accessible names of its controls: Add All, a prefix typed into
Add Prefix, Rename, Yes to the question; then checks the disk and the window.

Arguments: program grab_screen workfolder [screenshot.png]
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi

program, grabber, work = sys.argv[1:4]
shot = sys.argv[4] if len(sys.argv) > 4 else ""

folder = os.path.join(work, "files")
os.makedirs(folder)
for name in ("alpha.txt", "beta.txt", "gamma.log"):
    with open(os.path.join(folder, name), "w") as f:
        f.write(name)

# The per-user store: messages on, and the folder to list at start.
store = os.path.join(os.environ["XDG_CONFIG_HOME"], "Vyx")
os.makedirs(store)
with open(os.path.join(store, "Vyx.conf"), "w") as f:
    f.write("[Settings]\nMsgs=Enable\n\n[StartUp]\nDrive=/\nFolder=%s\n" % folder)


def deadline_loop(what, seconds, probe):
    end = time.time() + seconds
    while time.time() < end:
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


# The launcher starts the accessibility bus in its own session, so the
# whole group can be stopped at the end.
launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
time.sleep(1)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
           ASAN_OPTIONS="detect_leaks=0")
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
    count = control("label", "Count")
    deadline_loop("the count", 10, lambda: count.description == "3")

    # Typed as a user types, so the key filter and the enabling run: the
    # refused "." beeps and is dropped.
    prefix = control("text", "Add Prefix")
    click(prefix)
    subprocess.run(["xdotool", "type", "--delay", "50", "new.x_"], check=True)
    deadline_loop("the typed prefix", 10, lambda: text_of(prefix) == "newx_")

    rename = control("push button", "Rename")
    deadline_loop("Rename enabled", 10, lambda: rename.getState().contains(pyatspi.STATE_ENABLED))
    click(rename)
    yes = deadline_loop("the question's Yes", 20,
                        lambda: find(app(), "push button", "&Yes") or find(app(), "push button", "Yes"))
    click(yes)

    want = ["newx_alpha.txt", "newx_beta.txt", "newx_gamma.log"]
    deadline_loop("the renamed files", 20, lambda: sorted(os.listdir(folder)) == want)
    status = control("label", "Status")
    deadline_loop("the status text", 10, lambda: status.description == "3 File(s) Renamed Successfully")
    renamed = control("list", "Rename List Window")
    deadline_loop("the renamed list", 10, lambda: children(renamed) == want)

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
    if proc.poll() is None:
        proc.kill()
        proc.wait()
    try:
        os.killpg(launcher.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    launcher.wait()
sys.exit(1 if failed else 0)
