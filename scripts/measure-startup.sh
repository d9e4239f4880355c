#!/usr/bin/env bash
# Start-up to the first frame shown: the time from starting the game in its window (a fresh data
# folder, the display already running, as a player's is) to the return of its first buffer swap,
# when the picture is on the screen. A small library loaded before SDL notes that moment and ends
# the process there, so neither a screenshot nor quitting is counted. For each scene, the fastest
# and the median of RUNS runs (15 by default); with several games, their runs take turns, so the
# load of a shared machine falls on all of them alike.
#   scripts/measure-startup.sh [GAME ...]     (DISPLAY must be set; SCENES="Main Menu|Cargo Level")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${DISPLAY:-}" ] || { echo "measure-startup: no display (start Xvfb and set DISPLAY)" >&2; exit 2; }
games=()
for game in "${@:-$root/build/release/app/truckgame}"; do
  [ -x "$game" ] || { echo "measure-startup: no game at $game" >&2; exit 2; }
  games+=("$(realpath "$game")")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first swap's moment on the monotonic clock, in nanoseconds, to the file the environment names.
cat >"$work/firstswap.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
void SDL_GL_SwapWindow(void* window) {
  void (*swap)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = getenv("FIRST_SWAP_FILE");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (out) {
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(out);
  }
  _exit(0);
}
C
cc -O2 -shared -fPIC -o "$work/firstswap.so" "$work/firstswap.c" -ldl

cat >"$work/measure.py" <<'PY'
import os, statistics, subprocess, sys, time
work, runs, scenes, games = sys.argv[1], int(sys.argv[2]), sys.argv[3].split("|"), sys.argv[4:]
stamp = os.path.join(work, "first-swap")

def run(game, scene, n):
    data = os.path.join(work, f"data-{n}")
    subprocess.run(["rm", "-rf", data], check=True)
    if os.path.exists(stamp):
        os.remove(stamp)
    env = dict(os.environ, LD_PRELOAD=os.path.join(work, "firstswap.so"), FIRST_SWAP_FILE=stamp)
    started = time.monotonic_ns()
    subprocess.run([game, "--data-dir", data, "--scene", scene], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    with open(stamp) as f:
        return (int(f.read()) - started) / 1e9

print("| scene | " + " | ".join(os.path.relpath(g) for g in games) + " |")
print("|---|" + "---|" * len(games))
for scene in scenes:
    times = {g: [] for g in games}
    for n in range(runs):
        for g in games:
            times[g].append(run(g, scene, n))
    cells = [f"{min(t):.3f} s (median {statistics.median(t):.3f} s)" for t in times.values()]
    print(f"| {scene} | " + " | ".join(cells) + " |", flush=True)
PY
python3 "$work/measure.py" "$work" "${RUNS:-15}" "${SCENES:-Main Menu|Cargo Level}" "${games[@]}"
