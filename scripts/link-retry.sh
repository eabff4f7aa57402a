#!/bin/sh
# Runs a link command. When mold 1.10 aborts on its own full fragment map (the map's size is an
# estimate, so another run of the same link usually fits), it links once more; when that aborts
# the same way, it links with lld instead (-fuse-ld=mold becomes -fuse-ld=lld), when lld is there.
overflowed() {
  grep -q "ConcurrentMap is full" "$1"
}
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" 2>"$log"
status=$?
if [ "$status" -ne 0 ] && overflowed "$log"; then
  echo "link-retry: mold's fragment map overflowed; linking again" >&2
  "$@" 2>"$log"
  status=$?
  if [ "$status" -ne 0 ] && overflowed "$log" && command -v ld.lld >/dev/null 2>&1; then
    echo "link-retry: it overflowed again; linking with lld" >&2
    first=1
    for arg in "$@"; do
      if [ "$first" = 1 ]; then set --; first=0; fi
      if [ "$arg" = "-fuse-ld=mold" ]; then arg=-fuse-ld=lld; fi
      set -- "$@" "$arg"
    done
    "$@" 2>"$log"
    status=$?
  fi
fi
cat "$log" >&2
exit "$status"
