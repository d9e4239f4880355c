#!/usr/bin/env python3
"""Holds a store file's write lock as another program would, and feeds the game a console script
meanwhile: the lines before a line "--- unlock" while the lock is held, the rest after it goes.
   hold_store.py STORE SCRIPT        (the script's lines go to standard output, for the game to read)
The first line out is "locked", once the lock is held: whatever starts the game reads it first."""
import sqlite3
import sys
import time

store, script = sys.argv[1], sys.argv[2]
held = sqlite3.connect(store, isolation_level=None)
held.execute("BEGIN EXCLUSIVE")
sys.stdout.write("locked\n")
sys.stdout.flush()
with open(script) as lines:
    for line in lines:
        if line.strip() == "--- unlock":
            time.sleep(3.0)  # past the game's wait for a lock (a second): it has run the lines before
            held.execute("ROLLBACK")
            held.close()
            continue
        sys.stdout.write(line)
        sys.stdout.flush()
time.sleep(0.5)
