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

# A window can have its title before it is mapped; focusing it then fails.
if ! wait_for 20 xdotool search --onlyvisible --name '^Zembrick'; then
    echo "FAIL: the main window did not appear"; cat "$log"; exit 1
fi
win=$(xdotool search --onlyvisible --name '^Zembrick' | head -n 1)
xdotool windowfocus --sync "$win"
sleep 0.5

# The main window's own shortcuts work only while no child window is open: close the start-up
# document first (File > Close; it is unchanged, so nothing is asked).
title() { xdotool getwindowname "$win"; }
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers c
doc_closed() { ! title | grep -q 'Untitled'; }
if ! wait_for 10 doc_closed; then
    echo "FAIL: File > Close did not close the start-up document (title: $(title))"; cat "$log"; exit 1
fi

xdotool key --clearmodifiers ctrl+q
# A maximised child names itself in the main window's title.
quad_open() { title | grep -q 'QUAD Maker'; }
if ! wait_for 10 quad_open; then
    echo "FAIL: Ctrl+Q did not open the Quad Maker (title: $(title))"
    cat "$log"; exit 1
fi
if [ -n "$shot" ]; then
    sleep 0.5
    import -window root "$shot"
fi

# The Quad Maker's own "E&xit" closes it again.
xdotool key --clearmodifiers alt+x
quad_closed() { ! quad_open; }
if ! wait_for 10 quad_closed; then
    echo "FAIL: Alt+X did not close the Quad Maker"; exit 1
fi

# File > Exit of the main window's own menu ends the program.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers x
for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: File > Exit did not end the program"; exit 1
fi
if ! wait "$pid"; then
    echo "FAIL: the program ended with an error"; cat "$log"; exit 1
fi
echo "PASS: Ctrl+Q opened the Quad Maker, Alt+X closed it, File > Exit ended the program"
