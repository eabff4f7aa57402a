#!/usr/bin/env bash
# Runs the client from a build folder beside the local server (on 127.0.0.1:8090 the master-data
# bucket with the sample database and the assets bucket the packer wrote, each with its token, and
# the sample review record content/localserver/review_config.json; the back end on 127.0.0.1:8091
# with its data in run-data/backend, reading the sample master database; the room service of co-op
# on 127.0.0.1:8092, checking its joins at that back end, its log in run-data/roomservice.log;
# KORVO_RUN_PORT, KORVO_RUN_BACKEND_PORT and KORVO_RUN_ROOMSERVICE_PORT choose other ports,
# though the project configuration's review address stays on 8090). With a display the client runs
# in a window on the data folder run-data. Without one it runs the title road headless: a new
# player (a fresh data folder run-data/headless each run; the back end keeps its store) taps through
# the title and the terms (content/demo/title-road.txt), and the last frame, the out-game scene,
# goes to run-data/outgame.png. With KORVO_RUN_MODE=battle (make run-battle) it runs the developer
# battle of content/demo/battle-solo.json instead (headless: played by content/demo/battle-solo.txt,
# run-data/battle.png at frame 1800 and run-data/result.png). A second run on the same build
# folder is refused while the first lasts.
set -euo pipefail
build=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/local-server.sh"
port=${KORVO_RUN_PORT:-8090}
backendPort=${KORVO_RUN_BACKEND_PORT:-8091}
roomPort=${KORVO_RUN_ROOMSERVICE_PORT:-8092}
data="$build/run-data"
mkdir -p "$data"
# One run per data folder: a second would wipe the first one's headless folder and log, and its
# server would refuse the back-end store the first one holds.
exec 9> "$data/run.lock"
if ! flock -n 9; then
  echo "another run uses $data (its back-end store, log and data folder); stop it first" >&2
  exit 1
fi
args=(--data-dir "$data")
headless=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=true; fi
if [ "${KORVO_RUN_MODE:-}" = battle ]; then
  # The developer battle: its preset and seed (Solo pressed for it); a fresh data folder each run.
  rm -rf "$data/battle"
  args=(--data-dir "$data/battle" --dev-battle "$root/content/demo/battle-solo.json" --seed 1)
  if $headless; then
    args+=(--headless --frames 30000 --input "$root/content/demo/battle-solo.txt"
           --screenshot-at "1800:$data/battle.png" --screenshot "$data/result.png")
    echo "no display: running the scripted solo battle headless; frame 1800 goes to $data/battle.png, the result to $data/result.png"
  fi
elif $headless; then
  rm -rf "$data/headless"
  args=(--data-dir "$data/headless" --headless --frames 1400 --input "$root/content/demo/title-road.txt"
        --screenshot "$data/outgame.png")
  echo "no display: running the title road headless for 1400 frames; the out-game scene goes to $data/outgame.png"
fi

log="$data/server.log"
: > "$log"
local_server "$build" "$root" "$port" "$backendPort" "$data/backend" > >(tee "$log") 2>&1 &
server=$!
roomservice=
trap 'kill $server $roomservice 2>/dev/null || true; wait $server $roomservice 2>/dev/null || true' EXIT
# A port another program holds stops the server: the client would talk to that program instead.
wait_for_local_server "$server" "$log" "ports $port and $backendPort"

roomLog="$data/roomservice.log"
: > "$roomLog"
bash "$root/scripts/roomservice.sh" --port "$roomPort" \
  --session-url "http://127.0.0.1:$backendPort/roomservice/session" > "$roomLog" 2>&1 &
roomservice=$!
wait_for_line "$roomservice" "$roomLog" "roomservice listening" "the room service (port $roomPort)" 30

"$build/src/app/korvo" "${args[@]}" --content-url "http://127.0.0.1:$port" \
  --backend-url "http://127.0.0.1:$backendPort/api/" --room-service-url "http://127.0.0.1:$roomPort" "$@"
