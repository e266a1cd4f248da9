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
  # Register the quorlin:// scheme for this user so links open in the running app.
  apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
  mkdir -p "$apps"
  sed "s|^Exec=Quorlin|Exec=$build/QuorlinMac/Quorlin|" "$root/QuorlinMac/quorlin.desktop" > "$apps/quorlin.desktop"
  command -v xdg-mime >/dev/null && xdg-mime default quorlin.desktop x-scheme-handler/quorlin || true
  exec "$build/QuorlinMac/Quorlin" "$@"
fi
