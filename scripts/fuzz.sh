#!/usr/bin/env bash
# Fuzzes what the game reads from outside: scene files, console scripts, the build list, model files and
# run recordings. Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in their own build
# folder, then runs each on its seed corpus (tests/fuzz/corpus/<target>) for a bounded time.
#   scripts/fuzz.sh [seconds per target] [target ...]    (default 30; targets: scenes console buildlist models recordings)
# New inputs a run finds go to the build folder, not into the repository; a crash or a hang leaves its
# input there as crash-* or timeout-* and the script fails. Set FUZZ_BUILD_DIR to use another folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scenes console buildlist models recordings)
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}

declare -A program=([scenes]=scene_loader_fuzz [console]=console_fuzz [buildlist]=buildlist_fuzz [models]=model_fuzz [recordings]=recording_fuzz)
declare -A dictionary=([scenes]=scenes.dict [console]=console.dict [buildlist]=scenes.dict [models]=models.dict [recordings]=recordings.dict)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRUCK_FUZZ=ON -DTRUCK_SANITIZE=address,undefined -DTRUCK_BUILD_BENCHMARKS=OFF >/dev/null
for target in "${targets[@]}"; do
  [ -n "${program[$target]:-}" ] || { echo "no fuzz target '$target' (scenes, console, buildlist, models, recordings)"; exit 2; }
  cmake --build "$build" --target "${program[$target]}"
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "${targets[@]}"; do
  echo "== fuzzing $target for $seconds s"
  mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
  "$build/tests/fuzz/libfuzzer/${program[$target]}" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -dict="$root/tests/fuzz/${dictionary[$target]}" -artifact_prefix="$build/artifacts-$target/" \
    -print_final_stats=1 "$build/corpus-$target" "$root/tests/fuzz/corpus/$target"
done
