#!/usr/bin/env bash
# Fails when an include or a declared link dependency crosses the layers the wrong way. The allowed
# edges come from the build's own targets and link dependencies (CMake's File API and --graphviz in a
# temporary build folder); scripts/layering.py says what the rules are. Checks every C++ file on disk,
# tracked by git or not. Exit status: 0 clean, 1 violations (one line each), 2 cannot run.
# Usage: scripts/check-layering.sh [project folder]
here=${BASH_SOURCE[0]%/*}
[ "$here" = "${BASH_SOURCE[0]}" ] && here=.
if ! command -v python3 >/dev/null 2>&1; then
  echo "layering: cannot run: python3 is missing"
  exit 2
fi
exec python3 "$here/layering.py" "${1:-$here/..}"
