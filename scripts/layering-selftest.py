#!/usr/bin/env python3
"""Proves scripts/check-layering.sh catches what it should: copies the tree to a temporary folder
(a git repository of its own, so that a new file there is untracked), plants one violation at a
time and expects the check to fail naming it, expects the unplanted copy to pass, and expects one
clear line with exit status 2 when the check cannot run.

Usage: layering-selftest.py   (exit status 0 when every case behaves as expected)
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layering  # noqa: E402

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BASH = shutil.which("bash") or "/bin/bash"


def first(tree, pattern):
  found = sorted(glob.glob(os.path.join(tree, pattern)))
  if not found:
    raise SystemExit(f"layering self-test: nothing matches {pattern} in the copy")
  return os.path.relpath(found[0], tree)


def append_include(tree, path, include):
  """Appends an include line to path (a new file when it is missing); returns its line number."""
  full = os.path.join(tree, path)
  text = open(full).read() if os.path.exists(full) else ""
  if text and not text.endswith("\n"):
    text += "\n"
  with open(full, "w") as f:
    f.write(text + include + "\n")
  return text.count("\n") + 1


def run_check(tree, env=None, root=None):
  command = [BASH, os.path.join(tree, "scripts", "check-layering.sh")] + ([root] if root else [])
  run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
  return run.returncode, run.stdout


def copy_tree(tree):
  # Never the .git entry: in a worktree it is a file pointing at the real repository, and git in the
  # copy would then work on that repository.
  def ignore(folder, names):
    return [name for name in names if name == ".git" or (os.path.isdir(os.path.join(folder, name))
                                                         and layering.is_left_out(ROOT, folder, name))]

  shutil.copytree(ROOT, tree, ignore=ignore, symlinks=True)
  if not shutil.which("git"):
    return
  # A repository of the copy's own (explicit git dir and work tree, never one found above it), so
  # that the planted new file is untracked there.
  git_dir = os.path.join(tree, ".git")
  subprocess.run(["git", "init", "-q", tree], check=True)
  if not os.path.isdir(os.path.join(git_dir, "objects")):
    raise SystemExit("layering self-test: the copy did not get a repository of its own")
  git = ["git", "--git-dir=" + git_dir, "--work-tree=" + tree, "-c", "user.name=layering",
         "-c", "user.email=layering@test.example", "-c", "commit.gpgsign=false"]
  for step in (["add", "-A"], ["commit", "-q", "-m", "copy"]):
    subprocess.run(git + step, check=True, stdout=subprocess.DEVNULL)


def plants(tree):
  """(what, path, include or None for a CMake line, expected text) for each violation."""
  app_header = first(tree, "app/window/*.h")
  return [
      ("a game folder includes Bullet", first(tree, "core/*.cpp"), "#include <btBulletDynamicsCommon.h>",
       "core may not include btBulletDynamicsCommon.h"),
      ("the platform includes a game header", first(tree, "platform/ui/*.cpp"),
       f'#include "{first(tree, "core/*.h")}"', f'ui may not include {first(tree, "core/*.h")}'),
      ("a game folder includes an app header", first(tree, "core/*.cpp"), f'#include "{app_header}"',
       f"core may not include {app_header}"),
      ("a game folder includes a game folder it does not depend on", first(tree, "garage/*.cpp"),
       f'#include "{first(tree, "menu/*.h")}"', f'garage may not include {first(tree, "menu/*.h")} (menu)'),
      ("platform/engine includes platform/physics", first(tree, "platform/engine/*.cpp"),
       f'#include "{first(tree, "platform/physics/*.h")}"',
       f'engine may not include {first(tree, "platform/physics/*.h")} (physics)'),
      ("platform/engine includes SDL", first(tree, "platform/engine/*.h"), "#include <SDL.h>",
       "engine may not include SDL.h"),
      ("a detail header is used outside platform/engine", first(tree, "platform/kit/*.cpp"),
       f'#include "{first(tree, "platform/engine/detail/*.h")}"',
       f'kit may not include {first(tree, "platform/engine/detail/*.h")} (engine, private)'),
      ("a new untracked file includes SDL", os.path.join("driving", "LayeringStray.cpp"), "#include <SDL.h>",
       "driving may not include SDL.h"),
      ("a new untracked header in a test folder is used by a library", first(tree, "menu/*.cpp"),
       '#include "../tests/support/LayeringStray.h"', "menu may not include tests/support/LayeringStray.h"),
      ("a game target declares Bullet", "CMakeLists.txt", "target_link_libraries(core PRIVATE PkgConfig::BT)",
       "core may not link PkgConfig::BT"),
  ]


def main():
  failures = []

  def expect(what, ok, output):
    print(f"layering self-test: {what}: {'ok' if ok else 'FAILED'}")
    if not ok:
      failures.append(what)
      print("  " + "\n  ".join(output.splitlines()[-15:]))

  with tempfile.TemporaryDirectory(prefix="truck-layering-selftest-") as work:
    tree = os.path.join(work, "tree")
    copy_tree(tree)

    status, output = run_check(tree)
    expect("the unplanted copy passes", status == 0, output)

    for what, path, include, expected in plants(tree):
      full = os.path.join(tree, path)
      original = open(full).read() if os.path.exists(full) else None
      extra = None
      if "LayeringStray.h" in include:
        extra = os.path.join(tree, "tests", "support", "LayeringStray.h")
        with open(extra, "w") as f:
          f.write("#pragma once\n")
      line = append_include(tree, path, include)
      status, output = run_check(tree)
      named = f"{path}:{line}: {expected}" if include.startswith("#") else expected
      expect(what, status == 1 and any(named in row for row in output.splitlines()), output)
      if original is None:
        os.remove(full)
      else:
        with open(full, "w") as f:
          f.write(original)
      if extra:
        os.remove(extra)

    def cannot_run(what, status, output, reason):
      rows = output.splitlines()
      expect(what, status == 2 and len(rows) == 1 and rows[0].startswith("layering: cannot run:")
             and reason in rows[0], output)

    outside = os.path.join(work, "outside")
    os.makedirs(outside)
    status, output = run_check(tree, root=outside)
    cannot_run("a folder that is not the project", status, output, "is not the game's source tree")

    bin_dir = os.path.join(work, "bin")
    os.makedirs(bin_dir)
    status, output = run_check(tree, env=dict(os.environ, PATH=bin_dir))
    cannot_run("no python3", status, output, "python3 is missing")
    os.symlink(os.path.realpath(sys.executable), os.path.join(bin_dir, "python3"))
    status, output = run_check(tree, env=dict(os.environ, PATH=bin_dir))
    cannot_run("no cmake", status, output, "cmake is missing")

    lists = os.path.join(tree, "CMakeLists.txt")
    with open(lists, "a") as f:
      f.write("game_library(\n")
    status, output = run_check(tree)
    cannot_run("a CMake list that does not configure", status, output, "configuring the build failed")

  if failures:
    print(f"layering self-test: {len(failures)} cases failed: {'; '.join(failures)}")
    return 1
  print("layering self-test: every case behaved as expected")
  return 0


if __name__ == "__main__":
  sys.exit(main())
