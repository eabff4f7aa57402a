#!/usr/bin/env bash
# ci-times.sh [--check] [--warm] [--keep]
# Runs .ci/run in a fresh clone of this repository's HEAD with an empty compiler cache and prints
# the time of each phase and step. --warm then touches one source file and runs it again on the
# filled cache. --check fails when the cold run takes longer than the budget: 35 minutes on 8 cores,
# scaled by the cores this process may use (nproc; `taskset -c 0-7` projects an 8-core machine).
# --keep leaves the clone (its path is printed).
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
check=0 warm=0 keep=0
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    --warm) warm=1 ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--check] [--warm] [--keep]" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/korvo-ci-times.XXXXXX")
[ "$keep" -eq 1 ] || trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/clone"
export CCACHE_DIR="$work/ccache"
cores=$(nproc)
budget=$((35 * 60 * 8 / cores))

# run LABEL: .ci/run in the clone; prints its phase and step lines as a table, returns its seconds.
run() {
  local label=$1 log="$work/$1.log" start=$SECONDS status=0
  (cd "$work/clone" && .ci/run) >"$log" 2>&1 || status=$?
  local total=$((SECONDS - start))
  echo "== $label run: $total s on $cores cores (exit $status, log $log)"
  awk '
    /^== step / { match($0, /\x27[^\x27]*\x27/); steps = steps sprintf("    %-10s %6d s\n", substr($0, RSTART + 1, RLENGTH - 2), $(NF - 1)) }
    /^== phase / { match($0, /\x27[^\x27]*\x27/); printf "  %-28s %6d s\n%s", substr($0, RSTART + 1, RLENGTH - 2), $(NF - 1), steps; steps = "" }
  ' "$log"
  if [ "$status" -ne 0 ]; then
    tail -n 30 "$log"
    return "$status"
  fi
  last_total=$total
}

run cold
cold=$last_total
if [ "$warm" -eq 1 ]; then
  # One source file changed: its object and what links it are built again, the rest hits the cache.
  echo "// touched by ci-times.sh" >>"$work/clone/src/engine/log/Debug.cpp"
  run warm
fi
echo "== budget: $budget s on $cores cores (35 min on 8)"
if [ "$check" -eq 1 ] && [ "$cold" -gt "$budget" ]; then
  echo "cold run of $cold s is over the budget of $budget s" >&2
  exit 1
fi
