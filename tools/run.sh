#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the app. With no display it renders the
# preview images into previews/ instead of opening a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  out=${1:-$root/previews}
  "$build/QuorlinMac/Quorlin" --render-previews "$out"
  echo "No display: rendered the previews into $out"
else
  exec "$build/QuorlinMac/Quorlin" "$@"
fi
