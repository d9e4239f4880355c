#!/usr/bin/env bash
# Runs every test: installs what is missing, checks formatting, then builds and runs the suite twice,
# once normally and once under AddressSanitizer + UndefinedBehaviorSanitizer. Fails when any part fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh" || exit 1

status=0
step() {
  echo "== $*"
  "$@" || { echo "== failed: $*"; status=1; }
}
build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" -j "$jobs"
}

step bash "$root/scripts/check-format.sh"

if step build "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
  step ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if step build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTRUCK_SANITIZE=address,undefined \
  -DTRUCK_BUILD_BENCHMARKS=OFF; then
  step ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
fi

[ $status -eq 0 ] && echo "== all test runs passed" || echo "== some test runs failed"
exit $status
