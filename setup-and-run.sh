#!/usr/bin/env bash
# Fresh machine to the main job: installs what is missing, builds, and opens
# the user purchase-request window on the embedded demo database (created in
# the user's data folder on the first run). Arguments go to keldo-host
# (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELDO_TESTS=OFF -DKELDO_BENCH=OFF
cmake --build build/release -j "$(nproc)"
args=("$@")
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && " $* " != *" --screenshot "* && " $* " != *" --headless "* ]]; then
  shot="$PWD/build/keldo-window.png"
  echo "No display: the window runs on Qt's offscreen platform; its screenshot goes to $shot"
  args+=(--screenshot "$shot")
fi
exec build/release/host/keldo-host "${args[@]}"
