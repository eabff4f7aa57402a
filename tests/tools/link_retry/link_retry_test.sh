#!/bin/sh
# scripts/link-retry.sh with stand-in linkers: a link that aborts on mold's full fragment map runs
# once more and succeeds; any other failure runs once, fails and keeps its message.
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
chmod +x "$dir/overflows-once" "$dir/undefined"

"$script" "$dir/overflows-once" "$dir/runs1" 2>"$dir/err1" || { echo "FAIL: the second run did not link"; exit 1; }
[ "$(cat "$dir/runs1")" = 2 ] || { echo "FAIL: runs $(cat "$dir/runs1"), not 2"; exit 1; }
grep -q "linking again" "$dir/err1" || { echo "FAIL: the retry was not announced"; exit 1; }

if "$script" "$dir/undefined" "$dir/runs2" 2>"$dir/err2"; then echo "FAIL: a failed link passed"; exit 1; fi
[ "$(cat "$dir/runs2")" = 1 ] || { echo "FAIL: a plain failure ran $(cat "$dir/runs2") times"; exit 1; }
grep -q "undefined reference to 'Foo()'" "$dir/err2" || { echo "FAIL: the linker's message was lost"; exit 1; }
echo "link-retry: ok"
