#!/usr/bin/env bash
# build-steps.sh BUILD_DIR JOBS [configure|build|suite] ...
# One step of a `make test*` target, timed: "== step 'NAME': N s". `build` compiles every object
# first, then links what is left, so the two are timed apart (CI's phase table, scripts/ci-times.sh).
set -euo pipefail
dir=$1 jobs=$2 step=$3
shift 3

timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== step '$name': $((SECONDS - start)) s"
}

case "$step" in
  configure)
    timed configure cmake "$@" ;;
  build)
    # Object files are what the compiler writes; everything else (libraries, programs, generated
    # content) comes after them.
    mapfile -t objects < <(ninja -C "$dir" -t targets all | sed -n 's/^\(.*\.\(o\|gch\)\): .*/\1/p')
    if [ ${#objects[@]} -gt 0 ]; then
      timed compile ninja -C "$dir" -j "$jobs" "${objects[@]}"
    fi
    timed link ninja -C "$dir" -j "$jobs" ;;
  suite)
    timed suite sh -c "cd '$dir' && $*" ;;
  *)
    echo "build-steps.sh: unknown step '$step'" >&2
    exit 2 ;;
esac
