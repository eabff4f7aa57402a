#!/bin/sh
# Runs a link command; when mold 1.10 aborts on its own full fragment map (the map's size is an
# estimate, so a second run of the same link usually fits), it links once more.
log=$(mktemp) || exit 1
"$@" 2>"$log"
status=$?
if [ "$status" -ne 0 ] && grep -q "ConcurrentMap is full" "$log"; then
  echo "link-retry: mold's fragment map overflowed; linking again" >&2
  "$@"
  status=$?
else
  cat "$log" >&2
fi
rm -f "$log"
exit "$status"
