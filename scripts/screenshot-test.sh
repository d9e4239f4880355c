#!/usr/bin/env bash
# The desktop window on a virtual screen (Xvfb): takes a picture of the main menu (build index 0) and
# of a level, and fails when either is blank (one colour) or both are the same picture.
#   scripts/screenshot-test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: screenshot-test.sh BUILD_DIR}
game="$build/app/truckgame"
check="$build/app/screenshotcheck"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Also fails when the audio library wrote to the terminal (where there is no sound card, the game
# says so in one line of its own log instead).
shoot() {
  local picture=$1
  shift
  timeout 180 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/data-$picture" "$@" \
    --screenshot "$work/$picture.png" 2>"$work/$picture.log"
  cat "$work/$picture.log" >&2
  [ -s "$work/$picture.png" ] || { echo "screenshot-test: no picture for $picture" >&2; return 1; }
  if grep -q '^ALSA lib' "$work/$picture.log"; then
    echo "screenshot-test: the audio library wrote to the terminal for $picture" >&2
    return 1
  fi
}

shoot menu --frames 30
shoot level --scene "Cargo Level" --frames 60
"$check" "$work/menu.png" "$work/level.png"
