#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demo: a simulated lens on a pseudo-terminal
# that supports every setting, a content server on 127.0.0.1 with newer firmware for it, and the
# utility pointed at both. Everything it started ends, and its folder goes, when the utility quits
# and when the script itself is ended (SIGINT, SIGTERM, SIGHUP).
# The options are checked, and a display looked for, before anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: $0 [--real-lens]"
    echo "    (no option)  the demo: a simulated lens, a content server and the utility"
    echo "    --real-lens  the utility alone, for a lens on USB"
}
[ $# -le 1 ] || {
    usage >&2
    exit 2
}
case "${1:-}" in
    "" | --real-lens) ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        usage >&2
        exit 2
        ;;
esac

# The window needs an X or Wayland display, unless QT_QPA_PLATFORM names a platform that draws
# without one (offscreen, vnc, ...).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    case "${QT_QPA_PLATFORM:-xcb}" in
        xcb* | wayland*)
            echo "$0: no display (DISPLAY and WAYLAND_DISPLAY are unset), which the window needs; in a virtual one: xvfb-run -a $0${1:+ $1} (package xvfb)" >&2
            exit 1
            ;;
    esac
fi

scripts/install-deps.sh
scripts/build.sh
app=build/src/app/varnelo-lens-utility

if [ "${1:-}" = "--real-lens" ]; then
    exec "$app"
fi

# What the demo starts and makes goes on every way the script ends: when the utility quits, on a
# signal, on an error. A further signal during the clean-up is ignored; one that comes before it
# ignores them runs a clean-up of its own, in full, and ends the script, so each may run again.
demo=
started=()
cleanup() {
    trap '' INT TERM HUP
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$demo" ] || rm -rf "$demo"
}
trap cleanup EXIT
# A signal ends the script at once, even while it waits for the utility.
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 129' HUP
demo=$(mktemp -d)
# Without a runtime folder of the session's, Qt would make one in the temporary folder and leave it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$demo/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

build/tools/demo/demo-content "$demo"

build/tools/lens-sim/lens-sim --basic-info "$demo/basic-info.bin" --settings "$demo/settings.bin" \
    --link "$demo/lens" >"$demo/lens-sim.log" 2>&1 &
started+=($!)

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$demo/www" "$port" >"$demo/server.log" 2>&1 &
started+=($!)

for _ in $(seq 50); do
    [ -e "$demo/lens" ] && python3 -c "import socket; socket.create_connection(('127.0.0.1', $port)).close()" 2>/dev/null && break
    sleep 0.1
done
[ -e "$demo/lens" ] || { echo "the simulated lens did not start:" >&2; cat "$demo/lens-sim.log" >&2; exit 1; }

# The demo keeps its settings in a folder of its own, with the AF fine adjustment shown: the
# utility never stores that default itself.
mkdir -p "$demo/config/Varnelo"
printf '[General]\nvisibleAFCustomize=true\n' >"$demo/config/Varnelo/Varnelo Lens Utility.conf"

echo "simulated lens at $demo/lens, content server at http://127.0.0.1:$port"
XDG_CONFIG_HOME="$demo/config" \
VARNELO_EXTRA_DEVICES="$demo/lens" \
VARNELO_CONTENT_SERVER="http://127.0.0.1:$port" \
VARNELO_FIRMWARE_PASSPHRASE="$(cat "$demo/pass-phrase")" \
    "$app" &
started+=($!)
wait $!
