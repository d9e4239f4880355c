#!/usr/bin/env bash
# Builds the Debian package of a built tree and checks it as a player's machine would take it: the
# files a desktop needs are in it and valid, apt can resolve what it depends on, dpkg installs it into
# a temporary root, and the game installed there starts headless from its own files (its menu entry's
# command, the console in the garage, the demo).
#   scripts/package-test.sh BUILD_DIR   (a build folder with truckgame built, e.g. build/release)
set -euo pipefail
build=$(cd "${1:?usage: package-test.sh BUILD_DIR}" && pwd)
app_id=example.truckgame.TruckCargo

fail() {
  echo "package-test: $*" >&2
  exit 1
}

cmake --build "$build" --target truckgame icons >/dev/null
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >"$build/package-cpack.txt" 2>&1 ||
  { cat "$build/package-cpack.txt" >&2; fail "cpack cannot make the package"; }
deb=$(find "$build/package" -maxdepth 1 -name 'truckgame_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no package in $build/package"
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the desktop and a software centre read.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/truckgame ./usr/share/truckgame/scenes/build.json \
  ./usr/share/truckgame/scenes/templates/trucks.json ./usr/share/truckgame/scenes/lang/tr.json \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  ./usr/share/icons/hicolor/scalable/apps/truckgame.svg ./usr/share/icons/hicolor/256x256/apps/truckgame.png \
  ./usr/share/icons/hicolor/48x48/apps/truckgame.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^./usr/share/truckgame/scenes/models/.*\.json$' <<<"$contents" || fail "the package lacks the models"

# Its dependencies: every one a package apt knows, and all of them installable together here.
depends=$(dpkg-deb -f "$deb" Depends)
for name in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
  apt-cache show "$name" >/dev/null 2>&1 || fail "apt knows no package '$name' (Depends: $depends)"
done
apt-get install --simulate -qq "$deb" >"$work/apt.txt" 2>&1 || { cat "$work/apt.txt" >&2; fail "apt cannot install it"; }

# Installed by dpkg into a root of its own (the libraries it needs are this machine's).
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless --log=/dev/null \
  --no-triggers -i "$deb" >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt" >&2; fail "dpkg cannot install it"; }
dpkg --root="$root" -s truckgame 2>/dev/null | grep -q '^Status: install ok' || fail "dpkg did not record it installed"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.txt" 2>&1 ||
  { cat "$work/as.txt" >&2; fail "the AppStream metadata is not valid"; }

# Started as the menu entry starts it, without a display: the installed files, nothing of the tree.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY "PATH=$root/usr/bin:$PATH" "TRUCKGAME_DATA_DIR=$work/data")
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
[ -x "$root/usr/bin/${command%% *}" ] || fail "the menu entry's command '$command' is not installed"
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$app_id.desktop")
[ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "the menu entry's icon '$icon' is not installed"
version=$("${no_display[@]}" "$root/usr/bin/truckgame" --version)
[[ $version =~ ^truckgame\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version says '$version'"
"${no_display[@]}" "$root/usr/bin/truckgame" --help | grep -qF "$root/usr/share/truckgame/scenes" ||
  fail "the installed game does not read its installed scenes"
money=$(printf 'load Garage\nstep\nprint text Canvas/Money\n' | "${no_display[@]}" "$root/usr/bin/truckgame" --console)
[[ $money =~ [0-9] ]] || fail "the installed game's garage shows no coins: '$money'"
demo=$("${no_display[@]}" sh -c "cd / && $command" | tail -n 1)
[[ $demo =~ ^demo:\ [0-9]+\ pieces\ delivered ]] || fail "the installed game's demo ended with '$demo'"
echo "installed and started: $version; $demo"
