#!/usr/bin/env bash
# End to end under Xvfb and openbox: recent entries that cannot be shown are refused with a
# message while the program goes on and the untitled document keeps what was typed into it. A
# sparse file of 1.5 GiB with the program limited to 3 GB of address space (ulimit -v), a named
# pipe, and a line of 1,000,000 characters without a break opportunity.
# Usage: loading.sh <path to zembrick> [folder for screenshots]
source "$(dirname "$0")/lib.sh"
app=$1
shots=${2:-}

shot() { [ -n "$shots" ] && e2e_shot "$shots/loading-$1.png" || true; }

# A message box of ours: a window titled "Zembrick" other than the main window.
message_shown() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Zembrick$' 2>/dev/null); do
        [ "$w" != "$E2E_WIN" ] && return 0
    done
    return 1
}

e2e_start_desktop
files="$E2E_TMP/files"
mkdir -p "$files"
truncate -s 1536M "$files/huge.rwx"
mkfifo "$files/pipe.rwx"
head -c 1000000 /dev/zero | tr '\0' x >"$files/line.rwx"

# AddressSanitizer reserves far more address space than the limit leaves. (grep reads all of
# ldd's output: with -q it could stop early, and under pipefail the broken pipe would hide the match.)
limit=3000000
asan=
if ldd "$app" | grep libasan >/dev/null; then
    asan=yes
    limit=unlimited
fi

# The recent-file list, newest first; the last entry is at the bottom of the File menu.
mkdir -p "$XDG_CONFIG_HOME/zembrick"
{
    echo '[Recent%20Files]'
    echo "RecentFile1=$files/line.rwx"
    echo "RecentFile2=$files/pipe.rwx"
    echo "RecentFile3=$files/huge.rwx"
} >"$XDG_CONFIG_HOME/zembrick/zembrick.conf"

e2e_start_app bash -c 'ulimit -v "$1" && exec "$0"' "$app" "$limit"
[ "$(awk '/Max address space/ {print $4}' "/proc/$E2E_APP_PID/limits")" = "$([ "$limit" = unlimited ] && echo unlimited || echo $((limit * 1024)))" ] ||
    e2e_fail "the program does not run under the address-space limit"

# Text typed into Untitled, never saved.
key ctrl+End
type_text " unsaved words"

# open_recent <how many places up from the bottom of the File menu> <what>: the entry is refused
# with a message within a few seconds, and the program goes on once it is answered.
open_recent() {
    key alt+f
    local i
    for ((i = 0; i < $1; i++)); do key Up; done
    key Return
    wait_for 10 message_shown || e2e_fail "$2: no message came"
    shot "$2"
    key Return
    wait_for 10 eval '! message_shown' || e2e_fail "$2: the message did not go away"
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "$2: the program ended"
    wait_for 5 xdotool search --onlyvisible --name '^Zembrick' || e2e_fail "$2: the main window is gone"
}

if [ -z "$asan" ]; then
    open_recent 1 "a file too large for the memory"
else
    echo "not run under AddressSanitizer: the 1.5 GiB file under ulimit -v"
fi
open_recent 2 "a named pipe"
open_recent 3 "a line without a break opportunity"

# Untitled is still the active document and still holds what was typed.
key ctrl+a
key ctrl+c
wait_for 5 eval 'clipboard_lines | grep -qF "unsaved words"' ||
    e2e_fail "the untitled document lost its text (clipboard: $(clipboard | head -c 300))"
[ "$(xdotool search --onlyvisible --name '^Zembrick$' | wc -l)" = 1 ] ||
    e2e_fail "a window is left over"
echo "PASS"
