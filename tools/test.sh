#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
# The suite runs under a private D-Bus session with a throwaway, unlocked gnome-keyring,
# so nobody's real keyring or settings are touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORLIN_BUILD_DIR:-$root/build}
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
export QUORLIN_BUILD_DIR=$build
exec dbus-run-session -- bash -c '
  set -euo pipefail
  scratch=$(mktemp -d)
  trap "rm -rf \"$scratch\"" EXIT
  export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config \
         XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  eval "$(printf pw | gnome-keyring-daemon --unlock --components=secrets)"
  cd "$QUORLIN_BUILD_DIR"
  ctest --output-on-failure --parallel "${QUORLIN_JOBS:-$(nproc)}" "$@"
' quorlin-tests "$@"
