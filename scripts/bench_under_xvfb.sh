#!/bin/bash
# Runs the benchmarks under a real X server (Xvfb, 1024 x 768) instead of the
# offscreen platform, so the live screen's ticks include the X traffic.
# Arguments go to torvalo_bench; the build folder is TORVALO_BUILD (default
# build). Xvfb comes with the package xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${TORVALO_BUILD:-$root/build}"
display=":$((140 + $$ % 50))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do
  [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
  sleep 0.1
done
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$dir/bin/torvalo_bench" "$@"
