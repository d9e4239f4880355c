#!/usr/bin/env bash
# The window's CPU use on a virtual screen (Xvfb): on the main menu, in the cargo level as it plays
# (nobody at the controls), and in the cargo level after a click on its pause button. Each case lets the scene settle, then reads the CPU time the game's
# process (all its threads) spent over SECONDS of wall time from /proc. Needs xdotool for the click.
#   scripts/measure-window-cpu.sh [GAME] [SECONDS]
# GAME defaults to build/release/app/truckgame; pass an older build to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/release/app/truckgame}")
seconds=${2:-10}
command -v xdotool >/dev/null || { echo "measure-window-cpu: needs xdotool (apt-get install xdotool)" >&2; exit 2; }
[ -x "$game" ] || { echo "measure-window-cpu: no game at $game" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs inside xvfb-run: measure NAME CLICK [GAME OPTIONS...]; CLICK is "x y" on the screen or "-".
cat >"$work/measure.sh" <<'EOF'
set -euo pipefail
game=$1 seconds=$2 work=$3
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # user + system time, in clock ticks
measure() {
  local name=$1 click=$2
  shift 2
  "$game" --data-dir "$work/data-$name" "$@" >"$work/$name.out" 2>&1 &
  local pid=$!
  sleep 4
  if [ "$click" != "-" ]; then
    xdotool mousemove $click click 1
    sleep 1
  fi
  local before after
  before=$(cpu $pid)
  sleep "$seconds"
  after=$(cpu $pid)
  kill $pid
  wait $pid || true
  awk -v name="$name" -v used=$((after - before)) -v ticks="$ticks" -v wall="$seconds" \
    'BEGIN { printf "%-13s %6.2f s of CPU in %d s of wall time (%3.0f%% of one core)\n", name, used / ticks, wall, 100 * used / ticks / wall }'
}
measure "main menu" -
measure "level" - --scene "Cargo Level"
# The cargo level's pause button (Canvas/Pause) on a 1280 x 720 screen.
measure "paused level" "1093 53" --scene "Cargo Level"
EOF
echo "game: $game"
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/measure.sh" "$game" "$seconds" "$work"
