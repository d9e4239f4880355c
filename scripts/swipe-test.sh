#!/usr/bin/env bash
# The swipe camera in the desktop window on a virtual screen (Xvfb), worked by the X server's own
# pointer events (xdotool): on the first map's swipe camera a left swipe, a right swipe from where it
# ended, and two swipes quicker than a frame turn the truck a quarter turn each way, and the camera
# swings after it. The angles are read back through the window's debug console (F3), whose answers
# the game prints on standard output.
#   scripts/swipe-test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: swipe-test.sh BUILD_DIR}
game="$build/app/truckgame"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xdotool >/dev/null || { echo "swipe-test: xdotool is missing (scripts/install-deps.sh)" >&2; exit 1; }

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -euo pipefail
game=$1
work=$2
"$game" --data-dir "$work/data" --scene "Map One" >"$work/out.txt" 2>"$work/log.txt" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# The window is up once X knows it by its title; the scene's first frames follow.
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Truck$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 3
# A key held long enough for a frame to see it.
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.15; }
# One command at the debug console's prompt, the overlay closed again after it.
console() { press F3; sleep 0.3; xdotool type --delay 30 "$1"; press Return; press F3; sleep 0.3; }
# A swipe in steps: down, moved over a third of a second, up.
swipe() {
  local y=$3
  xdotool mousemove "$1" "$y"; sleep 0.2
  xdotool mousedown 1; sleep 0.1
  local step=$(( ($2 - $1) / 10 ))
  for i in $(seq 1 10); do xdotool mousemove $(( $1 + step * i )) "$y"; sleep 0.03; done
  xdotool mouseup 1
}
# A flick: down, across and up in one go, quicker than a frame.
flick() { xdotool mousemove "$1" "$3" mousedown 1 mousemove "$2" "$3" mouseup 1; }
turned() { sleep 5; console "print placement Cameras/Swipe"; }

console "call Cameras CameraSwitcher activateCamera 2"
sleep 1
console "print placement Cameras/Swipe"
swipe 640 340 360; turned      # left: +90
swipe 340 640 360; turned      # right, from where the left one ended: back
flick 640 840 500; turned      # a quick right one: -90
flick 840 640 200; turned      # a quick left one, higher up: back
console quit
wait $pid
trap - EXIT
PLAY

timeout 240 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/play.sh" "$game" "$work" || {
  echo "swipe-test: the window's run failed" >&2
  cat "$work/log.txt" >&2
  exit 1
}
# The camera's heading after each step: start, left, right, quick right, quick left.
mapfile -t yaws < <(sed -n 's/^placement Cameras\/Swipe: .* rotation [^ ]* \([^ ]*\) .*/\1/p' "$work/out.txt")
if [ ${#yaws[@]} -ne 5 ]; then
  echo "swipe-test: expected 5 camera readings, got ${#yaws[@]}:" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
python3 - "${yaws[@]}" <<'CHECK'
import sys
start, *after = (float(a) for a in sys.argv[1:])
wanted = [90, 0, -90, 0]
names = ["left swipe", "right swipe back", "quick right swipe", "quick left swipe back"]
failed = False
for name, want, got in zip(names, wanted, after):
    turned = (got - start + 180) % 360 - 180
    ok = abs(turned - want) < 3
    failed |= not ok
    print(f"swipe-test: {name}: the camera turned {turned:.1f} degrees (wanted {want})" + ("" if ok else "  FAILED"))
sys.exit(1 if failed else 0)
CHECK
