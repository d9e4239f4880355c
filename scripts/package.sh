#!/usr/bin/env bash
# Makes the game's Debian package: installs what is missing, builds the release tree, then makes the
# package and checks it (scripts/package-test.sh: installed into a temporary root and started there).
# The package is left in build/release/package/; `sudo apt install ./build/release/package/truckgame_*.deb`
# installs it, with the libraries it needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target truckgame icons
bash "$root/scripts/package-test.sh" "$root/build/release"
ls "$root"/build/release/package/truckgame_*.deb
