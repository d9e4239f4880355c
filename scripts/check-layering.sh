#!/usr/bin/env bash
# Fails when an include crosses the layers the wrong way:
# - the game's own folders never touch Bullet, SDL, OpenGL, Dear ImGui or SQLite (only the platform does);
# - the platform never includes a game header or the front-end;
# - the scene loader's internals (platform/engine/detail) stay inside platform/engine.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

game='core driving camera garage menu services'
libraries='#include\s*[<"](bt[A-Z]|Bullet|bullet/|LinearMath/|BulletCollision/|BulletDynamics/|SDL|GL/|GLES|epoxy/|imgui|sqlite3)'
status=0
report() {
  [ -z "$2" ] && return
  echo "layering: $1"
  echo "$2"
  status=1
}

# shellcheck disable=SC2086
report "a game folder includes a library only the platform may use:" \
  "$(git grep -n -E "$libraries" -- $game)"
report "the platform includes a game or front-end header:" \
  "$(git grep -n -E '#include\s*"(core|driving|camera|garage|menu|services|app)/' -- platform)"
report "the scene loader's internal headers are used outside platform/engine:" \
  "$(git grep -n -E '#include\s*"platform/engine/detail/' -- ':!platform/engine')"
exit $status
