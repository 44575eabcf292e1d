#!/usr/bin/env bash
# Shared by the end-to-end tests: a private Xvfb display with the openbox window manager, the real
# program on the xcb platform with its own settings folder, and small xdotool helpers.
# Source it, then call e2e_start_desktop and e2e_start_app <program>.

set -euo pipefail

e2e_fail() {
    echo "FAIL: $*"
    if [ -n "${E2E_LOG:-}" ] && [ -s "$E2E_LOG" ]; then
        echo "--- program output"
        cat "$E2E_LOG"
    fi
    exit 1
}

e2e_cleanup() {
    local status=$?
    set +e
    [ -n "${E2E_APP_PID:-}" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    [ -n "${E2E_WM_PID:-}" ] && kill "$E2E_WM_PID" 2>/dev/null || true
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    if [ -n "${E2E_TMP:-}" ]; then
        # A test may have mounted something below its temporary folder.
        grep -F " $E2E_TMP/" /proc/mounts | awk '{print $2}' | sort -r | while read -r m; do
            umount "$m" 2>/dev/null
        done
        rm -rf "$E2E_TMP"
    fi
    for f in "${E2E_CLEANUP[@]}"; do eval "$f"; done
    exit "$status"
}
E2E_CLEANUP=()

# wait_for <seconds> <command...>: true as soon as the command succeeds.
wait_for() {
    local t=$1
    shift
    local i
    for ((i = 0; i < t * 10; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

e2e_start_desktop() {
    E2E_TMP=$(mktemp -d)
    trap e2e_cleanup EXIT
    local fd_file="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    wait_for 10 test -s "$fd_file" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$fd_file")"
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    wait_for 10 wm_ready || e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"

    export QT_QPA_PLATFORM=xcb
    export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    E2E_LOG="$E2E_TMP/program.log"
}

# e2e_start_app <program> [args...]: starts it and waits for the main window; sets E2E_WIN.
e2e_start_app() {
    "$@" >"$E2E_LOG" 2>&1 &
    E2E_APP_PID=$!
    wait_for 20 xdotool search --onlyvisible --name '^Zembrick' || e2e_fail "the main window did not appear"
    E2E_WIN=$(xdotool search --onlyvisible --name '^Zembrick' | head -n 1)
    wait_for 10 xdotool windowactivate --sync "$E2E_WIN" || e2e_fail "the main window took no focus"
    sleep 0.5
}

main_title() { xdotool getwindowname "$E2E_WIN"; }
title_has() { main_title | grep -qF -- "$1"; }

# The _NET_WM_STATE atoms the window manager set on a top-level window.
wm_state() { xprop -id "$1" _NET_WM_STATE; }
is_maximised() { wm_state "$1" | grep -q '_NET_WM_STATE_MAXIMIZED_VERT' &&
    wm_state "$1" | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'; }
is_minimised() { wm_state "$1" | grep -q '_NET_WM_STATE_HIDDEN'; }

# key <keys...>: typed into the focused window, as a user would.
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# Alt+<menu letter>, then the item's letter.
menu() {
    key "alt+$1"
    key "$2"
}

type_text() {
    xdotool type --clearmodifiers --delay 20 -- "$1"
    sleep 0.3
}

# e2e_shot <file>: the whole screen, for a human to look at.
e2e_shot() { import -window root "$1"; }

e2e_wait_exit() {
    local i
    for ((i = 0; i < 100; i++)); do
        kill -0 "$E2E_APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_APP_PID" 2>/dev/null && e2e_fail "the program did not end"
    wait "$E2E_APP_PID" || e2e_fail "the program ended with an error"
    E2E_APP_PID=
}

# The absolute position and size of a top-level window: sets WIN_X, WIN_Y, WIN_W, WIN_H.
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    WIN_X=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    WIN_W=$(awk '/Width:/{print $2}' <<<"$info")
    WIN_H=$(awk '/Height:/{print $2}' <<<"$info")
}

# colour_region <png> <colour>: the bounding box "WxH+X+Y" of the largest connected area of
# exactly that colour in the picture (empty when there is none).
colour_region() {
    # White where a pixel is exactly the colour (no difference to it), black elsewhere.
    convert "$1" \( +clone -fill "$2" -colorize 100 \) -compose difference -composite \
        -colorspace gray -threshold 0 -negate \
        -define connected-components:verbose=true -define connected-components:area-threshold=50 \
        -connected-components 8 null: |
        awk '/gray\(255\)|srgb\(255,255,255\)/ {print $4, $2}' | sort -n -r | head -n 1 | cut -d ' ' -f 2
}

# The text on the clipboard, as another program pastes it.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# The clipboard's lines without their carriage returns, for grep -x.
clipboard_lines() { clipboard | tr -d '\r'; }
