#!/usr/bin/python3
"""Starts the real program with files and folders as arguments, as a file
manager's "Open With" does (one path per argument): a name with blanks, a
name that is not UTF-8 and a folder. Checks through the accessibility
interface that the files are in the rename list, the folder in the folder
list and the select window on their folder. Then starts it again as a shell
would after `tessavane *.txt missing.txt`, names relative to the shell's
folder: the missing file refuses the whole command line, so nothing is
opened.

Arguments: program grab_screen workfolder [screenshot.png]
"""
import os
import subprocess
import sys

from atspi_driver import app, children, click, control, deadline_loop, find, find_all, showing, start_bus, stop, write_store

program, grabber, work = sys.argv[1:4]

folder = os.path.join(work, "picked files")
os.makedirs(os.path.join(folder, "sub folder"))
for name in (b"with blanks .txt", b"b\xff.txt", b"other.txt"):
    with open(os.path.join(os.fsencode(folder), name), "w") as f:
        f.write("x")

# The per-user store: messages off (the refusal is shown all the same).
write_store("[Settings]\nMsgs=Disable\n")


launcher, env = start_bus()
picked = [os.path.join(os.fsencode(folder), b"with blanks .txt"),
          os.path.join(os.fsencode(folder), b"b\xff.txt"),
          os.path.join(os.fsencode(folder), b"sub folder")]
proc = subprocess.Popen([os.fsencode(program)] + picked, env=env)
failed = True
try:
    control("push button", "Ok", 30).queryAction().doAction(0)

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
    if proc.returncode != 0:
        raise SystemExit("the program ended with status %d, not 0" % proc.returncode)

    # From a shell in the folder: a name that is not there refuses it all.
    proc = subprocess.Popen([os.fsencode(program), b"with blanks .txt", b"other.txt", b"missing.txt"],
                            env=env, cwd=folder)
    control("push button", "Ok", 30).queryAction().doAction(0)
    control("label", "No such file: missing.txt", 30)
    ok = deadline_loop("the message's OK", 20,
                       lambda: find(app(), "push button", "OK") or find(app(), "push button", "&OK"))
    click(ok)
    renamed = control("list", "Rename List Window")
    if children(renamed):
        raise SystemExit("a refused command line opened %s" % children(renamed))
    click(control("push button", "Exit"))
    deadline_loop("the program to end", 20, lambda: proc.poll() is not None)
    # The refusal was an error message: the exit status says so.
    if proc.returncode != 1:
        raise SystemExit("the program ended with status %d, not 1" % proc.returncode)
    failed = False
    print("e2e: opened %d paths given as arguments, refused a missing one" % len(picked))
finally:
    stop(proc, launcher)
sys.exit(1 if failed else 0)
