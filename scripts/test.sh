#!/usr/bin/env bash
# Runs every test: installs what is missing, checks formatting and the layering of includes (and that
# the layering check catches a planted violation of each kind), then builds and runs the suite
# normally (with screenshots of the window and swipes on it under Xvfb, and the Debian package built,
# installed into a temporary root and started from there), with clang in a release build, and under
# AddressSanitizer + UndefinedBehaviorSanitizer, the advertising SDK's and the sound's tests under
# ThreadSanitizer, and each fuzz target for a short while. Fails when any part fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh" || exit 1

status=0
step() {
  echo "== $*"
  "$@" || { echo "== failed: $*"; status=1; }
}
# build DIR [cmake options ...] [-- targets ...]
build() {
  local dir=$1
  shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  for target in "$@"; do targets+=(--target "$target"); done
  cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >/dev/null && cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

# A build folder this run made is removed once its tests are over (a fresh clone keeps only one at a
# time on its disk); folders that were there before stay, and TRUCK_KEEP_BUILDS=1 keeps every one.
made=()
for dir in release clang asan tsan fuzz; do [ -d "$root/build/$dir" ] || made+=("$root/build/$dir"); done
done_with() {
  echo "== $(basename "$1"): $(du -sh "$1" 2>/dev/null | cut -f1) on disk, $(df -h --output=avail "$root" | tail -1 | tr -d ' ') free"
  [ "${TRUCK_KEEP_BUILDS:-0}" = 1 ] && return
  for dir in "${made[@]}"; do [ "$dir" = "$1" ] && rm -rf "$1"; done
  return 0
}

step bash "$root/scripts/check-format.sh"
step bash "$root/scripts/check-layering.sh"
step python3 "$root/scripts/layering-selftest.py"

if step build "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
  step ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"
fi
# The desktop window on a virtual screen: the menu and a level each draw a picture, and not the same one.
[ -x "$root/build/release/app/truckgame" ] && step bash "$root/scripts/screenshot-test.sh" "$root/build/release"
# Swipes on the swipe camera with the X server's own pointer events turn the truck both ways.
[ -x "$root/build/release/app/truckgame" ] && step bash "$root/scripts/swipe-test.sh" "$root/build/release"
# The Debian package: made, installed by dpkg into a temporary root, and the game started from there.
[ -x "$root/build/release/app/truckgame" ] && step bash "$root/scripts/package-test.sh" "$root/build/release"
done_with "$root/build/release"

# The whole project with the other compiler, optimised as a player's build is, so both keep building.
if step build "$root/build/clang" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ ; then
  step ctest --test-dir "$root/build/clang" --output-on-failure -j "$jobs"
fi
done_with "$root/build/clang"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if step build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTRUCK_SANITIZE=address,undefined \
  -DTRUCK_BUILD_BENCHMARKS=OFF; then
  step ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
fi
done_with "$root/build/asan"

# The advertising SDK raises its events on a thread of its own, and OpenAL keeps one beside its mixer:
# their tests (and the sound's) run under ThreadSanitizer too.
# That build leaves the game executable out, and with it the tests that run it (golden_*, app_*, the
# schema, the component reference) and the window's (its screenshots and its texts' contrast).
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
if step build "$root/build/tsan" -DCMAKE_BUILD_TYPE=Debug -DTRUCK_SANITIZE=thread -DTRUCK_BUILD_BENCHMARKS=OFF \
  -- test_ads test_services test_audio test_sound; then
  step ctest --test-dir "$root/build/tsan" --output-on-failure -j "$jobs" -E '_NOT_BUILT|^golden_|^app_|^scene_schema$|^components_doc$|^window$|^overlay_contrast$'
fi
done_with "$root/build/tsan"

# A short bounded run of each fuzz target over its seed corpus (longer runs: scripts/fuzz.sh 600).
step bash "$root/scripts/fuzz.sh" 20
done_with "$root/build/fuzz"

[ $status -eq 0 ] && echo "== all test runs passed" || echo "== some test runs failed"
exit $status
