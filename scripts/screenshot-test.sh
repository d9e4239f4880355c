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
# No sound card here: the dummy driver keeps the audio quiet in the log.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

shoot() {
  local picture=$1
  shift
  timeout 180 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/data-$picture" "$@" \
    --screenshot "$work/$picture.png"
  [ -s "$work/$picture.png" ] || { echo "screenshot-test: no picture for $picture" >&2; return 1; }
}

shoot menu --frames 30
shoot level --scene "Cargo Level" --frames 60
"$check" "$work/menu.png" "$work/level.png"
