#!/usr/bin/env bash
# Runs the client from a build folder; headless when there is no display.
set -euo pipefail
build=$1; shift
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: running headless for 600 frames"
  args=(--headless --frames 600 "${args[@]}")
fi
exec "$build/src/app/korvo" "${args[@]}"
