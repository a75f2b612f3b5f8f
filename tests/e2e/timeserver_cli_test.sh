#!/usr/bin/env bash
# The time server as its users meet it: command-line errors, the start-up
# line, the port file, a GET over loopback and a clean stop on a signal.
# Usage: timeserver_cli_test.sh PATH/TO/durnhollow-timeserver
set -euo pipefail

server=${1:?usage: $0 PATH/TO/durnhollow-timeserver}
[[ -x $server ]] || { echo "FAIL: $server is not an executable (was durnhollow-timeserver built?)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-timeserver-cli.XXXXXX")
server_pid=
cleanup() {
    local status=$?
    if [[ -n $server_pid ]] && kill -0 "$server_pid" 2>/dev/null; then
        kill -TERM "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.out "$work"/*.err; do
        [[ -s $log ]] && { echo "--- ${log##*/}"; cat "$log"; }
    done
    exit 1
}

# Bad command lines: status 2 and a message on standard error.
expect_refusal() {
    local expected=$1
    shift
    local status=0
    "$server" "$@" >"$work/refusal.out" 2>"$work/refusal.err" || status=$?
    [[ $status -eq 2 ]] || fail "'$*' should exit with status 2, got $status"
    grep -qF -- "$expected" "$work/refusal.err" || fail "'$*' should say '$expected'"
    [[ ! -s $work/refusal.out ]] || fail "'$*' should print nothing on standard output"
}
expect_refusal "unknown option '--bogus'" --bogus
expect_refusal "--port must be" --port 70000
expect_refusal "--speed must be" --speed 0
expect_refusal "--cert and --key go together" --cert only.pem
expect_refusal "not a loopback address" --host 192.0.2.1
expect_refusal "option --port needs a value" --port
expect_refusal "option --allow-remote takes no value" --allow-remote=yes
# Outside text is shown escaped, never as raw terminal control.
expect_refusal "not '1\\x1b[2J'" --port $'1\e[2J'
rm -f "$work"/refusal.*

help=$("$server" --help)
for option in "--host ADDR" "--allow-remote" "--port N" "--speed N" "--start MINUTE" "--cert FILE" "--key FILE" \
              "--port-file FILE" "--help" "--version"; do
    grep -qF -- "$option" <<<"$help" || fail "--help should explain $option"
done
"$server" --version | grep -qE '^durnhollow-timeserver [0-9]+\.[0-9]+' || fail "--version should print the version"

# A real run on a free loopback port.
port_file=$work/port
"$server" --port 0 --port-file "$port_file" --start 29000000 --speed 60 >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 100); do
    [[ -s $port_file ]] && break
    kill -0 "$server_pid" 2>/dev/null || fail "the server exited before listening"
    sleep 0.1
done
[[ -s $port_file ]] || fail "no port file after 10 s"
port=$(<"$port_file")
[[ $port =~ ^[0-9]+$ && $port -gt 0 ]] || fail "the port file holds '$port', not a port"

expected_line="durnhollow-timeserver listening on http://127.0.0.1:$port/time/minutes-since-unix-epoch.php"
[[ $(<"$work/server.out") == "$expected_line" ]] || fail "the start-up line should be '$expected_line'"

# HTTP/1.0 over bash's own /dev/tcp: no client program needed.
http_request() {
    local method=$1 path=$2 reply
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf '%s %s HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n' "$method" "$path" >&3
    reply=$(cat <&3)
    exec 3<&-
    printf '%s' "$reply" | tr -d '\r'
}
http_get() { http_request GET "$1"; }
reply=$(http_get /time/minutes-since-unix-epoch.php)
status_line=$(head -n 1 <<<"$reply")
body=$(tail -n 1 <<<"$reply")
[[ $status_line == "HTTP/1.1 200 OK" ]] || fail "GET of the time path answered '$status_line'"
grep -qi '^content-type: text/plain' <<<"$reply" || fail "the minute should be text/plain"
[[ $body =~ ^[0-9]+$ && $body -ge 29000000 && $body -lt 29000100 ]] || fail "the body should be a minute near 29000000, got '$body'"

status_line=$(http_get /index.html | head -n 1)
[[ $status_line == "HTTP/1.1 404 Not Found" ]] || fail "another path answered '$status_line'"

# HEAD: the same answer without the body; other methods: 405 naming the two.
reply=$(http_request HEAD /time/minutes-since-unix-epoch.php)
[[ $(head -n 1 <<<"$reply") == "HTTP/1.1 200 OK" ]] || fail "HEAD of the time path answered '$(head -n 1 <<<"$reply")'"
[[ -z $(sed '1,/^$/d' <<<"$reply") ]] || fail "HEAD should answer without a body"
reply=$(http_request POST /time/minutes-since-unix-epoch.php)
[[ $(head -n 1 <<<"$reply") == "HTTP/1.1 405 Method Not Allowed" ]] || fail "POST answered '$(head -n 1 <<<"$reply")'"
grep -qi '^allow: GET, HEAD$' <<<"$reply" || fail "a 405 should say 'Allow: GET, HEAD'"

# A second server on the same port must not share it.
status=0
"$server" --port "$port" >"$work/second.out" 2>"$work/second.err" || status=$?
[[ $status -eq 1 ]] || fail "a second server on port $port should exit with status 1, got $status"
grep -qF "cannot listen on 127.0.0.1 port $port" "$work/second.err" || fail "the second server should say why it cannot listen"

# SIGTERM: a clean stop, status 0, the port file gone.
kill -TERM "$server_pid"
status=0
wait "$server_pid" || status=$?
server_pid=
[[ $status -eq 0 ]] || fail "the server should exit 0 on SIGTERM, got $status"
[[ ! -e $port_file ]] || fail "the port file should be removed on a clean stop"

echo "PASS: durnhollow-timeserver command line, start-up line, port file, GET, HEAD, 404, 405 and SIGTERM"
