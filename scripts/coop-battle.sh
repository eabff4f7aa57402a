#!/usr/bin/env bash
# A co-op developer battle of two to four clients on this machine:
#   scripts/coop-battle.sh BUILD OUT [--clients N] [--seed S] [--input-K FILE]... [--fault-K PLAN]...
#                          [--background-K FRAME:SECONDS]... [--vanish-K FRAME]... [--redis]
# BUILD is a build folder with korvo and korvo-server (build/debug after `make run`, build/test
# after `make test`); OUT receives the logs and pictures. It starts korvo-server (content and back
# end, a fresh store in OUT/backend) and the room service (scripts/roomservice.sh, checking joins
# at the back end's POST /roomservice/session) on free loopback ports, then headless
# `korvo --dev-battle --state-hash` clients with data folders and device ids of their own (each a
# new account, logged in for the room service): client 1, the host of
# content/demo/battle-coop-host.json, creates room 1234 of quest 10003 and starts the battle once
# every other client has joined it from the room list; client 2 plays battle-coop-guest.json, client 3
# battle-coop-guest2.json, client 4 battle-coop-guest3.json. The presets play the quest with
# enemies on: each device spawns the same enemies, their damage and deaths travel between the
# devices, and all clear its one area.
# Writes OUT/host.log, OUT/guest.log, OUT/guest2.log, OUT/guest3.log (the clients' logs),
# OUT/server.log and OUT/roomservice.log, OUT/host-1800.png (the host's frame 1800),
# OUT/<client>-result.png, and OUT/hashes.txt: the state hashes of the seconds two or more clients
# logged, "equal" when they agree, else "first differing second S", then each client's final hash.
# Stops every server it started by its process id and exits 0 when every client finished its
# quest (exit 0 of all), 1 otherwise; 2 for an unknown option or a value out of range.
# --clients N: 2 (the default) to 4 clients.
# --seed S: the clients' seed (0 to 4294967295; default $KORVO_COOP_SEED or 1).
# --input-K FILE: client K (1 to N) plays FILE instead of its own script (battle-coop-host.txt for
# the host, battle-coop-guest.txt for the guests); a script that quits ends that client there, as
# content/demo/battle-coop-guest-quits.txt does.
# --fault-K PLAN: client K reaches the room service through BUILD's korvo-netfault with the faults
# of PLAN (delay=MS,jitter=MS,stall=P,cut-at=S, as tools/netfault/NetFaultPlan.h describes); a plan
# the proxy refuses exits 2 naming it.
# --background-K FRAME:SECONDS: client K goes to the background in FRAME for SECONDS (0 to 600) of
# wall time (korvo --dev-background): its main loop stops, its network threads run on.
# --vanish-K FRAME: client K's process ends at once in FRAME, with no leave message (korvo
# --dev-vanish-at); it counts as finished.
# --redis: the room service runs as two processes on one Redis (Debian's redis-server on a free
# port): the host reaches process A (OUT/roomservice.log), the guests process B
# (OUT/roomservice-b.log), whose seats send them to A, where the room lives.
set -euo pipefail
usage() {
  echo "usage: scripts/coop-battle.sh BUILD OUT [--clients N] [--seed S] [--input-K FILE]... [--fault-K PLAN]..." \
    "[--background-K FRAME:SECONDS]... [--vanish-K FRAME]... [--redis]" >&2
  exit 2
}
refuse() {
  echo "coop-battle: $1" >&2
  exit 2
}
[ $# -ge 2 ] || usage
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
roles=(host guest guest2 guest3)
clients=2
seed=${KORVO_COOP_SEED:-1}
inputs=("$root/content/demo/battle-coop-host.txt" "$root/content/demo/battle-coop-guest.txt"
        "$root/content/demo/battle-coop-guest.txt" "$root/content/demo/battle-coop-guest.txt")
faults=("" "" "" "")
# Each client's developer device events (korvo options).
events=("" "" "" "")
# The client numbers the options name, as "--input-K" / "--fault-K".
named=()
redis=0
while [ $# -gt 0 ]; do
  case "$1" in
    --redis)
      redis=1
      shift
      ;;
    --clients)
      [ $# -ge 2 ] || usage
      [[ "$2" =~ ^[2-4]$ ]] || refuse "--clients takes 2 to 4, not '$2'"
      clients=$2
      shift 2
      ;;
    --seed)
      [ $# -ge 2 ] || usage
      { [[ "$2" =~ ^[0-9]{1,10}$ ]] && [ "$2" -le 4294967295 ]; } || refuse "--seed takes 0 to 4294967295, not '$2'"
      seed=$((10#$2))
      shift 2
      ;;
    --input-[1-4])
      [ $# -ge 2 ] || usage
      [ -f "$2" ] || refuse "$2 is not a file"
      k=${1#--input-}
      inputs[k - 1]=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
      named+=("$1")
      shift 2
      ;;
    --fault-[1-4])
      [ $# -ge 2 ] || usage
      [ -n "$2" ] || refuse "$1 needs a fault plan (delay=MS,jitter=MS,stall=P,cut-at=S)"
      k=${1#--fault-}
      faults[k - 1]=$2
      named+=("$1")
      shift 2
      ;;
    --background-[1-4])
      [ $# -ge 2 ] || usage
      { [[ "$2" =~ ^[1-9][0-9]{0,8}:[0-9]{1,3}(\.[0-9]{1,3})?$ ]] && awk -v s="${2#*:}" 'BEGIN { exit !(s <= 600) }'; } ||
        refuse "$1 takes FRAME:SECONDS, a frame from 1 and 0 to 600 seconds, not '$2'"
      k=${1#--background-}
      events[k - 1]+=" --dev-background $2"
      named+=("$1")
      shift 2
      ;;
    --vanish-[1-4])
      [ $# -ge 2 ] || usage
      [[ "$2" =~ ^[1-9][0-9]{0,8}$ ]] || refuse "$1 takes a frame from 1, not '$2'"
      k=${1#--vanish-}
      events[k - 1]+=" --dev-vanish-at $2"
      named+=("$1")
      shift 2
      ;;
    *)
      echo "coop-battle: unknown option $1" >&2
      usage
      ;;
  esac
done
for option in "${named[@]}"; do
  k=${option##*-}
  [ "$k" -le "$clients" ] || refuse "$option names client $k of $clients (see --clients)"
done
korvo="$build/src/app/korvo"
server="$build/tools/localserver/korvo-server"
netfault="$build/tools/netfault/korvo-netfault"
needed=("$korvo" "$server")
for plan in "${faults[@]}"; do [ -z "$plan" ] || { needed+=("$netfault"); break; }; done
for binary in "${needed[@]}"; do
  [ -x "$binary" ] || { echo "coop-battle: $binary is missing (build $build first)" >&2; exit 2; }
done
frames=${KORVO_COOP_FRAMES:-30000}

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

rm -rf "$out/backend" "$out"/host-data "$out"/guest*-data "$out/content" "$out/hashes.txt" "$out"/netfault-*.log \
  "$out/roomservice-b.log" "$out/redis.log"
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
serviceOptions=()
if [ "$redis" -eq 1 ]; then
  command -v redis-server > /dev/null || { echo "coop-battle: --redis needs redis-server (scripts/install-deps.sh)" >&2; exit 2; }
  redisPort=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  redis-server --port "$redisPort" --bind 127.0.0.1 --save '' --appendonly no > "$out/redis.log" 2>&1 &
  pids+=($!)
  wait_port "$out/redis.log" "Ready to accept connections tcp|port=$redisPort" "${pids[-1]}" > /dev/null
  serviceOptions=(--redis "redis://127.0.0.1:$redisPort")
fi
bash "$root/scripts/roomservice.sh" --session-url "http://127.0.0.1:$backendPort/roomservice/session" \
  "${serviceOptions[@]}" > "$out/roomservice.log" 2>&1 &
pids+=($!)
roomPort=$(wait_port "$out/roomservice.log" 'roomservice listening on 127\.0\.0\.1:[0-9]+' "${pids[-1]}")
echo "coop-battle: korvo-server on $contentPort (back end $backendPort), the room service on $roomPort"
guestRoomPort=$roomPort
if [ "$redis" -eq 1 ]; then
  bash "$root/scripts/roomservice.sh" --session-url "http://127.0.0.1:$backendPort/roomservice/session" \
    "${serviceOptions[@]}" > "$out/roomservice-b.log" 2>&1 &
  pids+=($!)
  guestRoomPort=$(wait_port "$out/roomservice-b.log" 'roomservice listening on 127\.0\.0\.1:[0-9]+' "${pids[-1]}")
  echo "coop-battle: the room service's second process on $guestRoomPort (Redis on $redisPort)"
fi

# A client with a fault plan reaches the room service through korvo-netfault (OUT/netfault-K.log).
roomPorts=("$roomPort" "$guestRoomPort" "$guestRoomPort" "$guestRoomPort")
for ((k = 0; k < clients; k++)); do
  [ -n "${faults[k]}" ] || continue
  log="$out/netfault-$((k + 1)).log"
  "$netfault" --listen 0 --to "127.0.0.1:${roomPorts[k]}" --faults "${faults[k]}" --seed "$seed" > "$log" 2>&1 &
  pids+=($!)
  if ! roomPorts[k]=$(wait_port "$log" 'netfault listening on 127\.0\.0\.1:[0-9]+' "${pids[-1]}"); then
    code=0
    wait "${pids[-1]}" || code=$?
    [ "$code" -ne 2 ] || refuse "--fault-$((k + 1)): $(sed 's/^korvo-netfault: //' "$log" | head -1)"
    exit 1
  fi
  echo "coop-battle: client $((k + 1)) reaches the room service through korvo-netfault on ${roomPorts[k]} (${faults[k]})"
done

# Each client's data folder holds a device id of its own, so that every run has the same devices.
for ((k = 0; k < clients; k++)); do
  role=${roles[k]}
  "$korvo" --headless --data-dir "$out/$role-data" --dev-device-id "coop-$role-$seed" > /dev/null
done

# One client: its role (host, guest, guest2, guest3), its room-service port, its input script and
# its extra options.
client() {
  local role=$1 port=$2 input=$3; shift 3
  "$korvo" --headless --dev-battle "$root/content/demo/battle-coop-$role.json" --dev-account-login \
    --state-hash --seed "$seed" --frames "$frames" --input "$input" \
    --data-dir "$out/$role-data" --content-url "http://127.0.0.1:$contentPort" \
    --backend-url "http://127.0.0.1:$backendPort/api/" --room-service-url "http://127.0.0.1:$port" \
    --screenshot "$out/$role-result.png" "$@" > "$out/$role.log" 2>&1
}

clientPids=()
for ((k = 0; k < clients; k++)); do
  role=${roles[k]}
  # The events hold only options and numbers the parse above checked.
  read -r -a extra <<< "${events[k]}"
  if [ "$k" -eq 0 ]; then
    # The host starts the battle once every client is in the room.
    client "$role" "${roomPorts[k]}" "${inputs[k]}" --screenshot-at "1800:$out/host-1800.png" \
      --dev-room-members "$clients" "${extra[@]}" &
  else
    client "$role" "${roomPorts[k]}" "${inputs[k]}" "${extra[@]}" &
  fi
  clientPids+=($!)
done
summary=""
failed=0
for ((k = 0; k < clients; k++)); do
  code=0
  wait "${clientPids[k]}" || code=$?
  summary+="${summary:+, }${roles[k]} exit $code"
  [ "$code" -eq 0 ] || failed=1
done
echo "coop-battle: $summary (logs in $out)"

# The seconds two or more clients hashed: equal, or the first that differs; then the final hashes.
logs=()
for ((k = 0; k < clients; k++)); do logs+=("$out/${roles[k]}.log"); done
for ((k = 0; k < clients; k++)); do
  grep -oE '\[StateHash\] Second [0-9]+: [0-9a-f]+' "${logs[k]}" | awk -v role="${roles[k]}" '{ sub(":", "", $3); print $3, role, $4 }' || true
done | sort -n -k1,1 -s | awk '
  { if ($1 != second) { flush(); second = $1; n = 0; differs = 0; first = $3 } n++; if ($3 != first) differs = 1 }
  function flush() { if (n >= 2) { compared++; if (low == "") low = second; high = second; if (differs && bad == "") bad = second } }
  END {
    flush()
    printf "seconds compared: %d", compared
    if (compared > 0) printf " (%d to %d)", low, high
    printf "\n"
    if (compared == 0) print "no second compared"
    else if (bad == "") print "equal"
    else print "first differing second " bad
  }' > "$out/hashes.txt"
for ((k = 0; k < clients; k++)); do
  final=$(grep -oE '\[StateHash\] Final: [0-9a-f]+' "${logs[k]}" | head -1 | awk '{ print $3 }' || true)
  echo "final ${roles[k]}: ${final:-none}" >> "$out/hashes.txt"
done
sed 's/^/hashes: /' "$out/hashes.txt"

for ((k = 0; k < clients; k++)); do
  role=${roles[k]}
  grep -E '\[KorvoPhotonManager\] (Created|Joined) room|\[KorvoPhotonManager\] Master changed|\[Dev\] |\[GameManager\] Network play|\[RPCManager\] Quest end|\[InGameQuestFlow\] Quest clear|\[PlayerManager\] (Actor [0-9]+ left|Peer player)|\[SkillManager\] Thunder|\[EnemyManager\] Peer events|\[InputScript\] The script quits|\[StateHash\] Final' \
    "$out/$role.log" | sed "s/^/$role: /" || true
done
[ "$failed" -eq 0 ]
