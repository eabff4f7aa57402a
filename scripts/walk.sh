#!/usr/bin/env bash
# scripts/walk.sh BUILD NAME: a seeded walk. Starts the local server of the build folder BUILD on
# free ports with a fresh back-end store, seeds a player with the `seed` of
# content/demo/NAME.walk.json (POST /admin/seed, passed as it stands), stores the device id the seed
# answers (else the seed's `deviceId`) in a fresh data folder, and plays content/demo/NAME.txt
# headless from the title for the walk's `frames`, with its `args` and a picture at each of its
# `screenshots` [{"frame", "name"}]. A walk's `then` {"input", "frames", "screenshots"} starts korvo
# again once the first run has ended, on the same data folder and server, playing the script
# `input` of the walk folder with the walk's `args` (its log korvo-then.log): the app started
# anew, as after a run cut by its frames. BUILD/walks/NAME/ then holds korvo.log, server.log,
# player.json (GET /admin/player at the end) and the pictures; the exit code is korvo's, the first
# run's when it failed (2 for a bad walk, which is refused before anything starts; 1 when the
# server or the seed fails).
# KORVO_WALK_DIR reads the walk files from another folder than content/demo.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: scripts/walk.sh BUILD NAME (the walk content/demo/NAME.walk.json)" >&2
  exit 2
fi
build=$1
name=$2
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/local-server.sh"
walks=${KORVO_WALK_DIR:-$root/content/demo}
if ! [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9_-]*$ ]]; then
  echo "walk.sh: the walk name '$name' is not a name of letters, digits, '-' and '_'" >&2
  exit 2
fi
walk="$walks/$name.walk.json"
input="$walks/$name.txt"
for file in "$walk" "$input"; do
  [ -f "$file" ] || { echo "walk.sh: there is no file $file" >&2; exit 2; }
done
for program in "$build/src/app/korvo" "$build/tools/localserver/korvo-server"; do
  [ -x "$program" ] || { echo "walk.sh: there is no program $program (build BUILD first)" >&2; exit 2; }
done
out="$build/walks/$name"

tmp=$(mktemp -d)
# Every background child goes, korvo and the server together (a signal can come before $! is
# read, and the server would wait on korvo's connection); what has not ended 5 s after the
# terminate signal is killed.
stop() {
  local pids
  pids=$(jobs -p)
  if [ -n "$pids" ]; then
    # shellcheck disable=SC2086
    kill $pids 2>/dev/null || true
    for _ in $(seq 50); do
      [ -n "$(jobs -rp)" ] || break
      sleep 0.1
    done
    # shellcheck disable=SC2086
    [ -z "$(jobs -rp)" ] || kill -KILL $(jobs -rp) 2>/dev/null || true
    wait 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The walk file, checked whole: the seed into seed.json, korvo's options of the walk into
# korvo.args (NUL-separated).
python3 - "$walk" "$out" "$tmp" <<'EOF' || exit 2
import json, os, re, sys

path, out, tmp = sys.argv[1:]
# Options of korvo that the walk sets itself.
OWN = {"--headless", "--frames", "--data-dir", "--input", "--backend-url", "--content-url",
       "--screenshot", "--screenshot-at", "--dev-device-id", "--dev-print-device-id", "--help"}
MAX_FRAMES = 100000000


def fail(member, why):
    sys.exit(f"walk.sh: {path}: {member} {why}")


def frame_count(value, member, most):
    if type(value) is not int or not 1 <= value <= most:
        fail(member, f"is not a frame number from 1 to {most}")
    return value


try:
    with open(path, encoding="utf-8") as f:
        walk = json.load(f)
except (OSError, UnicodeDecodeError, ValueError) as error:
    sys.exit(f"walk.sh: {path} is not JSON: {error}")
if type(walk) is not dict:
    sys.exit(f"walk.sh: {path} is not a JSON object")
for member in walk:
    if member not in ("seed", "frames", "args", "screenshots", "then"):
        fail(f"'{member}'", "is not a member of a walk (seed, frames, args, screenshots, then)")
for member in ("seed", "frames"):
    if member not in walk:
        fail(f"'{member}'", "is missing")
if type(walk["seed"]) is not dict:
    fail("'seed'", "is not a JSON object")
args = walk.get("args", [])
if type(args) is not list:
    fail("'args'", "is not a list of texts")
for i, arg in enumerate(args):
    if type(arg) is not str or "\0" in arg:
        fail(f"'args[{i}]'", "is not a text")
    if arg.split("=", 1)[0] in OWN:
        fail(f"'args[{i}]'", f"'{arg}' is an option the walk sets itself")
names = set()


def run_arguments(run, prefix):
    """korvo's frames and pictures of one run (the walk, or its `then`), members named from prefix."""
    frames = frame_count(run["frames"], f"'{prefix}frames'", MAX_FRAMES)
    arguments = ["--frames", str(frames)]
    shots = run.get("screenshots", [])
    if type(shots) is not list:
        fail(f"'{prefix}screenshots'", "is not a list")
    for i, shot in enumerate(shots):
        member = f"'{prefix}screenshots[{i}]'"
        if type(shot) is not dict or set(shot) != {"frame", "name"}:
            fail(member, 'is not an object of "frame" and "name"')
        frame = frame_count(shot["frame"], f"'{prefix}screenshots[{i}].frame'", frames)
        picture = shot["name"]
        if type(picture) is not str or not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_-]*\.png", picture):
            fail(f"'{prefix}screenshots[{i}].name'",
                 "is not a file name of letters, digits, '-' and '_' ending in .png")
        if picture in names:
            fail(f"'{prefix}screenshots[{i}].name'", f"'{picture}' is the name of an earlier picture")
        names.add(picture)
        arguments += ["--screenshot-at", f"{frame}:{os.path.join(out, picture)}"]
    return arguments


