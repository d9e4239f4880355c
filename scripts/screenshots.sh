#!/usr/bin/env bash
# Pictures of the game on a virtual screen (Xvfb) at 1280 x 720, to look at after a change to how
# the game looks: the main menu, the garage, the cargo level, the free-roam map "serbest", and the
# cargo level under each of its four skies (set on its chase camera in a copy of the scenes).
#   scripts/screenshots.sh OUT_DIR [GAME]
# GAME defaults to build/release/app/truckgame; pass an older build to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: screenshots.sh OUT_DIR [GAME]}
game=$(realpath "${2:-$root/build/release/app/truckgame}")
[ -x "$game" ] || { echo "screenshots: no game at $game" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shoot() {
  local name=$1
  shift
  timeout 180 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/data-$name" "$@" \
    --screenshot "$out/$name.png" 2>"$work/$name.log" || { cat "$work/$name.log" >&2; return 1; }
  echo "$out/$name.png"
}

shoot main-menu --frames 30
shoot garage --scene Garage --frames 60
shoot cargo-level --scene "Cargo Level" --frames 90
shoot serbest --scene serbest --frames 90

# Each weather: the sky material the options panel's dropdown would choose, on the chase camera.
for index in 0 1 2 3; do
  scenes="$work/scenes-$index"
  cp -r "$root/scenes" "$scenes"
  name=$(python3 - "$scenes/cargo_level.json" "$index" <<'PY'
import json, sys
path, index = sys.argv[1], int(sys.argv[2])
scene = json.load(open(path))
def find(objects, names):
    for o in objects:
        if o["name"] == names[0]:
            return o if len(names) == 1 else find(o.get("children", []), names[1:])
def components(objects):
    for o in objects:
        yield from o.get("components", [])
        yield from components(o.get("children", []))
weather = next(c for c in components(scene["objects"]) if c["type"] == "win")["fields"]
sky = weather[["gunbatimi", "parcali", "gunessicak", "kapalısoguk"][index]]
find(scene["objects"], ["Cameras", "Chase"])["components"].append({"type": "Sky", "fields": {"material": sky}})
json.dump(scene, open(path, "w"), ensure_ascii=False)
print(sky)
PY
)
  shoot "weather-$index-$name" --scenes "$scenes" --scene "Cargo Level" --frames 90
done
