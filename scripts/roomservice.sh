#!/usr/bin/env bash
# Runs the room service (server/roomservice) in the foreground, its packages installed first with
# `npm ci` when they are missing or older than the lock file:
#   scripts/roomservice.sh --session-url URL [--port N]
# URL is korvo-server's POST /roomservice/session (http://127.0.0.1:BACKEND_PORT/roomservice/session).
# Prints "roomservice listening on 127.0.0.1:PORT" once serving; SIGTERM stops it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
service="$root/server/roomservice"
if [ ! -d "$service/node_modules" ] || [ "$service/package-lock.json" -nt "$service/node_modules" ]; then
  (cd "$service" && npm ci --no-audit --no-fund >&2 && touch node_modules)
fi
exec node "$service/src/main.js" "$@"
