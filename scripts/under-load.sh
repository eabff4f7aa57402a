#!/usr/bin/env bash
# Runs a command with a CPU load beside it: LOAD_WORKERS stress-ng workers (default one a core),
# stopped when the command ends. Exits with the command's status.
set -uo pipefail
workers=${LOAD_WORKERS:-$(nproc)}
stress-ng --cpu "$workers" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT
echo "== under a load of $workers CPU workers (stress-ng, pid $load)"
"$@"
