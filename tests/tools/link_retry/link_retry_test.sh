#!/bin/sh
# scripts/link-retry.sh with stand-in linkers: a link that aborts on mold's full fragment map runs
# once more and succeeds; one that aborts twice links a third time with -fuse-ld=lld in place of
# -fuse-ld=mold; any other failure runs once, fails and keeps its message.
set -u
script=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT

cat > "$dir/overflows-once" <<'LINKER'
#!/bin/sh
runs=$(cat "$1" 2>/dev/null || echo 0)
echo $((runs + 1)) > "$1"
if [ "$runs" -eq 0 ]; then
  echo "ld.mold: Assertion \`false && \"ConcurrentMap is full\"' failed." >&2
  exit 134
fi
exit 0
LINKER
cat > "$dir/undefined" <<'LINKER'
#!/bin/sh
runs=$(cat "$1" 2>/dev/null || echo 0)
echo $((runs + 1)) > "$1"
echo "undefined reference to 'Foo()'" >&2
exit 1
LINKER
cat > "$dir/mold-always-overflows" <<'LINKER'
#!/bin/sh
runs=$(cat "$1" 2>/dev/null || echo 0)
echo $((runs + 1)) > "$1"
shift
for arg in "$@"; do [ "$arg" = "-fuse-ld=lld" ] && exit 0; done
echo "ld.mold: Assertion \`false && \"ConcurrentMap is full\"' failed." >&2
exit 134
LINKER
chmod +x "$dir/overflows-once" "$dir/undefined" "$dir/mold-always-overflows"

"$script" "$dir/overflows-once" "$dir/runs1" 2>"$dir/err1" || { echo "FAIL: the second run did not link"; exit 1; }
[ "$(cat "$dir/runs1")" = 2 ] || { echo "FAIL: runs $(cat "$dir/runs1"), not 2"; exit 1; }
grep -q "linking again" "$dir/err1" || { echo "FAIL: the retry was not announced"; exit 1; }

if "$script" "$dir/undefined" "$dir/runs2" 2>"$dir/err2"; then echo "FAIL: a failed link passed"; exit 1; fi
[ "$(cat "$dir/runs2")" = 1 ] || { echo "FAIL: a plain failure ran $(cat "$dir/runs2") times"; exit 1; }
grep -q "undefined reference to 'Foo()'" "$dir/err2" || { echo "FAIL: the linker's message was lost"; exit 1; }
if command -v ld.lld >/dev/null 2>&1; then
  "$script" "$dir/mold-always-overflows" "$dir/runs3" -o out "-fuse-ld=mold" x.o 2>"$dir/err3" ||
    { echo "FAIL: the lld link did not run"; cat "$dir/err3"; exit 1; }
  [ "$(cat "$dir/runs3")" = 3 ] || { echo "FAIL: runs $(cat "$dir/runs3"), not 3"; exit 1; }
  grep -q "linking with lld" "$dir/err3" || { echo "FAIL: the lld link was not announced"; exit 1; }
fi
echo "link-retry: ok"
