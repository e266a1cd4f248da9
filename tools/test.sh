#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
# The suite runs under a private D-Bus session with a throwaway, unlocked gnome-keyring,
# so nobody's real keyring or settings are touched.
#
#   bash tools/test.sh [ctest args…]             the suite, built into build/
#   bash tools/test.sh --sanitize [ctest args…]  the suite built with AddressSanitizer and
#                                                UndefinedBehaviorSanitizer into build-asan/;
#                                                any sanitizer report fails its test
#   bash tools/test.sh --all [ctest args…]       both, one after the other (what CI runs)
# QUORLIN_SANITIZE=1 is the same as --sanitize.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

mode=plain
[[ ${QUORLIN_SANITIZE:-0} == 1 ]] && mode=sanitize
case ${1:-} in
  --sanitize) mode=sanitize; shift ;;
  --all) mode=all; shift ;;
esac

bash "$root/tools/setup.sh"

run_suite() { # build folder, then ctest args
  local build=$1
  shift
  QUORLIN_BUILD_DIR=$build dbus-run-session -- bash -c '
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
}

plain() {
  local build=${QUORLIN_BUILD_DIR:-$root/build}
  QUORLIN_BUILD_DIR=$build bash "$root/tools/build.sh"
  run_suite "$build" "$@"
}

sanitize() {
  local build=${QUORLIN_ASAN_BUILD_DIR:-$root/build-asan}
  if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORLIN_SANITIZE=ON -DQUORLIN_BUILD_BENCH=OFF
  fi
  QUORLIN_BUILD_DIR=$build bash "$root/tools/build.sh"
  # Leak checking stays off: Qt, fontconfig and D-Bus keep process-lifetime caches that it
  # would report in every test. Everything else reports and fails the test at once.
  ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_suite "$build" "$@"
}

case $mode in
  plain) plain "$@" ;;
  sanitize) sanitize "$@" ;;
  all) plain "$@"; sanitize "$@" ;;
esac
