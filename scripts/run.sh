#!/usr/bin/env bash
# Runs the client from a build folder beside the local server (on 127.0.0.1:8090 the master-data
# bucket with the sample database and the assets bucket the packer wrote, each with its token; the
# back end on 127.0.0.1:8091 with its data in run-data/backend); headless when there is no display.
set -euo pipefail
build=$1; shift
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: running headless for 600 frames"
  args=(--headless --frames 600 "${args[@]}")
fi

# The tokens go through the environment: a command line is visible to every user.
KORVO_SERVER_TOKEN=local-masterdata-token KORVO_SERVER_TOKEN_ASSETS=local-assets-token \
  "$build/tools/localserver/korvo-server" --content "$build/content" \
  --port 8090 --environment development --bucket masterdata \
  --bucket-content assets="$build/content/buckets/assets" \
  --backend-data "$build/run-data/backend" --backend-port 8091 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT

"$build/src/app/korvo" --data-dir "$build/run-data" "${args[@]}"