def write_arguments(name, arguments):
    with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
        f.write("".join(a + "\0" for a in arguments + args))


write_arguments("korvo.args", run_arguments(walk, ""))
if "then" in walk:
    then = walk["then"]
    if type(then) is not dict:
        fail("'then'", "is not a JSON object")
    for member in then:
        if member not in ("input", "frames", "screenshots"):
            fail(f"'then.{member}'", "is not a member of a walk's then (input, frames, screenshots)")
    for member in ("input", "frames"):
        if member not in then:
            fail(f"'then.{member}'", "is missing")
    script = then["input"]
    if type(script) is not str or not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_-]*\.txt", script):
        fail("'then.input'", "is not a file name of letters, digits, '-' and '_' ending in .txt")
    if not os.path.isfile(os.path.join(os.path.dirname(path), script)):
        fail("'then.input'", f"names no file {os.path.join(os.path.dirname(path), script)}")
    write_arguments("korvo-then.args", ["--input", os.path.join(os.path.dirname(path), script)]
                    + run_arguments(then, "then."))
with open(os.path.join(tmp, "seed.json"), "w", encoding="utf-8") as f:
    json.dump(walk["seed"], f)
EOF
mapfile -d '' walkArgs < "$tmp/korvo.args"

# One walk of a name at a time: a second would wipe the first one's folder. The lock (descriptor 9)
# stays with this script, not with the programs it starts.
mkdir -p "$build/walks"
exec 9> "$build/walks/$name.lock"
if ! flock -n 9; then
  echo "walk.sh: another walk $name runs on $build; stop it first" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"

# The admin token of this server only, given to curl in a file: a command line is visible to
# every user.
token=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
(umask 077 && printf 'X-Admin-Token: %s\n' "$token" > "$tmp/admin.header")
KORVO_BACKEND_ADMIN_TOKEN=$token local_server "$build" "$root" 0 0 "$tmp/backend" > "$out/server.log" 2>&1 9>&- &
wait_for_local_server $! "$out/server.log" "free ports" || exit 1
contentPort=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$out/server.log")
backendPort=$(sed -n 's/^backend listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$out/server.log")
admin="http://127.0.0.1:$backendPort/admin"
echo "walk $name: korvo-server on 127.0.0.1:$contentPort, its back end on 127.0.0.1:$backendPort"

# admin_call METHOD PATH [BODY_FILE]: the admin route's answer; fails with its status and text.
admin_call() {
  local answer body=()
  [ $# -lt 3 ] || body=(-H 'Content-Type: application/json' --data-binary @"$3")
  if ! answer=$(curl -sS --fail-with-body -X "$1" -H @"$tmp/admin.header" "${body[@]}" "$admin$2"); then
    echo "walk.sh: $1 /admin$2 failed: $answer" >&2
    return 1
  fi
  printf '%s' "$answer"
}

# The answer stays in the private folder: it may hold a secret (a linked account's proof).
admin_call POST /seed "$tmp/seed.json" > "$tmp/seeded.json" || exit 1
# The user id and the device id of the seeded player, each on a line.
if ! ids=$(python3 - "$tmp/seeded.json" "$tmp/seed.json" <<'EOF'
import json, re, sys

with open(sys.argv[1], encoding="utf-8") as f:
    try:
        answer = json.load(f)
    except ValueError:
        sys.exit("walk.sh: the seed's answer is not JSON")
with open(sys.argv[2], encoding="utf-8") as f:
    seed = json.load(f)
user = answer.get("userId") if type(answer) is dict else None
device = answer.get("deviceId", seed.get("deviceId")) if type(answer) is dict else None
if type(user) is not str or not re.fullmatch(r"[0-9A-Za-z_-]+", user):
    sys.exit("walk.sh: the seed's answer has no userId")
if type(device) is not str:
    sys.exit("walk.sh: neither the seed's answer nor the seed has a deviceId")
print(user)
print(device)
EOF
); then
  exit 1
fi
{ read -r userId; read -r deviceId; } <<< "$ids"
echo "walk $name: seeded the user $userId on the device $deviceId"

data="$tmp/data"
"$build/src/app/korvo" --data-dir "$data" --dev-device-id "$deviceId" > /dev/null || exit 1
# In the background, so that a signal to this script stops it too.
"$build/src/app/korvo" --headless --data-dir "$data" --input "$input" "${walkArgs[@]}" \
  --content-url "http://127.0.0.1:$contentPort" --backend-url "http://127.0.0.1:$backendPort/api/" \
  > "$out/korvo.log" 2>&1 9>&- &
code=0
wait $! || code=$?
if [ "$code" -eq 0 ] && [ -f "$tmp/korvo-then.args" ]; then
  mapfile -d '' thenArgs < "$tmp/korvo-then.args"
  "$build/src/app/korvo" --headless --data-dir "$data" "${thenArgs[@]}" \
    --content-url "http://127.0.0.1:$contentPort" --backend-url "http://127.0.0.1:$backendPort/api/" \
    > "$out/korvo-then.log" 2>&1 9>&- &
  wait $! || code=$?
fi
admin_call GET "/player?userId=$userId" > "$out/player.json" || exit 1
echo "walk $name: korvo exited $code; its log, the server's, player.json and the pictures are in $out"
exit "$code"
