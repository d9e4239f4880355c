#!/usr/bin/env bash
# Frame times of the window on a virtual screen (Xvfb, Mesa's software renderer) at 1280 x 720: for
# each scene, two runs of the same scene with `--frames` (which draws as fast as it can) and the
# difference between them, so start-up and the screenshot at the end drop out. Gives the wall time
# per frame (frames a second), the game's main thread's CPU time per frame (the game, its OpenGL
# calls and the driver's work on that thread) and the CPU time of the whole process per frame (the
# software renderer's drawing threads too: what a frame costs the machine). The scenes named in
# EVERY_LEVEL ("Cargo Level|serbest1" by default) are measured at every graphics level, the others at
# the highest (the level a new player starts with). With several games (an older build to compare),
# their runs take turns, so the load of a shared machine falls on all of them alike. Start-up to the
# first frame shown: scripts/measure-startup.sh.
#   scripts/measure-frames.sh [GAME ...]     (FRAMES=300 by default: the longer run's extra frames;
#                                             SCENES="Main Menu|Garage" to measure only those)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=()
for game in "${@:-$root/build/release/app/truckgame}"; do
  [ -x "$game" ] || { echo "measure-frames: no game at $game" >&2; exit 2; }
  games+=("$(realpath "$game")")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/measure.py" <<'PY'
import os, subprocess, sys, time
frames, work, every_level, only = int(sys.argv[1]), sys.argv[2], sys.argv[3].split("|"), sys.argv[4]
games = sys.argv[5:]
ticks = os.sysconf("SC_CLK_TCK")
levels = ["Very Low", "Low", "Medium", "High", "Very High", "Ultra"]

def data_dir(game, level):
    path = os.path.join(work, f"data-{games.index(game)}-{level}")
    if not os.path.isdir(path):
        commands = f"prefs set int KitGraphicsLevel {level}\nprefs save\n"
        subprocess.run([game, "--headless", "--console", "--data-dir", path], input=commands.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return path

def run(game, scene, level, count):
    """Wall seconds, main-thread CPU seconds and whole-process CPU seconds of a run of `count` frames."""
    started = time.monotonic()
    process = subprocess.Popen([game, "--data-dir", data_dir(game, level), "--scene", scene, "--frames", str(count),
                                "--screenshot", os.path.join(work, "shot.png")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cpu = [0.0, 0.0]
    stats = [f"/proc/{process.pid}/task/{process.pid}/stat", f"/proc/{process.pid}/stat"]
    while process.poll() is None:
        for i, stat in enumerate(stats):
            try:
                with open(stat) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                cpu[i] = (int(fields[11]) + int(fields[12])) / ticks  # utime + stime
            except (OSError, IndexError, ValueError):
                pass
        time.sleep(0.005)
    return time.monotonic() - started, cpu[0], cpu[1]

def measure(scene, level, tries=3):
    # The fastest of a few runs each: the machine is shared, and others only ever slow a run down.
    best = {game: {} for game in games}
    for _ in range(tries):
        for game in games:
            for name, count in (("short", 10), ("long", 10 + frames)):
                result = run(game, scene, level, count)
                if name not in best[game] or result[0] < best[game][name][0]:
                    best[game][name] = result
    cells = []
    for game in games:
        b = best[game]
        per_frame = (b["long"][0] - b["short"][0]) / frames
        cpu = (b["long"][1] - b["short"][1]) / frames
        process = (b["long"][2] - b["short"][2]) / frames
        cells.append(f"{per_frame * 1000:.1f} ms ({1 / per_frame:.0f} fps), main thread {cpu * 1000:.1f} ms, "
                     f"process {process * 1000:.1f} ms")
    print(f"| {scene} | {levels[level]} | " + " | ".join(cells) + " |", flush=True)

names = " | ".join(os.path.relpath(game) for game in games)
print(f"| scene | graphics level | {names} |")
print("|---|---|" + "---|" * len(games))
scenes = ["Cargo Level", "Main Menu", "Garage", "serbest", "serbest1", "drift", "Trailer Level", "Lift Level",
          "Map One", "Map Two", "Drop-off Level", "Parking Level"]
for scene in (only.split("|") if only else scenes):
    for level in (range(len(levels)) if scene in every_level else [len(levels) - 1]):
        measure(scene, level)
PY
xvfb-run -a -s "-screen 0 1280x720x24" python3 "$work/measure.py" "${FRAMES:-300}" "$work" "${EVERY_LEVEL-Cargo Level|serbest1}" "${SCENES:-}" \
  "${games[@]}"
