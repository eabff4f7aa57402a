# shellcheck shell=bash
# korvo-server beside the client of a build folder, for run.sh and walk.sh (sourced): the
# master-data bucket with the sample database and the assets bucket the packer wrote, each with the
# configuration's token, the sample review record content/localserver/review_config.json, and the
# back end reading the sample master database.

# local_server BUILD ROOT PORT BACKEND_PORT STORE: becomes korvo-server (start it as
# `local_server ... > LOG 2>&1 &`, so that $! is the server); port 0 takes a free one. The tokens go
# through the environment: a command line is visible to every user.
local_server() {
  KORVO_SERVER_TOKEN=local-masterdata-token KORVO_SERVER_TOKEN_ASSETS=local-assets-token \
    exec "$1/tools/localserver/korvo-server" --content "$1/content" \
    --port "$3" --environment development --bucket masterdata \
    --bucket-content assets="$1/content/buckets/assets" \
    --review-config "$2/content/localserver/review_config.json" \
    --backend-data "$5" --backend-port "$4" \
    --master-data "$1/content/korvo-master-data.client.sqlite"
}

# wait_for_line PID LOG LINE WHAT SECONDS: returns once LOG, written by the server of PID, holds
# LINE; else fails with a line naming WHAT and LOG (the server stopped, or SECONDS passed).
wait_for_line() {
  for _ in $(seq $(($5 * 10))); do
    grep -q "$3" "$2" && return 0
    if ! kill -0 "$1" 2>/dev/null; then
      echo "$4 did not start (see $2)" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$4 did not start in $5 s (see $2)" >&2
  return 1
}

# wait_for_local_server PID LOG HINT: returns once the server of PID, writing LOG, serves its back
# end; else fails with a line naming HINT and LOG (the server stopped, or 30 s passed).
wait_for_local_server() {
  wait_for_line "$1" "$2" "backend listening" "the local server ($3)" 30
}
