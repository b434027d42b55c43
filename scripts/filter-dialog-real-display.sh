#!/usr/bin/env bash
# The user list's filter dialog on a real X display (Xvfb and openbox), worked
# with real clicks and keys (xdotool): a criterion stored, the dialog opened
# again, a new criterion inserted above it, then the stored one chosen by a
# click on its panel and given "OU", and each part of a panel clicked.
# Screenshots of each step go to OUT (default /tmp/filter-real-display); look
# at them. Needs xvfb, openbox, xdotool and imagemagick.
#
#   scripts/filter-dialog-real-display.sh [BUILD_DIR] [OUT] [DATABASE]
#
# DATABASE: a demo database to copy (a new one of 300 requests is made,
# which takes a minute under the sanitizers).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/test}
out=${2:-/tmp/filter-real-display}
host=$build/host/keldo-host
plugin=$build/plugins/libplugcompra.so
[[ -x $host && -f $plugin ]] || { echo "build keldo-host and plugcompra first" >&2; exit 1; }
for tool in Xvfb openbox xdotool import; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install -y xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
display=:$((90 + RANDOM % 9))
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
pids=($xvfb)
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# A demo database of its own: 300 requests, numbered 1 to 300.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
[[ -n ${3:-} ]] && cp "$3" "$out/demo.db"
"$host" --database "$out/demo.db" --demo-requests 300 "$plugin" >"$out/host.out" 2>"$out/host.err" &
program=$!
pids+=($program)

step=0
shot() {
  step=$((step + 1))
  sleep 0.7
  import -window root "$out/$(printf %02d "$step")-$1.png"
}
# The program's window titled $1, once it shows; its id.
window() {
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      [[ $(xdotool getwindowname "$id") == "$1" ]] && { echo "$id"; return; }
    done
    sleep 0.2
  done
  echo "no window $1" >&2
  exit 1
}
# A click at x y of the window $1's inside.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}
keys() { xdotool key --delay 120 "$@"; sleep 0.4; }
typed() { xdotool type --delay 60 "$1"; sleep 0.3; }

list=$(window "Solicitação de Compra Usuário")
xdotool windowactivate --sync "$list" || true
shot list

# The dialog: tool bar 30 high, header 40, then eight panels of 25; in a
# panel the connector at 4, the column at 58, the operator at 252, the first
# value at 370, the second at 492. The navigator's insert button at 560, 38.
panel_y() { echo $((70 + 25 * $1 + 12)); }
# Panel $1's criterion: column $2 typed over the one it shows, IGUAL, value $3.
criterion() {
  click "$dialog" 220 "$(panel_y "$1")"
  for _ in $(seq 24); do xdotool key BackSpace; done
  typed "$2"
  keys Tab
  typed IGUAL
  keys Tab
  typed "$3"
}
keys ctrl+f
dialog=$(window "Filtro")
shot filter-first
# The first criterion: NUMERO_SOLICITACAO IGUAL 165, typed, OK.
criterion 0 NUMERO_SOLICITACAO 165
shot first-criterion
click "$dialog" 40 15
sleep 1
shot list-filtered-165

# Again: "+" inserts a new criterion above the stored one.
xdotool windowactivate --sync "$list" || true
keys ctrl+f
dialog=$(window "Filtro")
shot filter-again
click "$dialog" 572 50
shot inserted
criterion 0 NUMERO_SOLICITACAO 211
shot new-criterion-typed
# The stored criterion's panel: its margin, its blank area, its value; each
# click makes it current (the dialog's grid draws a frame around it).
click "$dialog" 1 "$(panel_y 1)"
shot margin-of-second
click "$dialog" 100 "$(panel_y 0)"
click "$dialog" 612 "$(panel_y 1)"
shot blank-of-second
click "$dialog" 400 "$(panel_y 1)"
shot value-of-second
# Up and Down with the focus on the grid move between the criteria.
click "$dialog" 1 "$(panel_y 0)"
keys Down
shot down-to-second
keys Up
shot up-to-first
# The connector of the second, from its picture: OU.
click "$dialog" 20 "$(panel_y 1)"
keys Down
shot second-connector-ou
click "$dialog" 40 15
sleep 1
shot list-filtered-211-or-165
xdotool windowactivate --sync "$list" || true
keys ctrl+f
window "Filtro" >/dev/null
shot filter-third
keys Escape
sleep 0.5
xdotool windowactivate --sync "$list" || true
xdotool key alt+F4 || true
sleep 2
echo "screenshots in $out"
