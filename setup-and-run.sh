#!/usr/bin/env bash
# Fresh machine to the main job: installs what is missing, builds, and runs it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELDO_TESTS=OFF
cmake --build build/release -j "$(nproc)"
if [[ ! -x build/release/host/keldo-host ]]; then
  echo "Built everything. The host program that opens the purchase-request window is not built yet."
  exit 0
fi
exec build/release/host/keldo-host "$@"
