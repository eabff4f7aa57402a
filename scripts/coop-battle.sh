#!/usr/bin/env bash
# A co-op developer battle of two clients on this machine:
#   scripts/coop-battle.sh BUILD OUT [--input-2 FILE]
# BUILD is a build folder with korvo and korvo-server (build/debug after `make run`, build/test
# after `make test`); OUT receives the logs and pictures. It starts korvo-server (content and back
# end, a fresh store in OUT/backend) and the room service (scripts/roomservice.sh, checking joins
# at the back end's POST /roomservice/session) on free loopback ports, then two headless
# `korvo --dev-battle` clients with data folders of their own (each a new device and account, its
# account logged in for the room service): the host of content/demo/battle-coop-host.json creates
# room 1234 of quest 10003 and starts the battle once the guest of battle-coop-guest.json has
# joined it from the room list. The presets play the quest with enemies on: each device spawns the
# same enemies, their damage and deaths travel between the devices, and both clear its one area.
# Writes OUT/host.log and OUT/guest.log (the clients' logs),
# OUT/server.log and OUT/roomservice.log, OUT/host-1800.png (the host's frame 1800) and
# OUT/host-result.png, OUT/guest-result.png; stops every server it started by its process id and
# exits 0 when both clients finished their quest (exit 0 of both), 1 otherwise.
# --input-2 FILE: the second client (the guest) plays FILE instead of battle-coop-guest.txt (a
# script that quits ends that client there, as content/demo/battle-coop-guest-quits.txt does).
set -euo pipefail
usage() {
  echo "usage: scripts/coop-battle.sh BUILD OUT [--input-2 FILE]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
guestInput="$root/content/demo/battle-coop-guest.txt"
while [ $# -gt 0 ]; do
  case "$1" in
    --input-2)
      [ $# -ge 2 ] || usage
      [ -f "$2" ] || { echo "coop-battle: $2 is not a file" >&2; exit 2; }
      guestInput=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
      shift 2
      ;;
    *)
      echo "coop-battle: unknown option $1" >&2
      usage
      ;;
  esac
done
korvo="$build/src/app/korvo"
server="$build/tools/localserver/korvo-server"
for binary in "$korvo" "$server"; do
  [ -x "$binary" ] || { echo "coop-battle: $binary is missing (build $build first)" >&2; exit 2; }
done
frames=${KORVO_COOP_FRAMES:-30000}
seed=${KORVO_COOP_SEED:-1}

pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# Waits until the file holds a line matching the pattern; prints the first match's port.
wait_port() {
  local file=$1 pattern=$2 pid=$3
  for _ in $(seq 300); do
    if grep -qE "$pattern" "$file"; then
      grep -oE "$pattern" "$file" | head -1 | grep -oE '[0-9]+$'
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "coop-battle: a server stopped; see $file" >&2; return 1; }
    sleep 0.1
  done
  echo "coop-battle: a server did not start in 30 s; see $file" >&2
  return 1
}

rm -rf "$out/backend" "$out/host-data" "$out/guest-data" "$out/content"
mkdir -p "$out/content"
: > "$out/server.log"
# The assets bucket where the build packed one (the developer battle reads the built-in content).
assets=()
if [ -d "$build/content/buckets/assets" ]; then assets=(--bucket-content assets="$build/content/buckets/assets"); fi
# The tokens go through the environment: a command line is visible to every user.
KORVO_SERVER_TOKEN=local-masterdata-token KORVO_SERVER_TOKEN_ASSETS=local-assets-token \
  "$server" --content "$build/content" --port 0 --environment development --bucket masterdata \
  "${assets[@]}" --backend-data "$out/backend" --backend-port 0 \
  --master-data "$build/content/korvo-master-data.client.sqlite" > "$out/server.log" 2>&1 &
pids+=($!)
backendPort=$(wait_port "$out/server.log" 'backend listening on 127\.0\.0\.1:[0-9]+' "${pids[0]}")
contentPort=$(grep -v backend "$out/server.log" | grep -oE 'listening on 127\.0\.0\.1:[0-9]+' | head -1 | grep -oE '[0-9]+$')

: > "$out/roomservice.log"
bash "$root/scripts/roomservice.sh" --session-url "http://127.0.0.1:$backendPort/roomservice/session" \
  > "$out/roomservice.log" 2>&1 &
pids+=($!)
roomPort=$(wait_port "$out/roomservice.log" 'roomservice listening on 127\.0\.0\.1:[0-9]+' "${pids[1]}")
echo "coop-battle: korvo-server on $contentPort (back end $backendPort), the room service on $roomPort"

# One client: its role (host or guest), its input script and its extra options.
client() {
  local role=$1 input=$2; shift 2
  "$korvo" --headless --dev-battle "$root/content/demo/battle-coop-$role.json" --dev-account-login \
    --seed "$seed" --frames "$frames" --input "$input" \
    --data-dir "$out/$role-data" --content-url "http://127.0.0.1:$contentPort" \
    --backend-url "http://127.0.0.1:$backendPort/api/" --room-service-url "http://127.0.0.1:$roomPort" \
    --screenshot "$out/$role-result.png" "$@" > "$out/$role.log" 2>&1
}

client host "$root/content/demo/battle-coop-host.txt" --screenshot-at "1800:$out/host-1800.png" &
host=$!
client guest "$guestInput" &
guest=$!
hostCode=0
guestCode=0
wait "$host" || hostCode=$?
wait "$guest" || guestCode=$?
echo "coop-battle: host exit $hostCode, guest exit $guestCode (logs in $out)"
for role in host guest; do
  grep -E '\[KorvoPhotonManager\] (Created|Joined) room|\[GameManager\] Network play|\[RPCManager\] Quest end|\[InGameQuestFlow\] Quest clear|\[PlayerManager\] (Actor [0-9]+ left|Peer player)|\[SkillManager\] Thunder|\[EnemyManager\] Peer events|\[InputScript\] The script quits' \
    "$out/$role.log" | sed "s/^/$role: /" || true
done
[ "$hostCode" -eq 0 ] && [ "$guestCode" -eq 0 ]
