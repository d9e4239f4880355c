#!/usr/bin/env bash
# Runs the game: installs what is missing, builds, then opens the window where there is a display
# and plays the headless demo where there is none. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target truckgame
# The game itself chooses between the window and the headless demo (see app/launch/LaunchDecision.h).
exec "$root/build/release/app/truckgame" "$@"
