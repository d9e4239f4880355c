#!/usr/bin/env bash
# Fuzzes the scene-file reader: builds the libFuzzer target with clang, AddressSanitizer and UBSan in
# its own build folder, then runs it on the seed corpus of tests/fuzz/corpus for a bounded time.
#   scripts/fuzz-scenes.sh [seconds]        (default 30)
# New inputs the run finds go to the build folder, not into the repository; a crash leaves its input
# there as crash-* and the script fails. Set FUZZ_BUILD_DIR to use another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRUCK_FUZZ=ON -DTRUCK_SANITIZE=address,undefined -DTRUCK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target scene_loader_fuzz

mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/tests/fuzz/libfuzzer/scene_loader_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -dict="$root/tests/fuzz/scene.dict" -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 \
  "$build/fuzz-corpus" "$root/tests/fuzz/corpus"
