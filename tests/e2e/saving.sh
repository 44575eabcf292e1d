#!/usr/bin/env bash
# End to end under Xvfb and openbox: files opened by typing their path, saved with Alt+F S, and a
# save onto a full file system (a small tmpfs mounted here) that keeps every old byte, also after
# the close prompt's Yes. Usage: saving.sh <path to zembrick> [folder for screenshots]
source "$(dirname "$0")/lib.sh"
app=$1
shots=${2:-}
skip=77

e2e_start_desktop
plain="$E2E_TMP/plain"
full="$E2E_TMP/full"
mkdir -p "$plain" "$full"
if ! mount -t tmpfs -o size=64k tmpfs "$full" 2>"$E2E_TMP/mount.log"; then
    echo "SKIP: cannot mount a tmpfs ($(cat "$E2E_TMP/mount.log")); run as root to test a full file system"
    exit $skip
fi

printf 'modelbegin\r\nclumpbegin\r\n' >"$plain/open me.rwx"
cp "$plain/open me.rwx" "$E2E_TMP/open me.orig"
# 35 bytes on a file system that has no block left.
printf 'modelbegin\r\n  clumpbegin\r\n clumpend' >"$full/small.rwx"
[ "$(stat -c %s "$full/small.rwx")" = 35 ] || e2e_fail "the fixture is not 35 bytes"
cp "$full/small.rwx" "$E2E_TMP/small.orig"
dd if=/dev/zero of="$full/filler" bs=4096 2>/dev/null || true
dd if=/dev/zero of="$full/filler" bs=1 oflag=append conv=notrunc 2>/dev/null || true

# A message box of ours: a window titled "Zembrick" other than the main window.
box_shown() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Zembrick$' 2>/dev/null); do
        [ "$w" != "$E2E_WIN" ] && return 0
    done
    return 1
}
dialog_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
same_bytes() { cmp -s "$1" "$2"; }
shot() { [ -n "$shots" ] && e2e_shot "$shots/$1.png" || true; }

# Opens a file by typing its full path into the Open dialog's name box and pressing Enter.
open_by_typing() {
    menu f o
    wait_for 10 dialog_shown Open || e2e_fail "File > Open showed no dialog"
    type_text "$1"
    sleep 0.5
    shot "typed-path"
    key Return
    wait_for 10 eval '! dialog_shown Open' || e2e_fail "Enter did not close the Open dialog"
    sleep 0.5
}

e2e_start_app "$app"

# The next keys after the dialog reach the document: Alt+F S saves (one line end is added).
open_by_typing "$plain/open me.rwx"
menu f s
printf '\r\n' >>"$E2E_TMP/open me.orig"
wait_for 10 same_bytes "$plain/open me.rwx" "$E2E_TMP/open me.orig" ||
    e2e_fail "Alt+F S after the Open dialog did not save the file: $(od -c "$plain/open me.rwx" | head)"

# A save onto the full file system says so and keeps the old bytes.
open_by_typing "$full/small.rwx"
key ctrl+End
type_text " added"
menu f s
wait_for 10 box_shown || e2e_fail "a save onto a full file system showed no message"
shot "full-disk-message"
key Return
wait_for 10 eval '! box_shown' || e2e_fail "the message did not go away"
same_bytes "$full/small.rwx" "$E2E_TMP/small.orig" ||
    e2e_fail "the failed save changed the file: $(od -c "$full/small.rwx" | head)"

# Close: Yes at the prompt, the save fails, and the document stays open with its text.
menu f c
wait_for 10 box_shown || e2e_fail "closing the changed document asked nothing"
shot "save-prompt"
key Return
wait_for 10 box_shown || e2e_fail "the prompt's failed save showed no message"
sleep 0.5
key Return
wait_for 10 eval '! box_shown' || e2e_fail "the message after the prompt did not go away"
same_bytes "$full/small.rwx" "$E2E_TMP/small.orig" || e2e_fail "the prompt's failed save changed the file"
# With room again, Save writes the text the window kept.
rm -f "$full/filler"
menu f s
printf ' added\r\n' >>"$E2E_TMP/small.orig"
wait_for 10 same_bytes "$full/small.rwx" "$E2E_TMP/small.orig" ||
    e2e_fail "the document did not keep its text after the failed save: $(od -c "$full/small.rwx" | head)"

menu f x
e2e_wait_exit
echo "PASS: typed paths open and Alt+F S saves; a full file system is reported and keeps the old bytes, also after the prompt's Yes"
