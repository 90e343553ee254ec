"""What the end-to-end scripts share: finding the real program's controls
through the accessibility interface by role and accessible name, waiting
for them, and clicking them with the real mouse under Xvfb."""
import os
import signal
import subprocess
import time

import pyatspi
from gi.repository import GLib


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


def write_store(settings):
    """The program's per-user store (Vyx.conf under XDG_CONFIG_HOME) holding
    settings, the text of its INI file."""
    store = os.path.join(os.environ["XDG_CONFIG_HOME"], "Vyx")
    os.makedirs(store)
    with open(os.path.join(store, "Vyx.conf"), "w") as f:
        f.write(settings)


def start_bus(platform="xcb"):
    """Starts the accessibility bus in its own session, so the whole group
    can be stopped at the end; gives the launcher and the environment the
    program is started with: on the Qt platform named, or, with None, on
    the one Qt picks by itself from the environment."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    time.sleep(1)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS="detect_leaks=0")
    env.pop("QT_QPA_PLATFORM", None)
    if platform:
        env["QT_QPA_PLATFORM"] = platform
    return launcher, env


def stop(proc, launcher):
    """Ends the program if it is still running, then the accessibility bus."""
    if proc.poll() is None:
        proc.kill()
        proc.wait()
    try:
        os.killpg(launcher.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    launcher.wait()
