#!/usr/bin/env bash
# Frame times of the window on a virtual screen (Xvfb, Mesa's software renderer) at 1280 x 720: for
# each scene, two runs of the same scene with `--frames` (which draws as fast as it can) and the
# difference between them, so start-up and the screenshot at the end drop out. Gives the wall time
# per frame (frames a second), the game's main thread's CPU time per frame (the game, the OpenGL
# calls and the driver's work on that thread; the software renderer's own threads not counted), and
# the time from start to the first frame on screen. The cargo level is measured at every graphics
# level, the other scenes at the highest (the level a new player starts with).
#   scripts/measure-frames.sh [GAME] [FRAMES]
# GAME defaults to build/release/app/truckgame; FRAMES (default 300) is the longer run's extra frames.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/release/app/truckgame}")
frames=${2:-300}
[ -x "$game" ] || { echo "measure-frames: no game at $game" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/measure.py" <<'PY'
import os, subprocess, sys, time
game, frames, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
ticks = os.sysconf("SC_CLK_TCK")
levels = ["Very Low", "Low", "Medium", "High", "Very High", "Ultra"]

def data_dir(level):
    path = os.path.join(work, f"data-{level}")
    if not os.path.isdir(path):
        commands = f"prefs set int KitGraphicsLevel {level}\nprefs save\n"
        subprocess.run([game, "--headless", "--console", "--data-dir", path], input=commands.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return path

def run(scene, level, count):
    """Wall seconds and main-thread CPU seconds of a run of `count` frames."""
    started = time.monotonic()
    process = subprocess.Popen([game, "--data-dir", data_dir(level), "--scene", scene, "--frames", str(count),
                                "--screenshot", os.path.join(work, "shot.png")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cpu = 0.0
    stat = f"/proc/{process.pid}/task/{process.pid}/stat"
    while process.poll() is None:
        try:
            with open(stat) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            cpu = (int(fields[11]) + int(fields[12])) / ticks  # utime + stime of the main thread
        except (OSError, IndexError, ValueError):
            pass
        time.sleep(0.005)
    return time.monotonic() - started, cpu

def best(scene, level, count, tries=3):
    # The fastest of a few runs: the machine is shared, and others only ever slow a run down.
    return min((run(scene, level, count) for _ in range(tries)), key=lambda r: r[0])

def measure(scene, level):
    short_wall, short_cpu = best(scene, level, 10)
    long_wall, long_cpu = best(scene, level, 10 + frames)
    first_wall, _ = best(scene, level, 1)
    per_frame = (long_wall - short_wall) / frames
    print(f"| {scene} | {levels[level]} | {per_frame * 1000:.1f} ms | {1 / per_frame:.0f} | "
          f"{(long_cpu - short_cpu) / frames * 1000:.1f} ms | {first_wall:.2f} s |", flush=True)

print("| scene | graphics level | frame time | frames a second | main thread CPU per frame | start to first frame |")
print("|---|---|---|---|---|---|")
for level in range(len(levels)):
    measure("Cargo Level", level)
for scene in ["Main Menu", "Garage", "serbest", "serbest1", "drift", "Trailer Level", "Lift Level",
              "Map One", "Map Two", "Drop-off Level", "Parking Level"]:
    measure(scene, len(levels) - 1)
PY
xvfb-run -a -s "-screen 0 1280x720x24" python3 "$work/measure.py" "$game" "$frames" "$work"
