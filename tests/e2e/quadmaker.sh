#!/usr/bin/env bash
# End to end: the real program under Xvfb with the xcb platform; Ctrl+Q opens the Quad Maker.
# Usage: quadmaker.sh <path to zembrick> [screenshot.png]
set -euo pipefail
app=$1
shot=${2:-}

if [ -z "${ZEMBRICK_E2E_INNER:-}" ]; then
    export ZEMBRICK_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME XDG_RUNTIME_DIR
XDG_CONFIG_HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
log=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$log"' EXIT

"$app" >"$log" 2>&1 &
pid=$!

wait_for() { # wait_for <seconds> <command...>
    local t=$1
    shift
    for ((i = 0; i < t * 10; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

if ! wait_for 20 xdotool search --name '^Zembrick'; then
    echo "FAIL: the main window did not appear"; cat "$log"; exit 1
fi
win=$(xdotool search --name '^Zembrick' | head -n 1)
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.5
xdotool key --window "$win" --clearmodifiers ctrl+q

# A maximised child names itself in the main window's title.
quad_open() { xdotool getwindowname "$win" | grep -q 'QUAD Maker'; }
if ! wait_for 10 quad_open; then
    echo "FAIL: Ctrl+Q did not open the Quad Maker (title: $(xdotool getwindowname "$win"))"
    cat "$log"; exit 1
fi
if [ -n "$shot" ]; then
    sleep 0.5
    import -window root "$shot"
fi

# The Quad Maker's own "E&xit" closes it again.
xdotool key --window "$win" --clearmodifiers alt+x
quad_closed() { ! quad_open; }
if ! wait_for 10 quad_closed; then
    echo "FAIL: Alt+X did not close the Quad Maker"; exit 1
fi

kill -TERM "$pid"
for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end"; exit 1
fi
echo "PASS: the Quad Maker opened with Ctrl+Q and closed with Alt+X under Xvfb"
